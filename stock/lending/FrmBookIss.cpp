// The book issue screen: its controls, the number and the series, the
// member, showing an issue, and save, edit, delete, print, cancel and close.
// What is read and written is book_store.h's; the line rules book_lines.h's.

#include "stock/lending/FrmBookIss.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/query_helpers.h"
#include "core/series_walk.h"
#include "core/typed_numbers.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_check.h"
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
#include "purchase/party_lookup.h"
#include "stock/lending/book_issue_print.h"
#include "stock/lending/book_lines.h"
#include "stock/lending/book_store.h"
#include "stock/lending/frmSrchBkIss.h"

namespace stock::lending {

using platform::MsgBox;

namespace {

// Each mode of the screen is set by naming the controls it opens or closes in one list, here and
// at the callers below.
void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets) w->setEnabled(on);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The bars part the text into five columns, and ShowPendBooks fills them by index 0 to 4, so the
// order here and there must agree.
const QString kPendFormat = QStringLiteral("Sr.|Book Code|") +
                            QStringLiteral("Title").leftJustified(82) + QLatin1Char('|') +
                            QStringLiteral("Issue Date").leftJustified(18) + QLatin1Char('|') +
                            QStringLiteral("DueDate").leftJustified(19);

}  // namespace

// The order of the steps matters. buildGrid sets the font of fgPend, so buildControls runs first;
// placeControls lays out Fg, and FillMemPrdLists fills cmbPrd, so both need buildGrid done.
FrmBookIss::FrmBookIss(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmBookIss"));
    setWindowTitle(QStringLiteral("Book Issue"));
    // Sizes are given in twips, 1440 to the inch: at 96 dots per inch 15 twips make one pixel, so
    // 11910 by 7110 would be 794 by 474.
    resize(platform::TwipsToPixels(11910), platform::TwipsToPixels(7110));
    buildControls();
    buildGrid();
    placeControls();
    connectControls();
    connectGrid();
    platform::InstallEnterAsTab(this);
    FillMemPrdLists();
    // The lock goes before the reset. ResetBookIss enables the number boxes, New, Search, Cancel
    // and Close again, and a lock placed after it could shut them.
    core::LockForm(this);
    ResetBookIss();
}

