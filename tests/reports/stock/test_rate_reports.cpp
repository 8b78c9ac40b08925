/*
 * Tests the purchase rate report and the price list, which share PurRateRow and the work table
 * TmpPurRate. The fixture lays down a taxed purchase and dated rate rows, and its helpers turn the
 * computed rows into short texts. Further tests check that one report's stored rows replace the
 * other's, and that the chosen options reach the ReportRun handed to the report engine.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <vector>

#include "core/clock.h"
#include "reports/stock/price_list.h"
#include "reports/stock/purchase_rates.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// The shop with PB 1 taxed at 5 % on the bill, the cotton shirt's
// `PrdSpec` and the general rate rows of two shirts.
class RateReports : public ::testing::Test {
  protected:
    RateReports() {
        core::SetTodayForTests(QDate(2024, 6, 30));
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Update SP set DocPref = 'PB', DocNo = 1, STaxRate = 5 where DocId = "
                             "134"));
        EXPECT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdSpec = '100% COTTON' where PrdId = ?",
                             {shop.cotton}));
        // The cotton shirt gets two dated rows, so a price list has to choose: the April row holds
        // until the June one starts.
        rate(shop.cotton, "2024-04-01", 200, 300, 350, 290);
        rate(shop.cotton, "2024-06-01", 210, 320, 350, 305);
        rate(shop.linen, "2024-04-10", 300, 450, 499, 0);
    }
    // The test date is kept outside the fixture, so it must be reset or it would carry over into
    // other tests.
    ~RateReports() override { core::SetTodayForTests(QDate()); }

    void rate(qint32 prdId, const QString& date, double pur, double sal, double mrp, double a) {
        shop.f.addRate(prdId, date, 0,
                       {{"PurRate", pur}, {"SalRate", sal}, {"MRP", mrp}, {"RateA", a}});
    }
    static QString Shown(const PurRateRow& r) {
        // All seven texts go in with one arg call, so a per cent sign in a product's specification
        // cannot be taken for a marker. MRP and rate A are printed as they come, so a missing
        // value shows as nothing and a zero as 0.
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
            .arg(r.docDate.toString(QStringLiteral("dd-MM-yyyy")), r.docNo, r.product,
                 QString::number(r.purRate, 'f', 2), QString::number(r.finalRate, 'f', 2),
                 r.mrp.toString(), r.saleRateA.toString());
    }
    std::vector<QString> PurchaseRates(qint32 prdId) {
        std::vector<PurRateRow> rows;
        EXPECT_TRUE(ComputePurchaseRates(prdId, &rows));
        std::vector<QString> shown;
        for (const PurRateRow& r : rows) shown.push_back(Shown(r));
        return shown;
    }
    std::vector<QString> Prices(const PriceListOptions& o) {
        std::vector<PurRateRow> rows;
        EXPECT_TRUE(ComputePriceList(o, &rows));
        std::vector<QString> shown;
        // The first 11 characters are the ten of the date and its bar. What remains starts with a
        // bar because a price row has no document number.
        for (const PurRateRow& r : rows) shown.push_back(Shown(r).mid(11));
        return shown;
    }
    PriceListOptions On(const QDate& date, bool pur = true, bool sal = true) const {
        PriceListOptions o;
        o.asOn = date;
        o.purchaseRate = pur;
        o.saleRate = sal;
        return o;
    }
    int TableCount() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, "Select count(*) from TmpPurRate", {}, &q));
        // A missing result gives -1, which cannot be mistaken for an empty table.
        return q.next() ? q.value(0).toInt() : -1;
    }

    testing_support::StockShop shop;
};

TEST_F(RateReports, PurchaseLinesWithTheirNetRates) {
    using V = std::vector<QString>;
    // The net rate adds the bill's 5 per cent tax: 210 x 1.05 = 220.50 and 300 x 1.05 = 315. MRP
    // and rate A stay empty in this report.
    EXPECT_EQ(PurchaseRates(0), (V{"10-04-2024|PB 1|COTTON SHIRT   ( 100% COTTON )|210.00|220.50||",
                                   "10-04-2024|PB 1|LINEN SHIRT|300.00|315.00||"}));
    // The chosen product limits the report.
    EXPECT_EQ(PurchaseRates(shop.cotton).size(), 1u);
    EXPECT_TRUE(PurchaseRates(shop.shoe).empty());
    // A second line of the product in one document takes the first line's net
    // rate; a register entry shows with its kind.
    const qint32 pb = shop.f.addDocument(13, "2024-04-20", {{"DocPref", "PR"}, {"DocNo", 2}});
    // Net rate of this line: 2 x 100 = 200, less 20 is 180, so 90 a piece. The next line costs 50
    // but shows the same 90.
    shop.f.addLine(pb, shop.linen, 2, 100, {{"Disc1Val", 20}, {"RgEntNo", "RED"}});
    shop.f.addLine(pb, shop.linen, 1, 50, {{"RgEntNo", "BLUE"}});
    EXPECT_EQ(PurchaseRates(shop.linen),
              (V{"10-04-2024|PB 1|LINEN SHIRT|300.00|315.00||",
                 "20-04-2024|PR 2|LINEN SHIRT Color : RED|100.00|90.00||",
                 "20-04-2024|PR 2|LINEN SHIRT Color : BLUE|50.00|90.00||"}));
}

TEST_F(RateReports, RunsReplaceAndClearTheTable) {
    ASSERT_TRUE(RunPurchaseRates(0));
    ASSERT_TRUE(RunPurchaseRates(0));
    // Two runs leave two rows, not four, so each run clears the table before it writes. The price
    // list's four products below replace these rows in the same way.
    EXPECT_EQ(TableCount(), 2);
    ASSERT_TRUE(RunPriceList(On(QDate(2024, 5, 15))));
    EXPECT_EQ(TableCount(), 4);
    ASSERT_TRUE(ClearPurRateRows());
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(RateReports, PriceListOnADate) {
    using V = std::vector<QString>;
    // In mid May the June rates are not yet in force. Products without a rate row are still
    // listed, with zeros.
    EXPECT_EQ(Prices(On(QDate(2024, 5, 15))),
              (V{"|COTTON SHIRT|200.00|300.00|350|290", "|LINEN SHIRT|300.00|450.00|499|0",
                 "|FORMAL TROUSER|0.00|0.00|0|0", "|SPORTS SHOE|0.00|0.00|0|0"}));
    EXPECT_EQ(Prices(On(QDate(2024, 6, 30))).front(), "|COTTON SHIRT|210.00|320.00|350|305");
    // Leaving out the purchase rate blanks that figure alone; the sale rate, MRP and rate A
    // remain.
    EXPECT_EQ(Prices(On(QDate(2024, 6, 30), false, true)).front(),
              "|COTTON SHIRT|0.00|320.00|350|305");
    PriceListOptions group = On(QDate(2024, 5, 15));
    group.mainGroupId = shop.footwear;
    EXPECT_EQ(Prices(group), V{"|SPORTS SHOE|0.00|0.00|0|0"});
    // The footwear main group is still set here, so the trouser in the result shows that the group
    // outranks the main group. The picked products below outrank both.
    group.groupId = shop.trousers;
    EXPECT_EQ(Prices(group), V{"|FORMAL TROUSER|0.00|0.00|0|0"});
    // Picked products in their order, unknown ids skipped, no further rates.
    group.picked = {shop.linen, 99999, shop.cotton};
    EXPECT_EQ(Prices(group),
              (V{"|LINEN SHIRT|300.00|450.00|499|", "|COTTON SHIRT|200.00|300.00|350|"}));
    // A main group without products gives an empty list and does not fall back to all products.
    const qint32 empty = shop.mainGroup("EMPTY");
    PriceListOptions none = On(QDate(2024, 5, 15));
    none.mainGroupId = empty;
    EXPECT_TRUE(Prices(none).empty());
}

TEST_F(RateReports, ReportRuns) {
    const platform::reports::ReportRun prices = PriceListReportRun(
        On(QDate(2024, 5, 15)), platform::reports::Destination::File, "/tmp/prices.txt");
    // The rate type follows the two flags: 3 when both rates are wanted, 2 for the sale rate
    // alone.
    EXPECT_EQ(prices.formulas.value(8), "RateType= '3'");
    EXPECT_EQ(prices.formulas.value(9), "OnDate = '15-May-2024'");
    EXPECT_EQ(prices.printFileName, "/tmp/prices.txt");
    EXPECT_EQ(PriceListReportRun(On(QDate(2024, 5, 15), false, true),
                                 platform::reports::Destination::Window, {})
                  .formulas.value(8),
              "RateType= '2'");
    const platform::reports::ReportRun rates =
        PurchaseRatesReportRun(platform::reports::Destination::File, "RATES.htm");
    EXPECT_TRUE(rates.templatePath.endsWith("RptPrdPurRate.rpt"));
    // A bare file name is compared by its ending, whereas the full path given above must come back
    // unchanged.
    EXPECT_TRUE(rates.printFileName.endsWith("RATES.htm"));
    EXPECT_EQ(rates.dataFiles.value(0), core::ctx().strWorkDb);
}

}  // namespace
