/*
 * Checks the lines that the stock movement list shows for a run: headers, products, totals and
 * blank lines, with their formatted cells. Most tests store a run of the shop, read it back and
 * pass the rows to DetailedStkMntLines or SimpleStkMntLines. Others build the rows by hand to
 * reach cases the shop does not have, such as negative stock or repeated group names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "reports/stock/stock_movement_list.h"
#include "stock_fixture.h"

using namespace reports::stock;

namespace {

using Lines = std::vector<std::pair<LineKind, QStringList>>;

Lines Shown(const std::vector<ListLine>& lines) {
    Lines shown;
    for (const ListLine& l : lines) shown.emplace_back(l.kind, l.cells);
    return shown;
}

class StockMovementList : public ::testing::Test {
  protected:
    StkMntOptions Options() const { return shop.QuarterOptions(); }
    std::vector<StkMntRow> RunRows(const StkMntOptions& o) {
        // The rows go through the work table and back, so the lists are checked on what was
        // stored. Even a run without rows must return an id above 0.
        const qint32 run = RunStkMnt(o, 0);
        EXPECT_GT(run, 0);
        std::vector<StkMntRow> rows;
        EXPECT_TRUE(ReadStkMntRun(run, &rows));
        return rows;
    }

    testing_support::StockShop shop;
};

// Many blank cells hold one space, while others are truly empty; the comparisons tell the two
// apart.
const QString S = QStringLiteral(" ");

TEST_F(StockMovementList, TheDetailedListOfTheQuarter) {
    // Value is closing stock times rate: 19 x 210 = 3990 and 3 x 400 = 1200, which makes 5190 for
    // the main group. A product line leaves zero receipts or issues blank, whereas totals write
    // 0.00. Blank lines stand between groups, and none comes before the grand total.
    const Lines expected = {
        {LineKind::MainHeader, {"FOOTWEAR", S, S, S, S, S, S, S, S, S}},
        {LineKind::SubHeader, {"  SHOES", S, S, S, S, S, S, S, S, S}},
        {LineKind::Product,
         {"    SPORTS SHOE", "SS01", "PCS", "0.00", "3.00", S, "3.00", "0.00", "0.00",
          QString::number(shop.shoe)}},
        {LineKind::SubTotal,
         {"  Sub group Total", S, S, "0.00", "3.00", "0.00", "3.00", S, "0.00", ""}},
        {LineKind::MainTotal,
         {"Main group Total", S, S, "0.00", "3.00", "0.00", "3.00", S, "0.00", ""}},
        {LineKind::Blank, {S, S, S, S, S, S, S, S, S, ""}},
        {LineKind::MainHeader, {"GARMENTS", S, S, S, S, S, S, S, S, S}},
        {LineKind::SubHeader, {"  SHIRTS", S, S, S, S, S, S, S, S, S}},
        {LineKind::Product,
         {"    COTTON SHIRT", "CS01", "PCS", "30.00", "1.00", "12.00", "19.00", "210.00", "3990.00",
          QString::number(shop.cotton)}},
        {LineKind::SubTotal,
         {"  Sub group Total", S, S, "30.00", "1.00", "12.00", "19.00", S, "3990.00", ""}},
        {LineKind::Blank, {S, S, S, S, S, S, S, S, S, ""}},
        {LineKind::SubHeader, {"  TROUSERS", S, S, S, S, S, S, S, S, S}},
        {LineKind::Product,
         {"    FORMAL TROUSER", "FT01", "PCS", "5.00", S, "2.00", "3.00", "400.00", "1200.00",
          QString::number(shop.trouser)}},
        {LineKind::SubTotal,
         {"  Sub group Total", S, S, "5.00", "0.00", "2.00", "3.00", S, "1200.00", ""}},
        {LineKind::MainTotal,
         {"Main group Total", S, S, "35.00", "1.00", "14.00", "22.00", S, "5190.00", ""}},
        {LineKind::GrandTotal,
         {"Grand Total", S, S, "35.00", "4.00", "14.00", "25.00", S, "5190.00", ""}},
    };
    EXPECT_EQ(Shown(DetailedStkMntLines(RunRows(Options()), false)), expected);
}

TEST_F(StockMovementList, AllProductsAddTheLinenShirtToTheTotals) {
    StkMntOptions o = Options();
    o.movement = MovementFilter::All;
    const auto lines = DetailedStkMntLines(RunRows(o), false);
    auto totalsOf = [](const ListLine& l) { return l.cells.mid(DetOpStk, 7); };
    const QStringList linen{"    LINEN SHIRT", "LS01",   "PCS", "8.00", S, S, "8.00",
                            "300.00",          "2400.00"};
    int at = 0;
    while (lines[at].cells[0] != "    LINEN SHIRT") ++at;
    EXPECT_EQ(lines[at].cells.mid(0, 9), linen);
    // The line after the linen shirt is its sub group total: closing 19 + 8 = 27, value 3990 + 8 x
    // 300 = 6390.
    EXPECT_EQ(totalsOf(lines[at + 1]),
              (QStringList{"38.00", "1.00", "12.00", "27.00", S, "6390.00", ""}));
    // Five lines further on, past a blank, the TROUSERS header, its product and its total, comes
    // the main group total: 6390 + 1200 = 7590. A change in the line layout moves this offset.
    EXPECT_EQ(totalsOf(lines[at + 6]),
              (QStringList{"43.00", "1.00", "14.00", "30.00", S, "7590.00", ""}));
    EXPECT_EQ(totalsOf(lines.back()),
              (QStringList{"43.00", "4.00", "14.00", "33.00", S, "7590.00", ""}));
}

TEST_F(StockMovementList, AnEmptyRunShowsTheGrandTotalAlone) {
    StkMntOptions o = Options();
    // The products that moved close at 19, 3 and 3, so asking for a zero closing leaves no row.
    o.closing = ClosingFilter::Zero;
    const Lines expected = {{LineKind::GrandTotal,
                             {"Grand Total", S, S, "0.00", "0.00", "0.00", "0.00", S, "0.00", ""}}};
    EXPECT_EQ(Shown(DetailedStkMntLines(RunRows(o), false)), expected);
    const Lines simple = {{LineKind::GrandTotal, {"Grand Total", S, S, S, "0.00", "0.00", S}}};
    EXPECT_EQ(Shown(SimpleStkMntLines({})), simple);
}

TEST_F(StockMovementList, ANegativeStockIsValuedOnlyWhenTheCompanySaysSo) {
    StkMntRow r{1, "COTTON SHIRT", "CS01", "SHIRTS", "GARMENTS", "", "PCS", 0, -2, 0, 0, 210};
    // Index 2 is the product line, after the main and sub group headers. With the flag set, a
    // stock of -2 at 210 is worth -420, and the grand total carries it; without the flag the value
    // is 0.
    EXPECT_EQ(DetailedStkMntLines({r}, true)[2].cells[DetValue], "-420.00");
    EXPECT_EQ(DetailedStkMntLines({r}, true).back().cells[DetValue], "-420.00");
    EXPECT_EQ(DetailedStkMntLines({r}, false)[2].cells[DetValue], "0.00");
    // The simple list takes no such flag and shows a negative stock with no value.
    EXPECT_EQ(SimpleStkMntLines({r})[2].cells[SmplValue], "0.00");
}

TEST_F(StockMovementList, SubGroupsOfOneNameInTwoMainGroupsAreTwoGroups) {
    // The two sub group names differ only in case and a leading space. If a new group were
    // recognised by the sub group name alone, ignoring those, the second pair of headers could be
    // lost; the main group has to count as well.
    StkMntRow a{1, "A", "A1", "GENERAL", "BOOKS", "", "PCS", 0, 1, 0, 0, 0};
    StkMntRow b{2, "B", "B1", " general", "TOYS", "", "PCS", 0, 2, 0, 0, 0};
    // A product with empty group names still gets its own headers and totals.
    StkMntRow c{3, "C", "C1", "", "", "", "PCS", 0, 4, 0, 0, 0};
    std::vector<LineKind> kinds;
    for (const ListLine& l : SimpleStkMntLines({c, a, b})) kinds.push_back(l.kind);
    using K = LineKind;
    const std::vector<LineKind> expected = {
        K::MainHeader, K::SubHeader, K::Product, K::SubTotal, K::MainTotal, K::Blank,
        K::MainHeader, K::SubHeader, K::Product, K::SubTotal, K::MainTotal, K::Blank,
        K::MainHeader, K::SubHeader, K::Product, K::SubTotal, K::MainTotal, K::GrandTotal};
    EXPECT_EQ(kinds, expected);
}

TEST_F(StockMovementList, TheSimpleListShowsTheLocation) {
    const qint32 field = shop.row("PrdFld", "PrdFldId", {{"NewId", shop.f.newId}});
    shop.row("PrdDetFld", "PrdDetFldId",
             {{"PrdId", shop.cotton}, {"PrdFldId", field}, {"PrdFldVal", "A1"}});
    StkMntOptions o = Options();
    o.simple = true;
    const auto lines = SimpleStkMntLines(RunRows(o));
    // Index 8 follows the six lines of the FOOTWEAR group, its blank included, and the GARMENTS
    // and SHIRTS headers. Code, unit and location end in a space here, unlike the code and unit in
    // the detailed list.
    EXPECT_EQ(lines[8].cells, (QStringList{"    COTTON SHIRT", "CS01 ", "PCS ", "A1 ", "19.00",
                                           "3990.00", QString::number(shop.cotton)}));
}

}  // namespace
