/*
 * Rewrites ids on rows that already exist. For the product groups, the masters are read once into
 * a hash keyed by product id, and the lines of SF2 and then OpStk are compared with it. Lines that
 * differ are gathered first and updated afterwards, both tables inside one transaction of the year
 * file. The location stamp is handed on to settings::StampLocId.
 */
#include "utilities/row_fills.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "settings/location_master.h"

namespace utilities {

namespace db = platform::db;

namespace {

struct Groups {
    QVariant group;
    QVariant mainGroup;
};

// Each product's group and main group, read once from the masters.
db::Result readProductGroups(QHash<qint64, Groups>* groups) {
    QSqlQuery query;
    // The inner joins leave out a product whose group or main group row is missing, so fillTable
    // finds no entry for it and passes over its lines.
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("Select PrdMst.PrdId, PrdMst.PrdGrpId, PrdGrpMn.PrdGrpMnId from PrdMst, "
                       "PrdGrpMst, PrdGrpMn where PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId and "
                       "PrdGrpMn.PrdGrpMnId = PrdGrpMst.PrdGrpMnId"),
        {}, &query);
    if (!read) return read;
    while (query.next())
        groups->insert(query.value(0).toLongLong(), {query.value(1), query.value(2)});
    return {};
}

db::Result fillTable(const QString& table, const QString& key,
                     const QHash<qint64, Groups>& groups) {
    QSqlQuery lines;
    if (const db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select %1, PrdId, PrdGrpId, PrdGrpMnId from %2").arg(key, table), {},
            &lines);
        !read)
        return read;
    QSqlQuery update = db::prepare(
        db::cnYear,
        QStringLiteral("Update %1 set PrdGrpMnId = ?, PrdGrpId = ? where %2 = ?").arg(table, key));
    QList<QVariantList> changes;
    while (lines.next()) {
        const auto found = groups.constFind(lines.value(1).toLongLong());
        if (found == groups.constEnd()) continue;
        if (lines.value(2).toDouble() == found->group.toDouble() &&
            lines.value(3).toDouble() == found->mainGroup.toDouble() && !lines.value(2).isNull() &&
            !lines.value(3).isNull())
            continue;
        // The values follow the placeholders of the update: main group, group, row id.
        changes.append({found->mainGroup, found->group, lines.value(0)});
    }
    // The read ends before the first write, so that no open cursor runs over the table being
    // updated.
    lines.finish();
    for (const QVariantList& change : changes)
        if (const db::Result written = db::exec(update, change); !written) return written;
    return {};
}

}  // namespace

QList<db::DbError> StampEveryLocation(qint16 locId) {
    return settings::StampLocId(locId, settings::MasterStamp::EveryRow);
}

db::Result FillPrdGrpIds(const core::RowProgress& progress) {
    QHash<qint64, Groups> groups;
    if (const db::Result read = readProductGroups(&groups); !read) return read;
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        core::ReportProgress(progress, 0, 2);
        if (const db::Result filled =
                fillTable(QStringLiteral("SF2"), QStringLiteral("SF2Id"), groups);
            !filled)
            return filled;
        core::ReportProgress(progress, 1, 2);
        const db::Result filled =
            fillTable(QStringLiteral("OpStk"), QStringLiteral("OpStkId"), groups);
        core::ReportProgress(progress, 2, 2);
        return filled;
    });
}

}  // namespace utilities
