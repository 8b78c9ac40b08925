/*
 * Carries out the edits of a purchase line directly in the document. A typed value passes from
 * CommitCell through the step of its column, which writes the cell and recalculates the line, and
 * then into the totals. A placed product takes its rates from RatesOfRoute and is written by
 * PlaceProduct, after which the caller runs CalcTotals. Cells are text and later steps read them
 * back, so the order of the writes decides the figures. LineSettings chooses between footer tax,
 * line tax and the voucher's discount.
 */
#include "purchase/variants/basic_lines.h"

#include "core/month_cells.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "core/typed_numbers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/line_figures.h"
#include "purchase/line_rules.h"
#include "purchase/variants/basic_rates.h"

namespace purchase::variants {

namespace {

using platform::MsgBox;

const QString kValidation = QStringLiteral("Validation message");

// Returns false so that a check can show its box and refuse in one statement.
bool refuse(const QString& message, int icon, const QString& title) {
    MsgBox(message, icon + platform::vbOKOnly, title);
    return false;
}

bool hasProduct(const PurLine& line) {
    return !line.cell(kPrdId).trimmed().isEmpty();
}

// The answer is reversed against the other checks: true means the box was shown and the edit must
// stop. It goes by the tax type's id, not its name.
bool refuseWithoutTaxType(const PurLine& line) {
    if (line.num(kTaxId) > 0) return false;
    refuse(QStringLiteral("Please select the tax type."), platform::vbInformation, kValidation);
    return true;
}

// A quantity of zero or less is refused without a box. The amount must be written before LinePart,
// which works from it: 3 at a rate of 12.50 gives 37.50.
bool qtyStep(PurDocument& doc, const LineSettings& s, int row, double v) {
    if (v <= 0) return false;
    PurLine& l = doc.line(row);
    l.set(kQty, PlainNum(v));
    l.setAmt(kAmount, v * l.num(kRate));
    LinePart(doc, row, s);
    return true;
}

bool rateStep(PurDocument& doc, const LineSettings& s, int row, double v) {
    if (v <= 0) return false;
    PurLine& l = doc.line(row);
    // Uses the rate as typed, not its two-decimal text: 100 at 10.126 gives 1012.60, while the
    // rate cell shows 10.13.
    l.setAmt(kAmount, v * l.num(kQty));
    LinePart(doc, row, s);
    l.setAmt(kRate, v);
    return true;
}

bool amtStep(PurDocument& doc, const LineSettings& s, int row, double v) {
    if (v <= 0) return false;
    PurLine& l = doc.line(row);
    // The typed amount is kept and the rate gives way: 100 for 3 pieces writes the rate 33.33 and
    // leaves the amount 100.00, not 99.99. With no quantity the rate stays as it was, which avoids
    // a division by zero.
    if (l.num(kQty) != 0) l.setAmt(kRate, v / l.num(kQty));
    l.setAmt(kAmount, v);
    LinePart(doc, row, s);
    return true;
}

}  // namespace

QString PlainNum(double value) {
    // Fifteen significant digits drop binary noise, so 0.1 + 0.2 is written as 0.3, and whole
    // numbers get no decimals.
    return QString::number(value, 'g', 15);
}

void LinePart(PurDocument& doc, int row, const LineSettings& s) {
    if (s.voucherLines)
        RunChain(doc, row, csDiscount);  // no tax in these lines: total = amount - discount
    else
        TaxPart(doc, row, s.taxPos);
}

void TaxPart(PurDocument& doc, int row, int taxPos) {
    if (taxPos == kTaxInFooter) {
        PurLine& l = doc.line(row);
        l.setAmt(kNet, l.num(kAmount));
    } else if (taxPos == kTaxInLines) {
        // No discounts on these screens: the chain gives tax on the amount.
        RunChain(doc, row, csDiscount);
    }
}

namespace {

// The figure typed, read whole; below zero only where the cell opens on a
// sign (the voucher's and the MRP screen's), for their steps to refuse.
bool takeFigure(const LineSettings& s, int docCol, const QString& typed, double* value) {
    // A text column passes with the value left at the caller's 0; commitFigure then stores the
    // typed text for the code.
    if (KindOfColumn(docCol) != ckNumber) return true;
    const core::Sign sign =
        s.voucherLines || s.mrpLines ? core::Sign::Any : core::Sign::NotBelowZero;
    return core::TakeTypedNumber(typed, value, sign);
}

bool commitFigure(PurDocument& doc, const LineSettings& s, int row, int docCol,
                  const QString& typed, double v) {
    PurLine& l = doc.line(row);
    doc.footer.intHeadEdit = kGridEdit;
    bool taken = true;
    switch (docCol) {
        case kQty:
            taken = qtyStep(doc, s, row, v);
            break;
        case kRate:
            taken = rateStep(doc, s, row, v);
            break;
        case kAmount:
            taken = amtStep(doc, s, row, v);
            break;
        case kTaxRate:
        case kTaxVal:
            // Both tax cells need a tax type first. A tax value is also refused, without a box,
            // while the amount is 0.
            if (refuseWithoutTaxType(l)) return false;
            if (docCol == kTaxVal && l.num(kAmount) == 0) return false;
            taken = ChkGridCell(doc, s.options, row, docCol, PlainNum(v));
            break;
        case kFreeQty:
            l.set(kFreeQty, PlainNum(v));
            break;
        case kDiscRate:
        case kDiscVal:
            // Outside the voucher a discount is only stored and the line's other figures stay; in
            // the voucher ChkGridCell handles it.
            if (!s.voucherLines) {
                l.setAmt(docCol, v);
                break;
            }
            taken = ChkGridCell(doc, s.options, row, docCol, PlainNum(v));
            break;
        case kCode:
            l.set(kCode, typed);
            break;
        default:
            l.setAmt(docCol, v);
            break;
    }
    // A refused figure leaves the totals as they were.
    if (taken) CalcTotals(doc, s.options);
    return taken;
}

}  // namespace

bool CommitCell(PurDocument& doc, const LineSettings& s, int row, int docCol,
                const QString& typed) {
    if (row < 1 || row > doc.LineCount()) return false;
    double v = 0;
    if (!takeFigure(s, docCol, typed, &v)) return false;
    // The whole document is copied because a commit changes the line, the totals and the footer
    // together. KeepIfFiguresFit gets this copy after the totals are recalculated, and only when
    // the step was taken; its answer then decides whether the commit succeeded.
    const PurDocument before = doc;
    return commitFigure(doc, s, row, docCol, typed, v) && KeepIfFiguresFit(doc, before);
}

void CommitMonth(PurDocument& doc, int row, const QDate& month) {
    if (row < 1 || row > doc.LineCount() || !month.isValid()) return;
    doc.line(row).set(kExpDate, core::MonthText(month));
}

void TaxTypeChosen(PurDocument& doc, int row, const QString& text) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    // The id is left in place, and the tax type checks go by the id.
    if (text.trimmed().isEmpty()) {
        l.set(kTaxType, QString());
        return;
    }
    // The list's own spelling is stored, whatever case was typed. Text that matches no entry
    // leaves the line unchanged.
    for (const ListEntry& type : TaxTypes()) {
        if (text.trimmed().compare(QLatin1String(type.text), Qt::CaseInsensitive) != 0) continue;
        l.set(kTaxType, QLatin1String(type.text));
        l.set(kTaxId, QString::number(type.id));
        return;
    }
}

