/*
 * Translates another location's product and unit ids into local ones, with names as the link
 * between them. MapWorldLine is the entry: it reads the sender's row from the OL tables, looks for
 * the same name in the local masters, and creates what is missing. A missing product is copied by
 * AddWorldPrd in one transaction, which settles main group, group and the five name parts before
 * the product row that refers to them. Inside that chain each step reports through a shared
 * result, and an id of 0 means nothing was found or written.
 */
#include "purchase/transfer/world_mapping.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/clock.h"
#include "core/context.h"
#include "core/notifier.h"
#include "core/product_creation.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "purchase/transfer/master_rows.h"

namespace purchase {

namespace db = platform::db;

namespace {

QString today() {
    return platform::vb::StoredDate(core::Today());
}

// Used by the two lookups that have no result parameter: the failure is shown to the user here,
// because their return value cannot carry it.
void showFinding(const QString& tag, const db::Result& failed) {
    const db::DbError& e = failed.error();
    platform::ErrorBox(tag + e.description + QLatin1Char(' ') + QString::number(e.number) +
                           QLatin1Char(' ') + e.source,
                       platform::vbInformation, QStringLiteral("Information message"));
}

// The first row of the query, empty when there is none.
QSqlRecord firstRecord(const QString& cn, const QString& sql, const QVariantList& values,
                       db::Result* result) {
    QSqlQuery q;
    *result = db::select(cn, sql, values, &q);
    // A failed query and a query without rows both give an empty record, so callers test the
    // result first to tell them apart. The result pointer must not be null, since it is written on
    // every call.
    return *result && q.next() ? q.record() : QSqlRecord();
}

// The columns every copied master row takes: not yet sent on, the sender's
// stamps, today's dates, this location, and the other location's id.
MasterColumns exchangeColumns(const QSqlRecord& from, const QString& olColumn,
                              const QVariant& olId) {
    // The name of the other location's id column differs by table, so the caller supplies it, for
    // instance PrdIdOL for PrdMst and PrdGrpIdOL for PrdGrpMst. The remaining names are the same
    // in every master table copied here. LocId is overwritten with the working location, while
    // LocIdS and LocIdD keep the sender's values.
    return {{QStringLiteral("MOut"), 0},
            {QStringLiteral("WID"), from.value(QStringLiteral("WID"))},
            {QStringLiteral("EDT"), today()},
            {QStringLiteral("MDT"), today()},
            {QStringLiteral("LocIdD"), from.value(QStringLiteral("LocIdD"))},
            {QStringLiteral("LocIdS"), from.value(QStringLiteral("LocIdS"))},
            {QStringLiteral("LocId"), core::ctx().intLocId},
            {olColumn, olId}};
}

// The local id of a copied row's name, compared trimmed in any case.
qint32 localByName(const QString& cn, const QString& sql, const QString& name, db::Result* result) {
    // The name is trimmed and folded here and the queries apply Ucase and Trim to the column, so
    // both sides must keep the same treatment. A sender's " Soap " therefore finds a local "SOAP"
    // instead of creating a second one.
    return static_cast<qint32>(FindId(cn, sql, {db::FoldCase(name.trimmed())}, result));
}

// Finds the local main group for the product's group, or copies it. It must run before worldGroup,
// because a newly copied group stores the id returned here.
qint32 worldMainGroup(const QString& cn, const QSqlRecord& prd, qint32 prdIdOL, qint16 locId,
                      qint16 newId, db::Result* result) {
    // The joins climb from product to group to main group. Each join also ties LocId, since ids of
    // different locations can coincide and would otherwise link one sender's product to another's
    // group.
    const auto mainIdOL = static_cast<qint32>(FindId(
        cn,
        QStringLiteral("Select PrdGrpMnOL.PrdGrpMnIdOL from PrdMstOL1, PrdGrpMstOL, PrdGrpMnOL "
                       "where PrdMstOL1.PrdGrpId = PrdGrpMstOL.PrdGrpIdOL and "
                       "PrdGrpMstOL.PrdGrpMnId = PrdGrpMnOL.PrdGrpMnIdOL and "
                       "PrdGrpMstOL.LocId = PrdMstOL1.LocId and PrdGrpMnOL.LocId = "
                       "PrdMstOL1.LocId and PrdMstOL1.PrdIdOL = ? and PrdMstOL1.LocId = ?"),
        {prdIdOL, locId}, result));
    if (!*result) return 0;
    const QSqlRecord main = firstRecord(
        cn, QStringLiteral("Select * from PrdGrpMnOL where PrdGrpMnIdOL = ? and LocId = ?"),
        {mainIdOL, prd.value(QStringLiteral("LocId"))}, result);
    if (!*result || main.isEmpty()) return mainIdOL;
    const qint32 local = localByName(
        cn, QStringLiteral("Select PrdGrpMnId from PrdGrpMn where Ucase(Trim(PrdGrpMnName)) = ?"),
        main.value(QStringLiteral("PrdGrpMnName")).toString(), result);
    // A failure and a match both end the search here; after a failure the caller looks at the
    // result, not at the id.
    if (!*result || local > 0) return local;
    return AddWorldMnGrp(cn, main.value(QStringLiteral("PrdGrpMnId")).toInt(), newId, result);
}

// Same search by name as for the main group. The main group passed in is used only when the group
// has to be created; a group already present keeps the one it has.
qint32 worldGroup(const QString& cn, const QSqlRecord& prd, qint32 mainGroup, qint16 newId,
                  db::Result* result) {
    const QVariant groupOL = prd.value(QStringLiteral("PrdGrpId"));
    const QSqlRecord group = firstRecord(
        cn, QStringLiteral("Select * from PrdGrpMstOL where PrdGrpIdOL = ? and LocId = ?"),
        {groupOL, prd.value(QStringLiteral("LocId"))}, result);
    if (!*result) return 0;
    if (group.isEmpty()) return groupOL.toInt();
    const qint32 local = localByName(
        cn, QStringLiteral("Select PrdGrpId from PrdGrpMst where Ucase(Trim(PrdGrpName)) = ?"),
        group.value(QStringLiteral("PrdGrpName")).toString(), result);
    if (!*result || local > 0) return local;
    return AddWorldGrp(cn, group.value(QStringLiteral("PrdGrpId")).toInt(), mainGroup, newId,
                       result);
}

// Resolves one of the five name parts, which live in numbered tables. Each %1 in the texts is
// replaced by n, so n = 3 reads PrdMst3OL by PrdId3 and compares PrdName3 in PrdMst3.
qint32 worldPart(const QString& cn, const QSqlRecord& prd, int n, qint16 newId,
                 db::Result* result) {
    const QVariant locId = prd.value(QStringLiteral("LocId"));
    const QSqlRecord part = firstRecord(
        cn, QStringLiteral("Select * from PrdMst%1OL where PrdId%1 = ? and LocId = ?").arg(n),
        {prd.value(QStringLiteral("PrdId%1").arg(n)), locId}, result);
    // A part the sender has no row for gives 0, and the product is then stored with 0 in that
    // column.
    if (!*result || part.isEmpty()) return 0;
    const qint32 local = localByName(
        cn, QStringLiteral("Select PrdId%1 from PrdMst%1 where Ucase(Trim(PrdName%1)) = ?").arg(n),
        part.value(QStringLiteral("PrdName%1").arg(n)).toString(), result);
    if (!*result || local > 0) return local;
    return AddWorldPrdName(cn, part.value(QStringLiteral("PrdId%1").arg(n)).toInt(), n,
                           static_cast<qint16>(locId.toInt()), newId, result);
}

// Writes the product row itself. The group, unit and part ids must already be local ones, since
// they are stored without further checks.
qint32 insertWorldPrd(const QString& cn, const QSqlRecord& prd, qint32 group, qint32 unitId,
                      const std::array<qint32, 5>& parts, qint16 newId, db::Result* result) {
    // The key is derived from the highest PrdId in use, so it is read just before the insert and
    // within the transaction AddWorldPrd opened.
    const auto prdId =
        static_cast<qint32>(NextKey(cn, QStringLiteral("Select Max(PrdId) from PrdMst"), result));
    if (!*result) return 0;
    // Takes a column over unchanged under the same name. Ids that differ between locations are set
    // explicitly instead: PrdId, PrdGrpId, PrdUnit1Id and PrdId1 to PrdId5.
    const auto copied = [&prd](const char* column) {
        return QPair<QString, QVariant>(QLatin1String(column), prd.value(QLatin1String(column)));
    };
    MasterColumns columns{{QStringLiteral("PrdId"), prdId},
                          {QStringLiteral("NewID"), newId},
                          copied("PrdName"),
                          copied("PrdSpec"),
                          copied("PrdCode"),
                          copied("Prdtype"),
                          {QStringLiteral("PrdGrpId"), group},
                          {QStringLiteral("PrdUnit1Id"), unitId}};
    for (const char* column : {"PrdMinLevel", "PrdMaxLevel", "PrdReOrd", "PrdTerifCls", "PrdIdMark",
                               "PrdChaptHead", "PrdNoCtrl", "PrdExt1", "PrdExt2"})
        columns << copied(column);
    // Parts are numbered from 1 but the array counts from 0, so PrdId1 takes parts[0] and PrdId5
    // takes parts[4].
    for (int n = 1; n <= 5; ++n) columns.append({QStringLiteral("PrdId%1").arg(n), parts[n - 1]});
    for (const char* column : {"UserId", "UPC", "UPCBar", "Unit2Id", "UnitConv"})
        columns << copied(column);
    // The sender's product id is kept in PrdIdOL beside the new local key.
    columns +=
        exchangeColumns(prd, QStringLiteral("PrdIdOL"), prd.value(QStringLiteral("PrdIdOL")));
    *result = InsertRow(cn, QStringLiteral("PrdMst"), columns);
    return *result ? prdId : 0;
}

}  // namespace

// Two steps: the sender's id and location give the name, and the name gives the local id among the
// products of newId. It returns 0 when either step finds nothing, and also after a failure, which
// has been shown by then.
qint32 GetWorldPrd(const QString& cn, qint32 prdIdOL, qint16 locId, qint16 newId) {
    db::Result read;
    const QString name =
        FindText(cn,
                 QStringLiteral("Select PrdName from PrdMstOL1 where PrdIdOL = ? and LocId = ?"),
                 {prdIdOL, locId}, &read)
            .trimmed();
    qint32 prdId = 0;
    // An empty name is not searched for, as it would match any local product stored without a
    // name.
    if (read && !name.isEmpty())
        prdId = static_cast<qint32>(FindId(
            cn, QStringLiteral("Select PrdId from PrdMst where Ucase(PrdName) = ? and NewId = ?"),
            {db::FoldCase(name), newId}, &read));
    if (!read) showFinding(QStringLiteral("(Finding product of world) "), read);
    return read ? prdId : 0;
}

// Works like GetWorldPrd, but units are matched across the whole table, so the last parameter has
// no effect.
qint32 GetWorldUnit(const QString& cn, qint32 unitIdOL, qint16 locId, qint16 /*newId*/) {
    db::Result read;
    const QString name =
        FindText(cn,
                 QStringLiteral("Select UnitName from UnitMstOL where UnitIdOL = ? and LocId = ?"),
                 {unitIdOL, locId}, &read)
            .trimmed();
    qint32 unitId = 0;
    if (read && !name.isEmpty())
        unitId = static_cast<qint32>(
            FindId(cn, QStringLiteral("Select UnitId from UnitMst where Ucase(UnitName) = ?"),
                   {db::FoldCase(name)}, &read));
    if (!read) showFinding(QStringLiteral("(Finding unit of world) "), read);
    return read ? unitId : 0;
}

// Copies one main group under a new local key. The key parameter is the PrdGrpMnId of the
// PrdGrpMnOL row, and it is also what the copy stores in PrdGrpMnIdOL.
qint32 AddWorldMnGrp(const QString& cn, qint32 key, qint16 newId, db::Result* result) {
    const QSqlRecord row = firstRecord(
        cn, QStringLiteral("Select * from PrdGrpMnOL where PrdGrpMnId = ?"), {key}, result);
    if (!*result || row.isEmpty()) return 0;
    const auto id = static_cast<qint32>(
        NextKey(cn, QStringLiteral("Select Max(PrdGrpMnId) from PrdGrpMn"), result));
    if (!*result) return 0;
    MasterColumns columns{
        {QStringLiteral("PrdGrpMnId"), id},
        {QStringLiteral("NewId"), newId},
        {QStringLiteral("PrdGrpMnName"), row.value(QStringLiteral("PrdGrpMnName"))},
        {QStringLiteral("PrdGrpMnCode"), row.value(QStringLiteral("PrdGrpMnCode"))},
        {QStringLiteral("PrdGrpMnRmk"), row.value(QStringLiteral("PrdGrpMnRmk"))}};
    columns += exchangeColumns(row, QStringLiteral("PrdGrpMnIdOL"), key);
    *result = InsertRow(cn, QStringLiteral("PrdGrpMn"), columns);
    return *result ? id : 0;
}

// The main group id must be a local one, because it goes into the new row as given; the other
// group texts come from the sender's row.
qint32 AddWorldGrp(const QString& cn, qint32 key, qint32 mainGroupId, qint16 newId,
                   db::Result* result) {
    const QSqlRecord row = firstRecord(
        cn, QStringLiteral("Select * from PrdGrpMstOL where PrdGrpId = ?"), {key}, result);
    if (!*result || row.isEmpty()) return 0;
    const auto id = static_cast<qint32>(
        NextKey(cn, QStringLiteral("Select Max(PrdGrpId) from PrdGrpMst"), result));
    if (!*result) return 0;
    MasterColumns columns{{QStringLiteral("PrdGrpId"), id},
                          {QStringLiteral("NewId"), newId},
                          {QStringLiteral("PrdGrpMnId"), mainGroupId},
                          {QStringLiteral("PrdGrpName"), row.value(QStringLiteral("PrdGrpName"))},
                          {QStringLiteral("PrdGrpCode"), row.value(QStringLiteral("PrdGrpCode"))},
                          {QStringLiteral("PrdGrpRmk"), row.value(QStringLiteral("PrdGrpRmk"))}};
    columns += exchangeColumns(row, QStringLiteral("PrdGrpIdOL"), key);
    *result = InsertRow(cn, QStringLiteral("PrdGrpMst"), columns);
    return *result ? id : 0;
}

// Here the source row is picked by piece id and location together, and n selects both the source
// and the target table.
qint32 AddWorldPrdName(const QString& cn, qint32 pieceId, int n, qint16 locId, qint16 newId,
                       db::Result* result) {
    const QSqlRecord row = firstRecord(
        cn, QStringLiteral("Select * from PrdMst%1OL where PrdId%1 = ? and LocId = ?").arg(n),
        {pieceId, locId}, result);
    if (!*result || row.isEmpty()) return 0;
    const auto id = static_cast<qint32>(
        NextKey(cn, QStringLiteral("Select Max(PrdId%1) from PrdMst%1").arg(n), result));
    if (!*result) return 0;
    MasterColumns columns{
        {QStringLiteral("PrdId%1").arg(n), id},
        {QStringLiteral("NewId"), newId},
        {QStringLiteral("PrdName%1").arg(n), row.value(QStringLiteral("PrdName%1").arg(n))}};
    // The other location's id is taken from the row's own column, PrdId2OL for n = 2, and not from
    // pieceId.
    columns += exchangeColumns(row, QStringLiteral("PrdId%1OL").arg(n),
                               row.value(QStringLiteral("PrdId%1OL").arg(n)));
    *result = InsertRow(cn, QStringLiteral("PrdMst%1").arg(n), columns);
    return *result ? id : 0;
}

// Copies the product with everything it refers to. The unit is not copied here, so the caller must
// have a local unit id ready.
qint32 AddWorldPrd(const QString& cn, qint32 prdIdOL, qint16 locId, qint16 newId, qint32 unitId,
                   db::Result* result) {
    qint32 prdId = 0;
    QString name;
    *result = db::inTransaction(cn, [&]() -> db::Result {
        db::Result r;
        const QSqlRecord prd = firstRecord(
            cn, QStringLiteral("Select * from PrdMstOL1 where PrdIdOL = ? and LocId = ?"),
            {prdIdOL, locId}, &r);
        // A product the sender's table lacks is no failure: the result stays good, nothing is
        // written and 0 is returned.
        if (!r || prd.isEmpty()) return r;
        const qint32 mainGroup = worldMainGroup(cn, prd, prdIdOL, locId, newId, &r);
        if (!r) return r;
        const qint32 group = worldGroup(cn, prd, mainGroup, newId, &r);
        if (!r) return r;
        std::array<qint32, 5> parts{};
        // The loop stops at the first part that fails, so the failure in r is not overwritten by
        // the next lookup.
        for (int n = 1; n <= 5 && r; ++n) parts[n - 1] = worldPart(cn, prd, n, newId, &r);
        if (!r) return r;
        prdId = insertWorldPrd(cn, prd, group, unitId, parts, newId, &r);
        name = prd.value(QStringLiteral("PrdName")).toString();
        return r;
    });
    if (!*result) return 0;
    // Listeners are told only after the transaction has succeeded, so no list offers a product
    // that was not stored. That is why id and name are held outside the lambda.
    if (prdId > 0) emit core::masterNotifier().productAdded(prdId, name);
    return prdId;
}

// Called once for each line of a transfer. A product created for one line is found by name on the
// next, so repeated products are copied once.
WorldLine MapWorldLine(qint32 prdIdOL, qint32 unitIdOL, qint16 locId, db::Result* result) {
    const QString mst = QLatin1String(db::cnMst);
    const core::WorkingContext& c = core::ctx();
    WorldLine line;
    line.prdId = GetWorldPrd(mst, prdIdOL, locId, c.intNewId);
    line.unitId = GetWorldUnit(mst, unitIdOL, locId, c.intNewId);
    // The unit is settled before the product, because a copied product stores it as its first
    // unit.
    if (line.unitId < 1) {
        db::Result read;
        const QString name = FindText(
            mst, QStringLiteral("Select UnitName from UnitMstOL where UnitIdOL = ? and LocId = ?"),
            {unitIdOL, locId}, &read);
        line.unitId = core::AddUnit(mst, name.trimmed(), c.intNewId, c.intOldId);
    }
    if (line.prdId < 1) {
        db::Result copied;
        line.prdId = AddWorldPrd(mst, prdIdOL, locId, c.intNewId, line.unitId, &copied);
        // When the copy fails, the caller gets the failure through its result while the line still
        // comes back with product id 0.
        db::passOn(result, copied);
    }
    return line;
}

}  // namespace purchase
