// The MRP billing screen offscreen: its settings and states, Hold, the
// walk-in customer, the grid's refusals and row check, line removal, and
// products by popup and by retail code with its lots.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "masters/accounts/frmActMst.h"
#include "masters/products/FrmPrdSelect.h"
#include "masters/products/search/frmCodeSel.h"
#include "masters/products/search/frmSrchPrd.h"
#include "mrp_fixture.h"
#include "platform/ui/tags.h"
#include "printing/format_catalogue.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "support/figure_texts.h"
#include "support/own_words.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace mrp_testing {
namespace {

using products::FrmPrdSelect;
using products::search::frmCodeSel;
using products::search::frmSrchPrd;
using sales::mrp::FrmSalMRPPay;

// Drives the MRP billing screen through its own widgets and checks cells, labels, message boxes
// and database rows. Windows come from the screen registry by open() or newBill() and stay owned
// by the fixture until TearDown. A test fills lines either by typeAt, which sends keys through the
// grid's editor, or by putLine, which writes the cells directly and so leaves the totals to a
// CalcTotals call. Dialogs are played by responders, and the answer to a message box is queued in
// boxes before the action that raises it, so the order of those two lines matters.
class MrpScreen : public MrpTest {
  protected:
    void SetUp() override {
        MrpTest::SetUp();
        // open() looks the screen up by its name, so the registration has to come before the first
        // window of a test.
        sales::mrp::RegisterMrpScreens();
    }
    void TearDown() override {
        // The responders and the screen opener are static hooks that outlive a test, and many of
        // the lambdas put in them capture the test's locals by reference. Left in place, they
        // would be called by a later test with dangling references.
        FrmPrdSelect::setResponder({});
        frmCodeSel::setResponder({});
        frmSrchPrd::setResponder({});
        sales::counter::FrmCNTMst::setResponder({});
        core::SetScreenOpener({});
        // The user id lives in the shared context and some tests set it to 5 or -1, which changes
        // whether the Edit button shows. It goes back to 0 for the next test.
        core::ctx().intUserId = 0;
        // The windows are destroyed while the base fixture still stands. Left to the member's own
        // destructor, they would go after MrpTest::TearDown had run.
        windows.clear();
        MrpTest::TearDown();
    }
    // Builds a new window through the registry's factory and shows it. The reference stays good
    // until TearDown even when a test opens more windows: growth of the vector moves the owning
    // pointers, not the widgets.
    FrmSalMRPPay& open() {
        const core::ScreenEntry* entry = core::FindScreen("FrmSalMRPPay");
        // The flag has to be set because tests keep two of these windows side by side, for
        // instance under different options.
        EXPECT_TRUE(entry && entry->newInstanceEachTime);
        windows.emplace_back(entry->factory({}));
        // The factory hands back a plain QWidget. The cast relies on the name looked up above
        // belonging to this very class, so the two must be changed together.
        auto& w = *static_cast<FrmSalMRPPay*>(windows.back().get());
        w.show();
        return w;
    }
    // Opens a window and presses New, which puts the walk-in customer on the bill. If New is
    // expected to show a message, its answer must be queued before this call.
    FrmSalMRPPay& newBill() {
        FrmSalMRPPay& w = open();
        w.CmdNew->click();
        return w;
    }
    // Enters text as a cashier does: the first character goes to the grid, which opens txtGrid
    // over the cell, the rest goes to that editor, and Return commits. "ONE" is sent as "O" to the
    // grid and "NE" to the editor. The text needs at least one character, or nothing opens the
    // editor.
    static void typeAt(FrmSalMRPPay& w, int row, int col, const QString& text) {
        w.Fg->setRow(row);
        w.Fg->setCol(col);
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, text.left(1));
        if (text.size() > 1) QTest::keyClicks(w.txtGrid, text.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    static QString cell(FrmSalMRPPay& w, int row, int col) { return w.Fg->TextMatrix(row, col); }
    // A list laid over the cell and given the focus, as the grid's editors
    // are; no command of the screen does it.
    static void openList(FrmSalMRPPay& w, QComboBox* list, int row, int col) {
        // The cell is chosen before the list takes the focus, since what is picked is written to
        // the grid's current line. The text is emptied so that the keys sent next start from
        // nothing.
        w.Fg->setRow(row);
        w.Fg->setCol(col);
        list->setEditText(QString());
        list->show();
        list->setFocus();
    }
    // A line of the product at the price (quantity 1), as an entry leaves it.
    static void putLine(FrmSalMRPPay& w, int row, double price) {
        // The row number doubles as product id and gives the name, so row 2 holds product 2 called
        // "P2". No such product has to exist in the master, because the cells are written without
        // a lookup.
        mrp::MrpLine line;
        line.prdId = row;
        line.name = QString("P%1").arg(row);
        line.qty = 1;
        // Price, amount and total are equal, so the line carries neither discount nor tax and the
        // expected sums are plain sums of prices.
        line.price = line.amount = line.total = price;
        // Room is kept for a blank line below. With the header and one line there are 2 rows, so
        // filling row 1 raises the count to 3.
        if (w.Fg->Rows() <= row + 1) w.Fg->setRows(row + 2);
        w.Fg->setRowTexts(row, mrp::MrpRowTexts(line, row));
        // The line below is blanked as well, so lines must be filled from the top down: calling
        // this for row 1 after row 2 would wipe row 2.
        w.Fg->setRowTexts(row + 1, mrp::MrpRowTexts({}, row + 1));
    }

    // Owns the windows a test opens, including those that the opener in the Hold test builds.
    // TearDown empties it.
    std::vector<std::unique_ptr<QWidget>> windows;
};

// Compares a window under short options with one opened after options 14 and 25 are set. The carry
// captions and the starting prefix are what differ.
TEST_F(MrpScreen, ShortOptionsHideTheCarryCaptionsAndThePrefixStartsBlank) {
    FrmSalMRPPay& w = open();
    EXPECT_EQ(w.settings().taxPick, 0);
    EXPECT_EQ(w.TxtDocPrefix->text(), "");
    EXPECT_TRUE(w.FrPay->isHidden());
    // isHidden reads the widget's own flag. isVisible is false also for a widget whose parent is
    // hidden, so it could not tell a caption switched off from one inside a closed panel.
    for (QWidget* hidden :
         {static_cast<QWidget*>(w.lblNetPayableCaption), static_cast<QWidget*>(w.lblCarriedCaption),
          static_cast<QWidget*>(w.lblBalanceCaption), static_cast<QWidget*>(w.lblAmtRetCaption)})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(w.CmdNew->isEnabled());
    EXPECT_FALSE(w.Fg->isEnabled());
    EXPECT_EQ(w.windowTitle(), "vc");

    // Option 14 at '1' turns on carrying balances and option 25 at '3' makes prices include the
    // tax. They are set before the second window opens, and the stored bill of series M supplies
    // its prefix.
    setOptions({{14, '1'}, {25, '3'}});
    addBill(135, "M", 3, QDate(2024, 5, 1));
    FrmSalMRPPay& carry = open();
    EXPECT_TRUE(carry.settings().inclusive());
    EXPECT_FALSE(carry.lblCarriedCaption->isHidden());
    EXPECT_EQ(carry.TxtDocPrefix->text(), "M");
}

// New takes the number after the last one of the typed series, locks the prefix and puts the
// walk-in on the bill. The second half shows that a missing walk-in is reported without stopping
// the bill.
TEST_F(MrpScreen, NewStartsOnTheWalkInAndNumbersThePrefixSeries) {
    addBill(135, "M", 3, QDate(2024, 5, 1));
    FrmSalMRPPay& w = open();
    // Blanks and small letters must not start a series of their own: " m " has to reach series M,
    // whose last number is 3, so New gives 4.
    w.TxtDocPrefix->setText(" m ");
    w.CmdNew->click();
    EXPECT_TRUE(w.blnNewBill);
    EXPECT_EQ(w.TxtDocNo->text(), "4");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    EXPECT_EQ(w.customerId(), 9);
    EXPECT_EQ(w.lngPartyActId, 1);
    EXPECT_FALSE(w.TxtDocPrefix->isEnabled());
    EXPECT_TRUE(w.Fg->isEnabled());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // hasFocus holds only in the active window, so the window is activated before the focus is
    // moved and checked.
    QApplication::setActiveWindow(&w);
    w.TxtParty->setFocus();  // the walk-in customer passes the cursor on
    EXPECT_TRUE(w.Fg->hasFocus());
    w.CmbParty->setEditText(QString());
    // The apostrophe is dropped as it is typed, so the three keys leave "ON" in the box.
    QTest::keyClicks(w.CmbParty->lineEdit(), "O'N");
    EXPECT_EQ(w.CmbParty->currentText(), "ON");

    // With contact 9 gone, New finds no walk-in. The answer is queued first because the message
    // comes up inside newBill().
    ASSERT_TRUE(db::exec(db::cnCnt, "DELETE FROM CNTMst WHERE CNTId = 9"));
    boxes.answer(platform::vbOK);
    FrmSalMRPPay& none = newBill();
    EXPECT_EQ(boxes.last().prompt, "Code not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(none.blnNewBill);
}

// A customer chosen by name brings the account stored with the contact. New does not: the walk-in
// stands with account 1 at first, although its contact row says 55, and gets 55 once it is
// validated by name.
TEST_F(MrpScreen, CustomerByNameTakesItsOwnAccountAndPoints) {
    contact(9, "WI", "Walk", "", "In", 55);
    contact(12, "C7", "Asha", "K", "O'Neil", 60);
    // The points shown are the difference of the row's last two figures, 5 - 1 = 4.00, though the
    // row belongs to the year before the current one.
    pointsRow(12, oldId - 1, "2023-05-01", 5, 1);
    FrmSalMRPPay& w = newBill();
    EXPECT_EQ(w.lngPartyActId, 1);
    w.CmbParty->setCurrentIndex(w.CmbParty->findText("Asha K O'Neil (C7)"));
    ASSERT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.customerId(), 12);
    EXPECT_EQ(w.TxtParty->text(), "C7");
    EXPECT_EQ(w.lngPartyActId, 60);
    EXPECT_EQ(w.LblErlPnts->text(), "4.00");
    // The middle name is empty, so the blanks on either side of it meet and the name has two in a
    // row. There is also no blank before the bracket here, unlike the list's own "Asha K O'Neil
    // (C7)".
    w.CmbParty->setEditText("Walk  In(WI)");
    ASSERT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.lngPartyActId, 55);
}

// Validation of an unknown name opens the customer master and returns false with blnAddingCust
// set. A second validation, once the contact exists, takes the customer and clears the flag.
TEST_F(MrpScreen, AnUnknownNameOpensTheCustomerMasterAndJoinsTheListOnceSaved) {
    FrmSalMRPPay& w = newBill();
    QString preset;
    bool locked = false;
    // The responder runs while the master is open and notes what the screen handed over. It saves
    // nothing, which is why the first validation has to fail.
    sales::counter::FrmCNTMst::setResponder([&](sales::counter::FrmCNTMst& m) {
        preset = m.txtFName->text();
        locked = m.txtFName->isReadOnly() && m.txtLName->isReadOnly();
    });
    w.CmbParty->setEditText(" Ravi Rao(R1) ");
    EXPECT_FALSE(w.CmbParty_Validate());
    EXPECT_EQ(preset, "Ravi Rao(R1)");
    EXPECT_TRUE(locked);
    EXPECT_TRUE(w.blnAddingCust);
    // The row is inserted directly, standing for a save in the master between the two validations.
    contact(30, "R1", "Ravi", "", "Rao", 70);
    w.CmbParty->setEditText("Ravi  Rao(R1)");
    ASSERT_TRUE(w.CmbParty_Validate());
    EXPECT_FALSE(w.blnAddingCust);
    EXPECT_EQ(w.customerId(), 30);
    // findText matches case by default, so this proves that the new entry joined the list in
    // capitals and not as it was typed.
    EXPECT_NE(w.CmbParty->findText("RAVI  RAO(R1)"), -1);
}

// The first F12 only opens the payment panel, the second one tries to save. Close cancels the bill
// before it asks whether to quit, so answering No keeps the window but not the bill.
TEST_F(MrpScreen, F12OpensThePanelOnceAndCloseRunsCancelFirst) {
    FrmSalMRPPay& w = newBill();
    QTest::keyClick(w.Fg, Qt::Key_F12);
    EXPECT_FALSE(w.FrPay->isHidden());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // F12 on the open panel saves and prints: here the first check refuses.
    boxes.answer(platform::vbOK);
    // The payment accounts are not set up in this test, so the save stops at the check for the
    // bank and the panel stays open.
    QTest::keyClick(w.Fg, Qt::Key_F12);
    EXPECT_FALSE(w.FrPay->isHidden());
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Please define the Bank"));

    putLine(w, 1, 50);
    boxes.answer(platform::vbNo);
    w.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    // The second button is the default, so pressing Enter on the question means No.
    EXPECT_EQ(boxes.last().style,
              platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2);
    EXPECT_FALSE(w.blnNewBill);
    // Two rows are the header and one blank line, the grid's empty state.
    EXPECT_EQ(w.Fg->Rows(), 2);
    EXPECT_EQ(cell(w, 1, mrp::mcPrdId), "");
    EXPECT_TRUE(w.FrPay->isHidden());
    EXPECT_TRUE(w.CmdNew->isEnabled());
}

// Hold asks the screen opener for another window and must leave the current bill as it is, both
// its state and its lines.
TEST_F(MrpScreen, HoldOpensAnIdleWindowAndLeavesTheBillAlone) {
    QWidget* held = nullptr;
    // Stands in for the program's own opener: it builds the window through the registry and gives
    // it to the fixture to own. The fresh flag matters, since reusing an open window would hand
    // back the very bill being held.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& r, bool fresh) {
                               EXPECT_TRUE(fresh);
                               windows.emplace_back(core::FindScreen(name)->factory(r));
                               held = windows.back().get();
                               return held;
                           },
                           {}});
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 50);
    w.CmdHold->click();
    // The cast of a null pointer gives null too, so the assertion below fails both when no window
    // was opened and when it was one of another kind.
    auto* second = dynamic_cast<FrmSalMRPPay*>(held);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->blnNewBill);
    EXPECT_TRUE(second->CmdNew->isEnabled());
    EXPECT_TRUE(w.blnNewBill);
    EXPECT_EQ(cell(w, 1, mrp::mcPrice), "50.00");
}

