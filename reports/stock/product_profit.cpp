#include "reports/stock/product_profit.h"

#include <QHash>
#include <QPair>
#include <QSqlQuery>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "reports/stock/ledger_sources.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/stock_ledger.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;
using core::PerProduct;

namespace {

// The landed rate of each sale document's line of a product, by the stock
// document it moved (SF1Id) and the product.
using LineRates = QHash<QPair<qint32, qint32>, double>;

struct ProfitSources {
    std::vector<RunProduct> products;
    QHash<qint32, core::StockParts> opening;
    QHash<qint32, OpeningRow> openingRows;
    QHash<qint32, std::vector<StockLine>> lines;
    QHash<qint32, QString> partyNames, directions;
    std::vector<PerProduct> rates;  // the opening rate, or the unit cost
    LineRates saleRates;
};

// The landed rate of the sale lines of the period, each found through the
// link from its document to the stock document it wrote.
db::Result ReadSaleLineRates(const PrdPrftOptions& o, LineRates* rates) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral(
                "Select f1.SF1Id, d.PrdId, d.Qty, d.Rate, d.MRPRate, d.Disc1Val, d.Disc2Val, "
                "d.Disc1Rate, d.Disc2Rate, d.ExRate, s.DiscRate, s.STaxRate, s.AddOthRate, "
                "s.LessOthRate, s.TOTRate from SF1 f1 join MdlsDefM m on m.EngnId = 2 and "
                "m.MdlId = 2 and m.EngnFrTrnId = f1.SF1Id join SP s on s.SPId = m.MdlFrTrnId "
                "join SPDet d on d.SPId = s.SPId where f1.NewId = ? and f1.OldId = ? and "
                "f1.DocDate >= ? and f1.DocDate < ? order by d.SPDetId"),
            {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(o.startDate),
             platform::vb::StoredDate(o.endDate.addDays(1))},
            &query);
        !read)
        return read;
    while (query.next()) {
        auto v = [&query](int i) { return query.value(i).toDouble(); };
        const core::DocLine line{v(2), v(3),  v(4),  v(5),  v(6),  v(7), v(8),
                                 v(9), v(10), v(11), v(12), v(13), v(14)};
        rates->insert({query.value(0).toInt(), query.value(1).toInt()}, core::LandRateOf(line));
    }
    return {};
}

// The opening row's rate: the opening-stock rate at the year's first day,
// else the last purchase rate up to the start date; the unit cost of a sale
// by the basis as at the end date. Each falls back on the rate of the
// product's first opening-stock row of the year.
db::Result ReadRates(const PrdPrftOptions& o, const core::ProductSet& set, ProfitSources* s) {
    const bool sales = o.kind == ProfitKind::AsPerSales;
    if (sales || o.startDate != ctx().dtYrStart) {
        core::RateReader reader(db::cnMst, db::cnYear, sales ? o.endDate : o.startDate, set);
        s->rates.emplace_back();
        PerProduct* rates = &s->rates.back();
        const bool read = !sales || o.basis == CostBasis::LastPurchase
                              ? reader.lastDocumentRate(kPurchaseKinds, false, rates)
                          : o.basis == CostBasis::MasterPurchase
                              ? reader.masterRate(false, rates)
                              : reader.landedRate(kPurchaseKinds, rates);
        if (!read) return reader.error();
    }
    PerProduct opening;
    for (auto it = s->openingRows.begin(); it != s->openingRows.end(); ++it)
        opening.insert(it.key(), it->rate);
    s->rates.push_back(std::move(opening));
    return {};
}

db::Result ReadSources(const PrdPrftOptions& o, ProfitSources* s) {
    if (db::Result read = ReadRunProducts(o.subGroupIds, 0, 0, &s->products);
        !read || s->products.empty())
        return read;
    std::vector<qint32> ids;
    for (const RunProduct& p : s->products) ids.push_back(p.prdId);
    const core::ProductSet set = ProductSetOf(ids);
    db::Result r =
        core::ReadQuantities(db::cnYear, o.startDate, QStringLiteral("OP"), set, &s->opening);
    if (r) r = ReadOpeningRows(set, &s->openingRows);
    if (r) r = ReadStockLines({o.startDate, o.endDate, 0}, set, &s->lines, &s->partyNames);
    if (r) r = ReadPartyNames(&s->partyNames);
    if (r) r = ReadDirections(&s->directions);
    if (r && o.kind == ProfitKind::AsPerSales) r = ReadSaleLineRates(o, &s->saleRates);
    if (r) r = ReadRates(o, set, s);
    return r;
}

