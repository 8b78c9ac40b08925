// The bill-wise outstanding of one party: its pending items with their
// interest and its adjusted items, on the accounts fixture with Mohan's
// bill-wise record, and the rows as the work table keeps them.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "accounts/registers/bill_wise_rows.h"
#include "core/report_runs.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "tests/accounts/registers/bill_wise_fixture.h"

namespace {

namespace db = platform::db;
using accounts::registers::BillKinds;
using accounts::registers::BillWiseRequest;
using accounts::registers::BillWiseRow;
using testing_support::AccountsFixture;

// Checks the two listings of one party, the items still pending and the adjustments made against
// items, and then how rows are stored. request() gives the plain case for Mohan, a test changes
// what it needs, and pending() or adjusted() builds the rows and checks that the database work
// succeeded. The starting point is an invoice of 6000 with a receipt of 4000 against it, and the
// tests add items and adjustments to that. An empty listing raises a message box, so its answer is
// queued beforehand.
class BillWiseRows : public bill_wise_test::BillWiseTest {
  protected:
    BillWiseRequest request(const QDate& asOn = {2025, 3, 31}) const {
        BillWiseRequest r;
        r.actId = AccountsFixture::kMohan;
        r.asOn = asOn;
        r.newId = company.newId;
        r.oldId = company.oldId;
        r.locId = core::ctx().intLocId;
        // Today is two days after the as-on date, so a check can tell which of the two a field was
        // filled from.
        r.today = QDate(2025, 4, 2);
        return r;
    }
    // The return value tells whether rows were found and the result whether the queries worked.
    // Finding nothing is false with a good result, so the two are checked apart.
    QVector<BillWiseRow> pending(const BillWiseRequest& r, bool expectFound = true) {
        QVector<BillWiseRow> rows;
        db::Result result;
        EXPECT_EQ(accounts::registers::BuildPendingRows(r, &rows, &result), expectFound);
        EXPECT_TRUE(result) << result.error().description.toStdString();
        return rows;
    }
    QVector<BillWiseRow> adjusted(const BillWiseRequest& r) {
        QVector<BillWiseRow> rows;
        db::Result result;
        accounts::registers::BuildAdjustedRows(r, &rows, &result);
        EXPECT_TRUE(result) << result.error().description.toStdString();
        return rows;
    }
    testing_support::BoxRecorder boxes;
};

TEST_F(BillWiseRows, MohansInvoiceIsPendingForWhatTheReceiptLeft) {
    const QVector<BillWiseRow> rows = pending(request());
    ASSERT_EQ(rows.size(), 1);
    const BillWiseRow& r = rows[0];
    EXPECT_EQ(r.docAmt, 6000);
    EXPECT_EQ(r.balAmt, 2000);
    EXPECT_EQ(r.docType, "SALE");
    EXPECT_EQ(r.docPref, "CI");
    EXPECT_EQ(r.docNo, 1);
    EXPECT_EQ(r.docDate, QDate(2024, 6, 20));
    EXPECT_EQ(r.dueDate, QDate(2024, 7, 20));
    EXPECT_EQ(r.curDate, QDate(2025, 3, 31));
    // A pending row has no adjusting document: its number is 0 and its date is the request's
    // today, 2 April 2025, not the as-on date.
    EXPECT_EQ(r.docNoA, 0);
    EXPECT_EQ(r.docDateA, QDate(2025, 4, 2));
    EXPECT_EQ(r.interest.toDouble(), 0);  // not asked for
}

TEST_F(BillWiseRows, InterestRunsFromTheDueDateOnlyWhenAskedFor) {
    BillWiseRequest r = request();
    r.rate = 18;
    // A rate alone does nothing; interest needs withInterest as well.
    EXPECT_EQ(pending(r)[0].interest.toDouble(), 0);  // a rate typed, not ticked
    r.withInterest = true;
    // 254 days from 20-07-2024 to 31-03-2025 on 2000 at 18 a year.
    EXPECT_NEAR(pending(r)[0].interest.toDouble(), 2000 * 0.18 * 254 / 365, 1e-9);
    EXPECT_NEAR(pending(r)[0].interest.toDouble(), 250.5205479, 1e-7);
}

// On 10 July neither the receipt of the 15th nor the due date of the 20th has come. The balance is
// the full 6000, and the days before the due date give an interest of 0, not a negative one.
TEST_F(BillWiseRows, OnADateBeforeTheReceiptAndTheDueDateTheWholeBillIsPendingWithoutInterest) {
    BillWiseRequest r = request({2024, 7, 10});
    r.withInterest = true;
    r.rate = 18;
    const QVector<BillWiseRow> rows = pending(r);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].balAmt, 6000);
    EXPECT_EQ(rows[0].interest.toDouble(), 0);
}