// A quantity cannot be typed on a line without a product: the key raises the message and the
// editor must not open.
TEST_F(MrpScreen, TypingIsRefusedWithoutAProduct) {
    FrmSalMRPPay& w = newBill();
    w.Fg->setRow(1);
    w.Fg->setCol(mrp::mcQty);
    boxes.answer(platform::vbOK);
    QTest::keyClicks(w.Fg, "5");
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    EXPECT_TRUE(w.txtGrid->isHidden());
}

// Moving to another line runs the row check. Below the floor of 4 the cursor is put back on the
// failing line, and it can leave once the price is mended.
TEST_F(MrpScreen, APriceBelowTheFloorCannotBeLeft) {
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 3.5);
    putLine(w, 2, 10);
    w.Fg->setRow(1);
    boxes.answer(platform::vbOK);
    w.Fg->setRow(2);
    EXPECT_EQ(boxes.last().prompt, "The price of product could not be less than 4");
    EXPECT_EQ(boxes.last().title, "Price is less than 4");
    EXPECT_EQ(w.Fg->Row(), 1);
    // Exactly 4 passes, so the floor itself is an allowed price.
    typeAt(w, 1, mrp::mcPrice, "4");
    EXPECT_EQ(cell(w, 1, mrp::mcPrice), "4.00");
    // Earlier messages are dropped so that the empty check below speaks for this move alone.
    boxes.clear();
    w.Fg->setRow(2);
    EXPECT_EQ(w.Fg->Row(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The row check also runs when the focus leaves the grid for another box, and the grid takes the
// focus back. The same test covers a bill date beyond the year's end, which is replaced by the
// last day of the year.
TEST_F(MrpScreen, AFailingLineKeepsTheFocusInTheGrid) {
    FrmSalMRPPay& w = newBill();
    QApplication::setActiveWindow(&w);
    putLine(w, 1, 3.5);
    w.Fg->setRow(1);
    w.Fg->setFocus();
    boxes.answer(platform::vbOK);
    w.TxtDiscRate->setFocus();
    EXPECT_EQ(boxes.last().title, "Price is less than 4");
    EXPECT_TRUE(w.Fg->hasFocus());
    w.DTPDate->setDate(QDate(2026, 1, 1));
    boxes.answer(platform::vbOK);
    // setDate does not emit editingFinished, so the signal is sent by hand to run the check that
    // follows leaving the box.
    emit w.DTPDate->editingFinished();
    EXPECT_EQ(w.DTPDate->date(), QDate(2025, 3, 31));
    EXPECT_EQ(boxes.last().prompt,
              "Date is after the selected financial year. 31-03-2025 will be assigned.");
}

// Lines of 10, 20, 30 and 40 lose the second. The later ones move up, so row 2 holds 30 and the
// gross becomes 10 + 30 + 40 = 80.
TEST_F(MrpScreen, DeletingTheSecondOfFourLinesRenumbers) {
    FrmSalMRPPay& w = newBill();
    for (int row = 1; row <= 4; ++row) putLine(w, row, 10 * row);
    w.Fg->setRow(2);
    w.Fg->setCol(mrp::mcCode);
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    // Five rows are the header, three lines and the blank line. The blank one is numbered as well,
    // so the loop below runs to 4.
    ASSERT_EQ(w.Fg->Rows(), 5);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(cell(w, row, 0), QString::number(row));
    EXPECT_EQ(cell(w, 2, mrp::mcPrice), "30.00");
    EXPECT_EQ(cell(w, 4, mrp::mcPrdId), "");
    EXPECT_EQ(w.LblGross->text(), "80.00");
}

// A key in the name cell opens the product popup, and its choice fills the line. At 120 the
// scheme's 10 percent takes off 12.00, the 5 percent tax on the remaining 108 is 5.40, and the
// total is 113.40.
TEST_F(MrpScreen, PopupFillsTheLineAndMovesToQty) {
    const qint32 prd = product("Kajal");
    rate(prd, "2024-04-01", 0, {{"SalRate", 120}, {"TaxType", "1"}, {"TaxRate", 5}});
    scheme(prd, 10);
    FrmSalMRPPay& w = newBill();
    QString started;
    // The responder plays the user's choice. It reads the box before overwriting it, which shows
    // that the key that opened the popup was passed on, in capitals.
    FrmPrdSelect::setResponder([&](FrmPrdSelect& p) {
        started = p.txtPrd->text();
        p.txtPrdId->setText(QString::number(prd));
        p.txtPrd->setText("Kajal");
        p.TxtUnit1->setText("1");
    });
    w.Fg->setRow(1);
    w.Fg->setCol(mrp::mcName);
    QTest::keyClicks(w.Fg, "k");
    EXPECT_EQ(started, "K");
    EXPECT_EQ(cell(w, 1, mrp::mcName), "Kajal");
    EXPECT_EQ(cell(w, 1, mrp::mcQty), "1.00");
    EXPECT_EQ(cell(w, 1, mrp::mcPrice), "120.00");
    EXPECT_EQ(cell(w, 1, mrp::mcDiscVal), "12.00");
    EXPECT_EQ(cell(w, 1, mrp::mcTax), "VATE");
    EXPECT_EQ(cell(w, 1, mrp::mcTaxRate), "5");  // as the rate row stores it
    EXPECT_EQ(cell(w, 1, mrp::mcTaxVal), "5.40");
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "113.40");
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(cell(w, 2, 0), "2");
    EXPECT_EQ(w.Fg->Col(), mrp::mcQty);
}

// A code with one lot fills the line at once. Codes that end without a chosen lot are refused, and
// under option 6 a code of the wrong length is refused as well.
TEST_F(MrpScreen, RetailCodesByLotAndStyle) {
    const qint32 prd = product("Soap");
    // ONE has a single lot, while TWO has two at different prices, 40 and 45, so its code alone
    // does not settle the price.
    taxedLot("ONE", prd, 40, 1, 5);
    taxedLot("TWO", prd, 40, 1, 5);
    taxedLot("TWO", prd, 45, 1, 5, 142);
    taxedLot("OPEN", prd, 40, 1, 5, 85);
    FrmSalMRPPay& w = newBill();
    typeAt(w, 1, mrp::mcCode, "ONE");
    EXPECT_EQ(cell(w, 1, mrp::mcCode), "ONE");
    EXPECT_EQ(cell(w, 1, mrp::mcPrice), "40.00");
    EXPECT_EQ(cell(w, 1, mrp::mcMRP), "40.00");
    // The tax is added on top here: 40 plus 5 percent is 42.00, and the quantity of 2 typed
    // further down doubles it to 84.00.
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "42.00");
    EXPECT_EQ(cell(w, 1, mrp::mcTaxRate), "5");  // as the lot stores it
    EXPECT_EQ(w.Fg->Row(), 2);
    EXPECT_EQ(w.Fg->Col(), mrp::mcCode);
    // The accepted code moved the cursor to the next line's code cell, so typeAt has to go back to
    // row 1 for the quantity.
    typeAt(w, 1, mrp::mcQty, "2");
    EXPECT_EQ(cell(w, 1, mrp::mcTaxRate), "5");
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "84.00");

    for (const QString& code : {QString("OPEN"), QString("TWO")}) {
        // A lot choice that comes up is closed without picking, and the code is then refused with
        // the same words as an unknown one.
        frmCodeSel::setResponder([](frmCodeSel& d) { d.cmdClose->click(); });
        boxes.answer(platform::vbOK);
        typeAt(w, 2, mrp::mcCode, code);
        EXPECT_EQ(boxes.last().prompt, "There is no product with this code.") << code.toStdString();
        EXPECT_FALSE(w.txtGrid->isHidden());
        // A refused code leaves the editor open over the cell. It is closed before the next pass,
        // which needs its first key to reach the grid and open the editor anew.
        QTest::keyClick(w.txtGrid, Qt::Key_Escape);
        w.txtGrid->Close();
    }
    EXPECT_EQ(cell(w, 2, mrp::mcPrdId), "");

    // The option is set before a new window is opened. Thirteen digits are one short of the length
    // it demands.
    setOptions({{6, '1'}});
    FrmSalMRPPay& styled = newBill();
    boxes.answer(platform::vbOK);
    typeAt(styled, 1, mrp::mcCode, QString(13, '1'));
    EXPECT_EQ(boxes.last().prompt, "Enter 14 digit code.");
}

