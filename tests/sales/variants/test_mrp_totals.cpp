// The MRP bill's totals without a window: the charges by the box typed in,
// the scheme discount from the amount slabs, the rounded net and its words,
// the bill's points and the amount payable with a carried balance; and on
// the screen, a typed rate and the slab pair at every recalculation.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/ui/screen_registry.h"
#include "mrp_fixture.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_totals.h"
#include "support/own_words.h"

namespace mrp_testing {
namespace {

using core::fbAORate;
using core::fbDiscRate;
using core::fbDiscVal;
using core::fbLORate;
using core::fbLOVal;
using core::fbSTaxRate;
using core::fbSTaxVal;
using mrp::MrpLine;

MrpLine totalLine(double total, double points = 0, double qty = 1) {
    MrpLine l;
    l.prdId = 1;
    l.qty = qty;
    l.total = total;
    l.points = points;
    return l;
}

class MrpTotalsTest : public MrpTest {
  protected:
    // An active slab scheme (kind 1/2) with one slab.
    void slab(double frVal, double toVal, double discRate, double discVal) {
        const qint32 schmId = activeScheme("1");
        ASSERT_TRUE(
            db::exec(db::cnSet, "UPDATE SchmMst SET SchmSubType = '2' WHERE SchmId = ?", {schmId}));
        RateFixture::insertRow(db::cnSet, "SchmSlab", "SchmSlabId",
                               {{"SchmId", schmId},
                                {"FrVal", frVal},
                                {"ToVal", toVal},
                                {"DiscRate", discRate},
                                {"DiscVal", discVal}});
    }
    mrp::MrpTotals totals(const QList<MrpLine>& lines, const core::FooterBoxes& boxes,
                          double earlier = 0, double carried = 0) {
        return mrp::CalcMrpTotals({lines, boxes, QDate(2024, 6, 15), newId, earlier, carried});
    }
    static core::FooterBoxes rates(double disc, double tax) {
        core::FooterBoxes b;
        b.text[fbDiscRate] = QString::number(disc);
        b.text[fbSTaxRate] = QString::number(tax);
        return b;
    }
};

TEST_F(MrpTotalsTest, DiscountAndTaxOnTheGrossWithoutASlab) {
    const mrp::MrpTotals t = totals({totalLine(600, 0, 2), totalLine(400), {}}, rates(10, 5));
    EXPECT_EQ(t.qty, "3");
    EXPECT_EQ(t.gross, "1000.00");
    EXPECT_EQ(t.boxes.text[fbDiscVal], "100.00");
    EXPECT_EQ(t.boxes.text[fbSTaxVal], "45.00");
    EXPECT_EQ(t.boxes.text[fbLORate], "0.00");
    EXPECT_EQ(t.boxes.text[fbLOVal], "0.00");
    EXPECT_EQ(t.net, "945.00");
    EXPECT_EQ(t.netPay, t.roundNet);
    EXPECT_EQ(t.amountInWords, "Rupees Nine Hundred Forty-Five Only");
}

// The slab is found on the amount with the charges as they stood, and its
// rate then applies to the gross less the discount.
TEST_F(MrpTotalsTest, SlabRateAppliesToTheBaseAndNoSlabGivesZero) {
    slab(900, 0, 2, 0);
    core::FooterBoxes b = rates(10, 5);
    b.text[fbLORate] = "7.00";
    mrp::MrpTotals t = totals({totalLine(1000)}, b);
    // The slab holds 1000 (no values yet); its 2 % then goes on 900.
    EXPECT_EQ(t.boxes.text[fbLORate], "2.00");
    EXPECT_EQ(t.boxes.text[fbLOVal], "18.00");  // 2 % of 900
    EXPECT_EQ(t.net, "927.00");

    // A typed tax value keeps the slab's own value, on the amount of 950.
    b = t.boxes;
    b.text[fbSTaxVal] = "50";
    b.editBox = fbSTaxVal;
    t = totals({totalLine(1000)}, b);
    EXPECT_EQ(t.boxes.text[fbSTaxRate], "5.56");
    EXPECT_EQ(t.boxes.text[fbLOVal], "19.00");
    EXPECT_EQ(t.net, "931.00");

    // Below the slab: the pair returns to nothing.
    t = totals({totalLine(500)}, rates(0, 0));
    EXPECT_EQ(t.boxes.text[fbLORate], "0.00");
    EXPECT_EQ(t.boxes.text[fbLOVal], "0.00");
    EXPECT_EQ(t.net, "500.00");
}

TEST_F(MrpTotalsTest, PointsOfTheLinesAndTheBill) {
    const qint32 schmId = activeScheme("3");
    ASSERT_TRUE(db::exec(db::cnSet, "UPDATE SchmMst SET SchmAmt = 100 WHERE SchmId = ?", {schmId}));
    const mrp::MrpTotals t = totals({totalLine(150, 2.5), totalLine(150, 2.5), {}}, {}, 10);
    EXPECT_EQ(t.roundNet, "300.00");
    EXPECT_EQ(t.earned, "8.00");
    EXPECT_EQ(t.totalPoints, "18.00");
}

TEST_F(MrpTotalsTest, CarriedAmountChangesTheNetPayable) {
    for (auto [carried, payable] :
         {std::pair{50.0, "250.00"}, {-20.0, "180.00"}, {0.0, "200.00"}}) {
        const mrp::MrpTotals t = totals({totalLine(200)}, {}, 0, carried);
        EXPECT_EQ(t.netPay, "200.00");
        EXPECT_EQ(t.netPayable, payable) << carried;
    }
}

// A failing slab read is reported once and the figures after it still follow.
TEST_F(MrpTotalsTest, AFailedSchemeReadIsReportedAndTheNetStillFollows) {
    slab(0, 0, 5, 0);
    ASSERT_TRUE(db::exec(db::cnSet, "DROP TABLE SchmSlab"));
    core::FooterBoxes b = rates(10, 0);
    b.text[fbLOVal] = "3.00";
    const mrp::MrpTotals t = totals({totalLine(1000)}, b);
    EXPECT_TRUE(t.error.startsWith("(Calculate net) ")) << t.error.toStdString();
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        t.error,
        "The data file lacks a table or field this work needs; update the database structure.",
        "SchmSlab"));
    EXPECT_EQ(t.boxes.text[fbDiscVal], "100.00");
    EXPECT_EQ(t.net, "900.00");  // the pair's rate was empty: 0 % of the base
}

