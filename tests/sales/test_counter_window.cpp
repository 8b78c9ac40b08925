// The counter billing window driven through its controls: its six modes and
// their layouts, keys, Cancel and Close, the sales-voucher layout, the bill
// number and the arrows, the bill date and the due days, and the rows it
// keeps in the work database.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "counter_fixture.h"
#include "login/MDIOrvane24.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/twips.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::counter::FrmSalCounterTP;
using testing_support::BoxRecorder;

// Opens counter billing windows, works them through their widgets, keys and a few public members,
// and reads the result back from the widgets and the databases. Windows are made by the registered
// screen factory, so SetUp registers the screens before a test can open one. A message box needs
// its answer queued in the recorder before the click or key that raises it. The fixture owns the
// windows it opens and destroys them before the base fixture is torn down.
class CounterWindow : public CounterTest {
  protected:
    void SetUp() override {
        // The base set-up runs first; registering the screens and opening windows build on it.
        CounterTest::SetUp();
        sales::counter::RegisterScreens();
    }
    void TearDown() override {
        // The responder is static, so one left by a test would answer password prompts in the
        // next.
        login::frmEdtDelPass::setResponder({});
        // A window deletes its own rows from the work database as it goes, so the windows must be
        // gone before the base fixture takes its set-up down.
        windows.clear();
        CounterTest::TearDown();
    }
    // A window made as the registry makes it, with the opener's caption.
    FrmSalCounterTP& open(int intDecide, const QString& caption = QString()) {
        const core::ScreenEntry* entry = core::FindScreen("FrmSalCounterTP");
        EXPECT_TRUE(entry && entry->newInstanceEachTime);
        // The factory hands back a general pointer, and the static cast is not checked at run
        // time; it holds because the entry was looked up by this class's own name.
        auto* window = static_cast<FrmSalCounterTP*>(entry->factory({intDecide, caption, {}}));
        if (!caption.isEmpty()) window->setWindowTitle(caption);
        // The list owns the window from here on. Growing the list moves the pointers, not the
        // windows, so references returned by earlier calls stay good until TearDown.
        windows.emplace_back(window);
        // Qt reports a child of a hidden window as not visible, so without this the isVisible
        // checks on the controls would fail.
        window->show();
        return *window;
    }
    // Types into a box and leaves it with Enter.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        // Selecting the old text makes the typed keys replace it. An empty text sends no key at
        // all and would leave the old text standing, so a box is not emptied through this helper.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Prefix and number boxes are open after the first Cancel.
    void cancel(FrmSalCounterTP& w) { w.CmdCancel->click(); }

    BoxRecorder boxes;
    std::vector<std::unique_ptr<FrmSalCounterTP>> windows;
};

