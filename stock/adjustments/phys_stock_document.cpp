#include "stock/adjustments/phys_stock_document.h"

#include "core/formatting.h"
#include "platform/vb_format.h"

namespace stock::adjustments {

double PhysNum(const QString& text) {
    return platform::vb::Val(text);
}

QString PhysAmt(double value) {
    return core::FmtAmt(value);
}

QString PhysPlain(double value) {
    return QString::number(value, 'g', 15);
}

void PhysStkDocument::Reset() {
    rows_.clear();
    deleted_.clear();
    totQty.clear();
    totAmt.clear();
    AddEntryRow();
}

void PhysStkDocument::AddEntryRow() {
    PhysStkLine blank;
    blank.cells[psSr] = QString::number(Rows());
    rows_.append(blank);
}

void PhysStkDocument::AddRowIfEntryFilled() {
    if (line(EntryRow()).hasProduct()) AddEntryRow();
}

void PhysStkDocument::SetLines(QList<PhysStkLine> lines) {
    rows_ = std::move(lines);
    AddEntryRow();
}

void PhysStkDocument::ShiftPhysRows(int row) {
    if (row < 1 || row >= EntryRow()) return;
    if (const QString& marker = cell(row, psMarker); !marker.isEmpty()) deleted_.append(marker);
    for (int r = row; r < EntryRow(); ++r)
        for (int c = psCode; c < kPhysStkCols; ++c) line(r).cells[c] = line(r + 1).cells[c];
    rows_.removeLast();
    TotPhysStk(*this);
}

void TotPhysStk(PhysStkDocument& doc) {
    double qty = 0, amount = 0;
    for (int r = 1; r <= doc.LastLineRow(); ++r) {
        qty += doc.num(r, psQty);
        amount += doc.num(r, psAmount);
    }
    doc.totQty = PhysAmt(qty);
    doc.totAmt = PhysAmt(amount);
}

void ZeroPhysQty(PhysStkDocument& doc) {
    for (int r = 1; r <= doc.LastLineRow(); ++r) {
        doc.setCell(r, psQty, QStringLiteral("0"));
        doc.setCell(r, psAmount, PhysPlain(0 * doc.num(r, psRate)));
    }
    TotPhysStk(doc);
}

}  // namespace stock::adjustments
