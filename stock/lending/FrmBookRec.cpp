// The book receipt screen: its controls, the member, the listed books with
// their marks and remarks, and save, print, cancel and close. What is read
// and written is book_receipt.h's.

#include "stock/lending/FrmBookRec.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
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
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "stock/lending/book_issue.h"
#include "stock/lending/book_receipt_print.h"
#include "stock/lending/book_store.h"

namespace stock::lending {

using platform::MsgBox;

namespace {

// The titles stand in the order of RecCol, nine of them for the nine columns of kRecCols, so a
// column added there needs its title here too. The > sets Over Days to the right, and the two
// blank titles at the end belong to the ids that buildGrid hides.
const QString kRecFormat =
    QStringLiteral("Sr.|Book Code|Title                                                     ") +
    QStringLiteral("|Due Date      |>Over Days|Receive|Remark                   |   |   ");

}  // namespace

// The order of the calls matters. members_ starts on null boxes because it is built before
// buildControls makes the real ones, and it is set again once they exist. ResetBookRec comes last,
// as it needs the controls and clears any member that filling the list may have chosen.
FrmBookRec::FrmBookRec(QWidget* parent) : QWidget(parent), members_(nullptr, nullptr) {
    setObjectName(QStringLiteral("FrmBookRec"));
    setWindowTitle(QStringLiteral("Book Receive"));
    resize(platform::TwipsToPixels(11910), platform::TwipsToPixels(7110));
    buildControls();
    buildGrid();
    placeControls();
    connectControls();
    members_ = MemberBoxes(TxtParty, CmbParty);
    platform::InstallEnterAsTab(this);
    core::FillComboFrom(CmbParty, MemberList(core::ctx().intNewId));
    core::UnlockForm(this);
    ResetBookRec();
}

void FrmBookRec::buildControls() {
    MakeMemberBoxes(this, &TxtParty, &CmbParty);
    DTPDate = platform::Named(new QDateEdit(this), "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblQty = platform::Named(new QLabel(this), "lblQty");
    lblRecQty = platform::Named(new QLabel(this), "lblRecQty");
    CmdSave = platform::Named(new QPushButton(QStringLiteral("&Save"), this), "CmdSave");
    CmdsavePrint =
        platform::Named(new QPushButton(QStringLiteral("S&ave&&Print"), this), "CmdsavePrint");
    CmdCancel = platform::Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    CmdClose = platform::Named(new QPushButton(QStringLiteral("C&lose"), this), "CmdClose");
}

void FrmBookRec::buildGrid() {
    Fg = platform::Named(new platform::FlexGrid(this), "Fg");
    txtGrid = platform::Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    Fg->setFormatString(kRecFormat);
    Fg->setCols(kRecCols);
    Fg->setRows(2);
    Fg->setColWidth(kRecPrdId, 0);
    Fg->setColWidth(kRecBook2Id, 0);
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    Fg->setRowHeightMin(platform::PixelsToTwips(CmbParty->sizeHint().height()));
    // Enter has its own work in both: in the grid Fg_KeyPress moves to the next column, in the
    // cell txtGrid_Enter takes the remark.
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
}

void FrmBookRec::placeControls() {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Member"), this), 0, 0);
    head->addWidget(TxtParty, 0, 1);
    head->addWidget(CmbParty, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Date of Receive :"), this), 0, 3);
    head->addWidget(DTPDate, 0, 4);
    layout->addLayout(head);
    layout->addWidget(Fg, 1);
    auto* counts = new QHBoxLayout;
    counts->addStretch();
    counts->addWidget(new QLabel(QStringLiteral("Total Books :"), this));
    counts->addWidget(lblQty);
    counts->addWidget(new QLabel(QStringLiteral("Total Books Received :"), this));
    counts->addWidget(lblRecQty);
    layout->addLayout(counts);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdSave, CmdsavePrint, CmdCancel, CmdClose}) buttons->addWidget(b);
    layout->addLayout(buttons);
    setTabOrder(TxtParty, CmbParty);
    setTabOrder(CmbParty, DTPDate);
    setTabOrder(DTPDate, Fg);
}

void FrmBookRec::connectControls() {
    TxtParty->installEventFilter(this);
    CmbParty->installEventFilter(this);
    Fg->installEventFilter(this);
    connect(DTPDate, &QDateEdit::dateChanged, this, [this] { DTPDate_Change(); });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(Fg, &platform::FlexGrid::currentCellChanged, this, [this] { txtGrid->hide(); });
    connect(CmdSave, &QPushButton::clicked, this, &FrmBookRec::CmdSave_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &FrmBookRec::CmdsavePrint_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmBookRec::CmdCancel_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmBookRec::CmdClose_Click);
}

// Cancel and Close act whatever a box holds: leaving a box for them checks
// nothing.
bool FrmBookRec::validationSkipped() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == CmdCancel || focus == CmdClose;
}

