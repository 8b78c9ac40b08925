// The profit and loss and balance sheet screens with their list windows on
// the accounts fixture company: what "&Ok" builds and shows, its checks,
// the stock boxes, the text print, the template hand-over, the pick list
// and its drill-down, and the runs deleted when a screen closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "accounts/final/FrmBS.h"
#include "accounts/final/FrmPNL.h"
#include "accounts/final/RptBS.h"
#include "accounts/final/RptPNL.h"
#include "accounts/final/register_screens.h"
#include "accounts/final/stock_settings.h"
#include "core/clock.h"
#include "core/query_helpers.h"
#include "core/stock_valuation.h"
#include "core/ui/screen_registry.h"
#include "final_accounts_fixture.h"
#include "platform/files.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "support/box_recorder.h"
#include "support/drill_lists.h"
#include "support/figure_texts.h"
#include "support/report_runs.h"
#include "support/year_fixture.h"

namespace final_accounts_testing {
namespace {

using accounts::final_accounts::FrmBS;
using accounts::final_accounts::FrmPNL;
using accounts::final_accounts::RptBS;
using accounts::final_accounts::RptPNL;
using accounts::final_accounts::TwoColumnListWindow;
using testing_support::BoxRecorder;

// Drives the profit and loss and balance sheet screens directly. A test makes a screen with new
// and keeps it in pnl or bs, clicks its buttons, then looks at the list window the screen opened,
// which lands in kept through the registered screen opener. Stock values, runs and dialog boxes
// are checked through the databases and the recorder.
class FinalAccountsScreens : public FinalAccountsTest {
  protected:
    // Today is pinned to the year end because several tests rely on the dates the screens open
    // with. The heading 01/04/2024 to 31/03/2025 is expected without a date having been set.
    void SetUp() override {
        FinalAccountsTest::SetUp();
        core::ctx().strCompName = "Asha Traders";
        core::SetTodayForTests(AccountsFixture::kYearEnd);
        accounts::final_accounts::RegisterScreens();
        testing_support::RegisterDrillDownStandIn();
        testing_support::OpenScreensInto(&kept);
    }
    // The screens go first, while the opener and the clock are still in place. Deleting through an
    // empty QPointer does nothing, so a test may have opened one screen, both or neither.
    void TearDown() override {
        delete pnl.data();
        delete bs.data();
        // The opener was given the address of kept, so it is taken away before the windows are
        // destroyed.
        core::SetScreenOpener({});
        kept.clear();
        core::SetTodayForTests({});
        // One test installs a callback that captures its own local string by reference. Dropping
        // it here keeps a later print from calling into a finished test.
        platform::setPrinterHandOver({});
    }

    // Writes both stock boxes, so a run from here does not depend on stored values. The pointer is
    // overwritten without deleting the screen it held: a test that opens a second one deletes the
    // first itself, as enter does below.
    RptPNL* openPNL(const QString& closing = "4000", bool detail = false) {
        pnl = new RptPNL;
        pnl->show();
        pnl->TxtOpStk->setText("0");
        pnl->TxtClStk->setText(closing);
        pnl->chkDet->setChecked(detail);
        return pnl;
    }
    // The two partners' shares, 60 and 40, add up to 100 and are set before the screen is made.
    // The stock figures match the defaults of openPNL, so both reports come to the same net profit
    // of 4000.
    RptBS* openBS() {
        setShare(AccountsFixture::kAsha, 60);
        setShare(AccountsFixture::kBharat, 40);
        bs = new RptBS;
        bs->show();
        bs->TxtOpStk->setText("0");
        bs->TxtClStk->setText("4000");
        return bs;
    }
    // The list window the screen opened, shown as the program shows it.
    template <class Window>
    Window* list() {
        // Returns the first window of the type, which is the oldest one kept. A test that runs a
        // screen repeatedly has to clear kept in between, or it would read the list of an earlier
        // run. The window stays owned by kept.
        for (const auto& w : kept)
            if (auto* found = qobject_cast<Window*>(w.get())) {
                found->show();
                return found;
            }
        return nullptr;
    }
    // The four texts are left name, left amount, right name, right amount. Rows count from 0, and
    // a blank cell is expected as one space, not as an empty string.
    static QStringList Row(const TwoColumnListWindow* window, int row) {
        return testing_support::RowTexts(window->LvwPNL, row, 4);
    }
    // Looks in both name columns and trims them, since detail lines are indented. The topmost
    // match wins: "Gross Profit" stands at row 3 on the left and again at row 6 on the right, and
    // 3 is returned. A missing text gives -1.
    static int RowOf(const TwoColumnListWindow* window, const QString& text) {
        for (int r = 0; r < window->LvwPNL->topLevelItemCount(); ++r)
            if (window->LvwPNL->topLevelItem(r)->text(0).trimmed() == text ||
                window->LvwPNL->topLevelItem(r)->text(2).trimmed() == text)
                return r;
        return -1;
    }
    // The table name is put into the statement text because a placeholder can stand for a value
    // but not for a table. The run number is bound.
    int rowsOf(const char* table, qint32 runId) {
        return core::GetScalar(db::cnWork,
                               QString("Select count(*) from %1 where PLStdId = ?").arg(table),
                               {runId})
            .toInt();
    }