PrdPrftRow ProductRow(const RunProduct& p, double opQty) {
    PrdPrftRow row;
    row.prdId = p.prdId;
    row.prdName = p.name;
    row.prdSubGrp = p.subGroup;
    row.prdMnGrp = p.mainGroup;
    row.unit = p.unit;
    row.opQty = opQty;
    return row;
}

void SetLine(const StockLine& line, const QString& type, const ProfitSources& s, PrdPrftRow* row) {
    row->docDate = line.date;
    row->docNo = line.docNo;
    row->docType = type;
    row->partyName = s.partyNames.value(line.partyId);
    row->rate = line.rate;
    row->trnId = line.sf1Id;
    row->docId = line.docId;
    row->docUnitId = line.unitId;
}

void AddAllTransactions(const PrdPrftOptions& o, const RunProduct& p, const ProfitSources& s,
                        std::vector<PrdPrftRow>* rows) {
    const double opQty = s.opening.value(p.prdId).quantity();
    if (opQty != 0) {
        PrdPrftRow row = ProductRow(p, opQty);
        const OpeningRow op = s.openingRows.value(p.prdId);
        row.docDate = o.startDate;
        row.docType = QStringLiteral("OPST");
        row.partyName = QStringLiteral("Opening Stock");
        row.rctQty = 0.0;
        row.isuQty = 0.0;
        row.clStk = opQty;
        row.rate = FirstRate(s.rates, p.prdId);
        row.profit = -(opQty * row.rate);
        row.trnId = -1;
        row.docId = op.docId;
        row.docUnitId = op.unitId;
        rows->push_back(std::move(row));
    }
    double balance = opQty;
    for (const StockLine& line : s.lines.value(p.prdId)) {
        const QString type = core::GetDocType(line.docId);
        if (type != QLatin1String("PURC") && type != QLatin1String("SALE")) continue;
        PrdPrftRow row = ProductRow(p, opQty);
        SetLine(line, type, s, &row);
        const QString direction = s.directions.value(line.docId);
        if (direction == QLatin1String("IN") || direction == QLatin1String("OUT")) {
            const bool in = direction == QLatin1String("IN");
            balance += in ? line.qty : -line.qty;
            row.rctQty = in ? line.qty : 0.0;
            row.isuQty = in ? 0.0 : line.qty;
            row.clStk = balance;
            row.profit = (in ? -1 : 1) * line.qty * line.rate;
        }
        rows->push_back(std::move(row));
    }
}

void AddSales(const RunProduct& p, const ProfitSources& s, std::vector<PrdPrftRow>* rows) {
    const double opQty = s.opening.value(p.prdId).quantity();
    const double cost = FirstRate(s.rates, p.prdId);
    double balance = opQty;
    for (const StockLine& line : s.lines.value(p.prdId)) {
        const QString type = core::GetDocType(line.docId);
        if (type != QLatin1String("SALE")) continue;
        PrdPrftRow row = ProductRow(p, opQty);
        SetLine(line, type, s, &row);
        // The sale's own landed rate; a stock line without its document's
        // line has no discount or charge to apply.
        row.rate = s.saleRates.value({line.sf1Id, p.prdId}, line.rate);
        balance -= line.qty;
        row.rctQty = line.qty;
        row.isuQty = line.qty;
        row.clStk = balance;
        row.profit = cost;
        rows->push_back(std::move(row));
    }
}

