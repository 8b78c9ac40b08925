// The receipt screen driven through its named controls: the number box and
// the series, the lines, the checks, the save, edit and delete with a tied
// sales bill, and the drill-down.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QTimer>

#include "app/wiring.h"
#include "core/ui/screen_registry.h"
#include "masters/accounts/account_records.h"
#include "receipt_screen_fixture.h"

namespace {

using namespace voucher_testing;
using accounts::cmdDelete;
using accounts::cmdEdit;
using accounts::cmdNew;
using accounts::cmdPrint;
using accounts::cmdSave;
using accounts::vcAmount;
using accounts::vcCode;
using accounts::vcName;
using accounts::vcSr;
using State = VoucherScreen::State;

// Adds only a suite name to ReceiptScreenTest. The tests queue a reply in boxes before the action
// that raises a message box, act through the controls, then read the last box, the grid or the
// tables.
class ReceiptScreen : public ReceiptScreenTest {};

TEST_F(ReceiptScreen, NumberBoxShowsAnExistingVoucherAndAsksForAFreeOne) {
    const auto saved = save(receipt(kCash, 2, {{kSales, 70}}));
    open();
    EXPECT_EQ(screen->TxtDocNo[0]->text(), "R");  // the newest voucher's prefix
    screen->TxtDocNo[1]->setText("1");
    // Setting the text moves no focus, so the validation is called directly; 1 is the index of the
    // number box, 0 that of the prefix box.
    screen->TxtDocNo_Validate(1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(screen->LngFile1Id, saved.file1Id);
    EXPECT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(screen->lblTotal->text(), "70.00");
    // A free number: No puts the shown voucher's number back.
    screen->TxtDocNo[1]->setText("5");
    // Only number 1 exists, so 5 is free and raises the question. The answer must be queued first
    // because the box opens inside the validation.
    boxes.answer(platform::vbNo);
    screen->TxtDocNo_Validate(1);
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new voucher?");
    EXPECT_EQ(boxes.last().title, "New Voucher");
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "1");
    // New proposes the next number; Yes opens it for entry.
    boxes.answer(platform::vbYes);
    press(cmdNew);
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "2");
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_TRUE(screen->DTPDate->hasFocus());
    EXPECT_FALSE(screen->TxtDocNo[1]->isEnabled());
    // Zero means that no stored voucher is shown, so the save will add one rather than change
    // voucher 1.
    EXPECT_EQ(screen->LngFile1Id, 0);
}

TEST_F(ReceiptScreen, NoWithNothingShownEmptiesBothBoxes) {
    open();
    screen->TxtDocNo[0]->setText("Q");
    screen->TxtDocNo[1]->setText("3");
    boxes.answer(platform::vbNo);
    // Unlike the case with a voucher on screen, there is no earlier number to put back, so both
    // boxes are emptied.
    screen->TxtDocNo_Validate(1);
    EXPECT_EQ(screen->TxtDocNo[0]->text(), "");
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "");
}

TEST_F(ReceiptScreen, UpAndDownStepThroughTheSeriesAndStopAtItsEnds) {
    // Gives R1, R2 and S1, since each prefix counts from 1.
    for (const char* prefix : {"R", "R", "S"}) save(receipt(kCash, 2, {{kSales, 10}}, prefix));
    open();
    screen->TxtDocNo[0]->setText("R");
    screen->TxtDocNo[1]->setText("1");
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "2");
    boxes.answer(platform::vbOK);
    // R2 is the end of its series although S1 exists: with a prefix typed, the steps stay within
    // that prefix.
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last record of the series");
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "2");
    screen->cmdDown->click();
    boxes.answer(platform::vbOK);
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First record of the series");
    // Every prefix when the prefix box is empty.
    press(accounts::cmdCancel);
    screen->TxtDocNo[0]->clear();
    screen->TxtDocNo[1]->clear();
    QStringList seen;
    // After the first step the prefix box shows R, yet the third step still goes on to S1. The
    // walk must therefore remember that it began with an empty prefix instead of reading the box
    // again.
    for (int i = 0; i < 3; ++i) {
        screen->cmdUp->click();
        seen << screen->TxtDocNo[0]->text() + screen->TxtDocNo[1]->text();
    }
    EXPECT_EQ(seen, QStringList({"R1", "R2", "S1"}));
    // An empty series.
    press(accounts::cmdCancel);
    screen->TxtDocNo[0]->setText("Z");
    boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
}

