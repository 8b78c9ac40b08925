#pragma once
// The rows of the accounts drill-down's first two levels over the whole
// year: every group of the company by name, or every account of one group by
// name, with its debit and credit totals and its closing balance, leaving out
// those whose three figures are all 0. Each level is one grouped statement
// over the postings, never one balance call per group or account.
#include <QDate>
#include <QString>
#include <QVector>

#include "platform/db.h"

namespace accounts::final_accounts {

struct LevelRow {
    qint32 id = 0;
    QString name;
    double debit = 0;
    double credit = 0;
    double balance = 0;  // debit positive
};

struct LevelRequest {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate yearStart;
    QDate yearEnd;
};

struct LevelRows {
    QVector<LevelRow> rows;
    int read = 0;  // groups or accounts read, with figures or not
    platform::db::Result result;
};

LevelRows GroupLevel(const LevelRequest& request, const QString& cnYear = platform::db::cnYear,
                     const QString& cnMst = platform::db::cnMst);
LevelRows AccountLevel(const LevelRequest& request, qint32 actGrpId,
                       const QString& cnYear = platform::db::cnYear,
                       const QString& cnMst = platform::db::cnMst);

}  // namespace accounts::final_accounts
