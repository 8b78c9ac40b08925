// The drill-down's levels of one account: the twelve months and the days of
// a month from one grouped statement each, held equal to the balance engine
// on the fixture company, and the posting lines of a day.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "accounts/final/drill_down_levels.h"
#include "core/balance_engine.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using namespace accounts::final_accounts;
using testing_support::AccountsFixture;

// Compared by the defaulted operator, so two figures are equal only when the three doubles match
// exactly, without a tolerance. The balance is signed: a debit balance is positive and a credit
// one negative, so Asha's 30000 on the credit side reads -30000.
struct Figures {
    double debit, credit, balance;
    bool operator==(const Figures&) const = default;
};

// Lets a failing comparison print readable amounts, such as 4000/7000/54000 for July of Cash.
std::ostream& operator<<(std::ostream& os, const Figures& f) {
    return os << f.debit << "/" << f.credit << "/" << f.balance;
}

class DrillDownLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        useYearStart(AccountsFixture::kYearStart);
    }
    // Sets the start in the context and in the request together, so the engine and the level
    // functions work on the same year. The request is replaced whole, so a change made to it
    // before this call is lost.
    void useYearStart(const QDate& start) {
        core::ctx().dtYrStart = start;
        core::ctx().dtYrEnd = AccountsFixture::kYearEnd;
        request = {company.newId, company.oldId, start, AccountsFixture::kYearEnd};
    }
    // The engine's totals of a period kind (1: from-to, 2: the month of the
    // from-date) and its closing balance at the balance date.
    Figures engine(qint32 actId, const QDate& from, const QDate& to, int kind,
                   const QDate& balanceDate) {
        const qint16 n = company.newId, o = company.oldId;
        // The braces fill Figures in its declared order, so the debit, credit and balance calls
        // must keep this sequence.
        return {
            core::GetActDrCr(actId, from, to, "DR", db::cnYear, db::cnMst, n, o, "1", kind,
                             nullptr),
            core::GetActDrCr(actId, from, to, "CR", db::cnYear, db::cnMst, n, o, "1", kind,
                             nullptr),
            core::GetActBal(actId, balanceDate, "CL", db::cnYear, db::cnMst, n, o, "1", nullptr)};
    }
    QVector<qint32> accountIds() {
        QVector<qint32> ids;
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnMst, "Select ActId from ActMst", {}, &q));
        while (q.next()) ids.append(q.value(0).toInt());
        return ids;
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    LevelRequest request;
};

TEST_F(DrillDownLevels, EveryAccountsMonthsEqualTheEngineAlsoForAYearStartingMidMonth) {
    // The second start, 11 April, checks that a year beginning inside a month still gives twelve
    // rows with the engine's figures.
    for (const QDate& start : {AccountsFixture::kYearStart, QDate(2024, 4, 11)}) {
        useYearStart(start);
        for (const qint32 id : accountIds()) {
            const MonthRows months = MonthLevel(request, id);
            ASSERT_TRUE(months.result);
            ASSERT_EQ(months.rows.size(), 12);
            for (const MonthRow& m : months.rows) {
                // The engine takes only the month from this date under kind 2, so the start's year
                // serves for January to March too: the row of March 2025 asks with 1 March 2024,
                // while its balance is read at 31 March 2025.
                const QDate first(start.year(), m.month, 1);
                const QDate last(m.year, m.month, core::DaysInMonth(m.month, m.year));
                EXPECT_EQ((Figures{m.debit, m.credit, m.balance}),
                          engine(id, first, first, 2, last))
                    << id << " " << m.name.toStdString() << " from " << start.day();
            }
        }
    }
}

TEST_F(DrillDownLevels, CashsMonthsRunFromAprilWithTheOpeningInAprilsDebits) {
    const MonthRows months = MonthLevel(request, AccountsFixture::kCash);
    ASSERT_EQ(months.rows.size(), 12);
    const auto row = [&](int i) {
        const MonthRow& m = months.rows[i];
        return std::make_tuple(m.name, m.month, m.year, m.debit, m.credit, m.balance);
    };
    // April's 50000 is the opening balance counted as a debit, and 500 of credits leave 49500.
    // July takes June's 57000, adds 4000 and takes off 7000. March has no posting but still has a
    // row, with the balance carried on.
    EXPECT_EQ(row(0), std::make_tuple(QString("April"), 4, 2024, 50000.0, 500.0, 49500.0));
    EXPECT_EQ(row(3), std::make_tuple(QString("July"), 7, 2024, 4000.0, 7000.0, 54000.0));
    EXPECT_EQ(row(11), std::make_tuple(QString("March"), 3, 2025, 0.0, 0.0, 53000.0));
}

