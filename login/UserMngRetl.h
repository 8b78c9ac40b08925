#pragma once
// "User Rights": the main window's menu tree with a check box per item; the
// ticked items are the ones the chosen user may use after the next login
// (login/user_rights.h, login/rights_tree.h). A new password for the user
// may be set at the same time; the password boxes always open empty.

#include <QWidget>
#include <vector>

#include "login/rights_tree.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace login {

class UserMngRetl : public QWidget {
    Q_OBJECT

  public:
    explicit UserMngRetl(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;  // the user
    QComboBox* Combo2 = nullptr;  // the rights family
    QLineEdit* Text1 = nullptr;   // new password
    QLineEdit* Text2 = nullptr;   // its confirmation
    QLabel* lblText1 = nullptr;
    QLabel* lblText2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton *cmdLoadRights = nullptr, *CmdSave = nullptr, *CmdCancel = nullptr,
                *cmdExit = nullptr;

    // The tree's node of that control name ("M" for the root), else null.
    QTreeWidgetItem* FindNode(const QString& key) const;

  private:
    void buildControls();
    void Form_Load();
    void cmdLoadRights_Click();
    void CmdSave_Click();
    void CmdCancel_Click();
    void TreeView1_NodeCheck(QTreeWidgetItem* item);
    void FillTree();
    void SetPasswordBoxesEnabled(bool enabled);
    void SetChecks(const std::vector<bool>& checked);
    std::vector<bool> Checks() const;

    std::vector<RightsNode> nodes_;
    std::vector<QTreeWidgetItem*> items_;
    bool settingChecks_ = false;
};

}  // namespace login