// The product list over the name cell (no command of the screen opens it):
// an unknown name is refused with the list kept open; Enter on a product's
// name fills the line by the default rate and the scheme and moves on to
// the quantity; a name left without Enter fills the line where it stands.
TEST_F(MrpScreen, TheProductListTakesANamedProduct) {
    const qint32 prd = product("Kajal");
    rate(prd, "2024-04-01", 0, {{"SalRate", 120}});
    scheme(prd, 10);
    FrmSalMRPPay& w = newBill();
    QApplication::setActiveWindow(&w);
    openList(w, w.cmbPrd, 1, mrp::mcName);
    QTest::keyClicks(w.cmbPrd, "Nothing");
    // The refusal is raised by the Return key itself, so its answer is queued before the key is
    // sent.
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nNothing");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(w.cmbPrd->isVisible());

    // The refused text is still in the list's box. Selecting it makes the next keys replace it
    // instead of adding to "Nothing".
    w.cmbPrd->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbPrd, "kajal");
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    // The name is matched without regard to case, but the cell keeps what was typed. The product
    // id next to it is what proves the match.
    EXPECT_EQ(cell(w, 1, mrp::mcName), "kajal");
    EXPECT_EQ(cell(w, 1, mrp::mcPrdId), QString::number(prd));
    EXPECT_EQ(cell(w, 1, mrp::mcUnit), "NOS");
    EXPECT_EQ(cell(w, 1, mrp::mcQty), "1.00");
    EXPECT_EQ(cell(w, 1, mrp::mcPrice), "120.00");
    EXPECT_EQ(cell(w, 1, mrp::mcDiscVal), "12.00");
    // The rate row has no tax, so the total is 120 less 10 percent, 108.00.
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "108.00");
    EXPECT_EQ(w.Fg->Col(), mrp::mcQty);
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_TRUE(w.cmbPrd->isHidden());
    EXPECT_EQ(w.LblGross->text(), "108.00");

    openList(w, w.cmbPrd, 2, mrp::mcName);
    QTest::keyClicks(w.cmbPrd, "None");
    boxes.answer(platform::vbOK);
    // Moving the focus away stands for leaving without Enter. An unknown name takes the focus back
    // to the list, a known one fills the line but does not move on to the quantity.
    w.txtRmk->setFocus();
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nNone");
    EXPECT_TRUE(w.cmbPrd->hasFocus());
    w.cmbPrd->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbPrd, "KAJAL");
    w.txtRmk->setFocus();
    EXPECT_TRUE(w.cmbPrd->isHidden());
    EXPECT_EQ(cell(w, 2, mrp::mcTotal), "108.00");
    EXPECT_EQ(w.Fg->Col(), mrp::mcName);
    EXPECT_EQ(w.LblGross->text(), "216.00");
    // Two messages for two unknown names: the accepted ones raised none.
    EXPECT_EQ(boxes.boxes().size(), 2);
}

