/*
 * Recomputes saved sales documents from their stored rates and quantities and writes back the
 * figures that changed. RecalcDocuments reads the options, card accounts and documents once, and
 * RecalcRun takes them through transactions of limited size with a savepoint for each document.
 * Within a savepoint DocumentRecalc works through lines, stock, header, payments and posting in
 * that order. A document that fails is undone alone and counted. Documents needing bill-wise
 * adjustment come back in the outcome and are handled afterwards by AdjustListedDocuments.
 */
#include "utilities/recalculation.h"

#include <QSqlQuery>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <memory>
#include <vector>

#include "core/bill_rounding.h"
#include "core/company_options.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/payment_accounts.h"
#include "core/posting_balance.h"
#include "core/query_helpers.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/db.h"
#include "platform/failure_log.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "sales/bill_posting.h"
#include "sales/packed_texts.h"
#include "sales/trade/trade_kinds.h"
#include "sales/trade/trade_posting.h"
#include "utilities/recalc_bill_wise.h"
#include "utilities/step_failure.h"

namespace utilities {

namespace db = platform::db;

namespace {

const QString kRecalcYear = QLatin1String(db::cnYear);
const QString kRecalcInfoTitle = QStringLiteral("Informative message");
const QString kSavingMain = QStringLiteral("(Saving main) ");
// Documents per commit of the run's transaction.
constexpr int kRecalcBatch = 300;

// Rounds by writing the amount with two decimals and reading the text back, so the sums here
// follow FmtAmt's rounding and agree with each other.
double recalcAmount2(double value) {
    return core::FmtAmt(value, 2).toDouble();
}

// The result goes straight into the SQL text, which integers allow. An empty list would give "in
// ()", so RecalcDocuments returns before coming here.
QString recalcKindList(const QList<int>& kinds) {
    QStringList ids;
    for (int kind : kinds) ids << QString::number(kind);
    return ids.join(QLatin1Char(','));
}

// ---- The company's options ---------------------------------------------

void warnEntryFormOptions() {
    // These messages inform and stop nothing. The tax option read in ReadRecalcOptions is what can
    // refuse the run.
    const core::WorkingContext& c = core::ctx();
    const QString ext1 =
        core::GetScalar(QLatin1String(db::cnSet),
                        QStringLiteral("Select Ext1 from FormDef where FormName = 'frmSalBilNew' "
                                       "and NewId = ? and OldId = ?"),
                        {c.intNewId, c.intOldId})
            .toString();
    const QString menu = QStringLiteral("Please go the menu 'Utilities\\Entry Form Settings' and ");
    const QString discount = menu + QStringLiteral("select 'Discount options'");
    if (core::OptionNumberAt(ext1, 2) < 1)
        platform::MsgBox(
            QStringLiteral("You have not defined that how the discount is to be calculated.") +
                discount,
            platform::vbInformation, kRecalcInfoTitle);
    if (core::OptionNumberAt(ext1, 4) <= 0)
        platform::MsgBox(
            QStringLiteral("You had not defined where you want tax, in footer or in products.") +
                discount,
            platform::vbInformation, kRecalcInfoTitle);
    if (core::OptionNumberAt(ext1, 5) == 0)
        platform::MsgBox(QStringLiteral("You have not defined Free Qty should be given or not.") +
                             menu + QStringLiteral("select 'Free Qty Option'"),
                         platform::vbInformation, kRecalcInfoTitle);
    if (core::OptionNumberAt(ext1, 10) == 0)
        platform::MsgBox(QStringLiteral("You have not defined Exempted Rate should be or not.") +
                             QStringLiteral("Please go the menu 'Utlities\\Entry Form Settings' "
                                            "and select 'Exempted Rate Option'"),
                         platform::vbInformation, kRecalcInfoTitle);
}

// ---- What the run reads once -------------------------------------------

// The card accounts by the date from which each applies, read once.
class CardAccounts {
  public:
    // at() depends on this order: dates ascending, and for equal dates the later ActDef2Id last.
    // Dates are cut to their first ten characters so that they compare with ISO days.
    db::Result load(qint16 newId) {
        QSqlQuery q;
        const db::Result r =
            db::select(QLatin1String(db::cnMst),
                       QStringLiteral("Select CrdDate, CrdActId1 from ActDef2 "
                                      "where NewId = ? order by CrdDate, ActDef2Id"),
                       {newId}, &q);
        while (r && q.next()) rows_.push_back({q.value(0).toString().left(10), q.value(1).toInt()});
        return r;
    }
    // The last row whose date is not after the day wins, since ISO dates sort as text. With
    // account 7 from 2024-04-01 and 9 from 2024-10-01, 2024-09-30 gives 7; a day before the first
    // row gives 0.
    qint32 at(const QDate& date) const {
        const QString day = date.toString(Qt::ISODate);
        qint32 account = 0;
        for (const auto& [from, actId] : rows_)
            if (from <= day) account = actId;
        return account;
    }

