/*
 * Settles what a bill owes beyond its own rows. RecordPoints turns the CLP payment into points
 * through PointsSpent and queues one row as pending work, while SaveCustCategory rates the
 * customer by sales and writes the result to the year database. Each step reports through a
 * db::Result that is checked before its figure is used, so a failed read queues or updates
 * nothing. SaveCustCategory may insert a row before it updates it and so relies on the caller's
 * transaction to take both back together.
 */
#include "sales/variants/mrp/mrp_after_save.h"

#include "core/clock.h"
#include "core/pending_writers.h"
#include "platform/vb_format.h"
#include "sales/line_amount.h"
#include "sales/save_sql.h"
#include "schemes/scheme_lookups.h"

namespace sales::mrp {

namespace {

namespace db = platform::db;
using save_sql::NextKey;
using save_sql::Run;
using save_sql::Scalar;

const QString kContacts = QLatin1String(db::cnCnt);
const QString kYear = QLatin1String(db::cnYear);

QString kSet() {
    return QLatin1String(db::cnSet);
}

// The customer's CNTCatCur key: its row's, else a new row's with the next
// key.
db::Result categoryKey(qint32 cntId, qint64* key) {
    db::Result r;
    const QVariant id =
        Scalar(kYear, QStringLiteral("Select CNTCCId from CNTCatCur where CNTId = ? limit 1"),
               {cntId}, &r);
    if (!r) return r;
    *key = id.toLongLong();
    // A null id means the customer has no row yet. The new row holds only its key and customer;
    // SaveCustCategory fills in the rest with its update.
    if (!id.isNull()) return r;
    *key = NextKey(kYear, QStringLiteral("Select Max(CNTCCId) from CNTCatCur"), &r);
    if (!r) return r;
    return Run(kYear, QStringLiteral("Insert into CNTCatCur (CNTCCId, CNTId) values (?, ?)"),
               {*key, cntId});
}

QDate latestSaleDate(qint32 cntId, qint16 newId, qint16 oldId, db::Result* r) {
    const QVariant latest =
        Scalar(kYear,
               QStringLiteral("Select Max(DocDate) from SP where NewId = ? And OldId = ? And "
                              "CNTId = ? And DocId in (135, 141, 142)"),
               {newId, oldId, cntId}, r);
    // Max over no rows gives null, not an empty result, so null stands for a customer without such
    // bills.
    if (latest.isNull()) return core::Today();
    return platform::vb::ParseStoredDate(latest.toString()).date();
}

}  // namespace

double PointsSpent(double clp, const QDate& date, db::Result* result) {
    db::passOn(result, {});
    if (clp <= 0) return 0;
    const double onePoint = schemes::GetPointsValue(kSet(), date, 1, result);
    // A payment of 50 with one point worth 0.25 spends 200 points. The test on onePoint also
    // prevents a division by zero.
    return onePoint > 0 ? Round2(clp / onePoint) : 0;
}

db::Result RecordPoints(core::pending::Pending& pending, const MrpPointsRow& row, qint16 newId,
                        qint16 oldId) {
    db::Result read;
    const double spent = PointsSpent(row.clp, row.date, &read);
    // Leaves before anything is queued, so no row is recorded with a wrong count of spent points.
    if (!read) return read;
    core::pending::PointsRow p;
    p.spId = row.spId;
    p.cntId = row.cntId;
    p.newId = newId;
    p.oldId = oldId;
    p.billNo = row.docPref + QString::number(row.docNo);
    p.billDate = platform::vb::StoredDate(row.date);
    p.billAmt = row.billAmt;
    p.earned = row.earned;
    p.redeemed = spent;
    core::pending::AddPointsRow(pending, p);
    return read;
}

db::Result SaveCustCategory(qint32 cntId, qint16 newId, qint16 oldId) {
    db::Result r;
    const double sales = schemes::GetCustSales(kYear, cntId, &r);
    if (!r) return r;
    const qint16 category = schemes::GetCustCategory(kContacts, sales, &r);
    if (!r) return r;
    const QDate date = latestSaleDate(cntId, newId, oldId, &r);
    if (!r) return r;
    qint64 key = 0;
    if (r = categoryKey(cntId, &key); !r) return r;
    return Run(kYear,
               QStringLiteral("Update CNTCatCur set CNTCatId = ?, CNTCCDt = ?, CNTSalAmt = ?, "
                              "CNTCCExt = '' where CNTCCId = ?"),
               {category, platform::vb::StoredDate(date), sales, key});
}

}  // namespace sales::mrp
