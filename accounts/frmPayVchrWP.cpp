#include "accounts/frmPayVchrWP.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/RptVoucherWP.h"
#include "core/context.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/modal_screen.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"

namespace accounts {

namespace {

const char* const kUnderHeadings[] = {"Under Acct. Code", "Under Account Name", "Balance Amount"};

// The accounts a person may be posted under.
GroupFilter UnderAccounts() {
    return {QStringLiteral("'CASH', 'BANK', 'PERS'"), true};
}

}  // namespace

frmPayVchrWP::frmPayVchrWP(QWidget* parent) : VoucherScreen(PaymentProfile(), parent) {
    setObjectName(QStringLiteral("frmPayVchrWP"));
    cmdChqPrint = new QPushButton(QStringLiteral("Che&que Print"));
    cmdChqPrint->setObjectName(QStringLiteral("cmdChqPrint"));
    cmdChqPrint->setAutoDefault(false);
    addToCommandBar(cmdChqPrint);
    connect(cmdChqPrint, &QPushButton::clicked, this, &frmPayVchrWP::cmdChqPrint_Click);
    buildUnderColumns();
    if (LngFile1Id > 0) ShowVoucher();  // opened on a voucher before the columns were there
}

// The columns stay out of sight as the grid's other working columns.
void frmPayVchrWP::buildUnderColumns() {
    Fg->setCols(pcCols);
    for (int c = pcUnderCode; c < pcCols; ++c) {
        Fg->setTextMatrix(0, c, QLatin1String(kUnderHeadings[c - pcUnderCode]));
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

void frmPayVchrWP::cmdChqPrint_Click() {
    showPrintedNumber();
    core::ctx().intDocId = profile().docId;
    core::ShowScreenModal(profile().printScreen, this, [](QWidget* dialog) {
        if (auto* print = qobject_cast<RptVoucherWP*>(dialog)) print->blnChqPrn = true;
    });
}

void frmPayVchrWP::voucherCleared() {
    if (cmbUnderAct) cmbUnderAct->hide();
}

bool frmPayVchrWP::personalRow(int row) const {
    return Fg->TextMatrix(row, vcGrpType)
               .trimmed()
               .compare(QLatin1String("PERS"), Qt::CaseInsensitive) == 0;
}

bool frmPayVchrWP::lineKey(QKeyEvent* key, int row, int col) {
    if (col < pcUnderCode) return false;
    if (core::IsEnterKey(key)) {
        if (col < pcUnderBalance) Fg->setCol(col + 1);
        return true;
    }
    if (!core::IsTypedKey(key) || col == pcUnderBalance) return true;
    if (!personalRow(row)) {
        platform::MsgBox(QStringLiteral("Selected account is not Personal account."),
                         platform::vbInformation, QStringLiteral("Validation Message"));
        return true;
    }
    // A commission's payment changes only its amounts.
    if (state() == State::Editing && link().tied()) return true;
    underRow_ = row;
    if (col == pcUnderName) {
        cmbUnderAct->OpenFor(key);
        return true;
    }
    txtGrid->setAlignment(Qt::AlignLeft);
    txtGrid->setAmountOnly(false);
    txtGrid->OpenFor(key);
    return true;
}

void frmPayVchrWP::clearUnder(int row) {
    for (int c : {int(vcUnderActId), int(pcUnderCode), int(pcUnderName), int(pcUnderBalance)})
        Fg->setTextMatrix(row, c, QString());
}

bool frmPayVchrWP::commitUnder(const VoucherAccount& account, const QString& refusal) {
    if (!account.found()) {
        platform::MsgBox(refusal, platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    Fg->setTextMatrix(underRow_, vcUnderActId, QString::number(account.actId));
    Fg->setTextMatrix(underRow_, pcUnderCode, account.code);
    Fg->setTextMatrix(underRow_, pcUnderName, account.name);
    Fg->setTextMatrix(underRow_, pcUnderBalance,
                      ClosingBalanceText(account.actId, DTPDate->date()));
    return true;
}

bool frmPayVchrWP::lineEditorEnter(int col) {
    if (col != pcUnderCode) return false;
    const QString typed = txtGrid->text().trimmed();
    if (typed.isEmpty()) {
        clearUnder(underRow_);
    } else if (!commitUnder(FindAccountByCode(typed, UnderAccounts()),
                            QStringLiteral("There is no Account with this code!"))) {
        return true;
    } else {
        Fg->setTextMatrix(underRow_, pcUnderCode, txtGrid->text());
    }
    txtGrid->clear();
    txtGrid->Close();
    Fg->setRow(underRow_);
    Fg->setCol(pcUnderName);
    return true;
}

void frmPayVchrWP::cmbUnderAct_Enter() {
    const QString typed = cmbUnderAct->currentText().trimmed();
    if (typed.isEmpty()) {
        clearUnder(underRow_);
    } else {
        if (!commitUnder(FindAccountByName(typed, UnderAccounts()),
                         QStringLiteral("There is no Account with this name!")))
            return;
        Fg->setTextMatrix(underRow_, pcUnderName, cmbUnderAct->currentText());
        Fg->setCol(pcUnderBalance);
    }
    cmbUnderAct->Close();
}

bool frmPayVchrWP::lineRowChecked(int row) {
    if (!personalRow(row) || Fg->TextMatrix(row, vcUnderActId).toInt() > 0) return true;
    platform::MsgBox(QStringLiteral("Enter Under Account name."), platform::vbExclamation,
                     QStringLiteral("Validation Message"));
    return false;
}

// Only a stored personal line keeps an under-account.
void frmPayVchrWP::lineAccountChosen(int row) {
    if (!personalRow(row)) clearUnder(row);
}

void frmPayVchrWP::lineShown(int row, const VoucherLine& line) {
    if (!line.personal()) return;
    const VoucherAccount under = AccountById(line.underActId);
    Fg->setTextMatrix(row, pcUnderCode, under.code);
    Fg->setTextMatrix(row, pcUnderName, under.name);
    Fg->setTextMatrix(row, pcUnderBalance, ClosingBalanceText(under.actId, DTPDate->date()));
}

// A personal line is never saved without the account it is posted under.
VoucherRefusal frmPayVchrWP::refusalOf(const VoucherDocument& doc, bool ownIsBank) const {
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
