// The return window's footer and line grid: the charges on the gross, the
// box typed in last, the money to give back, the keys that open a cell's
// editor and the checks before them, the product search on F3, the removal
// of a line and the tax-type list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"

namespace {

using namespace rfs_testing;
using namespace sales::returns;
using products::search::frmSrchPrd;

// Drives the line grid and footer of an open return window with real key events and reads the
// results from cells, boxes and the window's document. Scratch lines given as quantity and rate
// fill the grid, followed by an empty entry row, so one line means rows 1 and 2 under the heading.
// Dialogs are answered by responders set before the key that opens them, and TearDown clears these
// because they outlive a test. Company options must be set before the window opens.
class RfsGrid : public RfsTest {
  protected:
    void TearDown() override {
        frmSrchPrd::setResponder({});
        login::frmEdtDelPass::setResponder({});
        RfsTest::TearDown();
    }
    // A product with its general sale rate, and the search that picks it.
    qint32 productAt(const QString& name, double rate) {
        const qint32 prdId = addProduct(name);
        // The rate row names no account (ActId 0) and is dated at the start of April 2024, so it
        // serves as the product's general rate.
        RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                               {{"NewId", newId},
                                {"PrdId", prdId},
                                {"RateType", "1"},
                                {"RateDate", "2024-04-01"},
                                {"ActId", 0},
                                {"SalRate", rate}});
        // The search hands its choice back through the shared context, so the id is stored before
        // the dialog is accepted.
        frmSrchPrd::setResponder([prdId](frmSrchPrd& dialog) {
            core::ctx().lngSrchPrdId = prdId;
            dialog.accept();
        });
        return prdId;
    }
    // The row is set before the column, because leaving a row can run the line check, which moves
    // the cursor itself.
    static void at(FrmRFS& w, int row, int col) {
        w.Fg->setRow(row);
        w.Fg->setCol(col);
    }
};

TEST_F(RfsGrid, ChargesOnTheGrossAndTheMoneyToGiveBack) {
    FrmRFS& w = open(newBill(addScratch({{1, 1000}})));
    w.TxtDiscRate->setText("10");
    w.TxtSTaxRate->setText("5");
    w.TxtAORate->setText("2");
    w.TxtLORate->setText("1");
    w.CalcTotalRFs();
    // Ten percent off 1000 leaves 900, and the other three rates work on that: 5% is 45, 2% is 18
    // and 1% is 9. The last is taken off, so the net is 900 + 45 + 18 - 9 = 954.
    EXPECT_EQ(w.LblGross->text(), "1000.00");
    EXPECT_EQ(w.TxtDiscVal->text(), "100.00");
    EXPECT_EQ(w.TxtSTaxVal->text(), "45.00");
    EXPECT_EQ(w.TxtAOVal->text(), "18.00");
    EXPECT_EQ(w.TxtLOVal->text(), "9.00");
    EXPECT_EQ(w.LblNet->text(), "954.00");
    EXPECT_EQ(w.lblRoundNet->text(), "954.00");
    const struct {
        const char* received;
        const char* toReturn;
        const char* balance;
    } cases[] = {{"1000", "46.00", "0.00"}, {"900", "0.00", "54.00"}, {"954", "0.00", "0.00"}};
    // Money received above the net of 954 is given back (1000 - 954 = 46), and money short of it
    // stays as balance (954 - 900 = 54). The unused side shows 0.00.
    for (const auto& c : cases) {
        w.txtAmtRec->setText(c.received);
        w.CalcTotalRFs();
        EXPECT_EQ(w.lblAmtRet->text(), c.toReturn) << c.received;
        EXPECT_EQ(w.lblBalance->text(), c.balance) << c.received;
    }
}