  private:
    std::vector<std::pair<QString, qint32>> rows_;
};

struct RunSettings {
    int taxOption = 0;
    // Empty when rates stay as stored; never holds 0, which RateChangeOf turns into empty.
    std::optional<double> rateChange;
    CardAccounts cards;
    qint32 giftVoucherActId = 0;
};

// ---- One document ------------------------------------------------------

struct Document {
    qint32 spId = 0;
    qint16 docId = 0;
    QDate docDate;
    QString docPref;
    qint32 docNo = 0;
    qint32 actId = 0;
    QString tptName;
    RecalcHeaderRates rates;
    // Overwritten by DocumentRecalc::run with the scaled amounts, while storedPay keeps what was
    // read so that writeHeader can tell whether anything changed.
    RecalcPayments pay;
    double returnAmt = 0;
    RecalcHeaderValues stored;
    RecalcPayments storedPay;
    int taxType = 1;  // STaxType
    qint32 salesActId = 0;
    QString dueDays;
};

// documentOf reads these 27 columns by position, 0 to 26, so a column added in the middle shifts
// the indexes there.
const char* const kDocumentColumns =
    "SPId, DocId, DocDate, DocPref, DocNo, Act1Id, TPTName, DiscRate, STaxRate, AddOthRate, "
    "TOTRate, LessOthRate, PayCash, PayCard, PayCredit, PayCheque, PayGV, ReturnAmt, DiscVal, "
    "STaxVal, AddOthVal, TOTVal, LessOthVal, RoundUp, STaxType, Act2Id, DueDays";

Document documentOf(const QSqlQuery& q) {
    auto num = [&q](int col) { return q.value(col).toDouble(); };
    Document d;
    d.spId = q.value(0).toInt();
    d.docId = static_cast<qint16>(q.value(1).toInt());
    d.docDate = platform::vb::ParseStoredDate(q.value(2).toString()).date();
    d.docPref = q.value(3).toString();
    d.docNo = q.value(4).toInt();
    d.actId = q.value(5).toInt();
    d.tptName = q.value(6).toString();
    d.rates = {num(7), num(8), num(9), num(10), num(11)};
    d.pay = {num(12), num(13), num(14), num(15), num(16)};
    d.storedPay = d.pay;
    d.returnAmt = num(17);
    // The two zeros stand for the net figures, which are not among the columns read and which
    // writeHeader does not compare.
    d.stored = {num(18), num(19), num(20), num(21), num(22), 0, 0, num(23)};
    d.taxType = q.value(24).toInt();
    d.salesActId = q.value(25).toInt();
    d.dueDays = q.value(26).toString();
    return d;
}

db::Result selectDocuments(const RecalcRequest& request, QList<Document>* documents) {
    const core::WorkingContext& c = core::ctx();
    QString sql =
        QStringLiteral("Select %1 from SP where NewId = ? and OldId = ? and DocId in (%2)")
            .arg(QLatin1String(kDocumentColumns), recalcKindList(request.kinds));
    QVariantList values{c.intNewId, c.intOldId};
    if (request.dateRange) {
        // The day after the last one is excluded, so times within the last day are kept: a range
        // to 31 March asks for dates before 1 April.
        sql += QStringLiteral(" and DocDate >= ? and DocDate < ?");
        values << request.from.toString(Qt::ISODate) << request.to.addDays(1).toString(Qt::ISODate);
    }
    sql += QStringLiteral(" order by SPId");
    QSqlQuery q;
    const db::Result r = db::select(kRecalcYear, sql, values, &q);
    while (r && q.next()) documents->append(documentOf(q));
    return r;
}

// The statements every document runs, prepared once per run.
struct Statements {
    db::RowStatement lines{kRecalcYear,
                           QStringLiteral("Select SPDetId, Rate, Qty, Disc1Rate, STRate, "
                                          "Disc1Val, STVal from SPDet where SPId = ? "
                                          "order by SPDetId")};
    db::RowStatement writeLine{
        kRecalcYear,
        QStringLiteral("Update SPDet set Rate = ?, Disc1Val = ?, STVal = ? where SPDetId = ?")};
    // The posting and the stock movement of a document, with the movement's party.
    db::RowStatement links{kRecalcYear,
                           QStringLiteral("Select m.EngnId, m.EngnFrTrnId, s.PartyId from MdlsDefM "
                                          "m left join SF1 s on m.EngnId = 2 and s.SF1Id = "
                                          "m.EngnFrTrnId where m.MdlId = ? and m.MdlFrTrnId = ? "
                                          "and m.EngnId in (1, 2) order by m.MdlDefMId")};
    db::RowStatement stockLines{kRecalcYear,
                                QStringLiteral("Select SF2Id, Rate from SF2 where SF1Id = ?")};
    db::RowStatement writeStockRate{kRecalcYear,
                                    QStringLiteral("Update SF2 set Rate = ? where SF2Id = ?")};
    db::RowStatement writeParty{kRecalcYear,
                                QStringLiteral("Update SF1 set PartyId = ? where SF1Id = ?")};
    db::RowStatement returnLink{kRecalcYear,
                                QStringLiteral("Select LinkId from File1 where File1Id = ?")};
    // The values bound in writeHeader follow this order: five computed values, the rounding, five
    // payments and the id.
    db::RowStatement writeHeader{
        kRecalcYear,
        QStringLiteral("Update SP set DiscVal = ?, STaxVal = ?, AddOthVal = ?, TOTVal = ?, "
                       "LessOthVal = ?, RoundUp = ?, PayCash = ?, PayCard = ?, PayCredit "
                       "= ?, PayCheque = ?, PayGV = ? where SPId = ?")};

