// The return-from-sale window opened from a counter bill: the Sales Return
// button, the opening contract, a new return and its number, the bill's
// scratch return, the return posted with a saved bill, the lists and the
// display of a saved return.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "sales/return_lines.h"
#include "sales/returns/register_screens.h"
#include "support/bar_steps.h"

namespace {

using namespace rfs_testing;
using namespace sales::returns;
using sales::counter::FrmSalCounterTP;

// Asks isHidden rather than isVisible, so the answer does not depend on whether the parent window
// is on screen. The names are sorted because findChildren follows the object tree, and a test
// should not depend on the order in which buttons were created.
QStringList shownButtons(const FrmRFS& w) {
    QStringList names;
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        if (!b->isHidden()) names << b->objectName();
    names.sort();
    return names;
}

// Fixture for tests that go through a real counter window. Both sets of screens are registered so
// that the bill's button can open the return window, whose responder then plays the user.
class ReturnFromCounter : public RfsTest {
  protected:
    void SetUp() override {
        RfsTest::SetUp();
        sales::counter::RegisterScreens();
        sales::returns::RegisterScreens();
    }
    // The responder goes first, as its lambda may hold references to a finished test's locals. The
    // counter window is destroyed before the base fixture is torn down.
    void TearDown() override {
        FrmRFS::setResponder({});
        counter.reset();
        RfsTest::TearDown();
    }
    // Holds one counter window at a time. The new window is built before the old one is destroyed,
    // and a reference from an earlier call is dangling afterwards.
    FrmSalCounterTP& openCounter(int intDecide) {
        counter = std::make_unique<FrmSalCounterTP>(intDecide);
        counter->show();
        return *counter;
    }
    std::unique_ptr<FrmSalCounterTP> counter;
};

TEST_F(ReturnFromCounter, TheButtonByModeAndBillState) {
    // Modes 1 and 10 offer the button; the other four listed hide it.
    const struct {
        int intDecide;
        bool shown;
    } modes[] = {{1, true}, {10, true}, {2, false}, {3, false}, {8, false}, {9, false}};
    for (const auto& mode : modes) {
        FrmSalCounterTP& c = openCounter(mode.intDecide);
        EXPECT_EQ(!c.cmdSReturn->isHidden(), mode.shown) << mode.intDecide;
        if (mode.shown) EXPECT_TRUE(c.cmdSReturn->isEnabled()) << mode.intDecide;
    }
    // Typing the number of this saved bill shows it in mode 1. The button then stays in view but
    // is disabled.
    addBill(135, "", 1, QDate(2024, 6, 1));
    FrmSalCounterTP& c = openCounter(1);
    c.TxtDocNo->setText("1");
    // Setting the text by code does not run the validation, so it is called directly.
    c.TxtDocNo_Validate();
    EXPECT_FALSE(c.cmdSReturn->isHidden());
    EXPECT_FALSE(c.cmdSReturn->isEnabled());
}

TEST_F(ReturnFromCounter, NewCashBillOpensANewReturnInTheBillsSeries) {
    // Prefixes are matched without regard to case or outer spaces, so "A" 4 and " a" 7 are one
    // series and the next number is 8. Neither 20 under B nor 50 of document 135 counts.
    addBill(142, "A", 4, QDate(2024, 5, 1));
    addBill(142, " a", 7, QDate(2024, 5, 2));
    addBill(142, "B", 20, QDate(2024, 5, 3));
    addBill(135, "A", 50, QDate(2024, 5, 3));
    FrmSalCounterTP& c = openCounter(1);
    c.TxtDocPrefix->setText("a");
    c.txtSalCode->setText("S7");
    c.DTPDate->setDate(QDate(2024, 6, 12));
    // The checks inside the responder run only if the window opens, so this flag proves that they
    // did.
    bool shown = false;
    FrmRFS::setResponder([&](FrmRFS& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), "Sales Retrun from Sales");
        EXPECT_EQ(w.CmdCancel->text(), "&OK");
        EXPECT_EQ(shownButtons(w), QStringList({"CmdCancel", "CmdClose", "CmdDelete"}));
        EXPECT_FALSE(w.TxtDocPrefix->isEnabled());
        EXPECT_FALSE(w.TxtDocNo->isEnabled());
        EXPECT_EQ(w.TxtDocPrefix->text(), "a");
        EXPECT_EQ(w.TxtDocNo->text(), "8");
        EXPECT_EQ(w.intRFSDocId(), 142);
        EXPECT_EQ(w.CmbParty->currentText(), c.CmbParty->currentText());
        EXPECT_EQ(w.txtSalCode->text(), "S7");
        EXPECT_EQ(w.DTPDate->date(), QDate(2024, 6, 12));
        EXPECT_TRUE(w.blnNew);
        // The window keeps its opener as a ReturnOpener pointer, so the counter is cast to that
        // base before the two are compared.
        EXPECT_EQ(w.frmParant, static_cast<sales::ReturnOpener*>(&c));
        // F2 on a new return does nothing; Close hands nothing back.
        QTest::keyClick(w.Fg, Qt::Key_F2);
        EXPECT_FALSE(w.blnEdit);
        w.CmdClose->click();
    });
    c.cmdSReturn->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(c.lngRFSId, 0);
    EXPECT_FALSE(c.IsVisitedChild);
    EXPECT_EQ(boxes.boxes().size(), 0);
}