TEST_F(RfsGrid, ADiscountValueTypedKeepsUntilALineIsTyped) {
    FrmRFS& w = open(newBill(addScratch({{1, 200}})));
    productAt("Brush", 200);
    w.TxtDiscVal->selectAll();  // as entering the box does
    QTest::keyClicks(w.TxtDiscVal, "50");
    // The window remembers which footer box was typed in last, and that one leads. Here the value
    // leads, so the rate follows from it: 50 of 200 is 25%.
    EXPECT_EQ(w.intFooterField(), core::fbDiscVal);
    EXPECT_EQ(w.TxtDiscRate->text(), "25.00");

    at(w, 2, rcPrdName);
    QTest::keyClick(w.Fg, Qt::Key_F3);  // a product picked: the value stays
    QApplication::processEvents();
    // The picked product adds 200 to the gross. The value of 50 holds and the rate drops to 50 /
    // 400 = 12.5%.
    EXPECT_EQ(w.LblGross->text(), "400.00");
    EXPECT_EQ(w.TxtDiscVal->text(), "50");
    EXPECT_EQ(w.TxtDiscRate->text(), "12.50");

    at(w, 1, rcAmount);  // a line typed: the rate leads again
    // The first key goes to the grid and opens the editor with it; the rest must be sent to the
    // editor.
    QTest::keyClicks(w.Fg, "4");
    QTest::keyClicks(w.txtGrid, "00");
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "400.00");
    EXPECT_EQ(w.LblGross->text(), "600.00");
    EXPECT_EQ(w.TxtDiscRate->text(), "12.50");
    EXPECT_EQ(w.TxtDiscVal->text(), "75.00");
}

TEST_F(RfsGrid, QuantitiesAddUpAsAPlainNumber) {
    FrmRFS& w = open(newBill(addScratch({{2, 10}, {0.5, 10}})));
    EXPECT_EQ(w.lblQty->text(), "2.5");
    EXPECT_EQ(w.LblGross->text(), "25.00");
}

TEST_F(RfsGrid, WithoutAGrossTheValueBoxesTakeNoKey) {
    FrmRFS& w = open(newBill());
    // A typed value is turned into a rate by dividing by the gross, which is zero here, so the key
    // is refused. A rate needs no gross and is accepted, though its letter is dropped.
    QTest::keyClicks(w.TxtDiscVal, "5");
    EXPECT_EQ(w.TxtDiscVal->text(), "");
    QTest::keyClicks(w.TxtDiscRate, "5x");
    EXPECT_EQ(w.TxtDiscRate->text(), "5");
}

TEST_F(RfsGrid, TypedKeysOpenTheCellEditor) {
    FrmRFS& w = open(newBill(addScratch({{1, 10}})));
    at(w, 1, rcQty);
    // A letter on a number cell opens the editor but is not taken over, while a digit becomes its
    // first character. The editor is closed in between so that the second key starts from the grid
    // again.
    QTest::keyClick(w.Fg, Qt::Key_A);
    EXPECT_TRUE(w.txtGrid->isVisible());
    EXPECT_EQ(w.txtGrid->text(), "");
    w.txtGrid->Close();
    QTest::keyClick(w.Fg, Qt::Key_5);
    EXPECT_EQ(w.txtGrid->text(), "5");
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcQty), "5");
    EXPECT_EQ(w.Fg->Col(), rcMRP);

    // An apostrophe never reaches a cell.
    at(w, 1, rcRemark);
    QTest::keyClicks(w.Fg, "'");
    EXPECT_TRUE(w.txtGrid->isVisible());
    EXPECT_EQ(w.txtGrid->text(), "");
    QTest::keyClicks(w.txtGrid, "a'b");
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRemark), "ab");
}

TEST_F(RfsGrid, EnterOnTheEntryRowsDescriptionGoesToTheDiscount) {
    FrmRFS& w = open(newBill(addScratch({{1, 10}})));
    w.show();
    // Focus can be checked only in the active window, so the window is shown and activated first.
    QApplication::setActiveWindow(&w);
    at(w, 2, rcPrdName);
    QTest::keyClick(w.Fg, Qt::Key_Return);
    EXPECT_TRUE(w.TxtDiscRate->hasFocus());
    at(w, 1, rcPrdName);
    QTest::keyClick(w.Fg, Qt::Key_Return);
    EXPECT_EQ(w.Fg->Col(), rcPack);
}

TEST_F(RfsGrid, ALineOfNoAmountCannotBeLeft) {
    FrmRFS& w = open(newBill(addScratch({{1, 0}})));
    at(w, 1, rcQty);
    boxes.answer(platform::vbOK);
    w.Fg->setRow(2);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(w.Fg->Row(), 1);
    EXPECT_EQ(w.Fg->Col(), rcRate);
}

