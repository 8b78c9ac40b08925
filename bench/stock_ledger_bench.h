#pragma once
// The stock ledger lines of report_bench: the ledger of every product of one
// main group over the whole year, the first-in first-out ledger of the
// busiest product and the party-wise ledger of the busiest supplier, each
// beside one INSERT ... SELECT that writes the same ledger rows with the
// running balance as a window sum; the ledger list window filled with the
// main group's run; and the opening of the two windows with product lists.

#include <QSqlQuery>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/stated_kinds.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/doc_types.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/fifo_ledger.h"
#include "reports/stock/party_ledger.h"
#include "reports/stock/stock_ledger.h"
#include "reports/stock/ui/LVWStkLdg.h"
#include "reports/stock/ui/RptStkLdgParty.h"
#include "reports/stock/ui/RptStkLdgTreeSel.h"

namespace stock_ledger_bench {

namespace db = platform::db;
using namespace reports::stock;

// One integer of the year, masters or work database.
inline qint32 FirstNumber(const QString& cn, const QString& sql, const QVariantList& values) {
    QSqlQuery q;
    return db::select(cn, sql, values, &q) && q.next() ? q.value(0).toInt() : 0;
}

inline std::vector<qint32> Numbers(const QString& cn, const QString& sql,
                                   const QVariantList& values) {
    std::vector<qint32> ids;
    QSqlQuery q;
    if (db::select(cn, sql, values, &q))
        while (q.next()) ids.push_back(q.value(0).toInt());
    return ids;
}

// The type code of every kind, as one SQL CASE.
inline QString DocTypeCase(const QString& column) {
    return stated_kinds::TypeCodeCase(column);
}

// The stock lines of the products: a party's found from its documents, the
// lines of a main group or a product from the products, through the
// product index of the lines, as the program reads them (searched by date,
// the statement reads every product's lines of the period).
inline const QString kPartyLines = QStringLiteral(
    "y.SF1 f1 join y.SF2 f2 on f2.SF1Id = f1.SF1Id and f2.PrdId in (Select PrdId from prods)");
inline const QString kProductLines = QStringLiteral(
    "prods pp cross join y.SF2 f2 on f2.PrdId = pp.PrdId cross join y.SF1 f1 on "
    "f1.SF1Id = f2.SF1Id");

// What the direct statements share: the kinds' directions, the first
// opening-stock row of each product (of "prods", found through the product
// index of the opening rows) and the lines of the period (of :party
// when partyLines), each line with its running balance from the opening
// quantity of "opening" (PrdId, q), which the caller's WITH defines.
inline QString LedgerRowsSql(bool partyLines) {
    const QString type = DocTypeCase(QStringLiteral("l.DocId"));
    const QString particulars =
        partyLines ? QStringLiteral(":partyName")
                   : QStringLiteral(
                         "case %1 when 'EXSTK' then 'Excess of Stock' when 'SHSTK' "
                         "then 'Shortage of Stock' when 'REPK' then 'Repacking' else "
                         "ifnull(a.ActName, '') end")
                         .arg(type);
    return QStringLiteral(
               "dir as materialized (Select DocId, upper(trim(DocStkType)) as d from "
               "d.DocIdDef), "
               "firstOp as materialized (Select PrdId, Rate, DocId, UnitId from (Select PrdId, "
               "Rate, DocId, UnitId, row_number() over (partition by PrdId order by OpStkId) as k "
               "from y.OpStk where NewId = :new and OldId = :old and PrdId in (Select PrdId from "
               "prods)) where k = 1), "
               "lines as (Select f2.PrdId, f1.DocDate, ifnull(f1.DocPrefix, '') || ' ' || "
               "ifnull(f1.DocNo, '') as DocNo, f1.DocId, f1.PartyId, f2.Qty, f2.Rate, f2.UnitId, "
               "f1.SF1Id, f2.SF2Id, dir.d from %5 left "
               "join dir on dir.DocId = f1.DocId where f1.NewId = :new and f1.OldId = :old and "
               "f1.DocDate >= :from and f1.DocDate < :toNext and f1.DocId <> 147%1), "
               "ledger as (Select o.PrdId, 0 as part, :fromText as DocDate, '' as DocNo, 'OPST' "
               "as DocType, %2 as PartyName, o.q as OpQty, 0.0 as RctQty, 0.0 as IsuQty, o.q as "
               "ClStk, ifnull(fo.Rate, 0) as Rate, -1 as TrnId, ifnull(fo.DocId, 0) as DocId, "
               "ifnull(fo.UnitId, 0) as DocUnitId, 0 as s1, 0 as s2 from opening o left join "
               "firstOp fo on fo.PrdId = o.PrdId where o.q <> 0 "
               "union all Select l.PrdId, 1, l.DocDate, l.DocNo, %3, %4, ifnull(o.q, 0), case "
               "l.d when 'IN' then l.Qty when 'OUT' then 0.0 end, case l.d when 'OUT' then l.Qty "
               "when 'IN' then 0.0 end, case when l.d in ('IN', 'OUT') then ifnull(o.q, 0) + "
               "sum(case l.d when 'IN' then l.Qty when 'OUT' then -l.Qty else 0 end) over "
               "(partition by l.PrdId order by l.DocDate, l.SF1Id, l.SF2Id rows unbounded "
               "preceding) end, ifnull(l.Rate, 0), l.SF1Id, l.DocId, ifnull(l.UnitId, 0), "
               "l.SF1Id, l.SF2Id from lines l left join opening o on o.PrdId = l.PrdId left join "
               "m.ActMst a on a.ActId = l.PartyId) "
               "Insert into StkLdgr (SLId, TempId, PrdId, PrdName, PrdSubGrp, PrdMnGrp, DocDate, "
               "DocNo, DocType, PartyName, OpQty, RctQty, IsuQty, ClStk, Rate, TrnId, DocId, "
               "MdlId, DocUnitId, Unit) Select :run, :lastTemp + row_number() over (order by "
               "r.PrdId, r.part, r.DocDate, r.s1, r.s2), r.PrdId, p.name, p.sub, p.main, "
               "r.DocDate, r.DocNo, r.DocType, r.PartyName, r.OpQty, r.RctQty, r.IsuQty, r.ClStk, "
               "r.Rate, r.TrnId, r.DocId, 0, r.DocUnitId, p.unit from ledger r join prods p on "
               "p.PrdId = r.PrdId")
        .arg(partyLines ? QStringLiteral(" and f1.PartyId = :party") : QString(),
             partyLines ? QStringLiteral(":partyName") : QStringLiteral("'Opening Stock'"), type,
             particulars, partyLines ? kPartyLines : kProductLines);
}

// The products of the main group (:main) or the one product (:product),
// with their shown names, groups and unit, and their stock before :from.
inline QString DirectTreeLedgerSql(bool oneProduct) {
    const QString rec = QLatin1String(stated_kinds::kReceiving);
    const QString iss = QLatin1String(stated_kinds::kIssuing);
    return QStringLiteral(
               "With prods as materialized (Select p.PrdId, upper(trim(p.PrdName)) as name, "
               "upper(trim(g.PrdGrpName)) as sub, upper(trim(mn.PrdGrpMnName)) as main, "
               "ifnull(u.UnitSName, '') as unit from m.PrdMst p left join m.PrdGrpMst g on "
               "g.PrdGrpId = p.PrdGrpId left join m.PrdGrpMn mn on mn.PrdGrpMnId = g.PrdGrpMnId "
               "left join m.UnitMst u on u.UnitId = p.PrdUnit1Id where p.NewId = :new and %1), "
               "op as materialized (Select PrdId, Sum(Qty) as q from y.OpStk where NewId = :new "
               "and OldId = :old and PrdId in (Select PrdId from prods) group by PrdId), "
               "before as materialized (Select f2.PrdId, Sum(case when f1.DocId in (%2) then "
               "f2.Qty when f1.DocId in (%3) then -f2.Qty end) as q from prods pp cross join "
               "y.SF2 f2 on f2.PrdId = pp.PrdId cross join y.SF1 f1 on f1.SF1Id = f2.SF1Id where "
               "f1.NewId = :new and f1.OldId = :old and f1.DocDate >= :yearStart and f1.DocDate "
               "< :from group by f2.PrdId), "
               "opening as materialized (Select p.PrdId, ifnull(op.q, 0) + ifnull(b.q, 0) as q "
               "from prods p left join op on op.PrdId = p.PrdId left join before b on b.PrdId = "
               "p.PrdId), ")
               .arg(oneProduct ? QStringLiteral("p.PrdId = :product")
                               : QStringLiteral("g.PrdGrpMnId = :main"),
                    rec, iss) +
           LedgerRowsSql(false);
}

// The products of the party's documents of the year (:party), without
// groups, and the party's own stock before :from.
inline QString DirectPartyLedgerSql() {
    return QStringLiteral(
               "With prods as materialized (Select p.PrdId, upper(trim(p.PrdName)) as name, "
               "'' as sub, '' as main, ifnull(u.UnitSName, '') as unit from m.PrdMst p left join "
               "m.UnitMst u on u.UnitId = p.PrdUnit1Id where p.NewId = :new and p.PrdId in "
               "(Select f2.PrdId from y.SF1 f1 join y.SF2 f2 on f2.SF1Id = f1.SF1Id where "
               "f1.NewId = :new and f1.OldId = :old and f1.PartyId = :party)), "
               "opening as materialized (Select f2.PrdId, total(case when dr.d = 'IN' then f2.Qty "
               "end) - total(case when dr.d = 'OUT' then f2.Qty end) as q from y.SF1 f1 join "
               "y.SF2 f2 on f2.SF1Id = f1.SF1Id join (Select DocId, upper(trim(DocStkType)) as d "
               "from d.DocIdDef) dr on dr.DocId = f1.DocId where f1.NewId = :new and f1.OldId = "
               ":old and f1.PartyId = :party and f1.DocDate < :from and f2.PrdId in (Select "
               "PrdId from prods) group by f2.PrdId), ") +
           LedgerRowsSql(true);
}

// A run's rows in TempId order, as text to compare.
inline std::vector<QString> RunRows(qint32 runId) {
    std::vector<QString> rows;
    QSqlQuery q;
    if (!db::select(db::cnWork,
                    QStringLiteral("Select PrdId, PrdName, PrdSubGrp, PrdMnGrp, DocDate, DocNo, "
                                   "DocType, PartyName, OpQty, RctQty, IsuQty, ClStk, Rate, TrnId, "
                                   "DocId, DocUnitId, Unit from StkLdgr where SLId = ? order by "
                                   "TempId"),
                    {runId}, &q))
        return rows;
    auto figure = [&q](int c) {
        return q.value(c).isNull() ? QStringLiteral("-")
                                   : QString::number(q.value(c).toDouble(), 'f', 2);
    };
    while (q.next()) {
        QStringList cells{
            q.value(0).toString(),
            q.value(1).toString(),
            q.value(2).toString(),
            q.value(3).toString(),
            platform::vb::ParseStoredDate(q.value(4).toString()).date().toString(Qt::ISODate),
            q.value(5).toString(),
            q.value(6).toString(),
            q.value(7).toString()};
        for (int c = 8; c <= 12; ++c) cells << figure(c);
        for (int c = 13; c <= 16; ++c) cells << q.value(c).toString();
        rows.push_back(cells.join(QLatin1Char('|')));
    }
    return rows;
}

inline bool SameRows(qint32 mine, qint32 theirs) {
    const std::vector<QString> a = RunRows(mine), b = RunRows(theirs);
    if (a.empty() || a.size() != b.size()) {
        std::printf("  %zu rows against %zu\n", a.size(), b.size());
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        std::printf("  row %zu differs:\n  %s\n  %s\n", i, qPrintable(a[i]), qPrintable(b[i]));
        return false;
    }
    return true;
}

// The direct statement writing runs of its own; the last one in *directRun.
inline bench::Side DirectSide(const QString& work, const QString& sql, const QVariantMap& values,
                              qint32* directRun) {
    auto insert = std::make_shared<QSqlQuery>(db::prepare(work, sql));
    if (const db::Result ready = db::preparedResult(work, *insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return {[] { return false; }};
    }
    return {[=] {
        *directRun = core::ReplaceRun(work, core::kStkLdgrTable, *directRun, [&](qint32 run) {
            insert->bindValue(QStringLiteral(":run"), run);
            insert->bindValue(
                QStringLiteral(":lastTemp"),
                FirstNumber(work, QStringLiteral("Select coalesce(max(TempId), 0) from StkLdgr"),
                            {}));
            for (auto it = values.begin(); it != values.end(); ++it)
                if (sql.contains(it.key())) insert->bindValue(it.key(), it.value());
            return db::exec(*insert);
        });
        return *directRun > 0;
    }};
}

inline QVariantMap PeriodValues(const QDate& from, const QDate& to) {
    const core::WorkingContext& c = core::ctx();
    return {{QStringLiteral(":new"), c.intNewId},
            {QStringLiteral(":old"), c.intOldId},
            {QStringLiteral(":yearStart"), platform::vb::StoredDate(c.dtYrStart)},
            {QStringLiteral(":from"), platform::vb::StoredDate(from)},
            {QStringLiteral(":fromText"), platform::vb::StoredDate(from)},
            {QStringLiteral(":toNext"), platform::vb::StoredDate(to.addDays(1))}};
}

// Why the ledgers of one product and of one party can be faster than
// their direct: the program reads the lines once in the ledger's order and
// keeps the running balance and each product's first opening row as it
// walks them, in memory; the direct numbers the opening rows by a window,
// sums the running balance by another and numbers the rows by a third, each
// a sort, and gives every row its type code through one CASE of every kind.
inline const QString kWalkedLedgerNote = QStringLiteral(
    "the program sorts the lines once and keeps the running balance and each product's first "
    "opening row in memory as it walks them; the direct sorts for the opening rows' window, "
    "the running balance's window and the rows' order, and finds each row's type code in a "
    "CASE of every kind");
// The ledger of one product from the year's first day also takes the
// opening stock alone for the balance before it, where the direct walks
// every line of the product again for it.
inline const QString kFifoLedgerNote =
    kWalkedLedgerNote +
    QStringLiteral(
        "; from the year's first day the program takes the opening stock alone as "
        "the balance before it, where the direct walks every line of the product "
        "again for it");

// A build timed into runs of its own, then beside its direct statement;
// `note` says why the ratio is what it is.
inline bool BenchBuild(const char* name, const QString& work, const QString& sql,
                       const QVariantMap& values, int runs,
                       const std::function<qint32(qint32)>& build, qint32* runId,
                       const QString& note = {}) {
    qint32 directRun = 0;
    const bench::Verdict v =
        bench::Measure(runs, {[&] {
                           *runId = build(*runId);
                           return *runId > 0;
                       }},
                       DirectSide(work, sql, values, &directRun), bench::kReportLimit);
    const bool same = SameRows(*runId, directRun);
    core::DeleteRun(work, core::kStkLdgrTable, directRun);
    return bench::Judge(name, v, same, note);
}

inline bool BenchStockLedgers(const QString& work, int runs) {
    const core::WorkingContext& c = core::ctx();
    const QDate from = c.dtYrStart, to = c.dtYrEnd;
    QVariantMap values = PeriodValues(from, to);

    // The main group with the most products.
    const qint32 main = FirstNumber(
        db::cnMst,
        QStringLiteral("Select g.PrdGrpMnId from PrdMst p join PrdGrpMst g on g.PrdGrpId = "
                       "p.PrdGrpId where p.NewId = ? group by g.PrdGrpMnId order by count(*) "
                       "desc limit 1"),
        {c.intNewId});
    const std::vector<qint32> products = Numbers(
        db::cnMst,
        QStringLiteral("Select p.PrdId from PrdMst p join PrdGrpMst g on g.PrdGrpId = p.PrdGrpId "
                       "where p.NewId = ? and g.PrdGrpMnId = ? order by p.PrdId"),
        {c.intNewId, main});
    values.insert(QStringLiteral(":main"), main);
    qint32 treeRun = 0;
    const bool treeOk = BenchBuild(
        "stock ledger, one main group", work, DirectTreeLedgerSql(false), values, runs,
        [&](qint32 old) {
            return RunStkLdg({from, to, products}, old);
        },
        &treeRun);

    LVWStkLdg list;
    const bool fillOk = bench::JudgeAlone(
        "stock ledger list, one main group", runs,
        [&] {
            list.PopStkLdgList({treeRun, from, to});
            return true;
        },
        bench::kFillLimitMs);
    DeleteStkLdgRun(treeRun);

    const qint32 busiest = FirstNumber(
        db::cnYear,
        QStringLiteral("Select f2.PrdId from SF1 f1 join SF2 f2 on f2.SF1Id = f1.SF1Id where "
                       "f1.NewId = ? and f1.OldId = ? group by f2.PrdId order by count(*) desc "
                       "limit 1"),
        {c.intNewId, c.intOldId});
    values.insert(QStringLiteral(":product"), busiest);
    qint32 fifoRun = 0;
    const bool fifoOk = BenchBuild(
        "FIFO stock ledger, busiest product", work, DirectTreeLedgerSql(true), values, runs,
        [&](qint32 old) {
            return RunFifoLdg({from, to, busiest}, old);
        },
        &fifoRun, kFifoLedgerNote);
    DeleteFifoLdgRun(fifoRun);

    const qint32 supplier = FirstNumber(
        db::cnYear,
        QStringLiteral("Select PartyId from SF1 where NewId = ? and OldId = ? and DocId = 134 "
                       "and PartyId > 0 group by PartyId order by count(*) desc limit 1"),
        {c.intNewId, c.intOldId});
    const QString supplierName = QStringLiteral("SUPPLIER %1").arg(supplier);
    values.insert(QStringLiteral(":party"), supplier);
    values.insert(QStringLiteral(":partyName"), supplierName);
    qint32 partyRun = 0;
    const bool partyOk = BenchBuild(
        "party stock ledger, busiest supplier", work, DirectPartyLedgerSql(), values, runs,
        [&](qint32 old) {
            return RunPartyLdg({from, to, supplier, supplierName, 0}, old);
        },
        &partyRun, kWalkedLedgerNote);
    DeleteStkLdgRun(partyRun);

    const bool treeOpens = bench::JudgeWindowOpens<RptStkLdgTreeSel>("RptStkLdgTreeSel", runs);
    const bool partyOpens = bench::JudgeWindowOpens<RptStkLdgParty>("RptStkLdgParty", runs);
    return treeOk && fillOk && fifoOk && partyOk && treeOpens && partyOpens;
}

}  // namespace stock_ledger_bench