    // Gives the first statement that failed to prepare. A statement added to this struct has to
    // join the list, or its failure shows only in the middle of a run.
    db::Result prepared() const {
        for (const db::RowStatement* s : {&lines, &writeLine, &links, &stockLines, &writeStockRate,
                                          &writeParty, &returnLink, &writeHeader})
            if (!s->prepared()) return s->prepared();
        return {};
    }
};

struct LineTotals {
    double lines = 0, gross = 0, disc = 0, tax = 0;
};

struct StoredLine {
    qint64 id = 0;
    double rate = 0, qty = 0, disc1Rate = 0;
    // A variant because a line may have no tax rate; RecalcLine counts Null as 0.
    QVariant stRate;
    double disc1Val = 0, stVal = 0;
};

// Figures that differ by a millionth or less count as equal, so floating-point noise causes no
// write.
bool differs(double a, double b) {
    return std::fabs(a - b) > 0.000001;
}

// Serves all documents of a run one after another. totals_ is the state it carries between its own
// steps and is valid for the document in hand.
class DocumentRecalc {
  public:
    DocumentRecalc(Statements& s, const RunSettings& settings, const RecalcProgress& progress,
                   RecalcBillWise& billWise)
        : s_(s), settings_(settings), progress_(progress), billWise_(billWise) {}

    // The order is fixed by what each step needs: line totals feed the header, the header's net
    // feeds the payments, and these feed the posting. The first failure is returned at once, and
    // the caller's savepoint undoes what was already written.
    db::Result run(Document& d) {
        if (db::Result r = recalcLines(d); !r) return r;
        Links links;
        if (db::Result r = findLinks(d, &links); !r) return r;
        if (db::Result r = changeStockRates(links.sf1Id); !r) return r;
        // For DocId 2 tax and net start from the gross before line discount and tax; for the rest
        // they start from the line values.
        const double base = d.docId == 2 ? totals_.gross : totals_.lines;
        const RecalcHeaderValues values =
            RecalcHeader(totals_.lines, base, d.rates, core::ctx().intNewId);
        if (db::Result r = moveStockParty(d, links); !r) return r;
        const qint32 file1Id = links.file1Id;
        double returned = 0;
        // Asked for when there is a posting to carry the refund; otherwise the payments cover the
        // whole net.
        if (file1Id > 0 && sales::DocumentPosts(d.docId))
            if (db::Result r = returnedWith(d, file1Id, &returned); !r) return r;
        // Payments cover what the customer owes after the goods handed back: a net of 1000 with
        // 200 returned scales them to 800, and a larger return stops at 0.
        d.pay = ScalePayments(d.pay, std::max(0.0, recalcAmount2(values.net - returned)));
        if (db::Result r = writeHeader(d, values); !r) return r;
        if (progress_.lines) progress_.lines(1, 1);
        if (file1Id <= 0) return {};
        // Tested before DocumentPosts, because this kind has a posting routine of its own.
        if (isTradeInvoice(d.docId))
            return sales::trade::RepostTradeInvoice(tradeInvoiceOf(d, values), file1Id, billWise_);
        if (!sales::DocumentPosts(d.docId)) return {};
        return sales::RepostCounterDocument(postingOf(d, values, returned), file1Id, billWise_);
    }

