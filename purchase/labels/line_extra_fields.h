#pragma once
// The extra-field values of one purchase line while its document is typed:
// scratch rows of SPDetExt in the work database, under the purchase
// window's scratch key (TempLanId). A new document's line is found by
// TempId 1 and its serial, a saved document's line by its SPId and serial.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace purchase {

struct LineFieldKey {
    qint32 spId = 0;       // the window's document (lngTrnId)
    qint32 srNo = 0;       // the line's serial number
    qint16 tempId = 0;     // 1 while a new document is entered, else 0
    qint16 tempLanId = 0;  // the window's scratch key
};

struct LineFieldValue {
    qint32 fieldId = 0;
    QString name;
    QString value;
};

// The line's scratch values; when it has none, the company's purchase
// fields with empty values. *fromMaster tells which was read.
platform::db::Result ReadLineFields(const LineFieldKey& key, qint16 newId,
                                    QList<LineFieldValue>* rows, bool* fromMaster = nullptr);

// Replaces the line's scratch values with these, in one transaction.
platform::db::Result SaveLineFields(const LineFieldKey& key, const QList<LineFieldValue>& rows);

// Copies the saved values of a shown document into the window's scratch
// rows, replacing the ones it held for that document.
platform::db::Result CopySavedLineFields(qint32 spId, qint16 tempLanId);

}  // namespace purchase
