// The retail bill's save and delete on the screen: the bill read from the
// controls, checked (the first failure only, nothing written), saved whole
// by retail_save.h, and a failed save told with the counter's boxes while
// the bill stays on the screen; the delete behind the edit/delete password,
// the commission guard and a question.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/fin_dates.h"
#include "core/payment_accounts.h"
#include "core/typed_numbers.h"
#include "core/ui/due_days_box.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/bill_delete.h"
#include "sales/bill_save.h"
#include "sales/trade/trade_lines.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_delete.h"

namespace sales::retail {

using platform::MsgBox;
using platform::vb::Val;

namespace {

QString textOf(const QLineEdit* box) {
    return box ? box->text() : QString();
}

QDate dateOf(const QDateEdit* picker) {
    return picker ? picker->date() : QDate();
}

}  // namespace

void RetailBillScreen::installSave() {
    saveBill = [](RetailBillScreen& screen, bool) { return screen.SaveBill(); };
    connect(CmdDelete, &QPushButton::clicked, this, [this] { CmdDelete_Click(); });
}

RetailBill RetailBillScreen::BillOnScreen() const {
    RetailBill bill;
    bill.kind = profile_->kind;
    bill.doc = &doc_;
    trade::TradeHeader& h = bill.header;
    h.docPrefix = TxtDocPrefix->text();
    h.docNo = static_cast<qint64>(Val(TxtDocNo->text()));
    h.docDate = DTPDate->date();
    h.cash = optCash && optCash->isChecked();
    h.partyId = static_cast<qint32>(Val(platform::Tag(TxtParty)));
    h.dueDays = textOf(TxtDueDays);
    h.dueDate = DTPDueDate ? DTPDueDate->date() : h.docDate;
    h.dcNo = textOf(TxtDcNo);
    h.dcDate = dateOf(DTPDCDate);
    h.billNo = textOf(TxtBillNo);
    h.billDate = dateOf(DTPBillDate);
    h.orderNo = textOf(TxtOrderNo);
    h.orderDate = dateOf(DTPOrderDate);
    h.dispThrough = textOf(TxtDispTrue);
    h.dispDocNo = textOf(TxtDispDocNo);
    h.dispDocDate = dateOf(DTPDispDocDate);
    h.destination = textOf(TxtDestination);
    h.termsDelevary = textOf(TxtTermDelevary);
    h.freightType = CmbFrieghtType ? CmbFrieghtType->currentText() : QString();
    h.freightVal = core::ReadTypedNumber(textOf(TxtFrieghtValue)).value;
    h.narration = textOf(txtRmk);
    h.noStockUpdate = ChkUpStk && ChkUpStk->isChecked();
    h.taxType = CboTax && CboTax->currentIndex() >= 0 ? CboTax->currentData().toInt() : 1;
    bill.docNoTyped = !TxtDocNo->text().isEmpty();
    bill.salesmanId = txtSalCode ? static_cast<qint32>(Val(platform::Tag(txtSalCode))) : 0;
    bill.pay = optCard && optCard->isChecked()       ? Payment::Card
               : optCredit && optCredit->isChecked() ? Payment::Credit
                                                     : Payment::Cash;
    bill.cardActId = lngCardActId;
    bill.gross = Val(LblGross->text());
    bill.net = Val(LblNet->text());
    bill.roundNet = Val(lblRoundNet->text());
    bill.amountReceived = amountReceived();
    bill.addOtherRemark = textOf(TxtAORmk);
    bill.codeStyle = strCodeStyle;
    bill.newBill = blnNewBill;
    bill.spId = lngTrnId;
    bill.links = savedLinks;
    return bill;
}

// The dates brought into the year (and the credit invoice's due days read
// whole, its due date after them), the card's bank found, before the checks
// read them; false when the due days are refused.
bool RetailBillScreen::prepareChecks() {
    const core::WorkingContext& c = core::ctx();
    if (profile_->kind != RetailKind::CashBill)
        DTPDate->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPDate->date()));
    if (profile_->tradeFields && TxtDueDays && DTPDueDate) {
        if (!core::TakeDueDaysBox(TxtDueDays, DTPDate->date(), DTPDueDate)) return false;
        const double days = core::ReadTypedNumber(TxtDueDays->text()).value;
        DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(days)));
    }
    lngCardActId =
        optCard && optCard->isChecked() ? core::CardBankAccountAt(c.intNewId, DTPDate->date()) : 0;
    return true;
}

