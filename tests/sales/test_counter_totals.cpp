// The counter window's totals driven through its boxes: typed rates and
// values, the keys the boxes take, the rounded net and the change.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/company_options.h"
#include "core/ui/screen_registry.h"
#include "counter_fixture.h"
#include "platform/ui/flexgrid.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::counter::FrmSalCounterTP;

// Writes quantities and amounts straight into the grid, lets the window work out its totals, then
// types into the total boxes and reads the results back. No product or batch is needed, because
// the totals start from the line amounts. The typing uses real key clicks, so what a box refuses
// is tested along with what it computes.
class CounterTotals : public OneCounterWindow {
  protected:
    // A line of the given quantity and amount, then the totals as after a
    // line change.
    static void putLine(FrmSalCounterTP& w, int row, const QString& qty, const QString& amount) {
        if (w.Fg->Rows() <= row + 1) w.Fg->setRows(row + 2);
        w.Fg->setTextMatrix(row, sales::colQty, qty);
        w.Fg->setTextMatrix(row, sales::colAmount, amount);
        w.LineChanged();
    }
    static void typeIn(QLineEdit* box, const QString& text) {
        box->setFocus();
        // The first key must replace the text already in the box, not add to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    testing_support::BoxRecorder boxes;
};

TEST_F(CounterTotals, TypedRatesDriveTheValuesAndTheNet) {
    FrmSalCounterTP& w = open();
    putLine(w, 1, "2", "1000.00");
    typeIn(w.TxtDiscRate, "10");
    EXPECT_EQ(w.TxtDiscVal->text(), "100.00");
    // The tax is taken after the discount: 5 % of 900.00 is 45.00, and the net is 900.00 + 45.00.
    typeIn(w.TxtSTaxRate, "5");
    EXPECT_EQ(w.TxtSTaxVal->text(), "45.00");
    EXPECT_EQ(w.LblNet->text(), "945.00");
    EXPECT_EQ(w.lblQty->text(), "2");
}

TEST_F(CounterTotals, ATypedValueGivesItsRateAndALineBringsTheRateBack) {
    FrmSalCounterTP& w = open();
    putLine(w, 1, "1", "300.00");
    // 10 of 300.00 is 3.333 %, kept as 3.33. The new line recomputes the value from that rounded
    // rate, so it's neither the typed 10 nor 13.33.
    typeIn(w.TxtDiscVal, "10");
    EXPECT_EQ(w.TxtDiscRate->text(), "3.33");
    putLine(w, 2, "1", "100.00");
    EXPECT_EQ(w.TxtDiscVal->text(), "13.32");  // 3.33 per cent of 400.00
}

TEST_F(CounterTotals, BoxesTakeOnlyDigitsAndValueBoxesNothingWithoutAGross) {
    FrmSalCounterTP& w = open();
    // There is no line yet, so the gross is zero and a value has nothing to be a rate of.
    typeIn(w.TxtDiscVal, "5");
    EXPECT_EQ(w.TxtDiscVal->text(), "0.00");
    typeIn(w.TxtDiscRate, "1a2");
    EXPECT_EQ(w.TxtDiscRate->text(), "12");
    EXPECT_EQ(w.LblNet->text(), "0.00");
}

TEST_F(CounterTotals, RoundedNetAndTheChangeFollowTheAmountReceived) {
    ASSERT_TRUE(core::WriteOptionString(core::OptionString::NewRes1, "00051"));
    FrmSalCounterTP& w = open();
    putLine(w, 1, "1", "101.20");
    // Rounded up to the next half: the nearest half would be 101.00.
    EXPECT_EQ(w.lblRoundNet->text(), "101.50");
    typeIn(w.txtAmtRec, "200");
    EXPECT_EQ(w.lblAmtRet->text(), "98.50");
    EXPECT_EQ(w.lblBalance->text(), "0.00");
    // 100 is 1.50 short of 101.50, so the shortfall shows as balance and the change stays at zero,
    // not negative.
    typeIn(w.txtAmtRec, "100");
    EXPECT_EQ(w.lblAmtRet->text(), "0.00");
    EXPECT_EQ(w.lblBalance->text(), "1.50");
}

}  // namespace
