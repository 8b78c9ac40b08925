/*
 * Looks up and adds the people behind a retail bill, and reads a lot's stock and the sale rate of
 * a product. A customer is a CNTMst row on the contact connection, tied by ActId to an account in
 * ActMst on the master connection. The two connections have separate transactions, so AddParty and
 * EnsurePartyAccount settle the account first and then the contact that refers to it. The stock
 * and rate look-ups write nothing.
 */
#include "sales/variants/retail/retail_store.h"
#include "core/clock.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/movement_quantities.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"
#include "sales/party_lookup.h"

namespace sales::retail {

namespace db = platform::db;

namespace {

constexpr int kSalesmenGroup = 23;
constexpr int kCustomersGroup = 4;
constexpr qint32 kFirstOwnAccount = 31;

// A failed query and an empty result both give a null QVariant; callers that need the error itself
// have to run the query another way, as readItems does.
QVariant firstValue(const char* cn, const QString& sql, const QVariantList& values) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(cn), sql, values, &row);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

// The statement must select the text first and the id second. The list is cleared before the query
// runs, so a failure leaves it empty and not with old entries.
db::Result readItems(const char* cn, const QString& sql, const QVariantList& values,
                     QList<RetailListItem>* items) {
    items->clear();
    QSqlQuery q;
    const db::Result run = db::select(cn, sql, values, &q);
    if (!run) return run;
    while (q.next()) items->append({q.value(0).toString(), q.value(1).toLongLong()});
    return run;
}

// Joining a null with || makes the whole SQL text null, hence the coalesce on each part. The
// separating spaces stay even when a part is empty, so a contact with just FName gets two trailing
// spaces.
const QString kFullName = QStringLiteral(
    "coalesce(FName, '') || ' ' || coalesce(MName, '') || ' ' || coalesce(LName, '')");

// One above the highest id in use, but not below least: with a least of 31, a highest id of 12
// gives 31 and 45 gives 46. Both callers run it inside the transaction that inserts the row.
qint32 nextId(const char* cn, const QString& sql, qint32 least) {
    return std::max<qint32>(static_cast<qint32>(core::NumVal(firstValue(cn, sql, {}))) + 1, least);
}

}  // namespace

// Contacts without an account (ActId 0 or null) are left out of the list.
db::Result ReadRetailCustomers(bool byAllNames, QList<RetailListItem>* items) {
    return readItems(db::cnCnt,
                     "Select " + kFullName + ", CNTId from CNTMst where ActId > 0 order by " +
                         (byAllNames ? QStringLiteral("FName, MName, LName") : "FName"),
                     {}, items);
}

// everyCompany drops the NewId condition; the sorting by name applies to the list of a single
// company.
db::Result ReadRetailSalesmen(qint16 newId, bool everyCompany, QList<RetailListItem>* items) {
    if (everyCompany)
        return readItems(db::cnMst,
                         QStringLiteral("Select ActName, ActId from ActMst where ActGrpId = ?"),
                         {kSalesmenGroup}, items);
    return readItems(db::cnMst,
                     QStringLiteral("Select ActName, ActId from ActMst where NewId = ? and "
                                    "ActGrpId = ? order by ActName"),
                     {newId, kSalesmenGroup}, items);
}

QString CustomerFullName(qint32 cntId) {
    return firstValue(db::cnCnt, "Select " + kFullName + " from CNTMst where CNTId = ?", {cntId})
        .toString();
}

qint32 CustomerAccount(qint32 cntId) {
    return static_cast<qint32>(core::NumVal(firstValue(
        db::cnCnt, QStringLiteral("Select ActId from CNTMst where CNTId = ?"), {cntId})));
}