// True ends the event here, so the box or grid never sees the key: an apostrophe is refused in
// both member boxes this way, and the grid's keys go by what Fg_KeyPress answers. A box that fails
// its check gets the focus back.
bool FrmBookRec::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Fg) return Fg_KeyPress(key);
        if ((watched == TxtParty || watched == CmbParty) && key->text() == QLatin1String("'"))
            return true;
    }
    if (core::LosesFocusAway(event) && !validationSkipped()) {
        if (watched == TxtParty && !TxtParty_Validate()) TxtParty->setFocus();
        if (watched == CmbParty && !CmbParty_Validate()) CmbParty->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The member and the listed books ------------------------------------------------------

void FrmBookRec::ResetBookRec() {
    // Save goes off before the date is set: setDate can run DTPDate_Change, which takes an enabled
    // Save to mean that books are listed.
    CmdSave->setEnabled(false);
    CmdsavePrint->setEnabled(false);
    doc_ = BookReceipt();
    // When the box already shows today no signal comes and the new doc_ gets no date from here;
    // ListBooks and SaveReceipt set it from the box themselves.
    DTPDate->setDate(core::Today());
    txtGrid->hide();
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    blnListed = false;
    ShowRecBooks();
    lblQty->clear();
    lblRecQty->clear();
}

bool FrmBookRec::TxtParty_Validate() {
    return members_.CodeValidate(QStringLiteral("There is no party with this code."));
}

// A blank name is a valid way out: it clears the receipt and lets the focus go. A refused name
// holds the focus through eventFilter, and a found one lists that member's books.
bool FrmBookRec::CmbParty_Validate() {
    switch (members_.NameValidate()) {
        case MemberBoxes::Name::Empty:
            ResetBookRec();
            return true;
        case MemberBoxes::Name::Refused:
            return false;
        case MemberBoxes::Name::Found:
            break;
    }
    ListBooks();
    return true;
}

// The member and the date go into doc_ first, since doc_ is all that ListRecBooks is handed. Its
// answer rules the rest: on false both save buttons are off and Fg_KeyPress swallows the grid's
// keys.
void FrmBookRec::ListBooks() {
    doc_.actId = members_.ActId();
    doc_.rctDate = DTPDate->date();
    blnListed = ListRecBooks(doc_);
    CmdSave->setEnabled(blnListed);
    CmdsavePrint->setEnabled(blnListed);
    ShowRecBooks();
}

void FrmBookRec::ShowRecBooks() {
    // One heading row and one row per book, but at least one line under the heading: three books
    // make four rows, none makes two.
    Fg->setRows(qMax(2, static_cast<int>(doc_.books.size()) + 1));
    // The first line is blanked by hand because with no books the loop below writes nothing, and
    // the last member's first book would stay in view.
    for (int c = 0; c < kRecCols; ++c) Fg->setTextMatrix(1, c, QString());
    Fg->setTextMatrix(1, kRecSr, QStringLiteral("1"));
    for (int i = 0; i < doc_.books.size(); ++i) {
        const RecBook& book = doc_.books[i];
        const int row = i + 1;
        Fg->setTextMatrix(row, kRecSr, QString::number(row));
        Fg->setTextMatrix(row, kRecCode, book.code);
        Fg->setTextMatrix(row, kRecTitle, book.title);
        Fg->setTextMatrix(row, kRecDueDate, DueDateText(book.dueDate));
        Fg->setTextMatrix(row, kRecReceive, book.receive);
        Fg->setTextMatrix(row, kRecRemark, book.remark);
        Fg->setTextMatrix(row, kRecPrdId, QString::number(book.prdId));
        Fg->setTextMatrix(row, kRecBook2Id, QString::number(book.book2Id));
    }
    ShowOverDays();
    if (blnListed) ShowCount();
}

// A new date of receipt changes this column alone, so DTPDate_Change calls this and not
// ShowRecBooks. doc_.rctDate has to be set before.
void FrmBookRec::ShowOverDays() {
    for (int i = 0; i < doc_.books.size(); ++i)
        Fg->setTextMatrix(i + 1, kRecOverDays, QString::number(doc_.OverDays(i)));
}

void FrmBookRec::ShowCount() {
    const RecCount count = ShowRecCount(doc_);
    lblQty->setText(QString::number(count.books));
    lblRecQty->setText(QString::number(count.received));
}

void FrmBookRec::DTPDate_Change() {
    const core::WorkingContext& c = core::ctx();
    // The date is fitted to the start and end of the financial year, and doc_ takes the fitted
    // one. Setting the box runs this method again, nested, before the next line here.
    const QDate fitted = core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPDate->date());
    if (fitted != DTPDate->date()) DTPDate->setDate(fitted);  // comes back here
    doc_.rctDate = fitted;
    if (CmdSave->isEnabled()) ShowOverDays();
}

