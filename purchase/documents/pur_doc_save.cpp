/*
 * Writes a goods received note or a purchase return to the year file, or deletes one, as a single
 * transaction. PurDocSaver runs the save as a chain of named steps that pass ids on through its
 * members: the header step settles the key, prefix and number, the stock step the SF1 id, and the
 * lines, posting and links build on those. The steps can't be reordered freely for that reason. A
 * failure hands back the failed step's name with the error, and the two failure text functions
 * turn both into a message.
 */
#include "purchase/documents/pur_doc_save.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

#include "core/clock.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"
#include "sales/trade/trade_posting.h"
#include "sales/trade/trade_save_rows.h"

namespace purchase::documents {

namespace db = platform::db;
namespace vb = platform::vb;
using sales::save_sql::Run;

namespace {

// The transaction is opened on this connection, and a statement run on another one would not be
// undone with it.
const QString kYear = QLatin1String(db::cnYear);
// Every note names the same fixed second account; it posts nothing.
constexpr qint32 kGrnGroup2 = 6, kGrnAccount2 = 2;

using Columns = sales::trade::RowColumns;

QString stored(const QDate& date) {
    return vb::StoredDate(date);
}

// Turns a broken rule into the same kind of error a statement gives, so returning it from a step
// stops the save and rolls it back.
db::DbError failure(const QString& text) {
    db::DbError error;
    error.description = text;
    return error;
}

// The columns both kinds write the same way.
Columns commonColumns(const PurDocument& doc, qint16 docId) {
    const core::WorkingContext& c = core::ctx();
    const PurDocHeader& h = doc.header;
    const QString today = stored(core::Today());
    // An edit writes all of these again, so LinkId, File1Id and DCGRN go back to 0 whatever they
    // held. PurchaseMadeFromGrn looks at a note's LinkId, which is why a note with a purchase has
    // to be refused before it gets here. File1Id may be 0 for a return as well, because LoadPurDoc
    // reaches the posting through the link row.
    return {{"NewId", c.intNewId},
            {"OldId", c.intOldId},
            {"DocId", docId},
            {"DocDate", stored(h.docDate)},
            {"Act1Id", h.partyId},
            {"CNTId", 0},
            {"DueDays", h.dueDays},
            {"PONo", h.orderNo},
            {"PODate", stored(h.orderDate)},
            {"DocRmk", h.narration},
            {"BillNo", ""},
            {"BillDate", today},
            {"IssDate", today},
            {"RemvDate", today},
            {"LRDate", today},
            {"IssTime", "00:00"},
            {"RemvTime", "00:00"},
            {"VehNo", ""},
            {"LRNo", ""},
            {"SurRate", 0},
            {"SurVal", 0},
            {"TOTRate", 0},
            {"TOTVal", 0},
            {"AmtRct", 0},
            {"RoundUp", 0},
            {"LinkId", 0},
            {"File1Id", 0},
            {"DCGRN", 0},
            {"SttsId", c.strSttsId},
            {"UpStk", "1"}};
}

// Takes no document: the note has none of these boxes, so whatever its header or figures hold for
// them is not saved. Blanks and zeros are written so that each column has a value.
Columns grnColumns() {
    const QString today = stored(core::Today());
    Columns columns = {{"Grp2Id", kGrnGroup2}, {"Act2Id", kGrnAccount2}, {"DcNo", ""},
                       {"DcDate", today},      {"DispThrough", ""},      {"DispDocNo", ""},
                       {"DispDocDate", today}, {"Destination", ""},      {"TermsDelevary", ""},
                       {"STaxType", ""},       {"FreightType", ""},      {"FreightVal", 0},
                       {"TPTName", ""}};
    // These are the figures returnColumns fills from the document; a charge column added there
    // needs its zero here.
    for (const char* zero : {"DiscRate", "DiscVal", "STaxRate", "STaxVal", "AddOthRate",
                             "AddOthVal", "LessOthRate", "LessOthVal"})
        columns << qMakePair(QString::fromLatin1(zero), QVariant(0));
    return columns;
}

// A failed group lookup is left in r while the list is still built, so the caller must test r
// before it writes the columns.
Columns returnColumns(const PurDocument& doc, db::Result* r) {
    const PurDocHeader& h = doc.header;
    const PurDocFigures& f = doc.figures;
    Columns columns = {{"Grp2Id", sales::save_sql::GroupOfAccount(h.purActId, r)},
                       {"Act2Id", h.purActId},
                       {"DcNo", h.dcNo},
                       {"DcDate", stored(h.dcDate)},
                       {"DispThrough", h.dispThrough},
                       {"DispDocNo", h.dispDocNo},
                       {"DispDocDate", stored(h.dispDocDate)},
                       {"Destination", h.destination},
                       {"TermsDelevary", h.termsDelevary},
                       {"STaxType", QString::number(h.taxType)},
                       {"FreightVal", h.freightVal},
                       {"TPTName", h.dispThrough},
                       {"LocId", core::ctx().intLocId},
                       {"DiscRate", f.discRate},
                       {"DiscVal", f.discVal},
                       {"STaxRate", f.taxRate},
                       {"STaxVal", f.taxVal},
                       {"AddOthRate", f.aoRate},
                       {"AddOthVal", f.aoVal},
                       {"LessOthRate", f.loRate},
                       {"LessOthVal", f.loVal}};
    // Any other text leaves the stored type as it was.
    if (h.freightType == QLatin1String("To Pay"))
        columns << qMakePair(QStringLiteral("FreightType"), QVariant(1));
    // The numbers are those readHeader turns back into the two texts, so both places must change
    // together.
    if (h.freightType == QLatin1String("Paid"))
        columns << qMakePair(QStringLiteral("FreightType"), QVariant(2));
    return columns;
}

// Carries out one save and is used once. It keeps references into the request, which must outlive
// it; the members below them collect what the steps find out.
class PurDocSaver {
  public:
    explicit PurDocSaver(const PurDocSaveRequest& request)
        : req_(request), doc_(request.doc), profile_(ProfileOf(request.doc.kind)) {}

