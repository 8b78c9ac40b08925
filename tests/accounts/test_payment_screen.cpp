// The payment voucher screen: its rows and sides, the cheque issued once per
// bank account, its checks, and the cheque print through the print dialog.

#include <gtest/gtest.h>

#include <QTimer>

#include "accounts/RptVoucherWP.h"
#include "accounts/frmPayVchrWP.h"
#include "app/wiring.h"
#include "core/ui/screen_registry.h"
#include "receipt_screen_fixture.h"

namespace payment_screen_test {

using accounts::cmdSave;
using testing_support::Succeeded;
namespace db = platform::db;
using State = accounts::VoucherScreen::State;
using accounts::VoucherDocument;

// The tests pay through the screen with pay() and compare the stored rows and the message boxes.
// The shared fixture supplies the accounts, the queue of answers and the count of bill-wise
// dialogs.
class PaymentScreen : public voucher_testing::VoucherScreenTest<accounts::frmPayVchrWP> {
  protected:
    // A bank payment of one line, saved; the box it ended with.
    QString pay(const QString& bankCode, const QString& chqNo, const QString& code = "KIR",
                const QString& amount = "500") {
        // Every call starts a new voucher, so a refused one has to be cancelled before the next
        // call. The prompt returned is that of the last box, whether the save succeeded or was
        // refused.
        startNew("P");
        own(bankCode);
        screen->txtChqNo->setText(chqNo);
        line(1, code, amount);
        boxes.answer(platform::vbOK);
        press(cmdSave);
        return boxes.last().prompt;
    }
};

TEST_F(PaymentScreen, PaysOutOfTheBankAndDebitsTheLines) {
    open();
    EXPECT_EQ(screen->windowTitle(), "Payment Voucher (WP)");
    EXPECT_FALSE(screen->txtBnkCode->isVisible());
    EXPECT_EQ(pay("SBI", "123456"), "Voucher Saved.");
    EXPECT_EQ(dialogs, 1);  // the customer's bill-wise adjustment
    // Side 2 credits the bank in the header and side 1 debits the customer in the line, so the
    // money leaves the bank. DrawnBank is 0, in keeping with the bank code box being hidden on
    // this screen.
    EXPECT_EQ(scalar("Select DocId || '|' || ActId || '|' || ActEffect || '|' || DrawnBank || "
                     "'|' || ChqNo || '|' || DocAmt from File1")
                  .toString(),
              QString("68|%1|2|0|123456|500.0").arg(bank));
    EXPECT_EQ(scalar("Select ActId || '|' || ActEffect || '|' || Amt from File2").toString(),
              QString("%1|1|500.0").arg(customerA));
    EXPECT_EQ(screen->state(), State::Browsing);
}

TEST_F(PaymentScreen, ChecksStopTheSaveWithTheirMessage) {
    open();
    startNew("P");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter Account name.");
    // Choosing a bank account is what brings up the demand for a cheque number; a payment from
    // CASH saves without one in the commission test below.
    own("SBI");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter Cheque No.");
    screen->txtChqNo->setText("77");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter atleast one debit transaction.");
    EXPECT_EQ(count("File1"), 0);
}

TEST_F(PaymentScreen, ACheckNumberGoesOutOnceFromEachBankAccount) {
    open();
    ASSERT_EQ(pay("SBI", "123456"), "Voucher Saved.");
    // The spaces around the number must not make it a different cheque. The message shows it
    // trimmed and names the voucher that already used it.
    EXPECT_EQ(pay("SBI", " 123456 "),
              "The cheque number 123456 of bank State Bank has already been issued in payment "
              "voucher P1 dated 15-Jul-2024");
    EXPECT_EQ(boxes.last().title, "Cheque already issued");
    EXPECT_EQ(count("File1"), 1);
    press(accounts::cmdCancel);
    // The same number is accepted from another bank, so a cheque is identified by its bank account
    // and number together.
    EXPECT_EQ(pay("CITY", "123456"), "Voucher Saved.");
    EXPECT_EQ(count("File1"), 2);
}

TEST_F(PaymentScreen, TheVoucherThatHoldsTheChequeSavesAgain) {
    open();
    ASSERT_EQ(pay("SBI", "123456"), "Voucher Saved.");
    accounts::VoucherDocument doc;
    ASSERT_TRUE(
        accounts::LoadVoucher(scalar("Select max(File1Id) from File1").toInt(), &doc, nullptr));
    // The loaded voucher is itself the one that holds the cheque, so the check has to leave out
    // the row with its own id. With the id set to 0 the same document counts as new, and the
    // stored row then refuses it.
    EXPECT_FALSE(accounts::CheckVoucher(doc, accounts::PaymentProfile(), true).refused());
    doc.file1Id = 0;  // the same cheque on a new voucher
    EXPECT_EQ(accounts::CheckVoucher(doc, accounts::PaymentProfile(), true).title,
              "Cheque already issued");
}

TEST_F(PaymentScreen, ChequePrintOpensThePrintDialogForTheCheque) {
    // The values are copied while the dialog is running, because the dialog and the context may
    // have changed by the time the test compares them.
    struct Seen {
        bool chequePrint = false;
        int docId = 0;
        qint32 trnId = 0;
    } seen;
    core::RegisterScreen(
        "RptVoucherWP",
        [&seen](const core::ScreenRequest&) {
            auto* dialog = new accounts::RptVoucherWP;
            // The zero timer fires once the dialog's event loop runs, so the flag is read after
            // the screen has set it, and accepting the dialog lets the click return.
            QTimer::singleShot(0, dialog, [dialog, &seen] {
                seen = {dialog->blnChqPrn, core::ctx().intDocId, core::ctx().lngCurTrnId};
                dialog->accept();
            });
            return dialog;
        },
        true);
    open();
    ASSERT_EQ(pay("SBI", "123456"), "Voucher Saved.");
    ASSERT_TRUE(screen->cmdChqPrint->isEnabled());
    screen->cmdChqPrint->click();
    EXPECT_TRUE(seen.chequePrint);
    EXPECT_EQ(seen.docId, 68);
    EXPECT_EQ(seen.trnId, scalar("Select max(File1Id) from File1").toInt());
    // Print opens it for the voucher itself.
    screen->TxtDocNo[0]->setText("P");
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    press(accounts::cmdPrint);
    EXPECT_FALSE(seen.chequePrint);
    // The registration made above refers to a local variable of this test. Wiring the program
    // again puts the usual print screen back before that variable goes away.
    app::WireProgram();
}

TEST_F(PaymentScreen, ACommissionPaymentEditsItsAmountIntoTheEntryAndGoesWithIt) {
    open();
    ASSERT_EQ(pay("CASH", "", "KIR", "300"), "Voucher Saved.");
    const qint32 file1Id = scalar("Select max(File1Id) from File1").toInt();
    // The tie is written behind the screen's back, so the voucher is shown again by its number
    // before Edit is pressed. The date 2024-07-12 appears in the messages as 12/07/2024.
    tieToCommission(file1Id, "2024-07-12", 300);
    boxes.clear();
    screen->TxtDocNo[0]->setText("P");
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    boxes.answer(platform::vbOK);
    press(accounts::cmdEdit);
    EXPECT_EQ(boxes.last().prompt,
              "This Voucher is entered from Commission entry of date '12/07/2024' ; Editing this "
              "amount, will also change amount in Bill.");
    EXPECT_FALSE(screen->txtActCode->isEnabled());
    // The payment has no separate amount to keep in step: changing the line to 450 changes both
    // DocAmt and the commission entry.
    typeCell(1, accounts::vcAmount, "450");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    ASSERT_EQ(boxes.last().prompt, "Voucher Saved.");
    EXPECT_EQ(scalar("Select Commission from CommEnt where CommEntId = 9").toDouble(), 450);
    EXPECT_EQ(scalar("Select DocAmt from File1").toDouble(), 450);

    screen->TxtDocNo[0]->setText("P");
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    // The list of boxes is emptied so that the indexes below start at the deletion. It asks two
    // questions and then reports, which is why two Yes answers and an OK are queued in that order.
    boxes.clear();
    boxes.answer(platform::vbYes).answer(platform::vbYes).answer(platform::vbOK);
    press(accounts::cmdDelete);
    ASSERT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "This Voucher is entered from Commission of Date '12/07/2024' ; Deleting this will "
              "also delete commission entry.\n Continue Process?");
    EXPECT_EQ(boxes.boxes()[2].prompt, "Voucher Deleted.");
    EXPECT_EQ(count("CommEnt") + count("MdlsDefM") + count("File1") + count("File2"), 0);
}

