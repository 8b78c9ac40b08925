/*
 * Each case fills one run of a work table with the program's build and another with a single SQL
 * statement, times both, then reads the two runs back and compares them cell by cell. The SQL is
 * put together from shared fragments that end in a comma, so another CTE has to follow each of
 * them, and its named placeholders are bound from a map of values. BenchStockReports chooses the
 * dates and product groups, goes through the cases in turn and passes only when every one does.
 * Runs are written through the connection the caller names but read back through db::cnWork, so
 * both must lead to the same tables.
 */
#pragma once
// The stock position, valuation, moving items and product-wise profit lines
// of report_bench: each build over all products (the profit over one main
// group, the whole year) beside one INSERT ... SELECT that writes the same
// rows, and the stock position list window filled with its run.

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/progress_timeline.h"
#include "bench/stated_kinds.h"
#include "bench/stock_ledger_bench.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/movement_quantities.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/product_profit.h"
#include "reports/stock/stock_movement.h"
#include "reports/stock/stock_position.h"
#include "reports/stock/ui/LVWStkPos.h"
#include "reports/stock/valuation_runs.h"

namespace stock_reports_bench {

namespace db = platform::db;
using namespace reports::stock;

// A run's rows as text, numbers to two decimals, in the order given.
inline std::vector<QStringList> RunTexts(const QString& sql, qint32 runId) {
    // A failed select returns no rows, and SameTexts counts an empty first run as a mismatch, so a
    // read error on the build's run cannot pass as agreement.
    std::vector<QStringList> rows;
    QSqlQuery q;
    if (!db::select(db::cnWork, sql, {runId}, &q)) return rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList cells;
        // A null becomes "-", which does not parse as a number, so SameCell keeps it apart from
        // both 0 and empty text.
        for (int c = 0; c < columns; ++c)
            cells << (q.value(c).isNull() ? QStringLiteral("-") : q.value(c).toString());
        rows.push_back(cells);
    }
    return rows;
}

// Two cells alike: the same text, or numbers within a hundredth (rates
// worked out in another order differ in their last digits).
inline bool SameCell(const QString& a, const QString& b) {
    // Equal text settles names, dates and nulls before any number is parsed. After that, 12.504
    // against 12.5 passes, as they are 0.004 apart, while 12.50 against 12.52 fails, and so does a
    // name against a number.
    if (a == b) return true;
    bool aNumber = false, bNumber = false;
    const double x = a.toDouble(&aNumber), y = b.toDouble(&bNumber);
    return aNumber && bNumber && std::fabs(x - y) < 0.01;
}

// Compares the rows by position, so both runs must be read with an ORDER BY that puts them in the
// same order. Two empty runs count as a failure, because they would prove nothing about the build.
// Only the first differing row is printed.
inline bool SameTexts(const std::vector<QStringList>& a, const std::vector<QStringList>& b) {
    if (a.empty() || a.size() != b.size()) {
        std::printf("  %zu rows against %zu\n", a.size(), b.size());
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The widths are compared first, which keeps b[i][c] within range in the loop below.
        bool same = a[i].size() == b[i].size();
        for (int c = 0; same && c < a[i].size(); ++c) same = SameCell(a[i][c], b[i][c]);
        if (same) continue;
        std::printf("  row %zu differs:\n  %s\n  %s\n", i, qPrintable(a[i].join(u'|')),
                    qPrintable(b[i].join(u'|')));
        return false;
    }
    return true;
}

// A build and its direct statement into runs of their own, compared.
struct BenchCase {
    const char* name;
    core::WorkTable table;
    // directSql uses named placeholders and must hold :run; readSql takes the run id as its one
    // positional parameter.
    QString directSql, readSql;
    // The keys carry their leading colon, since they are searched for in the SQL text and bound as
    // they stand.
    QVariantMap values;
    // Takes the id of the run to replace, 0 the first time, and returns the new run's id. An id of
    // 0 or less counts as a failed build.
    std::function<qint32(qint32)> build;
    QString note = {};  // why the ratio is what it is
};

