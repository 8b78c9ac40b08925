/*
 * Converts between texts, numbers and dates by fixed rules that do not depend on the user's
 * locale. FormatValue is the widest entry: it tries the stored text as a date, then as a number,
 * and passes it to FormatDate or FormatNumber; the latter builds on FixedDecimals for its
 * rounding. Val, FixedDecimals and the stored date readers each try a quick path on whole digits
 * first and fall back to a general one, and both paths must give the same result. The functions
 * keep no state between calls.
 */
#include "platform/vb_format.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform::vb {

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    return s.left(n);
}

QString Trim(const QString& s) {
    return LTrim(RTrim(s));
}

QString Mid(const QString& s, int start, int length) {
    // A start below 1 counts as 1, so Mid("abc", 0, 2) gives "ab". QString::mid copes with a start
    // behind the end and gives an empty text.
    if (start < 1) start = 1;
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

int InStr(int start, const QString& s, const QString& what) {
    if (start < 1) start = 1;
    // One place behind the last character is still a valid start: InStr(4, "abc", "") gives 4,
    // while a start of 5 gives 0.
    if (start > s.size() + 1) return 0;
    if (what.isEmpty()) return start;
    const qsizetype at = s.indexOf(what, start - 1);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

namespace {

// A plain decimal text ("-12.50", "7", ".5") of at most 15 digits, the most
// common reading, without the general conversion: its digits as a whole
// number are exact, and so is the power of ten, so one division gives the
// same nearest double as the general conversion. False for any other text.
bool PlainDecimal(const QString& s, double* value) {
    // Leading zeros count as digits too, so a long zero-filled text takes the general way.
    constexpr int kMaxDigits = 15;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QChar* c = s.constData();
    const QChar* const end = c + s.size();
    const bool negative = c != end && *c == QLatin1Char('-');
    if (negative) ++c;
    qint64 whole = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u >= u'0' && u <= u'9') {
            if (++digits > kMaxDigits) return false;
            // "-12.50" ends with whole 1250 and decimals 2, and 1250 / 100 gives 12.5. Fifteen
            // digits stay below 2^53, so a double holds whole exactly.
            whole = whole * 10 + (u - u'0');
            if (point) ++decimals;
        } else if (u == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Turns away "", "-" and ".", which have no digit; Val then gives 0 for them by its general
    // way.
    if (digits == 0) return false;
    const double magnitude = static_cast<double>(whole) / kPowers[decimals];
    *value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

double Val(const QString& s) {
    if (double plain = 0; PlainDecimal(s, &plain)) return plain;
    // Blanks go out before the reading, also those between digits: "1 2.5kg" becomes "12.5kg" and
    // gives 12.5.
    QString compact;
    for (QChar c : s)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            compact += c;
    qsizetype i = 0;
    QString number;
    if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) number += compact[i++];
    bool digits = false;
    while (i < compact.size() && compact[i].isDigit()) number += compact[i++], digits = true;
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && compact[i].isDigit()) number += compact[i++], digits = true;
    }
    if (!digits) return 0.0;
    if (i < compact.size() &&
        (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < compact.size() && (compact[j] == '-' || compact[j] == '+'))
            exponent += compact[j++];
        bool expDigits = false;
        while (j < compact.size() && compact[j].isDigit())
            exponent += compact[j++], expDigits = true;
        // Taken over only with digits behind it. "5e" or "5 each" thus stays "5"; with a bare "e"
        // at its end the conversion would fail and give 0.
        if (expDigits) number += exponent;
    }
    return QLocale::c().toDouble(number);
}

QString Str(double value) {
    const QString text = QString::number(value, 'g', 15);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

namespace {

// The text FixedDecimals gives, made from whole numbers when that cannot
// differ: the value scaled to its decimals stays below 1e11, so it and the
// 15-digit value the rounding reads lie less than 1e-3 apart, and a
// fraction that far from one half rounds the same way in both. False when
// the general way is needed.
bool ScaledDecimals(double value, int decimals, QString* text) {
    constexpr double kLimit = 1e11;
    constexpr double kMargin = 1e-3;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    // More than 6 decimals have no power in the table and go the general way.
    if (decimals >= static_cast<int>(std::size(kPowers))) return false;
    const double scaled = std::fabs(value) * kPowers[decimals];
    // Written as a negated "less than" so that a NaN would fail it too. The limit also keeps the
    // whole number well inside qint64.
    if (!(scaled < kLimit)) return false;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    // 1.005 with 2 decimals scales to just about 100.5; whether the binary value lies above or
    // below one half must not decide, so the decimal form does it.
    if (std::fabs(fraction - 0.5) < kMargin) return false;
    // 2.347 with 2 decimals scales to 234.7: floor 234, fraction 0.7, units 235, text "2.35".
    const auto units = static_cast<qint64>(floor) + (fraction > 0.5 ? 1 : 0);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* at = end;
    qint64 rest = units;
    // Fills the buffer from its end: for 235 first 5 and 3, then the point, then 2. The do loop
    // below runs at least once, so 0.5 gets its zero before the point.
    for (int i = 0; i < decimals; ++i, rest /= 10) *--at = static_cast<char>('0' + rest % 10);
    if (decimals > 0) *--at = '.';
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
    if (value < 0 && units > 0) *--at = '-';
    *text = QString::fromLatin1(at, end - at);
    return true;
}

}  // namespace

QString FixedDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return QString::number(value);
    if (decimals < 0) decimals = 0;
    if (QString scaled; ScaledDecimals(value, decimals, &scaled)) return scaled;
    const bool negative = value < 0;
    // Exponent form with 14 decimals is the 15-digit value. 1.005 gives digits "100500000000000"
    // and pointPos 1; with 2 decimals keep is 3, the digit there is 5, and "100" rounds up to
    // "101", read as "1.01".
    const QString sci = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(ePos).remove(QLatin1Char('.'));
    int pointPos = sci.mid(ePos + 1).toInt() + 1;  // digits before the point
    if (value == 0.0) {
        digits = QStringLiteral("0");
        pointPos = 1;
    }
    // A value below 0.1 gets its zeros back: 0.005 has exponent -3, so pointPos is -2, two zeros
    // go in front and the digits start right behind the point.
    if (pointPos <= 0) {
        digits.prepend(QString(-pointPos, QLatin1Char('0')));
        pointPos = 0;
    }
    const int keep = pointPos + decimals;
    // The rounding reads digits[keep], so the text must reach at least one digit past what is
    // kept.
    if (digits.size() < keep + 1) digits += QString(keep + 1 - digits.size(), QLatin1Char('0'));
    const bool roundUp = digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // The carry ran through each kept digit: 9.995 with 2 decimals keeps "999", which turns to
        // "000", then "1000" with the point one place further, "10.00". The same step makes 0.5
        // with no decimals "1", where no digit was kept.
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointPos;
        }
    }
    QString whole = digits.left(pointPos);
    while (whole.size() > 1 && whole[0] == QLatin1Char('0')) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    const QString fraction = digits.mid(pointPos);
    const bool isZero =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    QString result = (negative && !isZero) ? QStringLiteral("-") : QString();
    result += whole;
    if (decimals > 0) result += QLatin1Char('.') + fraction;
    return result;
}

