/*
 * Checks the rates and figures read back from stored purchase and sale lines. Each test writes
 * documents through the rate fixture, then asks a routine for one product's figure and compares it
 * with a hand-worked number. One group of tests covers the arithmetic, which differs between the
 * routines, and another covers which line is chosen by date, key, document kind and party. The
 * rest cover missing rows, Null columns and failed reads, which give 0 and, in some routines, a
 * message box.
 */
#include <gtest/gtest.h>

#include "core/document_rates.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/rate_fixture.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::RateFixture;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// The document kinds that count as purchases here, passed on as a comma-separated list. Kind 8 is
// in it and kind 7 is not, which the latest-line test relies on.
const QString kPurchases = "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151,170";

class DocumentRates : public ::testing::Test {
  protected:
    // The fixture must stay above the product ids, because their initialisers call it and members
    // are initialised in the order of declaration.
    RateFixture f;
    qint32 soap = f.addProduct("Soap");
    qint32 rice = f.addProduct("Rice");
};

// A purchase line of 10 at 20 less 5 + 5 of line discounts, on a bill with
// 10 % discount, 5 % tax, 2 % added and 1 % deducted charges.
const QVariantMap kLineDiscounts{{"Disc1Val", 5}, {"Disc2Val", 5}};
const QVariantMap kBillPercentages{
    {"DiscRate", 10}, {"STaxRate", 5}, {"AddOthRate", 2}, {"LessOthRate", 1}};

// Each percentage is taken of the same 190, the line value after its own discounts, and none
// builds on another. A product that is not on the document gives 0.
TEST_F(DocumentRates, DocNetRateAppliesEveryBillPercentageToTheLineValue) {
    const qint32 spId = f.addSale(8, "2024-05-01", soap, 10, 20, kLineDiscounts, kBillPercentages);
    // 190 - 19 + 9.5 + 3.8 - 1.9 = 182.4 for 10 units.
    EXPECT_DOUBLE_EQ(GetDocNetRate(spId, soap, db::cnYear), 18.24);
    EXPECT_DOUBLE_EQ(GetDocNetRate(spId, rice, db::cnYear), 0);
}

// The line value is 0 x 20 - 5 = -5, and the bill percentages add up to a factor of 1 - 0.10 +
// 0.05 + 0.02 - 0.01 = 0.96. With no quantity to divide by, -4.8 is returned as it stands.
TEST_F(DocumentRates, DocNetRateOfQuantityZeroIsTheNetValueUndivided) {
    const qint32 spId =
        f.addSale(8, "2024-05-01", soap, 0, 20, {{"Disc1Val", 5}}, kBillPercentages);
    EXPECT_DOUBLE_EQ(GetDocNetRate(spId, soap, db::cnYear), -5 * 0.96);
}

TEST_F(DocumentRates, DocNetRateReadsOnlyTheWorkingCompanyAndYear) {
    const qint32 spId = f.addSale(8, "2024-05-01", soap, 10, 20);
    // Only the year on the header changes, so the 0 below shows that a matching SPId is not
    // enough.
    db::exec(db::cnYear, "Update SP set OldId = ? where SPId = ?", {f.oldId + 1, spId});
    EXPECT_DOUBLE_EQ(GetDocNetRate(spId, soap, db::cnYear), 0);
}

TEST_F(DocumentRates, DocNetRateFailureShowsItsBoxAndGivesZero) {
    db::close(db::cnYear);
    BoxRecorder boxes;
    // The answer has to be queued before the call, since the closed connection makes the routine
    // show its box.
    boxes.answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(GetDocNetRate(1, soap, db::cnYear), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Function 01/16) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
}

// Here each percentage works on the result of the one before: 190, 171, 179.55, 183.141,
// 181.30959, then divided by 10. GetDocNetRate gives 18.24 for the same bill, so the two routines
// cannot stand in for each other.
TEST_F(DocumentRates, LastNetRateChainsTheBillPercentages) {
    f.addSale(8, "2024-05-01", soap, 10, 20, kLineDiscounts, kBillPercentages);
    // 190 x 0.9 x 1.05 x 1.02 x 0.99 for 10 units.
    EXPECT_NEAR(GetLastNetRate(db::cnYear, QDate(2024, 6, 1), soap, kPurchases, 0), 18.130959,
                1e-9);
}

