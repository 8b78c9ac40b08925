// The ledger screen on the accounts fixture company: finding the account,
// the checks of "&Ok", the run it keeps in the work table, the list window
// with its drill-down, and the hand-over to the report template.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include "accounts/ledgers/frmLedger.h"
#include "accounts/ledgers/register_screens.h"
#include "accounts/ledgers/rptLedger.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "platform/ui/tags.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"
#include "support/key_walk.h"
#include "support/program_folder.h"
#include "support/screen_fit.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

namespace db = platform::db;
using accounts::ledgers::frmLedger;
using accounts::ledgers::rptLedger;
using ledger_test_support::OpenedDocuments;
using testing_support::AccountsFixture;
using testing_support::BoxRecorder;
using testing_support::KeyWalk;
using testing_support::WalkByEnterToAButton;

// Tests that drive the shown ledger screen as a user does: an account is chosen by code or name,
// "&Ok" checks the boxes, writes a run of rows to ActLedg in the work database and passes it to
// the list window or the report template. The list window is reached through
// frmLedger::Instance(), and its absence is the sign that a check stopped the run. Database counts
// tell whether a run was made, replaced or removed.
class LedgerScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseLedgerScreens();
        screen = new rptLedger;
        screen->show();
    }
    void TearDown() override {
        // A test may have closed the screen already; the QPointer is then null and the delete does
        // nothing. The same goes for the list window, which exists only after a run to the screen.
        delete screen;
        delete frmLedger::Instance();
        core::SetScreenOpener({});
        core::SetTodayForTests({});
    }

    // A failed assertion in here leaves only this helper, and the test goes on with no account
    // chosen.
    void chooseByCode(const QString& code) {
        screen->txtActCode->setText(code);
        ASSERT_TRUE(screen->txtActCode_Validate());
    }
    // Counts the rows of one run; several runs can share the table, told apart by ActLedgId. To
    // see that no run was made at all, use allRows.
    int rowsOfRun(qint32 runId) {
        return core::GetScalar(db::cnWork, "Select count(*) from ActLedg where ActLedgId = ?",
                               {runId})
            .toInt();
    }
    int allRows() { return core::GetScalar(db::cnWork, "Select count(*) from ActLedg").toInt(); }
    QTreeWidgetItem* lineOf(const QString& particulars, int column = 3) {
        // Particulars stand in column 3, but the labels of the two total lines stand in column 4,
        // so those need the column given. Without a match the result is null, which callers must
        // check before use.
        const QList<QTreeWidgetItem*> found =
            frmLedger::Instance()->lvwLedger->findItems(particulars, Qt::MatchExactly, column);
        return found.isEmpty() ? nullptr : found.first();
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QPointer<rptLedger> screen;
};

