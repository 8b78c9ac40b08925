/*
 * Renders the templates of the stock and rate reports over data from the test shop and checks
 * selected cells. Apart from the bill profit report, which is selected straight from the sales
 * tables by a formula, a report is first computed by its Run function, then described as a
 * ReportRun and rendered through one helper. The fixture adjusts a few documents beforehand so
 * that document numbers, the party name and the taxed purchase rate have known values.
 */
#include <gtest/gtest.h>

#include "core/clock.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/bill_wise_profit.h"
#include "reports/stock/code_stock.h"
#include "reports/stock/date_wise_movement.h"
#include "reports/stock/price_list.h"
#include "reports/stock/products_not_purchased.h"
#include "reports/stock/purchase_rates.h"
#include "stock_fixture.h"
#include "support/company_fixture.h"

using namespace reports::stock;
namespace db = platform::db;
namespace rep = platform::reports;

namespace {

// Each template of the stock and rate reports rendered over its run.
class StockRateTemplates : public ::testing::Test {
  protected:
    StockRateTemplates() {
        core::SetTodayForTests(QDate(2024, 6, 30));
        shop.NameDocuments();
        // The context must name the open year database, because the bill profit report takes its
        // first data file from there.
        core::ctx().strYrDb = db::filePath(db::cnYear);
        // The prefix is cut to two characters and the number set to 1, which gives the bill its
        // printed number CB 1. The cash account as party lets the join to the account master find
        // a name.
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Update SP set DocPref = substr(DocPref, 1, 2), DocNo = 1, Act1Id = "
                             "? where DocId in (135, 142)",
                             {shop.cash}));
        // The 5 percent tax is what later turns the purchase rate of 210.00 into a final rate of
        // 220.50.
        EXPECT_TRUE(db::exec(db::cnYear, "Update SP set STaxRate = 5 where DocId = 134"));
    }
    ~StockRateTemplates() override { core::SetTodayForTests(QDate()); }

    // A function that returns a value cannot use the fatal assertions, so a failed render is noted
    // here and the callers check the row count before they index into the rows.
    QList<QVariantMap> Rows(const rep::ReportRun& run) {
        rep::RenderedReport rendered;
        const rep::ReportError error = rep::Render(run, &rendered);
        EXPECT_TRUE(error.ok()) << error.description.toStdString();
        return rendered.rows;
    }

    testing_support::StockShop shop;
};

TEST_F(StockRateTemplates, BillWiseProfit) {
    BillProfitReport r{QDate(2024, 4, 1), QDate(2024, 6, 30), false};
    const rep::ReportRun shortRun = BillProfitReportRun(r);
    EXPECT_EQ(shortRun.selectionFormula.toStdString(),
              QStringLiteral("{Sp.DocDate} >= date(2024,04,01) and {Sp.DocDate} <= "
                             "date(2024,06,30) and {SP.SPId} = {SPDet.SPId} and ({SP.DocId} = "
                             "135 or {SP.DocId} = 141) and {SP.NewId} = %1 and {SP.OldId} = %2 "
                             "and {SP.Act1Id} = {ActMst.ActId}")
                  .arg(core::ctx().intNewId)
                  .arg(core::ctx().intOldId)
                  .toStdString());
    EXPECT_EQ(shortRun.formulas.value(6),
              "RptHead='Bill Wise Profit Report - Short From 01/Apr/2024To 30/Jun/2024'");
    EXPECT_EQ(shortRun.dataFiles.value(0), core::ctx().strYrDb);
    EXPECT_EQ(shortRun.dataFiles.value(2), core::ctx().strMstDb);
    QList<QVariantMap> rows = Rows(shortRun);
    ASSERT_EQ(rows.size(), 1);  // the return is no bill
    EXPECT_EQ(rows[0].value("DocNo"), "CB 1");
    EXPECT_EQ(rows[0].value("DocDate"), "05/05/2024");
    EXPECT_EQ(rows[0].value("Party"), "Cash");
    EXPECT_EQ(rows[0].value("Amount"), "5500.00");
    // The cost is 12 shirts at 210.00 and 2 trousers at 400.00, together 3320.00, and 5500.00 less
    // 3320.00 leaves 2180.00.
    EXPECT_EQ(rows[0].value("Profit"), "2180.00");

    r.detail = true;
    const rep::ReportRun detail = BillProfitReportRun(r);
    // The detailed form joins the product master as well and so gives one row for each product on
    // the bill.
    EXPECT_TRUE(detail.selectionFormula.endsWith(
        " and {SP.Act1Id} = {ActMst.ActId} and {SPDet.PrdId} = {PrdMst.PrdId}"));
    rows = Rows(detail);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("PrdName"), "COTTON SHIRT");
    EXPECT_EQ(rows[0].value("Cost"), "210.00");
    EXPECT_EQ(rows[1].value("Cost"), "400.00");  // no purchase: the opening rate
    EXPECT_EQ(rows[1].value("BillProfit"), "2180.00");
    // A period before the bill leaves it out.
    r.to = QDate(2024, 5, 4);
    EXPECT_TRUE(Rows(BillProfitReportRun(r)).isEmpty());
    EXPECT_TRUE(BillProfitFilePath("PROFIT").endsWith("/PROFIT.Txt"));
}

