// The line grid of the voucher frame: keys on a cell open the code or
// amount editor (txtGrid) or the account list (cmbAct) over it, their
// commits look the account up and fill the row, an emptied code removes the
// row, the row check, the total.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/VoucherScreen.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"

namespace accounts {

using platform::MsgBox;

namespace {

// Keeps the voucher's lines in the grid's text cells, which are the only store for them until
// collectDocument turns them into a VoucherDocument. A key in Fg_KeyPress records the row in
// editRow_ and opens txtGrid or cmbAct; their Enter methods then write to that row through
// commitAccount or, for an amount, directly. A row counts as a line once its vcActId is above 0,
// and the checks, the total and the collecting build on that. Row 0 is the heading, and an empty
// row is kept at the end for the next line.
const QString kValidation = QStringLiteral("Validation message");

// Leaves vcCode, vcName and vcAmount for typing. Columns a kind adds after vcGrpType count as
// read-only here too, so their keys have to be taken by lineKey, which is asked earlier.
bool readOnly(int col) {
    return col == vcBalance || col >= vcActId || col == vcSr;
}

}  // namespace

bool VoucherScreen::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    // The result stays false after Fg_Leave, so the grid still handles its own loss of focus.
    if (watched == Fg && event->type() == QEvent::FocusOut &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        Fg_Leave();
    return false;
}

// An empty cell reads as 0, so a row with no account is not filled, whatever its other cells hold.
bool VoucherScreen::rowFilled(int row) const {
    return Fg->TextMatrix(row, vcActId).toInt() > 0;
}

// Gives 0 when no row is filled, so loops from 1 up to it don't run. It looks through the whole
// grid, so an empty row between two lines doesn't end the search.
int VoucherScreen::lastFilledRow() const {
    int last = 0;
    for (int row = 1; row < Fg->Rows(); ++row)
        if (rowFilled(row)) last = row;
    return last;
}

// Holds the target within the lines and the columns vcCode to vcAmount: with 5 rows, a move to row
// 5 lands on row 4. Callers can therefore pass row + 1 without a check.
void VoucherScreen::moveTo(int row, int col) {
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, int(vcAmount)));
}

// True means the key is taken, false leaves it to the grid. The order matters: the state, the
// kind's own keys, Enter, and only then the tests for typing.
bool VoucherScreen::Fg_KeyPress(QKeyEvent* key) {
    // A shown voucher's grid takes no key until Edit.
    if (state_ != State::New && state_ != State::Editing) return true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (lineKey(key, row, col)) return true;
    if (core::IsEnterKey(key)) {
        // Enter on the name of an empty row is the way out of the grid. Elsewhere it steps right,
        // and from the amount to the code of the next row, so row 3's amount leads to row 4's
        // code.
        if (col == vcName && !rowFilled(row))
            platform::FocusNextControl(Fg);
        else if (col == vcAmount)
            moveTo(row + 1, vcCode);
        else
            moveTo(row, col + 1);
        return true;
    }
    if (!core::IsTypedKey(key)) return false;
    if (readOnly(col)) return true;
    if (blnBillEdit && col != vcAmount) return true;
    // After the read-only test only the amount is left here, and an amount needs an account on its
    // row.
    if (col > vcName && !rowFilled(row)) {
        MsgBox(QStringLiteral("Please select the Account first."), platform::vbInformation,
               kValidation);
        return true;
    }
    // The commits write to editRow_, not to the grid's current row, so it must be set before
    // either editor opens.
    editRow_ = row;
    if (col == vcName) {
        cmbAct->OpenFor(key);
        return true;
    }
    // One editor serves both code and amount, so alignment and the amount filter are set anew at
    // each opening.
    txtGrid->setAlignment(col == vcAmount ? Qt::AlignRight : Qt::AlignLeft);
    txtGrid->setAmountOnly(col == vcAmount);
    txtGrid->OpenFor(key);
    return true;
}

void VoucherScreen::Fg_EnterCell(int row, int previousRow) {
    // Moves made while the screen itself is changing the grid must not start a row check.
    if (restoring_) return;
    txtGrid->hide();
    lngPrevRow = previousRow;
    lngCurRow = row;
    // CheckRowLeft gets restoring_ to work with as well, the same flag that is tested at the top
    // of this method.
    core::CheckRowLeft(Fg, row, previousRow, &restoring_,
                       [this](int left) { return ChkGridRow(left); });
}

void VoucherScreen::Fg_Leave() {
    if (state_ != State::New && state_ != State::Editing) return;
    QWidget* next = QApplication::focusWidget();
    // Cancel and Close must stay reachable from a row without an amount, or the user could not
    // give the voucher up. No focus widget means there is no control to come back from.
    if (!next || next == cmdVchr[cmdCancel] || next == cmdVchr[cmdClose]) return;
    // The editors lie over the grid, so going into one of them is not leaving the row.
    if (next == txtGrid || next == cmbAct || cmbAct->isAncestorOf(next)) return;
    if (!ChkGridRow(Fg->Row())) Fg->setFocus(Qt::OtherFocusReason);
}