    PurDocSaveOutcome run();

  private:
    // One named step of the save; the first failure stops it.
    bool step(const QString& name, const std::function<db::Result()>& write);
    db::Result writeAll();
    db::Result openHeader();
    db::Result addHeader();
    db::Result writeHeader();
    db::Result writeStock();
    db::Result removeOldLines();
    db::Result writeLines();
    db::Result post();
    db::Result writeLink(int engnId, qint32 target, qint64* linkId);

    const PurDocSaveRequest& req_;
    const PurDocument& doc_;
    const PurDocProfile& profile_;
    // Returned to the caller, but also read by the later steps for the document's key, its number
    // and the link ids.
    PurDocSaveOutcome out_;
    QString docPref_;
    // Filled by removeOldLines and used up by writeLines, for a new document too.
    qint64 nextDetId_ = 0, nextSf2Id_ = 0;
};

// Starts from the request's link ids, so that an edit works on the stock movement and posting the
// document already has.
PurDocSaveOutcome PurDocSaver::run() {
    out_.links = req_.links;
    const db::Result done = db::inTransaction(kYear, [this] { return writeAll(); });
    // No step has named itself, so it was the transaction that failed, at its start or its commit.
    if (!done && out_.failedStep.isEmpty()) out_.failedStep = QStringLiteral("the transaction");
    // The ids given out during the save belong to rows that were rolled back. The caller gets the
    // ones it came with, and 0 as the key of a new document.
    if (!done) {
        out_.result = done;
        out_.links = req_.links;
        out_.spId = req_.newDoc ? 0 : req_.spId;
    }
    return out_;
}

// Keeps the result in out_ and returns a plain bool, which lets writeAll join the steps with &&
// and stop at the first failure.
bool PurDocSaver::step(const QString& name, const std::function<db::Result()>& write) {
    out_.result = write();
    if (!out_.result) out_.failedStep = name;
    return out_.result.ok();
}

// openHeader comes first because the later rows carry its key, prefix and number. writeStock must
// precede the line steps, which delete and insert SF2 rows by its SF1 id, and the stock link,
// which points to it.
db::Result PurDocSaver::writeAll() {
    const bool written =
        step(QStringLiteral("the document header"), [this] { return openHeader(); }) &&
        step(QStringLiteral("the document header"), [this] { return writeHeader(); }) &&
        step(QStringLiteral("the stock movement"), [this] { return writeStock(); }) &&
        step(QStringLiteral("the lines"), [this] { return removeOldLines(); }) &&
        step(QStringLiteral("the lines"), [this] { return writeLines(); }) &&
        step(QStringLiteral("the accounts posting"), [this] { return post(); }) &&
        step(QStringLiteral("the stock link"),
             [this] { return writeLink(2, out_.links.sf1Id, &out_.links.stkLinkId); });
    return written ? db::Result() : out_.result;
}

// A new header under the next key and the typed number (the next free one
// when another document took it meanwhile), or the edited one, which keeps
// its prefix and number and must still be there.
db::Result PurDocSaver::openHeader() {
    if (req_.newDoc) return addHeader();
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kYear, QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"), {req_.spId}, &row);
    if (!read) return read;
    // The flag lets the caller tell a vanished document from a database error. Without this test
    // the header update would match no row and the lines would be written without a header.
    if (row.isEmpty()) {
        out_.deletedElsewhere = true;
        return failure(QStringLiteral("Can't save. Somebody else has deleted this record."));
    }
    // The stored prefix and number are used from here on, so a different number in the request has
    // no effect on an edit.
    out_.spId = req_.spId;
    docPref_ = row[0].toString();
    out_.docNo = row[1].toLongLong();
    return {};
}

db::Result PurDocSaver::addHeader() {
    db::Result r;
    // Read inside the transaction that also inserts the row, so the key and its use belong
    // together.
    out_.spId = static_cast<qint32>(
        sales::save_sql::NextKey(kYear, QStringLiteral("Select Max(SPId) from SP"), &r));
    if (!r) return r;
    const core::WorkingContext& c = core::ctx();
    const PurDocHeader& h = doc_.header;
    // Qt binds a null QString as NULL, while a blank prefix has to be stored as empty text.
    docPref_ = h.docPrefix.isNull() ? QString("") : h.docPrefix;
    // The series is looked up by the trimmed upper-case prefix while the row keeps the typed one:
    // " ab " is numbered in series "AB" but stored as " ab ".
    const core::DocSeries series{c.intNewId, c.intOldId, profile_.docId,
                                 docPref_.trimmed().toUpper()};
    const core::SeriesNumber number = core::NextDocNo(series, h.docNo);
    if (!number.result) return number.result;
    // If 57 was typed but is taken and 61 is the next free number, the document is saved as 61.
    // The caller has to show docNo from the outcome, not the typed number.
    out_.docNo = number.taken ? number.next : h.docNo;
    // Only the identity is inserted; writeHeader fills in the other columns by an update, the same
    // way for new and edited documents.
    return Run(kYear, QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
               {out_.spId, docPref_, out_.docNo});
}

db::Result PurDocSaver::writeHeader() {
    db::Result r;
    Columns columns = commonColumns(doc_, profile_.docId);
    // The party's group is looked up in the masters and stored beside the account. The lookup can
    // fail, so r is tested before anything is written.
    columns << qMakePair(QStringLiteral("Grp1Id"),
                         QVariant(sales::save_sql::GroupOfAccount(doc_.header.partyId, &r)));
    if (!r) return r;
    columns += doc_.kind == PurDocKind::Return ? returnColumns(doc_, &r) : grnColumns();
    if (!r) return r;
    return sales::trade::UpdateRow(QStringLiteral("SP"), QStringLiteral("SPId"), out_.spId,
                                   columns);
}

// The movement repeats the document's identity. Prefix and number come from openHeader and not
// from the request, because the number may have changed there.
db::Result PurDocSaver::writeStock() {
    sales::trade::StockHeader header;
    header.docId = profile_.docId;
    header.docPref = docPref_;
    header.docNo = out_.docNo;
    header.docDate = doc_.header.docDate;
    header.partyId = doc_.header.partyId;
    if (db::Result r = sales::trade::WriteStockHeader(header, &out_.links.sf1Id); !r) return r;
    // Only the return stores a location, on its SP row in returnColumns and here on the movement;
    // a note leaves both alone.
    if (doc_.kind != PurDocKind::Return) return {};
    return Run(kYear, QStringLiteral("Update SF1 set LocId = ? where SF1Id = ?"),
               {core::ctx().intLocId, out_.links.sf1Id});
}

// An edited document's lines are written again whole, under new keys: the
// keys are taken before the old lines go, so no line takes an old one's.
db::Result PurDocSaver::removeOldLines() {
    db::Result r;
    // Suppose the highest SPDetId is 120 and the edited document owns 118 to 120. Reading the
    // maximum now starts the new lines at 121; after the delete it would be 117 and they would
    // start at 118 again.
    nextDetId_ =
        sales::save_sql::NextKey(kYear, QStringLiteral("Select Max(SPDetId) from SPDet"), &r);
    if (!r) return r;
    nextSf2Id_ = sales::save_sql::NextKey(kYear, QStringLiteral("Select Max(SF2Id) from SF2"), &r);
    if (!r) return r;
    // A new document has nothing to delete but still needed the two keys above.
    if (req_.newDoc) return {};
    if (db::Result r = Run(kYear, QStringLiteral("Delete from SPDet where SPId = ?"), {out_.spId});
        !r)
        return r;
    // The SF1 row itself stays, as writeStock has just written it; only its lines go.
    return Run(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {out_.links.sf1Id});
}

db::Result PurDocSaver::writeLines() {
    db::Result r;
    // The maximum is read once and then counted up, one key a line, with separate counters because
    // SPDet and SF2 have their own key ranges.
    qint64 detId = nextDetId_, sf2Id = nextSf2Id_;
    // Columns these documents have no value for are given 0 or empty text in the statement itself.
    // Only the nine question marks are bound, in the order of the column names.
    const QString addLine = QStringLiteral(
        "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, Disc1Rate, Disc1Val, "
        "Disc2Rate, Disc2Val, ExRate, ExPUnit, MRPRate, Qty1, Qty2, Qty3, Qty4, RgEntNo, RgPgNo, "
        "PrdExt3, PrdExt4, PrdExt5, RetlCode) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, "
        "0, 0, 0, 0, '', '', '', '', '', '')");
    const QString addStock = QStringLiteral(
        "Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) values (?, ?, ?, ?, ?, ?, "
        "?)");
    int srNo = 0;
    // Each line makes one SPDet row and one SF2 row under the same SrNo, counted from 1, the order
    // in which readLines returns them. The discount goes to SPDet alone, since the stock row holds
    // just quantity, unit and rate.
    for (const PurDocLine& line : doc_.lines) {
        ++srNo;
        r = Run(kYear, addLine,
                {detId++, out_.spId, srNo, line.prdId, line.qty, line.unitId, line.rate,
                 line.discRate, line.discVal});
        if (!r) return r;
        r = Run(kYear, addStock,
                {sf2Id++, out_.links.sf1Id, srNo, line.prdId, line.qty, line.unitId, line.rate});
        if (!r) return r;
    }
    return {};
}

// The return debits the party with its net and credits the purchase
// account; its discount, tax and charges go to the accounts the company's
// settings name for them, else stay in the purchase account's amount. The
// posting must balance before the save may commit.
db::Result PurDocSaver::post() {
    // A note counts this step as done, and the chain goes on to the stock link.
    if (!profile_.postsAccounts) return {};
    const PurDocHeader& h = doc_.header;
    const PurDocFigures& f = doc_.figures;
    sales::trade::TradeComponents parts;
    parts.disc = f.discVal;
    parts.tax = f.taxVal;
    parts.addOth = f.aoVal;
    parts.lessOth = f.loVal;
    // Must run before the amounts are split below: a part's account decides whether it is posted
    // by itself or stays with the purchase account.
    if (db::Result r =
            sales::trade::FindComponentAccounts(profile_.docId, h.docDate, h.taxType, &parts);
        !r)
        return r;
    // Filled by the group lookup inside the header's initializer and tested right after it, before
    // the header is written.
    db::Result r;
    const sales::trade::PostingHeader header{profile_.docId,
                                             docPref_,
                                             out_.docNo,
                                             h.docDate,
                                             sales::save_sql::GroupOfAccount(h.partyId, &r),
                                             h.partyId,
                                             QStringLiteral("1"),
                                             f.net};
    if (!r) return r;
    if (db::Result w = sales::trade::WritePostingHeader(header, &out_.links.file1Id); !w) return w;
    // Needs the File1 id that WritePostingHeader has just settled, so it can't move up.
    if (db::Result w = Run(kYear, QStringLiteral("Update File1 set LocId = ? where File1Id = ?"),
                           {core::ctx().intLocId, out_.links.file1Id});
        !w)
        return w;
    // The purchase account's amount is worked out from the net and the same parts that are posted
    // beside it, so both arguments must come from one set of figures.
    if (db::Result w = sales::trade::PostFile2(
            out_.links.file1Id, h.purActId, sales::trade::InvoiceSalesAmount(f.net, parts), parts);
        !w)
        return w;
    // Written within this step, so a failure here is told as one of the accounts posting.
    return writeLink(1, out_.links.file1Id, &out_.links.actLinkId);
}

// The link leads from the document to its target row, and its id comes back through linkId for the
// outcome. LoadPurDoc looks up engnId 1 for the posting and 2 for the stock movement.
db::Result PurDocSaver::writeLink(int engnId, qint32 target, qint64* linkId) {
    return sales::save_sql::WriteLink({engnId, out_.spId, out_.spId, doc_.header.docDate, target},
                                      linkId);
}

// Gives, for example, "The GRN is not saved (the lines):" with the database's text on the next
// line. Without a description the text ends at the bracket.
QString failureText(const QString& head, const QString& step, const db::Result& result) {
    QString text = head + QStringLiteral(" (") + step + QStringLiteral(")");
    if (!result.error().description.isEmpty())
        text += QStringLiteral(":\n") + result.error().description;
    return text;
}

}  // namespace

PurDocSaveOutcome SavePurDoc(const PurDocSaveRequest& request) {
    return PurDocSaver(request).run();
}

// The stock movement, the posting and the links are deleted by the ids in links, which must belong
// to this same document, as LoadPurDoc returns them; they are not looked up here.
PurDocDeleteOutcome DeletePurDoc(PurDocKind kind, qint32 spId, const PurDocLinks& links) {
    PurDocDeleteOutcome out;
    // The statements run from top to bottom, and within each pair the detail rows go before their
    // header. The text beside each one is the step named when it fails.
    const struct {
        const char* step;
        const char* sql;
        qint64 id;
        bool posting;
    } statements[] = {
        {"the lines", "Delete from SPDet where SPId = ?", spId, false},
        {"the document header", "Delete from SP where SPId = ?", spId, false},
        {"the stock movement", "Delete from SF2 where SF1Id = ?", links.sf1Id, false},
        {"the stock movement", "Delete from SF1 where SF1Id = ?", links.sf1Id, false},
        {"the accounts posting", "Delete from File2 where File1Id = ?", links.file1Id, true},
        {"the accounts posting", "Delete from File1 where File1Id = ?", links.file1Id, true},
        {"the links", "Delete from MdlsDefM where MdlDefMId = ?", links.stkLinkId, false},
        {"the links", "Delete from MdlsDefM where MdlDefMId = ?", links.actLinkId, true},
    };
    const bool posts = ProfileOf(kind).postsAccounts;
    out.result = db::inTransaction(kYear, [&]() -> db::Result {
        for (const auto& s : statements) {
            // A kind that doesn't post skips the File1 and File2 rows and the posting link, so its
            // file1Id and actLinkId are not used.
            if (s.posting && !posts) continue;
            // Leaving the lambda with the error ends the loop and undoes the deletions already
            // made.
            if (db::Result r = Run(kYear, QLatin1String(s.sql), {s.id}); !r) {
                out.failedStep = QLatin1String(s.step);
                return r;
            }
        }
        return {};
    });
    if (!out.result && out.failedStep.isEmpty()) out.failedStep = QStringLiteral("the transaction");
    return out;
}

// The docName in the profile goes into the sentence as it stands, so it has to read well after
// "The".
QString SaveFailureText(PurDocKind kind, const QString& step, const db::Result& result) {
    return failureText(QStringLiteral("The %1 is not saved").arg(ProfileOf(kind).docName), step,
                       result);
}

QString DeleteFailureText(PurDocKind kind, const QString& step, const db::Result& result) {
    return failureText(QStringLiteral("The %1 is not deleted").arg(ProfileOf(kind).docName), step,
                       result);
}

}  // namespace purchase::documents
