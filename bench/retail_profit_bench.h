#pragma once
// The retail-code profit in report_bench: the code of one purchase line of
// the product sold most by counter cash bills, given to every one of those
// sale lines (once per year), worked as the window works it, beside one
// statement that gives each sale's rate and net rate.

#include <QSqlQuery>
#include <cstdio>

#include "bench/stock_ledger_bench.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "reports/stock/retail_code_profit.h"

namespace retail_profit_bench {

namespace db = platform::db;

// The code of the first purchase line of the busiest product (its code
// padded to 7 characters, a 1 and the line's id in 6 digits), given to that line
// and to the product's cash bill lines; the product's id.
inline bool SeedCode(QString* code, qint32* prdId) {
    QSqlQuery q;
    if (!db::select(db::cnYear,
                    QStringLiteral("Select d.PrdId from SPDet d join SP s on s.SPId = d.SPId "
                                   "where s.DocId = 135 group by d.PrdId order by count(*) desc "
                                   "limit 1"),
                    {}, &q) ||
        !q.next())
        return false;
    *prdId = q.value(0).toInt();
    if (!db::select(db::cnYear,
                    QStringLiteral("Select min(d.SPDetId) from SPDet d join SP s on s.SPId = "
                                   "d.SPId where s.DocId = 134 and d.PrdId = ?"),
                    {*prdId}, &q) ||
        !q.next() || q.value(0).isNull())
        return false;
    const qint32 line = q.value(0).toInt();
    QSqlQuery product;
    if (!db::select(db::cnMst, QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                    {*prdId}, &product) ||
        !product.next())
        return false;
    *code = product.value(0).toString().trimmed().leftJustified(7, QLatin1Char(' '), true) +
            QStringLiteral("1%1").arg(line, 6, 10, QLatin1Char('0'));
    return db::inTransaction(
               db::cnYear,
               [&] {
                   return db::exec(
                       db::cnYear,
                       QStringLiteral("Update SPDet set RetlCode = ? where SPDetId = ? or "
                                      "(PrdId = ? and SPId in (Select SPId from SP where "
                                      "DocId = 135))"),
                       {*code, line, *prdId});
               })
        .ok();
}

inline bool BenchRetailProfit(int runs) {
    QString code;
    qint32 prdId = 0;
    if (!SeedCode(&code, &prdId)) {
        std::fprintf(stderr, "retail-code profit: no code could be seeded\n");
        return false;
    }
    reports::stock::RetailCodeProfit profit;
    const auto built = [&] { return reports::stock::ReadRetailCodeProfit(code, &profit).ok(); };
    const QString sql = QStringLiteral(
        "Select l.Rate, (n.Qty * n.Rate - ifnull(n.Disc1Val, 0) - ifnull(n.Disc2Val, 0)) * (1 - "
        "ifnull(s.DiscRate, 0) / 100.0 + ifnull(s.STaxRate, 0) / 100.0 + ifnull(s.AddOthRate, 0) "
        "/ 100.0 - ifnull(s.LessOthRate, 0) / 100.0) / Case when n.Qty > 0 then n.Qty else 1 "
        "end from SP s join SPDet l on l.SPId = s.SPId left join SPDet n on n.SPDetId = (Select "
        "min(x.SPDetId) from SPDet x where x.SPId = s.SPId and +x.PrdId = ? and "
        "upper(trim(x.RetlCode)) || '' = ?) where s.DocId = 135 and upper(trim(l.RetlCode)) = ? "
        "order "
        "by s.SPId, l.SPDetId");
    QStringList direct;
    const auto directMs = [&] {
        direct.clear();
        QSqlQuery q;
        if (!db::select(db::cnYear, sql, {prdId, code, code}, &q)) return false;
        while (q.next())
            direct << core::FmtAmt(q.value(0).toDouble()) + ' ' +
                          core::FmtAmt(q.value(1).toDouble());
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {directMs}, bench::kReportLimit);
    QStringList mine;
    for (const reports::stock::RetailSale& sale : profit.sales)
        mine << sale.rate + ' ' + sale.revisedRate;
    return bench::Judge("retail-code profit, busiest code", v, !mine.isEmpty() && mine == direct,
                        QStringLiteral("%1 sales of code %2; the program makes each sale's "
                                       "shown texts (bill, day, customer, rates, profit), the "
                                       "direct reads its two rates")
                            .arg(mine.size())
                            .arg(code));
}

}  // namespace retail_profit_bench
