#pragma once
// The delete-data screen: after its confirmation, one chosen pass of
// utilities/delete_data.h, logged in the activity log.

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace utilities::ui {

class frmDelDat : public QWidget {
    Q_OBJECT

  public:
    explicit frmDelDat(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optActTrn = nullptr;
    QRadioButton* optPrdTrn = nullptr;
    QRadioButton* optTrn = nullptr;
    QRadioButton* optAllTrn = nullptr;
    QRadioButton* optBarCode = nullptr;
    QRadioButton* optCashTrn = nullptr;
    QCheckBox* ChkSale = nullptr;
    QCheckBox* ChkSalRet = nullptr;
    QCheckBox* ChkPurchase = nullptr;
    QCheckBox* ChkPurRet = nullptr;
    QCheckBox* ChkRec = nullptr;
    QCheckBox* ChkPay = nullptr;
    QCheckBox* ChkDC = nullptr;
    QCheckBox* ChkGRN = nullptr;
    QRadioButton* optDelRange = nullptr;
    QRadioButton* optDelSMANIncen = nullptr;
    QCheckBox* chkSaleRng = nullptr;
    QCheckBox* chkDCDel = nullptr;
    QCheckBox* chkPurDel = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* pg = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

  private:
    void buildControls();
    void showRangeControls(bool range);
    void cmdYes_Click();
    // The pass of the selected option; the action text to log (empty when no
    // option is selected), none when the run is not logged.
    std::optional<QString> runSelected();
    std::optional<QString> wholePass(const QString& question, const std::function<bool()>& pass,
                                     const QString& done, const QString& action);
    std::optional<QString> rangePass();
    std::optional<QString> incentivePass();
};

}  // namespace utilities::ui
