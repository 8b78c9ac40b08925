/*
 * Reads and writes the rows that make up a voucher: a File1 header, its File2 lines, a File3 row
 * for the person behind a personal line and File4 denominations, along with the link row and the
 * linked bill or commission entry. New keys are the largest in the table plus one, so the inserts
 * have to run inside the caller's write transaction. A read that finds no row still succeeds, so
 * callers tell a missing row by the content and not by the result. On an edit, new lines are added
 * above the old keys and the old ones are then deleted below the first new key.
 */
#include "accounts/voucher_store.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/clock.h"
#include "core/context.h"
#include "platform/statement_cache.h"

namespace accounts {

namespace db = platform::db;

namespace {

// The caller's transaction has to be on this same connection, or the writes here would fall
// outside it.
const QLatin1String kYear(db::cnYear);

// An invalid date becomes a null string, not a made-up date.
QString iso(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Only the first ten characters are parsed, so a stored date followed by a time reads the same as
// a plain one. Null or unreadable text gives an invalid QDate.
QDate dateOf(const QVariant& value) {
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// A text bound as a value: never Null.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// The group comes from the masters connection, not the year's. An account that is not there gives
// group 0 with a good result, because value(0) of an empty row is a default QVariant.
qint32 groupOf(qint32 actId, db::Result* result) {
    QVariantList row;
    *result = db::selectFirstRow(QLatin1String(db::cnMst),
                                 QStringLiteral("select ActGrpId from ActMst where ActId = ?"),
                                 {actId}, &row);
    return row.value(0).toInt();
}

// The header's columns after its key, kind, prefix and number.
QVariantList headerValues(const VoucherDocument& doc, const VoucherProfile& profile) {
    // The order of these 17 values is bound by position and must match the column lists of both
    // InsertHeader and UpdateHeader; a column added to one has to be added in all three places.
    const core::WorkingContext& c = core::ctx();
    // The total is rounded to two decimals, so that a sum such as 0.1 + 0.2 is stored as 0.3 and
    // not with a binary remainder. A missing cheque date is filled with today's.
    return {c.intNewId,
            c.intOldId,
            text(c.strSttsId),
            0,
            iso(doc.date),
            QStringLiteral("00:00"),
            doc.grpId,
            doc.actId,
            profile.headerSide,
            qRound64(doc.Total() * 100) / 100.0,
            text(doc.narration),
            text(doc.chqNo),
            iso(doc.chqDate.isValid() ? doc.chqDate : core::Today()),
            doc.drawnBank,
            0,
            doc.linkId,
            c.intLocId};
}

}  // namespace

// Table and key are joined into the SQL text because names cannot be bound, so they must be fixed
// names from the code. The result holds only until someone else inserts, hence the need for the
// caller's transaction.
qint64 NextKey(const char* table, const char* key, db::Result* result) {
    QVariantList row;
    *result = db::selectFirstRow(kYear,
                                 QStringLiteral("select max(") + QLatin1String(key) +
                                     QStringLiteral(") from ") + QLatin1String(table),
                                 {}, &row);
    if (!*result) return 0;
    // On an empty table max() gives one row holding Null, which reads as 0, so the first key is 1.
    return row.value(0).toLongLong() + 1;
}

// Lines are appended to doc and not cleared first, so the caller should pass a fresh document.
db::Result ReadVoucherRows(qint32 file1Id, VoucherDocument* doc) {
    QVariantList h;
    if (const db::Result read = db::selectFirstRow(
            kYear,
            QStringLiteral("select File1Id, DocPref, DocNo, DocDate, ActId, GrpId, ChqNo, ChqDate, "
                           "DrawnBank, DocRmk, ActEffect, DocAmt, LinkId from File1 where "
                           "File1Id = ?"),
            {file1Id}, &h);
        !read || h.isEmpty())
        return read;
    // Reached only when the header exists; a missing one returned above with a good result and
    // left doc untouched.
    doc->file1Id = h.value(0).toInt();
    doc->prefix = h.value(1).toString();
    doc->docNo = h.value(2).toLongLong();
    doc->date = dateOf(h.value(3));
    doc->actId = h.value(4).toInt();
    doc->grpId = h.value(5).toInt();
    doc->chqNo = h.value(6).toString();
    doc->chqDate = dateOf(h.value(7));
    doc->drawnBank = h.value(8).toInt();
    doc->narration = h.value(9).toString();
    doc->headerSide = h.value(10).toString().trimmed();
    doc->enteredAmt = h.value(11).toDouble();
    doc->linkId = h.value(12).toInt();
    QSqlQuery q;
    // The left join keeps lines that have no person: their File3 columns come back Null and PersId
    // reads as 0.
    const db::Result read = db::select(
        kYear,
        QStringLiteral("select File2.ActId, File2.Amt, File3.PersId, File3.Amt from File2 left "
                       "join File3 on File3.File2Id = File2.File2Id where File2.File1Id = ? "
                       "order by File2.File2Id"),
        {file1Id}, &q);
    while (read && q.next()) {
        VoucherLine line;
        // On a personal line the person becomes the line's account and the File2 account moves to
        // underActId. With File2 on account 210 and File3 on person 5031, the line reads actId
        // 5031 under 210, the reverse of what InsertLines writes.
        if (q.value(2).toInt() > 0) {
            line.actId = q.value(2).toInt();
            line.underActId = q.value(0).toInt();
            line.amt = q.value(3).toDouble();
        } else {
            line.actId = q.value(0).toInt();
            line.amt = q.value(1).toDouble();
        }
        doc->lines << line;
    }
    return read;
}

// The link is reset first, so a voucher without a link row leaves it at its defaults. Should there
// be several rows, the one with the lowest key is used.
db::Result ReadVoucherLink(qint32 file1Id, VoucherLink* link) {
    *link = VoucherLink();
    QVariantList row;
    if (const db::Result read = db::selectFirstRow(
            kYear,
            QStringLiteral("select MdlDefMId, MdlFrTrnId, MdlId from MdlsDefM where EngnId = 1 "
                           "and EngnFrTrnId = ? order by MdlDefMId limit 1"),
            {file1Id}, &row);
        !read || row.isEmpty())
        return read;
    link->mdlDefMId = row.value(0).toLongLong();
    link->mdlId = row.value(2).toInt();
    // MdlId decides what MdlFrTrnId means: the key of a commission entry here, the key of a sales
    // bill below.
    if (link->mdlId == VoucherLink::kCommission) {
        link->commEntId = row.value(1).toInt();
        // This select refills row, so the entry's key had to be taken from it beforehand; the same
        // goes for spId below.
        const db::Result read = db::selectFirstRow(
            kYear, QStringLiteral("select CommDate from CommEnt where CommEntId = ?"),
            {link->commEntId}, &row);
        if (read && !row.isEmpty())
            link->commDate = dateOf(row.value(0)).toString(QStringLiteral("dd/MM/yyyy"));
        return read;
    }
    link->spId = row.value(1).toInt();
    const db::Result read = db::selectFirstRow(
        kYear, QStringLiteral("select DocPref, DocNo from SP where SPId = ?"), {link->spId}, &row);
    // If the bill itself is gone, spId stays set and the bill's text, prefix and number stay at
    // their defaults.
    if (read && !row.isEmpty()) {
        link->billText = row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString();
        link->billPref = row.value(0).toString();
        link->billNo = row.value(1).toLongLong();
    }
    return read;
}

// False means that the voucher is absent only when the result is good, so check the result first.
db::Result VoucherExists(qint32 file1Id, bool* exists) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kYear, QStringLiteral("select File1Id from File1 where File1Id = ?"), {file1Id}, &row);
    *exists = !row.isEmpty();
    return read;
}

// A voucher that is not there gives an empty prefix and number 0 with a good result.
db::Result ReadPrefixAndNumber(qint32 file1Id, QString* prefix, qint64* docNo) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kYear, QStringLiteral("select DocPref, DocNo from File1 where File1Id = ?"), {file1Id},
        &row);
    *prefix = row.value(0).toString();
    *docNo = row.value(1).toLongLong();
    return read;
}

