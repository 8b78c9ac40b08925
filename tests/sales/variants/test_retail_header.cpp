// The retail bill header: numbers by prefix, the customer or party by code
// or name (a new customer added whole or not at all), the counter bill's
// customer account, the credit invoice's options and due days, and the
// salesman.

#include <QDateEdit>
#include <QRadioButton>
#include <QSqlQuery>

#include "retail_fixture.h"
#include "sales/variants/retail/retail_store.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

using RetailHeader = RetailTest;

// A prefix is matched trimmed and without regard to case: " a " finds bill A 3 and gives 3 + 1 =
// 4, while "NEW" has no bills and starts at 1. The 77 typed first shows that leaving the prefix
// overwrites a number already in the box.
TEST_F(RetailHeader, APrefixLeftGivesItsNextNumber) {
    addDoc(135, "A", 3, "2024-05-01");
    open(RetailKind::CashBill);
    for (auto [prefix, next] : {std::pair{" a ", "4"}, {"NEW", "1"}}) {
        screen->TxtDocNo->setText("77");
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocPrefix_Validate();
        EXPECT_EQ(screen->TxtDocNo->text(), next) << prefix;
    }
}

// Contact 50 has account id 0 and contact 51 has account 40. The missing link alone keeps C1 out
// of both the list and the code lookup, although its contact row exists.
TEST_F(RetailHeader, ACustomerWithoutAccountIsNeitherListedNorFound) {
    contact(50, "C1", "Asha", "", "Rao", 0);
    contact(51, "C2", "Ravi", "K", "Das", 40);
    startNew(RetailKind::CashBill);
    EXPECT_GE(screen->CmbParty->findText("Ravi K Das"), 0);
    // The name is joined with a blank on each side of the middle name, so an empty middle name
    // leaves two blanks. With one blank this check would pass even if the contact were listed.
    EXPECT_LT(screen->CmbParty->findText("Asha  Rao"), 0);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->TxtParty->setText("C1");
        EXPECT_FALSE(screen->TxtParty_Validate());
        EXPECT_EQ(boxes.last().prompt, "Code not found");
        EXPECT_EQ(boxes.last().title, "Validation Message");
    }
    screen->TxtParty->setText(" c2");
    EXPECT_TRUE(screen->TxtParty_Validate());
    // The tag of the code box carries the contact's id, 51, and not its account id, 40.
    EXPECT_EQ(tag(screen->TxtParty), "51");
    EXPECT_EQ(screen->CmbParty->currentText(), "Ravi K Das");
    // The way back from name to code also ignores case and the blank at the end.
    screen->CmbParty->setEditText("ravi k das ");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtParty->text(), "C2");
}

TEST_F(RetailHeader, YesToANewNameAddsACustomerWithItsAccount) {
    startNew(RetailKind::CashBill);
    screen->CmbParty->setEditText("Meena");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        // The validation succeeds here although no customer is taken yet. The new contact gets its
        // id into the tag when the name is validated a second time below.
        EXPECT_TRUE(screen->CmbParty_Validate());
        EXPECT_EQ(boxes.last().prompt, "Name not found!\nDo you want to add this entry?");
    }
    EXPECT_TRUE(tag(screen->TxtParty).isEmpty());  // taken when the list is left again
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnCnt, "Select CNTId, CNTCode, ActId from CNTMst where FName = ?",
                           {"Meena"}, &q) &&
                q.next());
    // The customer is added with an empty code, since a name is all that was typed.
    EXPECT_TRUE(q.value(1).toString().isEmpty());
    EXPECT_GE(q.value(2).toInt(), 31);
    // count() hands back the first value of the query, so the 4 is the account's group and not a
    // number of rows.
    EXPECT_EQ(count(db::cnMst, "Select ActGrpId from ActMst where ActId = ?", {q.value(2)}), 4);
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), q.value(0).toString());
    EXPECT_GE(screen->CmbParty->findText("Meena"), 0);  // the list has it now
}

TEST_F(RetailHeader, ACustomerThatCannotBeWrittenLeavesNoAccount) {
    // The contact and its account live in two databases. The trigger lets the account side work
    // and makes the contact insert fail, which is the case where an account could be left without
    // its customer.
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "Create Trigger refuse Before Insert On CNTMst Begin Select "
                         "Raise(Abort, 'refused'); End"));
    const qint64 accounts = count(db::cnMst, "Select count(*) from ActMst");
    db::Result result;
    const sales::retail::AddedCustomer added =
        sales::retail::AddParty("Meena", newId, oldId, &result);
    EXPECT_FALSE(result);
    // A failed add reports account id 0 as well as a false result, so a caller cannot mistake it
    // for a usable account.
    EXPECT_EQ(added.actId, 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from ActMst"), accounts);
}

// Contact 60 points at account 999, which has no row. Validating its code on the counter bill
// creates an account and writes the new id back into the same contact, so the tag stays 60 while
// the link changes.
TEST_F(RetailHeader, TheCounterCustomerGetsALinkedAccountAndKeepsItsContact) {
    contact(60, "K9", "Kiran", "", "", 999);  // an account that is gone
    open(RetailKind::Counter);
    screen->TxtParty->setText("K9");
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), "60");
    const qint32 actId = screen->PartyActId();
    EXPECT_GE(actId, 31);
    // The id the screen reports must be the one stored in the contact. Otherwise a bill would be
    // booked to an account the customer is not linked to.
    EXPECT_EQ(count(db::cnCnt, "Select ActId from CNTMst where CNTId = 60"), actId);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from ActMst where ActId = ?", {actId}), 1);
}