namespace {

// Expects fixed-point text. Commas go in from the right, so earlier places stay valid: "1234567"
// gets one at 4, then at 1. The sign is set aside first, else "-123" would become "-,123".
QString groupThousands(const QString& fixed) {
    const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? fixed : fixed.left(dot);
    const QString rest = dot < 0 ? QString() : fixed.mid(dot);
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative) whole.remove(0, 1);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole + rest;
}

}  // namespace

QString FormatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty()) return QString::number(value, 'g', 15);
    if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return FixedDecimals(value, 2);
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return groupThousands(FixedDecimals(value, 2));
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (dot >= 0)
        for (qsizetype i = dot + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#');
             ++i)
            ++decimals;
    QString text = FixedDecimals(value, decimals);
    const QString wholePattern = dot < 0 ? pattern : pattern.left(dot);
    const int minWhole = static_cast<int>(wholePattern.count(QLatin1Char('0')));
    // Without a 0 before the point the pattern asks for no whole zero: 0.5 under "#.00" gives
    // ".50", and 0 under "#" gives an empty text.
    if (minWhole == 0 && text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (minWhole == 0 && text == QLatin1String("0"))
        text.clear();
    if (wholePattern.contains(QLatin1Char(','))) text = groupThousands(text);
    return text;
}

