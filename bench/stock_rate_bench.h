/*
 * Checks five reports that fill a whole table against one statement each, then times the opening
 * of two windows. BenchStockRateReports does the setting up: it gives the year its retail codes,
 * attaches their database as c and collects the values to bind. Each report then goes as a
 * WholeTableCase through BenchWholeTable, which compares the texts of the rows before it takes any
 * time. Some cases share a table, so they must run one after the other, and the work connection
 * needs y and m attached beforehand.
 */
#pragma once
// The template reports of stock and rates in report_bench: the date-wise
// movement of one main group over the year, the code and rate-wise stock of
// all codes, the products not purchased, every purchase rate of the year and
// the price list of all products, each beside one statement that writes the
// same rows; and the opening of the two windows with 20,000-name lists.
// These tables hold one run at a time, so each build and its statement
// empty the table and write it whole.

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/stated_kinds.h"
#include "bench/stock_ledger_bench.h"
#include "bench/stock_reports_bench.h"
#include "bench/verdict.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/document_rates.h"
#include "core/movement_quantities.h"
#include "core/stock_engine.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/stock/code_stock.h"
#include "reports/stock/date_wise_movement.h"
#include "reports/stock/price_list.h"
#include "reports/stock/products_not_purchased.h"
#include "reports/stock/purchase_rates.h"
#include "reports/stock/ui/RptCodeStk.h"
#include "reports/stock/ui/rptPrdPurRate.h"
#include "support/year_fixture.h"

namespace stock_rate_bench {

namespace db = platform::db;
using namespace reports::stock;

// Turns a whole result into texts, whatever its columns, so one comparison serves tables of
// different shape. The rows keep the order of the select. A failed select gives an empty list, the
// same as an empty table.
inline std::vector<QStringList> TableTexts(const QString& sql,
                                           const QString& cn = QString::fromLatin1(db::cnWork)) {
    std::vector<QStringList> rows;
    QSqlQuery q;
    if (!db::select(cn, sql, {}, &q)) return rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList cells;
        // A null becomes a dash, which keeps it apart from 0 and from an empty text.
        for (int c = 0; c < columns; ++c)
            cells << (q.value(c).isNull() ? QStringLiteral("-") : q.value(c).toString());
        rows.push_back(cells);
    }
    return rows;
}

// One report with its counterpart. build and directSql have to fill the same table with the same
// rows, and readSql fixes the order in which both are read back. The last two members have
// defaults, so a case may end after build.
struct WholeTableCase {
    const char* name;
    const char* table;
    QString directSql, readSql;
    QVariantMap values;
    std::function<bool()> build;
    // Where the table lives (the year's tables are read through the year).
    QString tableConnection = QString::fromLatin1(db::cnWork);
    // Which statement the direct side is, where its line says it.
    QString note = {};
};

// The build and the statement (the table emptied first, in one
// transaction) each run once and their rows compared, then timed in turns.
inline bool BenchWholeTable(const QString& work, const WholeTableCase& c, int runs) {
    // Prepared once for the check and the timed passes; a statement that cannot be prepared ends
    // the case before the table is touched.
    QSqlQuery insert = db::prepare(work, c.directSql);
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "%s, direct statement: %s\n", c.name,
                     qPrintable(ready.error().description));
        return false;
    }
    const QString empty = QStringLiteral("Delete from %1").arg(QLatin1String(c.table));
    const auto direct = [&] {
        return db::inTransaction(work,
                                 [&]() -> db::Result {
                                     // A failed delete hands its result out before the insert is
                                     // tried, so new rows are not added to old ones.
                                     if (db::Result emptied = db::exec(work, empty); !emptied)
                                         return emptied;
                                     // One map serves several statements, so only the names that
                                     // occur in this one are bound: :main, for instance, goes to
                                     // the dated movement and not to the price list.
                                     for (auto it = c.values.begin(); it != c.values.end(); ++it)
                                         if (c.directSql.contains(it.key()))
                                             insert.bindValue(it.key(), it.value());
                                     return db::exec(insert);
                                 })
            .ok();
    };
    const bool built = c.build();
    // Read into memory now, because direct empties the table and writes its own rows there.
    const std::vector<QStringList> builtRows = TableTexts(c.readSql, c.tableConnection);
    const bool same =
        built && direct() &&
        stock_reports_bench::SameTexts(builtRows, TableTexts(c.readSql, c.tableConnection));
    const bench::Verdict v = bench::Measure(runs, {c.build}, {direct}, bench::kReportLimit);
    // Leaves the table empty for the next case, by the connection it is read through.
    db::exec(c.tableConnection, empty);
    return bench::Judge(c.name, v, same, c.note);
}

