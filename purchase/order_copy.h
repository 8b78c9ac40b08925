#pragma once
// A purchase made from a purchase order (DocId 143): the order found by the
// text typed for it, the guard against a second document of the same kind
// from one order, and the order's header figures and lines as the purchase
// takes them. Every value is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "purchase/purchase_document.h"

namespace purchase {

inline constexpr qint16 kPurchaseOrderDocId = 143;

// The order whose prefix and number read as the text (blanks around and
// letter case aside); 0 when none.
qint32 FindOrderByText(qint16 newId, qint16 oldId, const QString& text,
                       platform::db::Result* result = nullptr);
// The same for a document of another kind (a goods received note).
qint32 FindDocByText(qint16 newId, qint16 oldId, qint16 docId, const QString& text,
                     platform::db::Result* result = nullptr);

// Whether a document of the kind other than `exceptSpId` was made from the
// order.
bool OrderAlreadyUsed(qint16 newId, qint16 oldId, qint16 docId, qint32 orderSpId, qint32 exceptSpId,
                      platform::db::Result* result = nullptr);

struct OrderCopy {
    bool found = false;
    qint32 act1Id = 0;
    QString partyName;
    QString partyCode;
    QDate docDate;
    QString orderText;  // prefix followed by number
    QString aoRate, aoVal, loRate, loVal;
};

// The order's header figures; found false when it has no row.
OrderCopy ReadOrderHeader(qint32 orderSpId, platform::db::Result* result = nullptr);

// The order's lines as purchase lines of the kind, dated docDate, for the
// party (the rate of a line without one: the product's last rate in
// documents of the kind, else its purchase rate by the rate history, else
// 1.00).
QList<PurLine> ReadOrderLines(qint32 orderSpId, qint16 docId, const QDate& docDate, qint32 partyId,
                              platform::db::Result* result = nullptr);

}  // namespace purchase
