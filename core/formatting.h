#pragma once
// Plain amounts and the padded, repeated pieces that text prints are built
// from. Amounts never carry thousands separators and always use "." as the
// decimal separator, whatever the system's number settings, so that grids,
// labels and printed files read the same on every machine.

#include <QString>
#include <QVariant>

namespace core {

// The amount with exactly `decimals` decimals (2 when decimals is 0 or less),
// at least one integer digit, no separators, a leading "-" when negative;
// rounded half away from zero.
QString FmtAmt(double value, int decimals = 0);
// The same for a stored or typed value: a number, or a text that reads as one.
// An empty value gives the empty text and any other text comes back as it is.
QString FmtAmt(const QVariant& value, int decimals = 0);

// `count` blanks; the empty text when count is 0 or less.
QString SpcStr(int count);

// The text repeated `count` times; the empty text when count is 0 or less.
QString RepStr(const QString& text, int count);

// The text fitted to `width`: a shorter text is padded with blanks after it
// (side "L") or before it (side "R"), either side in any case, and gives the
// empty text for any other side; a text as long as the width or longer is
// cut to its first `width` characters. A negative width is an invalid
// argument: the library's information box, then the empty text.
QString FixLenStr(const QString& text, int width, const QString& side);

// The number written digit by digit in words, as on cheques:
// 105.5 gives "** One Zero Five Point Five **".
QString NumToDigitWords(double number);

// Key filter for amount boxes: the key code when it may be typed into a box
// holding `text` (a digit, a first ".", a control key of code 26 or less),
// else 0.
int FilterNumKey(const QString& text, int keyCode);

// The text with the one character at the first place where `find` occurs
// replaced by `replacement` (removed when it is empty); unchanged when `find`
// does not occur or is empty.
QString ReplaceChr(const QString& text, const QString& find, const QString& replacement);

}  // namespace core
