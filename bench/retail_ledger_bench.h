#pragma once
// The retail-code stock ledger in report_bench: every lot of the year ("All",
// no code) over the whole year, beside one statement that writes the same
// rows of TempTblLedg with the running balance as a window sum. The shop
// year keeps no lots of its own, so each product gets one, moved by its
// purchase, counter sale, credit invoice and return lines and its opening
// stock.

#include <QSqlQuery>
#include <cstdio>

#include "bench/progress_timeline.h"
#include "bench/stock_rate_bench.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/retail_ledger.h"

namespace retail_ledger_bench {

namespace db = platform::db;
using namespace reports::stock;

// One lot a product (key and code from the product's id) with the lines of
// the year's counter documents and the opening stock; once per year.
inline bool SeedLots() {
    QSqlQuery q;
    if (!db::select(db::cnYear, QStringLiteral("Select count(*) from PrdEntDet"), {}, &q) ||
        !q.next())
        return false;
    if (q.value(0).toInt() > 0) return true;
    const core::WorkingContext& c = core::ctx();
    return db::inTransaction(
               db::cnYear,
               [&]() -> db::Result {
                   db::Result r = db::exec(
                       db::cnYear,
                       QStringLiteral("Insert into PrdEnt (PrdEntId, PrdId, RgEntNo, NewId) Select "
                                      "PrdId, PrdId, 'R' || PrdId, ? from (Select PrdId from SPDet "
                                      "union Select PrdId from OpStk) where PrdId is not null"),
                       {c.intNewId});
                   if (r)
                       r = db::exec(
                           db::cnYear,
                           QStringLiteral(
                               "Insert into PrdEntDet (PrdEntId, DocId, SPId, SPDetId, DocDate, "
                               "DocPref, DocNo, PrdQty) Select d.PrdId, s.DocId, s.SPId, "
                               "d.SPDetId, "
                               "s.DocDate, s.DocPref, s.DocNo, d.Qty from SPDet d join SP s on "
                               "s.SPId = d.SPId where s.DocId in (134, 135, 141, 142) and s.NewId "
                               "= "
                               "? and s.OldId = ?"),
                           {c.intNewId, c.intOldId});
                   if (r)
                       r = db::exec(
                           db::cnYear,
                           QStringLiteral("Insert into PrdEntDet (PrdEntId, DocId, DocDate, "
                                          "PrdQty) Select PrdId, 85, ?, Qty from OpStk "
                                          "where NewId = ? and OldId = ?"),
                           {platform::vb::StoredDate(c.dtYrStart), c.intNewId, c.intOldId});
                   return r;
               })
        .ok();
}

// The rows of every lot: the opening row when the lot's balance before
// :from is not 0 or it moved in the period, then its lines. The balance
// before the period sums the opening rows and the earlier lines found by
// their date alone, and the lots moved are one list of the period's lines;
// the running balance is one window sum over the rows in their order, the
// opening row adding nothing. A balance summed over every line of each lot,
// and a join that walks the moved lots for each lot, take many times longer.
inline QString DirectRetailLedgerSql() {
    return QStringLiteral(
        "With op as materialized (Select PrdEntId, total(q) as q from (Select d.PrdEntId, "
        "d.PrdQty as q from y.PrdEntDet d where d.DocId = 85 union all Select d.PrdEntId, case "
        "when d.DocId in (134, 142) then d.PrdQty else -d.PrdQty end from y.PrdEntDet d join "
        "y.SP s on s.SPId = d.SPId where d.DocDate < :from and d.DocId in (134, 135, 141, 142) "
        "and s.UpStk = '1') group by PrdEntId), "
        "lines as materialized (Select d.PrdEntId, d.SPId, d.PrdEntDetId, d.DocDate, d.DocId, "
        "ifnull(d.DocPref, '') || ifnull(d.DocNo, '') as DocNo, s.Act1Id, case when d.DocId in "
        "(135, 141) then -abs(d.PrdQty) else abs(d.PrdQty) end as r from y.PrdEntDet d join "
        "y.SP s on s.SPId = d.SPId where s.UpStk = '1' and d.DocId in (134, 135, 141, 142) and "
        "d.DocDate >= :from and d.DocDate < :toNext), "
        "ledger as (Select e.PrdEntId, 0 as part, 0 as k1, 0 as k2, '' as DocDate, 85 as DocId, "
        "'Opening Stock' as Particular, '' as DocNo, 0.0 as ReIs, ifnull(op.q, 0) as base "
        "from y.PrdEnt e left join op on op.PrdEntId = e.PrdEntId where ifnull(op.q, 0) <> 0 or "
        "e.PrdEntId in (Select PrdEntId from lines) "
        "union all Select l.PrdEntId, 1, l.SPId, l.PrdEntDetId, strftime('%d/%m/%Y', "
        "substr(l.DocDate, 1, 10)), l.DocId, ifnull(a.ActName, ''), l.DocNo, l.r, ifnull(op.q, "
        "0) from lines l left join op on op.PrdEntId = l.PrdEntId left join m.ActMst a on "
        "a.ActId = l.Act1Id) "
        "Insert into y.TempTblLedg (TempLedgId, PrdEntId, DocDate, DocId, Particular, DocNo, "
        "ReIs, BalQty) Select row_number() over w, PrdEntId, DocDate, DocId, Particular, DocNo, "
        "ReIs, base + sum(ReIs) over (partition by PrdEntId order by part, k1, k2 rows unbounded "
        "preceding) from ledger window w as (order by PrdEntId, part, k1, k2) order by "
        "PrdEntId, part, k1, k2");
}

inline bool BenchRetailLedger(const QString& work, int runs) {
    if (!SeedLots()) {
        std::fprintf(stderr, "retail-code stock ledger: the lots could not be seeded\n");
        return false;
    }
    const core::WorkingContext& c = core::ctx();
    RetlLdgOptions all;
    all.fromDate = c.dtYrStart;
    all.toDate = c.dtYrEnd;
    const QVariantMap values{
        {QStringLiteral(":from"), platform::vb::StoredDate(all.fromDate)},
        {QStringLiteral(":toNext"), platform::vb::StoredDate(all.toDate.addDays(1))}};
    stock_rate_bench::WholeTableCase ledger{
        "retail-code stock ledger, all entries",
        "TempTblLedg",
        DirectRetailLedgerSql(),
        QStringLiteral("Select TempLedgId, PrdEntId, DocDate, DocId, Particular, DocNo, ReIs, "
                       "BalQty from TempTblLedg order by TempLedgId"),
        values,
        [&] { return RunRetlLdg(all).ok(); }};
    ledger.tableConnection = QString::fromLatin1(db::cnYear);
    ledger.note = QStringLiteral(
        "direct: the balance before the period from the opening and earlier lines alone, the "
        "moved lots as one list, the running balance as one window sum in the rows' order; the "
        "program deals its half a million lines out to their lots by counting, in memory, where "
        "one statement sorts them");
    const bool ok = stock_rate_bench::BenchWholeTable(work, ledger, runs);
    const bool moves = FollowedRun("retail-code stock ledger, all entries,",
                                   [&](const core::RowProgress& progress) {
                                       RetlLdgOptions followed = all;
                                       followed.progress = progress;
                                       RunRetlLdg(followed);
                                   });
    return ok && moves;
}

}  // namespace retail_ledger_bench
