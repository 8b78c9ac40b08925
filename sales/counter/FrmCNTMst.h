#pragma once
// "Contact information": the customer master. A customer is added (New),
// looked up (Search), changed (Edit) and the customer list printed. Opened
// from a bill window, a save reports the customer back to it and closes;
// opened alone it stays for the next customer.

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

#include "sales/counter/customer_master_parent.h"

namespace sales::counter {

class FrmCNTMst : public QDialog {
    Q_OBJECT
  public:
    explicit FrmCNTMst(QWidget* parent = nullptr);

    // The bill window the customer is for; none when opened alone. It
    // outlives the modal master.
    CustomerMasterParent* frmParent = nullptr;
    // The customer chosen in the search dialog; 0 for none.
    qint32 lngCId = 0;

    // Runs modally (or hands the dialog to the installed responder).
    void ShowModal();
    using Responder = std::function<void(FrmCNTMst&)>;
    static void setResponder(Responder responder);

    // The name typed at the counter: the first name, the name boxes locked.
    void PresetName(const QString& name);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdSrch_Click();
    void cmdPrnt_Click();
    void cmdClose_Click();
    // The checks on leaving a box; false keeps the focus there.
    bool txtCode_Validate();
    bool cmbProfn_Validate();
    bool CmbAddress_Validate();
    bool CmbCity_Validate();
    // Shows a saved customer.
    void DispCnt(qint32 cntId);
    // The customer on the screen (0 for a new one).
    qint32 currentId() const { return lngCurId_; }

    QLineEdit* txtFName = nullptr;
    QLineEdit* txtMName = nullptr;
    QLineEdit* txtLName = nullptr;
    QLineEdit* txtCode = nullptr;
    QComboBox* cmbProfn = nullptr;
    QListWidget* lstCNTType = nullptr;
    QComboBox* CmbAddress = nullptr;
    QLineEdit* TxtAdd1 = nullptr;
    QLineEdit* TxtAdd2 = nullptr;
    QLineEdit* TxtAdd3 = nullptr;
    QComboBox* CmbCity = nullptr;
    QLineEdit* TxtPhone = nullptr;
    QCheckBox* chkAddAct = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSrch = nullptr;
    QPushButton* cmdPrnt = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void PopLists();
    void SetDefault();
    void ClrCnt();
    bool ValidateCnt();
    bool SaveCnt();
    bool checkCombo(QComboBox* combo, qint32 id, const QString& message);
    bool validationSkipped() const;

    qint32 lngCurId_ = 0;
};

}  // namespace sales::counter
