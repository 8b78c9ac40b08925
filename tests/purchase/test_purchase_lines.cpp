// Purchase lines by product name: the product found however it is typed,
// filled from its last batch, the previous year or the master with the rate
// look-ups; a missing product added on the spot; the unit and the search.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/notifier.h"
#include "core/product_creation.h"
#include "lines_fixture.h"
#include "platform/db.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

using Lines = PurchaseLinesTest;

// Enter in the product list, then leaving it, as the window runs them.
EditorResult byName(PurLineEntry& entry, int row, const QString& name) {
    // A name refused on Enter does not reach ProductLeave, so the refusal is the result; otherwise
    // the result is that of leaving the cell.
    const EditorResult entered = entry.ProductEnter(row, name);
    if (entered == EditorResult::Refused) return entered;
    return entry.ProductLeave(row, name);
}

TEST_F(Lines, NameFoundLooselyShowsTheMastersNameAndSuggestsAQuantity) {
    openLines(1);
    // The quantity fills the stock up to both levels together: 20 + 10 - 4 = 26. At the last rate
    // of 50.00 that makes 1300.00, and the party's 10 % mark-up on 50.00 gives the sale rate
    // 55.00.
    const qint32 shirt = product("SHIRT", "SH1", 20, 10);
    stock(shirt, 4);
    const qint32 party = companies.addAccount(newId, "Gupta Traders", 5);
    entry->context.partyId = party;
    line(db::cnYear, 134, "2024-05-10", shirt, {{"Rate", 50}});
    rateRow(shirt, party, "2", {{"MRP", 90}, {"MarkRate", 10}});
    EXPECT_EQ(byName(*entry, 1, " shirt "), EditorResult::Filled);
    EXPECT_EQ(cell(1, kName), "SHIRT");
    EXPECT_EQ(cell(1, kCode), "SH1");
    EXPECT_EQ(cell(1, kPrdId), QString::number(shirt));
    EXPECT_EQ(cell(1, kUnit), "PCS");
    EXPECT_EQ(cell(1, kBalStk), "4.00");
    EXPECT_EQ(cell(1, kQty), "26.00");
    EXPECT_EQ(cell(1, kRate), "50.00");
    EXPECT_EQ(cell(1, kAmount), "1300.00");
    EXPECT_EQ(cell(1, kMRP), "90.00");
    EXPECT_EQ(cell(1, kSaleMethod), "MU");
    EXPECT_EQ(cell(1, kSalePct), "10.00");
    EXPECT_EQ(cell(1, kSaleRate), "55.00");
    EXPECT_EQ(doc.LineCount(), 2) << "an entry line follows";
    EXPECT_EQ(cell(2, kSr), "2");
    EXPECT_EQ(doc.totals.amount, "1300.00");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(Lines, SuggestedQuantityIsOneWithoutLevelsOrWhenTheStockCoversThem) {
    openLines(1);
    struct Case {
        const char* name;
        QVariant reOrder, minLevel;
        double stock;
    };
    // The levels less the stock give nothing for Empty, 20 + 10 - 40 = -10 for Covered and exactly
    // 1 for One; the first two are raised to 1.
    for (const Case& c :
         {Case{"Empty", {}, {}, 0}, Case{"Covered", 20, 10, 40}, Case{"One", 1, 0, 0}}) {
        doc.Reset();
        const qint32 id = product(c.name, "", c.reOrder, c.minLevel);
        if (c.stock > 0) stock(id, c.stock);
        byName(*entry, 1, c.name);
        EXPECT_EQ(cell(1, kQty), "1.00") << c.name;
    }
}

TEST_F(Lines, AnApostropheInANameIsFoundAndBoundAsAValue) {
    openLines(1);
    // Put into the SQL text, the apostrophe would end the string early; as a bound value it is
    // plain data. The name typed in capitals shows that case is still ignored.
    const qint32 id = product("Men's Shirt", "MS1");
    EXPECT_EQ(byName(*entry, 1, "MEN'S SHIRT"), EditorResult::Filled);
    EXPECT_EQ(cell(1, kPrdId), QString::number(id));
}

// The latest batch by document date, of one date the latest line, among
// purchases, stock carried forward and conversion outputs; a counter return
// of a later line sold at its MRP gives the purchase no rate.
TEST_F(Lines, UnderStylesSixAndSevenTheLatestBatchFillsTheLine) {
    openLines(6);
    const qint32 soap = product("Soap", "");
    // Each row has its own rate, so the cell tells which one was read. B2 wins with 44: B1 is
    // older, B3 is a return of the same date and B4 is a sale. The 147 line of 2 May is the
    // newest, but its code is blank, so it counts as no batch.
    batch(134, "2024-04-05", soap, "B1", {{"Rate", 40}});
    batch(200, "2024-04-20", soap, "B2", {{"Rate", 44}, {"MRPRate", 60}});
    batch(142, "2024-04-20", soap, "B3", {{"Rate", 45}, {"MRPRate", 61}});
    batch(135, "2024-05-01", soap, "B4", {{"Rate", 99}});  // a sale is no batch
    line(db::cnYear, 147, "2024-05-02", soap, {{"Rate", 98}, {"RetlCode", " "}});
    for (int style : {6, 7}) {
        SCOPED_TRACE(style);
        doc.Reset();
        entry->context.codeStyle = style;
        byName(*entry, 1, "soap");
        EXPECT_EQ(cell(1, kRate), "44.00");
        EXPECT_EQ(cell(1, kMRP), "60.00");
        EXPECT_EQ(cell(1, kAmount), "44.00");
        EXPECT_TRUE(entry->state.blnBatchFill);
    }
}

TEST_F(Lines, UnderOtherStylesTheMasterAndLastRateFillTheLine) {
    openLines(1);
    const qint32 soap = product("Soap", "S1");
    // This row is ten days newer than the line below, yet its 45 is not used under style 1: the
    // rate comes from the last line of type 134.
    batch(142, "2024-04-20", soap, "B3", {{"Rate", 45}});
    line(db::cnYear, 134, "2024-04-10", soap, {{"Rate", 41}});
    byName(*entry, 1, "Soap");
    EXPECT_EQ(cell(1, kRate), "41.00") << "the last rate of the document type";
    EXPECT_FALSE(entry->state.blnBatchFill);
    EXPECT_EQ(cell(1, kSalePct), "0.00") << "no party, no mark-up";
}

// Last year is a year file of the same company, from 1 April 2023 to 31 March 2024. The entry gets
// it by connection name, so the pointer here must stay alive while lines are entered.
class LinesLastYear : public Lines {
  protected:
    void openLastYear() {
        const qint16 last = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        lastYear = std::make_unique<db::PrivateConnection>(CompanyFixture::yearFile(newId, last));
        ASSERT_TRUE(lastYear->isOpen());
        entry->context.lastYearCn = lastYear->name();
    }
    qint32 lastYearBatch(qint32 prdId, const QString& code, const QVariantMap& columns) {
        // The caller's columns are copied so that code, header id and product can be added; insert
        // replaces a value already under the same key. The header row goes in first because the
        // detail row needs its id.
        QVariantMap c = columns;
        c.insert("RetlCode", code);
        const qint32 spId = testing_support::RateFixture::insertRow(
            lastYear->name(), "SP", "SPId",
            {{"NewId", newId}, {"DocId", 134}, {"DocDate", "2024-01-10 00:00:00"}});
        c.insert("SPId", spId);
        c.insert("PrdId", prdId);
        return testing_support::RateFixture::insertRow(lastYear->name(), "SPDet", "SPDetId", c);
    }
    std::unique_ptr<db::PrivateConnection> lastYear;
};

// A last-year batch found by product name sets blnBatchFill, even under style 1. When one is found
// by a scanned code, as in the line code tests, the flag stays false.
TEST_F(LinesLastYear, WithoutABatchThisYearLastYearsBatchFillsTheLine) {
    openLines(1);
    openLastYear();
    const qint32 soap = product("Soap", "S1");
    lastYearBatch(soap, "OLD1", {{"Rate", 33}, {"MRPRate", 50}, {"PrdExt5", "2 00000"}});
    byName(*entry, 1, "Soap");
    EXPECT_EQ(cell(1, kRate), "33.00");
    EXPECT_EQ(cell(1, kMRP), "50.00");
    EXPECT_EQ(cell(1, kName), "Soap");
    EXPECT_TRUE(entry->state.blnBatchFill);
}

TEST_F(LinesLastYear, WithoutAnyBatchOnlyTheMasterAndDefaults) {
    openLines(1);
    openLastYear();
    const qint32 soap = product("Soap", "S1");
    // This line is given no code, so it is no batch. With last year open and no batch in either
    // year its rate is not taken either, whereas without a last year open such a line does give
    // its 41.00.
    line(db::cnYear, 134, "2024-04-10", soap, {{"Rate", 41}});
    byName(*entry, 1, "Soap");
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(1, kName), "Soap");
    EXPECT_EQ(cell(1, kQty), "1.00");
    EXPECT_EQ(cell(1, kRate), "") << "no rate look-up";
    EXPECT_EQ(cell(1, kSaleMethod), "MU") << "the defaults";
    EXPECT_EQ(doc.LineCount(), 2);
}

