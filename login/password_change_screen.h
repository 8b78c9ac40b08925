#pragma once
// What the two password-changing screens share: the user's name, the old,
// new and confirmed passwords, Save and Close, and the checks made before a
// password is written. Each screen says how the old password is checked and
// how the new one is stored.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace login {

class PasswordChangeScreen : public QWidget {
    Q_OBJECT

  public:
    QLineEdit *txtUsrName = nullptr, *txtOldPass = nullptr, *txtNewPass = nullptr,
              *txtConPass = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

    // False, after "No user has been log on currently.", when nobody is
    // logged in.
    static bool SomeoneLoggedIn();

  protected:
    PasswordChangeScreen(const QString& name, const QString& caption, QWidget* parent);

    // False (after its box) when the old password is wrong or unreadable.
    virtual bool OldPasswordMatches() = 0;
    // Stores the new password; true when it was stored and told.
    virtual bool StoreNewPassword() = 0;

    // Tells that the old password is wrong and puts the focus on it.
    void RefuseOldPassword(int style, const QString& title);

  private:
    void cmdSave_Click();
    bool NewPasswordsAgree();
};

}  // namespace login
