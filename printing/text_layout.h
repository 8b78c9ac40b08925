#pragma once
// The small text routines every fixed-width print rests on: a field of a
// given width holding a text aligned left, right or centred, fills with a
// repeated character, memo text flattened to one line, and the amount of a
// bill written in words in the Indian numbering scale.
//
// The widths these produce are what the pre-printed stationery is aligned to,
// including the one-character shortfall of an odd centring and the blanks
// between words, so they must not be "corrected".

#include <QString>
#include <functional>

namespace printing {

// Alignment codes shared by the field routines.
enum Alignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// The box text shown for any other alignment code.
QString AlignmentMessage();

// A field of `width` columns holding the text. A longer text is first cut to
// its first `width` characters and the cut text is written back into the
// caller's variable. Centring puts (width - length) / 2 blanks, rounded down,
// on both sides, so an odd difference gives one column less than the width.
// A bad alignment shows its error box and gives the empty text (the cut has
// already happened). A negative width gives the empty text and changes
// nothing.
QString PadText(int width, QString& text, int alignment);
// The same for a text that is not a variable of the caller (nothing to write
// back).
QString PadText(int width, const QString& text, int alignment);

// The double-width field of `pairs` character pairs (2 * pairs columns). A
// text of odd length first gets one blank, written back into the caller's
// variable: after it for left alignment, in front of it otherwise. A text
// longer than the field is not cut.
QString PadTextWide(int pairs, QString& text, int alignment);

// A text longer than the width gives its first `width` characters; otherwise
// the fill repeated (width - length) times in front of the text (leading
// zeros of numbers and codes). A fill of several characters is repeated whole.
QString PadLeftFill(int width, const QString& text, const QString& fill);
// As PadLeftFill, the fill behind the text.
QString PadRightFill(int width, const QString& text, const QString& fill);

// Each carriage return, with the one character after it (the line feed of a
// CR LF pair), becomes one blank; written back and returned.
QString CrLfToSpace(QString& text);

// The amount in words. Mode 0, the form every bill prints: "Rupees " and the
// rupee words, " And Paise " and the paise words ("Paise ..." alone below one
// rupee). Mode 1: the international scale without currency words. 0 gives
// "Zero Ruppes" in any mode, another mode "Conversion Value is incorrect", a
// negative amount "Negative " in front. The amount is taken to four decimals
// (currency) and the paise are its fraction rounded to two decimals, halves to
// the even neighbour; paise that round to 100 carry into the rupees (10.995
// reads "Rupees Eleven"). Above the Kharab (10^13 rupees and more) the leading
// digits count Kharabs. An amount beyond the currency type's range gives
// "Conversion Value is incorrect". Callers append " Only" themselves.
QString AmountInWords(double amount, int mode);

// The words of a string of decimal digits in the Indian scale (Hundred,
// Thousand, Lakh, Crore, Arab, Kharab), led by one blank and one blank
// between words; a tens word and the unit word after it are joined by a
// hyphen ("Seventy-Nine").
QString NumWordsIndian(const QString& digits);
// The words in the international scale (Thousand, Million ... Sixtillion),
// by groups of three digits; a group of 000 adds nothing.
QString NumWordsIntl(const QString& digits);
// The word of a digit value at a position counted from the right (1 = units):
// at a tens position (2, 5, 7, 9, 11, 13) the tens word of 2 to 9 ("Twenty")
// or the word of 10 to 19, elsewhere the unit word of 1 to 9; else empty.
QString DigitWord(int value, int position);

// The printer as FitPrinterText needs it: how wide a text draws and the
// current point where the next text is drawn (in the printer's units).
struct PrinterPoint {
    std::function<double(const QString&)> textWidth;
    double currentX = 0;
    double currentY = 0;
};

// The part of the text that fits a column of `width` starting at x, with the
// printer's current point placed for it: a narrower text is returned whole
// and placed by the alignment; a text as wide as the column or wider is cut
// to its longest leading part narrower than the column and placed at x. A bad
// alignment (for a narrower text) shows its error box and gives the empty
// text.
QString FitPrinterText(PrinterPoint& printer, int x, int width, const QString& text, int alignment,
                       int y);

}  // namespace printing
