#pragma once
// The year's purchase orders that no document has been made from yet (no
// document of the year names them in DCGRN), as the order search lists them.

#include <QList>
#include <QString>
#include <QtGlobal>

#include "platform/db.h"

namespace purchase::documents::po {

struct OpenOrder {
    qint32 spId = 0;
    QString docNo;    // the prefix and the number run together
    QString docDate;  // dd/MMM/yyyy
    QString partyName;
};

struct OpenOrders {
    bool anyOrder = false;  // the year holds at least one order, used or not
    QList<OpenOrder> orders;
};

OpenOrders FindOpenOrders(qint16 newId, qint16 oldId, platform::db::Result* result = nullptr);

}  // namespace purchase::documents::po
