// The cash deposit and withdrawal screens: the notes counted into the grid
// and kept, the amount's checks, an edit listing the missing notes, the
// withdrawal's cheque and its bank list of the company's own accounts,
// search, print and registration.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "accounts/RptVoucherWP.h"
#include "accounts/VoucherSearchDialog.h"
#include "accounts/frmCashDep.h"
#include "accounts/frmCashWi.h"
#include "app/wiring.h"
#include "core/ui/screen_registry.h"
#include "receipt_screen_fixture.h"
#include "support/figure_texts.h"
#include "support/key_walk.h"
#include "support/typing.h"

namespace cash_screens_test {

using accounts::cmdEdit;
using accounts::cmdSave;
using State = accounts::VoucherScreen::State;
using testing_support::Succeeded;
namespace db = platform::db;

// What the print dialog was opened with: a stand-in registered under its
// name closes it at once. app::WireProgram() puts the real one back.
struct PrintSeen {
    // Goes up by one at each opening, so a test can tell a single opening from none or several.
    int opened = 0;
    int docId = 0;
    qint32 trnId = 0;
    // The amount in words as the context held it when the dialog ran.
    QString words;
};
// Puts the recording dialog in the registry. The lambda keeps the bare pointer, so the caller's
// PrintSeen must live until the screen is registered anew, which is why these tests end with
// app::WireProgram().
void RecordPrintDialog(PrintSeen* seen) {
    core::RegisterScreen(
        "RptVoucherWP",
        [seen](const core::ScreenRequest&) {
            auto* dialog = new accounts::RptVoucherWP;
            // A timer of zero waits for the event loop, so the values are read once the dialog is
            // running, not while it is being built. Tying it to the dialog drops the call if the
            // dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, seen] {
                const core::WorkingContext& c = core::ctx();
                *seen = {seen->opened + 1, c.intDocId, c.lngCurTrnId, c.strAmtWords};
                // Closes the dialog from inside, so the press of Print can return without anyone
                // at the screen.
                dialog->accept();
            });
            return dialog;
        },
        true);
}

// Steps shared by both cash screens: start() fills a new voucher, save() presses Save and returns
// what the box said, and showVoucher() brings a stored one back. Names of the base are reached
// through this-> or Base:: because the base depends on the template parameter and is not searched
// otherwise.
template <typename Screen>
class CashScreen : public voucher_testing::VoucherScreenTest<Screen> {
  protected:
    using Base = voucher_testing::VoucherScreenTest<Screen>;
    // The responder is static and would answer the search dialogs of later tests, so it is cleared
    // before the base takes the fixture down.
    void TearDown() override {
        accounts::VoucherSearchDialog::setResponder({});
        Base::TearDown();
    }
    // A new voucher on the bank typed by code, with its amount.
    void start(const QString& bankCode, const QString& amount) {
        Base::startNew("C");
        this->screen->txtBnkCode->setText(bankCode);
        // Setting the text does not move the focus, so the check of the code is called directly to
        // settle the bank.
        ASSERT_TRUE(this->screen->txtActCode_Validate());
        this->screen->txtAmt->setText(amount);
    }
    // The OK is queued first because the box opens during the press. The returned prompt is either
    // "Voucher Saved." or the reason for a refusal, so the caller must compare it.
    QString save() {
        this->boxes.answer(platform::vbOK);
        this->press(cmdSave);
        return this->boxes.last().prompt;
    }
    // The highest id is the voucher saved last; on an empty table the result is 0.
    qint32 lastVoucher() { return this->scalar("Select max(File1Id) from File1").toInt(); }
    void showVoucher(qint32 file1Id) {
        // ShowVoucher() takes no argument, so the id has to be in LngFile1Id before the call.
        this->screen->LngFile1Id = file1Id;
        this->screen->ShowVoucher();
    }
};

// Adds the notes grid, which the withdrawal lacks. Its columns are 1 for the note, 2 for the count
// and 3 for the amount, and row 0 is the heading.
class DepositScreen : public CashScreen<accounts::frmCashDep> {
  protected:
    // Counts typed into the grid's count column, by row.
    void countRow(int row, const QString& typed) {
        // Works as a user would: go to the count cell, open its editor with Space, put in the text
        // and take it over with Return, which runs the grid's own checks.
        at(row, 2);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->txtGrid->setText(typed);
        QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    }
    QStringList column(int col) const {
        QStringList cells;
        for (int row = 1; row < screen->Fg->Rows(); ++row) cells << cell(row, col);
        return cells;
    }
    QString file4() {
        // Lists the kept rows as "note:count" in the order they were stored. The counts come back
        // as real numbers, so 4 reads "4.0".
        return scalar(
                   "select group_concat(Note || ':' || Nos, ',') from (select * from File4 "
                   "order by File4Id)")
            .toString();
    }
};

