/*
 * Finds out whether a product is still used in a company's yearly files, and deletes its rows from
 * the masters and bar code databases. CheckProductUsage walks the years and lets usageInYear open
 * each file and look first at document lines, then at stock tables. A year that cannot be read
 * gets the verdict YearFileMissing and not Free, so doubt blocks a deletion. DeleteProduct does
 * not repeat this check, so it has to be made before the call.
 */
#include "masters/products/product_removal.h"

#include <QFileInfo>
#include <QSqlQuery>

#include "core/company_years.h"
#include "core/query_helpers.h"

namespace products {

using core::CompanyYear;
using core::FindsRow;
using core::ReadCompanyYears;
using core::YearFilePath;

namespace db = platform::db;

namespace {

// The stock rows of the year that name the product, besides document lines.
bool namedByStockRows(const QString& cn, qint32 prdId, qint16 newId, qint16 oldId, bool* failed) {
    // The values stand in the order of the placeholders: company, year, product. PrdEnt and
    // PhysStk are searched by product alone. The chain ends at the first table that names the
    // product, so the later ones are then not read.
    const QVariantList byYear{newId, oldId, prdId};
    const QVariantList byProduct{prdId};
    return FindsRow(cn,
                    QStringLiteral("select SF2.PrdId from SF2, SF1 where SF1.SF1Id = SF2.SF1Id And "
                                   "SF1.NewId = ? And SF1.OldId = ? And SF2.PrdId = ?"),
                    byYear, failed) ||
           FindsRow(cn,
                    QStringLiteral("Select OpStkId from OpStk where NewId = ? And OldId = ? And "
                                   "PrdId = ?"),
                    byYear, failed) ||
           FindsRow(cn, QStringLiteral("Select PrdEntId from PrdEnt where PrdId = ?"), byProduct,
                    failed) ||
           FindsRow(cn,
                    QStringLiteral("select Book2.PrdId from Book2, Book1 where Book1.Book1Id = "
                                   "Book2.Book1Id And Book1.NewId = ? And Book1.OldId = ? And "
                                   "Book2.PrdId = ?"),
                    byYear, failed) ||
           FindsRow(cn, QStringLiteral("Select PhysStkId from PhysStk where PrdId = ?"), byProduct,
                    failed);
}

ProductUsage usageInYear(const CompanyYear& year, qint32 prdId, qint16 newId) {
    ProductUsage usage;
    usage.yearFrom = year.from;
    usage.yearTo = year.to;
    usage.dbName = year.dbName;
    const QString path = YearFilePath(year.dbName);
    // A year without a file name is refused before its path counts for anything, and isFile also
    // refuses a path that leads to a folder.
    if (year.dbName.trimmed().isEmpty() || !QFileInfo(path).isFile()) {
        usage.verdict = ProductUsage::YearFileMissing;
        return usage;
    }
    // The connection is declared before the query so that the query is destroyed first; a Qt query
    // must not outlive the connection it ran on.
    db::PrivateConnection connection(path);
    QSqlQuery count;
    // A count gives a row even when it is 0, so a missing row is treated as a failed read.
    if (!connection.isOpen() ||
        !db::select(connection.name(),
                    QStringLiteral("select Count(PrdId) as TotPrds from SpDet where PrdId = ?"),
                    {prdId}, &count) ||
        !count.next()) {
        usage.verdict = ProductUsage::YearFileMissing;
        return usage;
    }
    usage.lines = count.value(0).toLongLong();
    // One document line settles the verdict, and the stock tables are not searched.
    if (usage.lines > 0) {
        usage.verdict = ProductUsage::DocumentLines;
        return usage;
    }
    bool failed = false;
    const bool named = namedByStockRows(connection.name(), prdId, newId, year.oldId, &failed);
    // Failure is tested before the result, because an answer from a partly failed search does not
    // prove that the product is free.
    if (failed)
        usage.verdict = ProductUsage::YearFileMissing;
    else if (named)
        usage.verdict = ProductUsage::StockRows;
    return usage;
}

// The part-1 entry goes only when no other product names it.
db::Result deletePartOneEntry(qint32 prdId) {
    // This reads PrdId1 from the product's own row, so it must run before that row is deleted. If
    // products 7 and 9 share entry 3, deleting 7 leaves the entry and deleting 9 afterwards
    // removes it.
    const qint32 entry = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdId1 From PrdMst Where PrdId = ?"), {prdId})));
    // Without an entry there is nothing to delete, which counts as success.
    if (entry <= 0) return {};
    QSqlQuery others;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select PrdId from PrdMst where PrdId1 = ? And PrdId <> ?"),
            {entry, prdId}, &others);
        !read)
        return read;
    if (others.next()) return {};
    return db::exec(db::cnMst, QStringLiteral("Delete from PrdMst1 where PrdId1 = ?"), {entry});
}

}  // namespace

ProductUsage CheckProductUsage(qint32 prdId, qint16 newId) {
    QList<CompanyYear> years;
    // If the list of years itself cannot be read, the verdict carries no dates and no file name.
    if (!ReadCompanyYears(newId, &years)) {
        ProductUsage unread;
        unread.verdict = ProductUsage::YearFileMissing;
        return unread;
    }
    // A company without years leaves the loop at once and the product counts as free.
    for (const CompanyYear& year : years) {
        const ProductUsage usage = usageInYear(year, prdId, newId);
        if (usage.verdict != ProductUsage::Free) return usage;
    }
    return {};
}

bool ProductExists(qint32 prdId) {
    return core::IsRecExist(db::cnMst, QStringLiteral("select PrdId From PrdMst where PrdId = ?"),
                            {prdId});
}

db::Result DeleteProduct(qint32 prdId, qint16 newId, db::Result* codesResult) {
    const db::Result masters = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (db::Result part = deletePartOneEntry(prdId); !part) return part;
        const char* const statements[] = {
            "Delete from PrdDetFld where PrdId = ?",
            "Delete from PrdSource where PrdId = ?",
            "Delete from PrdMst where PrdId = ?",
            "Delete from PrdMstOL where PrdId = ?",
            // Rows of DefType '2' and '3' carry a group's id in PrdId.
            "Delete from PrtyWRate where PrdId = ? And DefType = '1'",
        };
        // Each statement takes the product id as its single value. The first failure ends the loop
        // and becomes the result of the transaction.
        for (const char* sql : statements)
            if (db::Result done = db::exec(db::cnMst, QString::fromLatin1(sql), {prdId}); !done)
                return done;
        return {};
    });
    // On this path *codesResult is not written, so a caller must look at the returned result
    // first.
    if (!masters) return masters;
    // The bar codes lie on another connection and need a transaction of their own. A failure here
    // does not bring the product back; it is reported through codesResult while the function still
    // returns the success of the masters.
    db::passOn(codesResult, db::inTransaction(db::cnCD, [&] {
                   return db::exec(
                       db::cnCD, QStringLiteral("Delete from CDMst where PrdId = ? and NewId = ?"),
                       {prdId, newId});
               }));
    return masters;
}

}  // namespace products
