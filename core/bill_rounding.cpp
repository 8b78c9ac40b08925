#include "core/bill_rounding.h"

#include <cmath>
#include <optional>

#include "core/company_options.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace {

constexpr qint64 kMicroPerRupee = 1000000;
constexpr qint64 kMicroPerPaisa = 10000;

// The amount in whole millionths of a rupee, taken from its decimal form so
// that 100.10 is exactly 100100000.
qint64 toMicro(double amount) {
    return platform::vb::FixedDecimals(amount, 6).remove(QLatin1Char('.')).toLongLong();
}

// Largest whole number not above a / b, for b > 0.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Micro-rupees to paise, half away from zero (as the amount formatting does).
qint64 microToPaise(qint64 micro) {
    const qint64 half = kMicroPerPaisa / 2;
    return micro >= 0 ? (micro + half) / kMicroPerPaisa : -((-micro + half) / kMicroPerPaisa);
}

// The rounded fraction in paise: fraction in micro-rupees (0 up to 1 rupee),
// unit in paise (above 0).
qint64 roundFractionPaise(qint64 unitPaise, qint64 fractionMicro, int style) {
    if (style == 0) style = 1;
    if (style != 1 && style != 2) return 0;
    const qint64 unitMicro = unitPaise * kMicroPerPaisa;
    const qint64 n = fractionMicro / unitMicro;
    if (n == 0) {
        // Below one unit: the fraction itself decides.
        if (style == 1) return fractionMicro == 0 ? 0 : unitPaise;
        return 2 * fractionMicro < unitMicro ? 0 : unitPaise;
    }
    const qint64 restPaise = microToPaise(fractionMicro - n * unitMicro);
    const bool down = style == 1 ? restPaise == 0 : 2 * restPaise < unitPaise;
    return unitPaise * (down ? n : n + 1);
}

}  // namespace

int RoundingUnitPaise(const QString& unitDigit) {
    static const int paise[] = {0, 5, 10, 20, 25, 50, 100};
    if (unitDigit.size() != 1) return -1;
    const QChar c = unitDigit.at(0);
    if (c < u'0' || c > u'6') return -1;
    return paise[c.unicode() - u'0'];
}

double RoundFrac(double unit, double fraction, int style) {
    const qint64 unitPaise = std::llround(unit * 100.0);
    if (unitPaise <= 0) return 0.0;
    return roundFractionPaise(unitPaise, toMicro(fraction), style) / 100.0;
}

double RoundNet(const QString& cn, qint16 newId, double net, int unitCode) {
    QString unitDigit;
    int style = 0;
    if (unitCode == kCompanyRounding) {
        const std::optional<QString> newRes1 = ReadOptionString(OptionString::NewRes1, newId, cn);
        if (!newRes1) return net;
        unitDigit = RoundingOption(*newRes1);
        if (unitDigit.isEmpty()) return net;
        style = OptionNumber(RoundingStyleOption(*newRes1));
    } else {
        unitDigit = QString::number(unitCode);
    }

    const int unitPaise = RoundingUnitPaise(unitDigit);
    if (unitPaise == 0) return net;
    if (unitPaise < 0) {
        platform::MsgBox(QStringLiteral("Rounding value is not given properly"));
        return net;
    }

    const qint64 netMicro = toMicro(net);
    const qint64 whole = floorDiv(netMicro, kMicroPerRupee);
    const qint64 fractionMicro = netMicro - whole * kMicroPerRupee;
    const qint64 paise = whole * 100 + roundFractionPaise(unitPaise, fractionMicro, style);
    return static_cast<double>(paise) / 100.0;
}

}  // namespace core
