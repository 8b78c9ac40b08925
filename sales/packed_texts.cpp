/*
 * Joins several values into one text of fixed-width parts and splits it again. Writing pads each
 * part on the left through PadFill; reading cuts by the same width constants, so changing a width
 * makes texts already stored read wrongly.
 */
#include "sales/packed_texts.h"

#include "sales/pad_fill.h"

namespace sales {

namespace {

constexpr int kChequeWidth = 12;
constexpr int kBankWidth = 5;
constexpr int kGiftWidth = 10;
constexpr int kAccountWidth = 5;

// An id of 0 or below becomes all zeros; 42 at width 5 becomes "00042".
QString zeroFilled(qint64 id, int width) {
    QString digits = id > 0 ? QString::number(id) : QString();
    digits.replace(QLatin1Char(' '), QLatin1Char('0'));
    return PadFill(width, digits, QStringLiteral("0"));
}

qint32 idAt(const QString& packed, int from) {
    return packed.mid(from, kAccountWidth).trimmed().toInt();
}

}  // namespace

QString PackPaymentReference(const PaymentReference& r) {
    return PadFill(kChequeWidth, r.chequeNo, QStringLiteral(" ")) +
           zeroFilled(r.bankId, kBankWidth) + PadFill(kGiftWidth, r.giftRef, QStringLiteral(" ")) +
           (r.taxInvoice ? QStringLiteral("1") : QStringLiteral("0"));
}

PaymentReference ReadPaymentReference(const QString& packed) {
    PaymentReference r;
    if (packed.isEmpty()) return r;
    // Positions are counted from the end: 28 characters put the flag at 27, the gift reference at
    // 17 and the bank id at 12. The qMax calls keep a shorter text from giving negative positions.
    const qsizetype flagAt = packed.size() - 1;
    const qsizetype giftAt = qMax<qsizetype>(0, flagAt - kGiftWidth);
    const qsizetype bankAt = qMax<qsizetype>(0, giftAt - kBankWidth);
    r.taxInvoice = packed.at(flagAt) == QLatin1Char('1');
    r.giftRef = packed.mid(giftAt, flagAt - giftAt).trimmed();
    r.bankId = packed.mid(bankAt, giftAt - bankAt).trimmed().toLongLong();
    r.chequeNo = packed.left(bankAt).trimmed();
    return r;
}

QString PackAccounts(const PackedAccounts& a) {
    return zeroFilled(a.discActId, kAccountWidth) + zeroFilled(a.addOthActId, kAccountWidth);
}

PackedAccounts ReadPackedAccounts(const QString& packed) {
    if (packed.size() < 2 * kAccountWidth) return {};
    return {idAt(packed, 0), idAt(packed, kAccountWidth)};
}

}  // namespace sales
