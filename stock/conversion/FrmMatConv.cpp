// The material conversion window: its controls, the load with its lists,
// the idle state, numbering, the walk through a series, search, showing a
// saved conversion, edit, delete, cancel and close, and the input row.

#include "stock/conversion/FrmMatConv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/company_options.h"
#include "core/context.h"
#include "core/notifier.h"
#include "core/typed_numbers.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/identity_row.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/screen_registry.h"
#include "core/ui/screen_teardown.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "purchase/entry/purchase_load.h"
#include "stock/conversion/conv_save.h"
#include "stock/conversion/conv_store.h"

namespace stock::conversion {

using platform::MsgBox;
using platform::Named;

namespace {

// The caption is read as Latin-1, so it should hold plain characters only. A single "&" marks the
// Alt key letter and "&&" shows one real ampersand.
QPushButton* button(const char* name, const char* caption) {
    return Named(new QPushButton(QLatin1String(caption)), name);
}

QLabel* label(const char* name, const char* caption) {
    return Named(new QLabel(QLatin1String(caption)), name);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets) w->setEnabled(on);
}

}  // namespace

// The order of the steps matters. The document kind is fixed first, because the reset at the end
// of Form_Load asks for the latest prefix of that kind. The controls must exist before they are
// laid out and connected, and Form_Load then works on the finished window. A decide of 1 selects
// the purchase kind; other values select the conversion kind.
FrmMatConv::FrmMatConv(int decide, QWidget* parent)
    : QWidget(parent), intDecide(static_cast<qint16>(decide)) {
    setObjectName(QStringLiteral("FrmMatConv"));
    setWindowTitle(QStringLiteral("Material Conversion"));
    intCurDocId = intDecide == 1 ? kPurchaseDocId : kConvDocId;
    buildControls();
    placeControls();
    connectControls();
    connectGrid();
    Form_Load();
}

// This body runs while doc_, walk_ and the other members still exist. The child widgets are
// deleted later, by the QWidget destructor, when those members are already gone, so whatever must
// be let go of is let go of here.
FrmMatConv::~FrmMatConv() {
    closeBrowse();
    core::DetachControls(this);
}

