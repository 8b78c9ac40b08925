// The frame of the retail bill screens: the controls, the load, the states
// (ready, new bill, viewing, editing) and the commands that move between
// them.

#include "sales/variants/retail/RetailBillScreen.h"
#include "core/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/company_options.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/tax_position.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/screen_teardown.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/captioned_grid.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/bill_store.h"
#include "sales/trade/trade_store.h"
#include "sales/variants/retail/retail_store.h"

namespace sales::retail {

using platform::MsgBox;
using platform::Named;

namespace {

// The screen's controls are made named (platform/ui/named_controls.h).
constexpr auto box = platform::NamedBox;
constexpr auto picker = platform::NamedPicker;
constexpr auto button = platform::NamedButton;

// Makes a read-only total of the footer; its width is fitted once, here, so a label added to the
// footer should be made through this function too.
QLabel* figure(const char* name) {
    auto* label = Named(new QLabel, name);
    platform::SetTag(label, QStringLiteral("val"));
    platform::FitWidestFigure(label);
    return label;
}

// The list is editable, so its text can be a name that is none of its items.
QComboBox* nameList(const char* name) {
    auto* list = Named(new QComboBox, name);
    list->setEditable(true);
    return list;
}

}  // namespace

// The order matters. The build steps create the controls that placeControls lays out and the
// connect steps wire, and buildGrid must come before placeControls, which adds Fg. installSave
// comes before Form_Load because the counter bill opens a new bill during the load, and
// openNewBill enables the save buttons only when saveBill is already installed.
RetailBillScreen::RetailBillScreen(RetailKind kind, QWidget* parent)
    : QWidget(parent), profile_(&RetailProfileOf(kind)), doc_(profile_->lines) {
    setObjectName(QLatin1String(profile_->lines.screen));
    setWindowTitle(QLatin1String(profile_->lines.caption));
    buildIdentity();
    buildHeader();
    buildGrid();
    buildFooter();
    buildButtons();
    placeControls();
    connectFrame();
    connectHeader();
    connectGrid();
    connectTax();
    connectFooter();
    connectShow();
    connectPrint();
    connectCopy();
    installSave();
    Form_Load();
}

// ---- Controls -------------------------------------------------------------------

void RetailBillScreen::buildIdentity() {
    TxtDocPrefix = box("TxtDocPrefix");
    TxtDocNo = box("TxtDocNo");
    DTPDate = picker("DTPDate");
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    for (QPushButton* arrow : {cmdUp, cmdDown})
        arrow->setFont(QFont(QStringLiteral("Wingdings 3")));
}

// A control the kind does not use is never made and its pointer stays null. Later code tests the
// pointer, not the profile, in many places (if (CboTax), if (CmbFrieghtType)), so a new optional
// control needs the same test wherever it is touched.
void RetailBillScreen::buildHeader() {
    const RetailProfile& p = *profile_;
    TxtParty = box("TxtParty");
    CmbParty = nameList("CmbParty");
    if (p.salesman) {
        txtSalCode = box("txtSalCode");
        cmbSalMan = nameList("cmbSalMan");
    }
    if (p.pay != PayChoice::None) {
        optCash = Named(new QRadioButton(QStringLiteral("Cash")), "optCash");
        optCredit = Named(new QRadioButton(QStringLiteral("Credit")), "optCredit");
    }
    if (p.pay == PayChoice::CashCardCredit)
        optCard = Named(new QRadioButton(QStringLiteral("Card")), "optCard");
    if (p.tradeFields) {
        ChkUpStk = Named(new QCheckBox(QStringLiteral("Don't Update Stock")), "ChkUpStk");
        TxtDcNo = box("TxtDcNo");
        DTPDCDate = picker("DTPDCDate");
        TxtOrderNo = box("TxtOrderNo");
        DTPOrderDate = picker("DTPOrderDate");
        TxtDispDocNo = box("TxtDispDocNo");
        DTPDispDocDate = picker("DTPDispDocDate");
        TxtDispTrue = box("TxtDispTrue");
        TxtDestination = box("TxtDestination");
        TxtTermDelevary = box("TxtTermDelevary");
        CmbFrieghtType = Named(new QComboBox, "CmbFrieghtType");
        TxtFrieghtValue = box("TxtFrieghtValue");
        TxtDueDays = box("TxtDueDays");
        DTPDueDate = picker("DTPDueDate");
    }
    if (p.oldBill) {
        TxtBillNo = box("TxtBillNo");
        DTPBillDate = picker("DTPBillDate");
        CboTax = Named(new QComboBox, "CboTax");
    }
}

void RetailBillScreen::buildFooter() {
    const RetailProfile& p = *profile_;
    TxtDiscRate = box("TxtDiscRate");
    TxtDiscVal = box("TxtDiscVal");
    TxtSTaxRate = box("TxtSTaxRate");
    TxtSTaxVal = box("TxtSTaxVal");
    TxtAORate = box("TxtAORate");
    TxtAOVal = box("TxtAOVal");
    TxtLORate = box("TxtLORate");
    TxtLOVal = box("TxtLOVal");
    if (p.addOtherRemark) TxtAORmk = box("TxtAORmk");
    LblGross = figure("LblGross");
    LblNet = figure("LblNet");
    lblRoundNet = figure("lblRoundNet");
    lblAmtTxt = figure("lblAmtTxt");
    if (p.quantityTotal) lblQty = figure("lblQty");
    if (p.amountReceived) {
        txtAmtRec = box("txtAmtRec");
        lblAmtRet = figure("lblAmtRet");
        lblBalance = figure("lblBalance");
    }
    txtRmk = box("txtRmk");
}

void RetailBillScreen::buildButtons() {
    CmdNew = button("CmdNew", "&New");
    CmdEdit = button("CmdEdit", "&Edit");
    CmdDelete = button("CmdDelete", "&Delete");
    CmdSearch = button("CmdSearch", "Sea&rch");
    CmdSave = button("CmdSave", "&Save");
    if (profile_->saveNext) CmdSaveNext = button("CmdSaveNext", "Save, &Next");
    CmdsavePrint = button("CmdsavePrint", profile_->savePrintCaption);
    CmdPrint = button("CmdPrint", "&Print");
    CmdCancel = button("CmdCancel", "&Cancel");
    CmdClose = button("CmdClose", "C&lose");
}

// Controls the kind did not build reach the header rows below as null pointers. The pairs of rate
// and value boxes exist on every kind and are placed without a test.
void RetailBillScreen::placeControls() {
    const RetailProfile& p = *profile_;
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Doc")));
    top->addWidget(new QLabel(QStringLiteral("Prefix")));
    top->addWidget(TxtDocPrefix);
    top->addWidget(new QLabel(QLatin1String(p.numberCaption)));
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocNo, cmdUp, cmdDown}) top->addWidget(w);
    top->addWidget(new QLabel(QStringLiteral("Date")));
    top->addWidget(DTPDate);
    top->addStretch();

    platform::CaptionedGrid header;
    const auto add = [&header](const QString& caption, QWidget* a, QWidget* b = nullptr) {
        header.add(caption, a, b);
    };
    add(QLatin1String(p.partyCaption), TxtParty, CmbParty);
    add(QStringLiteral("Sales &Man"), txtSalCode, cmbSalMan);
    add(QString(), optCash, optCredit);
    add(QString(), optCard);
    add(QStringLiteral("Old Bill No"), TxtBillNo, DTPBillDate);
    add(QStringLiteral("DC No"), TxtDcNo, DTPDCDate);
    add(QString(), ChkUpStk);
    add(QStringLiteral("Order No"), TxtOrderNo, DTPOrderDate);
    add(QStringLiteral("Dispatch Doc No"), TxtDispDocNo, DTPDispDocDate);
    add(QStringLiteral("Dispatch Through"), TxtDispTrue);
    add(QStringLiteral("Destination"), TxtDestination);
    add(QStringLiteral("Terms Of Delivery"), TxtTermDelevary);
    add(QStringLiteral("Frieght Type"), CmbFrieghtType, TxtFrieghtValue);
    add(QStringLiteral("DueDays"), TxtDueDays, DTPDueDate);

    auto* footer = new QGridLayout;
    int f = 0;
    // Each pair takes one column, with caption, rate and value in rows 0 to 2, and moves f on to
    // the next.
    const auto pair = [&](const QString& caption, QWidget* rate, QWidget* value) {
        footer->addWidget(new QLabel(caption), 0, f);
        footer->addWidget(rate, 1, f);
        footer->addWidget(value, 2, f);
        ++f;
    };
    pair(QStringLiteral(" Discount "), TxtDiscRate, TxtDiscVal);
    // Placed before the S.Tax pair while f is still that pair's column: Discount took column 0, so
    // the list goes to row 3 of column 1, right under the tax value.
    if (CboTax) footer->addWidget(CboTax, 3, f);
    pair(QStringLiteral("S.Tax "), TxtSTaxRate, TxtSTaxVal);
    pair(QStringLiteral("Add Other"), TxtAORate, TxtAOVal);
    pair(QStringLiteral("Less Other "), TxtLORate, TxtLOVal);
    // Puts the caption in column f and the figure beside it in f + 1, without moving f, so several
    // figures stack in the same two columns. A null control leaves out its caption as well.
    const auto figureAt = [&](const char* caption, QWidget* w, int row) {
        if (!w) return;
        footer->addWidget(new QLabel(QLatin1String(caption)), row, f);
        footer->addWidget(w, row, f + 1);
    };
    figureAt("Gross", LblGross, 0);
    figureAt("Net", LblNet, 1);
    figureAt("Rounded Net", lblRoundNet, 2);
    figureAt("Total Quantity :", lblQty, 3);
    // The four pairs leave f at 4, so the totals fill columns 4 and 5; the step of two starts the
    // received, returned and balance figures at column 6.
    f += 2;
    figureAt(p.pay == PayChoice::CashCardCredit ? "&Amount Received :" : "Amount Received :",
             txtAmtRec, 0);
    figureAt("Amount Returned :", lblAmtRet, 1);
    figureAt("Balance :", lblBalance, 2);
    figureAt("Add Other Remark", TxtAORmk, 3);
    auto* words = new QHBoxLayout;
    words->addWidget(new QLabel(QStringLiteral("Amount In Words :")));
    words->addWidget(lblAmtTxt, 1);
    words->addWidget(new QLabel(QStringLiteral("Narration :")));
    words->addWidget(txtRmk, 1);

    auto* buttons = new QHBoxLayout;
    // CmdSaveNext is the one button here that can be null, on kinds without saveNext.
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdSave, CmdSaveNext,
                           CmdsavePrint, CmdPrint, CmdCancel, CmdClose})
        if (b) buttons->addWidget(b);

    // This layout belongs to the screen, so adding the nested layouts to it makes the screen the
    // parent of their widgets. The labels made by figure() have no parent until then.
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(header.layout());
    all->addWidget(Fg, 1);
    all->addLayout(footer);
    all->addLayout(words);
    all->addLayout(buttons);
    const auto& t = p.lines.twips;  // height, width, top, left
    platform::SetTwipsGeometry(this, t[3], t[2], t[1], t[0]);
}