// Each day's receipts and issues of the main group's products, with the
// stock before the period; a product that did not move one row of its stock.
// The group's lines and opening rows are read through the product indexes.
inline QString DirectDatedMovementSql() {
    const QString rec = QLatin1String(stated_kinds::kReceiving);
    const QString iss = QLatin1String(stated_kinds::kIssuing);
    // A day's opening is the product's opening plus the net of its earlier days. With an opening
    // of 10, a first day of 5 in and 2 out and a second of 4 out, the rows run from 10 to 13 and
    // from 13 to 9. On the first day the frame is empty, and ifnull makes that sum 0. Cutting
    // DocDate to ten characters puts all times of a day together. A product without such days gets
    // its one row at :fromText, or none if its opening is 0.
    return QStringLiteral(
               "With prods as materialized (Select p.PrdId, p.PrdName, row_number() over (order "
               "by p.PrdName, p.PrdId) as ord from m.PrdMst p join m.PrdGrpMst g on g.PrdGrpId = "
               "p.PrdGrpId where p.NewId = :new and g.PrdGrpMnId = :main), "
               "op as materialized (Select PrdId, Sum(Qty) as q from y.OpStk where NewId = :new "
               "and OldId = :old and PrdId in (Select PrdId from prods) group by PrdId), "
               "before as materialized (Select f2.PrdId, Sum(Case when f1.DocId in (%1) then "
               "f2.Qty when f1.DocId in (%2) then -f2.Qty end) as q from prods pp cross join "
               "y.SF2 f2 on f2.PrdId = pp.PrdId cross join y.SF1 f1 on f1.SF1Id = f2.SF1Id where "
               "f1.NewId = :new and f1.OldId = :old and f1.DocDate >= :yearStart and f1.DocDate "
               "< :from group by f2.PrdId), "
               "days as materialized (Select f2.PrdId, substr(f1.DocDate, 1, 10) as d, "
               "ifnull(Sum(Case when f1.DocId in (%1) then f2.Qty end), 0) as r, "
               "ifnull(Sum(Case when f1.DocId in (%2) then f2.Qty end), 0) as i from prods pp "
               "cross join y.SF2 f2 on f2.PrdId = pp.PrdId cross join y.SF1 f1 on f1.SF1Id = "
               "f2.SF1Id where f1.NewId = :new and f1.OldId = :old and f1.DocDate >= :from and "
               "f1.DocDate < :toNext group by f2.PrdId, d having r <> 0 or i <> 0), "
               "opening as materialized (Select p.PrdId, p.PrdName, p.ord, ifnull(op.q, 0) + "
               "ifnull(b.q, 0) as q from prods p left join op on op.PrdId = p.PrdId left join "
               "before b on b.PrdId = p.PrdId), "
               "rows as (Select o.ord, o.PrdId, o.PrdName, d.d as day, o.q + ifnull(Sum(d.r - "
               "d.i) over (partition by d.PrdId order by d.d rows between unbounded preceding and "
               "1 preceding), 0) as OpQty, d.r, d.i from opening o join days d on d.PrdId = "
               "o.PrdId union all Select o.ord, o.PrdId, o.PrdName, :fromText, o.q, 0, 0 from "
               "opening o where o.q <> 0 and not exists (Select 1 from days d where d.PrdId = "
               "o.PrdId)) "
               "Insert into StkMntDtPrd (StdId, PrdId, PrdName, DocDate, OpQty, RctQty, IsuQty, "
               "ClStk) Select 0, PrdId, PrdName, day, OpQty, r, i, OpQty + r - i from rows order "
               "by ord, day")
        .arg(rec, iss);
}

