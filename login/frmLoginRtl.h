#pragma once
// "Login Brevant - Retail": asks for a user name and password after a company
// and year are chosen. The built-in user "su" is checked against the
// installation's settings row, every other user against the company's
// UserMst; a login sets the user, applies the rights to the main window and
// reopens the shared lists. A failed attempt leaves nobody logged in and
// every rights-controlled item of the main window greyed.

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

namespace login {

class frmLoginRtl : public QWidget {
    Q_OBJECT

  public:
    // mainWindow: the window whose menus and toolbar the rights act on.
    explicit frmLoginRtl(QMainWindow* mainWindow, QWidget* parent = nullptr);

    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* pic = nullptr;
    QLabel* lblLabels0 = nullptr;  // "lblLabels(0)"
    QLabel* lblLabels1 = nullptr;  // "lblLabels(1)"
    QLabel* Picture1 = nullptr;
    QLabel* Image1_0 = nullptr;  // "Image1(0)"

    // The rights family code read at load.
    const QString& familyCode() const { return familyCode_; }

  private:
    void Form_Load();
    void cmdOK_Click();
    bool LoginSu(const QString& password);
    bool LoginUser(const QString& userName, const QString& password);
    void LoginFailed();
    void FinishLogin(const QString& userName);
    void closeScreen();

    QPointer<QMainWindow> main_;
    QString familyCode_;
};

}  // namespace login