TEST_F(DepositScreen, NotesCountedMakeUpTheAmountAndOnlyTheCountedRowsAreKept) {
    open();
    EXPECT_EQ(screen->windowTitle(), "Cash Deposit");
    EXPECT_EQ(column(1), QStringList({"1000", "500", "100", "50", "20", "10", "Coins"}));
    start("SBI", "5000");
    // 4 x 1000 and 2 x 500 make up the 5000 of the voucher, so the save passes the check of the
    // total.
    countRow(1, "4");
    EXPECT_EQ(screen->Fg->Row(), 2);  // the count moves down a row
    countRow(2, "2");
    EXPECT_EQ(cell(1, 3), "4000.00");
    EXPECT_EQ(screen->lblTotal->text(), "5000.00");
    EXPECT_EQ(save(), "Voucher Saved.");
    // Seven rows are on show and two are stored; those without a count are left out.
    EXPECT_EQ(file4(), "1000:4.0,500:2.0");
    // Effect 1 debits the bank with the 5000. The text ends with an empty cheque number, which
    // must be stored as empty text, as a NULL would turn the whole joined value into NULL.
    EXPECT_EQ(scalar("Select DocId || '|' || ActId || '|' || ActEffect || '|' || DocAmt || '|' || "
                     "ChqNo from File1")
                  .toString(),
              QString("62|%1|1|5000.0|").arg(bank));
    // The other side of the deposit: account 1 of group 2, the cash, is credited with the same
    // amount.
    EXPECT_EQ(scalar("Select ActId || '|' || GrpId || '|' || ActEffect || '|' || Amt from File2")
                  .toString(),
              "1|2|2|5000.0");
    EXPECT_EQ(screen->state(), State::Browsing);
    EXPECT_EQ(core::ctx().strAmtWords.endsWith(" Only"), true);
}