  private:
    int mdlId(const Document& d) const { return d.docId == 2 ? 3 : 2; }

    // Collects the lines before any is rewritten, so the reading statement is finished when
    // recalcLines updates the same table.
    db::Result readLines(const Document& d, std::vector<StoredLine>* lines) {
        db::Result r = s_.lines.run({d.spId});
        for (; r && s_.lines.hasRow(); s_.lines.next()) {
            StoredLine l;
            l.id = static_cast<qint64>(s_.lines.number(0));
            l.rate = s_.lines.number(1);
            l.qty = s_.lines.number(2);
            l.disc1Rate = s_.lines.number(3);
            if (!s_.lines.isNull(4)) l.stRate = s_.lines.number(4);
            l.disc1Val = s_.lines.number(5);
            l.stVal = s_.lines.number(6);
            lines->push_back(l);
        }
        if (!r) return r;
        // The loop also ends when stepping to a row fails, so the state of the last step is
        // returned rather than plain success.
        return s_.lines.stepped();
    }

    db::Result recalcLines(const Document& d) {
        // The object outlives a document, so without this reset the totals of the previous one
        // would be added in.
        totals_ = LineTotals();
        std::vector<StoredLine> lines;
        if (db::Result r = readLines(d, &lines); !r) return r;
        const int count = static_cast<int>(lines.size());
        for (int i = 0; i < count; ++i) {
            const StoredLine& l = lines[static_cast<size_t>(i)];
            if (progress_.lines) progress_.lines(i + 1, count);
            const double rate =
                settings_.rateChange ? ChangedRate(l.rate, *settings_.rateChange) : l.rate;
            const RecalcLineValues v =
                RecalcLine(settings_.taxOption, rate, l.qty, l.disc1Rate, l.stRate);
            totals_.lines += v.value;
            totals_.gross += v.gross;
            totals_.tax += v.tax;
            totals_.disc += v.disc;
            if (!differs(rate, l.rate) && !differs(v.disc, l.disc1Val) && !differs(v.tax, l.stVal))
                continue;
            if (db::Result r = s_.writeLine.run({rate, v.disc, v.tax, l.id}); !r) return r;
        }
        return {};
    }

    struct Links {
        qint32 file1Id = 0;
        qint32 sf1Id = 0;
        QVariant party;  // the stock movement's party as it stands
    };

    // The first link of each engine.
    db::Result findLinks(const Document& d, Links* links) {
        db::Result r = s_.links.run({mdlId(d), d.spId});
        for (; r && s_.links.hasRow(); s_.links.next()) {
            const qint32 id = static_cast<qint32>(s_.links.number(1));
            // The statement sorts by MdlDefMId, so the link with the lowest key is kept and
            // further ones of the same engine are passed over.
            if (s_.links.number(0) == 1 && links->file1Id == 0) links->file1Id = id;
            if (s_.links.number(0) == 2 && links->sf1Id == 0) {
                links->sf1Id = id;
                if (!s_.links.isNull(2)) links->party = s_.links.number(2);
            }
        }
        if (!r) return r;
        return s_.links.stepped();
    }

