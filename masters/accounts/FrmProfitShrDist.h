#pragma once
// The partners' shares of the profit: a modal screen listing the capital
// accounts with their shares, which must total 100. The account master
// shows it while it saves a capital account; its save then nests in that
// save's open transaction of the masters.

#include <QDialog>

#include "masters/accounts/profit_shares.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace account_masters {

class FrmProfitShrDist : public QDialog {
    Q_OBJECT
  public:
    explicit FrmProfitShrDist(QWidget* parent = nullptr);

    void CmdSave_Click();
    void CmdClose_Click();
    // Closing the window writes nothing; a total other than 100 is told.
    void reject() override;

    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LblNet = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    bool Fg_KeyPress(QKeyEvent* key);
    void txtGrid_Enter();
    QList<PartnerShare> partnersOfGrid() const;
    void showTotal();
    bool totalIsHundred();

    bool closing_ = false;  // closed by the screen itself, after its checks
};

}  // namespace account_masters
