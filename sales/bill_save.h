#pragma once
// The save of a counter bill: its check, then the document written whole in
// one IMMEDIATE transaction of the year connection: header, stock header,
// lines with their pack quantities, batch rows and stock lines, incentive
// rows, accounts posting with the bill-wise adjustment, and the two link
// rows. Nothing of it stays when any step fails. The rows of other databases
// (retail-code rates, general rate rows, the prescription link, the scratch
// return's removal) are recorded in that transaction and written only after
// the commit, one transaction per file (core/pending_writes): a write that
// fails is shown and kept for the bill's next save or the next open.
//
// The bill comes as plain values, so that the window, a test or a program
// without windows saves it the same way.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "core/pending_writes.h"
#include "platform/db.h"
#include "sales/bill_document.h"
#include "sales/bill_posting.h"

namespace sales {

// The tender split of the payment dialog.
struct BillPayment {
    double cash = 0, card = 0, cheque = 0, giftVoucher = 0;
    double balance = 0;  // left on the party's account (txtBalance)
    double amtRec = 0;   // txtAmtRec
    QString cardName, cardNo, chequeNo, giftRef;
    qint32 bankId = 0;  // txtBankId
    // The MRP bill's panel beside these: other payments and points paid with
    // (posted with the gift voucher), the balances carried in from the
    // customer's last bill and on to the next, the tender and the change
    // handed back.
    double other = 0, clp = 0, carried = 0, carry = 0, tender = 0, returned = 0;
};

struct BillToSave {
    qint16 docId = 0;
    bool newBill = true;  // blnNew
    bool edited = false;  // blnEdit
    qint32 spId = 0;      // lngTrnId: the saved bill being changed, 0 for a new one
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    qint32 actId = 0;       // lngActId
    qint32 customerId = 0;  // the chosen customer's item value (CmbParty)
    qint32 sManId = 0;      // lngSManId
    QString dueDays;
    // The due date the bill's bill-wise record keeps: its date plus the
    // credit days, as the screen shows it.
    QDate dueDate() const;
    QString dcNo, poNo, dispThrough, dispDocNo;  // stored as typed, trimmed
    QDate dcDate, poDate, dispDocDate, delivaryDate;
    QString destination;   // txtDocName
    QString rateTypeText;  // cmbRateType
    QString docRmk;        // narration
    QString aoRmk;         // add-other remark
    QString partyName;     // as shown
    QString terms;         // SP.TermsDelevary as it stands; empty: the packed payment reference
    bool taxInvoice = false;
    double discRate = 0, discVal = 0, sTaxRate = 0, sTaxVal = 0;
    double addOthRate = 0, addOthVal = 0, lessOthRate = 0, lessOthVal = 0;
    double gross = 0, net = 0, roundNet = 0;
    double returnAmt = 0;  // labReturn
    qint32 discActId = 0;  // 0: no discount account chosen
    qint32 addOthActId = 0;
    BillPayment pay;
    QList<BillLine> lines;       // the bill's lines, without the empty entry line
    qint32 rfsId = 0;            // the scratch return of goods brought back with the bill
    bool returnVisited = false;  // the return window recorded goods for the bill
    qint32 scratchToDrop = 0;    // a scratch return the saved document replaces
    qint32 optiId = 0;           // the prescription entered for the bill
    qint16 tempLanId = 0;        // the window's pack rows
    // A return the return window saves on its own: its party side (Grp1Id,
    // Act1Id) as the refund gives it, against the sales account; its customer
    // the one found by name; its stock from the cash party; and its cash
    // refunded from the cash account whatever the party.
    bool ownReturn = false;
    qint32 grp1Id = 0, act1Id = 0;
};

// The company's save settings.
struct SavedKeys;

struct SaveRules {
    int upGenRate = 0;  // 1: a general rate row per line
    int upRtlRate = 0;  // 1: lines carry MRP and rate back to their codes
    QString codeStyle;  // "2": batch rows are written
    // The point-of-sale screens' bills: the account columns by kind (cash
    // bills, challans and shortages cash against sales, a return sales
    // against cash, transfers none), the stock on the cash party, the
    // customer as chosen, the cash line on the cash account, no incentive or
    // pack rows, the issue time "00:00".
    bool pointOfSale = false;
    // The common window's posting: its cheque on the cheque bank account, no
    // bill-wise record, no charge-account code on the bill.
    bool chequeOnBank = false;
    // The MRP bill: its panel's payment columns (no credit, no amount
    // received); its posting with the cash kept (tender less change handed
    // back) on the cash line, the customer's line the cheque and the balance
    // carried on less the one carried in, either line on the other side when
    // below 0, the other payments with the gift voucher, no bill-wise record
    // and no account code on the bill; the line's points (colCommAmt) in
    // Disc2Rate.
    bool panelPayment = false;
    // The keys continue past the counts of TblIds, written with the keys
    // used (sales/counted_keys).
    bool countsKeys = false;
    // The stock link row is written before the accounts link, so that a
    // new bill's stock link takes the lower key.
    bool stockLinkFirst = false;
    // A member's own writes once the document stands under its keys, in the
    // bill's transaction: rows of the year file written there, writes owed
    // to other files added to the bill's record of them. A failure rolls the
    // whole bill back.
    std::function<platform::db::Result(const SavedKeys& keys, core::pending::Pending& pending)>
        inTransaction;
};

// What the window's check needs beside the bill.
struct BillChecks {
    bool creditChosen = false;  // optCredit
    qint32 partyTagId = 0;      // the chosen customer (TxtParty's tag)
    bool salesmanChosen = false;
    QString sManReq;  // "1": a salesman is compulsory
    int crLimit = 0;  // 1 ask, 2 refuse, other allow
    // The point-of-sale checks: no salesman or credit-limit check, a bill
    // without lines refused, each line checked by its amount alone.
    bool pointOfSale = false;
    // Where the screen chooses the account a credit part stands on, when it
    // refuses one on a cash or bank account (the counter): its Account box,
    // or the Account list of the payment dialog.
    enum class CreditAccountIn { NotChecked, AccountBox, PaymentDialog };
    CreditAccountIn creditAccountIn = CreditAccountIn::NotChecked;
};

// Where the check wants the cursor.
enum class BillFocus { None, Party, DocNo, Grid, Salesman, Account };
struct BillCheck {
    bool ok = false;
    BillFocus focus = BillFocus::None;
    int line = -1;  // the line of a refused row, from 0
};

// The rules of ValidateBill in order, each refusal with its own box.
// The bill date is expected already fitted into the financial year.
BillCheck ValidateBill(const BillToSave& bill, const BillChecks& checks);

// The keys of a saved bill.
struct SavedKeys {
    qint32 spId = 0, sf1Id = 0, file1Id = 0;
    qint64 mdl1Id = 0, mdl2Id = 0;  // accounts and stock link rows
    QString docPref;
    qint64 docNo = 0;
    double roundUp = 0;
    QString packedAct;
    qint32 returnSpId = 0;  // the sales return posted with the bill, 0 for none
};

// A bill with goods brought back (a scratch return recorded by the return
// window) posts them as its linked sales return inside the same transaction;
// the returned amount first settles what the bill leaves on the party
// beyond its net, and the rest comes in on the bill's cash line, which the
// return credits, so that both postings balance.
//
// A failed save: the branch of the failure route and the stage reached (1
// header, 2 stock header, 3 a line, 4 its batch row, 5 its stock line, 6
// incentives and posting, 7 accounts link, 9 stock link).
struct SaveFailure {
    enum Branch { Conflict, NoTransaction, Other };
    Branch branch = Other;
    int stage = 0;
    platform::db::DbError error;
};

struct SaveOutcome {
    bool saved = false;
    SavedKeys keys;  // the number is the one now shown, also after a failure
    SaveFailure failure;
    // The writes to other files after the commit; a failure was shown by
    // its writer and its record kept for the next save or open.
    platform::db::Result afterCommit;
};

SaveOutcome SaveBill(const BillToSave& bill, const SaveRules& rules, BillWiseStep& billWise);

// The failure route of a failed statement: a busy database or a refused key
// is a conflict with another workstation; stage as above.
SaveFailure SaveFailureOf(const platform::db::DbError& error, int stage);

// A line's batch entry (PrdEntDet), written when its retail code (trimmed,
// any letter case) names a lot's entry number (PrdEnt.RgEntNo); nothing
// when none does. Inside the caller's year transaction.
struct BatchLine {
    qint16 docId = 0;
    qint32 spId = 0;
    qint64 spDetId = 0;
    QDate docDate;
    QString docPref;
    qint64 docNo = 0;
    QString retailCode;
    double qty = 0;
    qint32 unitId = 0;
    double rate = 0;
};
platform::db::Result WriteBatchRow(const BatchLine& line);

// Whose texts tell a failed save: the counter window's, the point-of-sale
// screen's or the common window's.
enum class SaveTexts { Counter, PointOfSale, CommonWindow };

// The boxes of a failed save: the branch's message in the screen's texts,
// then on the counter "This bill is not saved.". trnId is the bill's key
// shown beside the stage.
void TellSaveFailure(const SaveFailure& failure, qint32 trnId,
                     SaveTexts texts = SaveTexts::Counter);

}  // namespace sales
