// The point-of-sale screens' plain module: modes, grid columns, numbering,
// the last-bill panel, the shared party list and the 25-paise rounding.

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "core/context.h"
#include "sales/bill_totals.h"
#include "sales/counter_fixture.h"
#include "sales/counter_lists.h"
#include "sales/variants/pos_modes.h"

namespace {

using namespace counter_testing;
using namespace sales::variants;

using PosModes = CounterTest;

// The checks work on the functions behind the screens and open no window. The TEST cases compare
// results with literal tables and values, so a changed mode, column or rounding shows up as one
// differing row. The TEST_F cases run on CounterTest: they write bills, accounts or contacts to
// the database first, then ask the function under test about them. Data they use without adding
// it, such as the Walk In customer, comes from that fixture.
TEST(PosModeTable, EachWindowKnowsItsModes) {
    const struct {
        PosWindow window;
        int intDecide;
        int docId;
        bool transferOut, hidesExport, forcesR;
    } cases[] = {
        {PosWindow::Pos, 1, 135, false, true, false},
        {PosWindow::Pos, 2, 142, false, true, false},
        {PosWindow::Pos, 3, 196, true, false, false},
        {PosWindow::Pos, 4, 197, false, false, false},
        {PosWindow::Pos, 6, 135, false, true, true},
        {PosWindow::Pos, 8, 10, false, true, false},
        {PosWindow::Pos, 9, 82, false, true, false},
        {PosWindow::Pos, 5, 0, false, false, false},
        {PosWindow::CommonWindow, 3, 196, true, false, false},
        {PosWindow::CommonWindow, 4, 197, false, false, false},
        {PosWindow::CommonWindow, 6, 0, false, false, false},
        {PosWindow::CommonWindow, 8, 0, false, false, false},
        {PosWindow::CommonWindow, 9, 0, false, false, false},
    };
    for (const auto& c : cases) {
        // The same number depends on the window: 6 gives document 135 with forcesR in Pos, but
        // document 0 and no flags in CommonWindow, just as 5 does in Pos.
        const PosMode m = PosModeOf(c.window, c.intDecide);
        SCOPED_TRACE(c.intDecide);
        EXPECT_EQ(m.docId, c.docId);
        EXPECT_EQ(m.transferOut, c.transferOut);
        EXPECT_EQ(m.hidesExport, c.hidesExport);
        // Modes 1 and 6 of Pos share document 135 and the other two flags, so only forcesR tells
        // them apart.
        EXPECT_EQ(m.forcesR, c.forcesR);
    }
}

TEST(PosColumnsTable, BothGridsShowTheCounterLineColumns) {
    const struct {
        PosWindow window;
        int col;
        int lineCol;
    } cases[] = {
        {PosWindow::Pos, 5, sales::colQty},
        {PosWindow::Pos, 15, sales::colAmount},
        {PosWindow::Pos, 18, sales::colPrdId},
        {PosWindow::Pos, 23, sales::colTaxType},
        {PosWindow::Pos, 24, sales::colSManId},
        {PosWindow::CommonWindow, 4, sales::colQty},
        {PosWindow::CommonWindow, 6, sales::colMRP},
        {PosWindow::CommonWindow, 10, sales::colAmount},
        {PosWindow::CommonWindow, 12, sales::colPrdId},
        {PosWindow::CommonWindow, 16, sales::colFirstRate},
        {PosWindow::CommonWindow, 17, -1},
    };
    // A grid column with no counterpart in the bill line gives -1, as 17 does in the common
    // window. The amount sits in column 15 of one grid and 10 of the other, so a column number
    // means nothing without its window.
    for (const auto& c : cases) EXPECT_EQ(PosLineColumn(c.window, c.col), c.lineCol) << c.col;
    EXPECT_EQ(PosColumns(PosWindow::Pos), 25);
    EXPECT_EQ(PosColumns(PosWindow::CommonWindow), 19);
    // The format string covers only the leading columns: 19 of 25 here, and 13 of 19 in the common
    // window.
    EXPECT_EQ(PosFormatString(PosWindow::Pos).split('|').size(), 19);
    const QStringList cw = PosFormatString(PosWindow::CommonWindow).split('|');
    ASSERT_EQ(cw.size(), 13);
    // The padding blanks are compared too, so a heading with other spacing fails.
    EXPECT_EQ(cw[4], ">Qty          ");
    EXPECT_EQ(cw[10], ">Amount             ");
    EXPECT_EQ(PosColumnKind(PosWindow::CommonWindow, 16), sales::ColKind::NotTyped);
    EXPECT_EQ(PosColumnKind(PosWindow::Pos, 22), sales::ColKind::Number);
    // QList compares in order, so the same columns listed in another sequence would fail.
    EXPECT_EQ(PosHiddenColumns(PosWindow::CommonWindow),
              (QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 3, 5}));
    // The row has 13 texts for a grid of 19 columns. By the mapping above, cell 4 is the quantity
    // 2, cell 10 the amount 50.00 and cell 12 the product id 7.
    const sales::BillLine line =
        PosLineOfRow(PosWindow::CommonWindow,
                     {"1", "C1", "Soap", "", "2", "", "30", "25", "", "", "50.00", "1", "7"});
    EXPECT_EQ(line.text(sales::colQty), "2");
    EXPECT_EQ(line.text(sales::colAmount), "50.00");
    EXPECT_TRUE(line.filled());
}

