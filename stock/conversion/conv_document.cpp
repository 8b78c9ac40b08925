/*
 * Keeps a conversion's output lines with an entry row at the end and works out the figures that
 * hang on one another. A typed cell comes in through ApplyConvCell: columnRule changes the line
 * and runs the amount chain, and the flags it sets lead on to the landing rate, the totals and the
 * input quantity, whose step also spreads the wastage and recomputes the filled lines. The steps
 * hand results on through the cells, boxes and totals of one ConvDocument, so their order decides
 * which figures a later step sees. A result that does not fit puts the whole document back.
 */
#include "stock/conversion/conv_document.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"

namespace stock::conversion {

double ConvNum(const QString& text) {
    return core::ReadTypedNumber(text).value;
}

QString ConvAmt(double value) {
    return core::FmtAmt(value, 2);
}

QString ConvPlain(double value) {
    return QString::number(value, 'g', 15);
}

namespace {

QString unitKey(const QString& name) {
    return name.trimmed().toUpper();
}

// A rate derived from a base of 0 is written as 0: nothing divides by 0.
double share(double value, double base) {
    return base == 0 ? 0 : value / base;
}

double taxable(const ConvLine& l) {
    return l.num(ccAmount) - l.num(ccDiscVal) - l.num(ccCashVal);
}

}  // namespace

// ---- The document ----------------------------------------------------------------

ConvDocument::ConvDocument() {
    Reset();
}

// Appending can move the storage of lines_, so a ConvLine reference taken before this call must
// not be used after it. An empty list also gets a row, which keeps LineCount() at 1 or more.
void ConvDocument::KeepEntryRow() {
    if (!lines_.isEmpty() && !lines_.last().hasProduct()) return;
    ConvLine entry;
    entry.set(ccSr, QString::number(lines_.size() + 1));
    lines_.append(entry);
}

void ConvDocument::Reset() {
    header = ConvHeader();
    input = ConvInput();
    boxes = core::FooterBoxes();
    totals = ConvTotals();
    lngDelSPDetIds.clear();
    undoCopy.reset();
    lines_.clear();
    KeepEntryRow();
}

void ConvDocument::SetLines(const QList<ConvLine>& lines) {
    lines_ = lines;
    ConvLine entry;
    entry.set(ccSr, QString::number(lines_.size() + 1));
    lines_.append(entry);
}

// The row must not lie past LineCount(). With rows 1 to 3 filled and entry row 4, removing row 2
// copies old row 3 into 2 and the entry row into 3, then drops the last, and the serials read 1,
// 2, 3. Each removal overwrites undoCopy, so just the latest can be undone.
void ConvDocument::RemoveLine(int row) {
    if (row < 1 || IsEntryRow(row)) return;
    lngDelSPDetIds << static_cast<qint32>(line(row).num(ccDetId));
    undoCopy = line(row);
    for (int r = row; r < LineCount(); ++r) {
        const QString serial = line(r).cell(ccSr);
        line(r) = line(r + 1);
        line(r).set(ccSr, serial);
    }
    lines_.removeLast();
    CalcConvTotals(*this);
}

int ConvDocument::RestoreRemovedLine() {
    if (!undoCopy) return 0;
    const int row = qBound(1, static_cast<int>(undoCopy->num(ccSr)), LineCount());
    lines_.insert(row - 1, *undoCopy);
    for (int r = row; r <= LineCount(); ++r) line(r).set(ccSr, QString::number(r));
    // The line is back, so the save must not delete its saved row.
    const int taken = lngDelSPDetIds.lastIndexOf(static_cast<qint32>(undoCopy->num(ccDetId)));
    if (taken >= 0) lngDelSPDetIds.removeAt(taken);
    undoCopy.reset();
    CalcConvTotals(*this);
    return row;
}

// ---- Line figures --------------------------------------------------------------

void RunConvChain(ConvLine& l, int from) {
    // Rate 100 and 2 packs give 200; 10% discount is 20; 5% cash discount on 180 is 9; 18% tax on
    // 171 is 30.78; the net is 201.78. A caller that has just written a value starts at the step
    // after it, or the chain computes over that value.
    if (from <= 1) l.setAmt(ccAmount, l.num(ccRate) * l.num(ccPacks));
    if (from <= 2) l.setAmt(ccDiscVal, l.num(ccAmount) * l.num(ccDiscRate) / 100);
    if (from <= 3)
        l.setAmt(ccCashVal, (l.num(ccAmount) - l.num(ccDiscVal)) * l.num(ccCashRate) / 100);
    if (from <= 5) l.setAmt(ccTaxVal, taxable(l) * l.num(ccTaxRate) / 100);
    if (from <= 6) l.setAmt(ccNet, taxable(l) + l.num(ccTaxVal));
}

// A rate of 80 at 25% gives a value of 20 and a sale rate of 100; an MRP of 100 at 20% comes down
// to 80. The sale rate uses the rounded value, so the shown cells add up.
void ApplyMethodRule(ConvLine& l) {
    if (l.cell(ccMethod).trimmed().toUpper() == QLatin1String("MU")) {
        l.setAmt(ccValue, l.num(ccRate) * l.num(ccPct) / 100);
        l.setAmt(ccSaleRate, l.num(ccRate) + l.num(ccValue));
    } else {
        l.setAmt(ccValue, l.num(ccMRP) * l.num(ccPct) / 100);
        l.setAmt(ccSaleRate, l.num(ccMRP) - l.num(ccValue));
    }
}

// Free packs share the cost: a net of 200 for 9 packs and 1 free gives 20, and charges of 30 over
// 100 packs add 0.30, so 20.30. The divisor comes from doc.totals, so a changed quantity counts
// there only once CalcConvTotals has run.
double CalcConvLandRate(const ConvDocument& doc, int row) {
    const ConvLine& l = doc.line(row);
    const double lineQty = l.num(ccPacks) + l.num(ccFree);
    const double docQty = ConvNum(doc.totals.qty) + ConvNum(doc.totals.freeQty);
    if (lineQty <= 0 || docQty <= 0) return 0;
    const core::FooterBoxes& b = doc.boxes;
    const double charges = b.num(core::fbSTaxVal) + b.num(core::fbAOVal) - b.num(core::fbLOVal) -
                           b.num(core::fbDiscVal);
    const double rate = l.num(ccNet) / lineQty + charges / docQty;
    return rate == 0 ? l.num(ccRate) : rate;
}

void CalcConvLandRates(ConvDocument& doc) {
    for (int row = 1; row <= doc.FilledRows(); ++row)
        doc.line(row).setAmt(ccLanding, CalcConvLandRate(doc, row));
}

void CalcConvLine(ConvDocument& doc, int row) {
    ConvLine& l = doc.line(row);
    l.setAmt(ccAmount, l.num(ccRate) * l.num(ccPacks));
    ApplyMethodRule(l);
    RunConvChain(l, 2);
    l.setAmt(ccLanding, CalcConvLandRate(doc, row));
}

namespace {

// The content of a line in the input's content units: packs times the
// content of a pack, counted in packs of the input when the line's content
// unit is another one, and nothing for a line without content unit.
double lineContent(const ConvDocument& doc, const ConvLine& l) {
    const double content = l.num(ccQtyInPack) * l.num(ccPacks);
    if (unitKey(l.cell(ccContUnit)) == unitKey(doc.input.strInUnit2Name)) return content;
    if (l.cell(ccContUnit).trimmed().isEmpty()) return 0;
    // The content counts as packs of the input here: 10 a pack in 3 packs, with 12 content units
    // to an input pack, makes 360.
    return content * doc.input.lngInUnitConv;
}

double contentSum(const ConvDocument& doc) {
    double sum = 0;
    for (int row = 1; row <= doc.FilledRows(); ++row) sum += lineContent(doc, doc.line(row));
    return sum;
}

}  // namespace

// contentSum is in content units; when the input's pack unit has another name the quantity is kept
// in packs, so 30 units from packs of 50 make 0.6. The early return also keeps that division off
// 0.
void CalcConvQtyIn(ConvDocument& doc) {
    if (doc.input.lngInUnitConv == 0) return;
    double sum = contentSum(doc);
    if (unitKey(doc.input.packUnitName) != unitKey(doc.input.strInUnit2Name))
        sum /= doc.input.lngInUnitConv;
    doc.input.qtyIn = ConvPlain(sum);
    SpreadConvWastage(doc);
}

void SpreadConvWastage(ConvDocument& doc) {
    const ConvInput& in = doc.input;
    double wastage = ConvNum(in.wasteQty);
    // Wastage in a unit other than the content unit is taken as packs of the input, so 2 packs of
    // 50 become 100, the measure contentSum uses.
    if (unitKey(in.wasteUnit) != unitKey(in.strInUnit2Name)) wastage *= in.lngInUnitConv;
    const double sum = contentSum(doc);
    if (sum <= 0) {
        ConvLine& entry = doc.line(doc.LineCount());
        for (int col : {ccWsQty, ccWsRate, ccRate}) entry.set(col, QStringLiteral("0"));
        return;
    }
    const double ratio = wastage / sum;
    const double value = ConvNum(in.wasteValue);
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        ConvLine& l = doc.line(row);
        const double content = l.num(ccQtyInPack) * l.num(ccPacks);
        l.setAmt(ccWsQty, content * ratio);
        l.setAmt(ccWsRate, value / sum * content);
        // The rate starts again from the input's cost, so a repeated run does not add the wastage
        // on top of itself. At 500 for 50 content units, a pack of 10 costs 100 before its
        // wastage.
        if (in.lngInUnitConv > 0)
            l.setAmt(ccRate, l.num(ccQtyInPack) * in.dblInRate / in.lngInUnitConv);
        // The pack's rate takes the wastage of one pack: the line's amount
        // multiplies it by the packs, so the lines together carry the wastage
        // value once.
        l.setAmt(ccRate, l.num(ccRate) + value / sum * l.num(ccQtyInPack));
        CalcConvLine(doc, row);
    }
}

