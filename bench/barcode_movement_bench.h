/*
 * Times the program's bar-code-wise movement against one direct SELECT and checks that both give
 * the same figures. BenchBarCodeMovement first gives the year its codes, attaches the databases to
 * a connection of its own and makes one run with a progress callback; then bench::Measure times
 * both sides. The direct rows go into a hash by product, code and rate, and the rows of the
 * program's last run are looked up there until one differs. The followed run counts towards the
 * result as well as the verdict.
 */
#pragma once
// The bar-code-wise stock movement in report_bench: every sub group of the
// year, valued at the purchase rate, every column switched on and every
// code kept, beside one grouped SELECT of the same quantities per product,
// code and rate. The year's purchases with bar codes give it its codes.

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "bench/progress_timeline.h"
#include "bench/stock_movement_bench.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/barcode_movement.h"
#include "support/year_fixture.h"

namespace barcode_bench {

namespace db = platform::db;
using namespace reports::stock;

// Per product, code (upper case) and rate: the ten quantities and the value.
// The lines are summed first by product, code, kind and part of the year
// (before, in or after the period), so that each of the ten figures adds up
// a few of those sums rather than testing every line.
inline QString DirectBarCodeSql() {
    // Kinds in rec add to the stock and kinds in iss take from it. Kind 147 is in neither list,
    // because side() adds it whatever its date.
    const QString rec = QStringLiteral("134, 142, 83"), iss = QStringLiteral("135, 141, 12, 82");
    auto period = [](const QString& docIds) {
        return QStringLiteral("round(total(case when part = 1 and DocId in (%1) then n end), 2)")
            .arg(docIds);
    };
    // Stock at a point in time: kind 147, plus receipts, less issues, over the parts the condition
    // admits. With 10 of kind 147, 5 received and 3 issued before the period, op is 12; 4 received
    // and 6 issued within it make bal 10. total() gives 0 where no line matches; sum() would give
    // null and turn the whole figure null.
    auto side = [&](const char* before) {
        return QStringLiteral(
                   "round(total(case when DocId = 147 then n end) + total(case when %1 and DocId "
                   "in (%2) then n end) - total(case when %1 and DocId in (%3) then n end), 2)")
            .arg(QLatin1String(before), rec, iss);
    };
    // The rows come from the codes, not from the movements: the left join keeps a code without any
    // line, and ifnull gives it zeros. A code held at two rates makes two rows with the same
    // quantities and different values, which is why the rate is part of the key.
    return QStringLiteral(
               "With g as (Select d.PrdId, upper(d.RetlCode) as k, s.DocId, case when s.DocDate "
               "< :from then 0 when s.DocDate < :toNext then 1 else 2 end as part, total(d.Qty) "
               "as n from y.SP s join y.SPDet d on d.SPId = s.SPId where s.NewId = :new and "
               "s.DocId in (134, 142, 83, 135, 141, 12, 82, 147) and d.RetlCode is not null group "
               "by 1, 2, 3, 4), "
               "q as materialized (Select PrdId, k, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 from "
               "g group by PrdId, k), "
               "codes as materialized (Select distinct PrdId, upper(RetlCode) as k, "
               "ifnull(PurRate, 0) as rate from c.CDMst where NewId = :new and RetlCode is not "
               "null) "
               "Select c.PrdId, c.k, c.rate, ifnull(q.op, 0), ifnull(q.pu, 0), ifnull(q.sr, 0), "
               "ifnull(q.ex, 0), ifnull(q.rc, 0), ifnull(q.sa, 0), ifnull(q.pr, 0), "
               "ifnull(q.sh, 0), ifnull(q.iss, 0), ifnull(q.bal, 0), ifnull(q.bal, 0) * c.rate "
               "from codes c join m.PrdMst p on p.PrdId = c.PrdId left join q on q.PrdId = "
               "c.PrdId and q.k = c.k where p.NewId = :new and p.PrdGrpId in (Select PrdGrpId "
               "from m.PrdGrpMst where NewId = :new)")
        .arg(side("part = 0") + QStringLiteral(" as op"), period(QStringLiteral("134")) + " as pu",
             period(QStringLiteral("142")) + " as sr", period(QStringLiteral("83")) + " as ex",
             period(rec) + " as rc", period(QStringLiteral("135")) + " as sa",
             period(QStringLiteral("12")) + " as pr", period(QStringLiteral("82")) + " as sh",
             period(iss) + " as iss", side("part < 2") + QStringLiteral(" as bal"));
}

using Key = std::tuple<qint32, QString, double>;
using Figures = std::array<double, BarCodeFigureCount>;

inline bool SameFigures(const Figures& a, const Figures& b) {
    // The quantities are rounded to two decimals, so half of the last place separates rounding
    // noise from a real difference: 12.001 matches 12.00, 12.01 does not.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 0.005) return false;
    return true;
}

inline bool BenchBarCodeMovement(const testing_support::BuiltYear& year, int runs) {
    const core::WorkingContext& c = core::ctx();
    // Both sides read these codes, so they must be in the year before either one runs.
    if (testing_support::GiveYearRetailCodes(year) < 0) {
        std::fprintf(stderr, "bar-code-wise movement: the codes could not be given\n");
        return false;
    }
    // The direct statement names its tables through the aliases y, m and c, so it needs a
    // connection with all three databases attached.
    db::PrivateConnection work(c.strWorkDb);
    const bool attached =
        work.isOpen() &&
        db::exec(work.name(), QStringLiteral("ATTACH DATABASE ? AS y"), {c.strYrDb}) &&
        db::exec(work.name(), QStringLiteral("ATTACH DATABASE ? AS m"), {c.strMstDb}) &&
        db::exec(work.name(), QStringLiteral("ATTACH DATABASE ? AS c"), {c.strCDDb});
    if (!attached) return false;
    BarCodeMovOptions o;
    // Three months are left out at each end, so that lines can fall before, in and after the
    // period. A year from 1 April to 31 March is reported from 1 July to 31 December.
    o.startDate = c.dtYrStart.addMonths(3);
    o.endDate = c.dtYrEnd.addMonths(-3);
    o.subGroupIds = stock_bench::AllSubGroups();
    o.movement = MovementFilter::All;
    o.codeBasis = BarCodeRateBasis::PurchaseRate;
    o.recTypes = QLatin1String(kDefaultRecTypes);
    o.issTypes = QLatin1String(kDefaultIssTypes);
    StkColSwitches switches;
    switches.exists = true;
    switches.on.fill(true);
    qint32 runId = 0;
    // Each run is handed the number of the one before it; a number above 0 means the run was made.
    const auto built = [&] {
        runId = RunBarCodeMov(o, switches, runId);
        return runId > 0;
    };

    // Made outside the timing, so that the progress calls do not weigh on the measured runs. Its
    // number passes on to the first timed run.
    const bool moves =
        FollowedRun("bar-code-wise movement, all codes,", [&](const core::RowProgress& progress) {
            BarCodeMovOptions followed = o;
            followed.progress = progress;
            runId = RunBarCodeMov(followed, switches, runId);
        });

    QSqlQuery select = db::prepare(work.name(), DirectBarCodeSql());
    QHash<QString, Figures> direct;
    // The rate is written with four decimals so that equal rates give equal text: product 12, code
    // AB1 at 45.5 becomes "12|AB1|45.5000".
    auto key = [](qint32 prdId, const QString& code, double rate) {
        return QStringLiteral("%1|%2|%3").arg(prdId).arg(code).arg(rate, 0, 'f', 4);
    };
    const auto directMs = [&] {
        direct.clear();
        select.bindValue(QStringLiteral(":new"), c.intNewId);
        select.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(o.startDate));
        // The upper bound is the day after the end and is itself excluded, so a line stored with a
        // time on the last day still counts.
        select.bindValue(QStringLiteral(":toNext"), platform::vb::StoredDate(o.endDate.addDays(1)));
        if (!select.exec()) return false;
        while (select.next()) {
            Figures f{};
            // The figures start at column 3, after product, code and rate. Their order in the
            // SELECT must stay that of BarCodeFigure, as both sides are compared by position.
            for (int i = 0; i < BarCodeFigureCount; ++i) f[i] = select.value(3 + i).toDouble();
            direct.insert(key(select.value(0).toInt(), select.value(1).toString(),
                              select.value(2).toDouble()),
                          f);
        }
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {directMs}, bench::kReportLimit);

