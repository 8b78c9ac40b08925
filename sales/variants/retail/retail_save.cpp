/*
 * Checks a retail bill and saves it as a header, lines, stock movement, posting and two link rows.
 * CheckRetailBill returns the first thing that stops the bill; SaveRetailBill does not repeat
 * those checks, so the check has to come first. RetailSaver writes inside one transaction, and a
 * failed step ends the save and rolls it back. The ids in out_.links and row_ are filled as rows
 * are written and used by the later steps, which fixes their order. What differs between the
 * screens is read from the kSaveKinds table.
 */
#include "sales/variants/retail/retail_save.h"

#include <cmath>

#include "core/clock.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/bill_save.h"
#include "sales/save_sql.h"
#include "sales/trade/trade_checks.h"
#include "sales/trade/trade_posting.h"
#include "sales/trade/trade_save_rows.h"
#include "sales/variants/retail/retail_store.h"

namespace sales::retail {

namespace db = platform::db;
using namespace sales::trade;
using save_sql::Run;

namespace {

const QString kYear = QLatin1String(db::cnYear);
constexpr qint32 kSalesAccount = 2, kSalesGroup = 6;

// Whose account a side of the bill names.
enum class Account {
    Cash,         // the cash account
    // Only the counter bill uses this side. Its party is a customer contact, so a credit bill
    // first needs the account that the customer's record names.
    ByPayment,    // cash, the card's bank or the customer's account, by the option
    // The credit invoice's choice: head_.cash decides between the cash account and the party,
    // whose id is already an account.
    CashOrParty,  // cash, else the party's account
    Party,        // the party's account
    Sales,        // the sales account
};

// What a screen writes beyond the cash bill's columns.
struct SaveKind {
    // The header's account and the debited one are kept apart because the return differs: its
    // header names the party, while its posting debits sales and credits the party.
    Account header;         // SP.Act1Id
    Account debited;        // File1
    Account credited;       // File2
    bool amountReceived;    // SP.AmtRct
    bool customer;          // SP.CNTId and SManId
    bool postingSalesman;   // File1.SManId
    bool tradeFields;       // DC, order, dispatch, freight and due days
    bool returnedBill;      // the returned bill's number and date, the footer tax type
    bool headerPosting;     // SP.File1Id
    bool partyOnStock;      // SF1.PartyId
    bool stockOptional;     // "Don't Update Stock"
    const char* lineCheck;  // the line's amount check
};

constexpr const char* kAmountZero = "Amount can not be zero.";
constexpr const char* kTotalZero = "Total Amount can not be zero.";

// One row a screen, in the order of RetailKind: the accounts of SP.Act1Id,
// of the posting's header and of its line; the amount received, customer,
// posting's salesman, trade fields, returned bill, SP.File1Id, party on the
// stock header and optional stock written or not; the line check's text.
using enum Account;
// clang-format off
constexpr SaveKind kSaveKinds[] = {
    {Cash,        Cash,        Sales, true,  true,  false, false, false, false, false, false, kAmountZero},
    {ByPayment,   ByPayment,   Sales, true,  true,  false, false, false, true,  false, false, kAmountZero},
    {CashOrParty, CashOrParty, Sales, false, true,  true,  true,  false, false, true,  true,  kTotalZero},
    {Party,       Sales,       Party, false, false, false, false, true,  false, true,  false, kAmountZero},
};
// clang-format on

const SaveKind& kindOf(RetailKind kind) {
    // The enum value is the index, so the rows must keep the order of RetailKind and a new kind
    // needs its row at the same place.
    return kSaveKinds[static_cast<int>(kind)];
}

// The parameters stand in the order callers most often need them, with defaults last; the result
// is built in the field order of RetailCheck, so the two orders differ.
RetailCheck refused(const QString& message, CheckFocus focus, int row = 0,
                    const QString& title = QStringLiteral("Validation message"),
                    int style = platform::vbInformation) {
    return {false, message, title, style, focus, row};
}

// Whether the posting takes an account from the party box: the party's own
// side, or the header's when the bill is not for cash.
bool postsToParty(const RetailBill& bill) {
    // True for the return, whose credited side is the party, and for a credit invoice not marked
    // as cash. The counter bill gives false even on credit, because its account comes from the
    // customer's record and is checked separately.
    const SaveKind& kind = kindOf(bill.kind);
    const auto party = [&bill](Account side) {
        return side == Account::Party || (side == Account::CashOrParty && !bill.header.cash);
    };
    return party(kind.debited) || party(kind.credited);
}

double cents(double value) {
    // Rounds to two decimals, halves away from zero: 104.126 becomes 104.13. It also clears the
    // binary remainder that a subtraction such as 100 - 99.87 leaves, so that 0.13 is stored.
    return std::round(value * 100) / 100;
}

QString stored(const QDate& date) {
    return platform::vb::StoredDate(date);
}

// Holds the state of one save. It keeps references to the bill and its document, so both must
// outlive it, and bill.doc must not be null. An object serves for one run, since out_ and row_
// collect the ids and the stage of that run.
class RetailSaver {
  public:
    explicit RetailSaver(const RetailBill& bill)
        : bill_(bill), kind_(kindOf(bill.kind)), doc_(*bill.doc), head_(bill.header) {}