void CalcConvTotals(ConvDocument& doc) {
    double qty = 0, free = 0, gross = 0;
    for (int row = 1; row <= doc.LineCount(); ++row) {
        const ConvLine& l = doc.line(row);
        qty += l.num(ccPacks);
        free += l.num(ccFree);
        gross += l.num(ccNet);
    }
    doc.totals.qty = ConvPlain(qty);
    doc.totals.freeQty = ConvPlain(free);
    doc.totals.runningGross = gross;
    core::CoupleFooter(doc.boxes, gross);
    double shown = ConvNum(ConvAmt(gross));
    // The quantity decides whether the value counts, because CalcWastageValue leaves the old value
    // standing when the quantity is emptied. CoupleFooter has already been given the gross without
    // wastage; the shown gross and the net include it.
    if (ConvNum(doc.input.wasteQty) > 0) shown += ConvNum(doc.input.wasteValue);
    doc.totals.gross = ConvAmt(shown);
    doc.totals.net = ConvAmt(core::FooterNet(doc.boxes, shown));
}

// ---- Column entry rules -----------------------------------------------------------

namespace {

// What ApplyConvCell still has to run after a column rule. `landing` concerns the edited row
// alone, while `input` reaches the other filled lines through the wastage spread.
struct Follow {
    bool landing = false, totals = false, input = false;
};
constexpr Follow kAll{true, true, true};
constexpr Follow kLanding{true, false, false};
constexpr Follow kInput{false, false, true};

const ConvNotice kAboveMrp{QStringLiteral("Selling rate is more than MRP... !"),
                           QStringLiteral("Validation message")};
const ConvNotice kSaleUnderLanding{
    QStringLiteral("Your selling rate is less than your landing rate."),
    QStringLiteral("Control message")};
const ConvNotice kWsUnderLanding{
    QStringLiteral("Your WS selling rate is less than your landing rate."),
    QStringLiteral("Control message")};

CellVerdict refused(const ConvNotice& notice = {}) {
    return {false, notice};
}

// The rule of one column; writes the line and says what follows.
CellVerdict columnRule(ConvLine& l, int col, double v, Follow* then) {
    // A case refuses before it writes anything, which lets ApplyConvCell return a refusal without
    // restoring the document. A new case has to keep that order.
    switch (col) {
        case ccQtyInPack:
            if (v < 0) return refused();
            l.setAmt(ccQtyInPack, v);
            l.setAmt(ccAmount, v * l.num(ccPacks) * l.num(ccRate));
            RunConvChain(l, 2);
            *then = kAll;
            return {};
        case ccContUnit:
            return refused();
        case ccPacks:
            if (v < 0) return refused();
            l.set(ccPacks, ConvPlain(v));
            l.setAmt(ccAmount, v * l.num(ccRate));
            RunConvChain(l, 2);
            *then = kAll;
            return {};
        case ccFree:
            if (v < 0) return refused();
            l.setAmt(ccFree, v);
            *then = {true, true, false};
            return {};
        case ccRate:
            if (v <= 0) return refused();
            l.setAmt(ccRate, v);
            l.setAmt(ccAmount, v * l.num(ccPacks));
            ApplyMethodRule(l);
            RunConvChain(l, 2);
            *then = kAll;
            return {};
        case ccAmount:
            if (v <= 0) return refused();
            l.set(ccAmount, ConvPlain(v));
            l.setAmt(ccRate, share(v, l.num(ccPacks)));
            // Step 1 is left out so that the chain works on the typed amount: 100 for 3 packs
            // gives a rate of 33.33, which would bring back 99.99.
            RunConvChain(l, 2);
            *then = kAll;
            return {};
        case ccDiscRate:
            if (v <= 0) return refused();
            l.setAmt(ccDiscRate, v);
            l.setAmt(ccDiscVal, v * l.num(ccAmount) / 100);
            RunConvChain(l, 3);
            *then = kAll;
            return {};
        case ccDiscVal:
            if (v <= 0) return refused();
            l.setAmt(ccDiscVal, v);
            l.setAmt(ccDiscRate, share(v * 100, l.num(ccAmount)));
            // Starting after the discount step keeps the typed value: 10 on 300 is stored as
            // 3.33%, which would come back as 9.99. The cash discount and tax values below skip
            // their own steps for the same reason.
            RunConvChain(l, 3);
            *then = kAll;
            return {};
        case ccCashRate:
            l.setAmt(ccCashRate, v);
            RunConvChain(l, 3);
            *then = kAll;
            return {};
        case ccCashVal:
            l.setAmt(ccCashVal, v);
            l.setAmt(ccCashRate, share(v * 100, l.num(ccAmount) - l.num(ccDiscVal)));
            RunConvChain(l, 5);
            *then = kAll;
            return {};
        case ccTaxRate:
            l.setAmt(ccTaxRate, v);
            RunConvChain(l, 5);
            *then = kAll;
            return {};
        case ccTaxVal:
            l.setAmt(ccTaxVal, v);
            l.setAmt(ccTaxRate, share(v * 100, taxable(l)));
            RunConvChain(l, 6);
            *then = kAll;
            return {};
        case ccMRP:
            l.setAmt(ccMRP, v);
            ApplyMethodRule(l);
            *then = kInput;
            return {};
        case ccPct:
            if (v < 0) return refused();
            l.setAmt(ccPct, v);
            ApplyMethodRule(l);
            *then = kLanding;
            return {};
        case ccValue: {
            if (v < 0) return refused();
            l.setAmt(ccValue, v);
            const bool markUp = l.cell(ccMethod).trimmed().toUpper() == QLatin1String("MU");
            // A value of 20 on a purchase rate of 80 gives 25% and a sale rate of 100; off an MRP
            // of 100 it gives 20% and 80. With a base of 0 the percentage is 0.
            const double base = markUp ? l.num(ccRate) : l.num(ccMRP);
            l.set(ccPct, base > 0 ? ConvAmt(v * 100 / base) : QStringLiteral("0"));
            l.setAmt(ccSaleRate, markUp ? base + v : base - v);
            *then = kLanding;
            return {};
        }
        case ccSaleRate:
            if (v < 0) return refused();
            if (v > l.num(ccMRP)) return refused(kAboveMrp);
            if (l.num(ccLanding) > v) return refused(kSaleUnderLanding);
            l.setAmt(ccSaleRate, v);
            *then = kInput;
            return {};
        case ccWsRate:
            if (v < 0) return refused();
            if (l.num(ccLanding) > v) return refused(kWsUnderLanding);
            l.setAmt(ccWsRate, v);
            *then = kInput;
            return {};
        default:
            return {};
    }
}

bool fits(const QString& text) {
    return core::ReadTypedNumber(text).taken();
}

// Whether every figure of the lines, the input and the totals is one a
// document may keep.
bool figuresFit(const ConvDocument& doc) {
    // A typed figure within the limit can still multiply into one beyond it, so the results in the
    // cells are read back too, the entry row's included.
    for (int row = 1; row <= doc.LineCount(); ++row)
        for (int col = ccQtyInPack; col <= ccWsRate; ++col) {
            if (ConvColumnKind(col) == 2 || col == ccContUnit) continue;  // names
            if (!fits(doc.line(row).cell(col))) return false;
        }
    const ConvTotals& t = doc.totals;
    return fits(doc.input.qtyIn) && fits(t.qty) && fits(t.freeQty) && fits(t.gross) && fits(t.net);
}

// The typed text as the cell keeps it once accepted.
QString writtenForm(int col, const QString& typed) {
    if (col == ccCode || col == ccRemark) return typed;
    if (col == ccPacks) return ConvPlain(ConvNum(typed));
    return ConvAmt(ConvNum(typed));
}

}  // namespace

