#pragma once
// The figure columns of the bar-code-wise stock movement, in the order the
// list window and both printouts show them, with what each output needs of
// them. A column shows when its switch is on, the balance always; without a
// switch row no column shows at all.

#include <vector>

#include "reports/stock/barcode_movement.h"
#include "reports/stock/column_switches.h"
#include "reports/stock/grouped_lines.h"

namespace reports::stock {

struct BarCodeColumn {
    StkColumn switchedBy;
    int figure;  // a BarCodeFigure, or kRateFigure for the row's rate
    const char* listCaption;
    int listWidth;  // twips
    const char* textHeading;
    int textWidth;    // characters
    int windowWidth;  // twips
    int windowStep;   // twips to the next column
};
inline constexpr int kRateFigure = -1;

std::vector<BarCodeColumn> BarCodeColumns(const StkColSwitches& switches);

// The row's value under the column.
double ColumnValue(const BarCodeMovRow& row, const BarCodeColumn& column);

// The lines of a run in group order: cells name, code, the columns' figures
// and the product id. A product row whose name is the previous product
// row's shows the blank name; the others show prefix and the name.
// Total lines carry their figures as sums too.
struct BarCodeNames {
    QString prefix;
    QString blank;
};
std::vector<ListLine> BarCodeLines(const std::vector<BarCodeMovRow>& rows,
                                   const std::vector<BarCodeColumn>& columns,
                                   const BarCodeNames& names);

}  // namespace reports::stock
