// The two point-of-sale screens' save: the checks in order, the payment
// dialog that counts only for its own bill, the customer found as the
// customer master names it, the customer's account, and bills saved from
// both screens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QCheckBox>

#include "core/ui/item_combos.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/ui/tags.h"
#include "pos_fixture.h"
#include "sales/bill_save.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/frmPayMode.h"
#include "sales/variants/pos_save.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

using namespace pos_testing;
using sales::counter::FrmCNTMst;
using sales::counter::frmPayMode;

// Drives both point-of-sale screens through clicks on their own buttons, then reads the saved rows
// back from the year, master and contact databases. A test fills the grid, sets a responder that
// works the payment dialog, queues an answer for each message box it expects, and clicks Save or
// Save-Next. Responders are set on the dialog class and not on one dialog, so they have to be in
// place before the click and cleared after the test. Other tests call the functions beneath the
// screens directly: the bill checks, the customer lookup, the account maker and the failure texts.
class PosSave : public PosScreens {
  protected:
    // The base set-up has to come first, because the rows added here belong to the company in
    // newId. The accounts are set from 1 April 2024, ahead of the bill date of 15 June 2024 used
    // below.
    void SetUp() override {
        PosScreens::SetUp();
        pay = testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, "Soap", "S1");
        // ActId 0 leaves this contact without an account, so a later value of 31 or more in this
        // row shows that a save or SetCustAct made one and linked it.
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, "
                             "ActId) VALUES (30, ?, 'RKS', 'Ravi', 'Kumar', 'Shah', 0)",
                             {newId}));
    }
    // Some responders capture a test's local variables by reference, so one left in place would
    // reach into a finished test. The responder of FrmBilAdjDoc is not cleared here; a test that
    // sets it has to clear it itself.
    void TearDown() override {
        frmPayMode::setResponder({});
        FrmCNTMst::setResponder({});
        PosScreens::TearDown();
    }
    // One soap line worth the amount, and the totals after it.
    void putSoap(PosScreen& w, const QString& amount) {
        putLines(w, {amount});
        // The column is looked up for the window at hand, as the two screens do not share one grid
        // layout. Row 1 is the first bill line.
        const int prd = sales::variants::PosGridColumn(w.window(), sales::colPrdId);
        w.Fg->setTextMatrix(1, prd, QString::number(soap));
    }
    // Counts the rows of SP whatever their kind, so 0 means that no document at all was written.
    qint64 bills() { return scalar(db::cnYear, "SELECT count(*) FROM SP").toLongLong(); }
    // Counts postings whose lines do not add up to their header. Lines of effect 1 add and others
    // subtract; a header of effect 2 is compared as plus, others as minus. A header of effect 2
    // over 120 with one line of effect 1 over 120 gives 120 - 120 = 0 and is not counted. A header
    // without lines sums to 0 and is counted unless its own amount is 0. The 0.001 absorbs
    // floating-point remainders.
    qint64 unbalanced() {
        return scalar(db::cnYear,
                      "SELECT count(*) FROM File1 f WHERE abs((SELECT coalesce(sum(CASE "
                      "l.ActEffect WHEN '1' THEN l.Amt ELSE -l.Amt END), 0) FROM File2 l WHERE "
                      "l.File1Id = f.File1Id) - CASE f.ActEffect WHEN '2' THEN f.DocAmt ELSE "
                      "-f.DocAmt END) > 0.001")
            .toLongLong();
    }

    testing_support::PaymentAccounts pay;
    qint32 soap = 0;
};

