/*
 * Runs a screen that handles one product at a time, with mode_ as its state. It opens Idle; a
 * search goes through ShowData to Viewing, Edit_Click goes on to Editing, and New_Click starts New
 * once a main and a sub group are chosen. Changes of state lock or unlock the whole form and then
 * correct single controls, so those two steps cannot be swapped. SavePrd collects the fields, has
 * them checked and passes them to saveWithGrids; after a successful save the next new product
 * begins. prdId_, partId_ and the group ids carry the current product between the handlers, and
 * ResetScreen zeroes them.
 */
#include "masters/products/frmFullPrdMst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/product_creation.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "masters/products/ProductGrids.h"
#include "masters/products/catalogue.h"
#include "masters/products/product_entry.h"
#include "masters/products/product_master_rules.h"
#include "masters/products/product_removal.h"
#include "masters/products/search/frmSrchPrdAll.h"
#include "masters/products/text_boxes.h"
#include "masters/products/unit_records.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;
namespace db = platform::db;

namespace {

const QString kValidation = QStringLiteral("Validation Message");
// The order here is the order of the entries in CboType. ApplyPrdDefaults picks "Finished" by its
// text, so a change of spelling has to be made in both places.
const char* const kTypes[] = {"Raw", "Semi", "Finished", "Service"};

// Hands back the pointer it was given with its own type, so a control can be created, named and
// stored in its member in one expression.
template <typename T>
T* named(T* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

}  // namespace

// The order matters. buildControls creates the lists and grids that the later calls use, and
// FillLists leaves the first main group selected until ResetScreen takes the selection away.
// ApplyPrdDefaults comes last because ResetScreen sets the type to none; run earlier, its
// "Finished" would be lost.
frmFullPrdMst::frmFullPrdMst(QWidget* parent) : QWidget(parent), ProductForm(this) {
    buildControls();
    FillLists();
    ResetScreen();
    ApplyPrdDefaults();
}

// ---- Building ------------------------------------------------------------------

void frmFullPrdMst::buildControls() {
    setObjectName(QStringLiteral("frmFullPrdMst"));
    setWindowTitle(QStringLiteral("Add/Edit Product Add Master"));
    frGroup = named(new QGroupBox(QStringLiteral("Group Selection"), this), "frGroup");
    cboMGroup = named(new QComboBox(frGroup), "cboMGroup");
    CboGroup = named(new QComboBox(frGroup), "CboGroup");
    auto* groups = new QHBoxLayout(frGroup);
    groups->addWidget(named(new QLabel(QStringLiteral("Main Group"), frGroup), "lblMnGr"));
    groups->addWidget(cboMGroup, 1);
    groups->addWidget(named(new QLabel(QStringLiteral("Sub Group"), frGroup), "lblSubGr"));
    groups->addWidget(CboGroup, 1);

    frPrd = named(new QGroupBox(QStringLiteral("Product Details"), this), "frPrd");
    auto* details = new QVBoxLayout(frPrd);
    // Creates CboUnit and CboType among others, so it has to run before the loop near the end of
    // this method that passes both lists to DropDownOnFocus.
    details->addWidget(buildFields(frPrd));
    grids = new ProductGrids(this);
    auto* gridRow = new QHBoxLayout;
    auto* extra = new QVBoxLayout;
    extra->addWidget(named(new QLabel(QStringLiteral("Extra Fields"), frPrd), "lblExtra"));
    extra->addWidget(grids->Fg, 1);
    auto* source = new QVBoxLayout;
    source->addWidget(named(new QLabel(QStringLiteral("Source Of Product :"), frPrd), "lblSource"));
    source->addWidget(grids->fgSource, 1);
    gridRow->addLayout(extra, 1);
    gridRow->addLayout(source, 1);
    details->addLayout(gridRow, 1);
    auto* productButtons = new QHBoxLayout;
    CmdNew = named(new QPushButton(QStringLiteral("&New"), frPrd), "CmdNew");
    CmdEdit = named(new QPushButton(QStringLiteral("&Edit"), frPrd), "CmdEdit");
    CmdDelete = named(new QPushButton(QStringLiteral("&Delete"), frPrd), "CmdDelete");
    CmdSave = named(new QPushButton(QStringLiteral("&Save"), frPrd), "CmdSave");
    CmdSearch = named(new QPushButton(QStringLiteral("Sea&rch"), frPrd), "CmdSearch");
    for (QPushButton* button : {CmdNew, CmdEdit, CmdDelete, CmdSave, CmdSearch})
        productButtons->addWidget(button);
    productButtons->addStretch();
    details->addLayout(productButtons);

    CmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "CmdPrint");
    CmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    CmdClose = named(new QPushButton(QStringLiteral("C&lose"), this), "CmdClose");
    auto* windowButtons = new QHBoxLayout;
    windowButtons->addStretch();
    for (QPushButton* button : {CmdPrint, CmdCancel, CmdClose}) windowButtons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frGroup);
    layout->addWidget(frPrd, 1);
    layout->addLayout(windowButtons);

    // Cancel, Close and Search work whatever the box being left holds.
    for (QPushButton* button : {CmdCancel, CmdClose, CmdSearch})
        button->setFocusPolicy(Qt::NoFocus);
    connect(CmdNew, &QPushButton::clicked, this, &frmFullPrdMst::New_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &frmFullPrdMst::Edit_Click);
    connect(CmdSave, &QPushButton::clicked, this, &frmFullPrdMst::Save_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &frmFullPrdMst::Delete_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &frmFullPrdMst::Search_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &frmFullPrdMst::Print_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &frmFullPrdMst::Cancel_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmFullPrdMst::Close_Click);
    for (QComboBox* list : {cboMGroup, CboGroup, CboUnit, CboType}) platform::DropDownOnFocus(list);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 0, 500, 11910, 7005);
}

