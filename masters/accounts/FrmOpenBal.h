#pragma once
// The opening balances of the accounts of the working company and year: a
// grid of accounts with amount, side and remark, the opening stock value,
// and the difference that makes the opening trial balance agree.

#include <QWidget>

#include "masters/accounts/opening_balances.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace account_masters {

class FrmOpenBal : public QWidget {
    Q_OBJECT
  public:
    explicit FrmOpenBal(QWidget* parent = nullptr);

    void CmdSave_Click();
    void CmdClose_Click();
    void CmdPrint_Click();
    void cmdGetStkVal_Click();

    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbAct = nullptr;
    platform::GridComboEditor* cmbDrCr = nullptr;
    QLabel* Label1_0 = nullptr;
    QLabel* lblDrTotal = nullptr;
    QLabel* Label1_1 = nullptr;
    QLabel* lblCrTotal = nullptr;
    QLineEdit* txtOpStkVal = nullptr;
    QPushButton* cmdGetStkVal = nullptr;
    QLabel* lblOpDiffAct = nullptr;
    QLabel* lblOpDiff = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void layOutBelowGrid();
    void AddOpBalActs();
    void LoadOpBalGrid();
    void fillLists();
    void CalcOpBalTotals();
    bool Fg_KeyPress(QKeyEvent* key);
    void openEditor(QKeyEvent* key);
    void txtGrid_Enter();
    void storeCode(const QString& text);
    void cmbAct_Enter();
    void cmbDrCr_Enter();
    void moveRight();
    void setAccount(int row, const OpBalAccount& account);
    void addRowAfterAccount();
    void clearAccount(int row);
    void removeRow(int row);
    QList<OpBalLine> linesOfGrid() const;
    OpBalScope scope() const;
    bool SaveOpBal();
    void reportSaveFailure(const platform::db::DbError& error);
    void closeScreen();

    bool changed_ = false;
};

}  // namespace account_masters