TEST_F(ReturnFromCounter, WhatTheWindowHandsBackReachesTheBill) {
    FrmSalCounterTP& c = openCounter(10);
    // An id already on the bill must reach the window, both as its own field and through the
    // opener.
    c.lngRFSId = 12;
    FrmRFS::setResponder([](FrmRFS& w) {
        EXPECT_EQ(w.lngRFSId, 12);
        EXPECT_EQ(w.frmParant->returnScratchId(), 12);
        // These two calls between them set the bill's scratch id, visited mark, return amount and
        // contact.
        w.frmParant->setReturnedGoods(13, "45.00");
        w.frmParant->setReturnCustomer(101);
    });
    c.cmdSReturn->click();
    EXPECT_EQ(c.lngRFSId, 13);
    EXPECT_TRUE(c.IsVisitedChild);
    EXPECT_EQ(c.labReturn->text(), "45.00");
    EXPECT_EQ(c.lngCNTId, 101);
}

TEST_F(RfsTest, ScratchReturnOfTheBillIsShown) {
    const qint32 ravi = addContact("RK", "Ravi", "", "Kumar");
    const qint32 salesman = companies.addAccount(newId, "Salesman One", 23);
    const qint32 rfsId =
        addReturnHead(db::cnWork, "SPT", {{"DocPref", "A"}, {"DocNo", 3}, {"CNTId", ravi}});
    const qint32 prdId = addProduct("Soap");
    // Quantity 2 at 50 gives the 100.00 expected for both the line and the gross.
    addReturnLine(db::cnWork, "SPDetT", rfsId, 1, prdId, 2, 50,
                  {{"TaxType", "2"}, {"DetSManId", salesman}, {"DRemark1", "torn"}});
    FrmRFS& w = open(newBill(rfsId));
    EXPECT_EQ(w.windowTitle(), "Return: Ravi Kumar(CUST)");
    EXPECT_EQ(w.TxtParty->text(), "RK");
    EXPECT_EQ(w.TxtDocNo->text(), "3");
    // The heading, one line and an empty row that already carries serial number 2.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdName), "Soap");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "100.00");
    // Tax type 2 is shown by its name, CST, while the code itself stays in its own column.
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxName), "CST");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxType), "2");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRemark), "torn");
    EXPECT_EQ(w.Fg->TextMatrix(2, rcSrNo), "2");
    // Document lines count from 0 and grid rows from 1, so lines[0] is row 1.
    EXPECT_EQ(w.document().lines[0].text(sales::colSManId), QString::number(salesman));
    EXPECT_EQ(w.LblGross->text(), "100.00");
    // The bill's texts win over the scratch header's.
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In(CUST)");
    EXPECT_EQ(w.DTPDate->date(), QDate(2024, 6, 10));
}