void FrmMatConv::buildControls() {
    TxtDocPrefix = Named(new QLineEdit, "TxtDocPrefix");
    TxtDocPrefix->setMaxLength(20);
    TxtDocNo = Named(new QLineEdit, "TxtDocNo");
    DTPDate = Named(new QDateEdit, "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    TxtParty = Named(new QLineEdit, "TxtParty");
    TxtParty->setMaxLength(20);
    CmbParty = Named(new QComboBox, "CmbParty");
    CmbParty->setEditable(true);
    txtRmk = Named(new QLineEdit, "txtRmk");
    txtPrdCode = Named(new QLineEdit, "txtPrdCode");
    cmbPrdIN = Named(new QComboBox, "cmbPrdIN");
    cmbPrdIN->setEditable(true);
    lblRateIn = label("lblRateIn", "Rate");
    txtQtyIn = Named(new QLineEdit, "txtQtyIn");
    lblUnit = label("lblUnit", "");
    txtwquantity = Named(new QLineEdit, "txtwquantity");
    cmbWUnit = Named(new QComboBox, "cmbWUnit");
    cmbWUnit->setEditable(true);
    lblwvalue = label("lblwvalue", "Value");
    LblGross = label("LblGross", "");
    LblNet = label("LblNet", "");
    lblQty = label("lblQty", "");
    lblFrQty = label("lblFrQty", "");
    for (QLabel* total : {LblGross, LblNet, lblQty, lblFrQty}) {
        platform::SetTag(total, QStringLiteral("val"));
        platform::FitWidestFigure(total);
    }
    platform::FitWidestFigure(lblwvalue);
    CmdNew = button("CmdNew", "&New (F8)");
    CmdEdit = button("CmdEdit", "&Edit (F2)");
    CmdDelete = button("CmdDelete", "&Delete");
    CmdSearch = button("CmdSearch", "Sea&rch");
    CmdCancel = button("CmdCancel", "&Cancel");
    CmdClose = button("CmdClose", "C&lose");
    CmdsavePrint = button("CmdsavePrint", "&Save");
    CmdSave = button("CmdSave", "S&ave && Print Label (F12)");
    CmdPrint = button("CmdPrint", "&Print");
    CmdPrintLbl = button("CmdPrintLbl", "Print La&bels");
    CmdUnDo = button("CmdUnDo", "&Undo");
    // Called in both modes, because placeControls asks for the purchase layouts whatever the mode
    // and only hides them afterwards for a conversion.
    buildPurchaseControls();
    setUpGrid();
}

void FrmMatConv::placeControls() {
    auto* top = new QHBoxLayout;
    // The list type is spelled out because the elements are of different widget classes, from
    // which a bare braced list could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("Prefix")), TxtDocPrefix, new QLabel(QStringLiteral("No")),
             TxtDocNo, cmdUp, cmdDown, new QLabel(QStringLiteral("Date")), DTPDate, TxtParty,
             CmbParty})
        top->addWidget(w);
    top->addStretch();
    // The input row gets a widget of its own because a layout cannot be hidden. The purchase
    // header and the footer are wrapped for the same reason, so that one setVisible call each is
    // enough.
    auto* inputRow = new QWidget;
    auto* input = new QGridLayout(inputRow);
    input->setContentsMargins(0, 0, 0, 0);
    input->addWidget(new QLabel(QStringLiteral("Product")), 0, 0);
    input->addWidget(txtPrdCode, 0, 1);
    input->addWidget(cmbPrdIN, 0, 2);
    input->addWidget(lblRateIn, 0, 3);
    input->addWidget(new QLabel(QStringLiteral("Quantity")), 0, 4);
    input->addWidget(txtQtyIn, 0, 5);
    input->addWidget(lblUnit, 0, 6);
    input->addWidget(new QLabel(QStringLiteral("Wastage ")), 1, 0);
    input->addWidget(txtwquantity, 1, 1);
    input->addWidget(new QLabel(QStringLiteral("Unit")), 1, 2);
    input->addWidget(cmbWUnit, 1, 3);
    input->addWidget(lblwvalue, 1, 4);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Narration")));
    totals->addWidget(txtRmk, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("Gross")), LblGross,
                                                      lblQty, lblFrQty})
        totals->addWidget(w);
    auto* purchaseHeader = new QWidget;
    purchaseHeader->setLayout(purchaseHeaderLayout());
    auto* footer = new QWidget;
    footer->setLayout(footerLayout());
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdsavePrint, CmdSave, CmdPrint,
                           CmdPrintLbl, CmdUnDo, CmdCancel, CmdClose})
        buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(purchaseHeader);
    all->addWidget(inputRow);
    // The grid alone has a stretch factor in this column, so it takes the spare height when the
    // window grows.
    all->addWidget(Fg, 1);
    all->addLayout(totals);
    all->addWidget(footer);
    all->addLayout(buttons);
    // A conversion has no party, order, bill, net, quantity totals or
    // charge boxes to show; a purchase consumes no input product.
    for (QWidget* w : std::initializer_list<QWidget*>{purchaseHeader, footer, lblQty, lblFrQty,
                                                      TxtParty, CmbParty, CmdUnDo})
        w->setVisible(purchaseMode());
    inputRow->setVisible(!purchaseMode());
    platform::SetTwipsGeometry(this, 20, 0, 11910, 7250);
}

void FrmMatConv::connectControls() {
    platform::InstallEnterAsTab(this);
    // Digits only, but an empty box has to stay acceptable: QLineEdit withholds editingFinished
    // while its validator refuses the text, and TxtDocNo_Validate uses an empty number to return
    // to idle.
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDocNo));
    TxtDocPrefix->installEventFilter(this);
    cmbPrdIN->installEventFilter(this);
    cmbWUnit->installEventFilter(this);
    const std::pair<QLineEdit*, void (FrmMatConv::*)()> leaving[] = {
        {TxtDocPrefix, &FrmMatConv::TxtDocPrefix_Validate},
        {txtPrdCode, &FrmMatConv::txtPrdCode_Validate},
        {txtwquantity, &FrmMatConv::txtwquantity_Validate}};
    // "box = box" and "handler = handler" copy the structured bindings into the lambda. C++17 does
    // not let a binding be captured by its bare name, and a reference would dangle, since the
    // table is local to this method and the signals come long after it has ended.
    for (const auto& [box, handler] : leaving)
        connect(box, &QLineEdit::editingFinished, this, [this, box = box, handler = handler] {
            if (leftByUser(box)) (this->*handler)();
        });
    // Connected apart from the table above because leaving the number needs a second test,
    // numberLeftForIdleControl, before it may open a document.
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocNo) && !numberLeftForIdleControl()) TxtDocNo_Validate();
    });
    // activated comes only from a choice made by the user, so selecting an item from code, as
    // showInputRow does, does not run the check again. A name typed and then left is caught by
    // eventFilter instead.
    connect(cmbPrdIN, &QComboBox::activated, this, [this] { cmbPrdIN_Validate(); });
    connect(cmbWUnit, &QComboBox::activated, this, [this] { cmbWUnit_Validate(); });
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (leftByUser(DTPDate)) DTPDate_Validate();
    });
    connectPurchaseControls();
    const std::pair<QPushButton*, void (FrmMatConv::*)()> clicks[] = {
        {CmdNew, &FrmMatConv::CmdNew_Click},       {cmdUp, &FrmMatConv::cmdUp_Click},
        {cmdDown, &FrmMatConv::cmdDown_Click},     {CmdSearch, &FrmMatConv::CmdSearch_Click},
        {CmdEdit, &FrmMatConv::CmdEdit_Click},     {CmdDelete, &FrmMatConv::CmdDelete_Click},
        {CmdSave, &FrmMatConv::CmdSave_Click},     {CmdsavePrint, &FrmMatConv::CmdsavePrint_Click},
        {CmdCancel, &FrmMatConv::CmdCancel_Click}, {CmdClose, &FrmMatConv::CmdClose_Click},
        {CmdPrint, &FrmMatConv::CmdPrint_Click},   {CmdPrintLbl, &FrmMatConv::CmdPrintLbl_Click},
        {CmdUnDo, &FrmMatConv::CmdUnDo_Click}};
    for (const auto& [b, handler] : clicks) connect(b, &QPushButton::clicked, this, handler);
    const std::pair<Qt::Key, QPushButton*> keys[] = {
        {Qt::Key_F8, CmdNew}, {Qt::Key_F2, CmdEdit}, {Qt::Key_F12, CmdSave}};
    for (const auto& [key, b] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The key works only while the focus is inside this window, so another open window can use
        // the same key without the two becoming ambiguous.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, b, [b = b] {
            if (b->isEnabled()) b->click();
        });
    }
}

