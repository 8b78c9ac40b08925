/*
 * Lets a line on a personal account name the account it is posted under. lineKey opens the text
 * editor for a code or the combo for a name and remembers the row in underRow_; Enter in either
 * looks the account up, and commitUnder writes its id, code, name and balance to that row.
 * Choosing an account that is not personal empties those cells again. A missing under-account is
 * caught by lineRowChecked for a row in the grid and by refusalOf for the whole document.
 */
#include "accounts/UnderAccountScreen.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"

namespace accounts {

namespace {

// Indexed by column minus ucUnderCode, so the order must follow UnderCol: ucUnderName takes entry
// 1.
const char* const kUnderHeadings[] = {"Under Acct. Code", "Under Account Name", "Balance Amount"};

// The accounts a person may be posted under.
GroupFilter UnderAccounts() {
    return {QStringLiteral("'CASH', 'BANK', 'PERS'"), true};
}

}  // namespace

UnderAccountScreen::UnderAccountScreen(const VoucherProfile& profile, QWidget* parent)
    : VoucherScreen(profile, parent) {
    buildUnderColumns();
}

// The columns stay out of sight as the grid's other working columns.
void UnderAccountScreen::buildUnderColumns() {
    // Widens the grid beyond the frame's vcCols; this has to come before the headings are written
    // to the new columns.
    Fg->setCols(ucCols);
    for (int c = ucUnderCode; c < ucCols; ++c) {
        Fg->setTextMatrix(0, c, QLatin1String(kUnderHeadings[c - ucUnderCode]));
        Fg->setColWidth(c, 0);
    }
    cmbUnderAct = platform::Named(new platform::GridComboEditor(Fg, this), "cmbUnderAct");
    platform::SetTag(cmbUnderAct, QStringLiteral("NOENTER"));
    for (const VoucherAccount& a : ListAccounts(UnderAccounts()))
        cmbUnderAct->addItem(a.name, a.actId);
    cmbUnderAct->setCurrentIndex(-1);
    connect(cmbUnderAct, &platform::GridComboEditor::enterPressed, this,
            [this] { cmbUnderAct_Enter(); });
}

void UnderAccountScreen::voucherCleared() {
    // ClearVoucher hides the frame's own two editors; this one is hidden here.
    if (cmbUnderAct) cmbUnderAct->hide();
}

// Blanks and case are ignored, so "pers " counts as personal too.
bool UnderAccountScreen::personalRow(int row) const {
    return Fg->TextMatrix(row, vcGrpType)
               .trimmed()
               .compare(QLatin1String("PERS"), Qt::CaseInsensitive) == 0;
}

// True means the key is used up; false leaves keys in the frame's own columns to the frame.
bool UnderAccountScreen::lineKey(QKeyEvent* key, int row, int col) {
    if (col < ucUnderCode) return false;
    if (core::IsEnterKey(key)) {
        // Enter steps from code to name to balance and stays there.
        if (col < ucUnderBalance) Fg->setCol(col + 1);
        return true;
    }
    // The balance is worked out from the account, so typing there is swallowed.
    if (!core::IsTypedKey(key) || col == ucUnderBalance) return true;
    if (!personalRow(row)) {
        platform::MsgBox(QStringLiteral("Selected account is not Personal account."),
                         platform::vbInformation, QStringLiteral("Validation Message"));
        return true;
    }
    // A commission's payment changes only its amounts.
    if (state() == State::Editing && link().tied()) return true;
    // The commit writes to this row, not to whatever row is current by then.
    underRow_ = row;
    if (col == ucUnderName) {
        cmbUnderAct->OpenFor(key);
        return true;
    }
    // The text editor is shared with the frame's columns, so its alignment and amount mode are set
    // anew before it opens.
    txtGrid->setAlignment(Qt::AlignLeft);
    txtGrid->setAmountOnly(false);
    txtGrid->OpenFor(key);
    return true;
}

// The id is emptied with the visible cells; an empty id reads as 0, which lineRowChecked refuses
// on a personal row.
void UnderAccountScreen::clearUnder(int row) {
    for (int c : {int(vcUnderActId), int(ucUnderCode), int(ucUnderName), int(ucUnderBalance)})
        Fg->setTextMatrix(row, c, QString());
}

// Nothing is written until the account is found, so a refusal leaves the row's former
// under-account in place.
bool UnderAccountScreen::commitUnder(const VoucherAccount& account, const QString& refusal) {
    if (!account.found()) {
        platform::MsgBox(refusal, platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    Fg->setTextMatrix(underRow_, vcUnderActId, QString::number(account.actId));
    Fg->setTextMatrix(underRow_, ucUnderCode, account.code);
    Fg->setTextMatrix(underRow_, ucUnderName, account.name);
    // The balance is taken as of the voucher's date.
    Fg->setTextMatrix(underRow_, ucUnderBalance,
                      ClosingBalanceText(account.actId, DTPDate->date()));
    return true;
}

bool UnderAccountScreen::lineEditorEnter(int col) {
    if (col != ucUnderCode) return false;
    const QString typed = txtGrid->text().trimmed();
    if (typed.isEmpty()) {
        clearUnder(underRow_);
    } else if (!commitUnder(FindAccountByCode(typed, UnderAccounts()),
                            QStringLiteral("There is no Account with this code!"))) {
        // Enter counts as handled even when refused; the editor is left open with the text for
        // correction.
        return true;
    } else {
        // Puts back the code as typed over the one commitUnder wrote.
        Fg->setTextMatrix(underRow_, ucUnderCode, txtGrid->text());
    }
    txtGrid->clear();
    txtGrid->Close();
    Fg->setRow(underRow_);
    Fg->setCol(ucUnderName);
    return true;
}

void UnderAccountScreen::cmbUnderAct_Enter() {
    const QString typed = cmbUnderAct->currentText().trimmed();
    if (typed.isEmpty()) {
        clearUnder(underRow_);
    } else {
        if (!commitUnder(FindAccountByName(typed, UnderAccounts()),
                         QStringLiteral("There is no Account with this name!")))
            return;
        Fg->setTextMatrix(underRow_, ucUnderName, cmbUnderAct->currentText());
        Fg->setCol(ucUnderBalance);
    }
    cmbUnderAct->Close();
}

// Rows on other accounts pass; a personal row needs an under-account id above 0.
bool UnderAccountScreen::lineRowChecked(int row) {
    if (!personalRow(row) || Fg->TextMatrix(row, vcUnderActId).toInt() > 0) return true;
    platform::MsgBox(QStringLiteral("Enter Under Account name."), platform::vbExclamation,
                     QStringLiteral("Validation Message"));
    return false;
}

// Only a stored personal line keeps an under-account.
void UnderAccountScreen::lineAccountChosen(int row) {
    if (!personalRow(row)) clearUnder(row);
}

void UnderAccountScreen::lineShown(int row, const VoucherLine& line) {
    if (!line.personal()) return;
    const VoucherAccount under = AccountById(line.underActId);
    Fg->setTextMatrix(row, ucUnderCode, under.code);
    Fg->setTextMatrix(row, ucUnderName, under.name);
    Fg->setTextMatrix(row, ucUnderBalance, ClosingBalanceText(under.actId, DTPDate->date()));
}

// A personal line is never saved without the account it is posted under.
VoucherRefusal UnderAccountScreen::refusalOf(const VoucherDocument& doc, bool ownIsBank) const {
    VoucherRefusal refusal = VoucherScreen::refusalOf(doc, ownIsBank);
    for (int i = 0; !refusal.refused() && i < doc.lines.size(); ++i)
        if (doc.lines[i].grpType.trimmed().toUpper() == QLatin1String("PERS") &&
            !doc.lines[i].personal())
            refusal = {QStringLiteral("Enter Under Account name."),
                       QStringLiteral("Validation Message"), platform::vbExclamation,
                       VoucherRefusal::Field::Grid, i};
    return refusal;
}

}  // namespace accounts
