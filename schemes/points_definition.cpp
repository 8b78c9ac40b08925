/*
 * Keeps a points scheme's entries as a list in memory between loading and saving. CheckPoints
 * judges the typed numbers, AcceptPoints puts them in the list, and SavePointsEntries replaces the
 * stored rows with that list. Nothing reaches the database before the save. An entry set to zeros
 * stays in the list but is left out when saving, which is how points are removed.
 */
#include "schemes/points_definition.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "schemes/scheme_records.h"
#include "schemes/scheme_tables.h"

namespace schemes {

namespace db = platform::db;

namespace {

// A type text that is neither group level is taken as a product.
PointsLevel LevelOf(const QString& prdType) {
    if (prdType == QLatin1String(kLevelMainGroup)) return PointsLevel::MainGroup;
    if (prdType == QLatin1String(kLevelSubGroup)) return PointsLevel::SubGroup;
    return PointsLevel::Product;
}

const char* PrdTypeOf(PointsLevel level) {
    switch (level) {
        case PointsLevel::MainGroup:
            return kLevelMainGroup;
        case PointsLevel::SubGroup:
            return kLevelSubGroup;
        case PointsLevel::Product:
            break;
    }
    return kLevelProduct;
}

// Scheme items have no points field, so points travel as discRate and the value as discVal;
// LevelOf and LoadPointsEntries undo the same mapping.
db::Result InsertEntry(qint32 schmId, const PointsEntry& e) {
    SchemeItem item;
    item.level = QLatin1String(PrdTypeOf(e.level));
    item.typeId = e.id;
    item.discRate = e.points;
    item.discVal = e.value;
    item.purQty = e.qty;
    return InsertSchemeItem(schmId, item);
}

}  // namespace

db::Result LoadPointsEntries(qint32 schmId, QList<PointsEntry>* entries) {
    entries->clear();
    QList<SchemeItem> items;
    const db::Result r = ReadSchemeItems(schmId, &items);
    for (const SchemeItem& i : items)
        entries->append({LevelOf(i.level), i.typeId, i.purQty, i.discRate, i.discVal});
    return r;
}

// Quantity 10 without points asks for points, and 5 points alone ask for a quantity or value.
// Three zeros pass, so that an existing entry can be cleared.
QString CheckPoints(double qty, double value, double points, PointsBox* focus) {
    *focus = PointsBox::None;
    if ((qty > 0 || value > 0) && points == 0) {
        *focus = PointsBox::Points;
        return QStringLiteral("Please enter Points.");
    }
    if (qty == 0 && value == 0 && points > 0) {
        *focus = PointsBox::Qty;
        return QStringLiteral("Please enter Quantity or Value.");
    }
    if (qty > 0 && value > 0 && points > 0) {
        *focus = PointsBox::Qty;
        return QStringLiteral("Qty and Value both not allowd.");
    }
    return {};
}

// The pointer leads into the caller's list and must not be kept once that list changes.
const PointsEntry* FindPoints(const QList<PointsEntry>& entries, PointsLevel level, qint32 id) {
    for (const PointsEntry& e : entries)
        if (e.level == level && e.id == id) return &e;
    return nullptr;
}

void AcceptPoints(QList<PointsEntry>& entries, PointsLevel level, qint32 id, double qty,
                  double value, double points) {
    for (PointsEntry& e : entries) {
        if (e.level != level || e.id != id) continue;
        e.qty = qty;
        e.value = value;
        e.points = points;
        return;
    }
    if ((qty > 0 || value > 0) && points > 0) entries.append({level, id, qty, points, value});
}

db::Result SavePointsEntries(SchemeHeader& header, const QList<PointsEntry>& entries) {
    const qint32 idBefore = header.schmId;
    const db::Result r = db::inTransaction(db::cnSet, [&]() -> db::Result {
        // A header that already has an id is not written again here; only its entries are
        // replaced.
        if (header.schmId == 0) {
            if (db::Result w = WriteSchemeHeader(header); !w) return w;
        }
        db::Result w = db::exec(db::cnSet, QStringLiteral("Delete from SchmDisc where SchmId = ?"),
                                {header.schmId});
        for (const PointsEntry& e : entries) {
            // Catches a failed delete as well as a failed insert of the previous round; the last
            // insert's result leaves through the return below.
            if (!w) return w;
            if (e.points > 0 && (e.qty > 0 || e.value > 0)) w = InsertEntry(header.schmId, e);
        }
        return w;
    });
    // The rollback also removes the new header row, so its id must not stay in memory or the next
    // save would skip writing the header.
    if (!r) header.schmId = idBefore;
    return r;
}

}  // namespace schemes