// The document's own key is excluded, so an edited voucher does not find itself. A new one has key
// 0, which excludes nothing, as keys start at 1. Of several matches the one with the lowest key is
// reported.
db::Result FindIssuedCheque(const VoucherDocument& doc, const VoucherProfile& profile,
                            IssuedCheque* issued) {
    const core::WorkingContext& c = core::ctx();
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kYear,
        QStringLiteral("select DocPref, DocNo, DocDate from File1 where NewId = ? and OldId = ? "
                       "and DocId = ? and ActId = ? and ChqNo = ? and File1Id <> ? "
                       "order by File1Id limit 1"),
        {c.intNewId, c.intOldId, profile.docIdText, doc.actId, doc.chqNo.trimmed(), doc.file1Id},
        &row);
    issued->found = read && !row.isEmpty();
    if (issued->found) {
        issued->prefix = row.value(0).toString();
        issued->docNo = row.value(1).toLongLong();
        issued->date = dateOf(row.value(2));
    }
    return read;
}

// A party on several lines is listed once for each, with the amount of that line. The amount is
// File2's even for a person, which agrees with File3's because InsertLines writes the same value
// to both.
db::Result ReadLineParties(qint32 file1Id, QList<StoredParty>* parties) {
    QSqlQuery q;
    const db::Result read =
        db::select(kYear,
                   QStringLiteral("select coalesce(File3.PersId, File2.ActId), File2.Amt from "
                                  "File2 left join File3 on File3.File2Id = File2.File2Id where "
                                  "File2.File1Id = ? order by File2.File2Id"),
                   {file1Id}, &q);
    while (read && q.next()) parties->append({q.value(0).toInt(), q.value(1).toDouble()});
    return read;
}

