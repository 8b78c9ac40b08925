/*
 * Shows a product-wise profit run as a coloured list. The constructor takes the columns of the
 * stock ledger list and adds a profit column. PopLedger adapts the columns to the kind of profit,
 * reads the run, has PrdPrftLines turn the rows into lines, and appends each line with the styles
 * StylesOf gives for its kind.
 */
#include "reports/stock/ui/LVWPrdPrft.h"

#include <QLabel>
#include <QTreeWidget>

#include "reports/stock/product_profit_list.h"
#include "reports/stock/ui/LVWStkLdg.h"
#include "reports/stock/ui/list_colours.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// The total matters for the TotalProfit line only, which has two styles, one for the label and one
// for the figure: -12.5 is red, while 0 and above are green. Blank and Row lines get no style.
std::vector<platform::ui::CellStyle> StylesOf(ProfitLineKind kind, double totalProfit) {
    const std::vector<int> totals{PftParticulars, PftRecQty, PftIsuQty, PftProfit};
    switch (kind) {
        case ProfitLineKind::MainHeader:
            return {{{PftParticulars}, true, QColor()}};
        case ProfitLineKind::SubHeader:
            return {{{PftDate, PftParticulars}, true, kListMagenta}};
        case ProfitLineKind::ProductHeader:
            return {{{PftParticulars}, false, kListBlue}};
        case ProfitLineKind::ProductTotal:
            return {{totals, false, kListBlue}};
        case ProfitLineKind::SubTotal:
            return {{totals, true, kListMagenta}};
        case ProfitLineKind::MainTotal:
            return {{totals, true, QColor()}};
        case ProfitLineKind::TotalProfit:
            return {{{PftParticulars}, true, kListBlack},
                    {{PftProfit}, true, totalProfit < 0 ? kRed : kGreen}};
        case ProfitLineKind::Blank:
        case ProfitLineKind::Row:
            return {};
    }
    return {};
}

}  // namespace

LVWPrdPrft::LVWPrdPrft(QWidget* parent)
    : ReportListWindow(QStringLiteral("LVWPrdPrft"), QStringLiteral("Ledger"), 11880, 7200,
                       parent) {
    std::vector<platform::ui::ListColumn> columns = LedgerListColumns();
    // Inserting at PftProfit moves the ledger columns from that place on one to the right. The Pft
    // indices must describe the shifted order, as the styles and widths address columns by them.
    columns.insert(columns.begin() + PftProfit, {QStringLiteral("Profit"), 1500, true});
    SetColumns(columns);
}

void LVWPrdPrft::PopLedger(qint32 runId, ProfitKind kind, const QDate& startDate,
                           const QDate& endDate) {
    if (kind == ProfitKind::AsPerSales) {
        // A width of 0 hides a column but keeps its index, so the cells of each line still fall
        // under the right headings.
        SetColumnWidth(PftRecQty, 0);
        SetColumnWidth(PftBalQty, 0);
        lvwLedger->headerItem()->setText(PftRecRate, QStringLiteral("Pur Rate"));
    }
    lblHdng->setText(PrdPrftHeading(startDate, endDate));
    // Cleared before the read, so a failed read does not leave an earlier run under the new
    // heading.
    ClearRows();
    std::vector<PrdPrftRow> rows;
    if (platform::db::Result read = ReadPrdPrftRun(runId, &rows); !read) {
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
        return;
    }
    double total = 0;
    // All lines are built before the first is appended, so the total is complete when the colour
    // of the total profit line is chosen.
    const std::vector<ProfitLine> lines = PrdPrftLines(rows, kind, &total);
    for (const ProfitLine& line : lines) AppendRow(line.cells, StylesOf(line.kind, total));
}

}  // namespace reports::stock
