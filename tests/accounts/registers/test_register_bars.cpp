// The progress bars of the bill-wise reports, the reminder letters and the
// day book move step by step while their buttons fill the list or write the
// run: one step per row written, per sundry debtor examined or ticked, and
// per row of each stage of the day book.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "accounts/registers/RptRmndLtr.h"
#include "accounts/registers/rptBWOST.h"
#include "accounts/registers/rptBWOSTGrp.h"
#include "accounts/registers/rptDayBook.h"
#include "platform/vb_format.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/bill_wise_fixture.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

namespace db = platform::db;
using testing_support::AccountsFixture;

// Watches progress bars while a click fills a list or writes a run. The fixtures add twelve items
// to what the test company already holds, so the expected counts follow from this one number. A
// step recorder is attached to the bar before the click, and the distinct positions it saw are
// compared with the rows produced. Final ranges, visibility and the absence of message boxes are
// checked afterwards.
constexpr int kMore = 12;

class BillWiseBars : public bill_wise_test::BillWiseTest {
  protected:
    // The twelve invoices have numbers 10 to 21, amounts 100 to 111, and document and due dates
    // that move on a day at a time. Being unsettled, they are all pending and give a row each.
    void SetUp() override {
        bill_wise_test::BillWiseTest::SetUp();
        // Twelve more invoices to Mohan, none settled.
        for (int i = 0; i < kMore; ++i)
            addItem({141, "CI", 10 + i, QDate(2024, 8, 1).addDays(i), QDate(2024, 9, 1).addDays(i),
                     AccountsFixture::kMohan, "1", 100.0 + i});
    }
    void TearDown() override { core::SetTodayForTests({}); }
};

// Returns the common base type, so the account dialog and the group dialog can go through the same
// loop. The caller owns the dialog, with its account already resolved.
std::unique_ptr<accounts::registers::BillWiseDialog> MohansBills() {
    std::unique_ptr<accounts::registers::BillWiseDialog> dialog(
        bill_wise_test::OpenScreen<accounts::registers::rptBWOST>("rptBWOST"));
    dialog->txtActCode->setText("mohan");
    EXPECT_TRUE(dialog->txtActCode_Validate());
    return dialog;
}

// The counterpart for a group, chosen by name instead of code. The debtors group contains Mohan,
// so the same thirteen bills are expected.
std::unique_ptr<accounts::registers::BillWiseDialog> DebtorsBills() {
    std::unique_ptr<accounts::registers::BillWiseDialog> dialog(
        bill_wise_test::OpenScreen<accounts::registers::rptBWOSTGrp>("rptBWOSTGrp"));
    dialog->cmbActName->setEditText("Sundry Debtors");
    EXPECT_TRUE(dialog->cmbActName_Validate());
    return dialog;
}

// The fixture's invoice and the twelve more, one row each.
TEST_F(BillWiseBars, OkMovesTheBarThroughTheRowsWritten) {
    // The openers are stored as functions, not as finished dialogs, so a dialog is created in its
    // own pass of the loop and destroyed at the end of it.
    const std::vector<std::pair<
        const char*, std::function<std::unique_ptr<accounts::registers::BillWiseDialog>()>>>
        dialogs{{"one account", MohansBills}, {"one group", DebtorsBills}};
    for (const auto& [name, open] : dialogs) {
        // Adds the name to any failure message, as the checks below are shared by both dialogs.
        SCOPED_TRACE(name);
        testing_support::BoxRecorder boxes;
        const auto dialog = open();
        // Has to be attached before the click, because the bar has already finished moving when
        // the click returns.
        testing_support::BarSteps steps(dialog->pg);
        const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs[0].rendered.rows.size(), 1 + kMore);
        // Thirteen rows need at least thirteen positions. The bound is not exact, so a starting
        // position may be counted as well; a bar that jumped straight to its end would fail.
        EXPECT_GE(steps.distinct(), static_cast<std::size_t>(1 + kMore));
        EXPECT_EQ(dialog->pg->maximum(), 1 + kMore);
        EXPECT_EQ(dialog->pg->value(), 1 + kMore);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

class RegisterBars : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        registers_test_support::UseAccountsYear(company, QDate(2024, 9, 2));
        accounts::registers::RegisterScreens();
    }
    void TearDown() override { core::SetTodayForTests({}); }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    testing_support::BoxRecorder boxes;
};

