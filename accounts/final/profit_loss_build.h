#pragma once
// The profit and loss account of a period as a two-column run of PLStd:
// section 1, the trading part (opening stock, purchases and direct expenses
// on the left; sales and the closing stock on the right), section 2, the
// profit and loss part (indirect expenses on the left, incomes on the
// right). Each group writes its total line and, with detail, its accounts;
// no gross or net line is written, the readers compute them.
#include <QDate>
#include <QString>
#include <functional>

#include "accounts/final/trial_balance_build.h"
#include "accounts/final/two_column_run.h"
#include "platform/db.h"

namespace accounts::final_accounts {

struct ProfitLossRequest {
    QDate fromDate;
    QDate toDate;
    qint16 newId = 0;
    qint16 oldId = 0;
    bool withDetail = false;
};

// The connections of a final-accounts build (the stock values come from the
// settings connection of the working company).
using FinalAccountsConnections = TrialBalanceConnections;

// Told the message of each step ("Step 1 of 5" ...) and, as it goes, how
// many of its accounts are handled out of how many.
using StepProgress = std::function<void(const QString& step, int done, int total)>;

struct FinalAccountsOutcome {
    qint32 runId = 0;      // the run that now stands for the caller
    bool written = false;  // false after a failure: the old run stays
    platform::db::Result result;
};

// The rows of the account, from the stored stock values of the company and
// year; a pure layout the build writes and the tests read.
QVector<TwoColumnRow> LayOutProfitLoss(const ProfitLossRequest& request,
                                       const FinalAccountsConnections& cn,
                                       const StepProgress& progress, platform::db::Result* result);

// BuildPLStd and SavePLDiff: the rows and their sections' brought-forward
// amounts as a new run in place of oldRunId, in one transaction.
FinalAccountsOutcome BuildPLStd(const ProfitLossRequest& request, qint32 oldRunId,
                                const FinalAccountsConnections& cn = {},
                                const StepProgress& progress = {});

}  // namespace accounts::final_accounts
