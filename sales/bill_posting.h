#pragma once
// The accounts posting of a counter document that posts (cash bill 135,
// credit invoice 141, sales return 142): one accounts header File1 on the
// sales account and tagged lines File2 on the other side (cash, card,
// cheque and credit, gift voucher, discount, add-other charge, round-off),
// with the bill-wise adjustment of the party's cheque-and-credit amount.
// Everything runs in the save's transaction on the year connection; every
// posting balances.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace sales {

inline constexpr qint32 kCashAccount = 1, kCashGroup = 2;
inline constexpr qint32 kSalesAccount = 2, kSalesGroup = 6;
inline constexpr qint32 kRoundOffAccount = 26, kRoundOffGroup = 8;

// Whether a document kind posts to the accounts.
bool DocumentPosts(int docId);

// One document on one party as the bill-wise adjustment takes it.
struct BillWiseDoc {
    qint32 actId = 0;
    QString ownSide;    // "1" debit, "2" credit
    QString otherSide;  // the side of the party's items it may settle
    qint16 docId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    QDate dueDate;  // none: the document's date
    qint32 file1Id = 0;
    double amount = 0;
};

// Who settles a document against the party's open items: the billing
// window through the adjustment dialog, a program without windows in its
// own way. Each call runs inside the save's transaction; a failure rolls the
// whole bill back.
class BillWiseStep {
  public:
    virtual ~BillWiseStep() = default;
    // A new document: the party's pending items loaded and settled.
    virtual platform::db::Result adjustNew(const BillWiseDoc& doc) = 0;
    // A changed document: its adjustments loaded; cut down when its amount
    // fell below what others adjusted against it, else settled again.
    virtual platform::db::Result adjustChanged(const BillWiseDoc& doc) = 0;
    // The document's bill-wise records removed from the party.
    virtual platform::db::Result remove(const BillWiseDoc& doc) = 0;
};

// What the posting needs of the bill.
struct PostingInput {
    qint16 docId = 0;
    bool newBill = true;  // blnNew
    qint32 spId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    QDate dueDate;         // the bill date plus its credit days; none: the bill date
    qint32 actId = 0;      // the party (lngActId)
    qint32 rfsId = 0;      // the return posted with the bill (lngRFSId)
    double roundNet = 0;   // lblRoundNet
    double roundUp = 0;    // rounded net less net
    double discVal = 0;    // TxtDiscVal
    double addOthVal = 0;  // TxtAOVal
    qint32 discActId = 0;  // 0: no discount account chosen
    qint32 addOthActId = 0;
    double cash = 0, card = 0, cheque = 0, giftVoucher = 0, balance = 0;
    // Goods handed back with the bill (labReturn), which the return posted
    // with it pays back from the cash account. They settle first what the
    // payments leave on the party beyond the net (a credit invoice leaves
    // its whole net there); the rest comes in on the cash line, on the cash
    // account, so that the return's cash refund is met by the bill.
    double returned = 0;
    // The account the return posted with the bill pays its refund on (its
    // Act1Id): the bill's matching line names the same account, so that a
    // refund credited to the customer is met on the customer's line, one
    // made on the card on the card line; 0 or the cash account: the cash line.
    qint32 returnActId = 0;
    qint32 cardBankId = 0, giftVoucherActId = 0;
    // The return linked to the document (SP.LinkId) takes the posting's
    // references too; not for a return posted with its bill.
    bool referLinked = true;
    // The cash line on the cash account whatever the party (a return the
    // return window saves on its own).
    bool cashFromCashAccount = false;
    // The cheque on the cheque bank account as a line of its own ("15"), the
    // customer's line ("14") carrying the balance alone (the common window);
    // 0: the cheque goes with the balance on the customer.
    qint32 chequeBankActId = 0;
    // The party's open items are settled against its line; the common
    // window keeps no bill-wise record.
    bool settlesBillWise = true;
    // The bill (SP.TPTName) carries the charge-account code.
    bool writesAccountCode = true;
    // The cash and the customer's line stand whatever their sign, on the
    // other side when below 0 (the MRP bill's change and carried balances).
    bool linesBySign = false;
};

struct PostingResult {
    qint32 file1Id = 0;
    QString packedAct;
    bool discLine = false;    // a discount line stands
    bool addOthLine = false;  // an add-other line stands
};

// The header (kept when file1Id names one), the header's references in SP
// and in the linked return, then the lines. file1Id is 0 for a new posting.
platform::db::Result PostCounterDocument(const PostingInput& in, qint32 file1Id,
                                         BillWiseStep& billWise, PostingResult* out);

// A saved document's posting brought into line with its changed amounts
// (a recalculation): the header keeps its row and side and takes the sales
// account and the new amount; the tagged lines are updated, removed and
// added as a save does, the posting must balance, and the party's
// bill-wise records follow through billWise.adjustChanged or remove.
platform::db::Result RepostCounterDocument(const PostingInput& in, qint32 file1Id,
                                           BillWiseStep& billWise);

// The header amount: the rounded net, with the discount, the charge and the
// rounding counted exactly when their lines are written.
double PostedDocAmount(const PostingInput& in);

}  // namespace sales
