/*
 * Reads one company's product groups with a single bound select and turns the rows into id and
 * name pairs, a Null name becoming empty text.
 */
#include "core/product_groups.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/db.h"

namespace core {

namespace db = platform::db;

QList<ProductGroup> ReadProductGroups(qint16 newId) {
    QList<ProductGroup> groups;
    QSqlQuery query;
    const db::Result read =
        db::select(db::cnMst,
                   QStringLiteral("select PrdGrpId, PrdGrpName from PrdGrpMst where NewId = ? "
                                  "order by PrdGrpName"),
                   {newId}, &query);
    // An empty list therefore means either no groups or a failed read.
    if (!read) {
        ShowLibError(QStringLiteral("Vornix internal error"), read.error());
        return groups;
    }
    while (query.next()) groups.append({query.value(0).toLongLong(), TextVal(query.value(1))});
    return groups;
}

}  // namespace core
