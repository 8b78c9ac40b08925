// The return window's line grid: a key typed on a cell opens the cell's
// editor over it (after the checks of the line), Enter hands the typed value
// to the cell's commit and moves on, Delete removes a line and F3 picks a
// product through the product search. Moves are made directly on the grid.

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/ui/entry_grid_helpers.h"
#include "login/rights.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/grid_keys.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_lines.h"

namespace sales::returns {

using core::ctx;
using platform::MsgBox;

namespace {

constexpr int kSaleRate = 2;

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Enter on these columns goes on to the first column of the next line.
bool endsEntryRun(int col) {
    return col == rcRetlCode || col == rcRate || col == rcAmount;
}

}  // namespace

const BillGridRules FrmRFS::kGridRules = {
    {rcRetlCode, rcPrdName, rcPrdId, rcQty, rcRate, rcMRP, rcAmount, rcUnit}, false, false};

void FrmRFS::connectGrid() {
    gridKeys_.connectGrid(this);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, &FrmRFS::txtGrid_Enter);
    connect(cmbPrdTax, &platform::GridComboEditor::enterPressed, this, &FrmRFS::cmbPrdTax_Enter);
}

// A cell of the grid and the line it shows.
void FrmRFS::writeCell(int row, int col, const QString& text) {
    Fg->setTextMatrix(row, col, text);
    if (row >= 1 && row - 1 < doc_.lines.size()) doc_.lines[row - 1].set(LineColumnOf(col), text);
}

bool FrmRFS::rowHasProduct(int row) const {
    return !Fg->TextMatrix(row, rcPrdId).trimmed().isEmpty();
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

// The rows below move up and keep their serial numbers; the last row goes.
void FrmRFS::DelGridRow(int row, int lastRow, int lastCol) {
    for (int r = row; r <= lastRow; ++r)
        for (int col = 1; col <= lastCol; ++col)
            Fg->setTextMatrix(r, col, Fg->TextMatrix(r + 1, col));
    Fg->setRows(Fg->Rows() - 1);
    RemoveLine(doc_.lines, row - 1);
    CalcTotalRFs();
}

// F3 on a description: the product picked, one of it at its sale rate.
void FrmRFS::gridSearchProduct() {
    const qint32 prdId = products::search::SearchProduct(this);
    if (prdId < 1) return;
    const int row = Fg->Row();
    const PickedProduct product = ReadPickedProduct(prdId);
    writeCell(row, rcPrdName, product.name);
    writeCell(row, rcPrdId, QString::number(prdId));
    writeCell(row, rcRetlCode, product.code);
    writeCell(row, rcUnitId, QString::number(product.unitId));
    writeCell(row, rcUnit, product.unitName);
    writeCell(row, rcQty, QStringLiteral("1"));
    const double rate = core::GetDefaultRate(DTPDate->date(), prdId, lngActId_, kSaleRate, 0, 0);
    writeCell(row, rcRate, core::FmtAmt(rate, 2));
    const double qty = core::NumVal(Fg->TextMatrix(row, rcQty));
    writeCell(row, rcAmount,
              core::FmtAmt(core::NumVal(Fg->TextMatrix(row, rcRate)) * qty -
                               core::NumVal(Fg->TextMatrix(row, rcDiscVal)),
                           2));
    CalcTotalRFs();
    moveRight();
    appendEntryRowAfterProduct();
}

// Every return ends with one empty entry row.
void FrmRFS::appendEntryRowAfterProduct() {
    if (!rowHasProduct(Fg->Rows() - 1)) return;
    BillLine entry;
    entry.set(colSrNo, QString::number(Fg->Rows()));
    doc_.lines.append(entry);
    Fg->setRows(Fg->Rows() + 1);
    Fg->setTextMatrix(Fg->Rows() - 1, rcSrNo, entry.text(colSrNo));
}

void FrmRFS::gridEnter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (col == rcPrdName && !rowHasProduct(row)) {
        if (TxtDiscRate->isVisible()) TxtDiscRate->setFocus();
        return;
    }
    if (core::IsLastVisCol(Fg, col))
        moveHomeDown();
    else
        moveRight();
}

void FrmRFS::moveRight() {
    for (int col = Fg->Col() + 1; col < Fg->Cols(); ++col) {
        if (Fg->ColWidth(col) <= 0) continue;
        Fg->setCol(col);
        return;
    }
}

void FrmRFS::moveHomeDown() {
    if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
    Fg->setCol(rcRetlCode);
}

