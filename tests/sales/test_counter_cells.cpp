// Values typed into the cells of a counter line: each column's check, its
// refusals and questions, and the line and totals that follow.

#include <gtest/gtest.h>

#include <QLabel>

#include "sales/line_cells.h"
#include "scan_fixture.h"

namespace {

using namespace counter_testing;
using namespace sales;
using sales::counter::FrmSalCounterTP;

class CounterCells : public ScanWindow {
  protected:
    // A cash bill with SOAP scanned on line 1: rate 100, purchase rate 60,
    // wholesale 80 from 3 on, stock 5.
    FrmSalCounterTP& scanned(const QMap<int, QChar>& newRes1 = {}) {
        // The product comes first because batch and stock need its id, and the options are set
        // before the window opens.
        soap = product("SOAP");
        batch("SOAP1", soap, "SOAP",
              {.salRate = 100, .mrp = 120, .wsRate = 80, .wsQty = 3, .purRate = 60});
        stock(soap, 5);
        setOptions(newRes1);
        FrmSalCounterTP& w = open();
        typeAt(w, 1, colRetlCode, "SOAP1");
        EXPECT_EQ(cell(w, 1, colQty), "1.00");
        return w;
    }
    // The check of a column run on a typed value, as Enter runs it.
    static bool check(FrmSalCounterTP& w, int col, const QString& value) {
        // ChkGridCell is given only the column; the row and the typed text are taken from the
        // window, so both must be in place before the call. False means the value was refused.
        w.Fg->setRow(1);
        w.Fg->setCol(col);
        w.txtGrid->setText(value);
        return w.ChkGridCell(col);
    }
    qint32 soap = 0;
};

TEST_F(CounterCells, QuantityAgainstStockAndItsWholesaleRate) {
    FrmSalCounterTP& w = scanned({{8, '1'}});
    // 5 equals the stock and passes. It also reaches the wholesale quantity of 3, so the rate
    // drops from 100 to 80 and the amount is 5 x 80 = 400.
    typeAt(w, 1, colQty, "5");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell(w, 1, colQty), "5");
    EXPECT_EQ(cell(w, 1, colRate), "80.00");
    EXPECT_EQ(cell(w, 1, colAmount), "400.00");
    EXPECT_EQ(w.LblGross->text(), "400.00");
    boxes.answer(platform::vbOK);
    // One more than the stock is refused: the cell keeps 5 and the edit box stays open for another
    // try.
    typeAt(w, 1, colQty, "6");
    EXPECT_EQ(boxes.last().prompt,
              "The quantity you are saling is more than the balance quantity 5");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(cell(w, 1, colQty), "5");
    EXPECT_TRUE(w.txtGrid->isVisible());
    EXPECT_FALSE(check(w, colQty, "."));  // reads as 0: refused without a box
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(CounterCells, ARateBelowThePurchaseRateAsksFirst) {
    FrmSalCounterTP& w = scanned();
    // 50 is below the purchase rate of 60. Answering No leaves the cell at 100.00 but keeps 50 in
    // the edit box, so the Enter below repeats the question without retyping.
    boxes.answer(platform::vbNo);
    typeAt(w, 1, colRate, "50");
    EXPECT_EQ(boxes.last().prompt,
              "Your purchase rate is 60.00 and you are selling less than "
              "it!\r\rDo you want to proceed?");
    EXPECT_EQ(boxes.last().title, "Control message");
    // The second button is the default, so a bare Enter on the question means No.
    EXPECT_EQ(boxes.last().style,
              platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2);
    EXPECT_EQ(cell(w, 1, colRate), "100.00");
    EXPECT_EQ(w.txtGrid->text(), "50");
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, colRate), "50.00");
    EXPECT_EQ(cell(w, 1, colAmount), "50.00");
    EXPECT_EQ(w.lblRate->text(), "50.00");
    EXPECT_TRUE(w.txtGrid->isHidden());
}

TEST_F(CounterCells, InRateTypeTwoTheLineKeepsTheRateItsAmountCameFrom) {
    FrmSalCounterTP& w = scanned();
    // The second rate type applies the wholesale 80 even at quantity 1, below the 3 it normally
    // needs. The typed 90 passes the check, but the line ends with 80, so that rate and amount
    // agree.
    w.cmbRateType->setCurrentIndex(1);
    typeAt(w, 1, colRate, "90");
    EXPECT_EQ(cell(w, 1, colRate), "80.00");
    EXPECT_EQ(cell(w, 1, colAmount), "80.00");
}

