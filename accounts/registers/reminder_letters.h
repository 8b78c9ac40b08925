#pragma once
// Payment reminder letters: the sundry debtors (account group 4) with a
// debit balance on a date, and the ticked ones written as one run of RemLet
// for the letter templates, which read the run from the work database and
// each debtor's name and address from the masters.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace accounts::registers {

inline constexpr core::WorkTable kRemLetTable{"RemLet", "RemLetId"};

inline constexpr qint32 kSundryDebtors = 4;

// A debtor as the list shows it: the balance with two decimals.
struct Debtor {
    qint32 actId = 0;
    QString name;
    QString drBal;
};

// The company's sundry debtors whose closing balance on the date is a debit,
// in the order of their ids, from one grouped read of the balances; one step
// of the progress per sundry debtor account examined.
platform::db::Result FillDebtorList(const QDate& date, qint16 newId, qint16 oldId,
                                    QList<Debtor>* debtors, const core::RowProgress& progress = {});

// Writes the ticked debtors as a new run in place of the old one (none for
// 0), in one transaction of the work connection; the new run id, 0 after a
// failure. One step of the progress per debtor written.
qint32 BuildReminderRows(qint32 oldRunId, const QList<Debtor>& ticked,
                         platform::db::Result* result = nullptr,
                         const core::RowProgress& progress = {});

// The company block, the company's state and "OnDate = 'dd-MM-yyyy'".
QStringList ReminderFormulas(const QDate& date);

// The letters of a run, on plain paper or on the letterhead; the preview
// hands the work database first and the printer the masters first, as the
// letters were always handed over.
platform::reports::ReportRun ReminderRun(qint32 runId, bool plainPaper, bool toPrinter,
                                         const QDate& date);

}  // namespace accounts::registers
