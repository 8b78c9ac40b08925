// The sales with product source without a window: each grouping's items,
// the run of the ticked items in its work table, and the report run.
#include "sales_reports_fixture.h"

#include <QSqlRecord>
#include <algorithm>

#include "platform/reports/report_engine.h"
#include "reports/sales/product_source.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;
using G = SourceGrouping;

// Adds one helper to the shared fixture: a read of the work database. With it the tests can
// compare whole rows of the temporary tables as text, and so see the ticked items as a report
// template would find them.
class ProductSource : public SalesReportsTest {
  protected:
    // Joins the cells of each record with a bar, so an empty or null column still leaves its
    // place: the sub group row for run 12 reads "12|7|GARMENTS|", the last cell being an empty
    // code. The check inside is an EXPECT because ASSERT returns without a value and does not
    // compile in a function that returns a list.
    static QStringList rows(const QString& sql, qint32 runId) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, sql, {runId}, &q));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            out << cells.join('|');
        }
        return out;
    }
};

TEST_F(ProductSource, ItemsOfEachGroupingByName) {
    EntryList items;
    ASSERT_TRUE(ReadGroupingItems(G::SubGroup, &items));
    // Looked up by id, since the place of GARMENTS in a list ordered by name shifts whenever
    // another group is added to the test data.
    const auto garments = std::find_if(items.begin(), items.end(),
                                       [](const core::ListEntry& e) { return e.id == 7; });
    // Must stop the test here, because the next line reads through the iterator.
    ASSERT_NE(garments, items.end());
    EXPECT_EQ(garments->text, "GARMENTS");
    ASSERT_TRUE(ReadGroupingItems(G::Source, &items));
    QStringList names;
    for (const auto& item : items) names << item.text;
    // An empty list counts as sorted too, so the check for two known names below is what proves
    // that the sources were read.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_TRUE(names.contains("GUPTA STORES") && names.contains("VIJAY"));
    ASSERT_TRUE(ReadGroupingItems(G::MainGroup, &items));
    EXPECT_FALSE(items.isEmpty());
}

TEST_F(ProductSource, ARunCopiesTheTickedItemsUnderANewId) {
    db::Result result;
    // Only 7 belongs to a sub group. The unknown 999 leaves no row and does not make the fill
    // fail.
    const qint32 first = FillGroupingRun(G::SubGroup, {7, 999}, &result);
    ASSERT_TRUE(result);
    EXPECT_EQ(rows("Select TmpPrdGrpId, PrdGrpId, PrdGrpName, PrdGrpCode from TmpPrdGrpMst "
                   "where TmpPrdGrpId = ?",
                   first),
              QStringList({QString("%1|7|GARMENTS|").arg(first)}));
    // Ticking nothing still uses up a run id but writes no rows, so a report on this run would
    // find no items.
    const qint32 second = FillGroupingRun(G::SubGroup, {}, &result);
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(rows("Select * from TmpPrdGrpMst where TmpPrdGrpId = ?", second).isEmpty());
    // Sources go to another work table, where the run id stands in TmpActId. The rows are expected
    // in the order of ticking, RAM DAS before GUPTA STORES, which is not the order by name.
    const qint32 sources = FillGroupingRun(G::Source, {ram, gupta}, &result);
    EXPECT_EQ(
        rows("Select ActId, ActName, ActType from TmpActMst where TmpActId = ?", sources),
        QStringList({QString("%1|RAM DAS|").arg(ram), QString("%1|GUPTA STORES|").arg(gupta)}));
    ASSERT_TRUE(core::DeleteRun(db::cnWork, SourceGroupingTable(G::Source), sources));
    EXPECT_TRUE(rows("Select * from TmpActMst where TmpActId = ?", sources).isEmpty());
}