// ---- Load -----------------------------------------------------------------------

void RetailBillScreen::Form_Load() {
    // The tax position is read before SetButtons because readyState shows or hides the footer tax
    // by it, and the combos are filled first because readyState selects items in them. The lock
    // comes before SetButtons, which then enables the few controls of the ready state; a screen
    // that is always on a new bill is not locked here, as SetButtons opens its bill at once.
    const core::WorkingContext& c = core::ctx();
    strCodeStyle = core::ProductCodeStyleOption();
    if (profile_->oldBill) {
        intTaxPos = core::GetTaxPosition(objectName());
        // Width 0 hides the line tax columns but keeps them in the grid, so the column numbers
        // given by colOf do not shift.
        if (intTaxPos == core::kTaxInFooter)
            for (trade::Fig fig : {trade::fTaxName, trade::fTaxRate, trade::fTaxVal})
                Fg->setColWidth(colOf(fig), 0);
        core::ApplyEntFrmDef(this, c.intNewId, profile_->lines.docId);
    }
    FillCombos();
    core::SetDefDates(this);
    if (!profile_->alwaysNewBill) core::LockForm(this);
    SetButtons();
    SetMaxLengths();
}

void RetailBillScreen::connectFrame() {
    platform::InstallEnterAsTab(this);
    TxtDocPrefix->installEventFilter(this);
    // A box is checked when the user leaves it, not while its own step runs.
    using Check = void (RetailBillScreen::*)();
    const std::pair<QWidget*, Check> checks[] = {
        {TxtDocPrefix, &RetailBillScreen::TxtDocPrefix_Validate},
        {TxtDocNo, &RetailBillScreen::TxtDocNo_Validate},
        {DTPDate, &RetailBillScreen::DTPDate_Validate}};
    // Anything in the table that is not a QLineEdit is cast to QDateEdit unchecked, so a box of
    // another type needs a branch of its own.
    for (auto [w, check] : checks) {
        const auto left = [this, w, check] {
            if (leftByUser(w)) (this->*check)();
        };
        if (auto* box = qobject_cast<QLineEdit*>(w))
            connect(box, &QLineEdit::editingFinished, this, left);
        else
            connect(static_cast<QDateEdit*>(w), &QDateEdit::editingFinished, this, left);
    }
    using Click = void (RetailBillScreen::*)();
    // CmdSaveNext shares the handler of CmdSave: after a committed save both go through
    // CmdCancel_Click, which leaves the screen ready for the next bill. Null buttons are passed
    // over when connecting.
    const std::pair<QPushButton*, Click> clicks[] = {
        {CmdNew, &RetailBillScreen::CmdNew_Click},
        {CmdEdit, &RetailBillScreen::CmdEdit_Click},
        {CmdCancel, &RetailBillScreen::CmdCancel_Click},
        {CmdClose, &RetailBillScreen::CmdClose_Click},
        {CmdSave, &RetailBillScreen::CmdSave_Click},
        {CmdSaveNext, &RetailBillScreen::CmdSave_Click},
        {CmdsavePrint, &RetailBillScreen::CmdsavePrint_Click}};
    for (auto [button, click] : clicks)
        if (button) connect(button, &QPushButton::clicked, this, click);
}

