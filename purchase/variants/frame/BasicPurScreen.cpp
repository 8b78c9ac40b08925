// The basic purchase screen's frame: its controls in tab order, the
// settings it reads at load, its lists, and the states it moves through
// (reset, new document, cancel, close).

#include "purchase/variants/frame/BasicPurScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "core/tax_position.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "purchase/doc_store.h"
#include "purchase/entry/grid_start.h"
#include "purchase/variants/basic_header.h"
#include "sales/trade/trade_store.h"
#include "settings/form_def.h"

namespace purchase::variants {

using platform::Named;

namespace {

// A date picker with its calendar, showing day, month and year.
QDateEdit* datePicker(const char* name) {
    auto* picker = Named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

// A text box; the boxes of codes and references hold at most 20 characters.
QLineEdit* textBox(const char* name, bool shortText = false) {
    auto* box = Named(new QLineEdit, name);
    if (shortText) box->setMaxLength(20);
    return box;
}

// The product search dialog, opened modally by its registered name; it
// leaves the product chosen in the working context (0 for none).
qint32 searchByDialog(QWidget* owner) {
    // Zeroed first, so that a dialog closed without a choice gives 0 and not the product of an
    // earlier search.
    core::ctx().lngSrchPrdId = 0;
    core::ExecScreenByName(QStringLiteral("frmSrchPrd"), owner);
    return core::ctx().lngSrchPrdId;
}

}  // namespace

// The design is kept as a reference and must outlive the screen. The build steps make the controls
// that placeControls lays out and the connect steps hook up; Form_Load comes last because it fills
// and resets those controls, with their signals already connected.
BasicPurScreen::BasicPurScreen(const BasicScreenDesign& design, QWidget* parent)
    : QWidget(parent), design_(design) {
    setObjectName(design.formName);
    setWindowTitle(design.caption);
    searchProduct = [this] { return searchByDialog(this); };
    buildHeader();
    buildGrid();
    buildFooter();
    buildButtons();
    placeControls();
    connectHeader();
    connectGrid();
    connectFooter();
    connectSave();
    connectButtons();
    Form_Load();
}

// The controls' signals stop here: closing the window moves the focus, and
// a box left then must not reach the screen's members, already gone.
BasicPurScreen::~BasicPurScreen() {
    // Only connections that end at this screen are cut, lambdas given it as their context
    // included; links among the children themselves stay.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void BasicPurScreen::buildHeader() {
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    for (QPushButton* arrow : {cmdUp, cmdDown})
        arrow->setFont(QFont(QStringLiteral("Wingdings 3")));
    TxtDocPrefix = textBox("TxtDocPrefix", true);
    TxtDocNo = textBox("TxtDocNo");
    DTPDate = datePicker("DTPDate");
    txtDueDays = textBox("txtDueDays");
    DTPDueDate = datePicker("DTPDueDate");
    txtGRNNo = textBox("txtGRNNo", true);
    DTPGRNDate = datePicker("DTPGRNDate");
    TxtParty = textBox("TxtParty", true);
    CmbParty = Named(new QComboBox, "CmbParty");
    CmbParty->setEditable(true);
    // Without NoInsert Qt would add a name confirmed by Enter to the list, with no item data
    // behind it.
    CmbParty->setInsertPolicy(QComboBox::NoInsert);
    TxtOrderNo = textBox("TxtOrderNo", true);
    DTPOrderDate = datePicker("DTPOrderDate");
    TxtBillNo = textBox("TxtBillNo", design_.shortBillNo);
    DTPBillDate = datePicker("DTPBillDate");
}

// The footer in tab order: narration, then the pairs with the sales tax's
// type before its boxes. The stock check box comes after the buttons.
void BasicPurScreen::buildFooter() {
    lblQty = Named(new QLabel, "lblQty");
    LblGross = Named(new QLabel, "LblGross");
    LblNet = Named(new QLabel, "LblNet");
    for (QLabel* label : {lblQty, LblGross, LblNet}) {
        platform::SetTag(label, QStringLiteral("val"));
        platform::FitWidestFigure(label);
    }
    txtRmk = Named(new QPlainTextEdit, "txtRmk");
    TxtDiscRate = textBox("TxtDiscRate");
    TxtDiscVal = textBox("TxtDiscVal");
    CboTax = Named(new QComboBox, "CboTax");
    platform::DropDownOnFocus(CboTax);
    TxtSTaxRate = textBox("TxtSTaxRate");
    TxtSTaxVal = textBox("TxtSTaxVal");
    TxtAORate = textBox("TxtAORate");
    TxtAOVal = textBox("TxtAOVal");
    TxtLORate = textBox("TxtLORate");
    TxtLOVal = textBox("TxtLOVal");
}

void BasicPurScreen::buildButtons() {
    // The ampersand marks the Alt key of a button: Cancel has C, so Close takes L.
    auto button = [](const char* name, const char* caption) {
        return Named(new QPushButton(QLatin1String(caption)), name);
    };
    CmdNew = button("CmdNew", "&New");
    CmdEdit = button("CmdEdit", "&Edit");
    CmdDelete = button("CmdDelete", "&Delete");
    CmdSearch = button("CmdSearch", "Sea&rch");
    CmdPrint = button("CmdPrint", "&Print");
    CmdSave = Named(new QPushButton(design_.saveCaption), "CmdSave");
    CmdsavePrint = Named(new QPushButton(design_.savePrintCaption), "CmdsavePrint");
    CmdCancel = button("CmdCancel", "&Cancel");
    CmdClose = button("CmdClose", "C&lose");
    CmdPrintLbl = Named(new QPushButton(design_.printLabelsCaption), "CmdPrintLbl");
    ChkUpStk = Named(new QCheckBox(QStringLiteral("Don't Update Stock")), "ChkUpStk");
}

// Every button of the screen with the handler its click runs.
void BasicPurScreen::connectButtons() {
    using Handler = void (BasicPurScreen::*)();
    // A handler has to return nothing and take no arguments to fit the table; Qt then drops the
    // checked flag that clicked carries.
    const std::pair<QPushButton*, Handler> handlers[] = {
        {cmdUp, &BasicPurScreen::cmdUp_Click},
        {cmdDown, &BasicPurScreen::cmdDown_Click},
        {CmdNew, &BasicPurScreen::CmdNew_Click},
        {CmdEdit, &BasicPurScreen::CmdEdit_Click},
        {CmdDelete, &BasicPurScreen::CmdDelete_Click},
        {CmdSearch, &BasicPurScreen::CmdSearch_Click},
        {CmdPrint, &BasicPurScreen::CmdPrint_Click},
        {CmdSave, &BasicPurScreen::CmdSave_Click},
        {CmdsavePrint, &BasicPurScreen::CmdsavePrint_Click},
        {CmdCancel, &BasicPurScreen::CmdCancel_Click},
        {CmdClose, &BasicPurScreen::CmdClose_Click},
        {CmdPrintLbl, &BasicPurScreen::CmdPrintLbl_Click}};
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
}

// Three header rows, the grid, the footer and one row of buttons; the
// widgets were made in tab order.
void BasicPurScreen::placeControls() {
    auto* header = new QGridLayout;
    // A label goes at col and its control at col + 1, so the pair put at column 3 fills 3 and 4
    // and the next may start at 5. Without a label the column col stays free.
    auto put = [header](int row, int col, const char* label, QWidget* control) {
        if (label) header->addWidget(new QLabel(QLatin1String(label)), row, col);
        header->addWidget(control, row, col + 1);
    };
    put(0, 0, "Doc", cmdUp);
    header->addWidget(cmdDown, 0, 2);
    put(0, 3, "Prefix", TxtDocPrefix);
    put(0, 5, "No", TxtDocNo);
    put(0, 7, "Date", DTPDate);
    put(1, 0, "DueDays", txtDueDays);
    put(1, 3, "DueDate", DTPDueDate);
    put(1, 5, "GRN No", txtGRNNo);
    put(1, 7, "GRN Date", DTPGRNDate);
    put(2, 0, "Party", TxtParty);
    header->addWidget(CmbParty, 2, 2, 1, 2);
    put(2, 5, "Order No", TxtOrderNo);
    put(2, 7, "Order Date", DTPOrderDate);
    put(3, 0, "Party Bill No", TxtBillNo);
    put(3, 3, "Bill Date", DTPBillDate);

    auto* footer = new QGridLayout;
    footer->addWidget(new QLabel(QStringLiteral("Narration")), 0, 0);
    footer->addWidget(txtRmk, 1, 0, 4, 1);
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> pairs[] = {
        {" Discount ", {TxtDiscRate, TxtDiscVal}},
        {"", {TxtSTaxRate, TxtSTaxVal}},
        {"Add Other", {TxtAORate, TxtAOVal}},
        {"Less Other", {TxtLORate, TxtLOVal}}};
    int row = 1;
    for (const auto& [label, boxes] : pairs) {
        // Row 2 is the second pair, the sales tax, whose label is empty because CboTax stands in
        // its place. The test goes by position: a pair added or moved above it must change this
        // number too.
        if (row == 2) {
            auto* taxKind = new QHBoxLayout;
            if (!design_.salesTaxCaption.isEmpty())
                taxKind->addWidget(Named(new QLabel(design_.salesTaxCaption), "lblSTax"));
            taxKind->addWidget(CboTax);
            footer->addLayout(taxKind, row, 1);
        } else
            footer->addWidget(new QLabel(QLatin1String(label)), row, 1);
        footer->addWidget(boxes.first, row, 2);
        footer->addWidget(boxes.second, row, 3);
        ++row;
    }
    footer->addWidget(Named(new QLabel(QStringLiteral("Total Quantity :")), "lblQtyCap"), 0, 4);
    footer->addWidget(lblQty, 0, 5);
    footer->addWidget(new QLabel(QStringLiteral("Gross")), 1, 4);
    footer->addWidget(LblGross, 1, 5);
    footer->addWidget(new QLabel(QStringLiteral("Net")), 4, 4);
    footer->addWidget(LblNet, 4, 5);
    footer->addWidget(ChkUpStk, 5, 0);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdSave, CmdsavePrint,
                           CmdCancel, CmdClose, CmdPrintLbl})
        buttons->addWidget(b);

