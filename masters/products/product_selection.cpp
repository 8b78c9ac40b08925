/*
 * Runs the popup's queries on the masters connection and turns their rows into plain ids and
 * names. The list functions share readItems, which expects the id in the first column and the name
 * in the second; the lookups by name share idByName, which folds the name the same way as the SQL
 * does. No state is kept between calls, so each call reads the tables afresh.
 */
#include "masters/products/product_selection.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

db::Result readItems(const QString& sql, const QVariantList& values, QList<PickItem>* items) {
    // Clearing before the read means that a failure leaves an empty list and not the rows of an
    // earlier call.
    items->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    while (query.next())
        items->append(
            {static_cast<qint32>(core::NumVal(query.value(0))), core::TextVal(query.value(1))});
    return {};
}

QString keyOf(const QString& name) {
    return db::FoldCase(platform::vb::Trim(name));
}

// The statement must select the id and have the name as its first placeholder and the company as
// its second.
qint32 idByName(const QString& sql, const QString& name, qint16 newId) {
    return static_cast<qint32>(core::NumVal(core::GetScalar(db::cnMst, sql, {keyOf(name), newId})));
}

}  // namespace

db::Result ReadSelectionLists(qint16 newId, SelectionLists* lists) {
    db::Result first;
    // Only the first failure is kept, and the reads go on after it. If parts 2 and 4 fail, the
    // error of part 2 is returned and the other lists are still filled.
    const auto keep = [&first](const db::Result& read) {
        if (!read && first) first = read;
    };
    keep(readItems(QStringLiteral("Select PrdGrpMnId, PrdGrpMnName From PrdGrpMn where NewId = ? "
                                  "order by PrdGrpMnId"),
                   {newId}, &lists->mainGroups));
    // The number replaces every %1 in the statement: n = 2 reads PrdId2 and PrdName2 from PrdMst2
    // into parts[1].
    for (int n = 1; n <= 5; ++n)
        keep(readItems(QStringLiteral("Select PrdId%1, PrdName%1 From PrdMst%1 where NewId = ? "
                                      "order by PrdId%1")
                           .arg(n),
                       {newId}, &lists->parts[n - 1]));
    // The id as second sort key gives products of the same name a steady order.
    keep(readItems(
        QStringLiteral("Select PrdId, PrdName From PrdMst where NewId = ? order by PrdName, PrdId"),
        {newId}, &lists->products));
    return first;
}

db::Result ReadSubGroups(qint32 mainGroupId, qint16 newId, QList<PickItem>* groups) {
    return readItems(QStringLiteral("Select PrdGrpId, PrdGrpName From PrdGrpMst Where PrdGrpMnId = "
                                    "? And NewId = ? order by PrdGrpId"),
                     {mainGroupId, newId}, groups);
}

db::Result ReadMainGroupProducts(const QString& mainGroupName, qint16 newId,
                                 QList<PickItem>* products) {
    // A product row holds only its sub group, so the main group is reached through PrdGrpMst. The
    // company is tested on the product row.
    return readItems(
        QStringLiteral("Select PrdMst.PrdId, PrdMst.PrdName From PrdMst, PrdGrpMst, PrdGrpMn Where "
                       "PrdMst.PrdGrpId = PrdGrpMst.PrdGrpId And PrdGrpMst.PrdGrpMnId = "
                       "PrdGrpMn.PrdGrpMnId And Trim(Ucase(PrdGrpMn.PrdGrpMnName)) = ? And "
                       "PrdMst.NewId = ? order by PrdMst.PrdName"),
        {keyOf(mainGroupName), newId}, products);
}

db::Result ReadSubGroupProducts(qint32 subGroupId, qint16 newId, QList<PickItem>* products) {
    return readItems(QStringLiteral("Select PrdId, PrdName From PrdMst Where PrdGrpId = ? And "
                                    "NewId = ? order by PrdName"),
                     {subGroupId, newId}, products);
}

qint32 MainGroupIdByName(const QString& name, qint16 newId) {
    return idByName(QStringLiteral("Select PrdGrpMnId From PrdGrpMn Where "
                                   "Trim(Ucase(PrdGrpMnName)) = ? And NewId = ?"),
                    name, newId);
}

qint32 SubGroupIdByName(const QString& name, qint16 newId) {
    return idByName(QStringLiteral("Select PrdGrpId From PrdGrpMst Where Trim(Ucase(PrdGrpName)) "
                                   "= ? And NewId = ?"),
                    name, newId);
}

qint32 ProductIdByName(const QString& name, qint16 newId) {
    return idByName(QStringLiteral("Select PrdId from PrdMst where Trim(Ucase(PrdName)) = ? and "
                                   "NewId = ?"),
                    name, newId);
}

// A failed read and a missing row both give false, and *product is then left as it was, so its
// fields may be used only after true.
bool ReadPickedProduct(qint32 prdId, PickedProduct* product) {
    QSqlQuery row;
    if (!db::select(db::cnMst,
                    QStringLiteral("Select PrdUnit1Id, PrdCode, PrdId1, PrdId2, PrdId3, PrdId4, "
                                   "PrdId5 From PrdMst where PrdId = ?"),
                    {prdId}, &row) ||
        !row.next())
        return false;
    product->unit1Id = static_cast<qint32>(core::NumVal(row.value(0)));
    product->code = core::TextVal(row.value(1));
    // Columns 0 and 1 hold the unit and the code, so the parts start at column 2: n = 4 reads
    // PrdId5 from column 6.
    for (int n = 0; n < 5; ++n)
        product->partIds[n] = static_cast<qint32>(core::NumVal(row.value(2 + n)));
    return true;
}

}  // namespace products
