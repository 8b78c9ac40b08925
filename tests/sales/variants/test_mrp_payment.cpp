// The MRP bill's payment panel without a window: the cash part, the change
// or balance from the tender, the tender check, the change handed back, the
// balance carried on and the balance carried in from the last bill.

#include "mrp_fixture.h"
#include "sales/variants/mrp/mrp_payment.h"

namespace mrp_testing {
namespace {

using mrp::MrpPayment;

// Follows the payment figures from the payable to what is carried on. MrpCashPart takes the other
// payments off the payable to find the cash, which the tests store in the payment before
// CalcPayment sets the tender against it. The change and balance from that step go on to CarryOn
// and ReturnedFits. The last test reads stored bills instead, to find what a customer brings into
// a new one.
MrpPayment paid(double card, double tender, double cash = 0) {
    MrpPayment p;
    p.card = card;
    p.tender = tender;
    p.cash = cash;
    return p;
}

TEST(MrpPayment, CardLeavesTheCashAndTheTenderGivesTheChange) {
    MrpPayment p = paid(200, 0);
    p.cash = mrp::MrpCashPart(p, 500);
    EXPECT_DOUBLE_EQ(p.cash, 300);
    p.tender = p.cash;
    mrp::MrpPayFigures f = mrp::CalcPayment(p, 500);
    EXPECT_EQ(f.balance, "0");
    // A zero is shown as a bare 0, while other amounts have two decimals.
    EXPECT_EQ(f.change, "0");
    EXPECT_TRUE(f.tenderOpen);

    p.tender = 500;
    f = mrp::CalcPayment(p, 500);
    EXPECT_EQ(f.change, "200.00");
    EXPECT_EQ(f.balance, "0");
    // The total paid counts the tender handed over, 200 + 500, not the cash part of 300.
    EXPECT_EQ(f.totPaid, "700.00");
}

TEST(MrpPayment, PaymentsBeyondThePayableLeaveNoCashAndLockTheTender) {
    MrpPayment p = paid(600, 0);
    p.cash = mrp::MrpCashPart(p, 500);
    // The cash part stops at 0 rather than going to -100; the excess of the card shows up as
    // change instead.
    EXPECT_DOUBLE_EQ(p.cash, 0);
    const mrp::MrpPayFigures f = mrp::CalcPayment(p, 500);
    EXPECT_FALSE(f.tenderOpen);
    EXPECT_EQ(f.change, "100.00");

    // Every kind of payment counts against the cash.
    MrpPayment all;
    all.card = 10, all.cheque = 20, all.giftVoucher = 30, all.clp = 40, all.other = 50;
    // The five kinds add up to 150, which leaves 500 - 150 = 350.
    EXPECT_DOUBLE_EQ(mrp::MrpCashPart(all, 500), 350);
    EXPECT_DOUBLE_EQ(mrp::NonCashPaid(all), 150);
}

TEST(MrpPayment, TenderBelowTheCashIsRefusedOnlyWhenPaidInFull) {
    struct Case {
        double tender;
        int mode;
        const char* shown;
        bool refused;
    };
    // In mode 0 a tender of 250 against cash of 300 is refused and put back to 300, whereas a
    // tender of 0 is filled in with the cash without complaint. Mode 1 keeps the 250, since the
    // shortfall can be carried.
    for (const Case& c : {Case{250, 0, "300.00", true}, Case{0, 0, "300.00", false},
                          Case{350, 0, "350.00", false}, Case{250, 1, "250.00", false}}) {
        const mrp::MrpTenderLeave t = mrp::LeaveTender(paid(200, c.tender, 300), c.mode);
        EXPECT_EQ(t.tender, c.shown) << c.tender << " mode " << c.mode;
        EXPECT_EQ(t.refused, c.refused) << c.tender << " mode " << c.mode;
    }
}

// Mode 1: 50.00 carried in on a net of 200.00.
TEST(MrpPayment, CarryModeBalanceChangeAndWhatIsCarriedOn) {
    const double payable = 250;
    MrpPayment p = paid(0, 0);
    p.cash = mrp::MrpCashPart(p, payable);
    EXPECT_DOUBLE_EQ(p.cash, 250);

    p.tender = 230;
    mrp::MrpPayFigures f = mrp::CalcPayment(p, payable);
    EXPECT_EQ(f.balance, "20.00");
    EXPECT_EQ(f.change, "0");
    // The shortfall of 250 - 230 = 20 is carried on as a positive amount.
    EXPECT_DOUBLE_EQ(mrp::CarryOn(f.balanceValue, f.changeValue, 0), 20);

    p.tender = 260;
    f = mrp::CalcPayment(p, payable);
    EXPECT_EQ(f.change, "10.00");
    // Change kept back is carried as a negative amount: 10 less the 5 returned leaves -5, and
    // returning all 10 leaves nothing.
    EXPECT_DOUBLE_EQ(mrp::CarryOn(f.balanceValue, f.changeValue, 5), -5);
    EXPECT_DOUBLE_EQ(mrp::CarryOn(f.balanceValue, f.changeValue, 10), 0);
    EXPECT_TRUE(mrp::ReturnedFits(10, f.changeValue));
    // Returning exactly the change is allowed; a hundredth more is not.
    EXPECT_FALSE(mrp::ReturnedFits(10.01, f.changeValue));
}

TEST_F(MrpTest, CarriedInIsWhatTheLatestBillOfTheCustomerCarriedOn) {
    const auto bill = [&](qint32 cntId, const char* date, double carry, int docId = 135) {
        RateFixture::insertRow(db::cnYear, "SP", "SPId",
                               {{"NewId", newId},
                                {"OldId", oldId},
                                {"DocId", docId},
                                {"CNTId", cntId},
                                {"DocDate", date},
                                {"PayCarry", carry}});
    };
    bill(20, "2024-06-10", 30);
    bill(20, "2024-06-12", 50);
    bill(20, "2024-06-20", 70);       // after the bill date
    bill(20, "2024-06-14", 90, 141);  // another kind
    bill(21, "2024-06-14", 11);       // another customer
    const QDate day(2024, 6, 15);
    db::Result r;
    // Only the bill of 12 June counts: the 30 of the earlier bill is not added to its 50.
    EXPECT_DOUBLE_EQ(mrp::ReadCarried(20, day, newId, oldId, &r), 50);
    // The result tells a failed read from a customer with nothing carried, as both could otherwise
    // look like 0.
    EXPECT_TRUE(r);
    EXPECT_DOUBLE_EQ(mrp::ReadCarried(22, day, newId, oldId), 0);
}

}  // namespace
}  // namespace mrp_testing