// Enter walks the deposit as it is filled: from the bank (its list dropped
// open as it is entered) to the amount, and from the amount to the notes.
TEST_F(DepositScreen, EnterFromTheBankGoesToTheAmountAndOnToTheNotes) {
    open();
    startNew("C");
    // Boxes raised while the voucher was started are dropped, so the last check covers the walk
    // alone.
    boxes.clear();
    screen->txtBnkCode->setFocus(Qt::TabFocusReason);
    testing_support::TypeAtScannerSpeed("SBI");
    testing_support::PressKey(Qt::Key_Return);
    ASSERT_EQ(testing_support::FocusedControl(), screen->cmbBnkName);
    testing_support::PressKey(Qt::Key_Return);
    EXPECT_EQ(testing_support::FocusedControl(), screen->txtAmt);
    EXPECT_EQ(screen->cmbBnkName->currentText(), "State Bank");
    testing_support::TypeAtScannerSpeed("2000");
    testing_support::PressKey(Qt::Key_Return);
    EXPECT_EQ(testing_support::FocusedControl(), screen->Fg);
    // Leaving the amount writes it out with two decimals.
    EXPECT_EQ(screen->txtAmt->text(), "2000.00");
    // The walk passes the remark by, and none of the typed characters may end up there.
    EXPECT_EQ(screen->txtRmk->text(), "");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Counting is optional: a total of zero is not held against the amount, so 5000 is saved without
// notes. One row with note -1, the coins, and count 0 is stored in their place.
TEST_F(DepositScreen, NothingCountedKeepsOneEmptyCoinsRowAndShowsIt) {
    open();
    start("SBI", "5000");
    ASSERT_EQ(save(), "Voucher Saved.");
    EXPECT_EQ(file4(), "-1:0.0");
    showVoucher(lastVoucher());
    EXPECT_EQ(screen->txtAmt->text(), "5000.00");
    EXPECT_EQ(screen->txtBnkCode->text(), "SBI");
    EXPECT_EQ(screen->cmbBnkName->currentText(), "State Bank");
    // A shown voucher lists the rows it has in File4, not the full set of notes.
    EXPECT_EQ(column(1), QStringList({"Coins"}));
    EXPECT_EQ(column(2), QStringList({"0"}));
    EXPECT_EQ(column(3), QStringList({"0.00"}));
}

// Each case fails one check: no bank, an amount of zero, and 3 x 1000 = 3000 counted against an
// amount of 5000.
TEST_F(DepositScreen, ChecksStopTheSaveBeforeAnythingIsWritten) {
    open();
    struct Case {
        const char* bank;
        const char* amount;
        int thousands;
        const char* message;
    };
    for (const Case& c : {Case{"", "5000", 0, "Enter Account name."},
                          Case{"SBI", "0", 0, "Amount can not be zero."},
                          Case{"SBI", "5000", 3, "Total Amount is not matching."}}) {
        // A refused voucher stays open on the screen, so it is cancelled before the next case
        // starts a new one.
        press(accounts::cmdCancel);
        startNew("C");
        if (*c.bank) own(c.bank);
        screen->txtAmt->setText(c.amount);
        if (c.thousands) countRow(1, QString::number(c.thousands));
        EXPECT_EQ(save(), c.message);
        EXPECT_EQ(boxes.last().title, "Validation Message");
    }
    // One sum for both tables: it is 0 only if no case left a voucher or a note behind.
    EXPECT_EQ(count("File1") + count("File4"), 0);
}

TEST_F(DepositScreen, CoinsTakeRupeesAndPaise) {
    open();
    start("SBI", "12.50");
    // Row 7 takes the value of the coins, not their number, so 12.50 in the count column gives
    // 12.50 in the amount column as well.
    countRow(7, "12.50");
    EXPECT_EQ(cell(7, 2), "12.50");
    EXPECT_EQ(cell(7, 3), "12.50");
    ASSERT_EQ(save(), "Voucher Saved.");
    EXPECT_EQ(file4(), "-1:12.5");
}

// Every count typed or pasted is read whole or refused with its box; what
// the grid then shows is what the voucher keeps, and the rows kept make up
// the amount. A note row's editor takes digits only: a paste holding any
// other character does not land, and the cell keeps its count.
TEST_F(DepositScreen, CountsTypedOrPastedAreReadWholeAndKeptAsShown) {
    open();
    // What each row shows of the texts it takes; any other is refused.
    const QMap<QString, QString> notes{{"1,000", "1000"}, {"1,00,000", "100000"}, {"2", "2"}};
    // Coins are rounded to paise, so 0.005 becomes 0.01, whereas the notes map has no entry for it
    // and so expects a refusal.
    const QMap<QString, QString> coins{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}, {"2", "2.00"}};
    // -1900 and 2 are added to the shared texts to cover a negative count and a plain one.
    for (const QString& text : testing_support::FigureTexts() + QStringList{"-1900", "2"}) {
        for (const int row : {1, 7}) {
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(text.toStdString() + (row == 1 ? " notes" : " coins") +
                             (pasted ? " pasted" : " typed"));
                press(accounts::cmdCancel);
                start("SBI", "100");
                // A text missing from the map gives an empty string, which stands for "must be
                // refused" from here on.
                const QString expected = (row == 1 ? notes : coins).value(text);
                // Digits alone reach a note row's editor when pasted.
                const bool lands =
                    !pasted || row == 7 || QRegularExpression("^[0-9]*$").match(text).hasMatch();
                boxes.clear();
                // A box is expected just for a text that reaches the editor and is refused. A
                // paste that does not land raises none, so no answer is queued for it.
                if (expected.isEmpty() && lands) boxes.answer(platform::vbOK);
                testing_support::EnterIntoCell(screen->Fg, screen->txtGrid, row, 2, text, pasted);
                if (expected.isEmpty() && lands)
                    EXPECT_EQ(boxes.last().title, "Validation message");
                // The cell begins at 0, so a refused or blocked text must leave exactly that.
                const QString shown = lands && !expected.isEmpty() ? expected : "0";
                EXPECT_EQ(cell(row, 2), shown);
                const QString total = screen->lblTotal->text();
                // A total above zero has to equal the amount to be saved, so the amount is set to
                // it. With a total of zero the starting 100 is kept.
                if (total.toDouble() != 0) screen->txtAmt->setText(total);
                ASSERT_EQ(save(), "Voucher Saved.");
                const qint32 file1Id = lastVoucher();
                EXPECT_EQ(
                    scalar("Select DocAmt from File1 where File1Id = ?", {file1Id}).toDouble(),
                    total.toDouble() != 0 ? total.toDouble() : 100);
                // Coins (note -1) add their value and the others note times count, so "1,000" in
                // row 1 gives 1000 x 1000 = 1000000. SQLite's total() yields 0.0 where sum() would
                // yield NULL.
                EXPECT_EQ(scalar("Select total(case when Note = '-1' then Nos else Note * Nos end) "
                                 "from File4 where File1Id = ?",
                                 {file1Id})
                              .toDouble(),
                          total.toDouble());
                // With something counted there is one stored row, and its count must be the one
                // the cell showed.
                if (total.toDouble() != 0)
                    EXPECT_EQ(
                        scalar("Select Nos from File4 where File1Id = ?", {file1Id}).toDouble(),
                        shown.toDouble());
            }
        }
    }
}

