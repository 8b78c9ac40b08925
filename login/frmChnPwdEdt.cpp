/*
 * Supplies the old-password check and the storing step for the company's edit/delete password.
 * Unlike frmChangePwd it keeps no id: each step reads the working company from the context at the
 * moment it runs.
 */
#include "login/frmChnPwdEdt.h"

#include <QLineEdit>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "platform/msgbox.h"

namespace login {

using platform::ErrorBox;
using platform::MsgBox;

frmChnPwdEdt::frmChnPwdEdt(QWidget* parent)
    : PasswordChangeScreen(QStringLiteral("frmChnPwdEdt"),
                           QStringLiteral("Change Edit/Del Password"), parent) {}

bool frmChnPwdEdt::OldPasswordMatches() {
    bool matches = false;
    if (const auto read =
            CheckEditDeletePassword(core::ctx().intNewId, txtOldPass->text(), &matches);
        !read) {
        ErrorBox(read.error().description, platform::vbOKOnly, QStringLiteral("Validation error"));
        return false;
    }
    // Only a check that could be made comes this far; a failed read has already returned with its
    // own message.
    if (!matches) RefuseOldPassword(platform::vbOKOnly, QString());
    return matches;
}

bool frmChnPwdEdt::StoreNewPassword() {
    bool found = false;
    // Two answers come back: saved tells whether the database work succeeded, found whether there
    // was a row to update. Both must be tested before success is reported.
    const auto saved = SetEditDeletePassword(core::ctx().intNewId, txtNewPass->text(), &found);
    if (!saved) {
        ErrorBox(saved.error().description, platform::vbOKOnly, QStringLiteral("Save Error"));
        return false;
    }
    if (!found) {
        // Without the company's row nothing was stored: saying it was would
        // leave the old password in force unnoticed.
        ErrorBox(QStringLiteral("No company is selected: the password has not been changed."),
                 platform::vbCritical, windowTitle());
        return false;
    }
    MsgBox(QStringLiteral("Edit/Delete Passward has been changed successfully."));
    return true;
}

}  // namespace login
