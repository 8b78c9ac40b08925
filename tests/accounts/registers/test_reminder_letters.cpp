// The payment reminder letters: the debtors with a debit balance on a date,
// the ticked ones written as a run of RemLet, and the letters previewed or
// printed from it.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "accounts/registers/RptRmndLtr.h"
#include "accounts/registers/register_screens.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

using accounts::registers::Debtor;
using accounts::registers::RptRmndLtr;
using platform::reports::ReportRecord;
using testing_support::AccountsFixture;
namespace db = platform::db;

// Each test runs against a newly opened fixture company whose one ready debtor is Mohan. Further
// debtors come from debtorWithOpening(). The balance list is read directly through debtors() or
// through the screen that open() builds, and the rows and report runs that a button leaves are
// then compared with that list.
class ReminderLetters : public ::testing::Test {
  protected:
    // The company name goes into the shared context because the plain paper letter prints it.
    // RegisterScreens() has to run before open() looks the screen up. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_TRUE(company.open());
        registers_test_support::UseAccountsYear(company, {2025, 3, 31});
        core::ctx().strCompName = "Asha Traders";
        accounts::registers::RegisterScreens();
    }
    // The screen goes here, while the company is still a live member. If closing has already
    // destroyed it, the QPointer is null and the delete does nothing. The test date is global
    // state, so it is cleared for the next test.
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    // A debtor whose only row is an opening balance of the amount.
    qint32 debtorWithOpening(const QString& name, double amount) {
        const qint32 id = company.addAccount(name, 4, name.toUpper());
        // Max + 1 takes the next id after the rows already in OpBal. A positive amount makes a
        // debit balance and a negative one a credit balance. The check is an EXPECT because an
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocDate, ActId, "
                             "OpAmt, ActGrpId) values ((Select Max(OpBalId) + 1 from OpBal), ?, "
                             "?, '1', ?, ?, ?, 4)",
                             {company.newId, company.oldId,
                              platform::vb::StoredDate(AccountsFixture::kYearStart), id, amount}));
        return id;
    }
    QList<Debtor> debtors(const QDate& date = {2025, 3, 31}) {
        QList<Debtor> out;
        EXPECT_TRUE(accounts::registers::FillDebtorList(date, company.newId, company.oldId, &out));
        return out;
    }
    // Goes through the screen registry, so the registration is tested along with the screen. The
    // function returns void because the ASSERT macros need that. A factory giving another class
    // fails at the cast's null check.
    void open() {
        const core::ScreenEntry* entry = core::FindScreen("RptRmndLtr");
        ASSERT_NE(entry, nullptr);
        screen = qobject_cast<RptRmndLtr*>(entry->factory({}));
        ASSERT_NE(screen, nullptr);
        screen->show();
    }
    void tick(int row) { screen->LVWAct->topLevelItem(row)->setCheckState(0, Qt::Checked); }
    QList<ReportRecord> press(QPushButton* button) {
        return testing_support::ReportRunsOf([button] { button->click(); });
    }
    // Counts the rows of all runs together, with no filter on RemLetId, so that rows left behind
    // by an earlier run show up.
    static int remLetRows() {
        return core::GetScalar(db::cnWork, "Select count(*) from RemLet").toInt();
    }

    // Members are built in this order and destroyed in reverse, so the program folder is there
    // before the company and outlasts it.
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    testing_support::BoxRecorder boxes;
    QPointer<RptRmndLtr> screen;
};

// Five accounts are in play and three are listed: Creditor is below zero and Idle has no balance
// at all.
TEST_F(ReminderLetters, OnlyDebitBalancesAreListedAsShown) {
    debtorWithOpening("Creditor", -500);
    company.addAccount("Idle", 4, "IDLE");
    const qint32 odd = debtorWithOpening("Odd", 1234.567);
    // The filter looks at the unrounded balance: 0.004 is above zero, so Tiny is listed although
    // its amount reads "0.00".
    debtorWithOpening("Tiny", 0.004);
    const QList<Debtor> list = debtors();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].actId, AccountsFixture::kMohan);
    EXPECT_EQ(list[0].name, "Mohan");
    EXPECT_EQ(list[0].drBal, "2000.00");
    EXPECT_EQ(list[1].actId, odd);
    EXPECT_EQ(list[1].drBal, "1234.57");
    EXPECT_EQ(list[2].drBal, "0.00");
    // Before the invoice Mohan owes nothing.
    EXPECT_EQ(debtors({2024, 6, 1}).size(), 2);

    // The rows are written from the listed amounts, already rounded: 1234.57 + 0.00 gives the sum
    // of 1234.57 below, where the raw balances would give 1234.571.
    const qint32 run = accounts::registers::BuildReminderRows(0, {list[1], list[2]});
    ASSERT_GT(run, 0);
    EXPECT_DOUBLE_EQ(
        core::GetScalar(db::cnWork, "Select DrBal from RemLet where ActId = ?", {odd}).toDouble(),
        1234.57);
    EXPECT_DOUBLE_EQ(core::GetScalar(db::cnWork, "Select Sum(DrBal) from RemLet").toDouble(),
                     1234.57);
}

