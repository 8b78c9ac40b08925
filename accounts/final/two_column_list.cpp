/*
 * Turns paired left and right rows into the lines of a two-column list, as a profit and loss
 * account or a balance sheet. Each row is added to a RunningTotals and becomes one line of four
 * cells; the profit and loss list also gets gross lines where the section changes and net lines at
 * its end. AddGrossLines restarts the totals with the result it carries down, so it has to run
 * before the new section's first row is added.
 */
#include "accounts/final/two_column_list.h"

#include <cmath>

#include "core/balance_engine.h"
#include "core/formatting.h"

namespace accounts::final_accounts {

namespace {

using ListedAmount = QString (*)(double);

QString IndentedText(const TwoColumnHalf& half) {
    return half.actId > 0 ? QStringLiteral("    ") + half.part : half.part;
}

// A blank cell for an empty half or an amount of 0.
ListCell AmountCell(const TwoColumnHalf& half, ListedAmount text) {
    ListCell cell;
    // A half without text shows no amount even if its val is set.
    if (!half.part.trimmed().isEmpty() && half.val != 0) cell.text = text(half.val);
    return cell;
}

bool IsGroupLine(const TwoColumnHalf& half) {
    // A half with an account id is an account line even when it carries a group id too.
    return half.grpId > 0 && half.actId == 0;
}

// A row's line. The group amounts are red below 0 on the left and above 0
// on the right, blue otherwise.
TwoColumnListLine ListedRow(const TwoColumnRow& row, ListedAmount left, ListedAmount right) {
    TwoColumnListLine line;
    line.fromRow = true;
    line.left = row.left;
    line.right = row.right;
    line.cells[CellPart1].text = IndentedText(row.left);
    line.cells[CellAmt1] = AmountCell(row.left, left);
    line.cells[CellPart2].text = IndentedText(row.right);
    line.cells[CellAmt2] = AmountCell(row.right, right);
    if (IsGroupLine(row.left)) {
        line.cells[CellPart1].bold = line.cells[CellAmt1].bold = true;
        line.cells[CellAmt1].colour = row.left.val < 0 ? CellColour::Red : CellColour::Blue;
    }
    if (IsGroupLine(row.right)) {
        line.cells[CellPart2].bold = line.cells[CellAmt2].bold = true;
        line.cells[CellAmt2].colour = row.right.val > 0 ? CellColour::Red : CellColour::Blue;
    }
    return line;
}

ListCell Figure(double value, CellColour colour, bool bold = true) {
    return {core::FmtAmt(value), bold, colour};
}

ListCell Label(const QString& text) {
    return {text, true, CellColour::Plain};
}

TwoColumnListLine Added(ListCell a, ListCell b, ListCell c, ListCell d) {
    TwoColumnListLine line;
    line.cells[CellPart1] = a;
    line.cells[CellAmt1] = b;
    line.cells[CellPart2] = c;
    line.cells[CellAmt2] = d;
    return line;
}

// A result on its side: a profit on the left in blue, a loss on the right
// in red.
TwoColumnListLine ResultLine(const QString& profit, const QString& loss, double d,
                             bool profitOnLeft) {
    // With profitOnLeft false the sides swap, which gives the line that carries a gross result
    // into the next section: a profit then stands on the right, still in blue.
    const bool onLeft = (d >= 0) == profitOnLeft;
    const ListCell label = Label(d >= 0 ? profit : loss);
    const ListCell figure = Figure(std::fabs(d), d >= 0 ? CellColour::Blue : CellColour::Red);
    return onLeft ? Added(label, figure, {}, {}) : Added({}, {}, label, figure);
}

void AddGrossLines(QVector<TwoColumnListLine>& lines, RunningTotals& totals) {
    const double d = totals.result();
    const QString profit = QStringLiteral("Gross Profit"), loss = QStringLiteral("Gross Loss");
    // Both sides show the same total, that of the side the result comes from: with 70 on the left,
    // 100 on the right and a result of 30, the profit line fills the left up to 100.
    const double total = d >= 0 ? totals.right : totals.left;
    lines << ResultLine(profit, loss, d, true)
          << Added({}, Figure(total, CellColour::Magenta), {}, Figure(total, CellColour::Magenta))
          << Added({}, {}, {}, {}) << ResultLine(profit, loss, d, false);
    // The next section starts from the carried result: 30 becomes 0 and 30, while -20 becomes 20
    // and 0. Without this the net result would miss the gross one.
    totals = d >= 0 ? RunningTotals{0, d} : RunningTotals{-d, 0};
}

void AddNetLines(QVector<TwoColumnListLine>& lines, const RunningTotals& totals) {
    const double d = totals.result();
    lines << ResultLine(QStringLiteral("Net Profit"), QStringLiteral("Net Loss"), d, true);
    // The result is added to the side where its line stands, so left 70 and right 100 with a
    // result of 30 both end at 100.
    const double left = d >= 0 ? totals.left + d : totals.left;
    const double right = d >= 0 ? totals.right : totals.right + std::fabs(d);
    lines << Added({}, Figure(left, CellColour::Magenta), {}, Figure(right, CellColour::Magenta));
}

}  // namespace

QVector<TwoColumnListLine> ProfitLossListLines(const QVector<TwoColumnRow>& rows) {
    QVector<TwoColumnListLine> lines;
    RunningTotals totals;
    for (int i = 0; i < rows.size(); ++i) {
        // Rows of one section must stand together, since each change of sec adds a gross block.
        // With a single section there is none, and the net lines alone close the list.
        if (i > 0 && rows[i].sec != rows[i - 1].sec) AddGrossLines(lines, totals);
        totals.add(rows[i]);
        lines << ListedRow(rows[i], DebitSideAmount, CreditSideAmount);
    }
    AddNetLines(lines, totals);
    return lines;
}

QVector<TwoColumnListLine> BalanceSheetListLines(const QVector<TwoColumnRow>& rows) {
    QVector<TwoColumnListLine> lines;
    RunningTotals totals;
    for (const TwoColumnRow& row : rows) {
        totals.add(row);
        // The amount formats are swapped against the profit and loss list: here the left side
        // takes the credit form and the right side the debit form.
        lines << ListedRow(row, CreditSideAmount, DebitSideAmount);
    }
    // No result line is worked out here: each side shows its own sum, so the two agree only if the
    // rows already balance.
    lines << Added({}, Figure(totals.left, CellColour::Magenta), {},
                   Figure(totals.right, CellColour::Magenta));
    return lines;
}

}  // namespace accounts::final_accounts
