#pragma once
// The day book of one date: a total row for each sales and purchase account
// that moved on the day, then a row for each posting header and each posting
// line of the other accounts, every row with the cash account's balance at
// the start and the end of the day. The rows are written as one run of
// DayBook, which the day book's template prints with the account names.
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/db.h"

namespace accounts::registers {

struct DayBookRow {
    int stage = 1;    // 1 a trade account's total, 2 a header, 3 a line
    QString docNo;    // empty on total rows
    QString docType;  // empty on total rows
    qint32 actId = 0;
    double dbtAmt = 0;
    double cdtAmt = 0;
    double opBal = 0;
    double clBal = 0;
};

struct DayBookRequest {
    QDate date;
    qint16 newId = 0;
    qint16 oldId = 0;
    QString sttsId;
};

// The sales and purchase accounts of the company, in the order of their ids.
platform::db::Result ReadTradeAccounts(const QString& cnMst, qint16 newId, QList<qint32>* ids);

// Stage 1: one total row per trade account with debits or credits on the day.
platform::db::Result DayBookTotals(const QString& cnYear, const DayBookRequest& request,
                                   const QList<qint32>& tradeAccounts, QVector<DayBookRow>* rows);

// Stage 2: a row per header of the day whose account is not a trade account.
platform::db::Result DayBookHeaders(const QString& cnYear, const DayBookRequest& request,
                                    const QList<qint32>& tradeAccounts, QVector<DayBookRow>* rows);

// Stage 3: a row per line of the day whose account is not a trade account.
platform::db::Result DayBookLines(const QString& cnYear, const DayBookRequest& request,
                                  const QList<qint32>& tradeAccounts, QVector<DayBookRow>* rows);

// The three stages, every row carrying the cash account's balances.
platform::db::Result ReadDayBook(const QString& cnYear, const QString& cnMst,
                                 const DayBookRequest& request, QVector<DayBookRow>* rows);

// Told the stage (1 to 3) whose rows are being written and how many of them
// are written out of how many.
using DayBookProgress = std::function<void(int stage, int done, int total)>;

// Writes the rows as run runId of DayBook, stage by stage; call it inside
// the run's transaction.
platform::db::Result WriteDayBook(const QString& cnWork, qint32 runId,
                                  const QVector<DayBookRow>& rows,
                                  const DayBookProgress& progress = {});

}  // namespace accounts::registers
