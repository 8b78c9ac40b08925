/*
 * Recomputes a purchase document's figures in a fixed order: line sums, paired footer fields, net
 * and rounding, then the margin of the current row. Each of the first three stages reads what the
 * one before it wrote. Which half of a footer pair is recalculated depends on intHeadEdit, so
 * FooterKeyTyped has to run before the text change it belongs to. The last array holds the number
 * already accounted for in each field, which keeps the same number from starting a second
 * recalculation.
 */
#include "purchase/doc_totals.h"

#include "core/bill_rounding.h"
#include "core/typed_numbers.h"
#include "platform/db.h"
#include "purchase/line_figures.h"

namespace purchase {

namespace {

void sumLines(PurDocument& doc) {
    double qty = 0, freeQty = 0, wasteQty = 0, amount = 0, disc1 = 0, disc2 = 0, tax = 0;
    PurTotals& t = doc.totals;
    t.dblDocTotal = 0;
    // Each label adds the cell to its shown two-decimal text, row by row.
    for (int row = 1; row <= doc.LineCount(); ++row) {
        const PurLine& l = doc.line(row);
        // Rounding the running sum at every row is not the same as rounding once at the end: three
        // cells of 0.004 give 0.00 here, while their plain sum of 0.012 would show 0.01.
        qty = CellNum(Amt(qty + l.num(kQty)));
        freeQty = CellNum(Amt(freeQty + l.num(kFreeQty)));
        wasteQty = CellNum(Amt(wasteQty + l.num(kWasteQty)));
        amount = CellNum(Amt(amount + l.num(kAmount)));
        disc1 = CellNum(Amt(disc1 + l.num(kDiscVal)));
        disc2 = CellNum(Amt(disc2 + l.num(kCashVal)));
        tax = CellNum(Amt(tax + l.num(kTaxVal)));
        // The net sum is kept unrounded, unlike the columns above. Footer percentages are taken of
        // this figure, whereas net() starts from its two-decimal text in t.gross.
        t.dblDocTotal += l.num(kNet);
    }
    t.qty = Amt(qty);
    t.freeQty = Amt(freeQty);
    t.wasteQty = Amt(wasteQty);
    t.amount = Amt(amount);
    t.disc1 = Amt(disc1);
    t.disc2 = Amt(disc2);
    t.tax = Amt(tax);
    t.gross = Amt(t.dblDocTotal);
}

// Setting last together with the text makes FooterTextChanged see no new number in a field that
// was written by calculation.
void writeField(PurFooter& f, int field, double value) {
    f.text[field] = Amt(value);
    f.last[field] = f.num(field);
}

// A value from its percentage of the base.
void valueFromRate(PurFooter& f, int rateField, double base) {
    // Relies on each value field standing directly after its percentage in the field numbering. A
    // base of 200 at 5 percent writes 10.00.
    writeField(f, rateField + 1, base * f.num(rateField) / 100);
}

// A percentage from its value; left as it is when the base is 0.
void rateFromValue(PurFooter& f, int valueField, double base) {
    // The reverse of valueFromRate: a value of 10 on a base of 200 writes 5.00 into the
    // percentage.
    if (base != 0) writeField(f, valueField - 1, f.num(valueField) * 100 / base);
}

// The base of a footer percentage other than the discount's, read as the
// fields stand (the add-other value written first).
double baseOf(const PurFooter& f, const PurOptions& options, double gross, int field) {
    // With a gross of 1000, a discount of 100 and 50 added, the base is 900; for less-other with
    // the option set it is 950.
    const double afterDiscount = gross - f.num(ffDiscVal);
    const bool lessOther = field == ffLORate || field == ffLOVal;
    return lessOther && options.lessOtherAfterAddOther ? afterDiscount + f.num(ffAOVal)
                                                       : afterDiscount;
}

void valuesAfterDiscount(PurFooter& f, const PurOptions& options, double gross) {
    // Add-other has to come before less-other, whose base may include it. With 900 after discount
    // and 10 percent in both, add-other becomes 90 and less-other 10 percent of 990, which is 99.
    for (int rateField : {ffTaxRate, ffAORate, ffLORate})
        valueFromRate(f, rateField, baseOf(f, options, gross, rateField));
}

void coupleFooter(PurDocument& doc, const PurOptions& options) {
    PurFooter& f = doc.footer;
    const double gross = doc.totals.dblDocTotal;
    auto footerBase = [&] { return baseOf(f, options, gross, f.intHeadEdit); };
    switch (f.intHeadEdit) {
        case kGridEdit:
        case ffDiscRate:
            valueFromRate(f, ffDiscRate, gross);
            valuesAfterDiscount(f, options, gross);
            return;
        case ffDiscVal:
            // Without a positive gross a typed discount value can't be expressed as a percentage,
            // so the other fields stay as they are.
            if (gross <= 0) return;
            rateFromValue(f, ffDiscVal, gross);
            valuesAfterDiscount(f, options, gross);
            return;
        case ffTaxRate:
        case ffAORate:
        case ffLORate:
            valueFromRate(f, f.intHeadEdit, footerBase());
            return;
        case ffTaxVal:
        case ffAOVal:
        case ffLOVal:
            if (gross > 0) rateFromValue(f, f.intHeadEdit, footerBase());
            return;
        default:
            return;
    }
}

void net(PurDocument& doc, const PurOptions& options) {
    const PurFooter& f = doc.footer;
    PurTotals& t = doc.totals;
    t.dblNetBefore = CellNum(Amt(CellNum(t.gross) - f.num(ffDiscVal) + f.num(ffTaxVal) +
                                 f.num(ffAOVal) - f.num(ffLOVal)));
    t.net = Amt(core::RoundNet(QLatin1String(platform::db::cnSys), options.newId, t.dblNetBefore,
                               core::kCompanyRounding));
    // The difference that rounding made, with its sign: 974.60 rounded to 975 gives 0.40, and
    // 975.40 rounded to 975 gives -0.40.
    doc.footer.rounding = Amt(CellNum(t.net) - t.dblNetBefore);
}

}  // namespace

void CalTotal(PurDocument& doc, const PurOptions& options, int currentRow) {
    sumLines(doc);
    coupleFooter(doc, options);
    net(doc, options);
    CallMargin(doc, currentRow);
}

void FooterKeyTyped(PurDocument& doc, int field) {
    doc.footer.intHeadEdit = field;
}

void FooterTextChanged(PurDocument& doc, const PurOptions& options, int field, const QString& text,
                       int currentRow) {
    PurFooter& f = doc.footer;
    f.text[field] = text;
    // The text is stored before this test, so a number typed while the gross is 0 is kept; last is
    // not updated, which lets FooterFieldLeft still see it as new.
    if (CellNum(doc.totals.gross) == 0) return;
    if (f.num(field) == f.last[field] || f.intHeadEdit != field) return;
    // Needed here because coupleFooter writes only the other fields, never the one being typed;
    // its text is thus not reformatted under the user's hands.
    f.last[field] = f.num(field);
    CalTotal(doc, options, currentRow);
    // A change of the footer tax leaves the landing rates of the lines alone.
    if (field != ffTaxRate && field != ffTaxVal) CalAllLandRate(doc);
}

void FooterFieldLeft(PurDocument& doc, const PurOptions& options, int field, int currentRow) {
    PurFooter& f = doc.footer;
    if (f.num(field) != f.last[field] && f.intHeadEdit == field) {
        f.last[field] = f.num(field);
        CalTotal(doc, options, currentRow);
    }
    // A text the reader refuses stays as typed, for the save to refuse.
    if (core::ReadTypedNumber(f.text[field]).taken()) f.text[field] = Amt(f.num(field));
}

// A minus sign is not accepted, so a negative amount can't be typed.
bool FooterTakesKey(QChar key) {
    return key.isDigit() || key == u'.' || key == u'/' || key == u'\b' || key == u'\r';
}

}  // namespace purchase