// Mohan and twelve more debtors, each owing an opening balance.
TEST_F(RegisterBars, ShowAndPrintMoveTheReminderBarThroughTheDebtors) {
    // The accounts go into group 4, and the opening rows name the same group. Their amounts run
    // from 100 to 111, and ids are taken from the highest one at each insert.
    for (int i = 0; i < kMore; ++i) {
        const qint32 id = company.addAccount(QString("Debtor %1").arg(i), 4, QString("D%1").arg(i));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocDate, ActId, "
                             "OpAmt, ActGrpId) values ((Select Max(OpBalId) + 1 from OpBal), ?, "
                             "?, '1', ?, ?, ?, 4)",
                             {company.newId, company.oldId,
                              platform::vb::StoredDate(AccountsFixture::kYearStart), id, 100 + i}));
    }
    const core::ScreenEntry* entry = core::FindScreen("RptRmndLtr");
    ASSERT_NE(entry, nullptr);
    // The factory's widget is owned here, while the cast pointer below merely refers to it. The
    // cast gives null if the name leads to another class.
    std::unique_ptr<QWidget> opened(entry->factory({}));
    auto* screen = qobject_cast<accounts::registers::RptRmndLtr*>(opened.get());
    ASSERT_NE(screen, nullptr);
    // A child of a window that was never shown reports itself as not visible. Without this call
    // the checks that the bar is hidden would pass whatever the code did.
    screen->show();

    testing_support::BarSteps shown(screen->PrgBar);
    screen->CmdShow->click();
    ASSERT_EQ(screen->LVWAct->topLevelItemCount(), 1 + kMore);
    EXPECT_GE(shown.distinct(), static_cast<std::size_t>(1 + kMore));
    EXPECT_FALSE(screen->PrgBar->isVisible());

    // Filling the list is one job and printing another, so the rows are ticked in between. With
    // all thirteen ticked, the letters should number thirteen too.
    for (int row = 0; row < screen->LVWAct->topLevelItemCount(); ++row)
        screen->LVWAct->topLevelItem(row)->setCheckState(0, Qt::Checked);
    // A second recorder, so that the positions seen while the list was filled do not count towards
    // printing.
    testing_support::BarSteps printed(screen->PrgBar);
    const auto runs = testing_support::ReportRunsOf([&] { screen->CmdPrint->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].rendered.rows.size(), 1 + kMore);
    EXPECT_GE(printed.distinct(), static_cast<std::size_t>(1 + kMore));
    EXPECT_FALSE(screen->PrgBar->isVisible());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Twelve receipts of the day: twelve headers in the second stage, twelve
// lines in the third.
TEST_F(RegisterBars, OkMovesTheDayBookBarThroughEachStagesRows) {
    const QDate day(2024, 9, 2);
    for (int i = 0; i < kMore; ++i) {
        // Cash heads the receipt and Mohan is its line, so no trade account takes part and nothing
        // is merged into a total. Twelve receipts therefore give 24 rows.
        testing_support::AccountsPosting receipt{
            67, day, "RV", 20 + i, AccountsFixture::kCash, "1", 100.0 + i};
        receipt.lines = {{AccountsFixture::kMohan, "2", 100.0 + i}};
        company.addPosting(receipt);
    }
    auto dialog = std::make_unique<accounts::registers::rptDayBook>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    // The dialog is given no date; it must start on the day fixed in SetUp, or the receipts would
    // fall outside the run.
    ASSERT_EQ(dialog->dtpDate->date(), day);
    testing_support::BarSteps steps(dialog->PrgBar1);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].rendered.rows.size(), 2 * kMore);
    // The bar starts again at each stage, so its positions do not add up to 24. Going from 0 to 12
    // passes 13 different values.
    EXPECT_GE(steps.distinct(), static_cast<std::size_t>(1 + kMore));
    // The range left on the bar is that of the last stage, twelve lines, and not the total number
    // of rows.
    EXPECT_EQ(dialog->PrgBar1->maximum(), kMore);
    // The label keeps its last text after being hidden, which lets the test see that the third
    // stage was reached.
    EXPECT_EQ(dialog->PicPrg->text(), " Stage 3 of 3 ...");
    EXPECT_FALSE(dialog->PrgBar1->isVisible());
    EXPECT_FALSE(dialog->PicPrg->isVisible());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
