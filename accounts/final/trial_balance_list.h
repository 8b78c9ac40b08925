#pragma once
// The lines of the trial balance list window: each group's line, its
// accounts indented and its total, an empty line after each group, the
// accounts without a group in bold, and the grand total. A line's key names
// what it opens in the drill-down: "G" and a group id, "A" and an account id,
// or nothing.
#include <QString>
#include <QVector>

#include "accounts/final/trial_balance_rows.h"

namespace accounts::final_accounts {

enum class ListLineKind { Empty, Group, Account, GroupTotal, GrandTotal };

struct ListLine {
    ListLineKind kind = ListLineKind::Empty;
    QString text = QStringLiteral(" ");
    QString debit = QStringLiteral(" ");
    QString credit = QStringLiteral(" ");
    QString key;
    bool bold = false;
};

// An amount with "Dr" or "Cr" right after it, a single blank for 0.
QString ListAmount(double amount, const QString& side);

// The lines for the run's lines in the order the build wrote them.
QVector<ListLine> TrialBalanceListLines(const QVector<TrialBalanceLine>& lines);

// The lines of a schedule's list window: each group's line and accounts,
// its total (without a key), then an empty line and the grand total.
QVector<ListLine> ScheduleListLines(const QVector<TrialBalanceLine>& lines);

}  // namespace accounts::final_accounts
