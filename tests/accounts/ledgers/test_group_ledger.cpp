// The group-wise ledger: its build into ActLedgGrp (the other side's account
// and group on each row, no opening row, voucher lines with their own
// amounts) and its screen's hand-over to the report template and the list
// window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>

#include "accounts/ledgers/frmLedger.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"
#include "accounts/ledgers/register_screens.h"
#include "accounts/ledgers/rptLedgGrp.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

namespace db = platform::db;
using accounts::ledgers::frmLedger;
using accounts::ledgers::LedgerBuilder;
using accounts::ledgers::LedgerKind;
using accounts::ledgers::LedgerRequest;
using accounts::ledgers::LedgerRow;
using accounts::ledgers::rptLedgGrp;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;

// Checks the group-wise ledger at two levels. The build tests post into the fixture company, run
// the builder and compare the rows it returns, their groups and the balances kept on the builder.
// The screen tests open the registered screen, choose Cash and click Ok, then look at what reached
// the report template, the list window or the text print. Both levels rest on the same fixture
// figures for Cash, 50000 at the start and 53000 at the end. The screen tests share the global
// screen opener, test date and list window, which are reset after each test.
class GroupLedgerBuild : public ledger_test_support::LedgerBuildTest {
  protected:
    LedgerRequest request(qint32 actId) const {
        LedgerRequest r = ledger_test_support::YearRequest(company, actId);
        r.kind = LedgerKind::GroupWise;
        return r;
    }
    // A receipt into Cash from Asha, Bharat and Mohan on 01-09-2024.
    void addThreeLineReceipt() {
        // The header's effect "1" debits Cash, and "2" on a line credits that line's account.
        // Mohan's line has "1", so in the ledger it falls on the credit side while the other two
        // fall on the debit side.
        AccountsPosting receipt;
        receipt.docId = 67;
        receipt.date = QDate(2024, 9, 1);
        receipt.docNo = 2;
        receipt.actId = AccountsFixture::kCash;
        receipt.effect = "1";
        receipt.amount = 6000;
        receipt.remark = "From partners";
        receipt.lines = {{AccountsFixture::kAsha, "2", 3000, "first share", "123456", 0},
                         {AccountsFixture::kBharat, "2", 2000, {}, {}, 0},
                         {AccountsFixture::kMohan, "1", 1000, {}, {}, 0}};
        company.addPosting(receipt);
    }
};

TEST_F(GroupLedgerBuild, CashHasSixSingleRowsWithTheOtherSidesAccountAndGroupAndNoOpeningRow) {
    const QVector<LedgerRow> rows = build(request(AccountsFixture::kCash));
    const struct {
        const char* particulars;
        qint32 actId, grpId;
        // Each balance is the one before plus dr less cr, starting from the opening 50000: 50000 -
        // 500 = 49500, then 49500 + 9000 = 58500, and so on down to 53000.
        double dr, cr, balance;
    } expected[] = {
        {"Freight Inward", AccountsFixture::kFreight, 9, 0, 500, 49500},
        {"Sales Account", AccountsFixture::kSales, 6, 9000, 0, 58500},
        {"Rent", AccountsFixture::kRent, 8, 0, 1500, 57000},
        {"Mohan", AccountsFixture::kMohan, 4, 4000, 0, 61000},
        {"Ravi Traders", AccountsFixture::kRavi, 5, 0, 7000, 54000},
        {"Sales Returns", AccountsFixture::kSalesReturns, 6, 0, 1000, 53000},
    };
    // The fatal check must come before the loop, which indexes six rows without looking at the
    // size again.
    ASSERT_EQ(rows.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].particulars);
        EXPECT_EQ(rows[i].srNo, i + 1);
        EXPECT_EQ(rows[i].particulars, expected[i].particulars);
        EXPECT_EQ(rows[i].actId, expected[i].actId);
        EXPECT_EQ(rows[i].grpId, expected[i].grpId);
        EXPECT_EQ(rows[i].drAmt, expected[i].dr);
        EXPECT_EQ(rows[i].crAmt, expected[i].cr);
        EXPECT_EQ(rows[i].balAmt, expected[i].balance);
        EXPECT_EQ(rows[i].docInd, " ");
        EXPECT_EQ(rows[i].docGroup, 0);
    }
    // No row carries the opening balance in this kind of ledger, so it is read from the builder,
    // which keeps both balances of its latest build.
    EXPECT_EQ(builder.openingBalance, 50000);
    EXPECT_EQ(builder.closingBalance, 53000);
    // The account ledger's table is not touched.
    EXPECT_EQ(core::GetScalar(db::cnWork, "Select count(*) from ActLedg").toInt(), 0);
}

