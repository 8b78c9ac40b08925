// The saved bills of a kind as the counter window finds and walks them.

#include <gtest/gtest.h>

#include "counter_fixture.h"
#include "sales/bill_store.h"

namespace {

using namespace counter_testing;
using namespace sales;

// The tests write rows with addBill, which returns the new bill's id, and read them back through
// the free functions ReadLastBill, ReadSeriesBills, FindBillByNumber and LoadBill. Expected
// results are compared by id, so the order of the addBill calls matters. The walk test stores
// nothing: StartOfWalk takes a list built by hand, and StepOfWalk only an index, a count and a
// direction.
class BillStore : public CounterTest {};

TEST_F(BillStore, TheLastBillIsTheNewestDatesHighestIdUpToToday) {
    EXPECT_FALSE(ReadLastBill(newId, oldId, 135, QDate(2024, 6, 15)).found);
    addBill(135, "", 1, QDate(2024, 6, 14), 50);
    // Three bills share 15 June, so the date alone can't decide; the one added last has the
    // highest id and wins at first.
    const qint32 last = addBill(135, "A", 9, QDate(2024, 6, 15), 120.5);
    addBill(135, "", 2, QDate(2024, 6, 15), 10);
    const qint32 newest = addBill(135, "", 3, QDate(2024, 6, 15), 30);
    addBill(135, "", 4, QDate(2024, 6, 16), 70);  // after today
    addBill(141, "", 5, QDate(2024, 6, 15), 80);  // another kind
    LastBill found = ReadLastBill(newId, oldId, 135, QDate(2024, 6, 15));
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.bill.spId, newest);
    EXPECT_EQ(found.amount, 30);
    // With 18:30 stored, this bill is later than the others of the day, which beats their higher
    // ids. A limit of midnight on 15 June would lose it.
    db::exec(db::cnYear, "UPDATE SP SET DocDate = '2024-06-15 18:30:00' WHERE SPId = ?", {last});
    found = ReadLastBill(newId, oldId, 135, QDate(2024, 6, 15));
    EXPECT_EQ(found.bill.spId, last);  // a stored time of day still counts as the day
}

TEST_F(BillStore, TheSeriesIsReadInSaveOrderAndByPrefix) {
    // The dates run backwards while the ids rise, so the order a, b, c can come only from the
    // order of saving.
    const qint32 a = addBill(135, "A", 5, QDate(2024, 6, 1));
    const qint32 b = addBill(135, "", 1, QDate(2024, 5, 1));
    const qint32 c = addBill(135, " a", 6, QDate(2024, 4, 1));
    addBill(141, "A", 7, QDate(2024, 4, 1));
    QList<qint32> ids;
    for (const BillRef& bill : ReadSeriesBills({newId, oldId, 135, ""})) ids << bill.spId;
    EXPECT_EQ(ids, QList<qint32>({a, b, c}));
    ids.clear();
    // Prefixes match without regard to case or outer spaces: "a" finds both "A" and " a".
    for (const BillRef& bill : ReadSeriesBills({newId, oldId, 135, "a"})) ids << bill.spId;
    EXPECT_EQ(ids, QList<qint32>({a, c}));
}

TEST_F(BillStore, ANumberIsFoundOnlyInItsSeries) {
    const qint32 a = addBill(135, "A", 5, QDate(2024, 6, 1));
    addBill(135, "", 6, QDate(2024, 6, 1));
    // An empty prefix here means the series without a prefix, whereas ReadSeriesBills takes it as
    // all series of the kind.
    EXPECT_FALSE(FindBillByNumber({newId, oldId, 135, ""}, 5).has_value());
    const auto found = FindBillByNumber({newId, oldId, 135, " a"}, 5);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->spId, a);
}

TEST_F(BillStore, WhereAWalkStartsAndHowItSteps) {
    const QList<BillRef> bills{{1, "", 10}, {2, "", 11}, {3, "", 12}};
    // An empty or unknown number starts at index 0. A known one starts at its neighbour: "10"
    // going up gives 1, "11" going down gives 0. "12" has nothing above it and goes back to 0.
    const struct {
        const char* number;
        bool up;
        int start;
    } starts[] = {{"", true, 0},    {"", false, 0},  {"99", true, 0}, {"10", true, 1},
                  {"11", false, 0}, {"12", true, 0}, {"10", false, 0}};
    for (const auto& s : starts)
        EXPECT_EQ(StartOfWalk(bills, s.number, s.up), s.start) << s.number << s.up;
    EXPECT_EQ(StepOfWalk(1, 3, true).index, 2);
    // A step off either end keeps the index in range and reports the end in the message.
    const WalkStep pastEnd = StepOfWalk(2, 3, true);
    EXPECT_EQ(pastEnd.index, 2);
    EXPECT_EQ(pastEnd.message, "Last Bill of the series");
    const WalkStep beforeStart = StepOfWalk(0, 3, false);
    EXPECT_EQ(beforeStart.index, 0);
    EXPECT_EQ(beforeStart.message, "First Bill of the series");
}

TEST_F(BillStore, ASavedBillLoadsWithItsLines) {
    const qint32 id = addBill(135, "B", 3, QDate(2024, 6, 1));
    const qint32 prd = companies.addProduct(newId, "SOAP", "S1");
    ASSERT_TRUE(db::exec(db::cnYear,
                         "INSERT INTO SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate, TaxType) "
                         "VALUES (1, ?, 1, ?, 2, 12.5, '1')",
                         {id, prd}));
    BillDocument doc;
    ASSERT_TRUE(LoadBill(id, &doc));
    EXPECT_EQ(doc.header.docNo, 3);
    EXPECT_EQ(doc.header.docDate, QDate(2024, 6, 1));
    // One line is stored; the second is the empty line that LoadBill puts after it.
    ASSERT_EQ(doc.lines.size(), 2);
    EXPECT_EQ(doc.lines[0].text(colPrdName), "SOAP");
    EXPECT_EQ(doc.lines[0].text(colQty), "2.00");
    EXPECT_EQ(doc.lines[0].text(colTaxName), "VAT");
    EXPECT_FALSE(doc.lines[1].filled());
    EXPECT_FALSE(LoadBill(id + 1, &doc));
}

}  // namespace
