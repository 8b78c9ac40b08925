/*
 * Checks where a rate comes from when a document line needs one: earlier documents, the opening
 * stock or the rate master. Tests put rows into these sources through RateFixture, then ask
 * GetDefaultRate, GetLastRate, GetLastRateYr or GetPrtyRate for the rate on a date. The amounts
 * mostly differ from source to source, so the number returned tells which one was used. The last
 * test looks up a product by a number range.
 */
#include <gtest/gtest.h>

#include "core/rate_lookups.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::RateFixture;
namespace db = platform::db;

namespace {

// The usual asking date. Most rows are dated before it; rows meant to be left out are dated later.
const QDate kJune(2024, 6, 1);

// The opening-stock extra text whose characters 13 to 24 hold a sale rate.
QString openingSaleRateText(const QString& rate) {
    // The fixed part is exactly 12 characters long, so the rate starts at the 13th. Padding fills
    // its field: "11.75" is followed by seven blanks, 24 characters in all.
    return QString("RETAILCODE01") + rate.leftJustified(12);
}

// Two products let a test give one of them rows and use the other to see what happens without.
class RateLookups : public ::testing::Test {
  protected:
    RateFixture f;
    qint32 soap = f.addProduct("Soap");
    qint32 rice = f.addProduct("Rice");
};

// One product with something in every source the sales rate methods read:
// a sale to party 501 at 15, purchases with sale rates 17 (type 8) and 18
// (type 134), a counter bill at 19, an opening sale rate of 11.75, a general
// rate-master sale rate of 20 and party 500's own of 25.
TEST_F(RateLookups, DefaultSaleRateFollowsTheSalesRateMethod) {
    // The party goes into the document's own columns, the last argument, while the sale rates
    // below belong to the line. Party 501 is the buyer here; party 500 has no sale.
    f.addSale(7, "2024-05-01", soap, 1, 15, {}, {{"Act1Id", 501}});
    f.addSale(8, "2024-05-02", soap, 1, 9, {{"SalesRate", 17}});
    f.addSale(134, "2024-05-03", soap, 1, 9, {{"SalesRate", 18}});
    f.addSale(135, "2024-05-04", soap, 1, 19);
    f.addOpeningStock(soap, 5, 8, 84, {{"PrdExt1", openingSaleRateText("11.75")}});
    f.addRate(soap, "2024-04-01", 0, {{"SalRate", 20}});
    f.addRate(soap, "2024-04-01", 500, {{"SalRate", 25}});

    // The screen kind matters for method 3: with 9 the purchase of type 134 at 18 is taken, with 0
    // the one of type 8 at 17.
    struct Case {
        QChar method;
        int screenKind;
        qint32 party;
        double expected;
    };
    const Case cases[] = {
        {'1', 0, 500, 15},                        // last sale to any party
        {'2', 0, 501, 15},                        // last sale to this party
        {'2', 0, 500, 11.75},                     // this party never bought: the opening-stock rate
        {'3', 9, 500, 18},                        // counter billing: purchase with bar codes
        {'3', 0, 500, 17},                        // elsewhere: purchase
        {'4', 0, 500, 17},    {'5', 0, 500, 25},  // no document steps: the party's own row
        {'A', 0, 0, 20},                          // a letter counts 0; no party: the general row
        {'9', 0, 502, 20},                        // a party without rows gets the general row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method.toLatin1() << " screen "
                                        << c.screenKind << " party " << c.party);
        // Option 18 holds the sales rate method as one character, and it is set anew before each
        // lookup.
        f.setOption(18, c.method);
        EXPECT_DOUBLE_EQ(GetDefaultRate(kJune, soap, c.party, 2, c.screenKind, 0), c.expected);
    }
}