    // Owns the windows opened through the registry. The screens a test makes itself are not in
    // here.
    std::vector<std::unique_ptr<QWidget>> kept;
    // A QPointer turns null when its screen is destroyed elsewhere, for instance after being
    // closed, so TearDown cannot delete it twice.
    QPointer<RptPNL> pnl;
    QPointer<RptBS> bs;
};

TEST_F(FinalAccountsScreens, ProfitAndLossOnScreen) {
    openPNL()->cmdOk->click();
    EXPECT_FALSE(pnl->cmdOk->isEnabled());
    // The closing stock typed into the box must have reached the store through "&Ok", as nothing
    // else in this test writes it.
    const auto stored = accounts::final_accounts::ReadStockValues(company.newId, company.oldId);
    EXPECT_DOUBLE_EQ(stored.closing, 4000);
    FrmPNL* window = list<FrmPNL>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Profit & Loss Amount");
    EXPECT_EQ(window->lblHdng->text(), "  Profit & Loss Amount   From 01/04/2024  To 31/03/2025  ");
    EXPECT_EQ(Row(window, 1),
              QStringList({"Direct Expenses", "500.00 Dr", "Sales Accounts", "14000.00 Cr"}));
    EXPECT_EQ(Row(window, 3), QStringList({"Gross Profit", "5500.00", " ", " "}));
    // Both sides of the trading part balance: sales of 14000 and closing stock of 4000 make 18000
    // on the right, and the gross profit of 5500 fills the left side up to the same sum.
    EXPECT_EQ(Row(window, 4), QStringList({" ", "18000.00", " ", "18000.00"}));
    // The gross profit changes sides here. It closed the upper part on the left at row 3 and opens
    // the lower part on the right; 5500 less 1500 of expenses leaves the net profit of 4000.
    EXPECT_EQ(Row(window, 6), QStringList({" ", " ", "Gross Profit", "5500.00"}));
    EXPECT_EQ(Row(window, 8), QStringList({"Net Profit", "4000.00", " ", " "}));
    EXPECT_EQ(Row(window, 9), QStringList({" ", "5500.00", " ", "5500.00"}));
}

TEST_F(FinalAccountsScreens, WithDetailTheSalesReturnsShowAsADebit) {
    openPNL("4000", true)->cmdOk->click();
    FrmPNL* window = list<FrmPNL>();
    ASSERT_NE(window, nullptr);
    const int row = RowOf(window, "Sales Returns");
    ASSERT_GE(row, 0);
    // The four leading spaces mark a detail line. Row returns the cell untrimmed, while RowOf
    // found it by its trimmed text.
    EXPECT_EQ(Row(window, row)[2], "    Sales Returns");
    EXPECT_EQ(Row(window, row)[3], "1000.00 Dr");
}

// A group on one side and an account on the other are both offered; the
// group opens its accounts, the account its months; a stock line offers
// nothing; Esc hides the pick list, a second Esc closes the window.
TEST_F(FinalAccountsScreens, ThePickListOpensTheDrillDown) {
    openPNL("4000", true)->cmdOk->click();
    // Held weakly because the last key press closes the window and may destroy it.
    QPointer<FrmPNL> window = list<FrmPNL>();
    ASSERT_TRUE(window);
    testing_support::PressOnRow(window->LvwPNL, Qt::Key_Return, RowOf(window, "Closing stock"));
    EXPECT_FALSE(window->lstAct->isVisible());
    testing_support::PressOnRow(window->LvwPNL, Qt::Key_Return, RowOf(window, "Sales Returns"));
    ASSERT_TRUE(window->lstAct->isVisible());
    // One list row carries a left and a right entry, so a single key press offers two names, the
    // left one first.
    ASSERT_EQ(window->lstAct->count(), 2);
    EXPECT_EQ(window->lstAct->item(0)->text(), "Freight Inward");
    EXPECT_EQ(window->lstAct->item(1)->text(), "Sales Returns");
    // Index 1 picks the entry from the right side of the row.
    window->lstAct->setCurrentRow(1);
    QTest::keyClick(window->lstAct, Qt::Key_Return);
    EXPECT_EQ(testing_support::NewestDrillDownBoxes(), "YER|6|37");

    testing_support::PressOnRow(window->LvwPNL, Qt::Key_Return, RowOf(window, "Direct Expenses"));
    window->lstAct->setCurrentRow(0);
    QTest::keyClick(window->lstAct, Qt::Key_Return);
    EXPECT_EQ(testing_support::NewestDrillDownBoxes(), "ACT|9|");
    // Two drill-downs for two picks also shows that the key press on the closing stock line opened
    // none.
    EXPECT_EQ(testing_support::DrillDownsOpened(), 2);

    QTest::keyClick(window->lstAct, Qt::Key_Escape);
    EXPECT_FALSE(window->lstAct->isVisible());
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window->LvwPNL, Qt::Key_Escape);
    // The pointer is tested first, so the check holds whether closing hid the window or destroyed
    // it.
    EXPECT_FALSE(window && window->isVisible());
}

TEST_F(FinalAccountsScreens, TheDatesAreChecked) {
    openPNL();
    BoxRecorder boxes;
    // The answer is lined up before the click, since the box comes up while the click is still
    // being handled.
    boxes.answer(platform::vbOK);
    // From is one day after To, the smallest gap that must be refused. The refusal comes before
    // the build: the run number stays 0 and "&Ok" stays enabled.
    pnl->DTPFrDt->setDate({2024, 6, 2});
    pnl->DTPToDt->setDate({2024, 6, 1});
    pnl->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "From Date can not be greater than To Date");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(pnl->lngPLStdId(), 0);
    EXPECT_TRUE(pnl->cmdOk->isEnabled());