TEST_F(GroupLedgerBuild, AVoucherOfThreeLinesIsAHeadWithoutAmountsAndLinesWithTheirOwn) {
    addThreeLineReceipt();
    LedgerRequest r = request(AccountsFixture::kCash);
    // The six fixture postings for Cash all fall before this day. They go into the opening balance
    // of 53000, and the voucher is left as the period's one posting: a head and three lines.
    r.fromDate = QDate(2024, 9, 1);
    r.withInterest = true;
    r.interestRate = 10;
    const QVector<LedgerRow> rows = build(r);
    ASSERT_EQ(rows.size(), 4);
    const LedgerRow& head = rows[0];
    EXPECT_EQ(head.particulars, "(As per following detail)");
    EXPECT_EQ(head.drAmt, 0);
    EXPECT_EQ(head.crAmt, 0);
    EXPECT_EQ(head.interest, 0);
    // The head shows no amount of its own, yet the running balance still moves by the header's
    // 6000: 53000 + 6000 = 59000.
    EXPECT_EQ(head.balAmt, 59000);
    // A group of 0 sets the head apart from the rows of real accounts; the report's selection
    // formula relies on it to leave heads out.
    EXPECT_EQ(head.grpId, 0);
    EXPECT_EQ(head.actId, 0);
    EXPECT_EQ(head.docGroup, 1);
    const struct {
        const char* particulars;
        qint32 actId, grpId;
        double dr, cr;
        const char* docInd;
    } lines[] = {{"Asha", AccountsFixture::kAsha, 1, 3000, 0, " "},
                 {"Bharat", AccountsFixture::kBharat, 1, 2000, 0, "1"},
                 {"Mohan", AccountsFixture::kMohan, 4, 0, 1000, "1"}};
    // From 01-09-2024 to the year end on 31-03-2025 is 211 days, the span for which every line of
    // this voucher bears interest.
    const int days = QDate(2024, 9, 1).daysTo(AccountsFixture::kYearEnd);
    for (int i = 0; i < 3; ++i) {
        const LedgerRow& line = rows[i + 1];
        SCOPED_TRACE(lines[i].particulars);
        EXPECT_EQ(line.particulars, lines[i].particulars);
        EXPECT_EQ(line.actId, lines[i].actId);
        EXPECT_EQ(line.grpId, lines[i].grpId);
        EXPECT_EQ(line.drAmt, lines[i].dr);
        EXPECT_EQ(line.crAmt, lines[i].cr);
        // The running balance stands on the head alone, so a line's 0 means that no balance is
        // given there, not that the account is even.
        EXPECT_EQ(line.balAmt, 0);
        // The first line has a blank indicator and the lines after it have "1", so the order of
        // lines within a voucher matters.
        EXPECT_EQ(line.docInd, lines[i].docInd);
        EXPECT_FALSE(line.docDate.isValid());
        EXPECT_EQ(line.docGroup, 1);
        const double amount = lines[i].dr - lines[i].cr;
        // Debits earn positive and credits negative interest. At 10 percent for 211 days Asha's
        // 3000 gives about 173.42 and Mohan's credit of 1000 about -57.81. The tolerance allows
        // for floating-point rounding.
        EXPECT_NEAR(line.interest, 10 * amount / 100 / 365 * days, 1e-9);
    }
    EXPECT_EQ(rows[1].narration, "first share");
    EXPECT_EQ(builder.closingBalance, 59000);

    // In a line account's ledger the same voucher is one single row.
    const QVector<LedgerRow> asha = build(request(AccountsFixture::kAsha));
    ASSERT_EQ(asha.size(), 1);
    EXPECT_EQ(asha[0].particulars, "Cash");
    EXPECT_EQ(asha[0].grpId, 2);
    EXPECT_EQ(asha[0].crAmt, 3000);
    // Credit balances are negative: Asha opens at -30000, and her credit of 3000 takes her to
    // -33000.
    EXPECT_EQ(asha[0].balAmt, -33000);
    EXPECT_EQ(builder.openingBalance, -30000);
}