TEST_F(RfsTest, ReturnPostedWithASavedBillOpensForEditing) {
    const qint32 spId = addReturnHead(db::cnYear, "SP", {{"DocPref", "R"}, {"DocNo", 9}});
    addReturnLine(db::cnYear, "SPDet", spId, 1, addProduct("Comb"), 1, 30);
    sales::ReturnOpening o = newBill();
    // Not new, already displayed and with a year-table id: this combination opens the return
    // straight in edit mode, which is why the Edit button is shut.
    o.blnNew = false;
    o.blnDisplayed = true;
    o.lngTrnId = spId;
    FrmRFS& w = open(o);
    EXPECT_TRUE(w.blnEdit);
    EXPECT_FALSE(w.blnNew);
    EXPECT_FALSE(w.CmdEdit->isEnabled());
    EXPECT_TRUE(w.Fg->isEnabled());
    EXPECT_EQ(w.TxtDocPrefix->text(), "R");
    EXPECT_EQ(w.TxtDocNo->text(), "9");
    EXPECT_EQ(w.lngTemp, spId);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdName), "Comb");
}

// The bar over the grid follows a saved return's lines as they come in.
TEST_F(RfsTest, TheBarFollowsTheLinesOfASavedReturnShown) {
    // The window is opened first because the seeded return must carry its prefix for cmdUp to find
    // it in the same series.
    FrmRFS& w = open(newBill());
    const qint32 spId =
        addReturnHead(db::cnYear, "SP", {{"DocPref", w.TxtDocPrefix->text()}, {"DocNo", 1}});
    const qint32 comb = addProduct("Comb");
    for (int srNo = 1; srNo <= 12; ++srNo)
        addReturnLine(db::cnYear, "SPDet", spId, srNo, comb, 1, 30);
    // Starts watching before the click, since the bar has come and gone by the time cmdUp returns.
    testing_support::BarSteps steps(w.pg);
    w.cmdUp->click();
    ASSERT_EQ(w.lngTrnId, spId);
    EXPECT_EQ(w.Fg->TextMatrix(12, rcPrdName), "Comb");
    // Twelve lines must give at least twelve different values; a bar that jumped straight to its
    // maximum would fail.
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(w.pg->maximum(), 12);
    EXPECT_TRUE(w.pg->isHidden());
}

TEST_F(RfsTest, PartyAndChargeAccountLists) {
    addContact("AR", "Asha", "", "Rao");
    addContact("MP", "Mohan", "P", "");
    companies.addAccount(newId, "Mohan Traders", 4);
    FrmRFS& w = open(newBill());
    QStringList items;
    for (int i = 0; i < w.CmbParty->count(); ++i) items << w.CmbParty->itemText(i);
    EXPECT_TRUE(items.contains("Walk In(CUST)"));
    EXPECT_TRUE(items.contains("Asha Rao(CUST)"));
    // An empty part of a name leaves no stray space: Mohan, P and no last name give "Mohan P".
    EXPECT_TRUE(items.contains("Mohan P(CUST)"));
    // The tag is four characters wide, so ACT is followed by a space.
    EXPECT_TRUE(items.contains("Mohan Traders(ACT )"));
    EXPECT_EQ(w.cmbDiscAct->itemText(0), "");
    EXPECT_GT(w.cmbAddOthAct->count(), 1);

    // With the accounts of these groups gone, both charge lists are wholly empty, without even the
    // blank first entry seen above.
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from ActMst where ActGrpId in (8, 9, 10, 11)"));
    FrmRFS& again = open(newBill());
    EXPECT_EQ(again.cmbDiscAct->count(), 0);
    EXPECT_EQ(again.cmbAddOthAct->count(), 0);
}

TEST_F(RfsTest, ShortOptionStringReadsMissingOptionsAsZero) {
    // Position 24, counted from 0, holds the tax system. One character replaces one, so the string
    // stays 30 long.
    openCompany(QString(30, '0').replace(24, 1, "3"), QString());
    FrmRFS& w = open(newBill());
    EXPECT_EQ(w.settings().intTaxSys, 3);
    EXPECT_EQ(w.settings().intRateChgPwd, 0);
    EXPECT_EQ(w.settings().intPrnMode, 0);
}

TEST_F(RfsTest, SavedReturnOfNoContactShowsTheWalkInCustomer) {
    // TPTName packs two account ids of five digits each: 00023 for the discount and 00026 for the
    // other charge. The 1 after 27 spaces in TermsDelevary ticks the tax invoice box.
    const qint32 spId = addReturnHead(db::cnYear, "SP",
                                      {{"DocPref", ""},
                                       {"DocNo", 2},
                                       {"CNTId", 0},
                                       {"TPTName", "0002300026"},
                                       {"TermsDelevary", QString(27, ' ') + "1"}});
    addReturnLine(db::cnYear, "SPDet", spId, 1, addProduct("Comb"), 1, 30);
    FrmRFS& w = open(newBill());
    // Text left in the box must give way to the walk-in customer when a return with contact 0 is
    // shown.
    w.CmbParty->setEditText("someone");
    w.DispDoc(spId);
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In(CUST)");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    EXPECT_EQ(w.cmbDiscAct->currentData().toInt(), 23);
    EXPECT_EQ(w.cmbAddOthAct->currentData().toInt(), 26);
    EXPECT_TRUE(w.chkTaxInvoice->isChecked());
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
}