PlacedRates RatesOfRoute(PlaceRoute route, const QDate& date, qint32 prdId, qint32 supplierId) {
    PlacedRates rates;
    // The MRP and sale rate stay unset here, which differs from 0: PlaceProduct leaves the cells
    // of unset rates alone.
    if (route == PlaceRoute::Search) {
        rates.rate = GetLastPurRate(prdId, supplierId, date);
        return rates;
    }
    rates.rate = core::GetDefaultRate(date, prdId, supplierId, 1, 0, 0);
    rates.mrp = GetHistMRP(date, prdId, supplierId);
    // Only Enter on the name asks for the supplier's own sale rate; leaving the list passes 0 for
    // the party. The purchase rate uses the supplier on both routes.
    const qint32 saleParty = route == PlaceRoute::NameEnter ? supplierId : 0;
    rates.saleRate = core::GetDefaultRate(date, prdId, saleParty, 2, 0, 0);
    return rates;
}

void PlaceProduct(PurDocument& doc, const LineSettings& s, int row, PlaceRoute route,
                  const ProductRow& product, const QString& typedName, const PlacedRates& rates) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    l.set(kName, route == PlaceRoute::Search ? product.name : typedName);
    l.set(kPrdId, QString::number(product.prdId));
    // Under code style "5", Enter on the name keeps the code already in the cell.
    if (route != PlaceRoute::NameEnter || s.codeStyle != QLatin1Char('5'))
        l.set(kCode, product.code);
    l.setAmt(kQty, 1);
    // Overwrites the "1.00" just set with a plain "1".
    if (s.mrpLines && route == PlaceRoute::Search) l.set(kQty, PlainNum(1));
    l.setAmt(kRate, rates.rate);
    // The voucher has no MRP or sale rate; the MRP of the purchase with MRP
    // is always typed.
    const bool historyRates = !s.voucherLines && !s.mrpLines;
    // Tests whether a rate was given, not its size, so an MRP of 0 from the history is written as
    // well.
    if (rates.mrp && historyRates) l.setAmt(kMRP, *rates.mrp);
    if (rates.saleRate && historyRates) l.setAmt(kSaleRate, *rates.saleRate);
    // Reads back the cells written above, so the amount comes from the rate as rounded to two
    // decimals. Quantity and rate must therefore be set first, and LinePart must follow.
    l.setAmt(kAmount, l.num(kRate) * l.num(kQty));
    LinePart(doc, row, s);
    l.set(kUnitId, QString::number(product.unitId));
    l.set(kUnit, product.unitName);
    if (s.voucherLines)
        l.setAmt(kBalStk, core::GetPrdStk(s.docDate, s.docDate, product.prdId,
                                          QLatin1String(platform::db::cnYear), QStringLiteral("CL"),
                                          s.options.newId, s.oldId));
    AddRowAfterProduct(doc);
}

