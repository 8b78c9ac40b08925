// The voucher frame: its controls, the load with its lists, the reset to
// browsing, the keys and the leaving of the identity boxes, and the date.

#include "accounts/VoucherScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "accounts/voucher_store.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace accounts {

using platform::Named;

namespace {

// The position is the button's index: entry i labels cmdVchr(i), and the same index reaches
// cmdVchr_Click, so captions cannot be reordered alone. A doubled ampersand shows as one; a single
// one marks the shortcut letter.
const char* const kCaptions[9] = {"&New",    "&Edit",   "&Delete",
                                  "Sea&rch", "&Print",  "S&a&ve && Print",
                                  "&Save",   "&Cancel", "C&lose"};

QDateEdit* picker(const char* name) {
    auto* p = Named(new QDateEdit, name);
    p->setCalendarPopup(true);
    p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return p;
}

// The name can be typed as well as picked; NoInsert keeps Enter from adding typed text to the list
// as a new entry.
QComboBox* list(const char* name) {
    auto* c = Named(new QComboBox, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Text boxes whose text reaches the look-ups drop a typed apostrophe.
void dropApostrophe(QLineEdit* box) {
    // The pattern has to match the whole text, so an apostrophe is refused whether typed or
    // pasted. Text set by code does not pass through the validator.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
}

}  // namespace

VoucherScreen::VoucherScreen(const VoucherProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile) {
    setWindowTitle(profile_.caption);
    // The order of the steps matters: the grid and boxes must exist before they are placed and
    // connected, and Form_Load comes last because it fills and clears them all.
    buildControls();
    buildGrid();
    placeControls();
    // The lines stand between the header and the narration: Tab and Enter
    // reach them there, after the own account and the cheque's boxes.
    setTabOrder(profile_.drawnBank ? static_cast<QWidget*>(cmbBnkName) : dtpCheque, Fg);
    connectControls();
    // Virtual calls made from here reach this class's versions and not those of a derived screen,
    // which has to repeat its own part once its controls exist.
    Form_Load();
}

// No handler may run on a screen half gone.
VoucherScreen::~VoucherScreen() {
    // The child widgets are destroyed by the base destructor, after this class's members are gone.
    // A signal or focus event they send on the way out would otherwise run a handler on those
    // members.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

void VoucherScreen::buildControls() {
    for (int i = 0; i < 2; ++i) {
        TxtDocNo[i] = Named(QStringLiteral("TxtDocNo(%1)").arg(i), new QLineEdit);
        TxtDocNo[i]->setMaxLength(20);
    }
    dropApostrophe(TxtDocNo[0]);
    // Only the number part is limited to digits; the prefix in the first box may hold anything but
    // an apostrophe.
    TxtDocNo[1]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TxtDocNo[1]));
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    DTPDate = picker("DTPDate");
    txtActCode = Named(new QLineEdit, "txtActCode");
    dropApostrophe(txtActCode);
    cmbActName = list("cmbActName");
    lblBalance = Named(new QLabel, "lblBalance");
    txtChqNo = Named(new QLineEdit, "txtChqNo");
    txtChqNo->setMaxLength(15);
    dtpCheque = picker("dtpCheque");
    txtBnkCode = Named(new QLineEdit, "txtBnkCode");
    dropApostrophe(txtBnkCode);
    cmbBnkName = list("cmbBnkName");
    txtRmk = Named(new QLineEdit, "txtRmk");
    lblTotal = Named(new QLabel, "lblTotal");
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 9; ++i)
        cmdVchr[i] = Named(QStringLiteral("cmdVchr(%1)").arg(i),
                           new QPushButton(QLatin1String(kCaptions[i])));
}