    auto* page = new QVBoxLayout(this);
    page->addLayout(header);
    // The only part of the page given a stretch, so the grid takes the extra height of a taller
    // window.
    page->addWidget(Fg, 1);
    page->addLayout(footer);
    page->addLayout(buttons);
    // At 96 pixels per inch 15 twips make a pixel, which comes to 794 by 457 pixels.
    resize(platform::TwipsToPixels(11910), platform::TwipsToPixels(6855));
    move(platform::TwipsToPixels(20), 0);
}

void BasicPurScreen::Form_Load() {
    platform::InstallEnterAsTab(this);
    // Settled before ResetEntry, which shows or hides the footer's tax boxes by intTaxPos. A
    // design that reads no settings keeps the code style '0' it was initialised with and takes tax
    // in the footer.
    if (design_.readsSettings) {
        const QString style = core::ProductCodeStyleOption();
        // Only the first character counts: "5A" would give '5'. The empty test also keeps at(0)
        // off an empty string, which Qt does not allow.
        strCodeStyle = style.isEmpty() ? QLatin1Char('0') : style.at(0);
        ReadTaxPos();
    } else {
        intTaxPos = kTaxInFooter;
    }
    FormatGrid();
    if (design_.readsSettings) core::ApplyEntFrmDef(this, core::ctx().intNewId, design_.docId);
    LoadLists();
    // Before ResetEntry, which enables again the few controls that begin a document; the other way
    // round they would end up locked.
    core::LockForm(this);
    if (design_.keepsDates)
        for (QDateEdit* picker : {DTPDate, DTPDueDate, DTPGRNDate, DTPOrderDate, DTPBillDate})
            picker->setDate(core::Today());
    ResetEntry();
    // After ResetEntry, which would put lngTrnId and state_ back and so lose the document just
    // shown.
    if (design_.showsDrillDown) showDrillDown();
}

