#pragma once
// The standard day book: every posting of a period, optionally of one number
// prefix, as a row of its own account with a serial number, then a row per
// line on the other side. The rows are written as one run of JVTempReg,
// which the day book's template prints.
#include <QDate>
#include <QList>
#include <QString>

#include "accounts/registers/voucher_register.h"
#include "platform/db.h"

namespace accounts::registers {

struct StandardDayBookRequest {
    QDate from;
    QDate to;
    qint16 newId = 0;
    qint16 oldId = 0;
    bool byPrefix = false;
    QString prefix;  // compared trimmed and without regard to case
};

// Reads the postings of the request from the year with their lines and the
// account names from the masters; a posting without lines keeps its own row
// and is listed in withoutLines.
platform::db::Result ReadStandardDayBook(const QString& cnYear, const QString& cnMst,
                                         const StandardDayBookRequest& request,
                                         VoucherRegisterRows* out);

}  // namespace accounts::registers