    std::vector<BarCodeMovRow> rows;
    // Two empty results do not count as equal, and the row counts must agree before any figure is
    // compared.
    bool same = bool(ReadBarCodeMovRun(runId, &rows)) && !rows.empty() &&
                rows.size() == std::size_t(direct.size());
    for (const BarCodeMovRow& r : rows) {
        if (!same) break;
        Figures f{};
        for (int i = 0; i < BarCodeFigureCount; ++i) f[i] = r.figure(BarCodeFigure(i));
        // The row's prdCode is matched with the RetlCode of the direct side, in upper case as the
        // statement groups it.
        const auto found = direct.constFind(key(r.prdId, r.prdCode.toUpper(), r.rate));
        same = found != direct.constEnd() && SameFigures(f, *found);
        if (!same) std::printf("  product %d code %s differs\n", r.prdId, qPrintable(r.prdCode));
    }
    const bool holds = bench::Judge(
        "bar-code-wise movement, all codes", v, same,
        QStringLiteral("the program adds each line to its code's figures in memory; one "
                       "statement sorts the year's half a million lines by product and code to "
                       "group them"));
    if (!same)
        std::printf("  figures differ (%zu rows against %lld)\n", rows.size(),
                    static_cast<long long>(direct.size()));
    // The run is deleted only now, after its rows have been read and compared.
    DeleteBarCodeMovRun(runId);
    return holds && moves;
}

}  // namespace barcode_bench