TEST_F(Lines, AMissingNameIsAddedOnYesAndKeptAsTypedOnNo) {
    openLines(1);
    boxes.answer(platform::vbNo);
    EXPECT_EQ(entry->ProductEnter(1, "Green Tea"), EditorResult::Refused);
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nGreen Tea\n\nDo you want to add in "
              "master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(cell(1, kPrdId), "");

    // The spy starts after the No, so its count covers the Yes alone. One offer and one master row
    // show that leaving the cell does not add the product a second time.
    QSignalSpy offered(&core::masterNotifier(), &core::MasterNotifier::productOffered);
    boxes.answer(platform::vbYes);
    EXPECT_EQ(byName(*entry, 1, "Green Tea"), EditorResult::Filled);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0][1].toString(), "Green Tea");
    EXPECT_EQ(CountRows(db::cnMst, "Select Count(*) from PrdMst where PrdName = 'Green Tea'"), 1);
    EXPECT_EQ(cell(1, kPrdId), offered[0][0].toString());
    EXPECT_EQ(doc.LineCount(), 2);
}

TEST_F(Lines, EmptyingTheNameRemovesAMiddleLineAndClearsTheLastOne) {
    openLines(1);
    product("Soap", "S1");
    product("Oil", "O1");
    byName(*entry, 1, "Soap");
    byName(*entry, 2, "Oil");
    ASSERT_EQ(doc.LineCount(), 3);
    byName(*entry, 1, "");
    EXPECT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(cell(1, kName), "Oil");
    EXPECT_EQ(cell(1, kSr), "1");
    doc.line(2).set(kName, "typed");
    byName(*entry, 2, "");
    EXPECT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(cell(2, kName), "");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(Lines, UnitByShortNameOrItsMessage) {
    openLines(1);
    EXPECT_EQ(entry->UnitEnter(1, " pcs"), EditorResult::Filled);
    EXPECT_EQ(cell(1, kUnitId), QString::number(unitId));
    // The cell keeps the text as typed, space included, while the unit id holds the match. A
    // product name is replaced by the master's spelling instead.
    EXPECT_EQ(cell(1, kUnit), " pcs");
    boxes.answer(platform::vbOK);
    EXPECT_EQ(entry->UnitEnter(1, "Box"), EditorResult::Refused);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nBox");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(entry->UnitLeave(1, ""), EditorResult::Cleared);
    EXPECT_EQ(cell(1, kUnitId), "");
}

TEST_F(Lines, SearchFillWritesNeitherStockNorLandingAndAPlainSaleRate) {
    openLines(1);
    const qint32 soap = product("Soap", "S1");
    stock(soap, 5);
    const qint32 party = companies.addAccount(newId, "Gupta Traders", 5);
    entry->context.partyId = party;
    line(db::cnYear, 134, "2024-04-10", soap, {{"Rate", 33.33}});
    rateRow(soap, party, "2", {{"MarkRate", 10}});
    // The product has a stock of 5, yet this path leaves the stock cell empty, where entry by name
    // fills it. The mark-up is 10 % of 33.33 = 3.333, shown as 3.33, and the sale rate is 33.33 +
    // 3.33 = 36.66.
    entry->SearchFill(1, soap);
    EXPECT_EQ(cell(1, kName), "Soap");
    EXPECT_EQ(cell(1, kBalStk), "");
    EXPECT_EQ(cell(1, kLanding), "");
    EXPECT_EQ(cell(1, kSaleVal), "3.33");
    EXPECT_EQ(cell(1, kSaleRate), "36.66");
    EXPECT_EQ(doc.LineCount(), 2);
}

}  // namespace