    boxes.answer(platform::vbOK);
    // A start before the financial year is corrected, not refused. From moves from 1 January to 1
    // April 2024, which equals To, so this also shows that a period of one day is accepted and the
    // run goes on.
    pnl->DTPFrDt->setDate({2024, 1, 1});
    pnl->DTPToDt->setDate({2024, 4, 1});
    pnl->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt,
              "Date is ealier than the selected financial year. 01-04-2024 will be assigned.");
    EXPECT_EQ(pnl->DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_GT(pnl->lngPLStdId(), 0);
    EXPECT_FALSE(pnl->cmdOk->isEnabled());
}

// An empty file name stops after the build with "&Ok" enabled; the next
// "&Ok" replaces the run and writes the text print into the file.
TEST_F(FinalAccountsScreens, TheFileDestination) {
    openPNL()->optFile->setChecked(true);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    pnl->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(pnl->cmdOk->isEnabled());
    // The run already exists although the file name was refused, because the name is checked after
    // the build. Its number is therefore usable for counting the four rows.
    const qint32 first = pnl->lngPLStdId();
    EXPECT_EQ(rowsOf("PLStd", first), 4);
    pnl->txtFileName->setText("pnl.txt");
    pnl->cmdOk->click();
    EXPECT_FALSE(pnl->cmdOk->isEnabled());
    // Counts the runs in the whole table, not the rows of one run, so a first run left behind
    // beside its replacement would give 2.
    EXPECT_EQ(core::GetScalar(db::cnWork, "Select count(distinct PLStdId) from PLStd").toInt(), 1);
    // A bare file name is taken relative to the program folder, not to the current directory.
    QFile file(QDir(platform::files::programFolder()).filePath("pnl.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains("Net Profit"));
}

TEST_F(FinalAccountsScreens, TheStockBoxesTakeDigitsPointsAndSlashes) {
    openPNL();
    pnl->TxtOpStk->clear();
    // The letters and the minus are dropped, while digits, point and slash stay: "12a.5/x-"
    // becomes "12.5/". The box thus accepts texts that are not numbers, and it is left to "&Ok" to
    // refuse them.
    QTest::keyClicks(pnl->TxtOpStk, "12a.5/x-");
    EXPECT_EQ(pnl->TxtOpStk->text(), "12.5/");
}

// A stock value typed or pasted is read whole before anything is stored or
// built: a text the reader refuses shows its box with the focus in its box,
// nothing stored and no run; a figure taken is stored as read and the list
// shows the net profit it makes in plain digits.
TEST_F(FinalAccountsScreens, TheStockValuesAreReadWholeTypedOrPasted) {
    using testing_support::NotANumberBox;
    using testing_support::TooLargeBox;
    // Gives each case a new screen and an empty kept, so that list() finds the window of this run.
    // The box is cleared because openPNL leaves "0" in it, which would otherwise stand before the
    // entered text.
    const auto enter = [this](const QString& text, bool pasted) {
        delete pnl.data();
        kept.clear();  // the list window of the last run
        openPNL("0");
        pnl->TxtClStk->clear();
        if (pasted)
            testing_support::PasteInto(pnl->TxtClStk, text);
        else  // key by key: a line break is no key typed into a box
            QTest::keyClicks(pnl->TxtClStk, QString(text).remove('\n'));
    };
    // Reads the figure back from the store instead of the box, so it shows what "&Ok" saved.
    const auto stored = [this] {
        return accounts::final_accounts::ReadStockValues(company.newId, company.oldId).closing;
    };
    // Two points, a slash and a lone point are not numbers. The last two are numbers but too
    // large; 100000000000 is just 1 above 99999999999, which the next table expects to be taken,
    // so the limit is tested from both sides.
    const struct {
        const char* text;
        QString box;
    } refused[] = {
        {"4.000.50", NotANumberBox("4.000.50")},
        {"1/2", NotANumberBox("1/2")},
        {".", NotANumberBox(".")},
        {"99999999999999999999", TooLargeBox("99999999999999999999")},
        {"100000000000", TooLargeBox("100000000000")},
    };
    for (const bool pasted : {false, true})
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(c.text) + (pasted ? " pasted" : " typed"));
            enter(c.text, pasted);
            // The text must have arrived whole. Otherwise the refusal below would concern a
            // shortened text and not the one in the table.
            ASSERT_EQ(pnl->TxtClStk->text(), c.text);
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            pnl->cmdOk->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, c.box);
            EXPECT_EQ(pnl->focusWidget(), pnl->TxtClStk);
            EXPECT_EQ(pnl->lngPLStdId(), 0);
            // This count of 0 depends on the order of the loops: the refused texts run before a
            // figure has been stored. Moved below the accepted figures, the check would fail.
            EXPECT_EQ(core::GetScalar(db::cnSet, "Select count(*) from StkSet").toInt(), 0);
        }
    // With opening stock 0 the books make a net profit equal to the closing stock, as 4000 gives
    // 4000 in the first test. The expected profit is therefore the entered figure with two
    // decimals and no exponent.
    const struct {
        const char* text;
        double figure;
        const char* netProfit;
    } taken[] = {{"4000.50", 4000.5, "4000.50"}, {"99999999999", 99999999999, "99999999999.00"}};
    for (const bool pasted : {false, true})
        for (const auto& c : taken) {
            SCOPED_TRACE(std::string(c.text) + (pasted ? " pasted" : " typed"));
            enter(c.text, pasted);
            BoxRecorder noBoxes;
            pnl->cmdOk->click();
            EXPECT_DOUBLE_EQ(stored(), c.figure);
            FrmPNL* window = list<FrmPNL>();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(Row(window, RowOf(window, "Net Profit")),
                      QStringList({"Net Profit", c.netProfit, " ", " "}));
        }
    // Of the shared texts, the keys let digits, points and slashes into the
    // box, and a paste only a text of them: what the box then shows is run
    // with, or, past the largest figure, refused.
    for (const bool pasted : {false, true})
        for (const QString& text : testing_support::FigureTexts()) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            enter(text, pasted);
            const QString shown = pnl->TxtClStk->text();
            ASSERT_TRUE(QRegularExpression("^[0-9]*\\.?[0-9]*$").match(shown).hasMatch());
            BoxRecorder boxes;
            // These two texts pass the key filter but lie above the largest figure, so they must
            // end in the box and without a run. The others go on to be stored.
            if (shown == "99999999999999999999" || shown == "100000000000") {
                boxes.answer(platform::vbOK);
                pnl->cmdOk->click();
                EXPECT_EQ(boxes.last().prompt, TooLargeBox(shown));
                EXPECT_EQ(pnl->lngPLStdId(), 0);
                continue;
            }
            pnl->cmdOk->click();
            EXPECT_DOUBLE_EQ(stored(), shown.toDouble());
        }
    // The balance sheet reads its boxes alike, and its template gets the
    // net profit in plain digits.
    openBS()->optPrinter->setChecked(true);
    bs->optWinMode->setChecked(true);
    {
        // The inner block ends this recorder before the successful run that follows.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        bs->TxtClStk->setText("99999999999999999999");
        bs->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, TooLargeBox("99999999999999999999"));
        EXPECT_EQ(bs->focusWidget(), bs->TxtClStk);
    }
    // The same screen is used again after the refusal, so a refused text must not block a
    // corrected one.
    bs->TxtClStk->setText("99999999999");
    const auto sheets = testing_support::ReportRunsOf([&] { bs->cmdOk->click(); });
    ASSERT_EQ(sheets.size(), 1);
    // The figure has eleven digits, enough for a general number format of six digits to turn it
    // into 1e+11. The template has to receive it written out.
    EXPECT_EQ(sheets[0].run.formulas.value(4), "CurDiff = 99999999999");
}

