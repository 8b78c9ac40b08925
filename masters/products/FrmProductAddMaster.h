#pragma once
// "Add/Edit Product Add Master": adds products to a sub group one after the
// other, or changes one product, with its parts, units, levels, second-
// language name, extra-field values and suppliers.

#include <QDialog>
#include <functional>

#include "platform/db.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class ProductGrids;

class FrmProductAddMaster : public QDialog {
    Q_OBJECT

  public:
    // blnAdd: a new product of the sub group; otherwise the product intId is
    // changed and its own sub group is shown.
    FrmProductAddMaster(bool blnAdd, qint32 intId, qint32 subGroupId, QWidget* parent = nullptr);

    QComboBox* cmbPrd[5] = {};  // cmbPrd1 .. cmbPrd5
    QLabel* lbl[5] = {};        // lbl1 .. lbl5
    QLineEdit* TxtName = nullptr;
    QLineEdit* txtCode = nullptr;
    QComboBox* cboMGroup = nullptr;
    QComboBox* CboGroup = nullptr;
    QComboBox* CboType = nullptr;
    QComboBox* CboUnit = nullptr;
    QComboBox* cboUnit2 = nullptr;
    QLineEdit* txtConv = nullptr;
    QLineEdit* TxtMinLvl = nullptr;
    QLineEdit* txtMaxLvl = nullptr;
    QLineEdit* TxtRecord = nullptr;
    QLineEdit* txtSpec = nullptr;
    QLineEdit* txtNameOL = nullptr;
    QLineEdit* txtSpecOL = nullptr;
    QCheckBox* ChEnbCtrl = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    ProductGrids* grids = nullptr;

    // True once a product was saved in this opening.
    bool blnAddOk = false;
    // Whether the next save adds a product (true after every save).
    bool blnAdd = true;

    // A parts box being left: finds or adds its text, composes the name.
    // False when the focus must stay in the box.
    bool ValidatePart(int n);
    // The main group or sub group box being left.
    bool ValidateMainGroup();
    void ValidateSubGroup();

    using Responder = std::function<void(FrmProductAddMaster&)>;
    static void setResponder(Responder responder);
    // Shows the dialog modally (or hands it to the responder); returns
    // blnAddOk.
    bool ShowModal();

  protected:
    // The small form (FrmPrdAddSmall): one part box that is also the
    // product's name, one unit, no second-language texts, no extra fields.
    enum class Layout { Full, Small };
    FrmProductAddMaster(Layout layout, bool blnAdd, qint32 intId, qint32 subGroupId,
                        QWidget* parent);
    bool isSmall() const { return layout_ == Layout::Small; }

    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    void load();
    void buildControls();
    QWidget* buildFields();
    void hideMissingControls();
    bool SaveSmallPrd();
    void FillPrdLists();
    void fillSubGroups(qint32 mainGroupId);
    void SetupPrdControls();
    void ApplyPrdDefaults();
    void ClearPrdFields();
    void TxtDisplay();
    void proposeCode();
    void composeName();
    void Save_Click();
    bool SavePrd();
    void AfterPrdSave();

    Layout layout_ = Layout::Full;
    qint32 intId_ = 0;
    qint32 subGroupId_ = 0;
    QString mainGroupName_;
    QString subGroupName_;
    QString codeGeneration_;  // company option of code generation
    bool wasNumberControlled_ = false;
    qint32 partId_[5] = {0, 0, 0, 0, 0};
    bool closing_ = false;
};

}  // namespace products
