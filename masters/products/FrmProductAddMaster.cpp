/*
 * Runs the product entry dialog in a full and a small layout, to add a product or change one. The
 * constructor builds all the controls, hides those the small layout lacks, and has load fill the
 * lists, the company defaults and then an empty or the stored product. Saving collects the
 * controls into a ProductEntry, checks it, writes it, and turns the dialog to adding the next
 * product. blnAdd decides whether a save creates or changes, and blnAddOk records that a save
 * succeeded.
 */
#include "masters/products/FrmProductAddMaster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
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
#include "masters/products/ProductGrids.h"
#include "masters/products/catalogue.h"
#include "masters/products/product_entry.h"
#include "masters/products/product_master_rules.h"
#include "masters/products/product_record.h"
#include "masters/products/text_boxes.h"
#include "masters/products/unit_records.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace products {

using platform::MsgBox;

namespace {

FrmProductAddMaster::Responder& heldResponder() {
    static FrmProductAddMaster::Responder answer;
    return answer;
}

template <typename T>
T* named(T* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

}  // namespace

// The plain constructor means the full layout; the small form passes its layout to the constructor
// below.
FrmProductAddMaster::FrmProductAddMaster(bool add, qint32 intId, qint32 subGroupId, QWidget* parent)
    : FrmProductAddMaster(Layout::Full, add, intId, subGroupId, parent) {}

FrmProductAddMaster::FrmProductAddMaster(Layout layout, bool add, qint32 intId, qint32 subGroupId,
                                         QWidget* parent)
    : QDialog(parent), ProductForm(this), blnAdd(add), layout_(layout), intId_(intId) {
    subGroupId_ = subGroupId;
    proposeOnEverySubGroup_ = isSmall();
    buildControls();
    // Hiding needs the finished controls, and load needs to know which layout it fills, so the
    // three steps keep this order.
    if (isSmall()) hideMissingControls();
    load();
}

// The sub group must be settled first, since FillPrdLists uses it to choose the entries in both
// group boxes. The company defaults come before the product is shown, so that stored values
// replace them and not the other way round.
void FrmProductAddMaster::load() {
    if (!blnAdd) {
        // The product's own sub group, whatever node the caller named.
        ProductEntry stored;
        bool found = false;
        // If the product is not found, the sub group given by the caller stays in use.
        if (ReadProductEntry(intId_, &stored, &found) && found) subGroupId_ = stored.prdGrpId;
    }
    FillPrdLists();
    SetupPrdControls();
    ApplyPrdDefaults();
    blnAddOk = false;
    if (blnAdd) {
        ClearPrdFields();
        if (CboUnit->count() > 0) CboUnit->setCurrentIndex(0);
        CboType->setCurrentText(QStringLiteral("Finished"));
        proposeCode();
        // The small form hides this grid, so its extra fields are not loaded.
        if (!isSmall()) grids->LoadExtraFields();
        grids->PrepareNewProduct();
    } else {
        // Reads the lock ApplyPrdDefaults has just set: for an existing product a locked code also
        // locks both group boxes.
        const bool locked = txtCode->isReadOnly();
        CboGroup->setEnabled(!locked);
        cboMGroup->setEnabled(!locked);
        TxtDisplay();
    }
}

void FrmProductAddMaster::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

bool FrmProductAddMaster::ShowModal() {
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
    // Stays true once a product was saved, so cancelling the next, empty entry still tells the
    // caller that something changed.
    return blnAddOk;
}

void FrmProductAddMaster::buildControls() {
    setObjectName(QStringLiteral("FrmProductAddMaster"));
    setWindowTitle(QStringLiteral("Add/Edit Product Add Master"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFields());
    grids = new ProductGrids(this);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(grids->Fg, 1);
    auto* sourceColumn = new QVBoxLayout;
    sourceColumn->addWidget(
        named(new QLabel(QStringLiteral("Source/Supplier Of Product :"), this), "lblSource"));
    sourceColumn->addWidget(grids->fgSource, 1);
    gridRow->addLayout(sourceColumn, 1);
    layout->addLayout(gridRow, 1);
    CmdSave = named(
        new QPushButton(isSmall() ? QStringLiteral("&Save") : QStringLiteral("&Save (F12)"), this),
        "CmdSave");
    CmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    // Keeps Enter from pressing a button of the dialog, since Enter moves between the fields.
    CmdSave->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);
    connect(CmdSave, &QPushButton::clicked, this, &FrmProductAddMaster::Save_Click);
    // Cancel closes at once, whatever a box being left holds.
    CmdCancel->setFocusPolicy(Qt::NoFocus);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 500, 500, 11370, isSmall() ? 5745 : 7830);
}

