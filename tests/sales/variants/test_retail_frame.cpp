// The retail bill screens' frame: each screen's window and grid, its states
// and the commands that move between them.

#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include "login/edit_delete_password.h"
#include "retail_fixture.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

// Gives the tests a bill in the Viewing state without its lines being loaded, since they check
// states and widgets and not the bill's contents.
class RetailFrame : public RetailTest {
  protected:
    // A shown bill: the number typed names a saved bill, which the installed
    // display takes.
    void showSaved(const QString& prefix, int number) {
        screen->showBill = [](RetailBillScreen&, qint32) { return true; };
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(QString::number(number));
        screen->TxtDocNo_Validate();
        // A fatal assertion ends this helper alone; the calling test would still run on.
        ASSERT_EQ(screen->state(), State::Viewing);
    }
};

TEST_F(RetailFrame, EachScreenOpensWithItsWindowGridAndState) {
    // The expected state also settles the two button checks, so a case needs no separate flags for
    // New and Save.
    struct Case {
        RetailKind kind;
        const char* name;
        const char* caption;
        int cols;
        const char* codeHead;
        State state;
    };
    // The counter bill is the one case that opens in New; the other three wait in Ready for the
    // New button.
    const Case cases[] = {
        {RetailKind::CashBill, "FrmSalRetl", "vc", 10, "Prod. Retail Code", State::Ready},
        {RetailKind::Counter, "FrmSalCounter", "Counter Billing", 11, "Prod. Retail Code",
         State::New},
        {RetailKind::CreditInvoice, "FrmSales141", "Sales Bill\\Invoice", 10, "Prod.Code",
         State::Ready},
        {RetailKind::Return, "FrmSalRetTP", "Sales Return", 15, "Prod. Retail Code", State::Ready},
    };
    for (const Case& c : cases) {
        open(c.kind);
        EXPECT_EQ(screen->objectName(), c.name);
        EXPECT_EQ(screen->windowTitle(), c.caption);
        EXPECT_EQ(screen->Fg->Cols(), c.cols) << c.name;
        EXPECT_EQ(screen->Fg->TextMatrix(0, 1).trimmed(), c.codeHead) << c.name;
        // Two rows are the heading and the first entry row, which already carries its serial
        // number 1.
        EXPECT_EQ(screen->Fg->Rows(), 2) << c.name;
        EXPECT_EQ(cell(1, 0), "1") << c.name;
        EXPECT_EQ(screen->state(), c.state) << c.name;
        EXPECT_EQ(screen->CmdNew->isEnabled(), c.state == State::Ready) << c.name;
        EXPECT_EQ(screen->CmdSave->isEnabled(), c.state == State::New) << c.name;
    }
}

// The same click is answered No and then Yes, so the second half also shows that a refusal leaves
// the screen able to start a bill.
TEST_F(RetailFrame, AFreeNumberOnTheCashBillAsksAndNoKeepsReady) {
    open(RetailKind::CashBill);
    screen->TxtDocPrefix->setText("A");
    {
        // The block ends this recorder before the next one is made, so each holds just its own
        // answer and boxes.
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        screen->CmdNew->click();
        EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
        EXPECT_EQ(boxes.last().title, "Question");
    }
    EXPECT_EQ(screen->state(), State::Ready);
    EXPECT_TRUE(screen->TxtDocNo->isEnabled());
    EXPECT_FALSE(screen->TxtParty->isEnabled());
    EXPECT_TRUE(screen->TxtDocPrefix->text().isEmpty());  // no bill was shown
    // The refusal emptied the prefix, so it has to be typed again before the second try.
    screen->TxtDocPrefix->setText("A");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    screen->CmdNew->click();
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_TRUE(screen->NewBill());
    EXPECT_EQ(screen->TxtDocPrefix->text(), "A");
    // No bill of prefix A is saved here, so numbering starts at 1.
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
    EXPECT_FALSE(screen->CmdNew->isEnabled());
    EXPECT_TRUE(screen->TxtParty->isEnabled());
}

TEST_F(RetailFrame, TheCounterBillIsAlwaysOnANewBillOfTheEmptyPrefix) {
    addDoc(135, "", 4, "2024-05-01");
    addDoc(135, "A", 9, "2024-05-01");
    open(RetailKind::Counter);
    // The highest number of the empty prefix is 4, which gives 5. Counting prefix A's 9 as well
    // would have given 10.
    EXPECT_EQ(screen->TxtDocNo->text(), "5");
    EXPECT_TRUE(screen->optCash->isChecked());
    // State and number are the same before and after Cancel, so the typed party is what shows that
    // the bill was really started afresh.
    screen->TxtParty->setText("X");
    screen->CmdCancel->click();
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(screen->TxtDocNo->text(), "5");
    EXPECT_TRUE(screen->TxtParty->text().isEmpty());
    EXPECT_FALSE(screen->CmdNew->isEnabled());
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
}

