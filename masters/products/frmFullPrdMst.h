#pragma once
// "Add/Edit Product Add Master" of the main window's product master: the
// company's products looked up, added, changed, deleted and printed one at
// a time, with their parts, unit, type, levels, number control, extra-field
// values and suppliers.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class ProductGrids;

class frmFullPrdMst : public QWidget {
    Q_OBJECT

  public:
    enum class Mode { Idle, Viewing, New, Editing };

    explicit frmFullPrdMst(QWidget* parent = nullptr);

    QGroupBox* frGroup = nullptr;  // "Group Selection"
    QComboBox* cboMGroup = nullptr;
    QComboBox* CboGroup = nullptr;
    QGroupBox* frPrd = nullptr;  // "Product Details"
    QComboBox* cmbPrd[5] = {};   // cmbPrd1 .. cmbPrd5
    QLabel* lbl[5] = {};         // lbl1 .. lbl5
    QLineEdit* TxtName = nullptr;
    QLineEdit* txtCode = nullptr;
    QComboBox* CboUnit = nullptr;
    QComboBox* CboType = nullptr;
    QLineEdit* TxtMinLvl = nullptr;
    QLineEdit* txtMaxLvl = nullptr;
    QLineEdit* TxtRecord = nullptr;
    QLineEdit* txtSpec = nullptr;
    QCheckBox* ChEnbCtrl = nullptr;
    ProductGrids* grids = nullptr;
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
    // Leaving the group lists and the parts lists, as Tab or a click away
    // does. False when the focus must stay.
    bool ValidateMainGroup();
    void ValidateSubGroup();
    bool ValidatePart(int n);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildFields(QWidget* frame);
    void FillLists();
    void fillSubGroups(qint32 mainGroupId);
    void ResetScreen();
    void ApplyPrdDefaults();
    void BeginNewProduct();
    void proposeCode();
    void composeName();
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
    qint32 subGroupId_ = 0;
    qint32 mainGroupId_ = 0;
    QString mainGroupName_;
    QString subGroupName_;
    bool wasNumberControlled_ = false;
    qint32 partId_[5] = {0, 0, 0, 0, 0};
};

}  // namespace products
