/*
 * Checks a counter bill and writes it, with its stock, incentive, posting and linked-return rows,
 * in one transaction on the year database. ValidateBill writes nothing and tells the user what is
 * wrong; SaveBill does not repeat its checks, so it relies on a bill that has passed them.
 * SaveBill carries one SaveState through writeDocument, whose steps fill keys that later steps
 * read, so their order matters. Work owed to other databases is gathered as pending writes,
 * recorded before the commit and finished after it. A failure keeps the stage it reached, and
 * TellSaveFailure turns it into the boxes of the calling window.
 */
#include "sales/bill_save.h"
#include "sales/optical_records.h"

#include <QTime>
#include <QVariant>
#include <cmath>
#include <optional>

#include "core/balance_engine.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/payment_accounts.h"
#include "core/pending_writers.h"
#include "core/posting_balance.h"
#include "core/query_helpers.h"
#include "core/shared_lookups.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/bill_display.h"
#include "sales/counted_keys.h"
#include "sales/counter_modes.h"
#include "sales/pack_rows.h"
#include "sales/packed_texts.h"
#include "sales/rate_update.h"
#include "sales/rfs_posting.h"
#include "sales/save_sql.h"

namespace sales {

namespace db = platform::db;
using platform::MsgBox;
using save_sql::Run;
using save_sql::Scalar;

namespace {

// The save's transaction is opened on this database alone. Rows of the bill that must stand or
// fall together therefore belong here, and changes elsewhere go through the pending writes.
const QString kYear = QLatin1String(db::cnYear);

// Halves go away from zero on both sides, so 0.125 becomes 0.13 and -0.125 becomes -0.13; a
// round-up and a round-down of the same size stay mirror images.
double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString stored(const QDate& date) {
    return platform::vb::StoredDate(date);
}

// A typed reference (a challan or order number, a carrier, a lorry
// receipt) is kept as typed, so that it can be shown, printed and found
// again; an empty box stores "0", which the prints leave blank.
QString typedReference(const QString& typed) {
    // Trimmed before the test, so a box holding nothing but blanks also stores "0", and " 12/A "
    // is stored as "12/A".
    const QString text = typed.trimmed();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

}  // namespace

// The cast drops any fraction of a day. A bill dated 1 April with 30 due days falls due on 1 May;
// postingInput hands this date to the posting.
QDate BillToSave::dueDate() const {
    return docDate.addDays(static_cast<qint64>(core::NumVal(dueDays)));
}

namespace {

// ---- The check ----------------------------------------------------------------

void validationBox(const QString& text,
                   const QString& title = QStringLiteral("Validation message")) {
    MsgBox(text, platform::vbInformation, title);
}

// Only a bill that leaves something on the party's account can take him past
// his limit: one he pays in full is never asked about nor refused for it.
bool creditLimitAllows(const BillToSave& bill, const BillChecks& checks) {
    if (bill.pay.balance <= 0) return true;
    // Accounts of these four groups are passed before any balance is worked out, so a limit row
    // entered for one of them has no effect here.
    if (core::IsActGrpType(QLatin1String(db::cnMst), bill.actId,
                           QStringLiteral("'CASH', 'BANK', 'INCO', 'EXPN'")))
        return true;
    const core::WorkingContext& c = core::ctx();
    const double balance =
        core::GetActBal(bill.actId, bill.docDate, QStringLiteral("Cl"), kYear,
                        QLatin1String(db::cnMst), c.intNewId, c.intOldId, c.strSttsId);
    const double limit = core::NumVal(core::GetScalar(
        QLatin1String(db::cnMst), QStringLiteral("Select ActLimitDr from ActLimit where ActId = ?"),
        {bill.actId}));
    // A balance equal to the limit passes: with a limit of 5000, a balance of 5000 goes through
    // and 5000.01 goes on to the crLimit rule.
    if (balance <= limit) return true;
    const QString text =
        QStringLiteral("With this credit limit of party will exceed from its limit amount ") +
        QString::number(balance) + QLatin1Char('.');
    // crLimit decides what an exceeded limit means: 1 asks and saves on Yes, 2 refuses, and any
    // other value lets the bill pass without a message.
    if (checks.crLimit == 1)
        return MsgBox(text + QStringLiteral("\rDo you want continue?"),
                      platform::vbYesNo + platform::vbQuestion,
                      QStringLiteral("Question")) == platform::vbYes;
    if (checks.crLimit == 2) {
        validationBox(text, QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

// The balance left on account belongs to a party: on the cash or a bank
// account it would be in no one's ledger or outstanding, and the cash book
// would show money that never came in. A return's balance is no credit but
// the refund, which the cash account may well pay.
bool creditPartOnParty(const BillToSave& bill, const BillChecks& checks) {
    using In = BillChecks::CreditAccountIn;
    // The cheap tests stand first, so the account's group is looked up only for a posting bill,
    // not a return, that leaves a balance on a chosen account. Any one of the earlier cases lets
    // the bill through.
    if (checks.creditAccountIn == In::NotChecked || bill.pay.balance <= 0 || bill.actId <= 0 ||
        !DocumentPosts(bill.docId) || IsSalesReturn(bill.docId) ||
        !core::IsActGrpType(QLatin1String(db::cnMst), bill.actId, QStringLiteral("'CASH', 'BANK'")))
        return true;
    const QString where = checks.creditAccountIn == In::AccountBox
                              ? QStringLiteral("in the Account box")
                              : QStringLiteral("in the Account list of the payment");
    MsgBox(QStringLiteral("The bill leaves %1 on credit to %2, a cash or bank account; it is not "
                          "saved.\r\rPlease select the party's account.\rChoose it %3.")
               .arg(core::FmtAmt(bill.pay.balance, 2), AccountNameOf(bill.actId), where),
           platform::vbExclamation, QStringLiteral("Validation message"));
    return false;
}

// Only the accounts of the payment modes the bill uses must exist.
bool receiptAccountsSet(const BillToSave& bill) {
    // One missing account is told at a time. A bill paid by card and cheque with neither account
    // defined gets the card message first, and the cheque message at the next try. The card and
    // cheque accounts are looked up for the bill's date, so a back-dated bill is tested against
    // the accounts of its own day.
    const qint16 newId = core::ctx().intNewId;
    QString missing;
    if (bill.pay.card > 0 && core::CardBankAccountAt(newId, bill.docDate) <= 0)
        missing = QStringLiteral("You had not defined your bank of credit card.");
    else if (bill.pay.cheque > 0 && core::ChequeBankAccountAt(newId, bill.docDate) <= 0)
        missing = QStringLiteral("You had not defined your bank name for cheque receipts.");
    else if (bill.pay.giftVoucher > 0 && core::OtherPayAccount(newId) <= 0)
        missing = QStringLiteral("You had not defined account for gift voucher.");
    if (missing.isEmpty()) return true;
    MsgBox(missing, platform::vbExclamation, QStringLiteral("Validation message"));
    return false;
}

// A line of -1 means the refusal belongs to no particular grid line; checkLines passes the
// zero-based index into bill.lines when one line is at fault.
BillCheck refuse(BillFocus focus, int line = -1) {
    return {false, focus, line};
}

// Stops at the first line that fails. A point-of-sale bill must have a line but is not tested for
// a missing product or salesman; another bill without lines gets past this check and is left to
// the gross test in ValidateBill.
BillCheck checkLines(const BillToSave& bill, bool pointOfSale) {
    const QString title = QStringLiteral("Validation Message");
    if (pointOfSale && bill.lines.isEmpty()) {
        validationBox(QStringLiteral("Please select at least one product."));
        return refuse(BillFocus::Grid);
    }
    for (int i = 0; i < bill.lines.size(); ++i) {
        const BillLine& line = bill.lines[i];
        if (!pointOfSale && line.number(colPrdId) <= 0) {
            validationBox(QStringLiteral("Please select the product"), title);
            return refuse(BillFocus::Grid, i);
        }
        if (line.number(colAmount) <= 0) {
            validationBox(QStringLiteral("Amount can not be zero."), title);
            return refuse(BillFocus::Grid, i);
        }
        // SaveIncenData writes no row for a bill without a salesman, so an incentive let through
        // here would stay on the line and never reach the incentive rows.
        if (!pointOfSale && line.number(colCommAmt) > 0 && bill.sManId < 1) {
            validationBox(QStringLiteral("Please Select Salesman\rYou have given incentive on some "
                                         "products"),
                          title);
            return refuse(BillFocus::Salesman);
        }
    }
    return {true};
}

}  // namespace

// The first refusal ends the check, so the user meets one problem at a time and the result names
// the place to go to. The credit-limit question comes before the account, number, line and value
// tests; a Yes there does not yet mean that the bill is accepted.
BillCheck ValidateBill(const BillToSave& bill, const BillChecks& checks) {
    if (checks.creditChosen && checks.partyTagId == 0) {
        validationBox(QStringLiteral("Please select the party."));
        return refuse(BillFocus::Party);
    }
    if (!checks.pointOfSale && checks.sManReq == QLatin1String("1") && !checks.salesmanChosen) {
        validationBox(QStringLiteral("Please select salesman."));
        return refuse(BillFocus::Salesman);
    }
    // The Account box gets the focus only when the account is chosen there. With the account list
    // of the payment the message names the place and no focus is asked for.
    if (!creditPartOnParty(bill, checks))
        return refuse(checks.creditAccountIn == BillChecks::CreditAccountIn::AccountBox
                          ? BillFocus::Account
                          : BillFocus::None);
    if (!checks.pointOfSale && !creditLimitAllows(bill, checks)) return refuse(BillFocus::None);
    if (!receiptAccountsSet(bill)) return refuse(BillFocus::None);
    if (bill.docNo <= 0) {
        validationBox(QStringLiteral("Please enter the document number."));
        return refuse(BillFocus::DocNo);
    }
    // The result is returned whole, so the index of the refused line reaches the window along with
    // the focus.
    if (BillCheck lines = checkLines(bill, checks.pointOfSale); !lines.ok) return lines;
    if (bill.gross <= 0) {
        validationBox(QStringLiteral("The gross value of voucher is zero."));
        return refuse(BillFocus::Grid);
    }
    if (bill.net <= 0) {
        validationBox(QStringLiteral("The net value is zero."));
        return refuse(BillFocus::Grid);
    }
    return {true};
}

namespace {

// ---- The save's steps -----------------------------------------------------------

struct SaveState {
    // Both references point at the caller's objects, which must live as long as the state. The
    // bill stays as the window gave it; whatever the save decides differently, such as another
    // number, goes into keys.
    const BillToSave& bill;
    const SaveRules& rules;
    // Filled as the steps run: the bill's key and number first, then the stock header, posting and
    // link keys. After the header is placed, read the number and SPId from here and not from the
    // bill, since the two can differ.
    SavedKeys keys;
    // Where the save stands, for the failure message: 1 bill header, 2 stock header and old lines,
    // 3 line row, 4 batch row, 5 stock line, 6 incentives and posting, 7 accounts link, 9 stock
    // link. With stockLinkFirst, 9 comes before 7. PostRFS gets a pointer to it and can move it
    // on. Set it before the work it names, or a failure is reported under the previous step.
    int stage = 1;
    // Collected by writeLine and turned into pending writes once the document is written.
    QList<CodeRateChange> codeRates;
    qint32 linkedReturnId = 0;  // the return the bill had when it was read
    qint32 returnActId = 0;     // the account the goods brought back are refunded on
};

// A return counts only when it has a scratch id and was visited. The refund in the posting, the
// account read for it, the return document and the dropping of the scratch rows all use this one
// test; a different test in one of them could post a refund without its return.
bool postsReturn(const BillToSave& bill) {
    return bill.rfsId > 0 && bill.returnVisited;
}

// The first pair goes to Grp1Id and Act1Id of the bill row, the second to Grp2Id and Act2Id. A
// kind that the switches do not list leaves all four at 0.
struct HeaderAccounts {
    qint32 grp1 = 0, act1 = 0, grp2 = 0, act2 = 0;
};

// A point-of-sale bill's accounts follow its kind alone.
HeaderAccounts posAccountsOf(qint16 docId) {
    switch (docId) {
        case 135:
        case 10:
        case 82:
            return {kCashGroup, kCashAccount, kSalesGroup, kSalesAccount};
        // Kind 142 has its sides the other way round from the three kinds above, with cash in the
        // second pair.
        case 142:
            return {kSalesGroup, kSalesAccount, kCashGroup, kCashAccount};
        default:
            return {};
    }
}

// Point of sale is decided first, then the window's own return, then the kind. A cash bill (135)
// of 1000 with 400 left on customer account 57 names 57 in the first pair, provided 57 is above
// kCashAccount; fully paid, it names cash. A failed group lookup shows only in r, so the caller
// has to test r before using the pairs.
HeaderAccounts accountsOf(const BillToSave& bill, const SaveRules& rules, db::Result* r) {
    if (rules.pointOfSale) return posAccountsOf(bill.docId);
    if (bill.ownReturn) return {bill.grp1Id, bill.act1Id, kSalesGroup, kSalesAccount};
    switch (bill.docId) {
        case 135:
            // A cash bill left on a customer's credit names the customer, so
            // that the registers show whose bill it is.
            if (bill.pay.balance > 0 && bill.actId > kCashAccount)
                return {save_sql::GroupOfAccount(bill.actId, r), bill.actId, kSalesGroup,
                        kSalesAccount};
            return {kCashGroup, kCashAccount, kSalesGroup, kSalesAccount};
        case 82:
            return {kCashGroup, kCashAccount, kSalesGroup, kSalesAccount};
        case 141:
            return {save_sql::GroupOfAccount(bill.actId, r), bill.actId, kSalesGroup,
                    kSalesAccount};
        case 142:
        case 10:
            return {save_sql::GroupOfAccount(bill.actId, r), bill.actId, kCashGroup, kCashAccount};
        default:
            return {};
    }
}

// The customer of a credit document is its account's; of the others the one
// chosen.
qint32 customerOf(const BillToSave& bill, const SaveRules& rules, db::Result* r) {
    if (rules.pointOfSale || bill.ownReturn ||
        (bill.docId != 10 && bill.docId != 141 && bill.docId != 142))
        return bill.customerId;
    // An account without a row or without a customer gives 0; a failed read gives 0 as well, and
    // only r tells the two apart.
    return Scalar(QLatin1String(db::cnMst),
                  QStringLiteral("Select CNTId from ActMst where ActId = ?"), {bill.actId}, r)
        .toInt();
}

// The series is set by the company pair, the kind and the prefix, with case and outer blanks of
// the prefix ignored. With 57 as the highest number the next is 58, even if lower numbers are
// free.
qint64 nextNumber(const BillToSave& bill, db::Result* r) {
    const core::WorkingContext& c = core::ctx();
    const QVariant max =
        Scalar(kYear,
               QStringLiteral("Select Max(DocNo) from SP where NewId = ? and OldId = ? and DocId = "
                              "? and upper(trim(DocPref)) = upper(trim(?))"),
               {c.intNewId, c.intOldId, bill.docId, bill.docPref}, r);
    // Max over no rows is null, so the first bill of a series becomes number 1.
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

// Compares the prefix exactly as nextNumber does. If the two differed, a number could count as
// taken in one series while the next was drawn from another.
bool numberTaken(const BillToSave& bill, qint64 number, db::Result* r) {
    const core::WorkingContext& c = core::ctx();
    return Scalar(kYear,
                  QStringLiteral("Select SPId from SP where NewId = ? and OldId = ? and DocId = ? "
                                 "and upper(trim(DocPref)) = upper(trim(?)) and DocNo = ? limit 1"),
                  {c.intNewId, c.intOldId, bill.docId, bill.docPref, number}, r)
               .toInt() > 0;
}

// Inserts just the key, prefix and number. The other columns come from the update in
// writeHeaderColumns, which in this way serves new and changed bills alike.
db::Result addHeaderRow(SaveState& s) {
    db::Result r;
    s.keys.spId = static_cast<qint32>(
        save_sql::NextKey(kYear, QStringLiteral("Select Max(SPId) from SP"), &r));
    if (!r) return r;
    return Run(kYear, QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
               {s.keys.spId, s.keys.docPref, s.keys.docNo});
}

// A new bill takes the next key and, when its number was taken meanwhile,
// the next number; a changed bill keeps both unless it was deleted
// elsewhere, when it is saved as a new bill under the next number.
db::Result placeHeader(SaveState& s) {
    const BillToSave& bill = s.bill;
    db::Result r;
    s.keys.docPref = bill.docPref;
    s.keys.docNo = bill.docNo;
    if (bill.newBill) {
        if (numberTaken(bill, bill.docNo, &r)) s.keys.docNo = nextNumber(bill, &r);
        // One test covers both reads above. Without it a failed read would look like a free number
        // and the bill would be inserted under it.
        if (!r) return r;
        return addHeaderRow(s);
    }
    QVariantList row;
    r = db::selectFirstRow(kYear, QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"),
                           {bill.spId}, &row);
    if (!r) return r;
    if (!row.isEmpty()) {
        // The prefix and number come from the stored row, so a number altered in the window does
        // not renumber a saved bill.
        s.keys.spId = bill.spId;
        s.keys.docPref = row[0].toString();
        s.keys.docNo = row[1].toLongLong();
        return r;
    }
    MsgBox(QStringLiteral("Somebody else has deleted this record. Now saving this as new bill."),
           platform::vbExclamation, QStringLiteral("Informative message"));
    // The old number is not tried again, as its row is gone; addHeaderRow then gives the bill a
    // key of its own in s.keys.spId.
    s.keys.docNo = nextNumber(bill, &r);
    if (!r) return r;
    return addHeaderRow(s);
}

// One column holds either the typed terms or the packed payment details, never both: when terms
// are typed, the cheque number, bank, gift reference and tax invoice mark are not packed into it.
QString paymentReference(const BillToSave& bill) {
    if (!bill.terms.isEmpty()) return bill.terms;
    return PackPaymentReference(
        {bill.pay.chequeNo, bill.pay.bankId, bill.pay.giftRef, bill.taxInvoice});
}

db::Result writeHeaderColumns(SaveState& s) {
    const BillToSave& b = s.bill;
    const core::WorkingContext& c = core::ctx();
    db::Result r;
    const HeaderAccounts acts = accountsOf(b, s.rules, &r);
    if (!r) return r;
    const qint32 customer = customerOf(b, s.rules, &r);
    if (!r) return r;
    // The date of the save, not of the bill: it goes into BillDate, IssDate and LRDate, while
    // DocDate takes the bill's own date.
    const QDate today = core::Today();
    // With a net of 999.60 rounded to 1000 this is 0.40, and with 1000.40 rounded to 1000 it is
    // -0.40. Rounding again removes the binary residue of the subtraction. It is kept in the keys
    // because postingInput posts the same figure.
    s.keys.roundUp = round2(b.roundNet - b.net);
    // The values are matched to the question marks by position alone. A new column needs its value
    // at the same place in the list below, and the SPId must stay last, or values land in the
    // wrong columns without an error.
    return Run(
        kYear,
        QStringLiteral(
            "Update SP set NewId = ?, OldId = ?, DocId = ?, DocDate = ?, Grp1Id = ?, Act1Id = ?, "
            "Grp2Id = ?, Act2Id = ?, CNTId = ?, SManId = ?, UserId = ?, LocId = ?, SttsId = ?, "
            "DueDays = ?, DcNo = ?, DcDate = ?, PONo = ?, PODate = ?, BillNo = '', BillDate = ?, "
            "DispThrough = ?, DispDocNo = ?, DispDocDate = ?, Destination = ?, TermsDelevary = ?, "
            "DiscRate = ?, DiscVal = ?, STaxType = '', STaxRate = ?, STaxVal = ?, SurRate = 0, "
            "SurVal = 0, TOTRate = 0, TOTVal = 0, AddOthRate = ?, AddOthVal = ?, LessOthRate = ?, "
            "LessOthVal = ?, AmtRct = ?, RoundUp = ?, IssDate = ?, IssTime = ?, RemvDate = ?, "
            "RemvTime = ?, DocRmk = ?, File1Id = 0, VehNo = '', LRNo = '', LRDate = ?, "
            "FreightType = '', FreightVal = 0, TPTName = ?, UpStk = '1', DCGRN = 0, MOut = 0, "
            "PayCash = ?, PayCard = ?, PayCheque = ?, PayGV = ?, PayCredit = ?, CardName = ?, "
            "CardNo = ?, ReturnAmt = ?, SPExt1 = ? where SPId = ?"),
        {c.intNewId,
         c.intOldId,
         b.docId,
         stored(b.docDate),
         acts.grp1,
         acts.act1,
         acts.grp2,
         acts.act2,
         customer,
         b.sManId,
         c.intUserId,
         c.intLocId,
         c.strSttsId,
         b.dueDays,
         typedReference(b.dcNo),
         stored(b.dcDate),
         typedReference(b.poNo),
         stored(b.poDate),
         stored(today),
         typedReference(b.dispThrough),
         typedReference(b.dispDocNo),
         stored(b.dispDocDate),
         b.destination,
         paymentReference(b),
         b.discRate,
         b.discVal,
         b.sTaxRate,
         b.sTaxVal,
         b.addOthRate,
         b.addOthVal,
         b.lessOthRate,
         b.lessOthVal,
         b.pay.amtRec,
         s.keys.roundUp,
         stored(today),
         s.rules.pointOfSale ? QStringLiteral("00:00")
                             : QTime::currentTime().toString(QStringLiteral("HH:mm")),
         stored(b.delivaryDate),
         b.rateTypeText.trimmed(),
         b.docRmk,
         stored(today),
         b.aoRmk,
         b.pay.cash,
         b.pay.card,
         b.pay.cheque,
         b.pay.giftVoucher,
         b.pay.balance,
         b.pay.cardName,
         b.pay.cardNo,
         b.returnAmt,
         b.partyName,
         s.keys.spId});
}

// The MRP panel's columns: the other payments, the points paid with and
// the balances carried, with neither credit nor an amount received, and no
// points of the bill's own until the points row is written.
db::Result writePanelColumns(const SaveState& s) {
    // Runs after writeHeaderColumns, which writes PayCredit and AmtRct from the payment. In the
    // other order that update would put back the two figures zeroed here.
    if (!s.rules.panelPayment) return {};
    const BillPayment& p = s.bill.pay;
    return Run(kYear,
               QStringLiteral("Update SP set PayOther = ?, SPPntsVal = ?, PayCarried = ?, PayCarry "
                              "= ?, PayCredit = 0, AmtRct = 0, SPPnts = 0 where SPId = ?"),
               {p.other, p.clp, p.carried, p.carry, s.keys.spId});
}

// Number 1 ties the bill to its accounts posting and 2 to its stock header; findKeys looks the
// links up by the same numbers, so they must agree. The id goes by pointer so that the link's key
// stays in s.keys.
db::Result writeLink(SaveState& s, int engnId, qint32 target, qint64* id) {
    return save_sql::WriteLink({engnId, s.keys.spId, s.keys.spId, s.bill.docDate, target}, id);
}

// The stock header needs some party, so the cash account stands in for a point-of-sale bill, the
// window's own return and a bill without an account.
qint32 stockParty(const SaveState& s) {
    if (s.rules.pointOfSale || s.bill.ownReturn || s.bill.actId < 1) return kCashAccount;
    return s.bill.actId;
}

// The key comes from the stock link found by findKeys. A new bill has none, and a link may point
// at a row that is no longer there; in both cases a new header row is added first, and the update
// below then fills either kind.
db::Result writeStockHeader(SaveState& s) {
    db::Result r;
    const bool exists =
        s.keys.sf1Id > 0 &&
        Scalar(kYear, QStringLiteral("Select SF1Id from SF1 where SF1Id = ?"), {s.keys.sf1Id}, &r)
            .isValid();
    // A failed read also leaves exists false, so this test must come before it is used; otherwise
    // an error would add a second stock header for the bill.
    if (!r) return r;
    if (!exists) {
        s.keys.sf1Id = static_cast<qint32>(
            save_sql::NextKey(kYear, QStringLiteral("Select Max(SF1Id) from SF1"), &r));
        if (!r) return r;
        r = Run(kYear, QStringLiteral("Insert into SF1 (SF1Id, DocPrefix, DocNo) values (?, ?, ?)"),
                {s.keys.sf1Id, s.keys.docPref, s.keys.docNo});
        if (!r) return r;
    }
    const core::WorkingContext& c = core::ctx();
    return Run(kYear,
               QStringLiteral("Update SF1 set NewId = ?, OldId = ?, DocId = ?, DocDate = ?, "
                              "PartyId = ?, LinkId = ?, SttsId = ?, LocId = ? where SF1Id = ?"),
               {c.intNewId, c.intOldId, s.bill.docId, stored(s.bill.docDate), stockParty(s),
                s.bill.rfsId, c.strSttsId.toInt(), c.intLocId, s.keys.sf1Id});
}

// Lines are not matched with their stored rows: all detail, quantity, batch and stock rows of the
// bill go, and writeLine adds the current ones. The SF2 rows hang on the stock header, so
// writeStockHeader must have settled sf1Id first. For a header just added the last delete finds
// nothing.
db::Result deleteOldLines(const SaveState& s) {
    const QVariantList bill{s.keys.spId};
    for (const char* sql :
         {"Delete from SpDetQty where SPId = ?", "Delete from SPDet where SPId = ?",
          "Delete from PrdEntDet where SPId = ?"})
        if (db::Result r = Run(kYear, QLatin1String(sql), bill); !r) return r;
    return Run(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {s.keys.sf1Id});
}

// The new key is handed back through spDetId because the quantity detail and the batch row refer
// to this line by it.
db::Result addLineRow(SaveState& s, const BillLine& line, qint32* spDetId) {
    db::Result r;
    *spDetId = static_cast<qint32>(
        save_sql::NextKey(kYear, QStringLiteral("Select Max(SPDetId) from SPDet"), &r));
    if (!r) return r;
    // The line's incentive goes to one of two columns: an amount of 12 is stored as Disc2Rate 12
    // and ExPUnit 0 with the payment panel, and as Disc2Rate 0 and ExPUnit 12 without it. Qty3
    // takes the free quantity and Qty4 the pack. An empty tax type is stored as "0", since the
    // text passes through toInt.
    return Run(
        kYear,
        QStringLiteral("Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, "
                       "MRPRate, RetlCode, Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, "
                       "ExPUnit, RgEntNo, RgPgNo, PrdExt3, PrdExt4, PrdExt5, Qty1, Qty2, "
                       "Qty3, Qty4, TaxType, STRate, STVal, LandRate, DetSManId, DRemark1) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, '', '', '', '', "
                       "'', 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {*spDetId,
         s.keys.spId,
         line.text(colSrNo).toInt(),
         line.text(colPrdId).toInt(),
         line.number(colQty),
         line.text(colUnitId).toInt(),
         line.number(colRate),
         line.number(colMRP),
         line.text(colRetlCode),
         line.number(colDiscRate),
         line.number(colDiscVal),
         s.rules.panelPayment ? line.number(colCommAmt) : 0.0,
         s.rules.panelPayment ? 0.0 : line.number(colCommAmt),
         line.number(colFreeQty),
         line.number(colPack),
         QString::number(line.text(colTaxType).toInt()),
         round2(line.number(colTaxRate)),
         round2(line.number(colTaxVal)),
         line.number(colLandRate),
         line.text(colSManId).toInt(),
         line.text(colRemark)});
}

db::Result addBatchRow(SaveState& s, const BillLine& line, qint32 spDetId) {
    return WriteBatchRow({s.bill.docId, s.keys.spId, spDetId, s.bill.docDate, s.keys.docPref,
                          s.keys.docNo, line.text(colRetlCode), line.number(colQty),
                          line.text(colUnitId).toInt(), line.number(colRate)});
}

db::Result addStockLine(SaveState& s, const BillLine& line) {
    db::Result r;
    const qint64 key = save_sql::NextKey(kYear, QStringLiteral("Select Max(SF2Id) from SF2"), &r);
    if (!r) return r;
    // Free pieces leave the stock too: 10 sold with 1 free write 11 here, while the bill line
    // keeps 10 in Qty and 1 in Qty3.
    return Run(kYear,
               QStringLiteral("Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {key, s.keys.sf1Id, line.text(colSrNo).toInt(), line.text(colPrdId).toInt(),
                line.number(colQty) + line.number(colFreeQty), line.text(colUnitId).toInt(),
                line.number(colRate)});
}

db::Result writeLine(SaveState& s, const BillLine& line) {
    // The bill line goes first, because the steps after it need the key it is given. Each part
    // sets its own stage, so the stage returns to 3 with every further line.
    s.stage = 3;
    qint32 spDetId = 0;
    if (db::Result r = addLineRow(s, line, &spDetId); !r) return r;
    if (s.bill.docId == 135 && !s.rules.pointOfSale) {
        // Gets both keys, the one the bill was opened with and the one it is saved under; they can
        // differ when a deleted bill is saved as a new one.
        db::Result r =
            SaveDetQty(s.bill.tempLanId, s.bill.newBill, s.bill.spId, s.keys.spId, spDetId,
                       static_cast<qint16>(line.text(colSrNo).toInt()), line.number(colQty));
        if (!r) return r;
    }
    if (s.rules.upRtlRate == 1) {
        CodeRateChange change;
        // A changed rate is only noted here; a cdId of 0 means that the line has nothing to carry
        // back. The noted rates are added to the pending writes by pendingWrites.
        UpdMRPSalRate(line, core::ctx().intNewId, s.bill.docDate, &change);
        if (change.cdId > 0) s.codeRates << change;
    }
    if (s.rules.codeStyle == QLatin1String("2")) {
        s.stage = 4;
        if (db::Result r = addBatchRow(s, line, spDetId); !r) return r;
    }
    s.stage = 5;
    return addStockLine(s, line);
}

// The bill's incentive rows are replaced: found by company, kind, prefix and
// number whatever their date, so a bill whose date changed leaves none.
// A point-of-sale bill keeps no incentive rows.
db::Result SaveIncenData(SaveState& s) {
    if (s.rules.pointOfSale) return {};
    const BillToSave& b = s.bill;
    // The same trimmed capitals serve the delete and the insert. The delete compares with a plain
    // equals sign, so rows written in any other form would be missed at the next save and counted
    // twice.
    const QString pref = s.keys.docPref.trimmed().toUpper();
    const qint16 newId = core::ctx().intNewId;
    db::Result r = db::inSavepoint(kYear, [&] {
        return Run(kYear,
                   QStringLiteral("Delete from Incen where NewId = ? and DocId = ? and DocPref = ? "
                                  "and DocNo = ?"),
                   {newId, b.docId, pref, s.keys.docNo});
    });
    if (!r) return r;
    // Read once, after the delete, and then counted up by the loop, so the rows of one bill take
    // consecutive keys.
    qint64 key = save_sql::NextKey(kYear, QStringLiteral("Select Max(IncenId) from Incen"), &r);
    // Tested after the delete on purpose of order: a bill whose salesman was taken away still
    // loses its earlier incentive rows.
    if (!r || b.sManId <= 0) return r;
    for (const BillLine& line : b.lines) {
        if (line.number(colCommAmt) <= 0) continue;
        const double qty = line.number(colQty);
        // For 2 pieces at 100 with 10 discount and 9 tax this is 199, and the rate stored beside
        // it is 99.50 a piece. A line with quantity 0 stores a rate of 0 instead of dividing by
        // it.
        const double amt =
            qty * line.number(colRate) - line.number(colDiscVal) + line.number(colTaxVal);
        r = Run(kYear,
                QStringLiteral("Insert into Incen (IncenId, NewId, DocId, DocPref, DocNo, DocDate, "
                               "PrtyId, CNTId, SMANId, PrdId, Qty, ERate, Amt, IncAmt, AuditStts) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0')"),
                {key++, newId, b.docId, pref, s.keys.docNo, stored(b.docDate), b.customerId,
                 b.customerId, b.sManId, line.text(colPrdId).toInt(), qty,
                 qty != 0 ? amt / qty : 0.0, amt, line.number(colCommAmt)});
        if (!r) return r;
    }
    return r;
}

// Gathers the posting's figures from the bill, the rules and the keys. It must come after
// placeHeader and writeHeaderColumns, which settle the number and the round-up, and after
// readReturnAccount, which finds the refund's account.
PostingInput postingInput(const SaveState& s) {
    const BillToSave& b = s.bill;
    const qint16 newId = core::ctx().intNewId;
    PostingInput in;
    in.docId = b.docId;
    in.newBill = b.newBill;
    in.spId = s.keys.spId;
    in.docPref = s.keys.docPref;
    in.docNo = static_cast<qint32>(s.keys.docNo);
    in.docDate = b.docDate;
    in.dueDate = b.dueDate();
    in.actId = b.actId;
    in.rfsId = b.rfsId;
    in.roundNet = b.roundNet;
    in.roundUp = s.keys.roundUp;
    in.discVal = b.discVal;
    in.addOthVal = b.addOthVal;
    in.discActId = b.discActId;
    in.addOthActId = b.addOthActId;
    in.cash = b.pay.cash;
    // The bill's returnAmt counts here only when the return itself will be posted by postReturn;
    // otherwise the posting would carry a refund without a return document.
    in.returned = postsReturn(b) ? b.returnAmt : 0;
    in.returnActId = s.returnActId;
    in.card = b.pay.card;
    in.cheque = b.pay.cheque;
    in.giftVoucher = b.pay.giftVoucher;
    in.balance = b.pay.balance;
    in.cashFromCashAccount = b.ownReturn || s.rules.pointOfSale;
    if (s.rules.chequeOnBank) in.chequeBankActId = core::ChequeBankAccountAt(newId, b.docDate);
    // Both flags hold only when neither the cheque-on-bank rule nor the payment panel is on;
    // either one switches both off.
    in.settlesBillWise = !s.rules.chequeOnBank && !s.rules.panelPayment;
    in.writesAccountCode = !s.rules.chequeOnBank && !s.rules.panelPayment;
    // The panel replaces three figures set above. With 500 tendered and 120 returned, cash is 380;
    // with 50 as carry and 80 as carried, the balance is -30, so it can be negative here. Points
    // and other payments join the gift voucher and are posted with it on one account.
    if (s.rules.panelPayment) {
        in.linesBySign = true;
        in.cash = b.pay.tender - b.pay.returned;
        in.balance = b.pay.carry - b.pay.carried;
        in.giftVoucher = b.pay.giftVoucher + b.pay.clp + b.pay.other;
    }
    // Looked up whether or not the bill uses these payments. receiptAccountsSet insists only on
    // accounts of payments in use, so for the others the posting may be given an id that names no
    // account.
    in.cardBankId = core::CardBankAccountAt(newId, b.docDate);
    in.giftVoucherActId = core::OtherPayAccount(newId);
    return in;
}

// The saved bill's stock header, posting and links, to be kept.
db::Result findKeys(SaveState& s) {
    // A new bill has nothing to find, and neither has a bill that was deleted elsewhere and now
    // stands under another key; the keys then keep their starting values and the later steps make
    // new rows.
    if (s.bill.newBill || s.keys.spId != s.bill.spId) return {};
    db::Result r;
    const save_sql::Link stock = save_sql::FindLink(s.keys.spId, 2, &r);
    if (!r) return r;
    const save_sql::Link accounts = save_sql::FindLink(s.keys.spId, 1, &r);
    if (!r) return r;
    s.keys.sf1Id = stock.target;
    s.keys.mdl2Id = stock.id;
    s.keys.mdl1Id = accounts.id;
    s.keys.file1Id =
        Scalar(kYear, QStringLiteral("Select File1Id from SP where SPId = ?"), {s.keys.spId}, &r)
            .toInt();
    // The bill row's own File1Id counts first; the target of the accounts link is taken when the
    // row holds none.
    if (s.keys.file1Id <= 0) s.keys.file1Id = accounts.target;
    if (!r) return r;
    s.linkedReturnId =
        Scalar(kYear, QStringLiteral("Select LinkId from SP where SPId = ?"), {s.keys.spId}, &r)
            .toInt();
    return r;
}

db::Result readReturnAccount(SaveState& s) {
    // The account is read from the scratch return in the work database, not from the bill.
    // writeDocument calls this before postingInput, and only for kinds that post.
    if (!postsReturn(s.bill)) return {};
    db::Result r;
    s.returnActId =
        Scalar(QLatin1String(db::cnWork), QStringLiteral("Select Act1Id from SPT where SPId = ?"),
               {s.bill.rfsId}, &r)
            .toInt();
    return r;
}

// The goods brought back with the bill, posted as its linked return.
db::Result postReturn(SaveState& s, BillWiseStep& billWise) {
    // Comes last in writeDocument, because the return is tied to the bill's final key. It uses the
    // same bill-wise step as the bill's own posting, and linkedReturnId names the return the bill
    // already had, if any.
    if (!postsReturn(s.bill)) return {};
    ReturnToPost in;
    in.scratchId = s.bill.rfsId;
    in.billSpId = s.keys.spId;
    in.billNew = s.bill.newBill;
    in.linkedReturnId = s.linkedReturnId;
    in.billDate = s.bill.docDate;
    in.returnAmt = s.bill.returnAmt;
    in.codeStyle = s.rules.codeStyle;
    PostedReturn posted;
    const db::Result r = PostRFS(in, billWise, &posted, &s.stage);
    // Copied before the result is looked at, so the key is passed on after a failure as well; it
    // means something only when the save succeeds.
    s.keys.returnSpId = posted.spId;
    return r;
}

db::Result writeAccountsLink(SaveState& s) {
    // A kind that does not post has no accounts entry for the link to point at, so neither the row
    // nor stage 7 applies to it.
    if (!DocumentPosts(s.bill.docId)) return {};
    s.stage = 7;
    return writeLink(s, 1, s.keys.file1Id, &s.keys.mdl1Id);
}

db::Result writeStockLink(SaveState& s) {
    s.stage = 9;
    return writeLink(s, 2, s.keys.sf1Id, &s.keys.mdl2Id);
}

// The two link rows in the order the rules ask; a new bill's rows take
// their keys in that order, a saved bill's keep theirs.
db::Result writeLinks(SaveState& s) {
    if (s.rules.stockLinkFirst) {
        if (db::Result r = writeStockLink(s); !r) return r;
        return writeAccountsLink(s);
    }
    if (db::Result r = writeAccountsLink(s); !r) return r;
    return writeStockLink(s);
}

db::Result writeDocument(SaveState& s, BillWiseStep& billWise) {
    s.stage = 1;
    if (db::Result r = placeHeader(s); !r) return r;
    // Must run before writeHeaderColumns, which sets File1Id to 0. In the other order the stored
    // posting key would already be wiped when it is read.
    if (db::Result r = findKeys(s); !r) return r;
    if (db::Result r = writeHeaderColumns(s); !r) return r;
    if (db::Result r = writePanelColumns(s); !r) return r;
    s.stage = 2;
    if (db::Result r = writeStockHeader(s); !r) return r;
    // A new bill has no earlier lines. A bill deleted elsewhere also passes through here, and the
    // deletes find whatever rows stand under its present key.
    if (!s.bill.newBill)
        if (db::Result r = deleteOldLines(s); !r) return r;
    for (const BillLine& line : s.bill.lines)
        if (db::Result r = writeLine(s, line); !r) return r;
    s.stage = 6;
    if (db::Result r = SaveIncenData(s); !r) {
        // This step shows a box of its own and still returns the error, which ends the save. Stage
        // 6 also covers the posting that follows, so the name in the box tells the two apart.
        MsgBox(QStringLiteral("(SaveIncenData) ") + r.error().description, platform::vbInformation,
               QStringLiteral("Information"));
        return r;
    }
    if (DocumentPosts(s.bill.docId)) {
        if (db::Result r = readReturnAccount(s); !r) return r;
        PostingResult posted;
        // The existing posting key goes in and the key in the result replaces it. The accounts
        // link written next takes its target from file1Id, so the links have to follow the
        // posting.
        if (db::Result r = PostCounterDocument(postingInput(s), s.keys.file1Id, billWise, &posted);
            !r)
            return r;
        s.keys.file1Id = posted.file1Id;
        s.keys.packedAct = posted.packedAct;
    }
    if (db::Result r = writeLinks(s); !r) return r;
    return postReturn(s, billWise);
}

// What the bill owes other files once it stands: its scratch return gone
// from the work database, the rates it carries back to its codes and the
// masters, and the prescription's link; recorded in the bill's transaction.
core::pending::Pending pendingWrites(const SaveState& s) {
    // Only collects; nothing is carried out here. It needs the finished document, since the key is
    // final and the changed rates are complete only after the last line. SaveBill passes the same
    // DocKey to Finish, which is how the recorded work is found again.
    core::pending::Pending pending;
    pending.docKey = core::pending::DocKey(s.keys.spId);
    if (postsReturn(s.bill)) core::pending::AddScratchReturnDrop(pending, s.bill.rfsId);
    if (s.bill.scratchToDrop > 0)
        core::pending::AddScratchReturnDrop(pending, s.bill.scratchToDrop);
    AddCodeRateWrites(pending, s.codeRates);
    if (s.rules.upGenRate == 1) AddGeneralRateWrites(pending, s.bill.lines, s.bill.docDate);
    // The link is left out when the database behind cnCnt is not open, and the bill is saved
    // without it.
    if (s.bill.optiId > 0 && db::isOpen(QLatin1String(db::cnCnt)))
        core::pending::AddPrescriptionLink(pending, s.bill.optiId, s.keys.spId);
    return pending;
}

}  // namespace

// The busy and constraint flags are tested before the message text, so they win when both would
// fit. An error that fits neither keeps the branch a new SaveFailure starts with.
SaveFailure SaveFailureOf(const db::DbError& error, int stage) {
    SaveFailure f;
    f.stage = stage;
    f.error = error;
    if (error.busy || error.constraint)
        f.branch = SaveFailure::Conflict;
    else if (error.providerSays(QLatin1StringView("no transaction is active")))
        f.branch = SaveFailure::NoTransaction;
    return f;
}

// Ties a line to the batch whose entry number equals its retail code. The code is offered in two
// forms, raised by the database and raised by Qt, because the two can differ for letters outside
// plain ASCII.
db::Result WriteBatchRow(const BatchLine& line) {
    db::Result r;
    const qint32 batch =
        Scalar(kYear,
               QStringLiteral(
                   "Select PrdEntId from PrdEnt where upper(trim(RgEntNo)) in (upper(?), ?)"),
               {line.retailCode.trimmed(), line.retailCode.trimmed().toUpper()}, &r)
            .toInt();
    // A code without a batch is no error: r is still good, so the save goes on and simply no batch
    // row is written.
    if (!r || batch <= 0) return r;
    const qint64 key =
        save_sql::NextKey(kYear, QStringLiteral("Select Max(PrdEntDetId) from PrdEntDet"), &r);
    if (!r) return r;
    return Run(
        kYear,
        QStringLiteral("Insert into PrdEntDet (PrdEntDetId, PrdEntId, DocId, SPId, SPDetId, "
                       "SF1Id, SF2Id, DocDate, DocPref, DocNo, PrdQty, UnitId, PrdRate) "
                       "values (?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?)"),
        {key, batch, line.docId, line.spId, line.spDetId, platform::vb::StoredDate(line.docDate),
         line.docPref, line.docNo, line.qty, line.unitId, line.rate});
}

// The result r runs through the steps as a chain: the first failure skips the rest and leads to
// the rollback. Everything between begun and commit, the caller's inTransaction step included, is
// undone together on the year database. The bill-wise step is the caller's and is passed on to
// both postings.
SaveOutcome SaveBill(const BillToSave& bill, const SaveRules& rules, BillWiseStep& billWise) {
    SaveOutcome out;
    SaveState s{bill, rules, {}};
    s.keys.docPref = bill.docPref;
    s.keys.docNo = bill.docNo;
    db::Transaction transaction(kYear);
    db::Result r = transaction.begun();
    std::optional<KeyCount> keyCount;
    if (r && rules.countsKeys) r = keyCount.emplace().read();
    if (r) r = writeDocument(s, billWise);
    // The count read at the start is written back inside the same transaction, so it is undone
    // with the bill. The reset then ends the KeyCount before the caller's own step runs.
    if (r && keyCount) r = keyCount->write();
    keyCount.reset();
    core::pending::Pending pending;
    if (r) pending = pendingWrites(s);
    // The caller's step sees the final keys and runs before the pending writes are recorded; an
    // error from it rolls the whole bill back.
    if (r && rules.inTransaction) r = rules.inTransaction(s.keys, pending);
    if (r) r = core::pending::Record(pending);
    if (r) r = transaction.commit();
    // Copied after a failure too, when the keys may name rows that the rollback removes. Read
    // out.saved before using them.
    out.keys = s.keys;
    if (!r) {
        transaction.rollback();
        out.failure = SaveFailureOf(r.error(), s.stage);
        return out;
    }
    out.saved = true;
    // Runs after the commit, so trouble here cannot unsave the bill: saved stays true and the
    // outcome is reported separately in afterCommit.
    out.afterCommit = core::pending::Finish(core::pending::DocKey(s.keys.spId));
    return out;
}

namespace {

// For bill 4021 failing while a line row is written this gives "4021 Stage:3".
QString stageOf(const SaveFailure& failure, qint32 trnId) {
    return QString::number(trnId) + QStringLiteral(" Stage:") + QString::number(failure.stage);
}

// Locks and broken constraints both arrive here, so the text offers two causes. The common window
// names just the first of them, and the counter puts the database's own message in front.
void tellConflict(const SaveFailure& failure, qint32 trnId, SaveTexts texts) {
    const QString title = QStringLiteral("Help message - Save bill after some time");
    if (texts == SaveTexts::CommonWindow) {
        platform::ErrorBox(QStringLiteral("Someone else on network is working on same bill. Please "
                                          "save this bill after some time. Id:\r\n") +
                               stageOf(failure, trnId),
                           platform::vbInformation, title);
        return;
    }
    const QString lead = texts == SaveTexts::Counter
                             ? failure.error.description + QStringLiteral("\r1. ")
                             : QStringLiteral("1. ");
    platform::ErrorBox(lead +
                           QStringLiteral("Someone else on network is working on same bill. Please "
                                          "save this bill after some time. \r\n") +
                           stageOf(failure, trnId) +
                           QStringLiteral("\r\n\r\n 2. OR The text data you entered is more in "
                                          "lenght, please enter less data."),
                       platform::vbInformation, title);
}

void tellOtherError(const db::DbError& e, SaveTexts texts) {
    const QString what =
        e.description + QLatin1Char(' ') + QString::number(e.number) + QLatin1Char(' ') + e.source;
    // Point of sale gets this box in addition to the one below, not instead of it.
    if (texts == SaveTexts::PointOfSale)
        platform::ErrorBox(QStringLiteral("(Saving) ") + what, platform::vbExclamation,
                           QStringLiteral("Informative message"));
    platform::ErrorBox(what + QStringLiteral("\r\n\r\nPlease save this bill once again"),
                       platform::vbInformation, QStringLiteral("Help message"));
}

}  // namespace

// A refused posting is told in its own words and ends here, so even the counter does not add its
// closing box to it.
void TellSaveFailure(const SaveFailure& failure, qint32 trnId, SaveTexts texts) {
    const db::DbError& e = failure.error;
    if (core::IsPostingRefused(e)) {
        core::TellPostingRefused(e);
        return;
    }
    // The NoTransaction branch has no box of its own; the counter still closes with its message
    // that the bill is not saved, and the other windows show nothing from here.
    if (failure.branch == SaveFailure::Conflict)
        tellConflict(failure, trnId, texts);
    else if (failure.branch == SaveFailure::Other)
        tellOtherError(e, texts);
    if (texts == SaveTexts::Counter)
        MsgBox(QStringLiteral("This bill is not saved."), platform::vbInformation,
               QStringLiteral("Information message"));
}

}  // namespace sales