// Side "2" makes the amounts of the receipt negative. Both vouchers follow the invoice, and the
// receipt bears no interest even with a rate of 18 asked for.
TEST_F(BillWiseRows, ReceiptsAndPaymentsShowTheirShortNamesOnTheCreditSide) {
    addItem({67, "RV", 2, {2024, 8, 1}, {2024, 8, 1}, AccountsFixture::kMohan, "2", 500});
    addItem({68, "PV", 3, {2024, 8, 2}, {2024, 8, 2}, AccountsFixture::kMohan, "1", 300});
    BillWiseRequest r = request();
    r.withInterest = true;
    r.rate = 18;
    const QVector<BillWiseRow> rows = pending(r);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].docType, "Rcpt");
    EXPECT_EQ(rows[1].docAmt, -500);
    EXPECT_EQ(rows[1].balAmt, -500);
    EXPECT_EQ(rows[1].interest.toDouble(), 0);  // vouchers carry none
    EXPECT_EQ(rows[2].docType, "Paynt");
}

// 4000 + 2000 settles the 6000. Each adjustment has its own row, but the balance in both is what
// is left after all of them, 0, and not a running figure of 2000 and then 0.
TEST_F(BillWiseRows, AFullyAdjustedItemIsNotPendingAndShowsEachAdjustmentWithNothingLeft) {
    addAdjustment(invoiceItem,
                  {67, "RV", 5, {2024, 9, 1}, {2024, 9, 1}, AccountsFixture::kMohan, "2", 2000},
                  2000);
    EXPECT_TRUE(pending(request()).isEmpty());
    const QVector<BillWiseRow> rows = adjusted(request());
    ASSERT_EQ(rows.size(), 2);
    for (const BillWiseRow& row : rows) {
        EXPECT_EQ(row.agId, invoiceItem);
        EXPECT_EQ(row.docAmt, 6000);
        EXPECT_EQ(row.balAmt, 0);
        EXPECT_EQ(row.docTypeA, "RVWP");
    }
    EXPECT_EQ(rows[0].adjAmt, 4000);
    EXPECT_EQ(rows[1].adjAmt, 2000);
    EXPECT_EQ(rows[1].docNoA, 5);
}

TEST_F(BillWiseRows, TheAdjustedKindListsTheReceiptAgainstTheInvoice) {
    const QVector<BillWiseRow> rows = adjusted(request());
    ASSERT_EQ(rows.size(), 1);
    const BillWiseRow& r = rows[0];
    EXPECT_EQ(r.agId, invoiceItem);
    EXPECT_EQ(r.docType, "SALE");
    EXPECT_EQ(r.docAmt, 6000);
    EXPECT_EQ(r.balAmt, 2000);
    EXPECT_EQ(r.docPrefA, "RV");
    EXPECT_EQ(r.docNoA, 1);
    EXPECT_EQ(r.docDateA, QDate(2024, 7, 15));
    EXPECT_EQ(r.docTypeA, "RVWP");
    EXPECT_EQ(r.adjAmt, 4000);
    // Before the receipt there was no adjustment yet.
    boxes.answer(platform::vbOK);
    // As on 10 July the receipt is left out. The pending listing would still show the invoice on
    // that day, but this one has nothing to show and says so.
    EXPECT_TRUE(adjusted(request({2024, 7, 10})).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "There is no any document.");
}

// 6000 - 4000 - 2500 = -500: the item is not dropped or held at zero but changes its sign.
TEST_F(BillWiseRows, AnItemAdjustedBeyondItsAmountIsPendingOnTheOtherSide) {
    addAdjustment(invoiceItem,
                  {67, "RV", 6, {2024, 9, 1}, {2024, 9, 1}, AccountsFixture::kMohan, "2", 2500},
                  2500);
    const QVector<BillWiseRow> rows = pending(request());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].balAmt, -500);
}

TEST_F(BillWiseRows, ItemsAfterTheDateAreLeftOutAndTheKindsFilter) {
    addItem({134, "PU", 4, {2024, 12, 1}, {2024, 12, 31}, AccountsFixture::kMohan, "2", 800});
    // The purchase is dated 1 December, one day after this as-on date, so only the invoice is
    // found.
    EXPECT_EQ(pending(request({2024, 11, 30})).size(), 1);
    BillWiseRequest r = request();
    r.kinds = BillKinds::Sales;
    ASSERT_EQ(pending(r).size(), 1);
    r.kinds = BillKinds::Purchase;
    r.withInterest = true;
    r.rate = 18;
    const QVector<BillWiseRow> purchases = pending(r);
    ASSERT_EQ(purchases.size(), 1);
    EXPECT_EQ(purchases[0].balAmt, -800);
    // A purchase bill on the credit side carries a positive interest.
    EXPECT_NEAR(purchases[0].interest.toDouble(), 800 * 0.18 * 90 / 365, 1e-9);
}

