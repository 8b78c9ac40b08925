/*
 * Finds or makes the customer's ledger account and points the contact to it. Accounts and contacts
 * are changed in two separate transactions, so a failure in the second is made good by deleting an
 * account the first had added. EnsuredAccount records what was changed, and UndoReturnAct needs
 * it, with the same party, when the document later fails to save.
 */
#include "sales/returns/return_posting.h"

#include <QVariant>
#include <algorithm>

#include "platform/jet_functions.h"
#include "sales/save_sql.h"

namespace sales::returns {

namespace db = platform::db;
using save_sql::Run;
using save_sql::Scalar;

namespace {

const QString kMasters = QLatin1String(db::cnMst);
const QString kContacts = QLatin1String(db::cnCnt);
constexpr qint32 kCustomersGroup = 4;
// Accounts below this id are the system's own.
constexpr qint32 kFirstOwnAccount = 31;

qint32 addAccount(const ReturnParty& party, const QString& name, qint16 newId, qint16 oldId,
                  db::Result* result) {
    // New ids start at 31 at the lowest: a next key of 12 becomes 31, while 40 stays 40.
    const qint32 actId =
        std::max<qint32>(static_cast<qint32>(save_sql::NextKey(
                             kMasters, QStringLiteral("Select Max(ActId) from ActMst"), result)),
                         kFirstOwnAccount);
    if (!*result) return 0;
    *result = Run(kMasters,
                  QStringLiteral("Insert into ActMst (ActId, NewId, OldId, ActName, ActType, "
                                 "ActGrpId, ActUsrCode1, ActUsrCode2, Mstts) values (?, ?, ?, ?, "
                                 "'3', ?, ?, 0, 1)"),
                  {actId, newId, oldId, name, kCustomersGroup, party.code});
    return *result ? actId : 0;
}

db::Result dropAccount(qint32 actId) {
    return db::inTransaction(kMasters, [&] {
        return Run(kMasters, QStringLiteral("Delete from ActMst where ActId = ?"), {actId});
    });
}

}  // namespace

qint32 ContactAccount(qint32 cntId, db::Result* result) {
    db::Result r;
    const qint32 actId =
        Scalar(kContacts, QStringLiteral("Select ActId from CNTMst where CNTId = ?"), {cntId}, &r)
            .toInt();
    db::passOn(result, r);
    return actId;
}

EnsuredAccount EnsureReturnAct(const ReturnParty& party, qint16 newId, qint16 oldId,
                               db::Result* result) {
    const QString name = party.name.trimmed().toUpper();
    EnsuredAccount ensured;
    db::Result r = db::inTransaction(kMasters, [&]() -> db::Result {
        db::Result step;
        // When several accounts share the name, the lowest ActId is taken, so repeated returns
        // settle on the same account.
        ensured.actId = Scalar(kMasters,
                               QStringLiteral("Select ActId from ActMst where NewId = ? and "
                                              "Ucase(trim(ActName)) = ? order by ActId limit 1"),
                               {newId, db::FoldCase(name)}, &step)
                            .toInt();
        if (step && ensured.actId <= 0) {
            ensured.actId = addAccount(party, name, newId, oldId, &step);
            ensured.added = true;
        }
        return step;
    });
    if (r) {
        r = db::inTransaction(kContacts, [&]() -> db::Result {
            db::Result step;
            // The old account must be read before the update overwrites it, or there would be
            // nothing to put back.
            ensured.contactHad = ContactAccount(party.cntId, &step);
            if (!step) return step;
            return Run(kContacts, QStringLiteral("Update CNTMst set ActId = ? where CNTId = ?"),
                       {ensured.actId, party.cntId});
        });
        // Only an account made in this call is dropped; one that was found may already be used
        // elsewhere.
        if (!r && ensured.added) dropAccount(ensured.actId);
    }
    db::passOn(result, r);
    return r ? ensured : EnsuredAccount{};
}

db::Result UndoReturnAct(const ReturnParty& party, const EnsuredAccount& ensured) {
    // An EnsuredAccount left at its defaults means nothing was done, so callers may undo without
    // checking first.
    if (ensured.actId <= 0) return {};
    db::Result r = db::inTransaction(kContacts, [&] {
        // The ActId condition restores the contact only while it still points to this account, so
        // a later change to it is kept.
        return Run(kContacts,
                   QStringLiteral("Update CNTMst set ActId = ? where CNTId = ? and ActId = ?"),
                   {ensured.contactHad, party.cntId, ensured.actId});
    });
    // The contact is put back before the account goes. If that fails the account stays, so the
    // contact is not left pointing to a deleted one.
    if (!r || !ensured.added) return r;
    return dropAccount(ensured.actId);
}

}  // namespace sales::returns
