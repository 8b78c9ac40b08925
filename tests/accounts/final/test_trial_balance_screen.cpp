// The trial balance screen and its list window on the accounts fixture
// company: the lines of the list and what they open, the checks that stop
// "&Ok" after the build, the file output and the hand-over to the template.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "accounts/final/frmTotBal.h"
#include "accounts/final/register_screens.h"
#include "accounts/final/rptTotBal.h"
#include "accounts/final/trial_balance_list.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/drill_lists.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "support/screen_fit.h"

namespace {

namespace db = platform::db;
using accounts::final_accounts::frmTotBal;
using accounts::final_accounts::rptTotBal;
using testing_support::AccountsFixture;
using testing_support::BoxRecorder;

// Works the trial balance screen through its own controls: cmdOk builds a run in TBStd and then
// shows it in the list window, writes it to a file or hands it to the report template, as the
// options say. SetUp puts a working year, a fixed today and a screen opener in place before the
// screen is made, because these are shared by the whole program; the opener and today are reset in
// TearDown. The tests find the list window among the top-level widgets through list(), and follow
// the run by the id from lngTBWrkId().
class TrialBalanceScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        core::WorkingContext& c = core::ctx();
        c.dtYrStart = AccountsFixture::kYearStart;
        c.dtYrEnd = AccountsFixture::kYearEnd;
        c.strCompName = "Asha Traders";
        core::SetTodayForTests(AccountsFixture::kYearEnd);
        accounts::final_accounts::RegisterScreens();
        testing_support::RegisterDrillDownStandIn();
        core::SetScreenOpener(
            {[](const QString& name, const core::ScreenRequest& request, bool) -> QWidget* {
                 // Windows opened by name come from the registry, so RegisterScreens must have run
                 // first; an unknown name opens nothing.
                 const core::ScreenEntry* entry = core::FindScreen(name);
                 if (!entry) return nullptr;
                 QWidget* screen = entry->factory(request);
                 screen->setAttribute(Qt::WA_DeleteOnClose);
                 screen->show();
                 return screen;
             },
             {}});
        screen = new rptTotBal;
        screen->show();
    }
    void TearDown() override {
        // The pointer is null if the test has already closed and destroyed the screen, and
        // deleting null does nothing.
        delete screen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmTotBal") delete w;
        // Drill-down windows are known by their txtActGrp box. The widget list is fetched anew
        // because the loop before may have deleted some of its entries.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->findChild<QLineEdit*>("txtActGrp")) delete w;
        core::SetScreenOpener({});
        core::SetTodayForTests({});
    }

    // Null when no list window is open, so a test checks the result before using it for the first
    // time or relies on the click having opened one.
    frmTotBal* list() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmTotBal*>(w)) return found;
        return nullptr;
    }
    int rowsOfRun(qint32 runId) {
        return core::GetScalar(db::cnWork, "Select count(*) from TBStd where TBStdId = ?", {runId})
            .toInt();
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    // A QPointer clears itself when the widget is destroyed, which keeps TearDown from deleting a
    // closed screen twice.
    QPointer<rptTotBal> screen;
};

TEST_F(TrialBalanceScreen, TheListShowsGroupsWithTheirTotalsAndTheGrandTotal) {
    screen->cmdOk->click();
    frmTotBal* window = list();
    ASSERT_NE(window, nullptr);
    QTreeWidget* lvw = window->lvwTotBal;
    ASSERT_GE(lvw->topLevelItemCount(), 6);
    // Column 3 holds the key of the line: G and the group id, A and the account id, or nothing on
    // blank and grand total lines.
    const auto line = [&](int i) {
        const QTreeWidgetItem* item = lvw->topLevelItem(i);
        return QStringList{item->text(0), item->text(1), item->text(2), item->text(3)};
    };
    EXPECT_EQ(line(0), (QStringList{"Capital Account", " ", " ", "G1"}));
    EXPECT_TRUE(lvw->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(line(1), (QStringList{"          Asha", " ", "30000.00Cr", "A31"}));
    EXPECT_EQ(line(2), (QStringList{"          Bharat", " ", "20000.00Cr", "A32"}));
    // The total line repeats its group's key, and its amount is 30000 plus 20000.
    EXPECT_EQ(line(3), (QStringList{"          Total(Capital Account)", " ", "50000.00Cr", "G1"}));
    EXPECT_TRUE(lvw->topLevelItem(3)->font(2).bold());
    EXPECT_EQ(lvw->topLevelItem(3)->foreground(2).color(), QColor(Qt::red));
    EXPECT_EQ(line(4), (QStringList{" ", " ", " ", ""}));
    const int last = lvw->topLevelItemCount() - 1;
    EXPECT_EQ(line(last), (QStringList{QString(90, ' ') + "   Total Amount :", "70000.00Dr",
                                       "70000.00Cr", ""}));
    EXPECT_EQ(line(last - 1), (QStringList{" ", " ", " ", ""}));
}

// At its opening size the list shows the credit column and every text
// whole, the grand total's label included.
TEST_F(TrialBalanceScreen, TheListShowsEveryColumnWholeAtItsOpeningSize) {
    screen->cmdOk->click();
    frmTotBal* window = list();
    ASSERT_NE(window, nullptr);
    // Lets pending layout and resize events run, so that the widths measured next are those on
    // show.
    QApplication::processEvents();
    QTreeWidget* lvw = window->lvwTotBal;
    // The left edge of the credit column plus its width is its right edge, which must lie within
    // the visible area.
    EXPECT_LE(lvw->header()->sectionViewportPosition(2) + lvw->columnWidth(2),
              lvw->viewport()->width());
    EXPECT_EQ(testing_support::CutTreeTexts(window), QStringList());
}

TEST_F(TrialBalanceScreen, EnterOpensTheDrillDownForGroupAndAccountLinesOnly) {
    screen->cmdOk->click();
    QTreeWidget* lvw = list()->lvwTotBal;
    QStringList given;
    // A group heading, an account, a blank line and the grand total, in that order.
    for (const int row : {0, 1, 4, lvw->topLevelItemCount() - 1}) {
        lvw->setCurrentItem(lvw->topLevelItem(row));
        list()->OpenDrillDown();
        given << testing_support::NewestDrillDownBoxes();
    }
    // The last two lines open nothing, so the newest drill-down is still Asha's and its text
    // repeats. The count of 2 below shows that it was not opened again.
    EXPECT_EQ(given, (QStringList{"ACT|1|", "YER|1|31", "YER|1|31", "YER|1|31"}));
    EXPECT_EQ(testing_support::DrillDownsOpened(), 2);
}

TEST_F(TrialBalanceScreen, AnEmptyRunListsOneEmptyLineAndZeroTotals) {
    // Called without the screen, since the lines depend on the rows alone.
    const QVector<accounts::final_accounts::ListLine> lines =
        accounts::final_accounts::TrialBalanceListLines({});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text, " ");
    EXPECT_EQ(lines[1].debit, "0.00Dr");
    EXPECT_EQ(lines[1].credit, "0.00Cr");
}

