/*
 * Turns a value confirmed in the grid into a new state of the purchase line. ChkGridCell reads the
 * figure, copies the document and lets checkCell pick the column's rule; KeepIfFiguresFit then
 * judges the outcome against the copy. A rule makes its refusals before its first write, so a
 * refused value leaves nothing to undo. Rules that change the cost write the cell, work out the
 * cells tied to it, restart RunChain at the step it feeds and then call CalTotal. Dates, price
 * methods and tax types enter through functions of their own, without that copy.
 */
#include "purchase/line_rules.h"

#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/line_figures.h"

namespace purchase {

namespace {

using platform::MsgBox;

const QString kControl = QStringLiteral("Control message");
const QString kValidation = QStringLiteral("Validation message");
const QString kNoWsQty =
    QStringLiteral("The wholesale quantity is not 2 or more, please enter WS quantity");

// Returns false so that a rule can show its message and refuse in one statement.
bool refuse(const QString& message, const QString& title) {
    MsgBox(message, platform::vbInformation + platform::vbOKOnly, title);
    return false;
}

// The four cells go together, so no WS rate, percentage or value stays behind without a quantity.
// The chosen method is kept.
void clearWsPrice(PurLine& l) {
    for (int col : {kWsQty, kWsRate, kWsPct, kWsVal}) l.set(col, QStringLiteral("0.00"));
}

// Zero is accepted. The amount is set before the chain starts at the discount, which builds on it:
// 10 at a rate of 12.50 gives 125.00.
bool quantityCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    if (value < 0) return false;
    PurLine& l = doc.line(row);
    l.setAmt(kQty, value);
    l.setAmt(kAmount, value * l.num(kRate));
    RunChain(doc, row, csDiscount);
    // The label count follows the quantity, so a count typed earlier is replaced.
    l.set(kLabel, l.cell(kQty));
    CalTotal(doc, o, row);
    return true;
}

// Free and wastage quantities change only the landing rate of the line.
bool unitsCell(PurDocument& doc, const PurOptions& o, int row, int col, double value) {
    if (value < 0) return false;
    doc.line(row).setAmt(col, value);
    RunChain(doc, row, csLanding);
    CalTotal(doc, o, row);
    return true;
}

// Unlike the quantity, the rate may not be 0.
bool purRateCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    if (value <= 0) return false;
    PurLine& l = doc.line(row);
    l.setAmt(kRate, value);
    l.setAmt(kAmount, value * l.num(kQty));
    // Both prices start from the rate as the cell holds it, not from the typed value, so they
    // agree with what the grid shows.
    PriceFromPct(l, kSalePrice, l.num(kRate));
    PriceFromPct(l, kWsPrice, l.num(kRate));
    RunChain(doc, row, csDiscount);
    // Comes after the WS price has been worked out, to take it away again from a line with no WS
    // quantity.
    ClearWsPriceWithoutQty(l);
    CalTotal(doc, o, row);
    CallMargin(doc, row);
    return true;
}

// The rate is worked back from the amount: 250 for 4 gives 62.50. The typed amount stands even
// when the rate is rounded: 100 for 3 gives 33.33, and the amount stays 100.00.
bool amountCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    if (value <= 0) return false;
    PurLine& l = doc.line(row);
    l.setAmt(kAmount, value);
    // With no quantity there is nothing to divide by, and the rate stays as it was.
    if (l.num(kQty) != 0) l.setAmt(kRate, value / l.num(kQty));
    RunChain(doc, row, csDiscount);
    CalTotal(doc, o, row);
    return true;
}

// The percentage is worked back from the value: 30 on an amount of 400 gives 7.50. The chain
// starts one step later, at the cash discount, so that the typed value is not worked out again
// from a rounded percentage.
bool discValCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    if (value < 0) return false;
    PurLine& l = doc.line(row);
    l.setAmt(kDiscVal, value);
    if (l.num(kAmount) != 0) l.setAmt(kDiscRate, value * 100 / l.num(kAmount));
    RunChain(doc, row, csCashDisc);
    CalTotal(doc, o, row);
    return true;
}