TEST_F(ReceiptScreen, LinesRefuseUnknownRepeatedAndOwnAccounts) {
    open();
    startNew();
    // The receipt's own account is set first, so that CASH on a line below is refused as already
    // selected.
    own("CASH");
    boxes.answer(platform::vbOK);
    typeCell(1, vcCode, "NOPE");
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    // A refused code leaves the cell editor to be closed here before the next cell is typed.
    screen->txtGrid->Close();
    boxes.answer(platform::vbOK);
    typeCell(1, vcCode, "CASH");
    EXPECT_EQ(boxes.last().prompt, "Account Name already selected.");
    screen->txtGrid->Close();
    line(1, "KIR", "100");
    boxes.answer(platform::vbOK);
    // Lower case and a trailing space still find KIR, so the repeat check works on the account
    // found and not on the typed text.
    typeCell(2, vcCode, "kir ");
    EXPECT_EQ(boxes.last().prompt, "This account is already selected.");
    screen->txtGrid->Close();
    // The name list refuses an unknown name.
    at(2, vcName);
    // A letter typed in the name column opens the account list, whose text is then replaced with a
    // name that no account has.
    QTest::keyClick(screen->Fg, Qt::Key_X);
    screen->cmbAct->setCurrentText("Nobody");
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->cmbAct, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this name!");
    screen->cmbAct->Close();
    // A key right of the name on a row without account.
    at(2, vcAmount);
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the Account first.");
    // None of the refusals may touch the good line: row 1 keeps its account and the total stays at
    // its 100.
    EXPECT_EQ(cell(1, vcName), "Kiran Stores");
    EXPECT_EQ(screen->lblTotal->text(), "100.00");
}

TEST_F(ReceiptScreen, LeavingARowWithoutAmountIsRefused) {
    open();
    startNew();
    own("CASH");
    typeCell(1, vcCode, "KIR");
    boxes.answer(platform::vbOK);
    // Moving to row 2 is itself what raises the box, since row 1 has an account but no amount; the
    // cursor is then put back on row 1.
    at(2, vcCode);
    EXPECT_EQ(boxes.last().prompt, "Credit Amount should not be zero.");
    EXPECT_EQ(screen->Fg->Row(), 1);
}

TEST_F(ReceiptScreen, EmptyingACodeRemovesTheLineAndTheSerialsStay) {
    open();
    startNew();
    own("CASH");
    line(1, "KIR", "100");
    line(2, "MEH", "50");
    line(3, "SALES", "25");
    // Removing MEH moves SALES up to row 2. Four rows remain: the heading, two lines and an empty
    // one, numbered 1 to 3, and the total is 100 + 25 = 125.
    typeCell(2, vcCode, "");
    EXPECT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(cell(2, vcName), "Sales Account");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(cell(row, vcSr), QString::number(row));
    EXPECT_EQ(screen->lblTotal->text(), "125.00");
    // The first call removes KIR and brings SALES up to row 1, so the second call on the same row
    // removes SALES. The heading and one empty row stay for further entry.
    typeCell(1, vcCode, "");
    typeCell(1, vcCode, "");
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(screen->lblTotal->text(), "0.00");
}

