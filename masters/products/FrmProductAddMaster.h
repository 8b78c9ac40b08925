#pragma once
// "Add/Edit Product Add Master": adds products to a sub group one after the
// other, or changes one product, with its parts, units, levels, second-
// language name, extra-field values and suppliers.

#include <QDialog>
#include <functional>

#include "masters/products/product_form.h"
#include "platform/db.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class ProductGrids;

class FrmProductAddMaster : public QDialog, public ProductForm {
    Q_OBJECT

  public:
    // blnAdd: a new product of the sub group; otherwise the product intId is
    // changed and its own sub group is shown.
    FrmProductAddMaster(bool blnAdd, qint32 intId, qint32 subGroupId, QWidget* parent = nullptr);

    // The part boxes, groups, unit, type, levels and number control are
    // ProductForm's.
    QComboBox* cboUnit2 = nullptr;
    QLineEdit* txtConv = nullptr;
    QLineEdit* txtNameOL = nullptr;
    QLineEdit* txtSpecOL = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

    // True once a product was saved in this opening.
    bool blnAddOk = false;
    // Whether the next save adds a product (true after every save).
    bool blnAdd = true;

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
    void SetupPrdControls();
    void ApplyPrdDefaults();
    void ClearPrdFields();
    void TxtDisplay();
    void Save_Click();
    bool SavePrd();
    void AfterPrdSave();

    Layout layout_ = Layout::Full;
    qint32 intId_ = 0;
    QString codeGeneration_;  // company option of code generation
    bool closing_ = false;
};

}  // namespace products
