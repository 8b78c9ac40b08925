#pragma once
// The balance sheet as on a date as a two-column run of PLStd (liabilities
// on the left, assets on the right, one section), with the net profit from
// the year's first date carried into the capital group and shared among the
// partners, whose capital after the share is kept for the next year.
#include <QDate>
#include <QString>
#include <QVector>

#include "accounts/final/profit_loss_build.h"
#include "accounts/final/stock_settings.h"
#include "accounts/final/two_column_run.h"

namespace accounts::final_accounts {

struct BalanceSheetRequest {
    QDate yearStart;
    QDate asOn;
    qint16 newId = 0;
    qint16 oldId = 0;
    bool withDetail = false;
    StockValues stock;  // as typed on the screen
};

struct BalanceSheetLayout {
    double netProfit = 0;  // rounded to the paise shown in txtHidPNL
    QVector<TwoColumnRow> rows;
    QVector<CapitalAmount> capitals;  // one per partner row
    bool hasCapitalAccount = false;
};

struct BalanceSheetOutcome : FinalAccountsOutcome {
    double netProfit = 0;
    QString hidPNL;              // the profit as txtHidPNL shows it
    platform::db::Result saved;  // the settings' write (StkSet and StkSet1)
};

// CalcBSProfit: the period's net profit, rounded to two decimals.
double CalcBSProfit(const BalanceSheetRequest& request, const FinalAccountsConnections& cn = {},
                    platform::db::Result* result = nullptr);

// The rows, the profit and the partners' capital, without writing anything.
BalanceSheetLayout LayOutBalanceSheet(const BalanceSheetRequest& request,
                                      const FinalAccountsConnections& cn,
                                      const StepProgress& progress, platform::db::Result* result);

// CalcBS, SaveBSDiff and SaveStkVal: the run (in place of oldRunId, in one
// transaction of the work connection), then the settings in one transaction
// of the settings connection. Without any capital account the build tells
// so in a box and goes on. A failed settings write stores none of them and
// shows its box; the run stays.
BalanceSheetOutcome CalcBS(const BalanceSheetRequest& request, qint32 oldRunId,
                           const FinalAccountsConnections& cn = {},
                           const StepProgress& progress = {});

}  // namespace accounts::final_accounts