// Every code once, its last row in product, date and code order, with the
// opening quantity of the code.
inline QString DirectCodeStockSql() {
    // A row is kept when the next one in the window's order has another code, compared without
    // case, or when there is no next code: from A1, a1, B2 the rows a1 and B2 stay. The window
    // runs on across products, with no partition. Rates are null for kinds outside the list. The
    // outer row_number counts the kept rows alone, so TempId has no gaps where k has.
    return QStringLiteral(
        "With codes as materialized (Select CDId, PrdId, DocId, RetlCode, PurRate, SalRate, "
        "MRPRate, row_number() over w as k, lead(RetlCode) over w as nextCode from c.CDMst where "
        "NewId = :new window w as (order by PrdId, DocDate, RetlCode, CDId)), "
        "q as materialized (Select upper(PrdExt1) as code, Sum(Qty) as qty from y.OpStk where "
        "NewId = :new and OldId = :old and PrdExt1 is not null group by upper(PrdExt1)) "
        "Insert into TempTbl (TempId, PrdEntId, PrdId, BalQty, PurRate, SalRate, MRPRate, "
        "RetlCode) Select row_number() over (order by k), 0, PrdId, ifnull(q.qty, 0), Case when "
        "DocId in (134, 258, 203, 142, 147, 135, 141, 85) then PurRate end, Case when DocId in "
        "(134, 258, 203, 142, 147, 135, 141, 85) then SalRate end, Case when DocId in (134, 258, "
        "203, 142, 147, 135, 141, 85) then MRPRate end, RetlCode from codes left join q on "
        "q.code = upper(codes.RetlCode) where nextCode is null or upper(nextCode) <> "
        "upper(RetlCode) order by k");
}

// The company's products not among those of the year's purchase lines
// (found by their kind): the `not in` list is made once, the products read
// in order along their index. A `not exists` per product instead looks up
// each product's lines, many times slower; a DISTINCT of the purchased
// products first sorts them into one more tree.
inline QString DirectNotPurchasedSql() {
    // The zeros, the null and the '0' are part of the comparison, since these columns are read
    // back too. The inner list must hold no null PrdId: with one in it, not in is true for no
    // product and nothing would be inserted.
    return QStringLiteral(
        "Insert into TempTbl (TempId, PrdEntId, PrdId, BalQty, PurRate, SalRate, MRPRate, "
        "RetlCode) Select row_number() over (order by p.PrdId), 0, p.PrdId, 0, 0, 0, null, '0' "
        "from m.PrdMst p where p.NewId = :new and p.PrdId not in (Select d.PrdId from y.SP s "
        "join y.SPDet d on d.SPId = s.SPId where s.NewId = :new and s.OldId = :old and s.DocId "
        "in (134, 147)) order by p.PrdId");
}

// Works out a net rate per unit for each purchase line: quantity times rate less both discount
// values, times one plus or minus the document's percentages, divided by the quantity. The
// percentages are summed, not compounded. For 10 at 50 with 20 off, a discount rate of 2.5 and a
// tax rate of 12.5, that is 480 times 1.1 divided by 10, or 52.8. A quantity of 0 or less divides
// by 1 instead.
inline QString DirectPurchaseRatesSql() {
    // FirstNet gives each line of a product in one document the net of its first line by SPDetId,
    // while PurRate stays the line's own. The inner join drops products without a purchase line.
    // Some kinds add their register fields to the product text, and a missing field adds an empty
    // text, since joining a null would make the whole text null. The numbering uses the same keys
    // as the final order, so reading by TmpPurRateId restores it.
    return QStringLiteral(
               "With lines as (Select d.PrdId, d.SPId, d.SPDetId, d.SrNo, s.DocDate, s.DocId, "
               "trim(ifnull(s.DocPref, '') || ' ' || ifnull(s.DocNo, '')) as DocNo, d.Rate, "
               "d.RgEntNo, d.RgPgNo, (ifnull(d.Qty, 0) * ifnull(d.Rate, 0) - ifnull(d.Disc1Val, 0) "
               "- ifnull(d.Disc2Val, 0)) * (1 - ifnull(s.DiscRate, 0) / 100 + ifnull(s.STaxRate, "
               "0) / 100 + ifnull(s.AddOthRate, 0) / 100 - ifnull(s.LessOthRate, 0) / 100) / (Case "
               "when ifnull(d.Qty, 0) > 0 then d.Qty else 1 end) as Net from y.SP s join y.SPDet d "
               "on d.SPId = s.SPId where s.NewId = :new and s.OldId = :old and s.DocId in (%1)), "
               "netted as (Select *, first_value(Net) over (partition by SPId, PrdId order by "
               "SPDetId) as FirstNet from lines), "
               "prods as (Select p.PrdId, g.PrdGrpId, p.PrdName || Case when ifnull(p.PrdSpec, "
               "'') <> '' then '   ( ' || p.PrdSpec || ' )' else '' end as txt from m.PrdMst p "
               "join m.PrdGrpMst g on g.PrdGrpId = p.PrdGrpId where p.NewId = :new and g.NewId = "
               ":new) "
               "Insert into TmpPurRate (TmpPurRateId, DocDate, DocNo, PrdId, Product, PurRate, "
               "FinalRate) Select row_number() over (order by p.PrdGrpId, p.PrdId, l.DocDate, "
               "l.SPId, l.SrNo, l.SPDetId), substr(l.DocDate, 1, 10), l.DocNo, p.PrdId, Case when "
               "l.DocId in (13, 113, 115) then p.txt || ' Color : ' || ifnull(l.RgEntNo, '') when "
               "l.DocId in (92, 117, 119) then p.txt || '  : ' || ifnull(l.RgEntNo, '') || '  : ' "
               "|| ifnull(l.RgPgNo, '') else p.txt end, ifnull(l.Rate, 0), l.FirstNet from prods p "
               "join netted l on l.PrdId = p.PrdId order by p.PrdGrpId, p.PrdId, l.DocDate, "
               "l.SPId, l.SrNo, l.SPDetId")
        .arg(QLatin1String(stated_kinds::kPurchases));
}

