// The conversion window's purchase mode (intDecide 1): the party by code or
// name, due days and due date, the GRN, the supplier's bill, the purchase
// order the lines may be filled from (typed or chosen through the order
// search), the charge boxes under the grid, the checks before a save and
// the save itself. None of this is shown in a conversion.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlRecord>

#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "purchase/order_copy.h"
#include "purchase/party_lookup.h"
#include "stock/conversion/FrmMatConv.h"
#include "stock/conversion/conv_store.h"

namespace stock::conversion {

using platform::MsgBox;
using platform::Named;

namespace {

// Told for a typed order as well as for one chosen in the search.
const QString kOrderUsed = QStringLiteral("Purchase Voucher of selected order already made.");
const QString kNoPartyCode = QStringLiteral("There is no party with this code.");

// The picker is made without a parent; Qt gives it one when the layout it is added to is set on a
// widget. The same holds for textBox.
QDateEdit* datePicker(const char* name) {
    auto* picker = Named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

// A maxLength of 0 leaves the line edit's own limit in force.
QLineEdit* textBox(const char* name, int maxLength = 0) {
    auto* box = Named(new QLineEdit, name);
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

// Only the first ten characters count, so "2024-03-05T00:00:00" reads as 5 March 2024. An empty or
// unreadable value gives an invalid date, which showDate skips.
QDate dateOf(const QSqlRecord& sp, const char* column) {
    return QDate::fromString(sp.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
}

// An invalid date leaves the picker on the date it had, as a date edit cannot show an empty one.
void showDate(QDateEdit* picker, const QDate& date) {
    if (date.isValid()) picker->setDate(date);
}

// The ids of the party and the order live in the tags of their text boxes. An empty tag or one
// that is no number gives 0, which the callers treat as none.
qint32 tagId(const QWidget* box) {
    return platform::Tag(box).toInt();
}

}  // namespace

// Must run before the two layouts and connectPurchaseControls, which use these pointers. The party
// controls, the document date and LblNet are not made here and have to exist by then too.
void FrmMatConv::buildPurchaseControls() {
    TxtDueDays = textBox("TxtDueDays");
    DTPDueDate = datePicker("DTPDueDate");
    txtGRNNo = textBox("txtGRNNo", 20);
    DTPGRNDate = datePicker("DTPGRNDate");
    TxtOrderNo = textBox("TxtOrderNo", 20);
    CmdOrd = Named(new QPushButton(QStringLiteral("Selec&t ...")), "CmdOrd");
    DTPOrderDate = datePicker("DTPOrderDate");
    TxtBillNo = textBox("TxtBillNo");
    DTPBillDate = datePicker("DTPBillDate");
    ChkUpStk = Named(new QCheckBox(QStringLiteral("Don't Update Stock")), "ChkUpStk");
    const std::pair<QLineEdit**, const char*> boxes[] = {
        {&TxtDiscRate, "TxtDiscRate"}, {&TxtDiscVal, "TxtDiscVal"}, {&TxtSTaxRate, "TxtSTaxRate"},
        {&TxtSTaxVal, "TxtSTaxVal"},   {&TxtAORate, "TxtAORate"},   {&TxtAOVal, "TxtAOVal"},
        {&TxtLORate, "TxtLORate"},     {&TxtLOVal, "TxtLOVal"}};
    for (const auto& [box, name] : boxes) *box = textBox(name);
}

QLayout* FrmMatConv::purchaseHeaderLayout() {
    auto* grid = new QGridLayout;
    const std::tuple<const char*, QWidget*, const char*, QWidget*> rows[] = {
        {"DueDays", TxtDueDays, "DueDate", DTPDueDate},
        {"GRN No", txtGRNNo, "GRN Date", DTPGRNDate},
        {"Order No", TxtOrderNo, "Order Date", DTPOrderDate},
        {"Party Bill No", TxtBillNo, "Bill Date", DTPBillDate}};
    // Each entry takes two grid columns, a caption and its control, with the number in row 0 and
    // its date in row 1.
    int col = 0;
    for (const auto& [caption, box, dateCaption, picker] : rows) {
        grid->addWidget(new QLabel(QLatin1String(caption)), 0, col);
        grid->addWidget(box, 0, col + 1);
        grid->addWidget(new QLabel(QLatin1String(dateCaption)), 1, col);
        grid->addWidget(picker, 1, col + 1);
        col += 2;
    }
    // The fixed positions follow from the order of the entries: the order is the third pair, so
    // its controls are in column 5, and the bill's are in column 7. A change in that order must
    // move the button and the check box as well.
    grid->addWidget(CmdOrd, 2, 5);
    grid->addWidget(ChkUpStk, 2, 7);
    return grid;
}

QLayout* FrmMatConv::footerLayout() {
    auto* row = new QHBoxLayout;
    const std::tuple<const char*, QLineEdit*, QLineEdit*> pairs[] = {
        {" Discount ", TxtDiscRate, TxtDiscVal},
        {"S.Tax ", TxtSTaxRate, TxtSTaxVal},
        {"Add Other", TxtAORate, TxtAOVal},
        {"Less Other", TxtLORate, TxtLOVal}};
    for (const auto& [caption, rate, value] : pairs) {
        row->addWidget(new QLabel(QLatin1String(caption)));
        row->addWidget(rate);
        row->addWidget(value);
    }
    row->addWidget(new QLabel(QStringLiteral("Net")));
    row->addWidget(LblNet);
    row->addStretch();
    return row;
}

// Connects the controls made by buildPurchaseControls. CmbParty has to be editable here, or its
// lineEdit() would be null.
void FrmMatConv::connectPurchaseControls() {
    const auto noApostrophe = [](QLineEdit* box) {
        // The pattern lets through any text without an apostrophe, the empty one included. The
        // validator belongs to its box and is deleted with it.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
    };
    for (QLineEdit* box : {TxtOrderNo, TxtParty, CmbParty->lineEdit()}) noApostrophe(box);
    TxtDueDays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDueDays));
    const std::pair<QLineEdit*, bool (FrmMatConv::*)()> leaving[] = {
        {TxtParty, &FrmMatConv::TxtParty_Validate},
        {CmbParty->lineEdit(), &FrmMatConv::CmbParty_Validate},
        {TxtOrderNo, &FrmMatConv::TxtOrderNo_Validate}};
    for (const auto& [box, handler] : leaving)
        connect(box, &QLineEdit::editingFinished, this, [this, box = box, handler = handler] {
            if (leftByUser(box) && !(this->*handler)()) box->setFocus();
        });
    connect(CmdOrd, &QPushButton::clicked, this, &FrmMatConv::CmdOrd_Click);
    connect(TxtDueDays, &QLineEdit::textChanged, this, [this] { followDueDays(); });
    connect(DTPDueDate, &QDateEdit::dateChanged, this, [this] { followDueDate(); });
    // Each box is watched twice: textChanged applies a figure while it is typed, the event filter
    // catches its keys and the moment it is left. The index b is what ties the widget to its place
    // in doc_.boxes.
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        footerBox(b)->installEventFilter(this);
        connect(footerBox(b), &QLineEdit::textChanged, this, [this, b] { footerChanged(b); });
    }
}

// ---- Party -----------------------------------------------------------------------------

bool FrmMatConv::TxtParty_Validate() {
    const QString code = TxtParty->text();
    if (code.trimmed().isEmpty()) return true;
    platform::db::Result read;
    const qint32 party = purchase::AccountByCode(core::ctx().intNewId, code, &read);
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    if (party == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    // An account exists with this code but is not a party. The tag and the name are cleared, so a
    // party chosen earlier cannot stay behind the refused code.
    if (!purchase::IsPartyAccount(party)) {
        MsgBox(kNoPartyCode);
        platform::SetTag(TxtParty, QString());
        // The index goes first because changing it also changes the edit text.
        CmbParty->setCurrentIndex(-1);
        CmbParty->setEditText(QString());
        return false;
    }
    platform::SetTag(TxtParty, QString::number(party));
    core::SelCboItem(CmbParty, party, QString());
    return true;
}

// The mirror of TxtParty_Validate: the name leads and the code is filled in from the account
// found. The id goes into the same tag, so it does not matter later which of the two boxes was
// used. An empty name clears the party altogether.
bool FrmMatConv::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    if (name.trimmed().isEmpty()) {
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        return true;
    }
    platform::db::Result read;
    const qint32 party = purchase::AccountByName(core::ctx().intNewId, name, &read);
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    if (party == 0) {
        MsgBox(QStringLiteral("There is no account with this name!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return false;
    }
    if (!purchase::IsPartyAccount(party)) {
        MsgBox(QStringLiteral("There is no party with this name."));
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        return false;
    }
    TxtParty->setText(purchase::AccountCode(party));
    platform::SetTag(TxtParty, QString::number(party));
    return true;
}

// ---- Dates -----------------------------------------------------------------------------

void FrmMatConv::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
    followDueDays();
}

// Days and due date follow each other, and both methods share followingDue_. Setting the date
// raises dateChanged; without the flag followDueDate would answer by writing into the very box
// being typed in.
void FrmMatConv::followDueDays() {
    if (followingDue_) return;
    followingDue_ = true;
    DTPDueDate->setDate(purchase::DueDateOf(DTPDate->date(), TxtDueDays->text()));
    followingDue_ = false;
}

// The opposite direction: a due date picked by hand sets the days, counted from the document date.
void FrmMatConv::followDueDate() {
    if (followingDue_) return;
    followingDue_ = true;
    TxtDueDays->setText(QString::number(purchase::DueDaysOf(DTPDate->date(), DTPDueDate->date())));
    followingDue_ = false;
}

// ---- The purchase order ----------------------------------------------------------------

bool FrmMatConv::TxtOrderNo_Validate() {
    const QString text = TxtOrderNo->text().trimmed();
    if (text.isEmpty()) {
        platform::SetTag(TxtOrderNo, QString());
        return true;
    }
    const core::WorkingContext& c = core::ctx();
    platform::db::Result read;
    const qint32 order = purchase::FindOrderByText(c.intNewId, c.intOldId, text, &read);
    platform::SetTag(TxtOrderNo, QString::number(order));
    if (order == 0) return true;  // a number no order has is taken as it is
    // lngTrnId names the purchase being edited, so its own use of the order does not count against
    // it; CmdOrd_Click passes 0 instead.
    if (purchase::OrderAlreadyUsed(c.intNewId, c.intOldId, intCurDocId, order, lngTrnId, &read)) {
        MsgBox(kOrderUsed, platform::vbInformation, QStringLiteral("Message"));
        return false;
    }
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    FillFromOrder();
    return true;
}

// An order chosen in the search is refused when any purchase of this kind
// was made from it, the one being edited included.
void FrmMatConv::CmdOrd_Click() {
    core::WorkingContext& c = core::ctx();
    // The search screen hands its choice back through this field of the shared context. It is
    // cleared first, so a search closed without a choice leaves 0 and not the id of an earlier
    // one.
    c.lngSrchDocId = 0;
    core::ExecScreenByName(QStringLiteral("FrmSrchOrd"), this);
    const qint32 order = c.lngSrchDocId;
    if (order <= 0) return;
    // FillFromOrder takes no argument and reads the order from this tag, so the tag must be set
    // before it is called.
    platform::SetTag(TxtOrderNo, QString::number(order));
    platform::db::Result read;
    if (purchase::OrderAlreadyUsed(c.intNewId, c.intOldId, intCurDocId, order, 0, &read)) {
        MsgBox(kOrderUsed, platform::vbInformation, QStringLiteral("Message"));
        TxtOrderNo->setFocus();
        return;
    }
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    FillFromOrder();
}

// Takes the order's header and lines into the purchase. The order comes from the tag set by either
// caller; when it is not found, party, date and lines all stay as they are.
void FrmMatConv::FillFromOrder() {
    const qint32 orderId = tagId(TxtOrderNo);
    platform::db::Result read;
    const purchase::OrderCopy order = purchase::ReadOrderHeader(orderId, &read);
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    if (!order.found) return;
    qint32 party = tagId(TxtParty);
    if (party > 0 && party != order.act1Id &&
        MsgBox(QStringLiteral("Selected party not matches with Party of the Purchase Order.\n"
                              "Do you want to change the party name."),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Message")) == platform::vbYes)
        party = 0;
    if (party <= 0) {
        party = order.act1Id;
        platform::SetTag(TxtParty, QString::number(party));
        core::SelCboItem(CmbParty, party, QString());
        TxtParty->setText(order.partyCode);
    }
    // The document gets the date on the screen before the lines are filled, so the filling works
    // with the current one.
    doc_.header.docDate = DTPDate->date();
    FillConvFromOrd(doc_, orderId, party, &read);
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    showDate(DTPOrderDate, order.docDate);
    // The order's own text replaces what was typed. setText does not raise editingFinished, so the
    // order is not validated and filled in again.
    TxtOrderNo->setText(order.orderText);
    ShowLines();
}

// ---- The charge boxes --------------------------------------------------------------------

QLineEdit* FrmMatConv::footerBox(int box) const {
    const std::array<QLineEdit*, core::kFooterBoxes> boxes = {
        TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal, TxtAORate, TxtAOVal, TxtLORate, TxtLOVal};
    return box >= 0 && box < core::kFooterBoxes ? boxes[static_cast<size_t>(box)] : nullptr;
}

// A key typed in a box (or Delete) makes it the box typed in; only the
// figures' keys reach it. Leaving a box applies it.
bool FrmMatConv::footerEvent(QObject* watched, QEvent* event) {
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        if (watched != footerBox(b)) continue;
        // A focus loss is applied and then still passed on, since the line edit needs the event
        // for its own state.
        if (event->type() == QEvent::FocusOut) footerLeft(b);
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // True drops the key before it reaches the box.
        return core::FooterKeyDropped(doc_.boxes, b, key->key(), key->text());
    }
    return false;
}

// Applies a figure at each change of the text, with the gross passed along for the calculation.
// When the helper says that the box does not apply, nothing is recalculated.
void FrmMatConv::footerChanged(int box) {
    // showFooter writes into these same boxes; without this test each redraw would be taken for
    // typing and would lead to another redraw.
    if (showingFooter_ || !purchaseMode()) return;
    if (!core::FooterBoxApplies(doc_.boxes, box, footerBox(box)->text(), true,
                                ConvNum(doc_.totals.gross)))
        return;
    CalcConvTotals(doc_);
    CalcConvLandRates(doc_);
    ShowLines();
}

// Closes the typing in a box: the figure is applied if it still has to be, and a disabled box is
// left alone.
void FrmMatConv::footerLeft(int box) {
    if (showingFooter_ || !purchaseMode() || !footerBox(box)->isEnabled()) return;
    if (core::FooterBoxApplies(doc_.boxes, box, footerBox(box)->text(), false, 0)) {
        CalcConvTotals(doc_);
        CalcConvLandRates(doc_);
    }
    // The text is rewritten from the stored number even if nothing had to be applied, so a box
    // left half typed shows its formatted amount. ShowLines then carries it to the widget.
    doc_.boxes.text[box] = core::FmtAmt(doc_.boxes.num(box), 0);
    ShowLines();
}

// The only direction here is from the document to the boxes; the flag keeps footerChanged quiet
// until all are written.
void FrmMatConv::showFooter() {
    showingFooter_ = true;
    for (int b = 0; b < core::kFooterBoxes; ++b) footerBox(b)->setText(doc_.boxes.text[b]);
    showingFooter_ = false;
}

// ---- Reset, show, save -----------------------------------------------------------------------

void FrmMatConv::resetPurchaseHeader() {
    platform::SetTag(TxtOrderNo, QString());
    ChkUpStk->setChecked(false);
    for (QWidget* tax : std::initializer_list<QWidget*>{TxtSTaxRate, TxtSTaxVal}) tax->hide();
}

// Shows the purchase part of a saved document from its record. Ids go back into the tags, from
// where purchaseInput reads them at the next save.
void FrmMatConv::showPurchaseHeader(const QSqlRecord& sp) {
    const auto text = [&sp](const char* column) {
        return sp.value(QLatin1String(column)).toString();
    };
    const qint32 party = sp.value(QStringLiteral("Act1Id")).toInt();
    // No party is stored as an empty tag, which tagId reads as 0, and the list gets -1 for the
    // same case.
    platform::SetTag(TxtParty, party > 0 ? QString::number(party) : QString());
    TxtParty->setText(purchase::AccountCode(party));
    core::SelCboItem(CmbParty, party > 0 ? party : -1, QString());
    TxtDueDays->setText(text("DueDays"));
    // A document of 1 March with 15 days gives 16 March. Both signals are live here, and
    // followDueDays and followDueDate count from DTPDate, so DTPDate should already hold the
    // document's date or the days may be rewritten.
    showDate(DTPDueDate, doc_.header.docDate.addDays(text("DueDays").toInt()));
    txtGRNNo->setText(text("DcNo"));
    showDate(DTPGRNDate, dateOf(sp, "DcDate"));
    TxtOrderNo->setText(text("PONo"));
    // PONo is only the text shown; the id of the order comes from DCGRN and is what the save
    // passes on as orderSpId. Since neither call raises editingFinished, the saved lines are not
    // replaced by those of the order.
    platform::SetTag(TxtOrderNo, text("DCGRN"));
    showDate(DTPOrderDate, dateOf(sp, "PODate"));
    TxtBillNo->setText(text("BillNo"));
    showDate(DTPBillDate, dateOf(sp, "BillDate"));
    // The stored value is text, and only "2" ticks the box that keeps the stock from being
    // updated; an empty value leaves it clear.
    ChkUpStk->setChecked(text("UpStk").trimmed() == QLatin1String("2"));
}

// Gathers the fields as they stand, without judging them; that is left to checkPurchase. A party
// or order that is not set arrives as 0.
ConvSaveInput FrmMatConv::purchaseInput() const {
    ConvSaveInput input;
    input.docId = kPurchaseDocId;
    input.partyId = tagId(TxtParty);
    input.noStock = ChkUpStk->isChecked();
    input.dueDays = TxtDueDays->text();
    input.grnNo = txtGRNNo->text();
    input.grnDate = DTPGRNDate->date();
    input.orderNo = TxtOrderNo->text();
    input.orderDate = DTPOrderDate->date();
    input.orderSpId = tagId(TxtOrderNo);
    input.billNo = TxtBillNo->text();
    input.billDate = DTPBillDate->date();
    return input;
}

// The purchase's checks after the date is brought into the year; the
// first failure is told and its field takes the focus.
bool FrmMatConv::checkPurchase(const ConvSaveInput& input) {
    // This comes first because fitting the document date can also move the due date, which is then
    // read from its picker for the check below. The document takes the date only after it was
    // fitted.
    DTPDate_Validate();
    doc_.header.docDate = DTPDate->date();
    platform::db::Result read;
    const ConvPurCheck check = ValidConvPur(doc_, input, DTPDueDate->date(), &read);
    // A failed read is told but does not decide anything; the result of the check does.
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    if (check.ok()) return true;
    MsgBox(check.text, platform::vbInformation, check.title);
    using F = ConvPurCheck::Field;
    switch (check.field) {
        case F::PartyCode:
            TxtParty->setFocus();
            break;
        case F::PartyName:
            CmbParty->setFocus();
            break;
        case F::DocNo:
            TxtDocNo->setFocus();
            break;
        case F::DueDate:
            DTPDueDate->setFocus();
            break;
        default:
            // A failure in a line carries its row number, and 3 puts the cursor on the third line.
            // Without a row the grid just takes the focus where its cursor is.
            if (check.row > 0) Fg->setRow(check.row);
            Fg->setFocus();
            break;
    }
    return false;
}

}  // namespace stock::conversion
