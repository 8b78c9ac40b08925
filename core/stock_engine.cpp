#include "core/stock_engine.h"

#include <QSqlQuery>
#include <QStringList>
#include <cmath>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

QString OpeningStockSql(const QString& idColumn) {
    return QStringLiteral("Select Sum(Qty) from OpStk where %1 = ? and NewId = ? and OldId = ?")
        .arg(idColumn);
}

// Opening stock, receipts and issues in one statement. SF2 is named first and
// joined with CROSS JOIN so that its index on the id column drives the query;
// the dates are compared as text ranges so that a time of day never matters
// and the DocDate column is not wrapped in a function.
QString MovementSql(const QString& idColumn, std::span<const int> receipts,
                    std::span<const int> issues) {
    return QStringLiteral(
               "Select (%1), "
               "Sum(Case when SF1.DocId in (%2) then SF2.Qty end), "
               "Sum(Case when SF1.DocId in (%3) then SF2.Qty end) "
               "from SF2 cross join SF1 "
               "where SF2.%4 = ? and SF1.SF1Id = SF2.SF1Id and SF1.NewId = ? and SF1.OldId = ? "
               "and SF1.DocDate >= ? and SF1.DocDate < ?")
        .arg(OpeningStockSql(idColumn), SqlIdList(receipts), SqlIdList(issues), idColumn);
}

// What is counted: rows of one product, sub group or main group (the id
// column shared by OpStk and SF2) and the document types that raise and lower
// their stock.
struct StockScope {
    StockScope(const QString& idColumn, std::span<const int> receipts, std::span<const int> issues)
        : openingSql(OpeningStockSql(idColumn)),
          movementSql(MovementSql(idColumn, receipts, issues)) {}
    QString openingSql;
    QString movementSql;
};

const StockScope& ProductScope() {
    static const StockScope scope(QStringLiteral("PrdId"), kStkRecDocIds, kStkIssDocIds);
    return scope;
}

const StockScope& MainGroupScope() {
    static const StockScope scope(QStringLiteral("PrdGrpMnId"), kGrpStkRecDocIds, kGrpStkIssDocIds);
    return scope;
}

const StockScope& SubGroupScope() {
    static const StockScope scope(QStringLiteral("PrdGrpId"), kGrpStkRecDocIds, kGrpStkIssDocIds);
    return scope;
}

// The opening stock alone (the "OP" figure of the year's first day). A failed
// read shows the library's box of a failed scalar read and gives 0.
double OpeningStockAtYearStart(const StockScope& scope, qint32 id, const QString& cn, qint16 newId,
                               qint16 oldId, db::Result* ok) {
    QVariantList row;
    *ok = db::selectFirstRow(cn, scope.openingSql, {id, newId, oldId}, &row);
    if (!*ok) {
        ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), ok->error());
        return 0.0;
    }
    return row.isEmpty() ? 0.0 : NumVal(row.at(0));
}

// Opening stock + receipts - issues from the year's first date up to (not
// including) the given day.
db::Result StockBefore(const StockScope& scope, const QDate& endDay, qint32 id, const QString& cn,
                       qint16 newId, qint16 oldId, double* stock) {
    const QString from = platform::vb::StoredDate(ctx().dtYrStart);
    const QString before = platform::vb::StoredDate(endDay);
    QVariantList row;
    *stock = 0.0;
    const db::Result read = db::selectFirstRow(
        cn, scope.movementSql, {id, newId, oldId, id, newId, oldId, from, before}, &row);
    if (read && row.size() == 3) *stock = NumVal(row.at(0)) + NumVal(row.at(1)) - NumVal(row.at(2));
    return read;
}

enum class Mode { Opening, Closing, Unknown };

Mode ModeOf(const QString& mode) {
    if (mode.compare(QLatin1String("OP"), Qt::CaseInsensitive) == 0) return Mode::Opening;
    if (mode.compare(QLatin1String("CL"), Qt::CaseInsensitive) == 0) return Mode::Closing;
    return Mode::Unknown;
}

// The stock of the scope; *ok false after a failed read. A mode other than
// "OP" or "CL" reads nothing and gives 0.
double Stock(const StockScope& scope, const QDate& fromDate, const QDate& toDate, qint32 id,
             const QString& cn, const QString& mode, qint16 newId, qint16 oldId, db::Result* ok) {
    *ok = {};
    const Mode which = ModeOf(mode);
    if (which == Mode::Unknown) return 0.0;
    if (which == Mode::Opening && fromDate == ctx().dtYrStart)
        return OpeningStockAtYearStart(scope, id, cn, newId, oldId, ok);
    const QDate endDay = which == Mode::Opening ? fromDate : toDate.addDays(1);
    double stock = 0.0;
    *ok = StockBefore(scope, endDay, id, cn, newId, oldId, &stock);
    return stock;
}