TEST_F(GroupLedgerBuild, APeriodWithoutPostingsHasNoRowsAndEqualBalancesAndRunsReplaceEachOther) {
    const QVector<LedgerRow> all = build(request(AccountsFixture::kCash));
    const qint32 first = runId;
    ASSERT_EQ(all.size(), 6);
    LedgerRequest r = request(AccountsFixture::kCash);
    // Both ends are the same day, after the last posting, so the opening balance already holds the
    // whole year's movement and equals the closing one.
    r.fromDate = r.toDate = QDate(2025, 1, 5);
    EXPECT_TRUE(build(r).isEmpty());
    EXPECT_EQ(builder.openingBalance, 53000);
    EXPECT_EQ(builder.closingBalance, 53000);
    EXPECT_EQ(core::GetScalar(db::cnWork, "Select count(*) from ActLedgGrp").toInt(), 0);
    EXPECT_EQ(runId, first);  // the old run is deleted before the id is taken
}

class GroupLedgerScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseLedgerScreens();
        const core::ScreenEntry* entry = core::FindScreen("rptLedgGrp");
        ASSERT_NE(entry, nullptr);
        // The factory returns a general type, and the cast gives null if another kind of screen is
        // registered under this name; the next check then stops the test before the pointer is
        // used.
        screen = qobject_cast<rptLedgGrp*>(entry->factory({}));
        ASSERT_NE(screen, nullptr);
        screen->show();
    }
    void TearDown() override {
        // A test may already have closed the screen. The guarded pointer is null by then, and
        // deleting null does nothing.
        delete screen;
        delete frmLedger::Instance();
        core::SetScreenOpener({});
        core::SetTodayForTests({});
    }
    void chooseCash() {
        // Setting text from code does not move the focus, so validation is called directly. The
        // lower-case code must still find the account. A failed ASSERT here leaves this helper
        // only, and the calling test goes on.
        screen->txtActCode->setText("cash");
        ASSERT_TRUE(screen->txtActCode_Validate());
    }
    QList<platform::reports::ReportRecord> previews() {
        // Only runs made during the click are collected, so a second call in the same test does
        // not count the first call's run again.
        return testing_support::ReportRunsOf([this] { screen->cmdOk->click(); });
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QPointer<rptLedgGrp> screen;
};

TEST_F(GroupLedgerScreen, PreviewHandsTheTemplateTheGroupedRowsAndBothBalances) {
    EXPECT_EQ(screen->windowTitle(), "Ledger Group Wise");
    EXPECT_TRUE(screen->optPreview->isChecked());
    EXPECT_TRUE(screen->optWinMode->isChecked());
    EXPECT_TRUE(screen->frPrMode->isEnabled());
    EXPECT_FALSE(screen->chSelPg->isVisible());
    EXPECT_FALSE(screen->txtPgNo->isVisible());
    chooseCash();
    const QList<platform::reports::ReportRecord> runs = previews();
    ASSERT_EQ(runs.size(), 1);
    const platform::reports::ReportRun& run = runs[0].run;
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_TRUE(run.templatePath.endsWith("/rptLedgGrp.rpt"));
    EXPECT_EQ(run.dataFiles.value(0), core::ctx().strMstDb);
    EXPECT_EQ(run.dataFiles.value(1), core::ctx().strWorkDb);
    // The id limits the report to this screen's run, and the group condition drops voucher heads.
    // Cash has single rows only in the fixture, so all six pass.
    EXPECT_EQ(run.selectionFormula,
              QString("{ActLedgGrp.ActLedgId} = %1 and {ActLedgGrp.GrpId} <> 0")
                  .arg(screen->lngActLedgId()));
    ASSERT_EQ(run.formulas.size(), 9);
    EXPECT_EQ(run.formulas[6],
              "RptTitle = 'Group wise ledger of Cash from 01-Apr-2024 to 31-Mar-2025'");
    EXPECT_EQ(run.formulas[7], "OpBal= '50000 Dr'");
    EXPECT_EQ(run.formulas[8], "ClBal= '53000 Dr'");
    EXPECT_EQ(runs[0].rendered.rows.size(), 6);

    // The narrow paper changes the template; the same six rows must still come through.
    screen->chk3Inch->setChecked(true);
    const QList<platform::reports::ReportRecord> narrow = previews();
    ASSERT_EQ(narrow.size(), 1);
    EXPECT_TRUE(narrow[0].run.templatePath.endsWith("/rptLedgGrp3In.rpt"));
    EXPECT_TRUE(narrow[0].error.ok()) << narrow[0].error.description.toStdString();
    EXPECT_EQ(narrow[0].rendered.rows.size(), 6);
}

