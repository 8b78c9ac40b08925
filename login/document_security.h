#pragma once
// Document security: per company and document type, whether a line's
// quantity, rate, first and second discount and tax may be changed freely
// ("0"), not at all ("1") or with a password ("3"), from a date. One DocSec
// row per company and document type in the company's settings file.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace login {

// The document type that the settings are kept for: the counter cash bill.
inline constexpr qint32 kPosCounterDocId = 135;

struct DocSecSetting {
    bool exists = false;
    QDate date;
    // The stored codes; an empty code on a write leaves its column as it is.
    QString quantity, rate, discount1, discount2, tax;
};

platform::db::Result ReadDocSec(qint16 newId, qint32 docId, DocSecSetting* setting);
// Writes the row of the company and type (adding it with the next DocSecId
// when there is none) in one transaction; the columns the screen does not
// use are written empty.
platform::db::Result WriteDocSec(qint16 newId, qint32 docId, const DocSecSetting& setting);

}  // namespace login