// Each check alone, in the order they run; the first failing one speaks.
TEST_F(PosSave, TheChecksRefuseInOrderAndWriteNothing) {
    // A bill that passes each check: two lines of 10 with gross and net of 20. Every case takes a
    // fresh one and spoils a single thing, so no damage carries over to the next case.
    const auto valid = [] {
        sales::BillToSave b;
        b.docId = 135;
        b.docNo = 4;
        b.docDate = QDate(2024, 6, 15);
        sales::BillLine l;
        l.set(sales::colAmount, "10");
        b.lines = {l, l};
        b.gross = b.net = 20;
        return b;
    };
    const struct {
        const char* prompt;
        std::function<void(sales::BillToSave&, bool&)> spoil;
        sales::BillFocus focus;
        // Zero-based index of the refused line, or -1 when the refusal concerns the whole bill.
        // Spoiling lines[1] therefore has to come back as 1.
        int line;
    } cases[] = {
        {"Please select the party.", [](auto&, bool& credit) { credit = true; },
         sales::BillFocus::Party, -1},
        {"Please enter the document number.", [](auto& b, bool&) { b.docNo = 0; },
         sales::BillFocus::DocNo, -1},
        {"Please select at least one product.", [](auto& b, bool&) { b.lines.clear(); },
         sales::BillFocus::Grid, -1},
        {"Amount can not be zero.", [](auto& b, bool&) { b.lines[1].set(sales::colAmount, "0"); },
         sales::BillFocus::Grid, 1},
        {"The gross value of voucher is zero.", [](auto& b, bool&) { b.gross = 0; },
         sales::BillFocus::Grid, -1},
        {"The net value is zero.", [](auto& b, bool&) { b.net = -1; }, sales::BillFocus::Grid, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        sales::BillToSave b = valid();
        bool credit = false;
        c.spoil(b, credit);
        boxes.clear();
        boxes.answer(platform::vbOK);
        const sales::BillCheck check =
            sales::ValidateBill(b, sales::variants::PosBillChecks(credit, 0));
        EXPECT_FALSE(check.ok);
        // Exactly one box proves that checking stops at the first failure and does not go on to
        // collect more messages.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        // The titles differ only in the capital M, which belongs to the refusal that names a line.
        EXPECT_EQ(boxes.last().title,
                  QString(c.line >= 0 ? "Validation Message" : "Validation message"));
        EXPECT_EQ(check.focus, c.focus);
        EXPECT_EQ(check.line, c.line);
    }
    // The unspoiled bill has to pass, otherwise the refusals above could come from something other
    // than the spoiled value.
    boxes.clear();
    EXPECT_TRUE(sales::ValidateBill(valid(), sales::variants::PosBillChecks(false, 0)).ok);
}

// A receipt account the company has not defined refuses the bill paid that
// way before its number is looked at; the card bank speaks first, the gift
// voucher last.
TEST_F(PosSave, MissingReceiptAccountsRefuseBeforeTheNumber) {
    // The last case removes both banks at once, so its single prompt shows which of two failing
    // checks is reached first.
    const struct {
        const char* spoil;
        const char* prompt;
    } cases[] = {
        {"UPDATE ActDef2 SET CrdActId1 = 0", "You had not defined your bank of credit card."},
        {"UPDATE ActDef2 SET CrdActId2 = 0",
         "You had not defined your bank name for cheque receipts."},
        {"DELETE FROM ActDef3", "You had not defined account for gift voucher."},
        {"UPDATE ActDef2 SET CrdActId1 = 0, CrdActId2 = 0",
         "You had not defined your bank of credit card."},
    };
    sales::BillToSave b;
    b.docId = 135;
    // A number of 0 is refused by itself, and so is the empty list of lines. Getting the account
    // prompt all the same proves that the accounts are checked earlier.
    b.docNo = 0;
    b.docDate = QDate(2024, 6, 15);
    // All three ways of paying carry an amount, so each case needs all three accounts and only the
    // one it spoils can be missing.
    b.pay.card = b.pay.cheque = b.pay.giftVoucher = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        // The definitions are wiped and set anew for each case; otherwise the account removed by
        // one case would still be missing in the next and the wrong prompt would appear.
        ASSERT_TRUE(db::exec(db::cnMst, "DELETE FROM ActDef2"));
        ASSERT_TRUE(db::exec(db::cnMst, "DELETE FROM ActDef3"));
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        ASSERT_TRUE(db::exec(db::cnMst, c.spoil));
        boxes.clear();
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(sales::ValidateBill(b, sales::variants::PosBillChecks(false, 0)).ok);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
}

// A line without an amount stops the save on its own line.
TEST_F(PosSave, ALineWithoutAnAmountIsMadeCurrent) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        putLines(w, {"50.00", "0", "20.00"});
        // The current row is put on the good first line, so that finding row 2 afterwards can only
        // be the work of the refused save. The second line has index 1 in the check's result and
        // stands in grid row 2.
        w.Fg->setRow(1);
        // The payment is accepted whenever it is asked for, which leaves the zero amount as the
        // only reason to stop.
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        boxes.clear();
        boxes.answer(platform::vbOK);
        w.CmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Amount can not be zero.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_EQ(w.Fg->Row(), 2);
        EXPECT_EQ(bills(), 0);
    }
}

