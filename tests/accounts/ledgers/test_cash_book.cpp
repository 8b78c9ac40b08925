// The cash and bank book builds and the rule that lays a cash-book run out
// by days or months, on the accounts fixture company.

#include <gtest/gtest.h>

#include "accounts/ledgers/cash_book.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using accounts::ledgers::CashBookLine;
using accounts::ledgers::CashBookLines;
using accounts::ledgers::CashPeriod;
using accounts::ledgers::LedgerRequest;
using accounts::ledgers::LedgerRow;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;

// Calls the builders without a screen and reads each run back from the work database, so that a
// test covers what was written and how it is read. The rule for breaks works on rows in memory and
// can also be tried on rows made by hand.
class CashBook : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(company.open()); }

    // Without dates the request covers the whole accounts year. A shorter period moves the earlier
    // postings into the opening balance.
    LedgerRequest request(qint32 actId, const QDate& from = AccountsFixture::kYearStart,
                          const QDate& to = AccountsFixture::kYearEnd) const {
        LedgerRequest r;
        r.actId = actId;
        r.fromDate = from;
        r.toDate = to;
        r.newId = company.newId;
        r.oldId = company.oldId;
        return r;
    }
    // Builds a run and reads back the rows of that run id alone, so several runs can stand in the
    // table at once. A failed build is noted with the database's error text.
    QVector<LedgerRow> cashBook(const LedgerRequest& r) {
        db::Result result;
        const qint32 runId = accounts::ledgers::BuildCashLedger(r, {}, {}, &result);
        EXPECT_GT(runId, 0) << result.error().description.toStdString();
        return accounts::ledgers::ReadLedgerRun(db::cnWork, runId);
    }
    QVector<LedgerRow> bankBook(const LedgerRequest& r) {
        db::Result result;
        const qint32 runId = accounts::ledgers::BuildBankLedger(r, {}, {}, &result);
        EXPECT_GT(runId, 0) << result.error().description.toStdString();
        return accounts::ledgers::ReadLedgerRun(db::cnWork, runId);
    }
    // A voucher of the account with one line per (account, side, amount);
    // the first line carries a remark, a cheque and its bank.
    qint32 addVoucher(int docId, const QDate& date, qint32 actId, const char* effect,
                      const QList<QPair<qint32, double>>& lines, const char* lineEffect) {
        // The head's amount is added up from the lines, so the voucher balances: 3000 + 2000 +
        // 1000 gives a head of 6000. The lines must not be empty, as the first one is filled in
        // further below. lineEffect is the side opposite to effect.
        AccountsPosting voucher;
        voucher.docId = docId;
        voucher.date = date;
        voucher.docNo = 50 + docId;
        voucher.actId = actId;
        voucher.effect = effect;
        for (const auto& [account, amount] : lines) {
            voucher.amount += amount;
            voucher.lines.append({account, lineEffect, amount, {}, {}, 0});
        }
        voucher.remark = "Voucher remark";
        voucher.lines[0].remark = "first line";
        voucher.lines[0].chqNo = "123456";
        // The cheque's bank is named by an account id, and the book shows that account's name,
        // here Ravi Traders.
        voucher.lines[0].drawnBank = AccountsFixture::kRavi;
        return company.addPosting(voucher);
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
};

// A line of the reading rule as kind and carried debit/credit, or the row's
// particulars.
std::string Describe(const CashBookLine& line) {
    // Only a Row line is asked for its row; the other kinds carry a balance. The casts drop the
    // paise, so the cases keep to whole amounts. A debit balance of 49500 reads "C/F 49500/0" and
    // a credit balance of 250 at the end reads "final 0/250".
    switch (line.kind) {
        case CashBookLine::Row:
            return "row " + line.row->particulars.toStdString();
        case CashBookLine::Closing:
            return "C/F " + std::to_string(static_cast<int>(line.balance.drPart)) + "/" +
                   std::to_string(static_cast<int>(line.balance.crPart));
        case CashBookLine::Blank:
            return "blank";
        case CashBookLine::Opening:
            return "B/F " + std::to_string(static_cast<int>(line.balance.drPart)) + "/" +
                   std::to_string(static_cast<int>(line.balance.crPart));
        case CashBookLine::FinalClosing:
            return "final " + std::to_string(static_cast<int>(line.balance.drPart)) + "/" +
                   std::to_string(static_cast<int>(line.balance.crPart));
    }
    return {};
}

