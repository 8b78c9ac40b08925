#pragma once
// The rows of TempTbl, which the code and rate-wise stock and the list of
// products not purchased fill in turn: each run empties the table and
// writes its rows in one transaction, keys numbered from the table's largest
// plus one, so that a failed statement keeps nothing of the run.

#include <QString>
#include <QVariant>
#include <vector>

#include "platform/db.h"

namespace reports::stock {

struct TempTblRow {
    qint32 prdId = 0;
    double balQty = 0;
    // Null where a row carries no rate.
    QVariant purRate, salRate, mrpRate;
    QString retlCode;
};

// Replaces the table's rows by the given ones.
platform::db::Result ReplaceTempTbl(const std::vector<TempTblRow>& rows);

// Empties the table (the window's close).
platform::db::Result ClearTempTbl();

}  // namespace reports::stock
