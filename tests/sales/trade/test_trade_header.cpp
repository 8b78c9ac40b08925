// The header of the trade document screens: the party by name or code, the
// party added through the account master, the sales account, cash or
// credit, due days and due date, the keys the boxes drop, and the header as
// the save takes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "masters/accounts/frmActMst.h"
#include "masters/accounts/register_screens.h"
#include "support/typing.h"
#include "trade_entry_fixture.h"

using namespace sales::trade;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// Drives the document screen's own boxes and calls their Validate handlers directly, then compares
// the box texts, the boxes shown and the account ids. The party and the sales account are each
// held as a code box, a name box and an id kept as the code box's tag, so the tests check that the
// three stay in step. The class shares its name with sales::trade::TradeHeader and hides it here
// because it sits in the unnamed namespace; at global scope the using directive would make the
// plain name ambiguous.
class TradeHeader : public trade_testing::TradeEntryTest {
  protected:
    // The tag holds the account id as text, so ids are compared through QString::number and an
    // empty string means that no account is chosen.
    QString tag(QWidget* box) const { return platform::Tag(box); }
};

// The stored name is RAM DAS while the typed one is lower case with a blank at both ends. One
// match must fill the code box as well as the tag.
TEST_F(TradeHeader, APartyIsFoundByNameWhateverItsBlanksAndCase) {
    const qint32 ram = account("RAM DAS", 4, "RD1");
    startNew(TradeKind::Invoice);
    screen->CmbParty->setEditText(" ram das ");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtParty->text(), "RD1");
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    // Emptying the name box clears the party; emptying the code box keeps it.
    screen->TxtParty->clear();
    // An emptied code box is valid and leaves the id alone, unlike a code that is typed but not
    // found, which clears it.
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    screen->CmbParty->setEditText("");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), "");
}

// An apostrophe would end a quoted SQL text if the name or the code were joined into the
// statement. The texts are set from code because the party box drops a typed apostrophe, so
// keystrokes would never bring one to the lookup.
TEST_F(TradeHeader, AnApostropheInAMastersNameIsOnlyAValue) {
    const qint32 id = account("D'SOUZA & SONS", 4, "D'S");
    startNew(TradeKind::Quotation);
    screen->CmbParty->setEditText("d'souza & sons");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(id));
    screen->TxtParty->setText("d's");
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(id));
}

// The same name is refused and then accepted on one screen, with the cash option as the difference
// between the two tries.
TEST_F(TradeHeader, ACashAccountIsAPartyOfACashInvoiceOnly) {
    account("COUNTER CASH", 2, "CC");
    startNew(TradeKind::Invoice);
    ASSERT_TRUE(screen->optCredit->isChecked());
    EXPECT_EQ(screen->CmbParty->findText("COUNTER CASH"), -1) << "a credit invoice lists no cash";
    screen->CmbParty->setEditText("counter cash");
    BoxRecorder boxes;
    // The answer is queued before the validation that raises the question. No declines adding the
    // party, so the name stays unfound and the validation fails.
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt,
              "There is no party with this name.\n Do you want to add new one?");
    EXPECT_EQ(boxes.last().style, platform::vbYesNo + platform::vbQuestion);
    // Clicking cash must refill the party list at once, since the next line looks for the account
    // before any validation runs.
    screen->optCash->click();
    EXPECT_NE(screen->CmbParty->findText("COUNTER CASH"), -1);
    screen->CmbParty->setEditText("counter cash");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtParty->text(), "CC");
}

TEST_F(TradeHeader, AMissingPartyIsAddedThroughTheAccountMaster) {
    account_masters::RegisterScreens();
    // One document kind, the group the account master should propose for it, and whether the new
    // name is in the screen's party list once it has been validated.
    struct Case {
        TradeKind kind;
        QString group;
        bool listed;
    };
    for (const Case& c : {Case{TradeKind::Invoice, "Sundry Debtors", true},
                          Case{TradeKind::Return, "Sundry Creditors", true},
                          Case{TradeKind::Quotation, "Sundry Debtors", false}}) {
        // The names are in mixed case so that the check for the upper case form in the master
        // proves a conversion.
        const QString name = c.kind == TradeKind::Invoice  ? "Mehta Stores"
                             : c.kind == TradeKind::Return ? "Shah Agencies"
                                                           : "Nair Traders";
        startNew(c.kind);
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->CmbParty->setEditText(name);
        // Answering Yes still fails the validation: the master has just been opened and the party
        // does not exist yet. The call returns with that window open, which lets the test go on to
        // look for it.
        EXPECT_FALSE(screen->CmbParty_Validate());
        account_masters::frmActMst* master = nullptr;
        // The master is a separate top-level window, so it is searched for among the application's
        // windows. The object name is what justifies the static_cast, and the visibility test
        // passes over a window that is hidden.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmActMst" && top->isVisible())
                master = static_cast<account_masters::frmActMst*>(top);
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->txtActName->text(), name.toUpper());
        EXPECT_EQ(master->cmbGrp->currentText(), c.group);
        // Closed before the next pass, whose search by object name could otherwise pick up this
        // window with the earlier party's name in it.
        master->close();
        // Saved in the master as it saves, the name now finds the party.
        const qint32 id = account(name.toUpper(), c.kind == TradeKind::Return ? 5 : 4, "N1");
        EXPECT_TRUE(screen->CmbParty_Validate());
        EXPECT_EQ(tag(screen->TxtParty), QString::number(id));
        // A quotation finds the new party by name although its list does not hold it, so being
        // listed is not a condition for being found.
        EXPECT_EQ(screen->CmbParty->findText(name.toUpper()) >= 0, c.listed);
        // Each pass adds its account with the code N1, so it is removed here to keep one holder of
        // that code at a time.
        db::exec(db::cnMst, "delete from ActMst where ActId = ?", {id});
    }
}

