#include "settings/account_picker.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_boxes.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

AccountPicker::AccountPicker(QLineEdit* code, QComboBox* names, AccountKind kind,
                             AccountFieldTexts texts, QObject* parent)
    : QObject(parent), code_(code), names_(names), kind_(kind), texts_(std::move(texts)) {
    names_->setEditable(true);
    names_->setInsertPolicy(QComboBox::NoInsert);
    DropApostrophes(names_);
    DropApostrophes(code_);
    platform::DropDownOnFocus(names_);
    ValidateOnLeave(names_, [this] { return leftChecked(names_, ValidateName()); });
    ValidateOnLeave(code_, [this] { return leftChecked(code_, ValidateCode()); });
}

void AccountPicker::fill(const QList<AccountItem>& accounts) {
    names_->clear();
    for (const AccountItem& account : accounts)
        core::AddCboItem(names_, account.name, account.actId);
    names_->setCurrentIndex(-1);
    names_->clearEditText();
}

void AccountPicker::showAccount(qint32 actId) {
    if (actId <= 0) {
        platform::SetTag(code_, QStringLiteral("0"));
        code_->clear();
        names_->setCurrentIndex(-1);
        names_->clearEditText();
        return;
    }
    hold(actId);
    code_->setText(AccountCode(actId));
    core::ShowComboId(names_, actId, AccountName(actId));
}

qint32 AccountPicker::actId() const {
    return platform::Tag(code_).toInt();
}

// The account the list stands on: the item chosen when the list shows its
// text (two names may read alike), else the account of the name typed.
qint32 AccountPicker::listedAccount() const {
    return core::ChosenItemId(
        names_, [](const QString& name) { return AccountIdByName(core::ctx().intNewId, name); });
}

void AccountPicker::hold(qint32 actId) {
    platform::SetTag(code_, actId > 0 ? QString::number(actId) : QString());
}

bool AccountPicker::ValidateName() {
    const QString name = names_->currentText();
    if (name.trimmed().isEmpty()) {
        code_->clear();
        hold(0);
        return true;
    }
    const qint32 id = listedAccount();
    if (id <= 0) {
        MsgBox(texts_.nameNotFound, platform::vbExclamation + platform::vbOKOnly,
               QStringLiteral("Search message"));
        return false;
    }
    if (!IsAccountOfKind(id, kind_)) {
        MsgBox(texts_.nameOfWrongKind, platform::vbOKOnly);
        code_->clear();
        hold(0);
        return false;
    }
    code_->setText(AccountCode(id));
    hold(id);
    return true;
}

// A refusal on leaving a box is kept until the press or key that follows
// is over: a click on OK that took the focus from the box has been told,
// and its save stops without a second box.
bool AccountPicker::leftChecked(QWidget* box, bool accepted) {
    if (!accepted) core::NoteRefusedOnLeaving(box);
    return accepted;
}

// A code typed and not yet left is checked as leaving it would, and a name
// that is not the account held is taken, so that the account saved is the
// one the boxes show after the checks.
bool AccountPicker::confirm() {
    return core::SettleTypedBoxes(
        {{code_, code_, [this] { return ValidateCode(); }, [this] { return code_->hasFocus(); }},
         {nullptr, names_, [this] { return ValidateName(); },
          [this] { return !namesShowHeld(); }}});
}

bool AccountPicker::namesShowHeld() const {
    const qint32 held = actId();
    const qint64 chosen = core::ShownItemId(names_);
    const QString name = held > 0 ? AccountName(held) : QString();
    return chosen > 0
               ? chosen == held
               : name.trimmed().compare(names_->currentText().trimmed(), Qt::CaseInsensitive) == 0;
}

bool AccountPicker::ValidateCode() {
    const QString code = code_->text();
    if (code.trimmed().isEmpty()) return true;
    const qint32 id = AccountIdByCode(core::ctx().intNewId, code);
    if (id <= 0) {
        MsgBox(texts_.codeRefused, platform::vbOKOnly);
        return false;
    }
    if (!IsAccountOfKind(id, kind_)) {
        MsgBox(texts_.codeRefused, platform::vbOKOnly);
        hold(0);
        names_->setCurrentIndex(-1);
        names_->clearEditText();
        return false;
    }
    hold(id);
    core::ShowComboId(names_, id, AccountName(id));
    return true;
}

}  // namespace settings
