#include "sales/variants/mrp/mrp_after_save.h"

#include "core/clock.h"
#include "core/query_helpers.h"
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

// A row kept by the table's key column and found by one reference column:
// the key of the row found, else of a new row with the next key.
struct KeptRow {
    QString cn, table, keyColumn, refColumn;
    QString findSql;  // selects the key by the values
    QVariantList values;
    QVariant ref;
};
db::Result keyOfRow(const KeptRow& k, qint64* key) {
    db::Result r;
    const QVariant id = Scalar(k.cn, k.findSql, k.values, &r);
    if (!r) return r;
    *key = id.toLongLong();
    if (!id.isNull()) return r;
    *key = NextKey(k.cn, QStringLiteral("Select Max(%1) from %2").arg(k.keyColumn, k.table), &r);
    if (!r) return r;
    return Run(k.cn,
               QStringLiteral("Insert into %1 (%2, %3) values (?, ?)")
                   .arg(k.table, k.keyColumn, k.refColumn),
               {*key, k.ref});
}

db::Result removePoints(qint32 spId, qint16 newId, qint16 oldId) {
    return Run(kContacts,
               QStringLiteral("Delete from SchmPnt where NewId = ? And OldId = ? And SPId = ?"),
               {newId, oldId, spId});
}

db::Result writePoints(const MrpPointsRow& p, double spent, qint16 newId, qint16 oldId) {
    qint64 key = 0;
    const db::Result r =
        keyOfRow({kContacts,
                  QStringLiteral("SchmPnt"),
                  QStringLiteral("SchmPntId"),
                  QStringLiteral("SPId"),
                  QStringLiteral("Select SchmPntId from SchmPnt where NewId = ? And OldId = ? And "
                                 "SPId = ? Order by SchmPntId limit 1"),
                  {newId, oldId, p.spId},
                  p.spId},
                 &key);
    if (!r) return r;
    return Run(kContacts,
               QStringLiteral("Update SchmPnt set CNTId = ?, SchmMstId = 0, NewId = ?, OldId = ?, "
                              "BillNo = ?, BillDate = ?, BillAmt = ?, PntsEarned = ?, "
                              "PntsRedeem = ?, PntsExt1 = 0, PntsExt2 = '0' where SchmPntId = ?"),
               {p.cntId, newId, oldId, p.docPref + QString::number(p.docNo),
                platform::vb::StoredDate(p.date), p.billAmt, p.earned, spent, key});
}

QDate latestSaleDate(qint32 cntId, qint16 newId, qint16 oldId, db::Result* r) {
    const QVariant latest =
        Scalar(kYear,
               QStringLiteral("Select Max(DocDate) from SP where NewId = ? And OldId = ? And "
                              "CNTId = ? And DocId in (135, 141, 142)"),
               {newId, oldId, cntId}, r);
    if (latest.isNull()) return core::Today();
    return platform::vb::ParseStoredDate(latest.toString()).date();
}

}  // namespace

double PointsSpent(double clp, const QDate& date, db::Result* result) {
    db::passOn(result, {});
    if (clp <= 0) return 0;
    const double onePoint = schemes::GetPointsValue(kSet(), date, 1, result);
    return onePoint > 0 ? Round2(clp / onePoint) : 0;
}

db::Result SavePoints(const MrpPointsRow& row, qint16 newId, qint16 oldId) {
    db::Result read;
    const double spent = PointsSpent(row.clp, row.date, &read);
    if (!read) return read;
    return db::inTransaction(kContacts, [&] {
        if (row.earned <= 0 && spent <= 0) return removePoints(row.spId, newId, oldId);
        return writePoints(row, spent, newId, oldId);
    });
}

db::Result SaveCustCategory(qint32 cntId, qint16 newId, qint16 oldId) {
    return db::inTransaction(kYear, [&]() -> db::Result {
        db::Result r;
        const double sales = schemes::GetCustSales(kYear, cntId, &r);
        if (!r) return r;
        const qint16 category = schemes::GetCustCategory(kContacts, sales, &r);
        if (!r) return r;
        const QDate date = latestSaleDate(cntId, newId, oldId, &r);
        if (!r) return r;
        qint64 key = 0;
        r = keyOfRow({kYear,
                      QStringLiteral("CNTCatCur"),
                      QStringLiteral("CNTCCId"),
                      QStringLiteral("CNTId"),
                      QStringLiteral("Select CNTCCId from CNTCatCur where CNTId = ? limit 1"),
                      {cntId},
                      cntId},
                     &key);
        if (!r) return r;
        return Run(kYear,
                   QStringLiteral("Update CNTCatCur set CNTCatId = ?, CNTCCDt = ?, CNTSalAmt = ?, "
                                  "CNTCCExt = '' where CNTCCId = ?"),
                   {category, platform::vb::StoredDate(date), sales, key});
    });
}

}  // namespace sales::mrp
