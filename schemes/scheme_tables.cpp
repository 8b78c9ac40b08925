/*
 * Turns the stored digits of a scheme's kind, sub kind and status into captions, and finds the
 * schemes in force on a day. The day rule comes in two halves, a condition text with question
 * marks and the list of values for them. ActiveSchemes joins the halves and adds the company and
 * year of the working context. Nothing here writes or keeps state.
 */
#include "schemes/scheme_tables.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace schemes {

namespace db = platform::db;

QString SchemeTypeCaption(int schmType) {
    switch (schmType) {
        case SchmTypeDiscount:
            return QStringLiteral("Discount");
        case SchmTypeFreeQty:
            return QStringLiteral("Free Qty");
        case SchmTypePoints:
            return QStringLiteral("Points System");
        case SchmTypeGiftVoucher:
            return QStringLiteral("Gift Voucher");
        default:
            return {};
    }
}

QString SchemeSubTypeCaption(int schmType, int schmSubType) {
    const bool first = schmSubType == 1;
    // Sub kinds other than 1 and 2 end here, so further down a false first means exactly 2.
    if (!first && schmSubType != 2) return {};
    switch (schmType) {
        case SchmTypeDiscount:
            return first ? QStringLiteral("Different Fixed Discount on Different Prodcuts")
                         : QStringLiteral("Slab wise Discount on Purchase Value");
        case SchmTypeFreeQty:
            return first ? QStringLiteral("Quantity on quantity of Purchase")
                         : QStringLiteral("Quantity on slab of Purchase Amount");
        case SchmTypePoints:
            // Points have one sub kind only, so 3/2 gives the empty text.
            return first ? QStringLiteral("Amount of Purchase") : QString();
        case SchmTypeGiftVoucher:
            return first ? QStringLiteral("Quantity of Products Purchased")
                         : QStringLiteral("Amount of Purchase");
        default:
            return {};
    }
}

QString SchemeStatusCaption(const QString& schmStts) {
    if (schmStts == QLatin1String(kStatusActive)) return QStringLiteral("Active");
    if (schmStts == QLatin1String(kStatusDeactivated)) return QStringLiteral("DeActive");
    return {};
}

QString ActiveSchemeCondition() {
    // The first day sorts before the day after D (with or without a time),
    // the last day sorts at or after D itself.
    return QStringLiteral(
        "SchmMst.NewId = ? And SchmMst.OldId = ? And SchmType = ? And SchmSubType = ? And "
        "SchmStts = '1' And SchmFrDt < ? And SchmToDt >= ?");
}

// The six values stand in the order of the question marks in ActiveSchemeCondition; change both
// together. For 31 March the first day must sort before 1 April and the last day at or after 31
// March, so a scheme that starts or ends on the 31st still applies.
QVariantList ActiveSchemeValues(qint16 newId, qint16 oldId, int schmType, int schmSubType,
                                const QDate& day) {
    return {newId,
            oldId,
            QString::number(schmType),
            QString::number(schmSubType),
            core::StoredDayAfter(day),
            platform::vb::StoredDate(day)};
}

QList<ActiveScheme> ActiveSchemes(const QString& cn, int schmType, int schmSubType,
                                  const QDate& day, db::Result* result) {
    QList<ActiveScheme> schemes;
    const core::WorkingContext& c = core::ctx();
    QSqlQuery q;
    const db::Result read =
        db::select(cn,
                   QStringLiteral("Select SchmId, SchmAmt, RedeemAmt from SchmMst where ") +
                       ActiveSchemeCondition() + QStringLiteral(" Order by SchmId"),
                   ActiveSchemeValues(c.intNewId, c.intOldId, schmType, schmSubType, day), &q);
    db::passOn(result, read);
    // An empty list can also mean that the read failed; only the result passed on above tells the
    // two apart.
    if (!read) return schemes;
    while (q.next())
        schemes.push_back({q.value(0).toInt(), core::NumVal(q.value(1)), core::NumVal(q.value(2))});
    return schemes;
}

}  // namespace schemes
