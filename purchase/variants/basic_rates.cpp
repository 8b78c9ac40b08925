/*
 * Reads the rates that a purchase line takes from history. The MRP is passed on to the shared
 * look-up, while the last purchase rate is queried here in up to two steps, supplier first and
 * then general. Both queries are limited to the current company.
 */
#include "purchase/variants/basic_rates.h"

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "purchase/line_lookup.h"

namespace purchase::variants {

double GetHistMRP(const QDate& date, qint32 prdId, qint32 supplierId) {
    return GetMRPRate(date, prdId, supplierId);
}

double GetLastPurRate(qint32 prdId, qint32 supplierId, const QDate& date) {
    const QString cn = QLatin1String(platform::db::cnMst);
    // The queries compare with "before the next day", so a row stamped at any time on the
    // document's own date still counts.
    const QString dayAfter = core::StoredDayAfter(date);
    const qint16 newId = core::ctx().intNewId;
    if (supplierId != 0) {
        const double own =
            core::GetScalarCached(cn,
                                  QStringLiteral("Select PurRate from PrtyWRate where RateType = "
                                                 "'2' and PrdId = ? and NewId = ? and ActId = ? "
                                                 "and RateDate < ? order by RateDate desc limit 1"),
                                  {prdId, newId, supplierId, dayAfter})
                .toDouble();
        // No row, an empty rate and a stored 0 all arrive as 0 and fall through to the general
        // rows.
        if (own != 0) return own;
    }
    return core::GetScalarCached(cn,
                                 QStringLiteral("Select PurRate from PrtyWRate where RateType = "
                                                "'1' and PrdId = ? and NewId = ? and RateDate < "
                                                "? order by RateDate desc limit 1"),
                                 {prdId, newId, dayAfter})
        .toDouble();
}

}  // namespace purchase::variants
