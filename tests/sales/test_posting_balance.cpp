// A counter posting never commits out of balance: a bill put out of balance
// on purpose is refused with its two sums and leaves nothing, and goods
// handed back with a bill settle the party's amount first, so that the bill
// and its return each balance to the paisa.

#include <gtest/gtest.h>

#include "bill_save_fixture.h"
#include "core/posting_balance.h"
#include "platform/msgbox.h"
#include "sales/returns/return_save.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::BillToSave;
using sales::SaveOutcome;

class PostingBalance : public BillSaveTest {
  protected:
    void TearDown() override {
        core::SetBeforePostingCheck({});
        BillSaveTest::TearDown();
    }
    // Goods handed back worth the amount, refunded in cash.
    void handBack(double amount) {
        ASSERT_TRUE(db::exec(db::cnWork,
                             "INSERT INTO SPT (SPId, DocPref, DocNo, DocDate, Grp1Id, Act1Id, "
                             "ReturnAmt, TPTName) VALUES (?, 'R', 1, '2024-06-15', 2, 1, ?, '')",
                             {kScratch, amount}));
        ASSERT_TRUE(db::exec(db::cnWork,
                             "INSERT INTO SPDetT (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, "
                             "RetlCode) VALUES (1, ?, 1, ?, 1, 1, ?, '')",
                             {kScratch, oil, amount}));
    }
    BillToSave withReturn(BillToSave b, double amount) {
        handBack(amount);
        b.rfsId = kScratch;
        b.returnVisited = true;
        b.returnAmt = amount;
        return b;
    }
    qint32 postingOf(qint32 spId) {
        return static_cast<qint32>(
            count(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {spId}));
    }
    testing_support::BoxRecorder boxes;
};

TEST_F(PostingBalance, ABillOutOfBalanceIsRefusedWithItsSumsAndWritesNothing) {
    core::SetBeforePostingCheck([](qint32 file1Id) {
        db::exec(db::cnYear, "UPDATE File2 SET Amt = Amt + 15 WHERE File1Id = ?", {file1Id});
    });
    const SaveOutcome out = save(bill(135, {line(soap, 2, 60)}));
    ASSERT_FALSE(out.saved);
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "Incen"})
        EXPECT_EQ(count(db::cnYear, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0)
            << table;
    EXPECT_TRUE(billWise.calls.isEmpty());
    boxes.answer(platform::vbOK);
    sales::TellSaveFailure(out.failure, 0);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "The bill's accounts do not balance; it is not saved.\r\rDebit: 135.00\rCredit: "
              "120.00");
}

// The bill of 120 on each kind with goods handed back: its lines, and both
// postings balanced.
TEST_F(PostingBalance, GoodsHandedBackSettleThePartyFirstAndBothPostingsBalance) {
    const struct {
        qint16 docId;
        double returned;
        double cash;     // paid in the payment dialog
        double balance;  // left on the party
        QStringList lines;
        QString billWise;
    } cases[] = {
        {135, 15, 105, 0, {"12 1 120.00 1"}, ""},
        {135, 15, 0, 105, {"12 1 15.00 1", "14 1 105.00 %1"}, "new %1 105.00"},
        {141, 15, 0, 120, {"12 1 15.00 1", "14 1 105.00 %1"}, "new %1 105.00"},
        {141, 150, 0, 120, {"12 1 120.00 1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 returned %2").arg(c.docId).arg(c.returned).toStdString());
        BillToSave b = withReturn(bill(c.docId, {line(soap, 2, 60)}), c.returned);
        b.actId = party;
        b.pay.cash = c.cash;
        b.pay.balance = c.balance;
        billWise.calls.clear();
        const SaveOutcome out = save(b);
        ASSERT_TRUE(out.saved);
        QStringList expected;
        for (const QString& l : c.lines) expected << (l.contains('%') ? l.arg(party) : l);
        EXPECT_EQ(postedLines(out.keys.file1Id), expected);
        EXPECT_EQ(imbalance(out.keys.file1Id), 0);
        ASSERT_GT(out.keys.returnSpId, 0);
        EXPECT_EQ(imbalance(postingOf(out.keys.returnSpId)), 0);
        EXPECT_EQ(billWise.calls.join(','),
                  c.billWise.isEmpty() ? QString() : c.billWise.arg(party));
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            db::exec(db::cnYear, QStringLiteral("DELETE FROM %1").arg(table));
    }
}

// The return window's own save goes through the same check.
TEST_F(PostingBalance, AReturnSavedOnItsOwnOutOfBalanceIsRefused) {
    core::SetBeforePostingCheck([](qint32 file1Id) {
        db::exec(db::cnYear, "UPDATE File2 SET Amt = Amt - 0.01 WHERE File1Id = ?", {file1Id});
    });
    sales::returns::OwnReturn own;
    own.bill = bill(142, {line(soap, 1, 150)});
    own.bill.actId = 0;
    own.bill.pay = {};
    own.bill.pay.cash = 150;
    own.payBy = sales::returns::ReturnPayBy::Cash;
    own.party = {QStringLiteral("Walk In"), QStringLiteral("WI"), 9};
    own.partyTagId = 9;
    const SaveOutcome out = sales::returns::SaveReturnDoc(own, billWise);
    ASSERT_FALSE(out.saved);
    EXPECT_TRUE(core::IsPostingRefused(out.failure.error));
    EXPECT_TRUE(out.failure.error.description.endsWith("Debit: 150.00\rCredit: 149.99"));
    for (const char* table : {"SP", "SF1", "File1", "File2"})
        EXPECT_EQ(count(db::cnYear, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0)
            << table;
}

// The return posted with a bill is checked too: the bill goes with it and
// the goods handed back stay for another try.
TEST_F(PostingBalance, AReturnPostedWithItsBillOutOfBalanceRefusesBoth) {
    core::SetBeforePostingCheck([](qint32 file1Id) {
        db::exec(db::cnYear,
                 "UPDATE File2 SET Amt = Amt + 1 WHERE File1Id = ? AND (SELECT DocId FROM File1 "
                 "WHERE File1Id = ?) = '142'",
                 {file1Id, file1Id});
    });
    BillToSave b = withReturn(bill(135, {line(soap, 2, 60)}), 15);
    b.pay.cash = 105;
    const SaveOutcome out = save(b);
    ASSERT_FALSE(out.saved);
    EXPECT_TRUE(core::IsPostingRefused(out.failure.error));
    for (const char* table : {"SP", "SF1", "File1", "File2"})
        EXPECT_EQ(count(db::cnYear, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0)
            << table;
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPT"), 1);
}

}  // namespace
