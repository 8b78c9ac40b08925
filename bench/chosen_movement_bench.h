#pragma once
// The stock movements of chosen products in report_bench: the movement by
// advanced selection with every product picked and the last revised
// purchase rate, and the bank stock statement of every sub group with the
// last purchase rate raised by 10 per cent, each beside one set-wise
// statement that writes the same StkMnt rows (every kind of receipt and
// issue counted, the opening worked back from the closing stock).

#include <QSqlQuery>
#include <cstdio>

#include "bench/progress_timeline.h"
#include "bench/stated_kinds.h"
#include "bench/stock_ledger_bench.h"
#include "bench/stock_movement_bench.h"
#include "bench/stock_reports_bench.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/chosen_movement.h"

namespace chosen_movement_bench {

namespace db = platform::db;
using namespace reports::stock;

// The rows of every product of the company. withNames: the masters' names,
// groups and unit beside the figures (the advanced selection), else the
// figures alone (the bank statement). rate: the SQL of the rate from the
// latest line (lp), the first opening row (firstOp) and the first entered
// opening row (enteredOp). The work connection has the year attached as y
// and the masters as m. The latest-row tables are grouped by product, so
// that the joins find them through an automatic index.
inline QString DirectChosenSql(bool withNames, const QString& latestColumns, const char* kinds,
                               const QString& rate) {
    const QString names = withNames
                              ? QStringLiteral(
                                    ", upper(trim(p.PrdName)), trim(p.PrdCode), "
                                    "upper(trim(g.PrdGrpName)), upper(trim(mn.PrdGrpMnName)), '', "
                                    "u.UnitSName, 0, 0")
                              : QString();
    return QStringLiteral(
               "Insert into StkMnt (StkId, PrdId, OpQty, ClStk, RctQty, IsuQty, Rate%1) "
               "With op as materialized (Select PrdId, Sum(Qty) as q from y.OpStk where NewId = "
               ":new and OldId = :old group by PrdId), "
               "firstOp as materialized (Select PrdId, Rate from (Select PrdId, Rate, "
               "row_number() over (partition by PrdId order by OpStkId) as k from y.OpStk where "
               "NewId = :new and OldId = :old) where k = 1 group by PrdId), "
               "enteredOp as materialized (Select PrdId, Rate from (Select PrdId, Rate, "
               "row_number() over (partition by PrdId order by OpStkId) as k from y.OpStk where "
               "NewId = :new and OldId = :old and DocId in (84, 85, 98, 99)) where k = 1 group by "
               "PrdId), "
               "mv as materialized (Select f2.PrdId, Sum(Case when f1.DocId in (%2) then f2.Qty "
               "when f1.DocId in (%3) then -f2.Qty end) as upto, Sum(Case when f1.DocDate >= "
               ":from and f1.DocId in (%2) then f2.Qty end) as rct, Sum(Case when f1.DocDate >= "
               ":from and f1.DocId in (%3) then f2.Qty end) as isu from y.SF2 f2 cross join "
               "y.SF1 f1 where f1.SF1Id = f2.SF1Id and f1.NewId = :new and f1.OldId = :old and "
               "f1.DocDate >= :yearStart and f1.DocDate < :toNext group by f2.PrdId), "
               "lp as materialized (%4), "
               "f as (Select p.*, ifnull(op.q, 0) + ifnull(mv.upto, 0) as cl, ifnull(mv.rct, 0) "
               "as rct, ifnull(mv.isu, 0) as isu, %5 as rate from m.PrdMst p left join op on "
               "op.PrdId = p.PrdId left join mv on mv.PrdId = p.PrdId left join firstOp on "
               "firstOp.PrdId = p.PrdId left join enteredOp on enteredOp.PrdId = p.PrdId left "
               "join lp on lp.PrdId = p.PrdId where p.NewId = :new) "
               "Select :run, p.PrdId, p.cl - p.rct + p.isu, p.cl, p.rct, p.isu, p.rate%6 from f "
               "p left join m.PrdGrpMst g on g.PrdGrpId = p.PrdGrpId left join m.PrdGrpMn mn on "
               "mn.PrdGrpMnId = g.PrdGrpMnId left join m.UnitMst u on u.UnitId = p.PrdUnit1Id "
               "where p.PrdGrpId in (Select PrdGrpId from m.PrdGrpMst where NewId = :new)")
        .arg(withNames ? QStringLiteral(", PrdName, PrdCode, PrdSubGrp, PrdMnGrp, Location, "
                                        "Unit, DocId, MdlId")
                       : QString(),
             QLatin1String(stated_kinds::kReceiving), QLatin1String(stated_kinds::kIssuing),
             stock_reports_bench::LatestLinesSql(latestColumns, QLatin1String(kinds)), rate, names);
}

// The net rate of the latest line with every bill percentage on its value,
// else the first entered opening rate.
inline QString DirectAdvancedSql() {
    return DirectChosenSql(
        true,
        QStringLiteral("(d.Qty * d.Rate - ifnull(d.Disc1Val, 0) - ifnull(d.Disc2Val, 0)) * (1 - "
                       "ifnull(s.DiscRate, 0) / 100.0 + ifnull(s.STaxRate, 0) / 100.0 + "
                       "ifnull(s.AddOthRate, 0) / 100.0 - ifnull(s.LessOthRate, 0) / 100.0) / "
                       "Case when d.Qty > 0 then d.Qty else 1 end as Rate"),
        stated_kinds::kPurchasesWithCarried,
        QStringLiteral("Case when ifnull(lp.Rate, 0) <> 0 then lp.Rate else ifnull(enteredOp.Rate, "
                       "0) end"));
}

// The latest line's rate, else the first opening row's, else the first
// entered one's, raised by 10 per cent.
inline QString DirectBankSql() {
    return DirectChosenSql(
        false, QStringLiteral("d.Rate"), stated_kinds::kPurchases,
        QStringLiteral("1.1 * Case when ifnull(coalesce(lp.Rate, firstOp.Rate), 0) <> 0 then "
                       "coalesce(lp.Rate, firstOp.Rate) else ifnull(enteredOp.Rate, 0) end"));
}

// A run timed in place of its last one, beside its direct statement.
inline bool BenchChosenRun(const char* name, const QString& work, const QString& sql,
                           const QDate& from, const QDate& to, int runs,
                           const std::function<qint32(qint32)>& build) {
    qint32 runId = 0;
    const auto built = [&] {
        runId = build(runId);
        return runId > 0;
    };
    QSqlQuery insert = db::prepare(work, sql);
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "%s, direct statement: %s\n", name,
                     qPrintable(ready.error().description));
        return false;
    }
    const QVariantMap values = stock_ledger_bench::PeriodValues(from, to);
    qint32 directRun = 0;
    const auto direct = [&] {
        directRun = core::ReplaceRun(work, core::kStkMntTable, directRun, [&](qint32 run) {
            insert.bindValue(QStringLiteral(":run"), run);
            for (auto it = values.begin(); it != values.end(); ++it)
                if (sql.contains(it.key())) insert.bindValue(it.key(), it.value());
            return db::exec(insert);
        });
        return directRun > 0;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {direct}, bench::kReportLimit);
    const bool same = stock_bench::SameRuns(runId, directRun);
    DeleteStkMntRun(runId);
    core::DeleteRun(work, core::kStkMntTable, directRun);
    // Both read each product's latest rate as the stock movement does.
    return bench::Judge(name, v, same, stock_reports_bench::kLatestRatesNote);
}

