#pragma once
// Numbers of the accounts vouchers (File1): per company, year, voucher kind
// (DocId, stored as text) and prefix, the prefix compared trimmed and in
// capitals and stored as typed. Read inside the save's IMMEDIATE
// transaction of the year connection, the maximum plus one cannot be taken
// twice by two counters.

#include <QString>
#include <QtGlobal>

#include "core/doc_numbering.h"
#include "platform/db.h"

namespace core {

struct VoucherSeries {
    qint16 newId = 0;
    qint16 oldId = 0;
    QString docId;  // the voucher kind as stored: "67"
    QString prefix;
};

// The next number of the series, and whether `number` (when above 0) is
// taken in it (with the File1Id holding it in key). A failed read gives next
// 0 and the error in result, without a box.
SeriesNumber NextVoucherNo(const VoucherSeries& series, qint64 number = 0,
                           const QString& cn = QLatin1String(platform::db::cnYear));

// The File1Id of the voucher of the series with that number; 0 when none
// (and after a failure, told in *result when given).
qint32 FindVoucherNo(const VoucherSeries& series, qint64 number,
                     platform::db::Result* result = nullptr,
                     const QString& cn = QLatin1String(platform::db::cnYear));

}  // namespace core