TEST_F(RfsGrid, TheRatePasswordGuardsRateCells) {
    QString options(40, '0');
    // Index 35 is the 36th option, which the settings read as the switch for the rate password. A
    // password must also be stored, and the prompt is then cancelled to stand for a cashier
    // without it.
    options[35] = '1';
    openCompany(options, QString());
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    FrmRFS& w = open(newBill(addScratch({{1, 10}})));
    login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) { prompt.reject(); });
    at(w, 1, rcRate);
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.Fg, Qt::Key_5);
    EXPECT_FALSE(w.txtGrid->isVisible());
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRate), "10.00");
    EXPECT_EQ(w.Fg->Col(), rcRate);
    at(w, 1, rcQty);
    QTest::keyClick(w.Fg, Qt::Key_5);  // no password for a quantity
    EXPECT_TRUE(w.txtGrid->isVisible());
}

TEST_F(RfsGrid, ReverseTaxRefusesATaxValue) {
    QString options(40, '0');
    // Index 24 is the 25th option, the tax system; 3 is the one that works the tax out of the
    // price.
    options[24] = '3';
    openCompany(options, QString());
    FrmRFS& w = open(newBill(addScratch({{1, 10}})));
    at(w, 1, rcTaxVal);
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.Fg, Qt::Key_1);
    EXPECT_EQ(boxes.last().prompt,
              "You had set tax system to calculate reverse, therefore tax value can not be "
              "entered directly.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_FALSE(w.txtGrid->isVisible());
}

TEST_F(RfsGrid, F3PicksAProductAtItsSaleRate) {
    FrmRFS& w = open(newBill());
    const qint32 prdId = productAt("Toothpaste", 25);
    at(w, 1, rcPrdName);
    QTest::keyClick(w.Fg, Qt::Key_F3);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdName), "Toothpaste");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdId), QString::number(prdId));
    EXPECT_EQ(w.Fg->TextMatrix(1, rcQty), "1");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRate), "25.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "25.00");
    // Filling the entry row makes a new one below it, numbered 2. The document grows with the
    // grid, so it holds two lines, the second of them empty.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(w.Fg->TextMatrix(2, rcSrNo), "2");
    EXPECT_EQ(w.LblGross->text(), "25.00");
    EXPECT_EQ(w.document().lines.size(), 2);
}

TEST_F(RfsGrid, DeleteRemovesALine) {
    FrmRFS& w = open(newBill(addScratch({{1, 10}, {1, 20}, {1, 30}})));
    at(w, 2, rcRetlCode);
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    ASSERT_EQ(w.Fg->Rows(), 4);
    // The third line moves up into row 2 and takes its number, and the entry row becomes 3. The
    // gross is summed again without the removed 20: 10 + 30 = 40.
    EXPECT_EQ(w.Fg->TextMatrix(2, rcAmount), "30.00");
    EXPECT_EQ(w.Fg->TextMatrix(2, rcSrNo), "2");
    EXPECT_EQ(w.Fg->TextMatrix(3, rcSrNo), "3");
    EXPECT_EQ(w.Fg->TextMatrix(3, rcPrdId), "");
    EXPECT_EQ(w.LblGross->text(), "40.00");
    EXPECT_EQ(w.document().lines.size(), 3);

    at(w, 3, rcPrdName);  // the entry row: nothing to delete
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    EXPECT_EQ(w.Fg->Rows(), 4);
}

TEST_F(RfsGrid, TheTaxTypeListTakesOnlyATaxType) {
    FrmRFS& w = open(newBill(addScratch({{1, 10}})));
    at(w, 1, rcTaxName);
    QTest::keyClick(w.Fg, Qt::Key_X);
    ASSERT_TRUE(w.cmbPrdTax->isVisible());
    // No tax type starts with X, yet the list opens on VAT.
    EXPECT_EQ(w.cmbPrdTax->currentText(), "VAT");
    w.cmbPrdTax->setEditText("GST");
    QTest::keyClick(w.cmbPrdTax, Qt::Key_Return);
    // A name outside the list keeps the list open and leaves the cell as it was. A known one is
    // accepted in small letters, and its name and type number are then written to the grid and the
    // type to the document as well.
    EXPECT_TRUE(w.cmbPrdTax->isVisible());
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxName), "");
    w.cmbPrdTax->setEditText("lst");
    QTest::keyClick(w.cmbPrdTax, Qt::Key_Return);
    EXPECT_FALSE(w.cmbPrdTax->isVisible());
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxName), "LST");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxType), "3");
    EXPECT_EQ(w.document().lines[0].text(sales::colTaxType), "3");
}

}  // namespace