// The unit list over the unit cell: the company's units, an unknown one
// refused, a known one taken by Enter or by leaving, the amounts unchanged.
TEST_F(MrpScreen, TheUnitListTakesANamedUnit) {
    // Adds a second unit with id 2. The fixture's own NOS has id 1, so the id in the cell tells
    // which of the two was taken.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (2, 'Kilo', "
                         "'KG')"));
    FrmSalMRPPay& w = newBill();
    QApplication::setActiveWindow(&w);
    putLine(w, 1, 50);
    openList(w, w.cmbUnit, 1, mrp::mcUnit);
    EXPECT_NE(w.cmbUnit->findText("KG"), -1);
    EXPECT_TRUE(w.cmbUnit->view()->isVisible());  // dropped down
    QTest::keyClicks(w.cmbUnit, "LTR");
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nLTR");
    EXPECT_TRUE(w.cmbUnit->isVisible());
    w.cmbUnit->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbUnit, "kg");
    QTest::keyClick(w.cmbUnit, Qt::Key_Return);
    // As with product names, the typed spelling stays in the cell and the match shows in the unit
    // id, here 2 for KG.
    EXPECT_EQ(cell(w, 1, mrp::mcUnit), "kg");
    EXPECT_EQ(cell(w, 1, mrp::mcUnitId), "2");
    // Enter moves on to the price. The later part leaves by the focus instead and checks that the
    // unit goes back to NOS with the total still 50.00.
    EXPECT_EQ(w.Fg->Col(), mrp::mcPrice);
    EXPECT_TRUE(w.cmbUnit->isHidden());

    openList(w, w.cmbUnit, 1, mrp::mcUnit);
    w.cmbUnit->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbUnit, "nos");
    w.cmbUnit->hidePopup();  // as a click beside the drop-down closes it
    w.txtRmk->setFocus();
    EXPECT_TRUE(w.cmbUnit->isHidden());
    EXPECT_EQ(cell(w, 1, mrp::mcUnit), "nos");
    EXPECT_EQ(cell(w, 1, mrp::mcUnitId), "1");
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "50.00");
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// A step of the idle state that fails (the prefix of the latest bill,
// unreadable here) is told with its tag, and the screen still goes idle.
TEST_F(MrpScreen, AFailedStepOfTheIdleStateIsTold) {
    FrmSalMRPPay& w = newBill();
    // Renaming the bills' table makes the lookup of the latest prefix fail when Cancel returns the
    // screen to idle.
    ASSERT_TRUE(db::exec(db::cnYear, "ALTER TABLE SP RENAME TO SPGone"));
    boxes.answer(platform::vbOK);
    w.CmdCancel->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Setting default) "))
        << boxes.last().prompt.toStdString();
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt,
        "The data file lacks a table or field this work needs; update the database structure.",
        "no such table"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(w.CmdNew->isEnabled());
    EXPECT_FALSE(w.blnNewBill);
    // The table gets its name back before the windows and the fixture are torn down. The checks in
    // between are EXPECT, so a failing one still lets the test reach this line.
    ASSERT_TRUE(db::exec(db::cnYear, "ALTER TABLE SPGone RENAME TO SP"));
}

// Clearing the code of a line and pressing Return removes the line. No answer is queued, unlike
// for the Delete key, which asks first.
TEST_F(MrpScreen, AnEmptiedCodeRemovesAMiddleLine) {
    FrmSalMRPPay& w = newBill();
    for (int row = 1; row <= 3; ++row) putLine(w, row, 10 * row);
    w.Fg->setRow(2);
    w.Fg->setCol(mrp::mcCode);
    w.Fg->setFocus();
    // The blank is typed to make the grid open its editor over the cell. The text is then cleared,
    // so Return commits an empty code.
    QTest::keyClick(w.Fg, Qt::Key_Space);
    w.txtGrid->clear();
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    // Header, two lines and the blank one: the line of 30 has moved up to row 2.
    EXPECT_EQ(w.Fg->Rows(), 4);
    EXPECT_EQ(cell(w, 2, mrp::mcPrice), "30.00");
}

// An empty discount box counts as zero and is questioned before it is spread over the lines. A
// given rate goes out without a question: 10 percent of 100 is 10.00, and the footer's box is
// emptied.
TEST_F(MrpScreen, DistributeAsksBeforeAZeroDiscount) {
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 100);
    boxes.answer(platform::vbNo);
    w.cmdDistrib->click();
    EXPECT_EQ(boxes.last().prompt,
              "You had given zero discount in footer. Do you want distribute zero discount on "
              "all above product?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    w.TxtDiscRate->setText("10");
    w.cmdDistrib->click();
    EXPECT_EQ(cell(w, 1, mrp::mcDiscVal), "10.00");
    EXPECT_EQ(w.TxtDiscRate->text(), "");
}