// The stored 500 comes first, and Edit adds the missing notes after it in their usual order. Row
// numbers therefore mean other notes than in a new voucher.
TEST_F(DepositScreen, AnEditListsTheCountedNotesFirstAndSavesTheNewCount) {
    open();
    start("SBI", "1000");
    countRow(2, "2");
    ASSERT_EQ(save(), "Voucher Saved.");
    showVoucher(lastVoucher());
    EXPECT_EQ(column(1), QStringList({"500"}));
    press(cmdEdit);
    ASSERT_EQ(screen->state(), State::Editing);
    EXPECT_EQ(column(1), QStringList({"500", "1000", "100", "50", "20", "10", "Coins"}));
    // Row 1 is now the 500 and row 2 the 1000, so the total stays at 1000 and the save is
    // accepted.
    countRow(1, "0");
    countRow(2, "1");
    ASSERT_EQ(save(), "Voucher Saved.");
    // The old rows are replaced, not added to, and the note set back to 0 is no longer stored.
    EXPECT_EQ(file4(), "1000:1.0");
    EXPECT_EQ(count("File1"), 1);
}

TEST_F(DepositScreen, ATypedCodeMayNameACashAccountWhileTheListHoldsBanksOnly) {
    open();
    QStringList names;
    for (int i = 0; i < screen->cmbBnkName->count(); ++i) names << screen->cmbBnkName->itemText(i);
    EXPECT_EQ(names, QStringList({"City Bank", "State Bank"}));
    startNew("C");
    screen->txtBnkCode->setText("cash");
    // The code is checked against more accounts than the list offers: cash is accepted although
    // the list shows the two banks alone.
    EXPECT_TRUE(screen->txtActCode_Validate());
}

TEST_F(DepositScreen, OpenedOnAVoucherShowsItsAmountAndNotes) {
    open();
    start("SBI", "1500");
    countRow(1, "1");
    countRow(2, "1");
    ASSERT_EQ(save(), "Voucher Saved.");
    // The first screen is destroyed before the id goes into the context, so the second one opens
    // on the voucher by way of lngShowTrnId.
    screen.reset();
    core::ctx().lngShowTrnId = lastVoucher();
    open();
    EXPECT_EQ(screen->LngFile1Id, lastVoucher());
    EXPECT_EQ(screen->txtAmt->text(), "1500.00");
    EXPECT_EQ(column(1), QStringList({"1000", "500"}));
    EXPECT_EQ(screen->lblTotal->text(), "1500.00");
}

TEST_F(DepositScreen, DeleteTakesTheNotesWithTheVoucher) {
    open();
    start("SBI", "1000");
    countRow(1, "1");
    ASSERT_EQ(save(), "Voucher Saved.");
    showVoucher(lastVoucher());
    // Two boxes follow each other, the question and then the notice, so two answers are queued in
    // that order.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    press(accounts::cmdDelete);
    EXPECT_EQ(boxes.last().prompt, "Voucher Deleted.");
    EXPECT_EQ(count("File1") + count("File2") + count("File4"), 0);
}