TEST_F(LedgerScreen, CashOnScreenListsTheRunWithItsHeadingTotalsAndLastBalance) {
    // The blanks and the small letters are meant: the look-up has to trim the code and ignore its
    // case.
    chooseByCode(" cash ");
    EXPECT_EQ(screen->cmbActName->currentText(), "Cash");
    EXPECT_EQ(screen->ChosenActId(), AccountsFixture::kCash);
    screen->cmdOk->click();
    frmLedger* list = frmLedger::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(core::ctx().intDocId, 1);
    EXPECT_EQ(list->lblHdng->text(), "  Ledger of Cash  From : 01-04-2024  To : 31-03-2025  ");
    QTreeWidget* lvw = list->lvwLedger;
    // Nine lines are the opening row, six postings and the two totals, which are lines of the list
    // but not rows of the run.
    ASSERT_EQ(lvw->topLevelItemCount(), 9);
    EXPECT_EQ(lvw->topLevelItem(0)->text(3), "Opening Balance");
    EXPECT_EQ(lvw->topLevelItem(0)->text(5), "50000");
    EXPECT_EQ(lvw->topLevelItem(0)->text(7), " ");
    EXPECT_EQ(lvw->topLevelItem(1)->text(0), "12/04/2024");
    EXPECT_EQ(lvw->topLevelItem(1)->text(7), "49500Dr");
    // The last posting carries the closing balance: 50000 + 13000 - 10000 = 53000Dr. The grand
    // total below adds the opening 50000 to the debit side alone.
    EXPECT_EQ(lvw->topLevelItem(6)->text(7), "53000Dr");
    QTreeWidgetItem* period = lvw->topLevelItem(7);
    EXPECT_EQ(period->text(4), "Period Total");
    EXPECT_EQ(period->text(5), "13000");
    EXPECT_EQ(period->text(6), "10000");
    EXPECT_TRUE(period->font(4).bold());
    QTreeWidgetItem* grand = lvw->topLevelItem(8);
    EXPECT_EQ(grand->text(4), "Grand Total");
    EXPECT_EQ(grand->text(5), "63000");
    EXPECT_EQ(grand->text(6), "10000");

    // "&Screen" again brings the open window forward with its rows.
    screen->cmdOk->click();
    EXPECT_EQ(frmLedger::Instance(), list);
    // The count stays at nine, so the list was emptied before it was filled again; rows added to
    // the old ones would give eighteen.
    EXPECT_EQ(lvw->topLevelItemCount(), 9);
}

