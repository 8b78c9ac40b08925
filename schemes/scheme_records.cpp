/*
 * Lists, reads, saves and deletes schemes: a header row in SchmMst with item rows in SchmDisc or
 * slab rows in SchmSlab, all on db::cnSet. SaveScheme is the main way in for writing: it checks
 * the name, then in one transaction calls WriteSchemeHeader and replaces the detail rows that
 * belong to the scheme's kind. The header has to come first, because a new scheme gets its id
 * there and the detail rows carry that id. Detail ids rise in the order of writing, and both the
 * readers here and the billing look-ups sort by them, so the order of the lists passed in is kept.
 */
#include "schemes/scheme_records.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/clock.h"
#include "core/context.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/vb_format.h"
#include "schemes/scheme_tables.h"

namespace schemes {

namespace db = platform::db;
using platform::vb::StoredDate;

namespace {

// Stored dates may carry a time; only the day is kept.
QDate StoredDay(const QVariant& value) {
    return platform::vb::ParseStoredDate(core::TextVal(value)).date();
}

// SchmStts with its activation and deactivation dates, by the option chosen.
struct StatusColumns {
    QString stts;
    QDate actDt;
    QDate dActDt;
};

// The user's date goes into the column of the chosen status and today into the other. An active
// scheme dated 1 April and saved on 10 May gets SchmActDt 1 April and SchmDActDt 10 May.
// ReadScheme takes statusDate only from the column that fits the status, so the other date does
// not come back to the header.
StatusColumns StatusOf(const SchemeHeader& h) {
    const QDate today = core::Today();
    switch (h.status) {
        case SchemeStatus::Active:
            return {QLatin1String(kStatusActive), h.statusDate, today};
        case SchemeStatus::Deactivated:
            return {QLatin1String(kStatusDeactivated), today, h.statusDate};
        case SchemeStatus::Neither:
            break;
    }
    return {QLatin1String(kStatusNeither), today, today};
}

db::Result DeleteDetail(const QString& table, qint32 schmId) {
    return db::exec(db::cnSet, QStringLiteral("Delete from %1 where SchmId = ?").arg(table),
                    {schmId});
}

// The stored kind of the scheme; false in *exists when it has no row.
db::Result StoredKind(qint32 schmId, QString* kind, bool* exists) {
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnSet, QStringLiteral("Select SchmType, SchmSubType from SchmMst where SchmId = ?"),
        {schmId}, &q);
    *exists = r && q.next();
    // Gives a text such as 1/2, trimmed so that padding in the columns cannot make an unchanged
    // kind look different in WriteSchemeHeader.
    if (*exists)
        *kind = core::TextVal(q.value(0)).trimmed() + "/" + core::TextVal(q.value(1)).trimmed();
    return r;
}

// Replaces the whole set: the old rows go first, so a product left out of the list loses its
// discount. It relies on the transaction of SaveScheme to bring the old rows back if a later
// insert fails.
db::Result SaveDiscountRows(qint32 schmId, const DiscountDetail& d) {
    db::Result r = DeleteDetail(QStringLiteral("SchmDisc"), schmId);
    if (!r) return r;
    // At most one group row is written, at the narrower level. Main group 3 with sub group 12
    // gives a sub-group row for 12; with sub group 0 it gives a main-group row for 3. Without a
    // main group no group row is written, even if a sub group is set.
    if ((d.groupRate > 0 || d.groupValue > 0) && d.mainGroupId > 0) {
        const bool sub = d.subGroupId > 0;
        r = InsertSchemeItem(schmId,
                             {QLatin1String(sub ? kLevelSubGroup : kLevelMainGroup),
                              sub ? d.subGroupId : d.mainGroupId, d.groupRate, d.groupValue, 0});
        if (!r) return r;
    }
    for (const SchemeItem& p : d.products) {
        // A product with neither a rate nor a value gets no row. A zero row would count as a match
        // at billing and keep the group discount from applying.
        if (p.discRate <= 0 && p.discVal <= 0) continue;
        r = InsertSchemeItem(schmId,
                             {QLatin1String(kLevelProduct), p.typeId, p.discRate, p.discVal, 0});
        if (!r) return r;
    }
    return {};
}

// An empty list just removes the old slabs. Where slabs overlap, GetSlabDiscount takes the lowest
// SchmSlabId, so the slab that stands earlier in this list wins.
db::Result SaveSlabRows(qint32 schmId, const QList<SchemeSlab>& slabs) {
    db::Result r = DeleteDetail(QStringLiteral("SchmSlab"), schmId);
    for (const SchemeSlab& s : slabs) {
        if (!r) return r;
        // Asked for again before each insert, because the insert before it has raised the maximum.
        const qint64 id = core::GetNextId(
            db::cnSet, QStringLiteral("Select max(SchmSlabId) from SchmSlab"), {}, &r);
        if (!r) return r;
        r = db::exec(db::cnSet,
                     QStringLiteral("Insert into SchmSlab (SchmSlabId, SchmId, FrVal, ToVal, "
                                    "DiscRate, DiscVal, SchmSlabExt) values (?, ?, ?, ?, ?, ?, "
                                    "'')"),
                     {id, schmId, s.frVal, s.toVal, s.discRate, s.discVal});
    }
    return r;
}

}  // namespace