TEST_F(ProductSource, TemplatesFormulasAndFilesByGrouping) {
    struct Case {
        // Without a grouping the report covers the products of all sources and needs no run in a
        // work table.
        std::optional<G> grouping;
        bool text;
        const char* name;
        const char* clause;
        int files;
    };
    // Each grouping names the id column of its own work table in the clause, and text mode only
    // adds a T before the extension. An ungrouped report has no clause and two data files fewer, 5
    // instead of 7.
    const Case cases[] = {
        {G::MainGroup, false, "RptSalPrdSrcMn.rpt", " And {TmpPrdGrpMn.TmpPrdMnId} = 4", 7},
        {G::MainGroup, true, "RptSalPrdSrcMnT.rpt", " And {TmpPrdGrpMn.TmpPrdMnId} = 4", 7},
        {G::SubGroup, true, "RptSalPrdSrcSubT.rpt", " And {TmpPrdGrpMst.TmpPrdGrpId} = 4", 7},
        {G::Source, false, "RptSalPrdSrcAct.rpt", " And {TmpActMst.TmpActId} = 4", 7},
        {std::nullopt, false, "RptSalPrdSource.rpt", "", 5},
        {std::nullopt, true, "RptSalPrdSourceT.rpt", "", 5},
    };
    // Compared character by character, so the two blanks before the first "and" and the mixed case
    // of Sp and SP matter. The company fills %1 and the year %2, as each arg call replaces the
    // lowest marker left.
    const QString period =
        QString(
            "{Sp.docdate} >= date(2024,04,01) and {Sp.docdate} <= date(2025,03,31)  and "
            "{SP.NewId} = %1 and {SP.OldId} = %2 and {SP.DocId} = 135 and "
            "{SP.SPId} = {SPDet.SPId}")
            .arg(company)
            .arg(year);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case passes run id 4, the ungrouped ones as well. Their formula must come out
        // without any clause, which shows that the id is ignored there.
        const ProductSourceChoice choice{QDate(2024, 4, 1), QDate(2025, 3, 31), c.text, c.grouping,
                                         4};
        const auto run = ProductSourceRun(choice);
        EXPECT_TRUE(run.templatePath.endsWith(QString("/") + c.name));
        EXPECT_EQ(run.selectionFormula, period + c.clause);
        EXPECT_EQ(run.formulas.value(0), "DateRange= 'From 01/04/2024   To 31/03/2025'");
        // A grouped run carries three formulas more than the date range, the company name at index
        // 1 among them.
        EXPECT_EQ(run.formulas.size(), c.grouping ? 4 : 1);
        EXPECT_EQ(run.dataFiles.size(), c.files);
    }
    // The dates are left null because only the company name is looked at here.
    EXPECT_EQ(ProductSourceRun({{}, {}, false, G::Source, 1}).formulas.value(1),
              "CompName= 'Alpha Traders'");
}

// The templates relate each counter cash bill line to its product's main
// group, sub group or source account, and keep the run's items only.
TEST_F(ProductSource, TemplatesSelectTheLinesOfTheRunsItems) {
    const QString masters = CompanyFixture::companyFile("M", company);
    // Puts sub group 7, GARMENTS, under the main group GENERAL of this company, so that ticking
    // GENERAL has a product to find.
    CompanyFixture::exec(masters,
                         "Update PrdGrpMst set PrdGrpMnId = (Select PrdGrpMnId from PrdGrpMn "
                         "where PrdGrpMnName = 'GENERAL' and NewId = ?) where PrdGrpId = 7",
                         {company});
    // Soap gets two sources on purpose: the cases below would show it if a bill line were repeated
    // for each source of its product.
    CompanyFixture::exec(masters, "Insert into PrdSource (PrdId, ActId) values (?, ?), (?, ?)",
                         {soap, gupta, soap, ram});
    EntryList mains;
    ASSERT_TRUE(ReadGroupingItems(G::MainGroup, &mains));
    qint32 general = 0;
    for (const auto& item : mains)
        if (item.text == "GENERAL") general = item.id;
    struct Case {
        std::optional<G> grouping;
        QList<qint32> ticked;
        bool text;
        QStringList products;
    };
    // The two SOAP rows are two bill lines, not the two sources: ticking GUPTA STORES alone gives
    // both, and the ungrouped report does not rise to four. VIJAY supplies no product, so its run
    // selects nothing.
    const Case cases[] = {
        {G::MainGroup, {general}, false, {"SHIRT"}},          {G::SubGroup, {7}, true, {"SHIRT"}},
        {G::Source, {gupta}, false, {"SOAP", "SOAP"}},        {G::Source, {vijay}, true, {}},
        {std::nullopt, {}, false, {"SHIRT", "SOAP", "SOAP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.products.join(",").toStdString());
        // The items have to be in the work table before rendering, because the template joins its
        // lines to the rows of this run id.
        const qint32 runId = c.grouping ? FillGroupingRun(*c.grouping, c.ticked) : 0;
        rpt::RenderedReport out;
        const rpt::ReportError error = rpt::Render(
            ProductSourceRun({QDate(2024, 4, 1), QDate(2025, 3, 31), c.text, c.grouping, runId}),
            &out);
        // Checked before the rows, since a failed render could leave no rows and then pass for the
        // VIJAY case, which expects none.
        ASSERT_TRUE(error.ok()) << error.description.toStdString();
        QStringList products;
        for (const QVariantMap& row : out.rows) products << row.value("PrdName").toString();
        EXPECT_EQ(products, c.products);
    }
}

}  // namespace
}  // namespace sales_reports_testing
