#pragma once
// "Add/Edit User Entry": adds a user or changes one (login/user_master.h).
// The password boxes always open empty; an edited user whose two boxes are
// left empty keeps the stored password.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace login {

class frmUserEntry : public QDialog {
    Q_OBJECT

  public:
    // termId: the UserId to edit as text, empty for a new user.
    explicit frmUserEntry(const QString& termId, QWidget* parent = nullptr);

    QLineEdit *txtName = nullptr, *txtSName = nullptr, *txtCode = nullptr, *txtPass = nullptr,
              *txtConfirmPass = nullptr;
    QLabel* lblTerm1Id = nullptr;
    QPushButton* Command1[2] = {};  // (0) Save, (1) Cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load(const QString& termId);
    void Save_Click();
    bool CheckName();
    bool CheckTaken(QLineEdit* box, int field, const QString& message);
    bool checking_ = false;
};

}  // namespace login
