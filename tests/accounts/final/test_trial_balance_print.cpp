// The trial balance text print: the group totals and grand totals of the
// fixture company, the lines of a group, and the paging of a long run.

#include <gtest/gtest.h>

#include "accounts/final/trial_balance_build.h"
#include "accounts/final/trial_balance_print.h"
#include "accounts/final/trial_balance_rows.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using namespace accounts::final_accounts;
using testing_support::AccountsFixture;

// Compares the text print of a trial balance with lines padded to their exact columns. The first
// test prints a run built from the fixture company; the others use hand-made lines, so that the
// groups and the length of the run are known beforehand. TrialBalanceTextPages returns one string
// list per page, and AllLines joins them where it does not matter on which page a line falls.
QString Blanks(int n) {
    return core::SpcStr(n);
}

// A group's total line: the net on the debit side (63 columns) or the credit
// side (the next 15).
QString GroupTotal(const QString& debit, const QString& credit) {
    // The 63 columns are 3 blanks, 45 for the name and 15 for the debit. A debit of 70.00 gets 58
    // blanks before it and 15 after.
    return Blanks(63 - debit.size()) + debit + Blanks(15 - credit.size()) + credit;
}

TrialBalanceHeading Heading() {
    TrialBalanceHeading h;
    h.compName = "Orvane Traders";
    h.asOn = QDate(2025, 3, 31);
    return h;
}

QStringList AllLines(const QVector<QStringList>& pages) {
    QStringList all;
    for (const QStringList& page : pages) all += page;
    return all;
}

TEST(TrialBalancePrint, FixtureClosesItsGroupsAndEndsWithEqualTotals) {
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    ASSERT_TRUE(company.open());
    TrialBalanceRequest request;
    request.asOn = AccountsFixture::kYearEnd;
    request.newId = company.newId;
    request.oldId = company.oldId;
    const TrialBalanceOutcome built = BuildTrialBalance(request, 0);
    ASSERT_TRUE(built.written);
    const QVector<TrialBalanceLine> lines =
        ReadTrialBalanceLines(db::cnWork, db::cnMst, built.runId);
    const QVector<QStringList> pages = TrialBalanceTextPages(lines, Heading(), kA4PageLines);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].size(), kA4PageLines + 3);
    const QStringList all = AllLines(pages);

    const auto totalAfter = [&](const QString& group) {
        // A group's heading is one blank and the name padded to 77, which makes 78 columns, as
        // wide as a total line. indexOf compares whole lines, so a line that merely contains the
        // name does not match.
        const int heading = all.indexOf(QLatin1Char(' ') + group.leftJustified(77));
        EXPECT_GE(heading, 0) << group.toStdString();
        // The total stands under the first rule below the heading; the rule starts after 48
        // columns, where the debit amounts begin. If the heading is not found, the loop is not
        // entered and the empty result fails the comparison.
        for (int i = heading + 1; heading >= 0 && i < all.size(); ++i)
            if (all[i].startsWith(Blanks(48) + "---")) return all[i + 1];
        return QString();
    };
    EXPECT_EQ(totalAfter("Capital Account"), GroupTotal({}, "50000.00"));
    // Sales of 15000 less returns of 1000.
    EXPECT_EQ(totalAfter("Sales Accounts"), GroupTotal({}, "14000.00"));
    EXPECT_TRUE(
        all.contains(Blanks(3) + "Asha" + Blanks(41) + Blanks(15) + Blanks(7) + "30000.00"));
    // The grand totals add up the account lines, not the group nets: with the nets, the returns
    // would drop out and both sides would show 69000.
    EXPECT_TRUE(all.contains(Blanks(3) + Blanks(37) + "Total : " + Blanks(7) + "70000.00" +
                             Blanks(7) + "70000.00"));
    EXPECT_EQ(pages[0][5],
              QString(QChar(14)) + QChar(15) + "  Trial Balance As on Date :31/03/2025");
}

TEST(TrialBalancePrint, AGroupOfADebitAndACreditClosesWithItsNetOnOneSide) {
    const QVector<TrialBalanceLine> lines{{1, 4, 100, "Debtor One", "Debtors"},
                                          {2, 4, -30, "Debtor Two", "Debtors"}};
    const QStringList all = AllLines(TrialBalanceTextPages(lines, Heading(), kA4PageLines));
    EXPECT_TRUE(all.contains(Blanks(3) + QString("Debtor One").leftJustified(45) + Blanks(9) +
                             "100.00" + Blanks(15)));
    EXPECT_TRUE(all.contains(Blanks(3) + QString("Debtor Two").leftJustified(45) + Blanks(15) +
                             Blanks(10) + "30.00"));
    // 100 debit less 30 credit leaves 70 debit, while the grand total keeps both sides.
    EXPECT_TRUE(all.contains(GroupTotal("70.00", {})));
    EXPECT_TRUE(all.contains(Blanks(3) + Blanks(37) + "Total : " + Blanks(9) + "100.00" +
                             Blanks(10) + "30.00"));
}

TEST(TrialBalancePrint, EveryPageHasItsLinesAndTheFooterAndLaterPagesTheShortHeader) {
    QVector<TrialBalanceLine> lines;
    for (int i = 1; i <= 150; ++i)
        lines.append({i, 1 + i / 50, double(i), QString("Account %1").arg(i), "Group"});
    for (const int pageLines : {kA4PageLines, kTwelveInchPageLines}) {
        const QVector<QStringList> pages = TrialBalanceTextPages(lines, Heading(), pageLines);
        ASSERT_GE(pages.size(), 3);
        for (int p = 0; p < pages.size(); ++p) {
            // The last page must have this length too, however few lines are left for it.
            EXPECT_EQ(pages[p].size(), pageLines + 3) << "page " << p + 1;
            EXPECT_EQ(pages[p][pageLines + 1].trimmed(), QString("Page No : %1").arg(p + 1));
        }
        EXPECT_EQ(pages[2][3], "  Trial Balance As On Date :31/03/2025");
        EXPECT_EQ(pages[2][1], Blanks(26) + QChar(14) + "Orvane Traders");
    }
    EXPECT_TRUE(TrialBalanceTextPages({}, Heading(), kA4PageLines).isEmpty());
}

}  // namespace
