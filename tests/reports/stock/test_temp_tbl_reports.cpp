/*
 * Tests the two reports that share the work table TempTbl, the stock by retail code and the
 * products not purchased, without opening a window. ComputeCodeStock and ReadProductsNotPurchased
 * return their results in memory, the Run functions write them to TempTbl, and the ReportRun
 * functions describe the template, selection and formulas. Since both reports write the same
 * table, a run has to replace what the other left, and a failed run has to leave it alone.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <vector>

#include "core/clock.h"
#include "reports/stock/code_stock.h"
#include "reports/stock/products_not_purchased.h"
#include "stock_fixture.h"
#include "support/company_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// The shop with its retail codes: CS0000 the cotton shirt's opening stock
// (kind 85), CS0001 and LS0001 from the purchase PB 1.
class TempTblReports : public ::testing::Test {
  protected:
    TempTblReports() {
        core::SetTodayForTests(QDate(2024, 6, 30));
        // The code file must be open before code() can insert, and its name comes from the shop,
        // which is built before this body.
        EXPECT_TRUE(
            db::open(db::cnCD, testing_support::CompanyFixture::companyFile("C", shop.f.newId)));
        code(shop.cotton, 85, "2024-04-01", "CS0000", 200, 300, 350);
        code(shop.cotton, 134, "2024-04-10", "CS0001", 210, 300, 350);
        code(shop.linen, 134, "2024-04-10", "LS0001", 300, 450, 499);
        // This link gives CS0000 its balance of 10 from the opening stock. The other two codes
        // have none and show 0.
        EXPECT_TRUE(db::exec(db::cnYear, "Update OpStk set PrdExt1 = 'CS0000' where PrdId = ?",
                             {shop.cotton}));
    }
    ~TempTblReports() override { core::SetTodayForTests(QDate()); }

    // docId takes the number of the document kind, such as 134, not the id of a single document.
    void code(qint32 prdId, int docId, const QString& date, const QString& retlCode, double pur,
              double sal, double mrp) {
        testing_support::RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                                                {{"NewId", shop.f.newId},
                                                 {"PrdId", prdId},
                                                 {"DocId", docId},
                                                 {"DocDate", date},
                                                 {"RetlCode", retlCode},
                                                 {"PurRate", pur},
                                                 {"SalRate", sal},
                                                 {"MRPRate", mrp}});
    }
    // TempTbl as "id|product|quantity|rates|code".
    std::vector<QString> Table() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork,
                               "Select TempId, PrdId, BalQty, PurRate, SalRate, MRPRate, RetlCode "
                               "from TempTbl order by TempId",
                               {}, &q));
        std::vector<QString> rows;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << (q.value(c).isNull() ? QStringLiteral("-") : q.value(c).toString());
            rows.push_back(cells.join(u'|'));
        }
        return rows;
    }
    // Returns each row as "code quantity" without writing to TempTbl. Left at their defaults,
    // typed and prdId do not narrow the list.
    std::vector<QString> Codes(CodeStockList list, const QString& typed = {}, qint32 prdId = 0) {
        CodeStockOptions o;
        o.list = list;
        o.code = typed;
        o.prdId = prdId;
        std::vector<TempTblRow> rows;
        EXPECT_TRUE(ComputeCodeStock(o, &rows));
        std::vector<QString> shown;
        for (const TempTblRow& r : rows)
            shown.push_back(QStringLiteral("%1 %2").arg(r.retlCode).arg(r.balQty));
        return shown;
    }
    QString P(qint32 id) const { return QString::number(id); }

    testing_support::StockShop shop;
};

TEST_F(TempTblReports, AllCodesWithTheirOpeningQuantitiesAndRates) {
    CodeStockOptions o;
    o.list = CodeStockList::AllCodes;
    ASSERT_TRUE(RunCodeStock(o));
    using V = std::vector<QString>;
    EXPECT_EQ(Table(), (V{"1|" + P(shop.cotton) + "|10|200|300|350|CS0000",
                          "2|" + P(shop.cotton) + "|0|210|300|350|CS0001",
                          "3|" + P(shop.linen) + "|0|300|450|499|LS0001"}));
}

TEST_F(TempTblReports, Lists) {
    using V = std::vector<QString>;
    EXPECT_EQ(Codes(CodeStockList::InStock), V{"CS0000 10"});
    // One code for each product, the one with the latest date: CS0001 of 10 April goes before
    // CS0000 of 1 April.
    EXPECT_EQ(Codes(CodeStockList::LatestCode), (V{"CS0001 0", "LS0001 0"}));
    EXPECT_TRUE(Codes(CodeStockList::SameCode).empty());
    // The shirt's codes were bought at 200 and 210 but share the rates 300 and 350, and that does
    // not put them in this list.
    EXPECT_TRUE(Codes(CodeStockList::DifferentRates).empty());
    EXPECT_EQ(Codes(CodeStockList::AllCodes, " cs0001 "), V{"CS0001 0"});
    EXPECT_EQ(Codes(CodeStockList::AllCodes, {}, shop.linen), V{"LS0001 0"});
    // The quote stays part of the code looked for, so the text matches nothing instead of changing
    // the condition.
    EXPECT_TRUE(Codes(CodeStockList::AllCodes, "x' or 1=1 --").empty());
    // A code held by three rows gives three rows; one of an unlisted kind has
    // no rates.
    code(shop.linen, 3, "2024-04-12", "LS0001", 1, 2, 3);
    // The code in lower case counts as the same one, while each row keeps its own spelling.
    code(shop.linen, 134, "2024-04-13", "ls0001", 1, 2, 3);
    EXPECT_EQ(Codes(CodeStockList::SameCode), (V{"LS0001 0", "LS0001 0", "ls0001 0"}));
    std::vector<TempTblRow> rows;
    CodeStockOptions o;
    o.list = CodeStockList::SameCode;
    ASSERT_TRUE(ComputeCodeStock(o, &rows));
    // The second row is the one added with kind 3, which is not among the kinds whose rates are
    // read.
    EXPECT_TRUE(rows[1].purRate.isNull());
}

TEST_F(TempTblReports, CodeStockReportRun) {
    CodeStockReport r;
    r.asOn = QDate(2024, 6, 30);
    platform::reports::ReportRun run = CodeStockReportRun(r);
    EXPECT_TRUE(run.templatePath.endsWith("RptRetlStkCode.rpt"));
    EXPECT_EQ(run.selectionFormula, "{TempTbl.PrdId} = {PrdMst.PrdId}");
    EXPECT_EQ(run.formulas.value(6), "FrDate= '30/06/2024'");
    EXPECT_EQ(run.dataFiles.value(0), core::ctx().strMstDb);
    EXPECT_EQ(run.dataFiles.value(1), core::ctx().strWorkDb);
    // The same settings with productWise on change the template.
    r.productWise = true;
    EXPECT_TRUE(CodeStockReportRun(r).templatePath.endsWith("RptRetlStk.rpt"));
}

TEST_F(TempTblReports, ProductsNotPurchased) {
    // The second run must replace the first, so the table still has two rows and they are numbered
    // from 1 again.
    ASSERT_TRUE(RunProductsNotPurchased());
    ASSERT_TRUE(RunProductsNotPurchased());
    using V = std::vector<QString>;
    EXPECT_EQ(Table(),
              (V{"1|" + P(shop.trouser) + "|0|0|0|-|0", "2|" + P(shop.shoe) + "|0|0|0|-|0"}));
    // Carried in from the last year counts; a goods received note does not.
    shop.f.addLine(shop.f.addDocument(147, "2024-04-01"), shop.trouser, 1, 400);
    shop.f.addLine(shop.f.addDocument(3, "2024-04-02"), shop.shoe, 1, 400);
    std::vector<qint32> ids;
    ASSERT_TRUE(ReadProductsNotPurchased(&ids));
    // The trouser's line of kind 147 takes it off the list, while the shoe's line of kind 3 leaves
    // it there.
    EXPECT_EQ(ids, std::vector<qint32>{shop.shoe});
    const platform::reports::ReportRun run = ProductsNotPurchasedReportRun();
    EXPECT_TRUE(run.templatePath.endsWith("RptNoPur.rpt"));
    EXPECT_EQ(run.selectionFormula, "{TempTbl.PrdId} = {PrdMst.PrdId}");
}

TEST_F(TempTblReports, AFailedRunKeepsThePreviousRows) {
    ASSERT_TRUE(RunProductsNotPurchased());
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Create temp trigger k87_refuse before insert on TempTbl when "
                         "new.RetlCode = 'LS0001' begin select raise(abort, 'refused'); end"));
    // The trigger refuses LS0001, the third row of this list. CS0000 and CS0001 have been written
    // by then, so the whole run has to be undone, not just the refused row.
    CodeStockOptions o;
    o.list = CodeStockList::AllCodes;
    const db::Result run = RunCodeStock(o);
    EXPECT_FALSE(run);
    EXPECT_TRUE(db::exec(db::cnWork, "Drop trigger k87_refuse"));
    EXPECT_EQ(Table().size(), 2u);  // the products not purchased stand
}

}  // namespace
