// The income and expense summaries: an account's opening amounts and the
// four totals of the vouchers it heads, one grouped read; the run in
// JVTempReg and the dialogs' messages.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPointer>
#include <QPushButton>

#include "accounts/registers/frmIncoSummRpt.h"
#include "accounts/registers/income_summary.h"
#include "accounts/registers/register_screens.h"
#include "core/clock.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

using namespace accounts::registers;
using platform::reports::ReportRecord;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
namespace db = platform::db;

// Tests the totals per income or expense account over a fixed April to March period, first from
// the reader and then through the dialog. Helpers post accounts, vouchers and opening amounts into
// the year database; the reader turns them into one row per account with voucher activity. The
// dialog writes those rows to the work table under a run id, prints them and removes them on
// closing. The remaining tests cover the messages, and whether a report still follows them.
const QDate kSummaryFrom(2024, 4, 1);
const QDate kSummaryTo(2025, 3, 31);

// One dialog class serves both summaries, and the menu name given to open() decides which is
// meant. The dialog is held in a QPointer, so TearDown can delete it whether or not closing has
// already destroyed it.
class IncomeSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        registers_test_support::UseAccountsYear(company, kSummaryTo);
        // The dialogs are opened by name, so their names have to be registered before a test calls
        // open().
        RegisterScreens();
    }
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    // The name also serves as the code, so accounts with different names cannot clash. Group 11 is
    // the same group that opening() writes beside its amounts.
    qint32 incomeAccount(const QString& name) { return company.addAccount(name, 11, name); }
    // A receipt the account heads, on its side, with lines of the amounts.
    qint32 receipt(qint32 actId, const char* effect, const QList<double>& lines,
                   const QDate& date = {2024, 6, 1}) {
        double total = 0;
        // The amount starts at 0 and is filled in after the loop. The counter is raised first, so
        // numbers begin at 11 and no two vouchers of a test share one.
        AccountsPosting p{67, date, "RV", ++lastNo, actId, effect, 0};
        // Lines go on the side opposite the header, so the voucher balances. For "1" with {600,
        // 400}, the header is 1000 on "1" and two cash lines stand on "2".
        const char* other = QLatin1String(effect) == QLatin1String("1") ? "2" : "1";
        for (double amount : lines) {
            p.lines << testing_support::AccountsPostingLine{AccountsFixture::kCash, other, amount};
            total += amount;
        }
        // With an empty list this stays 0 and the voucher has no lines at all, which is the broken
        // voucher one test needs.
        p.amount = total;
        return company.addPosting(p);
    }
    // The new id is the highest one plus 1. This relies on the table already holding a row, as Max
    // over an empty table is null and so is the sum.
    void opening(qint32 actId, double amount, const QDate& date) {
        ASSERT_TRUE(db::exec(
            db::cnYear,
            "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocDate, ActId, "
            "OpAmt, ActGrpId) values ((Select Max(OpBalId) + 1 from OpBal), ?, "
            "?, '1', ?, ?, ?, 11)",
            {company.newId, company.oldId, platform::vb::StoredDate(date), actId, amount}));
    }
    // Asks for income accounts and two voucher types, of which "67" is the one receipt() posts.
    // Like open() below, it returns a value and so can use EXPECT but not ASSERT.
    SummaryRows read(const QDate& from = kSummaryFrom, const QDate& to = kSummaryTo) {
        SummaryRows rows;
        EXPECT_TRUE(ReadSummary(db::cnYear, db::cnMst,
                                {"INCO", {"15", "67"}, from, to, company.newId, company.oldId, "1"},
                                &rows));
        return rows;
    }
    frmIncoSummRpt* open(const char* name) {
        screen =
            registers_test_support::OpenRegister<frmIncoSummRpt>(name, kSummaryFrom, kSummaryTo);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    QList<ReportRecord> ok() {
        return testing_support::ReportRunsOf([this] { screen->cmdOk->click(); });
    }
    // Filters by run id, so the count tells what became of one particular run.
    static int runRows(qint32 runId) {
        return core::GetScalar(db::cnWork, "Select count(*) from JVTempReg where TempId = ?",
                               {runId})
            .toInt();
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    testing_support::BoxRecorder boxes;
    QPointer<frmIncoSummRpt> screen;
    int lastNo = 10;
};

TEST_F(IncomeSummary, AnAccountsTotalsTakeItsOwnSideAndItsLinesOnTheOther) {
    const qint32 interest = incomeAccount("Interest Received");
    const qint32 rent = incomeAccount("Rent Received");
    receipt(interest, "1", {600, 400});
    receipt(rent, "2", {250});
    opening(rent, 75, {2024, 4, 1});
    // Were the closing date ignored, Rent Received would show 340 instead of 250.
    receipt(rent, "2", {90}, {2025, 4, 2});  // after the year's period
    const SummaryRows s = read();
    EXPECT_TRUE(s.accounts);
    EXPECT_TRUE(s.found);
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[0].name, "Interest Received");
    EXPECT_EQ(s.rows[0].drAmt, 1000);
    EXPECT_EQ(s.rows[0].crAmt, 1000);
    EXPECT_EQ(s.rows[0].opAmt, 0);
    EXPECT_EQ(s.rows[1].actId, rent);
    EXPECT_EQ(s.rows[1].drAmt, 250);
    EXPECT_EQ(s.rows[1].crAmt, 250);
    // The opening is dated on the first day of the period and still counts. It is kept apart from
    // the voucher totals, which remain at 250.
    EXPECT_EQ(s.rows[1].opAmt, 75);
}

