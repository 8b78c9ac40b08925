#pragma once
// "Add/Edit Product Add Master" of the main window's product master: the
// company's products looked up, added, changed, deleted and printed one at
// a time, with their parts, unit, type, levels, number control, extra-field
// values and suppliers.

#include <QWidget>

#include "masters/products/product_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class ProductGrids;

class frmFullPrdMst : public QWidget, public ProductForm {
    Q_OBJECT

  public:
    enum class Mode { Idle, Viewing, New, Editing };

    explicit frmFullPrdMst(QWidget* parent = nullptr);

    // The part boxes, groups, unit, type, levels and number control are
    // ProductForm's.
    QGroupBox* frGroup = nullptr;  // "Group Selection"
    QGroupBox* frPrd = nullptr;    // "Product Details"
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

    Mode mode() const { return mode_; }
    qint32 currentProduct() const { return prdId_; }

    // Shows the product whose id stands in lngSrchPrdId.
    void ShowData();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildFields(QWidget* frame);
    void FillLists();
    void ResetScreen();
    void ApplyPrdDefaults();
    void BeginNewProduct();
    void enableOnly(std::initializer_list<QWidget*> controls);
    void New_Click();
    void Edit_Click();
    void Save_Click();
    bool SavePrd();
    void Delete_Click();
    bool CanDeletePrd();
    void Search_Click();
    void Print_Click();
    void Cancel_Click();
    void Close_Click();

    Mode mode_ = Mode::Idle;
    qint32 prdId_ = 0;
    qint32 mainGroupId_ = 0;
};

}  // namespace products
