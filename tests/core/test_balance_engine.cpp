/*
 * Checks the balance routines against a real year file filled by the fixture's helpers. Opening
 * rows go to OpBal with a signed amount, posting headers to File1 and their lines to File2, where
 * the amount is unsigned and ActEffect gives the side. The tests then ask for net balances, for
 * debit and credit totals or for the mere presence of entries, by account or by group. Debits
 * count as positive and credits as negative throughout. The helpers read newId and oldId from the
 * fixture, so a test that changes them redirects both its inserts and its queries.
 */
#include <gtest/gtest.h>

#include "core/balance_engine.h"
#include "core/context.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// opening() writes this same day as literal text, so a change of year here needs a change there
// too.
const QDate kYrStart(2024, 4, 1);
const QDate kYrEnd(2025, 3, 31);

// Accounts and groups of the fixtures.
constexpr qint32 kCash = 1, kParty = 40, kSales = 41, kBank = 42;
// The group ids differ from the account ids on purpose: a query that mixes up the two kinds of
// column finds nothing and gives 0 instead of a plausible sum.
constexpr qint32 kGrpAssets = 5, kGrpIncome = 6;

class BalanceEngine : public ::testing::Test {
  protected:
    // The year file has to exist before it is opened. The wrappers below pass no first day of the
    // year to the balance routines; it is put in the context here.
    void SetUp() override {
        newId = companies.addCompany("Balance Co");
        oldId = companies.addYear(newId, kYrStart, kYrEnd);
        ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
        ctx().dtYrStart = kYrStart;
    }

    // A positive amount is a debit and a negative one a credit. yearShift files the row under
    // another OldId in the same database, to test the filter. A failed ASSERT leaves only this
    // helper, so the calling test still runs on.
    void opening(qint32 act, double amount, qint32 grp = 0, int yearShift = 0) {
        ASSERT_TRUE(
            db::exec(db::cnYear,
                     "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocDate, ActId, "
                     "OpAmt, ActGrpId) values (?, ?, ?, '1', ?, ?, ?, ?)",
                     {++lastOpBalId, newId, oldId + yearShift, "2024-04-01", act, amount, grp}));
    }

    // A posting header; its id is returned for its lines.
    qint32 header(qint32 act, const char* effect, double amount, const QString& date,
                  qint32 grp = 0, int yearShift = 0, int companyShift = 0) {
        // EXPECT is used here because gtest's fatal assertions need a function returning void. The
        // id is returned even when the insert fails. Effect "1" is a debit and "2" a credit, and
        // both shifts place the row outside the tested year or company.
        const qint32 id = ++lastFile1Id;
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Insert into File1 (File1Id, DocId, NewId, OldId, SttsId, DocDate, "
                             "GrpId, ActId, ActEffect, DocAmt) values (?, '69', ?, ?, '1', ?, ?, "
                             "?, ?, ?)",
                             {id, newId + companyShift, oldId + yearShift, date, grp, act,
                              QString(effect), amount}));
        return id;
    }

    // The row has no date, company or year of its own; it is tied to those only through File1Id,
    // so the header must belong to the period the test is after.
    void line(qint32 file1Id, qint32 act, const char* effect, double amount, qint32 grp = 0) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt) "
                             "values (?, ?, ?, ?, ?, ?)",
                             {++lastFile2Id, file1Id, grp, act, QString(effect), amount}));
    }

    // A balanced voucher: the header account on one side, one line on the other.
    void voucher(qint32 debitAct, qint32 creditAct, double amount, const QString& date,
                 qint32 debitGrp = 0, qint32 creditGrp = 0) {
        // The header is inserted first, as the argument is evaluated before line() runs. For
        // example, voucher(kCash, kSales, 100, ...) adds 100 to cash and takes 100 from sales.
        line(header(debitAct, "1", amount, date, debitGrp), creditAct, "2", amount, creditGrp);
    }

    // Returns a signed net amount: "OP" stops before the date, "CL" includes it.
    double bal(qint32 act, const QDate& date, const QString& mode) {
        return GetActBal(act, date, mode, db::cnYear, db::cnMst, newId, oldId, "1");
    }
    // Returns one side only, as a positive amount. kind 1 uses both dates, kind 2 the month of the
    // from-date, and other values the whole year.
    double drCr(qint32 act, const QDate& from, const QDate& to, const QString& side, int kind) {
        return GetActDrCr(act, from, to, side, db::cnYear, db::cnMst, newId, oldId, "1", kind);
    }
    bool hasEntry(qint32 act) { return ActHasEntry(act, newId, oldId, 0, 0, db::cnYear); }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
    qint32 lastOpBalId = 0, lastFile1Id = 0, lastFile2Id = 0;
};

}  // namespace

