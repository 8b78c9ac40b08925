/*
 * Checks the two screens that choose accounts for payments: frmActDef2 holds a card and a cheque
 * account per date, frmActDef3 a single account for other payments. Tests type into a name list or
 * a code box, let an AccountPicker match the text to an account id, click OK and read the result
 * through the core lookups or by counting rows. The pickers hold the id apart from the text shown,
 * and much of the testing is about keeping the two in step. Today's date is a shared setting,
 * fixed in SetUp and reset in TearDown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/payment_accounts.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/tags.h"
#include "settings/account_picker.h"
#include "settings/frmActDef2.h"
#include "settings/frmActDef3.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "support/typing.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

// Only the group separates the two kinds of account in these tests: the card screen refuses the
// cash group, while the voucher screen takes both.
constexpr qint32 kCashGroup = 2;
constexpr qint32 kBankGroup = 3;

class PaymentAccounts : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        cash = account("Counter Cash", kCashGroup, "CSH");
        stateBank = account("State Bank", kBankGroup, "SBI");
        raviBank = account("Ravi's Bank", kBankGroup, "RB'1");
        // The day is fixed because later tests save a card setting without choosing a date and
        // then look it up at 1 April 2024.
        core::SetTodayForTests(QDate(2024, 4, 1));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // The override is global to the program, so it is put back to a null date and does not reach
    // the next test.
    void TearDown() override {
        core::SetTodayForTests(QDate());
        core::lists().closeAll();
    }
    // Adds the account and then writes its user code in a second step. The code is bound, so
    // "RB'1" needs no escaping. Tests that add further accounts do so before they create a screen,
    // so that its lists hold them.
    qint32 account(const QString& name, qint32 group, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, group);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id});
        return id;
    }
    // A table name cannot be a bound value, so it is joined into the SQL.
    static int rows(const QString& table) {
        return static_cast<int>(
            core::NumVal(core::GetScalar(db::cnMst, "Select count(*) from " + table)));
    }
    // Types a name into a list and leaves it.
    static bool chooseName(QComboBox* names, settings::AccountPicker* picker, const QString& name) {
        // setEditText changes the text only; the id held by the picker follows when ValidateName
        // runs. The result is false when the name is refused.
        names->setEditText(name);
        return picker->ValidateName();
    }
    void saveCard(const QDate& date, qint32 card, qint32 cheque) {
        auto screen = std::make_unique<settings::frmActDef2>();
        // The date comes first because changing it loads that date's accounts into both lists and
        // would replace names chosen earlier.
        screen->DTPDate->setDate(date);
        // The picker is given a name, not an id, so the id is turned into its name first. A failed
        // ASSERT leaves saveCard only, and the test goes on.
        ASSERT_TRUE(
            chooseName(screen->cmbBnkName, screen->cardAccount(), settings::AccountName(card)));
        ASSERT_TRUE(
            chooseName(screen->CboActName, screen->chequeAccount(), settings::AccountName(cheque)));
        screen->cmdOk->click();
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint32 cash = 0, stateBank = 0, raviBank = 0;
};

TEST_F(PaymentAccounts, CardAndChequeAccountsAreKeptPerDateAndFoundByDate) {
    BoxRecorder noBoxes;
    saveCard(QDate(2024, 4, 1), stateBank, raviBank);
    saveCard(QDate(2024, 10, 1), raviBank, stateBank);
    // The cheque account changes from State Bank to Ravi's Bank, so the October cases below can
    // tell the overwritten row from the first one. Three saves leave two rows.
    saveCard(QDate(2024, 10, 1), raviBank, raviBank);  // the same date again: overwritten
    EXPECT_EQ(rows("ActDef2"), 2);
    struct Case {
        QDate bill;
        qint32 card, cheque;
    };
    // The latest setting on or before the bill's date counts: 15 July takes the one of 1 April, 1
    // October already takes its own, and 31 March, before the first, gives 0.
    const Case cases[] = {{QDate(2024, 7, 15), stateBank, raviBank},
                          {QDate(2024, 10, 20), raviBank, raviBank},
                          {QDate(2024, 10, 1), raviBank, raviBank},
                          {QDate(2024, 3, 31), 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(core::CardBankAccountAt(newId, c.bill), c.card)
            << c.bill.toString().toStdString();
        EXPECT_EQ(core::ChequeBankAccountAt(newId, c.bill), c.cheque);
    }
}

TEST_F(PaymentAccounts, CardScreenOpensOnTheLatestSettingAndShowsEachDatesOwn) {
    BoxRecorder noBoxes;
    saveCard(QDate(2024, 4, 1), stateBank, raviBank);
    saveCard(QDate(2024, 10, 1), raviBank, stateBank);
    auto screen = std::make_unique<settings::frmActDef2>();
    // Today is 1 April here, so opening on 1 October shows that the latest saved date is used and
    // not the current day.
    EXPECT_EQ(screen->DTPDate->date(), QDate(2024, 10, 1));
    EXPECT_EQ(screen->cmbBnkName->currentText(), "Ravi's Bank");
    EXPECT_EQ(screen->txtBnkCode->text(), "RB'1");
    EXPECT_EQ(screen->CboActName->currentText(), "State Bank");
    screen->DTPDate->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(screen->cmbBnkName->currentText(), "State Bank");
    EXPECT_EQ(screen->cardAccount()->actId(), stateBank);
    // No setting was saved for 1 May itself, so the screen shows blanks. It does not fall back to
    // the April setting as the lookup by bill date does.
    screen->DTPDate->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(screen->cmbBnkName->currentText(), "");
    EXPECT_EQ(screen->cardAccount()->actId(), 0);
}

TEST_F(PaymentAccounts, CashAccountIsRefusedForCardsAndTakenForVouchers) {
    auto card = std::make_unique<settings::frmActDef2>();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Blanks and case are no hindrance to a match, as the voucher screen shows below, so this
    // refusal is due to the account's group. Neither a code nor an id is left behind.
    EXPECT_FALSE(chooseName(card->cmbBnkName, card->cardAccount(), "  counter cash "));
    EXPECT_EQ(boxes.last().prompt, "There is no bank with this name.");
    EXPECT_EQ(card->txtBnkCode->text(), "");
    EXPECT_EQ(card->cardAccount()->actId(), 0);

    auto voucher = std::make_unique<settings::frmActDef3>();
    EXPECT_TRUE(chooseName(voucher->cmbBnkName, voucher->account(), "COUNTER CASH"));
    EXPECT_EQ(voucher->txtBnkCode->text(), "CSH");
    voucher->cmdOk->click();
    EXPECT_EQ(core::OtherPayAccount(newId), cash);
    // This screen has one account only, so the second account column is saved as 0.
    EXPECT_EQ(core::NumVal(core::GetScalar(
                  db::cnMst, "Select ActId2 from ActDef3 where NewId = ? and TypeId = 1", {newId})),
              0);

    // Saving again replaces the company's row: the count stays at 1 and the lookup gives the new
    // account.
    auto again = std::make_unique<settings::frmActDef3>();
    EXPECT_TRUE(chooseName(again->cmbBnkName, again->account(), "State Bank"));
    again->cmdOk->click();
    EXPECT_EQ(core::OtherPayAccount(newId), stateBank);
    EXPECT_EQ(rows("ActDef3"), 1);
}

TEST_F(PaymentAccounts, NamesAndCodesAreCheckedAsTheyAreLeft) {
    auto screen = std::make_unique<settings::frmActDef2>();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The apostrophe in an unknown name must lead to the normal message and not to an SQL error.
    EXPECT_FALSE(chooseName(screen->CboActName, screen->chequeAccount(), "Nobody's Bank"));
    EXPECT_EQ(boxes.last().prompt, "There is no bank with this name in the master!");
    EXPECT_EQ(boxes.last().title, "Search message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);

    // A code finds the account and its name; a code of a cash account is refused.
    screen->txtBnkCode->setText("rb'1");
    EXPECT_TRUE(screen->cardAccount()->ValidateCode());
    EXPECT_EQ(screen->cmbBnkName->currentText(), "Ravi's Bank");
    EXPECT_EQ(screen->cardAccount()->actId(), raviBank);
    boxes.answer(platform::vbOK);
    screen->txtBnkCode->setText("CSH");
    EXPECT_FALSE(screen->cardAccount()->ValidateCode());
    EXPECT_EQ(boxes.last().prompt, "There is no bank with this code in the master.");
    // A refused code also drops Ravi's Bank, held until now, so a later save cannot use an account
    // that no longer fits the code shown.
    EXPECT_EQ(screen->cardAccount()->actId(), 0);
    EXPECT_EQ(screen->cmbBnkName->currentText(), "");

    // Emptying the code keeps the account; emptying the name lets it go.
    screen->txtBnkCode->setText("SBI");
    EXPECT_TRUE(screen->cardAccount()->ValidateCode());
    screen->txtBnkCode->clear();
    EXPECT_TRUE(screen->cardAccount()->ValidateCode());
    EXPECT_EQ(screen->cardAccount()->actId(), stateBank);
    EXPECT_TRUE(chooseName(screen->cmbBnkName, screen->cardAccount(), ""));
    EXPECT_EQ(screen->cardAccount()->actId(), 0);
}

TEST_F(PaymentAccounts, SaveWithoutBothAccountsIsRefused) {
    auto screen = std::make_unique<settings::frmActDef2>();
    BoxRecorder boxes;
    // Two answers are queued for the two clicks that follow. The card account is checked first, so
    // the cheque message appears only once a bank for cards is chosen.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select Bank account for Credit card.");
    EXPECT_EQ(boxes.last().title, "Message");
    ASSERT_TRUE(chooseName(screen->cmbBnkName, screen->cardAccount(), "State Bank"));
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select Bank account for Cheque.");
    EXPECT_EQ(rows("ActDef2"), 0);

    auto voucher = std::make_unique<settings::frmActDef3>();
    boxes.answer(platform::vbOK);
    voucher->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select Account for GV, CLP & Other Pay.");
    EXPECT_EQ(rows("ActDef3"), 0);
}

TEST_F(PaymentAccounts, NameTypedOverTheHeldAccountIsCheckedBeforeTheSave) {
    BoxRecorder boxes;
    auto screen = std::make_unique<settings::frmActDef3>();
    ASSERT_TRUE(chooseName(screen->cmbBnkName, screen->account(), "State Bank"));
    // The text is changed without validating it, so the picker still holds State Bank when OK is
    // clicked. Without a check in the save, that account would be stored under a name the user had
    // replaced.
    screen->cmbBnkName->setEditText("Unknown");
    boxes.answer(platform::vbOK);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "There is no account with this name!");
    EXPECT_EQ(rows("ActDef3"), 0);
}

// Two banks whose names read alike (one saved before names were trimmed):
// the one chosen in a list, with the mouse, the keys or the wheel, is the
// one saved when OK is clicked next.
TEST_F(PaymentAccounts, TheAccountChosenIsSavedWhenTwoNamesReadAlike) {
    using testing_support::ChooseBy;
    account("Mehta Bank", kBankGroup, "MB1");
    // The trailing blank is the only difference between the names. The test chooses this later
    // account, so a lookup by trimmed name could come back with the other one.
    const qint32 mehtaBlank = account("Mehta Bank ", kBankGroup, "MB2");
    BoxRecorder noBoxes;
    for (const ChooseBy by : {ChooseBy::Mouse, ChooseBy::Keys, ChooseBy::Wheel}) {
        SCOPED_TRACE(static_cast<int>(by));
        // Both tables are emptied in each round, otherwise the row from the round before would
        // satisfy the checks.
        ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Delete from ActDef2")));
        ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Delete from ActDef3")));
        auto card = std::make_unique<settings::frmActDef2>();
        card->show();
        QApplication::setActiveWindow(card.get());
        // The entry is found by its account id, since its text cannot tell the two banks apart.
        for (QComboBox* list : {card->cmbBnkName, card->CboActName})
            testing_support::ChooseInList(list, list->findData(mehtaBlank), by);
        QTest::mouseClick(card->cmdOk, Qt::LeftButton);
        // No date was set on the screen, so this relies on the day fixed in SetUp.
        EXPECT_EQ(core::CardBankAccountAt(newId, QDate(2024, 4, 1)), mehtaBlank);
        EXPECT_EQ(core::ChequeBankAccountAt(newId, QDate(2024, 4, 1)), mehtaBlank);

        auto voucher = std::make_unique<settings::frmActDef3>();
        voucher->show();
        QApplication::setActiveWindow(voucher.get());
        testing_support::ChooseInList(voucher->cmbBnkName,
                                      voucher->cmbBnkName->findData(mehtaBlank), by);
        QTest::mouseClick(voucher->cmdOk, Qt::LeftButton);
        EXPECT_EQ(core::OtherPayAccount(newId), mehtaBlank);
    }
}

// Alt+S with the focus still in a code box: the code typed is checked as
// leaving it would, and the account saved is the one it finds; a code that
// finds nothing refuses the save.
TEST_F(PaymentAccounts, ACodeTypedAndNotLeftIsCheckedAtTheSave) {
    // This bank is put in both lists first, so the save would succeed with it if the typed code
    // were ignored. Only SBI being stored, or ZZ being refused, shows that the code was checked.
    const qint32 mehta = account("Mehta Bank", kBankGroup, "MB1");
    const struct {
        const char* code;
        qint32 saved;  // 0: refused
    } cases[] = {{"SBI", stateBank}, {"ZZ", 0}};
    for (const bool byMouse : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.code) + (byMouse ? ", OK clicked" : ", Alt+S"));
            ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Delete from ActDef2")));
            BoxRecorder boxes;
            auto screen = std::make_unique<settings::frmActDef2>();
            screen->show();
            QApplication::setActiveWindow(screen.get());
            // The shortcut and the focus checks need an active window, and activation may take
            // some time, so the test waits for it.
            ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
            for (QComboBox* list : {screen->cmbBnkName, screen->CboActName})
                testing_support::ChooseInList(list, list->findData(mehta),
                                              testing_support::ChooseBy::Mouse);
            screen->txtBnkCode->setFocus();
            // The box already holds the code of the chosen bank; selecting it makes the typed code
            // replace it instead of being added to it.
            screen->txtBnkCode->selectAll();
            QTest::keyClicks(screen->txtBnkCode, c.code);
            // An answer is queued only where a box is expected; after the save none may remain
            // unused.
            if (!c.saved) boxes.answer(platform::vbOK);
            if (byMouse)
                QTest::mouseClick(screen->cmdOk, Qt::LeftButton);
            else
                testing_support::PressKey(Qt::Key_S, Qt::AltModifier);
            (void)QTest::qWaitFor([&] { return rows("ActDef2") > 0 || boxes.boxes().size() > 0; },
                                  2000);
            EXPECT_EQ(boxes.remaining(), 0);
            EXPECT_EQ(boxes.boxes().size(), c.saved ? 0 : 1);
            if (c.saved) {
                // The card account must be the one found by the code, not the Mehta Bank chosen
                // earlier, and the name list must have followed it.
                EXPECT_EQ(core::CardBankAccountAt(newId, QDate(2024, 4, 1)), c.saved);
                EXPECT_EQ(screen->cmbBnkName->currentText(), settings::AccountName(c.saved));
            } else {
                EXPECT_EQ(boxes.last().prompt, "There is no bank with this code in the master.");
                EXPECT_EQ(rows("ActDef2"), 0);
                // After the refusal the focus is still in the code box, where the user can correct
                // the code.
                EXPECT_TRUE(screen->txtBnkCode->hasFocus());
            }
        }
}

TEST_F(PaymentAccounts, FailedSaveIsToldAndTheWindowStays) {
    auto screen = std::make_unique<settings::frmActDef3>();
    screen->show();
    ASSERT_TRUE(chooseName(screen->cmbBnkName, screen->account(), "Counter Cash"));
    // The table is dropped only after the account was accepted, so the one thing left to fail is
    // the save itself.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Drop table ActDef3")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdOk->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Not saved: "));
    // The window stays open after the failure, so the choice is not lost.
    EXPECT_TRUE(screen->isVisible());
}

}  // namespace
