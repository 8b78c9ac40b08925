// The member transaction and library daily transaction reports: their
// checks, the selection and formulas they hand the engine, and the lines
// the templates list.

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/screen_registry.h"
#include "lending_fixture.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "stock/lending/RptLibDly.h"
#include "stock/lending/RptMmbrTrans.h"
#include "stock/lending/library_reports.h"
#include "stock/lending/register_screens.h"
#include "support/box_recorder.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
namespace rpt = platform::reports;
using namespace stock::lending;

// Every report run reaches the fixture through the report watcher and is kept in runs, while boxes
// records the message boxes. A test can therefore check what the engine was handed and what it
// rendered without opening a printed page.
class LendingReportTest : public LendingTest {
  protected:
    // The base must be set up first, because addLine uses its newId, oldId, member and book ids.
    void SetUp() override {
        LendingTest::SetUp();
        core::ctx().strCompName = "Sharma Books";
        // The watcher captures this fixture, so TearDown has to clear it; otherwise a later report
        // would call into a destroyed object.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
        // One member's books: issued 20 May and received 10 June; issued
        // 15 June and still out; issued 10 May and received 20 May.
        addLine(1, "2024-05-20", book1, "1", "2024-06-10");
        // A book still out carries its issue date as RctDate with Rct '0'. A receipt date
        // therefore counts as a receipt just where Rct is '1', which is why both selections test
        // the two together.
        addLine(2, "2024-06-15", book2, "0", "2024-06-15");
        addLine(3, "2024-05-10", book3, "1", "2024-05-20");
    }
    void TearDown() override {
        rpt::setReportWatcher({});
        LendingTest::TearDown();
    }
    // Stores one issue as a Book1 row and a single Book2 row, both under the given id, which also
    // serves as DocNo. An actId of 0 means the fixture's member, so no row is ever stored with
    // ActId 0.
    void addLine(int id, const QString& issued, qint32 prdId, const QString& rct,
                 const QString& rctDate, qint32 actId = 0) {
        // A failed assertion here leaves just this helper, not the test that called it; the test
        // then goes on and fails at its own checks.
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into Book1 (Book1Id, NewId, OldId, DocPref, DocNo, DocDate, "
                             "ActId, Book1Rmk) values (?, ?, ?, 'LB', ?, ?, ?, '')",
                             {id, newId, oldId, id, issued, actId ? actId : member}));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into Book2 (Book2Id, Book1Id, SrNo, PrdId, DueDays, DueDate, "
                             "Rct, RctDate, Book2Rmk, Amt1, Amt2) values (?, ?, 1, ?, 7, ?, ?, "
                             "?, '', 0, 0)",
                             {id, id, prdId, issued, rct, rctDate}));
    }
    // Gives the titles in the order they were rendered. For a run that never took place, value()
    // yields an empty record and so an empty list instead of an index out of range.
    QStringList titles(int run = 0) {
        QStringList all;
        for (const QVariantMap& row : runs.value(run).rendered.rows)
            all << row.value("Title").toString();
        return all;
    }

    testing_support::BoxRecorder boxes;
    QList<rpt::ReportRecord> runs;
};

TEST_F(LendingReportTest, MemberReportOpensOnTheYearStartAndToday) {
    RptMmbrTrans report;
    EXPECT_EQ(report.DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(report.DTPToDt->date(), QDate(2024, 6, 10));
}

// The period is June. The first line comes in by its receipt on 10 June, the second by its issue
// on 15 June; the third, issued 10 May and received 20 May, lies wholly before it.
TEST_F(LendingReportTest, MemberReportListsWhatWasIssuedOrReceivedInThePeriod) {
    RptMmbrTrans report;
    report.TxtParty->setText("m01");
    // The code is typed in small letters and must still be found; the selection below then has to
    // carry that member's id.
    ASSERT_TRUE(report.TxtParty_Validate());
    report.DTPFrDt->setDate(QDate(2024, 6, 1));
    report.DTPToDt->setDate(QDate(2024, 6, 30));
    report.optFile->setChecked(true);
    report.txtFileName->setText(folder.file("june.txt"));
    report.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    // The whole text is compared, spaces included. The outer brackets hold the two halves of the
    // Or together, so that the member, join and year conditions limit issues and receipts alike.
    EXPECT_EQ(run.run.selectionFormula,
              QString("(({Book1.DocDate} >= date(2024,06,01) And {Book1.DocDate} <= "
                      "date(2024,06,30) ) Or ({Book2.RctDate} >= date(2024,06,01)  And "
                      "{Book2.RctDate} <= date(2024,06,30) And {Book2.Rct}='1')) And "
                      "{Book1.ActId} = %1 and {Book1.Book1Id} = {Book2.Book1Id}  and "
                      "{Book1.NewId} = %2 and {Book1.OldId} = %3")
                  .arg(member)
                  .arg(newId)
                  .arg(oldId));
    EXPECT_TRUE(run.run.templatePath.endsWith("RptMmbrTrans.rpt"));
    // The heading shows dates day first, 01/06/2024, whereas the selection hands them over as
    // year, month, day.
    EXPECT_TRUE(run.run.formulas.contains(
        "RptHdng= 'Member Transaction Report From : 01/06/2024  To : 30/06/2024'"));
    EXPECT_EQ(run.run.destination, rpt::Destination::File);
    EXPECT_EQ(titles(), (QStringList{"Gitanjali", "Godan"}));
}

// Without a member the report still runs, selecting ActId 0. The first and third lines were issued
// within 1 April to 10 June, so the empty list comes from the member condition and not from the
// period.
TEST_F(LendingReportTest, MemberReportWithoutMemberListsNothing) {
    RptMmbrTrans report;
    report.DTPFrDt->setDate(QDate(2024, 4, 1));
    report.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.selectionFormula.contains("{Book1.ActId} = 0 "));
    EXPECT_TRUE(titles().isEmpty());
}