// With method 1 a past sale wins over the master, so soap gives 12.5 and not 20. Rice was never
// sold and falls through to its master rate.
TEST_F(RateLookups, DefaultRateOfMethod1IgnoresTheMasterOnceSold) {
    f.setOption(18, '1');
    f.addRate(soap, "2024-04-01", 0, {{"SalRate", 20}});
    f.addRate(rice, "2024-04-01", 0, {{"SalRate", 20}});
    f.addSale(7, "2024-05-01", soap, 1, 12.5);
    EXPECT_DOUBLE_EQ(GetDefaultRate(kJune, soap, 0, 2, 0, 0), 12.5);
    EXPECT_DOUBLE_EQ(GetDefaultRate(kJune, rice, 0, 2, 0, 0), 20);
}

// The kind picks the column: 1 PurRate, 2 SalRate, 3 MRP, 4 DiscRate, 5 TaxType, 6 TaxRate. Sale
// type 2 turns kind 2 to WSRate. Results are rounded to four decimals, 2.123456 to 2.1235, and the
// unknown kind 7 gives 0.
TEST_F(RateLookups, DefaultRateTakesTheKindsColumnOfTheRowInForce) {
    f.addRate(soap, "2024-04-01", 0,
              {{"PurRate", 10},
               {"SalRate", 20},
               {"WSRate", 18},
               {"MRP", 30},
               {"DiscRate", 2.123456},
               {"TaxType", 3},
               {"TaxRate", 12.55555}});
    struct Case {
        int kind;
        int saleType;
        double expected;
    };
    for (const Case& c :
         {Case{1, 0, 10}, Case{2, 0, 20}, Case{2, 1, 20}, Case{2, 2, 18}, Case{3, 0, 30},
          Case{4, 0, 2.1235}, Case{5, 0, 3}, Case{6, 0, 12.5556}, Case{7, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " sale type " << c.saleType);
        EXPECT_DOUBLE_EQ(GetDefaultRate(kJune, soap, 0, c.kind, 0, c.saleType), c.expected);
    }
}

// Rows are added out of date order, so the latest date has to win over the latest key; the key
// decides just between the two rows of 1 May. The row of party 500 is the newest on 30 April, yet
// a lookup without a party must pass it over and give 9.
TEST_F(RateLookups, RateInForceIsTheLatestOnOrBeforeTheDateThenTheHigherKey) {
    f.addRate(soap, "2024-05-01", 0, {{"PurRate", 11}});
    f.addRate(soap, "2024-05-01", 0, {{"PurRate", 12}});  // same date, higher key
    f.addRate(soap, "2024-04-15", 0, {{"PurRate", 9}});
    f.addRate(soap, "2024-05-02", 0, {{"PurRate", 13}});
    f.addRate(soap, "2024-04-20", 500, {{"PurRate", 99}});  // a party's row
    EXPECT_DOUBLE_EQ(GetDefaultRate(QDate(2024, 4, 30), soap, 0, 1, 0, 0), 9);
    EXPECT_DOUBLE_EQ(GetDefaultRate(QDate(2024, 5, 1), soap, 0, 1, 0, 0), 12);
    EXPECT_DOUBLE_EQ(GetDefaultRate(QDate(2024, 5, 2), soap, 0, 1, 0, 0), 13);
    // The first rate starts on 15 April, so five days earlier none is in force and the answer is
    // 0.
    EXPECT_DOUBLE_EQ(GetDefaultRate(QDate(2024, 4, 10), soap, 0, 1, 0, 0), 0);
    EXPECT_DOUBLE_EQ(GetLastRate(db::cnMst, QDate(2024, 5, 1), soap, "", "Mst", "Pur"), 12);
}

TEST_F(RateLookups, DefaultRateFailureShowsItsBoxAndGivesNoRate) {
    // Closing the connection makes the master read fail.
    db::close(db::cnMst);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(GetDefaultRate(kJune, soap, 0, 1, 0, 0), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Getting prod rate) "));
    EXPECT_TRUE(boxes.last().prompt.contains("  ")) << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Informative message");
}

TEST_F(RateLookups, LastRateFromDocumentsFallsBackToTheOpeningStock) {
    f.addOpeningStock(soap, 5, 8, 84, {{"SalRate", 9}, {"MRPRate", 12}});
    f.addOpeningStock(rice, 5, 30, 84, {{"SalRate", 35}, {"MRPRate", 40}});
    // An MRPRate of 0 on the line counts as no MRP, so the lookup goes on to the opening stock's
    // 12.
    f.addSale(8, "2024-05-01", soap, 1, 7.5, {{"MRPRate", 0}});
    f.addSale(7, "2024-05-02", soap, 1, 10, {{"MRPRate", 11}});

    struct Case {
        qint32 prd;
        QString list;
        QString kind;
        double expected;
    };
    // The kind is matched without regard to case or surrounding blanks: " mrp " works like "MRP".
    // Rice has no documents, so its rates come from the opening stock. The unknown kind "Cost"
    // gives 0 and is no failure.
    const Case cases[] = {
        {soap, "8", "Pur", 7.5}, {soap, "7", "Sal", 10}, {soap, "7", " mrp ", 11},
        {soap, "8", "MRP", 12},  // the line has no MRP: the opening stock's
        {rice, "8", "Pur", 30},  {rice, "7", "sal", 35}, {rice, "8", "Mrp", 40},
        {rice, "8", "Cost", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.prd << " " << c.list.toStdString() << " " << c.kind.toStdString());
        // Starts as an error, so the check below passes only if the call itself reports success.
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_DOUBLE_EQ(GetLastRate(db::cnYear, kJune, c.prd, c.list, "Tns", c.kind, &ok),
                         c.expected);
        EXPECT_TRUE(ok);
    }
}

// For the master the kind must match in case: "PUR" gives 0 where "Pur" gives 10. Party 500's row
// is newer but is passed over, as the lookup takes rows without a party.
TEST_F(RateLookups, LastRateFromTheMasterReadsGeneralRowsInExactCase) {
    f.addRate(soap, "2024-04-01", 0, {{"PurRate", 10}, {"SalRate", 20}});
    f.addRate(soap, "2024-04-02", 500, {{"PurRate", 99}, {"SalRate", 99}});
    EXPECT_DOUBLE_EQ(GetLastRate(db::cnMst, kJune, soap, "", "Mst", "Pur"), 10);
    EXPECT_DOUBLE_EQ(GetLastRate(db::cnMst, kJune, soap, "", "Mst", "Sal"), 20);
    EXPECT_DOUBLE_EQ(GetLastRate(db::cnMst, kJune, soap, "", "Mst", "PUR"), 0);
    EXPECT_DOUBLE_EQ(GetLastRate(db::cnMst, kJune, rice, "", "Mst", "Pur"), 0);
}

TEST_F(RateLookups, SourceInAnotherLetterCaseIsRefused) {
    f.addSale(8, "2024-05-01", soap, 1, 7.5);
    BoxRecorder boxes;
    // Two answers are queued because each of the two calls below shows a box.
    boxes.answer(platform::vbOK);
    boxes.answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(GetLastRate(db::cnYear, kJune, soap, "8", "TNS", "Pur"), 0);
    EXPECT_EQ(boxes.last().prompt, "Enter parameters properly.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
    EXPECT_DOUBLE_EQ(GetLastRateYr(db::cnYear, f.newId, f.oldId, kJune, soap, "8", "mst", "Pur"),
                     0);
    EXPECT_EQ(boxes.last().prompt, "Enter parameters properly.");
}

// The opening stock and the master both hold rates that must not be used here. An MRP of 0 gives
// the line's own rate 7.5 instead of the opening stock's 12, and a document type without lines
// gives 0. A different company id, old or new, finds nothing.
TEST_F(RateLookups, LastRateOfAYearHasNoFallBacks) {
    f.addOpeningStock(soap, 5, 8, 84, {{"SalRate", 9}, {"MRPRate", 12}});
    f.addSale(8, "2024-05-01", soap, 1, 7.5, {{"MRPRate", 0}});
    f.addRate(soap, "2024-04-01", 0, {{"PurRate", 10}, {"SalRate", 20}});
    EXPECT_DOUBLE_EQ(GetLastRateYr(db::cnYear, f.newId, f.oldId, kJune, soap, "8", "Tns", "MRP"),
                     7.5);
    EXPECT_DOUBLE_EQ(GetLastRateYr(db::cnYear, f.newId, f.oldId, kJune, soap, "7", "Tns", "Sal"),
                     0);
    EXPECT_DOUBLE_EQ(
        GetLastRateYr(db::cnYear, f.newId, f.oldId + 1, kJune, soap, "8", "Tns", "Pur"), 0);
    // The old id is 0 here and the rate is still found, so the master read goes by the new id.
    EXPECT_DOUBLE_EQ(GetLastRateYr(db::cnMst, f.newId, 0, kJune, soap, "", "Mst", "Sal"), 20);
    EXPECT_DOUBLE_EQ(GetLastRateYr(db::cnMst, f.newId + 1, 0, kJune, soap, "", "Mst", "Sal"), 0);
}

// Kind 1 reads MarkRate and kind 2 DiscRate. Party 501 has a row whose DiscRate is Null, and that
// gives 0 rather than a look at other parties' rows. Party 502 has no row, so the product's latest
// up to the date is taken, 9 of 10 April.
TEST_F(RateLookups, PartyRateIsThePartysLatestElseTheProductsLatestOfAnyParty) {
    f.addRate(soap, "2024-04-01", 500, {{"MarkRate", 5}, {"DiscRate", 2}});
    f.addRate(soap, "2024-04-03", 500, {{"MarkRate", 6}, {"DiscRate", 3}});
    f.addRate(soap, "2024-04-02", 501, {{"MarkRate", 8}});  // DiscRate Null
    f.addRate(soap, "2024-04-10", 0, {{"MarkRate", 9}});
    f.addRate(soap, "2024-07-01", 501, {{"MarkRate", 50}});  // after the date

    struct Case {
        qint32 party;
        int kind;
        double expected;
    };
    for (const Case& c : {Case{500, 1, 6}, Case{500, 2, 3}, Case{501, 1, 8}, Case{501, 2, 0},
                          Case{502, 1, 9}, Case{0, 1, 9}, Case{500, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "party " << c.party << " kind " << c.kind);
        EXPECT_DOUBLE_EQ(GetPrtyRate(db::cnMst, f.newId, soap, c.party, kJune, c.kind), c.expected);
    }
    EXPECT_DOUBLE_EQ(GetPrtyRate(db::cnMst, f.newId, rice, 500, kJune, 1), 0);
    // On 2 April the rows of 3 and 10 April are not yet in force, so party 502 gets 8, the rate of
    // party 501.
    EXPECT_DOUBLE_EQ(GetPrtyRate(db::cnMst, f.newId, soap, 502, QDate(2024, 4, 2), 1), 8);
}

// Field 6 holds the lower end of a product's range and field 7 the upper, both stored as text and
// both included: 299 still belongs to product 7, while 300 belongs to none. Product 5 has a lower
// end alone, so 100 and 150 go to product 3.
TEST_F(RateLookups, ProductByFieldRangeFindsTheRangeHoldingTheNumber) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create table if not exists PrdDetFld (PrdDetFldId INTEGER PRIMARY KEY, "
                         "PrdId INTEGER, PrdFldId INTEGER, PrdFldVal VARCHAR(50))"));
    for (const auto& [prd, field, value] :
         {std::tuple{7, 6, "200"}, std::tuple{7, 7, "299"}, std::tuple{3, 6, "100"},
          std::tuple{3, 7, "199"}, std::tuple{5, 6, "100"}})
        RateFixture::insertRow(db::cnMst, "PrdDetFld", "PrdDetFldId",
                               {{"PrdId", prd}, {"PrdFldId", field}, {"PrdFldVal", value}});
    for (const auto& [number, prd] :
         {std::pair{150.0, 3}, std::pair{100.0, 3}, std::pair{250.0, 7}, std::pair{299.0, 7},
          std::pair{50.0, 0}, std::pair{300.0, 0}}) {
        // Begins as an error again; a number outside the ranges must give 0 together with a
        // success.
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_EQ(GetPrdByFldRange(number, &ok), prd) << number;
        EXPECT_TRUE(ok);
    }
}

}  // namespace