TEST(PosSeries, ThePrefixThatNumbersTheBill) {
    // Mode 6 numbers under R whatever prefix was typed, even none.
    EXPECT_EQ(SeriesPrefix(PosWindow::Pos, 6, "X", NumberFor::PrefixLeft), "R");
    EXPECT_EQ(SeriesPrefix(PosWindow::Pos, 6, "", NumberFor::NewBill), "R");
    // Leaving the prefix box trims and capitalises the text, so " a" becomes "A"; a new bill takes
    // "b" as it stands.
    EXPECT_EQ(SeriesPrefix(PosWindow::Pos, 1, " a", NumberFor::PrefixLeft), "A");
    EXPECT_EQ(SeriesPrefix(PosWindow::Pos, 1, "b", NumberFor::NewBill), "b");
    // A new bill in the common window drops the typed prefix and numbers in the series without
    // one.
    EXPECT_EQ(SeriesPrefix(PosWindow::CommonWindow, 1, "B", NumberFor::NewBill), "");
    EXPECT_EQ(SeriesPrefix(PosWindow::CommonWindow, 1, " b ", NumberFor::PrefixLeft), "B");
}

TEST_F(PosModes, NumbersFollowTheHighestOfTheSeries) {
    EXPECT_EQ(NextPosNumber(135, "").next, 1);
    addBill(135, "A", 57, QDate(2024, 5, 1));
    addBill(135, "A", 3, QDate(2024, 5, 2));
    addBill(142, "A", 90, QDate(2024, 5, 2));
    // The highest number counts, not the latest bill: 57 leads to 58 although 3 is dated a day
    // later. The 90 belongs to document 142 and has no effect.
    EXPECT_EQ(NextPosNumber(135, "A").next, 58);
    // An empty prefix is a series of its own, not a wildcard over all prefixes, so it still starts
    // at 1.
    EXPECT_EQ(NextPosNumber(135, "").next, 1);
}

TEST_F(PosModes, TheLastBillIsTheNewestCashBillUpToToday) {
    platform::db::Result result;
    EXPECT_FALSE(ReadLastBillCaptions(QDate(2024, 6, 15), &result).found);
    addBill(135, "", 4, QDate(2024, 6, 10), 120.5);
    addBill(135, "", 5, QDate(2024, 6, 20), 99);
    addBill(142, "", 6, QDate(2024, 6, 14), 10);
    // Bill 5 is dated after the 15th and bill 6 belongs to document 142, which leaves number 4 of
    // the 10th.
    const LastBillCaptions last = ReadLastBillCaptions(QDate(2024, 6, 15), &result);
    ASSERT_TRUE(result);
    EXPECT_TRUE(last.found);
    EXPECT_EQ(last.number, "No. 4");
    EXPECT_EQ(last.amount, "Rs. 120.50");
}

TEST_F(PosModes, ThePartyListNamesEmployeesAndCustomers) {
    companies.addAccount(newId, "Asha Employee", 28);
    platform::db::Result result;
    const sales::ItemList items = sales::ReadReturnParties(&result);
    ASSERT_TRUE(result);
    QStringList texts;
    for (const sales::ListItem& item : items) texts << item.text;
    EXPECT_TRUE(texts.contains("Walk In(CUST)"));
    // The blank before the closing bracket is part of the marker.
    EXPECT_TRUE(texts.contains("Asha Employee(ACT )"));
}

TEST_F(PosModes, AListNameWithAnApostropheIsFound) {
    ASSERT_TRUE(platform::db::exec(
        platform::db::cnCnt,
        "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) VALUES "
        "(30, ?, 'D1', 'D''Souza', '', 'Rita', 0), (31, ?, 'P1', 'Pinto', 'A', 'Rao', 0)",
        {newId, newId}));
    // The name is matched without regard to case or outer blanks, and the empty middle name adds
    // no second blank.
    EXPECT_EQ(FindContactByListName(" d'souza rita ", newId), 30);
    EXPECT_EQ(FindContactByListName("PINTO A RAO", newId), 31);
    // The middle name is part of the list name, so leaving it out finds nobody, which is reported
    // as 0.
    EXPECT_EQ(FindContactByListName("Pinto Rao", newId), 0);
}

TEST_F(PosModes, AListNameWithLettersBeyondAsciiIsFoundInAnyCase) {
    ASSERT_TRUE(platform::db::exec(
        platform::db::cnCnt,
        "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) VALUES "
        "(32, ?, 'C1', 'Café', 'Noël', 'Traders', 0), (33, ?, 'S1', 'Straße', '', 'Stores', 0)",
        {newId, newId}));
    EXPECT_EQ(FindContactByListName("Café Noël Traders", newId), 32);
    EXPECT_EQ(FindContactByListName("CAFÉ NOËL TRADERS", newId), 32);
    EXPECT_EQ(FindContactByListName("straße stores", newId), 33);
    // In capitals ß becomes SS, so the two spellings differ in length, 13 and 14 letters and
    // blanks. Comparing letter by letter would miss this match.
    EXPECT_EQ(FindContactByListName("STRASSE STORES", newId), 33);
}

TEST(Round25Paise, GoesToTheNearestQuarterAndDownOnAHalf) {
    // The midpoint between 10.25 and 10.50 is 10.375, so 10.37 goes down and 10.38 up. 10.125 lies
    // exactly halfway between 10.00 and 10.25 and goes down.
    const struct {
        double in, out;
    } cases[] = {{10.37, 10.25}, {10.38, 10.50}, {10.125, 10.00}, {10.00, 10.00}, {-1.30, -1.25}};
    for (const auto& c : cases) EXPECT_NEAR(sales::Round25Paise(c.in), c.out, 1e-9) << c.in;
}

}  // namespace