// Times the build against the direct statement, compares the last run of each and reports the
// verdict. With keptRun given, the build's run stays in the table and the caller must delete it;
// with null it is deleted here. If the statement cannot be prepared, nothing is measured and
// keptRun is left as it was.
inline bool BenchCaseRun(const QString& work, const BenchCase& c, int runs, qint32* keptRun) {
    qint32 runId = 0;
    // Prepared once, outside the measured function, so the direct's time covers binding and
    // execution but not the parsing of a long statement.
    QSqlQuery insert = db::prepare(work, c.directSql);
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "%s, direct statement: %s\n%s\n", c.name,
                     qPrintable(ready.error().description), qPrintable(c.directSql));
        return false;
    }
    // Holds the id between repeats: each pass hands the previous run to ReplaceRun and stores the
    // new id, so a single DeleteRun is enough at the end.
    qint32 directRun = 0;
    const auto direct = [&] {
        directRun = core::ReplaceRun(work, c.table, directRun, [&](qint32 run) {
            insert.bindValue(QStringLiteral(":run"), run);
            // Statements that number their own TempId continue from the highest one in the table.
            // With 500 as the maximum, row_number() gives the first new row 501. The maximum is
            // read again on each repeat because earlier runs have moved it.
            if (c.directSql.contains(QStringLiteral(":lastTemp")))
                insert.bindValue(QStringLiteral(":lastTemp"),
                                 stock_ledger_bench::FirstNumber(
                                     work,
                                     QStringLiteral("Select coalesce(max(TempId), 0) from %1")
                                         .arg(QLatin1String(c.table.table)),
                                     {}));
            // One map serves statements with different placeholders, so a name is bound only if
            // the SQL mentions it. The profit by sales statement, for one, has no :fromText.
            for (auto it = c.values.begin(); it != c.values.end(); ++it)
                if (c.directSql.contains(it.key())) insert.bindValue(it.key(), it.value());
            return db::exec(insert);
        });
        return directRun > 0;
    };
    const bench::Verdict v = bench::Measure(runs, {[&] {
                                                runId = c.build(runId);
                                                return runId > 0;
                                            }},
                                            {direct}, bench::kReportLimit);
    // Both runs must still exist here, so the deletes come after the comparison, and neither the
    // reading nor the comparing is timed.
    const bool same = SameTexts(RunTexts(c.readSql, runId), RunTexts(c.readSql, directRun));
    core::DeleteRun(work, c.table, directRun);
    // The run is handed over even when the rows differ or the time is over the limit, so the
    // caller has to delete it whatever the result.
    if (keptRun)
        *keptRun = runId;
    else
        core::DeleteRun(db::cnWork, c.table, runId);
    return bench::Judge(c.name, v, same, c.note);
}

// Each product's stock up to :toNext ("closing") and before :from
// ("opening"), its receipts and issues of the period, as the stock figures
// count them, and the period's quantities moved in and out (the kinds the
// moving-items reports count), all in one pass over the lines. The lines are read through the
// product index of the stock lines, each header found by its key, as the stock figures read them:
// they come grouped by product, where read by date they are sorted first.
inline QString StockCtes() {
    const QString rec = QLatin1String(stated_kinds::kReceiving);
    const QString iss = QLatin1String(stated_kinds::kIssuing);
    // One grouped pass splits each line by kind and date through the Case sums. With an opening
    // stock of 10, a receipt of 5 before :from and an issue of 3 after it, before is 5 and upto is
    // 2, so opening is 15, closing 12 and isu 3. The left joins and ifnull give a product without
    // lines a row of zeros. The cross join makes SQLite keep f2 as the outer table. %3 and %4
    // receive the same kinds as %1 and %2, so movedIn equals rct and movedOut equals isu.
    return QStringLiteral(
               "op as materialized (Select PrdId, Sum(Qty) as q from y.OpStk where NewId = :new "
               "and OldId = :old group by PrdId), "
               "mv as materialized (Select f2.PrdId, "
               "Sum(Case when f1.DocDate < :from and f1.DocId in (%1) then f2.Qty when "
               "f1.DocDate < :from and f1.DocId in (%2) then -f2.Qty end) as before, "
               "Sum(Case when f1.DocId in (%1) then f2.Qty when f1.DocId in (%2) then -f2.Qty "
               "end) as upto, "
               "Sum(Case when f1.DocDate >= :from and f1.DocId in (%1) then f2.Qty end) as rct, "
               "Sum(Case when f1.DocDate >= :from and f1.DocId in (%2) then f2.Qty end) as isu, "
               "Sum(Case when f1.DocDate >= :from and f1.DocId in (%3) then f2.Qty end) as "
               "movedIn, Sum(Case when f1.DocDate >= :from and f1.DocId in (%4) then f2.Qty end) "
               "as movedOut from y.SF2 f2 cross join y.SF1 f1 where f1.SF1Id = f2.SF1Id and "
               "f1.NewId = :new "
               "and f1.OldId = :old and f1.DocDate >= :yearStart and f1.DocDate < :toNext group "
               "by f2.PrdId), "
               "stock as materialized (Select p.PrdId, ifnull(op.q, 0) + ifnull(mv.before, 0) as "
               "opening, ifnull(op.q, 0) + ifnull(mv.upto, 0) as closing, ifnull(mv.rct, 0) as "
               "rct, ifnull(mv.isu, 0) as isu, ifnull(mv.movedIn, 0) as movedIn, "
               "ifnull(mv.movedOut, 0) as movedOut from m.PrdMst p left join op on op.PrdId = "
               "p.PrdId left join mv on mv.PrdId = p.PrdId where p.NewId = :new group by "
               "p.PrdId), ")
        .arg(rec, iss, rec, iss);
}