// On cash, the code T1 of the cash account is accepted; under credit it is refused by code and
// missing from the list. On this screen the tag holds an account id, not a contact id.
TEST_F(RetailHeader, TheCreditInvoiceRefusesACashAccountUnderCredit) {
    const qint32 cash = account("Till", 2, "T1");  // a group of type CASH
    const qint32 party = account("Gopal Stores", 5, "G1");
    open(RetailKind::CreditInvoice);
    screen->CmdNew->click();
    screen->TxtParty->setText("T1");
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(cash));
    screen->optCredit->click();
    // Switching to credit drops a cash account chosen earlier, text and tag together. An id left
    // in the tag would still name the refused account behind an empty box.
    EXPECT_TRUE(screen->TxtParty->text().isEmpty());
    EXPECT_TRUE(tag(screen->TxtParty).isEmpty());
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->TxtParty->setText("T1");
        EXPECT_FALSE(screen->TxtParty_Validate());
        EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    }
    screen->TxtParty->setText("g1");
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(party));
    EXPECT_EQ(screen->CmbParty->currentText(), "Gopal Stores");
    EXPECT_LT(screen->CmbParty->findText("Till"), 0);
    screen->CmdCancel->click();  // a new bill is on cash again, with its list
    screen->CmdNew->click();
    EXPECT_TRUE(screen->optCash->isChecked());
    EXPECT_GE(screen->CmbParty->findText("Till"), 0);
}

// Each case types a name on a newly opened screen and compares the outcome with the table. A
// refused name must leave the code box empty, an accepted one must fill in the code G1.
TEST_F(RetailHeader, APartyNameNotAcceptedKeepsTheFocusWithItsBox) {
    account("Till", 2, "T1");
    account("Gopal Stores", 5, "G1");
    struct Case {
        RetailKind kind;
        const char* name;
        const char* prompt;
        const char* title;  // empty: the program's own
        bool accepted;
    };
    // "Till" exists, but its group 2 is the cash group, so under credit it is treated like an
    // unknown name and the screen offers to add it. The return offers no such choice for "Nobody".
    const Case cases[] = {
        {RetailKind::CreditInvoice, "gopal stores", "", "", true},
        {RetailKind::CreditInvoice, "Till",
         "There is no party with this name.\n Do you want to add new one?", "", false},
        {RetailKind::Return, "Nobody", "There is no account with this name!", "Search message",
         false},
        {RetailKind::Return, "Gopal Stores", "", "", true},
    };
    for (const Case& c : cases) {
        open(c.kind);
        screen->CmdNew->click();
        // Without this click the credit invoice is on cash, where "Till" is a listed party.
        if (c.kind == RetailKind::CreditInvoice) screen->optCredit->click();
        BoxRecorder boxes;
        // No declines the offer to add the party, so the name stays unaccepted. Cases with an
        // empty prompt expect no box and queue no answer.
        if (*c.prompt) boxes.answer(platform::vbNo);
        screen->CmbParty->setEditText(c.name);
        EXPECT_EQ(screen->CmbParty_Validate(), c.accepted) << c.name;
        EXPECT_EQ(screen->TxtParty->text(), c.accepted ? "G1" : "") << c.name;
        if (!*c.prompt) continue;
        EXPECT_EQ(boxes.last().prompt, c.prompt) << c.name;
        if (*c.title) EXPECT_EQ(boxes.last().title, c.title) << c.name;
    }
}

// Days and date are kept in step both ways, counted from the bill date: 1 March plus 30 days is 31
// March, and 15 April is 30 + 15 = 45 days after 1 March. The bill date has to be set first, as
// both results rest on it.
TEST_F(RetailHeader, DueDaysAndDueDateFollowEachOther) {
    open(RetailKind::CreditInvoice);
    screen->CmdNew->click();
    screen->DTPDate->setDate(QDate(2025, 3, 1));
    screen->TxtDueDays->setText("30");
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2025, 3, 31));
    screen->DTPDueDate->setDate(QDate(2025, 4, 15));
    EXPECT_EQ(screen->TxtDueDays->text(), "45");
}

// Group 23 holds the salesmen. The cash bill looks for them under the current company, so S2 is
// unknown there, while the credit invoice finds S2 whatever its company.
TEST_F(RetailHeader, SalesmenAreFoundInTheirCompanyOrAnyOnTheCreditInvoice) {
    const qint32 own = account("Suresh", 23, "S1");
    const qint32 elsewhere = 500;  // a salesman of another company
    // Written directly with company newId + 1. Group and code are of the same form as those of S1,
    // so the company is what the cash bill refuses.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values "
                         "(?, 'Vijay', 23, ?, 'S2')",
                         {elsewhere, newId + 1}));
    startNew(RetailKind::CashBill);
    screen->txtSalCode->setText("s1");
    EXPECT_TRUE(screen->txtSalCode_Validate());
    EXPECT_EQ(tag(screen->txtSalCode), QString::number(own));
    EXPECT_EQ(screen->cmbSalMan->currentText(), "Suresh");
    BoxRecorder boxes;
    // Two answers are queued because the wrong code and the wrong name each open a box of their
    // own.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->txtSalCode->setText("S2");
    EXPECT_FALSE(screen->txtSalCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this code.");
    screen->cmbSalMan->setEditText("Nobody");
    EXPECT_FALSE(screen->cmbSalMan_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
    open(RetailKind::CreditInvoice);
    screen->CmdNew->click();
    screen->txtSalCode->setText("S2");
    EXPECT_TRUE(screen->txtSalCode_Validate());
    EXPECT_EQ(tag(screen->txtSalCode), QString::number(elsewhere));
}

}  // namespace
