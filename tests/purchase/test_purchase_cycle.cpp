// The life cycle of a purchase-window document: numbers, states, the walk
// through a series, the guards on a purchase whose goods were sold, and the
// showing of a saved document.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/context.h"
#include "core/drill_down.h"
#include "core/ui/drill_down.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/screen_registry.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/register_screens.h"
#include "purchase/line_numbers.h"
#include "purchase_fixture.h"
#include "saved_purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Drives the purchase window through its own boxes and buttons on documents written by
// AddSavedPurchase. lngTrnId tells which document is shown, 0 for none, and NewDoc and EditDoc
// tell whether it is being entered or changed. Message boxes take their answers from the recorder
// in the order given, and the password prompt is answered by the responder set up here.
class PurchaseCycle : public PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        // Types the password that the edit test stores and counts each prompt, so that a test can
        // tell whether a guard stopped the command before it was asked for.
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            ++passwordAsked;
            prompt.txtPassword->setText("right");
            prompt.cmdOK->click();
        });
    }
    // The responder holds a pointer to this test and the drill-down id is shared by the whole
    // program, so both are cleared. An id left behind would make the window of the next test open
    // on a document.
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        core::ctx().lngShowTrnId = 0;
        window.reset();
    }
    // Kind 1 is the purchase window. Documents to be shown at once, through lngShowTrnId, have to
    // be set before this call.
    FrmPurRetl& open() {
        window = std::make_unique<FrmPurRetl>(1);
        return *window;
    }
    // Setting text from code moves no focus, so the check that follows leaving the number box is
    // called by hand.
    void typeNumber(const QString& prefix, const QString& number) {
        window->TxtDocPrefix->setText(prefix);
        window->TxtDocNo->setText(number);
        window->TxtDocNo_Validate();
    }
    // Lists the object names in the fixed order below, which is the order a test has to expect
    // unless it sorts both sides. The casts give the list one element type.
    static QStringList enabled(const FrmPurRetl& w) {
        QStringList names;
        for (QWidget* c : {static_cast<QWidget*>(w.cmdUp), static_cast<QWidget*>(w.cmdDown),
                           static_cast<QWidget*>(w.TxtDocPrefix), static_cast<QWidget*>(w.TxtDocNo),
                           static_cast<QWidget*>(w.CmdNew), static_cast<QWidget*>(w.CmdEdit),
                           static_cast<QWidget*>(w.CmdDelete), static_cast<QWidget*>(w.CmdSearch),
                           static_cast<QWidget*>(w.CmdPrint), static_cast<QWidget*>(w.CmdPrintLbl),
                           static_cast<QWidget*>(w.CmdCancel), static_cast<QWidget*>(w.CmdClose),
                           static_cast<QWidget*>(w.CmdSave), static_cast<QWidget*>(w.TxtParty)})
            if (c->isEnabled()) names << c->objectName();
        return names;
    }
    qint64 spRows(qint32 spId) {
        return CountRows(db::cnYear, "Select Count(*) from SP where SPId = ?", {spId});
    }

    BoxRecorder boxes;
    int passwordAsked = 0;
    std::unique_ptr<FrmPurRetl> window;
};

// The prefix typed as "a " still finds series A, so case and outer spaces do not matter. Showing a
// document adds four commands to those of the ready state and takes none away.
TEST_F(PurchaseCycle, ReadyThenShowingEnableTheirCommands) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    FrmPurRetl& w = open();
    const QStringList ready{"cmdUp",  "cmdDown",   "TxtDocPrefix", "TxtDocNo",
                            "CmdNew", "CmdSearch", "CmdCancel",    "CmdClose"};
    EXPECT_EQ(enabled(w), ready);
    typeNumber("a ", "1");
    EXPECT_EQ(w.lngTrnId, p.spId);
    QStringList showing = ready;
    showing << "CmdEdit"
            << "CmdDelete"
            << "CmdPrint"
            << "CmdPrintLbl";
    // Edit, Delete and the print commands fall in the middle of the list from enabled(), while the
    // expected names were appended at the end, so both are sorted before comparing.
    QStringList shown = enabled(w);
    shown.sort();
    showing.sort();
    EXPECT_EQ(shown, showing);
    EXPECT_FALSE(w.NewDoc());
}