// The account's code typed and Tab: the name list drops open. The first
// click on "&Ok" closes the list and runs the report, as a click does when
// no list is open.
TEST_F(LedgerScreen, TheFirstClickOnOkRunsTheReportWhileTheNameListIsOpen) {
    // Keyboard focus works only in an active window, and it is the loss of focus on Tab that
    // validates the code.
    QApplication::setActiveWindow(screen);
    screen->txtActCode->setFocus();
    QTest::keyClicks(screen->txtActCode, "cash");
    QTest::keyClick(screen->txtActCode, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    // The account has to be chosen by now, so that the click below has just two things left to do:
    // close the list and run the report.
    ASSERT_EQ(screen->ChosenActId(), AccountsFixture::kCash);
    // The press goes to the open list (it holds the mouse), the release to
    // the window under it.
    const QPoint ok = screen->cmdOk->mapToGlobal(screen->cmdOk->rect().center());
    QTest::mousePress(list->windowHandle(), Qt::LeftButton, {}, list->mapFromGlobal(ok));
    QTest::mouseRelease(screen->windowHandle(), Qt::LeftButton, {}, screen->mapFromGlobal(ok));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(frmLedger::Instance(), nullptr);
    EXPECT_EQ(frmLedger::Instance()->lblHdng->text(),
              "  Ledger of Cash  From : 01-04-2024  To : 31-03-2025  ");
}

// Enter from the first date walks the screen's boxes, the account and its
// choices after the destination, and ends on "&Ok", which stands before
// them in tab order, instead of going round to the first date again; no
// press opens a window.
TEST_F(LedgerScreen, EnterFromTheFirstDateWalksTheBoxesAndEndsOnOk) {
    // No account is chosen before this walk, so Enter has to pass the empty code and name boxes
    // without a message stopping it.
    QApplication::setActiveWindow(screen);
    screen->DTPFrDt->setFocus();
    const BoxRecorder noBox;
    const KeyWalk walk = WalkByEnterToAButton(12);
    const QStringList path = walk.names();
    EXPECT_EQ(path.last(), "cmdOk") << path.join(" > ").toStdString();
    // One visit to the first date means the walk did not go round. The boxes checked below may
    // come in any order; only the end of the path is fixed.
    EXPECT_EQ(path.count("DTPFrDt"), 1) << path.join(" > ").toStdString();
    for (const char* box : {"DTPToDt", "txtActCode", "cmbActName", "chkInt", "chkActFilt"})
        EXPECT_TRUE(path.contains(box)) << box << ": " << path.join(" > ").toStdString();
    EXPECT_EQ(walk.windowsOpened, QStringList());
    EXPECT_EQ(frmLedger::Instance(), nullptr);
}

// At its opening size the list shows every column whole, the dates
// included, and no column stands outside the window, also in a font larger
// than the offscreen default (as a desktop's is).
TEST_F(LedgerScreen, TheListShowsEveryColumnWholeAtItsOpeningSize) {
    const QFont usual = QApplication::font();
    QFont larger = usual;
    larger.setPointSizeF(usual.pointSizeF() * 1.25);
    // The font is changed before the list window is created, so that the window works out its
    // opening size with the larger letters.
    QApplication::setFont(larger);
    // The font belongs to the whole application. The guard puts it back also when an assertion
    // below leaves the test early.
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    chooseByCode("cash");
    screen->cmdOk->click();
    frmLedger* list = frmLedger::Instance();
    ASSERT_NE(list, nullptr);
    list->show();
    // Column positions and the viewport width are final only after the window is shown and its
    // layout events have run.
    QApplication::processEvents();
    QTreeWidget* lvw = list->lvwLedger;
    const int balance = 7;
    // Column 7, the balance, is the last one; when its right edge lies within the viewport, no
    // column sticks out on that side.
    EXPECT_LE(lvw->header()->sectionViewportPosition(balance) + lvw->columnWidth(balance),
              lvw->viewport()->width());
    EXPECT_EQ(testing_support::CutTreeTexts(list), QStringList());
}

TEST_F(LedgerScreen, ALineOpensTheDocumentBehindItAndTheOtherLinesNothing) {
    chooseByCode("CASH");
    screen->cmdOk->click();
    QTreeWidget* lvw = frmLedger::Instance()->lvwLedger;
    // Makes the line current and then calls the click handler directly, since the handler takes no
    // item and has to work from the selected line.
    const auto click = [&](QTreeWidgetItem* item) {
        ASSERT_NE(item, nullptr);
        lvw->setCurrentItem(item);
        frmLedger::Instance()->lvwLedger_Click();
    };
    click(lineOf("Mohan"));
    click(lineOf("Sales Account"));
    click(lineOf("Opening Balance"));
    click(lineOf("Grand Total", 4));
    // Four clicks and two documents: the opening row and the grand total have none behind them.
    // The recorded order is the order of the clicks.
    ASSERT_EQ(OpenedDocuments().size(), 2);
    EXPECT_EQ(OpenedDocuments()[0], qMakePair(QString("frmRecVchrWP"), company.mohanReceipt));
    EXPECT_EQ(OpenedDocuments()[1], qMakePair(QString("mnuSalCntrBill2"), company.cashBillDoc));

    // Enter on a line opens it too.
    lvw->setCurrentItem(lineOf("Mohan"));
    QTest::keyClick(lvw, Qt::Key_Return);
    ASSERT_EQ(OpenedDocuments().size(), 3);
    EXPECT_EQ(OpenedDocuments()[2].first, "frmRecVchrWP");
}

TEST_F(LedgerScreen, LookUpsTakeCodesAndNamesInAnyCaseAndAnApostrophe) {
    // The account is added after the screen was built, so the look-up must also find names that
    // were not there when it opened.
    const qint32 dsouza = company.addAccount("D'Souza", 4, "DSZ");
    // The apostrophe key types nothing into the code box.
    QTest::keyClicks(screen->txtActCode, "a'b");
    EXPECT_EQ(screen->txtActCode->text(), "ab");
    screen->txtActCode->clear();
    screen->cmbActName->setEditText("  d'souza ");
    ASSERT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->ChosenActId(), dsouza);
    EXPECT_EQ(screen->txtActCode->text(), "DSZ");

    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->txtActCode->setText("NOPE");
    EXPECT_FALSE(screen->txtActCode_Validate());
    screen->cmbActName->setEditText("Nobody");
    EXPECT_FALSE(screen->cmbActName_Validate());
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, "There is no Account with this code!");
    EXPECT_EQ(boxes.boxes()[0].title, "Validation message");
    EXPECT_EQ(boxes.boxes()[1].prompt, "There is no Account with this name!");
    // Both failed look-ups leave the earlier choice standing; what was typed into the boxes does
    // not change the chosen account until it is found.
    EXPECT_EQ(screen->ChosenActId(), dsouza);

    // Emptying the name drops the chosen account.
    screen->cmbActName->setEditText("");
    EXPECT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->ChosenActId(), 0);
    EXPECT_TRUE(screen->txtActCode->text().isEmpty());
}