// Makes the controls with the window as parent, so Qt deletes them with it. The lines grid and its
// editors are left to buildGrid.
void FrmBookIss::buildControls() {
    TxtDocPrefix = platform::Named(new QLineEdit(this), "TxtDocPrefix");
    TxtDocPrefix->setMaxLength(20);
    TxtDocNo = platform::Named(new QLineEdit(this), "TxtDocNo");
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    // The two series buttons are made without being told of this window, so it becomes their
    // parent here; without that they would be neither placed in it nor deleted with it.
    cmdUp->setParent(this);
    cmdDown->setParent(this);
    DTPDate = platform::Named(new QDateEdit(this), "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPDate->setDate(core::Today());
    TxtParty = platform::Named(new QLineEdit(this), "TxtParty");
    TxtParty->setMaxLength(20);
    CmbParty = platform::Named(new QComboBox(this), "CmbParty");
    CmbParty->setEditable(true);
    // A name typed and ended with Enter is not added to the list, so the list keeps just the
    // members it was filled with.
    CmbParty->setInsertPolicy(QComboBox::NoInsert);
    platform::DropDownOnFocus(CmbParty);
    txtRmk = platform::Named(new QLineEdit(this), "txtRmk");
    lblQty = platform::Named(new QLabel(this), "lblQty");
    platform::SetTag(lblQty, QStringLiteral("val"));
    platform::FitWidestFigure(lblQty);
    fgPend = platform::Named(new platform::FlexGrid(this), "fgPend");
    fgPend->setFormatString(kPendFormat);
    // Row 0 is the heading, so two rows mean one blank row. This is the form of the empty list
    // wherever it is reset.
    fgPend->setRows(2);
    CmdNew = button(this, "CmdNew", QStringLiteral("&New"));
    CmdEdit = button(this, "CmdEdit", QStringLiteral("&Edit"));
    CmdDelete = button(this, "CmdDelete", QStringLiteral("&Delete"));
    CmdSearch = button(this, "CmdSearch", QStringLiteral("Sea&rch"));
    CmdPrint = button(this, "CmdPrint", QStringLiteral("&Print"));
    CmdSave = button(this, "CmdSave", QStringLiteral("&Save"));
    // A single & marks the shortcut letter and && shows one &, so this caption reads Save&Print
    // and answers to Alt+A, while Save itself has Alt+S.
    CmdsavePrint = button(this, "CmdsavePrint", QStringLiteral("S&ave&&Print"));
    CmdCancel = button(this, "CmdCancel", QStringLiteral("&Cancel"));
    CmdClose = button(this, "CmdClose", QStringLiteral("C&lose"));
}

void FrmBookIss::placeControls() {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Prefix"), this), 0, 0);
    head->addWidget(TxtDocPrefix, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("No"), this), 0, 2);
    head->addWidget(TxtDocNo, 0, 3);
    head->addWidget(cmdUp, 0, 4);
    head->addWidget(cmdDown, 0, 5);
    head->addWidget(new QLabel(QStringLiteral("Date of Issue :"), this), 0, 6);
    head->addWidget(DTPDate, 0, 7);
    head->addWidget(new QLabel(QStringLiteral("Member"), this), 1, 0);
    head->addWidget(TxtParty, 1, 1);
    head->addWidget(CmbParty, 1, 2, 1, 4);
    head->addWidget(new QLabel(QStringLiteral("Remark :"), this), 1, 6);
    head->addWidget(txtRmk, 1, 7);
    layout->addLayout(head);
    // The spare height is shared 3 to 2 between the lines grid and the list of books still out.
    layout->addWidget(Fg, 3);
    auto* count = new QHBoxLayout;
    count->addStretch();
    count->addWidget(new QLabel(QStringLiteral("Total Books Issued :"), this));
    count->addWidget(lblQty);
    layout->addLayout(count);
    layout->addWidget(new QLabel(QStringLiteral("List of Books not Received :"), this));
    layout->addWidget(fgPend, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdSave, CmdsavePrint,
                           CmdCancel, CmdClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Each pair starts with the control the pair before ended with; leave one out and the chain
    // from the prefix to the grid is broken.
    setTabOrder(TxtDocPrefix, TxtDocNo);
    setTabOrder(TxtDocNo, DTPDate);
    setTabOrder(DTPDate, TxtParty);
    setTabOrder(TxtParty, CmbParty);
    setTabOrder(CmbParty, txtRmk);
    setTabOrder(txtRmk, Fg);
}

// The event filters bring keys and focus losses of the entry boxes to eventFilter, while the
// buttons go straight to their handlers. The grid and the title list get their filters in
// connectGrid.
void FrmBookIss::connectControls() {
    TxtDocPrefix->installEventFilter(this);
    TxtDocNo->installEventFilter(this);
    TxtParty->installEventFilter(this);
    CmbParty->installEventFilter(this);
    DTPDate->installEventFilter(this);
    // The number has no validator: eventFilter drops the keys that are not digits, and numberTaken
    // judges the whole text when the box is left, pasted text included.
    TxtDocNo->setValidator(nullptr);
    // A member chosen in the list with the mouse, the keys or the wheel is
    // the issue's at once, whichever control has the focus at the save.
    connect(CmbParty, &QComboBox::activated, this, [this] {
        // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the
        // resets of the list in code do not come back here.
        if (!validationSkipped())
            core::CheckChosenItem(CmbParty, [this] { return CmbParty_Validate(); });
    });
    connect(CmdNew, &QPushButton::clicked, this, &FrmBookIss::CmdNew_Click);
    connect(cmdUp, &QPushButton::clicked, this, &FrmBookIss::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &FrmBookIss::cmdDown_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmBookIss::CmdSearch_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmBookIss::CmdEdit_Click);
    connect(CmdSave, &QPushButton::clicked, this, &FrmBookIss::CmdSave_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &FrmBookIss::CmdsavePrint_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmBookIss::CmdDelete_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmBookIss::CmdPrint_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmBookIss::CmdCancel_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmBookIss::CmdClose_Click);
}

// Cancel and Close act whatever a box holds: leaving a box for them checks
// nothing.
bool FrmBookIss::validationSkipped() const {
    // When a box gets its focus-out event, Qt already names the widget that takes the focus, which
    // is how the two buttons are known here. identityStep_ covers the focus moves the screen makes
    // while it runs a number step itself.
    const QWidget* focus = QApplication::focusWidget();
    return identityStep_ || focus == CmdCancel || focus == CmdClose;
}

// True means the key is used up and does not reach the box. Page Up and Page Down walk the series
// as the two buttons do, and an apostrophe is dropped.
bool FrmBookIss::prefixKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_PageUp) {
        cmdUp_Click();
        return true;
    }
    if (key->key() == Qt::Key_PageDown) {
        cmdDown_Click();
        return true;
    }
    return key->text() == QLatin1String("'");
}

