/*
 * Keeps the rows of a stock taking as text cells and works out totals, removals and searches from
 * them. The entry row is the last element of rows_, so the loops that total or zero stop at
 * LastLineRow, while the searches run on to EntryRow. Writing a cell does not update the totals;
 * TotPhysStk has to run afterwards.
 */
#include "stock/adjustments/phys_stock_document.h"

#include <QSet>

#include "core/formatting.h"
#include "core/typed_numbers.h"

namespace stock::adjustments {

bool IsPhysFigureColumn(int col) {
    return col == psQty || col == psRate || col == psAmount || col == psMRP || col == psSaleRate;
}

double PhysNum(const QString& text) {
    return core::ReadTypedNumber(text).value;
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
    // Rows() counts the caption row too, so before the append it already equals the number of the
    // new row: with no rows stored it gives 1.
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
    // Serial numbers stay in place while the rest moves up. With rows 1 to 4, removing row 2
    // copies 3 into 2 and the entry row 4 into 3, then drops the last element, so a blank entry
    // row remains.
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

QList<PhysListItem> LoadSrchPrd(const PhysStkDocument& doc) {
    QList<PhysListItem> items;
    QSet<qint32> seen;
    for (int r = 1; r <= doc.EntryRow(); ++r) {
        const qint32 prdId = doc.line(r).prdId();
        // An empty id cell reads as 0, so a blank entry row drops out here.
        if (prdId <= 0 || seen.contains(prdId)) continue;
        seen.insert(prdId);
        items.append({doc.cell(r, psName), prdId});
    }
    return items;
}

int FindPhysLine(const PhysStkDocument& doc, int current, qint32 prdId) {
    const int last = doc.EntryRow();
    for (int step = 1; step <= last; ++step) {
        // Walks round the rows and ends on the current one: with 5 rows and current 3 it visits 4,
        // 5, 1, 2, 3.
        const int r = (current - 1 + step) % last + 1;
        if (doc.line(r).hasProduct() && doc.line(r).prdId() == prdId) return r;
    }
    return 0;
}

}  // namespace stock::adjustments