double GroupStock(const StockScope& scope, const QString& tag, const QDate& fromDate,
                  const QDate& toDate, qint32 id, const QString& cn, const QString& mode,
                  qint16 newId, qint16 oldId) {
    const bool yearStartShortCut = ModeOf(mode) == Mode::Opening && fromDate == ctx().dtYrStart;
    db::Result ok;
    const double stock = Stock(scope, fromDate, toDate, id, cn, mode, newId, oldId, &ok);
    // The short cut has already shown the library's box of its scalar read.
    if (!ok && !yearStartShortCut) ShowEngineError(tag, ok.error());
    return stock;
}

}  // namespace

QString SqlIdList(std::span<const int> ids) {
    QStringList numbers;
    numbers.reserve(static_cast<qsizetype>(ids.size()));
    for (int id : ids) numbers.append(QString::number(id));
    return numbers.join(QStringLiteral(", "));
}

void ShowEngineError(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Information message"));
}

double GetPrdStk(const QDate& fromDate, const QDate& toDate, qint32 prdId, const QString& cn,
                 const QString& mode, qint16 newId, qint16 oldId, db::Result* ok) {
    db::Result succeeded;
    const double stock =
        Stock(ProductScope(), fromDate, toDate, prdId, cn, mode, newId, oldId, &succeeded);
    db::passOn(ok, succeeded);
    return stock;
}

// A sum of quantities in tenths and hundredths lands a binary digit off its
// decimal, on one side or the other by the order it was added in; a stock
// compared with a minimum level must be the decimal itself.
static double WithoutSumNoise(double stock) {
    return std::round(stock * 1e6) / 1e6;
}

db::Result GetPrdStks(const QDate& toDate, const QString& cn, qint16 newId, qint16 oldId,
                      QHash<qint32, double>* stocks) {
    // The lines through the (PrdId, SF1Id, Qty) index of SF2, each header
    // found by its key: they come grouped by product with no sort, where
    // read by date every line of the year is sorted by product first. The
    // opening stock is added after.
    static const QString linesSql =
        QStringLiteral(
            "Select SF2.PrdId, Sum(Case when SF1.DocId in (%1) then SF2.Qty else -SF2.Qty end) "
            "from SF2 cross join SF1 where SF1.SF1Id = SF2.SF1Id and SF1.NewId = ? and "
            "SF1.OldId = ? and SF1.DocDate >= ? and SF1.DocDate < ? and SF1.DocId in (%1, %2) "
            "group by SF2.PrdId")
            .arg(SqlIdList(kStkRecDocIds), SqlIdList(kStkIssDocIds));
    static const QString openingSql = QStringLiteral(
        "Select PrdId, Sum(Qty) from OpStk where NewId = ? and OldId = ? group by PrdId");
    stocks->clear();
    QSqlQuery query;
    db::Result read = db::select(cn, linesSql,
                                 {newId, oldId, platform::vb::StoredDate(ctx().dtYrStart),
                                  platform::vb::StoredDate(toDate.addDays(1))},
                                 &query);
    while (read && query.next())
        stocks->insert(static_cast<qint32>(NumVal(query.value(0))), NumVal(query.value(1)));
    if (read) read = db::select(cn, openingSql, {newId, oldId}, &query);
    while (read && query.next())
        (*stocks)[static_cast<qint32>(NumVal(query.value(0)))] += NumVal(query.value(1));
    if (!read) stocks->clear();
    for (double& stock : *stocks) stock = WithoutSumNoise(stock);
    return read;
}

double GetMnGrpStk(const QDate& fromDate, const QDate& toDate, qint32 prdGrpMnId, const QString& cn,
                   const QString& mode, qint16 newId, qint16 oldId) {
    return GroupStock(MainGroupScope(), QStringLiteral("(Get prod main Grp Op Stk) "), fromDate,
                      toDate, prdGrpMnId, cn, mode, newId, oldId);
}

double GetGrpStk(const QDate& fromDate, const QDate& toDate, qint32 prdGrpId, const QString& cn,
                 const QString& mode, qint16 newId, qint16 oldId) {
    return GroupStock(SubGroupScope(), QStringLiteral("(Get product sub group Op Stk) "), fromDate,
                      toDate, prdGrpId, cn, mode, newId, oldId);
}

}  // namespace core