// Keys are judged first, then focus losses. Whatever is left goes on to gridEvent, because the
// grid and its title list are filtered through this same method.
bool FrmBookIss::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == TxtDocPrefix) return prefixKey(key);
        // A digit passes, a letter or a space is dropped. Backspace and the arrows carry no
        // printable text, so they pass too.
        if (watched == TxtDocNo)
            return !key->text().isEmpty() && key->text()[0].isPrint() && !key->text()[0].isDigit();
        if ((watched == TxtParty || watched == CmbParty) && key->text() == QLatin1String("'"))
            return true;
    }
    if (core::LosesFocusAway(event) && !validationSkipped()) {
        auto* box = qobject_cast<QWidget*>(watched);
        // Qt moves the focus off a widget that is being disabled. A box closed by enableAll loses
        // the focus that way, and that must not count as the user leaving it.
        if (box && box->isEnabled()) {
            if (watched == TxtDocPrefix) TxtDocPrefix_Validate();
            if (watched == TxtDocNo) TxtDocNo_Validate();
            if (watched == DTPDate) DTPDate_Validate();
            // A member box whose text is refused takes the focus back. The prefix, number and date
            // steps return nothing, and the number step sets its own focus.
            for (const core::TypedBox& typed : memberBoxes())
                if (watched == typed.field && !core::CheckBoxLeft(typed)) typed.field->setFocus();
        }
    }
    return QWidget::eventFilter(watched, event) || gridEvent(watched, event);
}

// ---- Lists and reset -------------------------------------------------------------

void FrmBookIss::FillMemPrdLists() {
    // This runs once, from the constructor, after cmbPrd has been made.
    const qint16 newId = core::ctx().intNewId;
    core::FillComboFrom(CmbParty, MemberList(newId));
    core::FillComboFrom(cmbPrd, TitleList(newId));
}

// Puts the screen back to no issue: no id, an empty document, the latest prefix offered. It
// neither locks nor unlocks the entry boxes; the caller does that first, clearToIdle by locking
// and startNewIss by unlocking.
void FrmBookIss::ResetBookIss() {
    enableAll({cmdUp, cmdDown, TxtDocNo, TxtDocPrefix, CmdNew, CmdClose, CmdSearch, CmdCancel},
              true);
    hideEditors();
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    lngLastRow = 0;
    lngTrnId = 0;
    blnNewIss = false;
    // The document is replaced before ShowLines, which draws the grid and the count from it.
    doc_ = BookIssue();
    ShowLines();
    const core::WorkingContext& c = core::ctx();
    TxtDocPrefix->setText(LatestIssPrefix(c.intNewId, c.intOldId));
}

// The state after a save, a delete or a cancel. The form is cleared before ResetBookIss, since the
// reset writes the prefix into its box and a later clear would wipe it.
void FrmBookIss::clearToIdle() {
    closeNav();
    core::ClearForm(this);
    core::LockForm(this);
    ResetBookIss();
    fgPend->setRows(2);
}

// ---- The number ----------------------------------------------------------------------

void FrmBookIss::TxtDocPrefix_Validate() {
    // The list of a walk was read for one prefix, so leaving the prefix box ends the walk, and the
    // next one reads the series again.
    closeNav();
    const core::WorkingContext& c = core::ctx();
    platform::db::Result read;
    const qint64 next = NextIssNo(c.intNewId, c.intOldId, TxtDocPrefix->text(), &read);
    // If the read fails the number box keeps what it held.
    if (read) TxtDocNo->setText(QString::number(next));
}

void FrmBookIss::TxtDocNo_Validate() {
    // The old value is put back, not false, because CmdNew_Click calls this with the flag already
    // up and its own step must go on under it.
    const bool outer = identityStep_;
    identityStep_ = true;  // the focus moves of the step validate nothing
    numberLeft();
    identityStep_ = outer;
}

