#pragma once
// "Change Password": the logged-in user (a company user or "su") changes his
// own password after typing the old one.

#include "login/password_change_screen.h"

namespace login {

class frmChangePwd : public PasswordChangeScreen {
    Q_OBJECT

  public:
    explicit frmChangePwd(QWidget* parent = nullptr);

  protected:
    bool OldPasswordMatches() override;
    bool StoreNewPassword() override;

  private:
    qint16 userId_ = 0;
};

}  // namespace login