// Cancel and Close act whatever a box holds: leaving a box for them checks
// nothing.
bool RetailBillScreen::validationSkipped() const {
    return core::FocusIsOnOneOf({CmdCancel, CmdClose});
}

// editingFinished also fires when the screen itself moves the focus or disables the box that has
// it. identityStep_ keeps such a signal from starting a second check inside the one that runs.
bool RetailBillScreen::leftByUser(const QWidget* w) const {
    return w->isEnabled() && !identityStep_ && !validationSkipped();
}

// The first handler to return true swallows the event and the ones after it do not see it, so
// their order decides who gets a key. Key presses in the prefix box are settled by PrefixBoxKey
// alone and never reach the grid, footer or header handlers.
bool RetailBillScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtDocPrefix && event->type() == QEvent::KeyPress)
        return core::PrefixBoxKey(
            static_cast<QKeyEvent*>(event), [this] { cmdUp_Click(); }, [this] { cmdDown_Click(); });
    return QWidget::eventFilter(watched, event) || gridEvent(watched, event) ||
           footerEvent(watched, event) || headerEvent(watched, event);
}

// ---- States ---------------------------------------------------------------------

void RetailBillScreen::setEnabled(std::initializer_list<QWidget*> widgets, bool on) {
    // Null entries are skipped, so callers can list controls that only some kinds have. The name
    // hides QWidget::setEnabled(bool) within this class; enabling the whole screen needs the
    // qualified name.
    for (QWidget* w : widgets)
        if (w) w->setEnabled(on);
}

