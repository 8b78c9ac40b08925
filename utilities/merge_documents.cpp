// The document steps of sales, purchases and their returns, of challans and
// goods received notes, and of quotations. They share one walk: the source
// documents of the window with their lines, the existence test, the
// translation of accounts, products and units by name, and the header and
// line rows; each kind adds its own rows to them.

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "core/retail_codes.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "utilities/merge_accounts.h"
#include "utilities/merge_doc_rows.h"
#include "utilities/merge_document_steps.h"
#include "utilities/merge_retail_codes.h"

namespace utilities {

namespace db = platform::db;

namespace {

// Trade documents post to the ledger and move stock when their UpStk is "1"; Stock documents move
// stock without posting; Quotation documents do neither but carry terms.
enum class DocKind { Trade, Stock, Quotation };

// How a trade document posts: the party on File1 or File2, the party's side
// ("1" Dr, "2" Cr; the ledger takes the other) and the ledger account with
// its group. The party's bill-wise item is on the party's side.
struct Posting {
    // Compared exactly, including case, with the document type the step was given.
    const char* docType;
    bool partyOnFile1;
    const char* partySide;
    qint64 ledgerAct, ledgerGrp;
};

// Accounts 2 and 3 (groups 6 and 7) are the sales and purchase ledgers every
// company is made with.
const Posting kPostings[] = {
    {"SALE", true, "1", 2, 6},
    {"PURC", true, "2", 3, 7},
    {"SLRT", false, "2", 2, 6},
    {"PRRT", true, "1", 3, 7},
};

// A null result makes merge() write no posting, no bill-wise item and no link to a posting.
const Posting* PostingOf(const QString& docType) {
    for (const Posting& p : kPostings)
        if (docType == QLatin1String(p.docType)) return &p;
    return nullptr;
}

QString OtherSide(const QString& side) {
    return side == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
}

// Header columns copied as they are, and those copied with Null as the
// empty text; then those only sales and purchases carry.
const char* const kHeaderCopies[] = {
    "DueDays", "DcDate",   "PODate",     "DispDocDate", "BillDate",    "DiscRate",
    "DiscVal", "STaxType", "STaxRate",   "STaxVal",     "SurRate",     "SurVal",
    "TOTRate", "TOTVal",   "AddOthRate", "AddOthVal",   "LessOthRate", "LessOthVal",
    "RoundUp", "AmtRct",   "IssDate",    "RemvDate",    "LRDate",      "FreightVal"};
const char* const kHeaderTexts[] = {
    "DcNo",    "PONo",     "DispThrough", "DispDocNo", "Destination", "TermsDelevary", "BillNo",
    "IssTime", "RemvTime", "DocRmk",      "VehNo",     "LRNo",        "FreightType",   "TPTName"};
const char* const kTradeHeaderCopies[] = {"SManId",    "LocId",      "UserId",   "SpPnts",
                                          "SPPntsVal", "PayCash",    "PayCard",  "PayCredit",
                                          "PayCheque", "PayCarried", "PayCarry", "CardName",
                                          "CardNo",    "PayOther",   "PayGV"};
// The name arrays here drive both the column list of an insert and its values, so a name added to
// one reaches both in the same position. In the arrays for plain copies a Null stays Null; the
// text arrays turn it into the empty text.
const char* const kLineCopies[] = {"Qty",      "RetlCode",  "Rate",     "MRPRate", "Disc1Rate",
                                   "Disc1Val", "Disc2Rate", "Disc2Val", "ExRate",  "ExPUnit",
                                   "Qty1",     "Qty2",      "Qty3",     "Qty4"};
const char* const kLineTexts[] = {"RgEntNo", "RgPgNo", "PrdExt3", "PrdExt4", "PrdExt5"};
const char* const kTradeLineCopies[] = {
    "Pnts",      "PrdExt6",   "expDate",  "TaxType",  "STRate",   "STVal",
    "SalesRate", "LessRate1", "LessVal1", "AddRate1", "AddVal1",  "DRemark",
    "WSRate",    "LandRate",  "Unit1ID",  "PackDate", "DetSManId"};

// Used with AddValues: the calls in prepareStatements() and those in writeHeader() and writeLine()
// must name the same arrays in the same order, because the values are bound by position alone.
template <std::size_t N>
void AddNames(QStringList* list, const char* const (&names)[N]) {
    for (const char* name : names) list->append(QLatin1String(name));
}

template <std::size_t N>
void AddValues(QVariantList* values, const SourceRecord& row, const char* const (&names)[N],
               bool asText) {
    for (const char* name : names) {
        const QVariant v = row.value(QLatin1String(name));
        values->append(asText ? QVariant(TextCopy(v.toString())) : v);
    }
}

// Gives one mark per column; for columns A and B of table T the result is "Insert into T (A, B)
// values (?, ?)".
QString InsertSql(const QString& table, const QStringList& columns) {
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("Insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// The customers of the counter documents, translated by their code from the
// source folder's contacts to the open folder's; empty when either file is
// missing.
class CustomerMap {
  public:
    db::Result load(const MergeSession& s);
    // An unknown source id gives an empty code, and ReadContacts never keeps an empty code, so the
    // second lookup ends at 0 instead of at some contact without a code.
    qint64 find(qint64 srcId) const { return dst_.value(src_.value(srcId), 0); }

  private:
    QHash<qint64, QString> src_;
    QHash<QString, qint64> dst_;
};

// Hands each contact of the company to keep, with its code trimmed and upper-cased so that both
// folders compare alike. A file that is absent, cannot be opened or has no CNTMst table counts as
// success with no contacts; a failing select is an error and ends the step.
db::Result ReadContacts(const QString& path, qint16 newId,
                        const std::function<void(qint64, const QString&)>& keep) {
    if (!QFileInfo::exists(path)) return {};
    db::PrivateConnection contacts(path, db::OpenMode::ReadOnly);
    if (!contacts.isOpen() || !db::hasTable(contacts.name(), QStringLiteral("CNTMst"))) return {};
    QSqlQuery rows;
    if (const db::Result r = db::select(
            contacts.name(),
            QStringLiteral("Select CNTId, CNTCode from CNTMst where NewId = ? order by CNTId"),
            {newId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        const QString code = rows.value(1).toString().trimmed().toUpper();
        if (!code.isEmpty()) keep(rows.value(0).toLongLong(), code);
    }
    return {};
}

db::Result CustomerMap::load(const MergeSession& s) {
    const QString file = QStringLiteral("CNTDat1.mdb");
    db::Result r = ReadContacts(platform::files::resolveCase(QDir(s.source.folder).filePath(file)),
                                s.source.newId,
                                [this](qint64 id, const QString& code) { src_.insert(id, code); });
    if (!r) return r;
    return ReadContacts(platform::files::resolveCase(platform::files::inProgramFolder(file)),
                        s.newId, [this](qint64 id, const QString& code) {
                            // Rows arrive by ascending CNTId, so when two contacts share a code
                            // the one with the lowest id is used. The source side needs no such
                            // test, since there the id is the key.
                            if (!dst_.contains(code)) dst_.insert(code, id);
                        });
}

// Merges the documents of one kind for a single step. run() prepares the name indexes, key
// counters and statements, then walks the source and calls merge() for each document. The object
// opens no transaction itself; RunDocuments supplies it and afterwards reads count(), codes() and
// merged(), which mean something only once that transaction has been committed.
class DocumentMerge {
  public:
    DocumentMerge(MergeSession& s, DocKind kind, const QString& docType)
        : s_(s), kind_(kind), posting_(PostingOf(docType)) {}
    db::Result run(const QString& docIds, const QString& caption);
    qint64 count() const { return count_; }
    const QList<core::BarCodeRow>& codes() const { return codes_; }
    const QHash<qint64, qint64>& merged() const { return merged_; }

  private:
    db::Result prepare();
    db::Result prepareStatements();
    db::Result merge(const SourceDocument& doc);
    bool translates(const SourceDocument& doc, qint64* party);
    qint64 linked(qint64 srcSpId) const;
    db::Result writeHeader(const SourceRecord& h, qint64 party);
    db::Result writeStockHeader(const SourceRecord& h, qint64 party);
    db::Result writeLine(const SourceRecord& line, int srNo, bool stock);
    db::Result writePosting(const SourceRecord& h, qint64 party, double net);
    db::Result writeBillWise(const SourceRecord& h, qint64 party, double net);
    db::Result writeLink(const SourceRecord& h, qint64 engnId, qint64 engnTrnId);
    db::Result writeTerms(qint64 srcSpId);
    void keepCodes(const SourceDocument& doc);
    // The columns a header shares with its stock header: DocId, DocNo,
    // DocDate, NewId, OldId and the prefix.
    QVariantList docKeys(const SourceRecord& h) const;
    QVariant copyOrOld(const SourceRecord& row, const char* column, const QVariant& old) const;

    MergeSession& s_;
    DocKind kind_;
    const Posting* posting_;
    // Source and destination indexes work in pairs: the source one turns an old id into a name,
    // the destination one turns that name into the new id, with 0 for no match.
    NameIndex srcActs_, dstActs_, srcPrds_, dstPrds_, srcUnits_, dstUnits_, srcTerms_, dstTerms_;
    CustomerMap customers_;
    AccountGroups groups_;
    // The next free key of each table, read once in prepare() and then counted up in memory. Rows
    // added to these tables during the step by another route would collide with them.
    qint64 nextSp_ = 1, nextDet_ = 1, nextSf1_ = 1, nextSf2_ = 1, nextFile1_ = 1, nextFile2_ = 1,
           nextLink_ = 1, nextTerm_ = 1;
    std::unique_ptr<db::RowStatement> exists_, insSp_, insDet_, insSf1_, insSf2_, insFile1_,
        insFile2_, insLink_, insTerm_, srcTerms_q_;
    // The keys of the document being written.
    qint64 spId_ = 0, sf1Id_ = 0, file1Id_ = 0;
    QString today_;
    qint64 count_ = 0;
    QList<core::BarCodeRow> codes_;
    // Source SPId to destination SPId, for documents written now as well as those found already
    // present, so that links to either can be translated.
    QHash<qint64, qint64> merged_;
};

// Runs inside the step's transaction, so the starting keys are read under the same transaction
// that later uses them. The chain stops at the first failure and r holds its reason.
db::Result DocumentMerge::prepare() {
    const QString nid = QStringLiteral("NewId");
    const QString act = QStringLiteral("ActMst"), actId = QStringLiteral("ActId"),
                  actName = QStringLiteral("ActName");
    const QString prd = QStringLiteral("PrdMst"), prdId = QStringLiteral("PrdId"),
                  prdName = QStringLiteral("PrdName");
    const QString unit = QStringLiteral("UnitMst"), unitId = QStringLiteral("UnitId"),
                  unitName = QStringLiteral("UnitName");
    const QString term = QStringLiteral("TermMst"), termId = QStringLiteral("TermId"),
                  termName = QStringLiteral("TermName");
    const QString y = s_.dstYear();
    db::Result r;
    (r = srcActs_.load(s_.srcMst(), act, actId, actName)) &&
        (r = dstActs_.load(s_.dstMst(), act, actId, actName, nid, s_.newId)) &&
        (r = srcPrds_.load(s_.srcMst(), prd, prdId, prdName)) &&
        (r = dstPrds_.load(s_.dstMst(), prd, prdId, prdName, nid, s_.newId)) &&
        (r = srcUnits_.load(s_.srcMst(), unit, unitId, unitName)) &&
        (r = dstUnits_.load(s_.dstMst(), unit, unitId, unitName)) &&
        (r = NextKey(y, QStringLiteral("SP"), QStringLiteral("SPId"), 1, &nextSp_)) &&
        (r = NextKey(y, QStringLiteral("SPDet"), QStringLiteral("SPDetId"), 1, &nextDet_)) &&
        (r = NextKey(y, QStringLiteral("SF1"), QStringLiteral("SF1Id"), 1, &nextSf1_)) &&
        (r = NextKey(y, QStringLiteral("SF2"), QStringLiteral("SF2Id"), 1, &nextSf2_)) &&
        (r = NextKey(y, QStringLiteral("File1"), QStringLiteral("File1Id"), 1, &nextFile1_)) &&
        (r = NextKey(y, QStringLiteral("File2"), QStringLiteral("File2Id"), 1, &nextFile2_)) &&
        (r = NextKey(y, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), 1, &nextLink_)) &&
        (r = NextKey(y, QStringLiteral("SPTerm"), QStringLiteral("SPTermId"), 1, &nextTerm_));
    if (!r) return r;
    // Terms are loaded for quotations and customers for trade documents. The two kinds exclude
    // each other, so the second assignment to r cannot hide a failure of the first.
    if (kind_ == DocKind::Quotation)
        (r = srcTerms_.load(s_.srcMst(), term, termId, termName)) &&
            (r = dstTerms_.load(s_.dstMst(), term, termId, termName));
    if (kind_ == DocKind::Trade) r = customers_.load(s_);
    if (!r) return r;
    if (!(r = groups_.load(s_.dstMst()))) return r;
    today_ = platform::vb::StoredDate(core::Today());
    return prepareStatements();
}

// Builds the inserts once for the whole step. The fixed columns at the head of sp, det and sf1
// must stay in the order in which writeHeader(), writeLine() and writeStockHeader() list their
// values; a column moved on one side alone would put values into the wrong fields without an error
// from the binding.
db::Result DocumentMerge::prepareStatements() {
    const QString y = s_.dstYear();
    const bool trade = kind_ == DocKind::Trade;
    QStringList sp{"SPId",    "DocId",   "DocNo",  "DocDate", "NewId",  "OldId",
                   "DocPref", "SttsId",  "Act1Id", "Grp1Id",  "Act2Id", "Grp2Id",
                   "CNTId",   "File1Id", "LinkId", "DCGRN",   "UpStk"};
    AddNames(&sp, kHeaderCopies);
    AddNames(&sp, kHeaderTexts);
    if (trade) {
        AddNames(&sp, kTradeHeaderCopies);
        sp << QStringLiteral("ReturnAmt");
    }
    QStringList det{"SPDetId", "SPId", "SrNo", "PrdId", "UnitId"};
    AddNames(&det, kLineCopies);
    AddNames(&det, kLineTexts);
    if (trade) {
        AddNames(&det, kTradeLineCopies);
        det << QStringLiteral("DRemark1") << QStringLiteral("QtyLbl");
    }
    QStringList sf1{"SF1Id", "DocId",     "DocNo",   "DocDate", "NewId",
                    "OldId", "DocPrefix", "PartyId", "LinkId",  "SttsId"};
    const auto make = [&y](std::unique_ptr<db::RowStatement>* st, const QString& sql) {
        *st = std::make_unique<db::RowStatement>(y, sql);
        return (*st)->prepared();
    };
    // Several columns are literals in the statements and take no value: a posting's time is
    // '00:00', its cheque number is empty and its bank is 0. In the link rows MdlId is 2 and both
    // entry types are '1'.
    db::Result r;
    (r = make(&exists_,
              QStringLiteral("Select SPId from SP where NewId = ? And OldId = ? And "
                             "DocId = ? And upper(trim(DocPref)) in (upper(?), ?) And DocNo = ? "
                             "order by SPId limit 1"))) &&
        (r = make(&insSp_, InsertSql(QStringLiteral("SP"), sp))) &&
        (r = make(&insDet_, InsertSql(QStringLiteral("SPDet"), det))) &&
        (r = make(&insSf1_, InsertSql(QStringLiteral("SF1"), sf1))) &&
        (r = make(&insSf2_,
                  QStringLiteral("Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                                 "values (?, ?, ?, ?, ?, ?, ?)"))) &&
        (r = make(&insFile1_,
                  QStringLiteral("Insert into File1 (File1Id, NewId, OldId, SttsId, SManId, "
                                 "DocPref, DocNo, DocDate, DocId, LocId, DocTime, GrpId, ActId, "
                                 "ActEffect, DocAmt, DocRmk, ChqNo, ChqDate, DrawnBank, LnId, "
                                 "LinkId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '00:00', ?, ?, ?, "
                                 "?, ?, '', ?, 0, 0, 0)"))) &&
        (r = make(&insFile2_,
                  QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, "
                                 "Amt, DocRmk, ChqNo, ChqDate, DrawnBank) values (?, ?, ?, ?, ?, "
                                 "?, ?, '', ?, 0)"))) &&
        (r = make(&insLink_,
                  QStringLiteral("Insert into MdlsDefM (MdlDefMId, MdlId, MdlEntType, MdlFrDate, "
                                 "MdlToDate, MdlFrTrnId, MdlToTrnId, EngnId, EngnDat, "
                                 "EngnEntType, EngnFrTrnId, EngnToTrnId) values (?, 2, '1', ?, "
                                 "?, ?, ?, ?, ?, '1', ?, ?)"))) &&
        (r = make(&insTerm_, QStringLiteral("Insert into SPTerm (SPTermId, SPId, TermId, TermVal) "
                                            "values (?, ?, ?, ?)")));
    if (!r || kind_ != DocKind::Quotation) return r;
    // This statement reads the source year while the others belong to the destination year; it is
    // prepared for quotations alone, which is why writeTerms() must not be called for another
    // kind.
    srcTerms_q_ = std::make_unique<db::RowStatement>(
        s_.srcYear(),
        QStringLiteral("Select TermId, TermVal from SPTerm where SPId = ? order by SPTermId"));
    return srcTerms_q_->prepared();
}

db::Result DocumentMerge::run(const QString& docIds, const QString& caption) {
    if (const db::Result r = prepare(); !r) return r;
    // Sales and purchases follow the screen's dates; the other kinds the
    // open year.
    const bool trade = kind_ == DocKind::Trade && s_.fromDate.isValid() && s_.toDate.isValid();
    // Both dates of the window must be valid for it to be used; with one of them missing a trade
    // step falls back to the whole open year.
    const QDate from = trade ? s_.fromDate : s_.yrStart;
    const QDate to = trade ? s_.toDate : s_.yrEnd;
    // The kinds are numbers read from the definitions, never typed text.
    const QString where =
        QStringLiteral(
            " where SP.NewId = ? And SP.OldId = ? And SP.DocId IN (%1) And SP.DocDate "
            ">= ? And SP.DocDate < ?")
            .arg(docIds);
    // The upper bound is the day after the last one and is exclusive, so a document stored with a
    // time of day on the last day is still included. For 1 to 31 March the test is from 1 March up
    // to, but without, 1 April.
    const QVariantList values{s_.source.newId, s_.source.oldId, platform::vb::StoredDate(from),
                              platform::vb::StoredDate(to.addDays(1))};
    db::Result r;
    // Counts headers without the join, using the same condition as the walk, so the total matches
    // the number of documents handed over and not the number of lines.
    const qint64 total =
        CountRows(s_.srcYear(), QStringLiteral("Select count(SPId) from SP") + where, values, &r);
    if (!r) return r;
    if (total > 0 && kind_ != DocKind::Stock)
        s_.status(caption + QLatin1Char('(') + QString::number(total) + QLatin1Char(')'));
    int walked = 0;
    // SP.* has to come before SPDet.*: both tables have an SPId, the first column of a name is the
    // one read, and the one from SPDet is Null for a document without lines. The left join keeps
    // such documents in the walk, and the order by SPId keeps the rows of a document together.
    return WalkDocuments(
        s_.srcYear(),
        QStringLiteral("Select SP.*, SPDet.* from SP left join SPDet on SPDet.SPId = SP.SPId") +
            where + QStringLiteral(" order by SP.SPId, SPDet.SPDetId"),
        values, QStringLiteral("SPId"), QStringLiteral("SPDetId"), [&](const SourceDocument& doc) {
            const db::Result done = merge(doc);
            // Moves for skipped and refused documents too, since it counts what was walked and not
            // what was written.
            s_.bar1(++walked, static_cast<int>(total));
            return done;
        });
}

// Whether the party and every line's product have a destination namesake;
// the log names the first that has none.
bool DocumentMerge::translates(const SourceDocument& doc, qint64* party) {
    const SourceRecord& h = doc.header;
    const QString docName =
        h.text(QStringLiteral("DocPref")).trimmed() + h.text(QStringLiteral("DocNo"));
    const QString partyName = srcActs_.name(h.id(QStringLiteral("Act1Id")));
    *party = dstActs_.find(partyName);
    if (*party == 0) {
        s_.log.line(QStringLiteral("Not merged, no such account: ") + partyName +
                    QStringLiteral(", document ") + docName);
        return false;
    }
    for (const SourceRecord& line : doc.lines) {
        const QString name = srcPrds_.name(line.id(QStringLiteral("PrdId")));
        if (dstPrds_.find(name) == 0) {
            s_.log.line(QStringLiteral("Not merged, no such product: ") + name +
                        QStringLiteral(", document ") + docName);
            return false;
        }
    }
    return true;
}

// The new id of a linked document merged by this run, 0 otherwise (the
// source's ids name unrelated rows here).
qint64 DocumentMerge::linked(qint64 srcSpId) const {
    if (srcSpId == 0) return 0;
    return merged_.value(srcSpId, s_.mergedDocs.value(srcSpId, 0));
}

// Writes one document, or returns success without writing when it already exists or does not
// translate. Only a failing statement is returned as an error, which ends the walk and the step.
db::Result DocumentMerge::merge(const SourceDocument& doc) {
    const SourceRecord& h = doc.header;
    if (const db::Result r = LookUpDocument(*exists_, s_.newId, s_.oldId, h); !r) return r;
    if (exists_->hasRow()) {
        // Merged by an earlier run: its codes are registered again, so that
        // a run cut short after its commit leaves none missing.
        merged_.insert(doc.key, static_cast<qint64>(exists_->number(0)));
        keepCodes(doc);
        return {};
    }
    qint64 party = 0;
    if (!translates(doc, &party)) return {};
    // Line amounts less their discounts plus tax, then the header's charges. A line of 10 at 50
    // with Disc1Val 25 and STVal 23.75 gives 498.75; a header DiscVal of 8.75 and AddOthVal of 10
    // bring it to 500. Rounding once at the end keeps small binary fractions out of the posting
    // and the bill-wise item, which both take this value.
    double net = 0;
    for (const SourceRecord& line : doc.lines)
        net += line.number(QStringLiteral("Qty")) * line.number(QStringLiteral("Rate")) -
               line.number(QStringLiteral("Disc1Val")) - line.number(QStringLiteral("Disc2Val")) +
               line.number(QStringLiteral("STVal"));
    net = account_masters::Round2(
        net - h.number(QStringLiteral("DiscVal")) + h.number(QStringLiteral("STaxVal")) +
        h.number(QStringLiteral("SurVal")) + h.number(QStringLiteral("TOTVal")) +
        h.number(QStringLiteral("AddOthVal")) - h.number(QStringLiteral("LessOthVal")));
    spId_ = nextSp_++;
    // Cleared for each document so that the stock key of the previous one cannot end up in this
    // one.
    sf1Id_ = 0;
    // The posting's key is taken before the posting is written, because the SP row, which goes
    // first, stores it.
    file1Id_ = kind_ == DocKind::Trade ? nextFile1_++ : 0;
    const bool stock = kind_ == DocKind::Stock ||
                       (kind_ == DocKind::Trade &&
                        h.text(QStringLiteral("UpStk")).trimmed() == QLatin1String("1"));
    db::Result r = writeHeader(h, party);
    // The stock header precedes the lines, since each stock line stores the sf1Id_ set here.
    if (r && stock) r = writeStockHeader(h, party);
    int srNo = 0;
    // Lines are numbered afresh from 1 in source order. After a failure the remaining lines are
    // passed over and r keeps the first error, which is returned further down, before the document
    // is counted.
    for (const SourceRecord& line : doc.lines)
        if (r) r = writeLine(line, ++srNo, stock);
    if (r && kind_ == DocKind::Trade && posting_) {
        (r = writePosting(h, party, net)) && (r = writeBillWise(h, party, net)) &&
            (r = writeLink(h, 1, file1Id_));
    }
    // A trade document that moves stock receives two link rows: engine 1 with its posting's key
    // and engine 2 with its stock header's key. A stock document receives the second alone.
    if (r && stock) r = writeLink(h, 2, sf1Id_);
    if (r && kind_ == DocKind::Quotation) r = writeTerms(doc.key);
    if (!r) return r;
    // Recorded after the last row has been written, so count_, merged_ and codes_ never include a
    // document that failed halfway.
    merged_.insert(doc.key, spId_);
    keepCodes(doc);
    ++count_;
    return {};
}

// Number, date and prefix stay as in the source, while company and year become those of the open
// one. The prefix is written untrimmed; the existence test trims both sides, so spaces around it
// do not lead to a second copy.
QVariantList DocumentMerge::docKeys(const SourceRecord& h) const {
    return {h.value(QStringLiteral("DocId")),
            h.value(QStringLiteral("DocNo")),
            h.value(QStringLiteral("DocDate")),
            s_.newId,
            s_.oldId,
            h.text(QStringLiteral("DocPref"))};
}

QVariant DocumentMerge::copyOrOld(const SourceRecord& row, const char* column,
                                  const QVariant& old) const {
    // For a source marked as an old version the given default is written in place of the Null that
    // a column it lacks would read as.
    return s_.oldVersion ? old : row.value(QLatin1String(column));
}

db::Result DocumentMerge::writeHeader(const SourceRecord& h, qint64 party) {
    // The second account is translated by name like the party, but 0 is accepted here. The ledger
    // posting does not depend on it, as writePosting() takes its account from kPostings.
    const qint64 ledger = dstActs_.find(srcActs_.name(h.id(QStringLiteral("Act2Id"))));
    const qint64 customer =
        kind_ == DocKind::Trade ? customers_.find(h.id(QStringLiteral("CNTId"))) : 0;
    QVariantList v = QVariantList{spId_} + docKeys(h);
    v += QVariantList{s_.sttsId,
                      party,
                      groups_.group(party),
                      ledger,
                      groups_.group(ledger),
                      customer,
                      file1Id_,
                      linked(h.id(QStringLiteral("LinkId"))),
                      linked(h.id(QStringLiteral("DCGRN"))),
                      h.value(QStringLiteral("UpStk"))};
    AddValues(&v, h, kHeaderCopies, false);
    AddValues(&v, h, kHeaderTexts, true);
    if (kind_ == DocKind::Trade) {
        AddValues(&v, h, kTradeHeaderCopies, false);
        v << copyOrOld(h, "ReturnAmt", 0);
    }
    return insSp_->run(v);
}

db::Result DocumentMerge::writeStockHeader(const SourceRecord& h, qint64 party) {
    sf1Id_ = nextSf1_++;
    const QVariantList v = QVariantList{sf1Id_} + docKeys(h) +
                           QVariantList{party, linked(h.id(QStringLiteral("LinkId"))), s_.sttsId};
    return insSf1_->run(v);
}

db::Result DocumentMerge::writeLine(const SourceRecord& line, int srNo, bool stock) {
    const qint64 prdId = dstPrds_.find(srcPrds_.name(line.id(QStringLiteral("PrdId"))));
    const qint64 unitId = dstUnits_.find(srcUnits_.name(line.id(QStringLiteral("UnitId"))));
    QVariantList v{nextDet_++, spId_, srNo, prdId, unitId};
    AddValues(&v, line, kLineCopies, false);
    AddValues(&v, line, kLineTexts, true);
    if (kind_ == DocKind::Trade) {
        AddValues(&v, line, kTradeLineCopies, false);
        v << copyOrOld(line, "DRemark1", QStringLiteral("")) << copyOrOld(line, "QtyLbl", 0);
    }
    if (const db::Result r = insDet_->run(v); !r) return r;
    if (!stock) return {};
    // Repeats product, quantity, unit and rate of the document line under the same line number, so
    // the stock movement agrees with the document.
    return insSf2_->run({nextSf2_++, sf1Id_, srNo, prdId, line.value(QStringLiteral("Qty")), unitId,
                         line.value(QStringLiteral("Rate"))});
}

// Writes one row in File1 and one in File2 with the same amount on opposite sides, so the posting
// balances. A sale of 500 puts the party on File1 with "1" and account 2 on File2 with "2"; its
// return puts account 2 on File1 with "1" and the party on File2 with "2".
db::Result DocumentMerge::writePosting(const SourceRecord& h, qint64 party, double net) {
    const QString side = QLatin1String(posting_->partySide);
    const QString other = OtherSide(side);
    struct Entry {
        qint64 act, grp;
        QString side;
    };
    const Entry partyEntry{party, groups_.group(party), side};
    const Entry ledgerEntry{posting_->ledgerAct, posting_->ledgerGrp, other};
    // References to the two local entries, chosen by position alone; each entry keeps its own side
    // whichever table it goes to.
    const Entry& first = posting_->partyOnFile1 ? partyEntry : ledgerEntry;
    const Entry& second = posting_->partyOnFile1 ? ledgerEntry : partyEntry;
    const QString remark = h.text(QStringLiteral("DocRmk"));
    // The last value fills ChqDate with today's date, although the posting has no cheque.
    if (const db::Result r =
            insFile1_->run({file1Id_, s_.newId, s_.oldId, s_.sttsId,
                            h.value(QStringLiteral("SManId")), h.text(QStringLiteral("DocPref")),
                            h.value(QStringLiteral("DocNo")), h.value(QStringLiteral("DocDate")),
                            h.value(QStringLiteral("DocId")), h.value(QStringLiteral("LocId")),
                            first.grp, first.act, first.side, net, remark, today_});
        !r)
        return r;
    return insFile2_->run(
        {nextFile2_++, file1Id_, second.grp, second.act, second.side, net, remark, today_});
}

// The party's open item for the whole net amount; cash, bank, income,
// expense, sales and purchase accounts keep none.
db::Result DocumentMerge::writeBillWise(const SourceRecord& h, qint64 party, double net) {
    // An amount of 0 leaves nothing to settle, so no item is made for it either.
    if (!groups_.keepsItems(party) || net == 0) return {};
    account_masters::BillAdjDocument doc;
    doc.VXCon = s_.dstYear();
    doc.VXNewId = s_.newId;
    doc.VXOldId = s_.oldId;
    doc.VXActId = static_cast<qint32>(party);
    doc.SvActEff = QLatin1String(posting_->partySide);
    doc.VXActEff = OtherSide(doc.SvActEff);
    doc.LocId = s_.locId;
    doc.VXDocId = static_cast<qint16>(h.id(QStringLiteral("DocId")));
    doc.VXDocPref = h.text(QStringLiteral("DocPref"));
    doc.VXDocNo = static_cast<qint32>(h.id(QStringLiteral("DocNo")));
    doc.VXDocDate = platform::vb::ParseStoredDate(h.text(QStringLiteral("DocDate"))).date();
    // An empty or unreadable DueDays converts to 0, which makes the item due on the document's
    // date; with 30 days a document of 10 March falls due on 9 April.
    doc.VXDueDate = doc.VXDocDate.addDays(h.text(QStringLiteral("DueDays")).trimmed().toInt());
    doc.VXFile1Id = static_cast<qint32>(file1Id_);
    doc.VXAmt = net;
    account_masters::AdjRefusal refusal;
    // The empty list and the zero totals mean that nothing is set against the item, so the whole
    // net amount stays open.
    return account_masters::SaveDocAdj(doc, false, {}, account_masters::CalcAdjTotals(net, 0, {}),
                                       0, &refusal);
}

// A link row describes a range of dates and keys; here both ends of each range are the same, as
// the row covers a single document.
db::Result DocumentMerge::writeLink(const SourceRecord& h, qint64 engnId, qint64 engnTrnId) {
    const QVariant date = h.value(QStringLiteral("DocDate"));
    return insLink_->run({nextLink_++, date, date, spId_, spId_, engnId, core::ctx().strEngnDat,
                          engnTrnId, engnTrnId});
}

db::Result DocumentMerge::writeTerms(qint64 srcSpId) {
    if (const db::Result r = srcTerms_q_->run({srcSpId}); !r) return r;
    // run() has already fetched the first row, so the loop tests hasRow() before it calls next().
    for (bool row = srcTerms_q_->hasRow(); row; row = srcTerms_q_->next()) {
        const qint64 termId =
            dstTerms_.find(srcTerms_.name(static_cast<qint64>(srcTerms_q_->number(0))));
        if (const db::Result r =
                insTerm_->run({nextTerm_++, spId_, termId, TextCopy(srcTerms_q_->text(1))});
            !r)
            return r;
    }
    // The loop ends the same way at the last row and on a read error; stepped() tells the two
    // apart, so that terms cut short by an error undo the step.
    return srcTerms_q_->stepped();
}

// The codes of a sale's or purchase's lines, as its year's first day
// registers them; a line without a code registers none.
void DocumentMerge::keepCodes(const SourceDocument& doc) {
    if (kind_ != DocKind::Trade) return;
    const SourceRecord& h = doc.header;
    for (const SourceRecord& line : doc.lines) {
        const QString code = line.text(QStringLiteral("RetlCode")).trimmed();
        if (code.isEmpty()) continue;
        // Product and unit are stored with the destination's ids and names, not with those of the
        // source file.
        const qint64 prdId = dstPrds_.find(srcPrds_.name(line.id(QStringLiteral("PrdId"))));
        const qint64 unitId = dstUnits_.find(srcUnits_.name(line.id(QStringLiteral("UnitId"))));
        core::BarCodeRow c;
        c.docId = static_cast<qint16>(h.id(QStringLiteral("DocId")));
        c.docPref = h.text(QStringLiteral("DocPref"));
        c.docNo = static_cast<qint32>(h.id(QStringLiteral("DocNo")));
        c.docDate = s_.yrStart;
        c.prdId = static_cast<qint32>(prdId);
        c.prdName = dstPrds_.name(prdId);
        c.retlCode = code;
        c.unitId = static_cast<qint16>(unitId);
        c.unitName = dstUnits_.name(unitId);
        c.purRate = line.number(QStringLiteral("Rate"));
        c.mrpRate = line.number(QStringLiteral("MRPRate"));
        c.salRate = line.number(QStringLiteral("SalesRate"));
        c.wsQty = line.number(QStringLiteral("Qty4"));
        c.wsRate = line.number(QStringLiteral("WSRate"));
        c.taxType = line.text(QStringLiteral("TaxType"));
        c.taxRate = line.number(QStringLiteral("STRate"));
        codes_.append(c);
    }
}

// Common course of the three public steps: merge in one transaction of the destination year,
// publish the new ids, then register the codes. A failed merge returns 0 before either of the last
// two.
qint64 RunDocuments(MergeSession& s, const DocStepInput& input, DocKind kind) {
    s.bar1(0, 0);
    const QString tag = QStringLiteral("(Merging Transactions) ");
    DocumentMerge step(s, kind, input.docType);
    const bool ok =
        InStepTransaction(s.dstYear(), tag, [&] { return step.run(input.docIds, input.caption); });
    if (!ok) return 0;
    // Published after the commit, because ids from an undone step would point later links at rows
    // that do not exist.
    for (auto it = step.merged().cbegin(); it != step.merged().cend(); ++it)
        s.mergedDocs.insert(it.key(), it.value());
    // The codes follow the committed documents in one transaction of their
    // own; a run cut short between the two registers them at its next run.
    if (!step.codes().isEmpty())
        InStepTransaction(s.dstCD(), tag, [&]() -> db::Result {
            // Works on the database that s.dstCD() names, not on the year file, which is why it
            // needs a transaction of its own. The first code that fails to save ends this
            // transaction, while the documents stay committed and the returned count is
            // unaffected.
            CodeRegister codes(s.dstCD(), s.newId);
            for (const core::BarCodeRow& code : step.codes())
                if (const db::Result r = codes.Save(code); !r) return r;
            return {};
        });
    return step.count();
}

}  // namespace

qint64 ImpTradeDocs(MergeSession& s, const DocStepInput& input) {
    return RunDocuments(s, input, DocKind::Trade);
}

qint64 ImpStockDocs(MergeSession& s, const DocStepInput& input) {
    return RunDocuments(s, input, DocKind::Stock);
}

qint64 ImpQuotations(MergeSession& s, const DocStepInput& input) {
    return RunDocuments(s, input, DocKind::Quotation);
}

}  // namespace utilities
