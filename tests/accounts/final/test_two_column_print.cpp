// The text prints and list lines of the profit and loss account and the
// balance sheet, from hand-made runs: the gross and net blocks, the totals,
// the amounts' sides, the headers and the page lengths.

#include <gtest/gtest.h>

#include "accounts/final/two_column_list.h"
#include "accounts/final/two_column_print.h"

namespace two_column_print_testing {
namespace {

using namespace accounts::final_accounts;

// Checks the printed pages and the list lines of the profit and loss account and the balance sheet
// without a database, from rows put together by hand. H makes one half of a row, and an empty pair
// of braces leaves a half blank; the second number of a row is its section. The print tests look
// for whole lines padded by Half, while the list tests read single cells through Cell.
// SmallAccount serves both kinds, so the same gross and net results are expected on paper and on
// screen.
TwoColumnHalf H(const QString& part, double val, qint32 grp = 0, qint32 act = 0) {
    return {part, val, grp, act};
}

// Opening stock 1000, purchases 600, sales 2000, closing stock 300; then
// an indirect expense of 400 and an income of 100.
QVector<TwoColumnRow> SmallAccount(bool withSectionTwo = true) {
    // Section one has 1600 on the left and 2300 on the right, a gross profit of 700. Section two
    // sets 400 against that 700 and the income of 100, which leaves a net profit of 400.
    QVector<TwoColumnRow> rows = {
        {1, 1, H("Opening stock", 1000), {}},
        {2, 1, H("Purchase Accounts", 600, 7), H("Sales Accounts", 2000, 6)},
        {3, 1, {}, H("Closing stock", 300)}};
    if (withSectionTwo)
        rows << TwoColumnRow{4, 2, H("Indirect Expenses", 400, 8), {}}
             << TwoColumnRow{5, 2, {}, H("Indirect Incomes", 100, 11)};
    return rows;
}

// The profit and loss title prints both dates, the balance sheet title asOn alone.
PrintHeading Heading(const QString& name = "Asha Traders") {
    PrintHeading h;
    h.compName = name;
    h.fromDate = QDate(2024, 4, 1);
    h.asOn = QDate(2025, 3, 31);
    return h;
}

QStringList Body(const QVector<QStringList>& pages) {
    QStringList lines;
    for (const QStringList& page : pages) lines << page;
    return lines;
}

QString Cell(const TwoColumnListLine& line, int cell) {
    return line.cells[cell].text;
}

const QString C15(QChar(15));

// A half is 67 columns wide: 2 blanks, 50 for the text and 15 for the amount. Amounts without a
// side are passed with three trailing blanks in place of " Dr" or " Cr", so that the decimals stay
// in line.
QString Half(const QString& text, const QString& amount) {
    return "  " + text.leftJustified(50) + amount.rightJustified(15);
}

TEST(ProfitLossPrint, TheGrossAndNetBlocks) {
    const QStringList lines = Body(ProfitLossTextPages(SmallAccount(), Heading(), kA4PageLines));
    const int row2 = lines.indexOf(C15 + Half("Purchase Accounts", "600.00 Dr") +
                                   Half("Sales Accounts", "2000.00 Cr"));
    ASSERT_GE(row2, 0) << lines.join('\n').toStdString();
    // 52 blanks cover the margin and the text, so the dashes stand under the amounts alone.
    const QString rule =
        C15 + QString(52, ' ') + QString(15, '-') + QString(52, ' ') + QString(15, '-');
    // The block starts two lines below row 2 because the closing stock row lies between. Both
    // totals come to 2300: 1600 plus the profit of 700 on the left, 2000 plus 300 on the right.
    // The 700 then opens section two on the other side.
    EXPECT_EQ(lines.mid(row2 + 2, 7),
              QStringList({C15 + Half("Gross Profit", "700.00   "), rule,
                           C15 + Half("", "2300.00   ") + Half("", "2300.00   "), rule, "  ",
                           C15 + Half("", "") + Half("Gross Profit", "700.00   "),
                           C15 + Half("Indirect Expenses", "400.00 Dr") + Half("", "")}));
    const int net = lines.indexOf(C15 + Half("Net Profit", "400.00   "));
    ASSERT_GT(net, row2);
    // Two lines on, past the rule: 400 of expenses plus 400 of profit against 700 plus 100.
    EXPECT_EQ(lines[net + 2], C15 + Half("", "800.00   ") + Half("", "800.00   "));
}

TEST(ProfitLossPrint, OneSectionPrintsItsResultAsTheNetProfit) {
    const QStringList lines =
        Body(ProfitLossTextPages(SmallAccount(false), Heading(), kA4PageLines));
    // With no second section there is nothing to carry the result into, so the 700 goes straight
    // to the net line.
    EXPECT_FALSE(lines.join('\n').contains("Gross"));
    EXPECT_TRUE(lines.contains(C15 + Half("Net Profit", "700.00   ")));
    EXPECT_TRUE(ProfitLossTextPages({}, Heading(), kA4PageLines).isEmpty());
}

// 56 body lines on the first A4 page, 58 on the next; the company name
// of 40 characters after 15 blanks.
TEST(ProfitLossPrint, PagesAndHeading) {
    QVector<TwoColumnRow> rows;
    // 120 rows fill 56 and 58 lines, and the 6 left over make the third page.
    for (int i = 1; i <= 120; ++i) rows << TwoColumnRow{i, 1, H("Group", 1, 7), {}};
    const QString name(40, 'N');
    const QVector<QStringList> pages = ProfitLossTextPages(rows, Heading(name), kA4PageLines);
    ASSERT_EQ(pages.size(), 3);
    for (const QStringList& page : pages) EXPECT_EQ(page.size(), kA4PageLines + 3);
    // filter() keeps lines that contain the text, which here counts the body rows of the page.
    EXPECT_EQ(pages[0].filter("  Group").size(), 56);
    EXPECT_EQ(pages[1].filter("  Group").size(), 58);
    EXPECT_EQ(pages[0][1], QChar(18) + QString(15, ' ') + QChar(14) + QChar(15) + name + QChar(18));
    EXPECT_EQ(pages[0][5], QString(QChar(14)) + QChar(15) +
                               "  Profit & Loss Amount   From 01/04/2024  To 31/03/2025");
    EXPECT_EQ(pages[1][0], QString(QChar(18)));
    EXPECT_TRUE(pages[2][kA4PageLines + 1].endsWith("Page No : 3"));
}

TEST(BalanceSheetPrint, HeaderRowsAndTotalsWithoutADifference) {
    const QVector<TwoColumnRow> rows = {
        {1, 1, H("Capital Account", 54000, 1), H("Cash-in-hand", 53000, 2)},
        {2, 1, H("Asha 's Capital", 32400, 1, 31), H("Closing stock value.", 4000)},
        {3, 1, H("Balance = 30000.00 Cr", 0, 1, 31), {}}};
    // value(0) gives an empty list when there are no pages, so the size check fails instead of the
    // index going out of range.
    const QStringList page = BalanceSheetTextPages(rows, Heading(), kA4PageLines).value(0);
    ASSERT_EQ(page.size(), kA4PageLines + 3);
    EXPECT_EQ(page[5], QString(QChar(14)) + QChar(15) + "  Balance Sheet As on Date :31/03/2025");
    EXPECT_EQ(page[7], "  " + QString("Liabilities").leftJustified(27) + "    Amount" + "  " +
                           QString("Assets     ").leftJustified(27) + "    Amount");
    EXPECT_EQ(page[9],
              C15 + Half("Capital Account", "54000.00 Cr") + Half("Cash-in-hand", "53000.00 Dr"));
    // A row with an account id is indented by three blanks; the closing stock has none and stays
    // at the margin.
    EXPECT_EQ(page[10], C15 + Half("   Asha 's Capital", "32400.00 Cr") +
                            Half("Closing stock value.", "4000.00 Dr"));
    // A zero amount is printed as 0.00 Dr even on the liabilities side, whereas the list shows a
    // blank for it.
    EXPECT_EQ(page[11], C15 + Half("   Balance = 30000.00 Cr", "0.00 Dr") + Half("", ""));
    // Rows with an account id are details of their group and are not added: the left side is 54000
    // without the 32400, the right side 53000 plus 4000.
    EXPECT_EQ(page[13], C15 + Half("", "54000.00   ") + Half("", "57000.00   "));
    // The sides differ by 3000, and the print adds no line for it.
    EXPECT_EQ(page[15], QString());
}

TEST(ProfitLossList, GrossNetAndTotalsLines) {
    const QVector<TwoColumnListLine> lines = ProfitLossListLines(SmallAccount());
    // Three rows of section one, four lines for the gross result, two rows of section two and two
    // lines for the net result.
    ASSERT_EQ(lines.size(), 3 + 4 + 2 + 2);
    EXPECT_EQ(Cell(lines[1], CellAmt1), "600.00 Dr");
    EXPECT_EQ(Cell(lines[1], CellAmt2), "2000.00 Cr");
    EXPECT_EQ(lines[1].cells[CellAmt2].colour, CellColour::Red);
    EXPECT_EQ(Cell(lines[3], CellPart1), "Gross Profit");
    // The list shows results without the trailing blanks of the print.
    EXPECT_EQ(Cell(lines[3], CellAmt1), "700.00");
    EXPECT_EQ(Cell(lines[4], CellAmt1), "2300.00");
    EXPECT_EQ(Cell(lines[4], CellAmt2), "2300.00");
    EXPECT_EQ(Cell(lines[6], CellPart2), "Gross Profit");
    EXPECT_EQ(Cell(lines[9], CellPart1), "Net Profit");
    EXPECT_EQ(Cell(lines[9], CellAmt1), "400.00");
    EXPECT_EQ(Cell(lines[10], CellAmt1), "800.00");
    EXPECT_EQ(Cell(lines[10], CellAmt2), "800.00");
    EXPECT_EQ(lines[10].cells[CellAmt2].colour, CellColour::Magenta);
    // A total is worked out and does not come from a row of the run, which fromRow tells apart.
    EXPECT_FALSE(lines[10].fromRow);
}

TEST(ProfitLossList, AnEmptyRunShowsTheNetLinesOnly) {
    const QVector<TwoColumnListLine> lines = ProfitLossListLines({});
    // The print gives no pages for an empty run, but the list still closes with its two net lines
    // at zero.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(Cell(lines[0], CellPart1), "Net Profit");
    EXPECT_EQ(Cell(lines[0], CellAmt1), "0.00");
    EXPECT_EQ(Cell(lines[1], CellAmt2), "0.00");
}

TEST(BalanceSheetList, AmountsOnTheirSidesAndTheTotals) {
    // The last half is a negative asset, so that an amount has to change sides.
    const QVector<TwoColumnRow> rows = {
        {1, 1, H("Capital Account", 54000, 1), H("Cash-in-hand", 53000, 2)},
        {2, 1, H("Balance = 30000.00 Cr", 0, 1, 31), H("Cash", -5, 2, 1)}};
    const QVector<TwoColumnListLine> lines = BalanceSheetListLines(rows);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(Cell(lines[0], CellAmt1), "54000.00 Cr");
    EXPECT_EQ(lines[0].cells[CellAmt1].colour, CellColour::Blue);
    EXPECT_EQ(Cell(lines[0], CellAmt2), "53000.00 Dr");
    EXPECT_EQ(Cell(lines[1], CellPart1), "    Balance = 30000.00 Cr");
    EXPECT_EQ(Cell(lines[1], CellAmt1), " ");
    // -5 among the assets shows as a credit of 5.00, without a minus sign.
    EXPECT_EQ(Cell(lines[1], CellAmt2), "5.00 Cr");
    EXPECT_EQ(Cell(lines[2], CellAmt1), "54000.00");
    // The cash of -5 has an account id and so stays out of the total.
    EXPECT_EQ(Cell(lines[2], CellAmt2), "53000.00");
}

}  // namespace
}  // namespace two_column_print_testing