bool AddRowAfterProduct(PurDocument& doc) {
    // Looks at the last line, not the one just filled: placing a product on a middle line adds
    // nothing while the last line is still blank.
    if (!hasProduct(doc.line(doc.LineCount()))) return false;
    doc.AddEntryLine();
    return true;
}

bool IsPrdOnOtherLine(const PurDocument& doc, const LineSettings& s, int row, qint32 prdId) {
    // Under this code style the same product may stand on several lines.
    if (s.codeStyle == QLatin1Char('2')) return false;
    for (int r = 1; r <= doc.LineCount(); ++r) {
        if (r == row || !hasProduct(doc.line(r))) continue;
        if (static_cast<qint32>(doc.line(r).num(kPrdId)) != prdId) continue;
        refuse(QStringLiteral("This product is already selected!"), platform::vbInformation,
               kValidation);
        return true;
    }
    return false;
}

// The row must exist, as it is not checked here. The order matters because the first failing check
// shows the only box: on an empty line a key in the tax rate column asks for a product, not for a
// quantity or tax type.
bool MayEditCell(const PurDocument& doc, const BasicScreenDesign& design, const LineSettings& s,
                 int row, int gridCol) {
    const PurLine& l = doc.line(row);
    const EditThresholds& at = design.checks;
    const QString validation = QStringLiteral("Validation Message");
    if (gridCol >= at.product && !hasProduct(l))
        return refuse(QStringLiteral("Please select the product first."), platform::vbInformation,
                      kValidation);
    if (gridCol >= at.quantity && l.num(kQty) == 0)
        return refuse(QStringLiteral("Quantity can not be zero."), platform::vbExclamation,
                      validation);
    if (gridCol >= at.amount && l.num(kAmount) == 0)
        return refuse(QStringLiteral("Amount can not be zero."), platform::vbExclamation,
                      validation);
    if (s.taxPos == kTaxInLines && gridCol > at.taxType && refuseWithoutTaxType(l)) return false;
    return true;
}

bool CanChangeLine(const PurDocument& doc, const LineSettings& s, int row) {
    const PurLine& l = doc.line(row);
    const qint32 detId = static_cast<qint32>(l.num(kDetId));
    // A line without a saved id is new, so nothing can have been sold from it yet.
    if (detId <= 0) return true;
    if (s.codeStyle != QLatin1Char('5')) {
        if (!LineCodeSold(detId)) return true;
        return refuse(
            QStringLiteral("Can't modify the product. Some transactions are using this entry."),
            platform::vbCritical, QStringLiteral("Message"));
    }
    // Under code style "5" the product's stock on the document date decides, not whether this
    // line's code was sold. A stock of exactly 0 refuses the change.
    const double stock = core::GetPrdStk(s.docDate, s.docDate, static_cast<qint32>(l.num(kPrdId)),
                                         QLatin1String(platform::db::cnYear), QStringLiteral("CL"),
                                         s.options.newId, s.oldId);
    if (stock > 0) return true;
    return refuse(QStringLiteral("The stock of this product will go negative."),
                  platform::vbInformation, kValidation);
}

bool ChkLineAmt(const PurDocument& doc, int row) {
    if (row < 1 || row > doc.LineCount()) return true;
    const PurLine& l = doc.line(row);
    // A line without a product passes, so the cursor can leave the blank entry line.
    if (!hasProduct(l) || l.num(kAmount) > 0) return true;
    return refuse(QStringLiteral("Amount should not be less than or zero."),
                  platform::vbInformation, kValidation);
}

void DelGridRow(PurDocument& doc, int row) {
    // The last line is never removed: with 4 lines only rows 1 to 3 can go.
    if (row < 1 || row >= doc.LineCount()) return;
    const qint32 detId = static_cast<qint32>(doc.line(row).num(kDetId));
    // The id must be read and noted before RemoveLine, since the line holding it is gone
    // afterwards.
    if (detId > 0) doc.arrDelDetIds.append(detId);
    doc.RemoveLine(row);
}

// These screens show the net unrounded; the document keeps that net and
// no rounding, so that the save stores and posts what the screen shows.
BasicTotals CalcTotals(PurDocument& doc, const PurOptions& options) {
    CalTotal(doc, options, 0);
    // Both writes must follow CalTotal, which works out the figures. A net of 1234.56 stays
    // 1234.56 with a rounding of 0.00.
    doc.totals.net = Amt(doc.totals.dblNetBefore);
    doc.footer.rounding = Amt(0);
    return {PlainNum(CellNum(doc.totals.qty)), doc.totals.gross, doc.totals.net};
}

}  // namespace purchase::variants