TEST_F(StockRateTemplates, EveryTemplateRendersItsRun) {
    const QDate may1(2024, 5, 1), jun30(2024, 6, 30);
    // The run has to be stored before the report is built, since the template shows what the last
    // computation left behind.
    ASSERT_TRUE(RunDatedMovement(may1, jun30, {{shop.cotton, "COTTON SHIRT"}}));
    QList<QVariantMap> rows = Rows(DatedMovementReportRun(may1, jun30, rep::Destination::Window));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value("DocDate"), "20/05/2024");
    // The stock after the last dated movement agrees with the closing 19 of the movement report.
    EXPECT_EQ(rows[1].value("ClStk"), "19.00");

    ASSERT_TRUE(RunProductsNotPurchased());
    rows = Rows(ProductsNotPurchasedReportRun());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("PrdName"), "FORMAL TROUSER");

    // The code stock rows live in a company database of their own, which has to be open before a
    // row can be inserted.
    ASSERT_TRUE(
        db::open(db::cnCD, testing_support::CompanyFixture::companyFile("C", shop.f.newId)));
    testing_support::RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                                            {{"NewId", shop.f.newId},
                                             {"PrdId", shop.linen},
                                             {"DocId", 134},
                                             {"RetlCode", "LS0001"},
                                             {"PurRate", 300},
                                             {"SalRate", 450},
                                             {"MRPRate", 499}});
    CodeStockOptions codes;
    codes.list = CodeStockList::AllCodes;
    ASSERT_TRUE(RunCodeStock(codes));
    // Both layouts must show the same single code.
    for (const bool productWise : {false, true}) {
        rows = Rows(CodeStockReportRun({jun30, productWise}));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value("PrdName"), "LINEN SHIRT");
        EXPECT_EQ(rows[0].value("MRPRate"), "499.00");
    }

    ASSERT_TRUE(RunPurchaseRates(0));
    rows = Rows(PurchaseRatesReportRun(rep::Destination::Window, {}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("FinalRate"), "220.50");

    // This rate is added after the purchase rates have been checked, so it cannot affect them.
    shop.f.addRate(shop.cotton, "2024-04-01", 0, {{"PurRate", 200}, {"SalRate", 300}});
    PriceListOptions prices;
    prices.asOn = jun30;
    // Just the sale rate is asked for, so the purchase rate cell stays empty although 200 is
    // stored.
    prices.saleRate = true;
    ASSERT_TRUE(RunPriceList(prices));
    rows = Rows(PriceListReportRun(prices, rep::Destination::Window, {}));
    // A row appears for each of the four products, while a rate is added here for the cotton shirt
    // alone.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].value("Product"), "COTTON SHIRT");
    EXPECT_EQ(rows[0].value("PurRate"), "");
    EXPECT_EQ(rows[0].value("SalRate"), "300.00");
}

}  // namespace