void FrmMatConv::Form_Load() {
    intCodeStyle = core::ProductCodeStyleOption().toInt();
    if (intCodeStyle == 5 || intCodeStyle == 6)
        Fg->setTextMatrix(0, ccCode, QStringLiteral("Bar Code"));
    FillConvLists();
    // Lock first, reset second. ResetConv begins by enabling the controls of the idle state, and
    // in the other order the lock would have the last word on them.
    core::LockForm(this);
    ResetConv();
}

void FrmMatConv::FillConvLists() {
    const qint16 newId = core::ctx().intNewId;
    QList<purchase::ListItem> items;
    // A failed read is reported and the load goes on, so the window still opens. The same holds
    // for the products below.
    if (const platform::db::Result read = purchase::ReadParties(newId, &items); !read)
        platform::ErrorBox(read.error().description, platform::vbInformation);
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
    if (const platform::db::Result read = purchase::ReadProducts(newId, &items); !read)
        platform::ErrorBox(read.error().description, platform::vbInformation);
    // One model serves both the grid's product editor and the input row, so a single append
    // reaches both. The window owns it, not either of the combos that share it.
    productModel_ = new core::ListEntryModel(items, this);
    cmbPrd->setModel(productModel_);
    cmbPrdIN->setModel(productModel_);
    // A product added by name in any window is offered at once.
    connect(&core::masterNotifier(), &core::MasterNotifier::productOffered, this,
            [this](qint32 prdId, const QString& name) {
                productModel_->append({name, prdId});
            });
    // Names and ids are paired by position, so ConvTaxTypes() and the four ids must be kept in
    // step. In the next list "MU" is 1 and "DOMRP" is 2.
    core::FillComboItems(CboTaxType, ConvTaxTypes(), {1, 2, 3, 4});
    core::FillComboItems(CboRateType, {QStringLiteral("MU"), QStringLiteral("DOMRP")}, {1, 2});
}

// A box can also lose the focus because code disabled it or moved the focus while a number was
// being opened, and neither is the user's doing. Going to Cancel or Close abandons the entry, so a
// check there would only put a message or a refocus in the way.
bool FrmMatConv::leftByUser(const QWidget* box) const {
    return box->isEnabled() && !identityStep_ && !core::FocusIsOnOneOf({CmdCancel, CmdClose});
}

// The number is opened when the user goes on from it into the document
// (Enter, or a box of the document). Leaving it for the prefix or for Up,
// Down, New or Search opens nothing: each of them works with the number
// itself, and a document opened on the way would disable it, so that Tab
// from the number could never reach them.
bool FrmMatConv::numberLeftForIdleControl() const {
    return core::FocusIsOnOneOf({TxtDocPrefix, cmdUp, cmdDown, CmdNew, CmdSearch});
}

