#pragma once
// Reading a stock-transfer exchange file: the rows of its Transfer table in
// line order, with the columns the receiving location uses. Ids of the
// sending location are not read; names and figures are.

#include <QList>
#include <QString>
#include <array>

#include "platform/db.h"

namespace purchase {

struct TransferRow {
    qint64 tfrId = 0;
    QString partyName, partyGrp;
    QString prodCode, prodName;
    std::array<QString, 5> prodNames;  // ProdName1 to ProdName5
    QString prodSubGrp, prodGrp;
    double cashDRate = 0, cashDVal = 0, landRate = 0, margin = 0, label = 0, qty = 0;
    QString unitName;
    double mrp = 0, rate = 0, discRate = 0, discValue = 0;
    QString taxType;
    double taxRate = 0;
    QString rateMethod;
    double ratePercent = 0, wsQty = 0;
    QString wsMethod;
    double wsPercent = 0;
    QString packDate, expDate;
    QString remarks;
};

// The rows of the file, ordered by TfrId. A file that does not open or holds
// no readable Transfer table is a failure.
platform::db::Result ReadTransferFile(const QString& path, QList<TransferRow>* rows);

}  // namespace purchase
