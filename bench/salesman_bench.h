#pragma once
// The salesman incentive and shops-visited lines of report_bench. The shop
// year's counter lines get salesmen and its products two dated incentive
// rates (one percentage, one amount per unit); "Report 2" over the year is
// timed beside one INSERT ... SELECT of the same rows, and the shops
// visited of the sundry debtors beside one grouped SELECT.

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "bench/progress_timeline.h"
#include "bench/verdict.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "reports/sales/salesman_incentive.h"
#include "reports/sales/shops_visited.h"
#include "support/year_fixture.h"

namespace salesman_bench {

namespace db = platform::db;

// The accounts "SALESMAN 1" to "SALESMAN 5" of the salesmen's group, made
// when missing (counter_bench makes salesmen of the same names); their ids.
inline bool FiveSalesmen(const testing_support::BuiltYear& year, QVariantList* ids) {
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("SALESMAN %1").arg(i);
        const QString find = QStringLiteral(
            "SELECT min(ActId) FROM ActMst WHERE ActGrpId = 23 AND NewId = ? AND ActName = ?");
        QVariantList found;
        if (!db::selectFirstRow(db::cnMst, find, {year.newId, name}, &found)) return false;
        if (found.value(0).isNull()) {
            if (!db::exec(db::cnMst,
                          QStringLiteral("INSERT INTO ActMst (NewId, ActName, ActGrpId) VALUES (?, "
                                         "?, 23)"),
                          {year.newId, name}) ||
                !db::selectFirstRow(db::cnMst, find, {year.newId, name}, &found))
                return false;
        }
        ids->append(found.value(0));
    }
    return true;
}

// Each counter line without a salesman one of five, every product a rate
// from the year's start and another from its middle; once per year (the
// rates tell), so that a year measured again is the same year. The other
// benchmarks' bills keep the salesmen they were saved with.
inline bool SeedSalesmen(const testing_support::BuiltYear& year) {
    QVariantList seeded;
    if (!db::selectFirstRow(db::cnMst,
                            QStringLiteral("SELECT count(*) FROM PrdIncentive WHERE NewId = ?"),
                            {year.newId}, &seeded))
        return false;
    if (seeded.value(0).toInt() > 0) return true;
    QVariantList ids;
    if (!FiveSalesmen(year, &ids)) return false;
    const QString middle = year.yearStart.addMonths(6).toString(Qt::ISODate);
    return db::exec(db::cnYear,
                    QStringLiteral("UPDATE SPDet SET DetSManId = CASE SPDetId % 5 WHEN 0 THEN ? "
                                   "WHEN 1 THEN ? WHEN 2 THEN ? WHEN 3 THEN ? ELSE ? END WHERE "
                                   "coalesce(DetSManId, 0) = 0 AND SPId IN (SELECT SPId FROM SP "
                                   "WHERE DocId IN (135, 141))"),
                    ids) &&
           db::exec(db::cnMst,
                    QStringLiteral("INSERT INTO PrdIncentive (NewId, PrdIncenDate, PrdId, "
                                   "IncenType, IncenVal) SELECT NewId, ?, PrdId, 1, 2 FROM PrdMst "
                                   "WHERE NewId = ? UNION ALL SELECT NewId, ?, PrdId, 2, 0.5 FROM "
                                   "PrdMst WHERE NewId = ?"),
                    {year.yearStart.toString(Qt::ISODate), year.newId, middle, year.newId});
}

inline QStringList Rows(const QString& cn, const QString& table) {
    QStringList rows;
    QSqlQuery q;
    if (db::select(cn,
                   QStringLiteral("SELECT SManId, PrdId, Qty, round(LineValue, 4), "
                                  "round(Incentive, 4) FROM %1 ORDER BY 1, 2, 3, 4, 5")
                       .arg(table),
                   {}, &q))
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString()}
                        .join(QLatin1Char('|'));
    return rows;
}

