/*
 * Answers questions about a single product: its id, code and name from the masters connection, its
 * stock from the stock engine, and its latest rates from the year connection. PrdIdOfCode and
 * PrdIdOfName turn typed text into the PrdId that the other lookups take. LevelsOf reads from the
 * recordset that OpenProductList filled, so that one has to be open first. Stock and rates take
 * the working ids from the context, while the list and the id lookups get newId from the caller.
 */
#include "masters/products/stock_info/quick_stock.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "masters/products/stock_info/purchase_kinds.h"
#include "platform/jet_functions.h"

namespace stock_info {

namespace db = platform::db;
using core::ctx;

db::Result OpenProductList(qint16 newId, db::Recordset* rs) {
    // The star keeps the stored columns beside the two computed ones; LevelsOf depends on PrdId,
    // PrdMaxLevel and PrdMinLevel being there.
    return rs->open(db::cnMst,
                    QStringLiteral("Select Trim(Ucase(PrdCode)) as PCode, Trim(Ucase(PrdName)) as "
                                   "PName, * from PrdMst where NewId = ? Order by PrdName"),
                    {newId});
}

qint32 PrdIdOfCode(qint16 newId, const QString& code) {
    // Both sides are trimmed and folded to one case, the column by the query and the typed text
    // here, so " ab1 " finds a code stored as "Ab1". A change to one side has to be made to the
    // other.
    return core::GetScalar(db::cnMst,
                           QStringLiteral("Select PrdId from PrdMst where NewId = ? And "
                                          "Trim(Ucase(PrdCode)) = ?"),
                           {newId, db::FoldCase(code.trimmed())})
        .toInt();
}

qint32 PrdIdOfName(qint16 newId, const QString& name) {
    return core::GetScalar(db::cnMst,
                           QStringLiteral("Select PrdId from PrdMst where NewId = ? And "
                                          "Trim(Ucase(PrdName)) = ?"),
                           {newId, db::FoldCase(name.trimmed())})
        .toInt();
}

QString PrdNameOf(qint32 prdId) {
    return core::TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), {prdId}));
}

QString PrdCodeOf(qint32 prdId) {
    return core::TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"), {prdId}));
}

double StockAtEndOf(qint32 prdId, const QDate& date) {
    // The date is both ends of the period, so the closing stock ("CL") of that one day is the
    // stock at its end.
    return core::GetPrdStk(date, date, prdId, QLatin1String(db::cnYear), QStringLiteral("CL"),
                           ctx().intNewId, ctx().intOldId);
}

Levels LevelsOf(db::Recordset& products, qint32 prdId) {
    // The search starts from the first row, wherever an earlier call left the cursor. The caller's
    // recordset is moved by this.
    products.moveFirst();
    if (!products.find(QStringLiteral("PrdId = %1").arg(prdId)) || products.eof()) return {};
    return {core::TextVal(products.value(QStringLiteral("PrdMaxLevel"))),
            core::TextVal(products.value(QStringLiteral("PrdMinLevel")))};
}

namespace {

// Expects the purchase rate, the sale rate and the MRP as the first three columns, in that order.
// A failed read is reported to the user here and then gives nullopt, as does a query without rows.
std::optional<LatestRates> firstRates(const QString& sql, const QVariantList& values,
                                      bool nullPurRateIsZero) {
    QSqlQuery query;
    if (const auto read = db::select(db::cnYear, sql, values, &query); !read) {
        core::ShowInfoError(QStringLiteral("(Showing rates) "), read.error());
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    LatestRates rates{core::TextVal(query.value(0)), core::TextVal(query.value(1)),
                      core::TextVal(query.value(2))};
    // TextVal has already made a Null the empty text; the caller that sets the flag wants "0"
    // instead.
    if (nullPurRateIsZero && query.value(0).isNull()) rates.purRate = QStringLiteral("0");
    return rates;
}

}  // namespace

// The date limit is the start of the following day, exclusive, so for 31 March a document stored
// at 18:30 that day still counts. Rows with the same DocDate are settled by the lowest SpId and
// then the lowest SPDetId, which keeps the answer the same from call to call. ExRate of the line
// is what fills salRate.
std::optional<LatestRates> LatestRatesOf(qint32 prdId, const QDate& date) {
    const qint16 newId = ctx().intNewId, oldId = ctx().intOldId;
    const auto purchase =
        firstRates(QStringLiteral("Select SpDet.Rate, SpDet.ExRate, SpDet.MRPRate from Sp, SpDet "
                                  "where SpDet.PrdId = ? And Sp.NewId = ? And Sp.OldId = ? And "
                                  "Sp.SpId = SpDet.SpId And Sp.DocDate < ? And Sp.DocId IN (%1) "
                                  "order by Sp.DocDate DESC, Sp.SpId, SpDet.SPDetId limit 1")
                       .arg(core::SqlIdList(kLatestRateDocIds)),
                   {prdId, newId, oldId, core::StoredDayAfter(date)}, false);
    if (purchase) return purchase;
    return firstRates(QStringLiteral("Select Rate, SalRate, MRPRate from OPStk where NewId = ? "
                                     "and OldId = ? and PrdId = ? order by OpStkId limit 1"),
                      {newId, oldId, prdId}, true);
}

}  // namespace stock_info
