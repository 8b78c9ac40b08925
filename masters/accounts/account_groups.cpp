/*
 * Reads, checks, saves and deletes account groups in ActGrpMst. A screen gets an id from
 * NextGroupId, runs CheckGroup on the record and passes it to SaveGroup, which repeats part of the
 * check and writes inside a transaction. Refusals on content come back as a GroupCheck and
 * database failures as a db::Result, so a caller of SaveGroup has to look at both. The trading
 * flag is kept as the first character of ActGrpExt, and the other characters are carried over on
 * each save.
 */
#include "masters/accounts/account_groups.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/clock.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace account_masters {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

// A failed read also sets exists to false, so the result has to be tested before the flag means
// anything.
db::Result rowExists(const QString& sql, const QVariantList& values, bool* exists) {
    QSqlQuery query;
    const db::Result read = db::select(db::cnMst, sql, values, &query);
    *exists = read && query.next();
    return read;
}

db::Result writeGroup(const GroupRecord& g, bool isNew, const AccountScope& s) {
    QString oldExt;
    // A new group is first inserted with its id alone, so that one Update below fills the columns
    // for new and old groups alike.
    if (isNew) {
        if (db::Result added =
                db::exec(db::cnMst, QStringLiteral("Insert into ActGrpMst (ActGrpId) values (?)"),
                         {g.grpId});
            !added)
            return added;
    } else {
        QSqlQuery q;
        if (db::Result read = db::select(
                db::cnMst, QStringLiteral("select ActGrpExt from ActGrpMst where ActGrpId = ?"),
                {g.grpId}, &q);
            !read)
            return read;
        // Without this test the Update would match no row and still succeed, and the user would
        // believe the group was saved.
        if (!q.next())
            return db::DbError{3021, QStringLiteral("The group has been deleted meanwhile.")};
        oldExt = TextVal(q.value(0));
    }
    const QString today = platform::vb::StoredDate(core::Today());
    // Replaces only the first character: a stored 0AB becomes 1AB when trading is set. A new group
    // has no old text and gets just 1 or 0. The result is cut to 50 characters when it is written.
    const QString ext = (g.trading ? QStringLiteral("1") : QStringLiteral("0")) + oldExt.mid(1);
    return db::exec(
        db::cnMst,
        QStringLiteral("Update ActGrpMst set ActGrpName = ?, ActGrpType = ?, "
                       "ActGrpCode = ?, OldId = ?, NewId = ?, ActGrpExt = ?, "
                       "LocId = ?, MOut = 0, MDT = ?, EDT = ?, LocIdD = 0, LocIdS = 0 "
                       "where ActGrpId = ?"),
        {g.name, g.type, g.code, s.oldId, s.newId, ext.left(50), s.locId, today, today, g.grpId});
}

}  // namespace

QStringList GroupTypeCaptions() {
    return {QStringLiteral("Asset"),    QStringLiteral("Liability"), QStringLiteral("Income"),
            QStringLiteral("Expence"),  QStringLiteral("Sales"),     QStringLiteral("Purchase"),
            QStringLiteral("Cash"),     QStringLiteral("Bank"),      QStringLiteral("Employee"),
            QStringLiteral("Customer"), QStringLiteral("Supplier")};
}

// Matches GroupTypeCaptions by position: index 3 is Expence there and EXPN here. An entry added or
// moved in one list needs the same change in the other.
QStringList GroupTypeCodes() {
    return {QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("INCO"),
            QStringLiteral("EXPN"), QStringLiteral("SALE"), QStringLiteral("PURC"),
            QStringLiteral("CASH"), QStringLiteral("BANK"), QStringLiteral("EMPY"),
            QStringLiteral("CUST"), QStringLiteral("SUPL")};
}

qint32 NextGroupId(bool atLeastFirstFree) {
    const qint64 next =
        core::GetNextId(db::cnMst, QStringLiteral("select Max(ActGrpId) from ActGrpMst"));
    // Zero tells the caller that no id could be had; it is returned before the lower bound is
    // applied, so kFirstFreeId cannot hide it.
    if (next <= 0) return 0;
    return static_cast<qint32>(atLeastFirstFree ? qMax<qint64>(next, kFirstFreeId) : next);
}

// A name or code holding a control character; Ok when neither does.
static GroupCheck controlCharacterIn(const GroupRecord& g) {
    if (core::HoldsControlCharacter(g.name)) return GroupCheck::NameHasControl;
    if (core::HoldsControlCharacter(g.code)) return GroupCheck::CodeHasControl;
    return GroupCheck::Ok;
}

