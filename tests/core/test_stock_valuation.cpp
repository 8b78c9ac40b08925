#include <gtest/gtest.h>

#include <functional>

#include "core/context.h"
#include "core/stock_valuation.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

using namespace core;
using testing_support::RateFixture;
namespace db = platform::db;

namespace {

const QDate kJune(2024, 6, 1);

double Value(const QDate& date, int method, const QString& mode, qint32 subGroup = 0,
             const std::function<void(int, int)>& progress = {}) {
    return GetStkValue(db::cnMst, db::cnYear, date, method, subGroup, mode, progress);
}

// Three products, each with stock from a different kind of source:
// - Almond (sub group 1): opening 10 at 5 (sale rate 7), bought 20 at 6 less
//   10 % (landed 5.4) on 1 May, sold 5 at 9 on 10 May; rate master purchase
//   5.5, sale 8.5. Closing stock 25.
// - Bran (sub group 1): opening 4 at 2.5 (sale rate 3), nothing else.
// - Cumin (sub group 2): 3 received by a goods received note, and a
//   carried-forward line (type 147) at 4.
class StockValuation : public ::testing::Test {
  protected:
    void SetUp() override {
        f.addOpeningStock(almond, 10, 5, 84, {{"SalRate", 7}});
        f.addSale(8, "2024-05-01", almond, 20, 6, {{"Disc1Rate", 10}});
        f.addMovement(8, "2024-05-01", almond, 20);
        f.addSale(7, "2024-05-10", almond, 5, 9);
        f.addMovement(7, "2024-05-10", almond, 5);
        f.addRate(almond, "2024-04-01", 0, {{"PurRate", 5.5}, {"SalRate", 8.5}});

        f.addOpeningStock(bran, 4, 2.5, 84, {{"SalRate", 3}});

        f.addMovement(9, "2024-04-20", cumin, 3);
        f.addSale(147, "2024-04-01", cumin, 3, 4);
    }

    RateFixture f;
    qint32 almond = f.addProduct("Almond", 1);
    qint32 bran = f.addProduct("Bran", 1);
    qint32 cumin = f.addProduct("Cumin", 2);
};

TEST_F(StockValuation, EachMethodTakesTheFirstRateThatIsNotZero) {
    struct Case {
        int method;
        double expected;
    };
    const Case cases[] = {
        {StkValLastPurchase, 25 * 6 + 4 * 2.5 + 3 * 4.0},  // Bran: opening rate; Cumin: 147
        {StkValLastSale, 25 * 9 + 4 * 3.0},                // Bran: opening sale rate
        {StkValMasterPurchase, 25 * 5.5 + 4 * 2.5 + 3 * 4.0},
        {StkValMasterSale, 25 * 8.5},
        {StkValLandedRate, 25 * 5.4 + 4 * 2.5 + 3 * 4.0},
        {9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method);
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_NEAR(GetStkValue(db::cnMst, db::cnYear, kJune, c.method, 0, "CL", nullptr, &ok),
                    c.expected, 1e-9);
        EXPECT_TRUE(ok);
    }
}

TEST_F(StockValuation, ModeChoosesStockBeforeOrAtTheEndOfTheDate) {
    // On 10 May Almond's sale of 5 counts only at the end of the day.
    EXPECT_NEAR(Value(QDate(2024, 5, 10), StkValLastPurchase, "op"), 30 * 6 + 4 * 2.5 + 3 * 4.0,
                1e-9);
    EXPECT_NEAR(Value(QDate(2024, 5, 10), StkValLastPurchase, " Cl "), 25 * 6 + 4 * 2.5 + 3 * 4.0,
                1e-9);
}

TEST_F(StockValuation, OpeningAtTheYearStartIsTheOpeningStockAsEnteredForAllProducts) {
    for (int method : {int(StkValLastPurchase), int(StkValLastSale), int(StkValMasterSale), 9})
        EXPECT_DOUBLE_EQ(Value(f.yearStart, method, "OP"), 10 * 5 + 4 * 2.5) << method;
    // With a sub group the method applies: opening sale rates of sub group 1.
    EXPECT_DOUBLE_EQ(Value(f.yearStart, StkValLastSale, "OP", 1), 10 * 7 + 4 * 3.0);
    EXPECT_DOUBLE_EQ(Value(f.yearStart, StkValLastPurchase, "OP", 2), 0);
}

TEST_F(StockValuation, NegativeStockCountsOnlyWhenTheOptionIsSet) {
    f.addMovement(7, "2024-05-20", bran, 6);  // Bran: 4 - 6 = -2
    ctx().blnNegStkVal = 0;
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL"), 25 * 6 + 3 * 4.0, 1e-9);
    ctx().blnNegStkVal = 1;
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL"), 25 * 6 - 2 * 2.5 + 3 * 4.0, 1e-9);
}

TEST_F(StockValuation, ProgressCountsTheProducts) {
    int done = 0, total = 0;
    Value(kJune, StkValLastPurchase, "CL", 0, [&](int d, int t) { done = d, total = t; });
    EXPECT_EQ(total, 3);
    EXPECT_EQ(done, 3);
}

TEST_F(StockValuation, FailedReadEndsTheValuationWithZero) {
    db::close(db::cnYear);
    db::Result ok;
    EXPECT_DOUBLE_EQ(
        GetStkValue(db::cnMst, db::cnYear, kJune, StkValLastPurchase, 0, "CL", {}, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(StockValuationEmpty, CompanyWithoutProductsValuesZeroAndReportsNoProgress) {
    RateFixture f;
    bool reported = false;
    EXPECT_DOUBLE_EQ(Value(kJune, StkValLastPurchase, "CL", 0, [&](int, int) { reported = true; }),
                     0);
    EXPECT_FALSE(reported);
}

}  // namespace
