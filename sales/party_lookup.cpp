/*
 * Finds customers, their accounts and salesmen for a bill, and words an account's balance for
 * display. Customers come from CNTMst in the contacts database, accounts and salesmen from ActMst
 * in the master database, with CNTMst.ActId as the link between them. SrchAddAct keeps that link:
 * it uses the linked account, looks one up by name when the linked one is gone, or adds one, and
 * writes the link back. The lookups compare texts through db::MatchFolded and return 0 or an empty
 * row when nothing is found, with the db::Result telling a failure from a miss.
 */
#include "sales/party_lookup.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/balance_engine.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace sales {

namespace db = platform::db;

namespace {

// Values of ActMst.ActGrpId: salesmanWhere searches within the first, and addCustomerAccount files
// new accounts under the second.
constexpr int kSalesmenGroup = 23;
constexpr int kCustomersGroup = 4;
// The lowest id addCustomerAccount gives out, even when the table's highest id is further below.
constexpr qint32 kFirstOwnAccount = 31;

qint32 scalarId(const QString& cn, const QString& sql, const QVariantList& values,
                db::Result* result) {
    QSqlQuery q;
    const db::Result r = db::select(cn, sql, values, &q);
    db::passOn(result, r);
    if (!r || !q.next()) return 0;
    return q.value(0).toInt();
}

// The where text may carry an ORDER BY as well, since it ends the statement; FindContactByCode
// relies on this. Only the first row is read, and cntId stays 0 when there is none.
CustomerRow readCustomerWhere(const QString& where, const QVariantList& values,
                              db::Result* result) {
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnCnt, "SELECT CNTId, CNTCode, FName, MName, LName, ActId FROM CNTMst WHERE " + where,
        values, &q);
    db::passOn(result, r);
    CustomerRow row;
    if (!r || !q.next()) return row;
    row.cntId = q.value(0).toInt();
    row.code = q.value(1).toString();
    row.fName = q.value(2).toString();
    row.mName = q.value(3).toString();
    row.lName = q.value(4).toString();
    row.actId = q.value(5).toInt();
    return row;
}

// Checks the name first, so a refused name costs no key and opens no transaction. The id is read
// and inserted in one transaction; the return value is 0 on any failure, even when an id was
// already worked out.
qint32 addCustomerAccount(const QString& name, qint16 newId, qint16 oldId, db::Result* result) {
    const db::Result named = core::ControlCharacterCheck(QStringLiteral("Account name"), name);
    if (!named) {
        db::passOn(result, named);
        return 0;
    }
    qint32 actId = 0;
    const db::Result r = db::inTransaction(db::cnMst, [&]() -> db::Result {
        QSqlQuery q;
        db::Result got =
            db::select(db::cnMst, "SELECT coalesce(max(ActId), 0) + 1 FROM ActMst", {}, &q);
        if (!got) return got;
        q.next();
        // A highest id of 12 gives 31, not 13; a highest id of 57 gives 58. An empty table also
        // starts at 31.
        actId = std::max<qint32>(q.value(0).toInt(), kFirstOwnAccount);
        return db::exec(db::cnMst,
                        "INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, "
                        "ActUsrCode1, ActUsrCode2, ActType, Mstts) "
                        "VALUES (?, ?, ?, ?, ?, '', 0, '', 0)",
                        {actId, name, kCustomersGroup, newId, oldId});
    });
    db::passOn(result, r);
    return r ? actId : 0;
}

}  // namespace

// The customer's name in each form, as SQL of CNTMst.
static QString customerNameIn(CustomerNameForm form) {
    // Each part goes through coalesce because joining a NULL in SQL makes the whole text NULL. For
    // Ann, no middle name, Lee and code C7 the forms read "Ann  Lee(C7)", "Ann  Lee" and "AnnLee";
    // the first two keep both blanks around the missing middle name, so the text searched for must
    // have them too.
    switch (form) {
        case CustomerNameForm::NamesAndCode:
            return QStringLiteral(
                "coalesce(FName, '') || ' ' || coalesce(MName, '') || ' ' || "
                "coalesce(LName, '') || '(' || coalesce(CNTCode, '') || ')'");
        case CustomerNameForm::Spaced:
            return QStringLiteral(
                "coalesce(FName, '') || ' ' || coalesce(MName, '') || ' ' || coalesce(LName, '')");
        case CustomerNameForm::Joined:
            break;
    }
    return QStringLiteral(
        "coalesce(FName, '') || trim(coalesce(MName, '')) || trim(coalesce(LName, ''))");
}

qint32 FindCustomerByName(const QString& text, db::Result* result, CustomerNameForm form,
                          qint16 newId) {
    // The form also decides which customers count: NamesAndCode only those of the given NewId,
    // Spaced only those with an account, Joined all of them. newId has no effect on the last two.
    const db::FoldedMatch match = db::MatchFolded(customerNameIn(form), text);
    if (form == CustomerNameForm::NamesAndCode)
        return scalarId(db::cnCnt,
                        "SELECT CNTId FROM CNTMst WHERE NewId = ? AND " + match.condition,
                        QVariantList{newId} + match.values, result);
    if (form == CustomerNameForm::Spaced)
        return scalarId(db::cnCnt,
                        "SELECT CNTId FROM CNTMst WHERE ActId > 0 AND " + match.condition,
                        match.values, result);
    return scalarId(db::cnCnt, "SELECT CNTId FROM CNTMst WHERE " + match.condition, match.values,
                    result);
}

// Customers without an account are passed over here, unlike in FindContactByCode, which takes them
// too.
CustomerRow FindCustomerByCode(const QString& code, db::Result* result) {
    const db::FoldedMatch match = db::MatchFolded(QStringLiteral("CNTCode"), code);
    return readCustomerWhere("ActId > 0 AND " + match.condition, match.values, result);
}