GroupCheck CheckGroup(const GroupRecord& g, qint16 newId) {
    // The checks run in a fixed order and the first that fails is the one reported, so a group
    // lacking both name and type gives NoName.
    if (g.name.isEmpty()) return GroupCheck::NoName;
    if (const GroupCheck control = controlCharacterIn(g); control != GroupCheck::Ok) return control;
    // Both sides are folded to one case, so names differing only in case collide within the same
    // NewId. The group's own id is left out, or saving it under an unchanged name would be
    // refused.
    if (core::IsRecExist(db::cnMst,
                         QStringLiteral("select ActGrpName from ActGrpMst where "
                                        "Ucase(ActGrpName) = ? And NewId = ? And ActGrpId <> ?"),
                         {db::FoldCase(g.name), newId, g.grpId}))
        return GroupCheck::NameTaken;
    // A NULL code compares equal to nothing in SQL; coalesce turns it into text so that it takes
    // part in the comparison.
    if (core::IsRecExist(db::cnMst,
                         QStringLiteral("select ActGrpName from ActGrpMst where "
                                        "Ucase(coalesce(ActGrpCode, '')) = ? And NewId = ? And "
                                        "ActGrpId <> ?"),
                         {db::FoldCase(g.code), newId, g.grpId}))
        return GroupCheck::CodeTaken;
    if (g.type.isEmpty()) return GroupCheck::NoType;
    return GroupCheck::Ok;
}

db::Result LoadGroup(qint32 grpId, GroupRecord* g, bool* found) {
    *g = GroupRecord{};
    QSqlQuery q;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select ActGrpName, ActGrpCode, ActGrpType, ActGrpExt from ActGrpMst "
                           "where ActGrpId = ?"),
            {grpId}, &q);
        !read)
        return read;
    *found = q.next();
    // A missing group is not an error: the result is Ok, found is false and the record stays
    // blank.
    if (!*found) return {};
    g->grpId = grpId;
    g->name = TextVal(q.value(0));
    g->code = TextVal(q.value(1));
    g->type = TextVal(q.value(2)).trimmed();
    g->trading = TextVal(q.value(3)).startsWith(QLatin1Char('1'));
    return {};
}

GroupSaveOutcome SaveGroup(GroupRecord& group, bool isNew, const AccountScope& scope) {
    GroupSaveOutcome outcome;
    // Every caller gets the check, not only the screens that ran CheckGroup.
    if (outcome.check = controlCharacterIn(group); outcome.check != GroupCheck::Ok) return outcome;
    // Work goes on in a copy, so the caller's record, its id included, changes only when the save
    // has gone through.
    GroupRecord draft = group;
    outcome.result = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (isNew) {
            bool taken = false;
            if (db::Result read =
                    rowExists(QStringLiteral("select ActGrpId from ActGrpMst where ActGrpId = ?"),
                              {draft.grpId}, &taken);
                !read)
                return read;
            // Another user may have saved a group under this id since it was handed out. If 40 is
            // taken and the highest id is 40, the draft moves on to the next id. The full check
            // then runs again, as that other group may have brought the same name or code.
            if (taken) {
                draft.grpId = NextGroupId(false);
                outcome.check = CheckGroup(draft, scope.newId);
                // The transaction ends without an error and without a write; the refusal travels
                // in outcome.check alone.
                if (outcome.check != GroupCheck::Ok) return {};
            }
        }
        return writeGroup(draft, isNew, scope);
    });
    // This is how the caller learns of an id that was changed during the save.
    if (outcome.saved()) group = draft;
    return outcome;
}

// DeleteGroup does not ask this itself, so a caller has to do so before deleting.
bool GroupHasAccounts(qint32 grpId) {
    return core::IsRecExist(db::cnMst,
                            QStringLiteral("Select ActId from ActMst where ActGrpId = ?"), {grpId});
}

db::Result DeleteGroup(qint32 grpId, bool* gone) {
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        bool exists = false;
        if (db::Result read =
                rowExists(QStringLiteral("select ActGrpId from ActGrpMst where ActGrpId = ?"),
                          {grpId}, &exists);
            !read)
            return read;
        *gone = !exists;
        // A group that is already deleted counts as success, with gone telling the caller that
        // this call removed nothing. If the read fails, gone is left untouched.
        if (*gone) return {};
        return db::exec(db::cnMst, QStringLiteral("Delete from ActGrpMst where ActGrpId = ?"),
                        {grpId});
    });
}

}  // namespace account_masters