bool cashValCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    PurLine& l = doc.line(row);
    l.setAmt(kCashVal, value);
    // The cash discount is taken on what the first discount leaves: amount 400 less 40 is 360, so
    // a value of 18 gives 5.00 per cent.
    const double base = l.num(kAmount) - l.num(kDiscVal);
    if (base != 0) l.setAmt(kCashRate, value * 100 / base);
    RunChain(doc, row, csTaxable);
    CalTotal(doc, o, row);
    return true;
}

bool taxValCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    PurLine& l = doc.line(row);
    l.setAmt(kTaxVal, value);
    // Both discounts come off before tax: 400 less 40 and 18 is 342, so a tax of 17.10 gives 5.00
    // per cent and a net of 359.10.
    const double taxable = l.num(kAmount) - l.num(kDiscVal) - l.num(kCashVal);
    if (taxable != 0) l.setAmt(kTaxRate, value * 100 / taxable);
    // The chain starts only at the landing rate below, so the net has to be written here.
    l.setAmt(kNet, taxable + l.num(kTaxVal));
    RunChain(doc, row, csLanding);
    CalTotal(doc, o, row);
    return true;
}

// A rate of the chain typed: the chain runs again from the step it feeds.
bool chainRateCell(PurDocument& doc, const PurOptions& o, int row, int col, double value, int from,
                   bool refuseNegative) {
    // Only the first discount rate asks for this check; the cash discount and tax rates may be
    // negative.
    if (refuseNegative && value < 0) return false;
    doc.line(row).setAmt(col, value);
    RunChain(doc, row, from);
    CalTotal(doc, o, row);
    return true;
}

bool mrpCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    PurLine& l = doc.line(row);
    // Written first, because MarkUpBase is given the line and must see the new MRP. No cost figure
    // depends on it here, so neither the chain nor the totals run.
    l.setAmt(kMRP, value);
    PriceFromPct(l, kSalePrice, MarkUpBase(l, o));
    PriceFromPct(l, kWsPrice, MarkUpBase(l, o));
    ClearWsPriceWithoutQty(l);
    CallMargin(doc, row);
    return true;
}

// The sale %age (23) or value (24) typed.
bool salePriceCell(PurDocument& doc, const PurOptions& o, int row, int col, double value) {
    if (value < 0) return false;
    PurLine& l = doc.line(row);
    l.setAmt(col, value);
    // The cell that was typed is the source and the rest of the price follows from it.
    if (col == kSalePct)
        PriceFromPct(l, kSalePrice, MarkUpBase(l, o));
    else
        PriceFromValue(l, kSalePrice, MarkUpBase(l, o));
    RunChain(doc, row, csLanding);
    // Has to follow the new sale price, which is the limit for the WS rate.
    LowerWsRateToSaleRate(l);
    return true;
}

bool saleRateCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    PurLine& l = doc.line(row);
    if (value < 0) return false;
    // While the MRP column is shown, an MRP of 0 is a limit too, and a rate above 0 is refused
    // until an MRP is entered.
    if (o.mrpShown && l.num(kMRP) < value)
        return refuse(QStringLiteral("Selling rate is more than MRP... !"), kValidation);
    // With a landing rate of 80, a sale rate of 75 is refused outright under this option;
    // otherwise the next check asks, unless intNoSalRateChk is other than 0. A rate equal to the
    // landing rate passes both.
    if (o.landingShown && l.num(kLanding) > value && o.saleRateUnderLandingRefused)
        return refuse(QStringLiteral("Your selling rate is less than your landing rate."),
                      kControl);
    if (o.landingShown && l.num(kLanding) > value && o.intNoSalRateChk == 0) {
        const int answer = MsgBox(QStringLiteral("Your selling rate is less than your landing "
                                                 "rate.\nDo you Want to Contine"),
                                  platform::vbQuestion + platform::vbYesNo, kControl);
        if (answer == platform::vbNo) return false;
    }
    // The typed rate stands by itself: the sale percentage and value are not worked back from it.
    l.setAmt(kSaleRate, value);
    LowerWsRateToSaleRate(l);
    CallMargin(doc, row);
    return true;
}

