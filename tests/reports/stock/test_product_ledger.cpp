/*
 * Tests the stock ledger of one product, first as rows from ComputePrdLdg and then as the run
 * RunPrdLdg stores in StkLdgr. The fixture gives the cotton shirt a location through a product
 * field, while the trouser is left without one, so both cases can be compared. The second test
 * also hands the first run's id to the next run to see the old rows replaced.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <vector>

#include "reports/stock/product_ledger.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

class ProductLedger : public ::testing::Test {
  protected:
    ProductLedger() {
        shop.NameDocuments();
        // The field row comes first because its id goes into the value row below. Its NewId ties
        // it to the shop's own newId.
        const qint32 field = shop.row("PrdFld", "PrdFldId", {{"NewId", shop.f.newId}});
        shop.row("PrdDetFld", "PrdDetFldId",
                 {{"PrdId", shop.cotton}, {"PrdFldId", field}, {"PrdFldVal", "A1"}});
    }

    std::vector<StkLdgRow> Rows(qint32 prdId, const QString& code) {
        std::vector<StkLdgRow> rows;
        EXPECT_TRUE(ComputePrdLdg({QDate(2024, 4, 1), QDate(2024, 6, 30), prdId, code}, &rows));
        return rows;
    }

    testing_support::StockShop shop;
};

TEST_F(ProductLedger, EveryRowCarriesCodeAndLocationOnlyTheOpeningARate) {
    const std::vector<StkLdgRow> rows = Rows(shop.cotton, "CS01");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].docType, "OPST");
    EXPECT_EQ(rows[0].partyName, "Opening Stock");
    EXPECT_EQ(rows[0].rate, 200.0);
    EXPECT_FALSE(rows[0].rateless);
    // Opening 10, purchase of 20 makes 30, sale of 12 leaves 18, and one shirt returned makes 19.
    const std::vector<double> balances{10, 30, 18, 19};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].prdCode, "CS01");
        EXPECT_EQ(rows[i].location, "A1");
        EXPECT_EQ(rows[i].prdName, "COTTON SHIRT");
        EXPECT_EQ(rows[i].clStk.toDouble(), balances[i]) << i;
        // A movement row has no rate at all, which is not the same as a rate of 0; the stored run
        // keeps the difference as Null.
        if (i > 0) EXPECT_TRUE(rows[i].rateless) << i;
    }
}

TEST_F(ProductLedger, RunStoresNoRateOnLinesAndNoLocationWithoutAField) {
    const qint32 runId = RunPrdLdg({QDate(2024, 4, 1), QDate(2024, 6, 30), shop.cotton, "CS01"}, 0);
    ASSERT_GT(runId, 0);
    QSqlQuery q;
    // Sorting by TempId puts the opening first, which the list of rates below depends on.
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select PrdCode, Location, DocType, Rate from StkLdgr where SLId = ? "
                           "order by TempId",
                           {runId}, &q));
    std::vector<QString> rates;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toString(), "CS01");
        EXPECT_EQ(q.value(1).toString(), "A1");
        // Null is written as a dash, so a rate stored as 0 would fail the comparison.
        rates.push_back(q.value(3).isNull() ? "-" : q.value(3).toString());
    }
    EXPECT_EQ(rates, (std::vector<QString>{"200", "-", "-", "-"}));

    // The trouser has no value of the field; the shoe's name is cut at 100.
    EXPECT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdName = ? where PrdId = ?",
                         {QString(120, QLatin1Char('S')), shop.trouser}));
    // The rows are computed after the rename, so the 120 letter name is read from the product
    // table and shortened on the way.
    const std::vector<StkLdgRow> trouser = Rows(shop.trouser, "FT01");
    ASSERT_FALSE(trouser.empty());
    EXPECT_TRUE(trouser[0].location.isEmpty());
    EXPECT_EQ(trouser[0].prdName, QString(100, QLatin1Char('S')));

    const qint32 next =
        RunPrdLdg({QDate(2024, 4, 1), QDate(2024, 6, 30), shop.trouser, "FT01"}, runId);
    ASSERT_GT(next, 0);
    // The cotton shirt's run is gone (the new run may reuse its id).
    ASSERT_TRUE(
        db::select(db::cnWork, "Select count(*) from StkLdgr where PrdCode = 'CS01'", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_TRUE(DeleteStkLdgRun(next));
}

}  // namespace
