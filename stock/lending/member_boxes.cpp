/*
 * Keeps a code box and a name list on the same member, whose id is held in the code box's tag.
 * Checking either box looks its text up, makes sure that the account is a party and fills in the
 * other one; ActId reads the tag alone. The widgets belong to their parent and MemberBoxes merely
 * points to them, so it must not be used once they are gone.
 */
#include "stock/lending/member_boxes.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "purchase/party_lookup.h"

namespace stock::lending {

using platform::MsgBox;

void MakeMemberBoxes(QWidget* parent, QLineEdit** code, QComboBox** name) {
    *code = platform::Named(new QLineEdit(parent), "TxtParty");
    (*code)->setMaxLength(20);
    *name = platform::Named(new QComboBox(parent), "CmbParty");
    (*name)->setEditable(true);
    (*name)->setInsertPolicy(QComboBox::NoInsert);
    platform::DropDownOnFocus(*name);
}

bool MemberBoxes::CodeValidate(const QString& unknownCode, int style, const QString& title) {
    const QString code = code_->text().trimmed();
    if (code.isEmpty()) return true;
    const qint32 actId = purchase::AccountByCode(core::ctx().intNewId, code);
    if (actId <= 0) {
        MsgBox(unknownCode, style, title);
        return false;
    }
    if (!purchase::IsPartyAccount(actId)) {
        MsgBox(QStringLiteral("There is no party with this code."));
        // The typed code stays to be corrected, but without a tag ActId gives 0.
        platform::SetTag(code_, QString());
        name_->setCurrentIndex(-1);
        name_->setEditText(QString());
        return false;
    }
    platform::SetTag(code_, QString::number(actId));
    // The name shown is the one stored for the account, not what stood in the list.
    core::SelectComboText(name_, purchase::AccountName(actId));
    return true;
}

MemberBoxes::Name MemberBoxes::NameValidate() {
    const QString name = name_->currentText().trimmed();
    if (name.isEmpty()) {
        code_->clear();
        platform::SetTag(code_, QString());
        return Name::Empty;
    }
    const qint32 actId = purchase::AccountByName(core::ctx().intNewId, name);
    if (actId <= 0) {
        MsgBox(QStringLiteral("Name not found!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return Name::Refused;
    }
    if (!purchase::IsPartyAccount(actId)) {
        MsgBox(QStringLiteral("There is no party with this name."));
        // The reverse of CodeValidate: here the typed name stays and the code goes.
        platform::SetTag(code_, QString());
        code_->clear();
        return Name::Refused;
    }
    code_->setText(purchase::AccountCode(actId));
    platform::SetTag(code_, QString::number(actId));
    return Name::Found;
}

qint32 MemberBoxes::ActId() const {
    // An empty tag converts to 0.
    return platform::Tag(code_).toInt();
}

void MemberBoxes::Clear() {
    code_->clear();
    platform::SetTag(code_, QString());
    // Text can stand in an editable list with no item chosen, so both the index and the text are
    // reset.
    name_->setCurrentIndex(-1);
    name_->setEditText(QString());
}

}  // namespace stock::lending
