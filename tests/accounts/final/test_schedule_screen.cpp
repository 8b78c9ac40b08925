// The schedule screen on the accounts fixture company: a group fixed by the
// menu, a group chosen by code or name, the one run per opening, the list
// window, the text print with its failing copy, and the template hand-over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "accounts/final/FrmSchedule.h"
#include "accounts/final/RptSchedule.h"
#include "accounts/final/register_screens.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "platform/text_print.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "support/report_runs.h"

namespace {

namespace db = platform::db;
using accounts::final_accounts::FrmSchedule;
using accounts::final_accounts::RptSchedule;
using testing_support::AccountsFixture;
using testing_support::BoxRecorder;

// Drives the schedule screen as a user would and checks what each output choice produces. A test
// opens RptSchedule with a caption and a group, sets its options and clicks cmdOk; the result is
// then a FrmSchedule window, a text file passed to the printer hand-over, or a recorded report
// run. SetUp installs the screen opener and a fixed date, which are global to the program, so
// TearDown resets them together with the hand-over that one test replaces.
class ScheduleScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        core::WorkingContext& c = core::ctx();
        c.dtYrStart = AccountsFixture::kYearStart;
        c.dtYrEnd = AccountsFixture::kYearEnd;
        core::SetTodayForTests(QDate(2025, 6, 1));  // after the year: its last date
        accounts::final_accounts::RegisterScreens();
        // Stands in for the program's own opener: the name is looked up among the registered
        // screens, so RegisterScreens has to run first, and an unknown name gives nullptr. The
        // screen is shown here because the tests look for it among the top-level widgets.
        core::SetScreenOpener(
            {[](const QString& name, const core::ScreenRequest& request, bool) -> QWidget* {
                 const core::ScreenEntry* entry = core::FindScreen(name);
                 if (!entry) return nullptr;
                 QWidget* screen = entry->factory(request);
                 screen->show();
                 return screen;
             },
             {}});
    }
    void TearDown() override {
        // The QPointer becomes null if the screen has already been destroyed, so this delete
        // cannot hit a dead object.
        delete screen;
        // topLevelWidgets returns a list of its own, so deleting a window does not disturb the
        // loop. Windows left over would be found by list() in the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmSchedule*>(w)) delete w;
        core::SetScreenOpener({});
        core::SetTodayForTests({});
        platform::setPrinterHandOver({});
    }
    // The screen as the menu opens it: made, captioned, given its group, shown.
    void open(const QString& caption, int group) {
        screen = new RptSchedule;
        screen->setWindowTitle(caption);
        // The group travels as a property. A fixed group such as 5 hides the code and name boxes,
        // while 0 leaves the choice to the user.
        screen->setProperty("lngActGrpId", group);
        screen->show();
    }
    // Returns the first list window found, or nullptr when the run opened none.
    FrmSchedule* list() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<FrmSchedule*>(w)) return found;
        return nullptr;
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QPointer<RptSchedule> screen;
};

TEST_F(ScheduleScreen, CreditorsListsRaviWithTheGroupFixedAndOneRunPerOpening) {
    open("Outstanding List - Sundry Creditors", 5);
    // isHidden reports the widget's own hidden state, whereas isVisible would also depend on its
    // parents.
    EXPECT_TRUE(screen->txtActCode->isHidden());
    EXPECT_TRUE(screen->cmbActName->isHidden());
    EXPECT_EQ(screen->DTPFrDt->date(), AccountsFixture::kYearEnd);
    screen->cmdOk->click();
    FrmSchedule* window = list();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblHdng->text(),
              "Outstanding List - Sundry Creditors As on Date : 31-03-2025");
    QTreeWidget* lvw = window->lvwTotBal;
    // Asserted because topLevelItem returns null for an index out of range, and the lines below
    // use its result directly.
    ASSERT_EQ(lvw->topLevelItemCount(), 5);
    EXPECT_EQ(lvw->topLevelItem(1)->text(0), "          Ravi Traders");
    EXPECT_EQ(lvw->topLevelItem(1)->text(2), "5000.00Cr");
    EXPECT_EQ(lvw->topLevelItem(2)->text(2), "5000.00Cr");
    EXPECT_EQ(lvw->topLevelItem(2)->text(3), "");
    EXPECT_EQ(lvw->topLevelItem(4)->text(1), "0.00Dr");
    // The button stays disabled after a run, so another schedule needs the screen to be opened
    // again.
    EXPECT_FALSE(screen->cmdOk->isEnabled());
}