bool FrmMatConv::eventFilter(QObject* watched, QEvent* event) {
    // The input product's name and the wastage unit are checked when left.
    if (watched == cmbPrdIN && core::LosesFocusAway(event) && leftByUser(cmbPrdIN))
        cmbPrdIN_Validate();
    if (watched == cmbWUnit && core::LosesFocusAway(event) && leftByUser(cmbWUnit))
        cmbWUnit_Validate();
    if (watched == TxtDocPrefix && event->type() == QEvent::KeyPress)
        return core::PrefixBoxKey(
            static_cast<QKeyEvent*>(event), [this] { cmdUp_Click(); }, [this] { cmdDown_Click(); });
    // The two combo checks above do not consume their event, so it still arrives here. The base
    // filter returns false, then the footer and the grid are asked in turn, and "||" stops at the
    // first one that takes the event.
    return QWidget::eventFilter(watched, event) || footerEvent(watched, event) ||
           gridEvent(watched, event);
}

// Built anew for each call, so the entry rules get the date and the working context of that
// moment. A copy kept by a caller would not follow a later change of the date box.
ConvContext FrmMatConv::context() const {
    const core::WorkingContext& c = core::ctx();
    return {
        c.intNewId,      c.intOldId,
        DTPDate->date(), 0,
        intCodeStyle,    purchaseMode() ? purchase::BatchKinds::Bought : purchase::BatchKinds::Any};
}

// The prefix comes straight from its box, so the box must hold the wanted prefix before this is
// called. That is why delete and save return to idle first and reread the walk afterwards.
core::DocSeries FrmMatConv::series() const {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, intCurDocId, TxtDocPrefix->text()};
}

// An empty notice is ignored, so callers can pass on the result of an entry rule without testing
// it.
void FrmMatConv::tell(const ConvNotice& notice) {
    if (notice.isEmpty()) return;
    MsgBox(notice.text, notice.warning ? platform::vbExclamation : platform::vbInformation,
           notice.title);
}

// The save buttons serve a new or edited conversion only.
void FrmMatConv::keepSaveDisabled() {
    // This works in both directions: during an entry it enables the buttons. The callers therefore
    // set or clear blnNewEntry and blnEditDoc before calling it.
    enableAll({CmdsavePrint, CmdSave}, entryState());
}

// ---- Idle ------------------------------------------------------------------------------

void FrmMatConv::ResetConv() {
    // Lifts the lock for the idle controls only. startNewEntry also passes through here and
    // disables most of them again afterwards.
    enableAll({cmdUp, cmdDown, TxtDocNo, TxtDocPrefix, CmdNew, CmdClose, CmdSearch, CmdCancel},
              true);
    for (QWidget* editor :
         std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, CboRateType, CboTaxType})
        editor->hide();
    blnEditDoc = false;
    platform::SetTag(TxtParty, QString());
    CmbParty->setCurrentIndex(-1);
    resetPurchaseHeader();
    core::SetDefDates(this);
    // Zero means that no document is shown. The print handlers refuse to run on it, and
    // CmdSearch_Click then has no number to put back.
    lngTrnId = 0;
    links_ = purchase::DocLinks();
    noStock_ = false;
    // The document must be emptied before ShowLines at the end, which would otherwise draw the old
    // lines again.
    doc_.Reset();
    blnEnterKey = false;
    blnNextRow = false;
    blnNewEntry = false;
    intCodeStyle = core::ProductCodeStyleOption().toInt();
    const core::WorkingContext& c = core::ctx();
    // This overwrites whatever the prefix box held, so startNewEntry has to write its own prefix
    // back after the reset.
    TxtDocPrefix->setText(purchase::LatestPrefix(c.intNewId, c.intOldId, intCurDocId));
    keepSaveDisabled();
    ShowLines();
}

// ResetConv comes last because it enables what the lock has closed and fills the prefix that the
// clearing has emptied. The walk is not touched here; the callers that need it closed or reread do
// that themselves.
void FrmMatConv::clearToIdle() {
    core::ClearForm(this);
    core::LockForm(this);
    ResetConv();
}

// ---- Numbers ---------------------------------------------------------------------------

void FrmMatConv::TxtDocPrefix_Validate() {
    // A walk belongs to one series, and the prefix may just have changed, so it is closed before
    // the next number is asked for. If no number above zero comes back, the number box keeps its
    // text.
    closeBrowse();
    const core::SeriesNumber number = core::NextDocNo(series());
    if (number.next > 0) TxtDocNo->setText(QString::number(number.next));
}

// There are three ways out: an empty number returns to idle, a number found in the series shows
// its document, and otherwise a new entry starts under that number. identityStep_ is up meanwhile
// because boxes are cleared, disabled and refocused on the way, and the editingFinished signals
// this causes must not run the checks; leftByUser tests the flag.
void FrmMatConv::TxtDocNo_Validate() {
    identityStep_ = true;
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        clearToIdle();
    } else if (const auto found = sales::FindBillByNumber(series(), number.toLongLong());
               found && ShowConv(found->spId)) {
        // ShowConv has already enabled the print buttons. Edit and Delete are left to its callers,
        // here and in enableShown.
        enableAll({CmdEdit, CmdDelete, CmdSearch}, true);
    } else {
        startNewEntry(TxtDocPrefix->text(), number);
    }
    identityStep_ = false;
}

