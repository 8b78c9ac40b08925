// The cash-book and bank-book screens on the accounts fixture company: the
// accounts they offer and find, the checks of "&Ok", one run per opening,
// the cash-book list window with its breaks and drill-down, the bank book
// in the ledger list window, and the run removed on close.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "accounts/ledgers/frmLedger.h"
#include "accounts/ledgers/frmLedgerCash.h"
#include "accounts/ledgers/register_screens.h"
#include "accounts/ledgers/rptLedgerBank.h"
#include "accounts/ledgers/rptLedgerCash.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "login/main_menu.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

namespace db = platform::db;
using accounts::ledgers::frmLedger;
using accounts::ledgers::frmLedgerCash;
using accounts::ledgers::rptLedgerBank;
using accounts::ledgers::rptLedgerCash;
using ledger_test_support::OpenedDocuments;
using testing_support::AccountsFixture;
using testing_support::BoxRecorder;

// Opens the screens by name through the registry, as the program does, and follows a run from the
// checks of "&Ok" to the list window and to its removal from ActLedg. The screens can delete
// themselves on close, so the fixture watches them through QPointer and does not own them
// outright.
class BookScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        bank = company.addAccount("State Bank", 3, "SBI");
        // This date becomes today for the screens, which open with 15 September 2024 in their date
        // fields.
        ledger_test_support::UseAccountsYear(QDate(2024, 9, 15));
        // Starts from 0 so that the bank book test can see the value its run sets.
        core::ctx().intDocId = 0;
        // The screens must be registered before a test can open one by name.
        accounts::ledgers::RegisterScreens();
        ledger_test_support::OpenScreensThroughRegistry();
    }
    void TearDown() override {
        // A screen that was closed or deleted in the test has left its QPointer null, and deleting
        // null does nothing. The list windows are reached through Instance() and outlive the
        // screen that filled them, so they are deleted too, or the next test would find their old
        // lines.
        delete cash;
        delete bankScreen;
        delete frmLedgerCash::Instance();
        delete frmLedger::Instance();
        core::SetScreenOpener({});
        core::SetTodayForTests({});
    }
    // Keeps the opened screen in the member so that TearDown can delete it. The cast gives null if
    // the name opens nothing or a screen of another type, so a caller that doubts this checks the
    // result.
    rptLedgerCash* openCash() {
        cash = qobject_cast<rptLedgerCash*>(core::OpenScreenByName("rptLedgerCash"));
        return cash;
    }
    // The cash book of the whole year by month, on screen.
    frmLedgerCash* showMonthlyCash() {
        openCash();
        cash->txtActCode->setText("CASH");
        EXPECT_TRUE(cash->txtActCode_Validate());
        cash->DTPFrDt->setDate(AccountsFixture::kYearStart);
        cash->DTPToDt->setDate(AccountsFixture::kYearEnd);
        // The screen opens on daily balances, so the monthly choice has to be made before the
        // click.
        cash->optBal[1]->setChecked(true);
        cash->cmdOk->click();
        // The list window is a separate window from the screen that was clicked. It can be null if
        // no list was shown, so callers assert on it before they read its lines.
        return frmLedgerCash::Instance();
    }
    // Counts the rows of all runs together, so 0 shows both that a refused "&Ok" built nothing and
    // that a closed screen left nothing behind.
    int allRows() { return core::GetScalar(db::cnWork, "Select count(*) from ActLedg").toInt(); }
    // Picks the named columns of one line, so that a single comparison covers them and a failure
    // shows them side by side.
    static QStringList texts(QTreeWidgetItem* item, std::initializer_list<int> columns) {
        QStringList out;
        for (int c : columns) out << item->text(c);
        return out;
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    qint32 bank = 0;
    QPointer<rptLedgerCash> cash;
    QPointer<rptLedgerBank> bankScreen;
};

