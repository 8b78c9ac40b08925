#pragma once
// The rows of a trial balance run in TBStd as the prints and the list window
// read them: by group id, then account id, each with its account's and
// group's names from the masters.
#include <QString>
#include <QVector>

#include "platform/db.h"

namespace accounts::final_accounts {

struct TrialBalanceLine {
    qint32 actId = 0;
    qint32 actGrpId = 0;
    double amt = 0;  // debit positive
    QString actName;
    QString grpName;  // empty for group 0

    double debit() const { return amt >= 0 ? amt : 0; }
    double credit() const { return amt < 0 ? -amt : 0; }
};

// The prints read a run by group id and account id; the list window in the
// order the build wrote it (group id and account name, accounts without a
// group last); a schedule's window by group id and its numbers.
enum class LineOrder { ByGroupAndAccount, AsBuilt, ByGroupAsBuilt };

// The lines of a run; none for an empty or unknown run or after a failure
// (whose reason goes to *result).
QVector<TrialBalanceLine> ReadTrialBalanceLines(const QString& cnWork, const QString& cnMst,
                                                qint32 runId,
                                                LineOrder order = LineOrder::ByGroupAndAccount,
                                                platform::db::Result* result = nullptr);

}  // namespace accounts::final_accounts