TEST_F(DepositScreen, AnEditedVoucherDeletedMeanwhileIsNotSavedAgain) {
    open();
    start("SBI", "1000");
    ASSERT_EQ(save(), "Voucher Saved.");
    showVoucher(lastVoucher());
    press(cmdEdit);
    // Empties the tables behind the screen's back, as another user deleting the voucher during the
    // edit would.
    for (const char* table : {"File4", "File2", "File1"})
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, QString("Delete from %1").arg(table))));
    EXPECT_EQ(save(), "Can't save. Somebody else has deleted this record.");
    // The refusal must not write the lines or notes back without their voucher.
    EXPECT_EQ(count("File1") + count("File2") + count("File4"), 0);
}

TEST_F(DepositScreen, AShownVoucherTakesNoCountUntilEdit) {
    open();
    start("SBI", "500");
    ASSERT_EQ(save(), "Voucher Saved.");
    showVoucher(lastVoucher());
    at(1, 2);
    // A digit would open the editor in a voucher being entered; while one is only shown, the
    // editor must stay hidden.
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_FALSE(screen->txtGrid->isVisible());
}

TEST_F(DepositScreen, SearchesThroughTheOlderSearchDialogAndPrintsThroughThePrintDialog) {
    PrintSeen seen;
    RecordPrintDialog(&seen);
    open();
    start("SBI", "700");
    ASSERT_EQ(save(), "Voucher Saved.");
    const qint32 saved = lastVoucher();
    QString dialogName;
    // Called with the search dialog once it is up. It notes which dialog came and presses its
    // first button, so the search takes the row it stands on.
    accounts::VoucherSearchDialog::setResponder([&](accounts::VoucherSearchDialog& d) {
        dialogName = d.objectName();
        d.cmdDoc[0]->click();  // "&Ok"
    });
    press(accounts::cmdSearch);
    EXPECT_EQ(dialogName, "frmSearchVchr");
    EXPECT_EQ(core::ctx().intDocId, 62);
    EXPECT_EQ(screen->LngFile1Id, saved);
    EXPECT_EQ(screen->txtAmt->text(), "700.00");

    press(accounts::cmdPrint);
    EXPECT_EQ(seen.docId, 62);
    EXPECT_EQ(seen.trnId, saved);
    EXPECT_EQ(seen.words, "Rupees Seven Hundred Only");
    app::WireProgram();
}

// Needs no helpers of its own, since there are no notes to count.
class WithdrawalScreen : public CashScreen<accounts::frmCashWi> {};

TEST_F(WithdrawalScreen, ByChequeCreditsTheBankAndDebitsCash) {
    PrintSeen seen;
    RecordPrintDialog(&seen);
    open();
    EXPECT_EQ(screen->windowTitle(), "Cash Withdraw");
    // The withdrawal has no notes grid, and the cmdUp button must stay hidden.
    EXPECT_FALSE(screen->findChild<platform::FlexGrid*>("Fg"));
    EXPECT_FALSE(screen->cmdUp->isVisible());
    start("SBI", "2000");
    screen->txtChq->setText("123456");
    EXPECT_EQ(save(), "Voucher Saved.");
    // The reverse of the deposit: effect 2 credits the bank, the cheque number is kept, and the
    // File2 row below debits cash with effect 1.
    EXPECT_EQ(scalar("Select DocId || '|' || ActId || '|' || ActEffect || '|' || DocAmt || '|' || "
                     "ChqNo from File1")
                  .toString(),
              QString("63|%1|2|2000.0|123456").arg(bank));
    EXPECT_EQ(scalar("Select ActId || '|' || GrpId || '|' || ActEffect || '|' || Amt from File2")
                  .toString(),
              "1|2|1|2000.0");
    EXPECT_EQ(count("File4"), 0);
    showVoucher(lastVoucher());
    EXPECT_EQ(screen->txtChq->text(), "123456");
    EXPECT_EQ(screen->txtAmt->text(), "2000.00");
    // Print opens the voucher print dialog on the withdrawal.
    press(accounts::cmdPrint);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.docId, 63);
    EXPECT_EQ(seen.trnId, lastVoucher());
    EXPECT_EQ(seen.words, "Rupees Two Thousand Only");
    app::WireProgram();
}

TEST_F(WithdrawalScreen, SaveAndPrintPrintsTheVoucherJustSaved) {
    PrintSeen seen;
    RecordPrintDialog(&seen);
    open();
    start("SBI", "300");
    screen->txtChq->setText("9");
    boxes.answer(platform::vbOK);
    press(accounts::cmdSavePrint);
    EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.docId, 63);
    // The dialog must get the id of the new voucher, although it did not exist when the button was
    // pressed.
    EXPECT_EQ(seen.trnId, lastVoucher());
    app::WireProgram();
}

