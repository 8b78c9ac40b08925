/*
 * Exercises the start of the program: the global working context, the routines that work on the
 * system database, and the main window as login::Main() leaves it. The tests share process state,
 * core::ctx() and the named connections db::cnSys, db::cnDef and db::cnSet, so a ProgramFolder is
 * set up before any paths are read. The StartRoutines fixture stores one company with two years,
 * calls InitGlobals() and opens the system file; the MainWindow tests go through WireProgram() and
 * Main() instead. Boxes are answered in advance by a BoxRecorder, which afterwards gives back
 * their text and title.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTreeWidget>

#include "app/wiring.h"
#include "core/context.h"
#include "core/ui/main_window.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmSelAccRtl.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

TEST(InitGlobals, SetsPathsConstantsAndTheConditionOfNoCompany) {
    ProgramFolder folder;
    login::InitGlobals();
    const core::WorkingContext& c = core::ctx();
    // The two ids come from intNewId and intOldId of the context and are 0 here; the next test
    // sets 4 and 9 and finds them in the same text.
    EXPECT_EQ(c.strIdCond, "NewId = 0 And OldId = 0 And SttsId = '1'");
    EXPECT_EQ(c.strSysDb, folder.file("VXSYSDB.MDB"));
    EXPECT_EQ(c.strDefDb, folder.file("VXDATSet1.mdb"));
    EXPECT_EQ(c.strWorkDb, folder.file("DataWork.mdb"));
    EXPECT_EQ(c.strCntDb, folder.file("CNTDat1.mdb"));
    EXPECT_EQ(c.strFilesDb, folder.file("Settings.mdb"));
    EXPECT_EQ(c.strChgDb, folder.file("Changes.mdb"));
    EXPECT_EQ(c.strCCWDb, folder.path() + "/CCW.sdb");
    EXPECT_EQ(c.strEngnDat, "FY042003.MDB");
    EXPECT_EQ(c.intDbKind, 1);
    EXPECT_EQ(c.intRetlSQLKind, 4);
    // Without a settings file: the shipped password, no remote server.
    EXPECT_FALSE(c.strDbPwd.isEmpty());
    // Compared with the settings function and not with a literal, so a changed default needs no
    // change here.
    EXPECT_EQ(c.strDbPwd, platform::settings::databasePassword());
    EXPECT_EQ(c.strDbPwd2, c.strDbPwd);
    EXPECT_EQ(c.strDbPwd3, c.strDbPwd);
    EXPECT_EQ(c.strWebSrv, "");
    EXPECT_EQ(c.strWebCat, "");
    EXPECT_EQ(c.strWebPwd, "");
}

TEST(InitGlobals, ReadsPasswordAndRemoteServerFromTheSettingsFile) {
    ProgramFolder folder;
    {
        // The inner block ends the life of this object before InitGlobals() runs. QSettings writes
        // pending values in its destructor at the latest, so the reader finds them in the file.
        QSettings ini(folder.path() + "/orvane24.ini", QSettings::IniFormat);
        ini.setValue("Database/Password", "ab1234cde");
        // The comma is part of the test: an unquoted comma in an INI value makes a list, so the
        // value must be written and read back as one string.
        ini.setValue("Web/Server", "10.1.1.5,1433");
        ini.setValue("Web/Catalog", "Locations");
        ini.setValue("Web/Password", "xy123");
    }
    // Set before the call, because InitGlobals() builds strIdCond from the ids as they stand at
    // that moment.
    core::ctx().intNewId = 4;
    core::ctx().intOldId = 9;
    login::InitGlobals();
    const core::WorkingContext& c = core::ctx();
    EXPECT_EQ(c.strDbPwd, "ab1234cde");
    EXPECT_EQ(c.strDbPwd3, "ab1234cde");
    EXPECT_EQ(c.strWebSrv, "10.1.1.5,1433");
    EXPECT_EQ(c.strWebCat, "Locations");
    EXPECT_EQ(c.strWebPwd, "xy123");
    EXPECT_EQ(c.strIdCond, "NewId = 4 And OldId = 9 And SttsId = '1'");
}

namespace {

// Gives each test a company with two years, hence two OldMst rows, and the system file open on
// db::cnSys.
class StartRoutines : public ::testing::Test {
  protected:
    void SetUp() override {
        company = companies.addCompany("Alpha");
        companies.addYear(company, QDate(2010, 4, 1), QDate(2011, 3, 31));
        companies.addYear(company, QDate(2011, 4, 1), QDate(2012, 3, 31));
        // Marks all four server columns with known values, so that a test can tell a column left
        // alone from one rewritten.
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update OldMst set OldServer = 'old', OldPassword = 'secret', "
                             "MstServer = 'old', MstPassword = 'secret'");
        // InitGlobals() has to come before db::open(), since it fills strSysDb, the path opened on
        // the next line.
        login::InitGlobals();
        ASSERT_TRUE(db::open(db::cnSys, core::ctx().strSysDb));
    }
    // Returns one text for each OldMst row, its four columns joined by '|'; an untouched row reads
    // old|secret|old|secret. The query sets no order, which does no harm while both rows are
    // expected to be alike.
    QStringList serverColumns() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnSys,
                               "Select OldServer, OldPassword, MstServer, MstPassword from OldMst",
                               {}, &q));
        QStringList rows;
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString()}
                        .join('|');
        return rows;
    }
    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // company fixture and outlasts it.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 company = 0;
};

}  // namespace

TEST_F(StartRoutines, ServerColumnsStayWithoutAnInstallationRow) {
    // VXCompSettings has no row at this point, and the routine then leaves the rows of both years
    // as SetUp() made them.
    login::UpOldMstSrv(db::cnSys);
    EXPECT_EQ(serverColumns(), QStringList({"old|secret|old|secret", "old|secret|old|secret"}));
}

TEST_F(StartRoutines, ServerColumnsGetTheFolderAndNoPassword) {
    ASSERT_TRUE(
        db::exec(db::cnSys, "Insert into VXCompSettings (usPass, HideMenu) values ('', '0')"));
    const QString original = platform::files::programFolder();
    // The second name holds an apostrophe, which would end a quoted SQL text early if the path
    // were pasted into the statement. Just the name is changed; the test does not create that
    // folder.
    for (const QString& programFolder : {original, original + "/O'Brien's shop"}) {
        platform::files::setProgramFolder(programFolder);
        login::UpOldMstSrv(db::cnSys);
        // Both password columns must come back empty, so nothing stands after the second and the
        // fourth column's separator.
        const QString row = programFolder + "||" + programFolder + "|";
        EXPECT_EQ(serverColumns(), QStringList({row, row}));
    }
    // The program folder is process state; it is put back before the fixture takes its files down.
    platform::files::setProgramFolder(original);
}

TEST_F(StartRoutines, FailedUpdateIsReportedAndTheOthersStillRun) {
    ASSERT_TRUE(
        db::exec(db::cnSys, "Insert into VXCompSettings (usPass, HideMenu) values ('', '0')"));
    // The trigger fires for an update that names OldServer, so that statement aborts while updates
    // of the other columns pass.
    ASSERT_TRUE(db::exec(db::cnSys,
                         "Create trigger NoServer before update of OldServer on OldMst "
                         "begin select raise(abort, 'server is locked'); end"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    login::UpOldMstSrv(db::cnSys);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Updating module) "));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The data refused a value that does not fit.",
                               "server is locked"));
    EXPECT_EQ(boxes.last().title, "Information message");
    const QString folderPath = platform::files::programFolder();
    // Read by column: OldServer kept its old value, OldPassword is empty, MstServer holds the
    // folder, MstPassword is empty. This can hold only while OldServer is written by a statement
    // of its own.
    EXPECT_EQ(serverColumns().first(), "old||" + folderPath + "|");
}

TEST_F(StartRoutines, CompanyRecordWithoutRowShowsItsMessageAndKeepsTheRecord) {
    core::ctx().strCompName = "Earlier";
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The fixture added a single company and 42 is not its id, so the read finds no row.
    EXPECT_FALSE(login::ReadCompRec(42, db::cnSys));
    EXPECT_EQ(boxes.last().prompt,
              "Not found any company defined till now, Please create the firm and then proceed.");
    EXPECT_EQ(boxes.last().title, "First message");
    // A read that finds nothing must not clear the record already in the context; the same call
    // with the real id then replaces it.
    EXPECT_EQ(core::ctx().strCompName, "Earlier");
    EXPECT_TRUE(login::ReadCompRec(company, db::cnSys));
    EXPECT_EQ(core::ctx().strCompName, "Alpha");
}

TEST_F(StartRoutines, FontWithoutRowKeepsThePreviousFont) {
    // LoadFontSet() takes no connection as an argument, so the company's file is opened on
    // db::cnSet beforehand.
    ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", company)));
    core::ctx().strFontName = "Earlier Font";
    core::ctx().intFontSize = 11;
    login::LoadFontSet();
    EXPECT_EQ(core::ctx().strFontName, "Earlier Font");
    EXPECT_EQ(core::ctx().intFontSize, 11);
    // The row is added after a first load that found none, so the second call must read the table
    // again.
    companies.addFontSet(company, "Noto Sans Tamil", 12, 0, 1, "1");
    login::LoadFontSet();
    EXPECT_EQ(core::ctx().strFontName, "Noto Sans Tamil");
    EXPECT_EQ(core::ctx().intFontItalic, 1);
    EXPECT_EQ(core::ctx().strRightToLeft, "1");
}

TEST_F(StartRoutines, StockSettingTableIsMadeOnceAndAgainWithoutComplaint) {
    ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", company)));
    login::CrtStkSet1();
    login::CrtStkSet1();  // already there: errors are ignored, no box
    // The insert proves that after two calls the table exists and has these four columns.
    EXPECT_TRUE(db::exec(db::cnSet,
                         "Insert into StkSet1 (StkSet1Id, StkSetId, ActId, Amt) "
                         "values (1, 2, 3, 4.5)"));
}

TEST(ToggleSttsColor, AlternatesGreenAndRedPerDocumentKind) {
    QWidget screen;
    // The label belongs to the screen, which deletes it. Its object name has to match, as the
    // routine is handed just the screen and the kind.
    auto* label = new QLabel(&screen);
    label->setObjectName("lblStts");
    auto colour = [label] { return label->palette().color(QPalette::Window); };
    login::ToggleSttsColor(&screen, 26);
    EXPECT_EQ(colour(), QColor(0, 255, 0));
    login::ToggleSttsColor(&screen, 26);
    EXPECT_EQ(colour(), QColor(255, 0, 0));
    // An unknown kind must leave the label as it was, here red from the second call for 26.
    login::ToggleSttsColor(&screen, 3);  // not a kind it knows
    EXPECT_EQ(colour(), QColor(255, 0, 0));
    login::ToggleSttsColor(&screen, 27);
    EXPECT_EQ(colour(), QColor(0, 255, 0));
}

TEST(MainWindow, StartOnAFreshFolderMakesDatabasesAndShowsCompanyCreation) {
    ProgramFolder folder(false);
    ASSERT_FALSE(QFile::exists(folder.path() + "/VXSYSDB.MDB"));
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    // The test takes over the window and destroys it on leaving; declared after the folder, it
    // goes first. A window left behind would upset the last test here, which expects instance() to
    // be null.
    std::unique_ptr<login::MDIOrvane24> window(login::MDIOrvane24::instance());
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->objectName(), "MDIOrvane24");
    EXPECT_EQ(core::MainWindow(), window.get());
    EXPECT_GT(core::ctx().intMDIHeight, 0);
    EXPECT_EQ(db::filePath(db::cnSys), folder.file("VXSYSDB.MDB"));
    EXPECT_EQ(db::filePath(db::cnDef), folder.file("VXDATSet1.mdb"));
    // With no company there is no master file to open yet.
    EXPECT_FALSE(db::isOpen(db::cnMst));
    const QList<QMdiSubWindow*> children = window->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children.first()->widget()->objectName(), "frmCompInfo");
    EXPECT_TRUE(core::ctx().blnFirstCompany);
    EXPECT_NE(window->findChild<QLabel*>("StatusPanel1"), nullptr);
    EXPECT_NE(window->findChild<QLabel*>("StatusPanel2"), nullptr);
}

TEST(MainWindow, StartWithCompaniesListsThemAndPointsYearsAtTheFolder) {
    ProgramFolder folder;
    CompanyFixture companies;
    const qint16 company = companies.addCompany("Alpha");
    companies.addYear(company, QDate(2010, 4, 1), QDate(2011, 3, 31));
    // This row makes the start rewrite the server columns; without it OldServer would not get the
    // folder checked at the end.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Insert into VXCompSettings (usPass, HideMenu) values ('', '0')");
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    std::unique_ptr<login::MDIOrvane24> window(login::MDIOrvane24::instance());
    auto* screen = window->findChild<login::frmSelAccRtl*>();
    ASSERT_NE(screen, nullptr);
    // The tree has one top-level item for the company; its year does not add another at that
    // level.
    EXPECT_EQ(screen->findChild<QTreeWidget*>("TvwNewOld")->topLevelItemCount(), 1);
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(), "Select OldServer from OldMst"),
              platform::files::programFolder());
}

TEST(MainWindow, StartFailsWithAReasonWhenTheFolderCannotBeMade) {
    ProgramFolder folder(false);
    // A plain file stands where a parent folder would be needed, so making "taken/sub" fails
    // whatever rights the user running the tests has.
    QFile blocker(folder.path() + "/taken");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::files::setProgramFolder(folder.path() + "/taken/sub");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    app::WireProgram();
    EXPECT_FALSE(login::Main());
    EXPECT_EQ(boxes.last().title, "Critical message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_TRUE(boxes.last().prompt.contains("taken/sub"));
    // A failed start must not leave a window behind.
    EXPECT_EQ(login::MDIOrvane24::instance(), nullptr);
}