// The form emptied with its lines and totals; the grid cut by the clearing
// checks no row.
void RetailBillScreen::clearLinesAndTotals() {
    // The controls are emptied first, under restoring_, and then the document, footer and totals
    // behind them; ShowLines comes last so that the grid is redrawn from the emptied document.
    restoring_ = true;
    core::ClearForm(this);
    restoring_ = false;
    doc_.clearLines();
    doc_.footer = {};
    totals_ = {};
    ShowLines();
}

// The ready state (the counter bill: a new bill of the empty prefix).
void RetailBillScreen::SetButtons() {
    // This kind has no ready state: openNewBill sets State::New, and the return keeps the code
    // below from setting Ready over it.
    if (profile_->alwaysNewBill) {
        openNewBill();
        return;
    }
    setEnabled({cmdUp, cmdDown, TxtDocNo, TxtDocPrefix, CmdNew, CmdClose, CmdSearch, CmdCancel},
               true);
    readyState();
    if (profile_->latestPrefixOnReady) {
        const core::WorkingContext& c = core::ctx();
        // This overwrites whatever prefix the box held, which is why startNewBill puts its own
        // prefix in after calling SetButtons.
        TxtDocPrefix->setText(trade::LatestPrefix(c.intNewId, c.intOldId, profile_->lines.docId));
    }
    state_ = State::Ready;
}