// The Edit button is hidden for user 5 and shown for user -1, yet F2 starts an edit either way:
// the date opens, the number stays locked and no new bill begins.
TEST_F(MrpScreen, F2EditsBehindThePasswordThoughEditIsHidden) {
    core::ctx().intUserId = 5;
    FrmSalMRPPay& w = open();
    EXPECT_TRUE(w.CmdEdit->isHidden());
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_TRUE(w.DTPDate->isEnabled());
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
    EXPECT_FALSE(w.blnNewBill);
    // The id is changed before another window is opened, and that window is the one whose button
    // is checked.
    core::ctx().intUserId = -1;
    EXPECT_FALSE(open().CmdEdit->isHidden());
}

// With prices that include the tax, the total is fixed and the tax is taken out of it: 112.50 at
// 12.5 percent holds 12.50 of tax on 100. Changing the tax type must not move that total.
TEST_F(MrpScreen, ATaxTypeKeepsTheInclusiveTotal) {
    setOptions({{25, '3'}});
    const qint32 prd = product("Oil");
    taxedLot("OIL", prd, 112.5, 1, 12.5);
    FrmSalMRPPay& w = newBill();
    typeAt(w, 1, mrp::mcCode, "OIL");
    EXPECT_EQ(cell(w, 1, mrp::mcTaxVal), "12.50");
    w.Fg->setRow(1);
    w.Fg->setCol(mrp::mcTax);
    // A letter in the tax cell opens the list of tax types over it. Enter then takes the chosen
    // entry and moves on to the rate.
    QTest::keyClicks(w.Fg, "c");
    ASSERT_FALSE(w.CboTaxType->isHidden());
    w.CboTaxType->setCurrentIndex(1);
    QTest::keyClick(w.CboTaxType, Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, mrp::mcTax), "CST");
    EXPECT_EQ(cell(w, 1, mrp::mcTaxTypeId), "2");
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "112.50");
    EXPECT_EQ(w.Fg->Col(), mrp::mcTaxRate);
    EXPECT_TRUE(w.CboTaxType->isHidden());
}

// F3 replaces the product of a line through the search dialog. Name and price come from the chosen
// product, while the tax rate already on the line stays, as the product's rate row brings none.
TEST_F(MrpScreen, F3ShowsTheNameInCapitalsAndKeepsTheTax) {
    const qint32 prd = product("Soap Bar");
    rate(prd, "2024-04-01", 0, {{"SalRate", 30}});
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 50);
    w.Fg->setTextMatrix(1, mrp::mcTaxRate, "5.00");
    frmSrchPrd::setResponder([prd](frmSrchPrd& dialog) {
        // The dialog hands its choice back through the shared context, so the id must be set
        // before it is accepted.
        core::ctx().lngSrchPrdId = prd;
        dialog.accept();
    });
    w.Fg->setRow(1);
    w.Fg->setCol(mrp::mcName);
    QTest::keyClick(w.Fg, Qt::Key_F3);
    EXPECT_EQ(cell(w, 1, mrp::mcName), "SOAP BAR");
    EXPECT_EQ(cell(w, 1, mrp::mcPrice), "30.00");
    EXPECT_EQ(cell(w, 1, mrp::mcTaxRate), "5.00");
    EXPECT_EQ(w.Fg->Col(), mrp::mcQty);
}

// Types into a panel box as the cashier does: its text replaced.
void typeInto(QLineEdit* box, const QString& text) {
    // Key events raise the box's textEdited signal, which setText does not, so the panel reacts as
    // it would to a cashier. The selection makes the new text replace the old.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Opens the panel on the bill, pays by card and tender, and saves.
void payAndSave(FrmSalMRPPay& w, const QString& card, const QString& tender) {
    // Card goes before tender because a change of the card amount rewrites both cash and tender.
    // On a bill of 500, card 200 sets the tender to 300.00, and a tender typed earlier would be
    // lost. In carry mode the tender box is locked at first, so even a card amount of "0" has to
    // be typed.
    w.CmdPay->click();
    typeInto(w.TxtCardPay, card);
    typeInto(w.TxtTender, tender);
    w.CmdSave->click();
}

// Walks one bill of 500 through the panel: cash is whatever the card does not cover, and the
// tender is checked against that cash.
TEST_F(MrpScreen, PaidInFullTheCashFollowsTheOtherPaymentsAndTheTenderGivesChange) {
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 500);
    // putLine writes cells without any recalculation, so the totals have to be worked out before
    // the panel shows them.
    w.CalcTotals();
    w.CmdPay->click();
    EXPECT_TRUE(w.FrPay->isVisible());
    EXPECT_EQ(w.LblNetPay->text(), "500.00");
    EXPECT_EQ(w.TxtTender->text(), "500");

    typeInto(w.TxtCardPay, "200");
    EXPECT_EQ(w.TxtCashPay->text(), "300.00");
    EXPECT_EQ(w.TxtTender->text(), "300.00");
    typeInto(w.TxtTender, "500");
    // Cash is 500 - 200 = 300, and the tender of 500 gives 200 back.
    EXPECT_EQ(w.lblAmtRet->text(), "200.00");
    EXPECT_EQ(w.lblBalance->text(), "0");

    // The card amount exceeds the bill by 100. Cash cannot go below 0, so the tender is locked at
    // 0 and the excess shows as the amount to return.
    typeInto(w.TxtCardPay, "600");
    EXPECT_EQ(w.TxtCashPay->text(), "0");
    EXPECT_EQ(w.TxtTender->text(), "0");
    EXPECT_TRUE(w.TxtTender->isReadOnly());
    EXPECT_EQ(w.lblAmtRet->text(), "100.00");

    typeInto(w.TxtCardPay, "200");
    EXPECT_FALSE(w.TxtTender->isReadOnly());
    // The tender of 250 is less than the 300 still due in cash. It is refused and the box is set
    // back to the cash amount.
    typeInto(w.TxtTender, "250");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.TxtTender_Validate());
    EXPECT_EQ(boxes.last().prompt, "Tender Amount should not be less than Cash payable.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(w.TxtTender->text(), "300.00");
}

// In carry mode the customer's previous balance joins the bill, an underpaid tender leaves a
// balance, and the amount handed back may not exceed the change.
TEST_F(MrpScreen, CarryModeAddsTheLastBillsCarryAndKeepsTheChangeWithinReach) {
    setOptions({{14, '1'}});
    FrmSalMRPPay& w = newBill();
    // The earlier bill is dated a day before this one and carries 50. It goes in after New because
    // it needs the customer the screen has chosen, so the carry has to be read later than New.
    RateFixture::insertRow(db::cnYear, "SP", "SPId",
                           {{"NewId", newId},
                            {"OldId", oldId},
                            {"DocId", 135},
                            {"CNTId", w.customerId()},
                            {"DocDate", w.DTPDate->date().addDays(-1)},
                            {"PayCarry", 50}});
    putLine(w, 1, 200);
    w.CalcTotals();
    w.CmdPay->click();
    EXPECT_EQ(w.LblCarried->text(), "50.00");
    // The bill of 200 and the carried 50 make 250.00 payable.
    EXPECT_EQ(w.LblNetPayable->text(), "250.00");
    // The cash part is not worked out on opening in this mode.
    EXPECT_TRUE(w.TxtTender->isReadOnly());
    EXPECT_EQ(w.lblBalance->text(), "250.00");

    // Typing a card amount, even 0, makes the panel work out the cash part and opens the tender.
    typeInto(w.TxtCardPay, "0");
    EXPECT_EQ(w.TxtCashPay->text(), "250.00");
    // Against 250 a tender of 230 leaves a balance of 20, and one of 260 gives 10 in change. That
    // 10 is the limit for the amount returned, so 11 is refused and 5 is taken.
    typeInto(w.TxtTender, "230");
    EXPECT_EQ(w.lblBalance->text(), "20.00");
    typeInto(w.TxtTender, "260");
    EXPECT_EQ(w.lblAmtRet->text(), "10.00");
    typeInto(w.TxtAmtRet, "11");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.TxtAmtRet_Validate());
    EXPECT_EQ(boxes.last().prompt, "Returned amount can not be greater than returnable amount.");
    typeInto(w.TxtAmtRet, "5");
    EXPECT_TRUE(w.TxtAmtRet_Validate());
}