// The kind filter can leave nothing though the party has a pending item. That counts as not found,
// with the same message as for a party without items.
TEST_F(BillWiseRows, PurchaseBillsOnlyForAnAccountOfSalesBillsFindNothing) {
    BillWiseRequest r = request();
    r.kinds = BillKinds::Purchase;
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(pending(r, false).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "There is no any document pending.");
    EXPECT_EQ(boxes.last().title, "Informative message");
}

TEST_F(BillWiseRows, ADocumentThatAdjustedOthersForMoreShowsThatAmount) {
    // A receipt of 3000 of which 1000 settled an older bill: its item keeps 2000.
    const qint32 older =
        addItem({141, "CI", 9, {2024, 5, 1}, {2024, 5, 31}, AccountsFixture::kMohan, "1", 1000});
    const bill_wise_test::Item receipt{
        67, "RV", 7, {2024, 8, 1}, {2024, 8, 1}, AccountsFixture::kMohan, "2", 3000};
    addAdjustment(older, receipt, 1000);
    // The item is stored with the 2000 still open, while the adjustment holds the full document of
    // 3000. The listing must put them together again: 2000 + 1000 = 3000 as document amount, and
    // 2000 as balance.
    bill_wise_test::Item own = receipt;
    own.docAmt = 2000;
    addItem(own);
    const QVector<BillWiseRow> rows = pending(request());
    // The older bill is fully settled and gone, so the rows are Mohan's invoice and the receipt.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].docAmt, -3000);
    EXPECT_EQ(rows[1].balAmt, -2000);
}

// Without the tick even an empty rate passes. With it the rate must come to more than nothing:
// "12.5%" passes in spite of the sign after the number, while "0", an empty text and "abc" are
// refused.
TEST_F(BillWiseRows, TheRateCheckAsksForARateOnlyWhenInterestIsTicked) {
    const struct {
        bool ticked;
        const char* rate;
        bool passes;
    } cases[] = {{false, "", true}, {true, "18", true},    {true, "0", false},
                 {true, "", false}, {true, "12.5%", true}, {true, "abc", false}};
    for (const auto& c : cases) {
        // Clearing the recorder lets the count stand for one case alone. The message checked after
        // the loop is that of the last case, which therefore has to be one that fails.
        boxes.clear();
        if (!c.passes) boxes.answer(platform::vbOK);
        EXPECT_EQ(accounts::registers::CheckIntRate(c.ticked, c.rate), c.passes) << c.rate;
        EXPECT_EQ(boxes.boxes().size(), c.passes ? 0 : 1) << c.rate;
    }
    EXPECT_EQ(boxes.last().prompt,
              "You have asked to calculate interest but you have not given rate interest.");
    EXPECT_EQ(boxes.last().title, "Help message");
}

TEST_F(BillWiseRows, ARunKeepsItsRowsInTheWorkTable) {
    BillWiseRequest r = request();
    r.withInterest = true;
    r.rate = 18;
    const QVector<BillWiseRow> rows = pending(r);
    // ReplaceRun hands the number of the new run to the function that writes the rows and returns
    // it. The 0 is passed where no earlier run is to be replaced, and the test takes a number
    // above 0 as success.
    const qint32 run = core::ReplaceRun(
        db::cnWork, accounts::registers::kTmpBWTable, 0,
        [&](qint32 id) { return accounts::registers::WriteBillWiseRows(db::cnWork, id, rows); });
    ASSERT_GT(run, 0);
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select DocAmt, BalAmt, DocType, CurDate, DocNoA, Interest, ext "
                           "from TmpBW where TmpBWId = ?",
                           {run}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 6000);
    EXPECT_EQ(q.value(1).toDouble(), 2000);
    EXPECT_EQ(q.value(2).toString(), "SALE");
    // Only the first ten characters are compared, so a time after the date would not matter.
    EXPECT_EQ(q.value(3).toString().left(10), "2025-03-31");
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_NEAR(q.value(5).toDouble(), 250.5205479, 1e-7);
    EXPECT_EQ(q.value(6).toString(), "");
    // One pending row went in, so a second one under this run number would mean that rows were
    // written twice.
    EXPECT_FALSE(q.next());
}

}  // namespace
