#pragma once
// The rows of TmpPurRate, which the purchase rate report and the price list
// fill in turn: each build empties the table and writes its rows in one
// transaction, keys numbered from the table's largest plus one, so that a
// failed statement keeps nothing of the build; closing either window empties
// the table.

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/db.h"

namespace reports::stock {

struct PurRateRow {
    QDate docDate;
    QString docNo;
    qint32 prdId = 0;
    QString product;
    double purRate = 0, finalRate = 0;
    // Null where a build leaves the column empty.
    QVariant mrp, saleRateA, saleRateB, saleRateC, saleRateD, saleRateE;
};

platform::db::Result ReplacePurRateRows(const std::vector<PurRateRow>& rows);

platform::db::Result ClearPurRateRows();

}  // namespace reports::stock