class MrpTotalsScreen : public MrpTotalsTest {
  protected:
    void SetUp() override {
        MrpTotalsTest::SetUp();
        sales::mrp::RegisterMrpScreens();
    }
    void TearDown() override {
        window.reset();
        MrpTotalsTest::TearDown();
    }
    sales::mrp::FrmSalMRPPay& newBill() {
        window.reset(
            static_cast<sales::mrp::FrmSalMRPPay*>(core::FindScreen("FrmSalMRPPay")->factory({})));
        window->show();
        window->CmdNew->click();
        return *window;
    }
    static void putLine(sales::mrp::FrmSalMRPPay& w, int row, double total) {
        MrpLine line = totalLine(total);
        line.prdId = row;
        line.name = QString("P%1").arg(row);
        line.price = line.amount = total;
        w.Fg->setRows(row + 2);
        w.Fg->setRowTexts(row, mrp::MrpRowTexts(line, row));
        w.Fg->setRowTexts(row + 1, mrp::MrpRowTexts({}, row + 1));
    }
    std::unique_ptr<sales::mrp::FrmSalMRPPay> window;
};

TEST_F(MrpTotalsScreen, TypedRatesAndTheSlabAtEveryRecalculation) {
    slab(1000, 0, 0, 30);
    auto& w = newBill();
    putLine(w, 1, 1000);
    w.CalcTotals();
    EXPECT_EQ(w.TxtLORate->text(), "3.00");
    EXPECT_EQ(w.TxtLOVal->text(), "30.00");
    EXPECT_EQ(w.LblNetPay->text(), "970.00");

    w.TxtDiscRate->setFocus();
    QTest::keyClicks(w.TxtDiscRate, "10");
    EXPECT_EQ(w.TxtDiscVal->text(), "100.00");
    // 900 is below the slab: the scheme discount goes.
    EXPECT_EQ(w.TxtLOVal->text(), "0.00");
    EXPECT_EQ(w.LblNet->text(), "900.00");
    EXPECT_EQ(w.lblAmtTxt->text(), "Rupees Nine Hundred Only");

    // The scheme pair takes no typing.
    w.TxtLOVal->setFocus();
    QTest::keyClicks(w.TxtLOVal, "5");
    EXPECT_EQ(w.TxtLOVal->text(), "0.00");
}

}  // namespace
}  // namespace mrp_testing
