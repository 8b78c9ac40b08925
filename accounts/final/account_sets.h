#pragma once
// The sets of accounts that the profit and loss account and the balance
// sheet walk, each in the order its report lays it out, and the net profit
// that both reports show for a period.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

#include "core/grouped_balances.h"
#include "platform/db.h"

namespace accounts::final_accounts {

struct SetAccount {
    qint32 actId = 0;
    QString actName;
    qint32 grpId = 0;
    QString grpName;
};

// An expense group is direct when the first character of its ActGrpExt is
// "1"; any other, or none at all, makes it indirect. The assets leave out
// the two fixed accounts 13 and 14, which the balance sheet shows apart.
enum class AccountSet {
    Purchases,
    DirectExpenses,
    Sales,
    IndirectExpenses,
    Incomes,
    Capital,
    OtherLiabilities,
    Assets,
};

QVector<SetAccount> ReadAccountSet(const QString& cnMst, AccountSet set,
                                   platform::db::Result* result = nullptr);

// The accounts cut into their groups where the group changes, in order.
QVector<QVector<SetAccount>> CutIntoGroups(const QVector<SetAccount>& accounts);

// The period's net profit (negative: a loss): the credits less the debits of
// every purchase, expense, sales and income account, plus the closing stock
// less the opening stock.
double NetProfitOf(const QString& cnMst, const QHash<qint32, core::PeriodFigures>& figures,
                   double openingStock, double closingStock,
                   platform::db::Result* result = nullptr);

// Debits less credits of an account over the period (0 without any row).
double MovementOf(const QHash<qint32, core::PeriodFigures>& figures, qint32 actId);

}  // namespace accounts::final_accounts