// Takes for each product its latest rate of type 1 dated before :toNext. Two rates of the same
// date are settled by the higher PrtyWRateId: of 7 and 9, 9 wins. Products without a rate stay in
// the list with zeros. FinalRate carries the sale rate here, while the purchase rates put their
// net rate there.
inline QString DirectPriceListSql() {
    return QStringLiteral(
        "With r as materialized (Select * from (Select PrdId, PurRate, SalRate, MRP, RateA, "
        "RateB, RateC, RateD, RateE, row_number() over (partition by PrdId order by RateDate "
        "desc, PrtyWRateId desc) as k from m.PrtyWRate where RateType = '1' and NewId = :new and "
        "RateDate < :toNext) where k = 1) "
        "Insert into TmpPurRate (TmpPurRateId, DocDate, DocNo, PrdId, Product, PurRate, "
        "FinalRate, MRP, SaleRateA, SaleRateB, SaleRateC, SaleRateD, SaleRateE) Select "
        "row_number() over (order by p.PrdId), :today, '', p.PrdId, p.PrdName, ifnull(r.PurRate, "
        "0), ifnull(r.SalRate, 0), ifnull(r.MRP, 0), ifnull(r.RateA, 0), ifnull(r.RateB, 0), "
        "ifnull(r.RateC, 0), ifnull(r.RateD, 0), ifnull(r.RateE, 0) from m.PrdMst p left join r "
        "on r.PrdId = p.PrdId where p.NewId = :new order by p.PrdId");
}

// A window's construction, which fills its lists.
template <typename Window>
bool BenchWindowOpens(const char* name, int runs) {
    return bench::JudgeAlone(
        QStringLiteral("window %1 opens").arg(QLatin1String(name)), runs,
        [] {
            // The window is also destroyed inside the timed body, so both ends of its life count.
            Window window;
            return true;
        },
        bench::kWindowLimitMs);
}

