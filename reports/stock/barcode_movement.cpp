/*
 * Works out stock figures per product, retail code and rate, and stores them as runs in
 * StkBarCodeMov. ComputeBarCodeMov joins separate reads in memory: the chosen products, their
 * codes with rates, and the quantities by product and code. A code must pass KeepsCode before
 * SwitchedFigures turns its quantities into one row per rate. RunBarCodeMov finishes that
 * computation before it asks for the old run to be replaced, so a failed read leaves the old run
 * alone. ReadBarCodeMovRun loads stored rows through the same column list that InsertRows writes
 * with.
 */
#include "reports/stock/barcode_movement.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <set>

#include "core/context.h"
#include "core/report_runs.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/retail_stock.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

constexpr core::WorkTable kStkBarCodeMovTable{"StkBarCodeMov", "StkBrId"};

// Indexed by BarCodeFigure, so the entries must stand in the order of that enum; a swap would let
// one column's switch hide another column's figure.
constexpr std::array<StkColumn, BarCodeFigureCount> kSwitchOfFigure = {
    ColOpening,     ColPurchase, ColSalesRet, ColExcess,  ColReceived, ColSales,
    ColPurchaseRet, ColShortage, ColIssued,   ColBalance, ColStkValue};

// The run id comes first, then six describing columns, then the eleven figures in enum order.
// InsertRows binds and ReadBarCodeMovRun reads by position, so a column added here shifts the
// indexes in both.
constexpr const char* kColumns =
    "StkBrId, PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, Rate, Opening, Purchase, SalesRet, "
    "Excess, Received, Sales, PurchaseRet, Shortage, Issued, Balance, StkValue";

const char* RateColumn(BarCodeRateBasis basis) {
    switch (basis) {
        case BarCodeRateBasis::Mrp:
            return "MRPRate";
        case BarCodeRateBasis::SalesRate:
            return "SalRate";
        case BarCodeRateBasis::LandingRate:
        case BarCodeRateBasis::PurchaseRate:
            break;
    }
    return "PurRate";
}

// The codes of each product (distinct without regard to case, blanks kept)
// and the distinct rates of each code, by the code trimmed.
struct ProductCodes {
    std::map<QString, QString> codes;           // by the code in upper case: as stored
    std::map<QString, std::set<double>> rates;  // by the trimmed code in upper case
};

db::Result ReadCodes(BarCodeRateBasis basis, QHash<qint32, ProductCodes>* codes) {
    db::RowStatement read(
        db::cnCD, QStringLiteral("Select PrdId, RetlCode, %1 from CDMst where NewId = ? and "
                                 "RetlCode is not null order by CDId")
                      .arg(QLatin1String(RateColumn(basis))));
    if (!read.prepared()) return read.prepared();
    if (db::Result ran = read.run({core::ctx().intNewId}); !ran) return ran;
    for (; read.hasRow(); read.next()) {
        ProductCodes& product = (*codes)[qint32(read.number(0))];
        const QString code = read.text(1);
        // emplace keeps the first spelling in CDId order: after "ab1", a later "AB1" adds no code.
        // "AB1" and "AB1 " stay two codes here but share one set of rates below, since both trim
        // to AB1.
        product.codes.emplace(code.toUpper(), code);
        product.rates[code.trimmed().toUpper()].insert(read.number(2));
    }
    return read.stepped();
}

// The figures of a code as the switches keep them.
std::array<std::optional<double>, BarCodeFigureCount> SwitchedFigures(
    const BarCodeMovOptions& o, const StkColSwitches& switches, const RetlStkFigures& kinds,
    double rate) {
    std::array<double, BarCodeFigureCount> all{};
    // Copies by position, so the figures up to the balance must have the same order in
    // BarCodeFigure as in RetlStkFigures.
    for (int f = FigOpening; f <= FigBalance; ++f) all[f] = kinds[f];
    // Without chosen kinds the column shows 0, but the balance is not worked out again: it stays
    // as read and is what the value is taken from, for example a balance of 5 at rate 12 gives 60.
    if (o.recTypes.isEmpty()) all[FigReceived] = 0;
    if (o.issTypes.isEmpty()) all[FigIssued] = 0;
    all[FigStkValue] = all[FigBalance] * rate;
    std::array<std::optional<double>, BarCodeFigureCount> kept{};
    for (int f = 0; f < BarCodeFigureCount; ++f)
        if (f == FigBalance || switches.isOn(kSwitchOfFigure[f])) kept[f] = all[f];
    return kept;
}

// Judges a code once for all its rates. The Retl kinds count from 1, hence the - 1. Receipts or
// issues with an empty kinds list count as 0, as in SwitchedFigures, so the movement filter sees
// the same quantities as the row.
bool KeepsCode(const BarCodeMovOptions& o, const RetlStkFigures& kinds) {
    const double balance = kinds[RetlBalance - 1];
    if (!KeepsClosingStock(o.closing, o.comparison, o.filterQty, balance)) return false;
    const double received = o.recTypes.isEmpty() ? 0 : kinds[RetlReceived - 1];
    const double issued = o.issTypes.isEmpty() ? 0 : kinds[RetlIssued - 1];
    return KeepsMovement(o.movement, received + issued);
}

