/*
 * Gives the documents or vouchers of chosen kinds consecutive numbers from a start and writes the
 * new prefix on them. Type codes go through GroupKinds to become kind numbers, ExistingPrefixes
 * lists the prefixes found for such kinds, and Renumber does the work: for each kind renumberKind
 * reads the rows in date order, then updates up to three tables per row. All kinds share one
 * transaction on the year file, so a failure anywhere undoes the whole run, and the outcome then
 * names the step and counts 0.
 */
#include "accounts/voucher_renumbering.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/context.h"

namespace accounts {

namespace db = platform::db;

namespace {

const QLatin1String kYearFile(db::cnYear);

// The rows of a kind under either prefix, compared trimmed and in capitals.
const char* const kPrefixMatch =
    " and (upper(trim(coalesce(DocPref, ''))) = upper(trim(?)) or "
    "upper(trim(coalesce(DocPref, ''))) = upper(trim(?)))";

// A row of the series with what is numbered along with it: a document
// with the posting of its own kind and its stock movement (found through
// its link rows in the same query), or a voucher alone.
struct NumberedRow {
    // An id of 0 means there is no such header to number. A link subquery that finds nothing
    // yields Null, which toLongLong turns into 0.
    qint64 spId = 0;
    qint64 file1Id = 0;
    qint64 sf1Id = 0;
};

// Where each of a row's headers keeps its number.
struct NumberedTable {
    const char* table;
    const char* prefixColumn;
    const char* key;
    // A pointer to member lets one loop fetch the fitting id from a row: row.*kNumbered[0].id is
    // its file1Id.
    qint64 NumberedRow::*id;
};
// The position in this array is also the index into NumberUpdates::of, and the loops run to 3, so
// a further table means changing those bounds and the array size too.
const NumberedTable kNumbered[] = {{"File1", "DocPref", "File1Id", &NumberedRow::file1Id},
                                   {"SF1", "DocPrefix", "SF1Id", &NumberedRow::sf1Id},
                                   {"SP", "DocPref", "SPId", &NumberedRow::spId}};

// A null QString would be bound as Null, and a comparison with Null is never true, so rows without
// a prefix would not be found.
QString asText(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// Prefixes are bound as texts: an empty prefix is never Null.
QVariantList seriesValues(const RenumberRequest& r, const QVariant& kind) {
    // The order must match the placeholders of both queries in readRows: NewId, OldId, DocId, then
    // the two prefixes of kPrefixMatch.
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, kind, asText(r.oldPrefix), asText(r.newPrefix)};
}

// Rows already under the new prefix are read along with those under the old one, so that both end
// in a single series without clashing numbers. With two rows under "A", three under "B" and a move
// from "A" to "B", all five are numbered together by date. SP takes the kind as a number, File1 as
// text.
db::Result readRows(const RenumberRequest& r, qint16 kind, QList<NumberedRow>* rows) {
    QSqlQuery q;
    const db::Result read =
        r.documents
            ? db::select(
                  kYearFile,
                  QStringLiteral(
                      "select SP.SPId, (select M.EngnFrTrnId from MdlsDefM M join File1 F on "
                      "F.File1Id = M.EngnFrTrnId where M.MdlFrTrnId = SP.SPId and M.EngnId = 1 "
                      "and trim(F.DocId) = cast(SP.DocId as text) order by M.MdlDefMId limit 1), "
                      "(select M.EngnFrTrnId from MdlsDefM M where M.MdlFrTrnId = SP.SPId and "
                      "M.EngnId = 2 order by M.MdlDefMId limit 1) from SP where SP.NewId = ? and "
                      "SP.OldId = ? and SP.DocId = ?") +
                      QLatin1String(kPrefixMatch) + QStringLiteral(" order by SP.DocDate, SP.SPId"),
                  seriesValues(r, kind), &q)
            : db::select(kYearFile,
                         QStringLiteral("select 0, File1Id, 0 from File1 where NewId = ? and "
                                        "OldId = ? and DocId = ?") +
                             QLatin1String(kPrefixMatch) +
                             QStringLiteral(" order by DocDate, File1Id"),
                         seriesValues(r, QString::number(kind)), &q);
    // The column order follows the fields of NumberedRow; the voucher query selects 0 for the
    // first and third. The list is filled before any update runs, because the updates change the
    // prefix this query filters on.
    while (read && q.next())
        rows->append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()});
    return read;
}

// The update of each numbered table, prepared once for a run.
struct NumberUpdates {
    QSqlQuery of[3];
    NumberUpdates() {
        for (int i = 0; i < 3; ++i) {
            const NumberedTable& t = kNumbered[i];
            // For SF1 this reads "update SF1 set DocPrefix = ?, DocNo = ? where SF1Id = ?";
            // renumberKind binds prefix, number and id in that order.
            of[i] =
                db::prepare(kYearFile, QStringLiteral("update ") + QLatin1String(t.table) +
                                           QStringLiteral(" set ") + QLatin1String(t.prefixColumn) +
                                           QStringLiteral(" = ?, DocNo = ? where ") +
                                           QLatin1String(t.key) + QStringLiteral(" = ?"));
        }
    }
};