    db::Result changeStockRates(qint32 sf1Id) {
        if (!settings_.rateChange || sf1Id <= 0) return {};
        // Read in full before the first update, as the updates go to the table being read. Each
        // SF2 row changes from its own rate, not from the matching bill line.
        std::vector<std::pair<qint64, double>> rates;
        db::Result r = s_.stockLines.run({sf1Id});
        for (; r && s_.stockLines.hasRow(); s_.stockLines.next())
            rates.emplace_back(static_cast<qint64>(s_.stockLines.number(0)),
                               s_.stockLines.number(1));
        if (!r || !(r = s_.stockLines.stepped())) return r;
        for (const auto& [id, rate] : rates)
            if (r = s_.writeStockRate.run({ChangedRate(rate, *settings_.rateChange), id}); !r)
                return r;
        return {};
    }

    // The stock movement names the document's party; a document without one
    // keeps its stock header as it is.
    db::Result moveStockParty(const Document& d, const Links& links) {
        if (links.sf1Id <= 0) return {};
        if (links.party.isValid() && links.party.toInt() == d.actId) return {};
        return s_.writeParty.run({d.actId, links.sf1Id});
    }

    // The goods handed back with a bill, whose refund its posting carries.
    db::Result returnedWith(const Document& d, qint32 file1Id, double* returned) {
        *returned = 0;
        // Kept at 0 for DocId 142 and for a bill without a returned amount, before any query is
        // run.
        if (d.docId == 142 || d.returnAmt <= 0) return {};
        db::Result r = s_.returnLink.run({file1Id});
        // The amount counts when the posting itself bears a link; a LinkId of 0 leaves the refund
        // out and the payments then cover the full net.
        if (r && s_.returnLink.hasRow() && s_.returnLink.number(0) > 0) *returned = d.returnAmt;
        return r;
    }

    db::Result writeHeader(const Document& d, const RecalcHeaderValues& v) {
        const RecalcHeaderValues& o = d.stored;
        const RecalcPayments& p = d.pay;
        const RecalcPayments& op = d.storedPay;
        // Compares each column the update would set with the value as read; a new column in the
        // update needs its pair here, or a change in it alone would be missed.
        const bool same = !differs(v.discVal, o.discVal) && !differs(v.sTaxVal, o.sTaxVal) &&
                          !differs(v.addOthVal, o.addOthVal) && !differs(v.totVal, o.totVal) &&
                          !differs(v.lessOthVal, o.lessOthVal) && !differs(v.roundUp, o.roundUp) &&
                          !differs(p.cash, op.cash) && !differs(p.card, op.card) &&
                          !differs(p.credit, op.credit) && !differs(p.cheque, op.cheque) &&
                          !differs(p.giftVoucher, op.giftVoucher);
        if (same) return {};
        return s_.writeHeader.run({v.discVal, v.sTaxVal, v.addOthVal, v.totVal, v.lessOthVal,
                                   v.roundUp, p.cash, p.card, p.credit, p.cheque, p.giftVoucher,
                                   d.spId});
    }

    sales::PostingInput postingOf(const Document& d, const RecalcHeaderValues& v,
                                  double returned) const {
        const sales::PackedAccounts accounts = sales::ReadPackedAccounts(d.tptName);
        sales::PostingInput in;
        in.docId = d.docId;
        in.newBill = false;
        in.spId = d.spId;
        in.docPref = d.docPref;
        in.docNo = d.docNo;
        in.docDate = d.docDate;
        // The days are stored as text and turned into a number first: 30 from 1 April gives 1 May.
        in.dueDate = d.docDate.addDays(static_cast<qint64>(platform::vb::Val(d.dueDays)));
        in.actId = d.actId;
        in.roundNet = v.net;
        in.roundUp = v.roundUp;
        in.discVal = v.discVal;
        in.addOthVal = v.addOthVal;
        in.discActId = accounts.discActId;
        in.addOthActId = accounts.addOthActId;
        in.cash = d.pay.cash;
        in.card = d.pay.card;
        in.cheque = d.pay.cheque;
        in.balance = d.pay.credit;
        in.giftVoucher = d.pay.giftVoucher;
        in.returned = returned;
        // Taken by the document's own date, so an old bill keeps the card account of its time.
        in.cardBankId = settings_.cards.at(d.docDate);
        in.giftVoucherActId = settings_.giftVoucherActId;
        return in;
    }

    // The trade invoice posts through its own screen's posting: the party
    // header with the sales and component lines.
    static bool isTradeInvoice(qint16 docId) {
        return docId == sales::trade::ProfileOf(sales::trade::TradeKind::Invoice).docId;
    }

