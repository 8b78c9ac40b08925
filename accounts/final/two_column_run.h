#pragma once
// The two-column runs of the profit and loss account and the balance sheet
// in the work tables PLStd and PLStdDiff: rows laid out in memory by the
// builds, then written with their sections' brought-forward amounts in one
// IMMEDIATE transaction of the work connection that also takes the run id.
#include <QString>
#include <QVector>

#include "platform/db.h"

namespace accounts::final_accounts {

// One half of a row. A half whose account is 0 is a total line (a group,
// a stock value, a free half); one with an account is detail under the
// group line above it and is left out of the column's total.
struct TwoColumnHalf {
    QString part = QStringLiteral(" ");
    double val = 0;
    qint32 grpId = 0;
    qint32 actId = 0;

    bool isTotalLine() const { return actId == 0; }
    // Whether a line stands in this half (a free half has neither id).
    bool isFilled() const { return grpId != 0 || actId != 0; }
};

struct TwoColumnRow {
    qint32 srNo = 0;
    qint16 sec = 1;
    TwoColumnHalf left;
    TwoColumnHalf right;
};

// The running totals of the section being shown, by the totals rule.
struct RunningTotals {
    double left = 0;
    double right = 0;
    void add(const TwoColumnRow& row) {
        if (row.left.isTotalLine()) left += row.left.val;
        if (row.right.isTotalLine()) right += row.right.val;
    }
    double result() const { return right - left; }
};

// An amount with its side: a debit positive ("600.00 Dr", "25.00 Cr"), or a
// credit positive ("600.00 Cr", "25.00 Dr"; 0 as "0.00 Dr").
QString DebitSideAmount(double value);
QString CreditSideAmount(double value);

// The totals of one section by the totals rule.
struct SectionTotals {
    qint16 sec = 1;
    double left = 0;
    double right = 0;
    double preDiff = 0;  // brought forward from the section before
};

// The sections of the rows in ascending order with their totals; the first
// brings forward 0, each later one the right total less the left total of
// the section before.
QVector<SectionTotals> TotalsOfSections(const QVector<TwoColumnRow>& rows);

// Writes the rows and their sections' PLStdDiff rows as a new run in place
// of oldRunId (whose PLStd and PLStdDiff rows go in the same transaction).
// Gives the new run id; 0 for no rows (the old run deleted, no id taken)
// or after a failure, when nothing changed and the reason goes to *result.
qint32 WriteTwoColumnRun(const QString& cnWork, qint32 oldRunId, const QVector<TwoColumnRow>& rows,
                         platform::db::Result* result = nullptr);

// Deletes a run from both tables in one transaction; 0 deletes nothing.
platform::db::Result DeleteTwoColumnRun(const QString& cnWork, qint32 runId);

// A run as its readers see it: by SrNo, then Sec; and its PLStdDiff rows.
QVector<TwoColumnRow> ReadTwoColumnRows(const QString& cnWork, qint32 runId,
                                        platform::db::Result* result = nullptr);

}  // namespace accounts::final_accounts
