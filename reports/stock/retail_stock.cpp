#include "reports/stock/retail_stock.h"

#include <QSqlQuery>
#include <QStringList>
#include <cmath>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

constexpr const char* kCarried = "147";
constexpr const char* kReceipts = "134, 142, 83";
constexpr const char* kIssues = "135, 141, 12, 82";
// The kinds counted over the period, by kind 2 to 9.
constexpr std::array<const char*, 8> kPeriodDocIds = {"134", "142", "83", "134, 142, 83",
                                                      "135", "12",  "82", "135, 141, 12, 82"};

double TwoDecimals(double quantity) {
    return std::round(quantity * 100.0) / 100.0;
}

enum class Dates { Any, Before, UpTo, Period };

// One sum of one code over the DocIds and the dates.
db::Result SumOf(qint32 prdId, const QString& code, const char* docIds, Dates dates,
                 const QDate& from, const QDate& to, double* sum) {
    QString sql = QStringLiteral(
                      "Select total(SPDet.Qty) from SP, SPDet where SP.SPId = SPDet.SPId and "
                      "SP.NewId = ? and SP.DocId in (%1) and SPDet.PrdId = ? and "
                      "upper(trim(SPDet.RetlCode)) = upper(trim(?)) and SPDet.RetlCode = ? "
                      "collate nocase")
                      .arg(QLatin1String(docIds));
    QVariantList values{core::ctx().intNewId, prdId, code, code};
    const QString fromText = platform::vb::StoredDate(from);
    const QString afterTo = platform::vb::StoredDate(to.addDays(1));
    if (dates == Dates::Before || dates == Dates::Period) {
        sql += dates == Dates::Before ? QStringLiteral(" and SP.DocDate < ?")
                                      : QStringLiteral(" and SP.DocDate >= ?");
        values << fromText;
    }
    if (dates == Dates::UpTo || dates == Dates::Period) {
        sql += QStringLiteral(" and SP.DocDate < ?");
        values << afterTo;
    }
    QSqlQuery query;
    if (db::Result read = db::select(db::cnYear, sql, values, &query); !read) return read;
    *sum = query.next() ? query.value(0).toDouble() : 0.0;
    return {};
}

db::Result KindOf(qint32 prdId, const QString& code, const QDate& from, const QDate& to, int kind,
                  double* quantity) {
    *quantity = 0;
    if (kind >= RetlPurchase && kind <= RetlIssued)
        return SumOf(prdId, code, kPeriodDocIds[kind - RetlPurchase], Dates::Period, from, to,
                     quantity);
    if (kind != RetlOpening && kind != RetlBalance) return {};
    const Dates side = kind == RetlOpening ? Dates::Before : Dates::UpTo;
    double carried = 0, receipts = 0, issues = 0;
    db::Result read = SumOf(prdId, code, kCarried, Dates::Any, from, to, &carried);
    if (read) read = SumOf(prdId, code, kReceipts, side, from, to, &receipts);
    if (read) read = SumOf(prdId, code, kIssues, side, from, to, &issues);
    *quantity = carried + receipts - issues;
    return read;
}

}  // namespace

double GetRetlStk(qint32 prdId, const QString& retlCode, const QDate& fromDate, const QDate& toDate,
                  int kind, db::Result* ok) {
    double quantity = 0;
    const db::Result read = KindOf(prdId, retlCode, fromDate, toDate, kind, &quantity);
    db::passOn(ok, read);
    if (!read) {
        platform::MsgBox(QStringLiteral("Stock Product Barcode ") +
                             QString::number(read.error().number) + QLatin1Char(' ') +
                             read.error().description,
                         platform::vbInformation, QStringLiteral("Information Message"));
        return 0;
    }
    return TwoDecimals(quantity);
}

RetlCodeKey KeyOfCode(qint32 prdId, const QString& retlCode) {
    return {prdId, retlCode.toUpper()};
}

db::Result ReadRetlStkFigures(const QDate& fromDate, const QDate& toDate,
                              QHash<RetlCodeKey, RetlStkFigures>* figures) {
    figures->clear();
    // b: before the from-date; u: up to the to-date.
    QStringList sums{QStringLiteral("total(case when DocId = %1 then Qty end)").arg(kCarried)};
    for (const char* side : {"b", "u"})
        for (const char* docIds : {kReceipts, kIssues})
            sums << QStringLiteral("total(case when %1 and DocId in (%2) then Qty end)")
                        .arg(QLatin1String(side), QLatin1String(docIds));
    for (const char* docIds : kPeriodDocIds)
        sums << QStringLiteral("total(case when u and not b and DocId in (%1) then Qty end)")
                    .arg(QLatin1String(docIds));
    const QString sql =
        QStringLiteral(
            "Select PrdId, k, %1 from (Select d.PrdId, upper(d.RetlCode) as k, s.DocId, d.Qty, "
            "s.DocDate < ? as b, s.DocDate < ? as u from SP s join SPDet d on d.SPId = s.SPId "
            "where s.NewId = ? and s.DocId in (%2, %3, %4) and d.RetlCode is not null) group by "
            "PrdId, k")
            .arg(sums.join(QStringLiteral(", ")), QLatin1String(kCarried), QLatin1String(kReceipts),
                 QLatin1String(kIssues));
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnYear, sql,
                       {platform::vb::StoredDate(fromDate),
                        platform::vb::StoredDate(toDate.addDays(1)), core::ctx().intNewId},
                       &query);
        !read)
        return read;
    while (query.next()) {
        auto sum = [&query](int i) { return query.value(2 + i).toDouble(); };
        const double carried = sum(0);
        RetlStkFigures kinds{};
        kinds[RetlOpening - 1] = TwoDecimals(carried + sum(1) - sum(2));
        kinds[RetlBalance - 1] = TwoDecimals(carried + sum(3) - sum(4));
        for (int kind = RetlPurchase; kind <= RetlIssued; ++kind)
            kinds[kind - 1] = TwoDecimals(sum(5 + kind - RetlPurchase));
        figures->insert({query.value(0).toInt(), query.value(1).toString()}, kinds);
    }
    return {};
}

}  // namespace reports::stock
