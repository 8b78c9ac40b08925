// The MRP billing screen's saved bills: the number check (a free number
// starts a new bill), Search, stepping through the series, showing a bill
// with its payments and points, and Delete behind the carry check.

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/item_combos.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_print.h"

namespace sales::mrp {

using core::ctx;
using platform::MsgBox;

namespace {

QString amount(double value) {
    return core::FmtAmt(value, 2);
}

}  // namespace

void FrmSalMRPPay::connectSaved() {
    // Qt also ends editing when the box merely loses focus, so leaving_ keeps this check quiet
    // while the screen clears or fills itself, and a disabled box is not checked at all.
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (!leaving_ && TxtDocNo->isEnabled()) TxtDocNo_Validate();
    });
    connect(CmdSearch, &QPushButton::clicked, this, &FrmSalMRPPay::CmdSearch_Click);
    connect(cmdUp, &QPushButton::clicked, this, [this] { stepBill(true); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { stepBill(false); });
    connect(CmdDelete, &QPushButton::clicked, this, &FrmSalMRPPay::CmdDelete_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmSalMRPPay::CmdPrint_Click);
    // The prefix box has no signal for Page Up and Page Down; the filter lets this form see those
    // keys before the box does.
    TxtDocPrefix->installEventFilter(this);
}

// Page Up and Page Down on the prefix step through the series.
bool FrmSalMRPPay::prefixKey(QObject* watched, int key) {
    // False means the key was not used here, so every key but the two page keys, and any key on
    // another control, is left to its usual handling.
    if (watched != TxtDocPrefix || (key != Qt::Key_PageUp && key != Qt::Key_PageDown)) return false;
    stepBill(key == Qt::Key_PageUp);
    return true;
}

// The prefix is read from its box at the moment of the call, so stepping follows the prefix as
// typed, even before a bill of that series is shown.
core::DocSeries FrmSalMRPPay::series() const {
    return {ctx().intNewId, ctx().intOldId, kMrpDocId, TxtDocPrefix->text()};
}

// Three ways out: an empty number clears the screen, the number of a saved bill shows that bill,
// and any other number goes on to start a new bill with the prefix and number kept.
void FrmSalMRPPay::TxtDocNo_Validate() {
    if (TxtDocNo->text().trimmed().isEmpty()) {
        TxtDocPrefix->clear();
        ClearForm();
        SetButtons();
        return;
    }
    platform::db::Result r;
    const qint32 spId = FindMrpBill(TxtDocPrefix->text(), core::NumVal(TxtDocNo->text()),
                                    ctx().intNewId, ctx().intOldId, &r);
    TellStepFailure(QStringLiteral("(Validate) "), r);
    if (spId > 0) {
        showSaved(spId);
        return;
    }
    // A free number: a new bill under it.
    walk_.Close();
    // Both texts are copied before ClearForm and written back after it, so what the user typed
    // outlives the clearing.
    const QString prefix = TxtDocPrefix->text(), number = TxtDocNo->text();
    ClearForm();
    SetButtons();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // bill_ gets the same prefix and number as the boxes before the new bill is entered. The cast
    // keeps whole numbers only, so 12.7 would become 12.
    bill_.header.prefix = prefix;
    bill_.header.docNo = static_cast<qint64>(core::NumVal(number));
    enterNewBill();
    // Setting the text from code does not raise editingFinished, so the party check is called by
    // hand to bring in the walk-in customer.
    TxtParty->setText(kWalkInCode);
    TxtParty_Validate();
}

void FrmSalMRPPay::CmdSearch_Click() {
    if (lngTrnId > 0) showStoredNumber(lngTrnId);
    blnNewBill = false;
    // A search left without a choice gives no positive id; lngTrnId then stands and the bill that
    // was on the screen is shown again. With no bill there either, showSaved refuses the id and
    // only the number is cleared.
    const qint32 chosen = SearchSavedDocument(this, kMrpDocId, settings_.taxPick);
    if (chosen > 0) lngTrnId = chosen;
    if (!showSaved(lngTrnId)) {
        TxtDocNo->clear();
        TxtDocPrefix->setFocus();
        return;
    }
    walk_.Close();
}