TEST_F(BookScreens, TheCashBookOpensWithDailyBalancesTodayAndOnlyCashAccounts) {
    ASSERT_NE(openCash(), nullptr);
    EXPECT_EQ(cash->windowTitle(), "Cash Ledger");
    EXPECT_TRUE(cash->optBal[0]->isChecked());
    EXPECT_EQ(cash->optBal[0]->objectName(), "optBal(0)");
    EXPECT_EQ(cash->optBal[1]->text(), "&Monthly");
    EXPECT_EQ(cash->DTPFrDt->date(), QDate(2024, 9, 15));
    EXPECT_EQ(cash->DTPToDt->date(), QDate(2024, 9, 15));
    EXPECT_TRUE(cash->optScreen->isChecked());
    EXPECT_TRUE(cash->optPreview->isHidden());
    // The fixture has more accounts, the bank among them, so a count of 1 shows that the list is
    // filtered and not merely short.
    ASSERT_EQ(cash->cmbActName->count(), 1);
    EXPECT_EQ(cash->cmbActName->itemText(0), "Cash");

    // The accounts named here exist in the company. They are refused because they are not cash
    // accounts, with the same message an unknown account would get on a cash screen.
    const struct {
        bool byCode;
        const char* text;
        const char* message;
    } cases[] = {{true, "RENT", "There is no Account with this code!"},
                 {true, "SBI", "There is no Account with this code!"},
                 {false, "Rent", "There is no Account with this name!"},
                 {false, "State Bank", "There is no Account with this name!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new recorder for each case keeps the count at one box per case. The answer is given
        // before the check is called, because the box comes up inside it.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        if (c.byCode) {
            cash->txtActCode->setText(c.text);
            EXPECT_FALSE(cash->txtActCode_Validate());
        } else {
            // Puts text into the edit field as typing would, without choosing an item of the list,
            // so the check has to look the name up.
            cash->cmbActName->setEditText(c.text);
            EXPECT_FALSE(cash->cmbActName_Validate());
        }
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
    // Spaces around the name and the case of its letters do not matter, and a name that is found
    // also fills in the code.
    cash->cmbActName->setEditText("  cASH ");
    EXPECT_TRUE(cash->cmbActName_Validate());
    EXPECT_EQ(cash->ChosenActId(), AccountsFixture::kCash);
    EXPECT_EQ(cash->txtActCode->text(), "CASH");
}

TEST_F(BookScreens, ChecksOfOkComeBeforeTheBuildAndOneRunIsMadePerOpening) {
    openCash();
    cash->txtActCode->setText("CASH");
    ASSERT_TRUE(cash->txtActCode_Validate());
    // Each case sets the dates, the destination and both page fields anew, so nothing left from
    // the case before decides the result. The table takes its radio buttons from the open screen
    // and so must be built after it.
    const struct {
        const char* name;
        QDate from, to;
        QRadioButton* destination;
        bool selectedPages;
        const char* page;
        const char* message;
    } cases[] = {
        {"dates",
         {2024, 6, 2},
         {2024, 6, 1},
         cash->optScreen,
         false,
         "",
         "ToDate Should be Greater than From Date"},
        {"page", {2024, 6, 1}, {2024, 6, 1}, cash->optPrinter, true, "", "Enter Page No."},
        {"page not a number",
         {2024, 6, 1},
         {2024, 6, 1},
         cash->optPrinter,
         true,
         "12abc",
         "\"12abc\" is not a number. Type the figure in digits, with a point before the paise."},
        {"page too large",
         {2024, 6, 1},
         {2024, 6, 1},
         cash->optPrinter,
         true,
         "1e20",
         "1e20 is too large. A figure can be at most 99999999999.99."},
        {"page below zero",
         {2024, 6, 1},
         {2024, 6, 1},
         cash->optPrinter,
         true,
         "-3",
         "\"-3\" is below zero. The figure here is 0 or more."},
        {"file",
         {2024, 6, 1},
         {2024, 6, 1},
         cash->optFile,
         false,
         "",
         "Please enter correct file name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cash->DTPFrDt->setDate(c.from);
        cash->DTPToDt->setDate(c.to);
        c.destination->setChecked(true);
        cash->chSelPg->setChecked(c.selectedPages);
        cash->txtPgNo->setText(c.page);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        cash->cmdOk->click();
        // A single box shows that the first failed check ends the attempt. The empty table shows
        // that nothing was built, and the button stays on so that the user can correct the entry
        // and try again.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(allRows(), 0);
        EXPECT_TRUE(cash->cmdOk->isEnabled());
    }

    // Equal dates outside the year pass as picked; "&Ok" then stays off.
    cash->chSelPg->setChecked(false);
    cash->optScreen->setChecked(true);
    cash->DTPFrDt->setDate(QDate(2023, 1, 5));
    cash->DTPToDt->setDate(QDate(2023, 1, 5));
    cash->cmdOk->click();
    // The dates are kept as picked and not moved into the accounts year.
    EXPECT_EQ(cash->DTPFrDt->date(), QDate(2023, 1, 5));
    EXPECT_GT(cash->lngActLedgId(), 0);
    // No posting falls on that day, so the run holds its opening row alone.
    EXPECT_EQ(allRows(), 1);
    EXPECT_FALSE(cash->cmdOk->isEnabled());

    // Closing the screen removes its run; the list window keeps its lines.
    frmLedgerCash* list = frmLedgerCash::Instance();
    ASSERT_NE(list, nullptr);
    // The count is taken before the screen closes, to show afterwards that the list window does
    // not depend on the rows in the table.
    const int lines = list->lvwLedger->topLevelItemCount();
    cash->close();
    // Closing only posts the deletion of the screen, and no event loop runs in the test. Without
    // this call the screen would still exist and its run would still be in the table.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cash.isNull());
    EXPECT_EQ(allRows(), 0);
    EXPECT_EQ(list->lvwLedger->topLevelItemCount(), lines);
    // The limit of one run holds for an opening and not for the program: a newly opened screen can
    // run again.
    EXPECT_TRUE(openCash()->cmdOk->isEnabled());
}

// A page typed for the printer and left when the screen is chosen is not
// read: the screen shows every page.
TEST_F(BookScreens, APageLeftForThePrinterDoesNotStopTheScreen) {
    openCash();
    cash->txtActCode->setText("CASH");
    ASSERT_TRUE(cash->txtActCode_Validate());
    cash->DTPFrDt->setDate({2024, 6, 1});
    cash->DTPToDt->setDate({2024, 6, 1});
    cash->optPrinter->setChecked(true);
    cash->chSelPg->setChecked(true);
    cash->txtPgNo->setText("abc");
    // The order matters: the page is typed while the printer is chosen, and the destination
    // changes only afterwards. With the printer still chosen, a page that is not a number stops
    // "&Ok" with a box.
    cash->optScreen->setChecked(true);
    BoxRecorder boxes;
    cash->cmdOk->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The one row is the opening row of 1 June, so the run was really made.
    EXPECT_EQ(allRows(), 1);
}

TEST_F(BookScreens, TheCashBookWindowListsMonthsWithTheirBalancesCarried) {
    frmLedgerCash* list = showMonthlyCash();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Cash Ledger");
    EXPECT_EQ(list->lblHdng->text(), "  Ledger of Cash  From : 01/04/2024  To : 31/03/2025  ");
    QTreeWidget* lvw = list->lvwLedger;
    // The 20 lines of the monthly book and one line for the period total.
    ASSERT_EQ(lvw->topLevelItemCount(), 21);
    QTreeWidgetItem* opening = lvw->topLevelItem(0);
    EXPECT_EQ(texts(opening, {0, 3, 5, 6}),
              QStringList({"01/04/2024", "Opening Balance", "50000", " "}));
    EXPECT_TRUE(opening->font(3).bold() && opening->font(5).bold());
    EXPECT_FALSE(lvw->topLevelItem(1)->font(3).bold());

    QTreeWidgetItem* closing = lvw->topLevelItem(2);
    // Empty cells hold a single space here, while the date of the brought-forward line is an empty
    // string. The comparisons are exact, so the two must not be mixed up.
    EXPECT_EQ(texts(closing, {0, 3, 5, 6, 7}),
              QStringList({" ", "Closing Balance C/F", " ", "49500 Cr", " "}));
    EXPECT_TRUE(closing->font(3).bold() && closing->font(6).bold());
    EXPECT_EQ(closing->foreground(6).color(), QColor(Qt::red));
    EXPECT_EQ(texts(lvw->topLevelItem(3), {0, 3, 5, 6}), QStringList({" ", " ", " ", " "}));
    QTreeWidgetItem* broughtForward = lvw->topLevelItem(4);
    // The 49500 closed on the credit side above comes back on the debit side.
    EXPECT_EQ(texts(broughtForward, {0, 3, 5, 6}),
              QStringList({"", "Opening Balance B/F", "49500 Dr", " "}));
    EXPECT_EQ(lvw->topLevelItem(5)->text(0), "15/05/2024");

    QTreeWidgetItem* last = lvw->topLevelItem(19);
    EXPECT_EQ(texts(last, {3, 6}), QStringList({"Closing Balance C/F", "53000 Cr"}));
    QTreeWidgetItem* total = lvw->topLevelItem(20);
    // The totals leave out the opening balance: 50000 + 13000 - 10000 gives the 53000 of the line
    // above.
    EXPECT_EQ(texts(total, {4, 5, 6}), QStringList({"Period Total", "13000", "10000"}));
    EXPECT_TRUE(total->font(4).bold());
}

TEST_F(BookScreens, AClickOnAPostingOpensItsDocumentAndOtherLinesNothing) {
    testing_support::AccountsPosting receipt;
    receipt.docId = 67;
    receipt.date = QDate(2024, 7, 16);
    receipt.docNo = 7;
    receipt.actId = AccountsFixture::kCash;
    receipt.effect = "1";
    receipt.amount = 250;
    receipt.remark = "part payment";
    receipt.chqNo = "4711";
    receipt.drawnBank = bank;
    receipt.lines = {{AccountsFixture::kMohan, "2", 250, {}, {}, 0}};
    // The id is kept because the click on this receipt must open exactly this posting.
    const qint32 posting = company.addPosting(receipt);
    frmLedgerCash* list = showMonthlyCash();
    ASSERT_NE(list, nullptr);
    QTreeWidget* lvw = list->lvwLedger;
    // Selects a line by its text and gives the number of documents that opened. A line that is not
    // found gives -1, so a wrong text cannot pass for a line that opens nothing. The record is
    // cleared first, so that only this click counts.
    const auto click = [&](const QString& text, int column) {
        const QList<QTreeWidgetItem*> found = lvw->findItems(text, Qt::MatchExactly, column);
        if (found.isEmpty()) return -1;
        OpenedDocuments().clear();
        // The handler is called directly and no mouse event is sent, so the line has to be made
        // current beforehand. A text that stands on several lines, such as a closing balance, is
        // tried on its last one.
        lvw->setCurrentItem(found.last());
        list->lvwLedger_Click();
        return static_cast<int>(OpenedDocuments().size());
    };
    // Narration and cheque lines belong to a posting but do not open it; the balance and total
    // lines have no document of their own.
    const struct {
        const char* text;
        int column;
    } silent[] = {{"part payment", 3},        {"State Bank  Ch.No. 4711", 3},
                  {"Closing Balance C/F", 3}, {"Opening Balance B/F", 3},
                  {"Opening Balance", 3},     {"Period Total", 4}};
    for (const auto& line : silent) EXPECT_EQ(click(line.text, line.column), 0) << line.text;
    // The narration stands directly below its posting.
    EXPECT_EQ(lvw->itemBelow(lvw->findItems("16/07/2024", Qt::MatchExactly, 0).first())->text(3),
              "part payment");
    ASSERT_EQ(click("16/07/2024", 0), 1);
    EXPECT_EQ(OpenedDocuments().first(), qMakePair(QString("frmRecVchrWP"), posting));
}

// Every kind of receipt voucher shows the cheque it was paid by.
TEST_F(BookScreens, EveryReceiptKindShowsItsCheque) {
    const struct {
        qint16 docId;
        const char* chqNo;
    } receipts[] = {{67, "4711"}, {136, "4712"}, {160, "4713"}, {175, "4714"}};
    // The receipts share date, amount and accounts. Each cheque number is used once, so a count of
    // 1 ties a cheque line to its kind of receipt.
    for (const auto& r : receipts) {
        testing_support::AccountsPosting receipt;
        receipt.docId = r.docId;
        receipt.date = QDate(2024, 7, 16);
        receipt.docNo = r.docId;
        receipt.actId = AccountsFixture::kCash;
        receipt.effect = "1";
        receipt.amount = 250;
        receipt.chqNo = r.chqNo;
        receipt.drawnBank = bank;
        receipt.lines = {{AccountsFixture::kMohan, "2", 250, {}, {}, 0}};
        company.addPosting(receipt);
    }
    openCash();
    cash->txtActCode->setText("CASH");
    ASSERT_TRUE(cash->txtActCode_Validate());
    cash->DTPFrDt->setDate(AccountsFixture::kYearStart);
    cash->DTPToDt->setDate(AccountsFixture::kYearEnd);
    cash->cmdOk->click();
    QTreeWidget* lvw = frmLedgerCash::Instance()->lvwLedger;
    for (const auto& r : receipts)
        EXPECT_EQ(
            lvw->findItems(QStringLiteral("State Bank  Ch.No. ") + r.chqNo, Qt::MatchExactly, 3)
                .size(),
            1)
            << r.docId;
}

TEST_F(BookScreens, TheBankBookListsItsRunInTheLedgerWindowAndOffersOnlyBanks) {
    bankScreen = qobject_cast<rptLedgerBank*>(core::OpenScreenByName("rptLedgerBank"));
    ASSERT_NE(bankScreen, nullptr);
    EXPECT_EQ(bankScreen->windowTitle(), "Bank Ledger");
    EXPECT_EQ(bankScreen->findChild<QGroupBox*>("frBal"), nullptr);
    ASSERT_EQ(bankScreen->cmbActName->count(), 1);
    EXPECT_EQ(bankScreen->cmbActName->itemText(0), "State Bank");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        bankScreen->txtActCode->setText("CASH");
        EXPECT_FALSE(bankScreen->txtActCode_Validate());
        EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    }
    // The code is found in small letters too.
    bankScreen->txtActCode->setText("sbi");
    ASSERT_TRUE(bankScreen->txtActCode_Validate());
    bankScreen->DTPFrDt->setDate(AccountsFixture::kYearStart);
    // The end date is left at today, which is why the heading below runs to 15-09-2024. The ledger
    // window writes its dates with dashes, the cash-book window with slashes.
    bankScreen->cmdOk->click();
    EXPECT_EQ(core::ctx().intDocId, 2);
    frmLedger* list = frmLedger::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblHdng->text(),
              "  Ledger of State Bank  From : 01-04-2024  To : 15-09-2024  ");
    EXPECT_EQ(list->lvwLedger->topLevelItem(0)->text(3), "Opening Balance");
    // The opening line shows no figure in the balance column.
    EXPECT_EQ(list->lvwLedger->topLevelItem(0)->text(7), " ");
    EXPECT_FALSE(bankScreen->cmdOk->isEnabled());
    EXPECT_EQ(allRows(), 1);
    // Deleting the screen without closing it also removes its run. The QPointer is null
    // afterwards, so TearDown does not delete it twice.
    delete bankScreen;
    EXPECT_EQ(allRows(), 0);
}

TEST_F(BookScreens, TheMenuItemsOfTheLedgerAndTheBooksAreBuilt) {
    for (const char* item : {"mnuLedg2", "mnuCashBk2", "mnuBankBk2"}) {
        SCOPED_TRACE(item);
        const login::MenuItem* found = login::FindMenuItem(item);
        // IsItemBuilt takes the item by reference, so a missing item must end the test before the
        // pointer is followed.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(login::IsItemBuilt(*found));
    }
}

}  // namespace
