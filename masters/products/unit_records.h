#pragma once
// The company's units of measure (UnitMst on the masters connection): the
// list, one unit, the name checks of the entry dialog, the save and the
// delete with its usage test.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace products {

struct UnitRow {
    qint32 unitId = 0;
    QString unitName;
    QString unitSName;
    qint32 unit2Id = 0;
    double unitConv = 0;
};

// Every unit by id.
platform::db::Result ListUnits(QList<UnitRow>* rows);

// One unit; false in *found when there is no such row.
platform::db::Result ReadUnit(qint32 unitId, UnitRow* row, bool* found);

enum class UnitField { Name, ShortName };

// True in *taken when a unit other than exceptId (0 for a new unit) has the
// name, compared trimmed and upper-cased. An empty name is never taken.
platform::db::Result IsUnitNameTaken(UnitField field, const QString& typed, qint32 exceptId,
                                     bool* taken);

// Adds (unitId 0: the maximum plus one, taken inside the transaction) or
// rewrites the unit in one transaction of the masters connection, with the
// location and change stamps of a save made here. On success row.unitId is
// the unit's id; on failure nothing is written. A name or short name holding
// a control character is refused (core/name_checks.h) before anything is
// written.
platform::db::Result SaveUnit(UnitRow& row, qint32 locId);

struct UnitUsage {
    enum Verdict { Free, Used, YearUnreadable };
    Verdict verdict = Free;
    QString dbName;  // YearUnreadable: the year's file
};

// A unit is in use while a product names it as either unit, or a document
// line (SPDet) or stock line (SF2) of any year of the company carries it.
UnitUsage CheckUnitUsage(qint32 unitId, qint16 newId);

// Deletes the unit in one transaction of the masters connection.
platform::db::Result DeleteUnit(qint32 unitId);

}  // namespace products
