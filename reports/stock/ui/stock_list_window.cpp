/*
 * Shows a run's grouped lines by turning each line's kind into cell styles and appending the row
 * with them. Headers style column 0 alone, totals also their figure columns, and product and blank
 * lines stay plain.
 */
#include "reports/stock/ui/stock_list_window.h"

#include "reports/stock/ui/list_colours.h"

namespace reports::stock {

namespace {

// Both ends are included: 3 to 5 gives 3, 4, 5, and a from above to gives no columns.
std::vector<int> Range(int from, int to) {
    std::vector<int> columns;
    for (int c = from; c <= to; ++c) columns.push_back(c);
    return columns;
}

// Each style holds its columns, the bold flag and the colour.
std::vector<platform::ui::CellStyle> StylesOf(LineKind kind, int firstFigure, int lastFigure) {
    switch (kind) {
        case LineKind::MainHeader:
            return {{{0}, true, kListBlue}};
        case LineKind::SubHeader:
            return {{{0}, true, kListMagenta}};
        case LineKind::SubTotal:
            return {{{0}, true, kListMagenta},
                    {Range(firstFigure, lastFigure), true, kListMagenta}};
        case LineKind::MainTotal:
            return {{{0}, true, kListBlue}, {Range(firstFigure, lastFigure), true, kListBlue}};
        case LineKind::GrandTotal:
            return {{{0}, true, kListBlack}, {Range(firstFigure, lastFigure), true, kListBlack}};
        case LineKind::Product:
        case LineKind::Blank:
            return {};
    }
    return {};
}

}  // namespace

void StockListWindow::ShowLines(const std::vector<ListLine>& lines, int firstFigure,
                                int lastFigure) {
    // Cleared first, so a repeated call replaces the list instead of adding to it.
    ClearRows();
    for (const ListLine& line : lines)
        AppendRow(line.cells, StylesOf(line.kind, firstFigure, lastFigure));
}

}  // namespace reports::stock
