// The counter window's customer, account and salesman boxes: what each
// choice shows and which entries are refused with the focus kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "counter_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::counter::FrmSalCounterTP;

class CounterParty : public OneCounterWindow {
  protected:
    // Sets up a salesman with the code S1, customer 20 linked to an account of his own, and
    // customer 21 with account 0, meaning none. The accounts are added first because the customer
    // row needs the id of ramAct.
    void SetUp() override {
        OneCounterWindow::SetUp();
        sman = companies.addAccount(newId, "Mohan Lal", 23);
        db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'S1' WHERE ActId = ?", {sman});
        ramAct = companies.addAccount(newId, "Ram K Das", 4);
        db::exec(db::cnCnt,
                 "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) VALUES "
                 "(20, 1, 'RK1', 'Ram', 'K', 'Das', ?), (21, 1, 'NA', 'No', '', 'Account', 0)",
                 {ramAct});
    }

    testing_support::BoxRecorder boxes;
    qint32 sman = 0, ramAct = 0;
};

TEST_F(CounterParty, WalkInInACashBillNamesTheBillAndShowsTheAccount) {
    FrmSalCounterTP& w = open(1);
    // The entry is found by customer id, so the test does not depend on its row in the list.
    w.CmbParty->setCurrentIndex(w.CmbParty->findData(9));
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.windowTitle(), "Bill of Walk In");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    EXPECT_EQ(w.lblAct->text(), "Cash (0.00 Dr)");
    EXPECT_EQ(w.lngCNTId, 9);
}

// A typed name matches when it equals the stored one with its blanks removed, ignoring case:
// "ramkdas" finds "Ram K Das". The same name typed with blanks of its own is not found and leads
// to the question about adding it.
TEST_F(CounterParty, ATypedNameIsFoundWithoutBlanksOnly) {
    FrmSalCounterTP& w = open(1);
    // Setting the edit text does not change the current index, so the index is cleared first;
    // otherwise the earlier choice would still stand behind the typed text.
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("ramkdas");
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.TxtParty->text(), "RK1");
    // The code box carries the customer's id in its tag, as text.
    EXPECT_EQ(platform::Tag(w.TxtParty), "20");

    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("Ram K  Das");
    // The answer is queued before the call because the question comes up inside the validation.
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(w.CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Name not found!\nDo you want to add this entry?");
    EXPECT_EQ(w.CmbParty->currentText(), "Ram K  Das");  // No keeps the text and the focus

    // Yes opens the customer master, closed here without saving.
    sales::counter::FrmCNTMst::setResponder(
        [](sales::counter::FrmCNTMst& master) { master.cmdClose->click(); });
    boxes.answer(platform::vbYes);
    EXPECT_FALSE(w.CmbParty_Validate());
    // The responder is static and would otherwise stay set for later tests.
    sales::counter::FrmCNTMst::setResponder({});
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In");  // no customer saved
}

TEST_F(CounterParty, CustomerCodeNeedsAnAccountAndAddsAMissingOne) {
    FrmSalCounterTP& w = open(1);
    // The code exists, as customer 21, but he has no account, so the entry is refused with the
    // same message as an unknown code.
    w.TxtParty->setText("na");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Code not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    // Customer 20 now points to an account that is gone. Validating his code creates a new one
    // under his name and puts its id in the bill's header, so the code is accepted instead of
    // refused.
    db::exec(db::cnMst, "DELETE FROM ActMst WHERE ActId = ?", {ramAct});
    w.TxtParty->setText("rk1");
    EXPECT_TRUE(w.TxtParty_Validate());
    EXPECT_EQ(w.CmbParty->currentText(), "Ram K Das");
    const qint32 added = w.document().header.actId;
    EXPECT_GE(added, 31);
    EXPECT_EQ(scalar(db::cnMst, "SELECT ActName FROM ActMst WHERE ActId = ?", {added}).toString(),
              "Ram K Das");
}

TEST_F(CounterParty, TheEmptyAccountOfACreditInvoiceHasNoBalanceAndNoDays) {
    FrmSalCounterTP& w = open(10);
    // The argument of open is the window's mode, not a document id: mode 10 gives document 141.
    ASSERT_EQ(w.intCurDocId(), 141);
    w.cmbAct->setCurrentIndex(0);
    w.cmbAct_Validate();
    EXPECT_EQ(w.lblAct->text(), "Account Balance : 0");
    EXPECT_EQ(w.txtDueDays->text(), "0");
}

// The code box and the name list fill each other: an accepted code selects the name and sets the
// header's salesman, and an accepted name writes the code. Both ignore case, and each has its own
// message for an entry it cannot find.
TEST_F(CounterParty, SalesmanByCodeOrByName) {
    FrmSalCounterTP& w = open(1);
    w.txtSalCode->setText("s1");
    EXPECT_TRUE(w.txtSalCode_Validate());
    EXPECT_EQ(w.cmbSalMan->currentText(), "Mohan Lal");
    EXPECT_EQ(w.document().header.sManId, sman);

    w.txtSalCode->setText("S9");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.txtSalCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this code.");

    w.cmbSalMan->setCurrentIndex(-1);
    w.cmbSalMan->setEditText("mohan lal");
    EXPECT_TRUE(w.cmbSalMan_Validate());
    EXPECT_EQ(w.txtSalCode->text(), "S1");
    w.cmbSalMan->setEditText("Nobody");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.cmbSalMan_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
}

// The other tests here call the validators directly; this one goes through real key presses,
// because only then can the focus move away or be held.
TEST_F(CounterParty, ARefusedCodeKeepsTheFocus) {
    FrmSalCounterTP& w = open(1);
    QApplication::processEvents();  // the window settles its own focus first
    w.txtSalCode->setFocus();
    QTest::keyClicks(w.txtSalCode, "S9");
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.txtSalCode, Qt::Key_Return);
    // Pending focus changes are let through first, so the check sees where the focus finally
    // rests.
    QApplication::processEvents();
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this code.");
    EXPECT_EQ(QApplication::focusWidget(), w.txtSalCode)
        << QApplication::focusWidget()->objectName().toStdString();
}

}  // namespace