// Why a report that reads the closing stock alone is faster than its direct.
inline const QString kClosingStockNote = QStringLiteral(
    "the program sums each product's lines into two figures, its receipts and issues to the "
    "date; the direct's stock statement, shared with the other stock reports, sums each line "
    "into the six figures they need and keeps the closing stock alone");

// Why the moving-items reports are faster than their direct.
inline const QString kMovedStockNote = QStringLiteral(
    "the program reads the stock and the quantities moved it needs; the direct's stock "
    "statement, shared with the other stock reports, sums each line into six figures and keeps "
    "three");

// Why a report that reads the latest rates is faster than its direct.
inline const QString kLatestRatesNote = QStringLiteral(
    "the program walks the lines newest first along the date index and keeps each product's "
    "first; one statement groups the year's purchase and sale lines by product, a sort, to find "
    "each product's latest");

// The rate of the latest line of the kinds up to :toNext, per product: the
// line of each product's greatest (date, bill, line) key, which the grouping
// keeps beside its max(); numbering the lines of each product by that order
// sorts every line of the kinds first and takes twice as long.
inline QString LatestLinesSql(const QString& columns, const QString& kinds) {
    // SQLite takes a bare column such as d.Rate from the row that supplied the max(), so this
    // relies on max() being the only aggregate here; a second min() or max() would leave the
    // source row undefined. There is no lower date bound, only :toNext, and that day itself is
    // excluded.
    return QStringLiteral(
               "Select d.PrdId, %1, max(printf('%-19s%012d%012d', s.DocDate, s.SPId, "
               "d.SPDetId)) from y.SP s join y.SPDet d on d.SPId = s.SPId where s.NewId = :new "
               "and s.OldId = :old and s.DocDate < :toNext and s.DocId in (%2) group by d.PrdId")
        .arg(columns, kinds);
}

inline QString LatestRateCte(const char* name, const char* kinds) {
    // A product without such a line gets no row, while one whose latest line has a null rate gets
    // a row with a null Rate. LastPurchaseRateSql relies on that difference. The name must be one
    // the joins in RateJoins expect, lp or l147.
    return QStringLiteral("%1 as materialized (%2), ")
        .arg(QLatin1String(name),
             LatestLinesSql(QStringLiteral("d.Rate as Rate"), QLatin1String(kinds)));
}

// The first opening-stock row's rate, and that of the first row entered as
// opening stock.
inline QString OpeningRateCtes() {
    // Numbering by OpStkId and keeping k = 1 picks each product's lowest id. The two CTEs can give
    // different rates: firstOp looks at every opening row, enteredOp only at those with one of the
    // four listed DocIds.
    return QStringLiteral(
        "firstOp as materialized (Select PrdId, Rate from (Select PrdId, Rate, row_number() over "
        "(partition by PrdId order by OpStkId) as k from y.OpStk where NewId = :new and OldId = "
        ":old) where k = 1 group by PrdId), "
        "enteredOp as materialized (Select PrdId, Rate from (Select PrdId, Rate, row_number() "
        "over (partition by PrdId order by OpStkId) as k from y.OpStk where NewId = :new and "
        "OldId = :old and DocId in (84, 85, 98, 99)) where k = 1 group by PrdId), ");
}

