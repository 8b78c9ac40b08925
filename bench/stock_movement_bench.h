/*
 * Times the program's own stock movement run against a single insert and prints a verdict on both.
 * BenchStockMovement drives it: it prepares the statement from DirectStkMntSql, lets each side
 * write a run of its own into the same table, and has SameRuns read the two back by run id and
 * compare them. The work connection must have its databases attached before the call. The id of
 * the latest program run is carried on into the list fill, so both runs are deleted only at the
 * end.
 */
#pragma once
// The stock movement lines of report_bench: the run of every sub group,
// with all products, the last purchase rate and the sales quantity, beside
// the one set-wise statement that writes the same rows; the detailed list
// window filled with that run; and the report window's opening.

#include <QSqlQuery>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <map>

#include "bench/progress_timeline.h"
#include "bench/stated_kinds.h"
#include "bench/stock_reports_bench.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/stock_movement.h"
#include "reports/stock/stock_movement_list.h"
#include "reports/stock/ui/LVWStkMnt.h"
#include "reports/stock/ui/rptStkMntTree.h"

namespace stock_bench {

namespace db = platform::db;
using namespace reports::stock;

// Takes the company from the context. A failed select and a company without sub groups both give
// an empty list.
inline std::vector<qint32> AllSubGroups() {
    std::vector<qint32> ids;
    QSqlQuery q;
    if (db::select(db::cnMst, QStringLiteral("Select PrdGrpId from PrdGrpMst where NewId = ?"),
                   {core::ctx().intNewId}, &q))
        while (q.next()) ids.push_back(q.value(0).toInt());
    return ids;
}

// The same rows in one statement: the year's movements summed once per
// product (read through the product index of the stock lines), the latest
// purchase and sale lines as the stock reports' direct finds them, the first
// opening rows by window functions, the masters joined. The work connection
// has the year attached as y, the masters as m and the definitions as d. The
// latest-row tables are grouped by product, so that the joins find them
// through an automatic index.
inline QString DirectStkMntSql() {
    // Receiving kinds count plus, issuing kinds minus. With 10 in the opening rows, 5 in and 2 out
    // before :from, then 4 in and 1 out, before is 3 and upto is 6, so OpQty is 13 and ClStk is
    // 16. ClStk is not built from rct and isu, because those use their own lists of kinds.
    const QString rec = QLatin1String(stated_kinds::kReceiving);
    const QString iss = QLatin1String(stated_kinds::kIssuing);
    // The kinds of the receipt, issue and sale codes, the bench's own.
    auto listed = [](const char* kinds) {
        // %1 and %2 already stand in parentheses in the statement; %3 to %5 do not, so these lists
        // bring their own.
        return QStringLiteral("(%1)").arg(QLatin1String(kinds));
    };
    // The rate falls back in two steps: without a purchase line the first opening rate is taken,
    // and if the result is missing or zero, the first opening rate of the four listed kinds. A
    // last purchase at 0 therefore skips the first opening rate: with 0, 12 and 11 in that order
    // the row gets 11, and with no purchase line it gets 12. The left joins keep products that
    // never moved.
    return QStringLiteral(
               "Insert into StkMnt (StkId, PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, "
               "Location, OpQty, ClStk, RctQty, IsuQty, Rate, DocId, MdlId, Unit, SalQty, "
               "SalRate) "
               "With op as materialized (Select PrdId, Sum(Qty) as q from y.OpStk where NewId = "
               ":new and "
               "OldId = :old group by PrdId), "
               "firstOp as materialized (Select PrdId, Rate, SalRate from (Select PrdId, Rate, "
               "SalRate, "
               "row_number() over (partition by PrdId order by OpStkId) as k from y.OpStk where "
               "NewId = :new and OldId = :old) where k = 1 group by PrdId), "
               "enteredOp as materialized (Select PrdId, Rate from (Select PrdId, Rate, "
               "row_number() over "
               "(partition by PrdId order by OpStkId) as k from y.OpStk where NewId = :new and "
               "OldId = :old and DocId in (84, 85, 98, 99)) where k = 1 group by PrdId), "
               "mv as materialized (Select f2.PrdId, "
               "Sum(Case when f1.DocDate < :from and f1.DocId in (%1) then f2.Qty when "
               "f1.DocDate < :from and f1.DocId in (%2) then -f2.Qty end) as before, "
               "Sum(Case when f1.DocId in (%1) then f2.Qty when f1.DocId in (%2) then -f2.Qty "
               "end) as upto, "
               "Sum(Case when f1.DocDate >= :from and f1.DocId in %3 then f2.Qty end) as rct, "
               "Sum(Case when f1.DocDate >= :from and f1.DocId in %4 then f2.Qty end) as isu, "
               "Sum(Case when f1.DocDate >= :from and f1.DocId in %5 then f2.Qty end) as sal "
               "from y.SF2 f2 cross join y.SF1 f1 where f1.SF1Id = f2.SF1Id and f1.NewId = :new "
               "and f1.OldId = :old and f1.DocDate >= :yearStart and f1.DocDate < :toNext group "
               "by f2.PrdId), "
               "lp as materialized (%6), ls as materialized (%7) "
               "Select :run, p.PrdId, upper(trim(p.PrdName)), trim(p.PrdCode), "
               "upper(trim(g.PrdGrpName)), upper(trim(mn.PrdGrpMnName)), '', "
               "ifnull(op.q, 0) + ifnull(mv.before, 0), ifnull(op.q, 0) + ifnull(mv.upto, 0), "
               "ifnull(mv.rct, 0), ifnull(mv.isu, 0), "
               "Case when ifnull(coalesce(lp.Rate, firstOp.Rate), 0) <> 0 then "
               "coalesce(lp.Rate, firstOp.Rate) else ifnull(enteredOp.Rate, 0) end, 0, 0, "
               "u.UnitSName, ifnull(mv.sal, 0), ifnull(coalesce(ls.Rate, firstOp.SalRate), 0) "
               "from m.PrdMst p left join m.PrdGrpMst g on g.PrdGrpId = p.PrdGrpId "
               "left join m.PrdGrpMn mn on mn.PrdGrpMnId = g.PrdGrpMnId "
               "left join m.UnitMst u on u.UnitId = p.PrdUnit1Id "
               "left join op on op.PrdId = p.PrdId left join mv on mv.PrdId = p.PrdId "
               "left join firstOp on firstOp.PrdId = p.PrdId "
               "left join enteredOp on enteredOp.PrdId = p.PrdId "
               "left join lp on lp.PrdId = p.PrdId left join ls on ls.PrdId = p.PrdId "
               "where p.NewId = :new and p.PrdGrpId in (Select PrdGrpId from m.PrdGrpMst where "
               "NewId = :new)")
        .arg(rec, iss, listed(stated_kinds::kMovementReceipts),
             listed(stated_kinds::kMovementIssues), listed(stated_kinds::kSalesInvoices),
             stock_reports_bench::LatestLinesSql(QStringLiteral("d.Rate as Rate"),
                                                 QLatin1String(stated_kinds::kPurchases)),
             stock_reports_bench::LatestLinesSql(QStringLiteral("d.Rate as Rate"),
                                                 QLatin1String(stated_kinds::kSales)));
}

// The tolerance is half a unit of the second decimal, so doubles summed in a different order still
// agree: 12.341 and 12.344 are the same, 12.34 and 12.35 are not.
inline bool SameFigure(double a, double b) {
    return std::fabs(a - b) < 0.005;
}

// Pairs the rows by product id, so the order in which each side wrote them does not matter. With
// one row per product and equal counts, finding each row of the first run in the second is enough.
inline bool SameRuns(qint32 mine, qint32 theirs) {
    std::vector<StkMntRow> a, b;
    if (!ReadStkMntRun(mine, &a) || !ReadStkMntRun(theirs, &b)) return false;
    // Two empty runs fail as well, since they would agree without having shown anything.
    if (a.size() != b.size() || a.empty()) {
        std::printf("  %zu rows against %zu\n", a.size(), b.size());
        return false;
    }
    std::map<qint32, const StkMntRow*> byId;
    for (const StkMntRow& r : b) byId[r.prdId] = &r;
    for (const StkMntRow& r : a) {
        const auto found = byId.find(r.prdId);
        if (found == byId.end()) return false;
        const StkMntRow& o = *found->second;
        // Texts must match exactly, figures within SameFigure. Location, DocId and MdlId are not
        // compared; the statement writes them as constants.
        const bool same = r.prdName == o.prdName && r.prdCode == o.prdCode &&
                          r.prdSubGrp == o.prdSubGrp && r.prdMnGrp == o.prdMnGrp &&
                          r.unit == o.unit && SameFigure(r.opQty, o.opQty) &&
                          SameFigure(r.clStk, o.clStk) && SameFigure(r.rctQty, o.rctQty) &&
                          SameFigure(r.isuQty, o.isuQty) && SameFigure(r.rate, o.rate) &&
                          SameFigure(r.salQty, o.salQty) && SameFigure(r.salRate, o.salRate);
        if (!same) {
            std::printf("  product %d differs\n", r.prdId);
            return false;
        }
    }
    return true;
}

// Prints the lines of the run, its bar, the list and the window; false when
// one of them fails its bound.
inline bool BenchStockMovement(const QString& work, int runs) {
    const core::WorkingContext& c = core::ctx();
    StkMntOptions o;
    // Three months are cut off at each end, so that earlier movements go into the opening quantity
    // and later ones have to be left out. A year from 1 April to 31 March gives 1 July to 31
    // December.
    o.startDate = c.dtYrStart.addMonths(3);
    o.endDate = c.dtYrEnd.addMonths(-3);
    o.subGroupIds = AllSubGroups();
    o.movement = MovementFilter::All;
    o.closing = ClosingFilter::All;
    o.withRate = true;
    o.basis = RateBasis::LastPurchase;
    o.salesQuantity = true;
    // The statement's receipt and issue kinds are fixed, so these defaults have to name the same
    // kinds for the quantities to agree.
    o.recTypes = QLatin1String(kDefaultRecTypes);
    o.issTypes = QLatin1String(kDefaultIssTypes);
    qint32 runId = 0;
    // Prepared once, outside the timed part; each pass only binds and executes. A missing table or
    // attachment shows here, before any run is written.
    QSqlQuery insert = db::prepare(work, DirectStkMntSql());
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    qint32 directRun = 0;
    const auto direct = [&] {
        directRun = core::ReplaceRun(work, core::kStkMntTable, directRun, [&](qint32 run) {
            insert.bindValue(QStringLiteral(":run"), run);
            insert.bindValue(QStringLiteral(":new"), c.intNewId);
            insert.bindValue(QStringLiteral(":old"), c.intOldId);
            insert.bindValue(QStringLiteral(":yearStart"), platform::vb::StoredDate(c.dtYrStart));
            insert.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(o.startDate));
            // The day after the end, with a strict less-than in the statement, takes in every time
            // of day on the last day.
            insert.bindValue(QStringLiteral(":toNext"),
                             platform::vb::StoredDate(o.endDate.addDays(1)));
            return db::exec(insert);
        });
        return directRun > 0;
    };
    const bench::Verdict v = bench::Measure(runs, {[&] {
                                                runId = RunStkMnt(o, runId);
                                                return runId > 0;
                                            }},
                                            {direct}, bench::kReportLimit);
    // SameRuns needs the ids that the measured passes left behind, so it is called after Measure
    // and compares the last run of each side.
    const bool runOk = bench::Judge("stock movement, all products", v, SameRuns(runId, directRun),
                                    stock_reports_bench::kLatestRatesNote);

    // One more run with progress attached, kept out of the timing above. It changes runId, so the
    // list's source, which copies the id, has to be built after it.
    const bool moves =
        FollowedRun("stock movement, all products,", [&](const core::RowProgress& progress) {
            StkMntOptions followed = o;
            followed.progress = progress;
            runId = RunStkMnt(followed, runId);
        });

    const StkMntSource source{runId, o.startDate, o.endDate, true};
    LVWStkMnt list;
    const bool fillOk = bench::JudgeAlone(
        "stock movement list, all products", runs,
        [&] {
            list.PopStkMntList(source);
            return true;
        },
        bench::kFillLimitMs);
    const bool opens = bench::JudgeWindowOpens<rptStkMntTree>("rptStkMntTree", runs);

    DeleteStkMntRun(runId);
    core::DeleteRun(work, core::kStkMntTable, directRun);
    // Each part has run and been stored by now, so one failure does not keep the later ones from
    // being measured.
    return runOk && moves && fillOk && opens;
}

}  // namespace stock_bench
