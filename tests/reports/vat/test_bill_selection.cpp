// Which bill lines a VAT computation walks, and in which order.
#include <gtest/gtest.h>

#include <QList>

#include "reports/vat/bill_selection.h"
#include "reports/vat/report_kinds.h"
#include "vat_fixture.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

// Bills() runs one walk and returns the bill ids in the order visited. As a side result it fills
// lines, which describes the latest call only, so a test must read lines before it calls Bills()
// again.
class BillSelectionTest : public VatFixture {
  protected:
    // The bills walked and, per line, its bill and line key.
    QList<qint32> Bills(int optType, QDate from = QDate(2024, 4, 1), QDate to = QDate(2025, 3, 31),
                        std::optional<double> percent = std::nullopt) {
        QList<qint32> bills;
        // Without this the lines of an earlier walk would be counted with the new ones.
        lines.clear();
        SelectionWalk walk;
        walk.onLine = [&](const BillHeader& h, const BillLine& l) {
            lines << qMakePair(h.SpId, l.SPDetId);
        };
        // Called once per bill, so a bill with two lines adds one entry here and two to lines.
        walk.onBillEnd = [&](const BillHeader& h) { bills << h.SpId; };
        const BillSelection sel{optType, from, to, newId, oldId, percent};
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(WalkBills(sel, walk).ok());
        return bills;
    }
    qint32 billWithLine(int docId, const QString& date, const LineValues& line = {}) {
        const qint32 id = addBill(docId, date);
        addLine(id, line);
        return id;
    }
    QList<QPair<qint32, qint32>> lines;
};

TEST_F(BillSelectionTest, KindsTakeExactlyTheirDocumentKinds) {
    EXPECT_EQ(DocKindsOf(SalesAll).size(), 26);
    EXPECT_EQ(DocKindsOf(PurchaseAll).size(), 20);
    EXPECT_EQ(DocKindsOf(SalesReturn), (QList<int>{11, 80, 90, 96, 142}));
    EXPECT_EQ(DocKindsOf(PurchaseReturn), (QList<int>{12, 81, 91, 97}));
    EXPECT_EQ(DocKindsOf(CashMemo), QList<int>{5});
    EXPECT_EQ(DocKindsOf(PurchaseManufacturing), QList<int>{225});
    EXPECT_EQ(DocKindsOf(SalesManufacturing), QList<int>{224});
    EXPECT_TRUE(DocKindsOf(8).isEmpty());

    // The dates rise in the order of insertion, so the expected lists follow that order. Kind 142
    // counts both as a sale and as a sales return, and kind 5 both as a sale and as a cash memo.
    const qint32 ret = billWithLine(142, "2024-06-01");
    const qint32 memo = billWithLine(5, "2024-06-02");
    const qint32 pur = billWithLine(225, "2024-06-03");
    EXPECT_EQ(Bills(SalesAll), (QList<qint32>{ret, memo}));
    EXPECT_EQ(Bills(SalesReturn), QList<qint32>{ret});
    EXPECT_EQ(Bills(CashMemo), QList<qint32>{memo});
    EXPECT_EQ(Bills(PurchaseAll), QList<qint32>{pur});
    EXPECT_EQ(Bills(PurchaseManufacturing), QList<qint32>{pur});
    EXPECT_TRUE(Bills(SalesManufacturing).isEmpty());
}

TEST_F(BillSelectionTest, PeriodIncludesItsLastDayWithTimeAndNoMore) {
    // Saved first but expected second, which shows that the date decides the order. Its time of
    // day matters too: compared as text, "2024-06-30 18:45:00" sorts after "2024-06-30" and would
    // fall out of the period.
    const qint32 last = billWithLine(2, "2024-06-30 18:45:00");
    billWithLine(2, "2024-07-01");
    const qint32 first = billWithLine(2, "2024-06-01");
    billWithLine(2, "2024-05-31");
    addBill(2, "2024-06-15");  // no lines: never selected
    EXPECT_EQ(Bills(SalesAll, QDate(2024, 6, 1), QDate(2024, 6, 30)), (QList<qint32>{first, last}));
    // A period that ends before it starts selects nothing and is not an error.
    EXPECT_TRUE(Bills(SalesAll, QDate(2024, 7, 1), QDate(2024, 6, 1)).isEmpty());
}