// What every reset does: the editors hidden, party and salesman cleared,
// the ids and the footer's memory back to none.
void RetailBillScreen::readyState() {
    // Runs inside both SetButtons and openNewBill. It sets blnNewBill to false, so whoever starts
    // a new bill must set the flag after this call, as openNewBill and startNewBill do.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax})
        if (editor) editor->hide();
    clearParty();
    totals_.grossValue = 0;
    lngLeftRow = 0;
    lngTrnId = 0;
    savedLinks = {};
    // Closing the walk drops the bills read for the arrows, so a later step does not go on from
    // the bill just left.
    rsSeries.Close();
    lngPartyActId = 0;
    doc_.footer.editBox = core::kLineChanged;
    doc_.footer.last.fill(-1);
    blnNewBill = false;
    // Selects the second item, so FillCombos must have filled the list before; Form_Load calls it
    // ahead of SetButtons.
    if (CmbFrieghtType) CmbFrieghtType->setCurrentIndex(1);
    // Back to cash; the credit invoice's party list then takes the cash group.
    if (optCash && !optCash->isChecked()) {
        // setChecked does not emit clicked, so the party list is refilled here explicitly. Nothing
        // is refilled when cash was chosen already.
        optCash->setChecked(true);
        if (profile_->pay == PayChoice::CashCredit) refillParties();
    }
    if (CboTax) {
        CboTax->setCurrentIndex(0);
        // With tax position 2 the footer's tax list, rate and value are hidden; any other position
        // shows them.
        const bool footerTax = intTaxPos != 2;
        for (QWidget* w : std::initializer_list<QWidget*>{CboTax, TxtSTaxRate, TxtSTaxVal})
            w->setVisible(footerTax);
    }
    if (profile_->oldBill) core::SetDefDates(this);
}

// Takes the next number of the empty prefix and disables both identity boxes, so on this screen
// the number is not typed; the arrows and Search stay enabled to reach saved bills. The save
// buttons follow whether a save is installed.
void RetailBillScreen::openNewBill() {
    core::UnlockForm(this);
    DTPDate->setDate(core::Today());
    const core::WorkingContext& c = core::ctx();
    const core::SeriesNumber number =
        core::NextDocNo({c.intNewId, c.intOldId, profile_->lines.docId, QStringLiteral("")});
    TxtDocNo->setText(QString::number(number.next));
    TxtDocPrefix->clear();
    setEnabled({cmdUp, cmdDown, CmdClose, CmdSearch, CmdCancel}, true);
    setEnabled({TxtDocNo, TxtDocPrefix, CmdNew, CmdEdit, CmdDelete, CmdPrint}, false);
    readyState();
    setEnabled({CmdSave, CmdSaveNext, CmdsavePrint}, static_cast<bool>(saveBill));
    CalcTotals();
    // Set only now because readyState above has cleared it.
    blnNewBill = true;
    state_ = State::New;
}

