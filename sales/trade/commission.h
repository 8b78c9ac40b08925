#pragma once
// Sales commission paid on counter cash bills (CommEnt on the year
// connection): the entries of one date, the bill look-ups of the entry
// grid, and the save that posts each entry as a cash payment voucher
// (File1/File2, DocId 68) tied to it by a MdlsDefM row of MdlId 17.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace sales::trade {

// One entry as the grid shows it; the ids are 0 for an entry not saved.
struct CommissionRow {
    QString billNo;     // the bill's prefix and number
    QString billDate;   // "dd/MM/yyyy"
    double amount = 0;  // the bill's net (CalNet)
    double commission = 0;
    QString remark;
    qint32 spId = 0;
    qint32 linkId = 0;   // MdlsDefM.MdlDefMId
    qint32 file1Id = 0;  // the voucher's File1Id
    qint32 commEntId = 0;
};

// The date of the latest entry of the company and year; an invalid date
// when there is none.
platform::db::Result LatestCommDate(qint16 newId, qint16 oldId, QDate* date);

// The entries of one date with their bills and vouchers.
platform::db::Result LoadCommDay(const QDate& date, qint16 newId, qint16 oldId,
                                 QList<CommissionRow>* rows);

// A bill's net: its lines' rate × quantity less their discount, less the
// bill's discount, plus add-other and tax, less less-other, plus the
// rounding.
platform::db::Result CalNet(qint32 spId, double* net);

// The counter cash bill (135) of the company and year whose prefix and
// number, trimmed and in capitals, equal the typed text, dated on or
// before the date; 0 when none.
platform::db::Result FindCashBill(const QString& typed, const QDate& upTo, qint16 newId,
                                  qint16 oldId, qint32* spId);

// Whether an entry other than ownCommEntId pays commission on the bill,
// whatever its date.
platform::db::Result IsCommissionPaid(qint32 spId, qint32 ownCommEntId, bool* paid);

// The bill's date ("dd/MM/yyyy") and net.
platform::db::Result ReadBill(qint32 spId, QString* billDate, double* net);

// The first row without a commission; -1 when every row has one.
int FirstRowWithoutCommission(const QList<CommissionRow>& rows);

struct CommissionSave {
    QDate date;
    QList<CommissionRow> rows;
    QList<qint32> removedIds;  // CommEntIds of saved entries the user removed
    qint16 newId = 0;
    qint16 oldId = 0;
    QString sttsId;
    QString engnDat;
};

// Deletes the removed entries with their vouchers and links, then writes
// every row (a saved one in place, keeping its voucher number; a new one
// with keys and voucher number the maximum plus one), all in one
// transaction of the year connection: everything is stored, or nothing.
platform::db::Result SaveCommission(const CommissionSave& save);

}  // namespace sales::trade
