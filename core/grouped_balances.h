#pragma once
// The balances of balance_engine for every account (or every group) of the
// year at once: one grouped statement over OpBal, File1 and File2 in place of
// one call per account. Each figure equals what GetActBal (GetGrpBal) gives
// for the same owner, date and mode; owners without any row are absent.
#include <QDate>
#include <QHash>
#include <QString>

#include "platform/db.h"

namespace core {

enum class BalanceOwner { Account, Group };

// The closing balance (mode "CL": the opening rows and every posting dated on
// or before the date) of every owner, debit positive. An empty table after a
// failure, whose reason goes to *result.
QHash<qint32, double> ClosingBalances(BalanceOwner owner, const QDate& date, const QString& cnYear,
                                      qint16 newId, qint16 oldId,
                                      platform::db::Result* result = nullptr);

// What every level of the accounts drill-down shows for an owner over a
// period: the debit and credit totals of GetActDrCr / GetGrpDrCr (period kind
// 1: postings dated from the from-date to the to-date, the opening rows
// counted on their side when the from-date is the year's first date) and
// the closing balance of GetActBal / GetGrpBal at the to-date.
struct PeriodFigures {
    double debit = 0;
    double credit = 0;
    double balance = 0;
    bool isZero() const { return debit == 0 && credit == 0 && balance == 0; }
};

// The figures of every owner with any row, from one grouped statement.
QHash<qint32, PeriodFigures> PeriodFiguresOf(BalanceOwner owner, const QDate& fromDate,
                                             const QDate& toDate, const QString& cnYear,
                                             qint16 newId, qint16 oldId,
                                             platform::db::Result* result = nullptr);

}  // namespace core
