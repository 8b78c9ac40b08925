// The retail purchase screen's grid through its keys and editors: products
// by name and by search, the checks before an edit, the line formulas, the
// removal of a line, the expiry month, and the footer that follows.

#include "retail_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::RetailScreenTest;

// The tests drive the grid with real key presses and read back the cell texts. Answers to message
// boxes are queued before the key that raises them, because the box is answered while that key is
// being handled.
class RetailGridTest : public RetailScreenTest {
  protected:
    // The tax position decides whether the lines carry their own tax columns or leave tax to the
    // footer; the tests of tax type and rate need kTaxInLines.
    void openGrid(int taxPos) {
        openScreen(taxPos);
        soap = product("Lux Soap", "LX1");
        startNew();
    }
    // A line of the product with its quantity and rate typed.
    void line(int row, const QString& name, const QString& qty, const QString& rate) {
        // The name goes first, since the other cells refuse a key until the line has a product.
        typeName(row, name);
        typeCell(row, rcQty, qty);
        typeCell(row, rcRate, rate);
    }
    qint32 soap = 0;
};

TEST_F(RetailGridTest, ANameInSmallLettersFindsTheProductAndAddsARow) {
    openGrid(kTaxInFooter);
    typeName(1, " lux soap ");
    // The name cell keeps the text exactly as typed, blanks and small letters included, while id,
    // code and unit come from the product that was found.
    EXPECT_EQ(grid(1, rcName), " lux soap ");
    EXPECT_EQ(grid(1, rcPrdId), QString::number(soap));
    EXPECT_EQ(grid(1, rcCode), "LX1");
    EXPECT_EQ(grid(1, rcUnit), "PCS");
    ASSERT_EQ(screen->Fg->Rows(), 3);
    // Column 0 holds the line number, and the new entry row is numbered as soon as it is added.
    EXPECT_EQ(grid(2, 0), "2");
    EXPECT_EQ(screen->Fg->Col(), rcQty);  // Enter moved one column right
    EXPECT_FALSE(screen->cmbPrd->isVisible());
}

TEST_F(RetailGridTest, AnUnknownNameKeepsTheEditorOpen) {
    openGrid(kTaxInFooter);
    boxes.answer(platform::vbOK);
    typeName(1, "Rin Bar");
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nRin Bar");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(screen->cmbPrd->isVisible());
    EXPECT_EQ(grid(1, rcPrdId), "");
}

TEST_F(RetailGridTest, TypedFiguresFollowTheLineFormulasAndTheFooter) {
    openGrid(kTaxInLines);
    // 2.5 x 10 gives 25.00; with no tax type chosen the tax is 0.00 and the total equals the
    // amount.
    line(1, "Lux Soap", "2.5", "10");
    EXPECT_EQ(grid(1, rcQty), "2.5");
    EXPECT_EQ(grid(1, rcAmount), "25.00");
    EXPECT_EQ(grid(1, rcTaxVal), "0.00");
    EXPECT_EQ(grid(1, rcTotal), "25.00");
    at(1, rcTaxType);
    // Space on the tax type cell opens the list instead of typing into it, with VAT preselected.
    // Entry 1, CST, is stored in the line as id 2.
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    ASSERT_TRUE(screen->cmbPrdTax->isVisible());
    EXPECT_EQ(screen->cmbPrdTax->currentText(), "VAT");
    screen->cmbPrdTax->setCurrentIndex(1);
    QTest::keyClick(screen->cmbPrdTax, Qt::Key_Return);
    EXPECT_EQ(grid(1, rcTaxType), "CST");
    EXPECT_EQ(grid(1, rcTaxId), "2");
    EXPECT_EQ(screen->Fg->Col(), rcTaxRate);
    // 5 percent of 25.00 is 1.25, so the line total becomes 26.25 and the footer gross takes the
    // total with tax, not the bare amount.
    typeCell(1, rcTaxRate, "5");
    EXPECT_EQ(grid(1, rcTaxRate), "5.00");
    EXPECT_EQ(grid(1, rcTaxVal), "1.25");
    EXPECT_EQ(grid(1, rcTotal), "26.25");
    EXPECT_EQ(screen->LblGross->text(), "26.25");
    EXPECT_EQ(screen->lblQty->text(), "2.5");
    EXPECT_EQ(screen->LblNet->text(), "26.25");

    // 10 percent of 26.25 is 2.625, shown as 2.63. The net takes off that rounded figure: 26.25 -
    // 2.63 = 23.62.
    QTest::keyClicks(screen->TxtDiscRate, "10");
    EXPECT_EQ(screen->TxtDiscVal->text(), "2.63");
    EXPECT_EQ(screen->LblNet->text(), "23.62");
}

