/*
 * Drives a real main window through its load, status panels, toolbar, menu commands, timers and
 * closing, then checks the message boxes, shared context, databases and files that result. Data
 * the load depends on, such as companies and Files rows, goes in before make(), because the load
 * acts on what it finds at that moment. The three hooks only raise counters, so a test sees that a
 * screen or the program's end was asked for without either happening. A BoxRecorder has to exist,
 * with its answers queued in order, before the action that raises the boxes. Closed child windows
 * disappear only when deferred deletions are delivered, so tests send those by hand before looking
 * again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmAbout.h"
#include "login/frmSelAccRtl.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using login::MDIOrvane24;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// Fixed tail of the log-out refusal. The captions of the open windows come first, so with only
// About open the prompt is "About\r" followed by this text.
const QString kOpenWindowsNotice =
    "\rVornix Detector has detected that the Entry Window(s) or Report(s) listed \rabove is/are "
    "opened. Please close all these opened Window(s)/Report(s) then select \rthe year you want "
    "to work.";

// A program folder with the main window made as at start; the window's hooks
// record what it asks of the screens of other parts of the program.
class MainWindowScreen : public ::testing::Test {
  protected:
    // Runs after folder and companies have been constructed, so the globals are set with the
    // program folder already in place.
    void SetUp() override { login::InitGlobals(); }
    void TearDown() override {
        // Delivers the pending deletions of closed child windows while their main window still
        // exists, and only then deletes the window itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window.data();
    }
    // Makes the window; load runs it through its load as the program does.
    void make(bool load = true) {
        // The hooks are set before the load because the load can already call them: without
        // companies it asks for company creation, and without Files rows it ends the program.
        window = new MDIOrvane24;
        window->showCompanyCreation = [this] { ++companyCreations; };
        window->showLogin = [this] { ++logins; };
        window->endProgram = [this] { ++programEnds; };
        // Without the load the system database stays closed and no first screen opens, so a test
        // that passes false supplies the state it needs itself.
        if (load) window->Form_Load();
        window->show();
    }
    // Looks the panel up by object name, so panel(3) is "StatusPanel3". A number with no such
    // label gives null.
    QLabel* panel(int number) const {
        return window->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(number));
    }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    QStringList childCaptions() const {
        QStringList captions;
        // The title is read from the inner widget, not from the MDI frame around it.
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            captions << sub->widget()->windowTitle();
        return captions;
    }
    // Replaces the rows of module 16. Each inner list holds FrFile, ToFile and Ext1 in that order,
    // so it needs three entries; an empty outer list leaves the module with no rows at all.
    static void setFiles(const QList<QStringList>& rows) {
        const QString settings = core::ctx().strFilesDb;
        CompanyFixture::exec(settings, "Delete from Files where MdlId = 16");
        for (const QStringList& row : rows)
            CompanyFixture::exec(settings,
                                 "Insert into Files (MdlId, FileType, FrFile, ToFile, Ext1) "
                                 "values (16, '1', ?, ?, ?)",
                                 {row[0], row[1], row[2]});
    }

    // Declared first, so the folder is made before the companies and outlives them. The window is
    // gone before either, since TearDown deletes it.
    ProgramFolder folder;
    CompanyFixture companies;
    // Turns null when the window is destroyed, which lets a test delete the window itself and
    // leave TearDown with a harmless delete of null.
    QPointer<MDIOrvane24> window;
    // These count over the whole test, not per window: a second make() goes on from the first
    // window's totals.
    int companyCreations = 0, logins = 0, programEnds = 0;
};

// A small database with one row naming where it came from.
void makeDatabase(const QString& path, const QString& origin) {
    QFile::remove(path);
    // The temporary QFile is destroyed at the end of this statement, which closes the empty file
    // before the SQL below uses it.
    QFile(path).open(QIODevice::WriteOnly);
    CompanyFixture::exec(path, "Create table Origin (Name TEXT)");
    CompanyFixture::exec(path, "Insert into Origin values (?)", {origin});
}

// Tells a fresh copy from an untouched file: a copy carries the origin of the database it was made
// from.
QString originOf(const QString& path) {
    return CompanyFixture::scalar(path, "Select Name from Origin").toString();
}

}  // namespace

TEST_F(MainWindowScreen, LoadShowsTheDesignedWindowAndNobodyLoggedIn) {
    companies.addCompany("Alpha");
    make();
    EXPECT_EQ(window->windowTitle(), "Brevant Retail 2.4");
    // No full stop at the end here, unlike the "User: Not log in." that a log-out writes.
    EXPECT_EQ(panel(3)->text(), "User: Not log in");
    EXPECT_EQ(panel(4)->text(), "NUM");
    EXPECT_EQ(panel(5)->text(), "CAPS");
    EXPECT_TRUE(panel(6)->pixmap().isNull());
    auto* toolbar = window->findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    QStringList texts;
    for (QAction* button : toolbar->actions()) texts << button->text();
    // The order matters as well as the texts, because the button names count from one: "Sales
    // Summary" is fifth and is found elsewhere as "Buttons(5)".
    EXPECT_EQ(texts, QStringList({"Payment Voucher", "Receipt Voucher", "Sales Counter", "Purchase",
                                  "Sales Summary", "User Wise Report", "Stock Movement",
                                  "Stock Ledger", "Account Ledger", "Trial Balance",
                                  "Account Master", "Product Explorer"}));
    // The load starts the six-second check at once, while the blinker stays idle until that check
    // finds a document in transit.
    auto* world = window->findChild<QTimer*>("TimerWorld");
    EXPECT_TRUE(world->isActive());
    EXPECT_EQ(world->interval(), 6000);
    EXPECT_FALSE(window->findChild<QTimer*>("TimerBlinker")->isActive());
}

TEST_F(MainWindowScreen, FirstScreenIsCompanyCreationWithoutCompaniesElseTheSelection) {
    make();
    EXPECT_EQ(companyCreations, 1);
    EXPECT_TRUE(core::ctx().blnFirstCompany);
    EXPECT_TRUE(window->childScreens().isEmpty());
    // make() overwrites the pointer without deleting, so the first window has to go before the
    // second is made.
    delete window.data();

    companies.addCompany("Alpha");
    make();
    // Still 1 from the first window: with a company present, the second load opens the selection
    // instead and sets blnFirstCompany back to false.
    EXPECT_EQ(companyCreations, 1);
    EXPECT_FALSE(core::ctx().blnFirstCompany);
    EXPECT_NE(window->findChild<login::frmSelAccRtl*>(), nullptr);
    EXPECT_EQ(logins, 0);
}

TEST_F(MainWindowScreen, WorkingFilesAreCopiedOnlyWhenMarkedAndMissing) {
    makeDatabase(folder.path() + "/TplWork.mdb", "template");
    makeDatabase(folder.path() + "/Kept.mdb", "kept");
    // Only Ext1 "0" marks a file for copying; "1" and empty are both passed over. The last row is
    // marked, but its target already exists as Kept.mdb, so that file must keep its own content.
    setFiles({{"TplWork.mdb", "NewWork.mdb", "0"},
              {"TplWork.mdb", "Skipped.mdb", "1"},
              {"TplWork.mdb", "Skipped2.mdb", ""},
              {"TplWork.mdb", "KEPT.MDB", "0"}});
    // The load is left out so that the copying is done by the direct call below and its return
    // value can be checked.
    make(false);
    EXPECT_TRUE(window->CopyStartFiles());
    EXPECT_EQ(originOf(folder.path() + "/NewWork.mdb"), "template");
    EXPECT_FALSE(QFile::exists(folder.path() + "/Skipped.mdb"));
    EXPECT_FALSE(QFile::exists(folder.path() + "/Skipped2.mdb"));
    EXPECT_FALSE(QFile::exists(folder.path() + "/KEPT.MDB"));  // matched without regard to case
    EXPECT_EQ(originOf(folder.path() + "/Kept.mdb"), "kept");
    EXPECT_FALSE(window->programEnded);
}

TEST_F(MainWindowScreen, NoProvisioningRowsEndsTheProgramWithTheCriticalMessage) {
    setFiles({});
    // Declared before make(), because the box appears during the load.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    make();
    EXPECT_EQ(boxes.last().prompt,
              "Software has encountered a sever error of settings!\r\nEither you install the "
              "software once more or contact the vendor of software.");
    EXPECT_EQ(boxes.last().title, "Critical message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    // The failure is reported twice over: the hook is called once, and programEnded stays set on
    // the window.
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(window->programEnded);
    // The load stopped there.
    EXPECT_FALSE(db::isOpen(db::cnSys));
    EXPECT_EQ(companyCreations, 0);
}

TEST_F(MainWindowScreen, StatusPanelsOpenTheSelectionAndTheLogin) {
    companies.addCompany("Alpha");
    make();
    // The load has already opened the selection. Its parent is the MDI frame, and closing the
    // frame takes the screen with it.
    window->findChild<login::frmSelAccRtl*>()->parentWidget()->close();
    // Without this the old selection could still be found below and pass for the one that panel 2
    // opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window->childScreens().isEmpty());

    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        click(panel(3));
        EXPECT_EQ(boxes.last().prompt, "Please select the company then log in");
        EXPECT_EQ(boxes.last().title, "Informative message");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
        EXPECT_EQ(logins, 0);
    }
    click(panel(2));
    EXPECT_NE(window->findChild<login::frmSelAccRtl*>(), nullptr);
    // A nonzero company number is enough for panel 3 to go on to the login instead of showing the
    // box.
    core::ctx().intNewId = 1;
    click(panel(3));
    EXPECT_EQ(logins, 1);
    click(panel(5));  // nothing
    // The one child is the selection opened by panel 2; neither the login hook nor panel 5 added a
    // window.
    EXPECT_EQ(window->childScreens().size(), 1);
}

TEST_F(MainWindowScreen, ToolbarAsksForACompanyThenForALoginThenOpensItsScreen) {
    // Registered before the window is made, because the test relies on the Sales Summary button
    // being enabled. The plain widget has no title, so the caption checked at the end comes from
    // the opener.
    core::RegisterScreen("RptSummary", [](const core::ScreenRequest&) { return new QWidget; });
    make();
    auto* toolbar = window->findChild<QToolBar*>("Toolbar1");
    // The click goes through the button widget itself, not through the action, so it follows the
    // path a user takes.
    auto* summary = qobject_cast<QToolButton*>(
        toolbar->widgetForAction(window->findChild<QAction*>("Buttons(5)")));
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(summary->isEnabled());
    const struct {
        qint16 company, user;
        QString prompt, title;
    } refusals[] = {
        {0, 0, "Please select the company then proceed.", "Informative message."},
        // A user still logged in after the company was cleared: the company message.
        {0, -1, "Please select the company then proceed.", "Informative message."},
        {1, 0, "Nobody is log-In!", "Information message"},
    };
    // The company is checked before the user: 0 with user -1 still gets the company message, and 1
    // with user 0 gets the login one. Each pass has its own recorder, so last() cannot show a box
    // from an earlier row.
    for (const auto& refusal : refusals) {
        core::ctx().intNewId = refusal.company;
        core::ctx().intUserId = refusal.user;
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        summary->click();
        EXPECT_EQ(boxes.last().prompt, refusal.prompt);
        EXPECT_EQ(boxes.last().title, refusal.title);
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    }
    EXPECT_TRUE(window->childScreens().isEmpty());

    core::ctx().intNewId = 1;
    // A user number of -1 counts as logged in; only zero means nobody.
    core::ctx().intUserId = -1;
    summary->click();
    EXPECT_EQ(childCaptions(), QStringList({"Sales Report - Summary"}));
    EXPECT_EQ(core::ctx().intDocId, 135);
}

TEST_F(MainWindowScreen, LogOutIsRefusedWhileAnotherWindowIsOpen) {
    // Skipping the load keeps the company selection from opening, so About is the only window that
    // can block the log-out.
    make(false);
    core::WorkingContext& c = core::ctx();
    c.intNewId = 2;
    c.intOldId = 3;
    c.intUserId = 5;
    c.blnLoggedIn = true;
    panel(1)->setText("Alpha (2)");
    panel(2)->setText("01/Apr/2011 - 31/Mar/2012");
    panel(3)->setText("User: ravi");
    window->findChild<QAction*>("mnuAbt")->trigger();
    ASSERT_EQ(childCaptions(), QStringList({"About"}));
    auto* logOut = window->findChild<QAction*>("mnuLogOut");
    {
        BoxRecorder boxes;
        // Yes answers the question and OK the refusal that follows, which shows that the open
        // windows are checked only after the user has confirmed.
        boxes.answer(platform::vbYes).answer(platform::vbOK);
        logOut->trigger();
        EXPECT_EQ(boxes.boxes().first().prompt, "Are you sure you want to log out?");
        EXPECT_EQ(boxes.boxes().first().title, "Confirmation message.");
        // The second button, No, is the default, so pressing Enter by habit does not log out.
        EXPECT_EQ(boxes.boxes().first().style,
                  platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
        EXPECT_EQ(boxes.last().prompt, "About\r" + kOpenWindowsNotice);
        EXPECT_EQ(boxes.last().title, "Some forms are opened.");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    }
    // A refused log-out must be complete: user, company, year and panel texts all keep the values
    // set above.
    EXPECT_EQ(c.intUserId, 5);
    EXPECT_TRUE(c.blnLoggedIn);
    EXPECT_EQ(c.intNewId, 2);
    EXPECT_EQ(c.intOldId, 3);
    EXPECT_EQ(panel(1)->text(), "Alpha (2)");
    EXPECT_EQ(panel(3)->text(), "User: ravi");

    // "No" changes nothing either; with the window closed the log-out goes through.
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        logOut->trigger();
    }
    EXPECT_EQ(c.intUserId, 5);
    window->findChild<login::frmAbout*>()->findChild<QPushButton*>("Command1")->click();
    // The closed About window has to be really gone, or the next attempt would be refused again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        logOut->trigger();
    }
    // Logging out drops the company and year along with the user and blanks panels 1 and 2, so a
    // company must be selected again before the next login.
    EXPECT_EQ(c.intUserId, 0);
    EXPECT_FALSE(c.blnLoggedIn);
    EXPECT_EQ(c.intNewId, 0);
    EXPECT_EQ(c.intOldId, 0);
    EXPECT_EQ(panel(1)->text(), "");
    EXPECT_EQ(panel(2)->text(), "");
    EXPECT_EQ(panel(3)->text(), "User: Not log in.");

    // With nobody logged in there is no question, only this one box, so a single answer is queued.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    logOut->trigger();
    EXPECT_EQ(boxes.last().prompt, "Nobody is logged in");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
}

TEST_F(MainWindowScreen, LogInAndSelectCompanyChooseCreationOrSelection) {
    make(false);
    // Opened by hand because the load was skipped. It holds no companies, which is what sends both
    // commands below to company creation.
    ASSERT_TRUE(db::open(db::cnSys, core::ctx().strSysDb));
    window->findChild<QAction*>("mnuSelComp")->trigger();
    EXPECT_EQ(companyCreations, 1);
    // The two commands differ here: selecting a company leaves blnFirstCompany false, while
    // logging in sets it to true before asking for creation.
    EXPECT_FALSE(core::ctx().blnFirstCompany);
    window->findChild<QAction*>("mnuLogIn")->trigger();
    EXPECT_EQ(companyCreations, 2);
    EXPECT_TRUE(core::ctx().blnFirstCompany);
    // Once a company number is set, the login hook is called, although the database still has no
    // company.
    core::ctx().intNewId = 1;
    window->findChild<QAction*>("mnuLogIn")->trigger();
    EXPECT_EQ(logins, 1);
}

TEST_F(MainWindowScreen, TransitDocumentsMakePanelSixBlinkUntilTheyAreReceived) {
    const qint16 company = companies.addCompany("Alpha");
    const qint16 year = companies.addYear(company, QDate(2011, 4, 1), QDate(2012, 3, 31));
    make();
    window->TimerWorld_Timer();  // no company selected: nothing happens
    EXPECT_FALSE(window->TimerBlinker()->isActive());

    // The check needs both numbers and the open year file; a company and year without transit rows
    // still leave the blinker off.
    core::ctx().intNewId = company;
    core::ctx().intOldId = year;
    ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(company, year)));
    window->TimerWorld_Timer();
    EXPECT_FALSE(window->TimerBlinker()->isActive());
    // A row with DocId 230 for this company and year is what the check reacts to.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SP (SPId, DocId, NewId, OldId) values (1, 230, ?, ?)",
                         {company, year}));
    window->TimerWorld_Timer();
    EXPECT_TRUE(window->TimerBlinker()->isActive());
    EXPECT_EQ(window->TimerBlinker()->interval(), 500);
    // The slots are called directly, so no real time passes. The ticks alternate between two
    // pictures, 16 first and then 15.
    window->TimerBlinker_Timer();
    EXPECT_EQ(panel(6)->pixmap().toImage(), window->ImageList1(16).toImage());
    window->TimerBlinker_Timer();
    EXPECT_EQ(panel(6)->pixmap().toImage(), window->ImageList1(15).toImage());

    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP"));
    window->TimerWorld_Timer();  // stops the blinker; the picture stays this tick
    EXPECT_FALSE(window->TimerBlinker()->isActive());
    EXPECT_FALSE(panel(6)->pixmap().isNull());
    // Clearing takes a second check: the first finds no rows and stops the blinker, the next finds
    // it stopped and removes the picture.
    window->TimerWorld_Timer();
    EXPECT_TRUE(panel(6)->pixmap().isNull());
}

TEST_F(MainWindowScreen, ExitBacksUpEveryDatabaseConsistentlyAndClosesEverything) {
    const qint16 company = companies.addCompany("Alpha");
    companies.addYear(company, QDate(2011, 4, 1), QDate(2012, 3, 31));
    // The upper-case suffix checks that databases are chosen without regard to case; notes.txt
    // below must stay out of the backup.
    makeDatabase(folder.path() + "/Upper.SDB", "upper");
    QFile note(folder.path() + "/notes.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    // The backup folder is named after the day, so 5 March 2011 gives "AutoBack-05-Mar-2011".
    core::SetTodayForTests(QDate(2011, 3, 5));
    make();
    // A row written through the open connection, still in its write-ahead log.
    ASSERT_TRUE(db::exec(db::cnSys, "Update NewMst set NewName = 'Alpha Traders'"));

    const QString backup = folder.path() + "/AutoBack-05-Mar-2011";
    {
        BoxRecorder boxes;
        // The menu's Exit asks twice, first to confirm and then about the backup. Closing the
        // window directly asks only the second question.
        boxes.answer(platform::vbYes).answer(platform::vbYes);
        window->findChild<QAction*>("mnuExit")->trigger();
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes()[0].prompt, "Are you sure you want to Exit Vornix Brevant (Retail)");
        EXPECT_EQ(boxes.boxes()[0].title, "Exit confirmation");
        EXPECT_EQ(boxes.boxes()[0].style, platform::vbYesNo + platform::vbQuestion);
        EXPECT_EQ(boxes.boxes()[1].prompt, "Do you want to take backup?");
        EXPECT_EQ(boxes.boxes()[1].title, "Do you want to take back u?");
    }
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(db::isOpen(db::cnSys));
    EXPECT_FALSE(db::isOpen(db::cnDef));

    // Both listings come from entryList with the same sorting, so they can be compared as they
    // stand. The exact match also rules out extra files in the backup.
    QStringList expected;
    for (const QString& file : QDir(folder.path()).entryList(QDir::Files)) {
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == "mdb" || suffix == "sdb") expected << file;
    }
    // Guards against an empty or nearly empty folder, for which the comparison would prove little.
    EXPECT_GT(expected.size(), 10);
    EXPECT_TRUE(expected.contains("Upper.SDB"));
    EXPECT_EQ(QDir(backup).entryList(QDir::Files), expected);
    // A plain copy of the main file could miss the rename and still show "Alpha".
    EXPECT_EQ(CompanyFixture::scalar(backup + "/VXSYSDB.MDB", "Select NewName from NewMst"),
              "Alpha Traders");
    EXPECT_EQ(originOf(backup + "/Upper.SDB"), "upper");

    // A second backup of the same day replaces the first one's files.
    CompanyFixture::exec(CompanyFixture::systemFile(), "Update NewMst set NewName = 'Beta'");
    // The call is static and works after the window has closed its databases. The test date has
    // not changed, so it returns the same folder.
    EXPECT_EQ(MDIOrvane24::TakeAutoBackup(), backup);
    EXPECT_EQ(CompanyFixture::scalar(backup + "/VXSYSDB.MDB", "Select NewName from NewMst"),
              "Beta");
}

TEST_F(MainWindowScreen, ExitNamesTheFilesItsBackupCouldNotCopyInOneBox) {
    for (const char* name : {"Broken.SDB", "Torn.mdb"}) {
        QFile broken(folder.path() + "/" + name);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // This gives 1400 bytes of text, so the file is not empty but cannot be read as a
        // database.
        broken.write(QByteArray("not a database").repeated(100));
    }
    core::SetTodayForTests(QDate(2011, 3, 5));
    make();
    BoxRecorder boxes;
    // Yes starts the backup and OK closes the failure box. Two failed files still make one box,
    // hence exactly two boxes in all.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    window->close();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt,
              "The backup could not copy these files:\r\n\r\nBroken.SDB\r\nTorn.mdb\r\n\r\n"
              "The earlier backup of each is kept.");
    EXPECT_EQ(boxes.last().title, "Backup");
    // The other databases are in the day's backup.
    EXPECT_TRUE(QFile::exists(folder.path() + "/AutoBack-05-Mar-2011/VXSYSDB.MDB"));
}

TEST_F(MainWindowScreen, ClosingWithoutBackupLeavesNoBackupFolder) {
    make();
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    window->close();
    EXPECT_TRUE(QDir(folder.path()).entryList({"AutoBack-*"}, QDir::Dirs).isEmpty());
    EXPECT_FALSE(db::isOpen(db::cnSys));
    // A direct close does not call the endProgram hook; the Exit command does.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(MainWindowScreen, AboutWindowClosesWithItsButton) {
    make(false);
    window->findChild<QAction*>("mnuAbt")->trigger();
    // The second trigger must reuse the window already open, so one caption is expected, not two.
    window->findChild<QAction*>("mnuAbt")->trigger();
    ASSERT_EQ(childCaptions(), QStringList({"About"}));
    window->findChild<login::frmAbout*>()->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->childScreens().isEmpty());
}