// The saved document an opener asked for shows at load, ready to change;
// the request is used once.
void BasicPurScreen::showDrillDown() {
    // A reference, so that zeroing asked below clears the request in the shared context itself.
    // That happens before ShowDoc, so a document that cannot be shown is not asked for again.
    qint32& asked = core::ctx().lngShowTrnId;
    const qint32 spId = asked;
    asked = 0;
    if (spId <= 0 || !ShowDoc(spId)) return;
    // An enabled CmdEdit, with blnNewDoc false, is also what makes displayOnly true.
    for (QWidget* w : std::initializer_list<QWidget*>{CmdEdit, CmdDelete, CmdPrint})
        w->setEnabled(true);
    CmdEdit->setFocus();
}

// Where the shop enters tax: the 4th option of the screen's form settings.
void BasicPurScreen::ReadTaxPos() {
    intTaxPos = core::GetTaxPosition(design_.formName);
}

void BasicPurScreen::LoadLists() {
    const qint16 newId = core::ctx().intNewId;
    QList<sales::trade::TradeListItem> items;
    for (const ListEntry& type : TaxTypes()) items.append({QLatin1String(type.text), type.id});
    core::FillComboFrom(CboTax, items);
    core::FillComboFrom(cmbPrdTax, items);
    sales::trade::ReadPartyList(newId, &items);
    core::FillComboFrom(CmbParty, items);
    sales::trade::ReadProductList(newId, &items);
    core::FillComboFrom(cmbPrd, items);
    sales::trade::ReadUnitList(&items);
    core::FillComboFrom(cmbUnit, items);
}