TEST_F(FinalAccountsScreens, TheTextPrintGoesToThePrintFolderAndAFailedCopyIsTold) {
    QString printed;
    // Stands in for the printer. The file is read inside the callback, while the hand-over is
    // going on; if it cannot be opened, printed stays empty and the contains checks at the end
    // fail.
    platform::setPrinterHandOver([&](const platform::PrinterHandOver& handOver) {
        QFile file(handOver.filePath);
        if (file.open(QIODevice::ReadOnly)) printed = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(handOver.filePath.endsWith("/PNL.txt"));
        // Reporting an unknown printer makes the screen show its "Invalid Printer Name." box, so
        // one run covers both the printed text and the failure message.
        return platform::HandOverResult{platform::kPrinterUnknown, "unknown"};
    });
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The printer choice alone gives the text print. Together with optWinMode, as in the next
    // test, it gives the report template instead.
    openPNL()->optPrinter->setChecked(true);
    pnl->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Invalid Printer Name.");
    EXPECT_TRUE(printed.contains("  Profit & Loss Amount   From 01/04/2024  To 31/03/2025"));
    EXPECT_TRUE(printed.contains("Gross Profit"));
}

TEST_F(FinalAccountsScreens, WindowModeHandsTheTemplatesTheirRun) {
    openPNL()->optPrinter->setChecked(true);
    pnl->optWinMode->setChecked(true);
    // Collects the reports started during the click, so the click has to happen inside the lambda.
    const auto runs = testing_support::ReportRunsOf([&] { pnl->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    const auto& run = runs[0].run;
    EXPECT_TRUE(run.templatePath.endsWith("/RptPNL.rpt"));
    // The formula ties both tables to the run number of this screen. Without it, rows of another
    // run in the same work database would get into the report.
    EXPECT_EQ(run.selectionFormula,
              QString("{PLStd.PLStdId} = %1 And {PLStd.PLStdId} = {PLStdDiff.PLStdId}")
                  .arg(pnl->lngPLStdId()));
    EXPECT_EQ(run.dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_EQ(run.dataFiles.value(1), core::ctx().strWorkDb);
    ASSERT_EQ(run.formulas.size(), 4);
    EXPECT_EQ(run.formulas[3], "OnDate = 'From 01/04/2024  To 31/03/2025'");
    // Four report rows correspond to the four PLStd rows of a run. The list window shows more
    // lines than that because it adds the profit and total lines.
    EXPECT_EQ(runs[0].rendered.rows.size(), 4);

    openBS()->optPrinter->setChecked(true);
    bs->optWinMode->setChecked(true);
    const auto sheets = testing_support::ReportRunsOf([&] { bs->cmdOk->click(); });
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].error.ok()) << sheets[0].error.description.toStdString();
    EXPECT_TRUE(sheets[0].run.templatePath.endsWith("/RptBS.rpt"));
    ASSERT_EQ(sheets[0].run.formulas.size(), 5);
    // The balance sheet carries a single date where the profit and loss carries a period. Its
    // fifth formula hands over the net profit without decimals, while the screen's own box shows
    // 4000.00.
    EXPECT_EQ(sheets[0].run.formulas[3], "OnDate = '31/03/2025'");
    EXPECT_EQ(sheets[0].run.formulas[4], "CurDiff = 4000");
    EXPECT_EQ(sheets[0].rendered.rows.size(), 9);
}

TEST_F(FinalAccountsScreens, BalanceSheetOnScreen) {
    openBS()->cmdOk->click();
    // The balance sheet works out the net profit itself; no profit and loss screen has been opened
    // in this test.
    EXPECT_EQ(bs->txtHidPNL->text(), "4000.00");
    EXPECT_FALSE(bs->cmdOk->isEnabled());
    FrmBS* window = list<FrmBS>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblHdng->text(), "  Balance Sheet As On 31/03/2025  ");
    EXPECT_EQ(Row(window, 0),
              QStringList({"Capital Account", "54000.00 Cr", "Cash-in-hand", "53000.00 Dr"}));
    // The partner's balance is part of the text and the amount cell beside it is blank.
    EXPECT_EQ(Row(window, 2), QStringList({"    Balance = 30000.00 Cr", " ", " ", " "}));
    EXPECT_EQ(Row(window, 9), QStringList({" ", "59000.00", " ", "59000.00"}));
    // A partner's memo line offers the partner's account.
    testing_support::PressOnRow(window->LvwPNL, Qt::Key_Return, 2);
    // One entry and not two, because the right side of this row is blank.
    ASSERT_EQ(window->lstAct->count(), 1);
    EXPECT_EQ(window->lstAct->item(0)->text(), "Asha");
}

