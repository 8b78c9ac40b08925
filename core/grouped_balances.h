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

}  // namespace core