// GetLastRate's "Tns" rate (the latest line, else the first opening row),
// then the entered opening rate, then (with carried) the carried rate.
inline QString LastPurchaseRateSql(bool carried) {
    // Tests lp.PrdId rather than the rate, so a latest line with a zero or null rate still hides
    // the first opening row. With lp.Rate 0, fo.Rate 50 and eo.Rate 48 the result is 48; with no
    // lp row at all it is 50.
    const QString last =
        QStringLiteral("case when lp.PrdId is not null then lp.Rate else fo.Rate end");
    const QString carriedRate =
        QStringLiteral("case when l147.PrdId is not null then l147.Rate else fo.Rate end");
    // A zero counts as no rate and moves on to the next source. The last branch is either 0 or
    // wrapped in ifnull, so the expression never yields null.
    return QStringLiteral(
               "case when ifnull(%1, 0) <> 0 then %1 when ifnull(eo.Rate, 0) <> 0 then eo.Rate "
               "else %2 end")
        .arg(last,
             carried ? QStringLiteral("ifnull(%1, 0)").arg(carriedRate) : QStringLiteral("0"));
}

// Joins the sources that LastPurchaseRateSql reads, so both need the same carried flag, and with
// it set the l147 CTE must be defined too. Left joins keep products that have no rate from a
// source.
inline QString RateJoins(bool carried) {
    return QStringLiteral(
               " left join lp on lp.PrdId = p.PrdId left join firstOp fo on fo.PrdId = p.PrdId "
               "left join enteredOp eo on eo.PrdId = p.PrdId%1")
        .arg(carried ? QStringLiteral(" left join l147 on l147.PrdId = p.PrdId") : QString());
}

// A null limit means no limit. With a minimum of 10 and a maximum of 50, a closing stock of 4
// gives Dificit 6 and OverStk 0, and one of 60 gives 0 and 10. The inner join drops products
// without a sub-group of the same NewId, while a missing main group or unit still leaves a row.
inline QString DirectStkPosSql() {
    // StockCtes ends in a comma, so the unused x closes the WITH list and keeps the statement
    // valid.
    return QStringLiteral("With ") + StockCtes() +
           QStringLiteral(
               "x as (Select 1) Insert into StkPos (StkPosId, PrdId, PrdCode, PrdName, "
               "PrdSubGrp, PrdMnGrp, BalStk, MinLevel, MaxLevel, Dificit, OverStk, DocId, MdlId, "
               "Unit) Select :run, p.PrdId, trim(p.PrdCode), upper(trim(p.PrdName)), "
               "upper(trim(g.PrdGrpName)), upper(trim(mn.PrdGrpMnName)), st.closing, "
               "p.PrdMinLevel, p.PrdMaxLevel, case when p.PrdMinLevel is not null and st.closing "
               "< p.PrdMinLevel then p.PrdMinLevel - st.closing else 0 end, case when "
               "(p.PrdMinLevel is null or st.closing >= p.PrdMinLevel) and p.PrdMaxLevel is not "
               "null and st.closing > p.PrdMaxLevel then st.closing - p.PrdMaxLevel else 0 end, "
               "0, 0, ifnull(u.UnitSName, '') from m.PrdMst p join m.PrdGrpMst g on g.PrdGrpId = "
               "p.PrdGrpId left join m.PrdGrpMn mn on mn.PrdGrpMnId = g.PrdGrpMnId left join "
               "m.UnitMst u on u.UnitId = p.PrdUnit1Id join stock st on st.PrdId = p.PrdId where "
               "p.NewId = :new and g.NewId = :new order by p.PrdId");
}

// Serves three reports. Valuation takes the closing stock, the carried rates and a totQty of 0;
// fast moving takes the closing stock and the sum of both movements, products that did not move
// included; non-moving takes the opening stock and keeps only products with no movement. The rows
// are inserted in name order, and the reader sorts by rowid, so the build's insertion order is
// checked as well.
inline QString DirectTempTbl1Sql(bool valuation, bool nonMoving) {
    return QStringLiteral("With ") + StockCtes() + OpeningRateCtes() +
           LatestRateCte(
               "lp", valuation ? stated_kinds::kPurchasesWithCarried : stated_kinds::kPurchases) +
           (valuation ? LatestRateCte("l147", "147") : QString()) +
           QStringLiteral(
               "x as (Select 1) Insert into TempTbl1 (TempTbl1Id, PrdGrpId, PrdId, BalQty, Rate, "
               "totQty) Select :run, p.PrdGrpId, p.PrdId, %1, %2, %3 from m.PrdMst p join stock "
               "st on st.PrdId = p.PrdId%4 where p.NewId = :new%5 order by p.PrdName")
               .arg(nonMoving ? QStringLiteral("st.opening") : QStringLiteral("st.closing"),
                    LastPurchaseRateSql(valuation),
                    valuation || nonMoving ? QStringLiteral("0")
                                           : QStringLiteral("st.movedIn + st.movedOut"),
                    RateJoins(valuation),
                    nonMoving ? QStringLiteral(" and st.movedIn = 0 and st.movedOut = 0")
                              : QString());
}