// The work connection has the year attached as y and the masters as m.
inline bool BenchIncentive(const QString& work, const testing_support::BuiltYear& year, int runs) {
    const reports::sales::IncentiveChoice choice{year.yearStart, year.yearEnd, 0};
    const auto built = [&] { return reports::sales::FillSalesmanIncentive(choice).ok(); };
    const bool moves = FollowedRun("salesman incentive,", [&](const core::RowProgress& progress) {
        reports::sales::FillSalesmanIncentive(choice, progress);
    });
    if (!db::exec(work, QStringLiteral("CREATE TEMP TABLE DirectInc AS SELECT * FROM "
                                       "TmpSMComInc WHERE 0")))
        return false;
    // Each product's rates as spans of days (a day's first rate holds until
    // the product's next dated rate), gathered once; each line then finds
    // its span through an automatic index on the product, the lines walked
    // bill by bill. A search of the rates for every line, ordered by day,
    // takes twice as long.
    QSqlQuery insert = db::prepare(
        work,
        QStringLiteral(
            "INSERT INTO DirectInc WITH g AS MATERIALIZED (SELECT PrdId, day, min(PrdIncenId) AS "
            "id, lead(day) OVER (PARTITION BY PrdId ORDER BY day) AS nextDay FROM (SELECT PrdId, "
            "substr(PrdIncenDate, 1, 10) AS day, PrdIncenId FROM m.PrdIncentive) GROUP BY PrdId, "
            "day) SELECT d.DetSManId, d.PrdId, d.Qty, %1, CASE r.IncenType WHEN 1 THEN "
            "r.IncenVal * %1 / 100 WHEN 2 THEN r.IncenVal * d.Qty ELSE 0 END FROM y.SP s CROSS "
            "JOIN y.SPDet d CROSS JOIN g CROSS JOIN m.PrdIncentive r WHERE d.SPId = s.SPId AND "
            "s.DocId IN (135, 141) AND s.NewId = ? AND s.OldId = ? AND d.DetSManId > 0 AND "
            "g.PrdId = d.PrdId AND g.day <= substr(s.DocDate, 1, 10) AND (g.nextDay IS NULL OR "
            "substr(s.DocDate, 1, 10) < g.nextDay) AND r.PrdIncenId = g.id")
            .arg(QStringLiteral("(ifnull(d.Rate, 0) * ifnull(d.Qty, 0) - ifnull(d.Disc1Val, 0) "
                                "+ ifnull(d.STVal, 0))")));
    // Both sides empty their table inside the timed step, as the report does.
    const auto direct = [&] {
        return db::inTransaction(work,
                                 [&]() -> db::Result {
                                     if (db::Result emptied = db::exec(
                                             work, QStringLiteral("DELETE FROM DirectInc"));
                                         !emptied)
                                         return emptied;
                                     return db::exec(insert, {year.newId, year.oldId});
                                 })
            .ok();
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {direct}, bench::kReportLimit);
    const QStringList mine = Rows(db::cnWork, QStringLiteral("TmpSMComInc"));
    const QStringList theirs = Rows(work, QStringLiteral("DirectInc"));
    if (mine != theirs) {
        qsizetype i = 0;
        while (i < mine.size() && i < theirs.size() && mine[i] == theirs[i]) ++i;
        std::printf(
            "  %lld lines, the bench states %lld; line %lld (salesman|product|qty|value|"
            "incentive, program / bench): %s / %s\n",
            static_cast<long long>(mine.size()), static_cast<long long>(theirs.size()),
            static_cast<long long>(i + 1), qPrintable(mine.value(i, QStringLiteral("none"))),
            qPrintable(theirs.value(i, QStringLiteral("none"))));
    } else if (mine.isEmpty()) {
        std::printf(
            "  no line on either side: the year's counter lines have no salesman or "
            "their products no rate\n");
    }
    return bench::Judge("salesman incentive", v, !mine.isEmpty() && mine == theirs,
                        QStringLiteral("%1 lines").arg(mine.size())) &&
           moves;
}

inline bool BenchShopsVisited(const QString& work, const testing_support::BuiltYear& year,
                              int runs) {
    const reports::sales::ShopsVisitedChoice choice{4, 0, year.yearStart, year.yearEnd};
    QList<reports::sales::ShopsVisitedRow> rows;
    const auto built = [&] { return reports::sales::ReadShopsVisited(choice, &rows).ok(); };
    QSqlQuery direct = db::prepare(
        work, QStringLiteral(
                  "SELECT a.ActName, b.n, b.first FROM m.ActMst a LEFT JOIN (SELECT Act1Id, "
                  "count(*) AS n, min(DocDate) AS first FROM y.SP WHERE NewId = ? AND OldId = ? "
                  "AND DocDate >= ? AND DocDate < ? AND DocId IN (2, 5, 7, 14, 87, 93, 108, 110, "
                  "112, 114, 116, 118, 120, 122, 124, 135, 141, 142, 146, 148, 162, 163, 165, "
                  "186, 210, 224, 228) GROUP BY Act1Id) b ON b.Act1Id = a.ActId WHERE a.NewId = ? "
                  "AND a.ActGrpId = 4 ORDER BY a.ActName"));
    qint64 directBills = 0, directShops = 0;
    const auto directMs = [&] {
        directBills = directShops = 0;
        if (!db::exec(direct, {year.newId, year.oldId, year.yearStart.toString(Qt::ISODate),
                               year.yearEnd.addDays(1).toString(Qt::ISODate), year.newId}))
            return false;
        while (direct.next()) {
            directBills += direct.value(1).toLongLong();
            ++directShops;
        }
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {directMs}, bench::kReportLimit);
    const bool same = rows.size() == directShops + 4 &&
                      rows.value(rows.size() - 4).bills == QString::number(directBills);
    return bench::Judge("shops visited", v, same,
                        QStringLiteral("%1 shops, %2 bills").arg(directShops).arg(directBills));
}

}  // namespace salesman_bench