// The next number belongs to the prefix: A has reached 4 and gives 5, whatever B has reached.
// Typing 7, which no document has, starts a new document under that number, and the number box is
// then locked.
TEST_F(PurchaseCycle, PrefixGivesTheNextNumberAndAFreeNumberStartsANewDocument) {
    AddSavedPurchase(newId, oldId, "A", 4, 1, {"C1"});
    AddSavedPurchase(newId, oldId, "B", 9, 1, {"C2"});
    FrmPurRetl& w = open();
    w.TxtDocPrefix->setText(" a");
    w.TxtDocPrefix_Validate();
    EXPECT_EQ(w.TxtDocNo->text(), "5");
    typeNumber("A", "7");
    EXPECT_TRUE(w.NewDoc());
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_EQ(w.TxtDocNo->text(), "7");
    EXPECT_EQ(w.TxtDocPrefix->text(), "A");
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
    EXPECT_TRUE(w.CmdSave->isEnabled());
    EXPECT_TRUE(w.TxtParty->isEnabled());
    w.CmdCancel->click();  // a half-typed document goes without a question
    EXPECT_FALSE(w.NewDoc());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PurchaseCycle, UpWalksEveryPrefixAndStopsAtTheEnd) {
    const SavedPurchase a = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    const SavedPurchase b = AddSavedPurchase(newId, oldId, "B", 1, 1, {"C2"});
    FrmPurRetl& w = open();
    // With an empty prefix the walk runs on from series A into B. With nothing shown yet, the
    // first step up goes to the first document.
    w.TxtDocPrefix->clear();
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, a.spId);
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, b.spId);
    // At the end the step only reports it and leaves the last document shown.
    boxes.answer(platform::vbOK);
    w.cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(w.lngTrnId, b.spId);
}

// A walk that finds nothing reports it and leaves the window without a document.
TEST_F(PurchaseCycle, AnEmptySeriesSaysNoRecords) {
    FrmPurRetl& w = open();
    w.TxtDocPrefix->setText("Z");
    boxes.answer(platform::vbOK);
    w.cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    EXPECT_EQ(w.lngTrnId, 0);
}

// The counter document shares the batch of the purchase, which forbids both commands outright. The
// check has to come before the password, so the count of prompts stays 0 and the document does not
// go into editing.
TEST_F(PurchaseCycle, ABatchSoldAtTheCounterBlocksEditAndDeleteBeforeThePassword) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    SellBatchOf(p.spId, 141);
    FrmPurRetl& w = open();
    typeNumber("A", "1");
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w.CmdEdit->click();
    EXPECT_EQ(boxes.boxes().value(0).prompt,
              "Edit is not allowd. Transactions found using this entry.");
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Delete is not allowd. Transactions found using this entry.");
    EXPECT_EQ(passwordAsked, 0);
    EXPECT_FALSE(w.EditDoc());
    EXPECT_EQ(spRows(p.spId), 1);
}

// The password is stored before Edit is clicked, and the responder gives the matching one. Editing
// opens the party box and locks New until it ends.
TEST_F(PurchaseCycle, EditAsksThePasswordAndOpensTheDocument) {
    AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    FrmPurRetl& w = open();
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    typeNumber("A", "1");
    w.CmdEdit->click();
    EXPECT_EQ(passwordAsked, 1);
    EXPECT_TRUE(w.EditDoc());
    EXPECT_FALSE(w.CmdNew->isEnabled());
    EXPECT_TRUE(w.TxtParty->isEnabled());
}

// The document of type 142 carries the same retail code but has a batch of its own, so deleting is
// questioned rather than blocked. The first round says No at once, the second says Yes and then
// No, and only two Yes answers remove the purchase and empty the window.
TEST_F(PurchaseCycle, ASoldBarCodeAsksTwiceAndNoToEitherKeepsIt) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"R1"});
    AddSavedPurchase(newId, oldId, "", 1, 1, {"R1"}, 142);
    FrmPurRetl& w = open();
    typeNumber("A", "1");
    boxes.answer(platform::vbNo);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt,
              "Bar code of products from this entry found in sales / sales return.\r\rDo you "
              "want to delete this?");
    boxes.answer(platform::vbYes).answer(platform::vbNo);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    EXPECT_EQ(spRows(p.spId), 1);
    boxes.answer(platform::vbYes).answer(platform::vbYes);
    w.CmdDelete->click();
    EXPECT_EQ(spRows(p.spId), 0);
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_FALSE(w.CmdEdit->isEnabled());
}

// With SF2 gone the delete fails after it has been confirmed. The header must still be there, and
// the window keeps showing the document so that the user can see what was not deleted.
TEST_F(PurchaseCycle, AFailedDeleteIsSaidAndTheDocumentStaysShown) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1"});
    FrmPurRetl& w = open();
    typeNumber("A", "1");
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table SF2").ok());
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Deleting) "));
    EXPECT_EQ(spRows(p.spId), 1);
    EXPECT_EQ(w.lngTrnId, p.spId);
}