void VoucherScreen::buildGrid() {
    Fg = Named(new platform::FlexGrid(this), "Fg");
    txtGrid = Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    cmbAct = Named(new platform::GridComboEditor(Fg, this), "cmbAct");
    Fg->setFormatString(profile_.gridFormat);
    // Set after the format string, so the count is vcCols however many columns the string names.
    Fg->setCols(vcCols);
    Fg->setFixedRows(1);
    Fg->setFixedCols(1);
    // The columns from vcActId on hold working values such as account ids; zero width keeps them
    // out of sight while their text stays readable to the code.
    for (int c = vcActId; c < vcCols; ++c) Fg->setColWidth(c, 0);
    // Rows are made at least as high as the combo editor, which is laid over a cell and would
    // otherwise be cut off. The grid takes the height in twips, hence the conversion.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbAct->sizeHint().height()));
    // The two editors answer Enter with their own enterPressed signal and the grid has its own key
    // handling, so they are marked apart from the boxes where Enter moves on like Tab.
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid, cmbAct})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
}

// For a derived screen's extra buttons. The command row is made in placeControls, so this can be
// called only after that. The button is also remembered, because ClearVoucher has to enable it
// again after locking the form.
void VoucherScreen::addToCommandBar(QPushButton* button) {
    button->setParent(this);
    commands_->addWidget(button);
    ownCommands_ << button;
}

void VoucherScreen::placeControls() {
    auto* identity = new QHBoxLayout;
    identity->addWidget(new QLabel(QStringLiteral("Voucher No. :")));
    identity->addWidget(TxtDocNo[0]);
    identity->addWidget(TxtDocNo[1]);
    identity->addWidget(cmdUp);
    identity->addWidget(cmdDown);
    identity->addWidget(new QLabel(QStringLiteral("Date :")));
    identity->addWidget(DTPDate);
    auto* header = new QGridLayout;
    header->addWidget(new QLabel(profile_.ownAccountCaption), 0, 0);
    header->addWidget(txtActCode, 0, 1);
    header->addWidget(cmbActName, 0, 2);
    header->addWidget(lblBalance, 0, 3);
    header->addWidget(new QLabel(QStringLiteral("Cheque No. :")), 1, 0);
    header->addWidget(txtChqNo, 1, 1);
    header->addWidget(dtpCheque, 1, 2, Qt::AlignLeft);
    if (profile_.drawnBank) {
        header->addWidget(new QLabel(QStringLiteral("Bank :")), 2, 0);
        header->addWidget(txtBnkCode, 2, 1);
        header->addWidget(cmbBnkName, 2, 2);
    } else {
        // A kind without a drawn-on bank keeps the boxes out of sight, empty.
        for (QWidget* unused :
             {static_cast<QWidget*>(txtBnkCode), static_cast<QWidget*>(cmbBnkName)}) {
            // No layout takes these boxes, so they get their parent here. They still have to
            // exist, since the lists are filled and the form is cleared through them for each kind
            // of voucher.
            unused->setParent(this);
            unused->hide();
        }
    }
    // A code is a few letters; the account's name needs the width.
    header->setColumnStretch(1, 1);
    header->setColumnStretch(2, 3);
    auto* footer = new QHBoxLayout;
    footer->addWidget(new QLabel(QStringLiteral("Narration :")));
    footer->addWidget(txtRmk, 1);
    footer->addWidget(new QLabel(QStringLiteral("Total :")));
    footer->addWidget(lblTotal);
    commands_ = new QHBoxLayout;
    for (QPushButton* b : cmdVchr) commands_->addWidget(b);
    // The order is relied on by derived screens, which cast the layout to QVBoxLayout and insert
    // rows by index: identity is 0, header 1 and the grid 2, so a row inserted at 2 stands just
    // above the lines.
    auto* page = new QVBoxLayout(this);
    page->addLayout(identity);
    page->addLayout(header);
    page->addWidget(Fg, 1);
    page->addLayout(footer);
    page->addLayout(commands_);
    resize(platform::TwipsToPixels(11910), platform::TwipsToPixels(6480));
}