// Save-Next writes the bill and clears the screen for another one. The first screen saves number 1
// and then offers 2; the common window carries on in the same series, saves 2 and offers 3.
TEST_F(PosSave, ABillIsSavedFromEachScreenAndTheNextOneStarts) {
    // Both number cash bills in the series of the empty prefix.
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        putSoap(w, "120.00");
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        w.CmdSaveNext->click();
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(w.lblLstBillNo->text(), commonWindow ? "No. 2" : "No. 1");
        EXPECT_EQ(w.TxtDocNo->text(), commonWindow ? "3" : "2");
        // The screen has to be in the state of a new bill again, with the product cell of the
        // first line emptied, or the next save would repeat the old goods.
        EXPECT_TRUE(w.blnNew);
        EXPECT_EQ(w.Fg->TextMatrix(1, sales::variants::PosGridColumn(w.window(), sales::colPrdId)),
                  "");
    }
    EXPECT_EQ(bills(), 2);
    // Both bills hold the same contact and cash, but the screens fill RemvTime and TPTName
    // differently: '1' and ten zeros from the first, '00:00' and an empty text from the common
    // window. The expected text lists the bills in the order they were saved.
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT group_concat(CNTId || '/' || RemvTime || '/' || PayCash "
                     "|| '/' || TPTName, ' ') FROM SP")
                  .toString(),
              "9/1/120.0/0000000000 9/00:00/120.0/");
    // One posting for each cash bill, and neither may be out of balance.
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM File1").toInt(), 2);
    EXPECT_EQ(unbalanced(), 0);
}

// A Cancel in the payment dialog stops the save on both screens, also when
// an earlier bill's dialog was accepted; the bill stays as it was, and
// Save-Next says why.
TEST_F(PosSave, ACancelledPaymentSavesNothing) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        putSoap(w, "80.00");
        // The flag is set as an accepted dialog would leave it. A save that relied on this old
        // value would pass over the Cancel below and write the bill.
        w.bPayOk = true;
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdCancel->click(); });
        boxes.clear();
        boxes.answer(platform::vbOK);
        w.CmdSaveNext->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "You have not entered Mode of Payment!");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        w.CmdSave->click();
        // The boxes are not cleared between the two clicks, so a count still at 1 means the second
        // click added none.
        EXPECT_EQ(boxes.boxes().size(), 1);  // Save stops without a word
        EXPECT_EQ(bills(), 0);
        EXPECT_TRUE(w.blnNew);
        // The number is still 1 on the second screen too, because the cancelled save of the first
        // one used none up.
        EXPECT_EQ(w.TxtDocNo->text(), "1");
        EXPECT_EQ(w.Fg->TextMatrix(1, sales::variants::PosGridColumn(w.window(), sales::colAmount)),
                  "80.00");
    }
}

// A transfer out has nothing to pay: no dialog, no posting.
TEST_F(PosSave, ATransferOutSavesWithoutPaymentOrPosting) {
    // Mode 3 is the transfer out, stored under DocId 196.
    FrmVXPOS& w = pos(3);
    putSoap(w, "50.00");
    // This responder is a tripwire: it runs only if the dialog opens, and then fails the test.
    frmPayMode::setResponder([](frmPayMode&) { ADD_FAILURE() << "payment dialog opened"; });
    w.CmdSave->click();
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT DocId || '/' || File1Id || '/' || Act1Id FROM SP").toString(),
        "196/0/0");
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM File1").toInt(), 0);
    // Rows with EngnId 1 link a document to its posting. With File1Id at 0 there is nothing to
    // link, so none may be left behind.
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM MdlsDefM WHERE EngnId = 1").toInt(), 0);
}

// A name that no customer has goes to the customer master; closed there
// without a customer, the bill waits.
TEST_F(PosSave, ACustomerNotFoundStopsTheSave) {
    FrmVXPOS& w = pos();
    putSoap(w, "60.00");
    w.CmbParty->setEditText("Nobody Known(CUST)");
    // The tag holds the id of the chosen contact. Emptying it leaves the typed name as the only
    // way to find the customer.
    platform::SetTag(w.TxtParty, QString());
    QString offered;
    FrmCNTMst::setResponder([&](FrmCNTMst& m) {
        // Read before the form is closed. The name arrives in the first-name box without its
        // (CUST) ending, ready to be entered as a new customer.
        offered = m.txtFName->text();
        m.cmdClose->click();
    });
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    EXPECT_EQ(offered, "Nobody Known");
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.last().prompt, "The selected party name not found in customer data.");
    EXPECT_EQ(boxes.last().title, "INformative message");
    EXPECT_EQ(bills(), 0);
}

