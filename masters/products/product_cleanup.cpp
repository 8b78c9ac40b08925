/*
 * Finds the products of a company that none of its years uses and removes them one at a time.
 * ListUnusedProducts() gathers the product ids named in the year databases into one set and lists
 * the company's products missing from it. DeleteUnusedProduct() checks the product again, then
 * works in three databases: the log (cnChg), the bar codes (cnCD) and the masters (cnMst). It
 * reads the product and part names before it deletes their rows, because the log row is filled
 * from them afterwards.
 */
#include "masters/products/product_cleanup.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include "core/company_years.h"
#include "core/query_helpers.h"
#include "masters/products/product_removal.h"
#include "platform/stored_text.h"

namespace products {

using core::CompanyYear;
using core::FindsRow;
using core::ReadCompanyYears;
using core::YearFilePath;

namespace db = platform::db;

namespace {

// The year tables whose rows name a product.
const char* const kUsingTables[] = {"OpStk", "PhysStk", "SF2", "PrdEnt", "SPDet", "Book2"};

// The two-argument arg() fills both places in one pass, so a percent sign in the database name is
// not taken for a place. With no reason given, trimmed() drops the blank left after the full stop.
db::DbError yearError(const QString& dbName, const QString& why) {
    db::DbError error;
    error.number = 1;
    error.description =
        QStringLiteral("The year's database '%1' could not be read. %2").arg(dbName, why).trimmed();
    return error;
}

db::Result collectUsedInYear(const CompanyYear& year, QSet<qint32>* used) {
    const QString path = YearFilePath(year.dbName);
    // A missing name or file is an error and not an empty year: skipping it would let products
    // used there be listed as unused.
    if (year.dbName.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return yearError(year.dbName, QString());
    db::PrivateConnection connection(path);
    if (!connection.isOpen())
        return yearError(year.dbName, connection.opened().error().description);
    for (const char* table : kUsingTables) {
        // A year made before a table existed has no rows of it.
        if (!db::hasTable(connection.name(), QLatin1String(table))) continue;
        QSqlQuery query;
        if (db::Result read = db::select(
                connection.name(),
                QStringLiteral("Select distinct PrdId from %1").arg(QLatin1String(table)), {},
                &query);
            !read)
            return read;
        while (query.next()) used->insert(static_cast<qint32>(core::NumVal(query.value(0))));
    }
    return {};
}

db::Result collectUsed(qint16 newId, QSet<qint32>* used) {
    QList<CompanyYear> years;
    if (db::Result read = ReadCompanyYears(newId, &years); !read) return read;
    // One set is filled across all years, so use in a single year is enough to keep a product off
    // the list.
    for (const CompanyYear& year : years)
        if (db::Result read = collectUsedInYear(year, used); !read) return read;
    return {};
}

QString partTable(int n) {
    return QStringLiteral("PrdMst%1").arg(n);
}

struct LogNames {
    QString product;
    QString parts[5];
};

// The product's row as it stands inside the removal's transaction.
db::Result readProduct(qint32 prdId, bool* found, qint32 partIds[5], LogNames* names) {
    QSqlQuery row;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdName, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5 from PrdMst "
                           "where PrdId = ?"),
            {prdId}, &row);
        !read)
        return read;
    *found = row.next();
    if (!*found) return {};
    names->product = core::TextVal(row.value(0)).left(200);
    for (int n = 1; n <= 5; ++n) {
        // The ids are handed to the caller because deleteMasterRows() needs them once the product
        // row is gone. Slot n - 1 holds part n.
        partIds[n - 1] = static_cast<qint32>(core::NumVal(row.value(n)));
        QSqlQuery part;
        if (db::Result read =
                db::select(db::cnMst,
                           QStringLiteral("Select PrdName%1 from %2 where PrdId%1 = ?")
                               .arg(n)
                               .arg(partTable(n)),
                           {partIds[n - 1]}, &part);
            !read)
            return read;
        if (part.next()) names->parts[n - 1] = core::TextVal(part.value(0)).left(50);
    }
    return {};
}

// An entry of a parts list goes once no product names it any more.
db::Result deleteUnusedPart(int n, qint32 partId) {
    // An id of 0 means that the product has no such part. The search for users below relies on the
    // product's own row being deleted already; it would otherwise be found and keep the part.
    if (partId <= 0) return {};
    QSqlQuery users;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select PrdId from PrdMst where PrdId%1 = ?").arg(n),
            {partId}, &users);
        !read)
        return read;
    if (users.next()) return {};
    return db::exec(db::cnMst,
                    QStringLiteral("Delete from %1 where PrdId%2 = ?").arg(partTable(n)).arg(n),
                    {partId});
}

db::Result deleteMasterRows(qint32 prdId, const qint32 partIds[5]) {
    if (db::Result gone =
            db::exec(db::cnMst, QStringLiteral("Delete from PrdMst where PrdId = ?"), {prdId});
        !gone)
        return gone;
    // With two products sharing the same part 2, deleting the first product leaves the part in its
    // list and deleting the second removes it too.
    for (int n = 1; n <= 5; ++n)
        if (db::Result part = deleteUnusedPart(n, partIds[n - 1]); !part) return part;
    const char* const companions[] = {
        "Delete from PrdDetFld where PrdId = ?",
        "Delete from PrdSource where PrdId = ?",
        "Delete from PrdMstOL where PrdId = ?",
        // Rows of DefType '2' and '3' carry a group's id in PrdId.
        "Delete from PrtyWRate where PrdId = ? And DefType = '1'",
    };
    for (const char* sql : companions)
        if (db::Result done = db::exec(db::cnMst, QLatin1String(sql), {prdId}); !done) return done;
    return {};
}

