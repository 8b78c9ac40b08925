#pragma once
// "Change Edit/Del Password": changes the company's edit/delete password
// (login/edit_delete_password.h) after the old one is typed.

#include "login/password_change_screen.h"

namespace login {

class frmChnPwdEdt : public PasswordChangeScreen {
    Q_OBJECT

  public:
    explicit frmChnPwdEdt(QWidget* parent = nullptr);

  protected:
    bool OldPasswordMatches() override;
    bool StoreNewPassword() override;
};

}  // namespace login
