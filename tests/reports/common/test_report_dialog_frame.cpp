/*
 * Checks the frame shared by the report dialogs, first its date and formula functions on their own
 * and then its controls through a small dialog. Ok checks the dates, then the destination, and
 * then writes two rows to ActLedg under a new run id. The tests follow that id and its rows
 * through a second run, Esc and closing the window. The fixture opens a working year from April
 * 2024 to March 2025 and fixes today's date, because the default periods and the year check depend
 * on them. Answers to message boxes are set before the step that raises the box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "reports/common/ReportDialogFrame.h"
#include "reports/common/report_dialog_rules.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using namespace reports::common;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// A small report dialog of the tests' own: a work table and an Ok that
// checks the dates and the destination and writes two rows.
class TestDialog : public ReportDialogFrame {
  public:
    explicit TestDialog(bool okIsDefault = false)
        : ReportDialogFrame("TestRpt", "Test Report", FrameNames{}) {
        // Names the work table that holds this dialog's runs, which is where the rows of a
        // replaced or closed run are deleted.
        KeepRunsIn(core::kActLedgTable);
        if (okIsDefault) MakeOkDefault();
        // The name chooses the picker format and the default dates, here dd-MM-yyyy and the start
        // of the year for the From date.
        SetUpDates(QStringLiteral("RptSummary"));
        connect(cmdOk, &QPushButton::clicked, this, [this] { ok(); });
    }
    // Public so that a test can run it while the Ok button is disabled.
    void ok() {
        // A refused check returns before WriteRun, so no run id is taken and a fresh dialog keeps
        // runId() at 0.
        if (!CheckDates(OrderCheck::FromNotGreater, true)) return;
        if (!Destination()) return;
        // WriteRun hands the new run id to this function, which writes rows with SrNo 1 and 2. A
        // failed insert returns its result at once and the second row is not tried.
        WriteRun([](qint32 id) {
            for (int i = 1; i <= 2; ++i)
                if (auto r = db::exec(
                        db::cnWork, "insert into ActLedg (ActLedgId, SrNo) values (?, ?)", {id, i});
                    !r)
                    return r;
            return db::Result();
        });
    }
};

class ReportDialogFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        year = companies.addYear(company, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(company, year));
        // The bounds of the year are put into the context by hand, matching the year just added,
        // as the year check and the default dates use them.
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        core::SetTodayForTests(QDate(2024, 6, 15));
    }

    static void showActive(QWidget* w) {
        w->show();
        w->activateWindow();
        // hasFocus() holds only in an active window, so focus tests must wait for activation. The
        // ASSERT leaves just this helper when it fails; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // The fixed date is global, so an invalid date is set to keep it from reaching other tests.
    void TearDown() override { core::SetTodayForTests(QDate()); }

    int rowsOf(qint32 runId) {
        return core::GetScalar(db::cnWork, "select count(*) from ActLedg where ActLedgId = ?",
                               {runId})
            .toInt();
    }

    ProgramFolder folder;
    CompanyFixture companies;
    BoxRecorder boxes;
    qint16 company = 0, year = 0;
};

}  // namespace

TEST(ReportDialogRules, DatesOfTheSelectionFormula) {
    // Month and day are padded to two digits: 9 April gives 04,09, while 10 October stays 10,10.
    EXPECT_EQ(DateClause(QDate(2024, 4, 9)), "date(2024,04,09)");
    EXPECT_EQ(DateClause(QDate(2024, 10, 10)), "date(2024,10,10)");
    EXPECT_EQ(DateClause(QDate(2025, 12, 1)), "date(2025,12,01)");
    // Both ends of the period are included, so documents dated on the first or last day are
    // selected.
    EXPECT_EQ(PeriodClause("File1", QDate(2024, 9, 1), QDate(2024, 10, 31)),
              "{File1.DocDate} >= date(2024,09,01) and {File1.DocDate} <= date(2024,10,31)");
}

TEST(ReportDialogRules, PickerFormatsByDialog) {
    EXPECT_EQ(DialogDatesOf("frmRcptRegRpt").format, "dd/MM/yyyy");
    EXPECT_EQ(DialogDatesOf("RptSummary").format, "dd-MM-yyyy");
    EXPECT_EQ(DialogDatesOf("RptSalesNReturn").format, "dd-MMM-yyyy");
    // A dialog may have an empty picker format and still have its own default dates.
    EXPECT_EQ(DialogDatesOf("RptSManRpt").format, "");
    EXPECT_EQ(DialogDatesOf("RptSManRpt").defaults, DefaultDates::StartEnd);
}

TEST_F(ReportDialogFrameTest, DefaultDatesWithTodayOutsideTheYear) {
    // Today now lies after 31 March 2025. StartFinTo brings the To date back to the year's end
    // silently, while StartFitFin gives the same date but says so in a message.
    core::SetTodayForTests(QDate(2025, 6, 1));
    EXPECT_EQ(DefaultPeriod(DefaultDates::StartFinTo, core::Today()),
              qMakePair(QDate(2024, 4, 1), QDate(2025, 3, 31)));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    boxes.answer(platform::vbOK);
    EXPECT_EQ(DefaultPeriod(DefaultDates::StartFitFin, core::Today()).second, QDate(2025, 3, 31));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Date is after the selected financial year. 31-03-2025 will be assigned.");
    // The day passed in decides, not the fixed clock, which still stands at 1 June 2025 here.
    EXPECT_EQ(DefaultPeriod(DefaultDates::StartToday, QDate(2024, 6, 15)).second,
              QDate(2024, 6, 15));
}

TEST_F(ReportDialogFrameTest, OrderChecksAndTheirMessages) {
    const QDate a(2024, 5, 1), b(2024, 5, 2);
    struct Case {
        OrderCheck check;
        const char* message;
    };
    for (const Case& c :
         {Case{OrderCheck::ToDateGreater, "ToDate Should be Greater than From Date"},
          Case{OrderCheck::ToDateGreaterSpaced, "To Date Should be Greater than From Date"},
          Case{OrderCheck::FromNotGreater, "From Date Should not be Greater than To Date"}}) {
        // Equal dates pass under all three checks, although two of the messages speak of a greater
        // date.
        EXPECT_TRUE(CheckDateOrder(c.check, a, a));
        EXPECT_TRUE(CheckDateOrder(c.check, a, b));
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(CheckDateOrder(c.check, b, a));
        EXPECT_EQ(boxes.last().prompt, c.message);
    }
    // Three refusals give three boxes; the six accepted calls showed none.
    EXPECT_EQ(boxes.boxes().size(), 3);
}

TEST_F(ReportDialogFrameTest, CompanyFormulasByIndexPassApostrophesWhole) {
    core::ctx().strCompName = "Ravi's Store";
    core::ctx().strCompZip = "400001";
    const QStringList f = CompanyFormulas(true);
    ASSERT_EQ(f.size(), 6);
    // The apostrophe inside the name goes through as it is, neither doubled nor removed.
    EXPECT_EQ(f[0], "CompName= 'Ravi's Store'");
    EXPECT_EQ(f[3], "CompPin= '400001'");
    // An empty value still yields its formula, with empty quotes, so the places of the list keep
    // their meaning.
    EXPECT_EQ(f[5], "CompPhone1= ''");
    EXPECT_EQ(FormulaText("RptTitle", "Receipt Register"), "RptTitle= 'Receipt Register'");
}

TEST_F(ReportDialogFrameTest, OutOfYearFocusesTheFailingPicker) {
    TestDialog dialog;
    showActive(&dialog);
    EXPECT_EQ(dialog.fromPicker->displayFormat(), "dd-MM-yyyy");
    EXPECT_EQ(dialog.fromPicker->date(), QDate(2024, 4, 1));
    // 2 April 2025 is two days past the year while the From date is valid, so the focus must land
    // on the To picker.
    dialog.toPicker->setDate(QDate(2025, 4, 2));
    boxes.answer(platform::vbOK);
    dialog.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(dialog.toPicker->hasFocus());
    EXPECT_EQ(dialog.runId(), 0);
}

TEST_F(ReportDialogFrameTest, FileWithoutNameStopsWithTheFocusInTheName) {
    TestDialog dialog;
    showActive(&dialog);
    dialog.optFile->setChecked(true);
    // The button is disabled to show that the failed check enables it again. click() does nothing
    // on a disabled button, hence the direct call of ok().
    dialog.cmdOk->setEnabled(false);
    boxes.answer(platform::vbOK);
    dialog.ok();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(dialog.txtFileName->hasFocus());
    EXPECT_TRUE(dialog.cmdOk->isEnabled());
    EXPECT_EQ(dialog.runId(), 0);
}

TEST_F(ReportDialogFrameTest, RunsReplaceTheirPreviousRowsAndEscDeletesTheLast) {
    auto* dialog = new TestDialog;
    showActive(dialog);
    dialog->cmdOk->click();
    EXPECT_EQ(dialog->runId(), 1);
    EXPECT_EQ(rowsOf(1), 2);
    // This row takes id 2 for a run that is not the dialog's own. The next id follows the highest
    // one left in the table, so the second run becomes 3.
    ASSERT_TRUE(db::exec(db::cnWork, "insert into ActLedg (ActLedgId, SrNo) values (2, 1)"));
    dialog->cmdOk->click();  // the first run goes before the next takes its id
    EXPECT_EQ(dialog->runId(), 3);
    EXPECT_EQ(rowsOf(1), 0);
    EXPECT_EQ(rowsOf(3), 2);
    // From here on the test reads the table and does not touch the dialog again.
    QTest::keyClick(dialog->fromPicker, Qt::Key_Escape);
    EXPECT_EQ(rowsOf(3), 0);
    EXPECT_EQ(rowsOf(2), 1);  // another dialog's run stays
}

TEST_F(ReportDialogFrameTest, WindowCloseBoxDeletesTheRunToo) {
    auto* dialog = new TestDialog;
    dialog->show();
    dialog->cmdOk->click();
    ASSERT_EQ(rowsOf(1), 2);
    // Closing takes a different way out than Esc, but must clean up the same rows.
    dialog->close();
    EXPECT_EQ(rowsOf(1), 0);
}

TEST_F(ReportDialogFrameTest, EnterMovesOnOrPressesTheDefaultOk) {
    TestDialog plain;
    showActive(&plain);
    plain.fromPicker->setFocus();
    // The key goes to whichever widget holds the focus after setFocus(), as it would from the
    // keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(plain.toPicker->hasFocus());
    EXPECT_EQ(plain.runId(), 0);

    TestDialog withDefault(true);
    showActive(&withDefault);
    withDefault.fromPicker->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The first dialog wrote nothing, so this run finds an empty table and gets id 1.
    EXPECT_EQ(withDefault.runId(), 1);
}