CellVerdict ApplyConvCell(ConvDocument& doc, int row, int col, const QString& typed) {
    const bool figure = col != ccCode && col != ccRemark;
    if (figure && !core::TakeTypedFigure(typed, core::FigureRule::NotNegative)) return refused();
    // The copy has to be taken before `l`. QList shares its storage when copied, and the non-const
    // access on the next line is what gives doc its own lines again; writing through a reference
    // obtained earlier would change the copy as well, and the restore below would bring back
    // nothing.
    const ConvDocument before = doc;
    ConvLine& l = doc.line(row);
    Follow then;
    // Worked on as its cell shows it, so that the lines keep what they show.
    const CellVerdict verdict = columnRule(l, col, ConvNum(writtenForm(col, typed)), &then);
    if (!verdict.accepted) return verdict;
    if (then.landing) l.setAmt(ccLanding, CalcConvLandRate(doc, row));
    if (then.totals) CalcConvTotals(doc);
    if (then.input) CalcConvQtyIn(doc);
    // Written last because the wastage spread may have gone over this cell: after a typed sale
    // rate it can run ApplyMethodRule, which sets ccSaleRate again. Code and remark have no case
    // in columnRule, so their text is stored here.
    if (!typed.isEmpty()) doc.line(row).set(col, writtenForm(col, typed));
    if (figuresFit(doc)) return verdict;
    doc = before;
    core::TellFigureTooLarge();
    return refused();
}

