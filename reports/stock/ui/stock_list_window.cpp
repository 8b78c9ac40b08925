#include "reports/stock/ui/stock_list_window.h"

#include <QColor>

namespace reports::stock {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);
const QColor kBlack(0, 0, 0);

std::vector<int> Range(int from, int to) {
    std::vector<int> columns;
    for (int c = from; c <= to; ++c) columns.push_back(c);
    return columns;
}

std::vector<platform::ui::CellStyle> StylesOf(LineKind kind, int firstFigure, int lastFigure) {
    switch (kind) {
        case LineKind::MainHeader:
            return {{{0}, true, kBlue}};
        case LineKind::SubHeader:
            return {{{0}, true, kMagenta}};
        case LineKind::SubTotal:
            return {{{0}, true, kMagenta}, {Range(firstFigure, lastFigure), true, kMagenta}};
        case LineKind::MainTotal:
            return {{{0}, true, kBlue}, {Range(firstFigure, lastFigure), true, kBlue}};
        case LineKind::GrandTotal:
            return {{{0}, true, kBlack}, {Range(firstFigure, lastFigure), true, kBlack}};
        case LineKind::Product:
        case LineKind::Blank:
            return {};
    }
    return {};
}

}  // namespace

void StockListWindow::ShowLines(const std::vector<ListLine>& lines, int firstFigure,
                                int lastFigure) {
    ClearRows();
    for (const ListLine& line : lines)
        AppendRow(line.cells, StylesOf(line.kind, firstFigure, lastFigure));
}

}  // namespace reports::stock
