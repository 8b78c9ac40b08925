#pragma once
// "Customize Coloumns": which columns the bar-code-wise stock movement
// shows. Opens from the year's switch row (name, code and balance always
// ticked and locked); "&Ok" replaces the row by the ticked boxes. There is
// no cancel button: closing the dialog otherwise saves nothing.

#include <QDialog>
#include <array>

#include "reports/stock/column_switches.h"

class QCheckBox;
class QPushButton;

namespace reports::stock {

class frmStkColOpt : public QDialog {
    Q_OBJECT

  public:
    explicit frmStkColOpt(QWidget* parent = nullptr);

    QCheckBox* ChkAll = nullptr;
    QCheckBox* chkParticulars = nullptr;
    QCheckBox* chkCode = nullptr;
    QCheckBox* chkOpening = nullptr;
    QCheckBox* chkPurchase = nullptr;
    QCheckBox* chkSalesRet = nullptr;
    QCheckBox* chkExcess = nullptr;
    QCheckBox* chkReceived = nullptr;
    QCheckBox* chkPurRet = nullptr;
    QCheckBox* chkSales = nullptr;
    QCheckBox* chkShort = nullptr;
    QCheckBox* chkIssue = nullptr;
    QCheckBox* chkBalance = nullptr;
    QCheckBox* chkRate = nullptr;
    QCheckBox* chkValue = nullptr;
    QPushButton* cmdOk = nullptr;

    void ChkAll_Click();
    void cmdOk_Click();

  private:
    void buildControls();
    void loadSwitches();
    // The boxes in the order of the table's columns.
    std::array<QCheckBox*, StkColumnCount> boxes() const;
};

}  // namespace reports::stock
