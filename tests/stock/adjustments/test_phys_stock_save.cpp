// The physical stock save: a count above 0 adds or updates the product's one
// row of the date, 0 removes it; keys and serials stay across saves; the
// serial rule beside the document lines; codes of style 5 in RtlCd; a failed
// save leaves nothing; the stock engine never counts the rows.

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/stock_engine.h"
#include "phys_stock_fixture.h"

namespace {

using namespace phys_testing;

// Saves documents built by takingOf through the fixture and reads the PhysStk rows back with SQL,
// so the stored values are checked and not what the save reports. The tests cover a first save, a
// repeated save, the serial numbers and a save that fails midway. Those on codes in RtlCd stand
// apart as plain tests, because they need a fixture of their own with code style 5.
class PhysStkSave : public ::testing::Test {
  protected:
    PhysFixture x;
    qint32 pen = 0, ink = 0;
    void SetUp() override {
        pen = x.addProduct(QStringLiteral("PEN"));
        ink = x.addProduct(QStringLiteral("INK"));
    }
    // A column name cannot be bound as a parameter, so it is put into the text, while the product
    // id is bound. There is no condition on the date: with rows of one product on two dates, which
    // of them is read is open.
    static QVariant row(const char* column, qint32 prdId) {
        return PhysFixture::yearValue(
            QStringLiteral("Select %1 from PhysStk where PrdId = ?").arg(QLatin1String(column)),
            {prdId});
    }
};

TEST_F(PhysStkSave, AnEmptyExpiryMonthStoresTheProgramsToday) {
    // The set day differs from the count day 2024-06-15, so the stored date shows which of the two
    // is used.
    core::SetTodayForTests(QDate(2010, 6, 20));
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{ink, 2}})).saved);
    EXPECT_EQ(row("ExpDate", ink).toString(), "2010-06-20");
}

TEST_F(PhysStkSave, EntryRowAloneCommitsNothing) {
    // No lines at all still counts as a successful save.
    const PhysStkSaveResult out = x.save(PhysFixture::takingOf({}));
    EXPECT_TRUE(out.saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk"), 0);
}

TEST_F(PhysStkSave, CountAddsItsRowWithTheShownValues) {
    PhysStkDocument doc = PhysFixture::takingOf({{pen, 4}, {ink, 2}});
    doc.setCell(1, psStock, QStringLiteral("9.00"));
    // A leading blank and 23 letters: the blank is dropped first and the rest then cut, so the
    // stored code ends at T, the 20th letter.
    doc.setCell(1, psCode, QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVW"));
    doc.setCell(1, psUnitId, QStringLiteral("3"));
    doc.setCell(1, psRate, QStringLiteral("2.50"));
    doc.setCell(1, psMRP, QStringLiteral("5"));
    doc.setCell(1, psSaleRate, QStringLiteral("4"));
    doc.setCell(1, psExpDate, QStringLiteral("Feb-2011"));
    ASSERT_TRUE(x.save(doc).saved);
    // The whole row is matched in one condition, so a single wrong column turns the count from 1
    // to 0.
    EXPECT_EQ(PhysFixture::yearCount(
                  "Select count(*) from PhysStk where PrdId = ? and NewId = ? and OldId = ? and "
                  "DocId = 198 and RefId = 1 and SrNo = 1 and Qty = 4 and StkQty = 9 and UnitId = "
                  "3 and Rate = 2.5 and MRPRate = 5 and SalRate = 4 and DocDate = '2024-06-15'",
                  {pen, x.f.newId, x.f.oldId}),
              1);
    // A month is stored as its first day; the ink line, which has no month, gets the current day.
    EXPECT_EQ(row("ExpDate", pen).toString(), "2011-02-01");
    EXPECT_EQ(row("ExpDate", ink).toString(), QDate::currentDate().toString(Qt::ISODate));
    // The code cut after 20 characters and filled to 20.
    EXPECT_EQ(row("PrdExt1", pen).toString(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(row("PrdExt1", ink).toString(), QString(20, QLatin1Char(' ')));
    // Two new rows in one save take successive serials, filled with zeros to three digits. SrNo is
    // something else, the number of the line.
    EXPECT_EQ(row("PrdExt4", pen).toString(), "001");
    EXPECT_EQ(row("PrdExt4", ink).toString(), "002");
    EXPECT_EQ(row("SrNo", ink).toInt(), 2);
}

TEST_F(PhysStkSave, SecondSaveKeepsKeysAndSerialsAndZeroRemoves) {
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 4}, {ink, 2}})).saved);
    // The key is kept to tell an update from a delete followed by an insert, which could give a
    // new key.
    const QVariant penKey = row("PhysStkId", pen);
    // Text is added behind the code and the serial. If the second save rewrote these columns in
    // full, the tails would be gone.
    db::exec(db::cnYear,
             QStringLiteral("Update PhysStk set PrdExt1 = PrdExt1 || 'kept', PrdExt4 = PrdExt4 || "
                            "'   tail' where PrdId = ?"),
             {pen});
    // Pen goes from 4 to 7 in its existing row, while the count 0 takes ink's row away.
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 7}, {ink, 0}})).saved);
    EXPECT_EQ(row("PhysStkId", pen), penKey);
    EXPECT_EQ(row("Qty", pen).toDouble(), 7);
    EXPECT_EQ(row("PrdExt4", pen).toString(), "001   tail");
    EXPECT_TRUE(row("PrdExt1", pen).toString().endsWith("kept"));
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk where PrdId = ?", {ink}), 0);
    // Another date is another taking.
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 1}}, kCountDay.addDays(1))).saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk where PrdId = ?", {pen}), 2);
}

