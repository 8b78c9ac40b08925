// The MRP screen's line grid: typing opens a cell's editor or is refused,
// Enter commits a cell through the bill's line arithmetic, products come by
// popup, retail code with its lots or search, and a line that fails the row
// check cannot be left.

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "masters/products/FrmPrdSelect.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/line_amount.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"

namespace sales::mrp {

using core::ctx;
using platform::MsgBox;

// Built afresh at each call, so a line is priced with the bill date and tax mode in force when it
// is filled or committed; lines already in the grid keep their figures.
MrpPricing FrmSalMRPPay::pricing() const {
    return {DTPDate->date(), settings_.inclusive()};
}

// The grid's own text is the store of the lines. What this returns is a copy, and a change to it
// reaches the screen only through putLine.
MrpLine FrmSalMRPPay::lineAt(int row) const {
    QStringList cells;
    for (int col = 0; col < kMrpCols; ++col) cells << Fg->TextMatrix(row, col);
    return MrpLineOfRow(cells);
}

// Writes the whole row, so a cell set by hand must be set after this call or it is overwritten.
void FrmSalMRPPay::putLine(int row, const MrpLine& line) {
    Fg->setRowTexts(row, MrpRowTexts(line, row));
}

// One empty line always ends the grid.
void FrmSalMRPPay::addEmptyLastLine() {
    // Row 0 is the heading. With 4 rows the last line is row 3; once it has a product the grid
    // grows to 5 rows and row 4 gets serial 4. Callers write the product into the grid first,
    // since the test reads the cell there.
    const int last = Fg->Rows() - 1;
    if (!gridRowHasProduct(last)) return;
    Fg->setRows(last + 2);
    Fg->setTextMatrix(last + 1, mcSr, QString::number(last + 1));
}

// The product id decides, not the name or the code: a row with a name but no id still counts as
// empty.
bool FrmSalMRPPay::gridRowHasProduct(int row) const {
    return !Fg->TextMatrix(row, mcPrdId).trimmed().isEmpty();
}

// Moves the rows below up by one and drops the last. Row lastRow + 1 is read, so it must exist;
// callers here pass Rows() - 2. With 5 rows, deleting row 2 copies row 3 to 2 and row 4 to 3, then
// cuts row 4. Column 0 is not moved.
void FrmSalMRPPay::DelGridRow(int row, int lastRow, int lastCol) {
    for (int r = row; r <= lastRow; ++r)
        for (int c = 1; c <= lastCol; ++c) Fg->setTextMatrix(r, c, Fg->TextMatrix(r + 1, c));
    Fg->setRows(Fg->Rows() - 1);
    CalcTotals();
}

// The verdict on the current cell comes first: a refusal is told and focus returns to the grid,
// and anything else but OpenEditor drops the key. The name cell then goes to the popup and the tax
// cell to its list; the other cells share txtGrid.
void FrmSalMRPPay::gridTyped(QKeyEvent* key) {
    const int col = Fg->Col();
    const CellVerdict verdict = MrpTypedOnCell(lineAt(Fg->Row()), col, settings_.inclusive());
    if (verdict.action == CellAction::Refuse) {
        MsgBox(verdict.prompt, verdict.style, verdict.title);
        Fg->setFocus();
        return;
    }
    if (verdict.action != CellAction::OpenEditor) return;
    footer_.editBox = -1;
    if (col == mcName) {
        ShowPrdPopup(key);
        return;
    }
    if (col == mcTax) {
        ShowTaxList();
        return;
    }
    // Two columns take free text; the others take amount keys. The key goes on to OpenFor, so the
    // keystroke that opened the editor is not lost.
    txtGrid->setKeys(col == mcCode || col == mcUnused ? platform::CellKeys::Any
                                                      : platform::CellKeys::Amount);
    txtGrid->OpenFor(key);
}

// Enter on a cell hands it on: out of the grid from the name of a line
// without a product, to the next line's code from the amount.
void FrmSalMRPPay::gridEnter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    // The empty line at the end has no product, so Enter on its name is the way out of the grid to
    // the next control.
    if (col == mcName && !gridRowHasProduct(row)) {
        platform::FocusNextControl(Fg);
        return;
    }
    // On the last row there is no line below, so the amount cell falls through to the plain step
    // right, which stops at the last column.
    if (col == mcAmount && row + 1 < Fg->Rows()) {
        Fg->setRow(row + 1);
        Fg->setCol(mcCode);
        return;
    }
    if (col + 1 < Fg->Cols()) Fg->setCol(col + 1);
}