void VoucherScreen::connectControls() {
    platform::InstallEnterAsTab(this);
    // The grid and its combo are filtered for gridEvent, the other boxes for identityEvent;
    // eventFilter tells them apart.
    for (QWidget* w :
         std::initializer_list<QWidget*>{TxtDocNo[0], TxtDocNo[1], DTPDate, txtActCode, cmbActName,
                                         txtBnkCode, cmbBnkName, Fg, cmbAct})
        w->installEventFilter(this);
    for (QComboBox* c : {cmbActName, cmbBnkName}) {
        platform::DropDownOnFocus(c);
        core::TrackUserChanges(c);
    }
    for (QLineEdit* box : {txtActCode, txtBnkCode}) core::TrackUserChanges(box);
    connect(cmdUp, &QPushButton::clicked, this, &VoucherScreen::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &VoucherScreen::cmdDown_Click);
    for (int i = 0; i < 9; ++i)
        connect(cmdVchr[i], &QPushButton::clicked, this, [this, i] { cmdVchr_Click(i); });
    // The signal counts rows from 0 without the heading, while the grid's text is addressed with
    // the heading as row 0. One is added to both: the first line arrives as 0 and is handled as 1,
    // and a missing previous row, -1 in Qt, becomes 0.
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { Fg_EnterCell(row + 1, previousRow + 1); });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbAct, &platform::GridComboEditor::enterPressed, this, [this] { cmbAct_Enter(); });
}

// Each entry carries the account's id as its data beside the name. Index -1 afterwards leaves the
// combo without a choice, where adding items would have selected the first.
void VoucherScreen::fillLists() {
    const auto fill = [](QComboBox* combo, const GroupFilter& filter) {
        combo->clear();
        for (const VoucherAccount& a : ListAccounts(filter)) combo->addItem(a.name, a.actId);
        combo->setCurrentIndex(-1);
    };
    fill(cmbAct, LineAccounts());
    fill(cmbActName, OwnAccounts(profile_));
    fill(cmbBnkName, BankAccounts());
}

void VoucherScreen::Form_Load() {
    fillLists();
    ClearVoucher();
    // The context may hold the id of a voucher to open at once. It is set to 0 before the voucher
    // is shown, so the request is answered once and showEvent does not take it up again.
    if (core::ctx().lngShowTrnId > 0) {
        LngFile1Id = core::ctx().lngShowTrnId;
        core::ctx().lngShowTrnId = 0;
        ShowVoucher();
    }
}

// A drill-down that opens the screen again while it is kept open.
void VoucherScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (core::ctx().lngShowTrnId <= 0) return;
    // A voucher being entered or edited is not replaced. The request is left in the context, so a
    // later showing of the screen can still answer it.
    if (state_ == State::New || state_ == State::Editing) return;
    LngFile1Id = core::ctx().lngShowTrnId;
    core::ctx().lngShowTrnId = 0;
    closeNav();
    ShowVoucher();
}

// Brings the screen back to browsing with no voucher loaded. It runs in a fixed order: lock and
// empty everything, open the few controls browsing needs, reset the state, then let the derived
// screen finish in voucherCleared.
void VoucherScreen::ClearVoucher() {
    // Disabling a box that has the focus takes the focus from it; the flag makes identityEvent
    // ignore such losses until the reset is over.
    restoring_ = true;
    cmbActName->setCurrentIndex(-1);
    core::LockForm(this);
    core::ClearForm(this);
    // LockForm has just disabled these as well, yet the number boxes and the series buttons are
    // how a voucher is reached while browsing.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocNo[0], TxtDocNo[1], cmdUp, cmdDown})
        w->setEnabled(true);
    for (QPushButton* own : ownCommands_) own->setEnabled(true);
    enableCommands({cmdNew, cmdSearch, cmdCancel, cmdClose});
    txtGrid->hide();
    cmbAct->hide();
    core::SetDefDates(this);
    for (QLineEdit* tagged : {txtActCode, txtBnkCode}) platform::SetTag(tagged, QString());
    for (QComboBox* tagged : {cmbActName, cmbBnkName}) platform::SetTag(tagged, QString());
    lblTotal->clear();
    lblBalance->clear();
    // Leaves the heading row and a single line, numbered 1.
    Fg->setRows(2);
    Fg->setTextMatrix(1, vcSr, QStringLiteral("1"));
    blnNewVchr = false;
    blnBillEdit = false;
    // An id of 0 stands for no voucher; screens that show a voucher again test for an id above 0.
    LngFile1Id = 0;
    link_ = VoucherLink();
    state_ = State::Browsing;
    // Comes after ClearForm, which would otherwise empty the prefix again.
    TxtDocNo[0]->setText(DefaultPrefix(profile_));
    core::SettleBoxes({txtActCode, cmbActName, txtBnkCode, cmbBnkName});
    // Runs when the frame's own reset is done, so a derived screen can change what was set here,
    // such as the date, while restoring_ still holds back the checks.
    voucherCleared();
    restoring_ = false;
}