TEST_F(PhysStkSave, TwoLinesOfOneProductWriteOneRowInTurn) {
    // Lines are written in order and the second finds the row of the first, so 6 replaces 4 and
    // the row carries line number 2.
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 4}, {pen, 6}})).saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk"), 1);
    EXPECT_EQ(row("Qty", pen).toDouble(), 6);
    EXPECT_EQ(row("SrNo", pen).toInt(), 2);
    // The same order with 0 last: the second line removes the row, whatever the first one wrote.
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 4}, {pen, 0}})).saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk"), 0);
}

TEST_F(PhysStkSave, LineWithoutProductIsStoredUnderProductZero) {
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{0, 3}})).saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk where PrdId = 0 and Qty = 3"),
              1);
}

// The serial beside the document lines' serials.
TEST_F(PhysStkSave, SerialFollowsTheLargerOfOwnAndDocumentSerials) {
    struct Case {
        int physLargest;
        int linesLargest;
        const char* expected;
    };
    // The next serial is the larger of the two plus one. From the taking's own serials it is
    // filled to three digits, 46 to "047"; from the document lines it is not, 57 to "58" and 6 to
    // "7". With no serials at all it starts at "001", and 999 grows to "1000".
    for (const Case& c : {Case{46, 20, "047"}, Case{46, 57, "58"}, Case{0, 0, "001"},
                          Case{124, 3, "125"}, Case{5, 6, "7"}, Case{999, 3, "1000"}}) {
        // Both tables are emptied, or the serials of the case before would count in this one.
        db::exec(db::cnYear, QStringLiteral("Delete from PhysStk"));
        db::exec(db::cnYear, QStringLiteral("Delete from SPDet"));
        // A zero stands for no row. The row inserted belongs to product 9999, so reading pen's
        // serial afterwards cannot pick it up.
        if (c.physLargest > 0)
            RateFixture::insertRow(db::cnYear, "PhysStk", "PhysStkId",
                                   {{"NewId", x.f.newId},
                                    {"OldId", x.f.oldId},
                                    {"DocId", 198},
                                    {"PrdId", 9999},
                                    {"DocDate", "2024-05-01"},
                                    {"PrdExt4", QString::number(c.physLargest)}});
        if (c.linesLargest > 0)
            x.f.addSale(134, "2024-05-02", ink, 1, 1,
                        {{"PrdExt4", QString::number(c.linesLargest)}});
        ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 1}})).saved);
        EXPECT_EQ(row("PrdExt4", pen).toString(), c.expected)
            << c.physLargest << " / " << c.linesLargest;
    }
}