CustomerRow FindContactByCode(const QString& code, qint16 newId, db::Result* result) {
    const db::FoldedMatch match = db::MatchFolded(QStringLiteral("CNTCode"), code);
    // When a code exists both under the given NewId and under 0, the descending order puts the
    // given one first: with newId 3, the row of 3 is taken before the row of 0.
    return readCustomerWhere("NewId IN (?, 0) AND " + match.condition + " ORDER BY NewId DESC",
                             QVariantList{newId} + match.values, result);
}

CustomerRow ReadCustomer(qint32 cntId, db::Result* result) {
    return readCustomerWhere("CNTId = ?", {cntId}, result);
}

// The account becomes the customer's, so that his next choice finds it.
static qint32 linkAccount(qint32 cntId, qint32 actId, db::Result* result) {
    // The link lives in the contacts database, so it needs a transaction of its own, apart from
    // the one that added the account in the master database.
    const db::Result linked = db::inTransaction(db::cnCnt, [&] {
        return db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = ? WHERE CNTId = ?", {actId, cntId});
    });
    db::passOn(result, linked);
    return linked ? actId : 0;
}

// An account made for a customer is linked to him at once: left unlinked,
// every later choice of a customer without one would make another.
qint32 SrchAddAct(qint32 cntId, const QString& name, qint16 newId, qint16 oldId,
                  db::Result* result) {
    db::passOn(result, {});
    const CustomerRow customer = ReadCustomer(cntId, result);
    // A failed read gives an empty row that looks like a customer without an account; a caller
    // that passes a result gets 0 here, before an account is added.
    if (result && !*result) return 0;
    // Only a customer whose linked account is gone is matched by name and linked again. One with
    // ActId 0 goes straight to the insert, so he does not take over an existing account of the
    // same name.
    if (customer.actId != 0) {
        if (scalarId(db::cnMst, "SELECT ActId FROM ActMst WHERE ActId = ?", {customer.actId},
                     result) == customer.actId)
            return customer.actId;
        const db::FoldedMatch match = db::MatchFolded(QStringLiteral("ActName"), name);
        const qint32 byName = scalarId(
            db::cnMst, "SELECT ActId FROM ActMst WHERE " + match.condition, match.values, result);
        if (byName > 0) return linkAccount(cntId, byName, result);
    }
    const qint32 added = addCustomerAccount(name, newId, oldId, result);
    // A cntId of 0 in the row read means there is no customer to link, so the new account's id is
    // returned as it is.
    if (added == 0 || customer.cntId == 0) return added;
    return linkAccount(cntId, added, result);
}

QString CreditDays(qint32 actId, db::Result* result) {
    QSqlQuery q;
    const db::Result r =
        db::select(db::cnMst, "SELECT ActLimitDays FROM ActLimit WHERE ActId = ?", {actId}, &q);
    db::passOn(result, r);
    if (!r || !q.next()) return {};
    return core::TextVal(q.value(0));
}

// Shared by the two balance texts below, so both show the same figure for an account and date. The
// company and status values come from the working context, not from the caller.
static double closingBalance(qint32 actId, const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    return core::GetActBal(actId, date, QStringLiteral("CL"), QLatin1String(db::cnYear),
                           QLatin1String(db::cnMst), c.intNewId, c.intOldId, c.strSttsId);
}

QString AccountWithBalance(qint32 actId, const QDate& date) {
    const QString name = core::TextVal(
        core::GetScalar(db::cnMst, "SELECT ActName FROM ActMst WHERE ActId = ?", {actId}));
    return name + " (" + core::FmtDrCr(closingBalance(actId, date)) + ")";
}

QString AccountBalanceText(qint32 actId, const QDate& date) {
    // Account 0 stands for none chosen and gets a fixed text without a balance query.
    if (actId == 0) return QStringLiteral("Account Balance : 0");
    return "Account Balance : " + core::FmtAmt(closingBalance(actId, date), 2);
}

// The salesman whose column equals the text; everyCompany passes the
// company condition by.
static qint32 salesmanWhere(const char* column, const QString& text, qint16 newId,
                            db::Result* result, bool everyCompany) {
    // The column name becomes part of the SQL, so it must be a fixed literal, as both callers
    // pass. Values are bound in placeholder order: group, newId, the everyCompany flag, then those
    // of the match. A flag of 1 makes the bracket true for every row, while 0 leaves the NewId
    // test to decide. When several salesmen match, the lowest ActId is taken.
    const db::FoldedMatch match = db::MatchFolded(QLatin1String(column), text);
    return scalarId(db::cnMst,
                    QStringLiteral("SELECT ActId FROM ActMst WHERE ActGrpId = ? AND (NewId = ? OR "
                                   "?) AND %1 ORDER BY ActId")
                        .arg(match.condition),
                    QVariantList{kSalesmenGroup, newId, everyCompany ? 1 : 0} + match.values,
                    result);
}

qint32 FindSalesmanByCode(const QString& code, qint16 newId, db::Result* result,
                          bool everyCompany) {
    return salesmanWhere("ActUsrCode1", code, newId, result, everyCompany);
}

qint32 FindSalesmanByName(const QString& name, qint16 newId, db::Result* result,
                          bool everyCompany) {
    return salesmanWhere("ActName", name, newId, result, everyCompany);
}

// The reverse of FindSalesmanByCode, reading the same ActUsrCode1 column, but by id alone, without
// a check of the group or company.
QString SalesmanCode(qint32 actId) {
    return core::TextVal(
        core::GetScalar(db::cnMst, "SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?", {actId}));
}

}  // namespace sales