TEST_F(ReceiptScreen, ChecksStopTheSaveWithTheirMessage) {
    open();
    startNew();
    // Each round fills just the field the last message asked for, which pins the order of the
    // checks: own account, cheque number, bank, then lines.
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter Account name.");
    own("SBI");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter Cheque No.");
    screen->txtChqNo->setText("123456");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter Bank Name.");
    screen->txtBnkCode->setText("CITY");
    // The typed bank code is validated by hand, because setText alone does not make the field lose
    // focus.
    ASSERT_TRUE(screen->txtBnkCode_Validate());
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter atleast one credit transaction.");
    EXPECT_EQ(boxes.last().title, "validation Message");
    EXPECT_EQ(count("File1"), 0);
}

TEST_F(ReceiptScreen, BankReceiptIsSavedWithItsChequeAndTheDialogPerCustomer) {
    open();
    startNew();
    own("SBI");
    screen->txtChqNo->setText("123456");
    screen->txtBnkCode->setText("CITY");
    ASSERT_TRUE(screen->txtBnkCode_Validate());
    line(1, "KIR", "600");
    line(2, "MEH", "400");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
    // One dialog for each of the two customer lines, KIR and MEH.
    EXPECT_EQ(dialogs, 2);
    // DocAmt is a real number, so SQLite writes 600 + 400 as 1000.0; the cheque number follows it
    // directly, then the bank's id after the bar.
    EXPECT_EQ(scalar("Select DocAmt || ChqNo || '|' || DrawnBank from File1").toString(),
              QString("1000.0123456|%1").arg(otherBank));
    EXPECT_EQ(core::ctx().strAmtWords, "Rupees One Thousand Only");
    EXPECT_EQ(screen->state(), State::Browsing);
}

TEST_F(ReceiptScreen, ACashReceiptDropsTheChequeTypedForABank) {
    open();
    startNew();
    own("SBI");
    screen->txtChqNo->setText("999");
    screen->txtBnkCode->setText("CITY");
    ASSERT_TRUE(screen->txtBnkCode_Validate());
    // Switching from a bank to cash after the cheque was typed disables the number box, and the
    // save must not store what was typed.
    own("CASH");
    EXPECT_FALSE(screen->txtChqNo->isEnabled());
    line(1, "SALES", "80");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    // The expected text is an empty number in brackets, bank 0 and the cheque date run together. A
    // NULL in any of them would make the whole SQL result NULL and fail the check.
    EXPECT_EQ(scalar("Select '[' || ChqNo || ']' || DrawnBank || ChqDate from File1").toString(),
              "[]02024-07-15");
}

TEST_F(ReceiptScreen, TheBalanceOfALineCountsEarlierReceiptsOfTheDay) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Insert into OpBal (OpBalId, NewId, OldId, SttsId, ActId, "
                                   "OpAmt) values (1, ?, ?, '1', ?, 1500)",
                                   {newId, oldId, customerA})));
    open();
    startNew();
    screen->DTPDate->setDate(QDate(2024, 7, 10));
    own("CASH");
    line(1, "KIR", "600");
    // The line's own 600 is not yet saved and is not counted, so the opening 1500 still shows.
    EXPECT_EQ(cell(1, accounts::vcBalance), "1500.00 Dr");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    startNew();
    screen->DTPDate->setDate(QDate(2024, 7, 10));
    own("CASH");
    typeCell(1, vcCode, "KIR");
    // The first receipt bears the same date and is now stored, so the balance is 1500 - 600 = 900.
    EXPECT_EQ(cell(1, accounts::vcBalance), "900.00 Dr");
}

