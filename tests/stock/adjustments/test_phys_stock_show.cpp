// Show of a physical stock taking: the products of the company or of a
// group in product-id order, the stored counts of the date with what their
// rows held, the book stock up to and including the date read set-wise; the
// list of taken dates of the company and year.

#include <gtest/gtest.h>

#include "core/stock_engine.h"
#include "phys_stock_fixture.h"
#include "stock/adjustments/phys_stock_show.h"

namespace {

using namespace phys_testing;

// Checks what a physical stock taking shows for a date, and the stock figures behind it. SetUp
// lays down three products, two of them in a group, with movements around kCountDay. show() loads
// the chosen products with LoadGrpPrd and hands them to ShowPhysStk, an order it needs because the
// second call works on the first one's list. Tests of stored counts save through the fixture and
// show again, so the figures come back from the year database. The later tests leave the document
// aside and check the set-wise stock and the list of taken dates.
class PhysStkShow : public ::testing::Test {
  protected:
    PhysFixture x;
    qint32 mnGrp = 0, grpA = 0, grpEmpty = 0, box = 0;
    qint32 zip = 0, pen = 0, ink = 0;
    void SetUp() override {
        mnGrp = RateFixture::insertRow(db::cnMst, "PrdGrpMn", "PrdGrpMnId",
                                       {{"PrdGrpMnName", "STATIONERY"}, {"NewId", x.f.newId}});
        grpA = RateFixture::insertRow(db::cnMst, "PrdGrpMst", "PrdGrpId",
                                      {{"PrdGrpName", "WRITING"}, {"PrdGrpMnId", mnGrp}});
        // Holds no product, so a filter on it can be told from one on the main group, which finds
        // two.
        grpEmpty = RateFixture::insertRow(db::cnMst, "PrdGrpMst", "PrdGrpId",
                                          {{"PrdGrpName", "EMPTY"}, {"PrdGrpMnId", mnGrp}});
        box = x.addUnit(QStringLiteral("BOX"));
        // ZIP goes in before PEN and INK, so id order is the reverse of the alphabet and a list
        // sorted by name would fail.
        zip = x.addProduct(QStringLiteral("ZIP"));
        pen = x.addProduct(QStringLiteral("PEN"), grpA);
        ink = x.addProduct(QStringLiteral("INK"), grpA);
        // Pen stands at 10 - 3 = 7 on the count day; the 50 dated a day later would make it 57 if
        // the date limit slipped. Ink has 4 without an opening row, and zip has no stock row, so
        // it must read 0.00.
        x.f.addOpeningStock(pen, 10, 1);
        x.f.addMovement(82, "2024-06-15", pen, 3);   // a shortage on the day counts
        x.f.addMovement(83, "2024-06-16", pen, 50);  // an excess after it does not
        x.f.addMovement(83, "2024-05-01", ink, 4);
    }
    // A 0 for the main group or the group means no limit by it. EXPECT is used because gtest's
    // ASSERT macros return without a value, which a function returning a document can't do.
    PhysStkDocument show(qint32 mn, qint32 grp, const QDate& date = kCountDay) {
        PhysGroupProducts products;
        EXPECT_TRUE(LoadGrpPrd(x.f.newId, mn, grp, &products));
        PhysStkDocument doc;
        EXPECT_TRUE(ShowPhysStk(x.f.newId, x.f.oldId, date, products, &doc));
        return doc;
    }
};

TEST_F(PhysStkShow, AllProductsInIdOrderWithBookStockOfTheDate) {
    const PhysStkDocument doc = show(0, 0);
    ASSERT_EQ(doc.LastLineRow(), 3);
    EXPECT_EQ(doc.cell(1, psName), "ZIP");
    EXPECT_EQ(doc.cell(2, psName), "PEN");
    EXPECT_EQ(doc.cell(3, psName), "INK");
    EXPECT_EQ(doc.cell(1, psStock), "0.00");
    EXPECT_EQ(doc.cell(2, psStock), "7.00");
    EXPECT_EQ(doc.cell(3, psStock), "4.00");
    // A product without a stored count shows a blank quantity, not 0, so that not counted differs
    // from counted as none.
    EXPECT_EQ(doc.cell(2, psQty), "");
    EXPECT_EQ(doc.cell(2, psRate), "0");
    EXPECT_EQ(doc.cell(3, psSr), "3");
    // The row after the last product is the entry row: it has its serial number but no product.
    EXPECT_EQ(doc.cell(4, psSr), "4");
    EXPECT_FALSE(doc.line(4).hasProduct());
}

TEST_F(PhysStkShow, GroupMainGroupAndEmptyGroup) {
    PhysStkDocument doc = show(0, grpA);
    ASSERT_EQ(doc.LastLineRow(), 2);
    EXPECT_EQ(doc.cell(1, psName), "PEN");
    doc = show(mnGrp, 0);
    EXPECT_EQ(doc.LastLineRow(), 2);
    // The group narrows the main group: with both given, the empty group wins and the two products
    // of the main group stay out.
    doc = show(mnGrp, grpEmpty);
    EXPECT_EQ(doc.LastLineRow(), 0);
    // Rows() counts the heading row and the entry row too, so a document without lines still has
    // 2.
    EXPECT_EQ(doc.Rows(), 2);
}

// A shown taking saved again keeps what its rows held.
TEST_F(PhysStkShow, StoredCountsComeBackWithTheirRows) {
    PhysStkDocument doc = show(0, 0);
    doc.setCell(2, psQty, QStringLiteral("6"));
    doc.setCell(2, psCode, QStringLiteral("PC1"));
    doc.setCell(2, psUnitId, QString::number(box));
    doc.setCell(2, psRate, QStringLiteral("2.5"));
    doc.setCell(2, psMRP, QStringLiteral("5"));
    doc.setCell(2, psSaleRate, QStringLiteral("4"));
    doc.setCell(2, psExpDate, QStringLiteral("Feb-2026"));
    ASSERT_TRUE(x.save(doc).saved);
    doc = show(0, 0);
    EXPECT_EQ(doc.cell(1, psQty), "");
    EXPECT_EQ(doc.cell(2, psQty), "6");
    EXPECT_EQ(doc.cell(2, psCode), "PC1");
    EXPECT_EQ(doc.cell(2, psUnit), "BOX");
    EXPECT_EQ(doc.cell(2, psRate), "2.50");
    // The amount is worked out from the stored figures: 6 x 2.5 = 15.00.
    EXPECT_EQ(doc.cell(2, psAmount), "15.00");
    EXPECT_EQ(doc.cell(2, psMRP), "5.00");
    EXPECT_EQ(doc.cell(2, psSaleRate), "4.00");
    EXPECT_EQ(doc.cell(2, psExpDate), "Feb-2026");
    EXPECT_EQ(doc.totQty, "6.00");
    // The second save stores the shown document unchanged. The count of 1 below proves that it
    // replaced the pen's row instead of adding another, and that Feb-2026 went back as the first
    // of the month.
    ASSERT_TRUE(x.save(doc).saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk where PrdId = ? and UnitId = ? "
                                     "and Rate = 2.5 and ExpDate = '2026-02-01' and "
                                     "trim(PrdExt1) = 'PC1'",
                                     {pen, box}),
              1);
    // Another date shows no count.
    EXPECT_EQ(show(0, 0, kCountDay.addDays(1)).cell(2, psQty), "");
}