// An empty row passes, so the spare last row never blocks. A filled one needs an amount above 0
// before the kind's own check is asked; an empty amount reads as 0 and is refused.
bool VoucherScreen::ChkGridRow(int row) {
    if (!rowFilled(row)) return true;
    if (platform::vb::Val(Fg->TextMatrix(row, vcAmount)) > 0) return lineRowChecked(row);
    MsgBox(zeroLineMessage(), platform::vbInformation, kValidation);
    return false;
}

void VoucherScreen::CalcTotal() {
    double total = 0;
    for (int row = 1; row <= lastFilledRow(); ++row)
        total += platform::vb::Val(Fg->TextMatrix(row, vcAmount));
    lblTotal->setText(core::FmtAmt(total));
}

// Whether the voucher's total, with the amount on the row, is a figure a
// voucher may keep.
bool VoucherScreen::totalFitsWith(int row, double amount) const {
    // Starts from the new amount and leaves out the row's old one: with 100 and 50 in the grid,
    // changing the 50 to 70 tests 170, not 220.
    double total = amount;
    for (int r = 1; r <= lastFilledRow(); ++r)
        if (r != row) total += platform::vb::Val(Fg->TextMatrix(r, vcAmount));
    return core::FigureFits(total);
}

// Only a filled last row adds another, so repeated calls don't pile up empty rows. With 4 rows the
// new one is row 4 and gets serial number 4.
void VoucherScreen::addEmptyRowWhenFull() {
    if (!rowFilled(Fg->Rows() - 1)) return;
    Fg->setRows(Fg->Rows() + 1);
    Fg->setTextMatrix(Fg->Rows() - 1, vcSr, QString::number(Fg->Rows() - 1));
}

// Rows below move up one; the serial numbers stay where they are.
void VoucherScreen::removeRow(int row) {
    // The last row has nothing below to move up, so it is emptied and stays as the spare row.
    if (row >= Fg->Rows() - 1) {
        for (int c = vcCode; c < Fg->Cols(); ++c) Fg->setTextMatrix(row, c, QString());
    } else {
        // Removing row 2 of 5 copies rows 3 and 4 to 2 and 3 and drops the last. The loop runs to
        // Cols(), not vcCols, so a kind's own columns move with their line.
        for (int r = row; r < Fg->Rows() - 1; ++r)
            for (int c = vcCode; c < Fg->Cols(); ++c)
                Fg->setTextMatrix(r, c, Fg->TextMatrix(r + 1, c));
        Fg->setRows(Fg->Rows() - 1);
    }
    CalcTotal();
}

// Writes the account to editRow_ only after all checks have passed; on false the row is as it was.
// The amount is not touched, so changing the account of a line keeps its figure.
bool VoucherScreen::commitAccount(const VoucherAccount& account, const QString& refusal) {
    if (!account.found()) {
        MsgBox(refusal, platform::vbExclamation, kValidation);
        return false;
    }
    // The tag of txtActCode holds the voucher's own account, which can't also be one of its lines.
    if (account.actId == static_cast<qint32>(platform::vb::Val(platform::Tag(txtActCode)))) {
        MsgBox(QStringLiteral("Account Name already selected."), platform::vbExclamation,
               QStringLiteral("Validation Message"));
        return false;
    }
    for (int row = 1; row < Fg->Rows(); ++row)
        if (!profile_.repeatLineAccounts && row != editRow_ &&
            Fg->TextMatrix(row, vcActId).toInt() == account.actId) {
            MsgBox(QStringLiteral("This account is already selected."), platform::vbExclamation,
                   QStringLiteral("validation Message"));
            return false;
        }
    Fg->setTextMatrix(editRow_, vcActId, QString::number(account.actId));
    Fg->setTextMatrix(editRow_, vcCode, account.code);
    Fg->setTextMatrix(editRow_, vcName, account.name);
    Fg->setTextMatrix(editRow_, vcBalance, ClosingBalanceText(account.actId, DTPDate->date()));
    Fg->setTextMatrix(editRow_, vcGrpType, account.grpType);
    // Emptied because the old value belonged to the former account; collectDocument reads it as 0
    // unless lineAccountChosen fills it.
    Fg->setTextMatrix(editRow_, vcUnderActId, QString());
    lineAccountChosen(editRow_);
    addEmptyRowWhenFull();
    return true;
}

