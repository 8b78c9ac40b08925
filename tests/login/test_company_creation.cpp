/*
 * Tests company creation twice over: through the screen frmCompInfo, and through
 * login::CreateCompany, which does the work without a window. A save checks name and period,
 * copies the templates listed in Settings.mdb to files named by the new ids, stamps those ids into
 * the copies and records the company in NewMst and its year in OldMst. A refusal or failure must
 * leave neither rows nor files. The tests set up a state, save, and then read the system database,
 * the folder, the working context and the recorded message boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/SubMainOrvane24.h"
#include "login/company_creation.h"
#include "login/frmCompInfo.h"
#include "login/register_screens.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using login::frmCompInfo;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// Expected texts are compared letter for letter, spelling and line breaks included. The error's
// number and words follow directly after this one.
const QString kSaveError =
    "Following error occured while creating new company, Try again or else install once "
    "more.\r\n\r\n";
const QString kLongPeriod =
    "The accounting period is more than one year.\r\nPeriod can be up to maximum of one year.";
const QString kBackToFront =
    "The accounting period ends before it begins.\r\nPeriod must end on or after its first "
    "date.";

// Names the eight files of a company and its year. Company 3 with year 8 gives M3.sdb to P3.sdb,
// which carry the company id alone, and T38.sdb, which carries both ids.
QStringList companyFiles(int newId, int oldId) {
    QStringList names;
    for (const char* prefix : {"M", "F", "X", "S", "C", "Chng", "P"})
        names << QString(prefix) + QString::number(newId) + ".sdb";
    names << "T" + QString::number(newId) + QString::number(oldId) + ".sdb";
    return names;
}

// Keeps the order of the names given, so comparing the result with the whole list proves that
// nothing is missing, and comparing it with an empty list proves that nothing was left behind.
QStringList existing(const QStringList& names) {
    QStringList found;
    for (const QString& name : names)
        if (QFileInfo::exists(platform::files::inProgramFolder(name))) found << name;
    return found;
}

// A fresh program folder with the system database open, as the main window
// leaves it before company creation; today is fixed.
class CompanyCreation : public ::testing::Test {
  protected:
    // InitGlobals runs before the open because the path of the system database is taken from the
    // context.
    void SetUp() override {
        core::SetTodayForTests(QDate(2011, 2, 10));
        login::InitGlobals();
        ASSERT_TRUE(db::open(db::cnSys, core::ctx().strSysDb));
        // Counts instead of ending the test program. The callback captures this fixture, so
        // TearDown replaces it before the fixture is gone.
        frmCompInfo::setEndProgram([this] { ++programEnded; });
    }
    void TearDown() override { frmCompInfo::setEndProgram({}); }

    // Opens the screen and types a name.
    frmCompInfo* open(const QString& name = "Alpha Traders") {
        screen = std::make_unique<frmCompInfo>();
        screen->show();
        screen->TxtName->setText(name);
        return screen.get();
    }
    // Qt ignores click() on a disabled button, so a name must be in place first; open() types one.
    void save() { screen->CmdSave->click(); }
    int count(const char* table) const {
        return CompanyFixture::scalar(CompanyFixture::systemFile(),
                                      QString("Select count(*) from %1").arg(table))
            .toInt();
    }
    // Changes the list of templates, which has to happen before the save that reads it.
    static void onSettingsList(const QString& sql) {
        CompanyFixture::exec(platform::files::inProgramFolder("Settings.mdb"), sql);
    }

    ProgramFolder folder;
    CompanyFixture companies;
    std::unique_ptr<frmCompInfo> screen;
    int programEnded = 0;
};

TEST_F(CompanyCreation, IsRegisteredWithTheLogin) {
    login::RegisterScreens();
    EXPECT_TRUE(core::IsScreenRegistered("frmCompInfo"));
    EXPECT_TRUE(core::IsScreenRegistered("frmLoginRtl"));
}

TEST_F(CompanyCreation, FirstCompanyGetsIdOneYearOneAndAllItsFiles) {
    core::ctx().blnFirstCompany = true;
    // The blanks around the name are deliberate: the row must hold them unchanged.
    open(" Alpha Traders ");
    screen->txtaddr->setText("12 MG Road");
    screen->TxtCity->setText("Pune");
    screen->txtmstno->setText("LST-9");
    screen->TxtCSTNo->setText("CST-4");
    // No answer is queued, as a successful save is expected to show no message.
    BoxRecorder noBoxes;
    save();

    QSqlQuery company;
    ASSERT_TRUE(db::select(db::cnSys,
                           "Select NewId, NewName, NewAdd1, NewCity, SSTNo, CSTNo, "
                           "NewCoType, NewRes1, NewRes2 from NewMst",
                           {}, &company));
    ASSERT_TRUE(company.next());
    EXPECT_EQ(company.value(0).toInt(), 1);
    EXPECT_EQ(company.value(1).toString(), " Alpha Traders ");  // as typed
    EXPECT_EQ(company.value(2).toString(), "12 MG Road");
    EXPECT_EQ(company.value(3).toString(), "Pune");
    EXPECT_EQ(company.value(4).toString(), "LST-9");
    EXPECT_EQ(company.value(5).toString(), "CST-4");
    // NewCoType and NewRes2 must hold an empty text, not NULL. toString() gives an empty text for
    // both, so isNull() is checked as well.
    for (int column : {6, 8}) {
        EXPECT_FALSE(company.value(column).isNull());
        EXPECT_EQ(company.value(column).toString(), "");
    }
    // Bar codes in the 14-digit style from the start, as the code style
    // screen shows it first.
    EXPECT_EQ(company.value(7).toString(), "000001");
    EXPECT_FALSE(company.next());
    company.finish();

    QSqlQuery year;
    ASSERT_TRUE(db::select(db::cnSys,
                           "Select OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1 "
                           "from OldMst",
                           {}, &year));
    ASSERT_TRUE(year.next());
    EXPECT_EQ(year.value(0).toInt(), 1);
    EXPECT_EQ(year.value(1).toInt(), 1);
    // Nobody set the dates: they are the proposal for the fixed day, 10 February 2011, which falls
    // in the year that began on 1 April 2010.
    EXPECT_EQ(year.value(2).toString(), "2010-04-01");
    EXPECT_EQ(year.value(3).toString(), "2011-03-31");
    EXPECT_EQ(year.value(4).toString(), "T11.sdb");
    EXPECT_EQ(year.value(5).toString(), "");
    // One next() leaves the statement active, so it is released before the files are looked at.
    year.finish();

    EXPECT_EQ(existing(companyFiles(1, 1)), companyFiles(1, 1));
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::companyFile("M", 1),
                                     "Select count(*) from ActMst where NewId <> 1"),
              QVariant(0));
    // Creating a company does not select it; the working context ends with no company and no year.
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_EQ(core::ctx().intOldId, 0);
    EXPECT_TRUE(screen->isHidden());
}

// Two companies exist, so the new one gets id 3. Year ids run on across companies: 4 + 3 = 7 years
// are taken, so its year is 8 and its year file T38.sdb.
TEST_F(CompanyCreation, NextCompanyTakesTheNextIdsAndStampsItsCopies) {
    const qint16 first = companies.addCompany("First");
    const qint16 second = companies.addCompany("Second");
    for (int i = 0; i < 4; ++i)
        companies.addYear(first, QDate(2004 + i, 4, 1), QDate(2005 + i, 3, 31));
    for (int i = 0; i < 3; ++i)
        companies.addYear(second, QDate(2008 + i, 4, 1), QDate(2009 + i, 3, 31));
    // Ids other than 0 are set so that the reset to 0 checked at the end can be told from a
    // context that was never touched.
    core::ctx().intNewId = second;  // a company was selected before
    core::ctx().intOldId = 7;
    open("Third");
    BoxRecorder noBoxes;
    save();

    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(),
                                     "Select DbName from OldMst where OldId = 8 and NewId = 3"),
              QVariant("T38.sdb"));
    EXPECT_EQ(existing(companyFiles(3, 8)), companyFiles(3, 8));
    const QString masters = CompanyFixture::companyFile("M", 3);
    for (const char* table : {"ActMst", "ActGrpMst", "PrdGrpMst", "PrdGrpMn", "MsgMst"}) {
        // An empty table would pass the next check without proving anything, so rows are required
        // first.
        EXPECT_GT(
            CompanyFixture::scalar(masters, QString("Select count(*) from %1").arg(table)).toInt(),
            0)
            << table;
        // In SQL a NULL is not "<> 3", so unstamped rows need the separate NULL test.
        EXPECT_EQ(CompanyFixture::scalar(masters,
                                         QString("Select count(*) from %1 where NewId is null or "
                                                 "NewId <> 3")
                                             .arg(table)),
                  QVariant(0))
            << table;
    }
    const QString settings = CompanyFixture::companyFile("X", 3);
    // FormDef is stamped with company and year, 3 and 8, while PrnFrmt below is stamped with the
    // company alone.
    EXPECT_EQ(CompanyFixture::scalar(settings,
                                     "Select count(*) from FormDef where NewId <> 3 or OldId <> 8"),
              QVariant(0));
    EXPECT_EQ(CompanyFixture::scalar(settings, "Select count(*) from PrnFrmt where NewId <> 3"),
              QVariant(0));
    // The tax caption of the bills is found by company.
    EXPECT_EQ(CompanyFixture::scalar(settings, "Select NewId from CapSet where DocId = 7"),
              QVariant(3));
    // PrnFrmt.OldId tells window from text printing and keeps its value.
    EXPECT_EQ(CompanyFixture::scalar(settings, "Select OldId from PrnFrmt where PrnFrmtId = 1"),
              QVariant(1));
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_EQ(core::ctx().intOldId, 0);
}

TEST_F(CompanyCreation, TheFirstCompanyKeepsTheSettingsTemplatesIds) {
    companies.addCompany("First");
    // The flag decides, not the number of companies: one exists already, so the new id is 2. The
    // form settings still keep the template's id 1, while the masters are stamped with 2.
    core::ctx().blnFirstCompany = true;
    open("Second");
    BoxRecorder noBoxes;
    save();
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::companyFile("X", 2),
                                     "Select count(*) from FormDef where NewId <> 1"),
              QVariant(0));
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::companyFile("M", 2),
                                     "Select count(*) from ActMst where NewId <> 2"),
              QVariant(0));
}

// The year turns on 1 April: 31 March 2011 still proposes the year from 1 April 2010, and the next
// day proposes the one from 1 April 2011.
TEST_F(CompanyCreation, ProposesTheFinancialYearOfToday) {
    const struct {
        QDate today, from, to;
    } cases[] = {
        {QDate(2011, 2, 10), QDate(2010, 4, 1), QDate(2011, 3, 31)},
        {QDate(2011, 3, 31), QDate(2010, 4, 1), QDate(2011, 3, 31)},
        {QDate(2011, 4, 1), QDate(2011, 4, 1), QDate(2012, 3, 31)},
        {QDate(2011, 12, 31), QDate(2011, 4, 1), QDate(2012, 3, 31)},
    };
    for (const auto& c : cases) {
        // Set before the screen is made, because the dates are checked right after construction.
        core::SetTodayForTests(c.today);
        frmCompInfo screen;
        EXPECT_EQ(screen.dtpFinDate->date(), c.from) << c.today.toString().toStdString();
        EXPECT_EQ(screen.DTPToDt->date(), c.to) << c.today.toString().toStdString();
    }
}

TEST_F(CompanyCreation, SaveNeedsAName) {
    screen = std::make_unique<frmCompInfo>();
    EXPECT_FALSE(screen->CmdSave->isEnabled());  // nothing typed yet
    screen->TxtName->setText("A");
    EXPECT_TRUE(screen->CmdSave->isEnabled());
    screen->TxtName->clear();
    EXPECT_FALSE(screen->CmdSave->isEnabled());
}

TEST_F(CompanyCreation, ThePeriodIsAtMostOneYear) {
    open();
    screen->dtpFinDate->setDate(QDate(2011, 1, 1));
    // From 1 January 2011, 31 December is the last end allowed and 1 January 2012 is one day too
    // many. A period of a single day is allowed, and an end before the start gets a message of its
    // own. The message is not used in the allowed cases.
    const struct {
        QDate to;
        bool allowed;
        const QString& message;
    } cases[] = {{QDate(2011, 12, 31), true, kLongPeriod},
                 {QDate(2011, 1, 1), true, kLongPeriod},
                 {QDate(2012, 1, 1), false, kLongPeriod},
                 {QDate(2010, 12, 31), false, kBackToFront}};
    for (const auto& c : cases) {
        screen->DTPToDt->setDate(c.to);
        BoxRecorder boxes;
        // An answer is queued just where a box is expected.
        if (!c.allowed) boxes.answer(platform::vbOK);
        EXPECT_EQ(screen->ValidateToDate(), c.allowed) << c.to.toString().toStdString();
        if (!c.allowed) {
            EXPECT_EQ(boxes.last().prompt, c.message);
            EXPECT_EQ(boxes.last().title, "Validation message");
            EXPECT_EQ(boxes.last().style, platform::vbInformation);
        }
    }
}

TEST_F(CompanyCreation, LeavingALongPeriodKeepsTheFocusAndSavingRefusesIt) {
    open();
    // Qt gives keyboard focus to widgets of the active window, so the focus checks below need
    // this.
    QApplication::setActiveWindow(screen.get());
    screen->DTPToDt->setFocus();
    // The proposed start is 1 April 2010, so the period may run to 31 March 2011.
    screen->DTPToDt->setDate(QDate(2011, 4, 1));  // one day too late
    BoxRecorder boxes;
    // The first answer is for the box on leaving the date, the second for the one on saving.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->TxtName->setFocus();
    // Lets queued events run before the focus is checked. One box and not two shows that handing
    // the focus back does not start the check again.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), screen->DTPToDt);
    // Clicking from code does not move the focus, so this refusal comes from the save's own check.
    save();
    EXPECT_EQ(boxes.last().prompt, kLongPeriod);
    EXPECT_EQ(count("NewMst"), 0);
}

TEST_F(CompanyCreation, TemplatesAreKnownByNameWhateverTheCase) {
    onSettingsList("Update Files set FrFile = 'vxdatm1.mdb' where FrFile = 'VXDATM1.MDB'");
    // The list names a template that creation does not know. It must be passed over: all eight
    // files are still made and no OTHER.MDB appears.
    onSettingsList("Insert into Files values (12, '1', 'OTHER.MDB', '', '')");
    onSettingsList("Insert into Files values (12, '2', 'VXDATP.MDB', '', '')");
    open();
    BoxRecorder noBoxes;
    save();
    EXPECT_EQ(existing(companyFiles(1, 1)), companyFiles(1, 1));
    EXPECT_FALSE(QFileInfo::exists(platform::files::inProgramFolder("OTHER.MDB")));
}

// The two cases stop the work at different points. A missing template fails the copying, whereas a
// missing table shows up when the copied masters are stamped. Both must undo the files and rows
// already made.
TEST_F(CompanyCreation, AFailedCopyOrStampLeavesNoRowsAndNoFiles) {
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString error;     // the number and the words the box shows
        QString provider;  // what the data provider said, never shown
    } cases[] = {
        {"missing template", [] { QFile::remove(platform::files::inProgramFolder("VXDATP.MDB")); },
         "14 The data file could not be read or written", "Could not find file"},
        {"masters template without a stamped table",
         [] {
             CompanyFixture::exec(platform::files::inProgramFolder("VXDATM1.MDB"),
                                  "Drop table MsgMst");
         },
         "1 The data file lacks a table or field this work needs; update the database structure.",
         "MsgMst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its templates, so it gets a folder of its own. The globals and the
        // system database are then set up again for that folder.
        ProgramFolder fresh;
        login::InitGlobals();
        ASSERT_TRUE(db::open(db::cnSys, core::ctx().strSysDb));
        c.spoil();
        core::ctx().intNewId = 0;
        open();
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        save();
        EXPECT_TRUE(boxes.last().prompt.startsWith(kSaveError + c.error))
            << boxes.last().prompt.toStdString();
        // The box must give the program's own words and must not show the provider's text, such as
        // the name of the missing table.
        EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, c.error, c.provider));
        EXPECT_EQ(boxes.last().title, "Critical error");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
        EXPECT_EQ(count("NewMst"), 0);
        EXPECT_EQ(count("OldMst"), 0);
        EXPECT_EQ(existing(companyFiles(1, 1)), QStringList());
        EXPECT_TRUE(screen->isHidden());
        // A failed creation closes the screen but lets the program run on; an empty template list,
        // tested next, ends it.
        EXPECT_EQ(programEnded, 0);
    }
}

TEST_F(CompanyCreation, AnEmptyTemplateListEndsTheProgram) {
    // The templates for a new company are the Files rows with MdlId 12, so this leaves nothing to
    // copy.
    onSettingsList("Delete from Files where MdlId = 12");
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    save();
    EXPECT_EQ(boxes.last().prompt,
              "Software has encountered a sever error of settings!\r\nEither you install the "
              "software once more or contact the vendor of software.");
    EXPECT_EQ(boxes.last().title, "Critical message");
    EXPECT_EQ(boxes.last().style, platform::vbCritical);
    // The end is asked for once, and no company or year row has been written by then.
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(count("NewMst"), 0);
    EXPECT_EQ(count("OldMst"), 0);
}

TEST_F(CompanyCreation, CloseWritesNothing) {
    open();
    BoxRecorder noBoxes;
    // A name has been typed by now, so closing must discard it.
    screen->CmdClose->click();
    EXPECT_TRUE(screen->isHidden());
    EXPECT_EQ(count("NewMst"), 0);
}

}  // namespace

// The creation's own module, without the window.
TEST_F(CompanyCreation, ModuleCreatesTheCompanyOrLeavesNothingBehind) {
    const QString list = platform::files::inProgramFolder("Settings.mdb");
    login::NewCompany company;
    // The pairs are column names of NewMst with their values, so the module needs no fields of a
    // screen.
    company.columns = {{"NewName", "Gamma Mart"}, {"NewCity", "Nashik"}};
    company.from = QDate(2012, 4, 1);
    company.to = QDate(2013, 3, 31);

    const login::CompanyCreation made = login::CreateCompany(company, list);
    ASSERT_EQ(made.outcome, login::CompanyCreation::Created)
        << made.error.error().description.toStdString();
    EXPECT_EQ(made.newId, 1);
    EXPECT_EQ(made.yearFile, "T11.sdb");
    EXPECT_EQ(count("NewMst"), 1);
    EXPECT_EQ(existing(companyFiles(1, 1)), companyFiles(1, 1));
    EXPECT_EQ(core::ctx().intNewId, 0);  // the working context is the screen's affair

    // The second creation starts from a spoiled masters template. It would have taken company 2
    // and year 2, so no file with those ids may remain, and the first company's row must stay.
    CompanyFixture::exec(platform::files::inProgramFolder("VXDATM1.MDB"), "Drop table MsgMst");
    const login::CompanyCreation failed = login::CreateCompany(company, list);
    EXPECT_EQ(failed.outcome, login::CompanyCreation::Failed);
    EXPECT_TRUE(ToldInOwnWords(
        failed.error.error().description,
        "The data file lacks a table or field this work needs; update the database structure.",
        "MsgMst"));
    // The provider's own message stays available to code that asks for it, though the description
    // leaves it out.
    EXPECT_TRUE(failed.error.error().providerSays(QLatin1StringView("no such table: MsgMst")));
    EXPECT_EQ(count("NewMst"), 1);
    EXPECT_EQ(existing(companyFiles(2, 2)), QStringList());

    onSettingsList("Delete from Files where MdlId = 12");
    // An empty list has its own outcome, distinct from Failed, so a caller can treat the two
    // differently. The year count of 1 shows that neither attempt added a row.
    EXPECT_EQ(login::CreateCompany(company, list).outcome, login::CompanyCreation::NoTemplates);
    EXPECT_EQ(count("OldMst"), 1);
}

TEST_F(CompanyCreation, AnEmptyNameOrABackToFrontYearIsRefusedWithNothingWritten) {
    open("");
    screen->dtpFinDate->setDate(QDate(2011, 4, 1));
    screen->DTPToDt->setDate(QDate(2012, 3, 31));
    BoxRecorder boxes;
    // One answer for the missing name and one for the period. The second save has a name, so it
    // gets as far as the dates, where the end lies one day before the start.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    screen->CmdSave->setEnabled(true);  // however it was reached, the save checks again
    save();
    EXPECT_EQ(boxes.last().prompt, "Please enter the name of the company.");
    screen->TxtName->setText("Alpha Traders");
    screen->DTPToDt->setDate(QDate(2011, 3, 31));
    save();
    EXPECT_EQ(boxes.last().prompt, kBackToFront);
    EXPECT_EQ(count("NewMst"), 0);
    EXPECT_EQ(count("OldMst"), 0);

    // The module makes the same checks itself, so a caller without the screen is refused too,
    // before anything is written.
    login::NewCompany unnamed{{{"NewName", ""}}, QDate(2011, 4, 1), QDate(2012, 3, 31)};
    login::NewCompany backwards{{{"NewName", "Beta"}}, QDate(2011, 4, 1), QDate(2011, 3, 1)};
    for (const auto& company : {unnamed, backwards})
        EXPECT_EQ(
            login::CreateCompany(company, platform::files::inProgramFolder("Settings.mdb")).outcome,
            login::CompanyCreation::Refused);
    EXPECT_EQ(count("NewMst"), 0);
}

TEST_F(CompanyCreation, AYearFileNameAlreadyTakenGivesTheYearAFileOfItsOwn) {
    // Company 1's first year would be T12.sdb: a year of another company
    // already names that file, and a stray T1_2.sdb lies in the folder.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Insert into OldMst (OldId, NewId, DbName) values (1, 9, 't12.SDB')");
    // An empty file stands in the way on disk, without a row in OldMst to announce it.
    QFile stray(platform::files::inProgramFolder("T1_2.sdb"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    const login::CompanyCreation made = login::CreateCompany(
        {{{"NewName", "Alpha Traders"}}, QDate(2011, 4, 1), QDate(2012, 3, 31)},
        platform::files::inProgramFolder("Settings.mdb"));
    ASSERT_EQ(made.outcome, login::CompanyCreation::Created);
    // T12.sdb is taken by the other year's row, though that is written in another case, and
    // T1_2.sdb by the stray file, so the name grows once more. The year id is 2 because the other
    // company's year holds 1.
    EXPECT_EQ(made.yearFile, "T1_2_2.sdb");
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(),
                                     "Select DbName from OldMst where OldId = 2"),
              QVariant("T1_2_2.sdb"));
    EXPECT_TRUE(QFileInfo::exists(platform::files::inProgramFolder("T1_2_2.sdb")));
    // The size is still 0, so the stray file was not overwritten by a template.
    EXPECT_EQ(QFileInfo(platform::files::inProgramFolder("T1_2.sdb")).size(), 0);
}