TEST_F(IncomeSummary, ARunThatCannotBeWrittenIsSaidAndOkStaysOn) {
    // There must be something to write, or the insert that the trigger refuses would not be
    // reached.
    receipt(incomeAccount("Interest Received"), "2", {40});
    ASSERT_TRUE(db::exec(db::cnWork,
                         "create trigger RegisterFull before insert on JVTempReg "
                         "begin select raise(abort, 'work disk full'); end"));
    open("frmIncoSummRpt");
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(ok().isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Populating) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "work disk full"));
    EXPECT_TRUE(screen->cmdOk->isEnabled());
}

TEST_F(IncomeSummary, AnOpeningAloneGivesNoRowYetTheReportRuns) {
    const qint32 interest = incomeAccount("Interest Received");
    opening(interest, 40, {2024, 5, 1});
    const SummaryRows s = read();
    // Found is true although there are no rows. That is why Ok below prints an empty report
    // instead of saying that nothing was found.
    EXPECT_TRUE(s.found);
    EXPECT_TRUE(s.rows.isEmpty());
    open("frmIncoSummRpt");
    const QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].rendered.rows.isEmpty());
    EXPECT_FALSE(screen->cmdOk->isEnabled());
}

TEST_F(IncomeSummary, NoAccountOfTheTypeSaysSoTwice) {
    open("frmIncoSummRpt");
    // Two boxes appear in a row, so two replies are queued. Their texts differ by one letter: "No
    // record found" comes first, then "No records found", which is also the text for an empty date
    // range.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_TRUE(ok().isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, "No record found");
    EXPECT_EQ(boxes.boxes()[1].prompt, "No records found");
    EXPECT_EQ(boxes.boxes()[1].title, "Information");
    EXPECT_TRUE(screen->cmdOk->isEnabled());
}

TEST_F(IncomeSummary, AFromDateAfterTheToDateFindsNothing) {
    const qint32 interest = incomeAccount("Interest Received");
    receipt(interest, "1", {100});
    open("frmIncoSummRpt");
    // The receipt is dated 1 June, between the two dates. If the dialog swapped them into order,
    // the receipt would be found, so the message shows that they are used as given.
    screen->dtpfrom->setDate({2024, 9, 1});
    screen->DTPTo->setDate({2024, 5, 1});
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(ok().isEmpty());
    EXPECT_EQ(boxes.last().prompt, "No records found");
}

TEST_F(IncomeSummary, AVoucherWithoutLinesIsToldAndTheBuildGoesOn) {
    const qint32 interest = incomeAccount("Interest Received");
    const qint32 rent = incomeAccount("Rent Received");
    // This voucher sets off the message, and its account then has no row. The second voucher
    // proves that the build carries on past it, as Rent Received is still printed with 300.
    receipt(interest, "1", {});  // no lines
    receipt(rent, "1", {300});
    open("frmIncoSummRpt");
    boxes.answer(platform::vbOK);
    const QList<ReportRecord> runs = ok();
    EXPECT_EQ(boxes.last().prompt, "Missing records in File2");
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("RptIncoSumm.rpt"));
    EXPECT_EQ(r.run.selectionFormula,
              QStringLiteral("{JVTempReg.TempId} = %1").arg(screen->runId()));
    EXPECT_EQ(r.run.dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_EQ(r.run.formulas.last(), "RptTitle= 'Income Summary  From  01/04/2024 to 31/03/2025'");
    ASSERT_EQ(r.rendered.rows.size(), 1);
    EXPECT_EQ(r.rendered.rows[0].value("Particuler").toString(), "Rent Received");
    EXPECT_EQ(r.rendered.rows[0].value("DrAmt").toString(), "300.00");
    // The id is copied before closing, since the dialog may no longer exist when the rows are
    // counted afterwards.
    const qint32 run = screen->runId();
    EXPECT_EQ(runRows(run), 1);
    screen->CmdClose->click();
    EXPECT_EQ(runRows(run), 0);
}

TEST_F(IncomeSummary, TheExpenseSummaryTakesPaymentsOfExpenseAccounts) {
    // A payment is type 68, with the expense account heading it on "1" and cash on "2". Both sides
    // are 200.
    AccountsPosting p{68, {2024, 7, 1}, "PV", 9, AccountsFixture::kRent, "1", 200};
    p.lines = {{AccountsFixture::kCash, "2", 200}};
    company.addPosting(p);
    open("frmExpeSummRpt");
    // The caption is compared exactly, including its spelling and the two blanks at the end.
    EXPECT_EQ(screen->windowTitle(), "Expences Summary  ");
    const QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptExpeSumm.rpt"));
    EXPECT_TRUE(runs[0].run.formulas.last().startsWith("RptTitle= 'Expences Summary  From  "));
    ASSERT_EQ(runs[0].rendered.rows.size(), 1);
    EXPECT_EQ(runs[0].rendered.rows[0].value("Particuler").toString(), "Rent");
    EXPECT_EQ(runs[0].rendered.rows[0].value("CrAmt").toString(), "200.00");
}

}  // namespace
