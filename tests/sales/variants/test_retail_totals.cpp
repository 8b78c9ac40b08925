// The retail bill footer: the totals of an empty bill, the charges as a rate
// or a value, the quarter-rupee rounding, the amount returned or the balance,
// and the counter bill's rounding by the company's rule.

#include <QLabel>
#include <QLineEdit>

#include "printing/text_layout.h"
#include "retail_fixture.h"
#include "sales/variants/retail/retail_totals.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

class RetailTotals : public RetailTest {
  protected:
    // A new cash bill with one line of the amount.
    void billOf(double amount) {
        addProduct("GOODS", amount);
        startNew(RetailKind::CashBill);
        typeName(1, "GOODS");
    }
    // Typing into a charge box and leaving it, as the staff do.
    void typeBox(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        screen->txtRmk->setFocus();
    }
};

TEST_F(RetailTotals, AnEmptyBillShowsNothingDue) {
    startNew(RetailKind::CashBill);
    EXPECT_EQ(screen->lblQty->text(), "0");
    for (QLabel* label : {screen->LblGross, screen->LblNet, screen->lblRoundNet, screen->lblBalance,
                          screen->lblAmtRet})
        EXPECT_EQ(label->text(), "0.00") << label->objectName().toStdString();
    EXPECT_EQ(screen->lblAmtTxt->text(), "Zero Ruppes Only");
    QTest::keyClicks(screen->TxtDiscVal, "5");  // a value box takes no key at a gross of 0
    EXPECT_EQ(screen->TxtDiscVal->text(), "0.00");
}

TEST_F(RetailTotals, ChargesFollowTheirRatesOrValues) {
    billOf(1000);
    typeBox(screen->TxtDiscRate, "10");
    typeBox(screen->TxtSTaxRate, "5");
    typeBox(screen->TxtAORate, "2");
    EXPECT_EQ(screen->TxtDiscVal->text(), "100.00");
    EXPECT_EQ(screen->TxtSTaxVal->text(), "45.00");
    EXPECT_EQ(screen->TxtAOVal->text(), "18.00");
    EXPECT_EQ(screen->LblNet->text(), "963.00");
    EXPECT_EQ(screen->lblRoundNet->text(), "963.00");
    typeBox(screen->TxtDiscVal, "50");
    EXPECT_EQ(screen->TxtDiscRate->text(), "5.00");
    EXPECT_EQ(screen->TxtSTaxVal->text(), "47.50");
    EXPECT_EQ(screen->TxtAOVal->text(), "19.00");
    EXPECT_EQ(screen->TxtDiscVal->text(), "50.00");
}

TEST_F(RetailTotals, TheNetRoundsToTheNearestQuarter) {
    const std::pair<double, double> cases[] = {
        {945.12, 945.00}, {945.13, 945.25}, {945.37, 945.25}, {945.38, 945.50},
        {945.87, 945.75}, {945.88, 946.00}, {-5.37, -5.25},
    };
    const auto& cash = sales::retail::RetailProfileOf(RetailKind::CashBill);
    for (const auto& [net, rounded] : cases)
        EXPECT_DOUBLE_EQ(sales::retail::RoundRetailNet(cash, net, newId), rounded) << net;
}

TEST_F(RetailTotals, TheAmountReceivedGivesChangeOrBalance) {
    billOf(945.25);
    for (auto [received, returned, balance] : {std::tuple{"1000", "54.75", "0.00"},
                                               {"900", "0.00", "45.25"},
                                               {"945.25", "0.00", "0.00"}}) {
        screen->txtAmtRec->setText(received);
        EXPECT_EQ(screen->lblAmtRet->text(), returned) << received;
        EXPECT_EQ(screen->lblBalance->text(), balance) << received;
    }
    EXPECT_EQ(screen->lblAmtTxt->text(), printing::AmountInWords(945.25, 0) + " Only");
}

TEST_F(RetailTotals, TheCounterBillRoundsByTheCompanysRule) {
    options("61", "0");  // 1.00, upward
    const auto& counter = sales::retail::RetailProfileOf(RetailKind::Counter);
    EXPECT_DOUBLE_EQ(sales::retail::RoundRetailNet(counter, 945.10, newId), 946.00);
    addProduct("GOODS", 945.10);
    open(RetailKind::Counter);
    typeName(1, "GOODS");
    EXPECT_EQ(screen->LblNet->text(), "945.10");
    EXPECT_EQ(screen->lblRoundNet->text(), "946.00");
}

}  // namespace