db::Result InsertSchemeItem(qint32 schmId, const SchemeItem& item) {
    db::Result r;
    // The id is only usable if r is still good, so r is checked before the insert. The new row
    // sorts after the scheme's existing ones, and FirstItemRow prefers the earliest row of a
    // level.
    const qint64 id =
        core::GetNextId(db::cnSet, QStringLiteral("Select max(SchmDiscId) from SchmDisc"), {}, &r);
    if (!r) return r;
    return db::exec(
        db::cnSet,
        QStringLiteral("Insert into SchmDisc (SchmDiscId, SchmId, PrdType, TypeId, "
                       "DiscRate, DiscVal, PurQty, SchmDiscExt) values (?, ?, ?, ?, "
                       "?, ?, ?, '')"),
        {id, schmId, item.level, item.typeId, item.discRate, item.discVal, item.purQty});
}

// Limited to the working company and year. The dates stay in their stored text form, and SchmId
// settles the order of schemes with equal dates.
db::Result ListSchemes(QList<SchemeListRow>* rows) {
    rows->clear();
    const core::WorkingContext& c = core::ctx();
    QSqlQuery q;
    const db::Result r =
        db::select(db::cnSet,
                   QStringLiteral("Select SchmId, SchmName, SchmFrDt, SchmToDt, SchmStts from "
                                  "SchmMst where NewId = ? And OldId = ? Order by SchmFrDt, "
                                  "SchmToDt, SchmId"),
                   {c.intNewId, c.intOldId}, &q);
    while (r && q.next())
        rows->append({q.value(0).toInt(), core::TextVal(q.value(1)), core::TextVal(q.value(2)),
                      core::TextVal(q.value(3)), core::TextVal(q.value(4)).trimmed()});
    return r;
}

// Looks up by id alone, without checking company or year. When there is no row or the query fails,
// *found is false and *h keeps its old content.
db::Result ReadScheme(qint32 schmId, SchemeHeader* h, bool* found) {
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnSet,
        QStringLiteral("Select SchmName, SchmType, SchmSubType, SchmFrDt, SchmToDt, SchmAmt, "
                       "RedeemAmt, SchmStts, SchmActDt, SchmDActDt from SchmMst where SchmId = ?"),
        {schmId}, &q);
    *found = r && q.next();
    if (!*found) return r;
    h->schmId = schmId;
    h->name = core::TextVal(q.value(0));
    h->type = core::TextVal(q.value(1)).trimmed().toInt();
    h->subType = core::TextVal(q.value(2)).trimmed().toInt();
    h->from = StoredDay(q.value(3));
    h->to = StoredDay(q.value(4));
    h->schmAmt = core::NumVal(q.value(5));
    h->redeemAmt = core::NumVal(q.value(6));
    const QString stts = core::TextVal(q.value(7)).trimmed();
    // A stored status that is neither of the two known texts reads as Neither, which has no date
    // of its own: statusDate is then a null QDate.
    h->status = stts == QLatin1String(kStatusActive)        ? SchemeStatus::Active
                : stts == QLatin1String(kStatusDeactivated) ? SchemeStatus::Deactivated
                                                            : SchemeStatus::Neither;
    h->statusDate = h->status == SchemeStatus::Active        ? StoredDay(q.value(8))
                    : h->status == SchemeStatus::Deactivated ? StoredDay(q.value(9))
                                                             : QDate();
    return r;
}

