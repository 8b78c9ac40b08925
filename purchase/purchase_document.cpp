/*
 * Keeps the lines of a purchase being typed, with one step of undo, and checks that its figures
 * fit. An edit is judged afterwards by KeepIfFiguresFit against an earlier copy, while
 * FiguresTaken adds the footer texts to the check before a save. Rows count from 1 but lines_ from
 * 0, and its last element must stay the entry line.
 */
#include "purchase/purchase_document.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/vb_format.h"
#include "purchase/line_numbers.h"

namespace purchase {

double CellNum(const QString& text) {
    return platform::vb::Val(text);
}

QString Amt(double value) {
    return core::FmtAmt(value, 2);
}

double PurFooter::num(int field) const {
    return core::ReadTypedNumber(text[field]).value;
}

namespace {

// The columns of a line that hold a figure, typed or worked out (the
// balance stock is read from the year, not typed).
bool holdsFigure(int col) {
    return col != kBalStk &&
           (KindOfColumn(col) == ckNumber || col == kNet || col == kLanding || col == kMargin);
}

bool fits(const QString& text) {
    return core::ReadTypedNumber(text).taken();
}

bool totalsFit(const PurTotals& t) {
    for (const QString* text :
         {&t.qty, &t.freeQty, &t.wasteQty, &t.amount, &t.disc1, &t.disc2, &t.tax, &t.gross, &t.net})
        if (!fits(*text)) return false;
    return core::FigureFits(t.dblDocTotal) && core::FigureFits(t.dblNetBefore);
}

}  // namespace

// The entry line is checked too. False with *row at 0 means that the lines fit and a total or the
// rounding does not.
bool FiguresFit(const PurDocument& doc, int* row) {
    if (row) *row = 0;
    for (int r = 1; r <= doc.LineCount(); ++r)
        for (int col = 0; col < kColCount; ++col) {
            if (!holdsFigure(col) || fits(doc.line(r).cell(col))) continue;
            if (row) *row = r;
            return false;
        }
    return totalsFit(doc.totals) && fits(doc.footer.rounding);
}

// The caller must copy the document before changing it: the whole of it goes back, header, footer
// and undo line included.
bool KeepIfFiguresFit(PurDocument& doc, const PurDocument& before) {
    if (FiguresFit(doc)) return true;
    doc = before;
    core::TellFigureTooLarge();
    return false;
}

// The field typed in is read first: a figure worked out of it in its pair
// would otherwise be told in its place.
bool FiguresTaken(const PurDocument& doc, int* row) {
    const PurFooter& f = doc.footer;
    // The field being typed in comes up twice, which does no more than read it again: 3 gives 3,
    // 0, 1, 2, 3 and so on. While the grid is edited the first entry is kGridEdit (-1), which the
    // test below skips.
    std::array<int, kFooterFields + 1> order{f.intHeadEdit, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int field : order)
        if (field >= 0 && !core::TakeTypedNumber(f.text[field], nullptr, core::Sign::NotBelowZero))
            return false;
    if (FiguresFit(doc, row)) return true;
    core::TellFigureTooLarge();
    return false;
}

PurDocument::PurDocument() {
    Reset();
}

void PurDocument::AddEntryLine() {
    PurLine entry;
    entry.set(kSr, QString::number(lines_.size() + 1));
    lines_.append(entry);
}

void PurDocument::Reset() {
    const qint16 docId = header.docId;
    header = PurHeader();
    header.docId = docId;
    lines_.clear();
    AddEntryLine();
    footer = PurFooter();
    totals = PurTotals();
    arrDelDetIds.clear();
    arrUndoRow.reset();
}

void PurDocument::RemoveLine(int row) {
    if (row < 1 || row >= lines_.size()) return;
    arrUndoRow = lines_[row - 1];
    for (int r = row; r < lines_.size(); ++r)
        for (int col = 1; col < kColCount; ++col) lines_[r - 1].cells[col] = lines_[r].cells[col];
    lines_.removeLast();
}

bool PurDocument::UndoRemove() {
    if (!arrUndoRow) return false;
    // The bound keeps the insertion at or above the entry line's row, so the entry line stays
    // last: with three rows left, a serial of 9 goes in at row 3.
    const int row = qBound(1, static_cast<int>(CellNum(arrUndoRow->cell(kSr))),
                           static_cast<int>(lines_.size()));
    lines_.insert(row - 1, *arrUndoRow);
    RenumberRows(*this, row, row);
    arrDelDetIds.removeAll(static_cast<qint32>(arrUndoRow->num(kDetId)));
    arrUndoRow.reset();
    return true;
}

}  // namespace purchase