    RetailSaveOutcome run();

  private:
    qint16 docId() const { return doc_.profile().docId; }
    // noStockUpdate counts only for the credit invoice, the one kind with stockOptional; the other
    // three move stock whatever the flag says.
    bool movesStock() const { return !(kind_.stockOptional && head_.noStockUpdate); }
    // The header and the line of the posting both take this figure, so the two sides cannot differ
    // by a rounding.
    double posted() const { return cents(bill_.roundNet); }

    db::Result writeAll();
    db::Result account(Account side, qint32* grpId, qint32* actId) const;
    RowColumns headerColumns(db::Result* result) const;
    db::Result writeStock();
    db::Result removeOldLines();
    db::Result writeLines();
    db::Result post();

    const RetailBill& bill_;
    const SaveKind& kind_;
    const TradeDocument& doc_;
    const TradeHeader& head_;
    // The link ids start from the saved bill's and are updated in place as the rows are written;
    // run puts them back when the save fails.
    RetailSaveOutcome out_;
    HeaderRow row_;
};

// Returns the new ids on success and the state before the save on failure. The stage stays at the
// step that was reached, so the caller can tell where it stopped.
RetailSaveOutcome RetailSaver::run() {
    // A new bill never reaches the rows of the bill shown before it.
    out_.links = bill_.newBill ? TradeLinks{} : bill_.links;
    db::Transaction transaction(kYear);
    db::Result r = transaction.begun();
    if (r) r = writeAll();
    if (r) r = transaction.commit();
    out_.spId = row_.spId;
    out_.docNo = row_.docNo;
    out_.deletedElsewhere = row_.deletedElsewhere;
    // The ids collected so far belong to rows that the rollback removes. Links and spId therefore
    // go back to what the bill came with, or to nothing for a new bill, so that a second attempt
    // does not update rows that are not there.
    if (!r) {
        transaction.rollback();
        out_.result = r;
        out_.links = bill_.newBill ? TradeLinks{} : bill_.links;
        out_.spId = bill_.newBill ? 0 : bill_.spId;
    }
    return out_;
}

// In the order of the counter's stages: header, stock header, lines with
// their batch entries and stock lines, posting, accounts link, stock link.
db::Result RetailSaver::writeAll() {
    // The stage is set before its step, so a failure leaves the number of the step that failed.
    out_.stage = 1;
    // Has to come first: it fills row_ with the id, prefix and number that the stock header,
    // lines, posting and links below are written with.
    if (db::Result r = OpenHeaderRow(docId(), head_, bill_.newBill, bill_.spId, &row_); !r)
        return r;
    db::Result r;
    const RowColumns columns = headerColumns(&r);
    // The columns are already built when the account lookup has failed, so the result is tested
    // before they reach the row.
    if (!r) return r;
    if (r = UpdateRow(QStringLiteral("SP"), QStringLiteral("SPId"), row_.spId, columns); !r)
        return r;
    out_.stage = 2;
    // The stock header goes before the lines, because both the removal of old stock lines and the
    // writing of new ones need its id.
    if (r = writeStock(); !r) return r;
    out_.stage = 3;
    if (r = removeOldLines(); !r) return r;
    if (r = writeLines(); !r) return r;
    out_.stage = 6;
    if (r = post(); !r) return r;
    // Built only after post has run, since it copies file1Id at this point; built earlier, it
    // would link the bill to an old or empty posting.
    const save_sql::LinkRow accounts{1, row_.spId, row_.spId, head_.docDate, out_.links.file1Id};
    out_.stage = 7;
    if (r = save_sql::WriteLink(accounts, &out_.links.actLinkId); !r) return r;
    const save_sql::LinkRow stock{2, row_.spId, row_.spId, head_.docDate, out_.links.sf1Id};
    out_.stage = 9;
    return save_sql::WriteLink(stock, &out_.links.stkLinkId);
}

// Cash and sales have fixed accounts and groups and need no read. Otherwise the account is chosen
// first and its group looked up: a counter bill by card takes cardActId, one on credit the account
// of the customer, and the remaining sides take partyId as it is.
db::Result RetailSaver::account(Account side, qint32* grpId, qint32* actId) const {
    const bool cash = (side == Account::ByPayment && bill_.pay == Payment::Cash) ||
                      (side == Account::CashOrParty && head_.cash) || side == Account::Cash;
    if (cash || side == Account::Sales) {
        *grpId = cash ? kTradeCashGroup : kSalesGroup;
        *actId = cash ? kTradeCashAccount : kSalesAccount;
        return {};
    }
    if (side == Account::ByPayment)
        *actId = bill_.pay == Payment::Card ? bill_.cardActId : CustomerAccount(head_.partyId);
    else
        *actId = head_.partyId;
    db::Result r;
    *grpId = save_sql::GroupOfAccount(*actId, &r);
    return r;
}

// Builds one full set of columns for every screen. A field the screen does not have gets a neutral
// value instead of being left out, so a bill saved again keeps no old content there. A failed
// account lookup is reported through result.
RowColumns RetailSaver::headerColumns(db::Result* result) const {
    const core::WorkingContext& c = core::ctx();
    const core::FooterBoxes& f = doc_.footer;
    qint32 grpId = 0, actId = 0;
    *result = account(kind_.header, &grpId, &actId);
    const QString today = stored(core::Today());
    // Null texts are swapped for this one, because Qt binds a null QString as SQL NULL.
    const QString empty("");
    RowColumns columns{
        {"NewId", c.intNewId},
        {"OldId", c.intOldId},
        {"DocId", docId()},
        {"DocDate", stored(head_.docDate)},
        {"Grp1Id", grpId},
        {"Act1Id", actId},
        {"Grp2Id", kSalesGroup},
        {"Act2Id", kSalesAccount},
        {"CNTId", kind_.customer ? head_.partyId : 0},
        {"SManId", kind_.customer ? bill_.salesmanId : 0},
        {"VehNo", empty},
        {"LRNo", empty},
        {"IssDate", today},
        {"RemvDate", today},
        {"LRDate", today},
        {"DiscRate", f.num(core::fbDiscRate)},
        {"DiscVal", f.num(core::fbDiscVal)},
        {"STaxRate", f.num(core::fbSTaxRate)},
        {"STaxVal", f.num(core::fbSTaxVal)},
        {"AddOthRate", f.num(core::fbAORate)},
        {"AddOthVal", f.num(core::fbAOVal)},
        {"LessOthRate", f.num(core::fbLORate)},
        {"LessOthVal", f.num(core::fbLOVal)},
        {"AmtRct", kind_.amountReceived ? bill_.amountReceived : 0.0},
        {"RoundUp", cents(bill_.roundNet - bill_.net)},
        {"IssTime", "00:00"},
        {"RemvTime", "00:00"},
        {"DocRmk", head_.narration.isNull() ? empty : head_.narration},
        {"UpStk", movesStock() ? "1" : "2"},
        {"SttsId", c.strSttsId},
    };
    // File1Id is cleared here and set again by post for the counter bill, so this update has to
    // run before the posting.
    for (const char* zero :
         {"SurRate", "SurVal", "TOTRate", "TOTVal", "File1Id", "LinkId", "DCGRN"})
        columns << qMakePair(QString::fromLatin1(zero), QVariant(0));
    const bool trade = kind_.tradeFields;
    // A field that is not written on this screen, or whose text is null, is stored as empty.
    const auto text = [&](const char* column, const QString& value, bool written) {
        columns << qMakePair(QString::fromLatin1(column),
                             QVariant(written && !value.isNull() ? value : empty));
    };
    // A date that is not written on this screen is stored as today's date.
    const auto date = [&](const char* column, const QDate& value, bool written) {
        columns << qMakePair(QString::fromLatin1(column),
                             QVariant(written ? stored(value) : today));
    };
    text("DueDays", head_.dueDays, trade);
    text("DcNo", head_.dcNo, trade);
    date("DcDate", head_.dcDate, trade);
    text("PONo", head_.orderNo, trade);
    date("PODate", head_.orderDate, trade);
    text("DispThrough", head_.dispThrough, trade);
    text("DispDocNo", head_.dispDocNo, trade);
    date("DispDocDate", head_.dispDocDate, trade);
    text("Destination", head_.destination, trade);
    text("TermsDelevary", head_.termsDelevary, trade);
    text("BillNo", head_.billNo, kind_.returnedBill);
    date("BillDate", head_.billDate, kind_.returnedBill);
    text("STaxType", QString::number(head_.taxType), kind_.returnedBill);
    // One column serves two uses: the credit invoice stores its dispatch text, the cash and
    // counter bills their add-other remark, and the return leaves it empty. Printing a saved bill
    // reads the remark back from here.
    text("TPTName", trade ? head_.dispThrough : bill_.addOtherRemark, !kind_.returnedBill);
    columns << qMakePair(QStringLiteral("FreightVal"), QVariant(trade ? head_.freightVal : 0.0));
    // "To Pay" is stored as "1" and "Paid" as "2". Any other text on the credit invoice leaves
    // FreightType out of the update, so the row keeps the value it has.
    if (!trade) {
        columns << qMakePair(QStringLiteral("FreightType"), QVariant(empty));
    } else if (head_.freightType == QLatin1String("To Pay") ||
               head_.freightType == QLatin1String("Paid")) {
        const char* type = head_.freightType == QLatin1String("Paid") ? "2" : "1";
        columns << qMakePair(QStringLiteral("FreightType"), QVariant(QLatin1String(type)));
    }
    return columns;
}

// The stock header, or none when the bill moves no stock (then any
// movement of an earlier save goes and the stock link points to 0).
db::Result RetailSaver::writeStock() {
    if (!movesStock()) return DeleteStock(&out_.links.sf1Id);
    StockHeader header;
    header.docId = docId();
    header.docPref = row_.docPref;
    header.docNo = row_.docNo;
    header.docDate = head_.docDate;
    // The credit invoice and the return put their account on the stock header. On the other two
    // partyId is a contact and not an account, so the fixed value is written instead.
    header.partyId = kind_.partyOnStock ? head_.partyId : 1;
    header.writesStatus = true;
    if (db::Result r = WriteStockHeader(header, &out_.links.sf1Id); !r) return r;
    // The bill's stock is linked to no other document.
    return Run(kYear, QStringLiteral("Update SF1 set LinkId = 0 where SF1Id = ?"),
               {out_.links.sf1Id});
}

// A saved bill's lines are deleted and written anew, not matched one by one, so lines that were
// removed, added or moved need no special care. Batch entries go with them, and stock lines only
// when there is a stock header to find them by.
db::Result RetailSaver::removeOldLines() {
    if (bill_.newBill) return {};
    for (const char* sql :
         {"Delete from SPDet where SPId = ?", "Delete from PrdEntDet where SPId = ?"})
        if (db::Result r = Run(kYear, QLatin1String(sql), {row_.spId}); !r) return r;
    if (out_.links.sf1Id <= 0) return {};
    return Run(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {out_.links.sf1Id});
}

db::Result RetailSaver::writeLines() {
    LineWriting how;
    how.retail = true;
    // Under code style "2" each line also gets a batch row with its code, quantity, unit and rate.
    // It is written after the line because it carries the line's new id, spDetId; an error
    // returned here is passed to the line writer.
    if (bill_.codeStyle == QLatin1String("2"))
        how.afterLine = [this](int row, qint64 spDetId) {
            out_.stage = 4;
            return WriteBatchRow({docId(), row_.spId, spDetId, head_.docDate, row_.docPref,
                                  row_.docNo, doc_.cell(row, fCode), doc_.num(row, fQty),
                                  static_cast<qint32>(doc_.num(row, fUnitId)),
                                  doc_.num(row, fRate)});
        };
    return WriteTradeLines(doc_, row_.spId, out_.links.sf1Id, how);
}

// The posting: the debited account takes the rounded net, the one credited
// gives it; it must balance.
db::Result RetailSaver::post() {
    // The two zeros are the group and account, filled in by the next statement. For a rounded net
    // of 100 a cash bill debits cash 100 and credits sales 100; a return debits sales 100 and
    // credits the party 100.
    PostingHeader header{docId(), row_.docPref,        row_.docNo, head_.docDate, 0,
                         0,       QStringLiteral("1"), posted()};
    if (db::Result r = account(kind_.debited, &header.grpId, &header.actId); !r) return r;
    // Gives the posting's id, which the salesman, the bill's File1Id and the credited line below
    // depend on.
    if (db::Result r = WritePostingHeader(header, &out_.links.file1Id); !r) return r;
    const qint32 file1Id = out_.links.file1Id;
    if (kind_.postingSalesman)
        if (db::Result r = UpdateRow(QStringLiteral("File1"), QStringLiteral("File1Id"), file1Id,
                                     {{QStringLiteral("SManId"), bill_.salesmanId}});
            !r)
            return r;
    if (kind_.headerPosting)
        if (db::Result r = UpdateRow(QStringLiteral("SP"), QStringLiteral("SPId"), row_.spId,
                                     {{QStringLiteral("File1Id"), file1Id}});
            !r)
            return r;
    qint32 grpId = 0, actId = 0;
    if (db::Result r = account(kind_.credited, &grpId, &actId); !r) return r;
    // A credited party occurs only on the return, which has its own form of posting line; the
    // sales screens credit the sales account with PostFile2.
    if (kind_.credited == Account::Party) return PostReturnLine(file1Id, actId, posted());
    return PostFile2(file1Id, actId, posted(), {});
}

}  // namespace

// The tests run from the header through the lines to the totals, and the first that fails decides
// the message and where the cursor goes. Nothing is written, but the account tests look up current
// data, so the answer holds for the moment of the call.
RetailCheck CheckRetailBill(const RetailBill& bill) {
    const SaveKind& kind = kindOf(bill.kind);
    const TradeDocument& doc = *bill.doc;
    const bool counter = bill.kind == RetailKind::Counter;
    // A counter bill paid by cash or card may have no customer; on credit, and on the other three
    // screens, a party is required.
    if ((!counter || bill.pay == Payment::Credit) && bill.header.partyId <= 0)
        return refused(QStringLiteral("Please select the party."), CheckFocus::Party);
    // A party whose account was removed meanwhile would take its line to an
    // account no ledger shows.
    if (postsToParty(bill) && !trade::IsAccount(bill.header.partyId))
        return refused(QStringLiteral("Please select the party."), CheckFocus::Party);
    // The card's bank account is debited with the bill, so without one the posting would have no
    // account. The user can't mend this on the bill, hence no focus.
    if (counter && bill.pay == Payment::Card && bill.cardActId <= 0)
        return refused(QStringLiteral("Bank account for Credit Card not defined.\nPlease define "
                                      "the Bank"),
                       CheckFocus::None, 0, QStringLiteral("Validation Message"));
    // Credit goes on the account the customer's master row names; one that
    // names none, or an account since removed, would post to nothing.
    if (counter && bill.pay == Payment::Credit &&
        !trade::IsAccount(CustomerAccount(bill.header.partyId)))
        return refused(QStringLiteral("The account of this customer is not found.\nPlease define "
                                      "the customer's account in the customer master."),
                       CheckFocus::Party, 0, QStringLiteral("Validation Message"));
    if (!bill.docNoTyped)
        return refused(QStringLiteral("Please enter the document number."), CheckFocus::DocNo);
    const int lines = TradeLineCount(doc);
    if (lines <= 0)
        return refused(QStringLiteral("Please select at least one product."), CheckFocus::Grid);
    // Rows count from 1, and the refused row is passed on so that the grid can go to it. A
    // negative amount is refused like a zero one.
    for (int row = 1; row <= lines; ++row)
        if (doc.num(row, fAmount) <= 0)
            return refused(QLatin1String(kind.lineCheck), CheckFocus::Grid, row,
                           QStringLiteral("Validation Message"));
    if (bill.gross <= 0)
        return refused(QStringLiteral("The gross value of voucher is zero."), CheckFocus::Grid);
    // Tested apart from the gross because a discount can bring a positive gross down to zero:
    // gross 100 less 100 leaves nothing to post.
    if (bill.net <= 0) return refused(QStringLiteral("The net value is zero."), CheckFocus::Grid);
    // Only the credit invoice has a due date; one equal to the document date is accepted.
    if (kind.tradeFields && bill.header.dueDate < bill.header.docDate)
        return refused(QStringLiteral("The due date should be greather than or equal to document "
                                      "date"),
                       CheckFocus::DueDate);
    return {};
}

// The saver is a temporary that lives until run has returned, so its references to the bill stay
// valid throughout.
RetailSaveOutcome SaveRetailBill(const RetailBill& bill) {
    return RetailSaver(bill).run();
}

}  // namespace sales::retail