// Returns early only when the setting up fails. After that each case runs whatever the earlier
// ones gave, and the results are joined at the end.
inline bool BenchStockRateReports(const QString& work, const testing_support::BuiltYear& year,
                                  int runs) {
    const core::WorkingContext& c = core::ctx();
    // The codes of the year's purchases with bar codes, as their saves write them.
    if (testing_support::GiveYearRetailCodes(year) < 0) {
        std::fprintf(stderr, "cannot give the year its retail codes\n");
        return false;
    }
    // DirectCodeStockSql reads CDMst through the name c on this connection, so the attachment has
    // to stand before that statement is prepared.
    if (!db::exec(work, QStringLiteral("ATTACH DATABASE ? AS c"), {c.strCDDb})) {
        std::fprintf(stderr, "cannot attach the codes to the work database\n");
        return false;
    }
    // The main group with the most products, which gives the dated movement the longest product
    // list.
    const qint32 main = stock_ledger_bench::FirstNumber(
        db::cnMst,
        QStringLiteral("Select g.PrdGrpMnId from PrdMst p join PrdGrpMst g on g.PrdGrpId = "
                       "p.PrdGrpId where p.NewId = ? group by g.PrdGrpMnId order by count(*) "
                       "desc limit 1"),
        {c.intNewId});
    std::vector<DatedProduct> products;
    QSqlQuery q;
    // Same order by name and id as ord in DirectDatedMovementSql. The table is read back by rowid,
    // so the order of writing is part of the comparison.
    if (db::select(db::cnMst,
                   QStringLiteral("Select p.PrdId, p.PrdName from PrdMst p join PrdGrpMst g on "
                                  "g.PrdGrpId = p.PrdGrpId where p.NewId = ? and g.PrdGrpMnId = ? "
                                  "order by p.PrdName, p.PrdId"),
                   {c.intNewId, main}, &q))
        while (q.next()) products.push_back({q.value(0).toInt(), q.value(1).toString()});
    QVariantMap values = stock_ledger_bench::PeriodValues(c.dtYrStart, c.dtYrEnd);
    values.insert(QStringLiteral(":main"), main);
    values.insert(QStringLiteral(":today"), platform::vb::StoredDate(core::Today()));

    const bool movementOk = BenchWholeTable(
        work,
        {"date-wise movement, one main group", "StkMntDtPrd", DirectDatedMovementSql(),
         QStringLiteral("Select StdId, PrdId, PrdName, DocDate, OpQty, RctQty, IsuQty, ClStk "
                        "from StkMntDtPrd order by rowid"),
         values, [&] { return RunDatedMovement(c.dtYrStart, c.dtYrEnd, products).ok(); },
         QString::fromLatin1(db::cnWork),
         QStringLiteral("the program adds up each product's running stock in memory as it reads "
                        "the days; one statement sorts the days again for the running sum and "
                        "the rows for the products' name order")},
        runs);
    // Both cases that fill TempTbl are read this way. TempId is among the columns, so the two
    // sides must number the rows alike.
    const QString tempRead = QStringLiteral(
        "Select TempId, PrdEntId, PrdId, BalQty, PurRate, SalRate, MRPRate, RetlCode from "
        "TempTbl order by TempId");
    CodeStockOptions codes;
    codes.list = CodeStockList::AllCodes;
    const bool codesOk = BenchWholeTable(
        work,
        {"code and rate-wise stock, all codes", "TempTbl", DirectCodeStockSql(), tempRead, values,
         [&] { return RunCodeStock(codes).ok(); }, QString::fromLatin1(db::cnWork),
         QStringLiteral("the program compares each code with the next as it "
                        "reads them in order; one statement looks ahead by a "
                        "window over the codes and sorts what it keeps again to "
                        "number it")},
        runs);
    const bool noPurOk = BenchWholeTable(
        work,
        {"products not purchased", "TempTbl", DirectNotPurchasedSql(), tempRead, values,
         [] { return RunProductsNotPurchased().ok(); }, QString::fromLatin1(db::cnWork),
         QStringLiteral("direct: the products not in the year's purchase lines, "
                        "listed in order")},
        runs);
    const QString rateRead = QStringLiteral(
        "Select TmpPurRateId, DocDate, DocNo, PrdId, Product, PurRate, FinalRate, MRP, SaleRateA, "
        "SaleRateB, SaleRateC, SaleRateD, SaleRateE from TmpPurRate order by TmpPurRateId");
    // The statement has no filter by product, so the two sides agree only if 0 asks for every
    // product.
    const bool ratesOk =
        BenchWholeTable(work,
                        {"purchase rates, all lines", "TmpPurRate", DirectPurchaseRatesSql(),
                         rateRead, values, [] { return RunPurchaseRates(0).ok(); }},
                        runs);
    PriceListOptions prices;
    // This date has to agree with :toNext, which bounds the rates in the statement. Both rates are
    // switched on because the statement writes both.
    prices.asOn = c.dtYrEnd;
    prices.purchaseRate = prices.saleRate = true;
    const bool pricesOk = BenchWholeTable(
        work,
        {"price list, all products", "TmpPurRate", DirectPriceListSql(), rateRead, values,
         [&] { return RunPriceList(prices).ok(); }, QString::fromLatin1(db::cnWork),
         QStringLiteral("the program reads every product and its latest rate and "
                        "writes each row, the direct inserts them in one "
                        "statement")},
        runs);
    const bool codeWindowOk = BenchWindowOpens<RptCodeStk>("RptCodeStk", runs);
    const bool rateWindowOk = BenchWindowOpens<rptPrdPurRate>("rptPrdPurRate", runs);
    // Frees the name c, as a second ATTACH under a name still in use fails.
    db::exec(work, QStringLiteral("DETACH DATABASE c"));
    return movementOk && codesOk && noPurOk && ratesOk && pricesOk && codeWindowOk && rateWindowOk;
}

}  // namespace stock_rate_bench
