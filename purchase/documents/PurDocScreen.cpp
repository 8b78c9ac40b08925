// The frame of the purchase document screens: the controls, the load with
// its lists, the browse state of a new document, the keys of the identity
// row, the date rule and closing.

#include "purchase/documents/PurDocScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/screen_teardown.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/trade/trade_party.h"

namespace purchase::documents {

using platform::MsgBox;
using platform::Named;

namespace {

// A maxLength of 0 leaves the line edit at Qt's own limit; passing that 0 on to setMaxLength would
// let nothing be typed.
QLineEdit* box(const char* name, int maxLength = 0) {
    auto* b = Named(new QLineEdit, name);
    if (maxLength > 0) b->setMaxLength(maxLength);
    return b;
}

QDateEdit* picker(const char* name) {
    auto* p = Named(new QDateEdit, name);
    p->setCalendarPopup(true);
    p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return p;
}

QPushButton* button(const char* name, const char* caption) {
    return Named(new QPushButton(QLatin1String(caption)), name);
}

QLabel* figure(const char* name) {
    auto* label = Named(new QLabel, name);
    platform::SetTag(label, QStringLiteral("val"));
    platform::FitWidestFigure(label);
    return label;
}

// The combo owns its model, so the model goes when the combo goes or, since Qt deletes a replaced
// model whose parent is the combo, when the list is filled again. A null combo is one this screen
// does not have.
void setModelOf(QComboBox* combo, const QList<sales::trade::TradeListItem>& items) {
    if (combo) combo->setModel(new core::ListEntryModel(items, combo));
}

}  // namespace

// The profile is kept by reference and must outlive the screen. The grid has to exist before
// placeControls lays it out, and Form_Load comes last because it fills and resets controls made by
// the steps above. As it runs during construction, virtual calls made from it reach this class's
// versions, not a derived screen's overrides.
PurDocScreen::PurDocScreen(const PurDocProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile), doc_(profile.grid) {
    setObjectName(profile.screenName);
    setWindowTitle(profile.caption);
    buildControls();
    // Where a flag is off, the pointers of its group stay null; code shared by the screens tests
    // the flag or the pointer before using them.
    if (profile.returnFields) buildReturnControls();
    if (profile.chargeBoxes) buildChargeBoxes();
    buildGrid();
    placeControls();
    connectFrame();
    connectGrid();
    connectFooter();
    connectHeader();
    connectButtons();
    // Brought to the front, it shows the document a drill-down asked for.
    platform::OnActivation(this, [this] { Form_Activate(); });
    Form_Load();
}

// The child controls are deleted by QWidget's destructor, after this class's own members are gone,
// so they are detached here while both still exist.
PurDocScreen::~PurDocScreen() {
    core::DetachControls(this);
}

// ---- Controls ---------------------------------------------------------------------

void PurDocScreen::buildControls() {
    // The boxes are made without a parent and get one when placeControls puts them in the screen's
    // layout; a box added here but not placed there would never be deleted with the screen.
    TxtDocPrefix = box("TxtDocPrefix", 20);
    TxtDocNo = box("TxtDocNo");
    DTPDate = picker("DTPDate");
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    TxtParty = box("TxtParty");
    CmbParty = Named(new QComboBox, "CmbParty");
    CmbParty->setEditable(true);
    TxtDueDays = box("TxtDueDays");
    DTPDueDate = picker("DTPDueDate");
    TxtOrderNo = box("TxtOrderNo", 20);
    DTPOrderDate = picker("DTPOrderDate");
    txtRmk = box("txtRmk");
    LblNet = figure("LblNet");
    // The letter after & is the access key and && shows a plain ampersand: "S&ave&&Print" reads
    // "Save&Print" and answers to Alt+A. The nine buttons use N, E, D, S, A, P, R, C and L; a
    // repeated letter would make its shortcut ambiguous.
    CmdNew = button("CmdNew", "&New");
    CmdEdit = button("CmdEdit", "&Edit");
    CmdDelete = button("CmdDelete", "&Delete");
    CmdSave = button("CmdSave", "&Save");
    CmdsavePrint = button("CmdsavePrint", "S&ave&&Print");
    CmdPrint = button("CmdPrint", "&Print");
    CmdSearch = button("CmdSearch", "Sea&rch");
    CmdCancel = button("CmdCancel", "&Cancel");
    CmdClose = button("CmdClose", "C&lose");
}

void PurDocScreen::buildReturnControls() {
    txtActCode = box("txtActCode");
    cmbActName = Named(new QComboBox, "cmbActName");
    cmbActName->setEditable(true);
    TxtDcNo = box("TxtDcNo");
    DTPDCDate = picker("DTPDCDate");
    TxtDispDocNo = box("TxtDispDocNo", 20);
    DTPDispDocDate = picker("DTPDispDocDate");
    TxtDispTrue = box("TxtDispTrue", 50);
    TxtDestination = box("TxtDestination", 50);
    TxtTermDelevary = box("TxtTermDelevary", 50);
    CmbFrieghtType = Named(new QComboBox, "CmbFrieghtType");
    CmbFrieghtType->setEditable(true);
    TxtFrieghtValue = box("TxtFrieghtValue");
    // This list is not editable, because the tax type is read from the chosen item's data, whereas
    // the freight type is saved as the text its combo shows.
    CboTax = Named(new QComboBox, "CboTax");
    TxtDiscRate = box("TxtDiscRate");
    TxtDiscVal = box("TxtDiscVal");
    TxtSTaxRate = box("TxtSTaxRate");
    TxtSTaxVal = box("TxtSTaxVal");
}

void PurDocScreen::buildChargeBoxes() {
    LblGross = figure("LblGross");
    TxtAORate = box("TxtAORate");
    TxtAOVal = box("TxtAOVal");
    TxtLORate = box("TxtLORate");
    TxtLOVal = box("TxtLOVal");
}

void PurDocScreen::placeControls() {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Doc No")));
    // The list type is spelled out because the boxes and buttons are pointers to different
    // classes, from which no common element type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocPrefix, TxtDocNo, cmdUp, cmdDown})
        top->addWidget(w);
    top->addWidget(new QLabel(QStringLiteral("Date")));
    top->addWidget(DTPDate);
    top->addStretch();

    auto* header = new QGridLayout;
    int cell = 0;
    // Puts three fields on a row, each taking three grid columns: caption, box, second box. A
    // field whose first box is null takes no cell, so no gap is left. With the return's boxes
    // built, "DC No" is cell 4: row 1, caption in column 3, boxes in columns 4 and 5. Without
    // them, Party, Due Days and Order No fill row 0.
    const auto add = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
        if (!a) return;
        const int row = cell / 3;
        const int col = (cell % 3) * 3;
        header->addWidget(new QLabel(caption), row, col);
        header->addWidget(a, row, col + 1);
        if (b) header->addWidget(b, row, col + 2);
        ++cell;
    };
    add(QStringLiteral("Party"), TxtParty, CmbParty);
    add(QStringLiteral("Purchase Account"), txtActCode, cmbActName);
    add(QStringLiteral("Due Days"), TxtDueDays, DTPDueDate);
    add(QStringLiteral("Order No"), TxtOrderNo, DTPOrderDate);
    add(QStringLiteral("DC No"), TxtDcNo, DTPDCDate);
    add(QStringLiteral("Dispatch Doc No"), TxtDispDocNo, DTPDispDocDate);
    add(QStringLiteral("Dispatch Through"), TxtDispTrue);
    add(QStringLiteral("Destination"), TxtDestination);
    add(QStringLiteral("Terms Of Delivery"), TxtTermDelevary);
    add(QStringLiteral("Frieght Type"), CmbFrieghtType);
    add(QStringLiteral("Frieght Value"), TxtFrieghtValue);