db::Result InsertRows(qint32 runId, const std::vector<BarCodeMovRow>& rows) {
    if (rows.empty()) return {};
    db::RowStatement insert(db::cnWork,
                            QStringLiteral("Insert into StkBarCodeMov (%1) values (%2)")
                                .arg(QLatin1String(kColumns),
                                     QStringList(18, QStringLiteral("?")).join(QLatin1Char(','))));
    if (!insert.prepared()) return insert.prepared();
    for (const BarCodeMovRow& r : rows) {
        // These seven values and the eleven figures added below must match the 18 placeholders of
        // the statement.
        QVariantList values{runId, r.prdId, r.prdName, r.prdCode, r.prdSubGrp, r.prdMnGrp, r.rate};
        for (const std::optional<double>& figure : r.figures)
            values << (figure ? QVariant(*figure) : QVariant());
        if (db::Result added = insert.run(values); !added) return added;
    }
    return {};
}

}  // namespace

StkColumn SwitchOfFigure(BarCodeFigure figure) {
    return kSwitchOfFigure[figure];
}

db::Result ComputeBarCodeMov(const BarCodeMovOptions& o, const StkColSwitches& switches,
                             std::vector<BarCodeMovRow>* rows) {
    rows->clear();
    // The keys first, so that the products step while the year's bills are
    // read, the longest part; their names and codes after.
    std::vector<qint32> ids;
    if (db::Result r = ReadRunProductIds(o.subGroupIds, o.sourceActId, &ids); !r) return r;
    // Without products there is nothing to match, so the long read is skipped and the run succeeds
    // with no rows.
    if (ids.empty()) return {};
    core::ProgressSteps steps(o.progress, int(ids.size()));
    core::SpreadSteps spread(steps, int(ids.size()));
    QHash<RetlCodeKey, RetlStkFigures> quantities;
    if (db::Result r = ReadRetlStkFigures(o.startDate, o.endDate, &quantities,
                                          [&](int done, int all) { spread.Reached(done, all); });
        !r)
        return r;
    spread.ReachedAll();
    std::vector<RunProduct> products;
    if (db::Result r = ReadRunProducts(o.subGroupIds, o.sourceActId, 0, &products); !r) return r;
    QHash<qint32, ProductCodes> codes;
    if (db::Result r = ReadCodes(o.codeBasis, &codes); !r) return r;
    for (const RunProduct& p : products) {
        const auto found = codes.constFind(p.prdId);
        if (found == codes.constEnd()) continue;
        for (const auto& [upper, code] : found->codes) {
            // Looked up by the code as stored, blanks included, unlike the rates. A code without
            // quantities gets default figures instead of being skipped; the filters then decide
            // whether it is shown.
            const RetlStkFigures kinds = quantities.value(KeyOfCode(p.prdId, code));
            if (!KeepsCode(o, kinds)) continue;
            const auto rates = found->rates.find(code.trimmed().toUpper());
            if (rates == found->rates.end()) continue;
            // The quantities belong to the code, not to a rate, so they repeat on each row: a
            // balance of 5 with rates 10 and 12 gives two rows, both with balance 5, valued 50 and
            // 60.
            for (double rate : rates->second)
                rows->push_back({p.prdId, p.name, code.trimmed(), p.subGroup, p.mainGroup, rate,
                                 SwitchedFigures(o, switches, kinds, rate)});
        }
    }
    return {};
}

qint32 RunBarCodeMov(const BarCodeMovOptions& options, const StkColSwitches& switches,
                     qint32 oldRunId, db::Result* result) {
    std::vector<BarCodeMovRow> rows;
    if (db::Result computed = ComputeBarCodeMov(options, switches, &rows); !computed) {
        db::passOn(result, computed);
        return 0;
    }
    return core::ReplaceRun(
        db::cnWork, kStkBarCodeMovTable, oldRunId,
        [&rows](qint32 runId) { return InsertRows(runId, rows); }, result);
}

db::Result ReadBarCodeMovRun(qint32 runId, std::vector<BarCodeMovRow>* rows) {
    rows->clear();
    db::RowStatement select(
        db::cnWork, QStringLiteral("Select %1 from StkBarCodeMov where StkBrId = ? Order by "
                                   "PrdMnGrp, PrdSubGrp, PrdName, PrdCode, Rate")
                        .arg(QLatin1String(kColumns)));
    if (!select.prepared()) return select.prepared();
    if (db::Result ran = select.run({runId}); !ran) return ran;
    for (; select.hasRow(); select.next()) {
        // Column 0 is the run id the caller already has, so the fields start at 1 and the figures
        // at 7. A Null figure leaves its entry empty, which keeps it apart from a stored 0.
        BarCodeMovRow row{static_cast<qint32>(select.number(1)),
                          select.text(2),
                          select.text(3),
                          select.text(4),
                          select.text(5),
                          select.number(6),
                          {}};
        for (int f = 0; f < BarCodeFigureCount; ++f)
            if (!select.isNull(7 + f)) row.figures[f] = select.number(7 + f);
        rows->push_back(std::move(row));
    }
    return select.stepped();
}

db::Result DeleteBarCodeMovRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, kStkBarCodeMovTable, runId);
}

}  // namespace reports::stock
