#pragma once
// The advanced registers' line of report_bench: every product of the shop
// year chosen with "&Advance ..." (every tenth twice) written into PrdAdv,
// beside one INSERT ... SELECT over the attached masters (m) that writes the
// same rows.

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "bench/verdict.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "reports/sales/advanced_registers.h"
#include "support/year_fixture.h"

namespace advanced_register_bench {

namespace db = platform::db;

// A run's rows as text, one per product in product order.
inline QStringList RunRows(const QString& cn, qint32 runId) {
    QStringList rows;
    QSqlQuery q;
    if (db::select(cn,
                   QStringLiteral("SELECT PrdId, PrdCode, PrdName FROM PrdAdv WHERE Id = ? "
                                  "ORDER BY PrdId"),
                   {runId}, &q))
        while (q.next())
            rows << q.value(0).toString() + '|' + q.value(1).toString() + '|' +
                        q.value(2).toString();
    return rows;
}

// Every product of the company, every tenth chosen a second time.
inline QString ChosenProducts(qint16 newId, qsizetype* products) {
    QStringList ids;
    QSqlQuery q;
    if (db::select(db::cnMst,
                   QStringLiteral("SELECT PrdId FROM PrdMst WHERE NewId = ? ORDER BY PrdId"),
                   {newId}, &q))
        while (q.next()) ids << q.value(0).toString();
    *products = ids.size();
    for (qsizetype i = 0; i < *products; i += 10) ids << ids.at(i);
    return ids.join(QLatin1Char(','));
}

inline bool BenchAdvancedProducts(const QString& work, const testing_support::BuiltYear& year,
                                  int runs) {
    using reports::sales::kPrdAdvTable;
    qsizetype products = 0;
    const QString list = ChosenProducts(year.newId, &products);
    QSqlQuery insert = db::prepare(
        work, QStringLiteral("INSERT INTO PrdAdv (Id, PrdId, PrdCode, PrdName) SELECT ?, PrdId, "
                             "PrdCode, ifnull(PrdName, '') || '  (' || ifnull(PrdSpec, '') || ')' "
                             "FROM m.PrdMst WHERE NewId = ? ORDER BY PrdId"));
    // Each fill replaces the previous one, as the window's next run does:
    // both sides remove their last run inside the timed step.
    qint32 runId = 0, directRun = 0;
    const bench::Verdict v = bench::Measure(runs, {[&] {
                                                runId = reports::sales::FillPrdAdv(list, runId);
                                                return runId > 0;
                                            }},
                                            {[&] {
                                                directRun = core::ReplaceRun(
                                                    work, kPrdAdvTable, directRun, [&](qint32 run) {
                                                        return db::exec(insert, {run, year.newId});
                                                    });
                                                return directRun > 0;
                                            }},
                                            bench::kReportLimit);
    const QStringList mine = RunRows(db::cnWork, runId);
    const QStringList direct = RunRows(work, directRun);
    const bool same = !mine.isEmpty() && mine == direct;
    core::DeleteRun(db::cnWork, kPrdAdvTable, runId);
    core::DeleteRun(work, kPrdAdvTable, directRun);
    // The program reads the chosen list (every tenth product twice) and
    // looks each product up; the statement reads the master in order.
    const bool holds =
        bench::Judge("advanced register products", v, same,
                     QStringLiteral("%1 products, every tenth chosen twice").arg(products));
    if (!same)
        std::printf("  rows differ (%lld against %lld)\n", (long long)mine.size(),
                    (long long)direct.size());
    return holds;
}

}  // namespace advanced_register_bench