// The profit rows of one main group (:main) over the period: the opening at
// the opening-stock rate and the purchase and sale lines with their signed
// values, or the sale lines with their landed rate and unit cost. The group's
// lines and opening rows are read through the product indexes, as the stock
// ledger's direct reads them.
inline QString DirectPrdPrftSql(bool sales) {
    // Without sales, opening stock and purchases count as negative values and sales as positive:
    // an opening of 10 at 4, a purchase of 5 at 4 and a sale of 8 at 6 give -40, -20 and 48, with
    // ClStk running 10, 15, 7. With sales, only sale lines appear, Profit holds the unit cost,
    // Rate the landed rate, and ClStk falls from the opening: 20 less sales of 5 and 3 gives 15,
    // then 12. OpQty repeats the period's opening on every line.
    const QString type = stock_ledger_bench::DocTypeCase(QStringLiteral("l.DocId"));
    const QString rec = QLatin1String(stated_kinds::kReceiving);
    const QString iss = QLatin1String(stated_kinds::kIssuing);
    // Looks up the rate on the bill linked to the line, taking the product's last SPDetId. The
    // percentages apply one after another, except that STaxRate and AddOthRate are added together
    // first. A rate of 100 with Disc1Rate 10, ExRate 5 and STaxRate 10 goes to 90, 94.5 and
    // 103.95. Without a linked bill the result is null, and the ledger falls back to the line's
    // own rate. The plus before d.PrdId stops SQLite from using an index for that test.
    const QString landed = QStringLiteral(
        "(Select (((ifnull(d.Rate, 0) - ifnull(d.Rate, 0) * ifnull(d.Disc1Rate, 0) / 100) * (1 + "
        "ifnull(d.ExRate, 0) "
        "/ 100)) * (1 + ifnull(d.Disc2Rate, 0) / 100) * (1 - ifnull(s.DiscRate, 0) / 100) * (1 + "
        "ifnull(s.STaxRate, 0) / 100 + ifnull(s.AddOthRate, 0) / 100)) * (1 - "
        "ifnull(s.LessOthRate, 0) / 100) * (1 + ifnull(s.TOTRate, 0) / 100) from y.MdlsDefM m "
        "join y.SP s on s.SPId = m.MdlFrTrnId join y.SPDet d on d.SPId = s.SPId where m.EngnId "
        "= 2 and m.MdlId = 2 and m.EngnFrTrnId = l.SF1Id and +d.PrdId = l.PrdId order by "
        "d.SPDetId desc limit 1)");
    // prods fixes the group's products first, and the cross joins make SQLite go from them to
    // their stock lines and then to the headers. Lines before :from go into opening, those from
    // :from up to :toNext into lines, so none counts twice. The running stock is worked out after
    // the DocType filter, so it moves only with the lines listed. TempId follows product, then
    // part, which puts the opening row first, then date and line ids; the reader sorts by it.
    return QStringLiteral(
               "With prods as materialized (Select p.PrdId, upper(trim(p.PrdName)) as name, "
               "upper(trim(g.PrdGrpName)) as sub, upper(trim(mn.PrdGrpMnName)) as main, "
               "ifnull(u.UnitSName, '') as unit from m.PrdMst p join m.PrdGrpMst g on g.PrdGrpId "
               "= p.PrdGrpId left join m.PrdGrpMn mn on mn.PrdGrpMnId = g.PrdGrpMnId left join "
               "m.UnitMst u on u.UnitId = p.PrdUnit1Id where p.NewId = :new and g.PrdGrpMnId = "
               ":main), "
               "op as materialized (Select PrdId, Sum(Qty) as q from y.OpStk where NewId = :new "
               "and OldId = :old and PrdId in (Select PrdId from prods) group by PrdId), "
               "before as materialized (Select f2.PrdId, Sum(case when f1.DocId in (%1) then "
               "f2.Qty when f1.DocId in (%2) then -f2.Qty end) as q from prods pp cross join "
               "y.SF2 f2 on f2.PrdId = pp.PrdId cross join y.SF1 f1 on f1.SF1Id = f2.SF1Id where "
               "f1.NewId = :new and f1.OldId = :old and f1.DocDate >= :yearStart and f1.DocDate "
               "< :from group by f2.PrdId), "
               "opening as materialized (Select p.PrdId, ifnull(op.q, 0) + ifnull(b.q, 0) as q "
               "from prods p left join op on op.PrdId = p.PrdId left join before b on b.PrdId = "
               "p.PrdId), ")
               .arg(rec, iss) +
           OpeningRateCtes() + LatestRateCte("lp", stated_kinds::kPurchases) +
           QStringLiteral(
               "firstRow as materialized (Select PrdId, DocId, UnitId from (Select PrdId, DocId, "
               "UnitId, row_number() over (partition by PrdId order by OpStkId) as k from "
               "y.OpStk where NewId = :new and OldId = :old) where k = 1 group by PrdId), "
               "dir as materialized (Select DocId, upper(trim(DocStkType)) as d from "
               "d.DocIdDef), "
               "lines as (Select f2.PrdId, f1.DocDate, ifnull(f1.DocPrefix, '') || ' ' || "
               "ifnull(f1.DocNo, '') as DocNo, f1.DocId, f1.PartyId, f2.Qty, f2.Rate, f2.UnitId, "
               "f1.SF1Id, f2.SF2Id, dir.d, %1 as DocType from %2 left join dir on dir.DocId = "
               "f1.DocId where f1.NewId = :new and f1.OldId = :old and f1.DocDate >= :from and "
               "f1.DocDate < :toNext and f1.DocId <> 147), ")
               .arg(QString(type).replace(QStringLiteral("l.DocId"), QStringLiteral("f1.DocId")),
                    stock_ledger_bench::kPartyLines) +
           (sales ? QStringLiteral(
                        "ledger as (Select l.PrdId, 1 as part, l.DocDate, l.DocNo, l.DocType, "
                        "ifnull(a.ActName, '') as PartyName, ifnull(o.q, 0) as OpQty, l.Qty as "
                        "RctQty, l.Qty as IsuQty, ifnull(o.q, 0) - sum(l.Qty) over (partition by "
                        "l.PrdId order by l.DocDate, l.SF1Id, l.SF2Id rows unbounded preceding) as "
                        "ClStk, ifnull(%1, ifnull(l.Rate, 0)) as Rate, case when ifnull(case when "
                        "lp.PrdId is not null then lp.Rate else fo.Rate end, 0) <> 0 then case "
                        "when lp.PrdId is not null then lp.Rate else fo.Rate end else "
                        "ifnull(fo.Rate, 0) end as Profit, l.SF1Id as TrnId, l.DocId, "
                        "ifnull(l.UnitId, 0) as DocUnitId, l.SF1Id as s1, l.SF2Id as s2 from lines "
                        "l left join opening o on o.PrdId = l.PrdId left join m.ActMst a on "
                        "a.ActId = l.PartyId left join lp on lp.PrdId = l.PrdId left join firstOp "
                        "fo on fo.PrdId = l.PrdId where l.DocType = 'SALE') ")
                        .arg(landed)
                  : QStringLiteral(
                        "ledger as (Select o.PrdId, 0 as part, :fromText as DocDate, '' as DocNo, "
                        "'OPST' as DocType, 'Opening Stock' as PartyName, o.q as OpQty, 0.0 as "
                        "RctQty, 0.0 as IsuQty, o.q as ClStk, ifnull(fo.Rate, 0) as Rate, -(o.q * "
                        "ifnull(fo.Rate, 0)) as Profit, -1 as TrnId, ifnull(fr.DocId, 0) as DocId, "
                        "ifnull(fr.UnitId, 0) as DocUnitId, 0 as s1, 0 as s2 from opening o left "
                        "join firstOp fo on fo.PrdId = o.PrdId left join firstRow fr on fr.PrdId = "
                        "o.PrdId where o.q <> 0 "
                        "union all Select l.PrdId, 1, l.DocDate, l.DocNo, l.DocType, "
                        "ifnull(a.ActName, ''), ifnull(o.q, 0), case l.d when 'IN' then l.Qty when "
                        "'OUT' then 0.0 end, case l.d when 'OUT' then l.Qty when 'IN' then 0.0 "
                        "end, case when l.d in ('IN', 'OUT') then ifnull(o.q, 0) + sum(case l.d "
                        "when 'IN' then l.Qty when 'OUT' then -l.Qty else 0 end) over (partition "
                        "by l.PrdId order by l.DocDate, l.SF1Id, l.SF2Id rows unbounded "
                        "preceding) end, ifnull(l.Rate, 0), case l.d when 'IN' then -(l.Qty * "
                        "ifnull(l.Rate, 0)) when 'OUT' then l.Qty * ifnull(l.Rate, 0) else 0 end, "
                        "l.SF1Id, l.DocId, ifnull(l.UnitId, 0), l.SF1Id, l.SF2Id from lines l left "
                        "join opening o on o.PrdId = l.PrdId left join m.ActMst a on a.ActId = "
                        "l.PartyId where l.DocType in ('PURC', 'SALE')) ")) +
           QStringLiteral(
               "Insert into PrdPrft (PrdPrftId, TempId, PrdId, PrdName, PrdSubGrp, PrdMnGrp, "
               "DocDate, DocNo, DocType, PartyName, OpQty, RctQty, IsuQty, ClStk, Rate, Profit, "
               "TrnId, DocId, MdlId, DocUnitId, Unit) Select :run, :lastTemp + row_number() over "
               "(order by r.PrdId, r.part, r.DocDate, r.s1, r.s2), r.PrdId, p.name, p.sub, "
               "p.main, r.DocDate, r.DocNo, r.DocType, r.PartyName, r.OpQty, r.RctQty, r.IsuQty, "
               "r.ClStk, r.Rate, r.Profit, r.TrnId, r.DocId, 0, r.DocUnitId, p.unit from ledger r "
               "join prods p on p.PrdId = r.PrdId");
}