// Bank and amount are both valid, so the missing cheque number is the one thing that can stop the
// save.
TEST_F(WithdrawalScreen, AnEmptyChequeNumberIsRefusedBeforeAnythingIsWritten) {
    open();
    start("SBI", "2000");
    EXPECT_EQ(save(), "Enter Cheque No.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(count("File1") + count("File2"), 0);
}

TEST_F(WithdrawalScreen, PageUpAndDownInThePrefixDoNothing) {
    open();
    start("SBI", "2000");
    screen->txtChq->setText("1");
    ASSERT_EQ(save(), "Voucher Saved.");
    screen->TxtDocNo[0]->setText("C");
    boxes.clear();
    // A voucher with prefix C is stored, so there is something to move to. LngFile1Id staying at 0
    // shows that neither key loaded it.
    QTest::keyClick(screen->TxtDocNo[0], Qt::Key_PageUp);
    QTest::keyClick(screen->TxtDocNo[0], Qt::Key_PageDown);
    EXPECT_EQ(screen->LngFile1Id, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(WithdrawalScreen, OffersOnlyTheCompanysOwnBanks) {
    // Another company's bank in the same masters.
    testing_support::CompanyFixture::exec(
        testing_support::CompanyFixture::companyFile("M", newId),
        "Insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, "
        "ActUsrCode2, Mstts, LocId) values (900, ?, 0, 'Other Company Bank', '', 3, 'OTH', 0, 1, "
        "0)",
        {newId + 1});
    // The foreign bank is in the masters before the screen opens, so it has its chance to get into
    // the list.
    open();
    QStringList names;
    for (int i = 0; i < screen->cmbBnkName->count(); ++i) names << screen->cmbBnkName->itemText(i);
    EXPECT_EQ(names, QStringList({"City Bank", "State Bank"}));
    startNew("C");
    screen->txtBnkCode->setText("OTH");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    // The code is emptied so that the check by name stands on its own. The name has to be refused
    // just as the code was.
    screen->txtBnkCode->clear();
    screen->cmbBnkName->setCurrentText("Other Company Bank");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->cmbActName_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this name!");
}

// Uses the program's real registrations and no fixture, since it looks at the entries without
// opening a screen.
TEST(CashScreensWiring, AreRegisteredAsOneInstanceEach) {
    app::WireProgram();
    for (const char* name : {"frmCashDep", "frmCashWi"}) {
        const core::ScreenEntry* entry = core::FindScreen(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->newInstanceEachTime) << name;
    }
}

// A count typed over another and left open in its cell when Save is
// clicked: the save counts the notes the cell shows, both when they make up
// the amount (saved) and when they do not (refused, nothing written).
TEST_F(DepositScreen, ACountLeftOpenInItsCellIsTheOneTheSaveCounts) {
    open();
    struct Case {
        const char* amount;
        const char* message;
        const char* kept;
    };
    // In the second case the earlier count of 4 would match the amount of 4000. The refusal
    // therefore shows that the 5 still open in the cell was the count used.
    for (const Case& c : {Case{"5000", "Voucher Saved.", "1000:5.0"},
                          Case{"4000", "Total Amount is not matching.", "1000:5.0"}}) {
        SCOPED_TRACE(c.amount);
        press(accounts::cmdCancel);
        start("SBI", c.amount);
        countRow(1, "4");
        // Leaves the editor open, with no Return, so the save itself has to take the text over.
        testing_support::TypeOverLeftOpen(screen->Fg, screen->txtGrid, 1, 2, "5");
        boxes.answer(platform::vbOK);
        testing_support::ClickWithMouse(screen->cmdVchr[accounts::cmdSave]);
        EXPECT_EQ(boxes.last().prompt, c.message);
        // The voucher is still new after a refusal alone. The cell must then show the 5 and not
        // fall back to 4.
        if (screen->state() == State::New) EXPECT_EQ(cell(1, 2), "5");
        // In the second case this is still the row of the first save, and File1 still holds one
        // voucher, so the refused one wrote nothing.
        EXPECT_EQ(file4(), c.kept);
        EXPECT_EQ(count("File1"), 1);
    }
}

}  // namespace cash_screens_test