// Follows the enabling of the buttons: the letter buttons wait for a first list, Show turns itself
// off once it has listed, and a change of date turns it on again.
TEST_F(ReminderLetters, ShowListsTheDebtorsAgainWithoutTheirTicks) {
    open();
    EXPECT_EQ(screen->windowTitle(), "Reminder Letters for Payment");
    EXPECT_EQ(screen->DTPDate->date(), QDate(2025, 3, 31));
    EXPECT_FALSE(screen->CmdPreVw->isEnabled());
    EXPECT_TRUE(screen->OptLtrHead->isChecked());
    screen->CmdShow->click();
    ASSERT_EQ(screen->LVWAct->topLevelItemCount(), 1);
    EXPECT_EQ(screen->LVWAct->topLevelItem(0)->text(1), "2000.00");
    EXPECT_FALSE(screen->CmdShow->isEnabled());
    EXPECT_TRUE(screen->CmdPrint->isEnabled());
    tick(0);
    screen->DTPDate->setDate({2025, 3, 30});
    EXPECT_TRUE(screen->CmdShow->isEnabled());
    screen->CmdShow->click();
    // The list is rebuilt from the balances, so the tick set before the date change is gone even
    // though the same debtor is listed.
    EXPECT_EQ(screen->LVWAct->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // A date without debtors leaves the letter buttons as they were.
    screen->DTPDate->setDate({2024, 6, 1});
    screen->CmdShow->click();
    EXPECT_EQ(screen->LVWAct->topLevelItemCount(), 0);
    EXPECT_TRUE(screen->CmdPreVw->isEnabled());
}

// Each press writes its own run to RemLet and drops the rows of the one before. Without that, the
// count after printing would be 2.
TEST_F(ReminderLetters, PreviewThenPrintKeepOnlyTheSecondRunUntilClosed) {
    debtorWithOpening("Gopal", 300);
    open();
    screen->CmdShow->click();
    ASSERT_EQ(screen->LVWAct->topLevelItemCount(), 2);
    // Row 0 is Mohan, so Gopal's 300 stays unticked and must appear neither in RemLet nor in a
    // letter.
    tick(0);
    const QList<ReportRecord> preview = press(screen->CmdPreVw);
    ASSERT_EQ(preview.size(), 1);
    EXPECT_EQ(remLetRows(), 1);
    const QList<ReportRecord> print = press(screen->CmdPrint);
    ASSERT_EQ(print.size(), 1);
    EXPECT_EQ(remLetRows(), 1);
    EXPECT_EQ(core::GetScalar(db::cnWork, "Select RemLetId from RemLet").toInt(), screen->runId());

    const core::WorkingContext& c = core::ctx();
    for (const ReportRecord& r : {preview[0], print[0]}) {
        EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
        EXPECT_TRUE(r.run.templatePath.endsWith("RptRemLet.Rpt"));
        ASSERT_EQ(r.rendered.rows.size(), 1);
        EXPECT_EQ(r.rendered.rows[0].value("ActName").toString(), "Mohan");
        EXPECT_EQ(r.rendered.rows[0].value("DrBal").toString(), "2000.00");
    }
    // Preview and print hand over their data files in different orders: the work file is at 0 for
    // the preview and at 1 for the print, and the master file at 2 and 0.
    EXPECT_EQ(preview[0].run.dataFiles.value(0), c.strWorkDb);
    EXPECT_EQ(preview[0].run.dataFiles.value(2), c.strMstDb);
    EXPECT_EQ(preview[0].run.destination, platform::reports::Destination::Window);
    EXPECT_EQ(print[0].run.dataFiles.value(0), c.strMstDb);
    EXPECT_EQ(print[0].run.dataFiles.value(1), c.strWorkDb);
    EXPECT_EQ(print[0].run.destination, platform::reports::Destination::Printer);
    EXPECT_EQ(print[0].run.selectionFormula,
              QStringLiteral("{RemLet.RemLetId} = %1").arg(screen->runId()));
    // Closing removes the rows of the last run, leaving the work table as empty as it was before
    // the preview.
    screen->CmdClose->click();
    EXPECT_EQ(remLetRows(), 0);
}

// The preview still starts with no tick set; its run has no rows, so the report comes out without
// a letter.
TEST_F(ReminderLetters, NothingTickedPrintsNoLetter) {
    open();
    screen->CmdShow->click();
    const QList<ReportRecord> runs = press(screen->CmdPreVw);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].rendered.rows.isEmpty());
    EXPECT_EQ(remLetRows(), 0);
}

TEST_F(ReminderLetters, PlainPaperRunsItsOwnTemplateWithTheCompanyFormulas) {
    open();
    screen->CmdShow->click();
    tick(0);
    // The letterhead option is the one set on opening, so the plain template has to be chosen
    // explicitly.
    screen->OptPlain->setChecked(true);
    const QList<ReportRecord> runs = press(screen->CmdPreVw);
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("RptRemLetPlain.Rpt"));
    ASSERT_EQ(r.run.formulas.size(), 9);
    EXPECT_EQ(r.run.formulas[1], "CompName= 'Asha Traders'");
    // Compares just the 11 characters up to the opening quote, leaving the phone number itself
    // unchecked.
    EXPECT_EQ(r.run.formulas[7].left(11), "CompPhone='");
    EXPECT_EQ(r.run.formulas[8], "OnDate = '31-03-2025'");
    EXPECT_TRUE(r.rendered.html.contains("Asha Traders"));
}

}  // namespace