TEST_F(ReceiptScreen, ATiedReceiptEditsOnlyItsAmountsAndItsDeletionClearsTheBill) {
    const auto saved = save(receipt(kCash, 2, {{kSales, 300}}));
    // Links the receipt to a sales bill whose AmtRct must from now on follow the receipt's amount.
    const qint32 spId = tieToBill(saved.file1Id, 300);
    open();
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    boxes.answer(platform::vbOK);
    press(cmdEdit);
    EXPECT_EQ(boxes.last().prompt,
              "This voucher is entered from Sales Bill 'A 12' ; Editing this amount, will also "
              "change amount in Bill.");
    EXPECT_FALSE(screen->txtRmk->isEnabled());
    at(1, vcCode);
    // A key in the code column opens no editor for a tied receipt, while the amount column below
    // still takes 450.
    QTest::keyClick(screen->Fg, Qt::Key_A);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    typeCell(1, vcAmount, "450");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(scalar("Select AmtRct from SP where SPId = ?", {spId}).toDouble(), 450);
    // The receipt is called up again by its number, because a save leaves the screen browsing with
    // no voucher to delete.
    screen->TxtDocNo[0]->setText("R");
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    // Three boxes in a row: the warning about the bill, the confirmation and the final notice. The
    // edit and the save have already raised two, so these are numbers 2 to 4 in the recorder.
    boxes.answer(platform::vbYes).answer(platform::vbYes).answer(platform::vbOK);
    press(cmdDelete);
    ASSERT_EQ(boxes.boxes().size(), 5);
    EXPECT_EQ(boxes.boxes()[2].prompt,
              "This Voucher is entered from Sales Bill 'A 12' ; Deleting this will also change "
              "amount in Bill.\n Continue Process?");
    EXPECT_EQ(boxes.boxes()[3].title, "Confirmation Message");
    EXPECT_EQ(boxes.boxes()[4].prompt, "Voucher Deleted.");
    EXPECT_EQ(scalar("Select AmtRct from SP where SPId = ?", {spId}).toDouble(), 0);
    // Counts cannot be negative, so a sum of zero proves that the link, the receipt and its lines
    // are all gone.
    EXPECT_EQ(count("MdlsDefM") + count("File1") + count("File2"), 0);
}

TEST_F(ReceiptScreen, AWrongPasswordChangesNothing) {
    save(receipt(kCash, 2, {{kSales, 300}}));
    open();
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    // The password is changed only after the voucher is shown, so that just Delete and Edit meet
    // it.
    password = "wrong";
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    press(cmdDelete);
    press(cmdEdit);
    // One box for each button: both stop at the password, before any question or change.
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(count("File1"), 1);
}

TEST_F(ReceiptScreen, AShownVoucherIgnoresKeysInItsGrid) {
    save(receipt(kCash, 2, {{kSales, 300}}));
    open();
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    at(1, vcAmount);
    // The same key would start an entry in a new voucher; while viewing it must neither open the
    // editor nor alter the amount.
    QTest::keyClick(screen->Fg, Qt::Key_9);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_EQ(cell(1, vcAmount), "300.00");
}

TEST_F(ReceiptScreen, ALockedYearKeepsTheEntryAndTellsTheConflict) {
    open();
    startNew();
    own("CASH");
    line(1, "SALES", "80");
    // Shortens SQLite's wait for a lock to 20 ms, so the save reports the conflict quickly.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "PRAGMA busy_timeout = 20")));
    db::PrivateConnection other(db::filePath(db::cnYear));
    // SQLite allows one writer at a time, and BEGIN IMMEDIATE takes that place at once without
    // writing anything. It is held until the rollback after the save.
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "BEGIN IMMEDIATE")));
    boxes.answer(platform::vbOK);
    press(cmdSave);
    db::exec(other.name(), "ROLLBACK");
    EXPECT_EQ(boxes.last().prompt,
              "Someone else on network is working on same bill OR same data. Please save this "
              "bill after some time.");
    EXPECT_EQ(boxes.last().title, "Help message - Save bill after some time");
    // The screen stays in entry with its lines, so the user can press Save again once the other
    // writer is done.
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(cell(1, vcName), "Sales Account");
    EXPECT_FALSE(screen->Saved());
}