db::Result writeLogRow(qint32 prdId, const LogNames& names, const QDateTime& at) {
    QSqlQuery last;
    if (db::Result read =
            db::select(db::cnChg, QStringLiteral("Select Max(PrdDelId) from PrdDel"), {}, &last);
        !read)
        return read;
    // In an empty log max() is Null, which counts as 0, so the first row gets id 1; after 41 comes
    // 42.
    const qint64 id = (last.next() ? static_cast<qint64>(core::NumVal(last.value(0))) : 0) + 1;
    // The values must follow the column order of the insert: log id, product id, product name,
    // five part names, then date and time, ten in all for the ten question marks.
    QVariantList values{id, prdId, platform::StoredText(names.product)};
    for (const QString& part : names.parts) values << platform::StoredText(part);
    values << at.date().toString(QStringLiteral("MM-dd-yyyy"))
           << at.time().toString(QStringLiteral("HH:mm"));
    return db::exec(db::cnChg,
                    QStringLiteral("Insert into PrdDel (PrdDelId, PrdId, PrdName, PrdName1, "
                                   "PrdName2, PrdName3, PrdName4, PrdName5, DelDate, DelTime) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    values);
}

}  // namespace

db::Result ListUnusedProducts(qint16 newId, QList<CleanupProduct>* products,
                              const core::RowProgress& progress) {
    products->clear();
    QSet<qint32> used;
    // The years are read before the products, so an unreadable year ends the call while the list
    // is still empty.
    if (db::Result years = collectUsed(newId, &used); !years) return years;
    QSqlQuery count;
    if (db::Result read =
            db::select(db::cnMst, QStringLiteral("Select Count(PrdId) from PrdMst where NewId = ?"),
                       {newId}, &count);
        !read)
        return read;
    const int total = count.next() ? count.value(0).toInt() : 0;
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdId, PrdName, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5 from "
                           "PrdMst where NewId = ? order by PrdName ASC"),
            {newId}, &query);
        !read)
        return read;
    core::ReportProgress(progress, 0, total);
    int done = 0;
    while (query.next()) {
        // Reported before the used products are skipped, so the count runs over all rows and not
        // just the listed ones. The total comes from an earlier query; should a row be added in
        // between, qMax() keeps the total from falling below the count, giving 11 of 11 instead of
        // 11 of 10.
        core::ReportProgress(progress, ++done, qMax(total, done));
        CleanupProduct product;
        product.prdId = static_cast<qint32>(core::NumVal(query.value(0)));
        if (used.contains(product.prdId)) continue;
        product.name = core::TextVal(query.value(1));
        for (int n = 0; n < 5; ++n)
            product.partIds[n] = static_cast<qint32>(core::NumVal(query.value(2 + n)));
        products->append(product);
    }
    return {};
}

db::Result DeleteUnusedProduct(qint32 prdId, qint16 newId, const QDateTime& at,
                               CleanupOutcome* outcome) {
    *outcome = CleanupOutcome::InUse;
    // A document saved since the list was made counts.
    if (CheckProductUsage(prdId, newId).verdict != ProductUsage::Free) return {};
    // The log, the bar codes and the masters are three files: each has its
    // transaction open until every write succeeded, and the masters commit
    // first, so that a failure before it leaves all three as they were.
    db::Transaction log(db::cnChg);
    // A transaction that could not be opened ends the call here, before the product is read or
    // anything is deleted.
    if (!log.begun()) return log.begun();
    db::Transaction codes(db::cnCD);
    if (!codes.begun()) return codes.begun();
    db::Transaction masters(db::cnMst);
    if (!masters.begun()) return masters.begun();
    bool found = false;
    qint32 partIds[5] = {0, 0, 0, 0, 0};
    LogNames names;
    if (db::Result read = readProduct(prdId, &found, partIds, &names); !read) return read;
    // The product may have been removed since the list was made. Nothing has been written at this
    // point, so the call returns success and the outcome tells this case from a deletion.
    if (!found) {
        *outcome = CleanupOutcome::AlreadyGone;
        return {};
    }
    if (db::Result gone = deleteMasterRows(prdId, partIds); !gone) return gone;
    // The bar codes stand in their own database, so this delete runs on cnCD as part of the codes
    // transaction; it is limited to this company's rows.
    if (db::Result gone =
            db::exec(db::cnCD, QStringLiteral("Delete from CDMst where PrdId = ? and NewId = ?"),
                     {prdId, newId});
        !gone)
        return gone;
    if (db::Result logged = writeLogRow(prdId, names, at); !logged) return logged;
    if (db::Result done = masters.commit(); !done) return done;
    codes.commit();
    if (db::Result done = log.commit(); !done) return done;
    *outcome = CleanupOutcome::Deleted;
    return {};
}

}  // namespace products
