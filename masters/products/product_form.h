#pragma once
// What the two product forms (the entry dialog FrmProductAddMaster and the
// main window's product master frmFullPrdMst) share: the group lists, the
// part boxes that compose the name, the level boxes and their check, and
// showing and reading a product's own fields. Each form builds its other
// controls itself, in its own Enter order, and calls these pieces.

#include <QString>
#include <Qt>
#include <QtGlobal>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace products {

class ProductGrids;
struct EntryRefusal;
struct ProductEntry;

class ProductForm {
  public:
    QComboBox* cmbPrd[5] = {};  // cmbPrd1 .. cmbPrd5
    QLabel* lbl[5] = {};        // lbl1 .. lbl5
    QLineEdit* TxtName = nullptr;
    QLineEdit* txtCode = nullptr;
    QComboBox* cboMGroup = nullptr;
    QComboBox* CboGroup = nullptr;
    QComboBox* CboType = nullptr;
    QComboBox* CboUnit = nullptr;
    QLineEdit* TxtMinLvl = nullptr;
    QLineEdit* txtMaxLvl = nullptr;
    QLineEdit* TxtRecord = nullptr;
    QLineEdit* txtSpec = nullptr;
    QCheckBox* ChEnbCtrl = nullptr;
    ProductGrids* grids = nullptr;

    // A parts box being left: finds or adds its text, composes the name.
    // False when the focus must stay in the box. An empty first part left by
    // a click elsewhere keeps the focus without a box, so that the keys
    // typed next land in it instead of answering a box.
    bool ValidatePart(int n, Qt::FocusReason leftBy = Qt::TabFocusReason);
    // The main group or sub group list being left.
    bool ValidateMainGroup();
    void ValidateSubGroup();

  protected:
    explicit ProductForm(QWidget* host) : host_(host) {}
    ~ProductForm() = default;

    // The five part boxes and their captions on the first two rows of g.
    // A box is checked as it is left unless skipCheck says otherwise.
    void buildPartBoxes(QWidget* box, QGridLayout* g, std::function<bool(int)> skipCheck);
    // Digits only in the level boxes, and a maximum below the minimum
    // refused as the maximum box is left; the group lists answer a choice.
    void guardLevelsAndGroups();
    // Captions and names of the first `lists` part boxes.
    void fillPartLists(int lists);
    void fillSubGroups(qint32 mainGroupId);
    // Empties the fields both forms show and forgets the parts.
    void clearProductFields();
    // Shows a stored product's fields both forms show (not its unit).
    void showProductFields(const ProductEntry& stored);
    // Writes the fields both forms show into entry (not its name, parts or
    // second unit).
    void readProductFields(ProductEntry* entry) const;
    void proposeCode();
    void composeName();
    // The main group chosen: its sub groups listed, the first chosen and a
    // code proposed. False for a main group without sub groups, refused with
    // a box and the focus kept when refuseAloud.
    bool takeMainGroup(bool refuseAloud);
    // Tells a refused save and puts the focus on the control it names;
    // always false.
    bool refuse(const EntryRefusal& refusal);
    // The last steps of a full save: the grids' checks and rows, the saving
    // itself with its outcome told, the product added to the open lists.
    bool saveWithGrids(ProductEntry* entry);

    // Whether a sub group chosen again proposes a new code.
    bool proposeOnEverySubGroup_ = false;
    qint32 subGroupId_ = 0;
    QString mainGroupName_;
    QString subGroupName_;
    bool wasNumberControlled_ = false;
    qint32 partId_[5] = {0, 0, 0, 0, 0};

  private:
    QWidget* host_;
};

// The id chosen in a list, 0 for none.
qint32 SelectedId(const QComboBox* box);
// Brings the shared product lists up to date after a save.
void RequeryProductLists();

}  // namespace products