// The codes live in another database than the purchase. A failure there is reported but does not
// bring the purchase back: its header is gone and the window shows nothing.
TEST_F(PurchaseCycle, CodesThatCannotBeRemovedAreSaidOnceTheDocumentIsGone) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1"});
    FrmPurRetl& w = open();
    typeNumber("A", "1");
    ASSERT_TRUE(db::exec(db::cnCD, "Drop table CDMst").ok());
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Deleting From CD "));
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_EQ(spRows(p.spId), 0);
    EXPECT_EQ(w.lngTrnId, 0) << "the deleted document is no longer shown";
    EXPECT_FALSE(w.CmdEdit->isEnabled());
}

TEST_F(PurchaseCycle, SearchShowsTheChosenDocumentAndCancelKeepsTheShownOne) {
    const SavedPurchase a = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    const SavedPurchase b = AddSavedPurchase(newId, oldId, "A", 2, 1, {"C2"});
    // A fixed today makes the search independent of the real date; it is the date the fixture
    // gives its purchases.
    core::SetTodayForTests(QDate(2024, 4, 10));
    FrmPurRetl& w = open();
    // The responder has to be in place before the click, because the dialog is answered while the
    // click is still being handled. Item 1 is the second row, document A2.
    core::frmSearchDoc::setResponder([](core::frmSearchDoc& search) {
        search.lvwDoc->setCurrentItem(search.lvwDoc->topLevelItem(1));
        search.cmdOk->click();
    });
    w.CmdSearch->click();
    EXPECT_EQ(w.lngTrnId, b.spId);
    EXPECT_EQ(w.TxtDocNo->text(), "2");
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    core::frmSearchDoc::setResponder([](core::frmSearchDoc& search) { search.cmdCancel->click(); });
    w.CmdSearch->click();
    EXPECT_EQ(w.lngTrnId, b.spId);
    // The responder and the date are shared by the whole program and TearDown does not reset them,
    // so the test does.
    core::frmSearchDoc::setResponder({});
    core::SetTodayForTests({});
    (void)a;
}

// The second button, No, is the default, so a stray Enter does not close the window.
TEST_F(PurchaseCycle, CloseAsksWithNoPreselected) {
    FrmPurRetl& w = open();
    w.show();
    boxes.answer(platform::vbNo);
    w.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(boxes.last().style & platform::vbDefaultButton2);
    EXPECT_TRUE(w.isVisible());
    boxes.answer(platform::vbYes);
    w.CmdClose->click();
    EXPECT_FALSE(w.isVisible());
}

// The header keeps cash as its account while CNTId names the supplier. The window therefore shows
// the supplier's user code and name in the party boxes and still has the cash option chosen.
TEST_F(PurchaseCycle, ACashPurchaseShowsItsSupplierAccountsAndStatus) {
    const qint32 supplier = companies.addAccount(newId, "Gupta Traders", 5);
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "Update ActMst set ActUsrCode1 = 'GT1' where ActId = ?", {supplier});
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update SP set CNTId = ?, TPTName = '0001200000', MOut = 1, "
                         "MDT = '2011-03-05 00:00:00' where SPId = ?",
                         {supplier, p.spId})
                    .ok());
    // Set before the window is built, since the window shows this purchase on opening without a
    // number being typed.
    core::ctx().lngShowTrnId = p.spId;  // a drill-down opens the purchase shown
    FrmPurRetl& w = open();
    EXPECT_EQ(w.lngTrnId, p.spId);
    EXPECT_EQ(w.TxtParty->text(), "GT1");
    EXPECT_EQ(w.CmbParty->currentData().toInt(), supplier);
    EXPECT_TRUE(w.optCash->isChecked());
    EXPECT_EQ(w.cmbAddOthAct->currentText(), "");
    EXPECT_EQ(w.lblMsg->text(), "Transfered to server on 05-03-2011");
    EXPECT_EQ(w.Fg->TextMatrix(1, kCode), "");  // the product code of product 1 (none)
    // A heading row, the one line of the purchase and the entry line, which already has the serial
    // 2.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(w.Fg->TextMatrix(2, kSr), "2");
}

