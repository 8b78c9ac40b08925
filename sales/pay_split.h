#pragma once
// The rules of the payment dialog: how the amount payable splits over cash,
// card, cheque, gift voucher and a balance left on an account, what the
// cashier must give with each, and the change. Plain values in and texts
// out, so that any billing screen's dialog and the tests share them.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/counter_lists.h"

namespace sales {

// The numeric values of the dialog's boxes.
struct PayAmounts {
    double net = 0;  // payable; negative when the customer is to be paid
    double card = 0, cheque = 0, gift = 0, balance = 0;
    double tender = 0, change = 0;
    double cash = 0;
};

// What the cash must be: the net less card, cheque, gift voucher and balance.
double CashPart(const PayAmounts& a);

// The split after a change of card, cheque or gift amount: nothing when it
// still balances (net less the parts equals tender less change), else the
// cash and tender both the cash part, and the change emptied to "0.00".
struct CashSplit {
    bool changed = false;
    QString cash, tender;
};
CashSplit CalcCash(const PayAmounts& a);

// Leaving the balance box: the remainder as cash and tender when the
// balance fits, else the refusal naming the largest balance allowed.
struct BalanceCheck {
    bool fits = false;
    QString cash, tender;
    QString message;  // "Balance amount can be upto  ... only."
};
BalanceCheck CheckBalance(const PayAmounts& a);

// Leaving the tender box: the change is what was tendered in cash above
// the cash part; a balance left on an account is never handed back.
struct TenderCheck {
    QString tender;          // the tender as shown
    QString change;          // the new change; empty: left as it is
    bool tooLow = false;     // "Tender Amount should not be less than Cash!"
    bool keepFocus = false;  // the tender box keeps the focus
};
TenderCheck CheckTender(const PayAmounts& a);

// The texts the cashier gave beside the amounts.
struct PayTexts {
    QString cardNo, cardName, chequeNo, bankName, giftRef;
};

// Where a refusal of the split sends the cursor.
enum class PayBox { None, CardNo, CardName, ChequeNo, Bank, GiftRef, Balance };
struct PayRefusal {
    QString message;
    PayBox box = PayBox::None;
    bool refused() const { return !message.isEmpty(); }
};
// The split's own rules (card, cheque and gift details, parts not above the
// net), in order; the first broken one.
PayRefusal CheckPayMode(const PayAmounts& a, const PayTexts& t);

// The credit-limit question for the party and the unpaid part; empty when
// its balance plus the unpaid part stays within its limit (no limit row:
// limit 0), and for the cash or a bank account, on which the save refuses
// the unpaid part whatever the answer.
QString CreditLimitQuestion(qint32 actId, const QDate& billDate, double balance);

// The bank accounts (group type BANK) by name, each name followed by a blank.
ItemList ReadBankAccounts(platform::db::Result* result);
// The bank account of that name (trimmed, any case) of the company; 0 when
// there is none.
qint32 BankAccountByName(const QString& name, qint16 newId);
QString AccountName(qint32 actId);

}  // namespace sales
