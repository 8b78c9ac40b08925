#include "purchase/purchase_document.h"

#include "core/formatting.h"
#include "platform/vb_format.h"
#include "purchase/line_numbers.h"

namespace purchase {

double CellNum(const QString& text) {
    return platform::vb::Val(text);
}

QString Amt(double value) {
    return core::FmtAmt(value, 2);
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
        for (int col = 1; col < kColCount; ++col)
            lines_[r - 1].cells[col] = lines_[r].cells[col];
    lines_.removeLast();
}

bool PurDocument::UndoRemove() {
    if (!arrUndoRow) return false;
    const int row = qBound(1, static_cast<int>(CellNum(arrUndoRow->cell(kSr))),
                           static_cast<int>(lines_.size()));
    lines_.insert(row - 1, *arrUndoRow);
    RenumberRows(*this, row, row);
    arrDelDetIds.removeAll(static_cast<qint32>(arrUndoRow->num(kDetId)));
    arrUndoRow.reset();
    return true;
}

}  // namespace purchase
