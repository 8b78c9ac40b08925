#pragma once
// The code register of code style 2 in the year database: one PrdEnt row per
// code with the product, purchase rate and MRP it was last bought at, and one
// PrdEntDet row per document line of that code, against which the counter
// bills and returns add theirs. Written inside the caller's year
// transaction; a failure is returned without a box.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace purchase {

struct RegisterLine {
    QString code;
    qint32 prdId = 0;
    double purRate = 0;
    double mrp = 0;
    double qty = 0;  // the quantity bought, free quantity not included
    qint32 unitId = 0;
    qint16 locId = 0;
    qint16 docId = 0;
    qint32 spId = 0;
    qint32 spDetId = 0;
    QDate docDate;
    QString docPref;
    qint32 docNo = 0;
    bool writesLocation = true;  // the code's row takes the line's location
};

// Finds the code's PrdEnt row (its text compared trimmed, without case) or
// adds one, writes the line's product, rates and location on it, and adds
// the line's PrdEntDet row.
platform::db::Result SaveCodeRegister(const RegisterLine& line);

}  // namespace purchase