TEST_F(GroupLedgerScreen, BalancesOfNoAccountAndOfACreditAccountCarryTheirSide) {
    // Zero counts as a debit, and a negative balance loses its sign and gets "Cr" instead.
    EXPECT_EQ(accounts::ledgers::BalanceWithSide(0), "0 Dr");
    EXPECT_EQ(accounts::ledgers::BalanceWithSide(-1234.5), "1234.5 Cr");
    // No account has been chosen, and Ok still produces a run, with both balances at zero.
    const QList<platform::reports::ReportRecord> none = previews();
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].run.formulas.value(7), "OpBal= '0 Dr'");
    EXPECT_EQ(none[0].run.formulas.value(8), "ClBal= '0 Dr'");
}

TEST_F(GroupLedgerScreen, ScreenListsTheRunAndAnEmptyPeriodOnlyItsTotalsAndCloseRemovesTheRun) {
    chooseCash();
    screen->optScreen->setChecked(true);
    screen->cmdOk->click();
    ASSERT_NE(frmLedger::Instance(), nullptr);
    EXPECT_EQ(core::ctx().intDocId, 1);
    // Six postings plus the two closing lines, Period Total and Grand Total.
    EXPECT_EQ(frmLedger::Instance()->lvwLedger->topLevelItemCount(), 6 + 2);
    // The list window is removed so that the one found after the next click must be newly made for
    // the empty period.
    delete frmLedger::Instance();

    screen->DTPFrDt->setDate(QDate(2025, 1, 5));
    screen->DTPToDt->setDate(QDate(2025, 1, 5));
    screen->cmdOk->click();
    ASSERT_NE(frmLedger::Instance(), nullptr);
    QTreeWidget* list = frmLedger::Instance()->lvwLedger;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(4), "Period Total");
    EXPECT_EQ(list->topLevelItem(1)->text(4), "Grand Total");

    // The start goes back to the year's first day so that the run has rows again; otherwise the
    // empty table after closing would prove nothing.
    screen->DTPFrDt->setDate(AccountsFixture::kYearStart);
    screen->cmdOk->click();
    EXPECT_GT(core::GetScalar(db::cnWork, "Select count(*) from ActLedgGrp").toInt(), 0);
    screen->close();
    // Close only schedules the deletion, and the rows are counted after the flush, when the screen
    // is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(core::GetScalar(db::cnWork, "Select count(*) from ActLedgGrp").toInt(), 0);
}

TEST_F(GroupLedgerScreen, TheTextPrintReadsTheGroupWiseRunWithoutAnOpeningLine) {
    chooseCash();
    screen->optPrinter->setChecked(true);
    screen->optTextMode->setChecked(true);
    // The recorder has to exist before the click to catch the hand-over of the printed file.
    ledger_test_support::PrinterRecorder printer;
    screen->cmdOk->click();
    ASSERT_EQ(printer.handOvers.size(), 1);
    const std::vector<std::string> lines =
        ledger_test_support::PrintedLines(QDir(folder.path()).filePath("Ledger.txt"));
    int rowLines = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Opening Balance"), std::string::npos) << line;
        if (line.find("Freight Inward") != std::string::npos ||
            line.find("Sales Returns") != std::string::npos)
            ++rowLines;
    }
    // One line is expected for each of the two names, the first and last postings of the year.
    EXPECT_EQ(rowLines, 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Ledger of Cash"), lines.end());
}

}  // namespace