// Runs one window per mode and compares it with its row of the table. Mode 10, for example, must
// give document 141, show the account box instead of the customer box, offer the return button and
// hide the export button.
TEST_F(CounterWindow, EachMenuKeyOpensItsModeWithTheOpenersCaptionUntilCancel) {
    const struct {
        int decide;
        const char* caption;
        int docId;
        bool account;
        const char* newBill;
    } keys[] = {
        {1, "Sales counter (POS)", 135, false, "Sales Counter - New bill"},
        {2, "Sales Retrun (POS)", 142, true, "Sales Return - New bill"},
        {10, "Sales Invoice (POS) - Credit", 141, true, "Sales invoice POS - New bill"},
        {8, "Delivery challan (POS)", 10, true, "Delivery Challan POS - New bill"},
        {3, "Stock Transfer - Out", 196, false, "Stock Transfer Out - New bill"},
        {9, "Shortage of stock (POS)", 82, false, "Shortage of Stock POS - New bill"},
    };
    for (const auto& key : keys) {
        FrmSalCounterTP& w = open(key.decide, key.caption);
        EXPECT_EQ(w.intCurDocId(), key.docId);
        EXPECT_EQ(w.windowTitle(), key.caption);
        EXPECT_EQ(w.cmbAct->isVisible(), key.account) << key.caption;
        // The account box and the customer box take turns: a mode shows one of the two.
        EXPECT_EQ(w.CmbParty->isVisible(), !key.account) << key.caption;
        EXPECT_EQ(w.cmdExport->isVisible(), key.decide == 3);
        EXPECT_EQ(w.cmdSReturn->isVisible(), key.decide == 1 || key.decide == 10);
        EXPECT_TRUE(w.blnNew);
        cancel(w);
        // Cancel replaces the opener's caption by the mode's own new-bill title.
        EXPECT_EQ(w.windowTitle(), key.newBill);
    }
    // Opening and cancelling may not raise a message box in these modes.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The same key sent twice must give two separate windows, and each window takes its own number for
// its temporary rows.
TEST_F(CounterWindow, TheMenuKeysOpenANewWindowEachThroughTheEntryFormDispatch) {
    // The company's entry-form rows name the counter window for its keys.
    QPointer<login::MDIOrvane24> main = new login::MDIOrvane24;
    main->ShowForm(db::cnSet, db::cnDef, "mnuSal2Inv2");
    main->ShowForm(db::cnSet, db::cnDef, "mnuSal2Inv2");
    main->ShowForm(db::cnSet, db::cnDef, "mnuStkTrO2");
    QList<FrmSalCounterTP*> opened;
    // Creation order makes the positions in the list match the three calls above; the default
    // order is not spelled out here, so the index checks rest on this argument.
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        opened << qobject_cast<FrmSalCounterTP*>(sub->widget());
    ASSERT_EQ(opened.size(), 3);
    ASSERT_TRUE(opened[0] && opened[1] && opened[2]);
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(opened[1]->intCurDocId(), 141);
    EXPECT_EQ(opened[1]->windowTitle(), "Sales Invoice (POS) - Credit");
    EXPECT_EQ(opened[2]->intCurDocId(), 196);
    EXPECT_EQ(opened[2]->windowTitle(), "Stock Transfer - Out");
    EXPECT_NE(opened[0]->intTempLanId(), opened[1]->intTempLanId());
    // The main window owns the opened windows, so deleting it destroys them too, and the count
    // below shows that they gave back their reserved numbers.
    delete main.data();
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM TempLanRes").toInt(), 0);
}

// Stock transfer drops the party code box and the two extra save buttons and gives the grid more
// height. The credit invoice and the cash counter are mirror images in two boxes: one shows the
// order number, the other the document name.
TEST_F(CounterWindow, TheTransferLayoutAndTheCreditInvoiceFields) {
    FrmSalCounterTP& transfer = open(3);
    EXPECT_FALSE(transfer.TxtParty->isVisible());
    EXPECT_TRUE(transfer.CmbParty->isVisible());  // the customer switch shows it again
    EXPECT_FALSE(transfer.CmdSaveNext->isVisible());
    EXPECT_FALSE(transfer.CmdsavePrint->isVisible());
    EXPECT_FALSE(transfer.Label6->isVisible());
    // The height is given in twips, 1440 to the inch, and is converted so that the check follows
    // the screen's resolution.
    EXPECT_GE(transfer.Fg->height(), platform::TwipsToPixels(5700));
    EXPECT_FALSE(transfer.cmdEditPreBill->isVisible());

    FrmSalCounterTP& credit = open(10);
    EXPECT_TRUE(credit.txtPONo->isVisible());
    EXPECT_FALSE(credit.txtDocName->isVisible());
    EXPECT_FALSE(credit.labReturn->isVisible());
    EXPECT_TRUE(credit.cmdEditPreBill->isVisible());
    FrmSalCounterTP& cash = open(1);
    EXPECT_FALSE(cash.txtPONo->isVisible());
    EXPECT_TRUE(cash.txtDocName->isVisible());
}

// The product is added before the window is opened, so that the product list has its one entry
// when the window fills it.
TEST_F(CounterWindow, ANewBillHasTheWalkInCustomerAndTheGridHeadings) {
    companies.addProduct(newId, "SOAP", "S1");
    FrmSalCounterTP& w = open(1);
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In");
    EXPECT_EQ(w.CmbParty->currentData().toInt(), 9);
    EXPECT_EQ(w.TxtParty->text(), "WI");
    // The tag of the code box carries the customer's id as text, here the 9 that the combo box
    // holds as its data.
    EXPECT_EQ(w.TxtParty->property("tag").toString(), "9");
    EXPECT_EQ(w.cmbPrd->count(), 1);
    EXPECT_EQ(w.Fg->Cols(), 28);
    EXPECT_EQ(w.Fg->TextMatrix(0, 9), "Rate              ");
    EXPECT_EQ(w.Fg->TextMatrix(1, 0), "1");
    // Column 20 has no width but is not empty: it carries the product id of the line.
    EXPECT_EQ(w.Fg->ColWidth(20), 0);
    // The number box stays closed on a new bill until the first Cancel.
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
    EXPECT_FALSE(w.CmdEdit->isEnabled());
    // A new bill falls due on the day the tests run under, 15 June 2024.
    EXPECT_EQ(w.DTPDueDate->date(), QDate(2024, 6, 15));
    // With no saved bill the label shows its bare prefix; a bill with prefix X and number 12 would
    // make it "No. X12".
    EXPECT_EQ(w.lblLstBillNo->text(), "No.");
}

// Sends the keys to a text box, not to the window, so they take effect only if the window sees
// them ahead of the box that has the focus.
TEST_F(CounterWindow, FunctionKeysAreSeenBeforeTheFocusedControl) {
    FrmSalCounterTP& w = open(1, "Sales counter (POS)");
    QTest::keyClick(w.TxtParty, Qt::Key_F2);  // Edit is disabled on a new bill
    QTest::keyClick(w.TxtParty, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(w.windowTitle(), "Sales counter (POS)");
    EXPECT_TRUE(w.blnNew);
    // F7 does what the Cancel button does, which shows in the new-bill title.
    QTest::keyClick(w.TxtParty, Qt::Key_F7);
    EXPECT_EQ(w.windowTitle(), "Sales Counter - New bill");
    // In these modes the button for editing the previous bill is hidden, and the two Alt keys must
    // leave the new bill as it is.
    for (int decide : {2, 3, 9}) {
        FrmSalCounterTP& other = open(decide);
        QTest::keyClick(other.txtRmk, Qt::Key_F2, Qt::AltModifier);
        QTest::keyClick(other.txtRmk, Qt::Key_F5, Qt::AltModifier);
        EXPECT_TRUE(other.blnNew);
        EXPECT_FALSE(other.cmdEditPreBill->isVisible());
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The Close button asks and, on Yes, removes the bill's temporary row. The window's system box
// asks nothing and leaves that row, but still removes the unsaved prescription.
TEST_F(CounterWindow, CloseAsksAndTheSystemBoxDoesNot) {
    FrmSalCounterTP& w = open(1);
    boxes.answer(platform::vbNo);
    w.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbQuestion);
    EXPECT_TRUE(w.isVisible());

    // Ties the window to a temporary row by hand, so that closing has something to delete.
    w.lngRFSId = 5;
    db::exec(db::cnWork, "INSERT INTO SPT (SPId, UpInd) VALUES (5, 1)");
    boxes.answer(platform::vbYes);
    w.CmdClose->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.intDecide, 0);
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT").toInt(), 0);

    FrmSalCounterTP& other = open(1);
    other.lngRFSId = 6;
    db::exec(db::cnWork, "INSERT INTO SPT (SPId, UpInd) VALUES (6, 1)");
    // A prescription entered for the bill that was not saved goes with it.
    db::exec(db::cnCnt, "INSERT INTO CNTOpti (CNTOptiId, CNTId, SPId) VALUES (3, 9, 0), (4, 9, 0)");
    other.lngPubOptiId = 3;
    other.close();  // the window's system box
    // Still the two boxes of the Close button, so the system box raised none.
    EXPECT_EQ(boxes.boxes().size(), 2);
    // The one row left is number 6, which belongs to the window closed by its system box.
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT").toInt(), 1);
    // Prescription 3 is gone and 4, which was not this window's, remains. Had both stayed, the
    // joined text "3,4" would not convert to a number and would give 0, so this checks the id and
    // the count at once.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT group_concat(CNTOptiId) FROM CNTOpti").toInt(), 4);
}

// Gives both windows a row in each of two work tables, then cancels one and closes the other, to
// show that clean-up is limited to a window's own id.
TEST_F(CounterWindow, TwoWindowsKeepTheirOwnRows) {
    FrmSalCounterTP& first = open(1);
    FrmSalCounterTP& second = open(1);
    EXPECT_NE(first.intTempLanId(), second.intTempLanId());
    for (auto* w : {&first, &second})
        db::exec(db::cnWork, "INSERT INTO SpDetQty (SPDetQtyId, SrNo, TempLanId) VALUES (?, 1, ?)",
                 {w->intTempLanId(), w->intTempLanId()});
    first.lngRFSId = 1;
    second.lngRFSId = 2;
    for (int id : {1, 2}) db::exec(db::cnWork, "INSERT INTO SPT (SPId, UpInd) VALUES (?, 1)", {id});
    cancel(first);
    // A single id converts to a number; two joined ids would give 0, so this also proves that only
    // row 2 is left.
    EXPECT_EQ(scalar(db::cnWork, "SELECT group_concat(SPId) FROM SPT").toInt(), 2);
    EXPECT_EQ(scalar(db::cnWork, "SELECT group_concat(TempLanId) FROM SpDetQty").toInt(),
              second.intTempLanId());
    // Cancel forgets the deleted row's id as well, so the window no longer points to a row that is
    // gone.
    EXPECT_EQ(first.lngRFSId, 0);
    // Taken before closing, so the query below does not depend on what a closed window still
    // holds.
    const qint16 closed = second.intTempLanId();
    second.close();
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SpDetQty").toInt(), 0);
    EXPECT_EQ(
        scalar(db::cnWork, "SELECT count(*) FROM TempLanRes WHERE TempLanId = ?", {closed}).toInt(),
        0);
}

TEST_F(CounterWindow, TheSalesVoucherLayoutPutsMyProductOnLineOneCreatedOnce) {
    // Builds 37 characters, 23 zeros, a 1 and 13 zeros, so that only the 24th is set; the voucher
    // layout checked below comes from this company setting.
    openCompany(QString(), QString(23, '0') + "1" + QString(13, '0'));
    // A company without product groups gets "All Products".
    db::exec(db::cnMst, "DELETE FROM PrdGrpMst");
    db::exec(db::cnMst, "DELETE FROM PrdGrpMn");
    FrmSalCounterTP& w = open(1);
    // The name stands in column 2, which is missing from the list of visible columns below: the
    // line is filled in although the user does not see its product.
    EXPECT_EQ(w.Fg->TextMatrix(1, 2), "My Product");
    EXPECT_EQ(w.Fg->TextMatrix(1, 5), "1.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, 25), "1");
    // The heading, the product line and one row after it.
    EXPECT_EQ(w.Fg->Rows(), 3);
    // The bill behind the grid must hold the product too, not only the cells.
    EXPECT_EQ(w.document().lines.first().text(sales::colPrdName), "My Product");
    QList<int> shown;
    for (int col = 0; col < 28; ++col)
        if (w.Fg->ColWidth(col) > 0) shown << col;
    EXPECT_EQ(shown, QList<int>({3, 6, 9, 11, 14, 16, 17}));
    EXPECT_FALSE(w.CmbParty->isVisible());
    EXPECT_FALSE(w.txtBarCode->isVisible());
    EXPECT_TRUE(w.TxtSTaxVal->isVisible());
    // The id is read from the hidden column, then followed through the product to its group.
    const qint32 prdId = w.Fg->TextMatrix(1, 20).toInt();
    EXPECT_EQ(scalar(db::cnMst,
                     "SELECT PrdGrpName FROM PrdGrpMst g JOIN PrdMst p ON "
                     "p.PrdGrpId = g.PrdGrpId WHERE p.PrdId = ?",
                     {prdId})
                  .toString(),
              "All Products");
    EXPECT_EQ(scalar(db::cnMst, "SELECT PrdGrpMnName FROM PrdGrpMn").toString(), "All Products");
    // The first window is cancelled without a save, yet the product must outlive it: the window
    // opened next in another mode finds the same id.
    cancel(w);
    FrmSalCounterTP& again = open(10);
    EXPECT_EQ(again.Fg->TextMatrix(1, 20).toInt(), prdId);
    EXPECT_EQ(scalar(db::cnMst, "SELECT count(*) FROM PrdMst WHERE PrdName = 'My Product'").toInt(),
              1);
}

TEST_F(CounterWindow, TheNextNumberFollowsThePrefixSeries) {
    // Opened before a bill exists, so its series starts at 1. The bills added below are counted
    // only by the window opened after them.
    FrmSalCounterTP& empty = open(1);
    EXPECT_EQ(empty.TxtDocNo->text(), "1");
    addBill(135, "", 4, QDate(2024, 5, 1));
    addBill(135, "A", 9, QDate(2024, 5, 1));
    addBill(141, "", 30, QDate(2024, 5, 1));
    FrmSalCounterTP& w = open(1);
    // The series without a prefix ends at 4, so the next is 5. Number 9 belongs to prefix A and
    // number 30 to another document, and neither counts.
    EXPECT_EQ(w.TxtDocNo->text(), "5");
    cancel(w);
    type(w.TxtDocPrefix, "a");
    EXPECT_EQ(w.TxtDocPrefix->text(), "a");
    // A small "a" finds the series of "A", where 9 is followed by 10, while the box keeps the text
    // as typed.
    EXPECT_EQ(w.TxtDocNo->text(), "10");
    // A leading blank is ignored in the same way.
    type(w.TxtDocPrefix, " A");
    EXPECT_EQ(w.TxtDocNo->text(), "10");
    // An emptied number box empties the screen and starts a new bill with
    // the next number.
    w.TxtDocNo->setFocus();
    w.TxtDocNo->selectAll();
    QTest::keyClick(w.TxtDocNo, Qt::Key_Backspace);  // emptied as the user empties it
    QTest::keyClick(w.TxtDocNo, Qt::Key_Return);
    // The prefix is emptied too, which brings back the plain series and its next number, 5.
    EXPECT_EQ(w.TxtDocPrefix->text(), "");
    EXPECT_EQ(w.TxtDocNo->text(), "5");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Asks twice about the same unknown number: No restores the offered number, Yes keeps the typed
// one and starts a new bill with it.
TEST_F(CounterWindow, ANumberNotFoundAsksToAddANewDocument) {
    addBill(135, "", 4, QDate(2024, 5, 1));
    FrmSalCounterTP& w = open(1);
    cancel(w);
    boxes.answer(platform::vbNo);
    type(w.TxtDocNo, "77");
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new document?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_EQ(w.TxtDocNo->text(), "5");  // the old number back
    boxes.answer(platform::vbYes);
    type(w.TxtDocNo, "77");
    EXPECT_EQ(w.TxtDocNo->text(), "77");
    // Once accepted, the number is fixed: the box and the arrow are closed while the bill is new.
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
    EXPECT_FALSE(w.cmdUp->isEnabled());
    EXPECT_TRUE(w.blnNew);
}

TEST_F(CounterWindow, ANumberFoundShowsItsBill) {
    addBill(135, "B", 4, QDate(2024, 5, 1));
    FrmSalCounterTP& w = open(1);
    cancel(w);
    // The prefix goes in first because the number is then looked up within that series; bill 4
    // exists only under B.
    type(w.TxtDocPrefix, "b");
    type(w.TxtDocNo, "4");
    EXPECT_TRUE(w.blnDisplayed);
    EXPECT_FALSE(w.blnNew);
    EXPECT_EQ(w.DTPDate->date(), QDate(2024, 5, 1));
    // A saved bill is only shown, so Save stays closed, and Cancel is the way out.
    EXPECT_FALSE(w.CmdSave->isEnabled());
    EXPECT_TRUE(w.CmdCancel->isEnabled());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CounterWindow, TheArrowsWalkTheSeriesInSaveOrder) {
    FrmSalCounterTP& none = open(1);
    // The answer is queued before the click, since the box is raised inside it.
    boxes.answer(platform::vbOK);
    none.cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    EXPECT_TRUE(none.blnNew);

    // The bill saved first has the higher number and the later date. Sorting by number or by date
    // would put the other one first, so only the order of saving gives the walk expected below.
    const qint32 first = addBill(135, "", 3, QDate(2024, 6, 1));
    const qint32 second = addBill(135, "", 1, QDate(2024, 5, 1));
    // Another document's bill, which the arrows must pass over.
    addBill(141, "", 8, QDate(2024, 5, 1));
    FrmSalCounterTP& w = open(1);
    w.cmdUp->click();  // the new bill's number is no bill's: the first
    EXPECT_EQ(w.lngTrnId, first);
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    EXPECT_FALSE(w.blnNew);  // a saved bill shown, not a new one
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, second);
    EXPECT_EQ(w.TxtDocNo->text(), "1");
    boxes.answer(platform::vbOK);
    w.cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    // At the end of the series the bill shown stays; the arrow does not wrap round.
    EXPECT_EQ(w.lngTrnId, second);
    w.cmdDown->click();
    EXPECT_EQ(w.lngTrnId, first);
    boxes.answer(platform::vbOK);
    w.cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First Bill of the series");
    cancel(w);
    EXPECT_EQ(w.lngTrnId, 0);
    // The next number follows the highest, 3, and not the bill saved last, which has number 1.
    EXPECT_EQ(w.TxtDocNo->text(), "4");
}

TEST_F(CounterWindow, DateProtectionAndTheFinancialYear) {
    // Again 37 characters, this time with only the last one set.
    openCompany(QString(), QString(36, '0') + "1");
    bool found = false;
    // Gives the company a password, so that a changed date leads to a prompt which the test can
    // refuse.
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "secret", &found));
    addBill(135, "", 1, QDate(2024, 5, 1));
    FrmSalCounterTP& w = open(1);
    w.cmdUp->click();
    // Set directly: the date is protected while a saved bill is being edited.
    w.blnEdit = true;
    w.DTPDate->setDate(QDate(2024, 5, 9));
    // Installed before the date is validated, because the prompt opens during that call and the
    // responder is what closes it.
    login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) { prompt.reject(); });
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w.DTPDate_Validate();
    EXPECT_EQ(boxes.last().prompt, "You can not change Date");
    EXPECT_EQ(boxes.last().title, "Information");
    // After the refusal the bill's own date is put back.
    EXPECT_EQ(w.DTPDate->date(), QDate(2024, 5, 1));

    // With editing off the password plays no part, and only the financial year limits the date.
    w.blnEdit = false;
    w.DTPDate->setDate(QDate(2025, 4, 3));
    boxes.answer(platform::vbOK);
    w.DTPDate_Validate();
    EXPECT_EQ(boxes.last().title, "Validation message");
    // 3 April 2025 lies past the end of the year, so the date is drawn back to its last day, 31
    // March.
    EXPECT_EQ(w.DTPDate->date(), QDate(2025, 3, 31));
}