// ---- Marks and remarks ------------------------------------------------------------------

bool FrmBookRec::Fg_KeyPress(QKeyEvent* key) {
    // With nothing listed every key is swallowed, which also keeps row - 1 from pointing into an
    // empty doc_.books below.
    if (!blnListed) return true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (core::IsEnterKey(key)) {
        // Enter walks the columns and stays on the line: from Receive, 5, to Remark, 6, and from
        // there back to Book Code, 1, so it does not step onto the hidden ids at 7 and 8.
        Fg->setCol(col >= kRecRemark ? int(kRecCode) : col + 1);
        return true;
    }
    if (!core::IsTypedKey(key)) return false;  // moves of the cursor
    if (col == kRecReceive) {
        // Grid rows count from 1 under the heading and books from 0, so row 3 is books[2]. The
        // cell is written from doc_, and only when MarkRecBook answers true.
        if (MarkRecBook(doc_, row - 1, key->text()))
            Fg->setTextMatrix(row, kRecReceive, doc_.books[row - 1].receive);
        ShowCount();
        return true;
    }
    if (col != kRecRemark || key->text() == QLatin1String("'")) return true;
    // Kept for txtGrid_Enter, which writes to the line the cell was opened on and does not ask the
    // grid for its current row.
    editRow_ = row;
    txtGrid->OpenFor(key);
    return true;
}

void FrmBookRec::txtGrid_Enter() {
    const QString text = txtGrid->text();
    // An empty cell leaves the old remark standing. A new one goes to doc_, which is what gets
    // saved, and to the grid, which only shows it.
    if (!text.isEmpty()) {
        doc_.books[editRow_ - 1].remark = text;
        Fg->setTextMatrix(editRow_, kRecRemark, text);
        txtGrid->clear();
    }
    txtGrid->Close();
    Fg->setCol(kRecCode);
}

// ---- Save, cancel, close ------------------------------------------------------------------

void FrmBookRec::CmdSave_Click() {
    SaveReceipt(false);
}

void FrmBookRec::CmdsavePrint_Click() {
    SaveReceipt(true);
}

void FrmBookRec::SaveReceipt(bool print) {
    // A figure still open in a line's cell is taken as Enter takes it, or
    // the save stops with the cell open.
    if (!platform::TakeOpenCellTexts(this)) return;
    txtGrid->hide();
    // Filled from the boxes again, because this screen puts the member's code and name into doc_
    // nowhere else.
    doc_.actId = members_.ActId();
    doc_.memberCode = TxtParty->text();
    doc_.memberName = CmbParty->currentText();
    doc_.rctDate = DTPDate->date();
    const RecCheck check = ChkBookRec(doc_);
    if (check == RecCheck::NoMember) TxtParty->setFocus();
    if (check == RecCheck::NoBooks) Fg->setFocus();
    if (check != RecCheck::Ok) return;
    if (const platform::db::Result saved = SaveBookRec(doc_); !saved) {
        core::ShowInfoError(QStringLiteral("(Save) "), saved.error());
        return;  // the marks stay on the screen
    }
    // Printing waits for the save to succeed, and the clearing comes after it because
    // CmdCancel_Click empties doc_, which PrintBookRec is given.
    if (print) PrintBookRec(doc_);
    CmdCancel_Click();
}

void FrmBookRec::CmdCancel_Click() {
    core::ClearForm(this);
    members_.Clear();
    ResetBookRec();
    TxtParty->setFocus();
}

void FrmBookRec::CmdClose_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    // Inside an MDI area the parent is the frame that holds the form, so the frame is closed and
    // the form goes with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace stock::lending
