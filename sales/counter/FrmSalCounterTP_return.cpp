// The counter window's side of the goods returned with a bill: its Sales
// Return button opens the return window with the bill's texts and state, and
// the window reports back through the few members it may reach.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "sales/bill_totals.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/return_opener.h"

namespace sales::counter {

namespace {

constexpr int kCashBillMode = 1;
constexpr int kCreditInvoiceMode = 10;

}  // namespace

void FrmSalCounterTP::connectReturn() {
    connect(cmdSReturn, &QPushButton::clicked, this, &FrmSalCounterTP::cmdSReturn_Click);
}

void FrmSalCounterTP::SetReturnButton() {
    cmdSReturn->setVisible((intDecide == kCashBillMode || intDecide == kCreditInvoiceMode) &&
                           settings_.intSalVoucher != 1);
    cmdSReturn->setEnabled(blnNew || blnEdit);
}

void FrmSalCounterTP::cmdSReturn_Click() {
    ReturnOpening opening = returnOpeningOfBill();
    opening.lngRFSId = lngRFSId;
    if (!blnNew) opening.lngTrnId = doc_.header.linkId;
    opening.blnNew = blnNew;
    opening.blnEdit = blnEdit;
    opening.blnDisplayed = blnDisplayed;
    opening.blnNoActivate = blnNoActivate_;
    opening.frmParant = this;
    ShowReturnWindow(opening);
}

QString FrmSalCounterTP::returnPrefix() const {
    return TxtDocPrefix->text();
}

qint32 FrmSalCounterTP::returnScratchId() const {
    return lngRFSId;
}

// The difference follows the goods at once: the bill window may not be
// activated again before the cashier saves.
void FrmSalCounterTP::setReturnedGoods(qint32 rfsId, const QString& amount) {
    lngRFSId = rfsId;
    IsVisitedChild = true;
    labReturn->setText(amount);
    ShowReturnDiff();
}

void FrmSalCounterTP::clearReturnedGoods() {
    lngRFSId = 0;
    IsVisitedChild = false;
    labReturn->setText(QStringLiteral("0.0"));
    ShowReturnDiff();
}

void FrmSalCounterTP::ShowReturnDiff() {
    const double diff = core::NumVal(lblRoundNet->text()) - core::NumVal(labReturn->text());
    labDiff->setText(core::FmtAmt(diff));
    labDiffName->setText(DiffCaption(diff));
}

void FrmSalCounterTP::ClearReturnLabels() {
    labDiffName->setText(QStringLiteral("--"));
    labDiff->setText(QStringLiteral("0.0"));
    labReturn->setText(QStringLiteral("0.0"));
}

void FrmSalCounterTP::setReturnCustomer(qint32 cntId) {
    lngCNTId = cntId;
}

qint16 FrmSalCounterTP::newCustomerAdded() const {
    return intNewCust;
}

QString FrmSalCounterTP::newCustomerName() const {
    return strNewCust;
}

// Only a customer saved in this master counts: an earlier one is forgotten.
void FrmSalCounterTP::showCustomerMaster(const QString& name) {
    intNewCust = 0;
    FrmCNTMst master(this);
    master.frmParent = this;
    master.PresetName(name);
    master.ShowModal();
}

}  // namespace sales::counter