db::Result ReadSchemeItems(qint32 schmId, QList<SchemeItem>* items) {
    items->clear();
    QSqlQuery q;
    const db::Result r = db::select(db::cnSet,
                                    QStringLiteral("Select PrdType, TypeId, DiscRate, DiscVal, "
                                                   "PurQty from SchmDisc where SchmId = ? Order "
                                                   "by SchmDiscId"),
                                    {schmId}, &q);
    while (r && q.next())
        items->append({core::TextVal(q.value(0)).trimmed(), q.value(1).toInt(),
                       core::NumVal(q.value(2)), core::NumVal(q.value(3)),
                       core::NumVal(q.value(4))});
    return r;
}

db::Result ReadSchemeSlabs(qint32 schmId, QList<SchemeSlab>* slabs) {
    slabs->clear();
    QSqlQuery q;
    const db::Result r =
        db::select(db::cnSet,
                   QStringLiteral("Select FrVal, ToVal, DiscRate, DiscVal from SchmSlab where "
                                  "SchmId = ? Order by SchmSlabId"),
                   {schmId}, &q);
    while (r && q.next())
        slabs->append({core::NumVal(q.value(0)), core::NumVal(q.value(1)), core::NumVal(q.value(2)),
                       core::NumVal(q.value(3))});
    return r;
}

qint64 CountSchemeItems(qint32 schmId) {
    return static_cast<qint64>(core::NumVal(core::GetScalar(
        db::cnSet, QStringLiteral("Select count(SchmDiscId) from SchmDisc where SchmId = ?"),
        {schmId})));
}

// Returns an item for the product in any case; without a stored row, or after a failed query, its
// rate and value are simply not filled in, and no error reaches the caller. PurQty is not read.
// The query spells the level as '3' while the item carries kLevelProduct, so the two have to stay
// equal.
SchemeItem ProductItem(qint32 schmId, qint32 prdId) {
    SchemeItem item{QLatin1String(kLevelProduct), prdId};
    QSqlQuery q;
    if (db::select(db::cnSet,
                   QStringLiteral("Select DiscRate, DiscVal from SchmDisc where TypeId = ? and "
                                  "PrdType = '3' and SchmId = ? Order by SchmDiscId"),
                   {prdId, schmId}, &q) &&
        q.next()) {
        item.discRate = core::NumVal(q.value(0));
        item.discVal = core::NumVal(q.value(1));
    }
    return item;
}

