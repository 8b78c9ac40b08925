/*
 * Drives the RptPrdMst screen as a user would and checks what reaches the report engine. Setup
 * seeds a masters file, fills the shared working context and installs a watcher that copies each
 * report run into a list. A test then sets the document id in the context, opens the screen,
 * clicks OK and reads the recorded run: its template, filter, heading formulas, data files and
 * rendered rows.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "reports/RptPrdMst.h"
#include "reports/register_screens.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace rpt = platform::reports;

namespace {

// A company with one product and one account of its own; the masters file
// also holds a product and an account stamped with another company.
class ProductMasterReport : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Ram's Traders");
        const QString masters = CompanyFixture::companyFile("M", newId);
        // Each %1 becomes the new company's id, while 99 marks the foreign rows. The foreign
        // product sits in the company's own group 1, so a filter on the groups alone would still
        // let it through. A failed statement ends the setup at once, and the test body is then
        // skipped.
        for (const char* sql : {
                 "Delete from PrdGrpMst",
                 "Delete from PrdGrpMn",
                 "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values "
                 "(1, %1, 'GARMENTS', '01')",
                 "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) "
                 "values (1, %1, 1, 'SHIRTS', '0101')",
                 "Insert into PrdMst (PrdId, NewID, PrdName, PrdCode, PrdGrpId, PrdUnit1Id) values "
                 "(1, %1, 'SHIRT', '0101001', 1, 0), (2, 99, 'ELSEWHERE', '', 1, 0)",
                 "Insert into ActMst (ActId, NewId, ActName, ActGrpId, ActUsrCode1) values "
                 "(40, %1, 'RAVI STORES', 4, 'R1'), (41, 99, 'NOT OURS', 4, 'N1')",
             })
            ASSERT_TRUE(CompanyFixture::exec(
                masters, QString::fromLatin1(sql).replace("%1", QString::number(newId))));
        core::WorkingContext& c = core::ctx();
        c.intNewId = newId;
        c.strCompName = "Ram's Traders";
        c.strCompAdd1 = "1 Main Road";
        c.strCompAdd2 = "Camp";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strMstDb = masters;
        reports::RegisterScreens();
        // The callback holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
    }
    void TearDown() override { rpt::setReportWatcher({}); }

    // Needs RegisterScreens to have run. The cast is unchecked, so the name must stay tied to a
    // factory that makes this type; the caller owns the result.
    std::unique_ptr<reports::RptPrdMst> open() {
        return std::unique_ptr<reports::RptPrdMst>(
            static_cast<reports::RptPrdMst*>(core::FindScreen("RptPrdMst")->factory({})));
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    QList<rpt::ReportRecord> runs;
};

TEST_F(ProductMasterReport, ProductListOfTheCompany) {
    // Id 2 asks for the product list, and it is set before the screen is created.
    core::ctx().intDocId = 2;
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), "Product Master Report");
    screen->cmdOk->click();
    // A fatal check, because runs[0] on an empty list would be out of range.
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.templatePath, folder.file("RptPrdMst.rpt"));
    const QString id = QString::number(newId);
    // All three tables are tied to the company, not just the product table.
    EXPECT_EQ(run.run.selectionFormula, "{PrdGrpMn.NewId} = " + id + " And {PrdGrpMst.NewId} = " +
                                            id + " And {PrdMst.NewId} = " + id);
    EXPECT_EQ(run.run.formulas,
              QStringList({"CompName= 'Ram's Traders'", "Address= '1 Main Road, Camp'",
                           "City= 'Pune - 411001'"}));
    EXPECT_EQ(run.run.dataFiles.size(), 3);
    EXPECT_EQ(run.run.dataFiles.value(2), CompanyFixture::companyFile("M", newId));
    // Two products were seeded, so a single row shows that the one stamped 99 was dropped.
    ASSERT_EQ(run.rendered.rows.size(), 1);
    EXPECT_EQ(run.rendered.rows[0].value("PrdName").toString(), "SHIRT");
    EXPECT_TRUE(run.rendered.html.contains("GARMENTS"));
}

TEST_F(ProductMasterReport, AccountListWhenAskedForAccounts) {
    core::ctx().intDocId = 1;
    auto screen = open();
    screen->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.templatePath, folder.file("RptActMst.rpt"));
    // QMap::value gives an empty string for an absent key too, so this passes whether entry 2 is
    // blank or was never set.
    EXPECT_EQ(run.run.dataFiles.value(2), "");
    EXPECT_EQ(run.run.formulas.size(), 3);
    // The company's own accounts, the reserved ones it was made with included.
    QStringList names;
    for (const QVariantMap& row : run.rendered.rows) names << row.value("ActName").toString();
    EXPECT_TRUE(names.contains("RAVI STORES"));
    EXPECT_FALSE(names.contains("NOT OURS"));
    // The caption stays that of the product list.
    EXPECT_EQ(screen->windowTitle(), "Product Master Report");
}

}  // namespace