TEST_F(PaymentScreen, TheUnderAccountColumnsTakeKeysOnlyOnAPersonalLine) {
    open();
    startNew("P");
    own("CASH");
    line(1, "KIR", "100");
    // Both under account columns are tried because they open different editors, a text box for the
    // code and a combo box for the name. After the refusal neither may be left showing.
    for (int col : {accounts::ucUnderCode, accounts::ucUnderName}) {
        at(1, col);
        boxes.answer(platform::vbOK);
        QTest::keyClick(screen->Fg, Qt::Key_A);
        EXPECT_EQ(boxes.last().prompt, "Selected account is not Personal account.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_FALSE(screen->txtGrid->isVisible());
        EXPECT_FALSE(screen->cmbUnderAct->isVisible());
    }
}

TEST_F(PaymentScreen, APersonalLineChangesItsUnderAccountAndCannotLoseIt) {
    // A stored payment to a person posted under the first customer.
    VoucherDocument stored = receipt(kCash, 2, {{person, 250}}, "P");
    // The person's line is posted under an account of its own choosing, here customerA. Later
    // checks find that account in File2 and the person in File3.
    stored.lines[0].underActId = customerA;
    accounts::VoucherSaveRequest request;
    request.profile = &accounts::PaymentProfile();
    request.doc = stored;
    ASSERT_TRUE(accounts::SaveVoucher(request).saved());
    const qint32 file1Id = scalar("Select max(File1Id) from File1").toInt();
    open();
    screen->LngFile1Id = file1Id;
    screen->ShowVoucher();
    EXPECT_EQ(cell(1, accounts::vcCode), "RAVI");
    EXPECT_EQ(cell(1, accounts::ucUnderCode), "KIR");
    EXPECT_EQ(cell(1, accounts::ucUnderName), "Kiran Stores");
    press(accounts::cmdEdit);

    boxes.answer(platform::vbOK);
    typeCell(1, accounts::ucUnderCode, "NONE");
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    // The refused code leaves the editor open, so the correction is typed into it directly. Lower
    // case "meh" finds MEH, and Return moves on to the name column.
    screen->txtGrid->setText("meh");
    QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    EXPECT_EQ(cell(1, accounts::ucUnderName), "Mehta Agencies");
    EXPECT_EQ(screen->Fg->Col(), accounts::ucUnderName);
    boxes.answer(platform::vbOK);
    press(cmdSave);
    ASSERT_EQ(boxes.last().prompt, "Voucher Saved.");
    // Changing the under account moves the posting in File2 to customerB, while File3 keeps the
    // same person and amount.
    EXPECT_EQ(scalar("Select ActId from File2").toInt(), customerB);
    EXPECT_EQ(scalar("Select PersId || '|' || Amt from File3").toString(),
              QString("%1|250.0").arg(person));

    screen->LngFile1Id = file1Id;
    screen->ShowVoucher();
    press(accounts::cmdEdit);
    at(1, accounts::ucUnderName);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    ASSERT_TRUE(screen->cmbUnderAct->isVisible());
    screen->cmbUnderAct->setEditText("Nobody");
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->cmbUnderAct, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this name!");
    // An unknown name is refused, but an empty one is accepted and clears the code too. The gap is
    // caught later, first on leaving the row and again on saving.
    screen->cmbUnderAct->setEditText("");
    QTest::keyClick(screen->cmbUnderAct, Qt::Key_Return);
    EXPECT_EQ(cell(1, accounts::ucUnderCode), "");
    boxes.answer(platform::vbOK);
    at(2, accounts::vcCode);  // leaving the row checks it
    EXPECT_EQ(boxes.last().prompt, "Enter Under Account name.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Enter Under Account name.");
    // The stored line still carries customerB, so the refused save has not cleared the account on
    // disk.
    EXPECT_EQ(scalar("Select ActId from File2").toInt(), customerB);
}

TEST_F(PaymentScreen, IsRegisteredAsOneInstance) {
    app::WireProgram();
    const core::ScreenEntry* entry = core::FindScreen("frmPayVchrWP");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
}

}  // namespace payment_screen_test