// Prefix and number come in as arguments because ClearForm and ResetConv overwrite the boxes they
// were read from. Both are written back once the reset is done.
void FrmMatConv::startNewEntry(const QString& prefix, const QString& number) {
    closeBrowse();
    core::UnlockForm(this);
    core::ClearForm(this);
    ResetConv();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // From here on the number is settled. Whatever could open another document or change the
    // number is closed until the entry is saved or cancelled, and this must follow ResetConv,
    // which has just enabled several of these controls.
    enableAll({cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch,
               CmdPrint, CmdPrintLbl, CmdUnDo},
              false);
    // saveEntry does not read this box, so it stays closed to typing during an entry.
    // CmdEdit_Click closes it as well.
    txtQtyIn->setEnabled(false);
    // Set after ResetConv, which clears the flag, and before keepSaveDisabled, which reads it to
    // open the save buttons.
    blnNewEntry = true;
    keepSaveDisabled();
    DTPDate->setFocus();
}

// The new entry comes out of the two number checks. If the next number is 58, the first call
// writes "58" into the box, the second finds no document 58 in the series and starts a new entry
// under it.
void FrmMatConv::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
}

// The shown document's number and prefix read back into their boxes.
void FrmMatConv::putBackShownNumber() {
    // While a document is shown in the idle state, the user can type another number over its own.
    // This reads the real one by lngTrnId and leaves the boxes alone if nothing is found.
    const sales::BillRef shown = sales::ReadBillRef(lngTrnId);
    if (shown.spId <= 0) return;
    TxtDocNo->setText(QString::number(shown.docNo));
    TxtDocPrefix->setText(shown.docPref);
}

// ---- The series ------------------------------------------------------------------------

void FrmMatConv::cmdUp_Click() {
    walk(true);
}

void FrmMatConv::cmdDown_Click() {
    walk(false);
}

void FrmMatConv::closeBrowse() {
    walk_.Close();
}

void FrmMatConv::walk(bool up) {
    // The keys of the prefix box get here without a button being pressed, so the enabled state is
    // tested by hand. It is off during an entry, which keeps a walk from replacing unsaved work.
    if (!cmdUp->isEnabled()) return;
    platform::db::Result read;
    const sales::SeriesWalk::Step step = walk_.Next(series(), TxtDocNo->text(), up, &read);
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    if (step.spId > 0) {
        // Returns even when ShowConv fails. The document exists and its read failures have already
        // been reported, so "No records" would be untrue.
        if (ShowConv(step.spId)) enableShown();
        return;
    }
    MsgBox(QStringLiteral("No records"), platform::vbInformation, QStringLiteral("Search Bill"));
    core::ClearForm(this);
    doc_.Reset();
    ShowLines();
    if (!up) ResetConv();
}

void FrmMatConv::enableShown() {
    enableAll({CmdEdit, CmdDelete, CmdPrint, CmdPrintLbl}, true);
}

// ---- Showing a saved conversion ------------------------------------------------------------

bool FrmMatConv::ShowConv(qint32 spId) {
    // Everything is read into a local result before the window is touched. Read failures are
    // reported even when the document was found, and the rest is then still shown. The callers
    // enable Edit and Delete once this returns true.
    const ConvShown shown = LoadConv(spId, intCodeStyle);
    for (const platform::db::Result& failure : shown.failures)
        platform::ErrorBox(failure.error().description, platform::vbInformation,
                           QStringLiteral("Informative message"));
    // Nothing in the window has changed up to this point, so a document that is not found leaves
    // the lines and boxes as they were.
    if (!shown.found) return false;
    lngTrnId = spId;
    links_ = shown.links;
    // Kept from the saved record because saveEntry hands it back for a conversion; without it an
    // edit would lose the choice. A blank or missing value counts as false.
    noStock_ = shown.sp.value(QStringLiteral("UpStk")).toString().trimmed() == QLatin1String("2");
    ShowConvInDoc(shown, &doc_);
    TxtDocPrefix->setText(doc_.header.docPref);
    TxtDocNo->setText(QString::number(doc_.header.docNo));
    // A document without a valid date leaves the date box as it stands.
    if (doc_.header.docDate.isValid()) DTPDate->setDate(doc_.header.docDate);
    txtRmk->setText(doc_.header.remark);
    if (purchaseMode()) showPurchaseHeader(shown.sp);
    if (!purchaseMode() && !shown.inputFound)
        MsgBox(QStringLiteral("Input product information not found!"), platform::vbInformation,
               QStringLiteral("Informative message"));
    showInputRow();
    ShowLines();
    lngTemp = lngTrnId;
    // "Save & Print Label" stays pressable on a shown conversion, so that F12 or
    // a click there tells the user to press Edit first instead of doing nothing.
    enableAll({CmdPrint, CmdPrintLbl, CmdSave, Fg}, true);
    return true;
}

