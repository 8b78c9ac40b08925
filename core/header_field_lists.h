#pragma once
// The extra header fields a company defines for a document type (SPFldMst)
// and for a voucher type (File1FldMst), in the masters database.

#include <QString>
#include <QVector>

#include "platform/db.h"

namespace core {

struct HeaderField {
    qint32 id = 0;
    QString name;
};

// The fields of the document type of the company, in key order.
platform::db::Result ReadSPFields(const QString& cn, qint32 docId, qint16 newId,
                                  QVector<HeaderField>* fields);
// The fields of the voucher type of the company, in key order.
platform::db::Result ReadFile1Fields(const QString& cn, qint32 docId, qint16 newId,
                                     QVector<HeaderField>* fields);

}  // namespace core