// The small form keeps the controls it shares with the full one and hides
// the others, whose values it neither shows nor writes.
void FrmProductAddMaster::hideMissingControls() {
    // Replaces the name given in buildControls, so the two layouts can be told apart by object
    // name.
    setObjectName(QStringLiteral("FrmPrdAddSmall"));
    QList<QWidget*> missing{TxtName, cboUnit2, txtConv, txtNameOL, txtSpecOL, grids->Fg};
    // Only the first part box remains, and SaveSmallPrd takes the product's name from it.
    for (int n = 1; n < 5; ++n) missing << cmbPrd[n] << lbl[n];
    // These labels have no members of their own and are found by the object names buildFields gave
    // them. A name that finds nothing yields null, which the loop below skips.
    for (const char* label : {"lblName", "Label1", "Label2", "Label3", "Label4"})
        missing << findChild<QWidget*>(QLatin1String(label));
    for (QWidget* control : missing)
        if (control) control->hide();
    if (auto* unit = findChild<QLabel*>(QStringLiteral("lblUnit")))
        unit->setText(QStringLiteral("Unit"));
    // Locked to begin with. ApplyPrdDefaults changes this only when the company has options, so
    // without them the code stays locked.
    txtCode->setReadOnly(true);
}

QWidget* FrmProductAddMaster::buildFields() {
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    // A box that loses its focus because the dialog closes is not checked.
    buildPartBoxes(box, g, [this](int) { return closing_ || isSmall(); });
    // The controls are created as children of the inner box and named in the same step.
    auto line = [&](const char* name) { return named(new QLineEdit(box), name); };
    auto combo = [&](const char* name) { return named(new QComboBox(box), name); };
    TxtName = line("TxtName");
    txtCode = line("txtCode");
    cboMGroup = combo("cboMGroup");
    CboGroup = combo("CboGroup");
    CboType = combo("CboType");
    CboUnit = combo("CboUnit");
    cboUnit2 = combo("cboUnit2");
    txtConv = line("txtConv");
    TxtMinLvl = line("TxtMinLvl");
    txtMaxLvl = line("txtMaxLvl");
    TxtRecord = line("TxtRecord");
    txtSpec = line("txtSpec");
    txtNameOL = line("txtNameOL");
    txtSpecOL = line("txtSpecOL");
    ChEnbCtrl = named(new QCheckBox(QStringLiteral("Enable &Number Control"), box), "ChEnbCtrl");
    // Each row holds the label's object name, its caption and its field. The order decides the
    // place in the grid, and hideMissingControls depends on the label names.
    const QList<std::pair<const char*, std::pair<const char*, QWidget*>>> rows{
        {"lblName", {"Name", TxtName}},
        {"lblCode", {"Code", txtCode}},
        {"lblMnGr", {"Main Group", cboMGroup}},
        {"lblSubGr", {"Sub Group", CboGroup}},
        {"lblType", {"Type", CboType}},
        {"lblUnit", {"Unit-1", CboUnit}},
        {"Label1", {"Unit-2", cboUnit2}},
        {"Label2", {"Conversion", txtConv}},
        {"lblMinLvl", {"Min Level", TxtMinLvl}},
        {"lblMaxLvl", {"Max Level", txtMaxLvl}},
        {"lblOrdLvl", {"Reorder Qty", TxtRecord}},
        {"lblSpec", {"Specifications", txtSpec}},
        {"Label4", {"Name second lang", txtNameOL}},
        {"Label3", {"Spec second lang", txtSpecOL}}};
    int at = 0;
    for (const auto& [label, field] : rows) {
        // Two fields share a grid row, starting at row 2. Field 0 goes to row 2 with its label in
        // column 0; field 5 goes to row 2 + 5 / 2 = 4 with its label in column 2. Right-hand
        // fields span four columns.
        const int row = 2 + at / 2;
        const int column = (at % 2) * 2;
        g->addWidget(named(new QLabel(QString::fromLatin1(field.first), box), label), row, column);
        g->addWidget(field.second, row, column + 1, 1, column == 0 ? 1 : 4);
        ++at;
    }
    // Rounding up puts the check box below the last row even if the number of fields is odd; with
    // the present 14 it lands in row 2 + 15 / 2 = 9.
    g->addWidget(ChEnbCtrl, 2 + (at + 1) / 2, 1);
    for (QComboBox* list : {cboMGroup, CboGroup, CboType, CboUnit, cboUnit2})
        platform::DropDownOnFocus(list);
    RefuseApostrophe(TxtName);
    RefuseApostrophe(txtCode);
    for (QLineEdit* text :
         {txtCode, TxtName, TxtMinLvl, txtMaxLvl, TxtRecord, txtConv, txtNameOL, txtSpecOL})
        SelectAllOnEntry(text);
    // Comes after the controls it concerns have been created.
    guardLevelsAndGroups();
    return box;
}

