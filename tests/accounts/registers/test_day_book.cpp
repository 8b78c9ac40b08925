// The day book of a date: the trade accounts' totals, the other headers and
// lines, the cash account's balances on every row, and the dialog's run.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>
#include <memory>

#include "accounts/registers/day_book.h"
#include "accounts/registers/rptDayBook.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/doc_types.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

using namespace accounts::registers;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
namespace db = platform::db;

// Checks the day book at two levels: the rows read straight from the year and master databases for
// one date, and the dialog that writes them to the work database and prints them. The reader tests
// look at which headers and lines survive when a trade account is involved, and at the cash
// balances repeated on the rows. The dialog tests follow a run from Ok to closing, and a run whose
// first write is refused.
class DayBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        registers_test_support::UseAccountsYear(company, QDate(2024, 7, 15));
    }
    void TearDown() override { core::SetTodayForTests({}); }

    // Reads with the fixture's company and year ids, so a test supplies just the date. EXPECT is
    // used because ASSERT cannot appear in a function that returns a value; on failure the rows
    // gathered so far are returned.
    QVector<DayBookRow> dayBook(const QDate& date) {
        QVector<DayBookRow> rows;
        EXPECT_TRUE(
            ReadDayBook(db::cnYear, db::cnMst, {date, company.newId, company.oldId, "1"}, &rows));
        return rows;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // company is opened and outlasts it.
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    testing_support::BoxRecorder boxes;
};

TEST_F(DayBookTest, AReceiptGivesItsHeaderAndLineWithTheCashBalances) {
    const QVector<DayBookRow> rows = dayBook(QDate(2024, 7, 15));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].actId, AccountsFixture::kCash);
    EXPECT_EQ(rows[0].dbtAmt, 4000);
    EXPECT_EQ(rows[0].cdtAmt, 0);
    EXPECT_EQ(rows[0].docType, "RCPT");
    EXPECT_EQ(rows[1].actId, AccountsFixture::kMohan);
    EXPECT_EQ(rows[1].cdtAmt, 4000);
    EXPECT_EQ(rows[1].dbtAmt, 0);
    // The balances belong to the day, not to the row, so the header and the line carry the same
    // pair: 57000 + 4000 received = 61000.
    for (const DayBookRow& row : rows) {
        EXPECT_EQ(row.opBal, 57000);
        EXPECT_EQ(row.clBal, 61000);
    }
}

TEST_F(DayBookTest, ASalesAccountGetsOneTotalRowAndItsHeaderIsLeftOut) {
    const QVector<DayBookRow> rows = dayBook(QDate(2024, 5, 15));
    // The posting has a sales header and a cash line. The header's 9000 is carried by the total
    // row, so listing it as well would show the amount twice; the cash line stays.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].actId, AccountsFixture::kSales);
    EXPECT_EQ(rows[0].cdtAmt, 9000);
    EXPECT_EQ(rows[0].dbtAmt, 0);
    // A total may stand for several documents, so it has no number or type. These blanks are what
    // distinguish it from a header row.
    EXPECT_TRUE(rows[0].docNo.isEmpty());
    EXPECT_TRUE(rows[0].docType.isEmpty());
    EXPECT_EQ(rows[1].actId, AccountsFixture::kCash);
    EXPECT_EQ(rows[1].dbtAmt, 9000);
    // The cash line is a debit of 9000, hence 49500 + 9000 = 58500.
    EXPECT_EQ(rows[1].opBal, 49500);
    EXPECT_EQ(rows[1].clBal, 58500);
}

TEST_F(DayBookTest, ACashHeaderWithASalesLineGivesTheTotalAndTheHeaderOnly) {
    const QDate day(2024, 9, 2);
    // The reverse of the previous case: cash heads the voucher and sales is its line. Side "1"
    // comes out as a debit and "2" as a credit, so the line goes into the sales total while the
    // cash header remains.
    AccountsPosting p{62, day, "", 5, AccountsFixture::kCash, "1", 1000};
    p.lines = {{AccountsFixture::kSales, "2", 1000}};
    company.addPosting(p);
    const QVector<DayBookRow> rows = dayBook(day);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].actId, AccountsFixture::kSales);
    EXPECT_EQ(rows[0].cdtAmt, 1000);
    EXPECT_EQ(rows[1].actId, AccountsFixture::kCash);
    EXPECT_EQ(rows[1].dbtAmt, 1000);
    EXPECT_EQ(rows[1].docNo, " 5");  // no prefix: the text begins with the blank
    // The difference is compared instead of the two balances, which keeps the test independent of
    // what earlier postings left in cash.
    EXPECT_EQ(rows[1].clBal - rows[1].opBal, 1000);
}

TEST_F(DayBookTest, WithoutTradeAccountsEveryHeaderAndLineIsListed) {
    // Overwriting the type of all groups leaves no account that counts as trade. The same date as
    // in the sales test then gives the sales header itself, with its document type, in place of
    // the total.
    ASSERT_TRUE(db::exec(db::cnMst, "update ActGrpMst set ActGrpType = 'X'", {}));
    const QVector<DayBookRow> rows = dayBook(QDate(2024, 5, 15));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].actId, AccountsFixture::kSales);
    EXPECT_EQ(rows[0].docType, core::GetDocType(135));
    EXPECT_EQ(rows[1].actId, AccountsFixture::kCash);
    EXPECT_FALSE(rows[1].docNo.isEmpty());
}

TEST_F(DayBookTest, OkPrintsTheRunOnceAndClosingDeletesIt) {
    auto dialog = std::make_unique<rptDayBook>();
    // The unique_ptr owns the dialog. With delete-on-close left on, close() would destroy it as
    // well and it would be freed twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(dialog->dtpDate->date(), QDate(2024, 7, 15));
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(dialog->runId(), 1);
    EXPECT_EQ(runs[0].run.selectionFormula, "{DayBook.DBId} = 1");
    ASSERT_EQ(runs[0].run.formulas.size(), 7);
    EXPECT_EQ(runs[0].run.formulas[6], "DateRange = '15-07-2024'");
    ASSERT_EQ(runs[0].rendered.rows.size(), 2);
    EXPECT_EQ(runs[0].rendered.rows[1].value("ActName").toString(), "Mohan");
    // Ok goes off after a successful run, so the same build cannot be printed a second time from
    // this dialog.
    EXPECT_FALSE(dialog->cmdOk->isEnabled());
    const auto count = [] {
        return core::GetScalar(db::cnWork, "select count(*) from DayBook", {}).toInt();
    };
    EXPECT_EQ(count(), 2);
    dialog->close();
    // The count has no run filter, so zero means the table is empty and not merely that this run's
    // rows are gone.
    EXPECT_EQ(count(), 0);
}

TEST_F(DayBookTest, ABuildThatCannotBeWrittenIsSaidAndOkStaysOn) {
    // The trigger makes SQLite abort any insert into the work table with a known text, which
    // stands in for a write failure while reads go on working.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "create trigger DayBookFull before insert on DayBook "
                         "begin select raise(abort, 'work disk full'); end"));
    auto dialog = std::make_unique<rptDayBook>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    boxes.answer(platform::vbOK);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Populating) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "work disk full"));
    // A failed build leaves Ok usable, so the user can try again, and no partial rows stay in the
    // table.
    EXPECT_TRUE(dialog->cmdOk->isEnabled());
    EXPECT_EQ(core::GetScalar(db::cnWork, "select count(*) from DayBook", {}).toInt(), 0);
}

}  // namespace