// Turns a whole layout into texts, so that one comparison checks kinds, order and figures and a
// failure prints both lists.
std::vector<std::string> Describe(const QVector<CashBookLine>& lines) {
    std::vector<std::string> out;
    for (const CashBookLine& line : lines) out.push_back(Describe(line));
    return out;
}

TEST_F(CashBook, TheCashBookRowsCarryTheOpeningBalanceAndSerialsInTheOrderWritten) {
    const QVector<LedgerRow> rows = cashBook(request(AccountsFixture::kCash));
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0].particulars, "Opening Balance");
    EXPECT_EQ(rows[0].drAmt, 50000);
    EXPECT_EQ(rows[0].balAmt, 50000);  // unlike the ledger's 0
    // Each balance is the one before it plus the debit or less the credit: 50000 - 500 = 49500,
    // then + 9000 = 58500, - 1500 = 57000, + 4000 = 61000, - 7000 = 54000 and - 1000 = 53000.
    const double balances[] = {50000, 49500, 58500, 57000, 61000, 54000, 53000};
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Serials start at 1 and the opening row takes the first.
        EXPECT_EQ(rows[i].srNo, i + 1);
        EXPECT_EQ(rows[i].pageNo, 1);
        EXPECT_EQ(rows[i].interest, 0);
        EXPECT_EQ(rows[i].balAmt, balances[i]);
    }
    EXPECT_EQ(rows[2].particulars, "Sales Account");
    EXPECT_EQ(rows[2].drAmt, 9000);
    EXPECT_EQ(rows[2].mdlId, 14);
    // The row keeps the id of its posting, which leads back from a line of the book to its
    // document.
    EXPECT_EQ(rows[2].trnId, company.cashBillPosting);
}

TEST_F(CashBook, MonthlyAndDailyBreaksOverTheYear) {
    const QVector<LedgerRow> rows = cashBook(request(AccountsFixture::kCash));
    // Seven rows become 20 lines: four breaks of three lines each, and one final closing. A break
    // repeats the balance of the row before it, so C/F and B/F always agree. The last period has
    // only the final line, with no blank or opening line after it.
    const std::vector<std::string> monthly = {"row Opening Balance",
                                              "row Freight Inward",
                                              "C/F 49500/0",
                                              "blank",
                                              "B/F 49500/0",
                                              "row Sales Account",
                                              "C/F 58500/0",
                                              "blank",
                                              "B/F 58500/0",
                                              "row Rent",
                                              "C/F 57000/0",
                                              "blank",
                                              "B/F 57000/0",
                                              "row Mohan",
                                              "row Ravi Traders",
                                              "C/F 54000/0",
                                              "blank",
                                              "B/F 54000/0",
                                              "row Sales Returns",
                                              "final 53000/0"};
    EXPECT_EQ(Describe(CashBookLines(rows, CashPeriod::Monthly)), monthly);

    // The daily layout is made from the monthly one to show that they differ in a single place.
    // July is the one month with two postings, and they fall on different days.
    std::vector<std::string> daily = monthly;
    const auto ravi = std::find(daily.begin(), daily.end(), "row Ravi Traders");
    // The three lines go in before Ravi Traders and carry 61000, the balance after Mohan's row.
    daily.insert(ravi, {"C/F 61000/0", "blank", "B/F 61000/0"});
    EXPECT_EQ(Describe(CashBookLines(rows, CashPeriod::Daily)), daily);
}

