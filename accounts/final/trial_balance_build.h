#pragma once
// The trial balance (and the schedule of one group): the closing balance of
// every account at a date, written into the work table TBStd under a new run
// id, one row per account whose balance is not 0. The grouped accounts come
// first, by group id and account name, then those without a group by name;
// SrNo counts every account examined from 0, so an account of balance 0
// still uses up its number; a schedule (one group) numbers its rows 1, 2, 3.
#include <QDate>
#include <QString>
#include <functional>

#include "platform/db.h"

namespace accounts::final_accounts {

struct TrialBalanceRequest {
    QDate asOn;
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 actGrpId = 0;  // a schedule's group; 0 for every account
};

struct TrialBalanceConnections {
    QString year = QLatin1String(platform::db::cnYear);
    QString masters = QLatin1String(platform::db::cnMst);
    QString work = QLatin1String(platform::db::cnWork);
};

// Told how many accounts are handled out of how many.
using TrialBalanceProgress = std::function<void(int done, int total)>;

struct TrialBalanceOutcome {
    qint32 runId = 0;      // the run that now stands for the caller
    bool written = false;  // false: nothing changed (no grouped account, or a failure)
    platform::db::Result result;
};

// Replaces the run oldRunId by a new one in one transaction of the work
// connection. Without any grouped account nothing is deleted or written and
// the old run stays; after a failure nothing of the new run is kept and the
// old run stays as it was.
TrialBalanceOutcome BuildTrialBalance(const TrialBalanceRequest& request, qint32 oldRunId,
                                      const TrialBalanceConnections& cn = {},
                                      const TrialBalanceProgress& progress = {});

}  // namespace accounts::final_accounts
