/*
 * Keeps a pair of bank accounts, one for card payments and one for cheques, under a date. Each
 * account is a code box and a name box driven by one AccountPicker. Opening fills both pickers
 * with the bank accounts and shows the last saved setting with its date; changing the date reads
 * the setting for that date into the same pickers. Save confirms both entries, insists on two
 * accounts, writes the pair under the date on show and closes the screen.
 */
#include "settings/frmActDef2.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "settings/account_picker.h"
#include "settings/payment_accounts.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

// The order matters: the pickers take the boxes made by buildControls, and Form_Load works through
// the pickers, so it comes last. The date signal is already connected by then, which is why the
// loading code blocks it.
frmActDef2::frmActDef2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmActDef2"));
    setWindowTitle(QStringLiteral("Bank Account for Transaction"));
    buildControls();
    card_ = new AccountPicker(txtBnkCode, cmbBnkName, AccountKind::Bank,
                              {QStringLiteral("There is no account with this name!"),
                               QStringLiteral("There is no bank with this name."),
                               QStringLiteral("There is no bank with this code in the master.")},
                              this);
    cheque_ = new AccountPicker(TxtActCode, CboActName, AccountKind::Bank,
                                {QStringLiteral("There is no bank with this name in the master!"),
                                 QStringLiteral("There is no bank with this name in the master."),
                                 QStringLiteral("There is no bank with this code in the master.")},
                                this);
    platform::InstallEnterAsTab(this);
    connect(DTPDate, &QDateEdit::dateChanged, this, [this] { DTPDate_Change(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    platform::SetTwipsGeometry(this, 2500, 1000, 5625, 2880);
    Form_Load();
}

void frmActDef2::buildControls() {
    Label4 = Named(new QLabel(QStringLiteral("Date :"), this), "Label4");
    Label1 = Named(new QLabel(QStringLiteral("Bank Account for Card :"), this), "Label1");
    Label2 = Named(new QLabel(QStringLiteral("Bank Account for Cheque :"), this), "Label2");
    DTPDate = Named(new QDateEdit(this), "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    txtBnkCode = Named(new QLineEdit(this), "txtBnkCode");
    cmbBnkName = Named(new QComboBox(this), "cmbBnkName");
    TxtActCode = Named(new QLineEdit(this), "TxtActCode");
    CboActName = Named(new QComboBox(this), "CboActName");
    for (QComboBox* names : {cmbBnkName, CboActName}) names->setMinimumContentsLength(20);
    auto* grid = new QGridLayout;
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(DTPDate, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(txtBnkCode, 1, 1);
    grid->addWidget(cmbBnkName, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(TxtActCode, 2, 1);
    grid->addWidget(CboActName, 2, 2);
    cmdOk = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdOk");
    CmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

void frmActDef2::Form_Load() {
    {
        // Without the blocker this would run DTPDate_Change and read the setting for today, just
        // before LoadLastCardSet reads the last one.
        const QSignalBlocker quiet(DTPDate);
        DTPDate->setDate(core::Today());
    }
    FillBankLists();
    LoadLastCardSet();
}

void frmActDef2::FillBankLists() {
    QList<AccountItem> banks;
    // One read serves both pickers. A failed read is reported, and the pickers are then filled
    // with whatever the list holds, so the screen opens either way.
    if (const auto read = ListAccounts(core::ctx().intNewId, AccountKind::Bank, &banks); !read)
        ReportReadFailure(read);
    card_->fill(banks);
    cheque_->fill(banks);
}

// Account 0 stands for no choice: without a setting both pickers get 0, and CheckCardSet refuses a
// save until both are chosen.
void frmActDef2::showSetting(bool exists, qint32 cardActId, qint32 chequeActId) {
    card_->showAccount(exists ? cardActId : 0);
    cheque_->showAccount(exists ? chequeActId : 0);
}

void frmActDef2::LoadLastCardSet() {
    CardSetting setting;
    if (const auto read = ReadLastCardSetting(core::ctx().intNewId, &setting); !read)
        ReportReadFailure(read);
    // Without a valid stored date, the one set by Form_Load stays. The signal is blocked because
    // the accounts have just been read and DTPDate_Change would read them again.
    if (setting.exists && setting.date.isValid()) {
        const QSignalBlocker quiet(DTPDate);
        DTPDate->setDate(setting.date);
    }
    showSetting(setting.exists, setting.cardActId, setting.chequeActId);
}

// Runs at a change of date by typing, stepping or picking, and replaces account choices not yet
// saved. When the read finds no setting, both pickers get account 0 instead of keeping the
// accounts of the former date.
void frmActDef2::DTPDate_Change() {
    CardSetting setting;
    if (const auto read = ReadCardSettingOn(core::ctx().intNewId, DTPDate->date(), &setting); !read)
        ReportReadFailure(read);
    showSetting(setting.exists, setting.cardActId, setting.chequeActId);
}

bool frmActDef2::CheckCardSet() {
    if (card_->actId() == 0) {
        MsgBox(QStringLiteral("Please select Bank account for Credit card."),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Message"));
        cmbBnkName->setFocus();
        return false;
    }
    if (cheque_->actId() == 0) {
        MsgBox(QStringLiteral("Please select Bank account for Cheque."),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Message"));
        CboActName->setFocus();
        return false;
    }
    return true;
}

void frmActDef2::cmdOk_Click() {
    // The conditions run left to right and stop at the first that fails: each picker confirms its
    // entry before CheckCardSet looks at the account ids.
    if (!card_->confirm() || !cheque_->confirm() || !CheckCardSet()) return;
    if (const auto saved = WriteCardSetting(core::ctx().intNewId, DTPDate->date(), card_->actId(),
                                            cheque_->actId());
        !saved) {
        ReportSaveFailure(saved);
        // The screen stays open with the choices in place, so the user can try again.
        return;
    }
    CloseScreen(this);
}

}  // namespace settings
