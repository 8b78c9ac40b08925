/*
 * Turns the accounts of the masters into one run of balance rows in the work table.
 * BuildTrialBalance reads the accounts, then their closing balances, and after that asks
 * core::ReplaceRun to swap the old run for a new one, which WriteRows fills through a callback.
 * Both reads come before the old run is touched. The order in which ReadAccounts returns the
 * accounts decides SrNo, and with it the order of a reader that sorts by SrNo.
 */
#include "accounts/final/trial_balance_build.h"

#include <QHash>
#include <QSqlQuery>
#include <QVector>

#include "core/grouped_balances.h"
#include "core/report_runs.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

struct AccountEntry {
    qint32 actId = 0;
    qint32 actGrpId = 0;
};

// The accounts in the order of the run: grouped ones by group id and name,
// then those without a group by name. A schedule reads its group only.
db::Result ReadAccounts(const QString& cnMst, qint32 actGrpId, QVector<AccountEntry>* accounts,
                        int* grouped) {
    QSqlQuery q;
    const QString select = QStringLiteral("Select ActId, coalesce(ActGrpId, 0) from ActMst ");
    // The first sort key is a comparison that is false for grouped accounts and true for the rest,
    // and false sorts first: group ids 3, 0 and 1 come out as 1, 3, 0. A null group id counts as
    // 0.
    const db::Result read =
        actGrpId > 0
            ? db::select(cnMst, select + QStringLiteral("Where ActGrpId = ? order by ActName"),
                         {actGrpId}, &q)
            : db::select(cnMst,
                         select + QStringLiteral("order by coalesce(ActGrpId, 0) = 0, "
                                                 "coalesce(ActGrpId, 0), ActName"),
                         {}, &q);
    if (!read) return read;
    *grouped = 0;
    while (q.next()) {
        const AccountEntry entry{q.value(0).toInt(), q.value(1).toInt()};
        if (entry.actGrpId != 0) ++*grouped;
        accounts->append(entry);
    }
    return {};
}

// A trial balance numbers every account examined from 0, so that the numbers
// keep the order of all accounts; a schedule numbers its written rows from 1.
db::Result WriteRows(const QString& cnWork, qint32 runId, const QVector<AccountEntry>& accounts,
                     const QHash<qint32, double>& balances, bool schedule,
                     const TrialBalanceProgress& progress) {
    db::RowStatement insert(cnWork, QStringLiteral("Insert into TBStd (TBStdId, SrNo, Amt, ActId, "
                                                   "ActGrpId) values (?, ?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    int written = 0;
    for (int examined = 0; examined < accounts.size(); ++examined) {
        const AccountEntry& account = accounts[examined];
        // An account missing from the hash gives 0 and is skipped like one whose balance is 0.
        const double amount = balances.value(account.actId);
        if (amount != 0) {
            // Balances of 5, 0 and -3 get the numbers 0 and 2 in a trial balance, but 1 and 2 in a
            // schedule.
            const int srNo = schedule ? written + 1 : examined;
            if (db::Result inserted =
                    insert.run({runId, srNo, amount, account.actId, account.actGrpId});
                !inserted)
                return inserted;
            ++written;
        }
        // Skipped accounts count as well, so the progress reaches the total.
        if (progress) progress(examined + 1, accounts.size());
    }
    return {};
}

}  // namespace

TrialBalanceOutcome BuildTrialBalance(const TrialBalanceRequest& request, qint32 oldRunId,
                                      const TrialBalanceConnections& cn,
                                      const TrialBalanceProgress& progress) {
    TrialBalanceOutcome outcome;
    // Set first, so that each early return still names the run that stands.
    outcome.runId = oldRunId;
    QVector<AccountEntry> accounts;
    int grouped = 0;
    outcome.result = ReadAccounts(cn.masters, request.actGrpId, &accounts, &grouped);
    // With no grouped account the result is a success while written stays false, so a caller has
    // to look at both.
    if (!outcome.result || grouped == 0) return outcome;
    const QHash<qint32, double> balances =
        core::ClosingBalances(core::BalanceOwner::Account, request.asOn, cn.year, request.newId,
                              request.oldId, &outcome.result);
    if (!outcome.result) return outcome;
    if (progress) progress(0, accounts.size());
    const qint32 runId = core::ReplaceRun(
        cn.work, core::kTBStdTable, oldRunId,
        [&](qint32 newRun) {
            return WriteRows(cn.work, newRun, accounts, balances, request.actGrpId > 0, progress);
        },
        &outcome.result);
    // A run id of 0 means that the replacement failed; the outcome then keeps the old id, with the
    // reason in outcome.result.
    if (runId == 0) return outcome;
    outcome.runId = runId;
    outcome.written = true;
    return outcome;
}

}  // namespace accounts::final_accounts
