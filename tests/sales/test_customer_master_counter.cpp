// The customer master opened from a counter window: the New button, a typed
// name that is not found, and a customer found by whole name.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "counter_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/customer_records.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::counter::FrmCNTMst;
using sales::counter::FrmSalCounterTP;

// Opens the customer master from a counter window and checks what comes back to it: the customer's
// id, the name in the box, the window title and the account link. The master runs inside the click
// or validation that opens it, so a responder must be set beforehand to fill it in and to save or
// close. The shared box recorder answers the boxes of both windows.
class CounterCustomer : public OneCounterWindow {
  protected:
    void TearDown() override {
        FrmCNTMst::setResponder({});
        OneCounterWindow::TearDown();
    }

    // The user fills the master and saves, answering "Record Saved.".
    void saveInMaster(const QString& first, const QString& middle, const QString& last) {
        // The names are captured by value because the responder runs after this method has
        // returned and its parameters are gone.
        FrmCNTMst::setResponder([=, this](FrmCNTMst& m) {
            m.cmdNew->click();
            // The master opens with a locked name when the counter window supplies it; the
            // supplied name is then kept.
            if (!m.txtFName->isReadOnly()) m.txtFName->setText(first);
            m.txtMName->setText(middle);
            m.txtLName->setText(last);
            m.lstCNTType->item(0)->setSelected(true);
            boxes.answer(platform::vbOK);
            m.cmdSave->click();
        });
    }

    testing_support::BoxRecorder boxes;
};

TEST_F(CounterCustomer, NewButtonSavesTheCustomerForThisWindow) {
    FrmSalCounterTP& w = open(1);
    saveInMaster("Ram", "K", "Das");
    w.cmdNewCust->click();
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    EXPECT_EQ(w.intNewCust, 1);
    // This field joins the names without blanks, while the combo box and the title show them with
    // blanks.
    EXPECT_EQ(w.strNewCust, "RamKDas");
    EXPECT_EQ(w.lngCNTId, 10);
    EXPECT_EQ(core::ctx().lngNewCntId, 10);
    // The tag of the code box now carries the new id in place of the walk-in customer's 9.
    EXPECT_EQ(platform::Tag(w.TxtParty), "10");
    EXPECT_GE(w.CmbParty->findData(10), 0);  // the list was filled again
    EXPECT_EQ(w.CmbParty->currentText(), "Ram K Das");
    EXPECT_EQ(w.windowTitle(), "Bill of Ram K Das");
}

TEST_F(CounterCustomer, ClosingTheMasterChangesNothing) {
    FrmSalCounterTP& w = open(1);
    FrmCNTMst::setResponder([](FrmCNTMst& m) { m.cmdClose->click(); });
    w.cmdNewCust->click();
    EXPECT_EQ(w.intNewCust, 0);
    // The bill keeps the walk-in customer, since the master gave nothing back.
    EXPECT_EQ(platform::Tag(w.TxtParty), "9");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTMst").toInt(), 1);
}

TEST_F(CounterCustomer, ANameNotFoundIsAddedWithTheNameLocked) {
    FrmSalCounterTP& w = open(1);
    QString offered;
    bool locked = false;
    // Captures by reference, which holds because the master opens and closes within the validation
    // below, while both variables still exist.
    FrmCNTMst::setResponder([&](FrmCNTMst& m) {
        offered = m.txtFName->text();
        locked = m.txtFName->isReadOnly() && m.txtLName->isReadOnly();
        m.cmdNew->click();
        m.lstCNTType->item(0)->setSelected(true);
        boxes.answer(platform::vbOK);
        m.cmdSave->click();
    });
    // The selection is cleared first, as that also empties the edit text; the other way round the
    // typed name would be lost.
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText(" Hari Om ");
    // Answers the question whether to add the entry; the responder queues the second answer, for
    // the save, while the master is open.
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(boxes.boxes().first().prompt, "Name not found!\nDo you want to add this entry?");
    // The typed name is trimmed and put in capitals before it is offered, and the whole of it goes
    // into the first name.
    EXPECT_EQ(offered, "HARI OM");
    EXPECT_TRUE(locked);
    EXPECT_EQ(w.CmbParty->currentText(), "HARI OM");
    EXPECT_EQ(w.windowTitle(), "Bill of HARI OM");
    EXPECT_EQ(w.document().header.cntId, 10);

    // Typed again as it was entered, the customer is found.
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("hari om");
    // No answer is queued for this call: the name is now found in spite of its small letters, so
    // nothing is asked.
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(platform::Tag(w.TxtParty), "10");
}

