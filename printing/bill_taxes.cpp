/*
 * Rewrites TempTax in the work database from the products of one saved bill. The bill's products
 * and date are read from the year database into a list first, so a failed read returns before the
 * table is touched. Inside the transaction the table is emptied, then each product's rate is
 * looked up in the master database and stored.
 */
#include "printing/bill_taxes.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/document_rates.h"
#include "platform/vb_format.h"

namespace printing {

namespace db = platform::db;

namespace {

// The newest general rate of the product with a tax, on or before the day.
db::Result WriteProductTax(qint32 prdId, qint16 newId, const QString& dayAfter) {
    QSqlQuery rate;
    // The date bound is exclusive: the caller passes the day after the bill, so a rate of the
    // bill's own day still counts.
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("Select TaxType, TaxRate from PrtyWRate where PrdId = ? and NewId = ? and "
                       "RateDate < ? and RateType = '1' and TaxRate > 0 order by RateDate desc, "
                       "PrtyWRateId desc limit 1"),
        {prdId, newId, dayAfter}, &rate);
    // A product with no matching rate hands back the good read: the caller carries on and the
    // product gets no row.
    if (!read || !rate.next()) return read;
    const QVariant taxType = rate.value(0);
    const QVariant taxRate = rate.value(1);
    // Both values are copied out before this, because a finished query can no longer be read.
    rate.finish();
    // A product on two lines keeps one row.
    const db::Result removed =
        db::exec(db::cnWork, QStringLiteral("Delete from TempTax where PrdId = ?"), {prdId});
    if (!removed) return removed;
    // TempId runs on from the highest one present, from 1 in the emptied table.
    return db::exec(db::cnWork,
                    QStringLiteral("Insert into TempTax (TempId, PrdId, TaxType, TaxRate) values "
                                   "((Select Coalesce(Max(TempId), 0) + 1 from TempTax), ?, ?, ?)"),
                    {prdId, taxType, taxRate});
}

}  // namespace

db::Result RebuildBillTaxes(qint32 spId, qint16 newId) {
    QSqlQuery lines;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select SPDet.PrdId, SP.DocDate from SP, SPDet where SP.SPId = SPDet.SPId "
                       "and SP.SPId = ? order by SPDet.SrNo"),
        {spId}, &lines);
    if (!read) return read;
    QList<std::pair<qint32, QString>> products;
    while (lines.next())
        products.append({lines.value(0).toInt(),
                         core::StoredDayAfter(
                             platform::vb::ParseStoredDate(lines.value(1).toString()).date())});
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
        const db::Result emptied = db::exec(db::cnWork, QStringLiteral("Delete from TempTax"));
        if (!emptied) return emptied;
        for (const auto& [prdId, dayAfter] : products)
            if (const db::Result written = WriteProductTax(prdId, newId, dayAfter); !written)
                return written;
        return emptied;
    });
}

}  // namespace printing
