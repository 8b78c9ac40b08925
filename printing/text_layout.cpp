#include "printing/text_layout.h"

#include <QStringList>
#include <cmath>

#include "core/formatting.h"
#include "platform/msgbox.h"

namespace printing {

namespace {

void ShowAlignmentError() {
    platform::ErrorBox(AlignmentMessage(), platform::vbCritical, QStringLiteral("Error"));
}

QString UnitWord(int value) {
    static const char* const kWords[] = {"",     "One", "Two",   "Three", "Four",
                                         "Five", "Six", "Seven", "Eight", "Nine"};
    return value >= 1 && value <= 9 ? QString::fromLatin1(kWords[value]) : QString();
}

QString TensWord(int value) {
    static const char* const kTens[] = {"",      "",      "Twenty",  "Thirty", "Forty",
                                        "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    static const char* const kTeens[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                         "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    if (value >= 2 && value <= 9) return QString::fromLatin1(kTens[value]);
    if (value >= 10 && value <= 19) return QString::fromLatin1(kTeens[value - 10]);
    return {};
}

bool IsTensPosition(int position) {
    switch (position) {
        case 2:
        case 5:
        case 7:
        case 9:
        case 11:
        case 13:
            return true;
        default:
            return false;
    }
}

// The Indian scale word of a position, blanks on both sides; empty for a
// position without one.
QString IndianScaleWord(int position) {
    switch (position) {
        case 3:
            return QStringLiteral(" Hundred ");
        case 4:
            return QStringLiteral(" Thousand ");
        case 6:
            return QStringLiteral(" Lakh ");
        case 8:
            return QStringLiteral(" Crore ");
        case 10:
            return QStringLiteral(" Arab ");
        case 12:
            return QStringLiteral(" Kharab ");
        default:
            return {};
    }
}

// Positions where a zero still carries the scale word of a non-zero tens
// digit before it ("Twenty- Thousand").
bool IsZeroScalePosition(int position) {
    return position == 4 || position == 6 || position == 8 || position == 10 || position == 12;
}

QString IntlScaleWord(int group) {
    static const char* const kWords[] = {
        "",           " Thousand ",    " Million ",     " Billion ",
        " Trillion ", " Quadrillion ", " Quintillion ", " Sixtillion "};
    return group >= 1 && group <= 8 ? QString::fromLatin1(kWords[group - 1]) : QString();
}

// The words joined by one blank each and led by one blank, the form the
// amount's callers build on; empty for no words.
QString LeadingBlankWords(const QString& words) {
    const QString single = words.simplified();
    return single.isEmpty() ? QString() : QLatin1Char(' ') + single;
}

// Above the Kharab there is no scale word: the leading digits count Kharabs
// (hundreds of crores), so that 10^13 reads "One Hundred Kharab" rather than
// a bare "One".
QString IndianRupeeWords(const QString& digits) {
    constexpr int kBelowKharab = 11;
    if (digits.size() <= 13) return NumWordsIndian(digits);
    const QString kharabs = NumWordsIndian(digits.left(digits.size() - kBelowKharab));
    return LeadingBlankWords(kharabs + QStringLiteral(" Kharab ") +
                             NumWordsIndian(digits.right(kBelowKharab)));
}

QString Cut(QString& text, int width) {
    if (text.size() > width) text.truncate(width);
    return text;
}

}  // namespace

QString AlignmentMessage() {
    return QStringLiteral("Alignment value is wrong 0=Left , 1=Right , 2=Center");
}

QString PadText(int width, QString& text, int alignment) {
    if (width < 0) return {};
    Cut(text, width);
    const int gap = width - static_cast<int>(text.size());
    switch (alignment) {
        case AlignLeft:
            return text + core::SpcStr(gap);
        case AlignRight:
            return core::SpcStr(gap) + text;
        case AlignCenter: {
            const QString side = core::SpcStr(gap / 2);
            return side + text + side;
        }
        default:
            ShowAlignmentError();
            return {};
    }
}

QString PadText(int width, const QString& text, int alignment) {
    QString copy = text;
    return PadText(width, copy, alignment);
}

QString PadTextWide(int pairs, QString& text, int alignment) {
    if (text.size() % 2 != 0) {
        if (alignment == AlignLeft)
            text += QLatin1Char(' ');
        else
            text.prepend(QLatin1Char(' '));
    }
    const int gap = pairs - static_cast<int>(text.size() / 2);
    switch (alignment) {
        case AlignLeft:
            return text + core::SpcStr(2 * gap);
        case AlignRight:
            return core::SpcStr(2 * gap) + text;
        case AlignCenter:
            return core::SpcStr(gap) + text + core::SpcStr(gap);
        default:
            ShowAlignmentError();
            return {};
    }
}

QString PadLeftFill(int width, const QString& text, const QString& fill) {
    if (text.size() > width) return text.left(std::max(width, 0));
    return core::RepStr(fill, width - static_cast<int>(text.size())) + text;
}

QString PadRightFill(int width, const QString& text, const QString& fill) {
    if (text.size() > width) return text.left(std::max(width, 0));
    return text + core::RepStr(fill, width - static_cast<int>(text.size()));
}

QString CrLfToSpace(QString& text) {
    for (qsizetype at = text.indexOf(QChar(13)); at >= 0; at = text.indexOf(QChar(13), at))
        text.replace(at, 2, QStringLiteral(" "));
    return text;
}

QString DigitWord(int value, int position) {
    return IsTensPosition(position) ? TensWord(value) : UnitWord(value);
}

QString NumWordsIndian(const QString& digits) {
    QString words;
    bool afterTensWord = false;  // a unit word right after it joins it by a hyphen
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        const int position = count - i;
        const int digit = digits.at(i).digitValue();
        const bool joinsTens = afterTensWord;
        afterTensWord = false;
        if (digit <= 0) {
            if (IsZeroScalePosition(position) && i > 0 && digits.at(i - 1).digitValue() > 0)
                words += IndianScaleWord(position);
            continue;
        }
        if (digit == 1 && IsTensPosition(position)) {
            const int units = i + 1 < count ? std::max(digits.at(i + 1).digitValue(), 0) : 0;
            words += QLatin1Char(' ') + TensWord(10 + units);
            if (IsZeroScalePosition(position - 1)) words += IndianScaleWord(position - 1);
            ++i;
            continue;
        }
        words += (joinsTens ? QLatin1Char('-') : QLatin1Char(' ')) + DigitWord(digit, position);
        words += IndianScaleWord(position);
        afterTensWord = IsTensPosition(position);
    }
    return LeadingBlankWords(words);
}

QString NumWordsIntl(const QString& digits) {
    QString words;
    int group = 1;
    for (qsizetype end = digits.size(); end > 0; end -= 3, ++group) {
        const qsizetype start = std::max<qsizetype>(end - 3, 0);
        const QString groupWords = NumWordsIndian(digits.mid(start, end - start));
        if (!groupWords.isEmpty()) words.prepend(groupWords + IntlScaleWord(group));
    }
    return LeadingBlankWords(words);
}

QString AmountInWords(double amount, int mode) {
    // The amount as the currency type holds it, to four decimals. The whole
    // rupees and the fraction are taken apart first, so that large amounts
    // keep every rupee digit. Beyond the currency's range (or not a number)
    // there is nothing to convert.
    constexpr double kCurrencyLimit = 922337203685477.0;
    if (!std::isfinite(amount) || std::fabs(amount) > kCurrencyLimit)
        return QStringLiteral("Conversion Value is incorrect");
    const double magnitude = std::fabs(amount);
    qint64 rupees = static_cast<qint64>(std::floor(magnitude));
    qint64 fraction = std::llround((magnitude - std::floor(magnitude)) * 10000.0);
    if (fraction == 10000) {
        ++rupees;
        fraction = 0;
    }
    if (rupees == 0 && fraction == 0) return QStringLiteral("Zero Ruppes");
    if (mode != 0 && mode != 1) return QStringLiteral("Conversion Value is incorrect");

    // Paise: the fraction to two decimals, halves to the even neighbour. A
    // fraction of .995 or more makes a whole rupee, carried rather than lost.
    qint64 paise = fraction / 100;
    const qint64 rest = fraction % 100;
    if (rest > 50 || (rest == 50 && paise % 2 == 1)) ++paise;
    if (paise == 100) {
        ++rupees;
        paise = 0;
    }

    const QString rupeeDigits = rupees > 0 ? QString::number(rupees) : QString();
    const QString paiseWords =
        paise > 0 ? NumWordsIndian(QStringLiteral("%1").arg(paise, 2, 10, QLatin1Char('0')))
                  : QString();

    QString result;
    if (mode == 0) {
        const QString rupeeWords = IndianRupeeWords(rupeeDigits).trimmed();
        if (paiseWords.isEmpty())
            result = QStringLiteral("Rupees ") + rupeeWords;
        else if (!rupeeWords.isEmpty())
            result = QStringLiteral("Rupees ") + rupeeWords + QStringLiteral(" And Paise ") +
                     paiseWords.trimmed();
        else
            result = QStringLiteral("Paise ") + paiseWords.trimmed();
    } else {
        const QString rupeeWords = NumWordsIntl(rupeeDigits);
        if (paiseWords.isEmpty())
            result = rupeeWords;
        else if (!rupeeWords.isEmpty())
            result = rupeeWords + QStringLiteral(" and") + paiseWords;
        else
            result = paiseWords;
    }
    return amount < 0 ? QStringLiteral("Negative ") + result : result;
}

QString FitPrinterText(PrinterPoint& printer, int x, int width, const QString& text, int alignment,
                       int y) {
    const double measured = printer.textWidth ? printer.textWidth(text) : 0.0;
    if (measured < width) {
        switch (alignment) {
            case AlignLeft:
                printer.currentX = x;
                break;
            case AlignRight:
                printer.currentX = x + width - measured;
                break;
            case AlignCenter:
                printer.currentX = x + (width - measured) / 2;
                break;
            default:
                ShowAlignmentError();
                return {};
        }
        printer.currentY = y;
        return text;
    }
    // The longest leading part narrower than the column, measured as the
    // printer rounds it.
    qsizetype fits = 0;
    for (qsizetype length = 1; length <= text.size(); ++length) {
        if (std::nearbyint(printer.textWidth(text.left(length))) >= width) break;
        fits = length;
    }
    printer.currentX = x;
    printer.currentY = y;
    return text.left(fits);
}

}  // namespace printing
