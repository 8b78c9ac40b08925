/*
 * Reads, checks, saves and deletes two levels of product groups on the masters connection
 * db::cnMst. Each sub group row in PrdGrpMst names its main group in PrdGrpMn by PrdGrpMnId. The
 * save functions do not run the checks, and the delete functions do not ask whether something
 * still belongs to the group, so a caller has to do both beforehand. Both saves take the same
 * steps: refuse control characters, insert a bare row with a fresh key for a new group, then write
 * the fields with one update.
 */
#include "masters/products/group_records.h"

#include <QSqlQuery>

#include "core/clock.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// Brings a typed value to the form that the query in usedElsewhere() gives the stored one, so "
// pipes " and "PIPES" compare equal. A text of blanks only comes out empty, which the checks use
// as their test for a missing name or code.
QString comparable(const QString& text) {
    return db::FoldCase(platform::vb::Trim(text));
}

// Whether another row of the company holds the value in the column.
bool usedElsewhere(const QString& table, const QString& keyColumn, const QString& column,
                   const QString& value, qint16 newId, qint32 ownId) {
    // Table and column names cannot be bound, so they are put into the text; they come from
    // constants in this file, while the typed value is bound. The last condition leaves the
    // group's own row out, so that saving it unchanged does not clash with itself.
    return core::IsRecExist(
        db::cnMst,
        QStringLiteral("select %1 from %2 where Trim(Ucase(%1)) = ? And NewId = ? And %3 <> ?")
            .arg(column, table, keyColumn),
        {comparable(value), newId, ownId});
}

bool anyRow(const QString& sql, qint32 id) {
    db::Result read;
    const bool found = core::IsRecExist(db::cnMst, sql, {id}, &read);
    return found || !read;
}

// The key of a new row, taken inside the save's transaction.
db::Result nextKey(const QString& sql, qint32* id) {
    QSqlQuery query;
    // max() over an empty table still yields one row, holding Null, which toInt() turns into 0, so
    // the first key is 1; with 41 as the highest key the result is 42. The maximum spans all
    // companies because later statements find the row by its key alone.
    if (db::Result read = db::select(db::cnMst, sql, {}, &query); !read) return read;
    *id = query.next() ? query.value(0).toInt() + 1 : 1;
    return {};
}

}  // namespace

std::optional<MainGroup> ReadMainGroup(qint32 id) {
    QSqlQuery query;
    if (!db::select(db::cnMst,
                    QStringLiteral("select PrdGrpMnId, PrdGrpMnName, PrdGrpMnCode, PrdGrpMnRmk "
                                   "From PrdGrpMn where PrdGrpMnId = ?"),
                    {id}, &query) ||
        !query.next())
        return std::nullopt;
    return MainGroup{query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString()};
}

std::optional<SubGroup> ReadSubGroup(qint32 id) {
    QSqlQuery query;
    if (!db::select(db::cnMst,
                    QStringLiteral("select PrdGrpId, PrdGrpMnId, PrdGrpName, PrdGrpCode, PrdGrpRmk "
                                   "From PrdGrpMst where PrdGrpId = ?"),
                    {id}, &query) ||
        !query.next())
        return std::nullopt;
    return SubGroup{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                    query.value(3).toString(), query.value(4).toString()};
}

QList<MainGroup> ReadMainGroups(qint16 newId) {
    QList<MainGroup> groups;
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("select PrdGrpMnId, PrdGrpMnName, PrdGrpMnCode, PrdGrpMnRmk from PrdGrpMn "
                       "where NewId = ? order by PrdGrpMnName"),
        {newId}, &query);
    if (!read) {
        // The failure is told here because the returned list has no room for it; to the caller an
        // empty list can mean no groups or a failed read.
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return groups;
    }
    while (query.next())
        groups << MainGroup{query.value(0).toInt(), query.value(1).toString(),
                            query.value(2).toString(), query.value(3).toString()};
    return groups;
}

GroupFault CheckMainGroup(const MainGroup& group, qint16 newId) {
    // The order of the tests decides which fault is told: a group whose name and code are both
    // taken reports NameUsed, and CodeUsed only once the name has been changed.
    if (comparable(group.name).isEmpty()) return GroupFault::EmptyName;
    const QString table = QStringLiteral("PrdGrpMn");
    const QString key = QStringLiteral("PrdGrpMnId");
    if (usedElsewhere(table, key, QStringLiteral("PrdGrpMnName"), group.name, newId, group.id))
        return GroupFault::NameUsed;
    // Without this test a second group saved without a code could clash with the first.
    if (!comparable(group.code).isEmpty() &&
        usedElsewhere(table, key, QStringLiteral("PrdGrpMnCode"), group.code, newId, group.id))
        return GroupFault::CodeUsed;
    return GroupFault::None;
}