// Copies doc_.input into the controls and is used both for a loaded document and for a product
// just chosen. The tags carry the ids behind the visible texts; the code box has an empty tag when
// there is no product.
void FrmMatConv::showInputRow() {
    const ConvInput& in = doc_.input;
    txtPrdCode->setText(in.prdCode);
    platform::SetTag(txtPrdCode, in.prdId > 0 ? QString::number(in.prdId) : QString());
    core::SelCboItem(cmbPrdIN, in.prdId > 0 ? in.prdId : -1, QString());
    // The combo is editable and may still hold a typed name after its selection is dropped, so the
    // text is cleared separately.
    if (in.prdId <= 0) cmbPrdIN->setEditText(QString());
    lblUnit->setText(in.packUnitName);
    platform::SetTag(lblUnit, QString::number(in.packUnitId));
    txtwquantity->setText(in.wasteQty);
    // Written as text and not picked by index, so a saved unit shows even when the list does not
    // contain it.
    cmbWUnit->setEditText(in.wasteUnit);
}

// ---- Search ----------------------------------------------------------------------------

void FrmMatConv::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    if (lngTrnId > 0) putBackShownNumber();
    blnNewEntry = false;
    lngTrnId = core::SearchDocOfKind(this, intCurDocId, lngTrnId);
    if (lngTrnId <= 0 || !ShowConv(lngTrnId)) {
        TxtDocNo->clear();
        TxtDocPrefix->setFocus();
        return;
    }
    // The open walk belongs to the position held before the search, so it is dropped and the next
    // Up or Down begins from the document found.
    closeBrowse();
    enableShown();
}

// ---- Edit and delete -------------------------------------------------------------------

