/*
 * Checks how a product's tax type and rate are found among dated rate master rows, by GetTaxDef
 * one value at a time and by PutTaxInfo into two cells of a grid. The fixture selects a new
 * company and year before each test; its helpers then insert products, groups and tax rows through
 * the master connection, which the lookups are handed too. Products point to groups and groups to
 * main groups, so these rows form the chain that GetTaxDef climbs.
 */
#include <gtest/gtest.h>

#include "core/connections.h"
#include "core/context.h"
#include "core/tax_lookups.h"
#include "core/ui/line_grid_rates.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/rate_fixture.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::RateFixture;
namespace db = platform::db;

namespace {

// A company with one year, selected as the company and year selection does.
class TaxLookups : public ::testing::Test {
  protected:
    // The year needs the company's id and the working paths need both, so OpenPubRec comes last. A
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        newId = companies.addCompany("Tax Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::setWorkingPaths(newId, oldId);
        ASSERT_TRUE(OpenPubRec());
    }

    // A failed ASSERT_TRUE returns only from this helper; the test is marked failed but goes on.
    void addMainGroup(qint32 id) {
        ASSERT_TRUE(db::exec(db::cnMst, "Insert into PrdGrpMn (PrdGrpMnId, NewId) values (?, ?)",
                             {id, newId}));
    }
    void addGroup(qint32 id, qint32 mainId) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId) values (?, ?, ?)",
                             {id, newId, mainId}));
    }
    // Returns the new row's id; a grpId of 0 leaves the product outside the groups.
    qint32 addProduct(qint32 grpId) {
        return RateFixture::insertRow(db::cnMst, "PrdMst", "PrdId",
                                      {{"NewID", newId}, {"PrdGrpId", grpId}});
    }
    // A tax row of the rate master; defType "1" product, "2" group, "3" main group.
    void addTax(qint32 id, const QString& defType, const QString& date, int taxType, double taxRate,
                const QString& rateType = "1", qint16 company = 0) {
        // PrdId holds the id of whichever level DefType names, so a group's row stores its group
        // id there. A company of 0 stands for the fixture's own.
        RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                               {{"NewId", company ? company : newId},
                                {"PrdId", id},
                                {"RateType", rateType},
                                {"DefType", defType},
                                {"RateDate", date},
                                {"ActId", 0},
                                {"TaxType", taxType},
                                {"TaxRate", taxRate}});
    }

    // Declared first, so the folder is set up before the companies and outlives them.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

TEST_F(TaxLookups, TaxDefinitionFallsBackFromProductToGroupToMainGroup) {
    // Group and main-group ids differ from every product id, so a row read at
    // the wrong level cannot pass for the right one.
    const qint32 mainId = 901;
    addMainGroup(mainId);
    addGroup(501, mainId);
    addGroup(502, mainId);
    const qint32 own = addProduct(501);
    const qint32 typeZero = addProduct(501);
    const qint32 viaMain = addProduct(502);
    const qint32 orphan = addProduct(0);

    addTax(own, "1", "2024-05-01", 1, 5);
    // Stamped 10:30, yet it must count for a lookup on 1 July, which carries no time; comparing it
    // with midnight would give 1 and 5 instead of 2 and 12.5.
    addTax(own, "1", "2024-07-01 10:30:00", 2, 12.5);
    addTax(typeZero, "1", "2024-04-01", 0, 18);  // no tax type: defines nothing
    addTax(501, "2 ", "2024-04-01", 3, 4);       // DefType compared trimmed
    addTax(mainId, "3", "2024-04-01", 4, 1);
    // If the company were ignored, viaMain would get 9 and 28 instead of its main group's 4 and 1.
    addTax(502, "2", "2024-04-01", 9, 28, "1", newId + 1);  // another company's
    // Stored under the orphan's own id, so a lookup that ignored DefType would answer 7 and 7
    // instead of 0.
    addTax(orphan, "2", "2024-04-01", 7, 7);                // a group row, not the product's own

    struct Case {
        const char* what;
        qint32 prdId;
        QDate date;
        double taxType, taxRate;
    };
    const Case cases[] = {
        {"own row in force", own, {2024, 6, 1}, 1, 5},
        {"later own row, dated with a time, on its day", own, {2024, 7, 1}, 2, 12.5},
        {"own row dated after the date: the group's", own, {2024, 4, 15}, 3, 4},
        {"own row of tax type 0 passed over", typeZero, {2024, 6, 1}, 3, 4},
        {"group without rows: the main group's", viaMain, {2024, 6, 1}, 4, 1},
        {"before every row", viaMain, {2024, 3, 31}, 0, 0},
        {"no group and no own row", orphan, {2024, 6, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument picks the value: 1 the tax type, 2 the rate.
        EXPECT_DOUBLE_EQ(GetTaxDef(c.prdId, c.date, newId, db::cnMst, 1), c.taxType);
        EXPECT_DOUBLE_EQ(GetTaxDef(c.prdId, c.date, newId, db::cnMst, 2), c.taxRate);
    }
    // Any row in force is no help here: 3 picks neither value, so the answer is 0 although this
    // product has 1 and 5 on that date.
    EXPECT_DOUBLE_EQ(GetTaxDef(own, {2024, 6, 1}, newId, db::cnMst, 3), 0);
}

TEST_F(TaxLookups, TaxDefinitionFailureShowsTheBoxAndAnswersZero) {
    const qint32 prdId = addProduct(0);
    // Without the table the reads fail. A failure does not end the climb, so three boxes are
    // expected even for a product in group 0, and three answers are queued.
    ASSERT_TRUE(db::exec(db::cnMst, "Drop table PrtyWRate"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(GetTaxDef(prdId, {2024, 6, 1}, newId, db::cnMst, 2), 0);
    ASSERT_EQ(boxes.boxes().size(), 3);  // one for each level
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Util-01/10) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
}

TEST_F(TaxLookups, PutTaxInfoFillsTheCurrentRowFromTheGeneralRowInForce) {
    const qint32 taxed = addProduct(0);
    const qint32 untaxed = addProduct(0);
    // On 1 June this is the oldest row but the only one left once the other three are passed over,
    // hence 1 and 5.
    addTax(taxed, "1", "2024-04-01", 1, 5);
    addTax(taxed, "1", "2024-05-01", 2, 0);        // no tax percentage: passed over
    addTax(taxed, "1", "2024-05-02", 3, 28, "2");  // a party's row: passed over
    addTax(taxed, "1", "2024-09-01", 4, 12);       // not yet in force
    addTax(untaxed, "1", "2024-04-01", 2, 0);

    platform::FlexGrid grid;
    grid.setRows(3);
    grid.setCols(6);
    // PutTaxInfo is given no row, only the columns for type and rate, so the current row decides
    // where it writes.
    grid.setRow(2);
    PutTaxInfo(&grid, 0, taxed, {2024, 6, 1}, db::cnMst, 4, 5);
    EXPECT_EQ(grid.TextMatrix(2, 4), "1");
    EXPECT_EQ(grid.TextMatrix(2, 5), "5");
    EXPECT_EQ(grid.TextMatrix(1, 4), "");

    // Marks both cells: when no row gives a tax, they must keep their text rather than be cleared
    // or set to 0.
    grid.setTextMatrix(2, 4, "kept");
    grid.setTextMatrix(2, 5, "kept");
    PutTaxInfo(&grid, 0, untaxed, {2024, 6, 1}, db::cnMst, 4, 5);
    EXPECT_EQ(grid.TextMatrix(2, 4), "kept");
    EXPECT_EQ(grid.TextMatrix(2, 5), "kept");
}

}  // namespace