GroupFault CheckSubGroup(const SubGroup& group, qint16 newId) {
    if (comparable(group.name).isEmpty()) return GroupFault::EmptyName;
    const QString table = QStringLiteral("PrdGrpMst");
    const QString key = QStringLiteral("PrdGrpId");
    if (usedElsewhere(table, key, QStringLiteral("PrdGrpName"), group.name, newId, group.id))
        return GroupFault::NameUsed;
    if (!comparable(group.code).isEmpty() &&
        usedElsewhere(table, key, QStringLiteral("PrdGrpCode"), group.code, newId, group.id))
        return GroupFault::CodeUsed;
    // An id of 0 or below means that no main group was chosen; a fault in name or code is told
    // before it.
    if (group.mainGroupId <= 0) return GroupFault::NoMainGroup;
    return GroupFault::None;
}

db::Result SaveMainGroup(MainGroup& group, qint16 newId, qint16 locId) {
    if (db::Result refused =
            core::ControlCharacterCheck({{QStringLiteral("Main group name"), group.name},
                                         {QStringLiteral("Main group code"), group.code}});
        !refused)
        return refused;
    // The key is worked out on a copy, and group.id changes only after the transaction succeeded.
    // After a failure a new group still has id 0, so the next try inserts again instead of
    // updating a row that was rolled back.
    qint32 id = group.id;
    const QString today = platform::vb::StoredDate(core::Today());
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        // A new group first gets a row holding nothing but its key, so that new and existing
        // groups share the update below. Key and insert stand in the same transaction, so a
        // failing update leaves no bare row behind.
        if (id <= 0) {
            if (db::Result key =
                    nextKey(QStringLiteral("select max(PrdGrpMnId) from PrdGrpMn"), &id);
                !key)
                return key;
            if (db::Result row =
                    db::exec(db::cnMst,
                             QStringLiteral("Insert into PrdGrpMn (PrdGrpMnId) values (?)"), {id});
                !row)
                return row;
        }
        // The values are bound by position, so their order must follow the question marks; today
        // stands twice, for MDT and EDT.
        return db::exec(db::cnMst,
                        QStringLiteral("Update PrdGrpMn set NewId = ?, PrdGrpMnName = ?, "
                                       "PrdGrpMnCode = ?, PrdGrpMnRmk = ?, MOut = 0, MDT = ?, "
                                       "EDT = ?, LocIdD = 0, LocIdS = 0, LocId = ? "
                                       "where PrdGrpMnId = ?"),
                        {newId, group.name, group.code, group.remark, today, today, locId, id});
    });
    if (saved) group.id = id;
    return saved;
}

db::Result SaveSubGroup(SubGroup& group, qint16 newId, qint16 locId) {
    if (db::Result refused =
            core::ControlCharacterCheck({{QStringLiteral("Product group name"), group.name},
                                         {QStringLiteral("Product group code"), group.code}});
        !refused)
        return refused;
    qint32 id = group.id;
    const QString today = platform::vb::StoredDate(core::Today());
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (id <= 0) {
            if (db::Result key =
                    nextKey(QStringLiteral("select max(PrdGrpId) from PrdGrpMst"), &id);
                !key)
                return key;
            if (db::Result row = db::exec(
                    db::cnMst, QStringLiteral("Insert into PrdGrpMst (PrdGrpId) values (?)"), {id});
                !row)
                return row;
        }
        // Unlike a main group's update this one also writes PrdGrpMnId, so saving with another
        // mainGroupId moves the sub group under that main group.
        return db::exec(db::cnMst,
                        QStringLiteral("Update PrdGrpMst set NewId = ?, PrdGrpMnId = ?, "
                                       "PrdGrpName = ?, PrdGrpCode = ?, PrdGrpRmk = ?, MOut = 0, "
                                       "MDT = ?, EDT = ?, LocIdD = 0, LocIdS = 0, LocId = ? "
                                       "where PrdGrpId = ?"),
                        {newId, group.mainGroupId, group.name, group.code, group.remark, today,
                         today, locId, id});
    });
    if (saved) group.id = id;
    return saved;
}

bool MainGroupHasSubGroups(qint32 prdGrpMnId) {
    return anyRow(QStringLiteral("select PrdGrpMnId From PrdGrpMst where PrdGrpMnId = ?"),
                  prdGrpMnId);
}

bool SubGroupHasProducts(qint32 prdGrpId) {
    return anyRow(QStringLiteral("select PrdGrpId From PrdMst where PrdGrpId = ?"), prdGrpId);
}

db::Result DeleteMainGroup(qint32 prdGrpMnId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst, QStringLiteral("Delete from PrdGrpMn where PrdGrpMnId = ?"),
                        {prdGrpMnId});
    });
}

db::Result DeleteSubGroup(qint32 prdGrpId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst, QStringLiteral("Delete from PrdGrpMst where PrdGrpId = ?"),
                        {prdGrpId});
    });
}

}  // namespace products