TEST_F(TradeHeader, APartyCodeMustBeOfAnEligibleAccount) {
    const qint32 ram = account("RAM DAS", 4, "RD1");
    startNew(TradeKind::Challan);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->TxtParty->setText("zz9");
    EXPECT_FALSE(screen->TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_EQ(boxes.last().style, platform::vbOKOnly);
    // A leading blank and lower case do not matter in a code either: this finds RD1 and fills in
    // the name.
    screen->TxtParty->setText(" rd1");
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    EXPECT_EQ(screen->CmbParty->currentText(), "RAM DAS");
    // A sales account is no party: its code clears the party.
    account("Counter Sales", 6, "SL");
    boxes.answer(platform::vbOK);
    screen->TxtParty->setText("SL");
    // RAM DAS is still the party at this point, so the empty tag and name below show that a
    // refused code removes an earlier choice.
    EXPECT_FALSE(screen->TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_EQ(tag(screen->TxtParty), "");
    EXPECT_EQ(screen->CmbParty->currentText(), "");
}

TEST_F(TradeHeader, TheSalesAccountMustBeASalesAccount) {
    const qint32 other = account("Counter Sales", 6, "CS");
    account("RAM DAS", 4, "RD1");
    startNew(TradeKind::Return);
    // A new document starts with account 2 as its sales account, before anything is typed.
    EXPECT_EQ(tag(screen->txtActCode), "2");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmbActName->setEditText("Nobody");
    EXPECT_FALSE(screen->cmbActName_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no account with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    boxes.answer(platform::vbOK);
    // RAM DAS exists but belongs to group 4, not the sales group 6. That gives a different box
    // from an unknown name, and the tag is cleared.
    screen->cmbActName->setEditText("ram das");
    EXPECT_FALSE(screen->cmbActName_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this name.");
    EXPECT_EQ(tag(screen->txtActCode), "");
    screen->cmbActName->setEditText("counter sales");
    EXPECT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->txtActCode->text(), "CS");
    EXPECT_EQ(tag(screen->txtActCode), QString::number(other));
    boxes.answer(platform::vbOK);
    screen->txtActCode->setText("RD1");
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_EQ(tag(screen->txtActCode), "");
}

// The credit days come from the party's ActLimit row: 30 days from 10 June 2024 give 10 July. SITA
// RAM has no such row, so choosing her empties the days and brings the due date back to the
// document's date.
TEST_F(TradeHeader, AChallanPartyBringsItsCreditDays) {
    const qint32 ram = account("RAM DAS", 4, "RD1");
    account("SITA RAM", 4, "SR1");
    ASSERT_TRUE(db::exec(db::cnMst,
                         "insert into ActLimit (ActLimitId, NewId, ActLimitDays, ActId) values "
                         "(1, ?, 30, ?)",
                         {newId, ram}));
    startNew(TradeKind::Challan);
    screen->DTPDate->setDate(QDate(2024, 6, 10));
    screen->CmbParty->setEditText("Ram Das");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtDueDays->text(), "30");
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 7, 10));
    screen->CmbParty->setEditText("Sita Ram");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtDueDays->text(), "");
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 6, 10));
    // The link also works backwards: a date picked five days before 10 June is written to the days
    // box as -5.
    screen->DTPDueDate->setDate(QDate(2024, 6, 5));
    EXPECT_EQ(screen->TxtDueDays->text(), "-5");
}