TEST_F(RetailGridTest, AKeyOnACellIsRefusedUntilTheLineHasWhatItNeeds) {
    openGrid(kTaxInLines);
    // One answer for each of the three refusals below. They come in the order in which a line is
    // filled: product, then amount, then tax type.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    at(1, rcQty);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    typeName(1, "Lux Soap");  // no rate: amount 0
    at(1, rcTaxType);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    EXPECT_EQ(boxes.last().prompt, "Amount can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The rate gives the line an amount, so the next refusal is about the missing tax type and no
    // longer about the amount.
    typeCell(1, rcRate, "4");
    at(1, rcTaxRate);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the tax type.");
    EXPECT_FALSE(screen->txtGrid->isVisible());
}

TEST_F(RetailGridTest, BackspaceOpensTheEditorWithTheLastCharacterGone) {
    openGrid(kTaxInFooter);
    line(1, "Lux Soap", "1", "12.5");
    EXPECT_EQ(grid(1, rcRate), "12.50");
    at(1, rcRate);
    // The editor starts from the formatted cell text 12.50, not from the 12.5 that was typed, so
    // losing the last character leaves 12.5.
    QTest::keyClick(screen->Fg, Qt::Key_Backspace);
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(screen->txtGrid->text(), "12.5");
}

TEST_F(RetailGridTest, ALineOfNoAmountCannotBeLeft) {
    openGrid(kTaxInFooter);
    typeName(1, "Lux Soap");
    boxes.answer(platform::vbOK);
    // The line has a product but no rate, so its amount is zero. The move to row 2 is answered
    // with the box and the cursor is put back on row 1.
    at(2, rcName);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(screen->Fg->Row(), 1);

    // Nor is the grid left for another control.
    screen->Fg->setFocus();
    boxes.answer(platform::vbOK);
    screen->TxtDiscRate->setFocus(Qt::TabFocusReason);
    // One box came from the row change and one from the focus change; a single attempt to leave
    // must not ask twice.
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
}

TEST_F(RetailGridTest, DeletingLineTwoOfFourMovesTheRestUpAndKeepsItsId) {
    openGrid(kTaxInFooter);
    for (int i = 1; i <= 4; ++i) {
        product(QStringLiteral("Item %1").arg(i), QStringLiteral("I%1").arg(i));
        line(i, QStringLiteral("Item %1").arg(i), "1", QString::number(10 * i));
    }
    screen->document().line(2).set(purchase::kDetId, "55");
    at(2, rcName);
    boxes.answer(platform::vbYes);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    EXPECT_EQ(grid(2, rcName), "Item 3");
    EXPECT_EQ(grid(3, rcName), "Item 4");
    // The numbers in column 0 belong to the position and not to the product, so they run on
    // without a gap after the lines move up.
    EXPECT_EQ(grid(2, 0), "2");
    EXPECT_EQ(grid(3, 0), "3");
    EXPECT_EQ(screen->document().arrDelDetIds, QList<qint32>{55});
    EXPECT_EQ(screen->LblGross->text(), "80.00");
}

TEST_F(RetailGridTest, TheExpiryEditorWritesTheMonth) {
    openGrid(kTaxInFooter);
    line(1, "Lux Soap", "1", "10");
    at(1, rcExpDate);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    ASSERT_TRUE(screen->DTPFgDate->isVisible());
    // The editor holds a full date, but the cell keeps only month and year, so the day chosen does
    // not show.
    screen->DTPFgDate->setDate(QDate(2011, 3, 1));
    QTest::keyClick(screen->DTPFgDate, Qt::Key_Return);
    EXPECT_EQ(grid(1, rcExpDate), "Mar-2011");
    EXPECT_FALSE(screen->DTPFgDate->isVisible());
}

TEST_F(RetailGridTest, TheSearchRefusesAProductAlreadyOnALine) {
    openGrid(kTaxInFooter);
    typeName(1, "Lux Soap");
    // The rate gives the first line an amount; without one the cursor could not move on to row 2.
    typeCell(1, rcRate, "10");
    // searchProduct is the hook that F3 calls for a product id. Replacing it here supplies the
    // choice without a search window.
    screen->searchProduct = [this] { return soap; };
    at(2, rcName);
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->Fg, Qt::Key_F3);
    EXPECT_EQ(boxes.last().prompt, "This product is already selected!");
    EXPECT_EQ(grid(2, rcPrdId), "");
    const qint32 oil = product("Parachute Oil", "PO1");
    screen->searchProduct = [oil] { return oil; };
    QTest::keyClick(screen->Fg, Qt::Key_F3);
    EXPECT_EQ(grid(2, rcName), "Parachute Oil");
    EXPECT_EQ(screen->Fg->Rows(), 4);
}

