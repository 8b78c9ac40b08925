/*
 * Drives the year generation screen and its date functions against a real program folder, and
 * judges the outcome by what ends up in the databases and on disk. The fixture builds a small
 * company with a year starting 1 April 2010 and selects it before a screen is created, because the
 * screen proposes its periods from the selected year. Tests then click the controls while a
 * recorder supplies the answers to the message boxes in the order they were queued. Afterwards
 * they read OldMst directly by SQL and look at the files of the folder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/SubMainOrvane24.h"
#include "login/frmGenYear.h"
#include "login/register_screens.h"
#include "login/year_generation.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

namespace {

using login::frmGenYear;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::YearFixture;

// The files of a folder, without the journals of open databases and the
// failure log.
QString databaseFiles(const QString& path) {
    QStringList files = QDir(path).entryList(QDir::Files);
    // These files can come and go with open connections or a logged failure, so leaving them in
    // would make two listings differ although no year file was added. QDir sorts by name by
    // default, so the joined strings can be compared directly.
    files.removeIf([](const QString& f) {
        return f.endsWith("-wal") || f.endsWith("-shm") || f.endsWith(".log");
    });
    return files.join(' ');
}

// A database file of the folder holding a table of its own.
void makeMarkedFile(const QString& path) {
    // QFile::copy refuses an existing target, so the path must still be free. A failed ASSERT here
    // marks the test as failed but only leaves this helper; the caller goes on.
    ASSERT_TRUE(QFile::copy(platform::files::inProgramFolder("VXDATF.MDB"), path));
    ASSERT_TRUE(CompanyFixture::exec(path, "Create table Keep (Id INTEGER)"));
    // The value 7 is the mark: once the file is replaced by a copy of the template, the table and
    // its row are gone.
    ASSERT_TRUE(CompanyFixture::exec(path, "Insert into Keep values (7)"));
}

// Each test gets its own instance, so rows and files made by one test are not seen by the next.
// The folder is declared before the year and therefore exists before SetUp builds anything in it.
class YearGeneration : public ::testing::Test {
  protected:
    // The steps depend on each other: the year has to exist before it can be selected, and its
    // newId is needed to read the company record. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        year = YearFixture::build(testing_support::YearSizes::small(), QDate(2010, 4, 1));
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(YearFixture::select(year));
        ASSERT_TRUE(login::ReadCompRec(year.newId, platform::db::cnSys));
    }

    QVariant sys(const QString& sql, const QVariantList& values = {}) const {
        return CompanyFixture::scalar(CompanyFixture::systemFile(), sql, values);
    }
    int years() const { return sys("Select count(*) from OldMst").toInt(); }
    // Foretells the id the screen will give, so it must be read before Generate is clicked. On an
    // empty table max is null, which converts to 0 and gives 1.
    int nextOldId() const { return sys("Select max(OldId) from OldMst").toInt() + 1; }

    ProgramFolder folder;
    testing_support::BuiltYear year;
};

TEST_F(YearGeneration, IsRegisteredUnderTheMenuTablesName) {
    login::RegisterScreens();
    EXPECT_TRUE(core::IsScreenRegistered("frmGenYear"));
}

TEST_F(YearGeneration, ProposesTheYearAfterOrBeforeTheSelectedOne) {
    frmGenYear screen;
    EXPECT_EQ(screen.windowTitle(), "Generate Year");
    EXPECT_EQ(screen.lblCurDate->text(), " 01-Apr-2010 To 31-Mar-2011");
    // Index 0 is the following year and index 1 the preceding one.
    EXPECT_TRUE(screen.optYear[0]->isChecked());
    EXPECT_EQ(screen.lblNextDate->text(), " 01-Apr-2011 To 31-Mar-2012");
    // The closing date may be any day of the proposed year, both ends included.
    EXPECT_EQ(screen.DTPClDate->minimumDate(), QDate(2011, 4, 1));
    EXPECT_EQ(screen.DTPClDate->maximumDate(), QDate(2012, 3, 31));
    EXPECT_FALSE(screen.DTPClDate->isEnabled());

    // Ticking the box enables the date field, and the chosen date then replaces the end of the
    // proposed period.
    screen.ChClD->click();
    screen.DTPClDate->setDate(QDate(2011, 9, 30));
    EXPECT_EQ(screen.lblNextDate->text(), " 01-Apr-2011 To 30-Sep-2011");
    EXPECT_TRUE(screen.DTPClDate->isEnabled());

    // Ticked beforehand, like ChClD above, so that the loop below can show that choosing the
    // previous year clears the boxes as well as disabling them.
    screen.chActBal->setChecked(true);
    screen.optYear[1]->click();
    EXPECT_EQ(screen.lblNextDate->text(), " 01-Apr-2009 To 31-Mar-2010");
    for (QCheckBox* box : {screen.chActBal, screen.chPrdStk, screen.ChClD}) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
    }
}

TEST_F(YearGeneration, RefusesAPeriodOnlyWhereAYearOfTheCompanyLiesInIt) {
    const login::YearPeriod next{QDate(2011, 4, 1), QDate(2012, 3, 31)};
    struct Case {
        const char* existingFrom;
        const char* existingTo;
        login::YearPeriod period;
        bool overwrite;
        login::PeriodRefusal expected;
    };
    using login::PeriodRefusal;
    // The refusals cover both dates inside, only the start inside (1 October 2011) and only the
    // end inside. The last of these ends on 1 April 2011, the first day of the new period, so the
    // bounds count as inside. Overwrite lifts the refusal for an existing year, but not the one
    // for a period that ends before it begins.
    const Case cases[] = {
        // Neither of its dates lies inside the new period.
        {"2011-01-01", "2012-12-31", next, false, PeriodRefusal::None},
        {"2011-04-01", "2012-03-31", next, false, PeriodRefusal::AlreadyGenerated},
        {"2011-10-01", "2012-09-30", next, false, PeriodRefusal::AlreadyGenerated},
        {"2010-10-01", "2011-04-01", next, false, PeriodRefusal::AlreadyGenerated},
        {"2011-04-01", "2012-03-31", next, true, PeriodRefusal::None},
        {"2011-04-01",
         "2012-03-31",
         {QDate(2011, 4, 1), QDate(2011, 3, 31)},
         true,
         PeriodRefusal::EndsBeforeItBegins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.existingFrom) + " " + c.existingTo);
        // The selected year ends on 31 March 2011, one day before the tested period, so only row
        // 900 can cause a refusal.
        ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                         "Insert into OldMst (OldId, NewId, OldFrDt, OldToDt, "
                                         "DbName) values (900, ?, ?, ?, 'T900.sdb')",
                                         {year.newId, c.existingFrom, c.existingTo}));
        // EXPECT rather than ASSERT, so that a failing case still reaches the delete and cannot
        // influence the next one.
        EXPECT_EQ(login::CheckNewYear(year.newId, c.period, c.overwrite), c.expected);
        ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                         "Delete from OldMst where OldId = 900"));
    }
}

// Needs no database. PreviousYearGenerated moves both dates back by a year, so a period of six
// months stays that long, whereas PreviousYearShown takes only the first day and runs up to the
// day before it. NextYearPeriod starts the day after the given end and closes on the given date.
TEST(YearPeriods, FollowTheCalendar) {
    const login::YearPeriod shortPrevious =
        login::PreviousYearGenerated(QDate(2011, 4, 1), QDate(2011, 9, 30));
    EXPECT_EQ(shortPrevious.from, QDate(2010, 4, 1));
    EXPECT_EQ(shortPrevious.to, QDate(2010, 9, 30));
    const login::YearPeriod shown = login::PreviousYearShown(QDate(2011, 4, 1));
    EXPECT_EQ(shown.from, QDate(2010, 4, 1));
    EXPECT_EQ(shown.to, QDate(2011, 3, 31));
    const login::YearPeriod closed = login::NextYearPeriod(QDate(2011, 3, 31), QDate(2011, 9, 30));
    EXPECT_EQ(closed.from, QDate(2011, 4, 1));
    EXPECT_EQ(closed.to, QDate(2011, 9, 30));
}

TEST_F(YearGeneration, GeneratesTheNextYearOnceAndRefusesItTheSecondTime) {
    frmGenYear screen;
    const int before = years();
    // Taken before the click; afterwards the maximum would already include the new row.
    const qint16 oldId = static_cast<qint16>(nextOldId());
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdGenerate->click();
        EXPECT_EQ(boxes.last().prompt, "Completed Process.");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    }
    EXPECT_EQ(years(), before + 1);
    // Company id and year id are joined without a separator.
    const QString dbName = QString("T%1%2.sdb").arg(year.newId).arg(oldId);
    const QVariantList row{oldId, year.newId};
    EXPECT_EQ(sys("Select DbName from OldMst where OldId = ? And NewId = ?", row), dbName);
    EXPECT_EQ(sys("Select OldFrDt from OldMst where OldId = ? And NewId = ?", row), "2011-04-01");
    EXPECT_EQ(sys("Select OldToDt from OldMst where OldId = ? And NewId = ?", row), "2012-03-31");
    EXPECT_EQ(sys("Select OldRes1 from OldMst where OldId = ? And NewId = ?", row), "00");
    // The new year's database is the year template: its tables, empty.
    EXPECT_EQ(CompanyFixture::scalar(folder.file(dbName), "Select count(*) from OpBal").toInt(), 0);
    // The test never shows the screen, so isVisible would be false in any case; isHidden tells
    // whether the panel itself was hidden.
    EXPECT_TRUE(screen.PicPrg->isHidden());

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The row written by the first click now lies in the proposed period, so this click ends in
    // the refusal and the row count stays the same.
    screen.cmdGenerate->click();
    EXPECT_EQ(boxes.last().prompt, "Can't generate. Year already generated.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_EQ(years(), before + 1);
    EXPECT_TRUE(screen.PicPrg->isHidden());
}

TEST_F(YearGeneration, OverwriteAddsASecondRowWithItsOwnFile) {
    frmGenYear screen;
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdGenerate->click();
    }
    BoxRecorder boxes;
    // Yes answers the question raised by ticking the overwrite box, OK closes the completion
    // message.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen.ChOvrWrt->click();
    EXPECT_TRUE(screen.ChOvrWrt->isChecked());
    screen.cmdGenerate->click();
    EXPECT_EQ(boxes.last().prompt, "Completed Process.");
    EXPECT_EQ(
        sys("Select count(*) from OldMst where NewId = ? And OldFrDt = '2011-04-01'", {year.newId})
            .toInt(),
        2);
    // The selected year's own file plus one for each of the two generated rows.
    EXPECT_EQ(
        sys("Select count(distinct DbName) from OldMst where NewId = ?", {year.newId}).toInt(), 3);
}

TEST_F(YearGeneration, NeverCopiesOverAFileThatAnotherYearNames) {
    // Another company's year already holds the name this year would be given
    // (company 1 year 234 and company 12 year 34 both give "T1234.sdb").
    const int oldId = nextOldId() + 1;
    const QString taken = QString("T%1%2.sdb").arg(year.newId).arg(oldId);
    CompanyFixture companies;
    const qint16 other = companies.addCompany("Other Shop");
    ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                     "Insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) "
                                     "values (?, ?, '2010-04-01', '2011-03-31', ?)",
                                     {oldId - 1, other, taken}));
    makeMarkedFile(folder.path() + "/" + taken);

    frmGenYear screen;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.cmdGenerate->click();
    EXPECT_EQ(boxes.last().prompt, "Completed Process.");
    const QString given = sys("Select DbName from OldMst where OldId = ?", {oldId}).toString();
    // Compared in upper case because names differing only in case mean the same file on Windows.
    EXPECT_NE(given.toUpper(), taken.toUpper());
    EXPECT_TRUE(QFile::exists(folder.file(given)));
    // Reading the 7 back proves the other year's file was not overwritten.
    EXPECT_EQ(CompanyFixture::scalar(folder.path() + "/" + taken, "Select Id from Keep").toInt(),
              7);
}

TEST_F(YearGeneration, AFailedCopyOrWriteLeavesNoRowAndNoFile) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> breakIt;
    };
    const Case cases[] = {
        {"the year template is missing",
         [](const QString& path) { ASSERT_TRUE(QFile::remove(path + "/VXDATF.MDB")); }},
        {"the year's row cannot be written",
         [](const QString&) {
             // The trigger aborts every later insert into OldMst, so the write of the row fails
             // while the template can still be copied.
             ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                              "Create trigger NoYears before insert on OldMst "
                                              "begin select raise(abort, 'refused'); end"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case keeps a removed template or an installed trigger from reaching
        // the next one.
        ProgramFolder own;
        const auto built =
            YearFixture::build(testing_support::YearSizes::small(), QDate(2010, 4, 1));
        ASSERT_TRUE(built.ok);
        ASSERT_TRUE(YearFixture::select(built));
        // Runs after the year is built and before the row count and file listing are taken, since
        // removing the template changes the listing itself.
        c.breakIt(own.path());
        const int before =
            CompanyFixture::scalar(CompanyFixture::systemFile(), "Select count(*) from OldMst")
                .toInt();
        const QString files = databaseFiles(own.path());

        frmGenYear screen;
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdGenerate->click();
        EXPECT_EQ(boxes.last().title, "Critical error");
        EXPECT_TRUE(boxes.last().prompt.startsWith("The year could not be generated"));
        EXPECT_EQ(
            CompanyFixture::scalar(CompanyFixture::systemFile(), "Select count(*) from OldMst")
                .toInt(),
            before);
        // An equal listing also means that a file copied before the row was refused has been
        // removed again.
        EXPECT_EQ(databaseFiles(own.path()), files);
    }
}

TEST_F(YearGeneration, AnUnnamedFileOfTheNameIsKeptOrErasedAsAnswered) {
    // Yes for the next year keeps the file, No for the previous one copies
    // the template over it.
    for (const int option : {0, 1}) {
        const int answer = option == 0 ? platform::vbYes : platform::vbNo;
        // Worked out anew in each pass, because the first one adds a row and so moves the next id
        // on.
        const QString name = QString("T%1%2.sdb").arg(year.newId).arg(nextOldId());
        const QString path = folder.path() + "/" + name;
        makeMarkedFile(path);
        frmGenYear screen;
        screen.optYear[option]->click();
        BoxRecorder boxes;
        // The first answer goes to the question about the existing file, the second to the
        // completion message.
        boxes.answer(answer).answer(platform::vbOK);
        screen.cmdGenerate->click();
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes().first().title, "Confirmation question");
        EXPECT_EQ(boxes.last().prompt, "Completed Process.");
        EXPECT_EQ(sys("Select DbName from OldMst where DbName = ?", {name}), name);
        // sqlite_master lists the tables of the file: a count of 1 means the marked file survived,
        // 0 that the template took its place. Either way the new row names this file.
        const bool kept =
            CompanyFixture::scalar(path, "Select count(*) from sqlite_master where name = 'Keep'")
                .toInt() == 1;
        EXPECT_EQ(kept, answer == platform::vbYes);
    }
}

}  // namespace