TEST_F(DrillDownLevels, EveryAccountsDaysWithAFigureEqualTheEngine) {
    for (const qint32 id : accountIds())
        for (int k = 0; k < 12; ++k) {
            // Gives the first day of a month only because the fixture's year starts on the first;
            // k = 9 gives 1 January 2025.
            const QDate first = AccountsFixture::kYearStart.addMonths(k);
            const DayRows days = DayLevel(request, id, first.month(), first.year());
            ASSERT_TRUE(days.result);
            QVector<QDate> expectedDays;
            for (QDate d = first; d.month() == first.month(); d = d.addDays(1)) {
                const Figures e = engine(id, d, d, 1, d);
                // A day counts only when something was debited or credited on it. A balance alone
                // does not make a row, unlike in the month level, which keeps its twelve.
                if (e.debit > 0 || e.credit > 0) expectedDays << d;
            }
            ASSERT_EQ(days.rows.size(), expectedDays.size()) << id << " " << k;
            for (int i = 0; i < days.rows.size(); ++i) {
                const DayRow& d = days.rows[i];
                EXPECT_EQ(d.day, expectedDays[i]);
                EXPECT_EQ((Figures{d.debit, d.credit, d.balance}),
                          engine(id, d.day, d.day, 1, d.day))
                    << id << " " << d.day.toString().toStdString();
            }
        }
}

TEST_F(DrillDownLevels, TheYearsFirstDayCarriesTheOpeningAndJulyTwoDays) {
    const DayRows april = DayLevel(request, AccountsFixture::kAsha, 4, 2024);
    // The opening of 30000 is Asha's one figure in April and falls on the year's first day, as a
    // credit.
    ASSERT_EQ(april.rows.size(), 1);
    EXPECT_EQ(april.rows[0].day, AccountsFixture::kYearStart);
    EXPECT_EQ(april.rows[0].credit, 30000);
    EXPECT_EQ(april.rows[0].balance, -30000);
    const DayRows july = DayLevel(request, AccountsFixture::kCash, 7, 2024);
    ASSERT_EQ(july.rows.size(), 2);
    EXPECT_EQ(DayText(july.rows[0].day), "15-Jul-2024");
    EXPECT_EQ(DayText(july.rows[1].day), "20-Jul-2024");
    // 57000 at the end of June plus 4000 on the 15th makes 61000, and 7000 out on the 20th leaves
    // 54000.
    EXPECT_EQ(july.rows[1].balance, 54000);
    EXPECT_TRUE(DayLevel(request, AccountsFixture::kCash, 9, 2024).rows.isEmpty());
}

TEST_F(DrillDownLevels, ADaysPostingsNameTheOtherSideOnTheAccountsSide) {
    QVector<PostingLine> lines;
    ASSERT_TRUE(DayPostings(request, AccountsFixture::kCash, QDate(2024, 7, 20), &lines));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].account, "Ravi Traders");
    EXPECT_EQ(lines[0].debit, "0");
    EXPECT_EQ(lines[0].credit, "7000.00");
    EXPECT_EQ(lines[0].file1Id, company.raviPayment);
    EXPECT_EQ(lines[0].docId, 68);
    // From the line side: Ravi Traders sees Cash, on its debit side.
    lines.clear();
    ASSERT_TRUE(DayPostings(request, AccountsFixture::kRavi, QDate(2024, 7, 20), &lines));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].account, "Cash");
    EXPECT_EQ(lines[0].debit, "7000.00");
    EXPECT_EQ(lines[0].credit, "0");
}

TEST_F(DrillDownLevels, ALineWithTheAccountOnBothSidesShowsOnceFromItsOwnSide) {
    // Cash is credited in the posting's head (effect 2) and debited in its only line (effect 1),
    // so a search by head and by line would meet the same posting twice. The expected single row
    // is the head's, with 250 on the credit side.
    company.addPosting({68,
                        QDate(2024, 9, 3),
                        "PAY",
                        9,
                        AccountsFixture::kCash,
                        "2",
                        250,
                        {},
                        {},
                        0,
                        {{AccountsFixture::kCash, "1", 250, {}, {}, 0}}});
    QVector<PostingLine> lines;
    ASSERT_TRUE(DayPostings(request, AccountsFixture::kCash, QDate(2024, 9, 3), &lines));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].docNo, "PAY 9");
    EXPECT_EQ(lines[0].account, "Cash");
    EXPECT_EQ(lines[0].credit, "250.00");
}

}  // namespace