TEST_F(LedgerScreen, ChecksOfOkShowTheirMessagesAndMakeNoRun) {
    chooseByCode("CASH");
    const struct {
        const char* rate;
        bool filter;
        bool dateOrder;
        const char* message;
    } cases[] = {
        {"0", false, true, "Please enter rate of interest."},
        {"", false, true, "Please enter rate of interest."},
        {"abc", false, true, "Please enter rate of interest."},
        {"0.5", true, true, "You had selected account filter. Please select account to filter."},
        {"12", false, false, "ToDate Should be Greater than From Date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        screen->chkInt->setChecked(true);
        screen->txtIntRate->setText(c.rate);
        screen->chkActFilt->setChecked(c.filter);
        screen->DTPFrDt->setDate(c.dateOrder ? QDate(2024, 4, 1) : QDate(2024, 6, 2));
        screen->DTPToDt->setDate(c.dateOrder ? QDate(2025, 3, 31) : QDate(2024, 6, 1));
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdOk->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.message);
        // The checks come before any writing, so the work table stays empty, and the list window
        // is not created either.
        EXPECT_EQ(allRows(), 0);
        EXPECT_EQ(frmLedger::Instance(), nullptr);
    }

    // Equal dates pass; a date before the year is fitted to its first day.
    screen->chkActFilt->setChecked(false);
    screen->chkInt->setChecked(false);
    screen->DTPFrDt->setDate(QDate(2024, 3, 1));
    screen->DTPToDt->setDate(QDate(2024, 4, 1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdOk->click();
    EXPECT_TRUE(
        boxes.last().prompt.startsWith("Date is ealier than the selected financial year. "));
    EXPECT_EQ(screen->DTPFrDt->date(), QDate(2024, 4, 1));
    // After the box the run is still made. The fitted period is the single day 01-04-2024, and the
    // one row is the opening balance.
    EXPECT_EQ(rowsOfRun(screen->lngActLedgId()), 1);
}

// The rate of interest typed or pasted is read whole: a text with a rate in
// front that is not wholly one shows the reader's box, a text with none
// asks for the rate, and neither makes a run; a text taken gives the
// interest of the figure it shows.
TEST_F(LedgerScreen, TheRateOfInterestIsReadWholeTypedOrPasted) {
    chooseByCode("CASH");
    screen->chkInt->setChecked(true);
    // Reads the run the screen holds at the time of the call, so the same lambda serves before and
    // after a new run.
    const auto interest = [this] {
        return core::GetScalar(db::cnWork, "Select sum(Interest) from ActLedg where ActLedgId = ?",
                               {screen->lngActLedgId()})
            .toDouble();
    };
    screen->txtIntRate->setText("12");
    screen->cmdOk->click();
    // The interest at 12 percent is the measure for the texts taken below; it must be above zero,
    // or every comparison with it would hold for a result of zero.
    const double at12 = interest();
    ASSERT_GT(at12, 0);
    std::vector<testing_support::FigureText> refused = testing_support::RefusedFigureTexts();
    refused.push_back(testing_support::NegativeFigureText());
    refused.push_back({"1,5", false, 0, testing_support::NotANumberBox("1,5")});
    // These texts count as no rate at all and get the screen's own message. The other refused
    // texts get the message that comes with them.
    const QStringList noRate = {"inf", "nan", "-5"};
    for (const bool pasted : {false, true})
        for (const testing_support::FigureText& t : refused) {
            SCOPED_TRACE(t.text.toStdString() + (pasted ? " pasted" : " typed"));
            testing_support::EnterIntoBox(screen->txtIntRate, t.text, pasted);
            // The id and the row count are noted before the click, because a refused rate must
            // leave the run made earlier as it was, not merely add none.
            const qint32 run = screen->lngActLedgId();
            const int rows = allRows();
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            screen->cmdOk->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt,
                      noRate.contains(t.text) ? "Please enter rate of interest." : t.box);
            EXPECT_EQ(screen->focusWidget(), screen->txtIntRate);
            EXPECT_EQ(screen->lngActLedgId(), run);
            EXPECT_EQ(allRows(), rows);
        }
    for (const bool pasted : {false, true})
        for (const testing_support::FigureText& t : testing_support::TakenFigureTexts()) {
            SCOPED_TRACE(t.text.toStdString() + (pasted ? " pasted" : " typed"));
            testing_support::EnterIntoBox(screen->txtIntRate, t.text, pasted);
            BoxRecorder noBoxes;
            screen->cmdOk->click();
            // Interest grows in proportion to the rate, so a text read as 6 must give half of the
            // interest at 12. The tolerance is relative to the amount, as the sums are
            // floating-point.
            EXPECT_NEAR(interest(), at12 * t.figure / 12, at12 * 1e-9);
        }
}

TEST_F(LedgerScreen, EachOkReplacesTheScreensRunAndClosingRemovesItOnly) {
    // A run of someone else with id 7. It has to survive both runs of this screen and its closing.
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into ActLedg (ActLedgId, SrNo) values (7, 1)"));
    chooseByCode("CASH");
    screen->optPreview->setChecked(true);
    QList<platform::reports::ReportRecord> runs;
    platform::reports::setReportWatcher(
        [&](const platform::reports::ReportRecord& record) { runs << record; });
    screen->cmdOk->click();
    const qint32 first = screen->lngActLedgId();
    screen->cmdOk->click();
    // The watcher writes into the local list and is global, so it is taken off as soon as both
    // runs are recorded.
    platform::reports::setReportWatcher({});
    const qint32 second = screen->lngActLedgId();
    // The second run may take the id of the first again. Then the seven rows are the new ones and
    // not fourteen; otherwise nothing of the first may be left.
    EXPECT_EQ(rowsOfRun(first), first == second ? 7 : 0);
    EXPECT_EQ(rowsOfRun(second), 7);
    EXPECT_EQ(rowsOfRun(7), 1);

    ASSERT_EQ(runs.size(), 2);
    const platform::reports::ReportRun& run = runs[1].run;
    EXPECT_TRUE(runs[1].error.ok()) << runs[1].error.description.toStdString();
    EXPECT_TRUE(run.templatePath.endsWith("/rptLedger.rpt"));
    EXPECT_EQ(run.dataFiles.value(0), core::ctx().strWorkDb);
    // The template reads a table that also holds run 7, so the formula has to limit it to this
    // screen's rows. The seven rendered rows show that it does.
    EXPECT_EQ(run.selectionFormula, QString("{ActLedg.ActLedgId} = %1").arg(second));
    ASSERT_EQ(run.formulas.size(), 7);
    EXPECT_EQ(run.formulas[0], "CompName = 'Asha Traders'");
    EXPECT_EQ(run.formulas[6], "RptTitle = 'Ledger of Cash from 01-Apr-2024 to 31-Mar-2025'");
    EXPECT_EQ(runs[1].rendered.rows.size(), 7);

    screen->close();
    // Closing only posts the deletion, and no event loop runs here to carry it out. The posted
    // deletion is delivered by hand, and with it goes the screen's run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(allRows(), 1);
}

}  // namespace