TEST_F(CashBook, TheReadingRuleOnItsOwnCases) {
    // Fills only the name, the date and the balance, which is enough to decide where the breaks
    // fall and what they carry.
    const auto row = [](const char* name, const QDate& date, double balance) {
        LedgerRow r;
        r.particulars = name;
        r.docDate = date;
        r.balAmt = balance;
        return r;
    };
    const QDate april1(2024, 4, 1), april2(2024, 4, 2);
    // In the first case the date changes after row b, so 300 is carried and the last row's 250 is
    // closed at the end. By month the same rows stay together. The opening row does not count as a
    // period: a first posting on 2 April follows an opening of 1 April without a break. Detail
    // rows have no date and a balance of 0, yet the 600 of their head is carried past them.
    const struct {
        const char* name;
        QVector<LedgerRow> rows;
        CashPeriod period;
        std::vector<std::string> lines;
    } cases[] = {
        {"postings on 1, 1 and 2 April break once",
         {row("open", april1, 100), row("a", april1, 200), row("b", april1, 300),
          row("c", april2, 250)},
         CashPeriod::Daily,
         {"row open", "row a", "row b", "C/F 300/0", "blank", "B/F 300/0", "row c", "final 250/0"}},
        {"the same by month do not break",
         {row("open", april1, 100), row("a", april1, 200), row("b", april1, 300),
          row("c", april2, 250)},
         CashPeriod::Monthly,
         {"row open", "row a", "row b", "row c", "final 250/0"}},
        {"an opening of 500 Dr alone",
         {row("open", april1, 500)},
         CashPeriod::Daily,
         {"row open", "final 500/0"}},
        {"a credit balance is carried as its credit part",
         {row("open", april1, -250)},
         CashPeriod::Monthly,
         {"row open", "final 0/250"}},
        {"the first posting after the opening never opens a period",
         {row("open", april1, 0), row("a", april2, 100)},
         CashPeriod::Daily,
         {"row open", "row a", "final 100/0"}},
        {"detail rows keep the balance and never break",
         {row("open", april1, 0), row("head", april1, 600), row("line", {}, 0), row("line", {}, 0),
          row("next", april2, 700)},
         CashPeriod::Daily,
         {"row open", "row head", "row line", "row line", "C/F 600/0", "blank", "B/F 600/0",
          "row next", "final 700/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The closing line at the end comes even when the opening row stands alone, so a layout of
        // one row has two lines.
        EXPECT_EQ(Describe(CashBookLines(c.rows, c.period)), c.lines);
    }
}

TEST_F(CashBook, AVoucherOfTheCashAccountGivesAHeadAndSignedDetails) {
    // A debit of 6000 to cash against three credits.
    addVoucher(67, {2024, 9, 1}, AccountsFixture::kCash, "1",
               {{AccountsFixture::kAsha, 3000},
                {AccountsFixture::kBharat, 2000},
                {AccountsFixture::kMohan, 1000}},
               "2");
    // The period starts after the fixture's own postings, so they are summed up in the opening row
    // and the voucher's rows follow directly.
    const QVector<LedgerRow> rows =
        cashBook(request(AccountsFixture::kCash, {2024, 9, 1}, {2024, 9, 30}));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].balAmt, 53000);
    const LedgerRow& head = rows[1];
    // A posting with several lines shows this text in place of an account name; with a single line
    // the account itself is named.
    EXPECT_EQ(head.particulars, "(As per following detail)");
    EXPECT_EQ(head.drAmt, 6000);
    // The whole 6000 is added at the head, 53000 + 6000 = 59000, so the details must not change
    // the balance again.
    EXPECT_EQ(head.balAmt, 59000);
    EXPECT_EQ(head.narration, "Voucher remark");
    EXPECT_EQ(head.docGroup, 0);
    // The inner amounts are positive under a debit head; under the bank's credit head further
    // below they are negative. Only the first detail has a space in docInd.
    const struct {
        const char* name;
        double inner;
        const char* docInd;
    } details[] = {{"Asha", 3000, " "}, {"Bharat", 2000, "1"}, {"Mohan", 1000, "1"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LedgerRow& d = rows[2 + i];
        EXPECT_EQ(d.particulars, details[i].name);
        EXPECT_EQ(d.innerCol, details[i].inner);
        EXPECT_EQ(d.docInd, details[i].docInd);
        // The missing date marks a detail row, and the layout relies on it to keep details with
        // their head.
        EXPECT_FALSE(d.docDate.isValid());
        EXPECT_EQ(d.drAmt + d.crAmt + d.balAmt, 0);
        EXPECT_EQ(d.docGroup, 0);
        // The opening row is 1 and the head 2, so the details continue at 3.
        EXPECT_EQ(d.srNo, 3 + i);
    }
    // Remark, cheque and bank were given to the first line only, and the other details must not
    // repeat them.
    EXPECT_EQ(rows[2].narration, "first line");
    EXPECT_EQ(rows[2].chNo, "123456");
    EXPECT_EQ(rows[2].chBank, "Ravi Traders");
    EXPECT_TRUE(rows[3].narration.isEmpty() && rows[3].chNo.isEmpty());
}

TEST_F(CashBook, AnEmptyPeriodAndNoAccountGiveTheOpeningRowAlone) {
    const QVector<LedgerRow> empty =
        cashBook(request(AccountsFixture::kCash, {2024, 11, 1}, {2024, 11, 30}));
    ASSERT_EQ(empty.size(), 1);
    // Nothing was posted in November, so the year's balance of 53000 is carried in and the run
    // ends there.
    EXPECT_EQ(empty[0].drAmt, 53000);
    // Account 0 is no failure: the build still gives a valid run, whose one row holds zeros.
    const QVector<LedgerRow> none = cashBook(request(0));
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].drAmt + none[0].crAmt + none[0].balAmt, 0);
}

