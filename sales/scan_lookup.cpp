/*
 * Fills bill lines from the database: batches of a code or product, names, sale rates and line
 * taxes. Each query text is built on the first call and kept, and its values are bound in the
 * order of the question marks. The batch look-ups share one column list, which batchOf turns into
 * a CodeBatch by position. The outcome of the read goes to the caller's result through passOn,
 * while the return value is equally empty, or 0, for a failed read and for no row. A caller who
 * must tell the two apart has to look at the result.
 */
#include "sales/scan_lookup.h"

#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"

namespace sales {

namespace db = platform::db;

namespace {

// The columns of a batch, in the order batchOf reads them.
constexpr const char* kBatchColumns =
    "CDId, PrdId, RetlCode, PrdName, UnitId, UnitName, PurRate, MRPRate, SalRate, WSRate, WSQty, "
    "TaxId, TaxRate";
// Must equal the number of names in kBatchColumns, because rowOf copies this many values and
// batchOf reads positions 0 to 12. A new column changes all three.
constexpr int kBatchColumnCount = 13;

CodeBatch batchOf(const QVariantList& row) {
    CodeBatch b;
    b.cdId = static_cast<qint32>(core::NumVal(row.value(0)));
    b.prdId = static_cast<qint32>(core::NumVal(row.value(1)));
    b.retlCode = core::TextVal(row.value(2));
    b.prdName = core::TextVal(row.value(3));
    b.unitId = static_cast<qint32>(core::NumVal(row.value(4)));
    b.unitName = core::TextVal(row.value(5));
    b.purRate = core::NumVal(row.value(6));
    b.mrpRate = core::NumVal(row.value(7));
    b.salRate = core::NumVal(row.value(8));
    b.wsRate = core::NumVal(row.value(9));
    b.wsQty = core::NumVal(row.value(10));
    b.taxId = static_cast<qint32>(core::NumVal(row.value(11)));
    b.taxRate = core::NumVal(row.value(12));
    return b;
}

// Copies the current record into a list, so that batchOf serves both this path and selectFirstRow.
// The query must already stand on a row.
QVariantList rowOf(const QSqlQuery& q) {
    QVariantList row;
    for (int i = 0; i < kBatchColumnCount; ++i) row << q.value(i);
    return row;
}

std::optional<CodeBatch> firstBatch(const QString& sql, const QVariantList& values,
                                    db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(QLatin1String(db::cnCD), sql, values, &row);
    db::passOn(result, read);
    if (!read || row.isEmpty()) return std::nullopt;
    return batchOf(row);
}

}  // namespace

// LIMIT 2 is enough for both answers: the first row is the latest batch, and a second one only
// proves there are several. With three batches of a code, the newest is returned and several is
// true; with one, several is false.
CodeBatches FindCodeBatches(const QString& code, qint16 newId, db::Result* result,
                            CodeKinds kinds) {
    // RetlCode compares without regard to letter case (its collation).
    static const QString pattern = QStringLiteral(
        "SELECT %1 FROM CDMst WHERE DocId IN (%2) AND NewId = ? AND RetlCode = ? "
        "ORDER BY DocDate DESC, CDId DESC LIMIT 2");
    // Only these constant lists are put into the text; the company and the typed code are bound.
    static const QString allSql =
        pattern.arg(QLatin1String(kBatchColumns), "134, 142, 147, 85, 98, 99, 203, 197, 258");
    static const QString mrpSql = pattern.arg(QLatin1String(kBatchColumns), "134, 142, 147");
    const QString& sql = kinds == CodeKinds::MrpBill ? mrpSql : allSql;
    CodeBatches found;
    db::Result read;
    // Without a statement nothing is executed, and read keeps what cachedStatement reported.
    QSqlQuery* q = db::cachedStatement(QLatin1String(db::cnCD), sql, &read);
    if (q) read = db::exec(*q, {newId, code.trimmed()});
    if (q && read) {
        // The first row is copied before the second next() moves the query off it. With no rows
        // both calls return false, so latest stays empty and several false.
        if (q->next()) found.latest = batchOf(rowOf(*q));
        found.several = q->next();
        // Frees the result set but keeps the statement prepared for the next call.
        q->finish();
    }
    db::passOn(result, read);
    return read ? found : CodeBatches{};
}

// The CDId alone picks the row; neither company nor kind of document is checked.
std::optional<CodeBatch> ReadBatch(qint32 cdId, db::Result* result) {
    static const QString sql =
        QStringLiteral("SELECT %1 FROM CDMst WHERE CDId = ?").arg(QLatin1String(kBatchColumns));
    return firstBatch(sql, {cdId}, result);
}

// Unlike FindCodeBatches, this takes batches from any kind of document.
std::optional<CodeBatch> LatestBatchOfProduct(qint32 prdId, qint16 newId, db::Result* result) {
    static const QString sql = QStringLiteral(
                                   "SELECT %1 FROM CDMst WHERE NewId = ? AND PrdId = ? "
                                   "ORDER BY DocDate DESC, CDId DESC LIMIT 1")
                                   .arg(QLatin1String(kBatchColumns));
    return firstBatch(sql, {newId, prdId}, result);
}

std::optional<QString> ProductMasterName(qint32 prdId, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst), QStringLiteral("SELECT PrdName FROM PrdMst WHERE PrdId = ?"),
        {prdId}, &row);
    db::passOn(result, read);
    if (!read || row.isEmpty()) return std::nullopt;
    return core::TextVal(row.value(0));
}