// The key and number must already be in the document. These four values come first, ahead of those
// shared with the update, in the order of the column list.
db::Result InsertHeader(const VoucherDocument& doc, const VoucherProfile& profile) {
    QVariantList values{doc.file1Id, profile.docIdText, text(doc.prefix), doc.docNo};
    values << headerValues(doc, profile);
    return db::execCached(
        kYear,
        QStringLiteral("insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, OldId, SttsId, "
                       "SManId, DocDate, DocTime, GrpId, ActId, ActEffect, DocAmt, DocRmk, ChqNo, "
                       "ChqDate, DrawnBank, LnId, LinkId, LocId) values "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
}

// The key goes last because it fills the where clause. No match is not reported as an error, so
// the caller has to know that the header exists.
db::Result UpdateHeader(const VoucherDocument& doc, const VoucherProfile& profile) {
    QVariantList values = headerValues(doc, profile);
    values << doc.file1Id;
    return db::execCached(
        kYear,
        QStringLiteral("update File1 set NewId = ?, OldId = ?, SttsId = ?, SManId = ?, "
                       "DocDate = ?, DocTime = ?, GrpId = ?, ActId = ?, ActEffect = ?, "
                       "DocAmt = ?, DocRmk = ?, ChqNo = ?, ChqDate = ?, DrawnBank = ?, LnId = ?, "
                       "LinkId = ?, LocId = ? where File1Id = ?"),
        values);
}

db::Result InsertLines(const VoucherDocument& doc, const VoucherProfile& profile,
                       qint64* firstKey) {
    db::Result read;
    // Both next keys are read once and then counted up in memory, which relies on no other writer
    // adding lines before the transaction ends.
    qint64 file2Id = NextKey("File2", "File2Id", &read);
    if (!read) return read;
    qint64 file3Id = NextKey("File3", "File3Id", &read);
    if (!read) return read;
    *firstKey = file2Id;
    const QString today = iso(core::Today());
    for (const VoucherLine& line : doc.lines) {
        // The group is that of the account being posted to, which on a personal line is the
        // account above the person and not the person's own.
        const qint32 grpId = groupOf(line.postingActId(), &read);
        if (!read) return read;
        // Rounded once and used for both rows, so the line and the person behind it cannot differ
        // by a fraction.
        const double amt = qRound64(line.amt * 100) / 100.0;
        if (const db::Result written = db::execCached(
                kYear,
                QStringLiteral("insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, "
                               "Amt, ChqNo, ChqDate, DrawnBank, DocRmk) values "
                               "(?, ?, ?, ?, ?, ?, '', ?, 0, '')"),
                {file2Id, doc.file1Id, grpId, line.postingActId(), profile.lineSide, amt, today});
            !written)
            return written;
        // A personal line takes two rows: File2 posts to the account on the line side, and File3
        // names the person on the person side. The File3 key moves on only when such a row is
        // written.
        if (line.personal()) {
            if (const db::Result written = db::execCached(
                    kYear,
                    QStringLiteral("insert into File3 (File3Id, File2Id, File1Id, PersId, "
                                   "ActEffect, Amt, ChqNo, ChqDate, DrawnBank) values "
                                   "(?, ?, ?, ?, ?, ?, '', ?, 0)"),
                    {file3Id++, file2Id, doc.file1Id, line.actId, profile.personSide, amt, today});
                !written)
                return written;
        }
        // Moved on only after the File3 insert, which needs the key of the line it belongs to.
        ++file2Id;
    }
    return {};
}

db::Result ReplaceDenominations(const VoucherDocument& doc) {
    // The old rows go even when the document has no denominations, so an emptied list is stored as
    // empty.
    if (const db::Result deleted = db::execCached(
            kYear, QStringLiteral("delete from File4 where File1Id = ?"), {doc.file1Id});
        !deleted)
        return deleted;
    db::Result read;
    // Read after the deletion, so keys can be used again. If this voucher held 20 to 24 at the end
    // of the table, the largest left is 19 and the new rows start at 20.
    qint64 file4Id = NextKey("File4", "File4Id", &read);
    if (!read) return read;
    for (const Denomination& d : doc.notes)
        if (const db::Result written = db::execCached(
                kYear,
                QStringLiteral(
                    "insert into File4 (File4Id, File1Id, Note, Nos) values (?, ?, ?, ?)"),
                {file4Id++, doc.file1Id, d.note, d.nos});
            !written)
            return written;
    return {};
}

db::Result ReadDenominations(qint32 file1Id, QList<Denomination>* notes) {
    // Cleared before the read, so a failure leaves an empty list and not the previous voucher's
    // notes.
    notes->clear();
    QSqlQuery q;
    const db::Result read = db::select(
        kYear, QStringLiteral("select Note, Nos from File4 where File1Id = ? order by File4Id"),
        {file1Id}, &q);
    if (!read) return read;
    while (q.next()) notes->append({q.value(0).toString(), q.value(1).toDouble()});
    return {};
}

// The bound itself is kept: called with the first key of the new lines, this removes just the
// earlier ones. File3 is matched by the key of the line it belongs to, so persons go with their
// lines.
db::Result DeleteLinesBelow(qint32 file1Id, qint64 below) {
    if (const db::Result deleted = db::execCached(
            kYear, QStringLiteral("delete from File3 where File1Id = ? and File2Id < ?"),
            {file1Id, below});
        !deleted)
        return deleted;
    return db::execCached(kYear,
                          QStringLiteral("delete from File2 where File1Id = ? and File2Id < ?"),
                          {file1Id, below});
}

// Only the posting tables are cleared. Bill-wise records, the link row and the linked document are
// left to the caller, which has to read what it needs from these rows beforehand.
db::Result DeleteVoucherRows(qint32 file1Id) {
    for (const char* table : {"File3", "File2", "File4", "File1"})
        if (const db::Result deleted =
                db::execCached(kYear,
                               QStringLiteral("delete from ") + QLatin1String(table) +
                                   QStringLiteral(" where File1Id = ?"),
                               {file1Id});
            !deleted)
            return deleted;
    return {};
}

db::Result SetBillAmtRct(qint32 spId, double amount) {
    return db::execCached(kYear, QStringLiteral("update SP set AmtRct = ? where SPId = ?"),
                          {qRound64(amount * 100) / 100.0, spId});
}

// Replaces the entry's amount with the given one under the same rounding.
db::Result SetCommission(qint32 commEntId, double amount) {
    return db::execCached(kYear,
                          QStringLiteral("update CommEnt set Commission = ? where CommEntId = ?"),
                          {qRound64(amount * 100) / 100.0, commEntId});
}

db::Result DeleteCommissionEntry(qint32 commEntId) {
    return db::execCached(kYear, QStringLiteral("delete from CommEnt where CommEntId = ?"),
                          {commEntId});
}

db::Result DeleteLinkRow(qint64 mdlDefMId) {
    return db::execCached(kYear, QStringLiteral("delete from MdlsDefM where MdlDefMId = ?"),
                          {mdlDefMId});
}

// For one line of 10 at 50 with 20 off, a bill discount of 30, tax of 45 and 5 of other additions,
// the base is 480 - 30 + 45 + 5 = 500. Missing discounts and additions count as 0, as does a bill
// without lines. The result is not rounded here.
db::Result ReadBillBase(qint32 spId, double* base) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kYear,
        QStringLiteral("select (select coalesce(sum(Rate * Qty - coalesce(Disc1Val, 0)), 0) from "
                       "SPDet where SPId = SP.SPId) - coalesce(DiscVal, 0) + coalesce(STaxVal, 0) "
                       "+ coalesce(AddOthVal, 0) from SP where SPId = ?"),
        {spId}, &row);
    *base = row.value(0).toDouble();
    return read;
}