// The walk is closed because it belongs to the prefix that was there before. The number is looked
// up for the trimmed prefix in capitals, so " ab " asks for the series AB, while the text in the
// box stays as typed. When the lookup fails the number box keeps its value.
void RetailBillScreen::TxtDocPrefix_Validate() {
    rsSeries.Close();
    const core::WorkingContext& c = core::ctx();
    const core::SeriesNumber number = core::NextDocNo(
        {c.intNewId, c.intOldId, profile_->lines.docId, TxtDocPrefix->text().trimmed().toUpper()});
    if (number.result) TxtDocNo->setText(QString::number(number.next));
}

void RetailBillScreen::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
}

// The number left: a saved bill of that number is shown, a free one starts
// a new bill (after the question where the screen asks it).
void RetailBillScreen::TxtDocNo_Validate() {
    // Raised for the whole step, as the calls below clear, disable and refocus the very boxes
    // whose leaving starts this check. It must be lowered on every path: a return added before the
    // last line would leave it up, and leftByUser would then refuse the checks of the prefix,
    // number and date boxes.
    identityStep_ = true;
    const QString number = TxtDocNo->text().trimmed();
    const core::WorkingContext& c = core::ctx();
    // An emptied number abandons the bill on the screen: the prefix, lines and totals are cleared
    // and the screen goes back to its starting state.
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        clearLinesAndTotals();
        SetButtons();
    } else if (const qint32 spId =
                   trade::FindTradeDoc(c.intNewId, c.intOldId, profile_->lines.docId,
                                       TxtDocPrefix->text(), number.toLongLong());
               spId > 0) {
        ShowSaved(spId);
    } else if (!profile_->asksNewBill || MsgBox(QLatin1String(profile_->lines.newQuestion),
                                                platform::vbQuestion + platform::vbYesNo,
                                                QStringLiteral("Question")) == platform::vbYes) {
        startNewBill(TxtDocPrefix->text(), number);
    } else {
        // The user declined a new bill, so the boxes return to the bill shown and the cursor stays
        // in the number box for another try.
        putBackShownNumber();
        TxtDocNo->setFocus();
        blnNewBill = false;
    }
    identityStep_ = false;
}

// Reads prefix and number again from the saved bill of lngTrnId, not from the boxes, which may
// hold something typed since. A document number of 0 or less gives an empty box.
void RetailBillScreen::putBackShownNumber() {
    const BillRef shown = ReadBillRef(lngTrnId);
    TxtDocNo->setText(shown.docNo > 0 ? QString::number(shown.docNo) : QString());
    TxtDocPrefix->setText(shown.docPref);
}

