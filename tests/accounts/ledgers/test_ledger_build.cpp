// The ledger build: the opening row, the postings in date order with their
// running balance, the rows of a voucher of several lines, the interest and
// the contra-account filter, on the accounts fixture company.

#include <gtest/gtest.h>

#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"
#include "core/context.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

namespace db = platform::db;
using accounts::ledgers::LedgerBuilder;
using accounts::ledgers::LedgerRequest;
using accounts::ledgers::LedgerRow;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;

// Builds ledgers for accounts of the fixture company and compares the returned rows field by
// field. The tests start from a plain year of Cash, then add interest, a voucher of three lines, a
// contra-account filter and an empty period. Each takes a year-long request, changes what it needs
// and passes it to the inherited build, which also leaves the run's id behind. One builder serves
// all builds of a test, so its voucher count carries over from one run to the next.
class LedgerBuild : public ledger_test_support::LedgerBuildTest {
  protected:
    LedgerRequest request(qint32 actId) const {
        return ledger_test_support::YearRequest(company, actId);
    }
    // A receipt into Cash from three customers, with a remark and a cheque on
    // its first line.
    qint32 addThreeLineReceipt() {
        const qint32 asha = AccountsFixture::kAsha, bharat = AccountsFixture::kBharat;
        AccountsPosting receipt;
        receipt.docId = 67;
        receipt.date = QDate(2024, 9, 1);
        receipt.docNo = 2;
        receipt.actId = AccountsFixture::kCash;
        receipt.effect = "1";
        receipt.amount = 6000;
        receipt.remark = "From partners";
        // The last two values of a line are its cheque number and the account of the cheque's
        // bank. Bharat's line has a narration and a number too, to show that these do not appear
        // on a later line.
        receipt.lines = {{asha, "2", 3000, "first share", "123456", AccountsFixture::kCash},
                         {bharat, "2", 2000, "second", "999", 0},
                         {AccountsFixture::kMohan, "2", 1000, {}, {}, 0}};
        return company.addPosting(receipt);
    }
};

TEST_F(LedgerBuild, CashOverTheYearHasItsOpeningRowAndSixPostingsWithTheirBalances) {
    const QVector<LedgerRow> rows = build(request(AccountsFixture::kCash));
    ASSERT_EQ(rows.size(), 7);
    const LedgerRow& opening = rows[0];
    EXPECT_EQ(opening.particulars, "Opening Balance");
    EXPECT_EQ(opening.docInd, "0");
    EXPECT_EQ(opening.drAmt, 50000);
    // The opening row shows its amount on the debit side and leaves the balance column at 0. The
    // running balance still starts from that amount, so the first posting gives 50000 - 500 =
    // 49500.
    EXPECT_EQ(opening.balAmt, 0);
    EXPECT_EQ(opening.docDate, AccountsFixture::kYearStart);
    EXPECT_EQ(opening.mdlId, 0);

    const struct {
        const char* particulars;
        double dr, cr, balance;
        qint32 trnId;
        qint16 docId;
    } expected[] = {
        {"Freight Inward", 0, 500, 49500, company.freightPayment, 68},
        {"Sales Account", 9000, 0, 58500, company.cashBillPosting, 135},
        {"Rent", 0, 1500, 57000, company.rentPayment, 68},
        {"Mohan", 4000, 0, 61000, company.mohanReceipt, 67},
        {"Ravi Traders", 0, 7000, 54000, company.raviPayment, 68},
        {"Sales Returns", 0, 1000, 53000, company.returnsPayment, 68},
    };
    for (int i = 0; i < 6; ++i) {
        const LedgerRow& row = rows[i + 1];
        SCOPED_TRACE(expected[i].particulars);
        // The opening row takes number 1, so the first posting is number 2.
        EXPECT_EQ(row.srNo, i + 2);
        EXPECT_EQ(row.particulars, expected[i].particulars);
        EXPECT_EQ(row.drAmt, expected[i].dr);
        EXPECT_EQ(row.crAmt, expected[i].cr);
        EXPECT_EQ(row.balAmt, expected[i].balance);
        EXPECT_EQ(row.trnId, expected[i].trnId);
        EXPECT_EQ(row.docId, expected[i].docId);
        // Postings carry module 14 and the opening row 0, which tells the two kinds of row apart.
        EXPECT_EQ(row.mdlId, 14);
        EXPECT_EQ(row.docInd, " ");
        EXPECT_EQ(row.interest, 0);
    }
    EXPECT_EQ(rows[2].docType, "SALE");
}

TEST_F(LedgerBuild, MohanWithInterestCarriesItUnroundedAndTheOpeningRowCountsAsADebit) {
    LedgerRequest r = request(AccountsFixture::kMohan);
    r.withInterest = true;
    r.interestRate = 18;
    const QVector<LedgerRow> rows = build(r);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].drAmt, 0);
    EXPECT_EQ(rows[0].crAmt, 0);
    EXPECT_EQ(rows[0].interest, 0);
    // The debit of 6000 runs 284 days to the year end: 18 * 6000 / 100 / 365 * 284 = 840.33. The
    // receipt of 4000 on 15-07 runs 259 days and, being a credit, gives -510.90.
    EXPECT_NEAR(rows[1].interest, 840.3287671232877, 1e-9);
    EXPECT_NEAR(rows[2].interest, -510.9041095890411, 1e-9);
    EXPECT_EQ(rows[2].balAmt, 2000);
    // Passing false marks a credit, so the result is negative: 12 * 1500 / 100 / 365 * 30 days =
    // 14.79.
    EXPECT_NEAR(
        accounts::ledgers::RowInterest(12, 1500, false, QDate(2024, 5, 1), QDate(2024, 5, 31)),
        -14.794520547945206, 1e-12);
}