// The column name is picked by the enum's position, so the array must keep the order of
// BillColumn. The value is bound as given, without rounding, and a LinkId also passes through as a
// double.
db::Result SetBillColumn(qint32 spId, BillColumn column, double value) {
    static const char* const names[] = {"SurRate", "SurVal", "LinkId"};
    return db::execCached(kYear,
                          QStringLiteral("update SP set ") +
                              QLatin1String(names[static_cast<int>(column)]) +
                              QStringLiteral(" = ? where SPId = ?"),
                          {value, spId});
}

// Newest means the latest document date, with the higher key deciding within a day; a voucher
// entered later under an earlier date does not change the default.
QString DefaultPrefix(const VoucherProfile& profile) {
    const core::WorkingContext& c = core::ctx();
    QVariantList row;
    db::selectFirstRow(kYear,
                       QStringLiteral("select DocPref from File1 where NewId = ? and OldId = ? "
                                      "and DocId = ? order by DocDate desc, File1Id desc limit 1"),
                       {c.intNewId, c.intOldId, profile.docIdText}, &row);
    return row.value(0).toString();
}

db::Result VoucherSeriesIds(const VoucherProfile& profile, const QString& prefix, bool allPrefixes,
                            QList<qint32>* ids) {
    const core::WorkingContext& c = core::ctx();
    QVariantList values{c.intNewId, c.intOldId, profile.docIdText};
    QString sql =
        QStringLiteral("select File1Id from File1 where NewId = ? and OldId = ? and DocId = ?");
    // The extra condition and its value are added together, so that the number of bound values
    // always matches the placeholders.
    if (!allPrefixes) {
        sql += QStringLiteral(" and upper(trim(DocPref)) = upper(trim(?))");
        // A null prefix is bound as empty text: compared with Null the condition would match no
        // row, while this finds the vouchers stored with a blank prefix.
        values << text(prefix);
    }
    sql += QStringLiteral(" order by File1Id");
    QSqlQuery q;
    const db::Result read = db::select(kYear, sql, values, &q);
    while (read && q.next()) ids->append(q.value(0).toInt());
    return read;
}

// When sorted, the key comes last in the order, so that vouchers sharing a prefix and number are
// listed the same way each time. Rows are appended to the caller's list.
db::Result ListVouchers(const QString& docIdText, bool sorted, QList<VoucherListRow>* rows) {
    const core::WorkingContext& c = core::ctx();
    QSqlQuery q;
    const db::Result read = db::select(
        kYear,
        QStringLiteral("select File1Id, DocPref, DocNo, DocDate from File1 where DocId = ? and "
                       "NewId = ? and OldId = ? order by ") +
            (sorted ? QStringLiteral("DocPref, DocNo, File1Id") : QStringLiteral("File1Id")),
        {text(docIdText), c.intNewId, c.intOldId}, &q);
    while (read && q.next())
        rows->append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(),
                      dateOf(q.value(3))});
    return read;
}

}  // namespace accounts