// The document is shown but not opened for editing, so a digit must not bring up the cell editor
// and Delete must not remove the line. The window is shown first so that the grid can take the
// focus. Four rows are the heading, two lines and the entry line.
TEST_F(PurchaseCycle, AShownDocumentsGridTakesNoEditingKey) {
    AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1", "C2"});
    FrmPurRetl& w = open();
    w.show();
    typeNumber("A", "1");
    w.Fg->setFocus();
    w.Fg->setRow(1);
    w.Fg->setCol(kQty);
    QTest::keyClick(w.Fg, Qt::Key_5);
    EXPECT_TRUE(w.txtGrid->isHidden());
    w.Fg->setCol(kName);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    EXPECT_EQ(w.Fg->Rows(), 4);
    EXPECT_EQ(w.document().FilledRows(), 2);
}

TEST_F(PurchaseCycle, AShownDocumentsLinesGetTheirLandingRateAndMargin) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1", "C2"});
    // The add-other value 4 is spread over the two units: 10 + 2 = 12; the
    // sale rate 15 over 12 is a margin of 25 %.
    ASSERT_TRUE(db::exec(db::cnYear, "Update SP set AddOthVal = 4 where SPId = ?", {p.spId}).ok());
    // The MRP is needed as well as the sale rate, because the margin is 0 on a line without an
    // MRP.
    ASSERT_TRUE(
        db::exec(db::cnYear, "Update SPDet set MRPRate = 20, ExRate = 15 where SPId = ?", {p.spId})
            .ok());
    FrmPurRetl& w = open();
    typeNumber("A", "1");
    for (int row : {1, 2}) {
        EXPECT_EQ(w.Fg->TextMatrix(row, kLanding), "12.00") << row;
        EXPECT_EQ(w.Fg->TextMatrix(row, kMargin), "25.00") << row;
    }
}

TEST_F(PurchaseCycle, AFailedStepOfTheDisplayIsSaidAndTheRestIsShown) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1", "C2"});
    FrmPurRetl& w = open();
    // The tables are dropped after the window has opened, so that the failures fall in showing the
    // document. Without MdlsDefM the links cannot be read and sf1Id stays 0, but the header, the
    // lines and the commands still appear.
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table MdlsDefM").ok());
    ASSERT_TRUE(db::exec(db::cnMst, "Drop table UnitMst").ok());
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    typeNumber("A", "1");
    ASSERT_EQ(boxes.boxes().size(), 2) << "one box for each step that failed";
    EXPECT_EQ(boxes.boxes()[0].title, "Informative message");
    EXPECT_EQ(boxes.boxes()[1].title, "Informative message");
    EXPECT_EQ(w.lngTrnId, p.spId);
    EXPECT_EQ(w.ShownLinks().sf1Id, 0);
    EXPECT_EQ(w.Fg->Rows(), 4);
    EXPECT_TRUE(w.CmdEdit->isEnabled());
}

// Kind 2 is the conversion window, which works on documents of type 200, so it is built here and
// not through open(). The fixture writes no input product; the window reports that and still shows
// the lines.
TEST_F(PurchaseCycle, AConversionWithoutItsInputSaysSo) {
    AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"}, 200);
    window = std::make_unique<FrmPurRetl>(2);
    boxes.answer(platform::vbOK);
    typeNumber("A", "1");
    EXPECT_EQ(boxes.last().prompt, "Input product information not found!");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(window->txtPrdCode->text(), "");
    EXPECT_EQ(window->Fg->TextMatrix(1, kSr), "1");
}

TEST_F(PurchaseCycle, PrintOpensTheBillPrintForTheShownPurchase) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"});
    FrmPurRetl& w = open();
    typeNumber("A", "1");
    QStringList opened;
    // Stands in for the opening of screens and records the name asked for. The document type and
    // id are checked inside it because they must be set by the time the screen is opened. It holds
    // references to local variables, so it is removed right after the click.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest&, bool) {
                               opened << name;
                               EXPECT_EQ(core::ctx().intDocId, 134);
                               EXPECT_EQ(core::ctx().lngCurTrnId, p.spId);
                               return nullptr;
                           },
                           {}});
    w.CmdPrint->click();
    core::SetScreenOpener({});
    EXPECT_EQ(opened, QStringList{"RptBill"});
}

