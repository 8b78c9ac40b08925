#pragma once
// The reverse tax lookup line of report_bench: every product of the year's
// documents looked up into TempTax, beside one INSERT ... SELECT over the
// attached year (y) and masters (m) that writes the same rows.

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <cmath>
#include <cstdio>

#include "bench/progress_timeline.h"
#include "bench/verdict.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "reports/vat/register/reverse_tax.h"
#include "support/year_fixture.h"

namespace reverse_tax_bench {

namespace db = platform::db;

// The latest definition of one level with a tax rate, by its row id.
inline QString LevelSql(const char* idColumn, const char* condition) {
    return QStringLiteral(
               "(SELECT W.PrtyWRateId FROM m.PrtyWRate W WHERE W.PrdId = %1 AND %2 AND "
               "W.NewId = ? AND W.RateDate < ? AND W.TaxRate > 0 ORDER BY W.RateDate DESC, "
               "W.PrtyWRateId DESC LIMIT 1)")
        .arg(QLatin1String(idColumn), QLatin1String(condition));
}

// The products of the period's lines: each product of the lines found by a
// hop along the lines' product index to the next product, and kept when one
// of its lines lies in the period. A DISTINCT over the period's half a
// million lines, which sorts them into a tree of their own first, is slower.
// Values: company, year, from-date, day after the to-date.
inline QString PeriodProductsSql() {
    return QStringLiteral(
        "WITH RECURSIVE K(PrdId) AS (SELECT (SELECT min(PrdId) FROM y.SPDet) UNION ALL "
        "SELECT (SELECT min(PrdId) FROM y.SPDet WHERE PrdId > K.PrdId) FROM K WHERE K.PrdId IS "
        "NOT NULL) SELECT PrdId FROM K WHERE PrdId IS NOT NULL AND EXISTS (SELECT 1 FROM "
        "y.SPDet D JOIN y.SP S ON S.SPId = D.SPId WHERE D.PrdId = K.PrdId AND S.NewId = ? AND "
        "S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ?)");
}

// Values: run, company, year, from-date, day after the to-date, then the
// company and the day after for each of the four levels.
inline QString DirectSql() {
    return QStringLiteral(
               "INSERT INTO TempTax (TempId, PrdId, PrdGrpId, TaxType, TaxRate) "
               "SELECT ?, P.PrdId, M.PrdGrpId, coalesce(R.TaxType, 0), coalesce(R.TaxRate, 0) "
               "FROM (%5) AS P "
               "LEFT JOIN m.PrdMst M ON M.PrdId = P.PrdId "
               "LEFT JOIN m.PrdGrpMst G ON G.PrdGrpId = M.PrdGrpId "
               "LEFT JOIN m.PrtyWRate R ON R.PrtyWRateId = coalesce(%1, %2, %3, %4)")
        .arg(LevelSql("P.PrdId", "W.DefType = '1'"), LevelSql("M.PrdGrpId", "W.DefType = '2'"),
             LevelSql("G.PrdGrpMnId", "W.DefType = '3'"), LevelSql("P.PrdId", "W.RateType = '1'"),
             PeriodProductsSql());
}

// A run's rows as text, one per product in product order.
inline QStringList RunRows(const QString& cn, qint32 runId) {
    QStringList rows;
    QSqlQuery q;
    if (db::select(cn,
                   QStringLiteral("SELECT PrdId, PrdGrpId, TaxType, TaxRate FROM TempTax WHERE "
                                  "TempId = ? ORDER BY PrdId"),
                   {runId}, &q))
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toDouble());
    return rows;
}

inline bool BenchReverseTax(const QString& work, const testing_support::BuiltYear& year, int runs) {
    namespace reg = reports::vat::reg;
    const QString from = year.yearStart.toString(QStringLiteral("yyyy-MM-dd"));
    const QString after = year.yearEnd.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    qint32 runId = 0;
    qsizetype products = 0;
    const auto built = [&] {
        QList<qint32> ids;
        QList<reg::ReverseTaxRow> rows;
        if (!reg::PeriodProducts(year.yearStart, year.yearEnd, year.newId, year.oldId, &ids) ||
            !reg::ReverseTaxRows(ids, year.yearEnd, year.newId, &rows))
            return false;
        products = ids.size();
        runId = reg::WriteReverseTax(runId, rows);
        return runId > 0;
    };
    const bool moves = FollowedRun("reverse tax lookup,", [&](const core::RowProgress& progress) {
        QList<qint32> ids;
        QList<reg::ReverseTaxRow> rows;
        if (reg::PeriodProducts(year.yearStart, year.yearEnd, year.newId, year.oldId, &ids,
                                progress) &&
            reg::ReverseTaxRows(ids, year.yearEnd, year.newId, &rows, progress))
            runId = reg::WriteReverseTax(runId, rows);
    });
    QVariantList values{0, year.newId, year.oldId, from, after};
    for (int level = 0; level < 4; ++level) values << year.newId << after;
    QSqlQuery insert = db::prepare(work, DirectSql());
    // Both sides replace their last run inside the timed step.
    qint32 directRun = 0;
    const auto directMs = [&] {
        directRun = core::ReplaceRun(work, reg::kTempTaxTable, directRun, [&](qint32 run) {
            values[0] = run;
            return db::exec(insert, values);
        });
        return directRun > 0;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {directMs}, bench::kReportLimit);
    const QStringList mine = RunRows(db::cnWork, runId);
    const QStringList direct = RunRows(work, directRun);
    const bool same = !mine.isEmpty() && mine == direct;
    core::DeleteRun(db::cnWork, reg::kTempTaxTable, runId);
    core::DeleteRun(work, reg::kTempTaxTable, directRun);
    const bool holds =
        bench::Judge("reverse tax lookup", v, same, QStringLiteral("%1 products").arg(products));
    if (!same)
        std::printf("  rows differ (%lld against %lld)\n", (long long)mine.size(),
                    (long long)direct.size());
    return holds && moves;
}

}  // namespace reverse_tax_bench
