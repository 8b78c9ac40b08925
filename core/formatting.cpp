/*
 * Turns amounts into fixed-decimal text and builds the padded or repeated pieces of printed lines,
 * along with a few helpers for typed and worded numbers. The functions keep no state. The QVariant
 * form of FmtAmt sorts its input and hands real numbers to the double form, and FixLenStr takes
 * its blanks from SpcStr.
 */
#include "core/formatting.h"

#include <QLocale>
#include <cmath>

#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

QString FmtAmt(double value, int decimals) {
    return platform::vb::FixedDecimals(value, decimals > 0 ? decimals : 2);
}

QString FmtAmt(const QVariant& value, int decimals) {
    if (value.isNull()) return QString();
    // Types not listed here, such as a text or a boolean, go through their text form below.
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Float:
        case QMetaType::Double:
            return FmtAmt(value.toDouble(), decimals);
        default:
            break;
    }
    const QString text = value.toString();
    bool isNumber = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &isNumber);
    // The parser also accepts words such as "inf" and "nan"; these come back as typed instead of
    // being formatted.
    if (!isNumber || !std::isfinite(number)) return text;
    return FmtAmt(number, decimals);
}

QString SpcStr(int count) {
    return count > 0 ? QString(count, QLatin1Char(' ')) : QString();
}

QString RepStr(const QString& text, int count) {
    return count > 0 ? text.repeated(count) : QString();
}

QString FixLenStr(const QString& text, int width, const QString& side) {
    if (width < 0) {
        ShowInfoError(QStringLiteral("(Function 01/07) "),
                      {5, QStringLiteral("A text cannot be fitted to a width below 0."),
                       platform::applicationTitle()});
        return QString();
    }
    // The side is looked at only when padding is needed, so a text that fills the width is
    // returned even with an unknown side. With width 5 and side "r", "AB" becomes three blanks and
    // then "AB".
    if (text.size() >= width) return text.left(width);
    const QString padding = SpcStr(width - static_cast<int>(text.size()));
    const QString upperSide = side.toUpper();
    if (upperSide == QLatin1String("L")) return text + padding;
    if (upperSide == QLatin1String("R")) return padding + text;
    return QString();
}

QString NumToDigitWords(double number) {
    static const char* const digitWords[] = {" Zero", " One", " Two",   " Three", " Four",
                                             " Five", " Six", " Seven", " Eight", " Nine"};
    QString words = QStringLiteral("**");
    // Str puts a blank or a minus sign before the digits; neither has a word, so "-5" reads like
    // "5".
    for (const QChar c : platform::vb::Str(number)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            words += QLatin1String(digitWords[c.unicode() - '0']);
        else if (c == QLatin1Char('.'))
            words += QLatin1String(" Point");
    }
    return words + QStringLiteral(" **");
}

int FilterNumKey(const QString& text, int keyCode) {
    constexpr int kDecimalPoint = 46;
    if (keyCode == kDecimalPoint) return text.trimmed().contains(QLatin1Char('.')) ? 0 : keyCode;
    if (keyCode >= '0' && keyCode <= '9') return keyCode;
    // Codes up to 26 must pass so that keys such as Backspace (8) and Enter (13) keep working in
    // the box.
    if (keyCode <= 26) return keyCode;
    return 0;
}

QString ReplaceChr(const QString& text, const QString& find, const QString& replacement) {
    const qsizetype at = find.isEmpty() ? -1 : text.indexOf(find);
    if (at < 0) return text;
    return text.left(at) + replacement + text.mid(at + 1);
}

}  // namespace core
