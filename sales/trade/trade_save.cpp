/*
 * Saves a trade document in one transaction of the year database, from its SP header to its
 * accounts posting. SaveTradeDoc turns away a request without a document and gives the rest to a
 * TradeSaver, which starts from the request's ids and lets the steps put new keys into out_ as
 * rows are created. The header comes first because stock, lines, posting and links refer to its
 * key, prefix or number. The first failing step ends the run, and the caller gets its result with
 * the ids as they were shown.
 */
#include "sales/trade/trade_save.h"

#include <QVariantList>

#include "core/context.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"
#include "sales/trade/trade_posting.h"
#include "sales/trade/trade_save_rows.h"

namespace sales::trade {

namespace db = platform::db;
using save_sql::Run;

namespace {

const QString kYear = QLatin1String(db::cnYear);

// One object carries one save. The request and its document are held by reference and must outlive
// it. out_.spId, out_.docNo and docPref_ are set by openHeader and must not be read before it has
// run.
class TradeSaver {
  public:
    // Dereferences request.doc at once, so a null document has to be refused before construction.
    explicit TradeSaver(const TradeSaveRequest& request)
        : req_(request), doc_(*request.doc), head_(request.header) {}

    TradeSaveOutcome run();

  private:
    TradeKind kind() const { return doc_.kind(); }
    qint16 docId() const { return doc_.profile().docId; }
    double net() const { return platform::vb::Val(doc_.totals.net); }
    // The account an invoice is debited to. A cash invoice uses the cash account even when a party
    // is entered; the stock header still takes head_.partyId.
    qint32 invoiceParty() const { return head_.cash ? kTradeCashAccount : head_.partyId; }

    db::Result writeAll();
    db::Result openHeader();
    db::Result writeStock();
    db::Result removeOldLines();
    TradeComponents components() const;
    db::Result postInvoice();
    db::Result runBillWise();
    db::Result postReturn();
    db::Result writeReturnLink();
    db::Result writeLink(int engnId, qint32 target, qint64* linkId);