double RateMasterSalRate(qint32 prdId, qint16 newId, const QDate& date, bool partyRows,
                         qint32 actId, db::Result* result) {
    static const QString general = QStringLiteral(
        "SELECT SalRate FROM PrtyWRate WHERE NewId = ? AND PrdId = ? AND RateType = '1' "
        "AND RateDate < ? ORDER BY RateDate DESC, PrtyWRateId DESC LIMIT 1");
    static const QString party = QStringLiteral(
        "SELECT SalRate FROM PrtyWRate WHERE NewId = ? AND PrdId = ? AND RateType = '2' "
        "AND ActId = ? AND RateDate < ? ORDER BY RateDate DESC, PrtyWRateId DESC LIMIT 1");
    // The queries compare with a strict "less than" against the day after, so a row dated on the
    // day itself still counts.
    const QString dayAfter = core::StoredDayAfter(date);
    QVariantList row;
    // The party query has actId as its third value; the general one has no place for it, so actId
    // is ignored when partyRows is false.
    const db::Result read = partyRows ? db::selectFirstRow(QLatin1String(db::cnMst), party,
                                                           {newId, prdId, actId, dayAfter}, &row)
                                      : db::selectFirstRow(QLatin1String(db::cnMst), general,
                                                           {newId, prdId, dayAfter}, &row);
    db::passOn(result, read);
    // A stored rate of 0 looks the same here as no row.
    return read && !row.isEmpty() ? core::NumVal(row.value(0)) : 0.0;
}

std::optional<LineTax> FindLineTax(int taxSys, qint32 prdId, const QDate& date, qint16 newId,
                                   qint16 oldId, db::Result* result) {
    static const QString fromRates = QStringLiteral(
        "SELECT TaxType, TaxRate FROM PrtyWRate WHERE PrdId = ? AND NewId = ? AND RateType = '1' "
        "AND RateDate < ? AND TaxRate > 0 ORDER BY RateDate DESC, PrtyWRateId DESC LIMIT 1");
    static const QString fromPurchases = QStringLiteral(
        "SELECT SPDet.TaxType, SPDet.STRate FROM SP INNER JOIN SPDet ON SP.SPId = SPDet.SPId "
        "WHERE SP.DocId = 134 AND +SP.NewId = ? AND +SP.OldId = ? AND SPDet.PrdId = ? "
        "AND SP.DocDate < ? ORDER BY SP.DocDate DESC, SP.SPId DESC LIMIT 1");
    const QString dayAfter = core::StoredDayAfter(date);
    QVariantList row;
    db::Result read;
    // The two queries bind the product and company in different orders. For any other tax system
    // nothing is read, row stays empty and the answer is none.
    if (taxSys == 1 || taxSys == 3)
        read =
            db::selectFirstRow(QLatin1String(db::cnMst), fromRates, {prdId, newId, dayAfter}, &row);
    else if (taxSys == 2)
        read = db::selectFirstRow(QLatin1String(db::cnYear), fromPurchases,
                                  {newId, oldId, prdId, dayAfter}, &row);
    db::passOn(result, read);
    if (!read || row.isEmpty()) return std::nullopt;
    // Both queries select the type first and the rate second, so one conversion fits both. Only
    // the rate-master query demands a rate above 0; a purchase line may return 0.
    return LineTax{static_cast<int>(core::NumVal(row.value(0))), core::NumVal(row.value(1))};
}

}  // namespace sales
