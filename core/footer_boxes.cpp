/*
 * Keeps the footer's rates and values in step and works out the net from them. FooterKeyDropped
 * notes which box is being typed in, FooterBoxApplies stores its text and tells whether the totals
 * must follow, CoupleFooter then rewrites the boxes that depend on it, and FooterNet adds up the
 * values. All of them share one FooterBoxes, where editBox decides the direction. Figures are read
 * back from the texts, so the sums use what the boxes show.
 */
#include "core/footer_boxes.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"

namespace core {

namespace {

void writeBox(FooterBoxes& b, int box, double value) {
    b.text[box] = FmtAmt(value, 2);
    // Marks the written figure as applied, so that FooterBoxApplies does not take it for a change
    // by the user.
    b.last[box] = b.num(box);
}

void valueFromRate(FooterBoxes& b, int rateBox, double base) {
    writeBox(b, rateBox + 1, base * b.num(rateBox) / 100);
}

void rateFromValue(FooterBoxes& b, int valueBox, double base) {
    if (base != 0) writeBox(b, valueBox - 1, b.num(valueBox) * 100 / base);
}

// The discount value must be up to date first. On a gross of 1000 less 100, a sales tax rate of 5
// gives 45, not 50.
void valuesAfterDiscount(FooterBoxes& b, double gross) {
    const double base = gross - b.num(fbDiscVal);
    for (int rateBox : {fbSTaxRate, fbAORate, fbLORate}) valueFromRate(b, rateBox, base);
}

}  // namespace

double ShownFooterFigure(const QString& text) {
    const TypedNumber read = ReadTypedNumber(text);
    return read.taken() ? ReadTypedNumber(FmtAmt(read.value, 2)).value : 0;
}

double FooterBoxes::num(int box) const {
    return ShownFooterFigure(text[box]);
}

// The box typed in is read first: a figure worked out of it in its pair
// would otherwise be told in its place.
bool FooterBoxes::typedFiguresTaken(double gross, int* refused) const {
    std::array<int, kFooterBoxes + 1> order{editBox, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int box : order) {
        // Codes below 0 are no box and are skipped. The box typed in comes round a second time in
        // its turn, which changes nothing.
        if (box < 0 || TakeTypedNumber(text[box], nullptr, Sign::NotBelowZero)) continue;
        if (refused) *refused = box;
        return false;
    }
    if (FigureFits(FooterNet(*this, gross))) return true;
    if (refused) *refused = -1;
    TellFigureTooLarge();
    return false;
}

void FormatLeftBox(FooterBoxes& boxes, int box) {
    if (ReadTypedNumber(boxes.text[box]).taken()) boxes.text[box] = FmtAmt(boxes.num(box), 2);
}

void CoupleFooter(FooterBoxes& b, double gross) {
    // Serves only the cases that leave the discount alone; the discount cases let
    // valuesAfterDiscount read the new value.
    const double afterDiscount = gross - b.num(fbDiscVal);
    switch (b.editBox) {
        case kLineChanged:
        case fbDiscRate:
            valueFromRate(b, fbDiscRate, gross);
            valuesAfterDiscount(b, gross);
            return;
        case fbDiscVal:
            if (gross <= 0) return;
            rateFromValue(b, fbDiscVal, gross);
            valuesAfterDiscount(b, gross);
            return;
        case fbSTaxRate:
        case fbAORate:
        case fbLORate:
            valueFromRate(b, b.editBox, afterDiscount);
            return;
        case fbSTaxVal:
        case fbAOVal:
        case fbLOVal:
            if (gross > 0) rateFromValue(b, b.editBox, afterDiscount);
            return;
        // kDocumentShown ends here, so a saved document keeps its figures as loaded.
        default:
            return;
    }
}

double FooterNet(const FooterBoxes& b, double gross) {
    return gross - b.num(fbDiscVal) + b.num(fbSTaxVal) + b.num(fbAOVal) - b.num(fbLOVal);
}

bool FooterTakesKey(QChar key) {
    return (key >= u'.' && key <= u'9') || key == u'\b' || key == u'\r';
}

bool LeavesBox(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool FigureKeyDropped(int key, const QString& typed) {
    return !LeavesBox(key) && !typed.isEmpty() && !FooterTakesKey(typed.front());
}

bool FooterKeyDropped(FooterBoxes& boxes, int box, int key, const QString& typed) {
    // Noted before the return below, so that Delete counts even when the key carries no text.
    if (key == Qt::Key_Delete) boxes.editBox = box;
    // Tab moves on; it types nothing.
    if (typed.isEmpty() || LeavesBox(key)) return false;
    if (typed.front() != u'\r') boxes.editBox = box;
    return FigureKeyDropped(key, typed);
}

bool FooterBoxApplies(FooterBoxes& boxes, int box, const QString& text, bool whileTyping,
                      double gross) {
    boxes.text[box] = text;
    // Returns before last is updated, so a figure typed on a gross of 0 still counts as a change
    // in a later call.
    if (whileTyping && gross == 0) return false;
    if (boxes.editBox != box || boxes.num(box) == boxes.last[box]) return false;
    boxes.last[box] = boxes.num(box);
    return true;
}

}  // namespace core