    static sales::trade::InvoiceRepost tradeInvoiceOf(const Document& d,
                                                      const RecalcHeaderValues& v) {
        sales::trade::InvoiceRepost in;
        in.docId = d.docId;
        in.docPref = d.docPref;
        in.docNo = d.docNo;
        in.docDate = d.docDate;
        in.dueDate = d.docDate.addDays(static_cast<qint64>(platform::vb::Val(d.dueDays)));
        in.taxType = d.taxType;
        in.salesActId = d.salesActId > 0 ? d.salesActId : sales::kSalesAccount;
        in.net = v.net;
        in.components.disc = v.discVal;
        in.components.tax = v.sTaxVal;
        in.components.addOth = v.addOthVal;
        in.components.lessOth = v.lessOthVal;
        return in;
    }

    Statements& s_;
    const RunSettings& settings_;
    const RecalcProgress& progress_;
    RecalcBillWise& billWise_;
    LineTotals totals_;
};

QString documentWords(const Document& d) {
    return QStringLiteral("Document '") + d.docPref + QString::number(d.docNo) +
           QStringLiteral("' Dated ") + d.docDate.toString(QStringLiteral("dd-MM-yyyy"));
}

QString leftWords(const Document& d) {
    return QStringLiteral("The document could not be recalculated.\n") + documentWords(d) +
           QStringLiteral(" is left as it was.");
}

void tellFailure(const Document& d, const db::DbError& error) {
    TellStepFailure(kSavingMain, leftWords(d), error);
}

// Such a document goes to the log alone here; the shop is told of all of
// them together after the run.
void logWithoutAccount(const Document& d, const db::DbError& error) {
    platform::failure_log::logNote(StepFailureText(kSavingMain, leftWords(d), error));
}

// The documents in batches of one transaction each, every document in a
// savepoint of its own.
class RecalcRun {
  public:
    RecalcRun(const RunSettings& settings, const RecalcProgress& progress)
        : settings_(settings), progress_(progress) {}

    void run(QList<Document>& documents, RecalcOutcome* out) {
        // Checked before the first transaction: with a statement missing, all documents count as
        // failed and none is touched.
        if (db::Result r = statements_.prepared(); !r) {
            TellStepFailure(QStringLiteral("(Saving main) "),
                            QStringLiteral("The recalculation could not start; no document was "
                                           "changed."),
                            r.error());
            out->failed = static_cast<int>(documents.size());
            return;
        }
        const account_masters::KeepPartyMasters masters;
        DocumentRecalc recalc(statements_, settings_, progress_, billWise_);
        const int total = static_cast<int>(documents.size());
        // With 700 documents the batches start at 0, 300 and 600, and the last one ends at 700 by
        // the min.
        for (int start = 0; start < total; start += kRecalcBatch) {
            const int end = std::min(total, start + kRecalcBatch);
            runBatch(documents, start, end, recalc, out);
        }
    }

  private:
    void runBatch(QList<Document>& documents, int start, int end, DocumentRecalc& recalc,
                  RecalcOutcome* out) {
        db::Transaction batch(kRecalcYear);
        if (!batch.begun()) {
            tellFailure(documents[start], batch.begun().error());
            out->failed += end - start;
            return;
        }
        // Listed documents, texts and the count of failures stay local until the commit, because a
        // batch that fails to commit must report none of its documents as done.
        QList<account_masters::BillAdjDocument> listed;
        QStringList withoutAccount;
        int failed = 0;
        for (int i = start; i < end; ++i) {
            if (progress_.documents) progress_.documents(i + 1, static_cast<int>(documents.size()));
            Document& d = documents[i];
            // Undoes one failed document without losing those before it in the batch.
            db::Savepoint document(kRecalcYear);
            db::Result r = document.begun();
            if (r) r = recalc.run(d);
            if (r) r = document.commit();
            // Taken after a failure as well: the list left by an undone document would otherwise
            // be credited to the next one.
            const QList<account_masters::BillAdjDocument> mine = billWise_.takeListed();
            if (!r) {
                document.rollback();
                if (core::IsPostingWithoutAccount(r.error())) {
                    logWithoutAccount(d, r.error());
                    withoutAccount << documentWords(d);
                } else {
                    tellFailure(d, r.error());
                }
                ++failed;
                continue;
            }
            listed += mine;
        }
        // A failed commit undoes the whole batch, so its full size counts as failed and the count
        // gathered above is dropped; later batches still run.
        if (const db::Result committed = batch.commit(); !committed) {
            tellFailure(documents[start], committed.error());
            out->failed += end - start;
            return;
        }
        out->failed += failed;
        out->toAdjust += listed;
        out->withoutAccount += withoutAccount;
    }

