/*
 * Deletes data of the open company in two ways: whole tables are emptied, or chosen documents and
 * vouchers are taken out with the rows that hang on them. The whole-table calls go through
 * emptyTables, the year file before the masters. The selective calls list the entries, check them
 * against later documents and links, and remove those that pass in one transaction of the year
 * file. Their message boxes are shown outside that transaction, so that no user's answer holds the
 * file. The rest builds the texts for the confirmation and the log.
 */
#include "utilities/delete_data.h"

#include <QList>
#include <QLocale>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "core/context.h"
#include "masters/accounts/bill_wise.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "utilities/step_failure.h"

namespace utilities {

namespace db = platform::db;

namespace {

const QString kDelYear = QLatin1String(db::cnYear);
const QString kDelMst = QLatin1String(db::cnMst);

// The year's transaction tables, in the order they are emptied.
const char* const kTransactionTables[] = {
    "File1",  "File2",    "File3", "File4", "SF1",    "SF2",       "SP",   "SPDet",
    "SPTerm", "MdlsDefM", "OpBal", "OpStk", "PrdEnt", "PrdEntDet", "AgA1", "AgA2"};

// Empties the tables the file has, in one transaction with the extra
// statements before them.
db::Result emptyTables(const QString& cn, const QStringList& first,
                       const QList<const char*>& tables) {
    return db::inTransaction(cn, [&] {
        for (const QString& sql : first)
            if (db::Result r = db::exec(cn, sql); !r) return r;
        for (const char* table : tables) {
            // Without this test, one table absent from the file would fail its delete and undo the
            // emptying of the others.
            if (!db::hasTable(cn, QLatin1String(table))) continue;
            if (db::Result r = db::exec(cn, QStringLiteral("Delete from ") + QLatin1String(table));
                !r)
                return r;
        }
        return db::Result();
    });
}

// Ids up to and including 30 stay: account 30 is kept and account 31 goes. The condition looks at
// the id alone, not at the company.
const QStringList& builtInAccountsKept() {
    static const QStringList statements{
        QStringLiteral("Delete from ActMst where ActId > 30"),
        QStringLiteral("Delete from ActGrpMst where ActGrpId > 30")};
    return statements;
}

// The year first, then the masters.
db::Result withTransactions(const QStringList& masterStatements,
                            const QList<const char*>& masterTables) {
    // The masters are touched only once the year is empty, so no document is left naming a deleted
    // account or product. These are two transactions: when the masters fail, the failure comes
    // back with the year already emptied.
    if (db::Result r = DelAllTrn(); !r) return r;
    return emptyTables(kDelMst, masterStatements, masterTables);
}

// The C locale gives English month names whatever the language of the machine.
QString dayText(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString shortDay(const QDate& date) {
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

// The upper bound of a range, itself left out: for a range ending on the 31st it is the 1st of the
// next month, compared with "<". A stored date with a time after it sorts behind the bare date as
// text, so "<=" on the last day would lose that day's timed entries.
QString nextDay(const QDate& date) {
    return date.addDays(1).toString(Qt::ISODate);
}

// ---- The document check --------------------------------------------------

struct Refusal {
    // An empty text means that nothing stands against the deletion. The title may be empty in a
    // real refusal, so it cannot serve as the test.
    QString text;
    QString title;
    bool refused() const { return !text.isEmpty(); }
};

// No row and a failed read both give an invalid value; only the result tells them apart, so it
// must be looked at before the value is trusted.
QVariant yearValue(const QString& sql, const QVariantList& values, db::Result* r) {
    QSqlQuery q;
    *r = db::select(kDelYear, sql, values, &q);
    return *r && q.next() ? q.value(0) : QVariant();
}

QString docLabel(const QVariant& spId, db::Result* r) {
    QSqlQuery q;
    *r = db::select(kDelYear,
                    QStringLiteral("Select DocPref, DocNo, DocDate from SP where SPId = ?"), {spId},
                    &q);
    if (!*r || !q.next()) return QString();
    // Prefix "S" and number 12 give "S12 Dated " and the day. The quotes around the label come
    // from the caller's text.
    return q.value(0).toString() + q.value(1).toString() + QStringLiteral(" Dated ") +
           shortDay(platform::vb::ParseStoredDate(q.value(2).toString()).date());
}

// A challan or note a later document was made from.
Refusal madeInto(const QString& kinds, qint32 spId, const QString& head, const QString& text,
                 const QDate& date, const QString& made, const QString& tail, db::Result* r) {
    // The later document holds the SPId of its challan or note in DCGRN. The lowest match is
    // taken, so with bills 210 and 305 made from one challan the message names 210.
    const QVariant bill = yearValue(
        QStringLiteral("Select SPId from SP where DocId in (%1) and DCGRN = ? order by SPId")
            .arg(kinds),
        {spId}, r);
    // An empty refusal also comes back when the read failed, so a caller must test the result
    // before it takes this for permission.
    if (!*r || bill.toInt() <= 0) return {};
    // A label that could not be read leaves the refusal with a gap in its words, but the failure
    // is in the result, which the callers test first.
    const QString label = docLabel(bill, r);
    return {head + text + QStringLiteral("' Dated ") + shortDay(date) + made + label + tail,
            QString()};
}

// Shows nothing itself, so it can be called inside a transaction; the caller decides when to tell
// the refusal. Kinds without a case here are not refused.
Refusal checkDocument(qint16 docId, qint32 spId, const QString& text, const QDate& date,
                      db::Result* r) {
    *r = {};
    const QString dated = QStringLiteral("' Dated ") + shortDay(date);
    switch (docId) {
        case 10:
            return madeInto(QStringLiteral("7"), spId, QStringLiteral("Can't Delete DC '"), text,
                            date, QStringLiteral(". Sales bill '"),
                            QStringLiteral("' is prepared using this challan."), r);
        case 9:
            return madeInto(QStringLiteral("8, 134"), spId, QStringLiteral("Can't Delete GRN '"),
                            text, date, QStringLiteral(". Purchase bill '"),
                            QStringLiteral("' is prepared using this GRN."), r);
        case 148:
            if (yearValue(QStringLiteral("Select CommEntId from CommEnt where SpId = ?"), {spId}, r)
                    .toInt() > 0)
                return {QStringLiteral("Cant't delete sales bill '") + text + dated +
                            QStringLiteral(". Commission is given for this Bill."),
                        QStringLiteral("Deletion Message")};
            return {};
        case 134:
            // A code of its lines sold on a counter cash bill: from the
            // purchase's own lines through the index of the codes compared
            // without regard to case (the cross join keeps that order, never
            // a walk through every counter bill).
            if (yearValue(
                    QStringLiteral("Select s.SPId from SPDet p cross join SPDet d on "
                                   "upper(trim(d.RetlCode)) = upper(trim(p.RetlCode)) join SP s on "
                                   "s.SPId = d.SPId where p.SPId = ? and trim(coalesce(p.RetlCode, "
                                   "'')) <> '' and s.DocId = 135 limit 1"),
                    {spId}, r)
                    .isValid())
                return {QStringLiteral("Cant't delete sales bill '") + text + dated +
                            QStringLiteral("Can't Delete. Some Transactions are using this entry."),
                        QStringLiteral("Message")};
            return {};
        default:
            return {};
    }
}

void showRefusal(const Refusal& refusal) {
    platform::MsgBox(refusal.text, platform::vbCritical, refusal.title);
}

// ---- The date-range pass ---------------------------------------------------

struct RangeDoc {
    qint32 spId = 0;
    qint16 docId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    // Act1Id of the header. A zero or null leaves the document without a party, and billWise then
    // has nothing to do.
    qint32 actId = 0;
};

// The document kinds of the type codes, through DocIdDef.
db::Result kindIdsOf(const QStringList& codes, QString* ids) {
    // Cleared first, so that no codes, or codes without a kind, leave an empty text. Callers test
    // for that before they put the ids into a condition.
    ids->clear();
    if (codes.isEmpty()) return {};
    // One placeholder for one code: three codes give "?, ?, ?", and the same three are bound in
    // order.
    QStringList marks(codes.size(), QStringLiteral("?"));
    QSqlQuery q;
    const db::Result r = db::select(
        QLatin1String(db::cnDef),
        QStringLiteral("Select DocId from DocIdDef where MdlId <> 18 and DocType in (%1) order by "
                       "DocId")
            .arg(marks.join(QStringLiteral(", "))),
        QVariantList(codes.begin(), codes.end()), &q);
    // The ids are turned into numbers and back, so the joined text, such as "7,8", can be put
    // straight into the later statement.
    QStringList found;
    while (r && q.next()) found << QString::number(q.value(0).toInt());
    *ids = found.join(QLatin1Char(','));
    return r;
}

db::Result rangeKindIds(const RangeKinds& kinds, QString* ids) {
    QStringList codes;
    if (kinds.sales) codes << QStringLiteral("SALE");
    if (kinds.challans) codes << QStringLiteral("DLCH");
    if (kinds.purchases) codes << QStringLiteral("PURC");
    return kindIdsOf(codes, ids);
}

// The documents of the kinds meeting the condition, in the order given.
db::Result documentsOf(const QString& ids, const QString& condition, const QVariantList& values,
                       QList<RangeDoc>* docs) {
    // The condition carries its own order, and its placeholders must match the values. The rows
    // are copied into the list before any is acted on, so that no document is deleted while this
    // select is still walking through SP.
    QSqlQuery q;
    const db::Result r = db::select(
        kDelYear,
        QStringLiteral("Select SPId, DocId, DocPref, DocNo, DocDate, Act1Id from SP where DocId in "
                       "(%1) and %2")
            .arg(ids, condition),
        values, &q);
    while (r && q.next())
        docs->append({q.value(0).toInt(), static_cast<qint16>(q.value(1).toInt()),
                      q.value(2).toString(), q.value(3).toInt(),
                      platform::vb::ParseStoredDate(q.value(4).toString()).date(),
                      q.value(5).toInt()});
    return r;
}

db::Result rangeDocuments(const QString& ids, const QDate& from, const QDate& to,
                          QList<RangeDoc>* docs) {
    // The order decides what the checks see, as a document is checked when its turn comes. A bill
    // of kind 7 sorts before its challan of kind 10 on the same day, so once the bill is gone the
    // challan can follow. If the bill is dated later, the challan is checked while the bill still
    // stands, and is kept.
    return documentsOf(ids,
                       QStringLiteral("DocDate >= ? and DocDate < ? order by DocDate, DocId, SPId"),
                       {from.toString(Qt::ISODate), nextDay(to)}, docs);
}

// The statements that take one document, prepared once per pass.
class DocumentRemoval {
  public:
    // Within a list the statements run in the order given, lines before their header. The lists
    // are apart because they take different ids: the posting's, the stock entry's and the
    // document's own.
    DocumentRemoval() {
        for (const char* sql :
             {"Delete from File2 where File1Id = ?", "Delete from File3 where File1Id = ?",
              "Delete from File4 where File1Id = ?", "Delete from File1 where File1Id = ?"})
            byPosting_.push_back(std::make_unique<db::RowStatement>(kDelYear, QLatin1String(sql)));
        for (const char* sql :
             {"Delete from SF2 where SF1Id = ?", "Delete from SF1 where SF1Id = ?"})
            byStock_.push_back(std::make_unique<db::RowStatement>(kDelYear, QLatin1String(sql)));
        // Links of other sources (commission entries, module 17) keep theirs.
        for (const char* sql :
             {"Delete from PrdEntDet where SPId = ?",
              "Delete from MdlsDefM where MdlFrTrnId = ? and MdlId <> 17",
              "Delete from SPDet where SPId = ?", "Delete from SPTerm where SPId = ?",
              "Delete from SP where SPId = ?"})
            byDocument_.push_back(std::make_unique<db::RowStatement>(kDelYear, QLatin1String(sql)));
    }

    // A constructor cannot return a result, so a statement that failed to prepare shows itself
    // here. Ask this before the first remove, as both deleting passes do.
    db::Result prepared() const {
        for (const auto* list : {&byPosting_, &byStock_, &byDocument_})
            for (const auto& s : *list)
                if (!s->prepared()) return s->prepared();
        if (!link_.prepared()) return link_.prepared();
        if (!billWiseRows_.prepared()) return billWiseRows_.prepared();
        return incentives_.prepared();
    }

    // The links are read first because the last step deletes the MdlsDefM rows they are found
    // through. The bill-wise records follow while the posting still stands, and the SP row goes at
    // the very end. No transaction is opened here: the caller must hold one, or a failure half way
    // would leave part of the document behind.
    db::Result remove(const RangeDoc& d) {
        qint32 file1Id = 0, sf1Id = 0;
        if (db::Result r = linked(d.spId, &file1Id, &sf1Id); !r) return r;
        if (db::Result r = billWise(d, file1Id); !r) return r;
        if (file1Id > 0)
            if (db::Result r = runAll(byPosting_, file1Id); !r) return r;
        if (sf1Id > 0)
            if (db::Result r = runAll(byStock_, sf1Id); !r) return r;
        // Incentives carry no document id in this condition; company, kind, prefix and number find
        // them. The prefix is given twice because SQLite's own upper() changes ASCII letters only,
        // while toUpper() also raises accented ones, and a stored prefix may match either form.
        if (db::Result r = incentives_.run({core::ctx().intNewId, d.docId, d.docPref.trimmed(),
                                            d.docPref.trimmed().toUpper(), d.docNo});
            !r)
            return r;
        return runAll(byDocument_, d.spId);
    }

  private:
    using Statements = std::vector<std::unique_ptr<db::RowStatement>>;

    static db::Result runAll(const Statements& statements, qint64 id) {
        for (const auto& s : statements)
            if (db::Result r = s->run({id}); !r) return r;
        return {};
    }

    // The first posting and stock links of the document.
    db::Result linked(qint32 spId, qint32* file1Id, qint32* sf1Id) {
        *file1Id = *sf1Id = 0;
        db::Result r = link_.run({spId});
        for (; r && link_.hasRow(); link_.next()) {
            // EngnId 1 leads to File1 and the only other value read, 2, to SF1. An id once set is
            // not replaced, so the rows (1, 50), (2, 70), (1, 51) give posting 50 and stock entry
            // 70. An id left at 0 makes remove skip that list.
            qint32* id = link_.number(0) == 1 ? file1Id : sf1Id;
            if (*id == 0) *id = static_cast<qint32>(link_.number(1));
        }
        if (!r) return r;
        // The loop ends both at the last row and at a failed step. This result tells which it was,
        // so that links read in part are not taken for the whole.
        return link_.stepped();
    }

    // The party's bill-wise records of the document, the adjustments other
    // documents made against it given back.
    db::Result billWise(const RangeDoc& d, qint32 file1Id) {
        if (d.actId <= 0) return {};
        // Most documents have no bill-wise row: one look through the index
        // tells, before the rows are matched one by one.
        db::Result r = billWiseRows_.run({d.actId, d.docId, d.docNo, d.actId, d.docId, d.docNo});
        if (!r) return r;
        // The number is the sum over both tables: 2 rows in AgA1 and 1 in AgA2 give 3. The prefix
        // is not compared, so a document of another prefix with the same number can raise it, but
        // a row of this document cannot be missed.
        if (billWiseRows_.number(0) == 0) return {};
        const core::WorkingContext& c = core::ctx();
        // Names the document by account, kind, prefix, number and date. The posting id may be 0
        // here, when the document has no posting link.
        account_masters::BillAdjDocument adj;
        adj.VXCon = kDelYear;
        adj.VXNewId = c.intNewId;
        adj.VXOldId = c.intOldId;
        adj.VXActId = d.actId;
        adj.LocId = c.intLocId;
        adj.VXDocId = d.docId;
        adj.VXDocPref = d.docPref;
        adj.VXDocNo = d.docNo;
        adj.VXDocDate = d.docDate;
        adj.VXFile1Id = file1Id;
        return account_masters::RemoveDocAdj(adj);
    }

    Statements byPosting_, byStock_, byDocument_;
    // Leaves module 17 out as the delete in the constructor does, since its source id is a
    // commission entry's. One equal to this SPId would otherwise pass for the document's own link,
    // and a foreign voucher would be deleted.
    db::RowStatement link_{kDelYear,
                           QStringLiteral("Select EngnId, EngnFrTrnId from MdlsDefM where "
                                          "MdlFrTrnId = ? and MdlId <> 17 and EngnId in (1, 2) "
                                          "order by MdlDefMId")};
    db::RowStatement billWiseRows_{
        kDelYear, QStringLiteral("Select (Select count(*) from AgA1 where ActId = ? and DocId = ? "
                                 "and DocNo = ?) + (Select count(*) from AgA2 where ActId = ? and "
                                 "DocId = ? and DocNo = ?)")};
    db::RowStatement incentives_{
        kDelYear, QStringLiteral("Delete from Incen where NewId = ? and DocId = ? and "
                                 "upper(trim(DocPref)) in (upper(?), ?) and DocNo = ?")};
};

// A voucher with its lines and, when it came from another entry, that link:
// a commission entry goes with it, a sales bill's received amount is cleared.
db::Result removeVoucher(qint32 file1Id, const VoucherLink& link) {
    // Like DocumentRemoval::remove, this relies on the caller's transaction. The lines go before
    // the File1 row, which is deleted last.
    for (const char* table : {"File2", "File3", "File4"})
        if (db::Result r = db::exec(
                kDelYear,
                QStringLiteral("Delete from %1 where File1Id = ?").arg(QLatin1String(table)),
                {file1Id});
            !r)
            return r;
    // A voucher entered by itself has an empty link, with 0 here, and loses just its lines and
    // header.
    if (link.mdlDefMId > 0) {
        if (db::Result r =
                db::exec(kDelYear, QStringLiteral("Delete from MdlsDefM where MdlDefMId = ?"),
                         {link.mdlDefMId});
            !r)
            return r;
        // The source id is a CommEntId for module 17 and an SPId for the others, so the module
        // must be tested before it is used. The received amount is set to 0 whatever the voucher's
        // own amount was.
        const db::Result r =
            link.mdlId == 17
                ? db::exec(kDelYear, QStringLiteral("Delete from CommEnt where CommEntId = ?"),
                           {link.sourceId})
                : db::exec(kDelYear, QStringLiteral("Update SP set AmtRct = 0 where SPId = ?"),
                           {link.sourceId});
        if (!r) return r;
    }
    return db::exec(kDelYear, QStringLiteral("Delete from File1 where File1Id = ?"), {file1Id});
}

}  // namespace

// Has no company or date condition: the listed tables of the year file are emptied whole.
db::Result DelAllTrn() {
    return emptyTables(
        kDelYear, {},
        QList<const char*>(std::begin(kTransactionTables), std::end(kTransactionTables)));
}

// The accounts and groups above 30 are deleted by condition, while ActDet is emptied whole, also
// for the accounts that stay.
db::Result DelActTrn() {
    return withTransactions(builtInAccountsKept(), {"ActDet"});
}

db::Result DelPrdTrn() {
    return withTransactions(
        {}, {"PrdMst", "PrdDet", "PrdDetFld", "PrdFld", "PrdGrpMst", "PrdSetDet", "PrdSetMst",
             "PrdMst1", "PrdMst2", "PrdMst3", "PrdMst4", "PrdMst5", "PrtyWRate"});
}

db::Result DelCompleteData() {
    return withTransactions(
        builtInAccountsKept(),
        {"ActDet", "ExCom", "ExDiv", "ExRng", "PrdMst", "PrdDet", "PrdDetFld", "PrdFld",
         "PrdGrpMst", "PrdSetDet", "PrdSetMst", "PrtyWRate", "UnitMst", "TermMst"});
}

// Unlike the table-emptying calls, this takes the working company's rows only, and other
// companies' codes in the same file stay.
db::Result DelBarCodes() {
    const QString cd = QLatin1String(db::cnCD);
    return db::inTransaction(cd, [&cd] {
        return db::exec(cd, QStringLiteral("Delete from CDMst where NewId = ?"),
                        {core::ctx().intNewId});
    });
}

// A check that could not be read counts as a refusal, since it cannot show that no later document
// uses this one. Either way a box may appear, so call this before a transaction is opened.
bool ChkDelDoc(qint16 docId, qint32 spId, const QString& docText, const QDate& docDate) {
    db::Result r;
    const Refusal refusal = checkDocument(docId, spId, docText, docDate, &r);
    if (!r) {
        TellStepFailure(QStringLiteral("(Deleting) "),
                        QStringLiteral("Document '") + docText +
                            QStringLiteral("' could not be checked; it is kept."),
                        r.error(), QStringLiteral("Information Message"));
        return false;
    }
    if (refusal.refused()) showRefusal(refusal);
    return !refusal.refused();
}

db::Result DelTrnRange(const RangeKinds& kinds, const QDate& from, const QDate& to,
                       const std::function<void(int, int)>& progress, RangeOutcome* outcome) {
    *outcome = RangeOutcome();
    QString ids;
    // No kind ticked, or no kind found for the type codes, is a success with nothing deleted and
    // no transaction opened.
    if (db::Result r = rangeKindIds(kinds, &ids); !r || ids.isEmpty()) return r;
    QList<Refusal> refusals;
    db::Result r = db::inTransaction(kDelYear, [&] {
        QList<RangeDoc> docs;
        if (db::Result read = rangeDocuments(ids, from, to, &docs); !read) return read;
        // Made inside the lambda, so its prepared statements are released before the transaction
        // is brought to its end.
        DocumentRemoval removal;
        if (db::Result ready = removal.prepared(); !ready) return ready;
        const account_masters::KeepPartyMasters masters;
        for (int i = 0; i < docs.size(); ++i) {
            const RangeDoc& d = docs[i];
            db::Result checked;
            // Calls checkDocument and not ChkDelDoc, which would show its box inside the
            // transaction. A failed read ends the whole pass here, where ChkDelDoc would keep the
            // one document.
            const Refusal refusal = checkDocument(
                d.docId, d.spId, d.docPref + QString::number(d.docNo), d.docDate, &checked);
            if (!checked) return checked;
            if (refusal.refused()) {
                // A refusal is not a failure and the pass goes on: with 10 documents and 2
                // refused, the outcome is 8 deleted and 2 kept.
                refusals.append(refusal);
                ++outcome->kept;
            } else {
                if (db::Result removed = removal.remove(d); !removed) return removed;
                ++outcome->deleted;
            }
            // Counts the kept documents too, so the last call of a finished pass has both numbers
            // equal. It runs inside the transaction and should return quickly.
            if (progress) progress(i + 1, static_cast<int>(docs.size()));
        }
        return db::Result();
    });
    // The refusals are told once nothing waits on the year file.
    for (const Refusal& refusal : refusals) showRefusal(refusal);
    // A failure undoes the deletions made so far, so the counts gathered on the way would be
    // untrue and go back to zero.
    if (!r) *outcome = RangeOutcome();
    return r;
}

// True means that the voucher may go, and the link then tells removeVoucher which other entry to
// change. It may ask the user, so it belongs before the transaction.
bool ChkDelVchr(qint32 file1Id, const QString& voucherText, const QDate& voucherDate,
                VoucherLink* link) {
    *link = VoucherLink();
    QVariantList row;
    db::Result r = db::selectFirstRow(kDelYear,
                                      QStringLiteral("Select MdlDefMId, MdlFrTrnId, MdlId from "
                                                     "MdlsDefM where EngnId = 1 and EngnFrTrnId = "
                                                     "? order by MdlDefMId"),
                                      {file1Id}, &row);
    // A voucher without a usable link needs no question: the answer is yes with the link left
    // empty. The same line gives no when the read itself failed.
    if (!r || row.isEmpty() || row[0].toLongLong() <= 0 || row[1].toInt() <= 0) return bool(r);
    const VoucherLink found{row[0].toLongLong(), row[1].toInt(), row[2].toInt()};
    QString text;
    if (found.mdlId == 17) {
        const QVariant date =
            yearValue(QStringLiteral("Select CommDate from CommEnt where CommEntId = ?"),
                      {found.sourceId}, &r);
        text = QStringLiteral("Payment Voucher '") + voucherText + QStringLiteral("' Dated ") +
               shortDay(voucherDate) + QStringLiteral(" is entered from Commission of Date '") +
               platform::vb::ParseStoredDate(date.toString())
                   .date()
                   .toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("' ; Deleting this will also delete commission entry.");
    } else {
        QVariantList bill;
        r = db::selectFirstRow(kDelYear,
                               QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"),
                               {found.sourceId}, &bill);
        // When the bill's row is not there the label stays empty, and the question is asked all
        // the same.
        const QString label =
            bill.isEmpty() ? QString() : bill[0].toString() + QLatin1Char(' ') + bill[1].toString();
        text = QStringLiteral("Receipt Voucher '") + voucherText + QStringLiteral("' Dated ") +
               shortDay(voucherDate) + QStringLiteral(" is entered from Sales Bill '") + label +
               QStringLiteral("' ; Deleting this will also change amount in Bill.");
    }
    // Catches a failed read of the commission date or of the bill, before the user is asked with a
    // gap in the words.
    if (!r) return false;
    const int answer = platform::MsgBox(
        text + QLatin1Char('\n') +
            QStringLiteral(" Continue to delete this voucher? Press 'No' button to skip this "
                           "voucher."),
        platform::vbYesNo + platform::vbInformation + platform::vbDefaultButton2,
        QStringLiteral("Warning"));
    // No is the default button, and an answer other than Yes keeps the voucher. The link is filled
    // in after this line, so a kept voucher returns with an empty one.
    if (answer != platform::vbYes) return false;
    *link = found;
    return true;
}

db::Result DelCashTrn(const CashKinds& kinds) {
    QStringList voucherKinds;
    // Voucher kinds are gathered apart from the document codes because they are looked up in File1
    // by number, while the codes go through DocIdDef to find documents in SP.
    if (kinds.receipts) voucherKinds << QStringLiteral("15") << QStringLiteral("67");
    if (kinds.payments) voucherKinds << QStringLiteral("16") << QStringLiteral("68");
    QStringList codes;
    const std::pair<bool, const char*> documentKinds[] = {
        {kinds.challans, "DLCH"},        {kinds.grns, "MRNS"},         {kinds.purchases, "PURC"},
        {kinds.purchaseReturns, "PRRT"}, {kinds.salesReturns, "SLRT"}, {kinds.sales, "SALE"}};
    for (const auto& [ticked, code] : documentKinds)
        if (ticked) codes << QLatin1String(code);
    if (voucherKinds.isEmpty() && codes.isEmpty()) return {};
    // Stays empty when vouchers alone are ticked; the loop below then skips its document half.
    QString ids;
    if (db::Result r = kindIdsOf(codes, &ids); !r) return r;

    QSqlQuery groups;
    db::Result r = db::select(kDelMst,
                              QStringLiteral("Select ActGrpId from ActGrpMst where ActGrpType = "
                                             "'CASH' order by ActGrpId"),
                              {}, &groups);
    // Without a cash group the loop below does not run, and the transaction at the end finds
    // nothing to remove.
    QList<qint32> cashGroups;
    while (r && groups.next()) cashGroups << groups.value(0).toInt();
    if (!r) return r;

    // The questions and refusals first, so that no box waits inside the
    // transaction.
    QList<std::pair<qint32, VoucherLink>> vouchers;
    QList<RangeDoc> documents;
    for (qint32 group : cashGroups) {
        if (!voucherKinds.isEmpty()) {
            QSqlQuery q;
            // The group takes the first placeholder and the kinds the rest, so the values are
            // joined in that order. With receipts alone there are two marks, for 15 and 67.
            QStringList marks(voucherKinds.size(), QStringLiteral("?"));
            r = db::select(
                kDelYear,
                QStringLiteral("Select File1Id, DocPref, DocNo, DocDate from File1 "
                               "where GrpId = ? and DocId in (%1) order by File1Id")
                    .arg(marks.join(QStringLiteral(", "))),
                QVariantList{group} + QVariantList(voucherKinds.begin(), voucherKinds.end()), &q);
            while (r && q.next()) {
                VoucherLink link;
                // A no leaves out this one voucher and the pass goes on. The link is kept beside
                // the id, so that the removal need not read it again.
                if (ChkDelVchr(q.value(0).toInt(), q.value(1).toString() + q.value(2).toString(),
                               platform::vb::ParseStoredDate(q.value(3).toString()).date(), &link))
                    vouchers.append({q.value(0).toInt(), link});
            }
            if (!r) return r;
        }
        if (ids.isEmpty()) continue;
        QList<RangeDoc> found;
        if (r = documentsOf(ids, QStringLiteral("Grp1Id = ? order by DocId, SPId"), {group},
                            &found);
            !r)
            return r;
        // Checked while nothing has been deleted yet, so a challan is refused even when its bill
        // is on the list of this same run. The date-range pass differs, as its checks see the
        // deletions already made.
        for (const RangeDoc& d : found)
            if (ChkDelDoc(d.docId, d.spId, d.docPref + QString::number(d.docNo), d.docDate))
                documents.append(d);
    }
    // Vouchers and documents share one transaction, so a failure at the last document also brings
    // back the vouchers.
    return db::inTransaction(kDelYear, [&] {
        for (const auto& [file1Id, link] : vouchers)
            if (db::Result removed = removeVoucher(file1Id, link); !removed) return removed;
        DocumentRemoval removal;
        if (db::Result ready = removal.prepared(); !ready) return ready;
        for (const RangeDoc& d : documents)
            if (db::Result removed = removal.remove(d); !removed) return removed;
        return db::Result();
    });
}

db::Result DelIncentives(const RangeKinds& kinds, const QDate& from, const QDate& to) {
    // The kinds are fixed here and not read through DocIdDef, so this can cover fewer kinds than
    // DelTrnRange does for the same ticks. Being literals, they can be joined into the statement,
    // while the company and the dates are bound.
    QStringList ids;
    if (kinds.sales) ids << QStringLiteral("135") << QStringLiteral("141");
    if (kinds.challans) ids << QStringLiteral("10");
    if (kinds.purchases) ids << QStringLiteral("134");
    if (ids.isEmpty()) return {};
    return db::inTransaction(kDelYear, [&] {
        // Takes the incentive rows and leaves the documents in place. The last day is included in
        // full through the same bound that rangeDocuments uses.
        return db::exec(kDelYear,
                        QStringLiteral("Delete from Incen where NewId = ? and DocId in (%1) and "
                                       "DocDate >= ? and DocDate < ?")
                            .arg(ids.join(QLatin1Char(','))),
                        {core::ctx().intNewId, from.toString(Qt::ISODate), nextDay(to)});
    });
}

QString RangeConfirmationText(const RangeKinds& kinds, const QDate& from, const QDate& to) {
    // The lines are parted by a bare carriage return, and two in a row leave an empty line before
    // and after the list of kinds.
    const QChar cr(u'\r');
    QString list;
    if (kinds.sales) list += QStringLiteral("Sales Invoice");
    if (kinds.challans) list += cr + QStringLiteral("D.C. (Delivery challans)");
    if (kinds.purchases) list += cr + QStringLiteral("Purchase bills");
    return QStringLiteral("Are you sure you want to delete;") + cr + cr + list + cr + cr +
           QStringLiteral("From date ") + dayText(from) + QStringLiteral(" to ") + dayText(to);
}

// Keeps to one line, unlike the confirmation, and names the challans before the sales: both ticked
// end the text with ", D.C., Sales invoice".
QString RangeLogText(const RangeKinds& kinds, const QDate& from, const QDate& to) {
    QString text = QStringLiteral("Delete transactions of date range ") + dayText(from) +
                   QStringLiteral(" to ") + dayText(to);
    if (kinds.challans) text += QStringLiteral(", D.C.");
    if (kinds.sales) text += QStringLiteral(", Sales invoice");
    if (kinds.purchases) text += QStringLiteral(", Purchase bill");
    return text;
}

QString IncentiveLogText(const QDate& from, const QDate& to) {
    return QStringLiteral("Delete salesman incentives of date range from ") + shortDay(from) +
           QStringLiteral(" to ") + shortDay(to) + QLatin1Char('.');
}

}  // namespace utilities