// Three ways out: an empty number sends the screen to idle, a number found shows its issue, and
// one not found may start a new issue if the user says yes.
void FrmBookIss::numberLeft() {
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        // The prefix box does not stay empty, as the reset within clearToIdle writes the latest
        // prefix into it.
        TxtDocPrefix->clear();
        clearToIdle();
        return;
    }
    qint64 typed = 0;
    if (!numberTaken(&typed)) return;
    const core::WorkingContext& c = core::ctx();
    const qint32 found = FindBookIss(c.intNewId, c.intOldId, TxtDocPrefix->text(), typed);
    if (found > 0 && ShowBookIss(found)) {
        // Print is not in this list because ShowBookIss has already enabled it.
        enableAll({CmdEdit, CmdDelete, CmdSearch}, true);
        return;
    }
    if (MsgBox(QStringLiteral("Do you want to add new purchase voucher?"),
               platform::vbQuestion + platform::vbYesNo,
               QStringLiteral("Question")) == platform::vbYes) {
        // text() hands over copies, so the prefix and the number typed outlive the clearing of the
        // boxes in startNewIss.
        startNewIss(TxtDocPrefix->text(), TxtDocNo->text());
        return;
    }
    // After a No the boxes name the issue still on the screen again, or the number is blank if
    // there is none.
    putBackShownNumber();
    TxtDocNo->setFocus();
    blnNewIss = false;
}

// The number typed or pasted, read whole as a count of 0 or more; the box
// then shows the number read. A text refused keeps the focus in the box.
bool FrmBookIss::numberTaken(qint64* number) {
    // The figure is read as a double, which holds whole numbers exactly up to 2 to the power 53.
    // Writing it back as a number drops leading zeros: 007 read as 7 is shown as 7.
    double typed = 0;
    if (!core::TakeTypedFigure(TxtDocNo->text(), core::FigureRule::WholeCount, &typed)) {
        TxtDocNo->setFocus();
        return false;
    }
    *number = static_cast<qint64>(typed);
    TxtDocNo->setText(QString::number(*number));
    return true;
}

// Opens an empty issue under the given number. ResetBookIss enables the series and number
// controls, sets the prefix and clears blnNewIss, so all three are set after it; earlier they
// would be undone.
void FrmBookIss::startNewIss(const QString& prefix, const QString& number) {
    closeNav();
    core::ClearForm(this);
    core::UnlockForm(this);
    ResetBookIss();
    fgPend->setRows(2);
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // The focus goes to the date before the number boxes are disabled; otherwise Qt would pick the
    // next control itself when the focused box is closed.
    DTPDate->setFocus();
    enableAll(
        {cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
    blnNewIss = true;
}

// Edit, delete, print and search call this so that the boxes name the issue they work on and not a
// number typed since. With issue 12 shown and 15 typed, the box goes back to 12. The pair is read
// by id from the store, not taken from the boxes or the document.
void FrmBookIss::putBackShownNumber() {
    const IssueRef shown = lngTrnId > 0 ? ReadIssRef(lngTrnId) : IssueRef{};
    TxtDocNo->setText(shown.book1Id > 0 ? QString::number(shown.docNo) : QString());
    TxtDocPrefix->setText(shown.docPref);
}

// Runs the two leaving steps as if the user had passed through the boxes: the prefix gives the
// next number, and the number step then finds it free and asks. The flag keeps the focus moves on
// the way from starting the same steps again.
void FrmBookIss::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    identityStep_ = true;
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
    identityStep_ = false;
    blnNewIss = true;
}

// ---- The series ----------------------------------------------------------------------

void FrmBookIss::cmdUp_Click() {
    walk(true);
}

void FrmBookIss::cmdDown_Click() {
    walk(false);
}

// The flag, the list and the position belong together and are dropped together. The next walk
// starts from the number then in the box.
void FrmBookIss::closeNav() {
    blnNavOpen = false;
    rsIssNav.clear();
    navIndex_ = 0;
}

// The first press reads the series of the prefix and finds where to start; later presses only move
// the index within that list, until closeNav drops it.
void FrmBookIss::walk(bool up) {
    // Page Up and Page Down reach this without the button, so its state is tested here. It is
    // disabled while an issue is being entered or edited, and a walk then would replace the
    // document.
    if (!cmdUp->isEnabled()) return;
    if (blnNavOpen) {
        const core::WalkStep step =
            core::StepOfWalk(navIndex_, rsIssNav.size(), up, QStringLiteral("Bill"));
        navIndex_ = step.index;
        // The message does not end the walk: the issue at the index returned is shown after it.
        if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    } else {
        const core::WorkingContext& c = core::ctx();
        const QList<IssueRef> series = ReadIssSeries(c.intNewId, c.intOldId, TxtDocPrefix->text());
        if (series.isEmpty()) {
            MsgBox(QStringLiteral("No records"), platform::vbInformation,
                   QStringLiteral("Search Bill"));
            core::ClearForm(this);
            doc_ = BookIssue();
            ShowLines();
            if (!up) ResetBookIss();
            return;
        }
        // The ids and the numbers are filled side by side, so the index StartOfWalk finds among
        // the numbers is also the place of the id in rsIssNav.
        QList<qint64> numbers;
        for (const IssueRef& ref : series) {
            rsIssNav << ref.book1Id;
            numbers << ref.docNo;
        }
        blnNavOpen = true;
        navIndex_ = core::StartOfWalk(numbers, TxtDocNo->text(), up);
    }
    // value() gives 0 for an index outside the list, and ShowBookIss refuses 0, so nothing on the
    // screen changes then.
    if (ShowBookIss(rsIssNav.value(navIndex_))) enableShown();
}

void FrmBookIss::enableShown() {
    enableAll({CmdEdit, CmdDelete, CmdPrint}, true);
}

// ---- Search -------------------------------------------------------------------------------

void FrmBookIss::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    if (lngTrnId > 0) putBackShownNumber();
    blnNewIss = false;
    {
        // The block ends the search window before the issue is shown. If nothing is chosen
        // lngTrnId stays as it was, and an issue already on the screen is loaded again.
        frmSrchBkIss search(this);
        const qint32 chosen = search.ShowModal();
        if (chosen > 0) lngTrnId = chosen;
    }
    if (lngTrnId <= 0 || !ShowBookIss(lngTrnId)) {
        TxtDocNo->clear();
        TxtDocPrefix->setFocus();
        return;
    }
    // The issue found may lie outside the series being walked, so a later walk has to start afresh
    // from its number.
    closeNav();
    enableShown();
}