    const RunSettings& settings_;
    const RecalcProgress& progress_;
    Statements statements_;
    RecalcBillWise billWise_;
};

}  // namespace

const QList<int>& RecalcSalesKinds() {
    static const QList<int> kinds{2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118,
                                  120, 122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186};
    return kinds;
}

// Works out one line. Rate 100, quantity 2, discount 10 and tax 5 give gross 200, disc 20 and a
// taxable 180. Options 1 and 2 add the tax: 9, value 189. Option 3 takes it as contained in the
// price: 180 - 180 / 1.05 = 8.57, value 180.
RecalcLineValues RecalcLine(int taxOption, double rate, double qty, double disc1Rate,
                            const QVariant& stRate) {
    const double gross = rate * qty;
    const double tax = stRate.isNull() ? 0.0 : stRate.toDouble();
    RecalcLineValues v;
    v.gross = recalcAmount2(gross);
    v.disc = recalcAmount2(gross * disc1Rate / 100.0);
    // The discount is subtracted as rounded, so the taxable amount agrees with the discount that
    // is stored.
    const double taxable = gross - v.disc;
    switch (taxOption) {
        case 1:
        case 2:
            v.tax = recalcAmount2(taxable * tax / 100.0);
            v.value = recalcAmount2(taxable + v.tax);
            break;
        case 3:
            v.tax = recalcAmount2(taxable - taxable / (1.0 + tax / 100.0));
            v.value = taxable;
            break;
        // ReadRecalcOptions lets 1 to 3 through, so a run does not come here.
        default:
            break;
    }
    return v;
}

// Empty, unreadable or zero text means no change. The text must be a bare number: "-5" is accepted
// and lowers the rates, "5%" does not parse and changes nothing.
std::optional<double> RateChangeOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value == 0) return std::nullopt;
    return value;
}

// Gives a whole number, with halves going to the even side: 250 raised by 5 percent is 262.5 and
// becomes 262, while 230 gives 241.5 and becomes 242.
double ChangedRate(double rate, double percent) {
    const double step = rate * std::fabs(percent) / 100.0;
    const double changed = percent < 0 ? rate - step : rate + step;
    // A half decided on the exact figure, not on the last bits of the sum.
    const double cents = std::round(changed * 1e6) / 1e6;
    // nearbyint follows the rounding mode of the moment, so the mode is set for this call and then
    // put back for the code that follows.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double whole = std::nearbyint(cents);
    std::fesetround(saved);
    return whole;
}

// Discount and the percentages after tax work on linesTotal, while tax and net start from base;
// DocumentRecalc passes the same figure for both except for DocId 2. With both at 1000, a 10
// percent discount and 5 percent tax, discVal is 100, sTaxVal 45 and afterTax 945; a totRate of 1
// adds 9.45, so netBefore is 954.45.
RecalcHeaderValues RecalcHeader(double linesTotal, double base, const RecalcHeaderRates& rates,
                                qint16 newId) {
    RecalcHeaderValues v;
    v.discVal = recalcAmount2(linesTotal * rates.discRate / 100.0);
    v.sTaxVal = recalcAmount2((base - v.discVal) * rates.sTaxRate / 100.0);
    const double afterTax = linesTotal - v.discVal + v.sTaxVal;
    v.addOthVal = recalcAmount2(afterTax * rates.addOthRate / 100.0);
    v.totVal = recalcAmount2(afterTax * rates.totRate / 100.0);
    v.lessOthVal = recalcAmount2((afterTax + v.addOthVal + v.totVal) * rates.lessOthRate / 100.0);
    v.netBefore = base - v.discVal + v.sTaxVal + v.addOthVal + v.totVal - v.lessOthVal;
    v.net = core::RoundNet(QLatin1String(db::cnSys), newId, v.netBefore, core::kCompanyRounding);
    // Signed: a net of 954 from 954.45 gives -0.45, and one of 955 gives 0.55.
    v.roundUp = recalcAmount2(v.net - v.netBefore);
    return v;
}