TEST_F(RetailFrame, TheCreditInvoiceProposesTheLatestPrefixAndNewTakesCR) {
    addDoc(141, "B", 1, "2024-05-01");
    addDoc(141, "C", 1, "2024-06-01");
    addDoc(141, "CR", 3, "2024-04-10");
    open(RetailKind::CreditInvoice);
    // The latest date decides, not the order of the names: C is dated 1 June, while CR sorts after
    // it but is dated 10 April.
    EXPECT_EQ(screen->TxtDocPrefix->text(), "C");
    screen->CmdNew->click();  // no question
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(screen->TxtDocPrefix->text(), "CR");
    // The last CR number is 3, so the new bill gets 4, whatever prefix was proposed before.
    EXPECT_EQ(screen->TxtDocNo->text(), "4");
    screen->CmdCancel->click();
    EXPECT_EQ(screen->state(), State::Ready);
    EXPECT_EQ(screen->TxtDocPrefix->text(), "C");
}

TEST_F(RetailFrame, AWrongPasswordLeavesTheShownBillAsItWas) {
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    addDoc(135, "A", 1, "2024-05-01");
    open(RetailKind::CashBill);
    showSaved("A", 1);
    // The enabled flags of all child widgets are taken as one list, so a change in any of them
    // fails the comparison. The two lists match by position, which relies on the same widgets
    // being found in the same order.
    QList<bool> before;
    for (QWidget* w : screen->findChildren<QWidget*>()) before << w->isEnabled();
    password = "wrong";
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->CmdEdit->click();
        EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
    }
    QList<bool> after;
    for (QWidget* w : screen->findChildren<QWidget*>()) after << w->isEnabled();
    EXPECT_EQ(after, before);
    EXPECT_EQ(screen->state(), State::Viewing);
    // The right password on the same shown bill proves that the refusal did not spoil it for
    // editing.
    password = "right";
    screen->CmdEdit->click();
    EXPECT_EQ(screen->state(), State::Editing);
    EXPECT_FALSE(screen->NewBill());
    EXPECT_TRUE(screen->TxtParty->isEnabled());
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    screen->CmdCancel->click();
    EXPECT_EQ(screen->state(), State::Ready);
    // A zero id means that no saved bill is held any longer, so the next action cannot fall on the
    // cancelled one.
    EXPECT_EQ(screen->lngTrnId, 0);
}

TEST_F(RetailFrame, CloseAsksAndNoKeepsTheBill) {
    const qint32 soap = addProduct("SOAP", 20);
    Q_UNUSED(soap);
    startNew(RetailKind::CashBill);
    // A typed line gives the refused close something to lose; the checks below look for it.
    typeName(1, "SOAP");
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(cell(1, 2), "SOAP");
    EXPECT_EQ(screen->state(), State::New);
}

TEST_F(RetailFrame, TheReturnWithTaxOnTheLinesKeepsTheFooterTaxHidden) {
    // Position 2 puts the tax on the lines and position 1 in the footer, so the footer boxes are
    // expected with 1 alone.
    for (const char* position : {"2", "1"}) {
        taxPosition(position);
        open(RetailKind::Return);
        const bool shown = QLatin1String(position) == QLatin1String("1");
        // isVisibleTo asks whether the box would show within the screen, so the answer does not
        // depend on the window itself being on display.
        for (QWidget* w : std::initializer_list<QWidget*>{screen->CboTax, screen->TxtSTaxRate,
                                                          screen->TxtSTaxVal})
            EXPECT_EQ(w->isVisibleTo(screen.get()), shown) << position;
        // Starting a bill changes the widgets' state, and that must not bring the hidden footer
        // tax back.
        screen->CmdNew->click();
        EXPECT_EQ(screen->state(), State::New);
        EXPECT_EQ(screen->CboTax->isVisibleTo(screen.get()), shown) << position;
        // Column 8 is the opposite of the footer: its width is zero exactly when the footer boxes
        // are shown, so the tax has one place at a time.
        EXPECT_EQ(screen->Fg->ColWidth(8) == 0, shown) << position;
    }
}

}  // namespace
