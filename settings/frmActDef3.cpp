/*
 * Keeps one account, picked from accounts of any kind, for payments by GV, CLP and other means.
 * Opening fills the picker and then shows the saved account; Save confirms the entry, insists on
 * an account, writes it and closes the screen. No date is involved: a single account is read and
 * written for core::ctx().intNewId.
 */
#include "settings/frmActDef3.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "settings/account_picker.h"
#include "settings/payment_accounts.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

// buildControls has to come before the picker, which is given the two boxes, and Form_Load after
// it, since loading goes through account_.
frmActDef3::frmActDef3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmActDef3"));
    setWindowTitle(QStringLiteral("Account for GV, CLP, Other Pay"));
    buildControls();
    account_ = new AccountPicker(txtBnkCode, cmbBnkName, AccountKind::Any,
                                 {QStringLiteral("There is no account with this name!"),
                                  QStringLiteral("There is no account with this name."),
                                  QStringLiteral("There is no party with this code.")},
                                 this);
    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    platform::SetTwipsGeometry(this, 2500, 1000, 5625, 2325);
    Form_Load();
}

void frmActDef3::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Account :"), this), "Label1");
    txtBnkCode = Named(new QLineEdit(this), "txtBnkCode");
    cmbBnkName = Named(new QComboBox(this), "cmbBnkName");
    cmbBnkName->setMinimumContentsLength(20);
    auto* field = new QHBoxLayout;
    field->addWidget(Label1);
    field->addWidget(txtBnkCode);
    field->addWidget(cmbBnkName, 1);
    cmdOk = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdOk");
    CmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addStretch();
    layout->addLayout(buttons);
}

void frmActDef3::Form_Load() {
    FillActList();
    LoadGVAct();
}

void frmActDef3::FillActList() {
    QList<AccountItem> accounts;
    // A failed read is reported, then the picker gets whatever the list holds.
    if (const auto read = ListAccounts(core::ctx().intNewId, AccountKind::Any, &accounts); !read)
        ReportReadFailure(read);
    account_->fill(accounts);
}

void frmActDef3::LoadGVAct() {
    // Starts at 0, the id that means no account, so a read that sets nothing shows none and
    // CheckGVAct asks for one.
    qint32 actId = 0;
    if (const auto read = ReadOtherPayAccount(core::ctx().intNewId, &actId); !read)
        ReportReadFailure(read);
    account_->showAccount(actId);
}

bool frmActDef3::CheckGVAct() {
    if (account_->actId() != 0) return true;
    MsgBox(QStringLiteral("Please select Account for GV, CLP & Other Pay."),
           platform::vbInformation + platform::vbOKOnly, QStringLiteral("Message"));
    cmbBnkName->setFocus();
    return false;
}

void frmActDef3::cmdOk_Click() {
    // The entry is confirmed before its id is tested, and only a nonzero id reaches the write.
    if (!account_->confirm() || !CheckGVAct()) return;
    if (const auto saved = WriteOtherPayAccount(core::ctx().intNewId, account_->actId()); !saved) {
        ReportSaveFailure(saved);
        // After a failed write the screen stays open with the account still chosen.
        return;
    }
    CloseScreen(this);
}

}  // namespace settings