TEST_F(RfsTest, LinesShowTheirTaxByTheTaxPicking) {
    // At 12.5% on 100, system 3 takes the tax out of the price: 100 x 12.5 / 112.5 = 11.11, and
    // the amount stays 100.00. System 1 adds it on top: 12.50, making 112.50.
    for (const auto& [taxSys, taxVal, amount] :
         {std::tuple{'3', "11.11", "100.00"}, {'1', "12.50", "112.50"}}) {
        QString options(40, '0');
        options[24] = QChar(taxSys);
        // The company is reopened with the new options before the window opens.
        openCompany(options, QString());
        const qint32 rfsId = addReturnHead(db::cnWork, "SPT", {{"DocNo", 1}});
        addReturnLine(db::cnWork, "SPDetT", rfsId, 1, addProduct("Oil"), 1, 100,
                      {{"STRate", 12.5}, {"TaxType", "9"}});
        FrmRFS& w = open(newBill(rfsId));
        EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxVal), taxVal);
        EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), amount);
        EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxName), "");  // a tax type of no name
    }
}

TEST_F(RfsTest, ANumberNotOnFileMayStartANewReturn) {
    const qint32 spId = addReturnHead(db::cnYear, "SP", {{"DocPref", "R"}, {"DocNo", 9}});
    sales::ReturnOpening o = newBill();
    o.lngTrnId = spId;
    o.blnNew = false;
    FrmRFS& w = open(o);
    w.TxtDocNo->setText("55");
    // Answering No puts back the number of the return shown, 9, and starts nothing new.
    boxes.answer(platform::vbNo);
    w.TxtDocNo_Validate();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new document?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_EQ(w.TxtDocNo->text(), "9");
    EXPECT_FALSE(w.blnNew);

    // The number is typed again because the refusal restored 9. Yes keeps 55 under the same
    // prefix, and the number box is then locked.
    w.TxtDocNo->setText("55");
    boxes.answer(platform::vbYes);
    w.TxtDocNo_Validate();
    EXPECT_EQ(w.TxtDocNo->text(), "55");
    EXPECT_EQ(w.TxtDocPrefix->text(), "R");
    EXPECT_TRUE(w.blnNew);
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
}

TEST_F(RfsTest, ActivationWaitsOnTheFirstEmptyRow) {
    // Two lines fill rows 1 and 2, which leaves row 3 as the first empty one.
    FrmRFS& w = open(newBill(addScratch({{1, 10}, {2, 10}})));
    w.Fg->setRow(1);
    w.Fg->setCol(rcQty);
    // Enabled by hand, so that it can be seen whether activation shuts it.
    w.DTPDate->setEnabled(true);
    // While this flag is set, activation leaves the cursor and the date box alone.
    w.blnNoActivate = true;
    w.Form_Activate();
    EXPECT_EQ(w.Fg->Row(), 1);
    EXPECT_TRUE(w.DTPDate->isEnabled());
    w.blnNoActivate = false;
    w.Form_Activate();
    EXPECT_EQ(w.Fg->Row(), 3);
    EXPECT_EQ(w.Fg->Col(), rcRetlCode);
    EXPECT_FALSE(w.DTPDate->isEnabled());
    EXPECT_TRUE(w.cmbDiscAct->isHidden());
}

TEST_F(RfsTest, CloseAfterAnOkAsksFirst) {
    FrmRFS& w = open(newBill());
    // Set directly, because a successful OK sets the flag but also closes the window, leaving
    // nothing to press Close on.
    w.flgSave = true;
    boxes.answer(platform::vbNo);
    w.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(w.isVisible());
    boxes.answer(platform::vbYes);
    w.CmdClose->click();
    EXPECT_FALSE(w.isVisible());
    // A confirmed close also resets the mode to 0.
    EXPECT_EQ(w.intDecide, 0);
}

}  // namespace