TEST_F(LedgerBuild, AVoucherOfSeveralLinesIsAHeadAndItsLinesInTheHeaderAccountsLedger) {
    const qint32 receipt = addThreeLineReceipt();
    LedgerRequest r = request(AccountsFixture::kCash);
    r.fromDate = QDate(2024, 9, 1);
    QVector<LedgerRow> rows = build(r);
    ASSERT_EQ(rows.size(), 5);
    // The year's six earlier postings are folded into the opening row, which therefore shows 53000
    // and not 50000.
    EXPECT_EQ(rows[0].drAmt, 53000);
    const LedgerRow& head = rows[1];
    EXPECT_EQ(head.particulars, "(As per following detail)");
    // Here the head holds the voucher's full amount, unlike in the group-wise ledger, where the
    // lines hold it.
    EXPECT_EQ(head.drAmt, 6000);
    EXPECT_EQ(head.balAmt, 59000);
    EXPECT_EQ(head.narration, "From partners");
    EXPECT_EQ(head.docGroup, 1);
    const struct {
        const char* particulars;
        double share;
        const char* docInd;
        const char* narration;
        const char* chNo;
        const char* chBank;
    } lines[] = {{"Asha", 3000, " ", "first share", "123456", "Cash"},
                 {"Bharat", 2000, "1", "", "", ""},
                 {"Mohan", 1000, "1", "", "", ""}};
    for (int i = 0; i < 3; ++i) {
        const LedgerRow& row = rows[i + 2];
        SCOPED_TRACE(lines[i].particulars);
        EXPECT_EQ(row.particulars, lines[i].particulars);
        // A line's share goes into the inner column and the debit and credit columns stay 0, so
        // adding up those columns counts the voucher once, through its head.
        EXPECT_EQ(row.innerCol, lines[i].share);
        EXPECT_EQ(row.drAmt, 0);
        EXPECT_EQ(row.crAmt, 0);
        EXPECT_EQ(row.balAmt, 0);
        EXPECT_FALSE(row.docDate.isValid());
        EXPECT_EQ(row.docInd, lines[i].docInd);
        // The first line keeps its narration and cheque details; the later ones come out empty
        // even where the posting has them, as Bharat's does.
        EXPECT_EQ(row.narration, lines[i].narration);
        EXPECT_EQ(row.chNo, lines[i].chNo);
        EXPECT_EQ(row.chBank, lines[i].chBank);
        EXPECT_EQ(row.trnId, receipt);
        EXPECT_EQ(row.docGroup, 1);
    }

    // The next run counts vouchers on; a line account's ledger shows the
    // voucher as one row with the line's amount and the header's remark.
    rows = build(r);
    // The same builder is used again and does not restart its voucher count, so the one voucher
    // now has group 2.
    EXPECT_EQ(rows[1].docGroup, 2);
    rows = build(request(AccountsFixture::kBharat));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].crAmt, 20000);
    EXPECT_EQ(rows[1].particulars, "Cash");
    EXPECT_EQ(rows[1].crAmt, 2000);
    // Credits are negative in the balance: the opening 20000 and the line's 2000 make -22000.
    EXPECT_EQ(rows[1].balAmt, -22000);
    EXPECT_EQ(rows[1].narration, "From partners");
}

TEST_F(LedgerBuild, TheContraFilterKeepsOnlyPostingsWithTheChosenAccount) {
    addThreeLineReceipt();
    LedgerRequest r = request(AccountsFixture::kCash);
    r.filterActId = AccountsFixture::kMohan;
    QVector<LedgerRow> rows = build(r);
    // The receipt of 15-07, then the voucher from its Mohan line on (its
    // last row), written as a single row.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].trnId, company.mohanReceipt);
    EXPECT_EQ(rows[2].particulars, "Mohan");
    // The single row carries the header's whole 6000, not Mohan's share of 1000.
    EXPECT_EQ(rows[2].drAmt, 6000);

    // A voucher is listed whole when its first query row matches.
    r.filterActId = AccountsFixture::kAsha;
    rows = build(r);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1].particulars, "(As per following detail)");
    EXPECT_EQ(rows[4].particulars, "Mohan");

    // Rent occurs in no line of the voucher, so one payment is left beside the opening row.
    r.filterActId = AccountsFixture::kRent;
    rows = build(r);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].trnId, company.rentPayment);
}

TEST_F(LedgerBuild, APeriodWithoutPostingsIsTheOpeningRowAndARebuildReplacesTheRun) {
    LedgerRequest r = request(AccountsFixture::kAsha);
    QVector<LedgerRow> rows = build(r);
    // The id is kept before the second build, because that build overwrites the fixture's run id.
    const qint32 first = runId;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].crAmt, 30000);
    rows = build(r);
    // The old run is deleted before the id is taken, so the id comes again.
    EXPECT_EQ(runId, first);
    // A second opening row, or a number above 1, would mean that rows of the first run had
    // survived.
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].srNo, 1);
}

}  // namespace