TEST_F(CashBook, TheBankBookNumbersEveryRowAndLeavesTheOpeningBalanceOutOfBalAmt) {
    const qint32 bank = company.addAccount("State Bank", 3, "SBI");
    // This payment is added first but dated a day after the deposit, so the rows below also show
    // that the book goes by date and not by the order of entry.
    addVoucher(68, {2024, 9, 2}, bank, "2",
               {{AccountsFixture::kRent, 500}, {AccountsFixture::kFreight, 700}}, "1");
    AccountsPosting deposit;
    deposit.docId = 62;
    deposit.date = QDate(2024, 9, 1);
    deposit.docNo = 1;
    deposit.actId = bank;
    deposit.effect = "1";
    deposit.amount = 5000;
    // Here the cheque belongs to the posting itself, where addVoucher puts it on the first line.
    // The deposit has a single line, so the book shows the cheque on its one row.
    deposit.chqNo = "777";
    deposit.drawnBank = bank;
    deposit.lines = {{AccountsFixture::kCash, "2", 5000, {}, {}, 0}};
    company.addPosting(deposit);

    // Builds the same book twice. The second run must start its serials at 1 again and must not
    // pick up rows of the first, which is still in the table.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const QVector<LedgerRow> rows = bankBook(request(bank));
        // The opening row, the deposit, the payment's head and its two details.
        ASSERT_EQ(rows.size(), 5);
        for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].srNo, i + 1);
        EXPECT_EQ(rows[0].balAmt, 0);
        EXPECT_EQ(rows[1].particulars, "Cash");
        EXPECT_EQ(rows[1].balAmt, 5000);
        EXPECT_EQ(rows[1].chNo, "777");
        EXPECT_EQ(rows[1].chBank, "State Bank");
        EXPECT_EQ(rows[2].crAmt, 1200);
        // The deposit of 5000 less the payment of 1200 leaves 3800.
        EXPECT_EQ(rows[2].balAmt, 3800);
        // Details of a credit head are written as negative amounts, and together they make up its
        // 1200.
        EXPECT_EQ(rows[3].innerCol, -500);
        EXPECT_EQ(rows[4].innerCol, -700);
        EXPECT_EQ(rows[3].docGroup, 0);
    }
}

}  // namespace