ConvNotice ConvKeyGate(const ConvDocument& doc, int row, int col) {
    const ConvLine& l = doc.line(row);
    if (col > ccName && !l.hasProduct())
        return {QStringLiteral("Please select the product first."),
                QStringLiteral("Validation message")};
    if (col > ccFree && l.num(ccPacks) + l.num(ccFree) <= 0)
        return {QStringLiteral("You had not entered Quantity and free Quantity. Quantity and "
                               "free Quantity both should not be zero."),
                QStringLiteral("Control Message"), true};
    // Rate and amount stay open while the amount is 0, since typing in them is what gives one.
    const bool needsAmount =
        col > ccAmount && col != ccMRP && col != ccSaleRate && col != ccWsQty && col != ccWsRate;
    if (needsAmount && l.num(ccAmount) == 0)
        return {QStringLiteral("Amount can not be zero."), QStringLiteral("Validation Message"),
                true};
    return {};
}

ConvNotice ChkConvLine(const ConvDocument& doc, int row) {
    const ConvLine& l = doc.line(row);
    if (!l.hasProduct() || l.num(ccPacks) + l.num(ccFree) > 0) return {};
    return {QStringLiteral("You had not entered in quantity and free quantity. Either quantity "
                           "or free quantity should be more than zero."),
            QStringLiteral("Control message")};
}

