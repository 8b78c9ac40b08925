// The checks of an MRP bill before its save: each rule breaks a bill that
// passes all the others, and only the first failure is given.

#include <functional>

#include "mrp_fixture.h"
#include "sales/variants/mrp/mrp_checks.h"
#include "support/year_fixture.h"

namespace mrp_testing {
namespace {

using mrp::MrpFocus;

// Builds a bill and a set of figures that agree with each other, lets a test change one or two
// things, and passes both to CheckMrpBill to see which rule answers. Every call starts from fresh
// copies, so one broken rule does not carry over into the next check. The payment accounts are
// stored data rather than part of the bill: the test runs its first checks without them, and sets
// them up before the rules that come after the bank rule can be reached.
class MrpChecks : public MrpTest {
  protected:
    // A walk-in bill of one line of 500, paid by card 200 and cash 300.
    static mrp::MrpBill goodBill() {
        mrp::MrpBill b;
        b.header.cntId = 9;
        b.header.docNo = 1;
        b.header.date = QDate(2024, 6, 15);
        mrp::MrpLine line;
        line.prdId = 1;
        line.qty = 1;
        line.price = line.amount = line.total = 500;
        // The blank second line must not count as a faulty product line, or the good bill would
        // never pass.
        b.lines = {line, mrp::MrpLine{}};
        b.payment.card = 200;
        b.payment.cash = 300;
        // Tender equals the cash part, so there is neither change nor balance; a test that alters
        // the cash has to alter this too.
        b.payment.tender = 300;
        return b;
    }
    static mrp::MrpSaveFigures goodFigures() {
        mrp::MrpSaveFigures f;
        // The check takes these totals as given, so they must agree with the bill's payments: 200
        // + 300 = 500.
        f.gross = f.net = f.netPayable = 500;
        return f;
    }
    mrp::MrpRefusal check(const std::function<void(mrp::MrpBill&, mrp::MrpSaveFigures&)>& change) {
        mrp::MrpBill b = goodBill();
        mrp::MrpSaveFigures f = goodFigures();
        change(b, f);
        return mrp::CheckMrpBill(b, f, newId);
    }
};

TEST_F(MrpChecks, EachRuleInOrderAndAGoodBillPasses) {
    // No accounts yet: the party still comes first.
    mrp::MrpRefusal r = check([](auto& b, auto&) { b.header.cntId = 0; });
    EXPECT_EQ(r.text, "Please select the party.");
    EXPECT_EQ(r.title, "Validation message");
    // With the party back in place the missing bank accounts come to light, which shows the order
    // of the two rules.
    r = check([](auto&, auto&) {});
    EXPECT_EQ(r.text, "Please define the Bank\nBank account for Credit Card not defined.");
    EXPECT_EQ(r.title, "Validation Message");

    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    EXPECT_FALSE(check([](auto&, auto&) {}).refused());
    // A bill dated before the banks apply.
    r = check([](auto& b, auto&) { b.header.date = QDate(2024, 3, 31); });
    EXPECT_TRUE(r.text.startsWith("Please define the Bank\n"));

    struct Case {
        std::function<void(mrp::MrpBill&, mrp::MrpSaveFigures&)> change;
        const char* text;
        MrpFocus focus;
        bool hidesPanel;
    };
    // Rows follow the order of the rules, and some break more than one. The cheque of 10 also
    // brings the payments to 510 against 500, yet the missing bank is reported first. Each failure
    // that sends the focus to the grid also hides the payment panel; those about the document
    // number or a payment field do not.
    const QList<Case> cases = {
        {[](auto& b, auto&) { b.header.docNo = 0; }, "Please enter the document number.",
         MrpFocus::DocNo, false},
        {[](auto& b, auto&) { b.lines = {mrp::MrpLine{}}; }, "Please select at least one product.",
         MrpFocus::Grid, true},
        {[](auto& b, auto&) { b.lines[0].total = 0; }, "Total Amount can not be zero.",
         MrpFocus::Grid, true},
        {[](auto& b, auto&) { b.lines[0].price = 3.99; },
         "Price of product should not be less than 4.", MrpFocus::Grid, true},
        {[](auto&, auto& f) { f.gross = 0; }, "The gross value of voucher is zero.", MrpFocus::Grid,
         true},
        {[](auto&, auto& f) { f.net = 0; }, "The net value is zero.", MrpFocus::Grid, true},
        {[](auto& b, auto&) { b.payment.cheque = 10, b.payment.chequeNo = "123"; },
         "Enter Cheque No & Bank Name.", MrpFocus::ChequeNo, false},
        {[](auto& b, auto&) { b.payment.card = 600, b.payment.cash = 0, b.payment.tender = 0; },
         "Total paid should be equal to Net Pay.", MrpFocus::Card, false},
        {[](auto&, auto& f) { f.change = 10, f.returned = 11; },
         "Amount returned can not be more than Change.", MrpFocus::AmtRet, false},
        {[](auto& b, auto&) { b.payment.tender = 250; },
         "Tender amount can not be less than Cash Amount.", MrpFocus::Tender, false},
        {[](auto&, auto& f) { f.balance = 20; }, "Balance amount not allowd.", MrpFocus::Card,
         false},
        {[](auto&, auto& f) { f.change = 10, f.returned = 5; }, "Please return total change.",
         MrpFocus::AmtRet, false},
    };
    for (const Case& c : cases) {
        r = check(c.change);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.focus, c.focus) << c.text;
        EXPECT_EQ(r.hidesPanel, c.hidesPanel) << c.text;
    }
    // The title is checked apart because the cases above compare only text, focus and panel.
    EXPECT_EQ(check([](auto& b, auto&) { b.lines[0].price = 3; }).title, "Price is less than 4");

    // Carrying: a balance and change kept back are allowed.
    EXPECT_FALSE(check([](auto&, auto& f) {
                     // The same balance of 20, and the same 5 returned out of 10, were refused
                     // above with the carry mode at its default.
                     f.carryMode = 1, f.balance = 20, f.change = 10, f.returned = 5;
                 }).refused());
    // A cheque with its bank and number passes.
    EXPECT_FALSE(check([](auto& b, auto&) {
                     // The cash drops by the 100 of the cheque, 200 + 100 + 200 = 500, and the
                     // tender drops with it so that no change arises.
                     b.payment.cheque = 100, b.payment.cash = 200, b.payment.tender = 200;
                     b.payment.chequeNo = "123", b.payment.bankActId = 5;
                 }).refused());
}

}  // namespace
}  // namespace mrp_testing
