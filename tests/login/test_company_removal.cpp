/*
 * Drives the screen that deletes a company or one of its years, and checks rows, files,
 * connections and context together. Tests open a working year, pick a tree node by its key, queue
 * the answers to the message boxes and click delete. The keys are "N" plus a company id or "O"
 * plus a year id. A removal that succeeds clears the selected company and year; one that fails or
 * is declined leaves the selection and the data as they were. The last test goes through the main
 * window instead, to follow the effect on login and status bar.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmDelCmpYr.h"
#include "login/register_screens.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using login::frmDelCmpYr;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

// "Alpha" has three years; "Beta" one, which is the working year.
class CompanyRemovalTest : public ::testing::Test {
  protected:
    // Alpha's years follow each other: y = 1 gives 1 April 2011 to 31 March 2012. Nothing is
    // opened here, because each test chooses which year is the working one.
    void SetUp() override {
        alpha = companies.addCompany("Alpha Traders");
        for (int y = 0; y < 3; ++y)
            years[y] = companies.addYear(alpha, QDate(2010 + y, 4, 1), QDate(2011 + y, 3, 31));
        beta = companies.addCompany("Beta Stores");
        betaYear = companies.addYear(beta, QDate(2012, 4, 1), QDate(2013, 3, 31));
    }
    // The working year is opened before the screen is built and shown, so the screen starts with a
    // selected company and year in the context.
    void openScreen(qint16 newId, qint16 oldId) {
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        screen = std::make_unique<frmDelCmpYr>();
        screen->show();
    }
    // The iterator walks the whole tree, children included, so the same search finds companies and
    // the years beneath them. An unknown key gives nullptr.
    QTreeWidgetItem* node(const QString& key) {
        for (QTreeWidgetItemIterator it(screen->TvwNewOld); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
        return nullptr;
    }
    // Clicks the node and answers Yes to the question and OK to the result.
    void removeNode(const QString& key, BoxRecorder& boxes) {
        QTreeWidgetItem* chosen = node(key);
        ASSERT_NE(chosen, nullptr) << key.toStdString();
        screen->TvwNewOld->setCurrentItem(chosen);
        // Both answers must be queued before the click, since the boxes are raised while click()
        // is still running. They are used in order: Yes for the question, OK for the result.
        boxes.answer(platform::vbYes).answer(platform::vbOK);
        screen->cmdDelete->click();
    }
    static int count(const QString& sql) {
        return CompanyFixture::scalar(CompanyFixture::systemFile(), sql).toInt();
    }
    static bool exists(const QString& path) { return QFileInfo::exists(path); }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 alpha = 0, beta = 0, betaYear = 0;
    qint16 years[3] = {};
    // Declared last and therefore destroyed first, so the screen is gone before the company files
    // and the folder are cleaned up.
    std::unique_ptr<frmDelCmpYr> screen;
};

TEST_F(CompanyRemovalTest, RemovingAYearLeavesTheOtherYearsAndTheCompany) {
    openScreen(beta, betaYear);
    BoxRecorder boxes;
    removeNode("O" + QString::number(years[1]), boxes);

    EXPECT_EQ(boxes.boxes().at(0).prompt, "Are you sure to delete the Company / Year.");
    EXPECT_EQ(boxes.last().prompt, "Company / Year Deleted.");
    EXPECT_EQ(boxes.last().title, "Information");
    EXPECT_EQ(count(QString("Select Count(*) from OldMst where NewId = %1").arg(alpha)), 2);
    EXPECT_EQ(count(QString("Select Count(*) from OldMst where OldId = %1").arg(years[1])), 0);
    EXPECT_EQ(count(QString("Select Count(*) from NewMst where NewId = %1").arg(alpha)), 1);
    // The file must go along with its row, while the files of the years on either side stay.
    EXPECT_FALSE(exists(CompanyFixture::yearFile(alpha, years[1])));
    EXPECT_TRUE(exists(CompanyFixture::yearFile(alpha, years[0])));
    EXPECT_TRUE(exists(CompanyFixture::yearFile(alpha, years[2])));
    // The selection is cleared even though the removed year belonged to Alpha and Beta's was the
    // working one.
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_EQ(core::ctx().intOldId, 0);
    // Another company's year was removed: the open year's connection stays.
    EXPECT_TRUE(platform::db::isOpen(platform::db::cnYear));
}

TEST_F(CompanyRemovalTest, RemovingACompanyTakesItsRowsAndYearFilesAndKeepsItsOwnFiles) {
    openScreen(beta, betaYear);
    BoxRecorder boxes;
    removeNode("N" + QString::number(alpha), boxes);

    EXPECT_EQ(boxes.last().prompt, "Company / Year Deleted.");
    EXPECT_EQ(count(QString("Select Count(*) from OldMst where NewId = %1").arg(alpha)), 0);
    EXPECT_EQ(count(QString("Select Count(*) from NewMst where NewId = %1").arg(alpha)), 0);
    // Removing the company node reaches all three years, not just its own row in NewMst.
    for (qint16 year : years) EXPECT_FALSE(exists(CompanyFixture::yearFile(alpha, year)));
    // The files kept per company, one for each of these letters, are left on disk; the year files
    // are what a company removal deletes.
    for (const char* letter : {"M", "X", "S", "F", "C"})
        EXPECT_TRUE(exists(CompanyFixture::companyFile(letter, alpha))) << letter;
    EXPECT_EQ(count(QString("Select Count(*) from OldMst where NewId = %1").arg(beta)), 1);
    EXPECT_TRUE(exists(CompanyFixture::yearFile(beta, betaYear)));
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_EQ(core::ctx().intOldId, 0);
}

// The open year's file is deleted only once its connections are closed.
TEST_F(CompanyRemovalTest, RemovingTheOpenYearClosesItsConnectionsBeforeDeletingIt) {
    openScreen(alpha, years[0]);
    // Without this check, the later expectation that the connection is closed would also hold if
    // it had never been open.
    ASSERT_TRUE(platform::db::isOpen(platform::db::cnYear));
    BoxRecorder boxes;
    removeNode("O" + QString::number(years[0]), boxes);

    EXPECT_EQ(boxes.last().prompt, "Company / Year Deleted.");
    EXPECT_FALSE(platform::db::isOpen(platform::db::cnYear));
    // The company's master connection is closed along with the year's, although one year was
    // removed and not the whole company.
    EXPECT_FALSE(platform::db::isOpen(platform::db::cnMst));
    EXPECT_FALSE(exists(CompanyFixture::yearFile(alpha, years[0])));
    EXPECT_EQ(core::ctx().intNewId, 0);
}

// When the rows cannot be removed nothing is: no row and no file.
TEST_F(CompanyRemovalTest, AFailedRemovalOfTheRowsDeletesNoFile) {
    openScreen(beta, betaYear);
    // The trigger makes the delete from NewMst fail inside the database, while deletes from OldMst
    // are not blocked by it. Finding all three year rows afterwards shows that the removal of rows
    // takes effect as a whole or not at all.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Create Trigger KeepCompanies Before Delete On NewMst "
                         "Begin Select Raise(Abort, 'kept'); End");
    BoxRecorder boxes;
    removeNode("N" + QString::number(alpha), boxes);

    EXPECT_TRUE(boxes.last().prompt.contains("could not be deleted"));
    EXPECT_EQ(count(QString("Select Count(*) from OldMst where NewId = %1").arg(alpha)), 3);
    for (qint16 year : years) EXPECT_TRUE(exists(CompanyFixture::yearFile(alpha, year)));
    // A failed removal keeps Beta selected and the screen open, unlike a successful one, which
    // sets the id to 0.
    EXPECT_EQ(core::ctx().intNewId, beta);
    EXPECT_TRUE(screen->isVisible());
}

// A year file that another year's row still names is not deleted with it.
TEST_F(CompanyRemovalTest, AFileAnotherYearStillNamesIsKept) {
    openScreen(beta, betaYear);
    // DbName holds a bare file name, so the folder is stripped off. After the update the rows of
    // years[1] and years[2] both name the file of years[2].
    const QString shared = QFileInfo(CompanyFixture::yearFile(alpha, years[2])).fileName();
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Update OldMst set DbName = ? where OldId = ?", {shared, years[1]});
    BoxRecorder boxes;
    removeNode("O" + QString::number(years[1]), boxes);

    EXPECT_EQ(boxes.last().prompt, "Company / Year Deleted.");
    // Removing years[1] takes its row, but the row of years[2] still points to this file, so
    // deleting it would leave that year without data.
    EXPECT_TRUE(exists(CompanyFixture::yearFile(alpha, years[2])));
}

TEST_F(CompanyRemovalTest, NothingChosenOrNotConfirmedRemovesNothing) {
    openScreen(beta, betaYear);
    BoxRecorder boxes;
    // One answer is enough here: with no node chosen, the click ends in the validation message and
    // the question is not asked.
    boxes.answer(platform::vbOK);
    screen->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Please select Company / year to delete.");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    screen->TvwNewOld->setCurrentItem(node("N" + QString::number(alpha)));
    boxes.answer(platform::vbNo);
    screen->cmdDelete->click();
    // Three years of Alpha and one of Beta, so neither click removed a row.
    EXPECT_EQ(count("Select Count(*) from OldMst"), 4);
    EXPECT_EQ(core::ctx().intNewId, beta);
}

// The kind of removal and its ids follow the node last clicked or collapsed.
TEST_F(CompanyRemovalTest, ACollapsedCompanyIsWhatIsRemoved) {
    openScreen(beta, betaYear);
    // Beta's year is made current first, so that the removal can show which node it follows.
    // Collapsing Alpha does not move the current item, yet Alpha is what gets deleted; code
    // relying on currentItem() alone would remove Beta's year.
    screen->TvwNewOld->setCurrentItem(node("O" + QString::number(betaYear)));
    QTreeWidgetItem* company = node("N" + QString::number(alpha));
    // Collapsing a node that is not expanded emits no signal, so it has to be expanded first.
    screen->TvwNewOld->expandItem(company);
    screen->TvwNewOld->collapseItem(company);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->cmdDelete->click();
    EXPECT_EQ(count(QString("Select Count(*) from NewMst where NewId = %1").arg(alpha)), 0);
    EXPECT_EQ(count(QString("Select Count(*) from OldMst where NewId = %1").arg(beta)), 1);
}

TEST_F(CompanyRemovalTest, ShowingAgainDoesNotListTheCompaniesTwice) {
    openScreen(beta, betaYear);
    ASSERT_EQ(screen->TvwNewOld->topLevelItemCount(), 2);
    EXPECT_EQ(screen->TvwNewOld->topLevelItem(0)->text(0), "Alpha Traders");
    EXPECT_EQ(screen->TvwNewOld->topLevelItem(0)->childCount(), 3);
    // Hiding and showing delivers a second show event to the same screen, and filling the tree
    // again must not add to what it already lists.
    screen->hide();
    screen->show();
    EXPECT_EQ(screen->TvwNewOld->topLevelItemCount(), 2);
}

// Opened from the main window's menu with nobody else open: afterwards the
// status bar shows no company and no period, and nobody is logged in.
TEST_F(CompanyRemovalTest, FromTheMenuTheRemovalLogsOutAndEmptiesTheStatusBar) {
    ASSERT_TRUE(CompanyFixture::openWorkingYear(beta, betaYear));
    login::RegisterScreens();
    // The QPointer turns null if the window is destroyed during the test, which keeps the final
    // delete harmless.
    QPointer<login::MDIOrvane24> window = new login::MDIOrvane24;
    login::ConnectMainWindow(window);
    window->show();
    // The login state and both status texts are given values beforehand, so that finding them
    // reset proves the removal did it.
    core::ctx().intUserId = 5;
    core::ctx().blnLoggedIn = true;
    window->StatusPanel1()->setText("Beta Stores");
    window->StatusPanel2()->setText("01/Apr/2012 - 31/Mar/2013");
    auto* opened = qobject_cast<frmDelCmpYr*>(window->OpenScreen("frmDelCmpYr"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), "Delete Company / Year");
    QTreeWidgetItem* year = nullptr;
    // The search is repeated here because node() reads the fixture's own screen, which this test
    // does not create; the screen belongs to the main window.
    for (QTreeWidgetItemIterator it(opened->TvwNewOld); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == "O" + QString::number(years[2])) year = *it;
    ASSERT_NE(year, nullptr);
    opened->TvwNewOld->setCurrentItem(year);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbYes).answer(platform::vbOK);
        opened->cmdDelete->click();
    }
    // The test runs no event loop, so the deferred deletion of the closed screen is forced before
    // the list of subwindows is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(core::ctx().intUserId, 0);
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_TRUE(window->StatusPanel1()->text().isEmpty());
    EXPECT_TRUE(window->StatusPanel2()->text().isEmpty());
    delete window.data();
}

}  // namespace