// The text is sent as key events because the filter acts on keys; setText would pass it by.
TEST_F(TradeHeader, BoxesDropTheKeysTheyRefuse) {
    startNew(TradeKind::Invoice);
    QTest::keyClicks(screen->TxtParty, "O'Neil");
    EXPECT_EQ(screen->TxtParty->text(), "ONeil");
    QTest::keyClicks(screen->TxtDcNo, "D'1");
    EXPECT_EQ(screen->TxtDcNo->text(), "D1");
    screen->TxtDueDays->clear();
    QTest::keyClicks(screen->TxtDueDays, "1a5.");
    EXPECT_EQ(screen->TxtDueDays->text(), "15");
    // The freight's filter lets the point and the slash through, so what is left in the box need
    // not be a number.
    QTest::keyClicks(screen->TxtFrieghtValue, "12x.5/");
    EXPECT_EQ(screen->TxtFrieghtValue->text(), "12.5/");
}

TEST_F(TradeHeader, CashOrCreditLeavesAShownInvoiceAlone) {
    const qint32 ram = account("RAM DAS", 4, "RD1");
    testing_support::DocumentFixture(newId, oldId)
        .addDocument(7,
                     {{"DocPref", "A"},
                      {"DocNo", 1},
                      {"DocDate", "2024-05-01"},
                      {"Act1Id", ram},
                      {"Grp1Id", 4},
                      {"CNTId", ram}},
                     {{"Soap", 1, 10, 0}});
    open(TradeKind::Invoice);
    screen->TxtDocPrefix->setText("A");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), TradeDocScreen::State::Shown);
    EXPECT_FALSE(screen->optCash->isEnabled());
    // Qt ignores click() on a disabled button, so the shown invoice keeps its party.
    screen->optCash->click();
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    EXPECT_EQ(screen->TxtParty->text(), "RD1");
}

TEST_F(TradeHeader, TheHeaderIsCollectedAsTheSaveTakesIt) {
    const qint32 ram = account("RAM DAS", 4, "RD1");
    startNew(TradeKind::Invoice, "inv ");
    screen->DTPDate->setDate(QDate(2024, 6, 10));
    choose(ram);
    // Setting the text alone moves the due date, with no validation call: 10 June plus 7 days is
    // the 17 June expected below.
    screen->TxtDueDays->setText("7");
    screen->TxtOrderNo->setText("PO-9");
    screen->TxtDispTrue->setText("Blue Dart");
    screen->TxtFrieghtValue->setText("120.50");
    screen->CmbFrieghtType->setCurrentText("To Pay");
    screen->CboTax->setCurrentIndex(1);
    screen->ChkUpStk->setChecked(true);
    screen->txtRmk->setText("urgent");
    // The qualified name is needed, since plain TradeHeader means the fixture here. Among the
    // values expected, the prefix keeps its trailing blank, and index 1 of the tax list becomes
    // tax type 2.
    const sales::trade::TradeHeader h = screen->collectHeader();
    EXPECT_EQ(h.docPrefix, "inv ");
    EXPECT_EQ(h.docNo, 1);
    EXPECT_EQ(h.partyId, ram);
    EXPECT_EQ(h.salesActId, 2);
    EXPECT_FALSE(h.cash);
    EXPECT_EQ(h.dueDays, "7");
    EXPECT_EQ(h.dueDate, QDate(2024, 6, 17));
    EXPECT_EQ(h.orderNo, "PO-9");
    EXPECT_EQ(h.dispThrough, "Blue Dart");
    EXPECT_DOUBLE_EQ(h.freightVal, 120.5);
    EXPECT_EQ(h.freightType, "To Pay");
    EXPECT_EQ(h.taxType, 2);
    EXPECT_TRUE(h.noStockUpdate);
    EXPECT_EQ(h.narration, "urgent");
}

// Tab leaves every figure box of the header and the footer, on every kind
// that has it: the boxes drop other keys, not Tab.
TEST_F(TradeHeader, TabLeavesTheFigureBoxes) {
    // Each box is paired with a kind of document that has it, as the kinds differ in their boxes.
    const struct {
        TradeKind kind;
        const char* box;
    } cases[] = {{TradeKind::Invoice, "TxtDueDays"}, {TradeKind::Return, "TxtDueDays"},
                 {TradeKind::Challan, "TxtDueDays"}, {TradeKind::Invoice, "TxtFrieghtValue"},
                 {TradeKind::Invoice, "TxtAORate"},  {TradeKind::Return, "TxtDiscRate"},
                 {TradeKind::Challan, "TxtDiscVal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        startNew(c.kind);
        auto* box = screen->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        // A hidden or disabled box cannot hold the focus, and the check after Tab would then pass
        // without testing anything.
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        testing_support::PressKey(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text().contains('\t'), false);
    }
}

}  // namespace