TEST_F(TrialBalanceScreen, MissingPageOrFileNameStopsAfterTheBuild) {
    BoxRecorder boxes;
    // One answer for the message box of each click.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->optPrinter->setChecked(true);
    screen->chSelPg->setChecked(true);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Enter Page No.");
    // The ten accounts with a balance are in TBStd although the print was stopped, because the
    // page number is checked after the build.
    EXPECT_EQ(rowsOfRun(screen->lngTBWrkId()), 10);
    screen->optFile->setChecked(true);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    // Still 10 after a second build: its rows are not added to those of the first.
    EXPECT_EQ(rowsOfRun(screen->lngTBWrkId()), 10);
}

TEST_F(TrialBalanceScreen, TheFileHoldsTheTextPrintEndingWithEqualTotals) {
    screen->optFile->setChecked(true);
    screen->txtFileName->setText("tb.txt");
    screen->cmdOk->click();
    // The name was given without a folder, and the file is looked for in the program folder.
    QFile file(QDir(platform::files::programFolder()).filePath("tb.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    EXPECT_TRUE(lines.contains(QString(3, ' ') + QString(37, ' ') + "Total : " + QString(7, ' ') +
                               "70000.00" + QString(7, ' ') + "70000.00"));
    // Splitting leaves an empty piece after the final CR LF, hence 68 lines and one more.
    EXPECT_EQ(lines.size(), 65 + 3 + 1);  // one page and the end of its last line
}

TEST_F(TrialBalanceScreen, WindowModeHandsTheTemplateThisRunOnly) {
    const qint32 other = 77;
    // A row of a foreign run in the same table, which must be neither printed nor deleted.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Insert into TBStd (TBStdId, SrNo, Amt, ActId, ActGrpId) "
                         "values (77, 0, 5, 1, 2)"));
    screen->optPrinter->setChecked(true);
    screen->optWinMode->setChecked(true);
    const QList<platform::reports::ReportRecord> runs =
        testing_support::ReportRunsOf([&] { screen->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    const platform::reports::ReportRun& run = runs[0].run;
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_TRUE(run.templatePath.endsWith("/RptTotBal.rpt"));
    // TBStd holds the foreign row as well, so this formula is what limits the template to the
    // screen's own run.
    EXPECT_EQ(run.selectionFormula, QString("{TBStd.TBStdId} = %1").arg(screen->lngTBWrkId()));
    EXPECT_EQ(run.dataFiles.value(1), core::ctx().strMstDb);
    ASSERT_EQ(run.formulas.size(), 4);
    EXPECT_EQ(run.formulas[3], "OnDate = '31/03/2025'");
    // Ten rows and not eleven: the foreign row is left out.
    EXPECT_EQ(runs[0].rendered.rows.size(), 10);
    EXPECT_EQ(rowsOfRun(other), 1);

    screen->close();
    // Deferred deletes wait for the event loop, which does not run here; sending them by hand lets
    // the screen be destroyed before the table is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rowsOfRun(other), 1);
    // The foreign row is all that remains, so closing the screen removed its own run.
    EXPECT_EQ(core::GetScalar(db::cnWork, "Select count(*) from TBStd").toInt(), 1);
}

}  // namespace
