// The return window's line grid: its keys are the bill screens' grid keys
// (sales/counter/bill_grid_controller) and its editing the line editing they
// share with the point-of-sale screens (sales/counter/line_grid_editor); the
// window keeps its lines in its document and shows them in the grid, whose
// columns are the short grid's.

#include <QDateEdit>
#include <QPushButton>

#include "core/context.h"
#include "platform/ui/flexgrid.h"
#include "sales/return_lines.h"
#include "sales/returns/FrmRFS.h"

namespace sales::returns {

namespace {

int sameColumn(int col) {
    return col;
}

}  // namespace

const BillGridRules FrmRFS::kGridRules = {
    {rcRetlCode, rcPrdName, rcPrdId, rcQty, rcRate, rcMRP, rcAmount, rcUnit}, false, false};

LineGridTable FrmRFS::gridTable() {
    return {sameColumn, sameColumn};
}

void FrmRFS::connectGrid() {
    gridKeys_.connectGrid(this);
    lines_.connectEditors(this);
}

// A line of amount 0 cannot be left for another row: the cursor goes back
// to its rate.
void FrmRFS::Fg_EnterCell(int row, int previousRow) {
    lngLastRow_ = previousRow;
    lngEnterRow_ = row;
    gridKeys_.enterCell(row, previousRow);
}

// A saved return on display, not under edit, takes no key on its lines.
bool FrmRFS::gridLocked() const {
    return (blnDisplayed && !blnEdit) || (!blnNew && CmdEdit->isEnabled());
}

void FrmRFS::gridWorked() {
    blnNoActivate = false;
}

void FrmRFS::gridEnter() {
    lines_.gridEnter();
}

void FrmRFS::gridTyped(QKeyEvent* key) {
    lines_.gridTyped(key);
}

void FrmRFS::gridSearchProduct() {
    lines_.searchProduct(this);
}

// The rows below move up and keep their serial numbers; the last row goes.
void FrmRFS::DelGridRow(int row, int lastRow, int lastCol) {
    for (int r = row; r <= lastRow; ++r)
        for (int col = 1; col <= lastCol; ++col)
            Fg->setTextMatrix(r, col, Fg->TextMatrix(r + 1, col));
    Fg->setRows(Fg->Rows() - 1);
    RemoveLine(doc_.lines, row - 1);
    CalcTotalRFs();
}

// ---- The line editing's steps -----------------------------------------------------

BillLine FrmRFS::lineAt(int row) const {
    if (row >= 1 && row - 1 < doc_.lines.size()) return doc_.lines[row - 1];
    BillLine line;
    for (int col = rcSrNo; col < kRfsCols; ++col)
        line.set(LineColumnOf(col), Fg->TextMatrix(row, col));
    return line;
}

void FrmRFS::putLine(int row, const BillLine& line) {
    if (row >= 1 && row - 1 < doc_.lines.size()) doc_.lines[row - 1] = line;
    for (int col = rcRetlCode; col < kRfsCols; ++col)
        Fg->setTextMatrix(row, col, line.text(LineColumnOf(col)));
}

void FrmRFS::removeLineRow(int row) {
    DelGridRow(row, Fg->Rows() - 2, kRfsCols - 1);
}

void FrmRFS::addEntryRow() {
    BillLine entry;
    entry.set(colSrNo, QString::number(Fg->Rows()));
    doc_.lines.append(entry);
    Fg->setRows(Fg->Rows() + 1);
    Fg->setTextMatrix(Fg->Rows() - 1, rcSrNo, entry.text(colSrNo));
}

LineRequest FrmRFS::lineRequest() const {
    LineRequest request;
    request.date = DTPDate->date();
    request.docId = kReturnDocId;
    request.actId = lngActId_;
    request.taxSys = settings_.intTaxSys;
    request.newId = core::ctx().intNewId;
    request.oldId = core::ctx().intOldId;
    return request;
}

LineEntrySettings FrmRFS::lineSettings() const {
    return {settings_.strCodeStyle, settings_.intTaxSys, settings_.intRateChgPwd};
}

}  // namespace sales::returns
