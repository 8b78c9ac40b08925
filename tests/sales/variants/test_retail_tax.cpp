// The sales return's tax on its lines: the warning when the shop has not
// said where tax goes, the tax list over the Tax cell, a typed tax rate or
// value with the line total, the type a rate needs first, an emptied rate
// or value, and the tax kept in the footer.

#include <QComboBox>
#include <QLabel>

#include "retail_fixture.h"
#include "sales/variants/retail/RetailBillScreen.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

// Columns of the return's grid.
constexpr int kQty = 3, kAmount = 6, kTax = 7, kTaxRate = 8, kTaxVal = 9, kTotal = 10, kTaxId = 14;

class RetailTax : public RetailTest {
  protected:
    // A return with tax on its lines and one line of the rate.
    void returnLine(double rate) {
        taxPosition("2");
        addProduct("GOODS", rate);
        startNew(RetailKind::Return);
        typeName(1, "GOODS");
    }
    // The tax list opened over the line's Tax cell, the entry chosen, Enter.
    void chooseTax(int row, int entry) {
        at(row, kTax);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        ASSERT_TRUE(screen->cmbPrdTax->isVisible());
        screen->cmbPrdTax->setCurrentIndex(entry);
        QTest::keyClick(screen->cmbPrdTax, Qt::Key_Return);
    }
};

TEST_F(RetailTax, AReturnWithoutATaxPositionWarnsAndOpens) {
    taxPosition("0");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    open(RetailKind::Return);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "You had not defined where you want tax, in footer or in products.Please go the "
              "menu 'Utilities\\Entry Form Settings' and select 'Discount options'");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->TaxPosition(), 0);
}

TEST_F(RetailTax, ATypedRateOrValueGivesTheOtherAndTheLineTotal) {
    struct Case {
        int col;
        const char* typed;
        const char *rate, *value, *total;
    };
    const Case cases[] = {{kTaxRate, "12.5", "12.50", "25.00", "225.00"},
                          {kTaxVal, "25", "12.50", "25.00", "225.00"},
                          {kTaxRate, "0", "0.00", "0.00", "200.00"},
                          // An emptied rate or value is 0.00 and the line follows.
                          {kTaxRate, "", "0.00", "0.00", "200.00"},
                          {kTaxVal, "", "0.00", "0.00", "200.00"}};
    returnLine(200);
    chooseTax(1, 0);
    for (const Case& c : cases) {
        typeCell(1, kTaxRate, "5");  // a rate to change from
        typeCell(1, c.col, c.typed);
        EXPECT_EQ(cell(1, kTaxRate), c.rate) << c.col << " " << c.typed;
        EXPECT_EQ(cell(1, kTaxVal), c.value) << c.col << " " << c.typed;
        EXPECT_EQ(cell(1, kTotal), c.total) << c.col << " " << c.typed;
        EXPECT_EQ(screen->LblGross->text(), c.total);
    }
}

TEST_F(RetailTax, TheQuantityCarriesTheLinesTaxRate) {
    returnLine(100);
    chooseTax(1, 0);
    typeCell(1, kTaxRate, "5");
    typeCell(1, kQty, "2");
    EXPECT_EQ(cell(1, kAmount), "200.00");
    EXPECT_EQ(cell(1, kTaxVal), "10.00");
    EXPECT_EQ(cell(1, kTotal), "210.00");
}

TEST_F(RetailTax, TheTaxListStoresTheTypeAndMovesToTheRate) {
    returnLine(100);
    chooseTax(1, 1);
    EXPECT_EQ(cell(1, kTax), "CST");
    EXPECT_EQ(cell(1, kTaxId), "2");
    EXPECT_EQ(screen->Fg->Col(), kTaxRate);
    EXPECT_FALSE(screen->cmbPrdTax->isVisible());
    EXPECT_EQ(cell(1, kTaxVal), "0.00");          // a new type recomputes nothing
    EXPECT_EQ(screen->document().rowCount(), 2);  // an entry row below the line
    // The list opens again on the line's type.
    at(1, kTax);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    EXPECT_EQ(screen->cmbPrdTax->currentText(), "CST");
}

TEST_F(RetailTax, ARateOrValueNeedsATaxTypeFirst) {
    returnLine(100);
    for (int col : {kTaxRate, kTaxVal}) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        at(1, col);
        QTest::keyClick(screen->Fg, Qt::Key_5);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Please select the tax type.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_FALSE(screen->txtGrid->isVisible());
    }
    EXPECT_EQ(cell(1, kTotal), "100.00");
}

TEST_F(RetailTax, TaxInTheFooterHidesTheTaxColumns) {
    taxPosition("1");
    addProduct("GOODS", 150);
    startNew(RetailKind::Return);
    typeName(1, "GOODS");
    for (int col : {kTax, kTaxRate, kTaxVal}) EXPECT_EQ(screen->Fg->ColWidth(col), 0) << col;
    EXPECT_EQ(cell(1, kTotal), cell(1, kAmount));
    EXPECT_FALSE(screen->CboTax->isHidden());
    EXPECT_FALSE(screen->TxtSTaxRate->isHidden());
}

TEST_F(RetailTax, TaxOnTheLinesHidesTheFooterTax) {
    returnLine(100);
    EXPECT_GT(screen->Fg->ColWidth(kTax), 0);
    EXPECT_TRUE(screen->CboTax->isHidden());
    EXPECT_TRUE(screen->TxtSTaxVal->isHidden());
}

}  // namespace