TEST_F(BillSelectionTest, OtherCompanyOrYearIsNotSelected) {
    const qint32 own = billWithLine(2, "2024-06-01");
    const qint32 other = billWithLine(2, "2024-06-01");
    // Both bills share kind and date, so the changed OldId alone keeps this one out.
    db::exec(db::cnYear, "UPDATE SP SET OldId = OldId + 1 WHERE SPId = ?", {other});
    EXPECT_EQ(Bills(SalesAll), QList<qint32>{own});
}

TEST_F(BillSelectionTest, LinesComeInBillDateBillAndSavedOrder) {
    // Lines are saved in the order later, early, early, later. The walk must bring each bill's
    // lines together, giving early, early, later, later, with the line keys rising within a bill.
    const qint32 later = billWithLine(2, "2024-06-02");
    const qint32 early = addBill(2, "2024-06-01");
    addLine(early, {});
    addLine(early, {});
    addLine(later, {});
    EXPECT_EQ(Bills(SalesAll), (QList<qint32>{early, later}));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_LT(lines[0].second, lines[1].second);
    EXPECT_EQ(lines[2].first, later);
    EXPECT_LT(lines[2].second, lines[3].second);
}

TEST_F(BillSelectionTest, PercentFilterTakesTheBillRateOrTheLineRate) {
    // With a filter of 4, bill4 passes by its header rate, so its 12.5 and 5 lines both count. The
    // mixed bill has no such header rate and gives only its own 4 line, which makes 2 + 1 = 3
    // lines.
    HeaderAmounts rate4;
    rate4.STaxRate = 4;
    const qint32 bill4 = addBill(2, "2024-06-01", rate4);
    addLine(bill4, {"1", 12.5, 0, 1, 1, 0});
    addLine(bill4, {"1", 5, 0, 1, 1, 0});
    const qint32 mixed = addBill(2, "2024-06-02");
    addLine(mixed, {"1", 4, 0, 1, 1, 0});
    addLine(mixed, {"1", 5, 0, 1, 1, 0});
    EXPECT_EQ(Bills(SalesAll, QDate(2024, 4, 1), QDate(2025, 3, 31), 4),
              (QList<qint32>{bill4, mixed}));
    EXPECT_EQ(lines.size(), 3);

    // This purchase line has 12.5 as its second value and 5 as its last. The filter finds it at 5
    // and not at 12.5, so the last value is the one compared here.
    const qint32 pur = addBill(1, "2024-06-03");
    addLine(pur, {"1", 12.5, 0, 1, 1, 0, 5});
    EXPECT_EQ(Bills(PurchaseAll, QDate(2024, 4, 1), QDate(2025, 3, 31), 5), QList<qint32>{pur});
    EXPECT_TRUE(Bills(PurchaseAll, QDate(2024, 4, 1), QDate(2025, 3, 31), 12.5).isEmpty());
}

TEST(VatDialogTexts, TaxTypesAndPercentages) {
    // The match is exact, case included: "VAT" gives "1" but "vat" gives the empty code.
    EXPECT_EQ(TaxTypeCode("All Tax"), "All Tax");
    EXPECT_EQ(TaxTypeCode("VAT"), "1");
    EXPECT_EQ(TaxTypeCode("CST"), "2");
    EXPECT_EQ(TaxTypeCode("Excise"), "Excise");
    for (const char* other : {"LST", "RST", "URD", "S.T.", "vat", ""})
        EXPECT_EQ(TaxTypeCode(other), "") << other;
    // Empty text gives -1, which keeps "no rate entered" apart from a real rate of 0. Otherwise
    // the leading number counts, so "5+2" reads as 5, and text without one reads as 0.
    EXPECT_EQ(TaxPercent(""), -1);
    EXPECT_EQ(TaxPercent("12.5"), 12.5);
    EXPECT_EQ(TaxPercent("5+2"), 5);
    EXPECT_EQ(TaxPercent("  4"), 4);
    EXPECT_EQ(TaxPercent("abc"), 0);
}

}  // namespace
}  // namespace vat_tests
