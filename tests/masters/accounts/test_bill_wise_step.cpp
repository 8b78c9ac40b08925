// The bill-wise step of a save, as the trade invoice (its own side debit)
// and the purchase (credit) run it inside their year transaction.

#include <gtest/gtest.h>

#include "bill_wise_fixture.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/bill_wise_step.h"

namespace {

using namespace bill_wise_testing;
using account_masters::BillWiseStep;
using account_masters::FrmBilAdjDoc;

// One kind of document: its type, prefix and its own side on the party.
struct Kind {
    // Used as the suffix of the test names, so it must be unique and hold only characters
    // googletest accepts there.
    const char* name;
    qint16 docId;
    const char* pref;
    const char* side;   // the document's own side
    const char* other;  // the side of the items it settles
};

class BillWiseStepTest : public BillWiseTest, public ::testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        BillWiseTest::SetUp();
        core::ctx().intLocId = kLoc;
        // Stands in for the user: counts each time the dialog is shown and presses its save button
        // at once, so the step can go on without anyone at the screen.
        FrmBilAdjDoc::setResponder([this](FrmBilAdjDoc& d) {
            ++shown;
            d.CmdSaveClose->click();
        });
    }
    void TearDown() override {
        // The responder captured this fixture, so it is cleared before the fixture goes away.
        FrmBilAdjDoc::setResponder({});
        FrmBilAdjDoc::Unload();
        BillWiseTest::TearDown();
    }
    qint32 party() const { return GetParam().docId == kSale ? customer : supplier; }
    // Starts from the sale of the fixture and replaces the party, type, prefix and both sides with
    // those of the kind under test. earlier is the party saved before, left at 0 for a new
    // document.
    BillWiseStep step(qint32 actId, double amt, bool newDoc, qint32 earlier = 0) {
        BillWiseStep s;
        s.doc = sale(1, amt);
        s.doc.VXActId = actId;
        s.doc.VXDocId = GetParam().docId;
        s.doc.VXDocPref = GetParam().pref;
        s.doc.SvActEff = GetParam().side;
        s.doc.VXActEff = GetParam().other;
        s.newDoc = newDoc;
        s.earlierPartyId = earlier;
        return s;
    }
    // The step inside the save's transaction, committed when it succeeded.
    db::Result run(const BillWiseStep& s) {
        db::Transaction year(db::cnYear);
        // Leaving here without a commit lets the transaction's destructor roll the year back.
        if (db::Result r = account_masters::SaveBillWiseStep(s); !r) return r;
        return year.commit();
    }
    int shown = 0;
};

TEST_P(BillWiseStepTest, NewDocumentShowsTheDialogAndKeepsItsItem) {
    ASSERT_TRUE(Succeeded(run(step(party(), 700, true))));
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(ownItemAmt(GetParam().docId, GetParam().pref, 1).toDouble(), 700);
}

TEST_P(BillWiseStepTest, CashAccountTakesNoStep) {
    // Account 1 is the cash account. Both a new and an edited document must pass through without
    // the dialog and without a record.
    ASSERT_TRUE(Succeeded(run(step(1, 700, true))));
    ASSERT_TRUE(Succeeded(run(step(1, 500, false, 1))));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(count("AgA1"), 0);
}

TEST_P(BillWiseStepTest, AnotherPartyLosesTheEarlierPartysRecordsFirst) {
    ASSERT_TRUE(Succeeded(run(step(party(), 700, true))));
    const qint32 other = companies.addAccount(newId, "Nisha Textiles", 4);
    ASSERT_TRUE(Succeeded(run(step(other, 700, false, party()))));
    // The document keeps its number, so the earlier party's item would remain beside the new one
    // if it were not removed.
    EXPECT_EQ(count("AgA1", "ActId = ?", {party()}), 0);
    EXPECT_EQ(count("AgA1", "ActId = ?", {other}), 1);
}

TEST_P(BillWiseStepTest, NetBelowWhatOthersAdjustedIsCutWithoutTheDialog) {
    const qint64 own = addItem(GetParam().docId, GetParam().pref, 1, QDate(2024, 6, 1), party(),
                               GetParam().side, 800);
    addAdj(own, kReceipt, "R", 11, QDate(2024, 6, 11), party(), GetParam().other, 500);
    addAdj(own, kReceipt, "R", 12, QDate(2024, 6, 12), party(), GetParam().other, 200);
    // Others took 500 + 200 = 700, more than the new 600. The first adjustment fits and the second
    // is cut to 100, so nothing stays pending.
    ASSERT_TRUE(Succeeded(run(step(party(), 600, false, party()))));
    EXPECT_EQ(shown, 0);
    EXPECT_DOUBLE_EQ(itemAmt(own).toDouble(), 600);
    EXPECT_DOUBLE_EQ(pending(own), 0);
}

TEST_P(BillWiseStepTest, ARolledBackSaveKeepsNoRecord) {
    {
        // The transaction ends uncommitted with this block, so the checks have to stand after it.
        db::Transaction year(db::cnYear);
        ASSERT_TRUE(Succeeded(account_masters::SaveBillWiseStep(step(party(), 700, true))));
    }
    EXPECT_EQ(count("AgA1"), 0);
    // The dialog must not stay loaded after the step, even though its records were rolled back.
    EXPECT_FALSE(FrmBilAdjDoc::IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Sides, BillWiseStepTest,
                         ::testing::Values(Kind{"TradeInvoice", kSale, "S", "1", "2"},
                                           Kind{"Purchase", kPurchase, "P", "2", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