bool wsQtyCell(PurDocument& doc, int row, double value) {
    // 1.5 is refused, while 0 and 2 pass.
    if (value > 0 && value < 2)
        return refuse(QStringLiteral("The wholesale quantity should be 2 or more, or zero."),
                      QStringLiteral("Wholesale quantity is less than 2"));
    PurLine& l = doc.line(row);
    l.setAmt(kWsQty, value);
    if (value == 0) clearWsPrice(l);
    return true;
}

// The WS %age (28) or value (29) typed.
bool wsPriceCell(PurDocument& doc, const PurOptions& o, int row, int col, double value) {
    PurLine& l = doc.line(row);
    // Zero gets past this check without a quantity, so that a price can still be cleared.
    if (l.num(kWsQty) <= 0 && value > 0) return refuse(kNoWsQty, kValidation);
    if (value < 0) return false;
    // Zero in either cell removes the whole WS price, its quantity included.
    if (value == 0) {
        clearWsPrice(l);
        return true;
    }
    l.setAmt(col, value);
    if (col == kWsPct)
        PriceFromPct(l, kWsPrice, MarkUpBase(l, o));
    else
        PriceFromValue(l, kWsPrice, MarkUpBase(l, o));
    return true;
}

// A rate above 0 must lie between the landing rate and the sale rate and not exceed the MRP. With
// 80, 100 and 110, a rate of 90 passes, 75 fails on landing and 105 on the sale rate. Landing and
// MRP count only while shown; the sale rate counts regardless.
bool wsRateCell(PurDocument& doc, const PurOptions& o, int row, double value) {
    PurLine& l = doc.line(row);
    if (l.num(kWsQty) <= 0 && value > 0) return refuse(kNoWsQty, kValidation);
    if (value < 0) return false;
    if (o.landingShown && l.num(kLanding) > value && value > 0)
        return refuse(QStringLiteral("Your WS selling rate is less than your landing rate."),
                      kControl);
    if (l.num(kSaleRate) < value)
        return refuse(QStringLiteral("Your WS selling rate is more than selling rate, please "
                                     "enter less than or equal to selling rate."),
                      kControl);
    if (o.mrpShown && l.num(kMRP) < value)
        return refuse(QStringLiteral("Your WS selling rate is more than your MRP, please enter "
                                     "less than or equal to MRP."),
                      kControl);
    l.setAmt(kWsRate, value);
    return true;
}

bool checkCell(PurDocument& doc, const PurOptions& o, int row, int col, const QString& typed,
               double value) {
    switch (col) {
        case kQty:
            return quantityCell(doc, o, row, value);
        case kFreeQty:
        case kWasteQty:
            return unitsCell(doc, o, row, col, value);
        case kLabel:
            if (!ChkLabelQty(typed)) return false;
            doc.line(row).setAmt(kLabel, value);
            return true;
        case kRate:
            return purRateCell(doc, o, row, value);
        case kAmount:
            return amountCell(doc, o, row, value);
        case kDiscRate:
            return chainRateCell(doc, o, row, kDiscRate, value, csDiscount, true);
        case kDiscVal:
            return discValCell(doc, o, row, value);
        case kCashRate:
            return chainRateCell(doc, o, row, kCashRate, value, csCashDisc, false);
        case kCashVal:
            return cashValCell(doc, o, row, value);
        case kTaxRate:
            // Asked before anything is written, so no tax amount is worked out for a line without
            // a type.
            if (!HasTaxTypeFor(doc.line(row), value)) return false;
            return chainRateCell(doc, o, row, kTaxRate, value, csTaxable, false);
        case kTaxVal:
            if (!HasTaxTypeFor(doc.line(row), value)) return false;
            return taxValCell(doc, o, row, value);
        case kMRP:
            return mrpCell(doc, o, row, value);
        case kSalePct:
        case kSaleVal:
            return salePriceCell(doc, o, row, col, value);
        case kSaleRate:
            return saleRateCell(doc, o, row, value);
        case kWsQty:
            return wsQtyCell(doc, row, value);
        case kWsPct:
        case kWsVal:
            return wsPriceCell(doc, o, row, col, value);
        case kWsRate:
            return wsRateCell(doc, o, row, value);
        default:
            // A column without a rule changes only its own cell; chain and totals do not run.
            if (KindOfColumn(col) == ckNumber)
                doc.line(row).setAmt(col, value);
            else
                doc.line(row).set(col, typed);
            return true;
    }
}

}  // namespace

