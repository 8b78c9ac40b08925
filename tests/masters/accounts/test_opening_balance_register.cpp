// The opening-balance registers: the file-name check, the year's balances
// previewed under the company's heading, and the destination of the
// report-title variant.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "masters/accounts/RptOpBal.h"
#include "masters/accounts/frmOpnBalRpt.h"
#include "opening_balances_fixture.h"
#include "platform/msgbox.h"
#include "platform/reports/report_engine.h"
#include "support/box_recorder.h"

namespace {

using namespace opening_balances_testing;
using account_masters::frmOpnBalRpt;
using account_masters::RptOpBal;
using testing_support::BoxRecorder;
namespace rpt = platform::reports;

// Adds a company heading in the shared working context and a watcher that collects every report
// run into runs, so a test can click OK and then inspect what the screen handed to the report
// engine. The base SetUp runs first here.
class OpeningBalanceRegister : public OpeningBalancesTest {
  protected:
    void SetUp() override {
        OpeningBalancesTest::SetUp();
        core::WorkingContext& c = core::ctx();
        c.strCompName = "Alpha Traders";
        c.strCompAdd1 = "1 Main Road";
        c.strCompAdd2 = "Camp";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        // The watcher captures this fixture by pointer and is registered outside it, so it must be
        // removed before the fixture is destroyed.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
    }
    void TearDown() override {
        // Dropping the watcher first means that nothing run during the base teardown can append to
        // runs.
        rpt::setReportWatcher({});
        OpeningBalancesTest::TearDown();
    }

    BoxRecorder boxes;
    QList<rpt::ReportRecord> runs;
};

TEST_F(OpeningBalanceRegister, FileWithoutANameIsRefusedAndNothingRuns) {
    RptOpBal screen;
    screen.optFile->setChecked(true);
    // The answer is queued before the click, because the box comes up while the click is still
    // being handled.
    boxes.answer(platform::vbOK);
    screen.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(OpeningBalanceRegister, ScreenPreviewsTheYearsBalancesUnderTheCompanyHeading) {
    // Credit 100 against debit 50 leaves 50 to balance. The save therefore adds a debit row of 50
    // for account 13, and the report has three rows for two entered lines.
    ASSERT_TRUE(Succeeded(account_masters::SaveOpBal(
        scope, {line(mehta, 100, true, "advance"), line(kiran, 50, false)}, 0)));
    RptOpBal screen;
    EXPECT_EQ(screen.windowTitle(), "Report of Opening Balance");
    EXPECT_TRUE(screen.optScreen->isChecked());
    screen.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.templatePath, folder.file("RptOpBal.rpt"));
    // The year's database comes first and the masters second. The template finds its data by
    // position, so the order matters as much as the names.
    EXPECT_EQ(run.run.dataFiles.value(0), core::ctx().strYrDb);
    EXPECT_EQ(run.run.dataFiles.value(1), core::ctx().strMstDb);
    EXPECT_EQ(run.run.formulas,
              QStringList({"CompName= 'Alpha Traders'", "CompAdd1= '1 Main Road'",
                           "CompAdd2= 'Camp'", "CompCity= 'Pune'", "CompPin= '411001'"}));
    ASSERT_EQ(run.rendered.rows.size(), 3);
    // AddOpBalActs is not called in this test, so the row for account 13 has no account to take a
    // name from. It is still printed, with an empty name.
    EXPECT_EQ(run.rendered.rows[0].value("ActName").toString(), "");  // account 13 not created
    EXPECT_EQ(run.rendered.rows[1].value("ActName").toString(), "Kiran Stores");
    EXPECT_EQ(run.rendered.rows[1].value("DrAmt").toString(), "50.00");
    EXPECT_EQ(run.rendered.rows[2].value("CrAmt").toString(), "100.00");
    EXPECT_EQ(run.rendered.rows[2].value("OpRmk").toString(), "advance");
    EXPECT_TRUE(run.rendered.html.contains("Alpha Traders"));
    // Debit 50 for Kiran and the difference row's 50 make 100.00.
    EXPECT_TRUE(run.rendered.html.contains("Total: 100.00 Dr"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(OpeningBalanceRegister, ReportTitleVariantTakesANameOnlyForAFile) {
    frmOpnBalRpt screen;
    EXPECT_EQ(screen.windowTitle(), "Opening Balance Report");
    EXPECT_TRUE(screen.optScreen->isChecked());
    EXPECT_FALSE(screen.txtFileName->isEnabled());
    screen.optFile->setChecked(true);
    EXPECT_TRUE(screen.txtFileName->isEnabled());
    screen.txtFileName->setText("opbal.txt");
    screen.optScreen->setChecked(true);
    EXPECT_EQ(screen.txtFileName->text(), "");
    EXPECT_FALSE(screen.txtFileName->isEnabled());
    screen.cmdOk->click();
    // No balances were saved in this test, so a year without rows must still run without an error.
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(runs[0].run.templatePath, folder.file("RptOpnBal.rpt"));
    // This variant leaves out the second address line and adds a title formula. The comparison is
    // exact, down to the blank before the closing quote of the title.
    EXPECT_EQ(
        runs[0].run.formulas,
        QStringList({"CompName= 'Alpha Traders'", "CompAdd1= '1 Main Road'", "CompCity= 'Pune'",
                     "CompPin= '411001'", "RptTitle= 'Opening Balance Report '"}));
    EXPECT_TRUE(runs[0].rendered.html.contains("Opening Balance Report"));
}

}  // namespace