inline bool BenchChosenMovements(const QString& work, int runs) {
    const core::WorkingContext& c = core::ctx();
    const QDate from = c.dtYrStart.addMonths(3), to = c.dtYrEnd.addMonths(-3);
    ChosenMovementOptions movement;
    movement.startDate = from;
    movement.endDate = to;
    movement.withRate = true;

    AdvStkMntOptions advanced;
    advanced.movement = movement;
    advanced.movement.basis = RateBasis::LastRevisedPurchase;
    advanced.listMode = true;
    QSqlQuery q;
    if (db::select(db::cnMst, QStringLiteral("Select PrdId from PrdMst where NewId = ?"),
                   {c.intNewId}, &q))
        while (q.next()) advanced.listedIds.push_back(q.value(0).toInt());
    const bool advancedOk = BenchChosenRun(
        "stock movement by advanced selection, all products", work, DirectAdvancedSql(), from, to,
        runs, [&](qint32 last) { return RunAdvStkMnt(advanced, last); });
    const bool moves = FollowedRun("stock movement by advanced selection, all products,",
                                   [&](const core::RowProgress& progress) {
                                       AdvStkMntOptions followed = advanced;
                                       followed.movement.progress = progress;
                                       DeleteStkMntRun(RunAdvStkMnt(followed, 0));
                                   });

    BankStkStOptions bank;
    bank.movement = movement;
    bank.movement.purchaseKinds = kPurchaseKinds;
    bank.movement.ratePercent = 10;
    bank.subGroupIds = stock_bench::AllSubGroups();
    const bool bankOk = BenchChosenRun("bank stock statement, all products", work, DirectBankSql(),
                                       from, to, runs, [&](qint32 last) {
                                           DeleteStkMntRun(last);
                                           return RunBankStkSt(bank);
                                       });
    return advancedOk && moves && bankOk;
}

}  // namespace chosen_movement_bench
