// A saved trade invoice in the ledger of an account it posts to twice: the
// lines' role codes are not cheques, while a payment's cheque still shows.

#include <gtest/gtest.h>

#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"
#include "platform/vb_format.h"
#include "trade_save_fixture.h"

namespace {

using namespace trade_testing;
using accounts::ledgers::LedgerRow;

// Saves an invoice and adds a payment by hand, both on one account, then builds that account's
// ledger and reads its rows back. The rows are told apart by the File1 id of their document.
class TradeInLedger : public TradeSaveTest {
  protected:
    // A payment from the bank to the account by cheque 123456.
    void payByCheque(qint32 actId) {
        const QString date = platform::vb::StoredDate(QDate(2024, 6, 20));
        // The cheque number is stored on the payment's head alone. The account's own line below
        // has an empty ChqNo, so its ledger row must get the number from the head. Id 900 is how
        // the test recognises that row later.
        ASSERT_TRUE(testing_support::Succeeded(db::exec(
            db::cnYear,
            "Insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, OldId, SttsId, DocDate, "
            "GrpId, ActId, ActEffect, DocAmt, DocRmk, ChqNo, DrawnBank) values (900, '68', '', "
            "5, ?, ?, '1', ?, 8, 1, '2', 50, '', '123456', 0)",
            {newId, oldId, date})));
        ASSERT_TRUE(testing_support::Succeeded(
            db::exec(db::cnYear,
                     "Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, ChqNo, "
                     "DrawnBank, DocRmk) values (900, 900, 8, ?, '1', 50, '', 0, '')",
                     {actId})));
    }

    QVector<LedgerRow> ledgerOf(qint32 actId) {
        accounts::ledgers::LedgerRequest r;
        r.actId = actId;
        r.fromDate = QDate(2024, 4, 1);
        r.toDate = QDate(2025, 3, 31);
        r.newId = newId;
        r.oldId = oldId;
        accounts::ledgers::LedgerBuilder builder;
        db::Result result;
        const qint32 runId = builder.build(r, 0, {}, &result);
        // EXPECT is used because googletest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(testing_support::Succeeded(result));
        return accounts::ledgers::ReadLedgerRun(db::cnWork, runId, nullptr,
                                                accounts::ledgers::kActLedg);
    }
};

TEST_F(TradeInLedger, RoleCodesShowNoChequeWhileAPaymentsChequeStays) {
    // Set before the accounts are defined, so that both deductions post to discAct.
    lessAct = discAct;  // discount and rebate booked to one account
    defineAccounts(7);
    TradeDocument doc = twoLines(TradeKind::Invoice);
    setFooter(doc, 10.30, 14.50, 6.00, 2.00, 0.50);
    const TradeSaveOutcome out = save(requestOf(doc));
    ASSERT_GT(out.links.file1Id, 0);
    // The case depends on two lines on this account; with fewer, the row checks would prove
    // nothing about repeated posting.
    ASSERT_EQ(yearCount("Select count(*) from File2 where File1Id = ? And ActId = ?",
                        {out.links.file1Id, discAct}),
              2);
    payByCheque(discAct);

    // The rows are counted because a ledger without them would skip the checks in the loop and
    // still pass.
    int invoiceRows = 0, chequeRows = 0;
    for (const LedgerRow& row : ledgerOf(discAct)) {
        if (row.trnId == out.links.file1Id) {
            ++invoiceRows;
            EXPECT_EQ(row.chNo, "") << row.particulars.toStdString();
        } else if (row.trnId == 900) {
            ++chequeRows;
            EXPECT_EQ(row.chNo, "123456");
        }
    }
    EXPECT_EQ(invoiceRows, 3);  // the head and its two lines
    EXPECT_EQ(chequeRows, 1);
}

}  // namespace
