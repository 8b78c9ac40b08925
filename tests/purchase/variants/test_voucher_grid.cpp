// The purchase voucher's grid through its keys and editors: a product by
// code or by name with its balance stock and default purchase rate, the
// line discount before the total, the editable unit, the removal of a line
// and the keys refused.

#include "voucher_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::VoucherScreenTest;

// The tests call openGrid first. It sets up the two products whose rates and stock the expected
// figures are worked out from.
class VoucherGridTest : public VoucherScreenTest {
  protected:
    // Rates and stock are written before startNew, so they are there when the first line is typed.
    // The soap costs 25 with 7 in stock, the bar costs 10.
    void openGrid() {
        openScreen();
        soap = product("Lux Soap", "LX1");
        rin = product("Rin Bar", "RB1");
        rateRow(soap, 0, "1", {{"PurRate", 25}});
        rateRow(rin, 0, "1", {{"PurRate", 10}});
        stock(soap, 7);
        startNew();
    }
    // Space opens the product list over the name cell and Return takes the text. An empty name
    // empties the line, which removes it.
    void typeName(int row, const QString& name) {
        at(row, vcName);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText(name);
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    }
    qint32 soap = 0, rin = 0;
};

TEST_F(VoucherGridTest, ByCodeTheRateIsPlainByNameWithTwoDecimals) {
    openGrid();
    // The code is found in small letters, and the cell keeps it as typed.
    typeCell(1, vcCode, "lx1");
    EXPECT_EQ(grid(1, vcName), "Lux Soap");
    EXPECT_EQ(grid(1, vcCode), "lx1");
    EXPECT_EQ(grid(1, vcRate), "25");
    EXPECT_EQ(grid(1, vcQty), "1.00");
    EXPECT_EQ(grid(1, vcBalStk), "7.00");
    EXPECT_EQ(grid(1, vcUnit), "PCS");
    EXPECT_EQ(grid(1, vcTotal), "25.00");
    EXPECT_EQ(screen->Fg->Col(), vcName);  // the cursor moved right
    typeName(2, "lux soap");
    EXPECT_EQ(grid(2, vcRate), "25.00");
    EXPECT_EQ(grid(2, vcPrdId), QString::number(soap));  // the same product twice
    // The rows are the heading, two lines and the empty line that waits for the next product.
    EXPECT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(screen->LblGross->text(), "50.00");
}

TEST_F(VoucherGridTest, TheLineDiscountComesOffBeforeTheTotal) {
    openGrid();
    typeName(1, "Lux Soap");
    // 4 x 25 = 100.00, and 10 percent of it is 10.00, which leaves 90.00.
    typeCell(1, vcQty, "4");
    EXPECT_EQ(grid(1, vcQty), "4");
    EXPECT_EQ(grid(1, vcAmount), "100.00");
    typeCell(1, vcDiscRate, "10");
    EXPECT_EQ(grid(1, vcDiscVal), "10.00");
    EXPECT_EQ(grid(1, vcTotal), "90.00");
    // A typed discount value sets the rate: 25 of 100 is 25 percent.
    typeCell(1, vcDiscVal, "25");
    EXPECT_EQ(grid(1, vcDiscRate), "25.00");
    EXPECT_EQ(grid(1, vcTotal), "75.00");
    // A typed amount sets the rate from the quantity: 200 / 4 = 50. The discount rate of 25
    // percent is kept, so its value becomes 50 and the total 150.
    typeCell(1, vcAmount, "200");
    EXPECT_EQ(grid(1, vcRate), "50.00");
    EXPECT_EQ(grid(1, vcDiscVal), "50.00");
    EXPECT_EQ(grid(1, vcTotal), "150.00");
    // The footer discount is taken from the sum of the line totals: 150 less 10 percent is 135.
    QTest::keyClicks(screen->TxtDiscRate, "10");
    EXPECT_EQ(screen->LblGross->text(), "150.00");
    EXPECT_EQ(screen->LblNet->text(), "135.00");

    // Another product keeps the line's discount rate; the same one again
    // resets quantity and rate.
    typeName(1, "Rin Bar");
    EXPECT_EQ(grid(1, vcQty), "1.00");
    EXPECT_EQ(grid(1, vcRate), "10.00");
    EXPECT_EQ(grid(1, vcDiscRate), "25.00");
    // 1 x 10 less the 25 percent kept from before is 7.50.
    EXPECT_EQ(grid(1, vcTotal), "7.50");
}