// A step ends in one of three ways: a bill id is shown, a failed read has already been told and
// leaves the screen alone, or a good read without a bill says so and clears the form.
void FrmSalMRPPay::stepBill(bool up) {
    platform::db::Result r;
    const SeriesWalk::Step step = walk_.Next(series(), TxtDocNo->text(), up, &r);
    TellStepFailure(QStringLiteral("(Validate) "), r);
    if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    if (step.spId > 0) {
        showSaved(step.spId);
        return;
    }
    // Without this return a failed read would be followed by the message that there are no
    // records.
    if (!r) return;
    MsgBox(QStringLiteral("No records"), platform::vbInformation, QStringLiteral("Search Bill"));
    ClearForm();
    if (!up) SetButtons();
}

// The bill on the screen in the Viewing state; false when it is gone.
bool FrmSalMRPPay::showSaved(qint32 spId) {
    // The bill is read completely before anything on the screen changes, so an id of 0 or a failed
    // load leaves the earlier bill standing. The caller decides what to do with false.
    platform::db::Result r;
    MrpShownBill shown;
    if (spId <= 0 || !LoadMrpBill(spId, settings_.inclusive(), &shown, &r)) {
        TellStepFailure(QStringLiteral("(Display info) "), r);
        return false;
    }
    // Clearing and locking can move the focus; while leaving_ is set, the editingFinished handlers
    // of the number, tender and returned amount do nothing.
    leaving_ = true;
    ClearForm();
    LockForm(true);
    SetButtons();
    // The loaded bill and its id are stored only after ClearForm, so the clearing cannot wipe
    // them. The three show methods below read bill_ and shown_ and depend on this.
    shown_ = shown;
    bill_ = shown.bill;
    lngTrnId = spId;
    showHeader();
    showFooterAndPayment();
    // The lines come last because showLines ends in CalcPayment, which reads the payment boxes
    // that showFooterAndPayment has just filled.
    showLines();
    // Comes after LockForm and SetButtons so that these controls end up enabled whatever those two
    // did, and the payment panel can be opened on a locked bill.
    for (QWidget* w : std::initializer_list<QWidget*>{CmdEdit, CmdDelete, CmdSearch, CmdPrint,
                                                      CmdPay, FrPay, Fg})
        w->setEnabled(true);
    leaving_ = false;
    return true;
}

void FrmSalMRPPay::showHeader() {
    const MrpHeader& h = bill_.header;
    TxtDocPrefix->setText(h.prefix);
    TxtDocNo->setText(QString::number(h.docNo));
    DTPDate->setDate(h.date);
    TxtParty->setText(shown_.customer.code);
    // The box shows the customer's code while its tag carries the id.
    platform::SetTag(TxtParty, QString::number(h.cntId));
    lngPartyActId = h.partyActId;
    core::ShowComboId(CmbParty, h.cntId, QString());
    partyListText_ = CmbParty->currentText();
    LblAddress->setText(h.address);
}