// Validating the bank box either finds the account or offers to add it. Answering Yes still
// returns false, with blnAddingBank set until a later validation finds the account.
TEST_F(MrpScreen, TheChequesBankIsFoundByNameOrAddedThroughTheAccountMaster) {
    const qint32 sbi =
        RateFixture::insertRow(db::cnMst, "ActMst", "ActId",
                               {{"NewId", newId}, {"ActName", "State Bank"}, {"ActGrpId", 3}});
    FrmSalMRPPay& w = newBill();
    EXPECT_NE(w.CboBank->findText("State Bank"), -1);
    // Blanks around the name and its case do not count. The account's id is left on the box's tag.
    w.CboBank->setEditText("  state bank ");
    EXPECT_TRUE(w.CboBank_Validate());
    EXPECT_EQ(platform::Tag(w.CboBank), QString::number(sbi));

    w.CboBank->setEditText("Nowhere Bank");
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(w.CboBank_Validate());
    EXPECT_EQ(boxes.last().prompt,
              "Bank name not found in the master.\nDo You want to add new one?");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_FALSE(w.blnAddingBank);

    boxes.answer(platform::vbYes);
    EXPECT_FALSE(w.CboBank_Validate());
    EXPECT_TRUE(w.blnAddingBank);
    // The account master is not opened through the fixture, so it is looked for among the
    // application's top-level windows, where it must be visible.
    account_masters::frmActMst* master = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<account_masters::frmActMst*>(top); m && m->isVisible())
            master = m;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->txtActName->text(), "NOWHERE BANK");
    EXPECT_FALSE(master->txtActName->isReadOnly());
    // The fixture's list does not hold this window, so the test deletes it itself.
    delete master;

    // Saved in the master meanwhile: found, and the list shows it.
    RateFixture::insertRow(db::cnMst, "ActMst", "ActId",
                           {{"NewId", newId}, {"ActName", "NOWHERE BANK"}, {"ActGrpId", 3}});
    EXPECT_TRUE(w.CboBank_Validate());
    EXPECT_FALSE(w.blnAddingBank);
    EXPECT_NE(w.CboBank->findText("NOWHERE BANK"), -1);
}

// An amount of the panel that its keys let through but the reader refuses
// shows its box at the save and saves nothing; the amount typed again saves.
TEST_F(MrpScreen, APaymentAmountIsReadWholeAtTheSave) {
    // Without payment accounts a save stops at the check for the bank, so the tests that save set
    // them up first.
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 500);
    w.CalcTotals();
    w.CmdPay->click();
    for (QLineEdit* box : {w.TxtCardPay, w.TxtChqPay})
        for (const char* text : {"1.2.3", "10/2"}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + text);
            typeInto(box, text);
            // Cleared in each pass so that the count of one belongs to this text alone.
            boxes.clear();
            boxes.answer(platform::vbOK);
            w.CmdSave->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, testing_support::NotANumberBox(text));
            EXPECT_FALSE(w.blnSaved);
            EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 0);
            // The box goes back to 0 so that the next refusal can come only from the text typed in
            // that pass.
            typeInto(box, "0");
        }
    boxes.clear();
    typeInto(w.TxtCardPay, "200");
    typeInto(w.TxtTender, "300");
    w.CmdSave->click();
    EXPECT_TRUE(w.blnSaved);
    // SQLite writes a real number with its decimal point, hence 300.0: the 500 of the bill less
    // the 200 by card.
    EXPECT_EQ(scalar(db::cnYear, "SELECT PayCash || '/' || PayCard FROM SP").toString(),
              "300.0/200.0");
}

// The amount handed back, pasted and saved with the focus still in its box:
// its keys take digits, points and "/" only, and a paste holding anything
// else is not taken; what they let through is read whole at the save (a
// text the reader refuses shows its box and saves nothing), and what the
// change leaves is carried on.
TEST_F(MrpScreen, TheAmountReturnedIsReadWholeAtTheSave) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    setOptions({{14, '1'}});
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 250);
    w.CalcTotals();
    w.CmdPay->click();
    typeInto(w.TxtCardPay, "0");
    // The tender is made large enough for the last paste: 1260 on a bill of 250 leaves 1010, so
    // 1000 lies within what may be returned.
    typeInto(w.TxtTender, "1260");
    ASSERT_EQ(w.lblAmtRet->text(), "1010.00");
    const auto paste = [&w](const QString& text) {
        w.TxtAmtRet->setFocus();
        w.TxtAmtRet->selectAll();
        testing_support::PasteInto(w.TxtAmtRet, text);
    };
    for (const QString& text : testing_support::FigureTexts()) {
        SCOPED_TRACE(text.toStdString());
        // The 7 is a marker. A paste that is refused leaves it standing, which is how the check
        // below tells refused from taken.
        paste("7");
        paste(text);
        const bool keyed = QRegularExpression("^[0-9./]*$").match(text).hasMatch();
        EXPECT_EQ(w.TxtAmtRet->text(), keyed ? text : QString("7"));
    }
    // Two texts of allowed characters that are no amounts, joined by those shared refused texts
    // that the box's keys would let through. The others never get into the box, so the save could
    // not meet them.
    std::vector<testing_support::FigureText> texts{
        {"1.2.3", false, 0, testing_support::NotANumberBox("1.2.3")},
        {"10/2", false, 0, testing_support::NotANumberBox("10/2")}};
    for (const testing_support::FigureText& t : testing_support::RefusedFigureTexts())
        if (QRegularExpression("^[0-9./]*$").match(t.text).hasMatch()) texts.push_back(t);
    for (const testing_support::FigureText& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        paste(t.text);
        boxes.clear();
        boxes.answer(platform::vbOK);
        // click() does not move the focus, so the amount is still being edited when the save
        // starts. The save has to read the box itself and cannot count on it having been left.
        w.CmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, t.box);
        EXPECT_FALSE(w.blnSaved);
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 0);
    }
    boxes.clear();
    // The trailing point is still a number. Of the 1010 in change 1000 is handed back, and the 10
    // kept for the customer is stored as a carry of -10.
    paste("1000.");
    w.CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    EXPECT_TRUE(w.blnSaved);
    EXPECT_DOUBLE_EQ(scalar(db::cnYear, "SELECT PayCarry FROM SP").toDouble(), -10);
}

