/*
 * Lists the stored schemes and lets the user show, enter, change, save and delete one of them. A
 * chosen list row sets lngSchmId, from which the header and then the discount rows or value slabs
 * are read into the controls. New and Edit unlock those same controls. Save checks them, gathers a
 * header, a discount detail and the slabs, and hands these to the scheme tables. Group choices
 * travel as ids in the combos' tags rather than as text, and filling_ keeps the combos' change
 * signals quiet while code refills them. lngSchmId is 0 when no stored scheme is on screen.
 */
#include "schemes/ui/FrmSchExplNew.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/name_checks.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/product_combos.h"
#include "core/ui/progress_bar.h"
#include "core/ui/typed_character.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "schemes/points_recalc.h"
#include "schemes/product_lists.h"
#include "schemes/scheme_tables.h"
#include "schemes/ui/FrmPrdMstPnts.h"
#include "schemes/ui/scheme_grids.h"

namespace schemes::ui {

using platform::MsgBox;

namespace {

const QString kMessage = QStringLiteral("Message");

// A figure box as checked before the save (see figuresTaken).
double figure(const QLineEdit* box) {
    // ReadTypedNumber's verdict on the text is dropped here and only the number is kept, so
    // anything bound for the tables has to pass figuresTaken first. ValidateScheme sees to that
    // before its own first use of figure.
    return core::ReadTypedNumber(box->text()).value;
}
// The order has to match both the header labels in buildControls and the texts PopSchmList gives
// each row. kSchemeId is a hidden column that carries the key which ShowScheme and CmdDelete_Click
// read back.
enum ListCol : int { kSrNo = 0, kName, kFrom, kTo, kStatus, kSchemeId };

// Hands the control back in its own type, so that creating, naming and storing it fit in one
// expression.
template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

QDateEdit* datePicker(const char* name, QWidget* parent) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are tested.
bool isEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The characters with codes 46 to 57 (point, slash, digits).
bool isAmountChar(const QString& text) {
    return text.size() == 1 && text[0].unicode() >= 46 && text[0].unicode() <= 57;
}

QString ListDate(const QString& stored) {
    return platform::vb::ParseStoredDate(stored).date().toString(QStringLiteral("dd-MM-yyyy"));
}

// An empty tag reads as 0, which the callers take as "no group chosen". Real ids are tested with >
// 0.
qint32 TagId(const QWidget* control) {
    return platform::Tag(control).toInt();
}

}  // namespace

// The order matters: connectControls needs the control pointers that buildControls sets, and
// Form_Load uses the grid helpers that are created at the end of buildControls.
FrmSchExplNew::FrmSchExplNew(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmSchExplNew"));
    setWindowTitle(QStringLiteral("Scheme Explorer"));
    buildControls();
    connectControls();
    Form_Load();
}

void FrmSchExplNew::buildControls() {
    LVWSchm = named(new QTreeWidget(this), "LVWSchm");
    LVWSchm->setRootIsDecorated(false);
    LVWSchm->setAllColumnsShowFocus(true);
    LVWSchm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVWSchm->setHeaderLabels({QStringLiteral("SrNo"), QStringLiteral("Scheme Name"),
                              QStringLiteral("From Date"), QStringLiteral("To Date"),
                              QStringLiteral("Status"), QStringLiteral("SchemeId")});
    const int widths[] = {600, 1500, 1000, 1000, 900};
    // Sets widths for the five visible columns only. The sixth, the scheme id, is hidden just
    // below.
    for (int col = 0; col < 5; ++col)
        LVWSchm->setColumnWidth(col, platform::TwipsToPixels(widths[col]));
    LVWSchm->setColumnHidden(kSchemeId, true);

    auto* right = new QVBoxLayout;
    right->addWidget(buildHeader());
    right->addWidget(buildProductsFrame(), 1);
    right->addWidget(buildSlabFrame(), 1);
    right->addWidget(buildPointsFrame(), 1);
    right->addWidget(buildButtons());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(LVWSchm, 2);
    layout->addLayout(right, 3);
    // The grid editors lie over the grids, children of the screen.
    TxtPGrid = named(new platform::GridCellEditor(FgPrd, this), "TxtPGrid");
    CboPrd = named(new platform::GridComboEditor(FgPrd, this), "CboPrd");
    txtGrid = named(new platform::GridCellEditor(Fg, this), "txtGrid");
    // The two entry helpers take the grids and their editors as arguments, so they can only be
    // made once the frames and the editors above exist.
    productGrid_ = new ProductGridEntry(FgPrd, TxtPGrid, CboPrd, this);
    slabGrid_ = new SlabGridEntry(Fg, txtGrid, this);
}

QWidget* FrmSchExplNew::buildHeader() {
    auto* box = new QWidget(this);
    TxtName = named(new QLineEdit(box), "TxtName");
    TxtName->setMaxLength(30);
    CboSchType = named(new QComboBox(box), "CboSchType");
    CboSubType = named(new QComboBox(box), "CboSubType");
    LblSubType = named(new QLabel(QStringLiteral("Sub Type :"), box), "LblSubType");
    DTPFrDt = datePicker("DTPFrDt", box);
    DTPToDt = datePicker("DTPToDt", box);
    OptAct = named(new QRadioButton(QStringLiteral("&Activate"), box), "OptAct");
    OptDAct = named(new QRadioButton(QStringLiteral("DeActiva&te"), box), "OptDAct");
    DTPDate = datePicker("DTPDate", box);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Scheme Name :"), box), 0, 0);
    grid->addWidget(TxtName, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Scheme Type :"), box), 1, 0);
    grid->addWidget(CboSchType, 1, 1);
    grid->addWidget(LblSubType, 1, 2);
    grid->addWidget(CboSubType, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Scheme From :"), box), 2, 0);
    grid->addWidget(DTPFrDt, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("To :"), box), 2, 2);
    grid->addWidget(DTPToDt, 2, 3);
    grid->addWidget(OptAct, 3, 0);
    grid->addWidget(OptDAct, 3, 1);
    grid->addWidget(DTPDate, 3, 2);
    return box;
}

QWidget* FrmSchExplNew::buildProductsFrame() {
    FrPrd = named(new QGroupBox(QStringLiteral("Products"), this), "FrPrd");
    CboMnGr = named(new QComboBox(FrPrd), "CboMnGr");
    CboSubGr = named(new QComboBox(FrPrd), "CboSubGr");
    // The user may type a group name, and NoInsert keeps Enter from adding that text to the list
    // as a new item. The typed name is turned into an id later, by the Validate methods when the
    // focus leaves.
    for (QComboBox* box : {CboMnGr, CboSubGr}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
    }
    TxtDiscRate = named(new QLineEdit(FrPrd), "TxtDiscRate");
    TxtDiscVal = named(new QLineEdit(FrPrd), "TxtDiscVal");
    cmdShow = named(new QPushButton(QStringLiteral("S&how"), FrPrd), "cmdShow");
    FgPrd = named(new platform::FlexGrid(FrPrd), "FgPrd");
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Main Group :"), FrPrd), 0, 0);
    fields->addWidget(CboMnGr, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Sub Group :"), FrPrd), 0, 2);
    fields->addWidget(CboSubGr, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Disc. Rate :"), FrPrd), 1, 0);
    fields->addWidget(TxtDiscRate, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Value :"), FrPrd), 1, 2);
    fields->addWidget(TxtDiscVal, 1, 3);
    fields->addWidget(cmdShow, 1, 4);
    auto* layout = new QVBoxLayout(FrPrd);
    layout->addLayout(fields);
    layout->addWidget(FgPrd, 1);
    return FrPrd;
}

QWidget* FrmSchExplNew::buildSlabFrame() {
    FrSlab = named(new QGroupBox(QStringLiteral("Product Value Slab"), this), "FrSlab");
    Fg = named(new platform::FlexGrid(FrSlab), "Fg");
    auto* layout = new QVBoxLayout(FrSlab);
    layout->addWidget(Fg);
    return FrSlab;
}

QWidget* FrmSchExplNew::buildPointsFrame() {
    FrPnts = named(new QGroupBox(QStringLiteral("Document Points"), this), "FrPnts");
    txtAmt = named(new QLineEdit(FrPnts), "txtAmt");
    TxtRDVal = named(new QLineEdit(FrPnts), "TxtRDVal");
    TxtQty = named(new QLineEdit(FrPnts), "TxtQty");
    TxtPnts = named(new QLineEdit(FrPnts), "TxtPnts");
    LblQty = named(new QLabel(QStringLiteral("Quantity :"), FrPnts), "LblQty");
    LblPnts = named(new QLabel(QStringLiteral("Points :"), FrPnts), "LblPnts");
    CmdDefPnts = named(new QPushButton(QStringLiteral("Define &Points for Products ..."), FrPnts),
                       "CmdDefPnts");
    CmdReCalPnts =
        named(new QPushButton(QStringLiteral("ReCalculate Points ..."), FrPnts), "CmdReCalPnts");
    pg = named(new QProgressBar(FrPnts), "pg");
    auto* grid = new QGridLayout(FrPnts);
    grid->addWidget(new QLabel(QStringLiteral("1 Point = Amount"), FrPnts), 0, 0);
    grid->addWidget(txtAmt, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Redeem Value of 1 Point"), FrPnts), 1, 0);
    grid->addWidget(TxtRDVal, 1, 1);
    grid->addWidget(LblQty, 2, 0);
    grid->addWidget(TxtQty, 2, 1);
    grid->addWidget(LblPnts, 3, 0);
    grid->addWidget(TxtPnts, 3, 1);
    grid->addWidget(CmdDefPnts, 4, 0, 1, 2);
    grid->addWidget(CmdReCalPnts, 5, 0);
    grid->addWidget(pg, 5, 1);
    return FrPnts;
}

QWidget* FrmSchExplNew::buildButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    const std::pair<QPushButton**, std::pair<const char*, const char*>> buttons[] = {
        {&CmdNew, {"CmdNew", "&New"}},          {&CmdEdit, {"CmdEdit", "&Edit"}},
        {&CmdDelete, {"CmdDelete", "&Delete"}}, {&CmdSave, {"CmdSave", "&Save"}},
        {&CmdCancel, {"CmdCancel", "&Cancel"}}, {&CmdClose, {"CmdClose", "C&lose"}}};
    // member is the address of one of the button fields, so the assignment through it fills
    // CmdNew, CmdEdit and the rest. The row shows the buttons in table order.
    for (const auto& [member, text] : buttons) {
        *member = named(new QPushButton(QString::fromLatin1(text.second), box), text.first);
        (*member)->setAutoDefault(false);
        row->addWidget(*member);
    }
    return box;
}

void FrmSchExplNew::connectControls() {
    connect(CmdNew, &QPushButton::clicked, this, [this] { CmdNew_Click(); });
    connect(CmdEdit, &QPushButton::clicked, this, [this] { CmdEdit_Click(); });
    connect(CmdDelete, &QPushButton::clicked, this, [this] { CmdDelete_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(CmdDefPnts, &QPushButton::clicked, this, [this] { CmdDefPnts_Click(); });
    connect(CmdReCalPnts, &QPushButton::clicked, this, [this] { CmdReCalPnts_Click(); });
    connect(LVWSchm, &QTreeWidget::itemClicked, this, [this] { LVWSchm_Click(); });
    // setCurrentIndex, clear and addItem emit the same signal as a user's choice. Without the
    // filling_ test, every refill from code would rebuild the sub types and switch frames halfway
    // through.
    connect(CboSchType, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) FillSubTypes();
    });
    connect(CboSubType, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) CboSubType_Validate();
    });
    // eventFilter sees events only of the controls listed here: key presses of the figure boxes,
    // key releases of the list, and the loss of focus of the group combos and date pickers.
    // TxtName must stay out, as the key filter would refuse letters in it.
    for (QWidget* control : {static_cast<QWidget*>(LVWSchm), static_cast<QWidget*>(CboMnGr),
                             static_cast<QWidget*>(CboSubGr), static_cast<QWidget*>(DTPFrDt),
                             static_cast<QWidget*>(DTPToDt), static_cast<QWidget*>(TxtDiscRate),
                             static_cast<QWidget*>(TxtDiscVal), static_cast<QWidget*>(txtAmt),
                             static_cast<QWidget*>(TxtRDVal), static_cast<QWidget*>(TxtQty),
                             static_cast<QWidget*>(TxtPnts)})
        control->installEventFilter(this);
    for (QComboBox* box : {CboMnGr, CboSubGr, CboSchType, CboSubType})
        platform::DropDownOnFocus(box);
    platform::InstallEnterAsTab(this);
}

// The grids are set up before ResetSchemeForm, which resets them. PopSchmList comes last and
// decides from the rows it finds whether the list is usable.
void FrmSchExplNew::Form_Load() {
    platform::SetTwipsGeometry(this, 0, 0, 11910, 6990);
    productGrid_->Setup();
    slabGrid_->Setup();
    FillSchemeLists();
    ResetSchemeForm();
    PopSchmList();
}

// Each item carries its id as item data, which is what selectedKind and the group lookups work
// with, never the position in the list. The scheme types are offered as one unbroken run of
// numbers, so a type outside SchmTypeDiscount to SchmTypeGiftVoucher would not appear.
void FrmSchExplNew::FillSchemeLists() {
    filling_ = true;
    CboSchType->clear();
    for (int kind = SchmTypeDiscount; kind <= SchmTypeGiftVoucher; ++kind)
        CboSchType->addItem(SchemeTypeCaption(kind), kind);
    CboSchType->setCurrentIndex(0);
    QList<NamedId> groups, products;
    ListMainGroups(&groups);
    CboMnGr->clear();
    for (const NamedId& g : groups) CboMnGr->addItem(g.name, g.id);
    ListProducts(&products);
    CboPrd->clear();
    for (const NamedId& p : products) CboPrd->addItem(p.name, p.id);
    filling_ = false;
    core::OfferNewProductsIn(this);
}

// Returns the screen to its idle state. Everything is locked first and then just New, Close,
// Cancel and a list that has rows are opened again, so the enabling has to stay after LockForm.
// Both lngSchmId and newEntry_ are dropped here, which is why callers that start an entry set
// newEntry_ afterwards.
void FrmSchExplNew::ResetSchemeForm() {
    core::LockForm(this);
    core::ClearForm(this);
    for (QDateEdit* picker : {DTPFrDt, DTPToDt, DTPDate}) picker->setDate(core::Today());
    TxtPGrid->hide();
    txtGrid->hide();
    CboPrd->hide();
    for (QPushButton* button : {CmdNew, CmdClose, CmdCancel}) button->setEnabled(true);
    LVWSchm->setEnabled(LVWSchm->topLevelItemCount() > 0);
    productGrid_->Reset();
    slabGrid_->Reset();
    showFrame(FrPrd);
    clearGroupBoxes();
    // The type is set silently and FillSubTypes is called by hand further down. Relying on the
    // signal would not do: Qt emits none when the index is already 0, and the sub types and frame
    // would then stay as the last scheme left them.
    filling_ = true;
    CboSchType->setCurrentIndex(0);
    filling_ = false;
    lngSchmId = 0;
    newEntry_ = false;
    FillSubTypes();
    setStatusOption(SchemeStatus::Neither);
    for (QWidget* hidden : {static_cast<QWidget*>(TxtQty), static_cast<QWidget*>(TxtPnts),
                            static_cast<QWidget*>(LblQty), static_cast<QWidget*>(LblPnts)})
        hidden->hide();
    setStatusOption(SchemeStatus::Active);
    DTPDate->setDate(core::Today());
    productGrid_->ShowDiscountColumns(true);
}

// With nothing selected the item data is an invalid QVariant, which reads as 0. The tests against
// the discount and points types then simply do not match.
int FrmSchExplNew::selectedKind() const {
    return CboSchType->currentData().toInt();
}

int FrmSchExplNew::selectedSubKind() const {
    return CboSubType->currentData().toInt();
}

// Keeps the three frames exclusive: the one passed in is shown and the other two are hidden.
void FrmSchExplNew::showFrame(QGroupBox* frame) {
    for (QGroupBox* each : {FrPrd, FrSlab, FrPnts}) each->setVisible(each == frame);
}

// The tags have to go together with the texts. Save and Show read the ids from the tags, so a tag
// left behind would attach the previous scheme's group to the next one. The sub group list is
// emptied too, because it belongs to one main group, while the main group list is the same for
// every scheme and stays.
void FrmSchExplNew::clearGroupBoxes() {
    for (QComboBox* box : {CboMnGr, CboSubGr}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        platform::SetTag(box, QString());
    }
    CboSubGr->clear();
}

void FrmSchExplNew::setStatusOption(SchemeStatus status) {
    // Neither option may be chosen: the group lets both go for a moment.
    for (QRadioButton* option : {OptAct, OptDAct}) option->setAutoExclusive(false);
    OptAct->setChecked(status == SchemeStatus::Active);
    OptDAct->setChecked(status == SchemeStatus::Deactivated);
    // Making the buttons exclusive again does not check either of them, so a scheme with neither
    // status stays that way until the user picks one, and EnteredHeader reads it back as Neither.
    for (QRadioButton* option : {OptAct, OptDAct}) option->setAutoExclusive(true);
}

// Rebuilds the sub type list for the selected type and picks its first entry, then shows the
// matching frame. The sub number is stored as item data, and a number without a caption is
// skipped, so selectedSubKind gives 0 when the type has no sub types. A type that is neither
// discount nor points leaves the frame as it was. Callers that want another sub type must select
// it after this call, since the list is cleared here.
void FrmSchExplNew::FillSubTypes() {
    const int kind = selectedKind();
    filling_ = true;
    CboSubType->show();
    LblSubType->show();
    CboSubType->clear();
    for (int sub = 1; sub <= 2; ++sub) {
        const QString caption = SchemeSubTypeCaption(kind, sub);
        if (!caption.isEmpty()) CboSubType->addItem(caption, sub);
    }
    CboSubType->setCurrentIndex(0);
    filling_ = false;
    if (kind == SchmTypeDiscount) {
        showFrame(FrPrd);
        productGrid_->ShowDiscountColumns(true);
    } else if (kind == SchmTypePoints) {
        showFrame(FrPnts);
        CboSubType->hide();
        LblSubType->hide();
        productGrid_->ShowDiscountColumns(false);
    }
}

// For a discount scheme, sub type 1 is entered by group and product and any other by value slabs.
void FrmSchExplNew::CboSubType_Validate() {
    if (selectedKind() != SchmTypeDiscount) return;
    const bool byProduct = selectedSubKind() == 1;
    showFrame(byProduct ? FrPrd : FrSlab);
    if (byProduct) productGrid_->ShowDiscountColumns(true);
    // The focus moves on only when the user is in the combo. A change made while the focus is
    // elsewhere switches the frame and leaves the cursor alone.
    if (!CboSubType->hasFocus()) return;
    if (byProduct)
        CboMnGr->setFocus(Qt::OtherFocusReason);
    else
        Fg->setFocus(Qt::OtherFocusReason);
}

void FrmSchExplNew::PopSchmList() {
    LVWSchm->clear();
    QList<SchemeListRow> rows;
    if (const auto r = ListSchemes(&rows); !r)
        platform::ErrorBox(QStringLiteral("(PopSchmList) ") + r.error().description,
                           platform::vbInformation, QStringLiteral("Informative message"));
    // SrNo is just a running number, counted afresh on each fill. The scheme is identified by the
    // hidden id column.
    int number = 0;
    for (const SchemeListRow& row : rows)
        new QTreeWidgetItem(LVWSchm, {QString::number(++number), row.name, ListDate(row.fromDate),
                                      ListDate(row.toDate), SchemeStatusCaption(row.stts),
                                      QString::number(row.schmId)});
    const bool any = !rows.isEmpty();
    LVWSchm->setEnabled(any);
    // Edit and Delete are only switched off here, when there is nothing to work on. With rows
    // present they wait for ShowScheme, which enables them once a scheme has been picked.
    if (!any) {
        CmdEdit->setEnabled(false);
        CmdDelete->setEnabled(false);
    }
}

void FrmSchExplNew::LVWSchm_Click() {
    ShowScheme();
}

// Loads the list's current row for viewing. Without a current row lngSchmId becomes 0 and the rest
// of the screen stays untouched.
void FrmSchExplNew::ShowScheme() {
    newEntry_ = false;
    const QTreeWidgetItem* item = LVWSchm->currentItem();
    lngSchmId = item ? item->text(kSchemeId).toInt() : 0;
    if (lngSchmId == 0) return;
    core::LockForm(this);
    SchemeHeader h;
    bool found = false;
    // Both tests are needed: r says that the read worked, found that a scheme with this id exists.
    // The header fields are used only when both hold.
    if (const auto r = ReadScheme(lngSchmId, &h, &found); r && found) {
        TxtName->setText(h.name);
        DTPFrDt->setDate(h.from);
        DTPToDt->setDate(h.to);
        txtAmt->setText(core::FmtAmt(h.schmAmt));
        TxtRDVal->setText(core::FmtAmt(h.redeemAmt));
        setStatusOption(h.status);
        DTPDate->setDate(h.statusDate.isValid() ? h.statusDate : core::Today());
        // The order is fixed: type, then FillSubTypes, then sub type. For a discount scheme of sub
        // type 2, FillSubTypes lists the sub types, selects the first and shows FrPrd; selecting 2
        // silently afterwards corrects the combo, and LoadSchemeSlabs below brings up FrSlab.
        filling_ = true;
        core::SelCboItem(CboSchType, h.type, QString());
        filling_ = false;
        FillSubTypes();
        filling_ = true;
        core::SelCboItem(CboSubType, h.subType, QString());
        filling_ = false;
    } else {
        lngSchmId = 0;
    }
    // All frames are disabled first, and the branch for the scheme's type enables its own again.
    for (QGroupBox* frame : {FrPrd, FrSlab, FrPnts}) frame->setEnabled(false);
    const int kind = selectedKind(), sub = selectedSubKind();
    if (kind == SchmTypeDiscount && sub == 1) {
        LoadSchemeRows();
    } else if (kind == SchmTypeDiscount && sub == 2) {
        LoadSchemeSlabs();
    } else if (kind == SchmTypePoints) {
        showFrame(FrPnts);
        // A points scheme that is only being viewed still offers its two buttons. "Define Points"
        // then opens with its accept and save buttons off, because CmdEdit is enabled below and
        // IsEntering therefore gives false.
        FrPnts->setEnabled(true);
        CmdDefPnts->setEnabled(true);
        CmdReCalPnts->setEnabled(true);
    } else {
        showFrame(FrPrd);
        clearGroupBoxes();
        TxtDiscRate->clear();
        TxtDiscVal->clear();
        productGrid_->Reset();
    }
    for (QWidget* on : {static_cast<QWidget*>(LVWSchm), static_cast<QWidget*>(CmdEdit),
                        static_cast<QWidget*>(CmdDelete), static_cast<QWidget*>(CmdNew),
                        static_cast<QWidget*>(CmdCancel), static_cast<QWidget*>(CmdClose)})
        on->setEnabled(true);
    // Viewing does not lead straight to saving: the user has to go through Edit or New, which
    // unlock the form.
    CmdSave->setEnabled(false);
}

// Spreads the scheme's rows over two places. Product rows are collected for the grid; a main group
// or sub group row goes into the combos, their tags and the two discount boxes. Those hold a
// single group, so if there were several group rows the last one read would remain.
void FrmSchExplNew::LoadSchemeRows() {
    showFrame(FrPrd);
    FrPrd->setEnabled(true);
    productGrid_->ShowDiscountColumns(true);
    clearGroupBoxes();
    TxtDiscRate->clear();
    TxtDiscVal->clear();
    QList<SchemeItem> items;
    ReadSchemeItems(lngSchmId, &items);
    QList<ProductGridRow> rows;
    for (const SchemeItem& item : items) {
        if (item.level == QLatin1String(kLevelProduct)) {
            rows.append(
                {item.typeId, ProductTrimmedName(item.typeId), item.discRate, item.discVal});
            continue;
        }
        qint32 mainId = item.typeId;
        // A sub group row stores only the sub group's id, so its main group is looked up. For a
        // sub group 12 under main group 3, the tags become 12 and 3, and both names are shown.
        if (item.level == QLatin1String(kLevelSubGroup)) {
            platform::SetTag(CboSubGr, QString::number(item.typeId));
            mainId = MainGroupOfSubGroup(item.typeId);
        }
        platform::SetTag(CboMnGr, QString::number(mainId));
        core::SelCboItem(CboMnGr, mainId, QString());
        // A main group that is not among the combo's items cannot be selected, so its name is put
        // in as plain text. The tag set above already holds the id that a save will use.
        if (CboMnGr->currentIndex() < 0) CboMnGr->setEditText(MainGroupName(mainId));
        if (item.level == QLatin1String(kLevelSubGroup))
            CboSubGr->setEditText(SubGroupName(item.typeId));
        TxtDiscRate->setText(core::FmtAmt(item.discRate));
        TxtDiscVal->setText(core::FmtAmt(item.discVal));
    }
    productGrid_->ShowRows(rows);
}

void FrmSchExplNew::LoadSchemeSlabs() {
    showFrame(FrSlab);
    FrSlab->setEnabled(true);
    QList<SchemeSlab> slabs;
    ReadSchemeSlabs(lngSchmId, &slabs);
    slabGrid_->ShowSlabs(slabs);
}

// Turns the typed name into the id kept in the tag, and refills the sub group list for it. Empty
// text is accepted and means no main group. For an unknown name it returns false before touching
// the tag, and eventFilter then puts the focus back on the combo.
bool FrmSchExplNew::CboMnGr_Validate() {
    const QString text = CboMnGr->currentText().trimmed();
    if (text.isEmpty()) {
        CboSubGr->clear();
        platform::SetTag(CboMnGr, QString());
        return true;
    }
    const qint32 id = MainGroupIdByName(text);
    if (id == 0) {
        MsgBox(QStringLiteral("Main group not found in the master."), platform::vbInformation,
               kMessage);
        return false;
    }
    platform::SetTag(CboMnGr, QString::number(id));
    QList<NamedId> subs;
    ListSubGroups(id, &subs);
    // Clearing and refilling replaces the combo's text, as Qt makes the first item added to an
    // empty combo current. The typed sub group is therefore kept aside, the selection is undone
    // and the text put back.
    const QString typed = CboSubGr->currentText();
    CboSubGr->clear();
    for (const NamedId& s : subs) CboSubGr->addItem(s.name, s.id);
    CboSubGr->setCurrentIndex(-1);
    CboSubGr->setEditText(typed);
    return true;
}

// Works like CboMnGr_Validate: empty text clears the tag and passes, an unknown name keeps the old
// tag and returns false so that the focus comes back.
bool FrmSchExplNew::CboSubGr_Validate() {
    const QString text = CboSubGr->currentText().trimmed();
    if (text.isEmpty()) {
        platform::SetTag(CboSubGr, QString());
        return true;
    }
    const qint32 id = SubGroupIdByName(text);
    if (id == 0) {
        MsgBox(QStringLiteral("product group not found in ther master."), platform::vbInformation,
               kMessage);
        return false;
    }
    platform::SetTag(CboSubGr, QString::number(id));
    return true;
}

// Fills the grid with the products of the chosen group. With both tags set only that sub group is
// listed; with the main group alone, all its sub groups in turn, so a main group with sub groups 7
// and 8 shows the products of 7 and then those of 8. Without a main group the grid gets no rows,
// even if a sub group is tagged.
void FrmSchExplNew::cmdShow_Click() {
    const qint32 mainId = TagId(CboMnGr), subId = TagId(CboSubGr);
    QList<qint32> subGroups;
    if (mainId > 0 && subId > 0) {
        subGroups << subId;
    } else if (mainId > 0) {
        QList<NamedId> subs;
        ListSubGroups(mainId, &subs);
        for (const NamedId& s : subs) subGroups << s.id;
    }
    QList<ProductGridRow> rows;
    for (const qint32 group : subGroups) {
        QList<NamedId> products;
        ListGroupProducts(group, &products);
        for (const NamedId& p : products) {
            // Rate and value come from what ProductItem gives for this scheme and product, not
            // from the two discount boxes.
            const SchemeItem item = ProductItem(lngSchmId, p.id);
            rows.append({p.id, p.name, item.discRate, item.discVal});
        }
    }
    productGrid_->ShowRows(rows);
}

void FrmSchExplNew::CmdNew_Click() {
    lngSchmId = 0;
    ResetSchemeForm();
    // Must stand between the two calls: ResetSchemeForm clears newEntry_, and EnterSchemeMode
    // reads it to decide whether to empty the fields.
    newEntry_ = true;
    EnterSchemeMode();
    TxtName->setFocus(Qt::OtherFocusReason);
    // Recalculation is off during an entry. The line has to follow EnterSchemeMode, which unlocks
    // the whole form.
    CmdReCalPnts->setEnabled(false);
}

// Goes on only if ChkEdtDelPass allows the user. lngSchmId keeps the id ShowScheme loaded, so the
// save is addressed to that scheme and not to a new one.
void FrmSchExplNew::CmdEdit_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    newEntry_ = false;
    EnterSchemeMode();
    TxtName->setFocus(Qt::OtherFocusReason);
    CmdReCalPnts->setEnabled(false);
}

void FrmSchExplNew::EnterSchemeMode() {
    core::UnlockForm(this);
    // Switching CmdEdit off does more than block the button: IsEntering reads its state to tell
    // that an edit is under way.
    for (QPushButton* off : {CmdEdit, CmdNew, CmdDelete}) off->setEnabled(false);
    for (QGroupBox* frame : {FrPrd, FrSlab, FrPnts}) frame->setEnabled(true);
    // An edit stops here and keeps the loaded values. What follows empties the fields for a new
    // scheme.
    if (!newEntry_) return;
    TxtName->clear();
    filling_ = true;
    CboSchType->setCurrentIndex(0);
    filling_ = false;
    FillSubTypes();
    productGrid_->Reset();
    slabGrid_->Reset();
    showFrame(FrPrd);
    OptDAct->setChecked(false);
}

// No separate flag exists for editing; a disabled Edit button stands for it. Any change to where
// CmdEdit is enabled or disabled therefore also changes when CmdDefPnts_Click lets points be
// accepted and saved.
bool FrmSchExplNew::IsEntering() const {
    return newEntry_ || !CmdEdit->isEnabled();
}

// The figure boxes are read whole, none below zero: a text refused shows its
// box and takes the focus back, and nothing is saved.
bool FrmSchExplNew::figuresTaken() {
    // These are the four boxes that EnteredHeader and enteredDiscount read. They are checked for
    // every scheme type, because SaveScheme collects both structures whatever the type is.
    for (QLineEdit* box : {txtAmt, TxtRDVal, TxtDiscRate, TxtDiscVal})
        if (!core::TakeTypedFigure(box->text(), core::FigureRule::NotNegative)) {
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    return true;
}

// Stops at the first check that fails, puts the focus on the control concerned and returns false.
// The figures are checked before the tests on amounts, which use figure and need texts that read
// as numbers. Types other than discount and points have only these common checks to pass.
bool FrmSchExplNew::ValidateScheme() {
    if (TxtName->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Enter Scheme name."), platform::vbInformation, kMessage);
        TxtName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!figuresTaken()) return false;
    if (!core::IsInFinYear(DTPFrDt->date())) {
        DTPFrDt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!core::IsInFinYear(DTPToDt->date())) {
        DTPToDt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Equal dates are accepted, so a scheme may run for a single day.
    if (DTPFrDt->date() > DTPToDt->date()) {
        MsgBox(QStringLiteral("From value can not be grater than To value."),
               platform::vbInformation, kMessage);
        DTPToDt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const int kind = selectedKind();
    if (kind == SchmTypePoints) {
        // A points scheme needs a source of points: an amount per point for the document, or
        // product points already stored. With amount 0 and three stored items it passes; with
        // amount 0 and none it is refused. The count is taken from the stored scheme, so points
        // must have been saved in the "Define Points" screen to be seen here.
        if (figure(txtAmt) == 0 && CountSchemeItems(lngSchmId) == 0) {
            MsgBox(QStringLiteral("Enter Qty and points of product or enter Amount for document."),
                   platform::vbInformation, kMessage);
            CmdDefPnts->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // Required in either case, whether the points come from the amount or from products.
        if (figure(TxtRDVal) == 0) {
            MsgBox(QStringLiteral("Enter Redeem Value of One Point."), platform::vbInformation,
                   kMessage);
            TxtRDVal->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    if (kind == SchmTypeDiscount)
        return selectedSubKind() == 1 ? validateDiscount() : validateSlabs();
    return true;
}

bool FrmSchExplNew::validateDiscount() {
    const bool group = TagId(CboMnGr) > 0 || TagId(CboSubGr) > 0;
    // Two rows or fewer count as a grid without products.
    const bool productRow = FgPrd->Rows() >= 3;
    if (!group && !productRow) {
        MsgBox(QStringLiteral("Select Main group and Sub group or enter Product"),
               platform::vbInformation, kMessage);
        CboMnGr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A group without products must carry a discount of its own. Once the grid has a product, the
    // group's rate and value may both be 0.
    if (group && !productRow && figure(TxtDiscRate) == 0 && figure(TxtDiscVal) == 0) {
        MsgBox(QStringLiteral("Enter Discount rate or Discount Value."), platform::vbInformation,
               kMessage);
        TxtDiscRate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool FrmSchExplNew::validateSlabs() {
    const QString title = QStringLiteral("Validation Message");
    if (Fg->Rows() <= 2) {
        MsgBox(QStringLiteral("Make at least one Slab entry."), platform::vbInformation, title);
        Fg->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Row 0 and the last row are not slabs, so a grid of 5 rows holds slabs in rows 1 to 3.
    const int lastSlab = Fg->Rows() - 2;
    for (int row = 1; row <= lastSlab; ++row) {
        const double to = core::ReadTypedNumber(Fg->TextMatrix(row, kSlabTo)).value;
        // The last slab may leave its upper limit at 0, which makes it open-ended. Earlier slabs
        // may not: in a grid with slabs in rows 1 to 3, a slab from 500 to 0 passes in row 3 but
        // is refused in row 2, as 500 is greater than 0. Equal limits pass.
        if (row == lastSlab && to == 0) continue;
        if (core::ReadTypedNumber(Fg->TextMatrix(row, kSlabFrom)).value > to) {
            MsgBox(QStringLiteral("From Value can not be less than Tot Value."),
                   platform::vbInformation, title);
            Fg->setRow(row);
            Fg->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Reads the controls as they stand, without checking them; SaveScheme calls ValidateScheme first.
// schmId is 0 for a scheme that has not been stored yet.
SchemeHeader FrmSchExplNew::EnteredHeader() const {
    SchemeHeader h;
    h.schmId = lngSchmId;
    h.name = TxtName->text();
    h.type = selectedKind();
    h.subType = selectedSubKind();
    h.from = DTPFrDt->date();
    h.to = DTPToDt->date();
    h.schmAmt = figure(txtAmt);
    h.redeemAmt = figure(TxtRDVal);
    h.status = OptAct->isChecked()    ? SchemeStatus::Active
               : OptDAct->isChecked() ? SchemeStatus::Deactivated
                                      : SchemeStatus::Neither;
    h.statusDate = DTPDate->date();
    return h;
}

// The groups are taken from the tags, so a name counts only after its Validate method has resolved
// it. Products come from the grid helper, each as a product-level row.
DiscountDetail FrmSchExplNew::enteredDiscount() const {
    DiscountDetail d;
    d.mainGroupId = TagId(CboMnGr);
    d.subGroupId = TagId(CboSubGr);
    d.groupRate = figure(TxtDiscRate);
    d.groupValue = figure(TxtDiscVal);
    for (const ProductGridRow& row : productGrid_->Rows())
        d.products.append({QLatin1String(kLevelProduct), row.prdId, row.rate, row.value, 0});
    return d;
}

void FrmSchExplNew::SaveScheme() {
    if (!ValidateScheme()) return;
    SchemeHeader header = EnteredHeader();
    // The schemes:: prefix is required, because inside the class the plain name finds this method
    // and not the free function. The header is passed as a variable and its schmId is read back
    // below.
    const platform::db::Result r =
        schemes::SaveScheme(header, enteredDiscount(), slabGrid_->Slabs());
    if (!r) {
        // When this call has already told the user about the refusal, the general error box is
        // skipped. Either way saved_ stays false and the entry remains on screen to be corrected.
        if (core::TellControlCharacterRefusal(r.error())) return;
        platform::ErrorBox(QStringLiteral("(Saving) ") + r.error().description + QLatin1Char(' ') +
                               QString::number(r.error().number),
                           platform::vbInformation, QStringLiteral("Informative message"));
        return;
    }
    lngSchmId = header.schmId;
    saved_ = true;
    MsgBox(QStringLiteral("Record Saved."), platform::vbInformation, kMessage);
    ResetSchemeForm();
}

// SaveScheme returns nothing, so saved_ carries its outcome. The list is refilled only after a
// successful save, and after the reset inside SaveScheme: with the very first scheme the reset
// still finds an empty list and disables it, and PopSchmList then enables it.
void FrmSchExplNew::CmdSave_Click() {
    saved_ = false;
    SaveScheme();
    if (saved_) PopSchmList();
}

void FrmSchExplNew::CmdCancel_Click() {
    ResetSchemeForm();
}

// Asks for the right to delete first and for confirmation second. The id is read again from the
// list's current row, so what is deleted is the row marked in the list. If the deletion fails, the
// method leaves after the error box, without clearing the form or refilling the list.
void FrmSchExplNew::CmdDelete_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    if (MsgBox(QStringLiteral("Are you sure to delete this record?"),
               platform::vbYesNo + platform::vbQuestion) != platform::vbYes)
        return;
    const QTreeWidgetItem* item = LVWSchm->currentItem();
    lngSchmId = item ? item->text(kSchemeId).toInt() : 0;
    if (const platform::db::Result r = DeleteScheme(lngSchmId); !r) {
        platform::ErrorBox(QStringLiteral("(Deleting) ") + r.error().description +
                               QLatin1Char(' ') + QString::number(r.error().number),
                           platform::vbInformation, QStringLiteral("Informative message"));
        return;
    }
    MsgBox(QStringLiteral("Record deleted."), platform::vbInformation, kMessage);
    core::ClearForm(this);
    core::LockForm(this);
    // The list is refilled before the reset, since ResetSchemeForm enables it by its row count.
    // After the last scheme is deleted it finds no rows and leaves the list disabled.
    PopSchmList();
    ResetSchemeForm();
}

void FrmSchExplNew::CmdDefPnts_Click() {
    // The dialog lives on the stack, which works because ShowModal keeps this method waiting until
    // the screen is done. The two button states have to be set before it is shown.
    FrmPrdMstPnts points(this, this);
    points.cmdOk->setEnabled(IsEntering());
    points.CmdSave->setEnabled(IsEntering());
    points.ShowModal();
}

// Covers the period in the two date pickers, that is the dates of the scheme on screen, and
// reports its progress in the bar beside the button.
void FrmSchExplNew::CmdReCalPnts_Click() {
    ReCalculatePoints(DTPFrDt->date(), DTPToDt->date(), core::ui::BarProgress(pg));
}

// Returns true to swallow the key. Enter and keys that type no character pass, so moving about
// still works. Digits, point and slash are taken; a minus sign has code 45, just below the range,
// and is refused. Text that arrives without a key press, say from a context menu, does not come
// through here, so figuresTaken still has to read the whole box at save time.
bool FrmSchExplNew::filterNumberKey(QLineEdit* box, QKeyEvent* key) {
    if (isEnterKey(key) || core::TypedCharacter(key).isEmpty()) return false;
    // A group discount needs a group, and is either a rate or a value. With 5 in TxtDiscRate,
    // characters typed in TxtDiscVal are swallowed until the rate is cleared. The test stands
    // before the one for Backspace, so it applies to that key as well.
    if (box == TxtDiscRate || box == TxtDiscVal) {
        const QLineEdit* other = box == TxtDiscRate ? TxtDiscVal : TxtDiscRate;
        if ((TagId(CboMnGr) == 0 && TagId(CboSubGr) == 0) || figure(other) > 0) return true;
    }
    if (key->key() == Qt::Key_Backspace) return false;
    return !isAmountChar(key->text());
}

bool FrmSchExplNew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto* box = qobject_cast<QLineEdit*>(watched)) return filterNumberKey(box, key);
    }
    // Waits for the release of the key, when the list has already moved its current row. The range
    // relies on Qt numbering Home, End, the four arrows, PageUp and PageDown consecutively.
    if (event->type() == QEvent::KeyRelease && watched == LVWSchm) {
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (code >= Qt::Key_Home && code <= Qt::Key_PageDown) ShowScheme();
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a drop-down list or switching to another window also takes the focus, but the
        // user has not left the field. Checking then would bring up a message over a half-typed
        // name.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return QWidget::eventFilter(watched, event);
        if (watched == CboMnGr && !CboMnGr_Validate()) CboMnGr->setFocus(Qt::OtherFocusReason);
        if (watched == CboSubGr && !CboSubGr_Validate()) CboSubGr->setFocus(Qt::OtherFocusReason);
        // A date is fitted to the working financial year as soon as its picker is left.
        // ValidateScheme tests the year again when saving.
        if (watched == DTPFrDt || watched == DTPToDt) {
            auto* picker = static_cast<QDateEdit*>(watched);
            const core::WorkingContext& c = core::ctx();
            picker->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, picker->date()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace schemes::ui
