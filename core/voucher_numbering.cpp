/*
 * Binds the general series numbering to one table and to the four values that mark a series. Both
 * functions share one read: the lookup asks for the next number with the wanted one as candidate,
 * and keeps just the key and the result.
 */
#include "core/voucher_numbering.h"

#include <QVariantList>

namespace core {

namespace {

constexpr NumberedTable kVouchers{"File1", "File1Id"};

QVariantList seriesValues(const VoucherSeries& series) {
    // A Null prefix would match nothing: the empty prefix is a series too.
    const QString prefix = series.prefix.isNull() ? QStringLiteral("") : series.prefix;
    return {series.newId, series.oldId, series.docId, prefix};
}

}  // namespace

SeriesNumber NextVoucherNo(const VoucherSeries& series, qint64 number, const QString& cn) {
    return NextSeriesNumber(kVouchers, seriesValues(series), number, cn);
}

qint32 FindVoucherNo(const VoucherSeries& series, qint64 number, platform::db::Result* result,
                     const QString& cn) {
    const SeriesNumber found = NextVoucherNo(series, number, cn);
    platform::db::passOn(result, found.result);
    return static_cast<qint32>(found.key);
}

}  // namespace core