// Enter in the cell editor. The code cell looks up a lot; the priced cells go through CommitValue
// on a copy of the line, which is put back and totalled only when the value is accepted, so a
// refused value leaves the row as it was.
void FrmSalMRPPay::txtGrid_Enter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    const QString text = txtGrid->text();
    footer_.editBox = -1;
    bool stored = false;
    if (col == mcCode) {
        stored = FindRetailCode();
    } else if (col == mcUnused) {
        Fg->setTextMatrix(row, col, core::FmtAmt(CellNumber(text)));
        stored = true;
    } else {
        MrpLine line = lineAt(row);
        stored = CommitValue(line, col, text, pricing());
        if (stored) {
            putLine(row, line);
            CalcTotals();
        }
    }
    // A refused value stays in the open editor for correction. A refused blank closes the editor
    // without moving on. The text is cleared only now because FindRetailCode and the lot chooser
    // read it from the editor.
    if (!stored && !text.isEmpty()) return;  // the editor keeps its text
    txtGrid->clear();
    txtGrid->Close();
    if (stored) moveAfterCommit(col);
}

// After a code the cursor drops to the next line's code cell, so codes can be entered one after
// another; FindRetailCode has by then added the empty line to drop to. Quantity goes to price,
// amount back to the code of the same row, other cells one to the right.
void FrmSalMRPPay::moveAfterCommit(int col) {
    const int row = Fg->Row();
    if (col == mcCode) {
        if (row + 1 < Fg->Rows()) Fg->setRow(row + 1);
        Fg->setCol(mcCode);
    } else if (col == mcAmount) {
        Fg->setCol(mcCode);
    } else if (col == mcQty) {
        Fg->setCol(mcPrice);
    } else if (col + 1 < Fg->Cols()) {
        Fg->setCol(col + 1);
    }
}

QString FrmSalMRPPay::txtGridText() const {
    return txtGrid->text();
}