TEST_F(ScheduleScreen, WithoutAFixedGroupTheGroupIsChosenAndChecked) {
    open("Schedule", 0);
    EXPECT_FALSE(screen->txtActCode->isHidden());
    BoxRecorder boxes;
    // One answer for each of the three boxes expected below: no group chosen, unknown code,
    // unknown name.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Select Account Group.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // A refused run does not use up the opening, unlike a completed one.
    EXPECT_TRUE(screen->cmdOk->isEnabled());
    screen->txtActCode->setText("no such code");
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no Account Group with this code!");
    screen->cmbActName->setEditText("no such group");
    EXPECT_FALSE(screen->cmbActName_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no Account Group with this name!");

    // Surrounding blanks and letter case do not matter: this text still finds group 4, and
    // validation fills in the code box to match.
    screen->cmbActName->setEditText("  sundry DEBTORS ");
    ASSERT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->ChosenGroup(), 4);
    const QString code = core::TextVal(core::GetScalar(db::cnMst,
                                                       "Select ActGrpCode from ActGrpMst where "
                                                       "ActGrpId = 4"));
    EXPECT_EQ(screen->txtActCode->text(), code);
    // An empty name is valid input: it clears the chosen group and its code instead of raising a
    // box.
    screen->cmbActName->setEditText("");
    ASSERT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->ChosenGroup(), 0);
    EXPECT_TRUE(screen->txtActCode->text().isEmpty());
}

TEST_F(ScheduleScreen, TheTextPrintGoesToThePrintFolderAndAFailedCopyIsTold) {
    open("Outstanding List - Sundry Creditors", 5);
    QString printed;
    // The file is read during the hand-over, and the returned status makes the copy fail. Latin-1
    // turns each byte into one character, so the control characters can be compared below. The
    // lambda refers to locals of this test, so it must not outlive it; TearDown removes it.
    platform::setPrinterHandOver([&](const platform::PrinterHandOver& handOver) {
        QFile file(handOver.filePath);
        if (file.open(QIODevice::ReadOnly)) printed = QString::fromLatin1(file.readAll());
        return platform::HandOverResult{platform::kPrinterUnknown, "unknown"};
    });
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->optPrinter->setChecked(true);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Invalid Printer Name.");
    // The full text is there although the copy failed, since the file is written before it is
    // handed over.
    EXPECT_TRUE(printed.contains(QString(QChar(14)) + QChar(15) +
                                 "  Schedule of Sundry Creditors As on Date :31/03/2025"));
    // A failed copy still counts as the one run of this opening.
    EXPECT_FALSE(screen->cmdOk->isEnabled());
}

TEST_F(ScheduleScreen, WindowModeHandsTheTemplateTheHeadingAndTheCall) {
    open("Outstanding List - Sundry Creditors", 5);
    screen->optPrinter->setChecked(true);
    // Window mode sends the run through the report template instead of the text file, while
    // optPrinter still sets the destination.
    screen->optWinMode->setChecked(true);
    const QList<platform::reports::ReportRecord> runs =
        testing_support::ReportRunsOf([&] { screen->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    const platform::reports::ReportRun& run = runs[0].run;
    EXPECT_TRUE(run.templatePath.endsWith("/RptTotBal.rpt"));
    ASSERT_EQ(run.formulas.size(), 6);
    EXPECT_EQ(run.formulas[4], "RptHdng = 'Scedule of Sundry Creditors '");
    EXPECT_EQ(run.formulas[5], "FrmCall = '2'");
    EXPECT_EQ(run.destination, platform::reports::Destination::Printer);
    // The selection limits the template to the rows of this screen's own run, so other runs in
    // TBStd do not appear.
    EXPECT_EQ(run.selectionFormula, QString("{TBStd.TBStdId} = %1").arg(screen->lngTBWrkId()));
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
}

TEST_F(ScheduleScreen, WithPhoneTheTemplateListsTheAccountsWithTheirPhones) {
    open("Outstanding List - Sundry Creditors", 5);
    screen->ChkPhone->setChecked(true);
    screen->optPrinter->setChecked(true);
    screen->optWinMode->setChecked(true);
    const QList<platform::reports::ReportRecord> runs =
        testing_support::ReportRunsOf([&] { screen->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("/RptSchedulePh.rpt"));
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    // The phone template renders one row for this group, where the list window shows five lines.
    EXPECT_EQ(runs[0].rendered.rows.size(), 1);
}

}  // namespace
