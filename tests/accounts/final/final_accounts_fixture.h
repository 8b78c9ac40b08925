#pragma once
// The accounts fixture company as the profit and loss account and the
// balance sheet read it: journal postings of any two accounts, the two
// fixed accounts, account groups of any kind, and the rows of a run as
// compact texts that a failing test prints whole.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include "accounts/final/two_column_run.h"
#include "core/context.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/accounts_fixture.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace final_accounts_testing {

namespace db = platform::db;
using accounts::final_accounts::TwoColumnHalf;
using accounts::final_accounts::TwoColumnRow;
using testing_support::AccountsFixture;
using testing_support::CompanyFixture;

// "SrNo Sec | left text val grp act | right text val grp act", amounts with
// two decimals.
inline QString HalfText(const TwoColumnHalf& h) {
    return QStringLiteral("%1 %2 %3 %4").arg(h.part, core::FmtAmt(h.val)).arg(h.grpId).arg(h.actId);
}

inline QStringList RowTexts(const QVector<TwoColumnRow>& rows) {
    QStringList texts;
    for (const TwoColumnRow& r : rows)
        texts << QStringLiteral("%1 %2 | %3 | %4")
                     .arg(r.srNo)
                     .arg(r.sec)
                     .arg(HalfText(r.left), HalfText(r.right));
    return texts;
}

inline QStringList RunTexts(qint32 runId) {
    db::Result read;
    const QStringList texts =
        RowTexts(accounts::final_accounts::ReadTwoColumnRows(db::cnWork, runId, &read));
    EXPECT_TRUE(read);
    return texts;
}

// "Sec PreDiff" of each PLStdDiff row of the run.
inline QStringList DiffTexts(qint32 runId) {
    QStringList texts;
    QSqlQuery q;
    EXPECT_TRUE(db::select(db::cnWork,
                           "Select Sec, PreDiff from PLStdDiff where PLStdId = ? order by Sec",
                           {runId}, &q));
    while (q.next()) texts << q.value(0).toString() + " " + core::FmtAmt(q.value(1).toDouble());
    return texts;
}

struct Totals {
    double left = 0, right = 0;
};

inline Totals ColumnTotals(qint32 runId) {
    Totals totals;
    for (const auto& section : accounts::final_accounts::TotalsOfSections(
             accounts::final_accounts::ReadTwoColumnRows(db::cnWork, runId))) {
        totals.left += section.left;
        totals.right += section.right;
    }
    return totals;
}

class FinalAccountsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        core::ctx().dtYrStart = AccountsFixture::kYearStart;
        core::ctx().dtYrEnd = AccountsFixture::kYearEnd;
    }

    // A journal of one debit and one credit account.
    void post(const QDate& date, qint32 debitAct, qint32 creditAct, double amount) {
        testing_support::AccountsPosting posting;
        posting.docId = 70;
        posting.date = date;
        posting.docNo = ++docNo;
        posting.actId = debitAct;
        posting.effect = "1";
        posting.amount = amount;
        posting.lines = {{creditAct, "2", amount, {}, {}, 0}};
        company.addPosting(posting);
    }

    qint32 addGroup(const QString& name, const QString& type, const QVariant& ext) {
        const qint32 id = nextGroupId++;
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType, NewId, "
                             "ActGrpExt) values (?, ?, ?, ?, ?)",
                             {id, name, type, company.newId, ext}));
        return id;
    }

    // An account with a fixed id (13 and 14 are the program's own).
    void addFixedAccount(qint32 actId, const QString& name, qint32 group) {
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Insert into ActMst (ActId, NewId, ActName, ActGrpId) values (?, ?, "
                             "?, ?)",
                             {actId, company.newId, name, group}));
    }

    void opening(qint32 actId, qint32 group, double amount) {
        EXPECT_TRUE(db::exec(
            db::cnYear,
            "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocDate, ActId, "
            "OpAmt, ActGrpId) values ((Select coalesce(max(OpBalId), 0) + 1 "
            "from OpBal), ?, ?, '1', ?, ?, ?, ?)",
            {company.newId, company.oldId, platform::vb::StoredDate(AccountsFixture::kYearStart),
             actId, amount, group}));
    }

    void setShare(qint32 actId, double share) {
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Insert into ActExt (ActExtId, ActId, CapShare) values ((Select "
                             "coalesce(max(ActExtId), 0) + 1 from ActExt), ?, ?)",
                             {actId, share}));
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    int docNo = 100;
    qint32 nextGroupId = 40;
};

}  // namespace final_accounts_testing