void FrmSalMRPPay::showFooterAndPayment() {
    const MrpFooter& f = bill_.footer;
    // The position in this array is used as the footer box number, so the order must match the fb
    // constants, and kFooterBoxes must not exceed the eight values.
    const double values[] = {f.discRate, f.discVal, f.sTaxRate, f.sTaxVal,
                             f.aoRate,   f.aoVal,   f.loRate,   f.loVal};
    for (int box = 0; box < core::kFooterBoxes; ++box) {
        // The text is the value at two decimals, while last keeps the stored value unrounded.
        footer_.text[box] = amount(values[box]);
        footer_.last[box] = values[box];
    }
    footer_.editBox = core::kDocumentShown;
    writeFooterBoxes();
    TxtAORmk->setText(f.aoRemark);
    const MrpPayment& p = bill_.payment;
    txtRmk->setText(p.remark);
    txtCardName->setText(p.cardName);
    txtCardNo->setText(p.cardNo);
    txtChqNo->setText(p.chequeNo);
    TxtRCNNo->setText(p.rcnNo);
    const std::pair<QLineEdit*, double> boxes[] = {{TxtCardPay, p.card},      {TxtChqPay, p.cheque},
                                                   {TxtPayGV, p.giftVoucher}, {TxtPayOth, p.other},
                                                   {TxtPayCLP, p.clp},        {TxtCashPay, p.cash}};
    // setText does not raise textEdited, so NonCashPay_Change stays out of it; otherwise filling
    // the card box would recompute the cash part and overwrite the stored split.
    for (const auto& [box, value] : boxes) box->setText(amount(value));
    LblCarried->setText(amount(p.carried));
    // billOnScreen saves the bank from this tag, not from the list row. An account that is not in
    // the list leaves the edit text empty, but its id stays in the tag.
    platform::SetTag(CboBank, p.bankActId > 0 ? QString::number(p.bankActId) : QString());
    CboBank->setCurrentIndex(CboBank->findData(p.bankActId));
    if (CboBank->currentIndex() < 0) CboBank->setEditText(QString());
}

// The lines, the totals and points of the bill, and the panel's figures.
void FrmSalMRPPay::showLines() {
    Fg->setRows(bill_.lines.size() + 1);
    for (int row = 1; row <= bill_.lines.size(); ++row)
        Fg->setRowTexts(row, MrpRowTexts(bill_.lines[row - 1], row));
    ShowPoints();
    CalcTotals();
    const MrpPayment& p = bill_.payment;
    // A bill stored without any payment is shown as paid in cash: with all six parts 0 and a
    // rounded net of 250, the cash box takes 250.
    const double paid = p.cash + p.card + p.cheque + p.other + p.giftVoucher + p.clp;
    if (paid == 0) TxtCashPay->setText(lblRoundNet->text());
    // Where nothing is carried, the tender starts equal to the cash part, as CmdPay_Click also
    // sets it.
    if (settings_.carryMode == 0) TxtTender->setText(TxtCashPay->text());
    CalcPayment();
}

void FrmSalMRPPay::CmdPrint_Click() {
    showStoredNumber(lngTrnId);
    ctx().intDocId = kMrpDocId;
    // The bill's id, its amount text and the id that text belongs to are set together before
    // printing, in the same way SaveBill does.
    ctx().lngCurTrnId = lngTrnId;
    ctx().strAmtTxt = lblAmtTxt->text();
    ctx().lngAmtTxtTrnId = lngTrnId;
    PrintByFormat();
}

void FrmSalMRPPay::CmdDelete_Click() {
    if (!login::ChkEdtDelPass(ctx().intUserId)) return;
    showStoredNumber(lngTrnId);
    platform::db::Result r;
    // Checked before the question, so the user is not asked to confirm a delete that the carry
    // forbids. DeleteMrpBill reports the same lock again, which covers a change made while the
    // question stood open.
    if (CarryLocked(shown_, &r)) {
        MsgBox(kCarryLocked, platform::vbCritical, QStringLiteral("Validation Message"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete the bill?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return;
    const MrpDeleteOutcome out = DeleteMrpBill(shown_, ctx().intNewId, ctx().intOldId);
    if (out.carryLocked) {
        MsgBox(kCarryLocked, platform::vbCritical, QStringLiteral("Validation Message"));
        return;
    }
    // When the rows could not be deleted, the bill stays on the screen and nothing below runs.
    if (!out.rows) {
        const platform::db::DbError& e = out.rows.error();
        MsgBox(QStringLiteral("(Deleteing)  ") + e.description + QLatin1Char(' ') +
                   QString::number(e.number) + QLatin1Char(' ') + e.source,
               platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    // A points failure is only told: the bill's rows are already gone, so the screen is cleared
    // all the same.
    TellStepFailure(QStringLiteral("(Deleting points) "), out.points);
    leaving_ = true;
    ClearForm();
    LockForm(true);
    SetButtons();
    leaving_ = false;
    TxtDocPrefix->setFocus();
    walk_.Reread(series());
}

}  // namespace sales::mrp