// One kind's rows from the start number; a failure names the table.
RenumberOutcome renumberKind(const RenumberRequest& r, qint16 kind, NumberUpdates& updates) {
    RenumberOutcome out;
    QList<NumberedRow> rows;
    if (out.result = readRows(r, kind, &rows); !out.result) {
        out.step = QStringLiteral("Reading");
        return out;
    }
    qint64 number = r.start;
    const QString prefix = asText(r.newPrefix);
    for (const NumberedRow& row : rows) {
        for (int i = 0; i < 3; ++i) {
            const qint64 id = row.*kNumbered[i].id;
            // A voucher has only its file1Id, so File1 alone is updated; a document without a
            // posting or stock movement skips that table.
            if (id <= 0) continue;
            if (out.result = db::exec(updates.of[i], {prefix, number, id}); !out.result) {
                out.step = QLatin1String(kNumbered[i].table);
                return out;
            }
        }
        // Moves on once per row, not per table, so a document, its posting and its stock movement
        // share one number. From start 101 three rows get 101, 102 and 103.
        ++number;
        ++out.renumbered;
    }
    return out;
}

}  // namespace

const QList<RenumberGroup>& DocumentGroups() {
    static const QList<RenumberGroup> groups{
        {QStringLiteral("Sales Invoice"), {QStringLiteral("SALE")}},
        {QStringLiteral("Purchase Voucher"), {QStringLiteral("PURC")}},
        {QStringLiteral("Delivery Challan"), {QStringLiteral("DLCH")}},
        {QStringLiteral("GRN"), {QStringLiteral("MRNS")}},
        {QStringLiteral("Sales Return"), {QStringLiteral("SLRT")}},
        {QStringLiteral("Purchase Return"), {QStringLiteral("PRRT")}}};
    return groups;
}

// A group with two codes can yield several kinds, and Renumber starts each of them at the same
// number.
const QList<RenumberGroup>& VoucherGroups() {
    static const QList<RenumberGroup> groups{
        {QStringLiteral("Payment Voucher"), {QStringLiteral("PMNT"), QStringLiteral("PVWP")}},
        {QStringLiteral("Receipt Voucher"), {QStringLiteral("RCPT"), QStringLiteral("RVWP")}},
        {QStringLiteral("Cash Withdrawal"), {QStringLiteral("CSWT")}},
        {QStringLiteral("Cash Deposit"), {QStringLiteral("CSDP")}},
        {QStringLiteral("Debit Note"), {QStringLiteral("DRNT"), QStringLiteral("DNWP")}},
        {QStringLiteral("Credit Note"), {QStringLiteral("CRNT"), QStringLiteral("CNWP")}},
        {QStringLiteral("Journal Voucher"), {QStringLiteral("JRVH"), QStringLiteral("JVWP")}}};
    return groups;
}

db::Result GroupKinds(const QStringList& codes, QList<qint16>* kinds) {
    kinds->clear();
    // No codes is a success with no kinds; otherwise one mark is made per code, so two codes give
    // "in (?, ?)". A code that DocIdDef does not hold is no error, it just adds no kind.
    if (codes.isEmpty()) return {};
    QVariantList values;
    QStringList marks;
    for (const QString& code : codes) {
        values << code.trimmed().toUpper();
        marks << QStringLiteral("?");
    }
    QSqlQuery q;
    const db::Result read =
        db::select(QLatin1String(db::cnDef),
                   QStringLiteral("select DocId from DocIdDef where upper(trim(DocType)) in (") +
                       marks.join(QStringLiteral(", ")) + QStringLiteral(") order by DocId"),
                   values, &q);
    while (read && q.next()) kinds->append(static_cast<qint16>(q.value(0).toInt()));
    return read;
}

db::Result ExistingPrefixes(bool documents, const QList<qint16>& kinds, QStringList* prefixes) {
    prefixes->clear();
    if (kinds.isEmpty()) return {};
    QVariantList values;
    QStringList marks;
    for (qint16 kind : kinds) {
        // File1 keeps DocId as text and SP as a number, so the kind is bound to suit the table, as
        // in readRows.
        values << (documents ? QVariant(kind) : QVariant(QString::number(kind)));
        marks << QStringLiteral("?");
    }
    QSqlQuery q;
    const db::Result read =
        db::select(kYearFile,
                   QStringLiteral("select distinct coalesce(DocPref, '') from ") +
                       (documents ? QStringLiteral("SP") : QStringLiteral("File1")) +
                       QStringLiteral(" where DocId in (") + marks.join(QStringLiteral(", ")) +
                       QStringLiteral(") order by 1"),
                   values, &q);
    while (read && q.next()) prefixes->append(q.value(0).toString());
    return read;
}

RenumberOutcome Renumber(const RenumberRequest& request) {
    RenumberOutcome out;
    db::Transaction year(kYearFile);
    if (!year.begun()) {
        out.result = year.begun();
        out.step = QStringLiteral("Begin");
        return out;
    }
    NumberUpdates updates;
    // Each kind of the group runs from the start number.
    for (qint16 kind : request.kinds) {
        const RenumberOutcome one = renumberKind(request, kind, updates);
        out.renumbered += one.renumbered;
        if (!one.ok()) {
            out.result = one.result;
            out.step = one.step;
            // Kinds finished before the failing one are rolled back too: if 40 rows were done and
            // the second kind fails, the count must be 0, not 40.
            out.renumbered = 0;
            return out;  // rolled back on leaving
        }
    }
    // The count stands only once the commit has succeeded.
    if (out.result = year.commit(); !out.result) {
        out.step = QStringLiteral("Commit");
        out.renumbered = 0;
    }
    return out;
}

}  // namespace accounts