// The checks of the line before a typed key opens its cell, then the rate
// password.
void FrmRFS::gridTyped(QKeyEvent* key) {
    const int row = Fg->Row();
    const int col = Fg->Col();
    CellContext cell;
    cell.col = col;
    cell.hasProduct = rowHasProduct(row);
    cell.qty = core::NumVal(Fg->TextMatrix(row, rcQty));
    cell.amount = core::NumVal(Fg->TextMatrix(row, rcAmount));
    cell.taxSys = settings_.intTaxSys;
    const CellVerdict verdict = TypedOnReturnCell(cell);
    if (verdict.action == CellAction::Nothing) return;
    if (verdict.action == CellAction::Refuse) {
        MsgBox(verdict.prompt, verdict.style, verdict.title);
        Fg->setFocus();
        return;
    }
    if (!rateCellOpens()) {
        Fg->setFocus();
        return;
    }
    // An apostrophe opens the editor with nothing typed.
    const QKeyEvent noKey(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
    const QKeyEvent* opening = key->text() == QLatin1String("'") ? &noKey : key;
    footer_.editBox = core::kLineChanged;
    if (col == rcPrdName || col == rcUnit || col == rcTaxName)
        ShowCellCombo(opening);
    else
        ShowCellText(opening, col != rcRetlCode);
}

// With the rate password set, a guarded cell opens only for the password.
bool FrmRFS::rateCellOpens() {
    if (settings_.intRateChgPwd != 1 || !IsRatePasswordColumn(Fg->Col())) return true;
    blnNoActivate = true;
    return login::ChkEdtDelPass(ctx().intUserId);
}

// A number column opens on a digit, "." or "/" (another key opens it empty)
// and takes only those; the remark opens the same way and then takes any key.
void FrmRFS::ShowCellText(const QKeyEvent* key, bool numeric) {
    blnEnterDone_ = false;
    txtGrid->setKeys(numeric ? platform::CellKeys::Amount : platform::CellKeys::Any);
    txtGrid->OpenFor(key);
    const bool numberColumn = RfsColumnKind(Fg->Col()) == ColKind::Number;
    txtGrid->setKeys(numberColumn ? platform::CellKeys::Amount : platform::CellKeys::Any);
}

void FrmRFS::ShowCellCombo(const QKeyEvent* key) {
    blnEnterDone_ = false;
    const int col = Fg->Col();
    if (col == rcTaxName) {
        const QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        if (cmbPrdTax->OpenFor(&space)) cmbPrdTax->setCurrentIndex(cmbPrdTax->findData(1));
        return;
    }
    platform::GridComboEditor* list = col == rcPrdName ? cmbPrd : cmbUnit;
    if (list->OpenFor(key) && col == rcPrdName) {
        const int item = rowHasProduct(Fg->Row())
                             ? cmbPrd->findData(Fg->TextMatrix(Fg->Row(), rcPrdId).toLongLong())
                             : -1;
        if (item >= 0) cmbPrd->setCurrentIndex(item);
    }
}

// Enter in the text editor: the column's commit takes the value or refuses
// it (the editor stays open on the typed text).
void FrmRFS::txtGrid_Enter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    blnEnterDone_ = true;
    if (txtGrid->text().isEmpty()) {
        CommitGridCell(col);
        txtGrid->Close();
        return;
    }
    footer_.editBox = core::kLineChanged;
    if (!CommitGridCell(col)) {
        txtGrid->setFocus();
        txtGrid->deselect();
        return;
    }
    if (txtGrid->text().isEmpty()) {
        txtGrid->Close();
        return;
    }
    const QString typed = txtGrid->text();
    if (col == rcRetlCode || col == rcSManCode || col == rcRemark)
        writeCell(row, col, typed);
    else if (col == rcQty)
        writeCell(row, col, QString::number(core::NumVal(typed), 'g', 15));
    else
        writeCell(row, col, core::FmtAmt(core::NumVal(typed), 2));
    txtGrid->clear();
    txtGrid->Close();
    if (col == rcQty || col == rcMRP || col == rcAmount) CalcTotalRFs();
    if (endsEntryRun(col))
        moveHomeDown();
    else
        moveRight();
}

// The tax type picked goes into the line; a text that names no tax type is
// refused and the list stays open.
void FrmRFS::cmbPrdTax_Enter() {
    blnEnterDone_ = true;
    const int row = Fg->Row();
    const QString text = cmbPrdTax->currentText().trimmed();
    if (text.isEmpty()) {
        writeCell(row, rcTaxName, QString());
    } else {
        const int item = cmbPrdTax->findText(text, Qt::MatchFixedString);
        if (item < 0) return;
        writeCell(row, rcTaxName, cmbPrdTax->itemText(item));
        writeCell(row, rcTaxType, cmbPrdTax->itemData(item).toString());
        moveRight();
        appendEntryRowAfterProduct();
    }
    cmbPrdTax->Close();
    Fg->setFocus();
}

}  // namespace sales::returns