// Paid by card and cash and saved: the bill stands with its payment lines,
// and the screen starts the next bill of the series on the walk-in.
TEST_F(MrpScreen, SaveWritesTheBillAndStartsTheNextOne) {
    const auto accounts = testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalMRPPay& w = newBill();
    w.TxtDocPrefix->setText("M");
    // setText does not leave the box, so the check that normally follows is called by hand to
    // settle the series.
    w.TxtDocPrefix_Validate();
    putLine(w, 1, 500);
    w.CalcTotals();
    payAndSave(w, "200", "500");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(w.blnSaved);
    // First number of series M, with cash 500 - 200 = 300 and card 200. The tender of 500 is not
    // what is stored as cash.
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT DocPref || DocNo || '/' || PayCash || '/' || PayCard "
                     "FROM SP")
                  .toString(),
              "M1/300.0/200.0");
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT group_concat(ChqNo || ':' || Amt || ':' || ActId) FROM "
                     "(SELECT * FROM File2 ORDER BY ChqNo)")
                  .toString(),
              QString("12:300.0:1,13:200.0:%1").arg(accounts.cardBank));
    EXPECT_TRUE(w.FrPay->isHidden());
    EXPECT_TRUE(w.blnNewBill);
    EXPECT_EQ(w.TxtDocPrefix->text(), "M");
    EXPECT_EQ(w.TxtDocNo->text(), "2");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    EXPECT_EQ(cell(w, 1, mrp::mcPrdId), "");
}

// The panel's arrow keys move as its table says (the card boxes skip on as
// the Tab they send arrives), and a box reached selects its whole text.
TEST_F(MrpScreen, ThePanelsArrowKeysAndSelectAll) {
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 500);
    w.CalcTotals();
    w.CmdPay->click();
    typeInto(w.TxtCardPay, "200");
    QApplication::setActiveWindow(&w);
    // One move of the focus: the box the key is sent to, the arrow key, and the box that must have
    // the focus afterwards.
    struct Case {
        QWidget* from;
        Qt::Key key;
        QWidget* to;
    };
    const QList<Case> cases = {
        {w.TxtCashPay, Qt::Key_Up, w.txtRmk},
        {w.TxtCashPay, Qt::Key_Down, w.TxtCardPay},
        {w.TxtCardPay, Qt::Key_Up, w.TxtTender},
        {w.TxtCardPay, Qt::Key_Down, w.txtCardNo},
        {w.txtCardName, Qt::Key_Down, w.TxtChqPay},
        {w.txtCardNo, Qt::Key_Down, w.TxtChqPay},
        {w.txtChqNo, Qt::Key_Down, w.CboBank},
        {w.CboBank, Qt::Key_Up, w.txtChqNo},
        {w.TxtPayGV, Qt::Key_Up, w.CboBank},
        {w.TxtPayOth, Qt::Key_Down, w.TxtTender},
        {w.TxtAmtRet, Qt::Key_Up, w.TxtTender},
        // The returned amount is hidden in the mode that pays in full.
        {w.TxtTender, Qt::Key_Down, w.CmdSave},
    };
    for (const Case& c : cases) {
        // Each case sets its own starting box, so a wrong move in one does not spoil the next.
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_TRUE(c.to->hasFocus()) << c.from->objectName().toStdString() << " " << c.key;
    }
    w.txtCardName->setText("RAVI");
    w.txtCardNo->setFocus();
    QTest::keyClick(w.txtCardNo, Qt::Key_Up);
    EXPECT_EQ(w.txtCardName->selectedText(), "RAVI");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Two bills saved through the screen, then found by number, stepped
// through, shown with their payments, and deleted; a blank number clears the
// screen and a free one starts a new bill under it.
TEST_F(MrpScreen, SavedBillsAreFoundShownSteppedAndDeleted) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalMRPPay& w = newBill();
    // Saves M1 for 500 and M2 for 300, each with 100 by card and the rest tendered exactly. A save
    // starts the next bill, so the loop needs no New, but it sets the prefix again.
    for (double price : {500.0, 300.0}) {
        w.TxtDocPrefix->setText("M");
        w.TxtDocPrefix_Validate();
        putLine(w, 1, price);
        w.CalcTotals();
        payAndSave(w, "100", QString::number(price - 100));
        ASSERT_TRUE(w.blnSaved);
    }
    // The second save left a new bill open. It is cancelled so that the number typed next looks up
    // a saved bill.
    w.CmdCancel->click();
    // The series is found in small letters too.
    w.TxtDocPrefix->setText("m");
    w.TxtDocNo->setText("1");
    w.TxtDocNo_Validate();
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "500.00");
    EXPECT_EQ(w.TxtCardPay->text(), "100.00");
    EXPECT_EQ(w.TxtCashPay->text(), "400.00");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    EXPECT_TRUE(w.CmdDelete->isEnabled());

    w.cmdUp->click();  // the walk starts after the number shown
    EXPECT_EQ(w.TxtDocNo->text(), "2");
    boxes.answer(platform::vbOK);
    // Past the end of the series the screen says so and stays on bill 2.
    w.cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(w.TxtDocNo->text(), "2");

    // Bill 2 changed: paid in cash alone, saved in place. Edit is a key for
    // this user, whose screen hides the button.
    QTest::keyClick(&w, Qt::Key_F2);
    payAndSave(w, "0", "300");
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT count(*) || '/' || max(PayCash) || '/' || max(PayCard) "
                     "FROM SP WHERE DocNo = 2")
                  .toString(),
              "1/300.0/0.0");
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT group_concat(ChqNo || ':' || Amt) FROM File2 WHERE "
                     "File1Id = (SELECT File1Id FROM SP WHERE DocNo = 2)")
                  .toString(),
              "12:300.0");
    w.CmdCancel->click();
    w.TxtDocPrefix->setText("M");
    w.TxtDocNo->setText("2");
    w.TxtDocNo_Validate();
    EXPECT_EQ(w.TxtCashPay->text(), "300.00");

    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    EXPECT_EQ(scalar(db::cnYear, "SELECT group_concat(DocNo) FROM SP").toString(), "1");
    EXPECT_EQ(cell(w, 1, mrp::mcPrdId), "");

    w.TxtDocNo->setText("");
    w.TxtDocNo_Validate();
    EXPECT_EQ(w.TxtDocPrefix->text(), "M");  // the latest prefix back
    // Only bill 1 is left, so 7 is not the next number of the series. A free number typed by hand
    // is kept as it stands.
    w.TxtDocNo->setText("7");
    w.TxtDocNo_Validate();
    EXPECT_TRUE(w.blnNewBill);
    EXPECT_EQ(w.TxtDocNo->text(), "7");
    EXPECT_EQ(w.TxtParty->text(), "WI");
}

// The remark typed with a bill comes back when the bill is shown, and an
// edit saved without touching it keeps it.
TEST_F(MrpScreen, ASavedBillsRemarkIsShownAndKeptThroughAnEdit) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    // This user sees the Edit button, so the edit below goes through it and not through F2.
    core::ctx().intUserId = -1;
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 500);
    w.CalcTotals();
    w.CmdPay->click();
    typeInto(w.txtRmk, "Gift wrap");
    typeInto(w.TxtTender, "500");
    w.CmdSave->click();
    ASSERT_TRUE(w.blnSaved);
    w.CmdCancel->click();
    typeInto(w.TxtDocNo, "1");
    QTest::keyClick(w.TxtDocNo, Qt::Key_Return);
    EXPECT_EQ(w.txtRmk->text(), "Gift wrap");
    w.CmdEdit->click();
    // The panel is opened and saved with nothing retyped, so the remark can come only from what
    // the screen loaded with the bill.
    w.CmdPay->click();
    w.CmdSave->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocRmk FROM SP").toString(), "Gift wrap");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A shown bill that carried a balance on, with a later bill of its