double RecalcPayments::total() const {
    return cash + card + credit + cheque + giftVoucher;
}

RecalcPayments ScalePayments(const RecalcPayments& pay, double amount) {
    const double total = pay.total();
    // With a total of 0 there are no shares to scale by, and the division below would have no
    // meaning; an amount already met is returned untouched.
    if (total == 0 || !differs(total, amount)) return pay;
    RecalcPayments out = pay;
    double* parts[] = {&out.cash, &out.card, &out.credit, &out.cheque, &out.giftVoucher};
    double* largest = nullptr;
    double sum = 0;
    for (double* part : parts) {
        // Shares of 0 or less are left out, so a payment kind the bill did not use gets no amount.
        if (*part <= 0) continue;
        *part = recalcAmount2(*part * amount / total);
        sum += *part;
        if (!largest || *part > *largest) largest = part;
    }
    // Rounding leaves a small rest, which the largest share takes. Three payments of 100 scaled to
    // 100 become 33.33 each, 99.99 together, and the first becomes 33.34.
    if (largest) *largest = recalcAmount2(*largest + amount - sum);
    return out;
}

// Returns 1 to 3, or 0 after telling the user; the caller treats 0 as a refusal.
int ReadRecalcOptions() {
    warnEntryFormOptions();
    const QString newRes1 = core::ReadOptionString(core::OptionString::NewRes1,
                                                   core::ctx().intNewId, QLatin1String(db::cnSys))
                                .value_or(QString());
    const int option = core::OptionNumberAt(newRes1, 25);
    if (option >= 1 && option <= 3) return option;
    platform::MsgBox(
        QStringLiteral("Tax picking option of the company is not set. Nothing is recalculated."),
        platform::vbInformation, kRecalcInfoTitle);
    return 0;
}

RecalcOutcome RecalcDocuments(const RecalcRequest& request, const RecalcProgress& progress) {
    RecalcOutcome out;
    // Returns before the options are read, so that no message appears for a run with nothing to
    // do.
    if (request.kinds.isEmpty()) return out;
    RunSettings settings;
    settings.taxOption = ReadRecalcOptions();
    if (settings.taxOption == 0) {
        out.refused = true;
        return out;
    }
    settings.rateChange = RateChangeOf(request.rateChange);
    const qint16 newId = core::ctx().intNewId;
    QList<Document> documents;
    db::Result r = settings.cards.load(newId);
    if (r) r = selectDocuments(request, &documents);
    if (!r) {
        TellStepFailure(QStringLiteral("(Saving main) "),
                        QStringLiteral("The documents could not be read; no document was changed."),
                        r.error());
        return out;
    }
    settings.giftVoucherActId = core::OtherPayAccount(newId);
    out.documents = static_cast<int>(documents.size());
    if (documents.isEmpty()) return out;
    RecalcRun(settings, progress).run(documents, &out);
    return out;
}

// Each document has a transaction of its own, so a failure is told and the loop goes on with the
// next; adjustments already saved stay.
void AdjustListedDocuments(const QList<account_masters::BillAdjDocument>& documents) {
    for (const account_masters::BillAdjDocument& doc : documents) {
        const db::Result r = db::inTransaction(kRecalcYear, [&doc] {
            const account_masters::UnloadBillWiseDialog unload;
            return account_masters::AdjustEditedLine(doc);
        });
        if (!r)
            TellStepFailure(QStringLiteral("(Saving main) "),
                            QStringLiteral("The bill-wise adjustments of document '") +
                                doc.VXDocPref + QString::number(doc.VXDocNo) +
                                QStringLiteral("' could not be saved; they are left as they were."),
                            r.error());
    }
}

void TellDocumentsWithoutAccount(const QStringList& documents) {
    // Lets the caller pass the outcome's list without asking first whether it holds anything.
    if (documents.isEmpty()) return;
    platform::ErrorBox(QStringLiteral("These documents were left as they were: the amount each "
                                      "leaves on account stands on no account.\n") +
                           documents.join(QLatin1Char('\n')) +
                           QStringLiteral("\n\nOpen each of them, choose the customer's account "
                                          "in its Account box and save it; then recalculate "
                                          "again."),
                       platform::vbInformation, QStringLiteral("Information message"));
}

}  // namespace utilities