TEST_F(PhysStkSave, StockEngineNeverCountsPhysicalStock) {
    x.f.addOpeningStock(pen, 10, 1);
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 3}})).saved);
    // The closing stock stays at the opening 10; the count of 3 neither replaces it nor is added
    // to it.
    EXPECT_DOUBLE_EQ(core::GetPrdStk(x.f.yearStart, kCountDay, pen, db::cnYear,
                                     QStringLiteral("CL"), x.f.newId, x.f.oldId),
                     10);
}

// A statement failing halfway leaves the date's rows as they were and writes
// no code.
TEST(PhysStkSaveCodes, FailedSaveLeavesTheTakingAsItWas) {
    PhysFixture coded(QLatin1Char('5'));
    const qint32 pad = coded.addProduct(QStringLiteral("PAD"));
    ASSERT_TRUE(coded.save(PhysFixture::takingOf({{pad, 2}})).saved);
    // The trigger refuses product 4242 alone, so the first line is carried out before the second
    // fails.
    ASSERT_TRUE(db::exec(db::cnYear,
                         QStringLiteral("Create trigger NoInk before insert on PhysStk when "
                                        "new.PrdId = 4242 begin select raise(abort, 'refused'); "
                                        "end")));
    PhysStkDocument doc = PhysFixture::takingOf({{pad, 0}, {4242, 1}});
    doc.setCell(1, psCode, QStringLiteral("C1"));
    const PhysStkSaveResult out = coded.save(doc);
    EXPECT_FALSE(out.saved);
    // The failure member is unset although nothing was saved, so callers have to test saved.
    EXPECT_FALSE(out.failure);
    EXPECT_EQ(
        PhysFixture::yearCount("Select count(*) from PhysStk where PrdId = ? and Qty = 2", {pad}),
        1);
    // The first save had no code and the second did not commit, so C1 must not appear here.
    EXPECT_EQ(PhysFixture::value(db::cnMst, "Select count(*) from RtlCd").toInt(), 0);
}

TEST(PhysStkSaveCodes, StyleFiveWritesEachCodedLineIntoRtlCd) {
    PhysFixture x(QLatin1Char('5'));
    const qint32 pen = x.addProduct(QStringLiteral("PEN"));
    const qint32 ink = x.addProduct(QStringLiteral("INK"));
    PhysStkDocument doc = PhysFixture::takingOf({{pen, 3}, {ink, 0}});
    // Cut to 20 characters, this leaves R and 19 digits, the same in RtlCd and in PrdExt1.
    doc.setCell(1, psCode, QStringLiteral("R12345678901234567890XY"));
    doc.setCell(1, psRate, QStringLiteral("2"));
    doc.setCell(1, psSaleRate, QStringLiteral("4"));
    doc.setCell(1, psMRP, QStringLiteral("5"));
    // A count of 0 leaves no PhysStk row, but its code is still written to RtlCd, with quantity 0.
    doc.setCell(2, psCode, QStringLiteral("ZERO"));
    ASSERT_TRUE(x.save(doc).saved);
    EXPECT_EQ(PhysFixture::value(db::cnMst,
                                 "Select count(*) from RtlCd where RtlCode = "
                                 "'R1234567890123456789' and PrdId = ? and Qty = 3 and PurRate = "
                                 "2 and SalRate = 4 and MRPRate = 5",
                                 {pen})
                  .toInt(),
              1);
    EXPECT_EQ(PhysFixture::value(db::cnMst,
                                 "Select count(*) from RtlCd where RtlCode = 'ZERO' and Qty = 0")
                  .toInt(),
              1);
    // Saved again, the codes' rows are rewritten, not doubled.
    ASSERT_TRUE(x.save(doc).saved);
    EXPECT_EQ(PhysFixture::value(db::cnMst, "Select count(*) from RtlCd").toInt(), 2);
    EXPECT_EQ(
        PhysFixture::yearValue("Select PrdExt1 from PhysStk where PrdId = ?", {pen}).toString(),
        "R1234567890123456789");
}

}  // namespace