// customer: Delete refuses and the bill stays shown.
TEST_F(MrpScreen, DeleteRefusesABillWhoseCarryALaterBillTookOn) {
    setOptions({{14, '1'}});
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalMRPPay& w = newBill();
    w.TxtDocPrefix->setText("M");
    w.TxtDocPrefix_Validate();
    // The first bill of 200 takes 180 and carries 20 on. The second then owes 220, takes 200 and
    // carries 20 again. Deleting the first would pull away the 20 that the second has counted in.
    for (const char* tender : {"180", "200"}) {
        putLine(w, 1, 200);
        w.CalcTotals();
        payAndSave(w, "0", tender);
        ASSERT_TRUE(w.blnSaved);
    }
    w.CmdCancel->click();
    w.TxtDocPrefix->setText("M");
    w.TxtDocNo->setText("1");
    w.TxtDocNo_Validate();
    boxes.answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt,
              "Records of the same party found after this record.\nCarry amount can not be "
              "changed.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // Both bills must still be stored, and the refused one is still on the screen.
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 2);
    EXPECT_EQ(cell(w, 1, mrp::mcTotal), "200.00");
}

// Print hands the shown bill to the layout of the company's text format for
// counter cash bills: none chosen asks for one, a number the screen does not
// print says nothing; Save and Print prints the bill just saved.
TEST_F(MrpScreen, PrintGoesThroughTheFormatOfCounterCashBills) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    QList<qint32> printed;
    // Takes the place of the named layout while it is in scope and notes the bill it is asked to
    // print. The list it writes to is declared before it and so outlives it.
    printing::ScopedTextLayout cashMemo(
        "PrintBillCnts", [&printed](const printing::LayoutCall&) -> platform::db::Result {
            EXPECT_EQ(core::ctx().intDocId, 135);
            EXPECT_FALSE(core::ctx().strAmtTxt.isEmpty());
            // The words shown belong to the bill printed, so the templates use them.
            EXPECT_EQ(core::ctx().lngAmtTxtTrnId, core::ctx().lngCurTrnId);
            printed << core::ctx().lngCurTrnId;
            return {};
        });
    FrmSalMRPPay& w = newBill();
    putLine(w, 1, 500);
    w.CalcTotals();
    w.CmdPay->click();
    typeInto(w.TxtTender, "500");
    boxes.answer(platform::vbOK);
    // With no format row for document 135 Save and Print asks for one, but the bill is already
    // saved by then.
    ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE DocId = 135", {}));
    w.CmdsavePrint->click();  // no format chosen
    EXPECT_EQ(boxes.last().prompt, "Select printing format of Bill");
    ASSERT_TRUE(w.blnSaved);
    w.CmdCancel->click();
    w.TxtDocNo->setText("1");
    w.TxtDocNo_Validate();
    const auto setFormat = [this](const char* number) {
        // The old row is deleted first, so one format stands for the document at a time.
        ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE DocId = 135", {}));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) "
                             "VALUES ((SELECT coalesce(max(PrnFrmtId), 0) + 1 FROM PrnFrmt), ?, "
                             "2, 135, ?)",
                             {newId, number}));
    };
    setFormat("4");
    w.CmdPrint->click();
    // The single message is still the one about choosing a format: number 4 neither prints nor
    // adds a message.
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(printed.isEmpty());
    setFormat("28");
    w.CmdPrint->click();
    EXPECT_EQ(printed, QList<qint32>({1}));
    EXPECT_EQ(boxes.boxes().size(), 1);

    w.CmdNew->click();
    putLine(w, 1, 300);
    w.CalcTotals();
    w.CmdPay->click();
    typeInto(w.TxtTender, "300");
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    // Save and Print reached the layout with the new bill's id, although a save moves the screen
    // on to the next bill.
    EXPECT_EQ(printed, QList<qint32>({1, 2}));
}

// The bill's customer, chosen by the list (mouse or keys), by code, or the
// walk-in the new bill starts on (whom the list does not hold), stays the
// bill's when its boxes are passed again, before the save and after Edit.
TEST_F(MrpScreen, TheCustomerStaysWhenItsBoxesArePassedAgain) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    // The contact is tied to an account that exists in the company, so bills can be saved and
    // posted on it.
    contact(12, "C7", "Asha", "K", "Rao", companies.addAccount(newId, "Asha K Rao", 4));
    int mastersOpened = 0;
    // A customer box that fails to recognise its own text would open the customer master. The
    // count has to be 0 at the end.
    sales::counter::FrmCNTMst::setResponder(
        [&mastersOpened](sales::counter::FrmCNTMst&) { ++mastersOpened; });
    enum class Way { ListByMouse, ListByKeys, CodeTyped, WalkInKept };
    const struct {
        Way way;
        const char* prefix;
        qint32 customer;
        const char* code;
    } cases[] = {{Way::ListByMouse, "M", 12, "C7"},
                 {Way::ListByKeys, "K", 12, "C7"},
                 {Way::CodeTyped, "C", 12, "C7"},
                 {Way::WalkInKept, "W", 9, "WI"}};
    FrmSalMRPPay& w = newBill();
    // The name list and the code box (the walk-in's passes the cursor on by
    // itself), each entered and left with Tab.
    const auto passBoxes = [&w] {
        QApplication::setActiveWindow(&w);
        for (QWidget* box :
             {static_cast<QWidget*>(w.CmbParty), static_cast<QWidget*>(w.TxtParty)}) {
            box->setFocus();
            // The walk-in's code box hands the focus on by itself. Tab is pressed only if the box
            // kept the focus, or it would leave some other box instead.
            if (box->hasFocus()) testing_support::PressKey(Qt::Key_Tab);
        }
    };
    // Each way of choosing has its own prefix, so its bill is number 1 of its series and can be
    // found by that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        QApplication::setActiveWindow(&w);
        w.TxtDocPrefix->setText(c.prefix);
        w.TxtDocPrefix_Validate();
        if (c.way == Way::CodeTyped) {
            typeInto(w.TxtParty, c.code);
            testing_support::PressKey(Qt::Key_Tab);
        } else if (c.way != Way::WalkInKept) {
            // The list's entries carry the contact's id as their data, so the row is found without
            // relying on how the name is spelled.
            testing_support::ChooseInList(w.CmbParty, w.CmbParty->findData(c.customer),
                                          c.way == Way::ListByMouse
                                              ? testing_support::ChooseBy::Mouse
                                              : testing_support::ChooseBy::Keys);
            testing_support::PressKey(Qt::Key_Tab);
        }
        passBoxes();
        EXPECT_EQ(w.customerId(), c.customer);
        putLine(w, 1, 100);
        w.CalcTotals();
        payAndSave(w, "0", "100");
        ASSERT_TRUE(w.blnSaved);
        // Used twice, after the first save and after the edit, to show that both stored the same
        // customer.
        const QString saved =
            "SELECT CNTId FROM SP WHERE DocPref = '" + QString(c.prefix) + "' AND DocNo = 1";
        EXPECT_EQ(scalar(db::cnYear, saved).toInt(), c.customer);

        w.TxtDocPrefix->setText(c.prefix);
        w.TxtDocNo->setText("1");
        w.TxtDocNo_Validate();
        EXPECT_EQ(w.TxtParty->text(), c.code);
        // The edit starts by key, as the button is hidden for this user. The boxes are then passed
        // once more, now with a customer loaded from the saved bill.
        QTest::keyClick(&w, Qt::Key_F2);
        passBoxes();
        EXPECT_EQ(w.customerId(), c.customer);
        EXPECT_EQ(w.TxtParty->text(), c.code);
        payAndSave(w, "0", "100");
        ASSERT_TRUE(w.blnSaved);
        EXPECT_EQ(scalar(db::cnYear, saved).toInt(), c.customer);
        // Starts the next pass on a new bill with the walk-in, which the last case relies on as it
        // chooses no customer.
        w.CmdNew->click();
    }
    EXPECT_EQ(mastersOpened, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
}  // namespace mrp_testing
