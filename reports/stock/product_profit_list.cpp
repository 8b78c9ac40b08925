/*
 * Turns the rows of a profit run into display lines, with headers and totals for main group, sub
 * group and product. PrdPrftLines makes one pass, comparing each row with the next to see which
 * levels end, and the same flags then open the headers of the following row. It relies on the
 * order ReadPrdPrftRun gives; rows sorted otherwise would split a group into several.
 */
#include "reports/stock/product_profit_list.h"

#include "core/formatting.h"
#include "reports/stock/list_cells.h"
#include "reports/stock/stock_ledger_list.h"

namespace reports::stock {

namespace {

// Fills a cell for each column up front, so that callers can set cells by column index and leave
// the rest blank.
ProfitLine Line(ProfitLineKind kind, const QString& particulars = kBlankCell) {
    ProfitLine line{kind, QStringList()};
    for (int c = 0; c < PftColumnCount; ++c) line.cells << kBlankCell;
    line.cells[PftParticulars] = particulars;
    return line;
}

struct ProfitTotals {
    double rct = 0, isu = 0, profit = 0;
};

ProfitLine TotalLine(ProfitLineKind kind, const QString& caption, const ProfitTotals& t) {
    ProfitLine line = Line(kind, caption);
    line.cells[PftRecQty] = core::FmtAmt(t.rct);
    line.cells[PftIsuQty] = core::FmtAmt(t.isu);
    line.cells[PftProfit] = core::FmtAmt(t.profit);
    return line;
}

// What a row adds to the profit: its signed value, or for a sale as per
// sales its quantity times the sale rate less the cost.
double ProfitOf(const PrdPrftRow& r, ProfitKind kind) {
    if (kind == ProfitKind::AllTransactions) return r.profit;
    // A sale of 3 at 50 with a unit cost of 40 gives 150 - 120 = 30; the quantity is taken from
    // both sides because AddSales stores it in both.
    return r.isuQty.toDouble() * r.rate - r.rctQty.toDouble() * r.profit;
}

ProfitLine RowLine(const PrdPrftRow& r, ProfitKind kind, double shownProfit) {
    ProfitLine line = Line(ProfitLineKind::Row, r.partyName.trimmed());
    const bool all = kind == ProfitKind::AllTransactions;
    const bool opening = r.docType.trimmed().toUpper() == QLatin1String("OPST");
    const double isu = r.isuQty.toDouble();
    // For all transactions the rate stands on one side, under issues when there is an issue
    // quantity and else under receipts. By sales both sides are filled, with the cost under
    // receipts and the sale rate under issues.
    const double recRate = all ? (isu == 0 ? r.rate : 0) : r.profit;
    const double isuRate = all ? (isu == 0 ? 0 : r.rate) : r.rate;
    line.cells[PftDate] = r.docDate.toString(QStringLiteral("dd-MM-yyyy"));
    line.cells[PftDocNo] = r.docNo;
    line.cells[PftType] = r.docType;
    line.cells[PftRecQty] = PositiveAmount(all && opening ? r.opQty : r.rctQty.toDouble());
    line.cells[PftRecRate] = PositiveAmount(recRate);
    line.cells[PftIsuQty] = PositiveAmount(isu);
    line.cells[PftIsuRate] = PositiveAmount(isuRate);
    // A Null closing stock leaves the cell blank, while a stock of 0 is shown as a figure.
    line.cells[PftBalQty] = r.clStk.isNull() ? kBlankCell : core::FmtAmt(r.clStk.toDouble());
    line.cells[PftProfit] = core::FmtAmt(shownProfit);
    line.cells[PftTrnId] = QString::number(r.trnId);
    line.cells[PftDocId] = QString::number(r.docId);
    line.cells[PftMdlId] = QStringLiteral("0");
    return line;
}

}  // namespace

QString PrdPrftHeading(const QDate& startDate, const QDate& endDate) {
    return StkLdgHeading({0, startDate, endDate});
}

std::vector<ProfitLine> PrdPrftLines(const std::vector<PrdPrftRow>& rows, ProfitKind kind,
                                     double* totalProfit) {
    std::vector<ProfitLine> lines;
    // All true at the start, so that the first row opens its three headers; the test on i keeps a
    // blank line from the top.
    bool newMain = true, newSub = true, newProduct = true;
    ProfitTotals product, sub, main;
    double total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrdPrftRow& r = rows[i];
        if ((newMain || newSub || newProduct) && i > 0)
            lines.push_back(Line(ProfitLineKind::Blank));
        if (newMain) lines.push_back(Line(ProfitLineKind::MainHeader, r.prdMnGrp.trimmed()));
        if (newSub) lines.push_back(Line(ProfitLineKind::SubHeader, r.prdSubGrp.trimmed()));
        if (newProduct) lines.push_back(Line(ProfitLineKind::ProductHeader, r.prdName.trimmed()));
        const double profit = ProfitOf(r, kind);
        product.profit += profit;
        total += profit;
        // All transactions show the product's profit so far: rows of -200 and 150 show -200 and
        // -50. By sales each row shows its own.
        lines.push_back(
            RowLine(r, kind, kind == ProfitKind::AllTransactions ? product.profit : profit));
        // Quantities go to the three levels row by row, but profit only to the product; it moves
        // up when the product closes, which must happen before product is reset.
        for (ProfitTotals* t : {&product, &sub, &main}) {
            t->rct += r.rctQty.toDouble();
            t->isu += r.isuQty.toDouble();
        }
        const PrdPrftRow* next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        // On the last row next is null, which sets newMain and through it the other two, so the
        // tests after each "or" never read through the null pointer. A change at an outer level
        // also ends the inner ones, even when their names or ids match.
        newMain = !next || !SameGroupName(next->prdMnGrp, r.prdMnGrp);
        newSub = newMain || !SameGroupName(next->prdSubGrp, r.prdSubGrp);
        newProduct = newSub || next->prdId != r.prdId;
        if (newProduct) {
            sub.profit += product.profit;
            main.profit += product.profit;
            lines.push_back(
                TotalLine(ProfitLineKind::ProductTotal, QStringLiteral("Product Total"), product));
            product = {};
        }
        if (newSub) {
            lines.push_back(
                TotalLine(ProfitLineKind::SubTotal, QStringLiteral("Sub Group Total"), sub));
            sub = {};
        }
        if (newMain) {
            lines.push_back(
                TotalLine(ProfitLineKind::MainTotal, QStringLiteral("Main Group Total"), main));
            main = {};
        }
    }
    // Added for an empty run too, which then shows a blank line and a total of 0.
    lines.push_back(Line(ProfitLineKind::Blank));
    ProfitLine closing = Line(ProfitLineKind::TotalProfit, QStringLiteral(" Total Profit"));
    closing.cells[PftProfit] = core::FmtAmt(total);
    lines.push_back(std::move(closing));
    if (totalProfit) *totalProfit = total;
    return lines;
}

}  // namespace reports::stock
