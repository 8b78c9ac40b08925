#pragma once
// The documents of one type of the company and year, as the bill search
// dialog lists them: number, date and id.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace sales::trade {

struct BillDocRow {
    QString docNo;    // the prefix, two blanks, the number
    QString docDate;  // "dd/MMM/yyyy"
    qint32 spId = 0;
};

platform::db::Result ListBillDocuments(qint16 docId, qint16 newId, qint16 oldId,
                                       QList<BillDocRow>* rows);

// The screen whose lngTrnId the dialog's choice goes to, by document
// type: the empty text for a type that hands it to none.
QString BillSearchTarget(qint16 docId);

}  // namespace sales::trade