// ---- Showing an issue -------------------------------------------------------------------

bool FrmBookIss::ShowBookIss(qint32 book1Id) {
    // The issue is loaded into a local first, so a failed load leaves the document and the boxes
    // as they were. The callers go by the false.
    BookIssue loaded;
    if (book1Id <= 0 || !LoadBookIss(book1Id, &loaded)) return false;
    doc_ = loaded;
    lngTrnId = doc_.book1Id;
    TxtDocPrefix->setText(doc_.docPref);
    TxtDocNo->setText(doc_.docNo);
    DTPDate->setDate(doc_.docDate);
    TxtParty->setText(purchase::AccountCode(doc_.actId));
    // The tag of the code box holds the member's account id. Save and ShowPendBooks read the
    // member from it and not from the text, so it must be set before ShowPendBooks is called
    // below.
    platform::SetTag(TxtParty, QString::number(doc_.actId));
    CmbParty->setEditText(purchase::AccountName(doc_.actId));
    txtRmk->setText(doc_.remark);
    ShowLines();
    ShowPendBooks();
    // The grid is opened so that the lines can be looked through; typing in them is held back by
    // Fg_KeyPress until Edit is pressed.
    enableAll({CmdPrint, Fg}, true);
    return true;
}

void FrmBookIss::ShowPendBooks() {
    // The full name is needed: without it the call would mean this method, which hides the
    // function of the same name in the namespace.
    const QList<PendingBook> books = stock::lending::ShowPendBooks(platform::Tag(TxtParty).toInt());
    // Cutting the list down to its heading first drops the rows of the member shown before. Three
    // books then make four rows, with book 0 in row 1.
    fgPend->setRows(1);
    if (books.isEmpty()) {
        fgPend->setRows(2);
        return;
    }
    fgPend->setRows(books.size() + 1);
    for (int i = 0; i < books.size(); ++i) {
        const PendingBook& b = books[i];
        fgPend->setTextMatrix(i + 1, 0, QString::number(i + 1));
        fgPend->setTextMatrix(i + 1, 1, b.code);
        fgPend->setTextMatrix(i + 1, 2, b.title);
        fgPend->setTextMatrix(i + 1, 3, DueDateText(b.issueDate));
        fgPend->setTextMatrix(i + 1, 4, DueDateText(b.dueDate));
    }
    fgPend->setEnabled(true);
}