// The customer master's names with single blanks, a last name included; a
// customer chosen by code is taken whole.
TEST_F(PosSave, TheCustomerIsFoundAsTheMasterNamesIt) {
    using sales::variants::FindCustomerContact;
    // The leading blank, the letter case and the (CUST) ending are all ignored in the comparison.
    EXPECT_EQ(FindCustomerContact(0, " ravi kumar shah(CUST)"), 30);
    EXPECT_EQ(FindCustomerContact(0, "Ravi Kumar Shah"), 30);
    // Blanks between the name parts do count, so the parts run together match no contact and the
    // result is 0.
    EXPECT_EQ(FindCustomerContact(0, "RaviKumarShah(CUST)"), 0);
    // Here the text is a code and not a name, so only the id passed in can lead to the contact.
    EXPECT_EQ(FindCustomerContact(30, "RKS"), 30);
    // Id 77 leads to no contact, and the search falls back on the name.
    EXPECT_EQ(FindCustomerContact(77, "Ravi Kumar Shah(CUST)"), 30);
}

// A new account takes an id of 31 or more and the contact is linked to it;
// an account of the name is taken as it is.
TEST_F(PosSave, TheCustomersAccountIsFoundOrMade) {
    using sales::variants::SetCustAct;
    db::Result r;
    // With the last value true the account name is stored in capitals; the false further down
    // keeps it as typed.
    const qint32 made = SetCustAct({30, "Ravi Kumar Shah", "RKS", true}, &r);
    ASSERT_TRUE(r);
    EXPECT_GE(made, 31);
    EXPECT_EQ(scalar(db::cnMst,
                     "SELECT ActName || '/' || ActGrpId || '/' || ActType || '/' || ActUsrCode1 "
                     "|| '/' || NewId FROM ActMst WHERE ActId = ?",
                     {made})
                  .toString(),
              QStringLiteral("RAVI KUMAR SHAH/4/3/RKS/%1").arg(newId));
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 30").toInt(), made);
    // Neither the small letters nor the trailing blank may lead to a second account: the id made
    // above has to come back.
    EXPECT_EQ(SetCustAct({30, "ravi kumar shah ", "RKS", true}, &r), made);
    const qint32 kept = SetCustAct({30, "Mixed Case", "", false}, &r);
    EXPECT_EQ(scalar(db::cnMst, "SELECT ActName FROM ActMst WHERE ActId = ?", {kept}).toString(),
              "Mixed Case");
}