// Works in two transactions, account then contact, since the rows lie on different connections.
// The lambdas store the new ids in added, which is how the contact's insert gets the account id.
AddedCustomer AddParty(const QString& name, qint16 newId, qint16 oldId, db::Result* result) {
    AddedCustomer added;
    db::Result run = db::inTransaction(db::cnMst, [&] {
        added.actId =
            nextId(db::cnMst, QStringLiteral("Select max(ActId) from ActMst"), kFirstOwnAccount);
        return db::exec(db::cnMst,
                        "Insert into ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1, "
                        "ActUsrCode2, ActType, Mstts) values (?, ?, ?, ?, ?, '', 0, '', 0)",
                        {added.actId, name, kCustomersGroup, newId, oldId});
    });
    if (run) {
        run = db::inTransaction(db::cnCnt, [&] {
            added.cntId = nextId(db::cnCnt, QStringLiteral("Select max(CNTId) from CNTMst"), 1);
            // Fills both DateBirth and DateMarriage, so for a contact added here those dates say
            // nothing about the person.
            const QString today = core::Today().toString(Qt::ISODate);
            return db::exec(
                db::cnCnt,
                "Insert into CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, NickName, "
                "CNTTypeId, PrdCatId, ProfnId, DateBirth, DateMarriage, CreditCrdId, "
                "CreditCrdNo, DebitCrdId, DebitCrdNo, PetroCrdId, PetroCrdNo, ITNo, "
                "ActId) values (?, ?, '', ?, '', '', '', 0, 0, 0, ?, ?, 0, '', 0, 0, 0, "
                "0, '', ?)",
                {added.cntId, newId, name, today, today, added.actId});
        });
        // The account is already committed at this point, so a rollback of the contact cannot
        // remove it and it is deleted explicitly. The delete's own result is not put in run, which
        // keeps the contact's failure for the caller.
        if (!run)
            db::inTransaction(db::cnMst, [&] {
                return db::exec(db::cnMst, "Delete from ActMst where ActId = ?", {added.actId});
            });
    }
    db::passOn(result, run);
    return run ? added : AddedCustomer{};
}

// Returns the account id once the contact points to it, and 0 when either the search or the update
// fails.
qint32 EnsurePartyAccount(qint32 cntId, const QString& name, qint16 newId, qint16 oldId,
                          db::Result* result) {
    db::Result run;
    const qint32 actId = SrchAddAct(cntId, name, newId, oldId, &run);
    // Comparing with the stored link first avoids a write when the contact already has this
    // account.
    if (run && actId > 0 && CustomerAccount(cntId) != actId)
        run = db::inTransaction(db::cnCnt, [&] {
            return db::exec(db::cnCnt, "Update CNTMst set ActId = ? where CNTId = ?",
                            {actId, cntId});
        });
    db::passOn(result, run);
    return run ? actId : 0;
}

// Stock of one lot as of the date: opening plus receipts less issues, so 10 + 25 - 8 gives 27. A
// code that matches no lot of the product gives 0.
double LotStock(qint32 prdId, const QString& code, const QDate& date) {
    // The code is put in upper case by the database and also by Qt, because the two can differ on
    // letters outside ASCII; a match with either form is enough.
    const qint32 lot = static_cast<qint32>(core::NumVal(firstValue(
        db::cnYear,
        QStringLiteral("Select PrdEntId from PrdEnt where PrdId = ? and upper(trim(RgEntNo)) in "
                       "(upper(?), ?)"),
        {prdId, code.trimmed(), code.trimmed().toUpper()})));
    if (lot <= 0) return 0;
    const QString cn = QLatin1String(db::cnYear);
    const auto qty = [&](int kind) { return core::GetEntQty(cn, kind, lot, date, "Cl"); };
    return qty(core::kEntOpening) + qty(core::kEntReceipts) - qty(core::kEntIssues);
}

// A party's own rate (type '1' is the general one, '2' the party's) counts just on its exact day,
// and a rate of 0 is treated as none. With an own rate dated 10 May, a bill of 11 May takes the
// general rate. An actId of 0 goes straight to the general rate.
double GetPartyRate(qint32 prdId, qint32 actId, const QDate& date, qint16 newId) {
    const QString day = date.toString(Qt::ISODate);
    if (actId != 0) {
        const double own = core::NumVal(firstValue(
            db::cnMst,
            QStringLiteral("Select SalRate from PrtyWRate where RateType = '2' and PrdId = ? and "
                           "NewId = ? and ActId = ? and substr(RateDate, 1, 10) = ? order by "
                           "RateDate desc limit 1"),
            {prdId, newId, actId, day}));
        if (own != 0) return own;
    }
    // Takes the latest general rate up to the day, the higher PrtyWRateId winning between equal
    // dates. The first ten characters of an ISO date sort as text in date order, which makes the
    // <= valid and ignores a time part.
    return core::NumVal(firstValue(
        db::cnMst,
        QStringLiteral("Select SalRate from PrtyWRate where RateType = '1' and PrdId = ? and "
                       "NewId = ? and substr(RateDate, 1, 10) <= ? order by RateDate desc, "
                       "PrtyWRateId desc limit 1"),
        {prdId, newId, day}));
}

}  // namespace sales::retail