TEST_F(CounterWindow, DueDaysAndDueDateFollowEachOther) {
    FrmSalCounterTP& w = open(10);
    EXPECT_EQ(w.txtDueDays->text(), "0");  // a new bill is due today
    // Moves the bill date away from the opening day, so the sums below must start from the bill
    // and not from today.
    w.DTPDate->setDate(QDate(2024, 6, 10));
    w.txtDueDays->setText("15");
    // 10 June and 15 days make 25 June.
    EXPECT_EQ(w.DTPDueDate->date(), QDate(2024, 6, 25));
    w.txtDueDays->setText("0");
    EXPECT_EQ(w.DTPDueDate->date(), QDate(2024, 6, 10));
    w.DTPDueDate->setDate(QDate(2024, 6, 12));
    // The other way round: from 10 to 12 June is 2 days.
    EXPECT_EQ(w.txtDueDays->text(), "2");
}

TEST_F(CounterWindow, TheLastBillBoxAndTheNewBillButton) {
    addBill(135, "X", 12, QDate(2024, 6, 2), 250);
    FrmSalCounterTP& w = open(1);
    // The prefix and the number are joined without a blank.
    EXPECT_EQ(w.lblLstBillNo->text(), "No. X12");
    EXPECT_EQ(w.lblLstBillAmt->text(), "Rs. 250.00");
    QList<QWidget*> opened;
    // Replaces the screen opener by one that checks the request and returns null, so no second
    // window is made.
    core::SetScreenOpener(
        {[&](const QString& name, const core::ScreenRequest& request, bool fresh) {
             EXPECT_EQ(name, "FrmSalCounterTP");
             EXPECT_TRUE(fresh);
             EXPECT_EQ(request.intDecide, 1);
             return nullptr;
         },
         {}});
    w.cmdNewBill->click();
    core::SetScreenOpener({});
}

}  // namespace
