#pragma once
// "Add/Edit User Entry": adds a user or changes one (login/user_master.h).
// The password boxes always open empty; an edited user whose two boxes are
// left empty keeps the stored password.

#include "core/ui/entry_dialog_frame.h"

namespace login {

class frmUserEntry : public core::EntryDialogFrame {
    Q_OBJECT

  public:
    // termId: the UserId to edit as text, empty for a new user.
    explicit frmUserEntry(const QString& termId, QWidget* parent = nullptr);

    QLineEdit *txtName = nullptr, *txtSName = nullptr, *txtCode = nullptr, *txtPass = nullptr,
              *txtConfirmPass = nullptr;
    QLabel* lblTerm1Id = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load(const QString& termId);
    void save() override;
    void showFailure(const QString& tag, const platform::db::DbError& error) override;
    bool CheckName();
    bool CheckTaken(QLineEdit* box, int field, const QString& message);
};

}  // namespace login