// Unlike GetDocNetRate, which returns the undivided value, this routine gives 0 for a line without
// quantity and still reports success.
TEST_F(DocumentRates, LastNetRateOfQuantityZeroIsZeroNotADivisionError) {
    f.addSale(8, "2024-05-01", soap, 0, 20, kLineDiscounts);
    db::Result ok = db::DbError{1, "not set"};
    const double rate = GetLastNetRate(db::cnYear, QDate(2024, 6, 1), soap, kPurchases, 0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(rate, 0.0);
}

// The quantity of 3 plays no part: 100 less 10 % is 90, and 10 % on top of that gives 99.
TEST_F(DocumentRates, LandRateWorksOnTheRateAlone) {
    f.addSale(8, "2024-05-01", soap, 3, 100, {{"Disc1Rate", 10}, {"ExRate", 10}});
    EXPECT_NEAR(GetLandRate(db::cnYear, QDate(2024, 6, 1), soap, kPurchases, 0), 99, 1e-9);

    // Second discount added; tax and added charges on one base.
    f.addSale(
        8, "2024-05-02", rice, 3, 100,
        {{"Disc1Rate", 10}, {"ExRate", 10}, {"Disc2Rate", 5}, {"Disc1Val", 50}},
        {{"DiscRate", 10}, {"STaxRate", 4}, {"AddOthRate", 1}, {"LessOthRate", 2}, {"TOTRate", 1}});
    EXPECT_NEAR(GetLandRate(db::cnYear, QDate(2024, 6, 1), rice, kPurchases, 0), 97.23077595, 1e-9);
}

// Which line the latest-line routines choose, with each line's rate telling
// it apart.
TEST_F(DocumentRates, LatestLineIsTheLastOnOrBeforeTheDateByDateThenKey) {
    // With quantity 1 and no discounts or charges, the three routines agree on the plain rate, so
    // one expected value serves them all.
    f.addSale(8, "2024-05-01", soap, 1, 10);
    f.addSale(8, "2024-05-03 09:30:00", soap, 1, 30);  // a stored time never matters
    f.addSale(8, "2024-05-02", soap, 1, 21);
    f.addSale(8, "2024-05-02", soap, 1, 22);  // same date, higher SPId
    f.addSale(7, "2024-05-04", soap, 1, 99);  // a sale: not in the list
    f.addSale(8, "2024-05-05", soap, 1, 50);

    struct Case {
        QDate date;
        double rate;
    };
    // On 2 May two lines share the date and the higher key wins with 22. The line of 3 May was
    // stored before both and still wins from its date on, so the date ranks above the key. On 4
    // May the sale at 99 is passed over and 30 remains.
    for (const Case& c : {Case{{2024, 4, 30}, 0}, Case{{2024, 5, 1}, 10}, Case{{2024, 5, 2}, 22},
                          Case{{2024, 5, 3}, 30}, Case{{2024, 5, 4}, 30}, Case{{2024, 5, 5}, 50}}) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(GetLastNetRate(db::cnYear, c.date, soap, kPurchases, 0), c.rate);
        EXPECT_DOUBLE_EQ(GetLandRate(db::cnYear, c.date, soap, kPurchases, 0), c.rate);
        EXPECT_DOUBLE_EQ(GetLastDocRate(db::cnYear, f.newId, f.oldId, kPurchases, soap, c.date),
                         c.rate);
    }
}

// Passing the edited document's id makes the routines fall back to the older line at 10, so a
// document does not supply its own previous rate. GetLastDocRate takes the year as an argument
// instead, and another year gives 0. An empty list of kinds matches nothing.
TEST_F(DocumentRates, LatestLineLeavesOutTheGivenDocumentAndOtherYears) {
    f.addSale(8, "2024-05-01", soap, 1, 10);
    const qint32 edited = f.addSale(8, "2024-05-02", soap, 1, 20);
    const QDate date(2024, 6, 1);
    EXPECT_DOUBLE_EQ(GetLastNetRate(db::cnYear, date, soap, "8", edited), 10);
    EXPECT_DOUBLE_EQ(GetLandRate(db::cnYear, date, soap, "8", edited), 10);
    EXPECT_DOUBLE_EQ(GetLastDocRate(db::cnYear, f.newId, f.oldId + 1, "8", soap, date), 0);
    EXPECT_DOUBLE_EQ(GetLastNetRate(db::cnYear, date, soap, "", 0), 0);
}

// The list must consist of numbers. Anything else gives 0 with ok reporting a failure, even though
// a matching line exists.
TEST_F(DocumentRates, ListThatIsNotNumbersFailsWithoutRunningIt) {
    f.addSale(8, "2024-05-01", soap, 1, 10);
    db::Result ok;
    EXPECT_DOUBLE_EQ(GetLandRate(db::cnYear, QDate(2024, 6, 1), soap, "8) or (1=1", 0, &ok), 0);
    EXPECT_FALSE(ok);
}