// Clears and resets first, then writes the identity back, because SetButtons can replace the
// prefix. The caller must therefore pass copies of the box texts, as TxtDocNo_Validate does.
void RetailBillScreen::startNewBill(const QString& prefix, const QString& number) {
    core::UnlockForm(this);
    clearLinesAndTotals();
    SetButtons();
    // SetButtons has already opened a new bill with its own number on this kind, so the prefix and
    // number passed in are not used.
    if (profile_->alwaysNewBill) return;
    core::UnlockForm(this);
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // The identity boxes, arrows and other commands are disabled until the bill is saved or
    // cancelled, so the bill being entered cannot change its number or be replaced by another.
    setEnabled(
        {cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
    setEnabled({CmdSave, CmdSaveNext, CmdsavePrint}, static_cast<bool>(saveBill));
    CalcTotals();
    DTPDate->setFocus();
    blnNewBill = true;
    state_ = State::New;
}

// When no display is installed or it shows nothing, the ids and state_ are not touched here. The
// ids are set only after showBill has succeeded, so they name the bill that is really on the
// screen.
bool RetailBillScreen::ShowSaved(qint32 spId) {
    if (!showBill || !showBill(*this, spId)) return false;
    lngTrnId = spId;
    lngTemp = spId;
    // The counter bill was unlocked for its new bill and is locked now that a saved one is shown;
    // the lock comes before the enabling below, so the commands and the grid stay usable while
    // viewing.
    if (profile_->alwaysNewBill) core::LockForm(this);
    setEnabled({CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdClose, CmdCancel, Fg}, true);
    state_ = State::Viewing;
    return true;
}

// Works as if the user had left both boxes: the prefix step fetches the next number, say 58, and
// the number step looks for a saved bill 58, finds none and starts a new bill under it, asking
// first on the kinds that ask. An empty newPrefix leaves the prefix in the box.
void RetailBillScreen::CmdNew_Click() {
    if (*profile_->newPrefix) TxtDocPrefix->setText(QLatin1String(profile_->newPrefix));
    identityStep_ = true;
    TxtDocPrefix_Validate();
    // Lowered before the number step, which raises and lowers the flag itself.
    identityStep_ = false;
    TxtDocNo_Validate();
}

// The right to edit is checked before anything changes, so a refusal leaves the bill in viewing.
// lngTrnId and savedLinks are kept on purpose: an edit's save rewrites the rows they name.
void RetailBillScreen::CmdEdit_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    rsSeries.Close();
    core::UnlockForm(this);
    // With the arrows, New and Search disabled, no other bill can take the place of the one being
    // edited.
    setEnabled(
        {cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, TxtDocPrefix, TxtDocNo},
        false);
    setEnabled({CmdSave, CmdSaveNext, CmdsavePrint}, static_cast<bool>(saveBill));
    txtGrid->hide();
    cmbPrd->hide();
    (txtSalCode && profile_->alwaysNewBill ? static_cast<QWidget*>(txtSalCode) : DTPDate)
        ->setFocus();
    blnNewBill = false;
    putBackShownNumber();
    state_ = State::Editing;
}

// Also the last step of a committed save, so it must not ask anything. The lock comes before
// SetButtons, which enables the controls of the ready state again. The closing focus needs
// txtSalCode on a kind that is always on a new bill, so such a kind must have the salesman boxes
// too.
void RetailBillScreen::CmdCancel_Click() {
    lngTrnId = 0;
    savedLinks = {};
    clearLinesAndTotals();
    if (!profile_->alwaysNewBill) core::LockForm(this);
    SetButtons();
    (profile_->alwaysNewBill ? static_cast<QWidget*>(txtSalCode) : TxtDocPrefix)->setFocus();
}

// The second button, No, is the default, so pressing Enter at the question keeps the screen open;
// only an explicit Yes closes it.
void RetailBillScreen::CmdClose_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    core::CloseScreen(this);
}

// The save buttons hand the bill to the installed save; a committed save
// leaves the screen ready (the counter bill: on its next new bill).
void RetailBillScreen::CmdSave_Click() {
    // A save that is refused or fails returns false and leaves the bill on the screen, so the user
    // can correct it and save again.
    if (saveBill && saveBill(*this, false)) CmdCancel_Click();
}

// Save & Print prints the bill just saved before the screen is cleared.
void RetailBillScreen::CmdsavePrint_Click() {
    if (!saveBill || !saveBill(*this, true)) return;
    // PrintAfterSave reports no result, so the screen is cleared whether or not anything was
    // printed; the bill is committed by then.
    PrintAfterSave();
    CmdCancel_Click();
}

RetailBillScreen::~RetailBillScreen() {
    // Runs while the screen's members still exist; QWidget's own destructor deletes the child
    // controls only after this body and the members are gone.
    core::DetachControls(this);
}

}  // namespace sales::retail
