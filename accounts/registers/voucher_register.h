#pragma once
// The register of the journal vouchers, debit notes or credit notes of a
// period: for each voucher a row of its own account with its date, number
// and amount, then a row per line with the line's account and amount on the
// other side. The rows are read from the year and written as one run of
// JVTempReg, which the register's template prints.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/db.h"

namespace accounts::registers {

struct VoucherRegisterRow {
    qint32 file1Id = 0;
    std::optional<QDate> docDate;  // voucher rows only
    QString docNo;                 // voucher rows only
    QString particuler;            // the account's name, empty when not found
    QString docRmk;
    std::optional<double> drAmt;
    std::optional<double> crAmt;
    std::optional<qint32> srNo;  // the posting's serial number in the standard day book
    QString docId;               // the posting's kind, where the report shows it
};

struct VoucherRegisterRows {
    QVector<VoucherRegisterRow> rows;
    int vouchers = 0;            // vouchers of the period, with or without lines
    QList<qint32> withoutLines;  // vouchers left out: they have no lines
};

struct VoucherRegisterRequest {
    QStringList docIds;  // the voucher kinds, e.g. "64" and "69"
    QDate from;
    QDate to;
    qint16 newId = 0;
    qint16 oldId = 0;
    QString sttsId;
};

// The names of the company's accounts, read once for a whole run.
platform::db::Result ReadAccountNames(const QString& cnMst, qint16 newId,
                                      QHash<qint32, QString>* names);

// Puts the amount on the side the effect names: "1" debit, "2" credit,
// neither for any other effect.
void PutAmount(VoucherRegisterRow* row, const QString& effect, double amount);

// The side of a voucher's lines: opposite to its own account's effect; empty
// when the effect is neither "1" nor "2".
QString OppositeEffect(const QString& effect);

// Reads the vouchers of the request from the year with their lines and the
// account names from the masters.
platform::db::Result ReadVoucherRegister(const QString& cnYear, const QString& cnMst,
                                         const VoucherRegisterRequest& request,
                                         VoucherRegisterRows* out);

// Writes the rows as run runId of JVTempReg, in the order given; call it
// inside the transaction of the run.
platform::db::Result WriteVoucherRegister(const QString& cnWork, qint32 runId,
                                          const QVector<VoucherRegisterRow>& rows);

}  // namespace accounts::registers