// Closing a screen deletes its run from both tables; the other screen's
// run stays.
TEST_F(FinalAccountsScreens, ClosingAScreenDeletesItsRunOnly) {
    openPNL()->cmdOk->click();
    openBS()->cmdOk->click();
    // Both numbers are read while the screens exist, since bs may be null once the screen is
    // closed and deleted.
    const qint32 pnlRun = pnl->lngPLStdId(), bsRun = bs->lngPLStdId();
    ASSERT_NE(pnlRun, bsRun);
    bs->close();
    // A deletion posted by closing waits for the event loop, which is not running inside the test.
    // Handling it here makes the screen's clean-up happen before the rows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rowsOf("PLStd", bsRun), 0);
    EXPECT_EQ(rowsOf("PLStdDiff", bsRun), 0);
    EXPECT_EQ(rowsOf("PLStd", pnlRun), 4);
    EXPECT_EQ(rowsOf("PLStdDiff", pnlRun), 2);
}

TEST_F(FinalAccountsScreens, TheStoredStockValuesAreShownAtOpening) {
    ASSERT_TRUE(
        accounts::final_accounts::StoreStockValues(company.newId, company.oldId, {125.5, 4000}));
    // Made directly and not through openPNL, which would write over the two boxes under test.
    pnl = new RptPNL;
    EXPECT_EQ(pnl->TxtOpStk->text(), "125.50");
    EXPECT_EQ(pnl->TxtClStk->text(), "4000.00");
    // After this opening entry the balance sheet shows 300.00 as opening stock in place of the
    // stored 125.50, while the closing stock still comes from the store.
    opening(14, 19, 300);
    bs = new RptBS;
    EXPECT_EQ(bs->TxtOpStk->text(), "300.00");
    EXPECT_EQ(bs->TxtClStk->text(), "4000.00");
}

