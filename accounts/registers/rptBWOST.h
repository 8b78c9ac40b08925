#pragma once
// The bill-wise outstanding of one account as on a date: its pending bills
// with interest, the same as a letter to the party, or the adjustments made
// against its bills. The rows go into a run of TmpBW; the template shows it.
#include "reports/common/ReportDialogFrame.h"

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace accounts::registers {

class rptBWOST : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    explicit rptBWOST(QWidget* parent = nullptr);

    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* frmRpt = nullptr;
    QRadioButton* optPend = nullptr;
    QRadioButton* optAdj = nullptr;
    QRadioButton* optPendLet = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optPur = nullptr;
    QRadioButton* optSal = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QCheckBox* chSelPg = nullptr;
    QLineEdit* txtPgNo = nullptr;
    QProgressBar* pg = nullptr;

    void cmdOk_Click();
    // The look-ups run when the code or the name box is left; false keeps
    // the focus there.
    bool txtActCode_Validate();
    bool cmbActName_Validate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void FillNames();
    void ChooseAccount(qint32 actId);
    void DestinationChanged();
};

}  // namespace accounts::registers