// ---- The member -------------------------------------------------------------------------

bool FrmBookIss::TxtParty_Validate() {
    // Takes the member by code and fills in the name; CmbParty_Validate does the reverse. True
    // lets the focus go on, false keeps it in the box.
    const QString code = TxtParty->text().trimmed();
    if (code.isEmpty()) return true;
    const qint32 actId = purchase::AccountByCode(core::ctx().intNewId, code);
    if (actId <= 0 || !purchase::IsPartyAccount(actId)) {
        MsgBox(QStringLiteral("There is no party with this code."));
        if (actId > 0) {
            platform::SetTag(TxtParty, QString());
            CmbParty->setCurrentIndex(-1);
            CmbParty->setEditText(QString());
        }
        return false;
    }
    platform::SetTag(TxtParty, QString::number(actId));
    core::SelectComboText(CmbParty, purchase::AccountName(actId));
    ShowPendBooks();
    return true;
}

// An empty name is accepted but clears the code and the tag, so a save after it stops at the
// request for a party.
bool FrmBookIss::CmbParty_Validate() {
    const QString name = CmbParty->currentText().trimmed();
    if (name.isEmpty()) {
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        return true;
    }
    // An item chosen in the list is taken by its id; a name typed is looked up.
    const qint32 actId = core::ChosenItemId(CmbParty, [&](const QString&) {
        return purchase::AccountByName(core::ctx().intNewId, name);
    });
    if (actId <= 0) {
        MsgBox(QStringLiteral("Name not found!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return false;
    }
    // The name exists but is no party account. The code and the tag are emptied so that the member
    // held before is not saved under this name.
    if (!purchase::IsPartyAccount(actId)) {
        MsgBox(QStringLiteral("There is no party with this name."));
        platform::SetTag(TxtParty, QString());
        TxtParty->clear();
        return false;
    }
    TxtParty->setText(purchase::AccountCode(actId));
    platform::SetTag(TxtParty, QString::number(actId));
    ShowPendBooks();
    return true;
}

// The member's code box and name list, each checked on what the user
// typed in it.
QList<core::TypedBox> FrmBookIss::memberBoxes() {
    // The text is typed in the line edit inside the list, while the focus events compared in
    // eventFilter come from the list itself, so both are given.
    return {{TxtParty, TxtParty, [this] { return TxtParty_Validate(); }},
            {CmbParty->lineEdit(), CmbParty, [this] { return CmbParty_Validate(); }}};
}

void FrmBookIss::DTPDate_Validate() {
    // This date is also what the lines' due dates are worked out with: the commits of the days and
    // of the due date pass it on.
    const core::WorkingContext& c = core::ctx();
    DTPDate->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPDate->date()));
}

// ---- Edit, save, delete, print ------------------------------------------------------------

void FrmBookIss::CmdEdit_Click() {
    // The password check comes second, so it runs only when the button is open.
    if (!CmdEdit->isEnabled() || !login::ChkEdtDelPass(core::ctx().intUserId)) return;
    closeNav();
    core::UnlockForm(this);
    // Disabling Edit does more than grey the button: Fg_KeyPress takes an enabled Edit button,
    // with blnNewIss down, as a sign that the issue is only being looked at. The number controls
    // are shut so that the issue under edit cannot be changed for another.
    enableAll(
        {cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, TxtDocPrefix, TxtDocNo},
        false);
    hideEditors();
    DTPDate->setFocus();
    blnNewIss = false;
    // Save writes the number and prefix from the boxes, so anything typed there since the issue
    // was shown is replaced by its own.
    putBackShownNumber();
}

void FrmBookIss::CmdSave_Click() {
    SaveBookIss(false);
}

void FrmBookIss::CmdsavePrint_Click() {
    SaveBookIss(true);
}

