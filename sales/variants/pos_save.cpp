/*
 * Sets the rules and checks a point-of-sale bill is saved under, and finds the customer and the
 * account behind it. FindCustomerContact goes from the chosen id or the list text to a contact;
 * SetCustAct goes from a customer to an account of that name, adds one if there is none, and links
 * the contact to it. Both give 0 when they fail and pass the error on through result.
 */
#include "sales/variants/pos_save.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "core/context.h"
#include "platform/jet_functions.h"
#include "sales/party_lookup.h"

namespace sales::variants {

namespace db = platform::db;

namespace {

const QString kCustomerEnding = QStringLiteral("(CUST)");
constexpr qint32 kCustomersGroup = 4;
constexpr qint32 kFirstOwnAccount = 31;

// Case and outer blanks do not count in the comparison, and the lowest id wins among accounts of
// equal name.
qint32 accountOfName(const QString& name, db::Result* result) {
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where NewId = ? and Ucase(trim(ActName)) = ? "
                       "order by ActId limit 1"),
        {core::ctx().intNewId, db::FoldCase(name.trimmed())}, &q);
    db::passOn(result, r);
    return r && q.next() ? q.value(0).toInt() : 0;
}

qint32 addAccount(const CustomerAccount& c, db::Result* result) {
    const core::WorkingContext& ctx = core::ctx();
    qint32 actId = 0;
    const db::Result r = db::inTransaction(db::cnMst, [&]() -> db::Result {
        QSqlQuery q;
        const db::Result got = db::select(
            db::cnMst, QStringLiteral("Select coalesce(max(ActId), 0) + 1 from ActMst"), {}, &q);
        if (!got || !q.next()) return got;
        // The maximum is taken over all companies. A highest id of 12 gives 31, the lowest number
        // handed out here; a highest id of 40 gives 41.
        actId = std::max<qint32>(q.value(0).toInt(), kFirstOwnAccount);
        return db::exec(
            db::cnMst,
            QStringLiteral("Insert into ActMst (ActId, NewId, OldId, ActName, ActType, "
                           "ActGrpId, ActUsrCode1, ActUsrCode2, Mstts) values (?, ?, "
                           "?, ?, '3', ?, ?, 0, 1)"),
            {actId, ctx.intNewId, ctx.intOldId,
             c.capitals ? c.name.trimmed().toUpper() : c.name.trimmed(), kCustomersGroup, c.code});
    });
    db::passOn(result, r);
    // actId is set before the insert runs, so after a failure it must not be returned: no such
    // account exists.
    return r ? actId : 0;
}

}  // namespace

SaveRules PosSaveRules(PosWindow window, const CounterSettings& settings) {
    SaveRules rules;
    rules.pointOfSale = true;
    rules.codeStyle = settings.strCodeStyle;
    const bool commonWindow = window == PosWindow::CommonWindow;
    rules.upGenRate = commonWindow ? 0 : settings.intUpGenRate;
    rules.chequeOnBank = commonWindow;
    // The bill's key is not known when the rules are built, so the step is handed over as a
    // callback that receives it during the save.
    if (commonWindow)
        rules.inTransaction = [](const SavedKeys& keys, core::pending::Pending&) {
            return ZeroUnwrittenColumns(keys.spId);
        };
    return rules;
}

db::Result ZeroUnwrittenColumns(qint32 spId) {
    return db::exec(db::cnYear, QStringLiteral("Update SP set LinkId = 0 where SPId = ?"), {spId});
}

BillChecks PosBillChecks(bool creditChosen, qint32 partyTagId) {
    BillChecks checks;
    checks.pointOfSale = true;
    checks.creditChosen = creditChosen;
    checks.partyTagId = partyTagId;
    return checks;
}

// Unlike PosPartyName this cuts the ending only where it is present, so a typed "City Store" stays
// whole.
QString PosCustomerName(const QString& partyText) {
    QString name = partyText.trimmed();
    if (name.endsWith(kCustomerEnding, Qt::CaseInsensitive)) name.chop(kCustomerEnding.size());
    return name.trimmed();
}

qint32 FindCustomerContact(qint32 chosenCntId, const QString& partyText, db::Result* result) {
    // Resets the caller's result, since an empty name returns 0 without any read.
    db::passOn(result, {});
    if (chosenCntId > 0) {
        const CustomerRow chosen = ReadCustomer(chosenCntId, result);
        // A reported read failure ends the search, as going on by name could pick another contact.
        // A chosen id that is merely not found does go on to the name.
        if (result && !*result) return 0;
        if (chosen.cntId > 0) return chosen.cntId;
    }
    const QString name = PosCustomerName(partyText);
    if (name.isEmpty()) return 0;
    return FindContactByListName(name, core::ctx().intNewId, result);
}

qint32 SetCustAct(const CustomerAccount& customer, db::Result* result) {
    db::Result r;
    qint32 actId = accountOfName(customer.name, &r);
    if (r && actId <= 0) actId = addAccount(customer, &r);
    // The account is already committed at this point. If this update fails, 0 is returned but the
    // account stays, and the next call finds it by name instead of adding a second one.
    if (r && actId > 0 && customer.cntId > 0)
        r = db::inTransaction(db::cnCnt, [&] {
            return db::exec(db::cnCnt,
                            QStringLiteral("Update CNTMst set ActId = ? where CNTId = ?"),
                            {actId, customer.cntId});
        });
    db::passOn(result, r);
    return r ? actId : 0;
}

}  // namespace sales::variants