    auto* footer = new QGridLayout;
    int f = 0;
    // Each call fills one footer column: caption in row 0, first box in row 1, second in row 2. An
    // empty caption still takes row 0, which keeps the tax list and tax value level with the other
    // boxes.
    const auto addPair = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
        if (!a) return;
        footer->addWidget(new QLabel(caption), 0, f);
        footer->addWidget(a, 1, f);
        if (b) footer->addWidget(b, 2, f);
        ++f;
    };
    addPair(QStringLiteral("Gross"), LblGross);
    addPair(QStringLiteral(" Discount "), TxtDiscRate, TxtDiscVal);
    addPair(QString(), CboTax, TxtSTaxRate);
    addPair(QString(), TxtSTaxVal);
    addPair(QStringLiteral("Add Other"), TxtAORate, TxtAOVal);
    addPair(QStringLiteral("Less Other"), TxtLORate, TxtLOVal);
    addPair(QStringLiteral("Net"), LblNet);
    auto* narration = new QHBoxLayout;
    narration->addWidget(new QLabel(QStringLiteral("Narration")));
    narration->addWidget(txtRmk);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdSave, CmdsavePrint, CmdPrint, CmdSearch,
                           CmdCancel, CmdClose})
        buttons->addWidget(b);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(header);
    // The grid alone has a stretch factor, so extra window height goes to it.
    all->addWidget(Fg, 1);
    all->addLayout(footer);
    all->addLayout(narration);
    all->addLayout(buttons);

    // The array is read as height, width, top, left, while resize and move take the horizontal
    // value first; hence the swapped indexes.
    const auto& t = profile_.grid.twips;
    resize(platform::TwipsToPixels(t[1]), platform::TwipsToPixels(t[0]));
    move(platform::TwipsToPixels(t[3]), platform::TwipsToPixels(t[2]));
}