TEST_F(PhysStkShow, ResetToZeroThenSaveRemovesTheShownRows) {
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 2}, {ink, 3}})).saved);
    PhysStkDocument doc = show(0, grpA);
    ZeroPhysQty(doc);
    // The reset writes a 0 into the row where an uncounted product has a blank; saving such a row
    // leaves nothing stored for it.
    EXPECT_EQ(doc.cell(1, psQty), "0");
    EXPECT_EQ(doc.totQty, "0.00");
    ASSERT_TRUE(x.save(doc).saved);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk"), 0);
}

// The set-wise stock gives what the product routine gives, at each date.
TEST_F(PhysStkShow, SetWiseStockEqualsProductStock) {
    for (const QDate& date :
         {QDate(2024, 4, 1), QDate(2024, 5, 1), kCountDay, QDate(2025, 3, 31)}) {
        QHash<qint32, double> stocks;
        ASSERT_TRUE(core::GetPrdStks(date, db::cnYear, x.f.newId, x.f.oldId, &stocks));
        // value() gives 0 for a product that the hash lacks, so zip agrees whether or not the set
        // holds it. At the last date pen includes the later excess: 10 - 3 + 50 = 57.
        for (qint32 p : {zip, pen, ink})
            EXPECT_DOUBLE_EQ(stocks.value(p),
                             core::GetPrdStk(date, date, p, db::cnYear, QStringLiteral("CL"),
                                             x.f.newId, x.f.oldId))
                << p << " " << date.toString(Qt::ISODate).toStdString();
    }
}

// Tenths and hundredths added in any order give the decimal itself, which a
// minimum level of the same figure equals: 7.7 + 2.1 - 0.6 + 0.1 + 0.04.
TEST_F(PhysStkShow, AStockOfFractionsIsItsDecimal) {
    const qint32 tape = x.addProduct(QStringLiteral("TAPE"));
    x.f.addOpeningStock(tape, 7.7, 1);
    x.f.addMovement(83, "2024-05-01", tape, 2.1);
    x.f.addMovement(82, "2024-05-02", tape, 0.6);
    x.f.addMovement(83, "2024-05-03", tape, 0.1);
    x.f.addMovement(83, "2024-05-04", tape, 0.04);
    QHash<qint32, double> stocks;
    ASSERT_TRUE(core::GetPrdStks(kCountDay, db::cnYear, x.f.newId, x.f.oldId, &stocks));
    // The comparison is exact on purpose. Tenths have no exact binary form, so a plain running sum
    // can end a hair away from 9.34, which EXPECT_DOUBLE_EQ could let pass.
    EXPECT_EQ(stocks.value(tape), 9.34);
}

TEST_F(PhysStkShow, TakenDatesOfTheCompanyAndYearOnce) {
    QList<QDate> dates;
    ASSERT_TRUE(ReadPhysDates(x.f.newId, x.f.oldId, &dates));
    EXPECT_TRUE(dates.isEmpty());
    // Two products counted on one day must give that day once, not twice.
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 2}, {ink, 3}})).saved);
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 2}}, QDate(2024, 4, 1))).saved);
    // This row differs in company only, so its date in July must stay out of the list; the size of
    // 2 below proves it.
    RateFixture::insertRow(db::cnYear, "PhysStk", "PhysStkId",
                           {{"NewId", x.f.newId + 1},
                            {"OldId", x.f.oldId},
                            {"DocId", 198},
                            {"DocDate", "2024-07-01"}});
    ASSERT_TRUE(ReadPhysDates(x.f.newId, x.f.oldId, &dates));
    ASSERT_EQ(dates.size(), 2);
    EXPECT_TRUE(dates.contains(kCountDay));
    EXPECT_TRUE(dates.contains(QDate(2024, 4, 1)));
}

}  // namespace