// Brings the controls, totals and footer state back to the start, but not the document's lines:
// CmdNew_Click and CmdCancel_Click call doc_.Reset first. It leaves state_ Idle and blnNewDoc
// false, so a caller starting a document sets them afterwards.
void BasicPurScreen::ResetEntry() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocNo, TxtDocPrefix,
                                                      CmdNew, CmdClose, CmdSearch, CmdCancel})
        w->setEnabled(true);
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax})
        editor->hide();
    showFooterTaxFromPosition();
    CboTax->setCurrentIndex(0);
    party_.clear();
    platform::SetTag(txtGRNNo, QString());
    CmbParty->setEditText(QString());
    if (!design_.keepsDates) core::SetDefDates(this);
    DTPFgDate->setDate(core::Today());
    DTPFgDate->hide();
    lngLeftRow = 0;
    lngTrnId = 0;
    links_ = DocLinks();
    doc_.arrDelDetIds.clear();
    doc_.totals = PurTotals();
    doc_.footer.intHeadEdit = kGridEdit;
    doc_.footer.last.fill(-1);
    blnNewDoc = false;
    blnAddingParty = false;
    state_ = State::Idle;
    const core::WorkingContext& c = core::ctx();
    TxtDocPrefix->setText(LatestPrefix(c.intNewId, c.intOldId, design_.docId));
    // After showFooterTaxFromPosition, which may show CboTax and its boxes again on a screen that
    // lists them as absent.
    hideAbsentControls();
    // While showing_ is set, handlers that test it take a change as the screen's own. It is a flag
    // and not a count, so running this inside another such stretch would end that one early.
    showing_ = true;
    ShowGridFromStart(Fg, 1);
    showing_ = false;
}

// The frame's controls a screen does not have stay hidden whatever a reset
// shows.
void BasicPurScreen::hideAbsentControls() {
    // Controls are found by object name; a name that no child bears is passed over without a
    // message.
    for (const char* name : design_.absentControls)
        if (auto* control = findChild<QWidget*>(QLatin1String(name))) control->hide();
}

void BasicPurScreen::CmdNew_Click() {
    TxtDocPrefix_Validate();
    // With a question set, the whole start is left to TxtDocNo_Validate, and nothing on the screen
    // is cleared here.
    if (!design_.newNumberQuestion.isEmpty()) {
        // The number proposed is checked as if typed: the screen asks first.
        TxtDocNo_Validate();
        return;
    }
    // Kept aside because the reset below writes to these boxes. With "B" typed and "A" the latest
    // prefix, ResetEntry puts "A" there and the line after ShowLines brings "B" back.
    const QString prefix = TxtDocPrefix->text();
    const QString number = TxtDocNo->text();
    core::UnlockForm(this);
    core::ClearForm(this);
    // After ClearForm: emptying a footer box can run its change handler, which writes to doc_, and
    // the reset wipes that too.
    doc_.Reset();
    ResetEntry();
    ShowLines();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // ResetEntry has just enabled several of these, so this has to follow it. Prefix and number
    // then stay fixed while the new document is typed.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit,
                                         CmdDelete, CmdSearch, CmdPrint, CmdPrintLbl})
        w->setEnabled(false);
    CmdSave->setEnabled(true);
    CmdsavePrint->setEnabled(true);
    state_ = State::New;
    blnNewDoc = true;
    DTPDate->setFocus();
}

// Drops what was typed without a question. LockForm precedes ResetEntry as at load, and the prefix
// box must be enabled by then to take the focus.
void BasicPurScreen::CmdCancel_Click() {
    walk_.Close();
    lngTrnId = 0;
    core::ClearForm(this);
    doc_.Reset();
    ShowLines();
    core::LockForm(this);
    ResetEntry();
    TxtDocPrefix->setFocus();
    blnNewDoc = false;
}

void BasicPurScreen::CmdClose_Click() {
    // The second button, No, is the default, so an Enter pressed by habit keeps the screen open.
    const int answer =
        platform::MsgBox(QStringLiteral("Are you sure to Quit?"),
                         platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    if (answer == platform::vbYes) core::CloseScreen(this);
}

// Built afresh at each call, so that a changed date or company reaches the next line step. A
// codeStyle of '5' sends FindByCode to the retail codes; under other styles docDate goes into its
// look-up of the product's rates.
LineSettings BasicPurScreen::lineSettings() const {
    LineSettings s;
    s.options.newId = core::ctx().intNewId;
    s.taxPos = intTaxPos;
    s.codeStyle = strCodeStyle;
    s.docDate = DTPDate->date();
    s.oldId = core::ctx().intOldId;
    s.voucherLines = design_.voucherLines;
    s.mrpLines = design_.mrpLines;
    return s;
}

// A saved purchase on display takes no key.
bool BasicPurScreen::displayOnly() const {
    // Goes by CmdEdit and not by state_: code that enables or disables that button can change this
    // answer. After CmdNew_Click has started a document both halves are false.
    return !blnNewDoc && CmdEdit->isEnabled();
}

}  // namespace purchase::variants