// Walks the pattern once, taking each run of one letter, in either case, as a field and copying
// other characters. The letter m is the month unless an hour came just before it: in "dd/MM/yyyy
// HH:mm" the first pair is the month, the second the minutes.
QString FormatDate(const QDateTime& value, const QString& pattern) {
    const QDate d = value.date();
    const QTime t = value.time();
    // Month and day names come from the C locale, in English whatever the user's settings.
    const QLocale c = QLocale::c();
    QString out;
    qsizetype i = 0;
    bool afterHour = false;
    // Counts from the current i, which it sees by reference; i must therefore move on only after
    // the field is written.
    auto run = [&](QChar ch) {
        qsizetype n = 0;
        while (i + n < pattern.size() && pattern[i + n].toLower() == ch) ++n;
        return n;
    };
    while (i < pattern.size()) {
        const QChar ch = pattern[i].toLower();
        qsizetype n = 0;
        if (ch == 'y') {
            n = run('y');
            out += n >= 3 ? QString::number(d.year())
                          : QString::number(d.year() % 100).rightJustified(2, '0');
        } else if (ch == 'm' && !afterHour) {
            n = run('m');
            if (n >= 4)
                out += c.monthName(d.month(), QLocale::LongFormat);
            else if (n == 3)
                out += c.monthName(d.month(), QLocale::ShortFormat);
            else
                out += n == 2 ? QString::number(d.month()).rightJustified(2, '0')
                              : QString::number(d.month());
        } else if (ch == 'd') {
            n = run('d');
            if (n >= 4)
                out += c.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (n == 3)
                out += c.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += n == 2 ? QString::number(d.day()).rightJustified(2, '0')
                              : QString::number(d.day());
        } else if (ch == 'h') {
            n = run('h');
            out += n >= 2 ? QString::number(t.hour()).rightJustified(2, '0')
                          : QString::number(t.hour());
            afterHour = true;
            i += n;
            // Skips the reset at the end of the loop, which would clear afterHour at once.
            continue;
        } else if (ch == 'n' || (ch == 'm' && afterHour)) {
            n = run(ch);
            out += n >= 2 ? QString::number(t.minute()).rightJustified(2, '0')
                          : QString::number(t.minute());
        } else if (ch == 's') {
            n = run('s');
            out += n >= 2 ? QString::number(t.second()).rightJustified(2, '0')
                          : QString::number(t.second());
        } else {
            out += pattern[i];
            n = 1;
        }
        // A blank or colon keeps the hour in force, so "hh:mm" reads minutes. Any other character
        // or field ends it: in "hh-mm" the mm is a month.
        if (ch != ' ' && ch != ':') afterHour = false;
        i += n;
    }
    return out;
}

QString FormatDate(const QDate& value, const QString& pattern) {
    return FormatDate(QDateTime(value, QTime(0, 0)), pattern);
}

namespace {

// The number the digits of text[from, from + count) write; -1 when one of
// them is not a digit.
int DigitsAt(QStringView text, qsizetype from, qsizetype count) {
    // Does not check the length; callers make sure that from + count lies within the text.
    int number = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

// The time of day after a stored date; midnight when there is none. Saves
// read thousands of stored dates, so the digits are read directly; any other
// form goes through the general parser.
QTime StoredTime(QStringView text) {
    const QTime midnight(0, 0);
    // Ten characters of date, one separator and eight of time make 19. The separator at 10 is not
    // looked at, so a blank and a T both pass.
    if (text.size() < 19) return midnight;
    const int h = DigitsAt(text, 11, 2), m = DigitsAt(text, 14, 2), s = DigitsAt(text, 17, 2);
    QTime time;
    if (h >= 0 && m >= 0 && s >= 0 && text[13] == QLatin1Char(':') && text[16] == QLatin1Char(':'))
        time = QTime(h, m, s);
    else
        time = QTime::fromString(text.mid(11, 8).toString(), QStringLiteral("HH:mm:ss"));
    // An impossible time such as 25:00:00 gives midnight, so the day is not lost with it.
    return time.isValid() ? time : midnight;
}

}  // namespace

// Looks at the first ten characters after trimming and ignores what follows. An invalid QDate is
// the answer for a text of another form.
QDate ParseStoredDay(const QString& stored) {
    const QStringView text = QStringView(stored).trimmed();
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-')) return {};
    const int y = DigitsAt(text, 0, 4), m = DigitsAt(text, 5, 2), d = DigitsAt(text, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return QDate::fromString(text.left(10).toString(), QStringLiteral("yyyy-MM-dd"));
    return QDate(y, m, d);  // invalid for a day the calendar has not
}

QDateTime ParseStoredDate(const QString& stored) {
    const QDate date = ParseStoredDay(stored);
    if (!date.isValid()) return {};
    // Trimmed as in ParseStoredDay, since StoredTime counts its places from the first character of
    // the date.
    return QDateTime(date, StoredTime(QStringView(stored).trimmed()));
}

QString StoredDate(const QDate& date) {
    // Other years do not fill exactly four digits, which the fixed places below rely on.
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    // Written digit by digit: saves write one per line.
    QString text(10, QLatin1Char('-'));
    // Writes from the last digit back, with leading zeros: put(7, 5, 2) sets "7" at 6 and "0" at
    // 5. The hyphens at 4 and 7 are left from the filling of the text.
    const auto put = [&text](int value, qsizetype at, qsizetype digits) {
        for (qsizetype i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = QLatin1Char(static_cast<char>('0' + value % 10));
    };
    put(date.year(), 0, 4);
    put(date.month(), 5, 2);
    put(date.day(), 8, 2);
    return text;
}

QString StoredDateTime(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString FormatValue(const QString& stored, const QString& pattern) {
    if (pattern.isEmpty()) return stored;
    // The date test needs hyphens at places 4 and 7, so "20240105" fails it and is formatted as a
    // number.
    const QDateTime date = ParseStoredDate(stored);
    if (date.isValid()) return FormatDate(date, pattern);
    bool isNumber = false;
    const double number = QLocale::c().toDouble(stored.trimmed(), &isNumber);
    if (isNumber) return FormatNumber(number, pattern);
    return stored;
}

}  // namespace platform::vb
