#pragma once
// "Account Group Master": the account groups of the working company are
// created, found, changed and deleted here, each with its type and whether
// it belongs to the trading account. Groups up to 30 come with the program:
// changing one is warned about, deleting one is refused.

#include <QWidget>

#include "masters/accounts/account_groups.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace account_masters {

class frmActGrpMst : public QWidget {
    Q_OBJECT
  public:
    explicit frmActGrpMst(QWidget* parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSrch_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

    QLabel* lblId = nullptr;
    QLineEdit* txtGrpName = nullptr;
    QLineEdit* txtGrpCode = nullptr;
    QComboBox* cmbGrpType = nullptr;
    QCheckBox* chkPNL = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSrch = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    void fillTypes();
    void ResetForm();
    enum State { Idle, Entry, Shown };
    void setState(State state);
    void setInputs(bool enabled);
    void showGroup(const GroupRecord& group);
    void selectType(const QString& code);
    GroupRecord groupOfScreen() const;
    bool refuse(GroupCheck check);
    void reportFailure(const QString& tag, const platform::db::DbError& error);
    void closeScreen();

    bool blnNew = false;
};

}  // namespace account_masters
