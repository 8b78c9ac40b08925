// The selling-price settings and tax a product brings to a purchase line
// from its latest general row of the rate history.

#include <gtest/gtest.h>

#include "platform/db.h"
#include "purchase/doc_totals.h"
#include "purchase/rate_defaults.h"
#include "purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using purchase_testing::DocumentWithLines;
using purchase_testing::PurchaseTest;

class RateDefaults : public PurchaseTest {
  protected:
    void SetUp() override { openCompany(); }
    // A line of 10 at 100 with MRP 200 and the given further cells.
    void lineOf(const QList<std::pair<int, QString>>& cells = {}) {
        QList<std::pair<int, QString>> all{{kQty, "10.00"},
                                           {kRate, "100.00"},
                                           {kAmount, "1000.00"},
                                           {kNet, "1000.00"},
                                           {kMRP, "200.00"}};
        // Further cells come after the standard ones, so a repeated column such as an MRP of 0.00
        // replaces the standard value.
        all.append(cells);
        doc = DocumentWithLines({all});
        // Calculated first so that the line has a landing rate, here 1000 / 10 = 100, before the
        // defaults are applied.
        CalTotal(doc, options, 1);
    }
    void disp(qint32 prdId = 7) {
        // A new reader for each call, so history rows added in between are seen.
        RateHistoryReader reader(QLatin1String(platform::db::cnMst), newId);
        DispRates(doc, options, 1, prdId, reader);
    }
    QString cell(int col) const { return doc.line(1).cell(col); }

    PurDocument doc;
};

TEST_F(RateDefaults, WithoutAHistoryRowOnlyTheMethodsChange) {
    // The typed 7.00 must survive, because no row offers another percentage; the wholesale cells
    // are set to zero all the same. Method 1 gives MU and method 0 gives DOMRP.
    lineOf({{kSalePct, "7.00"}});
    options.intSalRateMethod = 1;
    disp();
    EXPECT_EQ(cell(kSaleMethod), "MU");
    EXPECT_EQ(cell(kWsMethod), "MU");
    EXPECT_EQ(cell(kSalePct), "7.00");
    for (int col : {kWsPct, kWsVal, kWsRate}) EXPECT_EQ(cell(col), "0.00");
    options.intSalRateMethod = 0;
    disp();
    EXPECT_EQ(cell(kSaleMethod), "DOMRP");
}

TEST_F(RateDefaults, TheSalePercentageByTheKindTheRowHolds) {
    const struct {
        double discRate, markRate;
        const char *pct, *value, *rate;
    } cases[] = {
        {10, 20, "10.00", "20.00", "180.00"},  // both: the discount on MRP wins
        {0, 20, "20.00", "20.00", "120.00"},   // mark-up on the purchase rate
    };
    qint32 prdId = 10;
    for (const auto& c : cases) {
        // Each case has its own product, 11 and then 12, so the row of the first cannot answer for
        // the second.
        addHistory(++prdId, "2024-04-01", {{"DiscRate", c.discRate}, {"MarkRate", c.markRate}});
        lineOf();
        options.intSalRateMethod = 2;
        disp(prdId);
        EXPECT_EQ(cell(kSaleMethod), "DOMRP");  // the method is the company's, whatever the row
        EXPECT_EQ(cell(kSalePct), c.pct);
        EXPECT_EQ(cell(kSaleVal), c.value);
        EXPECT_EQ(cell(kSaleRate), c.rate);
    }
}

TEST_F(RateDefaults, TheLatestRowCountsAndAnMRPOfZeroGivesZero) {
    addHistory(7, "2024-04-01", {{"DiscRate", 30}});
    // The June row wins, so the percentage is 10 and not 30. It is written even though 10 percent
    // of an MRP of 0 leaves value and rate at zero.
    addHistory(7, "2024-06-01", {{"DiscRate", 10}});
    lineOf({{kMRP, "0.00"}});
    disp();
    EXPECT_EQ(cell(kSalePct), "10.00");
    EXPECT_EQ(cell(kSaleVal), "0.00");
    EXPECT_EQ(cell(kSaleRate), "0.00");
}

TEST_F(RateDefaults, TheTaxTypeAndRateRecomputeTaxAndNet) {
    addHistory(7, "2024-04-01", {{"TaxType", 2}, {"TaxRate", 4}});
    // Tax is taken after the discount: 1000 - 100 = 900, 4 percent of it is 36, the net becomes
    // 936 and the landing rate 936 / 10 = 93.60.
    lineOf({{kDiscVal, "100.00"}});
    disp();
    EXPECT_EQ(cell(kTaxType), "CST");
    EXPECT_EQ(cell(kTaxId), "2");
    EXPECT_EQ(cell(kTaxRate), "4.00");
    EXPECT_EQ(cell(kTaxVal), "36.00");
    EXPECT_EQ(cell(kNet), "936.00");
    EXPECT_EQ(cell(kLanding), "93.60");
}

TEST_F(RateDefaults, WholesaleDefaultsAreWrittenUnrounded) {
    addHistory(7, "2024-04-01", {{"WSMethod", "1"}, {"WSRate", 5}, {"WSQty", 10}});
    // A net of 926.10 over 10 gives a landing rate of 92.61. The wholesale mark-up of 5 percent on
    // it is 4.6305 and the rate 97.2405, both kept to four decimals where other cells have two.
    lineOf({{kNet, "926.10"}});
    options.intSalRateMethod = 1;
    disp();
    EXPECT_EQ(cell(kLanding), "92.61");
    EXPECT_EQ(cell(kWsPct), "5.00");
    EXPECT_EQ(cell(kWsQty), "10.00");
    EXPECT_EQ(cell(kWsVal), "4.6305");
    EXPECT_EQ(cell(kWsRate), "97.2405");
}

TEST_F(RateDefaults, AProductWithoutWholesaleLosesTheWholesaleCells) {
    // Method 0 switches wholesale off, so the rate and quantity stored beside it are ignored. The
    // typed quantity becomes an empty text, while the percentage, value and rate become 0.00.
    addHistory(7, "2024-04-01", {{"WSMethod", "0"}, {"WSRate", 5}, {"WSQty", 10}});
    lineOf({{kWsQty, "4.00"}, {kWsPct, "3.00"}});
    disp();
    EXPECT_EQ(cell(kWsQty), "");
    for (int col : {kWsPct, kWsVal, kWsRate}) EXPECT_EQ(cell(col), "0.00");
}

TEST_F(RateDefaults, AFailedReadIsShownAndTheMethodsStillChange) {
    lineOf();
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Built while the table still exists, so the failure falls in the read made by DispRates. The
    // disp helper would make its own reader after the drop.
    RateHistoryReader reader(QLatin1String(platform::db::cnMst), newId);
    ASSERT_TRUE(platform::db::exec(platform::db::cnMst, "Drop table PrtyWRate"));
    DispRates(doc, options, 1, 7, reader);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Displaying Rates) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(cell(kSaleMethod), "DOMRP");
}

}  // namespace
