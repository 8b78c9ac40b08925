/*
 * Reads the shares of the capital accounts, totals them and writes them back to ActExt. Sums and
 * comparisons run in whole hundredths, so binary fractions cannot upset the test for 100.
 * SavePartnerShares does not test the total itself: the caller checks TotalShare with
 * SharesMakeHundred first.
 */
#include "masters/accounts/profit_shares.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace account_masters {

namespace db = platform::db;

namespace {

qint64 Hundredths(double value) {
    return std::llround(value * 100);
}

// Makes sure the account has a row, inserting one with the next number if needed, then fills it in
// by update, so new and existing rows take the same path.
db::Result SaveShare(const PartnerShare& p) {
    QSqlQuery q;
    db::Result r =
        db::select(db::cnMst, "Select ActExtId From ActExt where ActId = ?", {p.actId}, &q);
    if (!r) return r;
    if (!q.next()) {
        QSqlQuery m;
        r = db::select(db::cnMst, "Select Max(ActExtId) From ActExt", {}, &m);
        if (!r) return r;
        const qint64 id = m.next() ? m.value(0).toLongLong() + 1 : 1;
        r = db::exec(db::cnMst, "Insert into ActExt (ActExtId, ActId) values (?, ?)",
                     {id, p.actId});
        if (!r) return r;
    }
    return db::exec(db::cnMst,
                    "Update ActExt set CapShare = ?, Message = '', ActExtExt1 = 0, "
                    "ActExtExt2 = 0, ActExtExt3 = '', ActExtExt4 = '' where ActId = ?",
                    {p.share, p.actId});
}

}  // namespace

db::Result LoadPartnerShares(qint16 newId, QList<PartnerShare>* partners) {
    partners->clear();
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnMst,
        "Select ActName, ActId, (Select CapShare From ActExt where ActExt.ActId = ActMst.ActId "
        "order by ActExtId limit 1) From ActMst Where ActGrpId = ? and NewId = ? order by ActId",
        {kCapitalGroupId, newId}, &q);
    while (r && q.next())
        partners->append({q.value(1).toInt(), q.value(0).toString(), q.value(2).toDouble()});
    return r;
}

double TotalShare(const QList<PartnerShare>& partners) {
    qint64 hundredths = 0;
    // Each share is rounded before adding: 33.33, 33.33 and 33.34 make 10000 hundredths, while
    // three times 33.333 makes 9999 and fails the test.
    for (const PartnerShare& p : partners) hundredths += Hundredths(p.share);
    return hundredths / 100.0;
}

bool SharesMakeHundred(double total) {
    return Hundredths(total) == 10000;
}

db::Result SavePartnerShares(const QList<PartnerShare>& partners) {
    return db::inSavepoint(db::cnMst, [&] {
        for (const PartnerShare& p : partners)
            if (const db::Result r = SaveShare(p); !r) return r;
        return db::Result();
    });
}

}  // namespace account_masters