// A stock value the screen shows (stored, or worked out below zero when
// more was sold than bought, or past the largest figure typed) is run with
// as it stands, not refused as if typed; a box the user then changes is
// read whole.
TEST_F(FinalAccountsScreens, TheShownStockValuesRunUnchanged) {
    // The first pair is negative, though a minus cannot be typed into the box. In the second, 1e15
    // is far above the 99999999999 accepted from typing.
    const struct { double opening, closing; } stored[] = {{-1500.25, -500}, {0, 1e15}};
    for (const auto& c : stored) {
        SCOPED_TRACE(c.closing);
        ASSERT_TRUE(accounts::final_accounts::StoreStockValues(company.newId, company.oldId,
                                                               {c.opening, c.closing}));
        delete pnl.data();
        kept.clear();
        pnl = new RptPNL;
        pnl->show();
        // Having the focus without a change must not count as typing, or the shown value would be
        // read and refused.
        pnl->TxtClStk->setFocus();
        BoxRecorder boxes;
        pnl->cmdOk->click();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        EXPECT_NE(pnl->lngPLStdId(), 0);
        // This local kept hides the fixture's list of windows until the end of the loop body, so
        // the windows are cleared above it.
        const auto kept = accounts::final_accounts::ReadStockValues(company.newId, company.oldId);
        EXPECT_DOUBLE_EQ(kept.opening, c.opening);
        EXPECT_DOUBLE_EQ(kept.closing, c.closing);
    }
    delete pnl.data();
    pnl = new RptPNL;
    pnl->show();
    // Selecting the shown text makes the paste replace it; otherwise the digits would be added to
    // the stored figure.
    pnl->TxtClStk->selectAll();
    testing_support::PasteInto(pnl->TxtClStk, "99999999999999999999");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    pnl->cmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, testing_support::TooLargeBox("99999999999999999999"));
    EXPECT_EQ(pnl->focusWidget(), pnl->TxtClStk);

    opening(14, 19, -300);
    // The shares are set by hand because openBS would also overwrite the stock boxes, and the
    // shown -300.00 has to stay untouched.
    setShare(AccountsFixture::kAsha, 60);
    setShare(AccountsFixture::kBharat, 40);
    bs = new RptBS;
    bs->show();
    bs->optPrinter->setChecked(true);
    bs->optWinMode->setChecked(true);
    EXPECT_EQ(bs->TxtOpStk->text(), "-300.00");
    BoxRecorder none;
    const auto sheets = testing_support::ReportRunsOf([&] { bs->cmdOk->click(); });
    EXPECT_TRUE(none.boxes().isEmpty()) << none.last().prompt.toStdString();
    EXPECT_EQ(sheets.size(), 1);
}