// A balance left on a customer posts to the customer's account, made for it.
TEST_F(PosSave, ABalanceLeftPostsToTheCustomersAccount) {
    FrmVXPOS& w = pos();
    putSoap(w, "90.00");
    w.CmbParty->setEditText("Ravi Kumar Shah(CUST)");
    // The tag, the code and the list text are set together, as they stand once a customer has been
    // chosen.
    platform::SetTag(w.TxtParty, "30");
    w.TxtParty->setText("RKS");
    frmPayMode::setResponder([](frmPayMode& d) {
        d.txtBalance->setText("90.00");
        // Setting the text from code does not run the handler for leaving the box, so it is called
        // by hand to make the dialog take up the balance.
        d.txtBalance_Validate();
        d.cmdOk->click();
    });
    // Counts how often the settlement dialog opens; the balance has to be settled exactly once for
    // the save.
    int settled = 0;
    account_masters::FrmBilAdjDoc::setResponder([&](account_masters::FrmBilAdjDoc& dialog) {
        ++settled;
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    boxes.answer(platform::vbYes);  // beyond the party's credit limit
    w.CmdSave->click();
    // Cleared here because TearDown leaves this responder alone and it refers to the local
    // counter.
    account_masters::FrmBilAdjDoc::setResponder({});
    EXPECT_EQ(settled, 1);
    const qint32 act = scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 30").toInt();
    EXPECT_GE(act, 31);
    // The posting line with ChqNo '14' carries the balance, and it has to name the same account
    // that the contact now holds.
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT ActId || '/' || Amt FROM File2 WHERE ChqNo = '14'").toString(),
        QStringLiteral("%1/90.0").arg(act));
    EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId FROM SP").toInt(), 30);
    EXPECT_EQ(unbalanced(), 0);
}

// A customer chosen in the list (mouse or keys), his code box and the list
// then passed with Tab, on a new bill and on the bill edited: the balance
// left on him posts to his own account, which his contact keeps, and the
// screen shows him.
TEST_F(PosSave, TheChosenCustomersAccountStaysWhenHisBoxesArePassed) {
    const qint32 account = companies.addAccount(newId, "RAVI KUMAR", 4);
    // A limit of 100000 is far above the 90.00 left open, so the credit question of the test above
    // does not come up and the test can end by expecting no box at all.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO ActLimit (ActLimitId, NewId, ActId, ActLimitDr) VALUES "
                         "(1, ?, ?, 100000)",
                         {newId, account}));
    // The empty middle name checks that the parts join to "Ravi Kumar" with one blank, which is
    // also the name of the account made above.
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) "
                         "VALUES (31, ?, 'RK', 'Ravi', '', 'Kumar', ?)",
                         {newId, account}));
    // Taken before any save, so that an account made by mistake, even one with the same name,
    // shows up as a higher count.
    const qint64 accounts = scalar(db::cnMst, "SELECT count(*) FROM ActMst").toLongLong();
    frmPayMode::setResponder([account](frmPayMode& d) {
        d.txtBalance->setText("90.00");
        d.txtBalance_Validate();
        core::SelectComboId(d.cmbAct, account);
        d.cmdOk->click();
    });
    account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    // Gives each box the focus and leaves it with a real Tab key, so that the handlers for leaving
    // a box run as they do for a user. Those handlers could replace the chosen customer.
    const auto passBoxes = [](FrmVXPOS& w) {
        for (QWidget* box :
             {static_cast<QWidget*>(w.TxtParty), static_cast<QWidget*>(w.CmbParty)}) {
            box->setFocus();
            testing_support::PressKey(Qt::Key_Tab);
        }
    };
    // Looks at the screen first, then saves the bill itself and follows its number to the posting.
    // Each call is therefore one save, of a new bill or of the edited one.
    const auto expectRavi = [&](FrmVXPOS& w, qint64 docNo) {
        EXPECT_EQ(w.TxtParty->text(), "RK");
        EXPECT_EQ(platform::Tag(w.TxtParty), "31");
        w.CmdSave->click();
        const QString doc = QString::number(docNo);
        EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId FROM SP WHERE DocNo = " + doc).toInt(), 31);
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT ActId FROM File2 WHERE ChqNo = '14' AND File1Id = "
                         "(SELECT File1Id FROM SP WHERE DocNo = " +
                             doc + ")")
                      .toInt(),
                  account);
        EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 31").toInt(), account);
        EXPECT_EQ(scalar(db::cnMst, "SELECT count(*) FROM ActMst").toLongLong(), accounts);
    };
    // Raised only for a new bill: the mouse round saves and edits number 1, the keys round number
    // 2.
    qint64 docNo = 0;
    for (const auto by : {testing_support::ChooseBy::Mouse, testing_support::ChooseBy::Keys}) {
        SCOPED_TRACE(by == testing_support::ChooseBy::Mouse ? "mouse" : "keys");
        FrmVXPOS& w = pos();
        // Widgets take the keyboard focus only in the active window; without this the Tab keys
        // would not reach the boxes.
        QApplication::setActiveWindow(&w);
        testing_support::ChooseInList(w.CmbParty, w.CmbParty->findData(31), by);
        testing_support::PressKey(Qt::Key_Tab);
        passBoxes(w);
        putSoap(w, "90.00");
        w.Fg->setTextMatrix(1, sales::variants::PosGridColumn(w.window(), sales::colRate), "90.00");
        expectRavi(w, ++docNo);

        w.TxtDocNo->setText(QString::number(docNo));
        // Setting the number from code loads nothing, so the handler is called to bring the saved
        // bill back before Edit.
        w.TxtDocNo_Validate();
        w.CmdEdit->click();
        // Without edit mode the next save would not test the edited bill, so the test stops here.
        ASSERT_TRUE(w.blnEdit);
        passBoxes(w);
        expectRavi(w, docNo);
    }
    account_masters::FrmBilAdjDoc::setResponder({});
    EXPECT_EQ(unbalanced(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A number another counter took meanwhile: the bill is stored under the next.
TEST_F(PosSave, ANumberTakenMeanwhileSavesUnderTheNext) {
    FrmVXPOS& w = pos();
    putSoap(w, "40.00");
    ASSERT_EQ(w.TxtDocNo->text(), "1");
    // Added only after the screen has taken number 1 for itself; added earlier, it would make the
    // screen start at 2 and no clash would arise.
    addBill(135, "", 1, QDate(2024, 6, 15));
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    EXPECT_EQ(w.lblLstBillNo->text(), "No. 2");
    // File1Id above 0 shows that the renumbered bill was posted too, not just stored.
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP WHERE DocNo = 2 AND File1Id > 0").toInt(),
              1);
}

// Each screen tells a failed save in its own texts.
TEST_F(PosSave, AFailedSaveIsToldInTheScreensTexts) {
    using sales::SaveFailure;
    using sales::SaveTexts;
    // Stage, error and branch are set by hand, so no save has to fail for real. The 7 passed along
    // below turns up in the conflict texts beside the stage, while the error's own description
    // appears only in the other branch.
    SaveFailure failure;
    failure.stage = 3;
    failure.error.description = "locked";
    failure.error.number = 5;
    failure.error.source = "SQLite";
    const QString again = "locked 5 SQLite\r\n\r\nPlease save this bill once again";
    const struct {
        SaveTexts texts;
        SaveFailure::Branch branch;
        QStringList prompts;
    } cases[] = {
        {SaveTexts::PointOfSale,
         SaveFailure::Conflict,
         {"1. Someone else on network is working on same bill. Please save this bill after some "
          "time. \r\n7 Stage:3\r\n\r\n 2. OR The text data you entered is more in lenght, "
          "please enter less data."}},
        {SaveTexts::PointOfSale, SaveFailure::Other, {"(Saving) locked 5 SQLite", again}},
        {SaveTexts::CommonWindow,
         SaveFailure::Conflict,
         {"Someone else on network is working on same bill. Please save this bill after some "
          "time. Id:\r\n7 Stage:3"}},
        {SaveTexts::CommonWindow, SaveFailure::Other, {again}},
        {SaveTexts::CommonWindow, SaveFailure::NoTransaction, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompts.join(" | ").toStdString());
        boxes.clear();
        // One answer for each expected box; the case without a transaction expects none and has to
        // stay silent.
        for (int i = 0; i < c.prompts.size(); ++i) boxes.answer(platform::vbOK);
        failure.branch = c.branch;
        sales::TellSaveFailure(failure, 7, c.texts);
        QStringList shown;
        for (const platform::BoxRequest& box : boxes.boxes()) shown << box.prompt;
        EXPECT_EQ(shown, c.prompts);
    }
}

// The common window's bill is linked to no return: its header, stock header
// and posting header hold 0.
TEST_F(PosSave, TheCommonWindowsBillHoldsZeroLinks) {
    FrmSalCW& w = cw();
    putSoap(w, "30.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    ASSERT_EQ(bills(), 1);
    // In SQL a NULL does not equal 0, so a count of 1 proves that the zero was really written in
    // each table.
    for (const char* table : {"SP", "SF1", "File1"})
        EXPECT_EQ(scalar(db::cnYear, QString("SELECT count(*) FROM %1 WHERE LinkId = 0").arg(table))
                      .toInt(),
                  1)
            << table;
}

// The common window saves a bill for a name of no contact without asking.
TEST_F(PosSave, TheCommonWindowSavesForANameOfNoContact) {
    FrmSalCW& w = cw();
    putSoap(w, "30.00");
    w.CmbParty->setEditText("Passer By");
    platform::SetTag(w.TxtParty, QString());
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    // Fails the test if the customer master opens, as it does on the other screen for an unknown
    // name.
    FrmCNTMst::setResponder([](FrmCNTMst&) { ADD_FAILURE() << "customer master opened"; });
    w.CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The bill is stored with contact 0 and paid wholly in cash.
    EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId || '/' || PayCash FROM SP").toString(), "0/30.0");
}

}  // namespace