// A refused entry returns before Close, so the editor stays open with the text for correction.
void VoucherScreen::txtGrid_Enter() {
    if (lineEditorEnter(Fg->Col())) return;
    const QString typed = txtGrid->text().trimmed();
    const int col = Fg->Col();
    if (col == vcCode) {
        if (typed.isEmpty()) {
            // After the removal editRow_ is the line that moved up, and the cursor goes to its
            // name.
            if (rowFilled(editRow_)) removeRow(editRow_);
        } else if (!commitAccount(FindAccountByCode(typed, LineAccounts()),
                                  QStringLiteral("There is no Account with this code!"))) {
            return;
        }
        txtGrid->clear();
        txtGrid->Close();
        moveTo(editRow_, vcName);
        return;
    }
    // An empty amount changes nothing: the old figure stays and the editor closes.
    if (!typed.isEmpty()) {
        double amount = 0;
        if (!core::TakeTypedNumber(typed, &amount) || amount == 0) return;
        if (!totalFitsWith(editRow_, amount)) {
            core::TellFigureTooLarge();
            return;
        }
        Fg->setTextMatrix(editRow_, vcAmount, core::FmtAmt(amount));
        CalcTotal();
    }
    txtGrid->clear();
    txtGrid->Close();
    moveTo(editRow_, vcCode);
}

// An emptied name removes the line, as an emptied code does; a refused one leaves the list open.
void VoucherScreen::cmbAct_Enter() {
    const QString typed = cmbAct->currentText().trimmed();
    if (typed.isEmpty()) {
        if (rowFilled(editRow_)) removeRow(editRow_);
    } else {
        if (!commitAccount(FindAccountByName(typed, LineAccounts()),
                           QStringLiteral("There is no Account with this name!")))
            return;
        Fg->setTextMatrix(editRow_, vcName, cmbAct->currentText());
        moveTo(editRow_, vcName + 1);
    }
    cmbAct->Close();
}

void VoucherScreen::showLines(const VoucherDocument& doc) {
    // One row for the heading and one spare: 3 lines make 5 rows, with the lines on 1 to 3 and row
    // 4 empty.
    Fg->setRows(static_cast<int>(doc.lines.size()) + 2);
    for (int i = 0; i < doc.lines.size(); ++i) {
        const VoucherLine& line = doc.lines[i];
        const int row = i + 1;
        Fg->setTextMatrix(row, vcSr, QString::number(row));
        Fg->setTextMatrix(row, vcCode, line.code);
        Fg->setTextMatrix(row, vcName, line.name);
        // The balance is taken at the voucher's own date, whatever the date box holds at the
        // moment.
        Fg->setTextMatrix(row, vcBalance, ClosingBalanceText(line.actId, doc.date));
        Fg->setTextMatrix(row, vcAmount, core::FmtAmt(line.amt));
        Fg->setTextMatrix(row, vcActId, QString::number(line.actId));
        Fg->setTextMatrix(row, vcUnderActId,
                          line.personal() ? QString::number(line.underActId) : QStringLiteral("0"));
        Fg->setTextMatrix(row, vcGrpType, line.grpType);
        lineShown(row, line);
    }
    const int last = Fg->Rows() - 1;
    // Emptied cell by cell, so that no text from an earlier voucher can remain in the spare row.
    for (int c = vcCode; c < Fg->Cols(); ++c) Fg->setTextMatrix(last, c, QString());
    Fg->setTextMatrix(last, vcSr, QString::number(last));
    CalcTotal();
}

// Reads the account ids from the tags, where an empty tag gives 0, and changes nothing on the
// screen. A docNo text that is no whole number also gives 0.
VoucherDocument VoucherScreen::collectDocument() const {
    VoucherDocument d;
    d.file1Id = blnNewVchr ? 0 : LngFile1Id;
    d.prefix = TxtDocNo[0]->text();
    d.docNo = TxtDocNo[1]->text().trimmed().toLongLong();
    d.date = DTPDate->date();
    d.actId = static_cast<qint32>(platform::vb::Val(platform::Tag(txtActCode)));
    d.grpId = static_cast<qint32>(platform::vb::Val(platform::Tag(cmbActName)));
    d.chqNo = txtChqNo->text();
    d.chqDate = dtpCheque->date();
    d.drawnBank = static_cast<qint32>(platform::vb::Val(platform::Tag(txtBnkCode)));
    d.narration = txtRmk->text();
    for (int row = 1; row <= lastFilledRow(); ++row) {
        // Unfilled rows between lines are skipped, so the lines in the document follow each other
        // without gaps.
        if (!rowFilled(row)) continue;
        VoucherLine line;
        line.actId = Fg->TextMatrix(row, vcActId).toInt();
        line.underActId = Fg->TextMatrix(row, vcUnderActId).toInt();
        line.amt = platform::vb::Val(Fg->TextMatrix(row, vcAmount));
        line.code = Fg->TextMatrix(row, vcCode);
        line.name = Fg->TextMatrix(row, vcName);
        line.grpType = Fg->TextMatrix(row, vcGrpType);
        d.lines << line;
    }
    // Last, so the kind's hook gets the header and all lines already filled in.
    return completeDocument(d);
}

}  // namespace accounts