// The lot of the code typed in the code cell fills the line; an emptied
// code removes a line that is not the last.
bool FrmSalMRPPay::FindRetailCode() {
    const int row = Fg->Row();
    const QString code = txtGrid->text();
    if (code.trimmed().isEmpty()) {
        Fg->setTextMatrix(row, mcCode, QString());
        Fg->setTextMatrix(row, mcName, QString());
        // Rows() - 2 is the last row that still has one below it to copy from. The closing empty
        // line is never removed, only blanked.
        if (row < Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, Fg->Cols() - 1);
        return true;
    }
    const QString refusal = CodeLengthRefusal(code, settings_.codeStyle);
    if (!refusal.isEmpty()) {
        MsgBox(refusal, platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    // The chooser answers through setTmpSPDetId, so the id is reset first; otherwise an earlier
    // choice could pass for this one when the chooser is closed without picking.
    tmpSPDetId = 0;
    const MrpCodeLots lots = FindMrpLots(code, ctx().intNewId);
    if (lots.count == 0) {
        MsgBox(QStringLiteral("There is no product with this code."), platform::vbInformation,
               QStringLiteral("Infomative message..."));
        return false;
    }
    MrpLot lot = lots.lot;
    if (lots.count > 1) {
        products::search::frmCodeSel chooser(this);
        chooser.frmCalling = this;
        chooser.ShowModal();
        if (tmpSPDetId < 1) {
            MsgBox(QStringLiteral("There is no product with this code."), platform::vbInformation,
                   QStringLiteral("Validation Message"));
            return false;
        }
        // The search handed over one lot, not necessarily the chosen one, so the chosen lot is
        // read by its id. If none comes back the line stays untouched.
        lot = ReadMrpLot(tmpSPDetId);
        if (lot.cdId == 0) return false;
    }
    MrpLine line = lineAt(row);
    FillFromLot(line, lot, pricing());
    // Set after the fill, so the row keeps the code as typed whatever the fill puts there.
    line.code = code;
    putLine(row, line);
    CalcTotals();
    addEmptyLastLine();
    return true;
}

void FrmSalMRPPay::ShowPrdPopup(QKeyEvent* key) {
    const int row = Fg->Row();
    const QString cell = Fg->TextMatrix(row, mcName);
    // The popup starts from the typed character in capitals. Space starts it from the cell's
    // present name, and Backspace from that name less its last character: RICE opens with RIC.
    QString start = key->text().toUpper();
    if (key->key() == Qt::Key_Space) start = cell;
    if (key->key() == Qt::Key_Backspace) start = cell.left(cell.size() - 1);
    products::FrmPrdSelect* popup = products::FrmPrdSelect::Load();
    popup->txtPrd->setText(start);
    popup->frmMe = this;
    popup->fgMe = Fg;
    popup->ShowModal();
    // No choice reads as 0 and leaves the line alone, yet the cursor still moves one cell right
    // below.
    const qint32 prdId = popup->txtPrdId->text().toInt();
    if (prdId > 0) {
        MrpLine line = lineAt(row);
        FillFromPopup(line, prdId, popup->txtPrd->text(), popup->TxtUnit1->text().toInt(),
                      lngPartyActId, pricing());
        putLine(row, line);
        CalcTotals();
        addEmptyLastLine();
    }
    cmbPrd->hide();
    if (Fg->Col() + 1 < Fg->Cols()) Fg->setCol(Fg->Col() + 1);
}

void FrmSalMRPPay::gridSearchProduct() {
    const qint32 prdId = products::search::SearchProduct(this);
    if (prdId < 1) return;
    const int row = Fg->Row();
    MrpLine line = lineAt(row);
    FillFromSearch(line, prdId, pricing());
    putLine(row, line);
    CalcTotals();
    if (Fg->Col() + 1 < Fg->Cols()) Fg->setCol(Fg->Col() + 1);
    addEmptyLastLine();
}

// CboTaxType_Enter takes the row from the grid's current cell, so that cell must not change while
// the list is open.
void FrmSalMRPPay::ShowTaxList() {
    platform::PlaceOverCurrentCell(CboTaxType, Fg, false);
    CboTaxType->show();
    CboTaxType->raise();
    CboTaxType->setFocus();
}

// A tax type chosen: the line's type and total by the mode; its rate and
// tax value stay.
void FrmSalMRPPay::CboTaxType_Enter() {
    if (CboTaxType->currentIndex() < 0) return;
    const int row = Fg->Row();
    MrpLine line = lineAt(row);
    line.taxName = CboTaxType->currentText();
    line.taxTypeId = CboTaxType->currentData().toInt();
    // Inclusive amounts already hold the tax, so it is not added again. Amount 100, discount 10
    // and tax 4.50 give 90.00 inclusive and 94.50 otherwise.
    line.total = Round2(line.amount - line.discVal + (settings_.inclusive() ? 0 : line.taxVal));
    putLine(row, line);
    CalcTotals();
    CboTaxType->hide();
    Fg->setFocus();
    if (Fg->Col() + 1 < Fg->Cols()) Fg->setCol(Fg->Col() + 1);
}

bool FrmSalMRPPay::CheckRowAmount(int row) {
    // The mrp:: prefix picks the free function; the bare name would find this member instead.
    const MrpRowCheck check = mrp::CheckRowAmount(lineAt(row));
    if (check.ok) return true;
    MsgBox(check.text, platform::vbInformation, check.title);
    return false;
}

void FrmSalMRPPay::Fg_EnterCell(int row, int previousRow) {
    if (txtGrid->isVisible()) txtGrid->hide();
    // Nothing is checked when the row is unchanged, when the row left is the heading, or when it
    // no longer exists after a deletion.
    if (leaving_ || row == previousRow || previousRow < 1 || previousRow >= Fg->Rows()) return;
    if (CheckRowAmount(previousRow)) return;
    // Going back to the failing row is itself a row change. The flag stops that change from being
    // checked in turn, and footerLeaveSkipped reports it meanwhile.
    leaving_ = true;
    Fg->setRow(previousRow);
    leaving_ = false;
    Fg->setFocus();
}

void FrmSalMRPPay::cmdDistrib_Click() {
    const double rate = CellNumber(TxtDiscRate->text());
    // A blank or zero rate would overwrite the lines' discounts with zero, so it is asked first,
    // with No as the default.
    if (rate <= 0 &&
        MsgBox(QStringLiteral("You had given zero discount in footer. Do you want distribute "
                              "zero discount on all above product?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return;
    QList<MrpLine> lines;
    for (int row = 1; row < Fg->Rows(); ++row) lines << lineAt(row);
    DistributeDiscount(lines, rate, pricing());
    // lines starts at 0 and the grid's lines at 1, so row 1 takes lines[0]. The row count must not
    // change between the two loops.
    for (int row = 1; row < Fg->Rows(); ++row) putLine(row, lines[row - 1]);
    // Emptied before CalcTotals, so the discount now held in the lines is not in the footer boxes
    // as well when the bill is totalled.
    TxtDiscRate->clear();
    TxtDiscVal->clear();
    CalcTotals();
}

}  // namespace sales::mrp
