// The custom VAT computation: one tax type's value and tax per bill, the
// bill amount with the header amounts, and the totals of the listed bills.
#include <gtest/gtest.h>

#include <QHash>

#include "core/formatting.h"
#include "reports/vat/custom_computation.h"
#include "vat_fixture.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

class CustomComputation : public VatFixture {
  protected:
    // Add 5, less 2, round 0.4; line A VAT 2 at 100 less 10 with tax 7.6,
    // line B CST 1 at 50 with tax 1.
    void addExampleBill() {
        HeaderAmounts h;
        h.AddOthVal = 5;
        h.DiscVal = 2;
        h.RoundUp = 0.4;
        const qint32 bill = addBill(2, "2024-05-01", h);
        addLine(bill, {"1", 4, 7.6, 2, 100, 10});
        addLine(bill, {"2", 2, 1, 1, 50, 0});
    }
    BillSelection year() const {
        return {1, QDate(2024, 4, 1), QDate(2025, 3, 31), newId, oldId, std::nullopt};
    }
};

TEST_F(CustomComputation, EachTaxTypeTakesItsLinesAndTheHeaderOnce) {
    addExampleBill();
    struct Case {
        const char* type;
        bool excise;
        double typeVal, taxVal, billAmt;
        const char* shown;
    };
    for (const Case& c :
         {Case{"1", false, 190, 7.6, 201, "201.00"}, Case{"2", false, 50, 1, 54.4, "54.40"},
          Case{"All Tax", false, 240, 8.6, 252, "252.00"},
          Case{"Excise", true, 0, 0, 3.4, "3.40"}}) {
        // The bill's own figures, whether or not it gets a row: the excise
        // layout lists every bill.
        QList<CustomBill> listed;
        ASSERT_TRUE(ComputeCustom(
                        year(), {c.type, true}, [&](const CustomBill& b) { listed << b; }, nullptr)
                        .ok());
        ASSERT_EQ(listed.size(), 1) << c.type;
        const CustomAmounts amounts = listed[0].amounts;
        EXPECT_NEAR(amounts.TypeVal, c.typeVal, 1e-9) << c.type;
        EXPECT_NEAR(amounts.TaxVal, c.taxVal, 1e-9) << c.type;
        EXPECT_NEAR(amounts.BillAmt, c.billAmt, 1e-9) << c.type;
        EXPECT_EQ(core::FmtAmt(amounts.BillAmt, 0), c.shown) << c.type;
        EXPECT_EQ(amounts.AddVal, 5);
        EXPECT_EQ(amounts.LessVal, 2);
    }
    // Through the selection: the bill's last line is CST.
    QList<CustomBill> bills;
    CustomAmounts totals;
    ASSERT_TRUE(ComputeCustom(
                    year(), {"2", false}, [&](const CustomBill& b) { bills << b; }, &totals)
                    .ok());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills[0].taxType, "2");
    EXPECT_EQ(bills[0].taxPer, "2");
    EXPECT_EQ(bills[0].DocNo, "A1");
    EXPECT_NEAR(totals.BillAmt, 54.4, 1e-9);
    // VAT: the bill gets no row and adds nothing to the totals.
    bills.clear();
    ASSERT_TRUE(ComputeCustom(
                    year(), {"1", false}, [&](const CustomBill& b) { bills << b; }, &totals)
                    .ok());
    EXPECT_TRUE(bills.isEmpty());
    EXPECT_EQ(core::FmtAmt(totals.TaxVal, 0), "0.00");
    EXPECT_EQ(core::FmtAmt(totals.BillAmt, 0), "0.00");
}

TEST_F(CustomComputation, EmptyOrNullTypeAndRateAreNoTypeAndZero) {
    const qint32 first = addBill(2, "2024-05-01");
    addLine(first, {"1", 12.5, 5, 1, 40, 0});
    const qint32 second = addBill(2, "2024-05-02");
    addLine(second, {QVariant(), QVariant(), 2, 1, 10, 0});
    const qint32 third = addBill(2, "2024-05-03");
    addLine(third, {"", 4, 1, 1, 30, 0});
    QList<CustomBill> bills;
    CustomAmounts totals;
    ASSERT_TRUE(ComputeCustom(
                    year(), {"", false}, [&](const CustomBill& b) { bills << b; }, &totals)
                    .ok());
    ASSERT_EQ(bills.size(), 2);  // never judged as the VAT bill before it
    EXPECT_EQ(bills[0].taxType, "");
    EXPECT_EQ(bills[0].taxPer, "0");
    EXPECT_NEAR(bills[0].amounts.TaxVal, 2, 1e-9);
    EXPECT_EQ(bills[1].taxPer, "4");
    EXPECT_NEAR(totals.BillAmt, 12 + 31, 1e-9);
}

// Dates as the bills keep them, old or imported ones too: read as an ISO
// date from their first ten characters, whatever separates the figures.
TEST_F(CustomComputation, StoredDatesReadAsIsoDatesOfTheirFirstTenCharacters) {
    const struct {
        const char* stored;
        QDate shown;
    } cases[] = {{"2024-05-01", QDate(2024, 5, 1)},
                 {"2024-05-02 10:30:00", QDate(2024, 5, 2)},
                 {"2024/05/03", QDate(2024, 5, 3)},
                 {"2024-05-4 ", QDate()},
                 {"2024-06-31", QDate()}};
    QHash<qint32, QDate> wanted;
    for (const auto& c : cases) {
        const qint32 bill = addBill(2, c.stored);
        addLine(bill, {"1", 4, 1, 1, 25, 0});
        wanted.insert(bill, c.shown);
    }
    QList<CustomBill> bills;
    ASSERT_TRUE(ComputeCustom(
                    year(), {"1", false}, [&](const CustomBill& b) { bills << b; }, nullptr)
                    .ok());
    ASSERT_EQ(bills.size(), wanted.size());
    for (const CustomBill& b : bills) {
        EXPECT_EQ(b.DocDate, wanted.value(b.SpId)) << b.SpId;
        EXPECT_EQ(b.BillDate, wanted.value(b.SpId)) << b.SpId;
    }
}

}  // namespace
}  // namespace vat_tests
