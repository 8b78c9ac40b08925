#pragma once
// The income or expense summary of a period: for each account of the group
// type that heads vouchers of the kinds, its opening amounts dated in the
// period and its debits and credits (its own amounts on its side, the lines
// of its vouchers on the other), written as one run of JVTempReg.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/db.h"

namespace accounts::registers {

struct SummaryRequest {
    QString groupType;   // "INCO" or "EXPN"
    QStringList docIds;  // the voucher kinds, e.g. "15" and "67"
    QDate from;
    QDate to;
    qint16 newId = 0;
    qint16 oldId = 0;
    QString sttsId;
};

struct SummaryRow {
    qint32 actId = 0;
    QString name;
    double opAmt = 0;
    double drAmt = 0;
    double crAmt = 0;
};

struct SummaryRows {
    QVector<SummaryRow> rows;
    bool accounts = false;       // the company has accounts of the type
    bool found = false;          // an opening amount or a voucher lies in the period
    QList<qint32> withoutLines;  // vouchers left out: they have no lines
};

// Reads the accounts from the masters, then their opening amounts and the
// four totals of their vouchers from one grouped read of the year.
platform::db::Result ReadSummary(const QString& cnYear, const QString& cnMst,
                                 const SummaryRequest& request, SummaryRows* out);

// Writes the rows as run runId of JVTempReg (inside the run's transaction).
platform::db::Result WriteSummary(const QString& cnWork, qint32 runId,
                                  const QVector<SummaryRow>& rows);

}  // namespace accounts::registers
