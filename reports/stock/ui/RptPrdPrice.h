#pragma once
// "Product Price List": the rates in force on a date of all products, those
// of a main group or group, or a picked list, written into TmpPurRate and
// handed to "RptPriceList.rpt". The picked list wins until a main group or
// group is chosen and is dropped after each run. Closing the window empties
// the table.

#include <QWidget>
#include <vector>

#include "reports/stock/ui/file_destination.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace reports::stock {

class RptPrdPrice : public QWidget {
    Q_OBJECT

  public:
    explicit RptPrdPrice(QWidget* parent = nullptr);
    ~RptPrdPrice() override;

    QComboBox* CboMn = nullptr;
    QLineEdit* TxtMnCode = nullptr;
    QComboBox* CboGrp = nullptr;
    QLineEdit* TxtGrpCode = nullptr;
    QPushButton* CmdAdv = nullptr;
    QDateEdit* dtpDate = nullptr;
    QCheckBox* ChkPur = nullptr;
    QCheckBox* ChkSal = nullptr;
    FileDestination destination;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    // The products picked through "Search ...", in the order picked.
    std::vector<qint32> pickedIds;

    // Leaving a box: false keeps the focus there.
    bool CboMn_Validate();
    bool TxtMnCode_Validate();
    bool CboGrp_Validate();
    bool TxtGrpCode_Validate();
    void CmdAdv_Click();
    void CmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void FillMnGrpCombo();
    void FillGrpCombo();
    bool IsRateChosen();

    QString rememberedMainGroup_;
};

}  // namespace reports::stock
