#pragma once
// What differs between the kinds of voucher that share the voucher frame:
// the kind stored in File1.DocId, the window's captions, which own accounts
// may stand in the header, the sides the header and the lines post on, and
// the kind's own messages. The receipt (67) is the first kind.

#include <QString>
#include <QtGlobal>

namespace accounts {

struct VoucherProfile {
    qint16 docId = 0;   // the voucher kind
    QString docIdText;  // the same as File1 stores it
    QString caption;    // the window's title
    QString ownAccountCaption;
    QString ownGroupTypes;     // the header account's group types, quoted and listed
    QString headerSide;        // File1.ActEffect
    QString lineSide;          // File2.ActEffect, also the party's side in the bill-wise records
    QString personSide;        // File3.ActEffect
    QString pendingSide;       // the side of a party's open items the voucher settles
    QString gridFormat;        // header text of the line grid
    QString noLineMessage;     // no line typed
    QString zeroLineMessage;   // a line of 0
    QString noVoucherMessage;  // the search dialog found none
    QString printScreen;       // the print dialog, opened by name
    bool billWise = false;     // party lines go through the bill-wise adjustment
    bool billLinked = false;   // a voucher may be tied to a sales bill (AmtRct)
    bool commissionLinked = false;  // a voucher may be a commission entry's payment
    bool drawnBank = true;          // the cheque names the bank it is drawn on
    bool chequeOnce = false;        // a cheque number is issued once per bank account
    bool denominations = false;     // the notes counted are kept with the voucher (File4)
    // The journal and the notes: the header account is any but the listed
    // types, no cheque, a typed amount the lines must add up to, an account
    // may stand on several lines, and a personal line names its under account.
    bool ownExcludes = false;  // ownGroupTypes lists the types refused
    bool chequeFields = true;  // the cheque number and date are kept
    bool amountBox = false;    // txtAmt, checked against the lines' total
    bool repeatLineAccounts = false;
    bool underAccounts = false;    // the grid's under-account columns
    bool sideBox = false;          // the header's side is chosen (cmbCrDr)
    bool headerBillWise = false;   // the header account goes bill-wise too
    bool surchargeLinked = false;  // a voucher may set a sales bill's surcharge
    bool dateToday = false;        // a reset puts today's date
    QString mismatchMessage;       // the typed amount is not the lines' total
    QString savedMessage = QStringLiteral("Voucher Saved.");
    bool quitDefaultNo = false;  // Close asks with No as its default
    QString ownCodeGroupTypes;   // a typed own code's group types, when wider than the list's
    bool olderSearch = false;    // searched through the older search dialog
};

const VoucherProfile& ReceiptProfile();
// The payment voucher (68): paid out of a cash or bank account.
const VoucherProfile& PaymentProfile();
// Cash paid into a bank (62): the bank debited, the cash account credited,
// the notes counted kept with it.
const VoucherProfile& CashDepositProfile();
// Cash drawn from a bank by cheque (63): the bank credited, cash debited.
const VoucherProfile& CashWithdrawalProfile();
// The journal voucher (69): one header account on a chosen side against
// lines on the other.
const VoucherProfile& JournalProfile();
// The debit note (70) and credit note (71): a journal with its side fixed.
const VoucherProfile& DebitNoteProfile();
const VoucherProfile& CreditNoteProfile();
// The same kind with the header on the side given ("1" or "2"; empty keeps
// the kind's own), the lines and the parties' open items on the other.
VoucherProfile SidedProfile(const VoucherProfile& profile, const QString& headerSide);
// The refusal of a line of 0 on that side.
QString ZeroLineMessage(const QString& lineSide);

}  // namespace accounts
