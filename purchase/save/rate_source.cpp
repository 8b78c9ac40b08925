#include "purchase/save/rate_source.h"

#include <QSqlQuery>

#include "core/company_options.h"
#include "core/query_helpers.h"
#include "core/rate_history.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

void ShowSourceError(const db::DbError& error) {
    platform::ErrorBox(QStringLiteral("Updatein source: ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

// Shows a failed step and keeps the first failure for the caller.
bool Report(const db::Result& step, db::Result* first) {
    if (step) return true;
    ShowSourceError(step.error());
    if (*first) *first = step;
    return false;
}

// The next key of a table: its largest plus 1.
db::Result nextKey(const QString& sql, qint64* key) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(db::cnMst, sql, {}, &row);
    *key = row.isEmpty() ? 1 : static_cast<qint64>(core::NumVal(row.value(0))) + 1;
    return read;
}

bool UpdatesPurchaseRates(qint16 newId, db::Result* first) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"), {newId}, &row);
    if (!Report(read, first) || row.isEmpty()) return false;
    return core::UpdatePurchaseRateOption(core::TextVal(row.value(0))) == QLatin1String("1");
}

db::Result WritePurchaseRate(const RateDoc& doc, qint32 prdId, double rate, double mrp) {
    const QString date = vb::StoredDate(doc.docDate);
    QVariantList latest;
    if (db::Result read = db::selectFirstRow(
            db::cnMst,
            QStringLiteral("Select PrtyWRateId from PrtyWRate where RateType = '2' and PrdId = ? "
                           "and NewId = ? and ActId = ? and substr(RateDate, 1, 10) <= ? "
                           "order by substr(RateDate, 1, 10) desc, PrtyWRateId desc limit 1"),
            {prdId, doc.newId, doc.partyId, date.left(10)}, &latest);
        !read)
        return read;
    qint64 rowId = latest.isEmpty() ? 0 : static_cast<qint64>(core::NumVal(latest.value(0)));
    if (rowId <= 0) {
        if (db::Result keyRead =
                nextKey(QStringLiteral("Select Max(PrtyWRateId) from PrtyWRate"), &rowId);
            !keyRead)
            return keyRead;
        if (db::Result added = db::execCached(
                db::cnMst,
                QStringLiteral("Insert into PrtyWRate (PrtyWRateId, PrdId, RateType, SalRate, "
                               "RateDate) values (?, ?, '2', 0, ?)"),
                {rowId, prdId, date});
            !added)
            return added;
    }
    return db::execCached(db::cnMst,
                          QStringLiteral("Update PrtyWRate set NewId = ?, PurRate = ?, ActId = ?, "
                                         "MRP = ? where PrtyWRateId = ?"),
                          {doc.newId, rate, doc.partyId, mrp, rowId});
}

db::Result AddSource(const RateDoc& doc, qint32 prdId) {
    QVariantList existing;
    db::Result read = db::selectFirstRow(
        db::cnMst,
        QStringLiteral("Select PrdSourceId from PrdSource where PrdId = ? And ActId = ?"),
        {prdId, doc.partyId}, &existing);
    if (!read || !existing.isEmpty()) return read;
    qint64 key = 0;
    if (read = nextKey(QStringLiteral("Select Max(PrdSourceId) from PrdSource"), &key); !read)
        return read;
    return db::execCached(db::cnMst,
                          QStringLiteral("Insert into PrdSource (PrdSourceId, PrdSourceDt, PrdId, "
                                         "ActId, SupplCode) values (?, ?, ?, ?, '')"),
                          {key, vb::StoredDate(doc.docDate), prdId, doc.partyId});
}

// The method code of a selling-price method cell: 1 "MU", 2 "DOMRP", else 0.
qint16 MethodCode(const QString& cell) {
    const QString method = cell.trimmed().toUpper();
    if (method == kMarkUp) return 1;
    if (method == kDiscOnMRP) return 2;
    return 0;
}

}  // namespace

bool UpdatesRateHistory(qint16 docId) {
    return docId != 196 && docId != 197 && docId != 258;
}

bool UpPurRateSource(const RateDoc& doc, qint32 prdId, double rate, double mrp,
                     db::Result* result) {
    if (!UpdatesRateHistory(doc.docId)) return true;
    db::Result first;
    if (UpdatesPurchaseRates(doc.newId, &first)) {
        Report(WritePurchaseRate(doc, prdId, rate, mrp), &first);
        Report(AddSource(doc, prdId), &first);
    }
    db::passOn(result, first);
    return first.ok();
}

void UpLinePrtyWRate(const RateDoc& doc, const PurLine& line) {
    if (!UpdatesRateHistory(doc.docId)) return;
    const double rate = line.num(kRate);
    core::UpPrtyWRate(db::cnMst, static_cast<qint32>(line.num(kPrdId)), doc.docDate, doc.partyId,
                      rate, doc.newId, MethodCode(line.cell(kSaleMethod)),
                      MethodCode(line.cell(kWsMethod)), static_cast<float>(line.num(kSalePct)),
                      static_cast<float>(line.num(kWsPct)), rate,
                      static_cast<qint16>(line.num(kTaxId)), static_cast<float>(line.num(kTaxRate)),
                      line.num(kMRP), line.num(kWsQty));
}

}  // namespace purchase