// ---- Load ---------------------------------------------------------------------------

void PurDocScreen::Form_Load() {
    // The lists go in first because ResetDoc then selects entries from them. ResetDoc also follows
    // LockForm, since it enables the identity boxes and the browsing buttons again.
    FillLists();
    core::SetDefDates(this);
    core::LockForm(this);
    ResetDoc();
    // The requested id is taken out of the shared context before it is used, so one drill-down
    // request is served once, even when the document cannot be shown. An id of 0 leaves the screen
    // browsing.
    const qint32 spId = core::ctx().lngShowTrnId;
    core::ctx().lngShowTrnId = 0;
    if (spId > 0 && DispDoc(spId)) {
        enableShown();
        if (profile_.focusEditOnDrillDown) CmdEdit->setFocus();
    }
}

// Every list once, each in one step; the screen keeps them while it is open.
void PurDocScreen::FillLists() {
    using namespace sales::trade;
    const qint16 newId = core::ctx().intNewId;
    QList<TradeListItem> items;
    ReadProductList(newId, &items);
    setModelOf(cmbPrd, items);
    ReadPartiesOfTypes(newId, true, &items);
    setModelOf(CmbParty, items);
    if (cmbUnit) {
        ReadUnitList(&items);
        setModelOf(cmbUnit, items);
    }
    // The boxes below exist only with returnFields; without it CmbFrieghtType is null and filling
    // it would crash.
    if (!profile_.returnFields) return;
    ReadPurchaseAccountList(newId, &items);
    setModelOf(cmbActName, items);
    // Only the first four tax types can be picked. A saved return with another type has it kept in
    // storedTaxType_.
    setModelOf(CboTax, LineTaxTypes().mid(0, 4));
    CmbFrieghtType->addItems({QStringLiteral("To Pay"), QStringLiteral("Paid")});
}