// First what is still open is settled, the cell and then the member, so that the checks see the
// final values. Then the checks run, the boxes are copied into the document, and it goes to the
// store.
void FrmBookIss::SaveBookIss(bool print) {
    if (!CmdSave->isEnabled()) return;
    // A figure still open in a line's cell is taken as Enter takes it, or
    // the save stops with the cell open.
    if (!platform::TakeOpenCellTexts(this)) return;
    hideEditors();
    // A member typed and not yet left (the save asked by its key) is taken
    // as leaving its box would take it: the member saved is the one shown.
    if (!core::SettleTypedBoxes(memberBoxes())) return;
    const QString validation = QStringLiteral("Validation message");
    // An empty tag reads as 0, so this catches both a member never chosen and one that was
    // cleared.
    if (platform::Tag(TxtParty).toInt() == 0) {
        MsgBox(QStringLiteral("Please select the party."), platform::vbInformation, validation);
        TxtParty->setFocus();
        return;
    }
    if (TxtDocNo->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please enter the document number."), platform::vbInformation,
               validation);
        TxtDocNo->setFocus();
        return;
    }
    if (doc_.LineCount() < 1) {
        MsgBox(QStringLiteral("Please select at least one product."), platform::vbInformation,
               validation);
        Fg->setFocus();
        return;
    }
    if (const int row = FirstRowWithoutDueDate(doc_); row > 0) {
        // The row is put through the same rule that runs when a row is left, and the cursor is set
        // on it in its present column.
        ChkRowDueDate(doc_, row);
        moveTo(row, Fg->Col());
        Fg->setFocus();
        return;
    }
    // Only the heading is gathered here; the lines are already in the document, as each commit in
    // the grid writes to it.
    doc_.docPref = TxtDocPrefix->text();
    doc_.docNo = TxtDocNo->text().trimmed();
    doc_.docDate = DTPDate->date();
    doc_.actId = platform::Tag(TxtParty).toInt();
    doc_.remark = txtRmk->text();
    doc_.book1Id = lngTrnId;
    const core::WorkingContext& c = core::ctx();
    const SaveResult saved =
        stock::lending::SaveBookIss(doc_, blnNewIss, c.intNewId, c.intOldId, core::Today());
    // Neither failure clears the screen, so what was entered is still there after the message.
    if (saved.outcome == SaveOutcome::DeletedElsewhere) {
        MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
               platform::vbExclamation);
        return;
    }
    if (saved.outcome == SaveOutcome::Failed) {
        core::ShowInfoError(QStringLiteral("(Save) "), saved.error.error());
        return;
    }
    // The id and the number are taken from the document after the save. The number box must be set
    // before printShown, which reads it.
    lngTrnId = doc_.book1Id;
    core::ctx().lngCurTrnId = lngTrnId;
    TxtDocNo->setText(doc_.docNo);
    // Printing comes before the clearing, because the note is made from what the boxes and the
    // document hold.
    if (print) printShown();
    clearToIdle();
    TxtDocPrefix->setFocus();
}

// The received check looks at the document as loaded and comes before the question, so the user is
// not asked about an issue that may not go. After a failed delete it stays on the screen.
void FrmBookIss::CmdDelete_Click() {
    if (!CmdDelete->isEnabled() || !login::ChkEdtDelPass(core::ctx().intUserId)) return;
    putBackShownNumber();
    if (!ChkAllRecvd(doc_)) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the bill?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return;
    if (const platform::db::Result deleted = DelBookIss(lngTrnId); !deleted) {
        core::ShowInfoError(QStringLiteral("(Delete) "), deleted.error());
        return;
    }
    clearToIdle();
    TxtDocPrefix->setFocus();
}

void FrmBookIss::CmdPrint_Click() {
    if (!CmdPrint->isEnabled()) return;
    putBackShownNumber();
    core::ctx().lngCurTrnId = lngTrnId;
    printShown();
}

// The note of what the screen shows now.
void FrmBookIss::printShown() {
    // The heading comes from the boxes and the lines from the document. Lines count from 1, as row
    // 0 is the grid's heading.
    BookIssNote note;
    note.prefix = TxtDocPrefix->text();
    note.number = TxtDocNo->text();
    note.memberCode = TxtParty->text();
    note.memberName = CmbParty->currentText();
    note.date = DTPDate->date();
    for (int row = 1; row <= doc_.LineCount(); ++row)
        note.lines << BookIssNoteLine{doc_.cell(row, kColTitle), doc_.cell(row, kColDays),
                                      doc_.cell(row, kColDueDate)};
    PrintBookIss(note);
}

// What was entered is dropped without a question.
void FrmBookIss::CmdCancel_Click() {
    clearToIdle();
    TxtDocPrefix->setFocus();
}

void FrmBookIss::CmdClose_Click() {
    // The second button, No, is the default, so a stray Enter does not close the screen.
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    closeNav();
    // Inside an MDI area the parent is the frame around this screen, and the frame is what has to
    // be closed; standing alone the screen closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace stock::lending
