#include "core/typed_numbers.h"

#include <algorithm>
#include <climits>

#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "core/formatting.h"
#include "platform/msgbox.h"

namespace core {

namespace {

// A sign; then whole rupees (plain digits, or grouped by commas with a last
// group of three and the groups before it all of two, as written here, or
// all of three) with a decimal part, or a decimal part alone; then an
// exponent. At least one digit stands before the exponent.
const QRegularExpression& numberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(?=\\.?[0-9])"
                       "(?<whole>[0-9]{1,3}(?:(?:,[0-9]{2})*|(?:,[0-9]{3})*),[0-9]{3}|[0-9]*)"
                       "(?:\\.[0-9]*)?"
                       "(?:[eE](?<exponent>[+-]?[0-9]+))?$"));
    return pattern;
}

// Whether the text is plain decimal digits: a sign, digits, at most one
// point, and at least one digit, nothing else (no blank, comma or exponent).
// Most figures are written so, by the program itself or typed; they are read
// without the pattern, which reads them the same.
bool isPlainDecimal(QStringView text) {
    qsizetype i = !text.isEmpty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// A plain decimal text (isPlainDecimal) read as the general reader reads it;
// false when it is too long to read here or beyond a double's range, for the
// general reader to tell.
bool readPlainDecimal(QStringView text, TypedNumber* read) {
    constexpr qsizetype kLongest = 40;
    if (text.size() > kLongest) return false;
    char digits[kLongest];
    qsizetype length = 0;
    for (const QChar c : text) digits[length++] = static_cast<char>(c.unicode());
    const char* begin = digits + (digits[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, digits + length, value);
    if (error != std::errc() || end != digits + length) return false;
    read->kind = TypedNumber::Kind::Number;
    read->value = value + 0.0;  // no negative zero
    return true;
}

// The text read whole as a number, with no limit but a double's range.
TypedNumber readWhole(const QString& text) {
    TypedNumber read;
    if (isPlainDecimal(text) && readPlainDecimal(text, &read)) return read;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return read;
    const QRegularExpressionMatch match = numberPattern().match(trimmed);
    if (!match.hasMatch()) {
        read.kind = TypedNumber::Kind::NotANumber;
        return read;
    }
    QByteArray digits = trimmed.toLatin1();
    digits.replace(',', QByteArray());
    const char* begin = digits.constData() + (digits.startsWith('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, digits.constData() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond a double's range: far too large, or so small it is 0.
        const QString exponent = match.captured(u"exponent");
        const bool wholeZero = !match.captured(u"whole").contains(QRegularExpression("[1-9]"));
        const bool tiny =
            exponent.startsWith(QLatin1Char('-')) || (exponent.isEmpty() && wholeZero);
        read.kind = tiny ? TypedNumber::Kind::Number : TypedNumber::Kind::TooLarge;
        return read;
    }
    if (error != std::errc() || end != digits.constData() + digits.size()) {
        read.kind = TypedNumber::Kind::NotANumber;
        return read;
    }
    read.kind = TypedNumber::Kind::Number;
    read.value = value + 0.0;  // no negative zero
    return read;
}

}  // namespace

TypedNumber ReadTypedNumber(const QString& text) {
    TypedNumber read = readWhole(text);
    if (read.kind == TypedNumber::Kind::Number && !FigureFits(read.value))
        read = {TypedNumber::Kind::TooLarge, 0};
    return read;
}

TypedNumber ReadNumberText(const QString& text) {
    TypedNumber read = readWhole(text);
    if (read.kind == TypedNumber::Kind::TooLarge) read.kind = TypedNumber::Kind::NotANumber;
    return read;
}

bool FigureFits(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLargestFigure;
}

QString TooLargeFigureText() {
    return QStringLiteral(
               "The figures worked out from it would be too large. A figure can be "
               "at most ") +
           FmtAmt(kLargestFigure, 2) + QLatin1Char('.');
}

QString RefusedNumberText(const TypedNumber& read, const QString& text) {
    if (read.kind == TypedNumber::Kind::TooLarge)
        return text.trimmed() + QStringLiteral(" is too large. A figure can be at most ") +
               FmtAmt(kLargestFigure, 2) + QLatin1Char('.');
    return QLatin1Char('"') + text.trimmed() +
           QStringLiteral(
               "\" is not a number. Type the figure in digits, with a point "
               "before the paise.");
}

QString BelowZeroText(const QString& text) {
    return QLatin1Char('"') + text.trimmed() +
           QStringLiteral("\" is below zero. The figure here is 0 or more.");
}

bool TakeTypedNumber(const QString& text, double* value, Sign sign) {
    const TypedNumber read = ReadTypedNumber(text);
    if (value) *value = read.value;
    const bool belowZero = sign == Sign::NotBelowZero && read.value < 0;
    if (read.taken() && !belowZero) return true;
    if (value) *value = 0;
    platform::MsgBox(belowZero ? BelowZeroText(text) : RefusedNumberText(read, text),
                     platform::vbInformation, QLatin1String(kRefusedNumberTitle));
    return false;
}

bool TakeTypedFigure(const QString& text, FigureRule rule, double* value) {
    double read = 0;
    const bool signed_ = rule == FigureRule::AnySign || rule == FigureRule::SignedWholeCount;
    if (!TakeTypedNumber(text, &read, signed_ ? Sign::Any : Sign::NotBelowZero)) return false;
    const bool whole = rule == FigureRule::WholeCount || rule == FigureRule::SignedWholeCount;
    if (whole && read != std::trunc(read)) {
        platform::MsgBox(QStringLiteral("\"%1\" is not a whole number. Type a count without a "
                                        "fraction.")
                             .arg(text.trimmed()),
                         platform::vbInformation, QLatin1String(kRefusedNumberTitle));
        return false;
    }
    if (value) *value = read;
    return true;
}

bool DueDaysFit(double days, const QDate& from, const QDate& last) {
    if (days <= static_cast<double>(from.daysTo(last))) return true;
    platform::MsgBox(
        QStringLiteral("\"%1\" days would make the document due after %2.")
            .arg(QString::number(days, 'f', 0), last.toString(QStringLiteral("dd/MMM/yyyy"))),
        platform::vbInformation, QLatin1String(kRefusedNumberTitle));
    return false;
}

bool TakeStartPage(const QString& text, int* page) {
    double value = 0;
    if (!TakeTypedFigure(text, FigureRule::WholeCount, &value)) return false;
    *page = static_cast<int>(std::clamp(value, 1.0, static_cast<double>(INT_MAX)));
    return true;
}

void TellFigureTooLarge() {
    platform::MsgBox(TooLargeFigureText(), platform::vbInformation,
                     QLatin1String(kRefusedNumberTitle));
}

}  // namespace core
