#pragma once
// Who a counter bill is for, kept in one place: the customer, the account
// its party line posts to, the account the payment dialog put the balance
// on, and whether the credit days must follow a new account. The window's
// handlers tell it what the user chose; the screen shows it and the save
// reads it, so that what is shown and what is posted cannot part.
//
// A choice is taken once: choosing the customer or the account the bill
// already holds changes nothing, so that a box passed or a list entered
// again neither moves the bill's debt nor resets what was typed.

#include <QtGlobal>

namespace sales {

struct CustomerRow;

class BillParty {
  public:
    explicit BillParty(qint16 docId = 0) : docId_(docId) {}

    // A new bill: the walk-in customer; a cash bill on his own account, so
    // that its cheque stands there whichever way he was chosen, the other
    // kinds on none until a party is chosen.
    void startNew(const CustomerRow& walkIn);
    // A saved bill shown: its customer, the account it posted its party to
    // (a cash bill: the customer's own) and the payment account.
    void showSaved(qint32 cntId, qint32 actId, qint32 payActId);

    // The customer chosen; false when the bill already holds him.
    bool chooseCustomer(qint32 cntId);
    // Whether the customer's account becomes the bill's. A customer chosen
    // again gives nothing. A newly chosen one gives it on the kinds that
    // name the customer; on those with the Account box only when he has an
    // account and is not the walk-in, so that a code that finds the walk-in
    // never replaces the party's account. The walk-in gives a return that
    // holds no account his own, chosen again or not: his refund is paid in
    // cash, as his cheque stands on his own account.
    bool customerGivesAccount(const CustomerRow& customer, bool newlyChosen) const;
    // The account given (from the Account box or the customer); false when
    // the bill already holds it, so that its credit days stay as they are.
    bool chooseAccount(qint32 actId);
    // The account the payment dialog chose for the balance; 0 keeps none.
    void choosePayAccount(qint32 actId) { payActId_ = actId; }

    qint32 customer() const { return cntId_; }
    qint32 account() const { return actId_; }
    qint32 payAccount() const { return payActId_; }
    // The account the payment dialog offers: the one it chose before, else
    // the bill's own party account (not the cash account).
    qint32 offeredPayAccount() const;
    // The account the party line posts to: a cash bill's balance goes on the
    // account chosen in the payment dialog, else on the customer's.
    qint32 postingAccount() const;
    // The kind names its account in the Account box (credit invoice, sales
    // return, delivery challan).
    bool showsAccountBox() const;

  private:
    qint16 docId_ = 0;
    qint32 cntId_ = 0;
    qint32 actId_ = 0;
    qint32 payActId_ = 0;
};

}  // namespace sales