ConvNotice CalcWastageValue(ConvDocument& doc) {
    ConvInput& in = doc.input;
    if (in.wasteQty.trimmed().isEmpty()) return {};
    if (in.wasteUnit.trimmed().isEmpty())
        return {QStringLiteral("Please select unit of wastage"), QString()};
    const double qty = ConvNum(in.wasteQty);
    // At 500 for an input pack of 50, 2 packs are worth 1000 and 5 content units 50. A unit other
    // than the pack unit is taken as the content unit.
    if (unitKey(in.wasteUnit) == unitKey(in.packUnitName))
        in.wasteValue = ConvAmt(qty * in.dblInRate);
    else if (in.lngInUnitConv > 0)
        in.wasteValue = ConvAmt(qty / in.lngInUnitConv * in.dblInRate);
    CalcConvQtyIn(doc);
    return {};
}

// figuresFit relies on this as well: it skips kind 2 as names, so a figure column moved to that
// kind would drop out of the size check.
int ConvColumnKind(int col) {
    switch (col) {
        case ccCode:
        case ccRemark:
            return 0;
        case ccName:
        case ccPackUnit:
        case ccTaxType:
        case ccMethod:
            return 2;
        case ccQtyInPack:
        case ccContUnit:
        case ccNet:
        case ccLanding:
            return 3;
        default:
            return col >= ccUnitId || col <= ccSr ? 3 : 1;
    }
}

}  // namespace stock::conversion
