/*
 * Reads main groups, sub groups and products with one sorted query each and joins them in memory
 * into a tree. The children are first gathered by the id of their parent, then the tree is built
 * from the main groups down, so a row whose parent was not read never enters it. The look-ups for
 * a single product instead chain scalar queries, the id found by the first being the value of the
 * second.
 */
#include "masters/products/catalogue.h"

#include <QHash>
#include <QSqlQuery>

#include "core/query_helpers.h"

namespace products {

namespace db = platform::db;

namespace {

// Two columns of id and name, in the query's order, by the id of their
// parent (the third column).
struct Child {
    qint32 id;
    QString name;
};
db::Result readChildren(const QString& sql, qint16 newId, QHash<qint32, QList<Child>>* byParent) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, {newId}, &query); !read) return read;
    // Appending keeps the query's order within each parent; the hash itself has no order, so the
    // sorting by name survives only inside these lists.
    while (query.next())
        (*byParent)[query.value(2).toInt()].append(
            {query.value(0).toInt(), query.value(1).toString()});
    return {};
}

}  // namespace

db::Result ReadCatalogue(qint16 newId, QList<CatalogueMainGroup>* catalogue) {
    // Groups are appended only after all three reads have succeeded, so a failed read leaves the
    // list empty, not half filled.
    catalogue->clear();
    QSqlQuery mains;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdGrpMnId, PrdGrpMnName from PrdGrpMn where NewId = ? "
                           "order by PrdGrpMnName"),
            {newId}, &mains);
        !read)
        return read;
    QHash<qint32, QList<Child>> subsByMain;
    QHash<qint32, QList<Child>> productsBySub;
    if (db::Result read = readChildren(
            QStringLiteral("Select PrdGrpId, PrdGrpName, PrdGrpMnId from PrdGrpMst where NewId = ? "
                           "order by PrdGrpName"),
            newId, &subsByMain);
        !read)
        return read;
    if (db::Result read = readChildren(
            QStringLiteral("Select PrdId, PrdName, PrdGrpId from PrdMst where NewId = ? "
                           "order by PrdName"),
            newId, &productsBySub);
        !read)
        return read;
    while (mains.next()) {
        CatalogueMainGroup main{mains.value(0).toInt(), mains.value(1).toString(), {}};
        // A group without children gets an empty list from value() and stays in the tree.
        for (const Child& sub : subsByMain.value(main.id)) {
            CatalogueSubGroup group{sub.id, sub.name, {}};
            for (const Child& product : productsBySub.value(sub.id))
                group.products.append({product.id, product.name});
            main.subGroups.append(group);
        }
        catalogue->append(main);
    }
    return {};
}

ProductPlace PlaceOfProduct(qint32 prdId) {
    ProductPlace place;
    place.subGroupId = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdGrpId from PrdMst where PrdId = ?"), {prdId})));
    place.mainGroupId = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"),
        {place.subGroupId})));
    return place;
}

QString UnitShortNameOfProduct(qint32 prdId) {
    const QVariant unitId = core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdUnit1Id from PrdMst where PrdId = ?"), {prdId});
    return core::TextVal(
        core::GetScalar(db::cnMst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                        {static_cast<qint32>(core::NumVal(unitId))}));
}

}  // namespace products