bool RetailBillScreen::ValidateBill() {
    if (!prepareChecks()) return false;
    const RetailCheck check = CheckRetailBill(BillOnScreen());
    if (check.passed) return true;
    MsgBox(check.message, check.style, check.title);
    // In the order of CheckFocus.
    QWidget* const focusOn[] = {nullptr, TxtParty, TxtDocNo, Fg, DTPDueDate};
    if (check.focus == CheckFocus::Grid && check.row > 0) Fg->setRow(check.row);
    if (QWidget* box = focusOn[static_cast<int>(check.focus)]) box->setFocus();
    return false;
}

// True when the bill committed; a refused or failed save keeps the bill on
// the screen as it was, with the number it would have been saved under.
bool RetailBillScreen::SaveBill() {
    // A figure still open in a line's cell is taken as Enter takes it, or
    // the save stops with the cell open.
    if (!platform::TakeOpenCellTexts(this)) return false;
    if (txtGrid->isVisible()) txtGrid->hide();
    // A party or salesman typed and not yet left (the save asked by its
    // key), or refused and still shown, is taken as leaving its box would
    // take it: the party and salesman saved are the ones shown.
    if (!core::SettleTypedBoxes(typedBoxes())) return false;
    if (!trade::TradeFiguresTaken(doc_)) return false;
    if (!typedAmountsTaken()) return false;
    if (!ValidateBill()) return false;
    const RetailSaveOutcome out = SaveRetailBill(BillOnScreen());
    if (out.deletedElsewhere) {
        MsgBox(out.result.error().description, platform::vbExclamation);
        return false;
    }
    if (!out.result) {
        TellSaveFailure(SaveFailureOf(out.result.error(), out.stage), lngTrnId,
                        SaveTexts::PointOfSale);
        return false;
    }
    TxtDocNo->setText(QString::number(out.docNo));
    lngTrnId = out.spId;
    lngTemp = out.spId;
    savedLinks = out.links;
    core::ctx().lngCurTrnId = out.spId;
    core::ctx().intDocId = profile_->lines.docId;
    return true;
}

// ---- Delete -----------------------------------------------------------------------

bool RetailBillScreen::CanDeleteBill() {
    if (profile_->kind != RetailKind::Counter || !ChkCommGiven(lngTrnId)) return true;
    MsgBox(QStringLiteral("Cant't delete. Commission is given for this Bill."),
           platform::vbCritical, QStringLiteral("Deletion Message"));
    return false;
}

void RetailBillScreen::CmdDelete_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    QString prefix;
    qint64 number = 0;
    if (ReadBillNumber(lngTrnId, &prefix, &number)) {
        TxtDocPrefix->setText(prefix);
        TxtDocNo->setText(QString::number(number));
    }
    if (!CanDeleteBill()) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the bill?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return;
    const RetailDeleteOutcome out =
        DeleteRetailBill(lngTrnId, profile_->kind == RetailKind::Counter);
    if (out.commissionGiven) {
        CanDeleteBill();
        return;
    }
    if (!out.result) {  // the bill stays shown
        const platform::db::DbError& e = out.result.error();
        platform::ErrorBox(QStringLiteral("(Deleting) ") + e.description + QLatin1Char(' ') +
                               QString::number(e.number) + QLatin1Char(' ') + e.source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    // The reset closes the walk; one under way goes on over the bills left.
    const SeriesWalk walk = rsSeries;
    CmdCancel_Click();
    if (!walk.isOpen()) return;
    rsSeries = walk;
    rsSeries.Reread(seriesWalked_);
}

}  // namespace sales::retail
