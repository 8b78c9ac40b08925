#include <gtest/gtest.h>

#include <QProgressBar>
#include <tuple>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/stock_valuation.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

using namespace core;
using testing_support::RateFixture;
namespace db = platform::db;

namespace {

const QDate kJune(2024, 6, 1);

// Drives a progress bar as a screen does: shown while the products are
// valued, hidden on the last call.
StkValueProgress BarOf(QProgressBar& bar) {
    return [&bar](int done, int total) {
        bar.setMaximum(total);
        bar.setValue(done);
        bar.setVisible(done < total);
    };
}

double Value(const QDate& date, int method, const QString& mode, qint32 subGroup = 0,
             const StkValueProgress& progress = {}) {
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

TEST_F(StockValuation, SubGroupsValueTheirOwnProductsAtAnyDate) {
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL", 1), 25 * 6 + 4 * 2.5, 1e-9);
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL", 2), 3 * 4.0, 1e-9);
    // Sub groups 1 and 2 make up the company, by every method and mode.
    for (int method = StkValLastPurchase; method <= StkValLandedRate; ++method) {
        for (const char* mode : {"OP", "CL"}) {
            SCOPED_TRACE(testing::Message() << "method " << method << " " << mode);
            const QDate may10(2024, 5, 10);
            EXPECT_NEAR(Value(may10, method, mode, 1) + Value(may10, method, mode, 2),
                        Value(may10, method, mode), 1e-9);
        }
    }
}

TEST_F(StockValuation, RateIsThatOfTheLatestLineUpToTheEndOfTheDate) {
    // Dill (sub group 3): opening 10 at 1, and purchase lines that move no
    // stock: at 3 on 1 May; on 20 May a bill at 4, then a bill with lines at
    // 5 and 6; at 9 on 15 June.
    const qint32 dill = f.addProduct("Dill", 3);
    f.addOpeningStock(dill, 10, 1);
    f.addSale(8, "2024-05-01", dill, 1, 3);
    f.addSale(8, "2024-05-20", dill, 1, 4);
    const qint32 laterBill = f.addDocument(8, "2024-05-20");
    f.addLine(laterBill, dill, 1, 5);
    f.addLine(laterBill, dill, 1, 6);
    f.addSale(8, "2024-06-15", dill, 1, 9);
    struct Case {
        QDate date;
        const char* mode;
        double rate;
    };
    const Case cases[] = {
        {QDate(2024, 4, 30), "CL", 1},  // no purchase yet: the opening rate
        {QDate(2024, 5, 10), "CL", 3},
        {QDate(2024, 5, 20), "OP", 6},  // the day's lines count in either mode
        {kJune, "CL", 6},               // the later bill of the day, its later line
        {QDate(2024, 6, 15), "CL", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_NEAR(Value(c.date, StkValLastPurchase, c.mode, 3), 10 * c.rate, 1e-9);
    }
}

TEST_F(StockValuation, FallBacksTellOpeningRowsOfAnyTypeFromRowsEnteredAsOpeningStock) {
    // Sub group 4, each product's first opening row of type 86, which is not
    // one entered as opening stock (84, 85, 98, 99):
    // - Elder: 2 at 3 (sale rate 3.5), then 1 at 7 of type 84; no lines.
    // - Fig: 2 at 3 alone.
    // - Gourd: 1 at 8, then 4 at 2 of type 84; a purchase line at 0.
    const qint32 elder = f.addProduct("Elder", 4);
    f.addOpeningStock(elder, 2, 3, 86, {{"SalRate", 3.5}});
    f.addOpeningStock(elder, 1, 7, 84);
    const qint32 fig = f.addProduct("Fig", 4);
    f.addOpeningStock(fig, 2, 3, 86);
    const qint32 gourd = f.addProduct("Gourd", 4);
    f.addOpeningStock(gourd, 1, 8, 86);
    f.addOpeningStock(gourd, 4, 2, 84);
    f.addSale(8, "2024-05-01", gourd, 1, 0);

    struct Case {
        int method;
        double expected;
    };
    // A product without a line takes its first row's rate from the documents'
    // own fall-back (Elder, Fig), and through the carried-forward source when
    // nothing else gives one (Fig); a line at 0 gives no rate, so the rate
    // entered as opening stock follows (Gourd).
    const Case cases[] = {
        {StkValLastPurchase, 3 * 3 + 2 * 3 + 5 * 2},   {StkValLastSale, 3 * 3.5},
        {StkValMasterPurchase, 3 * 7 + 2 * 3 + 5 * 2}, {StkValMasterSale, 0},
        {StkValLandedRate, 3 * 7 + 2 * 3 + 5 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method);
        EXPECT_NEAR(Value(kJune, c.method, "CL", 4), c.expected, 1e-9);
    }
}

TEST_F(StockValuation, APurchaseLineIsValuedAtTheLandedRateItsScreenStored) {
    // Sub group 5: Honey bought 50 at 18 with 5 % tax on the line, as the
    // purchase screen saves it (the sale rate 25 in ExRate, the landed rate
    // 18.90 beside it), 15 sold; Jam bought 20 at 120 with the same tax, 4
    // sold.
    const qint32 honey = f.addProduct("Honey", 5);
    const qint32 jam = f.addProduct("Jam", 5);
    const qint32 bill = f.addDocument(134, "2024-05-02");
    for (const auto& [prdId, qty, rate, sale, landed, sold] :
         {std::tuple{honey, 50.0, 18.0, 25.0, 18.9, 15.0},
          std::tuple{jam, 20.0, 120.0, 145.0, 126.0, 4.0}}) {
        f.addLine(bill, prdId, qty, rate,
                  {{"ExRate", sale}, {"SalesRate", sale}, {"STRate", 5}, {"LandRate", landed}});
        f.addMovement(134, "2024-05-02", prdId, qty);
        f.addMovement(141, "2024-05-03", prdId, sold);
    }
    EXPECT_NEAR(GetLandRate(db::cnYear, kJune, honey, kStkValPurchaseDocIds, 0), 18.9, 1e-9);
    EXPECT_NEAR(Value(kJune, StkValLandedRate, "CL", 5), 35 * 18.9 + 16 * 126.0, 1e-9);
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL", 5), 35 * 18.0 + 16 * 120.0, 1e-9);
}

TEST_F(StockValuation, NegativeStockCountsOnlyWhenTheOptionIsSet) {
    f.addMovement(7, "2024-05-20", bran, 6);  // Bran: 4 - 6 = -2
    ctx().blnNegStkVal = 0;
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL"), 25 * 6 + 3 * 4.0, 1e-9);
    ctx().blnNegStkVal = 1;
    EXPECT_NEAR(Value(kJune, StkValLastPurchase, "CL"), 25 * 6 - 2 * 2.5 + 3 * 4.0, 1e-9);
}

TEST_F(StockValuation, ProgressBarCountsTheProductsAndIsHiddenAtTheEnd) {
    QProgressBar progress;
    progress.setVisible(false);
    Value(kJune, StkValLastPurchase, "CL", 0, BarOf(progress));
    EXPECT_EQ(progress.maximum(), 3);
    EXPECT_EQ(progress.value(), 3);
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(StockValuation, FailedReadEndsTheValuationWithZero) {
    db::close(db::cnYear);
    db::Result ok;
    EXPECT_DOUBLE_EQ(
        GetStkValue(db::cnMst, db::cnYear, kJune, StkValLastPurchase, 0, "CL", nullptr, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST_F(StockValuation, FailedReadStillEndsTheProgressAtTheTotal) {
    db::close(db::cnYear);
    std::vector<std::pair<int, int>> calls;
    db::Result ok;
    GetStkValue(
        db::cnMst, db::cnYear, kJune, StkValLastPurchase, 0, "CL",
        [&calls](int done, int total) { calls.emplace_back(done, total); }, &ok);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::make_pair(0, 3));
    EXPECT_EQ(calls.back(), std::make_pair(3, 3));
}

TEST(StockValuationEmpty, CompanyWithoutProductsValuesZeroAndKeepsTheBarHidden) {
    RateFixture f;
    QProgressBar progress;
    progress.setVisible(false);
    EXPECT_DOUBLE_EQ(Value(kJune, StkValLastPurchase, "CL", 0, BarOf(progress)), 0);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.value(), -1);
}

}  // namespace