// Builds the box with the part boxes, the captioned fields and the number control tick, and
// returns it for the caller to place. The fields are stored in members as they are made, so the
// lists can be filled only after this has run.
QWidget* frmFullPrdMst::buildFields(QWidget* frame) {
    auto* box = new QWidget(frame);
    auto* g = new QGridLayout(box);
    // A locked box (no product being entered) is not checked.
    buildPartBoxes(box, g, [this](int n) { return !cmbPrd[n]->isEnabled(); });
    // Makes a named text box. A limit of 0 or less would keep Qt's own default length; the calls
    // below all give a positive one.
    auto line = [&](const char* name, int limit) {
        QLineEdit* text = named(new QLineEdit(box), QLatin1String(name));
        if (limit > 0) text->setMaxLength(limit);
        return text;
    };
    TxtName = line("TxtName", 200);
    txtCode = line("txtCode", 20);
    TxtMinLvl = line("TxtMinLvl", 20);
    txtMaxLvl = line("txtMaxLvl", 20);
    TxtRecord = line("TxtRecord", 20);
    txtSpec = line("txtSpec", 250);  // PrdSpec holds 250 characters
    CboUnit = named(new QComboBox(box), "CboUnit");
    CboType = named(new QComboBox(box), "CboType");
    // The type is chosen from the list only.
    CboType->installEventFilter(this);
    ChEnbCtrl = named(new QCheckBox(QStringLiteral("Enable Number C&ontrol"), box), "ChEnbCtrl");
    // Label name, caption and field of each cell, in reading order: the position in this list
    // alone decides the place on the grid, so inserting an entry shifts all that follow.
    const QList<std::tuple<const char*, const char*, QWidget*>> rows{
        {"lblName", "Product Name", TxtName},
        {"lblCode", "Product Code", txtCode},
        {"lblUnit", "Unit", CboUnit},
        {"lblType", "Type", CboType},
        {"lblMinLvl", "Min Level", TxtMinLvl},
        {"lblMaxLvl", "Max Level", txtMaxLvl},
        {"lblOrdLvl", "ReOrder Level", TxtRecord},
        {"lblSpec", "Specifications", txtSpec}};
    int at = 0;
    for (const auto& [name, caption, field] : rows) {
        // Two fields share a grid row, starting at row 2. Entry 0 (name) gets row 2, column 0;
        // entry 5 (max level) gets row 2 + 5 / 2 = 4 and column (5 % 2) * 2 = 2, with its field in
        // column 3.
        const int row = 2 + at / 2;
        const int column = (at % 2) * 2;
        g->addWidget(named(new QLabel(QString::fromLatin1(caption), box), QLatin1String(name)), row,
                     column);
        // A field in the right half spans columns 3 to 5, one in the left half only column 1.
        g->addWidget(field, row, column + 1, 1, column == 0 ? 1 : 3);
        ++at;
    }
    // After eight entries at is 8, so the tick box gets row 6, below the last pair in row 5. With
    // an odd number of entries it would land on the row of the last one and overlap its field.
    g->addWidget(ChEnbCtrl, 2 + at / 2, 1);
    RefuseApostrophe(TxtName);
    RefuseApostrophe(txtCode);
    for (QLineEdit* text : {TxtName, txtCode, TxtMinLvl, txtMaxLvl, TxtRecord})
        SelectAllOnEntry(text);
    guardLevelsAndGroups();
    return box;
}

