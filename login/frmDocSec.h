#pragma once
// "Document security": per document type, whether an entry screen's user may
// change a line's quantity, rate, discounts and tax (login/document_security.h).

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace login {

class frmDocSec : public QWidget {
    Q_OBJECT

  public:
    explicit frmDocSec(QWidget* parent = nullptr);

    QComboBox* cmbDocument = nullptr;
    QDateEdit* dtpDate = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cmbQuantity = nullptr;
    QComboBox* cmbRate = nullptr;
    QComboBox* cmbDiscount1 = nullptr;
    QComboBox* cmbDiscount2 = nullptr;
    QComboBox* cmbTax = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    QGroupBox* buildRules();
    void Form_Load();
    bool documentChosen();
    void cmdShow_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void enableRules(bool enabled);
    QList<QComboBox*> ruleLists() const;
};

}  // namespace login