void FrmProductAddMaster::FillPrdLists() {
    for (const ProductType& type : ProductTypes()) CboType->addItem(type.caption);
    CboType->setCurrentText(QStringLiteral("Finished"));
    QList<CatalogueMainGroup> catalogue;
    ReadCatalogue(core::ctx().intNewId, &catalogue);
    // The main group is not passed in but found through the sub group. If no main group owns it
    // this stays 0, and a findData without a match returns -1, which leaves the box without a
    // choice.
    qint32 mainGroupId = 0;
    for (const CatalogueMainGroup& main : catalogue) {
        cboMGroup->addItem(main.name, main.id);
        for (const CatalogueSubGroup& sub : main.subGroups)
            if (sub.id == subGroupId_) {
                mainGroupId = main.id;
                mainGroupName_ = main.name;
                subGroupName_ = sub.name;
            }
    }
    cboMGroup->setCurrentIndex(cboMGroup->findData(mainGroupId));
    // The sub group box has to be filled for this main group before its entry can be looked up.
    fillSubGroups(mainGroupId);
    CboGroup->setCurrentIndex(CboGroup->findData(subGroupId_));
    QList<UnitRow> units;
    ListUnits(&units);
    for (const UnitRow& unit : units) {
        // Both unit boxes offer the same units, with the id as item data.
        CboUnit->addItem(unit.unitName, unit.unitId);
        cboUnit2->addItem(unit.unitName, unit.unitId);
    }
    // Only the full form tells the user that units are missing. On the small form an empty list
    // simply leaves the box without a choice.
    if (units.isEmpty() && !isSmall())
        MsgBox(QStringLiteral("Please enter at least one unit in unit master then proceed"),
               platform::vbExclamation, QStringLiteral("Help message"));
    else
        CboUnit->setCurrentIndex(0);
    // The small form uses the first part list alone.
    fillPartLists(isSmall() ? 1 : 5);
}

void FrmProductAddMaster::SetupPrdControls() {
    // The second-language boxes write in the company's working font.
    const core::WorkingContext& c = core::ctx();
    for (QLineEdit* text : {txtNameOL, txtSpecOL}) {
        QFont font = text->font();
        // An empty font name or a size of 0 keeps what the box already has.
        if (!c.strFontName.isEmpty()) font.setFamily(c.strFontName);
        if (c.intFontSize > 0) font.setPointSize(c.intFontSize);
        font.setBold(c.intFontBold != 0);
        font.setItalic(c.intFontItalic != 0);
        text->setFont(font);
        // Only a value that reads as the number 1 aligns to the right; empty text counts as 0 and
        // aligns left.
        text->setAlignment(platform::vb::Val(c.strRightToLeft.trimmed()) == 1 ? Qt::AlignRight
                                                                              : Qt::AlignLeft);
    }
    TxtName->setMaxLength(200);
    for (QLineEdit* text : {txtCode, txtMaxLvl, TxtMinLvl, TxtRecord}) text->setMaxLength(20);
}

// Runs at loading and again after each save. Without company options the code lock and the number
// control box are left as they are.
void FrmProductAddMaster::ApplyPrdDefaults() {
    const QString options = core::CompanyNewRes1();
    if (!options.isEmpty()) {
        codeGeneration_ = core::ProductCodeGenerationOption(options);
        // An editable option of "0" leaves the code open in both layouts. With another value the
        // small form locks it, and the full form locks it unless the generation option is "2". So
        // generation "1" with editable "0" is open, and generation "1" with editable "1" is
        // locked.
        const QString editable = core::ProductCodeEditableOption(options);
        // The small form locks the code by the code option alone.
        txtCode->setReadOnly((isSmall() || codeGeneration_ != QLatin1String("2")) &&
                             editable != QLatin1String("0"));
        // Kept apart from the check box, because saving passes it to CheckConversionAndControl
        // together with what the user has ticked since.
        wasNumberControlled_ =
            core::OptionNumber(core::ProductNumberControlDefaultOption(options)) == 1;
        ChEnbCtrl->setChecked(wasNumberControlled_);
    }
    CboType->setCurrentText(QStringLiteral("Finished"));
    if (CboUnit->count() > 0) CboUnit->setCurrentIndex(0);
}

// Leaves the second-language texts alone; AfterPrdSave clears those itself.
void FrmProductAddMaster::ClearPrdFields() {
    for (QComboBox* part : cmbPrd) part->setCurrentIndex(-1);
    clearProductFields();
    txtConv->clear();
    cboUnit2->setCurrentIndex(-1);
}