// A line keyed for an account that is then deleted in the Account Master:
// the save is refused with its box and nothing is written.
TEST_F(ReceiptScreen, ALineOnAnAccountDeletedMeanwhileIsRefused) {
    open();
    startNew();
    own("CASH");
    line(1, "KIR", "600");
    // Deletes the account through its record function while the line exists only in the grid, so
    // no stored posting refers to it yet.
    ASSERT_TRUE(account_masters::DeleteAccount(customerA, 0).result);
    // Taken after the deletion, so a difference later can come only from the refused save.
    const QStringList before = snapshot();
    // Empties the recorder, so the count of one below covers this save alone.
    boxes.clear();
    boxes.answer(platform::vbOK);
    press(cmdSave);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "The voucher posts 600.00 to an account that no longer exists; it is not saved.\r\r"
              "Please select the party's account.");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_FALSE(screen->Saved());
}

TEST_F(ReceiptScreen, AnEditedVoucherDeletedMeanwhileIsTold) {
    const auto saved = save(receipt(kCash, 2, {{kSales, 300}}));
    open();
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    press(cmdEdit);
    // Deletes the voucher behind the screen's back. DeleteVoucher takes a whole document, so it is
    // loaded first; the screen still holds its own copy in Editing.
    VoucherDocument shown;
    ASSERT_TRUE(accounts::LoadVoucher(saved.file1Id, &shown, nullptr));
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(accounts::ReceiptProfile(), shown)));
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    EXPECT_EQ(screen->state(), State::Editing);
    // The save must not bring the deleted voucher back as a new row.
    EXPECT_EQ(count("File1"), 0);
}

TEST_F(ReceiptScreen, ADrillDownOpensOnItsVoucher) {
    const auto saved = save(receipt(kCash, 2, {{kSales, 300}}, "D"));
    // Must be set before open(), which reads the id and resets it to 0, so that a later opening
    // does not jump to this voucher again.
    core::ctx().lngShowTrnId = saved.file1Id;
    open();
    EXPECT_EQ(screen->LngFile1Id, saved.file1Id);
    EXPECT_EQ(screen->TxtDocNo[0]->text(), "D");
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
}

TEST_F(ReceiptScreen, PrintOpensTheVoucherPrintByName) {
    save(receipt(kCash, 2, {{kSales, 300}}));
    open();
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    struct Seen {
        int docId = 0, trnId = 0;
        QString words;
    } seen;
    // Registers a small dialog under the print screen's name. It notes the shared context at the
    // moment of opening, which is how the voucher reaches the print.
    core::RegisterScreen("RptVoucherWP", [&seen](const core::ScreenRequest&) {
        seen = {core::ctx().intDocId, core::ctx().lngCurTrnId, core::ctx().strAmtWords};
        auto* stand = new QDialog;
        // The timer fires once an event loop runs, so a dialog shown modally closes itself and the
        // test goes on.
        QTimer::singleShot(0, stand, &QDialog::accept);
        return stand;
    });
    // Shows the voucher again now that the print screen is registered, before its button is
    // expected to be enabled.
    screen->TxtDocNo_Validate(1);
    ASSERT_TRUE(screen->cmdVchr[cmdPrint]->isEnabled());
    press(cmdPrint);
    EXPECT_EQ(seen.docId, 67);
    EXPECT_EQ(seen.trnId, screen->LngFile1Id);
    EXPECT_EQ(seen.words, "Rupees Three Hundred Only");
    // Save & Print prints the voucher just saved.
    press(accounts::cmdCancel);
    startNew();
    own("CASH");
    line(1, "SALES", "100");
    boxes.answer(platform::vbOK);
    press(accounts::cmdSavePrint);
    // The voucher just saved has the highest id; the context must point to it and not to the 300
    // receipt printed before.
    EXPECT_EQ(seen.trnId, scalar("Select max(File1Id) from File1").toInt());
    EXPECT_EQ(seen.words, "Rupees One Hundred Only");
}

TEST_F(ReceiptScreen, IsRegisteredAsOneInstance) {
    app::WireProgram();
    const core::ScreenEntry* entry = core::FindScreen("frmRecVchrWP");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
}

}  // namespace
