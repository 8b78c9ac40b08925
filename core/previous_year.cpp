/*
 * Finds the year that comes before a given one and makes two kinds of bulk change to stored rows.
 * HasPrevYear and OpenPrevYearDb share one look-up in OldMst, which finds the neighbour by its end
 * date and not by its id; the second goes on to open the file that row names. RenumAgDoc leaves it
 * to its caller to keep its two updates together, while ClearPrtyRates begins and commits a
 * transaction itself.
 */
#include "core/previous_year.h"

#include "core/company_years.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "core/document_rates.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// The DbName of the company's year whose last date is the day before the
// date; the empty text when there is none. Dates are stored as ISO text,
// perhaps with a time, so the day is a text range.
db::Result PrevYearDbName(const QDate& date, qint16 newId, const QString& cn, bool* found,
                          QString* dbName) {
    *found = false;
    // For 1 April this is 31 March: the range runs from the text of 31 March up to, but not
    // including, that of 1 April, so a time stored with 31 March still matches.
    const QDate dayBefore = date.addDays(-1);
    QSqlQuery query;
    const db::Result read = db::select(
        cn,
        QStringLiteral("Select DbName from OldMst where NewId = ? and OldToDt >= ? and OldToDt < ? "
                       "order by OldId"),
        {newId, platform::vb::StoredDate(dayBefore), StoredDayAfter(dayBefore)}, &query);
    if (!read) return read;
    // If two years end on the same day, the one with the lowest OldId is taken.
    if (query.next()) {
        *found = true;
        *dbName = query.value(0).toString().trimmed();
    }
    return {};
}

db::Result ClearRates(const QString& cn, qint16 newId, int kind) {
    QString assignments;
    if (kind == ClearPurchaseRates) assignments = QStringLiteral("PurRate = 0");
    if (kind == ClearSaleRates) assignments = QStringLiteral("SalRate = 0");
    if (kind == ClearBothRates) assignments = QStringLiteral("PurRate = 0, SalRate = 0");
    // Without this return an unknown kind would send an Update with an empty set list, which is a
    // syntax error.
    if (assignments.isEmpty()) return {};
    // A rate row is changed only if PrdMst still holds its product for the company; a row whose
    // product is gone keeps its rates.
    return db::exec(cn,
                    QStringLiteral("Update PrtyWRate set %1 where NewId = ? and PrdId in "
                                   "(Select PrdId from PrdMst where NewId = ?)")
                        .arg(assignments),
                    {newId, newId});
}

}  // namespace

bool HasPrevYear(const QDate& date, qint16 newId, const QString& cn, db::Result* ok) {
    bool found = false;
    QString dbName;
    const db::Result read = PrevYearDbName(date, newId, cn, &found, &dbName);
    db::passOn(ok, read);
    // A failed look-up and a missing year both give false, so a caller that must tell them apart
    // has to pass ok.
    return read && found;
}

std::unique_ptr<db::PrivateConnection> OpenPrevYearDb(const QDate& date, qint16 newId,
                                                      const QString& cn, db::Result* ok) {
    bool found = false;
    QString dbName;
    const db::Result read = PrevYearDbName(date, newId, cn, &found, &dbName);
    db::passOn(ok, read);
    if (!read || !found) return nullptr;
    auto connection = std::make_unique<db::PrivateConnection>(YearFilePath(dbName));
    if (connection->opened()) return connection;
    // The earlier passOn told only of the look-up, which succeeded; the failure to open has to be
    // passed on separately.
    db::passOn(ok, connection->opened());
    return nullptr;
}

db::Result RenumAgDoc(const QString& cn, const QString& oldPref, qint32 oldNo,
                      const QString& newPref, qint32 newNo, qint16 docId, qint16 newId,
                      qint16 oldId) {
    const QVariantList values{newPref, newNo, newId, oldId, docId, oldPref, oldNo};
    for (const char* table : {"AgA1", "AgA2"}) {
        const db::Result renumbered =
            db::exec(cn,
                     QStringLiteral("Update %1 set DocPref = ?, DocNo = ? where NewId = ? and "
                                    "OldId = ? and DocId = ? and DocPref = ? and DocNo = ?")
                         .arg(QLatin1String(table)),
                     values);
        // When AgA2 fails, AgA1 has already been renumbered, so the caller must roll back to keep
        // the two tables in step.
        if (!renumbered) return renumbered;
    }
    return {};
}

db::Result ClearPrtyRates(const QString& cn, qint16 newId, int kind, const RowProgress& progress) {
    db::Transaction transaction(cn);
    if (!transaction.begun()) return transaction.begun();
    QSqlQuery count;
    if (db::Result read = db::select(
            cn, QStringLiteral("Select Count(*) from PrdMst where NewId = ?"), {newId}, &count);
        !read)
        return read;
    const int products = count.next() ? count.value(0).toInt() : 0;
    // Ends the count's statement so that no open read is left on the connection during the writes
    // and the commit.
    count.finish();
    if (products > 0) ReportProgress(progress, 0, products);
    if (db::Result cleared = ClearRates(cn, newId, kind); !cleared) return cleared;
    if (products > 0) ReportProgress(progress, products, products);
    // After clearing purchase rates, a row of 50 and 60 stays as 0 and 60, but a row of 50 and 0
    // becomes 0 and 0 and goes.
    if (db::Result deleted = db::exec(
            cn,
            QStringLiteral("Delete from PrtyWRate where NewId = ? And PurRate = 0 And SalRate = 0"),
            {newId});
        !deleted)
        return deleted;
    return transaction.commit();
}

}  // namespace core
