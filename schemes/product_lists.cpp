/*
 * Lists product groups and products from the connection db::cnMst and turns names into ids and ids
 * into names or parents. The list functions hand their SQL to ReadNamed, the name searches go
 * through IdByName, and the look-ups by id use Scalar. Lists and name searches are limited to the
 * company in core::ctx().intNewId, so the working context has to be set first; the look-ups by id
 * filter on the id alone.
 */
#include "schemes/product_lists.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace schemes {

namespace db = platform::db;

namespace {

// The SQL must give the id first and the name second; a third column, when there is one, becomes
// the code. The list is emptied before the query runs, so a failure leaves no rows from an earlier
// call.
db::Result ReadNamed(const QString& sql, const QVariantList& values, QList<NamedId>* out) {
    out->clear();
    QSqlQuery q;
    const db::Result r = db::select(db::cnMst, sql, values, &q);
    while (r && q.next())
        out->append({q.value(0).toInt(), core::TextVal(q.value(1)),
                     q.record().count() > 2 ? core::TextVal(q.value(2)) : QString()});
    return r;
}

// The SQL needs two placeholders in this order: company id, then name. Only the typed text is
// trimmed and folded here, so the SQL has to treat its column likewise with Trim(Ucase(...)). With
// duplicate names the first row returned wins.
qint32 IdByName(const QString& sql, const QString& text, db::Result* result) {
    QSqlQuery q;
    const db::Result r =
        db::select(db::cnMst, sql, {core::ctx().intNewId, db::FoldCase(text.trimmed())}, &q);
    db::passOn(result, r);
    // 0 stands for a failed query as well as for no match; only *result tells them apart.
    return r && q.next() ? q.value(0).toInt() : 0;
}

// GetScalar gets no result pointer here, so callers of the look-ups by id receive no error to
// inspect.
QVariant Scalar(const QString& sql, qint32 id) {
    return core::GetScalar(db::cnMst, sql, {id});
}

}  // namespace

db::Result ListMainGroups(QList<NamedId>* groups) {
    return ReadNamed(QStringLiteral("Select PrdGrpMnId, PrdGrpMnName from PrdGrpMn where NewId = "
                                    "? Order by PrdGrpMnName"),
                     {core::ctx().intNewId}, groups);
}

db::Result ListSubGroups(qint32 mainGroupId, QList<NamedId>* groups) {
    // The placeholders are positional: here the main group is bound before the company, the
    // reverse of the order in ListGroupProducts.
    return ReadNamed(QStringLiteral("Select PrdGrpId, PrdGrpName from PrdGrpMst where PrdGrpMnId "
                                    "= ? And NewId = ? Order by PrdGrpName"),
                     {mainGroupId, core::ctx().intNewId}, groups);
}

db::Result ListProducts(QList<NamedId>* products) {
    return ReadNamed(QStringLiteral("Select PrdId, PrdName, PrdCode from PrdMst where NewId = ? "
                                    "Order by PrdName"),
                     {core::ctx().intNewId}, products);
}

db::Result ListGroupProducts(qint32 subGroupId, QList<NamedId>* products) {
    return ReadNamed(QStringLiteral("Select PrdId, PrdName, PrdCode from PrdMst where NewId = ? "
                                    "And PrdGrpId = ? Order by PrdName"),
                     {core::ctx().intNewId, subGroupId}, products);
}

qint32 MainGroupIdByName(const QString& text, db::Result* result) {
    return IdByName(QStringLiteral("Select PrdGrpMnId from PrdGrpMn where NewId = ? And "
                                   "Trim(Ucase(PrdGrpMnName)) = ?"),
                    text, result);
}

qint32 SubGroupIdByName(const QString& text, db::Result* result) {
    return IdByName(QStringLiteral("Select PrdGrpId from PrdGrpMst where NewId = ? And "
                                   "Trim(Ucase(PrdGrpName)) = ?"),
                    text, result);
}

qint32 ProductIdByName(const QString& text, db::Result* result) {
    return IdByName(
        QStringLiteral("Select PrdId from PrdMst where NewId = ? And Trim(Ucase(PrdName)) = ?"),
        text, result);
}

QString MainGroupName(qint32 mainGroupId) {
    return core::TextVal(Scalar(
        QStringLiteral("Select PrdGrpMnName from PrdGrpMn where PrdGrpMnId = ?"), mainGroupId));
}

QString SubGroupName(qint32 subGroupId) {
    return core::TextVal(
        Scalar(QStringLiteral("Select PrdGrpName from PrdGrpMst where PrdGrpId = ?"), subGroupId));
}

qint32 MainGroupOfSubGroup(qint32 subGroupId) {
    return static_cast<qint32>(core::NumVal(
        Scalar(QStringLiteral("Select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"), subGroupId)));
}

qint32 SubGroupOfProduct(qint32 prdId) {
    return static_cast<qint32>(
        core::NumVal(Scalar(QStringLiteral("Select PrdGrpId from PrdMst where PrdId = ?"), prdId)));
}

QString ProductTrimmedName(qint32 prdId) {
    return core::TextVal(
               Scalar(QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), prdId))
        .trimmed()
        .toUpper();
}

}  // namespace schemes