// Whether to insert or update is decided by the row in SchmMst, not by the id: an id without a row
// leads to an insert under a newly assigned id. It opens no transaction itself, and a change of
// kind takes several statements, so the caller should supply one, as SaveScheme does.
db::Result WriteSchemeHeader(SchemeHeader& h) {
    const core::WorkingContext& c = core::ctx();
    QString storedKind;
    bool exists = false;
    db::Result r = StoredKind(h.schmId, &storedKind, &exists);
    if (!r) return r;
    const StatusColumns s = StatusOf(h);
    // Shared by both statements, so the order must match the placeholders of each. The insert puts
    // id, company and year in front; the update adds the id at the end for its where clause.
    const QVariantList values{h.name,
                              QString::number(h.type),
                              QString::number(h.subType),
                              StoredDate(h.from),
                              StoredDate(h.to),
                              h.schmAmt,
                              h.redeemAmt,
                              s.stts,
                              StoredDate(s.actDt),
                              StoredDate(s.dActDt)};
    if (!exists) {
        const qint64 id =
            core::GetNextId(db::cnSet, QStringLiteral("Select Max(SchmId) from SchmMst"), {}, &r);
        if (!r) return r;
        r = db::exec(db::cnSet,
                     QStringLiteral("Insert into SchmMst (SchmId, NewId, OldId, SchmName, "
                                    "SchmType, SchmSubType, SchmFrDt, SchmToDt, SchmRmk, "
                                    "SchmExt, SchmAmt, RedeemAmt, SchmStts, SchmActDt, "
                                    "SchmDActDt) values (?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, "
                                    "?, ?, ?)"),
                     QVariantList{id, c.intNewId, c.intOldId} + values);
        // Set only after a successful insert; SaveScheme then uses it as the key for the detail
        // rows.
        if (r) h.schmId = static_cast<qint32>(id);
        return r;
    }
    // The detail rows of another kind would otherwise outlive the change.
    const QString kind = QString::number(h.type) + "/" + QString::number(h.subType);
    // Going from 1/1 to 1/2, for example, clears both detail tables, and SaveScheme then writes
    // the slabs. With the kind unchanged, nothing is deleted here.
    if (storedKind != kind) {
        r = DeleteDetail(QStringLiteral("SchmDisc"), h.schmId);
        if (r) r = DeleteDetail(QStringLiteral("SchmSlab"), h.schmId);
        if (!r) return r;
    }
    return db::exec(db::cnSet,
                    QStringLiteral("Update SchmMst set SchmName = ?, SchmType = ?, SchmSubType "
                                   "= ?, SchmFrDt = ?, SchmToDt = ?, SchmRmk = '', SchmExt = '', "
                                   "SchmAmt = ?, RedeemAmt = ?, SchmStts = ?, SchmActDt = ?, "
                                   "SchmDActDt = ? where SchmId = ?"),
                    values + QVariantList{h.schmId});
}

// Only the detail argument that fits the kind is used: discount for subtype 1, slabs for subtype
// 2. For other types just the header is written, and existing item rows stay as long as the kind
// is unchanged. The name is checked before the transaction starts, so a refusal touches no table.
db::Result SaveScheme(SchemeHeader& header, const DiscountDetail& discount,
                      const QList<SchemeSlab>& slabs) {
    if (db::Result refused =
            core::ControlCharacterCheck(QStringLiteral("Scheme name"), header.name);
        !refused)
        return refused;
    // WriteSchemeHeader may set a new id before a detail row fails. The old id is put back then,
    // or the caller would hold an id that has no row.
    const qint32 idBefore = header.schmId;
    const db::Result r = db::inTransaction(db::cnSet, [&]() -> db::Result {
        db::Result w = WriteSchemeHeader(header);
        if (!w) return w;
        if (header.type == SchmTypeDiscount && header.subType == 1)
            return SaveDiscountRows(header.schmId, discount);
        if (header.type == SchmTypeDiscount && header.subType == 2)
            return SaveSlabRows(header.schmId, slabs);
        return {};
    });
    if (!r) header.schmId = idBefore;  // nothing was written
    return r;
}

// Header and details go in one transaction, and a failed step skips the rest, so no detail rows
// are left without their header. An id without rows deletes nothing and still succeeds.
db::Result DeleteScheme(qint32 schmId) {
    return db::inTransaction(db::cnSet, [&]() -> db::Result {
        db::Result r =
            db::exec(db::cnSet, QStringLiteral("Delete from SchmMst where SchmId = ?"), {schmId});
        if (r) r = DeleteDetail(QStringLiteral("SchmDisc"), schmId);
        if (r) r = DeleteDetail(QStringLiteral("SchmSlab"), schmId);
        return r;
    });
}

}  // namespace schemes
