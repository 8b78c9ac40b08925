/*
 * Turns sorted rows into display lines in a single pass, with running sums for the sub group, the
 * main group and the whole. Each row is compared with the one after it, and the answer both closes
 * the present groups and opens the next ones. Rows must arrive sorted by group, because a group
 * that comes back later gets a second header and total.
 */
#include "reports/stock/grouped_lines.h"

#include "core/formatting.h"

namespace reports::stock {

namespace {

QString Key(const QString& name) {
    return name.trimmed().toUpper();
}

bool SameSub(const GroupedRow& a, const GroupedRow& b) {
    return Key(a.mainGroup) == Key(b.mainGroup) && Key(a.subGroup) == Key(b.subGroup);
}

// Keeps a reference to the layout and a pointer to the lines, so both must outlive it. The layout
// needs at least one column, and each sum column must lie below columnCount.
class LineWriter {
  public:
    LineWriter(const GroupedLayout& layout, std::vector<ListLine>* lines)
        : layout_(layout), lines_(lines) {}

    void header(LineKind kind, const QString& text) {
        QStringList cells(layout_.columnCount, QStringLiteral(" "));
        cells[0] = text;
        lines_->push_back({kind, cells});
    }

    void blank() {
        QStringList cells(layout_.columnCount, QStringLiteral(" "));
        cells.last() = layout_.keyOfBlanks;
        lines_->push_back({LineKind::Blank, cells});
    }

    void total(LineKind kind, const QString& text, const std::vector<double>& sums) {
        QStringList cells(layout_.columnCount, QStringLiteral(" "));
        cells[0] = text;
        // A sum that is not given shows as 0. The key cell is written afterwards and wins if a sum
        // stands in the last column.
        for (std::size_t i = 0; i < layout_.sumColumns.size(); ++i)
            cells[layout_.sumColumns[i]] = core::FmtAmt(i < sums.size() ? sums[i] : 0.0);
        cells.last() = layout_.keyOfTotals;
        lines_->push_back({kind, cells, sums});
    }

  private:
    const GroupedLayout& layout_;
    std::vector<ListLine>* lines_;
};

void Add(std::vector<double>* totals, const std::vector<double>& sums) {
    for (std::size_t i = 0; i < totals->size() && i < sums.size(); ++i) (*totals)[i] += sums[i];
}

}  // namespace

std::vector<ListLine> GroupRows(const std::vector<GroupedRow>& rows, const GroupedLayout& layout) {
    std::vector<ListLine> lines;
    LineWriter out(layout, &lines);
    const std::vector<double> zero(layout.sumColumns.size(), 0.0);
    std::vector<double> sub = zero, main = zero, grand = zero;
    bool mainBegins = true, subBegins = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GroupedRow& row = rows[i];
        // Still the flags set by the row before; the first row gets no blank line above it.
        if ((mainBegins || subBegins) && i > 0) out.blank();
        if (mainBegins) out.header(LineKind::MainHeader, row.mainGroup.trimmed());
        if (subBegins)
            out.header(LineKind::SubHeader, QStringLiteral("  ") + row.subGroup.trimmed());
        lines.push_back({LineKind::Product, row.cells});
        Add(&sub, row.sums);
        Add(&main, row.sums);
        Add(&grand, row.sums);
        const bool last = i + 1 == rows.size();
        // Testing for the last row first keeps rows[i + 1] within the vector. A change of main
        // group also ends the sub group, as SameSub compares both, so the sub total always comes
        // before the main total.
        subBegins = last || !SameSub(row, rows[i + 1]);
        mainBegins = last || Key(row.mainGroup) != Key(rows[i + 1].mainGroup);
        if (subBegins) {
            out.total(LineKind::SubTotal, QStringLiteral("  Sub group Total"), sub);
            sub = zero;
        }
        if (mainBegins) {
            out.total(LineKind::MainTotal, QStringLiteral("Main group Total"), main);
            main = zero;
        }
    }
    // Written for an empty run too, as the only line, with zeros.
    out.total(LineKind::GrandTotal, QStringLiteral("Grand Total"), grand);
    return lines;
}

}  // namespace reports::stock