bool ChkGridCell(PurDocument& doc, const PurOptions& o, int row, int col, const QString& typed) {
    if (row < 1 || row > doc.LineCount()) return false;
    if (KindOfColumn(col) != ckNumber) return checkCell(doc, o, row, col, typed, 0);
    double value = 0;
    if (!core::TakeTypedNumber(typed, &value)) return false;
    // The copy must be taken before the rule runs, since the rule changes the line and totals in
    // place. It is compared only after the rule has accepted the value.
    const PurDocument before = doc;
    return checkCell(doc, o, row, col, typed, value) && KeepIfFiguresFit(doc, before);
}

bool ChkGridDate(PurDocument& doc, int row, int col, const QDate& date) {
    if (row < 1 || row > doc.LineCount() || !date.isValid()) return false;
    PurLine& l = doc.line(row);
    if (col == kPackDate) {
        const QDate expiry = MonthOfCell(l.cell(kExpDate));
        // A later pack date pulls the expiry along instead of being refused. The expiry cell
        // stands for the first of its month, so a pack date of 15 March against an expiry of March
        // rewrites the same month.
        if (!l.cell(kExpDate).trimmed().isEmpty() && expiry.isValid() && date > expiry)
            l.set(kExpDate, MonthText(date));
        l.set(kPackDate, MonthText(date));
        return true;
    }
    if (col == kExpDate) {
        const QDate pack = MonthOfCell(l.cell(kPackDate));
        // The pack month counts from its first day: with a pack date of March, an expiry of 10
        // March passes and 28 February is refused.
        if (!l.cell(kPackDate).trimmed().isEmpty() && pack.isValid() && pack > date) {
            MsgBox(QStringLiteral("Expiry Date should not be less than Pack Date"),
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Validation Message"));
            return false;
        }
        l.set(kExpDate, MonthText(date));
        return true;
    }
    return false;
}

void RateMethodChosen(PurDocument& doc, int row, int col, const QString& method,
                      const PurOptions& options) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    // The method goes in before the price, which is worked out by the method on the line.
    l.set(col, method);
    if (col == kSaleMethod) PriceFromPct(l, kSalePrice, MarkUpBase(l, options));
    if (col == kWsMethod) PriceFromPct(l, kWsPrice, MarkUpBase(l, options));
}

bool TaxTypeChosen(PurDocument& doc, const PurOptions& o, int row, const QString& text) {
    if (row < 1 || row > doc.LineCount()) return false;
    PurLine& l = doc.line(row);
    if (text.trimmed().isEmpty()) {
        l.set(kTaxType, QString());
        l.set(kTaxId, QString());
        return true;
    }
    for (const ListEntry& type : TaxTypes()) {
        // Letter case and outer blanks are ignored, and the cell gets the list's own spelling.
        if (text.trimmed().compare(QLatin1String(type.text), Qt::CaseInsensitive) != 0) continue;
        l.set(kTaxType, QLatin1String(type.text));
        l.set(kTaxId, QString::number(type.id));
        l.setAmt(kNet, l.num(kAmount) - l.num(kDiscVal) - l.num(kCashVal) + l.num(kTaxVal));
        CalTotal(doc, o, row);
        return true;
    }
    return false;
}

// Tests the stored type id, not the visible text, so the two have to be set together as
// TaxTypeChosen does.
bool HasTaxTypeFor(const PurLine& line, double tax) {
    // Untyped tax would go to no tax account and no return could tell it.
    if (tax == 0 || line.num(kTaxId) > 0) return true;
    return refuse(QStringLiteral("Please select the tax type in the Tax Type column."),
                  kValidation);
}

bool ChkLabelQty(const QString& typed) {
    if (CellNum(typed) >= 0) return true;
    return refuse(QStringLiteral("Label Quantity should not be less than zero!"),
                  QStringLiteral("Wrong Label quantity"));
}

}  // namespace purchase