// Each column of the older line holds its own field number, so the result tells which column was
// read: field 4 gives 4 from Disc1Rate, field 14 gives 14 from ExRate.
TEST_F(DocumentRates, LastDocValReadsTheFieldsColumnWithItsPartyFilter) {
    const QVariantMap line{{"Disc1Rate", 4},  {"Disc2Rate", 6}, {"MRPRate", 8}, {"PrdExt5", "11X"},
                           {"SalesRate", 12}, {"SubRate", 13},  {"ExRate", 14}, {"ExVal", 15},
                           {"EduRate", 16},   {"EduVal", 17}};
    // The party's (account 500, salesman 600) older document and a newer one
    // of another party; their values differ by 100.
    f.addSale(7, "2024-05-01", soap, 1, 2, line, {{"Act1Id", 500}, {"SManId", 600}});
    // PrdExt5 is text and toInt would turn "11X" into 0, so the newer line gets a value of its
    // own, "91", instead of the sum.
    QVariantMap newer;
    for (auto it = line.cbegin(); it != line.cend(); ++it)
        newer[it.key()] =
            it.key() == "PrdExt5" ? QVariant("91") : QVariant(it.value().toInt() + 100);
    f.addSale(7, "2024-05-02", soap, 1, 102, newer, {{"Act1Id", 501}, {"SManId", 601}});

    struct Case {
        int field;
        qint32 party;
        double expected;
    };
    // Party 0 means no filter, so the newer line answers. Field 13 compares the party with the
    // salesman, which is why 600 finds 13 and account 500 finds nothing. Field 11 takes the
    // leading number of "11X".
    const Case cases[] = {
        {2, 0, 102},   {2, 500, 2},   {4, 0, 104},   {4, 500, 4},
        {6, 500, 6},   {8, 500, 108},  // the party is ignored
        {11, 0, 91},   {11, 500, 11}, {12, 500, 12}, {13, 600, 13},
        {13, 500, 0},  {14, 500, 14}, {15, 500, 15}, {16, 500, 16},
        {17, 500, 17}, {17, 999, 0},  {3, 0, 0},  // no such field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " party " << c.party);
        EXPECT_DOUBLE_EQ(
            GetLastDocVal(db::cnYear, soap, 7, f.newId, f.oldId, 1, c.field, c.party, "", false),
            c.expected);
    }
}

// With document type 0, field 12 searches the kinds in the list, so adding 134 brings in the later
// line at 9. Field 2 does not use the list and gives 0.
TEST_F(DocumentRates, LastDocValField12WithoutTypeReadsTheList) {
    f.addSale(8, "2024-05-01", soap, 1, 5, {{"SalesRate", 7}});
    f.addSale(134, "2024-05-02", soap, 1, 5, {{"SalesRate", 9}});
    EXPECT_DOUBLE_EQ(GetLastDocVal(db::cnYear, soap, 0, f.newId, f.oldId, 1, 12, 0, "8", false), 7);
    EXPECT_DOUBLE_EQ(GetLastDocVal(db::cnYear, soap, 0, f.newId, f.oldId, 1, 12, 0, "8,134", false),
                     9);
    EXPECT_DOUBLE_EQ(GetLastDocVal(db::cnYear, soap, 0, f.newId, f.oldId, 1, 2, 0, "8", false), 0);
}

// The line is found but its column is Null, which is reported instead of quietly counting as 0.
// The prompt opens with a hyphen after "Function", where the GetDocNetRate box has a space.
TEST_F(DocumentRates, LastDocValOfANullColumnShowsItsBoxAndGivesZero) {
    f.addSale(7, "2024-05-01", soap, 1, 5);  // MRPRate left Null
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(GetLastDocVal(db::cnYear, soap, 7, f.newId, f.oldId, 1, 8, 0, "", false), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Function-01/17) "));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The document has no value for this figure. 94",
                               "Invalid use of Null"));
    EXPECT_EQ(boxes.last().title, "Informative message");
}

// The date limits the search, so 2 May still describes the first sale. The blank stored after "CB"
// is trimmed before the number is joined on, giving "CB41". The later sale to contact 71 is not
// mentioned.
TEST_F(DocumentRates, LastSaleInfoDescribesTheLatestSaleToTheContact) {
    f.addSale(93, "2024-05-01", soap, 2, 12.5, {},
              {{"CNTId", 70}, {"DocPref", "CB "}, {"DocNo", 41}});
    f.addSale(93, "2024-05-03", soap, 4, 13, {}, {{"CNTId", 70}, {"DocPref", "CB"}, {"DocNo", 42}});
    f.addSale(93, "2024-05-04", soap, 9, 14, {}, {{"CNTId", 71}, {"DocNo", 43}});

    EXPECT_EQ(GetLastSaleInfo(soap, 70, db::cnYear, QDate(2024, 5, 2)),
              "Last sales of Soap Qty: 2, Rate: 12.5, Doc.No.CB41, Date: 01-May-2024");
    EXPECT_EQ(GetLastSaleInfo(soap, 70, db::cnYear, QDate(2024, 5, 31)),
              "Last sales of Soap Qty: 4, Rate: 13, Doc.No.CB42, Date: 03-May-2024");
    EXPECT_EQ(GetLastSaleInfo(rice, 70, db::cnYear, QDate(2024, 5, 31)),
              "Not found last sales of this product to this party.");
}

}  // namespace
