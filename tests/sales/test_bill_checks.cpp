// The check of a counter bill before it is saved: each refusal with its box
// and where the cursor goes; no check writes anything.

#include <gtest/gtest.h>

#include "bill_save_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::BillCheck;
using sales::BillFocus;
using sales::BillToSave;

// Passes bills that stand in memory to sales::ValidateBill and looks at what comes back: the ok
// flag, the box that should get the cursor, and the message boxes caught by the recorder. The
// refusal tests start from a bill that passes and spoil one thing in it, in its payment or in the
// check settings, so that the message can be tied to that change. The recorder lives as long as
// the test and is cleared between runs. Only the credit limit test saves a bill, since the party
// needs a balance first.
class BillChecks : public BillSaveTest {
  protected:
    // Queues the OK for a refusal box before the check runs. Tests that expect no box, or that
    // answer Yes, call ValidateBill directly.
    BillCheck check(const BillToSave& b, const sales::BillChecks& checks = {}) {
        boxes.answer(platform::vbOK);
        return sales::ValidateBill(b, checks);
    }
    testing_support::BoxRecorder boxes;
};

TEST_F(BillChecks, EachRuleRefusesWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(BillToSave&, sales::BillChecks&)> spoil;
        QString message;
        BillFocus focus;
    };
    const QList<Case> cases = {
        {"credit without party", [](BillToSave&, sales::BillChecks& c) { c.creditChosen = true; },
         "Please select the party.", BillFocus::Party},
        {"salesman compulsory", [](BillToSave&, sales::BillChecks& c) { c.sManReq = "1"; },
         "Please select salesman.", BillFocus::Salesman},
        {"no number", [](BillToSave& b, sales::BillChecks&) { b.docNo = 0; },
         "Please enter the document number.", BillFocus::DocNo},
        {"line without product",
         [](BillToSave& b, sales::BillChecks&) { b.lines[0].set(sales::colPrdId, ""); },
         "Please select the product", BillFocus::Grid},
        {"line without amount",
         [](BillToSave& b, sales::BillChecks&) { b.lines[0].set(sales::colAmount, "0"); },
         "Amount can not be zero.", BillFocus::Grid},
        {"incentive without salesman",
         [](BillToSave& b, sales::BillChecks&) { b.lines[0].set(sales::colCommAmt, "3"); },
         "Please Select Salesman\rYou have given incentive on some products", BillFocus::Salesman},
        {"only the entry row",
         [](BillToSave& b, sales::BillChecks&) {
             b.lines.clear();
             b.gross = 0;
         },
         "The gross value of voucher is zero.", BillFocus::Grid},
        {"net zero", [](BillToSave& b, sales::BillChecks&) { b.net = 0; }, "The net value is zero.",
         BillFocus::Grid},
    };
    for (const Case& c : cases) {
        // A fresh bill and default settings in each round, so a change made by the case before
        // can't cause the refusal.
        BillToSave b = bill(135, {line(soap, 1, 50)});
        sales::BillChecks checks;
        c.spoil(b, checks);
        boxes.clear();
        const BillCheck result = check(b, checks);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.focus, c.focus) << c.name;
        // One box and no more: the check has to stop at the first broken rule.
        ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
        EXPECT_EQ(boxes.last().prompt, c.message) << c.name;
    }
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
}

TEST_F(BillChecks, AGoodBillPassesWithoutABox) {
    EXPECT_TRUE(sales::ValidateBill(bill(135, {line(soap, 1, 50)}), {}).ok);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A payment mode whose account the company has not defined refuses the
// bill paid that way; a bill paid otherwise is not asked for it.
TEST_F(BillChecks, AMissingReceiptAccountRefusesOnlyTheBillPaidThatWay) {
    const QString masters = CompanyFixture::companyFile("M", newId);
    CompanyFixture::exec(masters, "DELETE FROM ActDef2");
    CompanyFixture::exec(masters, "DELETE FROM ActDef3");
    // The account rows are already gone, yet both documents pass, as neither bill uses a payment
    // mode that needs them.
    for (const int docId : {135, 10}) {
        boxes.clear();
        EXPECT_TRUE(sales::ValidateBill(bill(docId, {line(soap, 1, 50)}), {}).ok) << docId;
        EXPECT_TRUE(boxes.boxes().isEmpty()) << docId;
    }
    const struct {
        double sales::BillPayment::*mode;
        const char* message;
    } cases[] = {
        {&sales::BillPayment::card, "You had not defined your bank of credit card."},
        {&sales::BillPayment::cheque, "You had not defined your bank name for cheque receipts."},
        {&sales::BillPayment::giftVoucher, "You had not defined account for gift voucher."},
    };
    for (const auto& c : cases) {
        BillToSave b = bill(135, {line(soap, 1, 50)});
        // The cash is taken out and 50 put into one other mode. The member pointer picks the
        // field, so the first round sets pay.card to 50.
        b.pay.cash = 0;
        b.pay.*c.mode = 50;
        boxes.clear();
        EXPECT_FALSE(check(b).ok) << c.message;
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
}

// A party without a limit row and a positive balance is above its limit.
TEST_F(BillChecks, TheCreditLimitAsksOrRefuses) {
    ASSERT_TRUE(save(bill(141, {line(soap, 1, 500)})).saved);
    BillToSave b = bill(141, {line(soap, 1, 100)});
    b.docNo = 2;
    sales::BillChecks checks;
    checks.crLimit = 2;
    EXPECT_FALSE(check(b, checks).ok);
    // The prompt names 500, the amount of the bill saved first, and not 600 with the new 100
    // added.
    EXPECT_EQ(boxes.last().prompt,
              "With this credit limit of party will exceed from its limit amount 500.");
    // With 1 the same excess is only a question, and Yes lets the bill pass. check() would queue
    // OK instead.
    checks.crLimit = 1;
    boxes.clear();
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(sales::ValidateBill(b, checks).ok);
    EXPECT_EQ(boxes.last().title, "Question");
}

}  // namespace
