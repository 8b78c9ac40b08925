/*
 * Supplies the two steps in which changing one's own password differs from other password screens:
 * checking the old password and storing the new one. Both work on the user id taken from the
 * context when the screen is built, so they concern the same user even if the context changes
 * meanwhile.
 */
#include "login/frmChangePwd.h"

#include <QLineEdit>

#include "core/context.h"
#include "login/own_password.h"
#include "platform/msgbox.h"

namespace login {

using platform::ErrorBox;
using platform::MsgBox;

namespace {
const QString kTitle = QStringLiteral("Change Password");
}

frmChangePwd::frmChangePwd(QWidget* parent)
    : PasswordChangeScreen(QStringLiteral("frmChangePwd"), kTitle, parent),
      userId_(core::ctx().intUserId) {
    txtUsrName->setText(OwnUserName(userId_));
}

bool frmChangePwd::OldPasswordMatches() {
    bool matches = false;
    // A failed read gets its own box and counts as no match, without the refusal meant for a wrong
    // password.
    if (const auto read = CheckOwnPassword(userId_, txtOldPass->text(), &matches); !read) {
        ErrorBox(read.error().description, platform::vbOKOnly, QStringLiteral("Validation error"));
        return false;
    }
    if (matches) return true;
    if (userId_ < 0)
        RefuseOldPassword(platform::vbOKOnly, QString());
    else
        RefuseOldPassword(platform::vbCritical, kTitle);
    return false;
}

bool frmChangePwd::StoreNewPassword() {
    if (const auto saved = SetOwnPassword(userId_, txtNewPass->text()); !saved) {
        ErrorBox(saved.error().description, platform::vbOKOnly, QStringLiteral("Save Error"));
        return false;
    }
    MsgBox(QStringLiteral("Your password has been changed."), platform::vbInformation, kTitle);
    return true;
}

}  // namespace login