// The year's first day with "OP" is among the cases, so an opening row has to count even though
// nothing precedes that day.
TEST_F(BalanceEngine, CreditOpeningWithoutPostingsIsTheBalanceAtAnyDateInEveryMode) {
    opening(kParty, -500);
    for (const QString mode : {"OP", "CL", "op", ""})
        for (const QDate& date : {kYrStart, QDate(2024, 9, 30), kYrEnd})
            EXPECT_DOUBLE_EQ(bal(kParty, date, mode), -500)
                << mode.toStdString() << " " << date.toString().toStdString();
    EXPECT_EQ(FmtDrCr(bal(kParty, kYrEnd, "CL")), "500.00 Cr");
}

// The running sum is 1000 + 100 = 1100 before 10 May, 1100 - 30 + 7 = 1077 after it and 1077 + 50
// = 1127 after 11 May. If dates were compared as plain text, the 15:30 row would sort after
// "2024-05-10" and "CL" would give 1107.
TEST_F(BalanceEngine, ModeSelectsPostingsByDayOfTheirDate) {
    opening(kParty, 1000);
    header(kParty, "1", 100, "2024-05-09");
    header(kParty, "2", 30, "2024-05-10 15:30:00");  // on the day, with a time of day
    line(header(kBank, "2", 7, "2024-05-10"), kParty, "1", 7);
    header(kParty, "1", 50, "2024-05-11");

    struct Case {
        QDate date;
        QString mode;
        double expected;
    };
    const QDate day(2024, 5, 10);
    const std::vector<Case> cases = {
        {day, "OP", 1100},             // before the day
        {day, "CL", 1077},             // on or before the day
        {day, "cl", 1077},             // mode in any letter case
        {day.addDays(1), "OP", 1077},  // the day's postings open the next day
        {day.addDays(1), "CL", 1127},  //
        {kYrStart, "OP", 1000},        // only the opening rows
        {day, "", 1127},               // any other mode: the whole year
        {kYrStart, "XX", 1127},        //
        {QDate(), "CL", 1000},         // no date: no posting qualifies
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(bal(kParty, c.date, c.mode), c.expected)
            << c.mode.toStdString() << " " << c.date.toString().toStdString();
}

// The balance nets the two postings, 100 - 40 = 60, while the side totals keep them apart as 100
// and 40. Reading only the header or only the lines would lose one of them.
TEST_F(BalanceEngine, AccountOfHeaderAndOfItsLineCountsBothAmounts) {
    const qint32 jv = header(kParty, "1", 100, "2024-06-01");
    line(jv, kParty, "2", 40);
    line(jv, kSales, "2", 60);
    EXPECT_DOUBLE_EQ(bal(kParty, kYrEnd, "CL"), 60);
    EXPECT_DOUBLE_EQ(bal(kSales, kYrEnd, "CL"), -60);
    EXPECT_DOUBLE_EQ(drCr(kParty, kYrStart, kYrEnd, "DR", 1), 100);
    EXPECT_DOUBLE_EQ(drCr(kParty, kYrStart, kYrEnd, "CR", 1), 40);
}

// All rows lie in the same file, so only the company and year filters keep them out. If the 300
// line were counted without looking at its header, cash would be 10 - 300 = -290.
TEST_F(BalanceEngine, RowsOfAnotherYearOrCompanyDoNotCount) {
    opening(kCash, 10);
    opening(kCash, 999, 0, 1);
    line(header(kCash, "1", 500, "2024-06-01", 0, 1), kSales, "2", 500);
    line(header(kCash, "1", 700, "2024-06-01", 0, 0, 1), kSales, "2", 700);
    // A line takes the company and year of its header.
    line(header(kBank, "1", 300, "2024-06-01", 0, 1), kCash, "2", 300);
    EXPECT_DOUBLE_EQ(bal(kCash, kYrEnd, "CL"), 10);
    EXPECT_DOUBLE_EQ(bal(kSales, kYrEnd, ""), 0);
    EXPECT_DOUBLE_EQ(drCr(kCash, kYrStart, kYrEnd, "DR", 0), 10);
}

// Assets open at 250 - 40 = 210, reach 310 after 10 May and 370 after 11 May, and fall to 355 with
// the return of 15. Income is the mirror of the vouchers alone: -100 - 60 + 15 = -145.
TEST_F(BalanceEngine, GroupBalancesUseTheGroupColumns) {
    opening(kCash, 250, kGrpAssets);
    opening(kBank, -40, kGrpAssets);
    voucher(kCash, kSales, 100, "2024-05-10", kGrpAssets, kGrpIncome);
    voucher(kBank, kSales, 60, "2024-05-11", kGrpAssets, kGrpIncome);
    voucher(kSales, kCash, 15, "2024-05-12", kGrpIncome, kGrpAssets);  // a sales return

    auto grpBal = [&](qint32 grp, const QDate& date, const QString& mode) {
        return GetGrpBal(grp, date, mode, db::cnYear, db::cnMst, newId, oldId, "1");
    };
    auto grpDrCr = [&](qint32 grp, const QDate& from, const QString& side) {
        return GetGrpDrCr(grp, from, kYrEnd, side, db::cnYear, db::cnMst, newId, oldId, "1", 1);
    };
    EXPECT_DOUBLE_EQ(grpBal(kGrpAssets, QDate(2024, 5, 11), "OP"), 310);
    EXPECT_DOUBLE_EQ(grpBal(kGrpAssets, QDate(2024, 5, 11), "CL"), 370);
    EXPECT_DOUBLE_EQ(grpBal(kGrpAssets, kYrEnd, "CL"), 355);
    EXPECT_DOUBLE_EQ(grpBal(kGrpIncome, kYrEnd, "CL"), -145);
    EXPECT_DOUBLE_EQ(grpDrCr(kGrpAssets, kYrStart, "DR"), 410);  // 250 opening + 100 + 60
    EXPECT_DOUBLE_EQ(grpDrCr(kGrpAssets, kYrStart, "CR"), 55);   // 40 opening + 15
    // From 11 May on, the 100 credited the day before is out, and the return is a debit, so 60
    // remains.
    EXPECT_DOUBLE_EQ(grpDrCr(kGrpIncome, QDate(2024, 5, 11), "CR"), 60);
    // The account routines do not read the group columns, nor the reverse.
    EXPECT_DOUBLE_EQ(bal(kGrpAssets, kYrEnd, "CL"), 0);
    EXPECT_DOUBLE_EQ(grpBal(kCash, kYrEnd, "CL"), 0);
}

// Opening rows are split by sign one by one, not netted to 150 first. Debits are 200 + 100 + 10 +
// 5 = 315 and credits 50 + 40 = 90.
TEST_F(BalanceEngine, PeriodDebitAndCreditTotals) {
    opening(kParty, 200);
    opening(kParty, -50);
    header(kParty, "1", 100, "2024-04-01");
    header(kParty, "2", 40, "2024-05-01");
    line(header(kSales, "2", 10, "2024-05-31 23:00:00"), kParty, "1", 10);
    header(kParty, "1", 5, "2024-06-01");

    struct Case {
        QDate from, to;
        QString side;
        int kind;
        double expected;
    };
    // From 20 May with kind 0 the debits are 100 + 10 + 5 = 115: all postings of the year count,
    // but the opening 200 does not, because the from-date is not the year's first day. With kind 7
    // and the first day it is 315 again.
    const QDate may1(2024, 5, 1), may20(2024, 5, 20), may31(2024, 5, 31);
    const std::vector<Case> cases = {
        {kYrStart, kYrEnd, "DR", 1, 315},  // the positive opening row counts from the year start
        {kYrStart.addDays(1), kYrEnd, "DR", 1, 15},  // not from a later date
        {kYrStart, kYrEnd, "CR", 1, 90},             // the negative row as a positive amount
        {may1.addDays(1), kYrEnd, "CR", 1, 0},       //
        {may1, may31, " dr ", 1, 10},     // both ends of the period, a time on the last day
        {may1, may31, "Cr", 1, 40},       //
        {may20, kYrStart, "DR", 2, 10},   // kind 2: the month of the from-date, to-date unused
        {may20, kYrStart, "CR", 2, 40},   //
        {may20, may20, "DR", 0, 115},     // any other kind: the whole year
        {kYrStart, may20, "DR", 7, 315},  //
        {kYrStart, kYrEnd, "XX", 1, 0},   // no such side
        {QDate(), kYrEnd, "DR", 1, 0},    // no from-date: nothing qualifies
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(drCr(kParty, c.from, c.to, c.side, c.kind), c.expected)
            << c.side.toStdString() << " kind " << c.kind << " from "
            << c.from.toString().toStdString();
}

// The side follows the amount after rounding to two decimals: -0.004 becomes zero and reads "Dr",
// while -0.005 becomes 0.01 and stays "Cr". The last case is a tiny negative remainder of binary
// fractions.
TEST(BalanceText, FmtDrCrWritesTheSideAfterTheAmount) {
    const std::vector<std::pair<double, QString>> cases = {
        {1234.5, "1234.50 Dr"}, {-80, "80.00 Cr"},   {0, "0.00 Dr"},
        {-0.004, "0.00 Dr"},    {-0.005, "0.01 Cr"}, {0.3 - (0.1 + 0.2), "0.00 Dr"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FmtDrCr(amount), text) << amount;
}

// 200.1 and 299.9 have no exact binary form, so the sum is only required to be near zero. The text
// must still not turn a stray negative bit into "0.00 Cr".
TEST_F(BalanceEngine, FloatRemainderOfABalancedAccountShowsAsZeroDebit) {
    opening(kParty, -500);
    header(kParty, "1", 200.1, "2024-05-01");
    header(kParty, "1", 299.9, "2024-05-02");
    EXPECT_NEAR(bal(kParty, kYrEnd, "CL"), 0, 1e-9);
    EXPECT_EQ(FmtDrCr(bal(kParty, kYrEnd, "CL")), "0.00 Dr");
}

// An opening row counts even with amount 0. A header counts only when it has at least one line,
// unlike in the balances above, where a header without lines adds its amount.
TEST_F(BalanceEngine, ActHasEntryLooksAtOpeningRowsAndPostingLines) {
    constexpr qint32 kZeroOpening = 50, kHeaderOnly = 51, kLineOnly = 52, kNothing = 53,
                     kOtherYear = 54, kHeaderWithoutLines = 55;
    opening(kZeroOpening, 0);
    line(header(kHeaderOnly, "1", 10, "2024-05-01"), kSales, "2", 10);
    line(header(kBank, "1", 10, "2024-05-01"), kLineOnly, "2", 10);
    opening(kOtherYear, 5, 0, 1);
    line(header(kOtherYear, "1", 10, "2024-05-01", 0, 1), kSales, "2", 10);
    header(kHeaderWithoutLines, "1", 10, "2024-05-01");

    const std::vector<std::pair<qint32, bool>> cases = {
        {kZeroOpening, true}, {kHeaderOnly, true}, {kLineOnly, true},
        {kNothing, false},    {kOtherYear, false}, {kHeaderWithoutLines, false},
    };
    for (const auto& [act, expected] : cases) EXPECT_EQ(hasEntry(act), expected) << act;
}

// Document types without a side and unknown numbers give the same kNoDocSide, so a caller cannot
// tell them apart by the result.
TEST(DocSide, DocSideOfDocumentTypes) {
    const std::vector<std::pair<int, int>> cases = {
        {1, 2},          {142, 2},          {67, 2},
        {175, 2},  // purchase, sales return, receipts
        {2, 1},          {165, 1},          {12, 1},
        {68, 1},         {76, 1},                               // sales, purchase return, payment
        {3, kNoDocSide}, {69, kNoDocSide},  {154, kNoDocSide},  // no side
        {0, kNoDocSide}, {999, kNoDocSide},                     // unknown
    };
    for (const auto& [docId, side] : cases) EXPECT_EQ(GetDocSide(docId), side) << docId;
}

// The same connection name serves three openings in turn, once over a connection still open and
// once after a close. Each answer must come from the file now open: 100, then 7, then 100 + 20 =
// 120.
TEST_F(BalanceEngine, ReopenedConnectionReadsItsOwnFile) {
    opening(kCash, 100);
    EXPECT_DOUBLE_EQ(bal(kCash, kYrEnd, "CL"), 100);

    // Another year of the company, on the same connection name.
    const qint16 firstYear = oldId;
    // The helpers insert and query by oldId, so it is changed together with the file.
    oldId = companies.addYear(newId, kYrEnd.addDays(1), kYrEnd.addYears(1));
    ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
    opening(kCash, 7);
    EXPECT_DOUBLE_EQ(bal(kCash, kYrEnd.addYears(1), "CL"), 7);

    // The first year's file again, closed and opened anew.
    oldId = firstYear;
    db::close(db::cnYear);
    ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
    header(kCash, "1", 20, "2024-05-01");
    EXPECT_DOUBLE_EQ(bal(kCash, kYrEnd, "CL"), 120);
    EXPECT_TRUE(hasEntry(kCash));
}

// Zero is also a valid balance and false a valid answer, so only the Result tells a failure from
// an empty account. It is reset before each further call, so that an earlier failure cannot
// satisfy the check.
TEST_F(BalanceEngine, FailureGivesZeroAndLeavesTheErrorForTheCaller) {
    opening(kCash, 100);
    db::close(db::cnYear);
    db::Result ok;
    EXPECT_DOUBLE_EQ(GetActBal(kCash, kYrEnd, "CL", db::cnYear, db::cnMst, newId, oldId, "1", &ok),
                     0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ok.error().isError());
    ok = {};
    EXPECT_DOUBLE_EQ(
        GetActDrCr(kCash, kYrStart, kYrEnd, "DR", db::cnYear, db::cnMst, newId, oldId, "1", 1, &ok),
        0);
    EXPECT_FALSE(ok);
    ok = {};
    EXPECT_FALSE(ActHasEntry(kCash, newId, oldId, 0, 0, db::cnYear, &ok));
    EXPECT_FALSE(ok);

    // A year file without the postings tables.
    ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::systemFile()));
    // This time the connection is open and the query itself fails. The description has the
    // program's wording, while the database's own text stays available through providerSays.
    ok = {};
    EXPECT_DOUBLE_EQ(GetActBal(kCash, kYrEnd, "CL", db::cnYear, db::cnMst, newId, oldId, "1", &ok),
                     0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ToldInOwnWords(
        ok.error().description,
        "The data file lacks a table or field this work needs; update the database structure.",
        "no such table"));
    EXPECT_TRUE(ok.error().providerSays(QLatin1StringView("no such table")));
}
