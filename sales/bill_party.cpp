/*
 * Keeps the customer, the party account and the payment account of one bill in step. startNew or
 * showSaved sets all three. The answer of chooseCustomer is what customerGivesAccount takes as
 * newlyChosen; that method only decides, and the account changes when chooseAccount is called.
 */
#include "sales/bill_party.h"

#include "sales/bill_posting.h"
#include "sales/counter_modes.h"
#include "sales/party_lookup.h"

namespace sales {

namespace {

// The customer a bill falls back on when it is given no customer id.
constexpr qint32 kWalkIn = 9;
constexpr qint16 kCashBill = 135;

}  // namespace

void BillParty::startNew(const CustomerRow& walkIn) {
    cntId_ = walkIn.cntId > 0 ? walkIn.cntId : kWalkIn;
    actId_ = docId_ == kCashBill ? walkIn.actId : 0;
    payActId_ = 0;
}

void BillParty::showSaved(qint32 cntId, qint32 actId, qint32 payActId) {
    cntId_ = cntId > 0 ? cntId : kWalkIn;
    actId_ = actId;
    payActId_ = payActId;
}

// A new customer starts the payment afresh: the account chosen in the
// dialog was for the customer before.
bool BillParty::chooseCustomer(qint32 cntId) {
    if (cntId == cntId_) return false;
    cntId_ = cntId;
    payActId_ = 0;
    return true;
}

bool BillParty::customerGivesAccount(const CustomerRow& customer, bool newlyChosen) const {
    if (!showsAccountBox()) return newlyChosen;
    if (customer.actId <= 0) return false;
    if (customer.cntId != kWalkIn) return newlyChosen;
    return IsSalesReturn(docId_) && actId_ == 0;
}

bool BillParty::chooseAccount(qint32 actId) {
    if (actId == actId_) return false;
    actId_ = actId;
    return true;
}

qint32 BillParty::offeredPayAccount() const {
    if (payActId_ > 0) return payActId_;
    // An account id up to kCashAccount is not offered and gives 0.
    return actId_ > kCashAccount ? actId_ : 0;
}

qint32 BillParty::postingAccount() const {
    // On the other kinds a chosen payment account does not change where the party line posts.
    if (docId_ == kCashBill && payActId_ > 0) return payActId_;
    return actId_;
}

bool BillParty::showsAccountBox() const {
    return ShowsAccount(docId_);
}

}  // namespace sales
