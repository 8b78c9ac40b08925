#pragma once
// The points of a points scheme per main group, sub group or product, as the
// points definition screen keeps them: a working list loaded from the
// scheme's SchmDisc rows, changed in memory by Accept and written back whole
// by the save.

#include <QList>
#include <QString>

#include "platform/db.h"
#include "schemes/scheme_records.h"

namespace schemes {

// The level of a node of the product tree and of an entry.
enum class PointsLevel { MainGroup, SubGroup, Product };

struct PointsEntry {
    PointsLevel level = PointsLevel::Product;
    qint32 id = 0;
    double qty = 0;
    double points = 0;
    double value = 0;
};

// The scheme's SchmDisc rows as entries, in key order (points DiscRate,
// quantity PurQty, value DiscVal).
platform::db::Result LoadPointsEntries(qint32 schmId, QList<PointsEntry>* entries);

// The check of the three boxes: the empty text when they may be accepted,
// else the message ("Please enter Points.", "Please enter Quantity or
// Value.", "Qty and Value both not allowd.") and which box takes the focus.
enum class PointsBox { None, Qty, Points };
QString CheckPoints(double qty, double value, double points, PointsBox* focus);

// Accept: the first entry of the level and id takes the numbers, whatever
// they are; without one, an entry is appended when the quantity or the value
// and the points are above 0.
void AcceptPoints(QList<PointsEntry>& entries, PointsLevel level, qint32 id, double qty,
                  double value, double points);

// The first entry of the level and id, or null.
const PointsEntry* FindPoints(const QList<PointsEntry>& entries, PointsLevel level, qint32 id);

// The save, in one transaction of cnSet: for a scheme not saved yet
// (header.schmId 0) its SchmMst row first, header.schmId then holding the
// new id; then the scheme's SchmDisc rows replaced by the entries whose
// points and quantity or value are above 0. A failure writes nothing and
// leaves header.schmId as it was.
platform::db::Result SavePointsEntries(SchemeHeader& header, const QList<PointsEntry>& entries);

}  // namespace schemes