// Fills the lists once, when the screen is built. Each group and unit carries its id as item data,
// which ShowData later searches with findData; an item added without its id could not be selected
// for a stored product.
void frmFullPrdMst::FillLists() {
    for (const char* type : kTypes) CboType->addItem(QString::fromLatin1(type));
    QList<CatalogueMainGroup> catalogue;
    ReadCatalogue(core::ctx().intNewId, &catalogue);
    for (const CatalogueMainGroup& main : catalogue) cboMGroup->addItem(main.name, main.id);
    // With no main group in the catalogue first() would be invalid, so the sub group list is then
    // left unfilled.
    if (!catalogue.isEmpty()) {
        cboMGroup->setCurrentIndex(0);
        fillSubGroups(catalogue.first().id);
    }
    QList<UnitRow> units;
    ListUnits(&units);
    for (const UnitRow& unit : units) CboUnit->addItem(unit.unitName, unit.unitId);
    fillPartLists(5);
}

// ---- Modes -----------------------------------------------------------------------

void frmFullPrdMst::enableOnly(std::initializer_list<QWidget*> controls) {
    core::LockForm(this);
    // The grids' cell editors are separate widgets, so they are hidden explicitly; one left open
    // would stay visible over a grid that is no longer being edited. The casts give the braced
    // list one element type, which the range-for needs.
    for (QWidget* editor :
         {static_cast<QWidget*>(grids->cmbVal), static_cast<QWidget*>(grids->txtGrid),
          static_cast<QWidget*>(grids->txtSGrid), static_cast<QWidget*>(grids->dtpDate),
          static_cast<QWidget*>(grids->cmbAct)})
        editor->hide();
    for (QWidget* control : controls) control->setEnabled(true);
}

// Returns to Idle with no product: the texts are cleared, the lists are set to no choice and the
// ids that belonged to them are zeroed. Texts and ids have to go together, since SavePrd takes the
// parts from partId_ and not from the boxes. Edit, Delete and Save are absent from the enabled
// controls because there is nothing for them to act on.
void frmFullPrdMst::ResetScreen() {
    core::ClearForm(this);
    enableOnly({cboMGroup, CboGroup, CmdPrint, CmdNew, CmdCancel, CmdClose, CmdSearch});
    for (QComboBox* part : cmbPrd) part->setEditText(QString());
    // The lists keep their groups, none chosen: the sub groups stay those of
    // the main group last chosen until another is chosen.
    CboType->setCurrentIndex(-1);
    cboMGroup->setCurrentIndex(-1);
    CboGroup->setCurrentIndex(-1);
    for (qint32& id : partId_) id = 0;
    prdId_ = 0;
    subGroupId_ = mainGroupId_ = 0;
    mainGroupName_.clear();
    subGroupName_.clear();
    grids->LoadExtraFields();
    grids->PrepareNewProduct();
    mode_ = Mode::Idle;
}

// Sets the starting values of a new product from the company's options. With no options text, the
// code box and the number control keep the state they had; type and unit are set in either case.
void frmFullPrdMst::ApplyPrdDefaults() {
    const QString options = core::CompanyNewRes1();
    if (!options.isEmpty()) {
        // No code is generated with option 12 "2": the code is then typed.
        const bool generated = core::ProductCodeGenerationOption(options) != QLatin1String("2");
        // The code box is read-only when codes are generated and the second option is not "0".
        // With "1" and "1" it is locked, with "1" and "0" it can be typed in, and with "2" it is
        // open whatever the second option says.
        txtCode->setReadOnly(generated &&
                             core::ProductCodeEditableOption(options) != QLatin1String("0"));
        ChEnbCtrl->setChecked(
            core::OptionNumber(core::ProductNumberControlDefaultOption(options)) == 1);
    }
    CboType->setCurrentText(QStringLiteral("Finished"));
    // An empty unit list has no entry 0, so the box then stays without a choice.
    if (CboUnit->count() > 0) CboUnit->setCurrentIndex(0);
}