TEST_F(RetailGridTest, AShownPurchaseTakesNoKey) {
    openGrid(kTaxInFooter);
    line(1, "Lux Soap", "1", "10");
    // A purchase that is not new, with its Edit button still enabled, is only being shown. Typing
    // and Delete must both leave it as it is until Edit is pressed.
    screen->blnNewDoc = false;
    screen->CmdEdit->setEnabled(true);
    at(1, rcQty);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_EQ(grid(1, rcQty), "1");
}

TEST_F(RetailGridTest, ANameWithAnApostropheChosenFromTheListIsFound) {
    openGrid(kTaxInFooter);
    // An apostrophe ends a text literal in SQL, so this name would break a lookup that pasted it
    // into the statement unescaped.
    const qint32 tea = product("Sharma's Tea", "ST1");
    typeName(1, "Sharma's Tea");
    EXPECT_EQ(grid(1, rcPrdId), QString::number(tea));
    typeCell(1, rcRate, "10");
    typeName(2, "Sharma's Tea");  // by name a product may stand twice
    EXPECT_EQ(grid(2, rcPrdId), QString::number(tea));
}

TEST_F(RetailGridTest, EnterMovesRightAndFromTheLastColumnsToTheNextRow) {
    openGrid(kTaxInFooter);
    line(1, "Lux Soap", "1", "10");
    at(1, rcQty);
    QTest::keyClick(screen->Fg, Qt::Key_Return);
    EXPECT_EQ(screen->Fg->Col(), rcFreeQty);
    // Sale rate is one of the columns from which Enter goes to the code cell of the next row; the
    // expiry month below is the other.
    typeCell(1, rcSaleRate, "12");
    EXPECT_EQ(grid(1, rcSaleRate), "12.00");
    EXPECT_EQ(screen->Fg->Row(), 2);
    EXPECT_EQ(screen->Fg->Col(), rcCode);
    at(1, rcExpDate);
    QTest::keyClick(screen->Fg, Qt::Key_Return);
    EXPECT_EQ(screen->Fg->Row(), 2);
    EXPECT_EQ(screen->Fg->Col(), rcCode);
}

TEST_F(RetailGridTest, ASavedLineSoldAtTheCounterTakesNoKeyAndNoDelete) {
    openGrid(kTaxInFooter);
    const qint32 bought = batch(134, "2024-05-01", soap, "RC1");
    // A later entry with the same product and the same code RC1 is what makes the bought line
    // count as used.
    batch(135, "2024-05-02", soap, "RC1");
    line(1, "Lux Soap", "1", "10");
    // The typed line is tied to the stored entry through its detail id; a line without an id has
    // no stored entry to be checked.
    screen->document().line(1).set(purchase::kDetId, QString::number(bought));
    const QString sold = "Can't modify the product. Some transactions are using this entry.";
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    at(1, rcQty);
    QTest::keyClick(screen->Fg, Qt::Key_7);
    EXPECT_EQ(boxes.last().prompt, sold);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    at(1, rcName);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, sold);
    EXPECT_EQ(grid(1, rcPrdId), QString::number(soap));
}

}  // namespace
