#pragma once
// The lines of the stock list windows: the rows of a run in main group and
// sub group order, each group opened by a header line and closed by its
// total line, groups set apart by a blank line, and a grand total at the
// end. The windows give each kind of line its colour.
//
// A sub group ends where the next row's main group or sub group differs
// (trimmed, without regard to case), so that two main groups with a sub group
// of the same name each get their own header and total; the end of the rows
// closes every open group, whatever its name.

#include <QString>
#include <QStringList>
#include <vector>

namespace reports::stock {

enum class LineKind { MainHeader, SubHeader, Product, SubTotal, MainTotal, Blank, GrandTotal };

struct ListLine {
    LineKind kind = LineKind::Product;
    QStringList cells;
    std::vector<double> sums;  // total lines: the figures their cells show
};

// A row of a run: its groups, the cells of its product line and the figures
// its groups add up.
struct GroupedRow {
    QString mainGroup, subGroup;
    QStringList cells;
    std::vector<double> sums;
};

// Where a list's figures stand: the column of each sum (in the order of
// GroupedRow::sums), the number of columns, and what the key column (the
// last) of total and blank lines holds.
struct GroupedLayout {
    int columnCount = 0;
    std::vector<int> sumColumns;
    QString keyOfTotals;  // the last cell of total lines
    QString keyOfBlanks;  // the last cell of blank lines
};

std::vector<ListLine> GroupRows(const std::vector<GroupedRow>& rows, const GroupedLayout& layout);

}  // namespace reports::stock