TEST_F(LendingReportTest, MemberReportChecksCodeAndPeriodAndFileName) {
    RptMmbrTrans report;
    boxes.answer(platform::vbOK);
    report.TxtParty->setText("ZZ9");
    EXPECT_FALSE(report.TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Code not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    // The first two pairs are in the right order and break just the year's bounds, one at each
    // end. The third lies inside the year, so that the order of the dates is what it fails on.
    const struct {
        QDate from, to;
        QString prompt;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 6, 1), "Out of financial year."},
        {QDate(2024, 4, 1), QDate(2025, 4, 2), "Out of financial year."},
        {QDate(2024, 6, 9), QDate(2024, 6, 1), "From Date Should not be Greater than To Date"},
    };
    for (const auto& c : cases) {
        report.DTPFrDt->setDate(c.from);
        report.DTPToDt->setDate(c.to);
        boxes.answer(platform::vbOK);
        report.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, c.prompt);
    }
    // Valid dates are put back so that the click gets past the period checks and reaches the one
    // for the file name.
    report.DTPFrDt->setDate(QDate(2024, 4, 1));
    report.DTPToDt->setDate(QDate(2024, 6, 1));
    report.optFile->setChecked(true);
    boxes.answer(platform::vbOK);
    report.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    // None of the refused clicks may have reached the engine.
    EXPECT_TRUE(runs.isEmpty());
}

// The run is built directly, without the window. A single-digit month or day must be padded, as 1
// March 2025 becomes date(2025,03,01).
TEST_F(LendingReportTest, MemberReportHandsTwoDigitMonthsAndDays) {
    const rpt::ReportRun run = MmbrTransRun(member, QDate(2025, 3, 1), QDate(2025, 3, 9));
    EXPECT_TRUE(run.selectionFormula.startsWith(
        "(({Book1.DocDate} >= date(2025,03,01) And {Book1.DocDate} <= date(2025,03,09) )"));
}

TEST_F(LendingReportTest, DailyReportListsTheDaysIssuesAndReceipts) {
    addLine(4, "2024-06-10", book4, "1", "2024-06-10");  // issued and received the day
    addLine(5, "2024-06-01", book4, "0", "2024-06-01");  // issued earlier, still out
    RptLibDly report;
    EXPECT_EQ(report.DTPFrDt->date(), QDate(2024, 6, 10));
    report.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(titles(), (QStringList{"Gitanjali", "Train to Pakistan"}));
}

// With 5 April a swap of day and month would show: the selection needs 2004,04,05 and the heading
// 05/04/2004. The date lies outside the fixture's year, so building the run does not check the
// period.
TEST_F(LendingReportTest, DailyReportHandsTheDateAndItsFormulas) {
    const rpt::ReportRun run = LibDlyRun(QDate(2004, 4, 5));
    EXPECT_EQ(run.selectionFormula,
              QString("({Book1.DocDate} = date(2004,04,05)  Or ({Book2.RctDate} = "
                      "date(2004,04,05) And {Book2.Rct}='1' ))  and {Book1.Book1Id} = "
                      "{Book2.Book1Id}  and {Book1.NewId} = %1 and {Book1.OldId} = %2")
                  .arg(newId)
                  .arg(oldId));
    EXPECT_TRUE(
        run.formulas.contains("RptHdng= 'Library Daily Transaction Report For Date : 05/04/2004'"));
    EXPECT_TRUE(run.formulas.contains("FrDate= '05/04/2004'"));
    // The places in dataFiles matter: the master file is expected at 0 and the year file at 4. A
    // list that is too short gives an empty string here and fails the comparison.
    EXPECT_EQ(run.dataFiles.value(0), core::ctx().strMstDb);
    EXPECT_EQ(run.dataFiles.value(4), core::ctx().strYrDb);
}

TEST_F(LendingReportTest, DailyReportAsksForAFileName) {
    RptLibDly report;
    report.optFile->setChecked(true);
    boxes.answer(platform::vbOK);
    report.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(LendingReportTest, BothReportsAreRegisteredByName) {
    // Registration has to come before the lookups, which go by the name alone.
    RegisterScreens();
    EXPECT_NE(core::FindScreen("RptMmbrTrans"), nullptr);
    EXPECT_NE(core::FindScreen("RptLibDly"), nullptr);
}

}  // namespace
}  // namespace lending_testing
