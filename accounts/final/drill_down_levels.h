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

// A month of the year's twelve: the totals of its calendar month (the
// opening rows counted in the month whose first day is the year's first
// date) and the balance at its last day.
struct MonthRow {
    QString name;  // "April"
    int month = 0;
    int year = 0;
    double debit = 0;
    double credit = 0;
    double balance = 0;
};

struct MonthRows {
    QVector<MonthRow> rows;  // always twelve, from the year's first month
    platform::db::Result result;
};

MonthRows MonthLevel(const LevelRequest& request, qint32 actId,
                     const QString& cnYear = platform::db::cnYear);

// A day of a month with a debit or a credit (the year's first day also with
// its opening rows), and the balance at its end.
struct DayRow {
    QDate day;
    double debit = 0;
    double credit = 0;
    double balance = 0;
};

struct DayRows {
    QVector<DayRow> rows;
    platform::db::Result result;
};

DayRows DayLevel(const LevelRequest& request, qint32 actId, int month, int year,
                 const QString& cnYear = platform::db::cnYear);

// A posting line of a day that touches the account, as the list shows it:
// the other side's account, and the line's amount on the account's side.
struct PostingLine {
    QString docNo;  // prefix, then the number after one blank
    QString type;
    QString account;
    QString debit;  // the amount, or "0" on the other side
    QString credit;
    qint32 file1Id = 0;
    qint32 file2Id = 0;
    int docId = 0;
};

platform::db::Result DayPostings(const LevelRequest& request, qint32 actId, const QDate& day,
                                 QVector<PostingLine>* lines,
                                 const QString& cnYear = platform::db::cnYear,
                                 const QString& cnMst = platform::db::cnMst);

// Names read again by id ("" when there is none).
QString GroupName(qint32 actGrpId, const QString& cnMst = platform::db::cnMst);

// A day as the lists show it ("15-Jul-2024").
QString DayText(const QDate& day);

}  // namespace accounts::final_accounts