db::Result InsertPrdPrftRows(qint32 runId, const std::vector<PrdPrftRow>& rows) {
    if (rows.empty()) return {};
    QSqlQuery last;
    if (db::Result read = db::select(
            db::cnWork, QStringLiteral("Select coalesce(Max(TempId), 0) from PrdPrft"), {}, &last);
        !read)
        return read;
    qint32 tempId = last.next() ? last.value(0).toInt() : 0;
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into PrdPrft (PrdPrftId, TempId, PrdId, PrdName, PrdSubGrp, "
                       "PrdMnGrp, DocDate, DocNo, DocType, PartyName, OpQty, RctQty, IsuQty, "
                       "ClStk, Rate, Profit, TrnId, DocId, MdlId, DocUnitId, Unit) values (?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const PrdPrftRow& r : rows)
        if (db::Result added = insert.run({runId,
                                           ++tempId,
                                           r.prdId,
                                           r.prdName,
                                           r.prdSubGrp,
                                           r.prdMnGrp,
                                           platform::vb::StoredDate(r.docDate),
                                           r.docNo,
                                           r.docType,
                                           r.partyName,
                                           r.opQty,
                                           r.rctQty,
                                           r.isuQty,
                                           r.clStk,
                                           r.rate,
                                           r.profit,
                                           r.trnId,
                                           r.docId,
                                           r.docUnitId,
                                           r.unit});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ComputePrdPrft(const PrdPrftOptions& o, std::vector<PrdPrftRow>* rows) {
    rows->clear();
    if (o.subGroupIds.empty()) return {};
    ProfitSources s;
    if (db::Result read = ReadSources(o, &s); !read) return read;
    for (const RunProduct& p : s.products) {
        if (o.kind == ProfitKind::AsPerSales)
            AddSales(p, s, rows);
        else
            AddAllTransactions(o, p, s, rows);
    }
    return {};
}

qint32 RunPrdPrft(const PrdPrftOptions& options, qint32 oldRunId, db::Result* result) {
    std::vector<PrdPrftRow> rows;
    if (db::Result computed = ComputePrdPrft(options, &rows); !computed) {
        db::passOn(result, computed);
        return 0;
    }
    return core::ReplaceRun(
        db::cnWork, kPrdPrftTable, oldRunId,
        [&rows](qint32 runId) { return InsertPrdPrftRows(runId, rows); }, result);
}

db::Result DeletePrdPrftRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, kPrdPrftTable, runId);
}

db::Result ReadPrdPrftRun(qint32 runId, std::vector<PrdPrftRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnWork,
            QStringLiteral("Select PrdId, PrdName, PrdSubGrp, PrdMnGrp, Unit, DocDate, DocNo, "
                           "DocType, PartyName, OpQty, RctQty, IsuQty, ClStk, Rate, Profit, TrnId, "
                           "DocId, DocUnitId from PrdPrft where PrdPrftId = ? order by PrdMnGrp, "
                           "PrdSubGrp, PrdName, TempId"),
            {runId}, &query);
        !read)
        return read;
    while (query.next()) {
        auto text = [&query](int i) { return query.value(i).toString(); };
        PrdPrftRow r;
        r.prdId = query.value(0).toInt();
        r.prdName = text(1);
        r.prdSubGrp = text(2);
        r.prdMnGrp = text(3);
        r.unit = text(4);
        r.docDate = platform::vb::ParseStoredDate(text(5)).date();
        r.docNo = text(6);
        r.docType = text(7);
        r.partyName = text(8);
        r.opQty = query.value(9).toDouble();
        r.rctQty = query.value(10);
        r.isuQty = query.value(11);
        r.clStk = query.value(12);
        r.rate = query.value(13).toDouble();
        r.profit = query.value(14).toDouble();
        r.trnId = query.value(15).toInt();
        r.docId = query.value(16).toInt();
        r.docUnitId = query.value(17).toInt();
        rows->push_back(std::move(r));
    }
    return {};
}

platform::reports::ReportRun PrdPrftReportRun(qint32 runId, ProfitKind kind, const QDate& startDate,
                                              const QDate& endDate, bool toFile) {
    platform::reports::ReportRun run = LedgerReportRun(
        kind == ProfitKind::AsPerSales ? QStringLiteral("RptPrdPrftSale.rpt")
                                       : QStringLiteral("RptPrdPrftAll.rpt"),
        QStringLiteral("PrdWsePrft.doc"), startDate, endDate,
        toFile ? platform::reports::Destination::File : platform::reports::Destination::Window);
    run.selectionFormula = QStringLiteral("{PrdPrft.PrdPrftId} = ") + QString::number(runId);
    run.dataFiles.insert(0, ctx().strWorkDb);
    for (int i = 1; i <= 3; ++i) run.dataFiles.insert(i, ctx().strMstDb);
    run.windowTitle = QStringLiteral("Product Wise Profit");
    return run;
}

}  // namespace reports::stock
