#pragma once
// "Customer Information": a customer's eye prescription. Opened from a
// counter bill it is for the bill's customer and date, shows the bill's
// prescription when the bill has one, and hands a prescription it added back
// to that counter window only. Opened alone the customer is chosen in the
// name list.

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>

#include "sales/optical_records.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sales::counter {

class FrmCNTOpti : public QDialog {
    Q_OBJECT
  public:
    explicit FrmCNTOpti(QWidget* parent = nullptr);

    // Set by the opener before ShowModal(): the customer (0 none), the bill's
    // date and the prescription of the bill on the opener (0 none).
    qint32 lngCNTId = 0;
    QDate OptiDate;
    qint32 lngBillOptiId = 0;
    // The prescription shown or being changed; 0 none.
    qint32 lngOptiId = 0;
    // The prescription this opening added, for the opener; 0 none.
    qint32 lngPubOptiId = 0;

    // Loads and runs modally (or hands the dialog to the installed responder).
    void ShowModal();
    using Responder = std::function<void(FrmCNTOpti&)>;
    static void setResponder(Responder responder);

    void Form_Load();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdSrch_Click();
    void cmdPrnt_Click();
    void cmdClose_Click();
    // The customer chosen in the name list; false keeps the focus there.
    bool cmbName_Validate();
    void DispOpti();

    // The twelve eye boxes in the order of their checks (kEyeFields).
    std::array<QLineEdit*, kEyeFieldCount> eyeBoxes{};
    QLineEdit* txtRSphere = nullptr;
    QLineEdit* txtRCyl = nullptr;
    QLineEdit* txtRAxis = nullptr;
    QLineEdit* txtRVision = nullptr;
    QLineEdit* txtRNearAdd = nullptr;
    QLineEdit* txtRAddVision = nullptr;
    QLineEdit* txtLSphere = nullptr;
    QLineEdit* txtLCyl = nullptr;
    QLineEdit* txtLAxis = nullptr;
    QLineEdit* txtLVision = nullptr;
    QLineEdit* txtLNearAdd = nullptr;
    QLineEdit* txtLAddVision = nullptr;
    QComboBox* cmbName = nullptr;
    QLineEdit* txtAge = nullptr;
    QLabel* lblSex = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtIPD = nullptr;
    QLineEdit* txtRmk = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSrch = nullptr;
    QPushButton* cmdPrnt = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    void buildControls();
    void connectHandlers();
    void PopNames();
    void SetDefault();
    void ClrInfo();
    bool ValidateOpti();
    bool SaveOpti();
    void showAge();
    void toShown();
    void resetScreen();

    QDate birthDate_;
    bool closing_ = false;  // leaving: the name is not checked as it loses the focus
};

}  // namespace sales::counter
