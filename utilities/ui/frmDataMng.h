#pragma once
// "Data Management": replaces one product or one account by another in the
// open company's data, and sets every sale rate to the MRP
// (utilities/data_management.h). The chosen ids are held in the tags of the
// code boxes.

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace utilities::ui {

class frmDataMng : public QWidget {
    Q_OBJECT

  public:
    explicit frmDataMng(QWidget* parent = nullptr);

    QCheckBox* chPrd = nullptr;
    QLineEdit* txtPrdCode1 = nullptr;
    QComboBox* cmbPrd1 = nullptr;
    QLineEdit* txtPrdCode2 = nullptr;
    QComboBox* cmbPrd2 = nullptr;
    QComboBox* cmbTrn = nullptr;
    QCheckBox* chAct = nullptr;
    QLineEdit* txtActCode1 = nullptr;
    QComboBox* cmbAct1 = nullptr;
    QLineEdit* txtActCode2 = nullptr;
    QComboBox* cmbAct2 = nullptr;
    QCheckBox* chkMRPUpdate = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdClose = nullptr;

    void FillReplaceLists();

  private:
    // One pair of a code box and a name combo, with its look-ups.
    struct Pair {
        QLineEdit* code;
        QComboBox* name;
        bool product;
    };

    void buildControls();
    void wirePair(const Pair& pair);
    bool codeValidated(const Pair& pair);
    bool nameValidated(const Pair& pair);
    bool focusedPairChecked();
    void setPairEnabled(bool product, bool enabled);
    bool ValidateReplace();
    void cmdReplace_Click();
    void ReplaceProduct();
    void ReplaceAccount();

    QList<Pair> pairs_;
};

}  // namespace utilities::ui
