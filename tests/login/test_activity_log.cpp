/*
 * Checks that a call to login::SaveActivityLog appends a row to the ActivityLog table of the
 * change log, and that the report screen shows, files or refuses that log correctly. The caller
 * passes the document's details, while company, user and date come from the working context and
 * the test clock, which SetUp fills first. The report tests reuse that fixture, log a row for each
 * of two companies and click through the registered screen. What the report did is read from the
 * records that a watcher collects, and message boxes from a BoxRecorder that must exist before the
 * click.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTime>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/RptActivityLog.h"
#include "login/activity_log.h"
#include "login/register_screens.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;
namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

// Company "Ram's Traders" with one user, the change log and the users file
// open, as after login.
class ActivityLog : public ::testing::Test {
  protected:
    // The company comes first because its id names the users file and goes into the user's row.
    // User 4 in the context must match the row inserted here, or the log could not show the name
    // Meena.
    void SetUp() override {
        newId = companies.addCompany("Ram's Traders");
        ASSERT_TRUE(db::open(db::cnChg, folder.file("Changes.mdb")));
        ASSERT_TRUE(db::open(db::cnSec, CompanyFixture::companyFile("S", newId)));
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnSec, "INSERT INTO UserMst (UserId, NewID, UserName) VALUES (4, ?, 'Meena')",
            {newId})));
        core::WorkingContext& c = core::ctx();
        c.intNewId = newId;
        c.strCompName = "Ram's Traders";
        c.strCompCity = "Pune";
        c.intUserId = 4;
        // Fixes the date that the log writes, 03-02-2011. The time of day is not fixed, so tests
        // have to allow for it.
        core::SetTodayForTests(QDate(2011, 2, 3));
    }

    // Reads fourteen columns by position, so the indexes in the tests follow the table's column
    // order: 0 is the row id, 11 the user name, 12 and 13 the amounts before and after.
    QList<QVariantList> rows() {
        QSqlQuery query;
        EXPECT_TRUE(Succeeded(
            db::select(db::cnChg, "SELECT * FROM ActivityLog ORDER BY ActivityId", {}, &query)));
        QList<QVariantList> all;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < 14; ++i) row.append(query.value(i));
            all.append(row);
        }
        return all;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

TEST_F(ActivityLog, EachCallerAppendsOneRowWithThePartsColumns) {
    struct Case {
        QString type, action, prefix;
        qint32 no;
        QString party;
        QDate date;
        double before, after;
        QString docDate;
    };
    // The apostrophes in the party and the company name would break a statement that pasted them
    // in unescaped. The last case is a log entry about no single document: type, prefix and party
    // are empty and number and amounts are 0.
    const QList<Case> cases{
        {"SALE", "Printed", "CM", 12, "O'Brien & Sons", QDate(2011, 1, 9), 0, 450.5, "09-01-2011"},
        {"SALE", "Edited", "CM", 12, "O'Brien & Sons", QDate(2011, 1, 9), 450.5, 400, "09-01-2011"},
        {"SLRT", "Deleted", "SR", 3, "Cash", QDate(2010, 12, 31), 80, 0, "31-12-2010"},
        {"", "Deleted data from 01-04-2010 to 31-03-2011", "", 0, "", core::Today(), 0, 0,
         "03-02-2011"},
    };
    // The minute may turn while the rows are written. With 10:59 taken before and 11:00 after, a
    // row may hold either, so both are accepted.
    const QString start = QTime::currentTime().toString("HH:mm");
    for (const Case& c : cases)
        login::SaveActivityLog(c.type, c.action, c.prefix, c.no, c.party, c.date, c.before,
                               c.after);
    const QStringList now{start, QTime::currentTime().toString("HH:mm")};
    const QList<QVariantList> written = rows();
    // The loop below indexes the rows by case number, so a wrong count has to stop the test here.
    ASSERT_EQ(written.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const QVariantList& row = written[i];
        EXPECT_EQ(row[0].toInt(), i + 1);
        EXPECT_EQ(row[1].toInt(), newId);
        EXPECT_EQ(row[2].toString(), "Ram's Traders");
        EXPECT_EQ(row[3].toString(), c.type);
        EXPECT_EQ(row[4].toString(), c.action);
        EXPECT_EQ(row[5].toString(), c.prefix);
        EXPECT_EQ(row[6].toInt(), c.no);
        EXPECT_EQ(row[7].toString(), c.docDate);
        EXPECT_EQ(row[8].toString(), c.party);
        EXPECT_EQ(row[9].toString(), "03-02-2011");
        EXPECT_TRUE(now.contains(row[10].toString())) << row[10].toString().toStdString();
        EXPECT_EQ(row[11].toString(), "Meena");
        EXPECT_DOUBLE_EQ(row[12].toDouble(), c.before);
        EXPECT_DOUBLE_EQ(row[13].toDouble(), c.after);
    }
}

// A user id of -1 must not stop the logging: the row is still written, with an empty name.
TEST_F(ActivityLog, SuLogsAnEmptyUserName) {
    core::ctx().intUserId = -1;
    login::SaveActivityLog("SALE", "Printed", "CM", 1, "Cash", QDate(2011, 1, 9), 0, 10);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0][11].toString(), "");
}

// Recreates the table with its twelve columns up to UserName. The first save has to add the two
// amount columns, and the second has to cope with finding them already there.
TEST_F(ActivityLog, OldChangeLogGetsTheAmountColumns) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnChg, "DROP TABLE ActivityLog")));
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnChg,
        "CREATE TABLE ActivityLog (ActivityId INTEGER PRIMARY KEY, NewId SMALLINT, CompName "
        "TEXT, DocType TEXT, Action TEXT, DocPref TEXT, DocNo INTEGER, DocDate TEXT, Party TEXT, "
        "ActDate TEXT, ActTime TEXT, UserName TEXT)")));
    login::SaveActivityLog("SALE", "Deleted", "CM", 5, "Cash", QDate(2011, 1, 9), 70, 0);
    login::SaveActivityLog("SALE", "Deleted", "CM", 6, "Cash", QDate(2011, 1, 9), 30, 0);
    const QList<QVariantList> written = rows();
    ASSERT_EQ(written.size(), 2);
    // The old table ends at column 11, so the added amounts land at 12 and 13, the same places as
    // in a new table.
    EXPECT_DOUBLE_EQ(written[0][12].toDouble(), 70);
    EXPECT_EQ(written[1][0].toInt(), 2);
}

// Closing the connection makes the write fail. The failure ends in one information box that names
// the procedure, and the call returns normally, so the caller's own work is not interrupted.
TEST_F(ActivityLog, FailedWriteIsShownAndTheCallerGoesOn) {
    db::close(db::cnChg);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    login::SaveActivityLog("SALE", "Printed", "CM", 1, "Cash", QDate(2011, 1, 9), 0, 10);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(SaveActivityLog) "));
    EXPECT_EQ(boxes.last().title, "Information");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
}

class ActivityReport : public ActivityLog {
  protected:
    void SetUp() override {
        ActivityLog::SetUp();
        // The watcher captures this fixture, so TearDown has to remove it; a report run afterwards
        // would otherwise call into a destroyed object.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
        login::SaveActivityLog("SALE", "Printed", "CM", 1, "Ram's Store", QDate(2011, 1, 9), 0, 10);
        // The context decides which company a row belongs to. It is switched for one save and set
        // back before the screen is made, so the report runs for the first company.
        core::ctx().intNewId = newId + 1;  // another company in the same file
        login::SaveActivityLog("SALE", "Deleted", "CM", 2, "Other Co", QDate(2011, 1, 9), 5, 0);
        core::ctx().intNewId = newId;
        login::RegisterScreens();
        ASSERT_TRUE(core::IsScreenRegistered("RptActivityLog"));
        // The factory hands over a general screen type. The cast is right just because this name
        // is registered for RptActivityLog; the pointer then owns the screen.
        screen.reset(
            static_cast<login::RptActivityLog*>(core::FindScreen("RptActivityLog")->factory({})));
    }
    void TearDown() override { rpt::setReportWatcher({}); }

    QList<rpt::ReportRecord> runs;
    std::unique_ptr<login::RptActivityLog> screen;
};

// Two rows are in the log file but one is rendered: the selection formula on NewId keeps the other
// company's row out.
TEST_F(ActivityReport, PreviewShowsOnlyTheCompanysRows) {
    EXPECT_EQ(screen->windowTitle(), "Report View");
    EXPECT_TRUE(screen->optScreen->isChecked());
    screen->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.destination, rpt::Destination::Window);
    EXPECT_EQ(run.run.templatePath, folder.file("RptActivityLog.rpt"));
    EXPECT_EQ(run.run.dataFiles.value(0), folder.file("Changes.mdb"));
    EXPECT_EQ(run.run.selectionFormula, QString("{ActivityLog.NewId} = %1").arg(newId));
    // Must stop the test on a wrong count, since formula 6 is read below.
    ASSERT_EQ(run.run.formulas.size(), 7);
    // The apostrophe goes unescaped into the quoted formula and still has to arrive whole in the
    // page, where it appears as an HTML entity.
    EXPECT_EQ(run.run.formulas[0], "CompName= 'Ram's Traders'");
    EXPECT_EQ(run.run.formulas[6], "CompPhone=''");
    ASSERT_EQ(run.rendered.rows.size(), 1);
    EXPECT_EQ(run.rendered.rows[0].value("Party").toString(), "Ram's Store");
    EXPECT_TRUE(run.rendered.html.contains("Ram&apos;s Traders"));
    EXPECT_FALSE(run.rendered.html.contains("Other Co"));
}

TEST_F(ActivityReport, FileIsWrittenAndAnEmptyNameIsRefused) {
    screen->optFile->setChecked(true);
    {
        // The inner block ends this recorder before the second click, which is expected to raise
        // no box. The refused click must not have started a report, hence the empty run list.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
        EXPECT_TRUE(runs.isEmpty());
    }
    const QString path = folder.file("activity.pdf");
    screen->txtFileName->setText(path);
    screen->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].run.destination, rpt::Destination::File);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

TEST_F(ActivityReport, MissingTemplateIsReported) {
    // The template is removed after the screen was made, so the error has to come from the click
    // that prints.
    ASSERT_TRUE(QFile::remove(folder.file("RptActivityLog.rpt")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdOk->click();
    EXPECT_TRUE(
        boxes.last().prompt.startsWith("(Printing) Cannot open the report template "
                                       "RptActivityLog.rpt."));
    EXPECT_EQ(boxes.last().title, "Informative message");
}

TEST(ReportTemplates, InstalledWhenMissingAndKeptWhenPresent) {
    ProgramFolder folder(false);
    ASSERT_TRUE(platform::files::installMissingReportTemplates(folder.path()));
    QFile file(folder.file("RptActivityLog.rpt"));
    // Truncating leaves just the text written here. The file is closed before the second install
    // so that the text is on disk, and the ending "ours" then shows that a present template was
    // not overwritten.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    file.write("[sql]\nSELECT 1\n[body]\nours");
    file.close();
    ASSERT_TRUE(platform::files::installMissingReportTemplates(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("ours"));
}

}  // namespace