// "C&alculate Stock Values" fills both boxes with the valuation's figures
// and stores nothing. A period has one closing stock: on the same books both
// final accounts value it at the landed rate, and "&Ok" on each then shows
// one net profit.
class CalculatedStock : public ::testing::Test {
  protected:
    // Today is not set here. The test does so once the year is built and its last day is known.
    void SetUp() override {
        accounts::final_accounts::RegisterScreens();
        testing_support::OpenScreensInto(&kept);
    }
    void TearDown() override {
        core::SetScreenOpener({});
        kept.clear();
        core::SetTodayForTests({});
    }
    // The amount of the profit and loss list window's net profit or loss
    // line, a loss negative.
    double NetResult() {
        // Searches both name columns and takes the amount from the column to the right of the
        // match. A loss is listed as a positive amount under its own name, so a "Net Loss" of
        // 250.00 comes back as -250.
        for (const auto& w : kept) {
            auto* window = qobject_cast<FrmPNL*>(w.get());
            if (!window) continue;
            const QTreeWidget* lines = window->LvwPNL;
            for (int r = 0; r < lines->topLevelItemCount(); ++r) {
                const QTreeWidgetItem* line = lines->topLevelItem(r);
                for (int c : {0, 2}) {
                    const QString text = line->text(c).trimmed();
                    const double amount = platform::vb::Val(line->text(c + 1).trimmed());
                    if (text == "Net Profit") return amount;
                    if (text == "Net Loss") return -amount;
                }
            }
        }
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded and 0 returned, which the caller's check against "0.00" reports too.
        ADD_FAILURE() << "no profit and loss list window with a net line";
        return 0;
    }