    const TradeSaveRequest& req_;
    const TradeDocument& doc_;
    const TradeHeader& head_;
    TradeSaveOutcome out_;
    QString docPref_;
};

TradeSaveOutcome TradeSaver::run() {
    out_.links = req_.links;
    db::Transaction transaction(kYear);
    db::Result r = transaction.begun();
    if (r) r = writeAll();
    if (r) r = transaction.commit();
    // Keys handed out during the run name rows that the rollback removes, so the outcome gets the
    // request's ids back and a new document returns to 0. deletedElsewhere stays set, so that the
    // caller can tell that case apart.
    if (!r) {
        transaction.rollback();
        out_.result = r;
        out_.links = req_.links;
        out_.spId = req_.newDoc ? 0 : req_.spId;
    }
    return out_;
}

// writeStock has to precede both line steps because it settles out_.links.sf1Id: the key of a kept
// or new SF1 row, or 0 for an invoice without stock, which then gets no SF2 rows. Old lines go
// before new ones are added, or an edited document would hold both sets.
db::Result TradeSaver::writeAll() {
    if (db::Result r = openHeader(); !r) return r;
    if (db::Result r = WriteTradeHeader(req_, out_.spId); !r) return r;
    if (db::Result r = writeStock(); !r) return r;
    if (db::Result r = removeOldLines(); !r) return r;
    if (db::Result r = WriteTradeLines(doc_, out_.spId, out_.links.sf1Id); !r) return r;
    switch (kind()) {
        case TradeKind::Invoice:
            if (db::Result r = postInvoice(); !r) return r;
            return writeLink(2, out_.links.sf1Id, &out_.links.stkLinkId);
        case TradeKind::Return:
            if (db::Result r = postReturn(); !r) return r;
            return writeLink(2, out_.links.sf1Id, &out_.links.stkLinkId);
        case TradeKind::Challan:
            return writeLink(2, out_.links.sf1Id, &out_.links.stkLinkId);
        case TradeKind::Quotation:
            return WriteQuotationTerms(out_.spId, req_.terms);
    }
    return {};
}

db::Result TradeSaver::openHeader() {
    HeaderRow row;
    const db::Result r = OpenHeaderRow(docId(), head_, req_.newDoc, req_.spId, &row);
    // Copied before the result is looked at, since deletedElsewhere must reach the outcome on
    // failure too.
    out_.deletedElsewhere = row.deletedElsewhere;
    out_.spId = row.spId;
    docPref_ = row.docPref;
    out_.docNo = row.docNo;
    return r;
}

// The stock header: the invoice's unless it moves no stock (then any
// movement of an earlier save goes), the return's and the challan's always,
// the quotation none.
db::Result TradeSaver::writeStock() {
    if (kind() == TradeKind::Quotation) return {};
    if (kind() == TradeKind::Invoice && head_.noStockUpdate) return DeleteStock(&out_.links.sf1Id);
    StockHeader header;
    header.docId = docId();
    header.docPref = docPref_;
    header.docNo = out_.docNo;
    header.docDate = head_.docDate;
    header.partyId = head_.partyId;
    header.writesStatus = kind() == TradeKind::Invoice;
    return WriteStockHeader(header, &out_.links.sf1Id);
}

// An edited document's lines are written again whole.
db::Result TradeSaver::removeOldLines() {
    if (req_.newDoc) return {};
    if (db::Result r = Run(kYear, QStringLiteral("Delete from SPDet where SPId = ?"), {out_.spId});
        !r)
        return r;
    // After DeleteStock the id is 0 and the SF2 rows are already gone.
    if (kind() == TradeKind::Quotation || out_.links.sf1Id <= 0) return {};
    return Run(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {out_.links.sf1Id});
}

// Fills in values only; the account ids stay 0 until FindComponentAccounts has run.
TradeComponents TradeSaver::components() const {
    TradeComponents c;
    c.disc = doc_.footer.num(core::fbDiscVal);
    c.tax = doc_.footer.num(core::fbSTaxVal);
    c.addOth = doc_.footer.num(core::fbAOVal);
    c.lessOth = doc_.footer.num(core::fbLOVal);
    return c;
}

db::Result TradeSaver::postInvoice() {
    TradeComponents parts = components();
    if (db::Result r = FindComponentAccounts(docId(), head_.docDate, head_.taxType, &parts); !r)
        return r;
    // Starts as a cash posting on the debit side; a credit invoice replaces group and account
    // below.
    PostingHeader header{docId(),         docPref_,          out_.docNo,          head_.docDate,
                         kTradeCashGroup, kTradeCashAccount, QStringLiteral("1"), net()};
    if (!head_.cash) {
        db::Result r;
        header.grpId = save_sql::GroupOfAccount(head_.partyId, &r);
        if (!r) return r;
        header.actId = head_.partyId;
    }
    if (db::Result r = WritePostingHeader(header, &out_.links.file1Id); !r) return r;
    // Needs the File1 key, so it follows the posting header. A failure here still ends the whole
    // save.
    if (db::Result r = db::inSavepoint(kYear, [this] { return runBillWise(); }); !r) return r;
    // With a net of 1060, a discount of 40 and a tax of 100, both on accounts of their own, the
    // sales line is 1060 + 40 - 100 = 1000. Debits of 1060 + 40 then equal credits of 1000 + 100.
    if (db::Result r = PostFile2(out_.links.file1Id, head_.salesActId,
                                 InvoiceSalesAmount(net(), parts), parts);
        !r)
        return r;
    return writeLink(1, out_.links.file1Id, &out_.links.actLinkId);
}

// The party's bill-wise record of the invoice, through the adjustment
// dialog; a cash invoice takes no part.
db::Result TradeSaver::runBillWise() {
    // Runs for cash invoices as well, with the cash account as VXActId.
    const core::WorkingContext& c = core::ctx();
    account_masters::BillWiseStep step;
    account_masters::BillAdjDocument& d = step.doc;
    d.VXCon = kYear;
    d.VXNewId = c.intNewId;
    d.VXOldId = c.intOldId;
    d.VXActId = invoiceParty();
    d.SvActEff = QStringLiteral("1");
    d.LocId = c.intLocId;
    d.VXDocId = docId();
    d.VXDocPref = docPref_;
    d.VXDocNo = static_cast<qint32>(out_.docNo);
    d.VXDocDate = head_.docDate;
    d.VXDueDate = head_.dueDate;
    d.VXActEff = QStringLiteral("2");
    d.VXFile1Id = out_.links.file1Id;
    d.VXAmt = net();
    step.newDoc = req_.newDoc;
    // The account before editing, which differs from VXActId when the invoice has changed party.
    step.earlierPartyId = req_.shownActId;
    return account_masters::SaveBillWiseStep(step);
}

// The return posts its whole net (the sales account debited, the party
// credited) and each component in a journal voucher of its own.
db::Result TradeSaver::postReturn() {
    TradeComponents parts = components();
    if (db::Result r = FindComponentAccounts(docId(), head_.docDate, head_.taxType, &parts); !r)
        return r;
    db::Result r;
    // The group lookup inside the initializer reports through r, so r must be tested before the
    // header is used.
    const PostingHeader header{docId(),
                               docPref_,
                               out_.docNo,
                               head_.docDate,
                               save_sql::GroupOfAccount(head_.salesActId, &r),
                               head_.salesActId,
                               QStringLiteral("1"),
                               net()};
    if (!r) return r;
    if (db::Result w = WritePostingHeader(header, &out_.links.file1Id); !w) return w;
    if (db::Result w = PostReturnLine(out_.links.file1Id, head_.partyId, net()); !w) return w;
    if (db::Result w = writeReturnLink(); !w) return w;
    const ReturnVoucherDoc voucherDoc{out_.spId, docPref_, out_.docNo, head_.docDate,
                                      head_.salesActId};
    return PostReturnJV(voucherDoc, parts, &out_.links);
}

// The return's own accounts link is the one that names its posting.
db::Result TradeSaver::writeReturnLink() {
    db::Result r;
    // Replaces the id that came with the request. The lookup needs the File1 key, hence its place
    // after WritePostingHeader.
    out_.links.actLinkId =
        save_sql::Scalar(kYear,
                         QStringLiteral("Select MdlDefMId from MdlsDefM where MdlId = 2 And "
                                        "EngnId = 1 And MdlFrTrnId = ? And EngnFrTrnId = ?"),
                         {out_.spId, out_.links.file1Id}, &r)
            .toLongLong();
    if (!r) return r;
    return writeLink(1, out_.links.file1Id, &out_.links.actLinkId);
}

// engnId 1 links the document to its File1 posting, 2 to its SF1 stock header.
db::Result TradeSaver::writeLink(int engnId, qint32 target, qint64* linkId) {
    return save_sql::WriteLink({engnId, out_.spId, out_.spId, head_.docDate, target}, linkId);
}

}  // namespace

TradeSaveOutcome SaveTradeDoc(const TradeSaveRequest& request) {
    if (!request.doc) {
        TradeSaveOutcome outcome;
        db::DbError error;
        error.description = QStringLiteral("There is no document to save.");
        outcome.result = error;
        return outcome;
    }
    TradeSaver saver(request);
    return saver.run();
}

}  // namespace sales::trade