TEST_F(PurchaseCycle, ADrillDownFromItsStockMovementOpensThePurchaseShown) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 3, 7, {"C1"});
    // The fixture writes the stock movement without a document type, so the test adds it before
    // drilling down from there.
    ASSERT_TRUE(
        db::exec(db::cnYear, "Update SF1 set DocId = 134 where SF1Id = ?", {p.links.sf1Id}).ok());
    purchase::RegisterScreens();
    // Owns the window made by the opener, which hands back only a plain pointer, so that the
    // window can still be examined once the drill-down has returned.
    std::unique_ptr<QWidget> shown;
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& request, bool) {
                               EXPECT_EQ(request.intDecide, 1);
                               EXPECT_EQ(request.caption, "Purchase");
                               // FindScreen knows the purchase window only after RegisterScreens,
                               // so the registration has to come before the drill-down.
                               shown.reset(core::FindScreen(name)->factory(request));
                               return shown.get();
                           },
                           {}});
    core::ShowStkSrcDoc(p.links.sf1Id, 134, db::cnYear, db::cnMst);
    core::SetScreenOpener({});
    auto* purchase = qobject_cast<FrmPurRetl*>(shown.get());
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->lngTrnId, p.spId);
    EXPECT_EQ(purchase->TxtDocNo->text(), "3");
    EXPECT_TRUE(purchase->CmdEdit->isEnabled());
    EXPECT_FALSE(purchase->NewDoc());
}

TEST_F(PurchaseCycle, TheSearchListsPurchasesWithTheirPartyAndAmount) {
    const qint32 supplier = companies.addAccount(newId, "Gupta Traders", 5);
    // Two lines of 10 less the document discount of 3 give the 17 expected in the amount column.
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 5, supplier, {"C1", "C2"});
    ASSERT_TRUE(db::exec(db::cnYear, "Update SP set DiscVal = 3 where SPId = ?", {p.spId}).ok());
    // The fixture does not write these two columns, so they are set to 0 to leave the discount of
    // 3 as the only change to the sum.
    ASSERT_TRUE(
        db::exec(db::cnYear, "Update SPDet set Disc1Val = 0, STVal = 0 where SPId = ?", {p.spId})
            .ok());
    core::SetTodayForTests(QDate(2024, 4, 10));
    FrmPurRetl& w = open();
    QStringList row;
    QList<int> widths;
    // Both start as the opposite of what is expected, so the test fails if the responder never
    // gets as far as the key press.
    bool enterClosed = true, enterMoved = false;
    core::frmSearchDoc::setResponder([&](core::frmSearchDoc& search) {
        for (int col = 0; col < 5; ++col) {
            row << search.lvwDoc->topLevelItem(0)->text(col);
            // A hidden column is noted with width 0. That is the fourth one, which carries the
            // SPId of the document.
            widths << (search.lvwDoc->isColumnHidden(col) ? 0 : search.lvwDoc->columnWidth(col));
        }
        // The focus can only be followed in a visible, active window, and the pending events must
        // be handled before the list is given the focus. If the ASSERT below fails it leaves just
        // this responder, without the click on OK.
        search.show();
        search.activateWindow();
        QApplication::processEvents();
        search.lvwDoc->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), search.lvwDoc);
        // Enter moves on, as Tab does, and does not close the dialog.
        QTest::keyClick(search.lvwDoc, Qt::Key_Return);
        enterClosed = !search.isVisible();
        enterMoved = QApplication::focusWidget() != search.lvwDoc;
        search.cmdOk->click();
    });
    w.CmdSearch->click();
    core::frmSearchDoc::setResponder({});
    core::SetTodayForTests({});
    EXPECT_EQ(row,
              QStringList({"A5", "10/Apr/2024", "Gupta Traders", QString::number(p.spId), "17"}));
    EXPECT_EQ(widths, QList<int>({93, 87, 147, 0, 87}));
    EXPECT_FALSE(enterClosed);
    EXPECT_TRUE(enterMoved);
    EXPECT_EQ(w.lngTrnId, p.spId);
}

// Needs no company or database, so it runs outside the fixture. Three lines and the entry line
// make four rows; numbering from row 2 with 7 gives 7, 8 and 9, and row 1 keeps its serial.
TEST(PurchaseRows, RenumberRowsNumbersFromTheRowGivenToTheEntryLine) {
    PurDocument doc = DocumentWithLines({{{kName, "A"}}, {{kName, "B"}}, {{kName, "C"}}});
    RenumberRows(doc, 2, 7);
    QStringList serials;
    for (int row = 1; row <= doc.LineCount(); ++row) serials << doc.line(row).cell(kSr);
    EXPECT_EQ(serials, QStringList({"1", "7", "8", "9"}));
    RenumberRows(doc, 9, 1);  // past the last line: nothing
    EXPECT_EQ(doc.line(4).cell(kSr), "9");
}

}  // namespace
