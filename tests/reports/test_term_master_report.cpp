/*
 * Presses Ok on the term list screen and checks what reaches the report engine and the output
 * file. SetUp fills two masters databases, points the working context at the first, registers the
 * screens and installs a watcher that appends each report run to runs. The tests open the screen
 * through the registry, click cmdOk and then read runs, or the file that was written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "reports/RptTermMst.h"
#include "reports/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace rpt = platform::reports;

namespace {

// Two companies, each with terms in its own masters database; the first is
// the working one.
class TermMasterReport : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Ram's Traders");
        const qint16 other = companies.addCompany("Other Co");
        addTerm(newId, 1, "Delivery in 7 days");
        addTerm(newId, 2, "Payment against bill");
        // Reuses TermId 1 of the working company, so only the choice of database keeps this term
        // out of the list.
        addTerm(other, 1, "Other's term");
        core::WorkingContext& c = core::ctx();
        c.intNewId = newId;
        c.strCompName = "Ram's Traders";
        // The second address line is not set here, and the preview test expects it as the empty
        // CompAdd2 formula.
        c.strCompAdd1 = "1 Main Road";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strMstDb = CompanyFixture::companyFile("M", newId);
        reports::RegisterScreens();
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
    }
    // The watcher captured this, so it must be removed before the fixture is destroyed.
    void TearDown() override { rpt::setReportWatcher({}); }

    static void addTerm(qint16 company, int id, const QString& name) {
        CompanyFixture::exec(CompanyFixture::companyFile("M", company),
                             "INSERT INTO TermMst (TermId, TermName) VALUES (?, ?)", {id, name});
    }
    // The result of FindScreen is used unchecked, so RegisterScreens must have run. The cast holds
    // only while the name "RptTermMst" is registered for this class. The caller owns the screen.
    std::unique_ptr<reports::RptTermMst> open(const QString& caption = {}) {
        core::ScreenRequest request;
        request.caption = caption;
        return std::unique_ptr<reports::RptTermMst>(
            static_cast<reports::RptTermMst*>(core::FindScreen("RptTermMst")->factory(request)));
    }

    // Declared before companies, so the folder is made first and removed last.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    QList<rpt::ReportRecord> runs;
};

TEST_F(TermMasterReport, PreviewListsTheCompanysTerms) {
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), "Term Master Report");
    EXPECT_TRUE(screen->optScreen->isChecked());
    screen->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // A reference into runs, good only until the next click appends a record; the printer check
    // below therefore reads runs[1].
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.templatePath, folder.file("RptTermMst.rpt"));
    EXPECT_EQ(run.run.dataFiles.value(0), CompanyFixture::companyFile("M", newId));
    // No filter is needed to keep the companies apart, because the data file belongs to one
    // company.
    EXPECT_TRUE(run.run.selectionFormula.isEmpty());
    EXPECT_EQ(run.run.formulas,
              QStringList({"CompName= 'Ram's Traders'", "CompAdd1= '1 Main Road'", "CompAdd2= ''",
                           "CompCity= 'Pune'", "CompPin= '411001'"}));
    ASSERT_EQ(run.rendered.rows.size(), 2);
    EXPECT_EQ(run.rendered.rows[1].value("TermName").toString(), "Payment against bill");
    EXPECT_FALSE(run.rendered.html.contains("Other"));
    // Ok stays enabled: the list can go again, to another destination.
    EXPECT_TRUE(screen->cmdOk->isEnabled());
    screen->optPrinter->setChecked(true);
    screen->cmdOk->click();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].run.destination, rpt::Destination::Printer);
    EXPECT_EQ(runs[1].rendered.rows.size(), 2);
}

TEST_F(TermMasterReport, OpenedByTheUserMasterUnderItsCaption) {
    // The caption changes the window title only; the template stays the same.
    auto screen = open("User Master Report");
    EXPECT_EQ(screen->windowTitle(), "User Master Report");
    screen->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].run.templatePath, folder.file("RptTermMst.rpt"));
}

TEST_F(TermMasterReport, FileNeedsANameAndIsWritten) {
    auto screen = open();
    screen->optFile->setChecked(true);
    {
        // The answer is queued before the click that brings up the box, and the recorder lasts
        // only for this block.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_TRUE(runs.isEmpty());
    }
    const QString path = folder.file("terms.html");
    // The refused click left the screen usable with optFile still chosen, so a name and a second
    // click are enough.
    screen->txtFileName->setText(path);
    screen->cmdOk->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Delivery in 7 days"));
}

}  // namespace