// Every case runs and reports even after an earlier one has failed, since the results are combined
// only at the end.
inline bool BenchStockReports(const QString& work, int runs) {
    const core::WorkingContext& c = core::ctx();
    // Three months are cut from each end so that there are lines before the period as well as in
    // it, and opening and closing figures are both put to work. A year from 1 April to 31 March
    // gives 1 July to 31 December.
    const QDate from = c.dtYrStart.addMonths(3), to = c.dtYrEnd.addMonths(-3);
    QVariantMap values = stock_ledger_bench::PeriodValues(from, to);
    std::vector<qint32> subGroups;
    QSqlQuery q;
    if (db::select(db::cnMst, QStringLiteral("Select PrdGrpId from PrdGrpMst where NewId = ?"),
                   {c.intNewId}, &q))
        while (q.next()) subGroups.push_back(q.value(0).toInt());

    // The run id is left out of the columns because it differs between the two runs by design.
    const QString posRead = QStringLiteral(
        "Select PrdId, PrdCode, PrdName, PrdSubGrp, PrdMnGrp, BalStk, MinLevel, MaxLevel, "
        "Dificit, OverStk, Unit from StkPos where StkPosId = ? order by PrdId");
    qint32 posRun = 0;
    StkPosOptions pos;
    pos.date = to;
    pos.subGroupIds = subGroups;
    // The position needs only the stock at one date, so the period shrinks to that single day. The
    // valuation case uses the same values.
    QVariantMap posValues = stock_ledger_bench::PeriodValues(to, to);
    // The run is kept in posRun, because the progress check replaces it and the list window is
    // then filled from it.
    const bool posOk = BenchCaseRun(
        work,
        {"stock position, all products", kStkPosTable, DirectStkPosSql(), posRead, posValues,
         [&](qint32 old) { return RunStkPos(pos, old); }, kClosingStockNote},
        runs, &posRun);
    const bool posMoves =
        FollowedRun("stock position, all products,", [&](const core::RowProgress& progress) {
            // The callback's progress goes into a copy, so pos never holds on to it. Passing
            // posRun in and storing the result keeps it pointing at the current run.
            StkPosOptions followed = pos;
            followed.progress = progress;
            posRun = RunStkPos(followed, posRun);
        });
    LVWStkPos list;
    const bool fillOk = bench::JudgeAlone(
        "stock position list, all products", runs,
        [&] {
            list.PopStkPosList(posRun, to);
            return true;
        },
        bench::kFillLimitMs);
    // Only now is the kept run finished with; deleting it earlier would leave the list nothing to
    // read.
    DeleteStkPosRun(posRun);

    const QString tblRead = QStringLiteral(
        "Select PrdGrpId, PrdId, BalQty, Rate, totQty from TempTbl1 where TempTbl1Id = ? order "
        "by rowid");
    const bool valOk = BenchCaseRun(work,
                                    {"stock valuation, all products", kTempTbl1Table,
                                     DirectTempTbl1Sql(true, false), tblRead, posValues,
                                     [&](qint32 old) {
                                         return RunStkVal({to, 0, RateBasis::LastPurchase}, old);
                                     },
                                     kLatestRatesNote},
                                    runs, nullptr);
    const bool fastOk = BenchCaseRun(
        work,
        {"fast moving items, all products", kTempTbl1Table, DirectTempTbl1Sql(false, false),
         tblRead, values,
         [&](qint32 old) {
             return RunMovItems({MovingKind::Fast, from, to, 0, RateBasis::LastPurchase}, old);
         },
         kMovedStockNote},
        runs, nullptr);
    const bool nonOk = BenchCaseRun(
        work,
        {"non-moving items, all products", kTempTbl1Table, DirectTempTbl1Sql(false, true), tblRead,
         values,
         [&](qint32 old) {
             return RunMovItems({MovingKind::NonMoving, from, to, 0, RateBasis::LastPurchase}, old);
         },
         kMovedStockNote},
        runs, nullptr);

    // Builds a callback for one kind. The kind is captured by value because the parameter is gone
    // once the outer lambda returns; from and to are locals of this function and outlive the call.
    // Each run starts from 0 and is deleted straight away, so nothing is left behind.
    auto movingRun = [&](MovingKind kind) {
        return [&, kind](const core::RowProgress& progress) {
            MovItemsOptions o{kind, from, to, 0, RateBasis::LastPurchase};
            o.progress = progress;
            DeleteTempTbl1Run(RunMovItems(o, 0));
        };
    };
    // The single & evaluates both sides, so the non-moving check still runs when the fast moving
    // one fails.
    const bool movingMove =
        FollowedRun("fast moving items, all products,", movingRun(MovingKind::Fast)) &
        FollowedRun("non-moving items, all products,", movingRun(MovingKind::NonMoving));

    // Takes the main group with the most products, which makes the profit cases as heavy as one
    // group allows.
    const qint32 main = stock_ledger_bench::FirstNumber(
        db::cnMst,
        QStringLiteral("Select g.PrdGrpMnId from PrdMst p join PrdGrpMst g on g.PrdGrpId = "
                       "p.PrdGrpId where p.NewId = ? group by g.PrdGrpMnId order by count(*) "
                       "desc limit 1"),
        {c.intNewId});
    // The build is given the list of sub-groups while the direct statement filters on :main, so
    // both must describe the same products for the rows to match.
    const std::vector<qint32> mainSubs = stock_ledger_bench::Numbers(
        db::cnMst,
        QStringLiteral("Select PrdGrpId from PrdGrpMst where NewId = ? and PrdGrpMnId = ?"),
        {c.intNewId, main});
    QVariantMap yearValues = stock_ledger_bench::PeriodValues(c.dtYrStart, c.dtYrEnd);
    yearValues.insert(QStringLiteral(":main"), main);
    // TempId sets the order but is not selected: the two runs are numbered from different starting
    // points, so its values would never match.
    const QString prftRead = QStringLiteral(
        "Select PrdId, PrdName, PrdSubGrp, PrdMnGrp, DocDate, DocNo, DocType, PartyName, OpQty, "
        "RctQty, IsuQty, ClStk, Rate, Profit, TrnId, DocId, DocUnitId, Unit from PrdPrft where "
        "PrdPrftId = ? order by TempId");
    const bool allOk =
        BenchCaseRun(work,
                     {"product-wise profit, one main group", kPrdPrftTable, DirectPrdPrftSql(false),
                      prftRead, yearValues,
                      [&](qint32 old) {
                          return RunPrdPrft(
                              {c.dtYrStart, c.dtYrEnd, mainSubs, ProfitKind::AllTransactions}, old);
                      }},
                     runs, nullptr);
    const bool salesOk = BenchCaseRun(
        work,
        {"product-wise profit by sales, one main group", kPrdPrftTable, DirectPrdPrftSql(true),
         prftRead, yearValues,
         [&](qint32 old) {
             return RunPrdPrft({c.dtYrStart, c.dtYrEnd, mainSubs, ProfitKind::AsPerSales}, old);
         }},
        runs, nullptr);
    // Repeats the sales build with progress attached, in a run of its own that is deleted at once,
    // apart from the timed case above.
    const bool salesMove = FollowedRun(
        "product-wise profit by sales, one main group,", [&](const core::RowProgress& progress) {
            PrdPrftOptions o{c.dtYrStart, c.dtYrEnd, mainSubs, ProfitKind::AsPerSales};
            o.progress = progress;
            DeletePrdPrftRun(RunPrdPrft(o, 0));
        });
    return posOk && fillOk && valOk && fastOk && nonOk && allOk && salesOk && posMoves &&
           movingMove && salesMove;
}

}  // namespace stock_reports_bench