void FrmProductAddMaster::TxtDisplay() {
    ProductEntry stored;
    bool found = false;
    ReadProductEntry(intId_, &stored, &found);
    // If the product is not found, the fields keep the defaults set before.
    if (!found) return;
    core::SelCboItem(CboUnit, stored.unit1Id, QString());
    core::SelCboItem(cboUnit2, stored.unit2Id, QString());
    showProductFields(stored);
    txtConv->setText(stored.conversion);
    txtNameOL->setText(stored.nameOL);
    txtSpecOL->setText(stored.specOL);
    grids->LoadProduct(intId_);
}

// The flag must be set before the dialog hides, because hiding takes the focus from the current
// box and the part boxes ask closing_ whether to check their text. Cancel and Esc both come
// through here.
void FrmProductAddMaster::done(int result) {
    closing_ = true;
    QDialog::done(result);
}

void FrmProductAddMaster::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F12 && !isSmall()) {
        // Going through the button gives F12 the same path as a click, and no effect while the
        // button is disabled.
        CmdSave->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmProductAddMaster::Save_Click() {
    // After a refusal or a failed save the method ends here, so the entry stays on screen to be
    // corrected.
    if (!(isSmall() ? SaveSmallPrd() : SavePrd())) return;
    RequeryProductLists();
    AfterPrdSave();
}

bool FrmProductAddMaster::SavePrd() {
    const core::WorkingContext& c = core::ctx();
    ProductEntry entry;
    // Id 0 goes with a new product. Since blnAdd turns true after a save, the next save cannot
    // overwrite the product just changed.
    entry.prdId = blnAdd ? 0 : intId_;
    entry.name = TxtName->text();
    readProductFields(&entry);
    entry.unit2Id = SelectedId(cboUnit2);
    entry.conversion = txtConv->text();
    for (int n = 0; n < 5; ++n) entry.partIds[n] = partId_[n];
    entry.nameOL = txtNameOL->text();
    entry.specOL = txtSpecOL->text();
    // The general checks come first and the first refusal ends the save, so the user deals with
    // one problem at a time.
    if (const EntryRefusal first = CheckProductEntry(entry, c.intNewId); first.refused())
        return refuse(first);
    // Needs both the new entry and the earlier number control setting, because it judges the
    // change between them.
    if (const EntryRefusal more =
            CheckConversionAndControl(entry, wasNumberControlled_, c.intNewId, c.intOldId);
        more.refused())
        return refuse(more);
    // The grids are saved with the entry, and blnAddOk is set only when that succeeded.
    if (!saveWithGrids(&entry)) return false;
    blnAddOk = true;
    return true;
}

bool FrmProductAddMaster::SaveSmallPrd() {
    const core::WorkingContext& c = core::ctx();
    ProductEntry entry;
    entry.prdId = blnAdd ? 0 : intId_;
    // The part box is the name field of this form, and spaces around the name are cut off. The
    // second unit, conversion and second-language fields are hidden here and not read into the
    // entry.
    entry.name = platform::vb::Trim(cmbPrd[0]->currentText());
    readProductFields(&entry);
    if (const EntryRefusal first = CheckSmallProductEntry(entry, c.intNewId); first.refused())
        return refuse(first);
    // Only taking number control away is checked here.
    if (!entry.numberControl)
        if (const EntryRefusal more =
                CheckConversionAndControl(entry, wasNumberControlled_, c.intNewId, c.intOldId);
            more.refused())
            return refuse(more);
    // The grids are checked before anything is written, and only then are the supplier rows taken
    // over.
    if (!grids->ValidatePrdGrids()) return false;
    entry.suppliers = grids->SupplierRows();
    // Both start false and are set by the save; with its result they let TellProductSaveOutcome
    // choose the message and say whether the save counts.
    bool notBegun = false;
    bool codesKeptOldName = false;
    const platform::db::Result saved =
        SaveSmallProductEntry(entry, c.intNewId, c.intLocId, &notBegun, &codesKeptOldName);
    if (!TellProductSaveOutcome(saved, notBegun, codesKeptOldName)) return false;
    blnAddOk = true;
    // The list entry holds at most 40 characters: a name of 55 appears with its first 40, while
    // the product list below gets the whole name.
    cmbPrd[0]->addItem(entry.name.left(40));
    core::AddPrdToCbo(entry.prdId, entry.name);
    return true;
}

// Makes the dialog ready for another product, even when it was opened to change one.
void FrmProductAddMaster::AfterPrdSave() {
    blnAdd = true;
    // load may have locked the group boxes for an existing product; a new one needs them open.
    CboGroup->setEnabled(true);
    cboMGroup->setEnabled(true);
    ClearPrdFields();
    // Clearing comes first, so the defaults set here are not wiped again.
    ApplyPrdDefaults();
    // The next product starts without the last one's second-language texts.
    txtNameOL->clear();
    txtSpecOL->clear();
    grids->PrepareNewProduct();
    proposeCode();
    // Typing goes on in the first part box, which both layouts show.
    cmbPrd[0]->setFocus();
}

}  // namespace products