    // Declared before kept and so destroyed after it: the folder outlasts the windows.
    testing_support::ProgramFolder folder;
    std::vector<std::unique_ptr<QWidget>> kept;
};

TEST_F(CalculatedStock, BothFinalAccountsValueTheStockAlikeAndShowOneProfit) {
    const testing_support::BuiltYear year =
        testing_support::YearFixture::build(testing_support::YearSizes::small());
    ASSERT_TRUE(year.ok) << year.error.toStdString();
    ASSERT_TRUE(testing_support::YearFixture::select(year));
    ASSERT_TRUE(CompanyFixture::openWorkingYear(year.newId, year.oldId));
    core::SetTodayForTests(year.yearEnd);
    // Freight loaded on the purchases sets their landed rates 5 % above
    // their rates.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update SPDet set LandRate = Rate * 1.05 where SPId in (Select SPId "
                         "from SP where DocId = 134)"));
    const QString mst = db::cnMst, yr = db::cnYear;
    const QDate mid = year.yearStart.addMonths(6);
    // The expected figures come straight from the valuation and are formatted as the boxes show
    // them, so they can be compared as text. Opening is taken at the start of the year and closing
    // at its middle.
    const QString opening = core::FmtAmt(
        core::GetStkValue(mst, yr, year.yearStart, core::StkValLandedRate, 0, "OP", {}));
    const QString closing =
        core::FmtAmt(core::GetStkValue(mst, yr, mid, core::StkValLandedRate, 0, "CL", {}));
    ASSERT_NE(closing,
              core::FmtAmt(core::GetStkValue(mst, yr, mid, core::StkValLastPurchase, 0, "CL", {})))
        << "the books must tell the landed rate from the last purchase rate";
    RptPNL pnl;
    pnl.DTPToDt->setDate(mid);
    pnl.cmdCal->click();
    EXPECT_EQ(pnl.TxtOpStk->text(), opening);
    EXPECT_EQ(pnl.TxtClStk->text(), closing);
    RptBS bs;
    // The balance sheet's closing date is in DTPFrDt, whereas the profit and loss screen has it in
    // DTPToDt. Both get the same day, so the closing stocks must agree.
    bs.DTPFrDt->setDate(mid);
    bs.cmdCal->click();
    EXPECT_EQ(bs.TxtOpStk->text(), opening);
    EXPECT_EQ(bs.TxtClStk->text(), closing);
    EXPECT_NE(closing, "0.00");
    // Has to stand before the first "&Ok", which stores the values. Up to here the stock was only
    // calculated, on both screens.
    EXPECT_EQ(core::GetScalar(db::cnSet, "Select count(*) from StkSet").toInt(), 0);

    pnl.cmdOk->click();
    // Formatted the same way as the balance sheet's box, so that the two profits are compared as
    // text to the last decimal.
    const QString profit = core::FmtAmt(NetResult());
    EXPECT_NE(profit, "0.00");
    bs.cmdOk->click();
    EXPECT_EQ(bs.txtHidPNL->text(), profit);
    EXPECT_EQ(core::GetScalar(db::cnSet, "Select Prof from StkSet").toString(), profit);
}

}  // namespace
}  // namespace final_accounts_testing