TEST_F(VoucherGridTest, TheUnitIsChosenFromItsList) {
    openGrid();
    // The unit is added when the screen is already open, and its list must still find it.
    const qint32 box = companies.addUnit(newId, QStringLiteral("Boxes"), QStringLiteral("BOX"));
    typeName(1, "Lux Soap");
    at(1, vcUnit);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    ASSERT_TRUE(screen->cmbUnit->isVisible());
    // "box" matches the unit's short name BOX whatever the case. The cell shows the typed text,
    // while the id is that of the unit.
    screen->cmbUnit->setEditText("box");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    EXPECT_EQ(grid(1, vcUnit), "box");
    EXPECT_EQ(grid(1, vcUnitId), QString::number(box));
    EXPECT_EQ(screen->Fg->Col(), vcRate);

    boxes.answer(platform::vbOK);
    at(1, vcUnit);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    screen->cmbUnit->setEditText("Crate");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\r\nCrate");
    // The refused text leaves the unit chosen before in place.
    EXPECT_EQ(grid(1, vcUnitId), QString::number(box));
}

TEST_F(VoucherGridTest, AnEmptiedMiddleLineIsRemovedAndTheLinesRenumbered) {
    openGrid();
    typeName(1, "Lux Soap");
    typeName(2, "Rin Bar");
    typeName(3, "Lux Soap");
    // An emptied code removes the line at once: five rows become four, the third line moves up to
    // number 2 and the empty last line becomes number 3.
    typeCell(2, vcCode, "");
    ASSERT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(grid(2, vcName), "Lux Soap");
    EXPECT_EQ(grid(2, vcSr), "2");
    EXPECT_EQ(grid(3, vcSr), "3");
    // Emptying the name removes a line just as emptying the code does, here the first one.
    typeName(1, "");
    ASSERT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(grid(1, vcName), "Lux Soap");
    EXPECT_EQ(grid(1, vcSr), "1");
}

TEST_F(VoucherGridTest, KeysAreRefusedUntilTheLineHasWhatItNeeds) {
    openGrid();
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    at(1, vcQty);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    typeName(1, "Lux Soap");
    at(1, vcQty);
    // The minus key is let into the editor. Only Return refuses the negative quantity.
    QTest::keyClick(screen->Fg, Qt::Key_Minus);
    ASSERT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(screen->txtGrid->text(), "-");
    screen->txtGrid->setText("-2");
    QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    EXPECT_TRUE(screen->txtGrid->isVisible());  // refused: the editor stays
    EXPECT_EQ(grid(1, vcQty), "1.00");
    // Closing the editor drops "-2", and the line keeps its 1.00.
    screen->txtGrid->Close();
    // The zero is set in the document itself to bring the line into the state that the unit column
    // refuses.
    screen->document().line(1).set(purchase::kQty, "0");
    at(1, vcUnit);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    // Typing a quantity works out the amount again, so the amount can be set to zero only after
    // it.
    typeCell(1, vcQty, "2");
    screen->document().line(1).set(purchase::kAmount, "0");
    at(1, vcDiscRate);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Amount can not be zero.");
}

TEST_F(VoucherGridTest, EnterOnTheTotalGoesBackToTheFirstColumn) {
    openGrid();
    typeName(1, "Lux Soap");
    at(1, vcTotal);
    QTest::keyClick(screen->Fg, Qt::Key_Return);
    EXPECT_EQ(screen->Fg->Row(), 1);
    EXPECT_EQ(screen->Fg->Col(), vcCode);
}

}  // namespace
