#pragma once
// The saved documents of one kind between two dates, as the document search
// lists them: number, date, party and amount, in save order. Every value is
// bound.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace core {

struct FoundDoc {
    qint32 spId = 0;
    QString docNo;      // prefix followed by number
    QString docDate;    // dd/MMM/yyyy
    QString partyName;  // the customer of a cash document, else the account
    QString amount;     // a plain number
};

// The lines' total of a document: quantity x rate less the line discount,
// with the line tax unless taxSys is 3 (rates that include tax).
double GetBillAmount(qint32 spId, int taxSys, platform::db::Result* result = nullptr);

// The documents of the kind of the company and year dated from..to. A line
// whose discount is Null (lines of older files) counts no discount.
QList<FoundDoc> FindDocs(qint16 newId, qint16 oldId, qint16 docId, const QDate& from,
                         const QDate& to, int taxSys, platform::db::Result* result = nullptr);

}  // namespace core