// Browse state with the defaults of a new document; the prefix box
// proposes the prefix of the kind's latest dated document.
void PurDocScreen::ResetDoc() {
    // This loop only enables. Edit, Delete, Save and Print keep the state the caller left them in.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocNo, TxtDocPrefix,
                                                      CmdNew, CmdClose, CmdSearch, CmdCancel})
        w->setEnabled(true);
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit})
        if (editor) editor->hide();
    // The save takes the party from party_, not from the combo's text, so both are cleared; a
    // leftover id would go into the next document.
    party_.clear();
    CmbParty->setEditText(QString());
    blnNewParty = false;
    // lngTemp is not reset with it: it holds the last saved document, which Save & Print still has
    // to print once the screen is browsing again.
    lngTrnId = 0;
    links_ = {};
    blnNewDoc = false;
    // Above 0, this value is saved instead of the choice in CboTax, so one left from a shown
    // return would override the tax picked on the next.
    storedTaxType_ = 0;
    lngPrevRow = 0;
    lngCurRow = 0;
    doc_.totals = {};
    doc_.footer.editBox = core::kLineChanged;
    doc_.footer.last.fill(-1);
    // The dates go back to their defaults here only on a screen without return fields whose
    // profile leaves keepsDate off; on a return keepsDate is not consulted.
    if (profile_.returnFields) {
        showPurchaseAccount(3);
        CmbFrieghtType->setCurrentIndex(0);
        CboTax->setCurrentIndex(0);
    } else if (!profile_.keepsDate) {
        core::SetDefDates(this);
    }
    const core::WorkingContext& c = core::ctx();
    TxtDocPrefix->setText(sales::trade::LatestPrefix(c.intNewId, c.intOldId, profile_.docId));
    state_ = State::Browse;
}

// ---- Keys, date, closing --------------------------------------------------------------

void PurDocScreen::connectFrame() {
    platform::InstallEnterAsTab(this);
    // Only digits can be typed, so no sign or decimal point gets in. The pattern also accepts an
    // empty text, which matters because Qt withholds editingFinished while a validator finds the
    // input unacceptable.
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDocNo));
    TxtDocPrefix->installEventFilter(this);
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocPrefix)) TxtDocPrefix_Validate();
    });
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocNo)) TxtDocNo_Validate();
    });
    // The date is not fitted on the way to Cancel or Close; ChkDoc fits it again before a save.
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (leftByUser(DTPDate)) core::FitDateBox(DTPDate);
    });
    connect(CmdNew, &QPushButton::clicked, this, &PurDocScreen::CmdNew_Click);
    connect(cmdUp, &QPushButton::clicked, this, &PurDocScreen::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &PurDocScreen::cmdDown_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &PurDocScreen::CmdSearch_Click);
    connect(CmdClose, &QPushButton::clicked, this, &PurDocScreen::CmdClose_Click);
}

// Cancel and Close act whatever a box holds: leaving a box for them checks
// nothing.
bool PurDocScreen::validationSkipped() const {
    // When a box reports that it was left, Qt has already moved the focus, so the focused button
    // tells where the user went.
    return core::FocusIsOnOneOf({CmdCancel, CmdClose});
}

// Disabling a focused box, as CmdEdit_Click can do to the prefix or number, also takes its focus
// and raises editingFinished; the isEnabled test keeps that from counting as the user leaving. The
// checks are also held off while identityStep_ is set.
bool PurDocScreen::leftByUser(const QWidget* box) const {
    return box->isEnabled() && !identityStep_ && !validationSkipped();
}

void PurDocScreen::CmdClose_Click() {
    int style = platform::vbQuestion + platform::vbYesNo;
    // With vbDefaultButton2 the default is No, so a stray Enter keeps the screen open.
    if (!profile_.quitDefaultYes) style += platform::vbDefaultButton2;
    if (MsgBox(QStringLiteral("Are you sure to Quit?"), style) != platform::vbYes) return;
    closeNav();
    core::CloseScreen(this);
}

bool PurDocScreen::eventFilter(QObject* watched, QEvent* event) {
    // A key press in the prefix box is answered by PrefixBoxKey alone, which is handed the same
    // steps as the up and down buttons. Other events are offered to the grid, footer and header in
    // that order, and the first to return true stops the event there; a handler must therefore
    // return false for events it does not own.
    if (watched == TxtDocPrefix && event->type() == QEvent::KeyPress)
        return core::PrefixBoxKey(
            static_cast<QKeyEvent*>(event), [this] { cmdUp_Click(); }, [this] { cmdDown_Click(); });
    return QWidget::eventFilter(watched, event) || gridEvent(watched, event) ||
           footerEvent(watched, event) || headerEvent(watched, event);
}

}  // namespace purchase::documents