// Starts a new product in the groups now selected. It serves both New_Click and Save_Click; in the
// second case the group lists are disabled but still hold their selection, so products can be
// entered one after another in the same group.
void frmFullPrdMst::BeginNewProduct() {
    mode_ = Mode::New;
    core::UnlockForm(this);
    subGroupId_ = SelectedId(CboGroup);
    mainGroupId_ = SelectedId(cboMGroup);
    mainGroupName_ = cboMGroup->currentText();
    subGroupName_ = CboGroup->currentText();
    // These come after UnlockForm, which would otherwise enable them again. The groups stay fixed
    // during entry because their ids and names were copied into the members just above.
    for (QWidget* control : {static_cast<QWidget*>(CmdNew), static_cast<QWidget*>(CmdEdit),
                             static_cast<QWidget*>(CmdDelete), static_cast<QWidget*>(CboGroup),
                             static_cast<QWidget*>(cboMGroup)})
        control->setEnabled(false);
    prdId_ = 0;
    // The fields are cleared before the defaults are applied; the other way round the clearing
    // would wipe the default type, unit and number control.
    clearProductFields();
    ApplyPrdDefaults();
    // A new product has no stored number control, so the value left by a product shown earlier
    // must not reach the check in SavePrd.
    wasNumberControlled_ = false;
    grids->PrepareNewProduct();
    proposeCode();
    cmbPrd[0]->setFocus();
}

// ---- Groups and parts --------------------------------------------------------------

