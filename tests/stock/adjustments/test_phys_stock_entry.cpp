// Line entry of a physical stock taking: by name, by code (document lines or
// RtlCd under code style 5), by scanning, the unit by name, the cell commits
// and the group check.

#include <gtest/gtest.h>

#include "core/clock.h"
#include "phys_stock_fixture.h"
#include "stock/adjustments/phys_stock_entry.h"

namespace {

using namespace phys_testing;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Exercises the line editor of a stock taking without a screen: each test gets a PhysStkLines
// working on the shared doc, calls it, then reads the cells, totals and message boxes. Row 0 of
// the document is its header, lines start at row 1, and the row after the last line is the empty
// entry row. SetUp makes two products that differ on purpose: pen has a group, rates and an
// opening stock of 10, while ink has none of these. An answer to a message box has to be queued
// before the call that raises it, and boxes.last() then tells which box came up.
class PhysStkEntry : public ::testing::Test {
  protected:
    explicit PhysStkEntry(QChar style = QLatin1Char('1')) : x(style) {}
    PhysFixture x;
    PhysStkDocument doc;
    qint32 grp = 0, pen = 0, ink = 0, nos = 0;
    void SetUp() override {
        // The unit comes first because both products are given its id, and the group before pen
        // for the same reason.
        nos = x.addUnit(QStringLiteral("TUB"));
        grp = RateFixture::insertRow(db::cnMst, "PrdGrpMst", "PrdGrpId",
                                     {{"PrdGrpName", "WRITING"}, {"PrdGrpMnId", 1}});
        pen = x.addProduct(QStringLiteral("PEN"), grp, nos);
        ink = x.addProduct(QStringLiteral("INK"), 0, nos);
        // The three rates differ, so a value landing in the wrong column shows up.
        x.f.addRate(pen, "2024-04-01", 0, {{"PurRate", 8}, {"SalRate", 11}, {"MRP", 12}});
        x.f.addOpeningStock(pen, 10, 1);
        doc.date = kCountDay;
    }
    // The lines object is handed the address of doc, so what it changes is read back from doc,
    // which must outlive it.
    PhysStkLines lines() { return PhysStkLines(&doc, x.f.newId, x.f.oldId, QString(x.style)); }
};

TEST_F(PhysStkEntry, NameFillsANewLineAndAddsToAnExistingOne) {
    PhysStkLines l = lines();
    // The lookup ignores case: "pen" finds PEN. The name cell keeps the spelling typed, while the
    // code cell shows the upper-case one.
    ASSERT_EQ(l.SetPrdByName(1, QStringLiteral("pen"), true), PhysEntry::Filled);
    EXPECT_EQ(doc.cell(1, psName), "pen");
    EXPECT_EQ(doc.cell(1, psCode), "PEN");
    EXPECT_EQ(doc.cell(1, psUnit), "TUB");
    EXPECT_EQ(doc.cell(1, psQty), "1");
    EXPECT_EQ(doc.cell(1, psRate), "8");
    EXPECT_EQ(doc.cell(1, psAmount), "8");
    EXPECT_EQ(doc.cell(1, psMRP), "12");
    EXPECT_EQ(doc.cell(1, psSaleRate), "11");
    EXPECT_EQ(doc.Rows(), 3);
    EXPECT_EQ(doc.cell(2, psSr), "2");
    // The same product on the entry row: one more on line 1, the entry row
    // stays empty.
    ASSERT_EQ(l.SetPrdByName(2, QStringLiteral("PEN"), true), PhysEntry::AddedElsewhere);
    // Quantity 1 + 1 = 2, and the amount follows with 2 x 8 = 16. The cell shows a plain "2", the
    // total two decimals.
    EXPECT_EQ(doc.cell(1, psQty), "2");
    EXPECT_EQ(doc.cell(1, psAmount), "16");
    EXPECT_FALSE(doc.line(2).hasProduct());
    EXPECT_EQ(doc.totQty, "2.00");
}

TEST_F(PhysStkEntry, UnknownNameAndUnitAreTold) {
    PhysStkLines l = lines();
    // Two answers, one for the unknown product and one for the unknown unit.
    x.boxes.answer(vbOK).answer(vbOK);
    EXPECT_EQ(l.SetPrdByName(1, QStringLiteral("CHALK"), true), PhysEntry::Refused);
    EXPECT_EQ(x.boxes.last().prompt, "The following product not found in master.\r\nCHALK");
    EXPECT_EQ(x.boxes.last().title, "Informative message");
    EXPECT_FALSE(l.SetUnitByName(1, QStringLiteral("KGS")));
    EXPECT_EQ(x.boxes.last().prompt, "The following Unit not found in master.\r\nKGS");
    // Units too are found whatever the case, and the line gets the id of the unit.
    EXPECT_TRUE(l.SetUnitByName(1, QStringLiteral("tub")));
    EXPECT_EQ(doc.cell(1, psUnitId), QString::number(nos));
}

TEST_F(PhysStkEntry, EmptyingNameOrCodeRemovesALineButNotTheEntryRow) {
    PhysStkLines l = lines();
    l.SetPrdByName(1, QStringLiteral("PEN"), true);
    l.SetPrdByName(2, QStringLiteral("INK"), true);
    ASSERT_EQ(doc.LastLineRow(), 2);
    EXPECT_EQ(l.SetPrdByName(1, QString(), false), PhysEntry::Cleared);
    ASSERT_EQ(doc.LastLineRow(), 1);
    EXPECT_EQ(doc.cell(1, psName), "INK");
    EXPECT_EQ(doc.cell(1, psSr), "1");
    EXPECT_EQ(l.CommitCode(1, QString()), PhysEntry::Cleared);
    EXPECT_EQ(doc.LastLineRow(), 0);
    // Row 1 is now the entry row: the call still reports Cleared, but the header and the entry row
    // remain, so Rows() stays 2.
    EXPECT_EQ(l.CommitCode(1, QString()), PhysEntry::Cleared);
    EXPECT_EQ(doc.Rows(), 2);
}

TEST_F(PhysStkEntry, CodeOfTheCarriedStockWinsOverAPurchase) {
    // C77 is on two lines of pen with different figures. Rate 2 and MRP 6 below can come only from
    // the 147 line, which wins although the 134 line has the later date.
    x.addCodedLine(134, "2024-05-01", pen, "C77", 3, 9, 7);
    x.addCodedLine(147, "2024-04-01", pen, "C77", 2, 6, 0);
    x.addCodedLine(134, "2024-05-02", ink, "C88", 4, 9, 7);
    PhysStkLines l = lines();
    ASSERT_EQ(l.CommitCode(1, QStringLiteral("C77")), PhysEntry::Filled);
    EXPECT_EQ(doc.cell(1, psCode), "C77");
    EXPECT_EQ(doc.cell(1, psRate), "2");
    EXPECT_EQ(doc.cell(1, psMRP), "6");
    EXPECT_EQ(doc.cell(1, psSaleRate), "6");  // no sale rate: the MRP
    EXPECT_EQ(doc.cell(1, psStock), "10");
    // C88 is on a 134 line alone, so that line is used, with its own sale rate 7 rather than the
    // MRP.
    ASSERT_EQ(l.CommitCode(2, QStringLiteral("C88")), PhysEntry::Filled);
    EXPECT_EQ(doc.cell(2, psSaleRate), "7");
    x.boxes.answer(vbOK);
    EXPECT_EQ(l.CommitCode(3, QStringLiteral("C99")), PhysEntry::Refused);
    EXPECT_EQ(x.boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(x.boxes.last().title, "Validation message");
}

TEST_F(PhysStkEntry, CellCommits) {
    PhysStkLines l = lines();
    l.SetPrdByName(1, QStringLiteral("PEN"), true);
    x.boxes.answer(vbOK);
    // A refused commit returns false after its box; the next commit starts from the quantity the
    // line had.
    EXPECT_FALSE(l.CommitCell(1, psQty, QStringLiteral("-2")));
    EXPECT_EQ(x.boxes.last().prompt, "\"-2\" is below zero. The figure here is 0 or more.");
    EXPECT_TRUE(l.CommitCell(1, psQty, QStringLiteral("3")));
    EXPECT_EQ(doc.cell(1, psQty), "3");
    // Quantity and rate lead to the amount, 3 x 8 = 24. A typed amount works back to the rate, 30
    // / 3 = 10, and a typed rate forward again, 3 x 2 = 6.
    EXPECT_EQ(doc.cell(1, psAmount), "24.00");
    EXPECT_TRUE(l.CommitCell(1, psAmount, QStringLiteral("30")));
    EXPECT_EQ(doc.cell(1, psRate), "10.00");
    EXPECT_TRUE(l.CommitCell(1, psRate, QStringLiteral("2")));
    EXPECT_EQ(doc.cell(1, psAmount), "6.00");
    EXPECT_TRUE(l.CommitCell(1, psQty, QStringLiteral("0")));
    // With quantity 0 there is nothing to divide by, so the rate becomes 0.00 while the typed
    // amount 9 stays and is counted in the total.
    EXPECT_TRUE(l.CommitCell(1, psAmount, QStringLiteral("9")));
    EXPECT_EQ(doc.cell(1, psRate), "0.00");
    EXPECT_EQ(doc.totAmt, "9.00");
}

TEST_F(PhysStkEntry, AScannedLineShowsTheMonthOfTheProgramsToday) {
    // The set day lies far from the line's own date in May 2024, so "Jun-2010" can come only from
    // the program's clock.
    core::SetTodayForTests(QDate(2010, 6, 20));
    x.addCodedLine(134, "2024-05-01", pen, "B1", 3, 9, 7);
    PhysStkLines l = lines();
    EXPECT_EQ(l.ScanBarCode(QStringLiteral("B1"), false, 0, 0).prdId, pen);
    EXPECT_EQ(doc.cell(1, psExpDate), "Jun-2010");
}

TEST_F(PhysStkEntry, ScanningAddsToOneLineWithItsAmount) {
    x.addCodedLine(134, "2024-05-01", pen, "B1", 3, 9, 7);
    PhysStkLines l = lines();
    PhysScan scan = l.ScanBarCode(QStringLiteral("B1"), false, 0, 0);
    EXPECT_EQ(scan.prdId, pen);
    EXPECT_EQ(scan.qtyText, "1");
    EXPECT_EQ(doc.cell(1, psStock), "10.00");
    EXPECT_EQ(doc.cell(1, psUnit), "TUB");
    EXPECT_EQ(doc.cell(1, psExpDate), QDate::currentDate().toString("MMM-yyyy"));
    // Neither the coded line nor pen's rates give 2, so the amount 2 x 2 = 4 after the next scan
    // proves that the rate in the cell is used and not looked up again.
    doc.setCell(1, psRate, QStringLiteral("2"));
    scan = l.ScanBarCode(QStringLiteral("B1"), false, 0, 0);
    EXPECT_TRUE(scan.addedToLine);
    ASSERT_EQ(doc.LastLineRow(), 1);
    EXPECT_EQ(doc.cell(1, psQty), "2");
    EXPECT_EQ(doc.cell(1, psAmount), "4");
    // Adds to the quantity instead of replacing it: 2 + 5 = 7.
    EXPECT_TRUE(l.AddScanQty(pen, 5));
    EXPECT_EQ(doc.cell(1, psQty), "7");
    EXPECT_EQ(doc.totQty, "7.00");
}

TEST_F(PhysStkEntry, ScanFindsRegisterAndOpeningCodesOrTells) {
    RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                           {{"NewId", x.f.newId}, {"RetlCode", "REG1"}, {"PrdId", ink}});
    // The code is followed by blanks and more text in the same column, so scanning "OPN1" has to
    // match the leading part alone.
    x.f.addOpeningStock(ink, 1, 1, 85, {{"PrdExt1", "OPN1                serial"}});
    PhysStkLines l = lines();
    EXPECT_EQ(l.ScanBarCode(QStringLiteral("REG1"), false, 0, 0).prdId, ink);
    EXPECT_EQ(l.ScanBarCode(QStringLiteral("OPN1"), false, 0, 0).prdId, ink);
    EXPECT_EQ(doc.cell(1, psQty), "2");
    x.boxes.answer(vbOK);
    const PhysScan none = l.ScanBarCode(QStringLiteral("NOPE"), false, 0, 0);
    // A code not found gives quantity text "0" and leaves the lines alone.
    EXPECT_EQ(none.qtyText, "0");
    EXPECT_EQ(x.boxes.last().prompt, "Product with this bar code not found.");
    EXPECT_EQ(x.boxes.last().title, "Informative message");
    x.boxes.answer(vbOK);
    const PhysScan outside = l.ScanBarCode(QStringLiteral("REG1"), true, 0, grp);
    EXPECT_EQ(outside.row, 0);
    EXPECT_EQ(x.boxes.last().prompt, "This product is not from the selected product group!");
    EXPECT_EQ(x.boxes.last().title, "Not from group");
    EXPECT_EQ(doc.cell(1, psQty), "2");
    // True means outside the selection. Pen is in grp, which is under main group 1, so it passes
    // both ways; ink has no group and fails main group 1. Two zeros select nothing, so ink passes.
    EXPECT_FALSE(l.ChkSelGrp(pen, 0, grp));
    EXPECT_FALSE(l.ChkSelGrp(pen, 1, 0));
    EXPECT_TRUE(l.ChkSelGrp(ink, 1, 0));
    EXPECT_FALSE(l.ChkSelGrp(ink, 0, 0));
}

// Runs the same set-up under code style 5, where codes are looked up in RtlCd.
class PhysStkRetailEntry : public PhysStkEntry {
  protected:
    PhysStkRetailEntry() : PhysStkEntry(QLatin1Char('5')) {}
};

TEST_F(PhysStkRetailEntry, CodesOfRtlCdOrANewOne) {
    // The stored code ends in a blank, yet "R5" finds it. Its rates 3, 8 and 9 differ from pen's
    // own, which shows that the line is filled from this row.
    RateFixture::insertRow(db::cnMst, "RtlCd", "RtlCdId",
                           {{"NewId", x.f.newId},
                            {"RtlCode", "R5 "},
                            {"PrdId", pen},
                            {"PurRate", 3},
                            {"MRPRate", 9},
                            {"SalRate", 8}});
    PhysStkLines l = lines();
    ASSERT_EQ(l.CommitCode(1, QStringLiteral("R5")), PhysEntry::Filled);
    EXPECT_TRUE(l.rtlCodeFlag());
    EXPECT_EQ(doc.cell(1, psQty), "1.00");
    EXPECT_EQ(doc.cell(1, psRate), "3.00");
    EXPECT_EQ(doc.cell(1, psAmount), "3.00");
    EXPECT_EQ(doc.cell(1, psSaleRate), "8.00");
    // No refuses the unknown code; Yes, on the second try, takes it as a new one.
    x.boxes.answer(vbNo).answer(vbYes);
    EXPECT_EQ(l.CommitCode(2, QStringLiteral("NEW")), PhysEntry::Refused);
    EXPECT_EQ(x.boxes.last().prompt,
              "There is no product with this code.\r\rDo you want to add new product information?");
    ASSERT_EQ(l.CommitCode(2, QStringLiteral("NEW")), PhysEntry::Filled);
    // The flag is true after a code found in RtlCd and false after a new one. The new line has a
    // code, quantity 1 and rate 0.00, but no product until a name is given.
    EXPECT_FALSE(l.rtlCodeFlag());
    EXPECT_EQ(doc.cell(2, psQty), "1");
    EXPECT_EQ(doc.cell(2, psRate), "0.00");
    EXPECT_FALSE(doc.line(2).hasProduct());
    // The name keeps the typed code under style 5.
    ASSERT_EQ(l.SetPrdByName(2, QStringLiteral("INK"), true), PhysEntry::Filled);
    EXPECT_EQ(doc.cell(2, psCode), "NEW");
}

}  // namespace