TEST_F(CounterCells, RefusalsOfMRPTaxAndSalesman) {
    FrmSalCounterTP& w = scanned();
    const qint32 salesman = companies.addAccount(newId, "RAVI", 23);
    db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'S1' WHERE ActId = ?", {salesman});
    // The customer's code C9 exists too, so its refusal below shows that the lookup accepts
    // salesmen only, not just any account with a matching code.
    const qint32 customer = companies.addAccount(newId, "RAJ", 4);
    db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'C9' WHERE ActId = ?", {customer});
    struct Case {
        int col;
        const char* value;
        const char* prompt;
        const char* title;
    } cases[] = {
        {colMRP, "0", "MRP should not be zero", "Control message"},
        {colTaxRate, "5", "Please select the tax type.", "Validation message"},
        {colTaxVal, "5", "Please select the tax type.", "Validation message"},
        {colSManCode, "c9", "There is no Salse man with this code.", "Information message"},
    };
    // Both tax rows depend on the scanned line having no tax type yet.
    for (const Case& c : cases) {
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(check(w, c.col, c.value)) << c.prompt;
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
    }
    // The code is matched without regard to case or outer spaces, and the line stores the
    // account's id.
    EXPECT_TRUE(check(w, colSManCode, " s1 "));
    EXPECT_EQ(cell(w, 1, colSManId), QString::number(salesman));
    boxes.answer(platform::vbOK);
    // An MRP under the rate of 100 only warns, and the value is kept; an MRP of 0 is refused
    // outright.
    EXPECT_TRUE(check(w, colMRP, "90"));
    EXPECT_EQ(boxes.last().prompt, "The MRP is less than selling rate!");
    EXPECT_EQ(cell(w, 1, colMRP), "90.00");
}

TEST_F(CounterCells, DiscountsTaxAndAmountRecomputeTheLine) {
    FrmSalCounterTP& w = scanned({{25, '1'}});
    // Without a tax type the tax rate typed below would be refused.
    w.Fg->setTextMatrix(1, colTaxType, "1");
    typeAt(w, 1, colDiscRate, "10");
    EXPECT_EQ(cell(w, 1, colDiscVal), "10.00");
    EXPECT_EQ(cell(w, 1, colAmount), "90.00");
    // Tax is taken after the discount: 12.5% of 90 is 11.25, and 90 + 11.25 = 101.25. With the
    // discount at 20 it becomes 80 + 10 = 90, and with none 100 + 12.5 = 112.50.
    typeAt(w, 1, colTaxRate, "12.5");
    EXPECT_EQ(cell(w, 1, colTaxRate), "12.50");
    EXPECT_EQ(cell(w, 1, colTaxVal), "11.25");
    EXPECT_EQ(cell(w, 1, colAmount), "101.25");
    typeAt(w, 1, colDiscVal, "20");
    EXPECT_EQ(cell(w, 1, colDiscRate), "20.00");
    EXPECT_EQ(cell(w, 1, colAmount), "90.00");
    typeAt(w, 1, colDiscRate, "");  // an empty value is a discount of 0
    EXPECT_EQ(cell(w, 1, colDiscVal), "0.00");
    EXPECT_EQ(cell(w, 1, colAmount), "112.50");
    // A typed amount sets the rate as amount over quantity, 150 / 1, without taking the tax back
    // out.
    EXPECT_TRUE(check(w, colAmount, "150"));
    EXPECT_EQ(cell(w, 1, colRate), "150.00");
    EXPECT_EQ(w.LblGross->text(), "150.00");
}

TEST_F(CounterCells, AZeroQuantityDivisorSaysSoAndLeavesTheCell) {
    FrmSalCounterTP& w = scanned();
    // Written straight into the grid, since a typed quantity of 0 is refused. The planted 3.00
    // makes it visible that the discount rate isn't touched.
    w.Fg->setTextMatrix(1, colQty, "0");
    w.Fg->setTextMatrix(1, colDiscRate, "3.00");
    boxes.answer(platform::vbOK);
    // The check still returns true after the message, so the result alone doesn't tell that
    // nothing was computed.
    EXPECT_TRUE(check(w, colDiscVal, "5"));
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("Validating 11 ") + sales::kZeroDivisorText);
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_EQ(cell(w, 1, colDiscRate), "3.00");
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(check(w, colAmount, "70"));
    EXPECT_EQ(cell(w, 1, colRate), "100.00");
}

}  // namespace