bool frmFullPrdMst::eventFilter(QObject* watched, QEvent* event) {
    // Swallows key presses that produce a printable character, which would otherwise make the box
    // jump to an entry by its first letters. Arrow keys give no text, and Tab and Enter give
    // control characters, so these still work.
    if (watched == CboType && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty() && typed[0].isPrint()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- New, Edit, Search -----------------------------------------------------------

void frmFullPrdMst::New_Click() {
    // Both lists have to hold a choice, because BeginNewProduct takes the group ids from them
    // without checking. After ResetScreen both are at -1, so this is the usual case right after
    // Cancel.
    if (cboMGroup->currentIndex() < 0 || CboGroup->currentIndex() < 0) {
        MsgBox(QStringLiteral("Select Main Group And sub Group to add products."),
               platform::vbInformation, kValidation);
        cboMGroup->setFocus();
        return;
    }
    BeginNewProduct();
}

// Opens the product on display for changes; prdId_ and the fields are those ShowData loaded, and
// nothing is read again here. Search, New and Delete are disabled so that prdId_ cannot change
// under the edit, which leaves Save, Cancel and Close as the ways on.
void frmFullPrdMst::Edit_Click() {
    mode_ = Mode::Editing;
    core::UnlockForm(this);
    for (QWidget* control : {static_cast<QWidget*>(cboMGroup), static_cast<QWidget*>(CboGroup),
                             static_cast<QWidget*>(CmdNew), static_cast<QWidget*>(CmdEdit),
                             static_cast<QWidget*>(CmdSearch), static_cast<QWidget*>(CmdPrint),
                             static_cast<QWidget*>(CmdDelete)})
        control->setEnabled(false);
    cmbPrd[0]->setFocus();
}

// A result of 0 or less leaves the screen exactly as it was. Otherwise only the sign of the result
// counts here: ShowData takes the product id from the shared context.
void frmFullPrdMst::Search_Click() {
    if (search::SearchProductWithRates(this) <= 0) return;
    CboGroup->setEnabled(false);
    cboMGroup->setEnabled(false);
    CmdSave->setEnabled(false);
    ShowData();
}

void frmFullPrdMst::ShowData() {
    // Takes the focus out of the entry boxes before they are locked. The button's NoFocus policy
    // only governs Tab and mouse clicks, so setFocus still works on it.
    CmdSearch->setFocus();
    enableOnly({cboMGroup, CboGroup, CmdPrint, CmdNew, CmdCancel, CmdClose, CmdSearch});
    prdId_ = core::ctx().lngSrchPrdId;
    ProductEntry stored;
    bool found = false;
    ReadProductEntry(prdId_, &stored, &found);
    if (found) {
        const ProductPlace place = PlaceOfProduct(prdId_);
        subGroupId_ = place.subGroupId;
        mainGroupId_ = place.mainGroupId;
        cboMGroup->setCurrentIndex(cboMGroup->findData(mainGroupId_));
        // The sub groups of this main group have to be in the list before the sub group is looked
        // up. An id that is not in a list gives -1 from findData, which shows as no choice.
        fillSubGroups(mainGroupId_);
        CboGroup->setCurrentIndex(CboGroup->findData(subGroupId_));
        mainGroupName_ = cboMGroup->currentText();
        subGroupName_ = CboGroup->currentText();
        CboUnit->setCurrentIndex(CboUnit->findData(stored.unit1Id));
        showProductFields(stored);
        grids->LoadProduct(prdId_);
    }
    // enableOnly has just enabled the group lists, so they are disabled again: a displayed
    // product's group is not chosen here.
    CboGroup->setEnabled(false);
    cboMGroup->setEnabled(false);
    for (QPushButton* button : {CmdNew, CmdEdit, CmdDelete}) button->setEnabled(true);
    mode_ = Mode::Viewing;
}

// ---- Save ----------------------------------------------------------------------------

void frmFullPrdMst::Save_Click() {
    if (!SavePrd()) return;
    RequeryProductLists();
    BeginNewProduct();
}

// Builds the entry in layers: the stored row when editing, then the screen's values over it, then
// the five part ids. Reading the stored row later would overwrite what was typed. Any false return
// keeps the caller from starting a new product.
bool frmFullPrdMst::SavePrd() {
    const core::WorkingContext& c = core::ctx();
    const bool editing = mode_ == Mode::Editing;
    ProductEntry entry;
    bool found = false;
    // A changed product keeps the columns this screen does not show.
    if (editing) ReadProductEntry(prdId_, &entry, &found);
    entry.prdId = editing ? prdId_ : 0;
    entry.name = TxtName->text();
    readProductFields(&entry);
    for (int n = 0; n < 5; ++n) entry.partIds[n] = partId_[n];
    if (const EntryRefusal refusal = CheckProductEntry(entry, c.intNewId); refusal.refused())
        return refuse(refusal);
    for (QWidget* editor :
         {static_cast<QWidget*>(grids->cmbVal), static_cast<QWidget*>(grids->txtSGrid),
          static_cast<QWidget*>(grids->cmbAct)})
        editor->hide();
    // Only switching number control off on a changed product is checked. If it was on when loaded,
    // the tick is now gone and CanClearNumberControl says no, the save stops before anything is
    // written; switching it on passes straight through.
    if (editing && wasNumberControlled_ && !entry.numberControl && !CanClearNumberControl(prdId_)) {
        MsgBox(QStringLiteral("Transactions found for product. Can not remove Product Control."),
               platform::vbInformation, kValidation);
        return false;
    }
    return saveWithGrids(&entry);
}

// ---- Delete --------------------------------------------------------------------------

bool frmFullPrdMst::CanDeletePrd() {
    const ProductUsage usage = CheckProductUsage(prdId_, core::ctx().intNewId);
    switch (usage.verdict) {
        case ProductUsage::Free:
            return true;
        case ProductUsage::YearFileMissing:
            MsgBox(QStringLiteral("File ") + usage.dbName + QStringLiteral(" not found"),
                   platform::vbCritical, QStringLiteral("validation Message"));
            return false;
        default:
            MsgBox(QStringLiteral("There are some transactions for this product, therefore it can "
                                  "not be deleted."),
                   platform::vbCritical, QStringLiteral("Message"));
            return false;
    }
}

// Usage is checked before the question is asked, so nobody confirms a deletion that is then
// refused. The second button, No, is the default, so a stray Enter does not delete. If the
// deletion fails the product stays on display; after success the screen returns to Idle.
void frmFullPrdMst::Delete_Click() {
    if (!CanDeletePrd()) return;
    if (MsgBox(QStringLiteral("Are you sure to delete this product?"),
               platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
               QStringLiteral("Confirmation Message")) != platform::vbYes)
        return;
    if (const db::Result deleted = DeleteProduct(prdId_, core::ctx().intNewId); !deleted) {
        TellProductSaveFailure(deleted.error(), false);
        return;
    }
    MsgBox(QStringLiteral("Product Deleted"), platform::vbInformation,
           QStringLiteral("Deletion Message"));
    ResetScreen();
}

// ---- Print, Cancel, Close --------------------------------------------------------------

void frmFullPrdMst::Print_Click() {
    // Set before the report screen is opened, so that the value is already in the shared context
    // while that screen starts up.
    core::ctx().intDocId = 2;
    core::OpenScreenByName(QStringLiteral("RptPrdMst"));
}

void frmFullPrdMst::Cancel_Click() {
    ResetScreen();
    // Works only after ResetScreen, which enables the list again; a disabled widget does not take
    // the focus.
    cboMGroup->setFocus();
}

void frmFullPrdMst::Close_Click() {
    if (MsgBox(QStringLiteral("Are you sure to quit?"),
               platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
               QStringLiteral("Exit Message")) == platform::vbYes)
        close();
}

}  // namespace products