// Customer 20 has the whole name in the first name, customer 21 has it split over three. Only the
// first form counts as a match, and the case of the letters does not matter.
TEST_F(CounterCustomer, FoundInCustMatchesTheWholeNameStoredInTheFirstName) {
    db::exec(db::cnCnt,
             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName) VALUES "
             "(20, 1, 'A', 'RAM K DAS', '', ''), (21, 1, 'B', 'Ram', 'K', 'Das')");
    FrmSalCounterTP& w = open(1);
    EXPECT_TRUE(w.FoundInCust("Ram K Das"));
    EXPECT_EQ(w.lngCNTId, 20);

    // With 20 gone, only the split name is left, so the search fails and the master is offered.
    db::exec(db::cnCnt, "DELETE FROM CNTMst WHERE CNTId = 20");
    QString offered;
    FrmCNTMst::setResponder([&](FrmCNTMst& m) {
        offered = m.txtFName->text();
        m.cmdClose->click();
    });
    EXPECT_FALSE(w.FoundInCust("Ram K Das"));  // not the one split over three names
    // Here the name is passed on as given, without the capitals that the validation of the box
    // applies.
    EXPECT_EQ(offered, "Ram K Das");
    // The id found by the earlier search is cleared, so a failed search does not leave customer 20
    // behind.
    EXPECT_EQ(w.lngCNTId, 0);
}

// A customer made from the New button with "Add in account master", named
// like the account of another customer, gets an account of his own named
// with his code: the other's account stays the other's (whose credit
// invoices name him), and saving the new customer again keeps his own.
TEST_F(CounterCustomer, AnotherCustomersAccountOfTheSameNameStaysHis) {
    const qint32 mohan = companies.addAccount(newId, "Mohan Traders", 4);
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) "
                         "VALUES (11, ?, 'MOHAN', 'Mohan Traders', '', '', ?)",
                         {newId, mohan}));
    // Links the account back to customer 11, which marks it as already belonging to someone.
    ASSERT_TRUE(db::exec(db::cnMst, "UPDATE ActMst SET CNTId = 11 WHERE ActId = ?", {mohan}));
    FrmSalCounterTP& w = open(1);
    FrmCNTMst::setResponder([this](FrmCNTMst& m) {
        m.cmdNew->click();
        m.txtCode->setText("MOHAN2");
        m.txtFName->setText("Mohan Traders");
        m.chkAddAct->setChecked(true);
        m.lstCNTType->item(0)->setSelected(true);
        boxes.answer(platform::vbOK);
        m.cmdSave->click();
    });
    w.cmdNewCust->click();
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    const qint32 added = core::ctx().lngNewCntId;
    // Larger than 11, so the save made a new customer and did not reuse the one with the same
    // name.
    ASSERT_GT(added, 11);
    EXPECT_EQ(scalar(db::cnMst, "SELECT CNTId FROM ActMst WHERE ActId = ?", {mohan}).toInt(), 11);
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 11").toInt(), mohan);
    const qint32 own =
        scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {added}).toInt();
    ASSERT_GT(own, 0);
    EXPECT_NE(own, mohan);
    // The new account's name takes the code in brackets, which tells it from the account already
    // using the plain name.
    EXPECT_EQ(scalar(db::cnMst, "SELECT ActName || '/' || CNTId FROM ActMst WHERE ActId = ?", {own})
                  .toString(),
              QString("MOHAN TRADERS (MOHAN2)/%1").arg(added));

    db::Result again;
    // Asks for the account once more under the plain name and must get the customer's own id back,
    // neither the other's account nor a third one; the count below confirms that there are still
    // two.
    EXPECT_EQ(sales::AddCntAct(added, "MOHAN TRADERS", "MOHAN2", newId, oldId, 1,
                               QDate(2024, 6, 15), &again),
              own);
    EXPECT_TRUE(again);
    EXPECT_EQ(scalar(db::cnMst, "SELECT count(*) FROM ActMst WHERE ActName LIKE 'MOHAN%'").toInt(),
              2);
}

}  // namespace
