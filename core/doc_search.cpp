/*
 * Reads saved documents from SP and SPDet on the year connection, either to total the lines of one
 * document or to list the documents of a date range. The list gets its line sums in the same
 * statement as the headers, then looks up a party name for each row on another connection.
 * Failures do not stop the work: the first one is kept in the caller's result and the remaining
 * rows are still read.
 */
#include "core/doc_search.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/formatting.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// Nothing here resets the result, so it must be ok on entry for a new failure to be stored in it.
void keepFailure(db::Result* to, const db::Result& run) {
    if (to && to->ok() && !run) *to = run;
}

// A party's name by a reused statement: the list asks once a row.
QString nameOf(const char* cn, const QString& sql, const QVariant& id, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(cn), sql, {id}, &row);
    keepFailure(result, run);
    // A failed look-up and a missing row both give an empty name; only the failure reaches the
    // result, and the document is listed either way.
    return run && !row.isEmpty() ? row.first().toString() : QString();
}

}  // namespace

double GetBillAmount(qint32 spId, int taxSys, db::Result* result) {
    QSqlQuery q;
    const db::Result run = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select Qty, Rate, Disc1Val, STVal from SPDet where SPId = ?"), {spId}, &q);
    keepFailure(result, run);
    double total = 0;
    while (run && q.next()) {
        // Quantity 10 at 5 less discount 3 adds 47, and a line tax of 2.35 makes it 49.35 unless
        // taxSys is 3. A Null column reads as 0 here, whereas in the SQL of FindDocs a Null
        // discount would make the whole line Null and drop it from the sum, hence the Coalesce
        // there.
        total += q.value(0).toDouble() * q.value(1).toDouble() - q.value(2).toDouble();
        if (taxSys != 3) total += q.value(3).toDouble();
    }
    return total;
}

QList<FoundDoc> FindDocs(qint16 newId, qint16 oldId, qint16 docId, const QDate& from,
                         const QDate& to, int taxSys, db::Result* result) {
    // DocDate is compared by its first ten characters, so a time after the date does not push a
    // document of the last day out of the range.
    QList<FoundDoc> docs;
    QSqlQuery q;
    // The lines' sums of every listed document come with its header, in one
    // read: the goods less the line discount, and the line tax apart.
    const db::Result run = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral(
            "Select SP.SPId, DocPref, DocNo, DocDate, Act1Id, CNTId, DiscVal, STaxVal, "
            "AddOthVal, LessOthVal, Det.Goods, Det.Tax from SP left join "
            "(Select SPId, Sum(Qty * Rate - Coalesce(Disc1Val, 0)) as Goods, Sum(STVal) as Tax "
            "from SPDet group by SPId) as Det on Det.SPId = SP.SPId "
            "where DocId = ? and NewId = ? and OldId = ? "
            "and substr(DocDate, 1, 10) >= ? and substr(DocDate, 1, 10) <= ? "
            "order by SP.SPId"),
        {docId, newId, oldId, from.toString(Qt::ISODate), to.toString(Qt::ISODate)}, &q);
    keepFailure(result, run);
    while (run && q.next()) {
        FoundDoc d;
        d.spId = q.value(0).toInt();
        d.docNo = q.value(1).toString() + q.value(2).toString();
        d.docDate = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate)
                        .toString(QStringLiteral("dd/MMM/yyyy"));
        d.partyName =
            q.value(4).toInt() == 1
                ? nameOf(db::cnCnt, QStringLiteral("Select FName from CNTMst where CNTId = ?"),
                         q.value(5), result)
                : nameOf(db::cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"),
                         q.value(4), result);
        // A document without lines has Null sums from the left join, which read as 0, so it is
        // still listed with its header amounts.
        const double goods = q.value(10).toDouble() + (taxSys != 3 ? q.value(11).toDouble() : 0);
        const double lines = platform::vb::Val(FmtAmt(goods, 0));
        d.amount = QString::number(lines - q.value(6).toDouble() + q.value(7).toDouble() +
                                   q.value(8).toDouble() - q.value(9).toDouble());
        docs << d;
    }
    return docs;
}

}  // namespace core