void VoucherScreen::enableCommands(std::initializer_list<int> on) {
    // All nine go off first, so the list passed in is the complete set for the new state and
    // nothing stays on from the former one.
    for (QPushButton* b : cmdVchr) b->setEnabled(false);
    for (int i : on) cmdVchr[i]->setEnabled(true);
    // The print dialog comes with its own screen; without it nothing prints.
    const bool printable = core::IsScreenRegistered(profile_.printScreen);
    // Applied after the list, so both print buttons stay off even when the caller names them.
    if (!printable) {
        cmdVchr[cmdPrint]->setEnabled(false);
        cmdVchr[cmdSavePrint]->setEnabled(false);
    }
}

void VoucherScreen::DTPDate_Validate() {
    const core::WorkingContext& c = core::ctx();
    const QDate fitted = core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPDate->date());
    // A date outside what FitFinDate accepts for the working year is replaced by the fitted one
    // without a message; an unchanged date is not set again.
    if (fitted != DTPDate->date()) DTPDate->setDate(fitted);
}

// Cancel and Close do not trigger the validation of the box left.
bool VoucherScreen::leftByUser() const {
    // When a focus-out event arrives, Qt already names the widget that gains the focus, so this is
    // where the user is going. Null, when no widget gains it, counts as an ordinary leaving.
    const QWidget* next = QApplication::focusWidget();
    return next != cmdVchr[cmdCancel] && next != cmdVchr[cmdClose];
}

bool VoucherScreen::identityEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == TxtDocNo[0]) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Page Up and Page Down in the prefix box do the work of the two series buttons. Returning
        // true keeps the key from the box.
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            key == Qt::Key_PageUp ? cmdUp_Click() : cmdDown_Click();
            return true;
        }
    }
    // Checks run only for a real leaving: not during a reset, not inside another check, and not on
    // the way to Cancel or Close.
    if (!core::LosesFocusAway(event) || restoring_ || validating_ || !leftByUser()) return false;
    // A refusal puts the focus back where the user typed; the box the focus
    // passes on the way is not checked, and shows no box of its own.
    const QScopedValueRollback<bool> checking(validating_, true);
    // A box that loses the focus because it was disabled is not checked, hence the isEnabled test
    // on both number boxes.
    if (watched == TxtDocNo[0] && TxtDocNo[0]->isEnabled()) TxtDocNo_Validate(0);
    if (watched == TxtDocNo[1] && TxtDocNo[1]->isEnabled()) TxtDocNo_Validate(1);
    if (watched == DTPDate) DTPDate_Validate();
    // A click on Save that takes the focus from a box refused here has been
    // told; the save it starts says nothing more.
    const QWidget* next = QApplication::focusWidget();
    // Worked out before accountBoxLeft runs, because a refusal there moves the focus back and the
    // button clicked could no longer be told.
    const bool toSave = next == cmdVchr[cmdSave] || next == cmdVchr[cmdSavePrint];
    if (auto* box = qobject_cast<QWidget*>(watched); box && accountBoxes().contains(box))
        if (!accountBoxLeft(box) && toSave) core::NoteRefusedOnLeaving(box);
    // False lets the box go on to handle the focus change itself.
    return false;
}

bool VoucherScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Fg || watched == cmbAct) return gridEvent(watched, event);
    return identityEvent(watched, event);
}

}  // namespace accounts