void FrmMatConv::CmdEdit_Click() {
    if (!CmdEdit->isEnabled()) return;
    // Use by other transactions is tested before the user's right to edit, so an entry that is
    // closed to everybody is refused without the second check.
    if (ConvEntryInUse(lngTrnId)) {
        MsgBox(QStringLiteral("Edit is not allowd. Transactions found using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    blnEditDoc = true;
    closeBrowse();
    core::UnlockForm(this);
    // UnlockForm has opened the whole window, so the controls that do not belong to an edit are
    // closed again. Prefix and number are among them because an edited document keeps its number.
    enableAll({cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdPrintLbl,
               CmdUnDo, TxtDocPrefix, TxtDocNo, txtQtyIn},
              false);
    keepSaveDisabled();
    txtGrid->hide();
    cmbPrd->hide();
    blnNewEntry = false;
    DTPDate->setFocus();
    // Needed because saveEntry takes prefix and number from the boxes. If document 12 is shown and
    // the user typed 15 before pressing Edit, the save would otherwise store it as 15. Disabled
    // boxes still accept text set from code.
    putBackShownNumber();
}

void FrmMatConv::CmdDelete_Click() {
    if (!CmdDelete->isEnabled()) return;
    if (ConvEntryInUse(lngTrnId)) {
        MsgBox(QStringLiteral("Delete is not allowd. Transactions found using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    putBackShownNumber();
    if (ConvCodesSold(lngTrnId)) {
        MsgBox(QStringLiteral("Can't Delete. Some Transactions are using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete the bill?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return;
    // Works from the links read when the document was shown, not from the number in the boxes. On
    // a failure the window keeps the document, so the user can see what was not deleted.
    if (const platform::db::Result done = DeleteConv(links_, intDecide); !done) {
        platform::ErrorBox(QStringLiteral("Deleting: ") + done.error().description,
                           platform::vbCritical);
        return;
    }
    clearToIdle();
    TxtDocPrefix->setFocus();
    // Follows clearToIdle because series() reads the prefix that the reset has just put in the
    // box. The reread keeps the walk from going on with the series as it was before the deletion.
    walk_.Reread(series());
}

// ---- Save, cancel, close ---------------------------------------------------------------

void FrmMatConv::CmdSave_Click() {
    // Tested before the enabled state, because the button is left enabled on a shown document just
    // so that this message can appear.
    if (!entryState()) {
        MsgBox(QStringLiteral("Presently this bill is in display mode. To 'Save and print' you "
                              "have to first press button 'Edit'."),
               platform::vbInformation, QStringLiteral("Help message"));
        return;
    }
    if (!CmdSave->isEnabled() || !saveEntry()) return;
    // saveEntry has returned the window to idle, so lngTrnId is zero by now. The id of the saved
    // document survives only in the shared context.
    openLabels(core::ctx().lngCurTrnId);
}

// In spite of its name this is the plain "&Save": it opens neither the print dialog nor the label
// window. CmdSave is the button that goes on to the labels.
void FrmMatConv::CmdsavePrint_Click() {
    if (!CmdsavePrint->isEnabled() || !entryState()) return;
    if (saveEntry()) core::ctx().intDocId = intCurDocId;
}

// Saves what the window holds; on a failure the window keeps it and the
// user is told which step failed.
bool FrmMatConv::saveEntry() {
    // A figure still open in a line's cell is taken as Enter takes it, or
    // the save stops with the cell open.
    if (!platform::TakeOpenCellTexts(this)) return false;
    txtGrid->hide();
    // A wastage typed and saved by key without leaving its box is taken here.
    if (!wastageTaken()) return false;
    // Recalculates only when the box differs from what the document holds. With "2" held and "3"
    // in the box the wastage is taken and spread again; with equal texts the lines are left alone.
    if (doc_.input.wasteQty != txtwquantity->text()) holdWastage();
    doc_.header.docPref = TxtDocPrefix->text();
    doc_.header.docNo = TxtDocNo->text().trimmed().toLongLong();
    doc_.header.docDate = DTPDate->date();
    doc_.header.remark = txtRmk->text();
    // A purchase gathers its input from its own controls. A conversion starts from the defaults
    // and adds only the stock choice read when the document was shown.
    ConvSaveInput input = purchaseMode() ? purchaseInput() : ConvSaveInput();
    if (!purchaseMode()) input.noStock = noStock_;
    input.newDoc = blnNewEntry;
    input.links = links_;
    // For a new entry this is still the zero set by ResetConv; for an edit it is the id of the
    // document being changed.
    input.links.trnId = lngTrnId;
    // The purchase checks come before the save call, so a refusal leaves the entry open with
    // nothing written.
    if (purchaseMode() && !checkPurchase(input)) return false;
    const purchase::PurSaveResult saved =
        purchaseMode() ? SaveConvPur(doc_, input) : SaveConv(doc_, input);
    if (!saved.saved) {
        if (saved.deletedElsewhere)
            MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
                   platform::vbExclamation);
        else
            platform::ErrorBox(ConvSaveStepName(saved.stage) + QStringLiteral(": ") +
                                   saved.failure.error().description,
                               platform::vbExclamation, QStringLiteral("Informative message"));
        return false;
    }
    // A Result tests false when it holds a failure. The document itself is already stored here, so
    // the failure is told as information and the method goes on to return true. Returning false
    // would keep the entry open and invite a second save.
    if (!saved.laterFailure)
        platform::ErrorBox(
            (purchaseMode()
                 ? QStringLiteral("The purchase is saved, but the party rates were not: ")
                 : QStringLiteral("The conversion is saved, but the party rates were not: ")) +
                saved.laterFailure.error().description,
            platform::vbInformation, QStringLiteral("Informative message"));
    // Must be set before clearToIdle; CmdSave_Click reads it afterwards to open the labels.
    core::ctx().lngCurTrnId = saved.spId;
    clearToIdle();
    TxtDocPrefix->setFocus();
    walk_.Reread(series());
    return true;
}

// ---- Print and labels ------------------------------------------------------------------

void FrmMatConv::CmdPrint_Click() {
    if (!CmdPrint->isEnabled() || lngTrnId <= 0) return;
    putBackShownNumber();
    // The call that opens the screen carries only its name and parent, so the kind and id of the
    // document are put in the shared context beforehand.
    core::ctx().intDocId = intCurDocId;
    core::ctx().lngCurTrnId = lngTrnId;
    core::ExecScreenByName(QStringLiteral("RptBill"), this);
}

void FrmMatConv::CmdPrintLbl_Click() {
    if (!CmdPrintLbl->isEnabled() || lngTrnId <= 0) return;
    putBackShownNumber();
    core::ctx().lngCurTrnId = lngTrnId;
    openLabels(lngTrnId);
}

// The label window lists the lines of the conversion by the window's kind,
// whatever kind another screen left behind.
void FrmMatConv::openLabels(qint32 spId) {
    core::ctx().intDocId = intCurDocId;
    core::ctx().lngCurTrnId = spId;
    // The number is read from the saved record because after a save the boxes no longer show this
    // document. A prefix of "MC/" with number 15 gives "MC/15".
    const sales::BillRef saved = sales::ReadBillRef(spId);
    const QString billNo = (saved.docPref + QString::number(saved.docNo)).trimmed();
    core::ExecScreenByName(QStringLiteral("frmLabel"), this, [&](QWidget* labels) {
        // Handed over by property name, so this code need not know the class of the label window.
        labels->setProperty("lngSpId", spId);
        labels->setProperty("strBillNo", billNo);
    });
}

// Drops an unsaved entry or edit at once, without a question and without writing anything.
void FrmMatConv::CmdCancel_Click() {
    closeBrowse();
    clearToIdle();
    TxtDocPrefix->setFocus();
}

// The second button, No, is the default, so a stray Enter does not close the window. Any answer
// but Yes keeps it open.
void FrmMatConv::CmdClose_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    closeBrowse();
    // Inside an MDI area the parent is the frame around this widget, and the frame is what has to
    // close. Standing alone, the window closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// ---- The input row ---------------------------------------------------------------------

void FrmMatConv::cmbPrdIN_Validate() {
    // MatchFixedString compares the whole name without regard to case: "steel rod" finds "Steel
    // Rod", while "steel" does not.
    const int index = cmbPrdIN->findText(cmbPrdIN->currentText().trimmed(), Qt::MatchFixedString);
    if (cmbPrdIN->currentText().trimmed().isEmpty() || index < 0) {
        txtPrdCode->clear();
        platform::SetTag(txtPrdCode, QString());
        return;
    }
    QList<UnitItem> units;
    const ConvNotice notice =
        SetConvInputByName(doc_, cmbPrdIN->itemData(index).toInt(), context(), &units);
    showInputRow();
    lblRateIn->setText(ConvInputRateText(doc_));
    tell(notice);
    fillUnitList(units, cmbWUnit);
    ShowLines();
}

void FrmMatConv::txtPrdCode_Validate() {
    // An empty code is let through so that the user can go on and choose the product by name
    // instead.
    if (txtPrdCode->text().trimmed().isEmpty()) return;
    QList<UnitItem> units;
    const ConvNotice notice = SetConvInputByCode(doc_, txtPrdCode->text(), context(), &units);
    // The notice title doubles as a signal here: "Validation message" means the code was refused,
    // and the focus returns to the box. Other notices are shown further down and the product
    // stands. Changing that title where the notice is made would break this test.
    if (doc_.input.prdId <= 0 || notice.title == QLatin1String("Validation message")) {
        tell(notice);
        txtPrdCode->setFocus();
        return;
    }
    showInputRow();
    lblRateIn->setText(ConvInputRateText(doc_));
    tell(notice);
    fillUnitList(units, cmbWUnit);
    ShowLines();
}

// The wastage quantity is read whole, never below zero; a text refused shows
// its box and the focus goes back to it.
bool FrmMatConv::wastageTaken() {
    if (core::TakeTypedFigure(txtwquantity->text(), core::FigureRule::NotNegative)) return true;
    txtwquantity->setFocus();
    return false;
}

void FrmMatConv::txtwquantity_Validate() {
    if (wastageTaken()) holdWastage();
}

// Holds the wastage the box shows and spreads it over the lines.
void FrmMatConv::holdWastage() {
    // Held as the typed text, which is what saveEntry later compares with the box to see whether
    // it has changed.
    doc_.input.wasteQty = txtwquantity->text();
    CalcConvQtyIn(doc_);
    ShowLines();
}

void FrmMatConv::cmbWUnit_Validate() {
    if (!wastageTaken()) return;
    doc_.input.wasteQty = txtwquantity->text();
    doc_.input.wasteUnit = cmbWUnit->currentText();
    // The value depends on quantity and unit together, so both are put in the document before it
    // is worked out. On a notice the unit list opens for another choice and the totals are not
    // recalculated.
    const ConvNotice notice = CalcWastageValue(doc_);
    if (!notice.isEmpty()) {
        MsgBox(notice.text, platform::vbOKOnly);
        cmbWUnit->setFocus();
        cmbWUnit->showPopup();
        return;
    }
    CalcConvTotals(doc_);
    ShowLines();
}

// An empty list leaves the combo with the units it already offers. Names and ids are built in the
// same loop so that their positions match.
void FrmMatConv::fillUnitList(const QList<UnitItem>& units, QComboBox* combo) {
    if (units.isEmpty()) return;
    QStringList names;
    QList<qint64> ids;
    for (const UnitItem& u : units) {
        names << u.name;
        ids << u.id;
    }
    core::FillComboItems(combo, names, ids);
}

}  // namespace stock::conversion
