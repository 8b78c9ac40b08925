#pragma once
// The one reader of a figure typed or pasted into a cell or box: a quantity,
// a rate, a discount, an MRP, an amount. A text is read whole or refused:
// digits with at most one decimal point, a sign in front, an exponent
// ("1e3"), and the whole rupees grouped by commas as they are written here
// ("1,00,000") or in the West ("1,000,000"). Blanks and line breaks around
// the number are dropped; anything else, inside or after it, refuses the
// whole text, so that nothing is stored as a part of what was typed ("12abc"
// is not 12, "2", a line break and "5" not 25, "1,000" not 1).
//
// Every figure of a document goes through whole paise in a double at some
// step (the posting check, the totals, the rounding of the net), and a double
// holds whole numbers exactly only up to 2^53: 90,071,992,547,409.92 rupees
// in paise. A figure is taken only up to kLargestFigure, about nine hundred
// times below that, so that the totals of a document's lines, and of many
// documents in a report, stay exact to the paisa too. Infinity and NaN are
// never figures.

#include <QDate>
#include <QString>

namespace core {

// The largest figure, typed or worked out, that a document keeps (either
// sign): 9,99,99,99,999.99.
inline constexpr double kLargestFigure = 99999999999.99;

struct TypedNumber {
    enum class Kind { Empty, Number, NotANumber, TooLarge };
    Kind kind = Kind::Empty;
    double value = 0;  // the number read; 0 unless kind is Number
    bool taken() const { return kind == Kind::Number || kind == Kind::Empty; }
};

// The text read as a number (see above); empty or blank text is Empty.
TypedNumber ReadTypedNumber(const QString& text);

// The text read whole as above but held to no figure's limit: for a number
// whose size is no money, such as a field check's number holding a bar
// code, or a figure a screen wrote into a cell itself and reads back. A
// number beyond what a double holds is not one.
TypedNumber ReadNumberText(const QString& text);

// Whether a figure worked out from typed ones is one a document may keep:
// finite and within kLargestFigure of 0.
bool FigureFits(double value);

// The text of the box that refuses a number: not a number, or too large.
QString RefusedNumberText(const TypedNumber& read, const QString& text);
// The text of the box that refuses a number below zero where none is meant.
QString BelowZeroText(const QString& text);
QString TooLargeFigureText();
inline const char* const kRefusedNumberTitle = "Validation message";

// Whether a figure may be below zero: a box or cell whose keys take no sign
// takes no negative figure pasted either.
enum class Sign { Any, NotBelowZero };

// Reads the text; a refused one shows its box (information icon). True when
// the text is a number (of the sign allowed) or empty, with the number (0
// for empty) in *value.
bool TakeTypedNumber(const QString& text, double* value = nullptr, Sign sign = Sign::Any);

// The page a print starts from, typed in its box: a whole count read as
// every figure is, refused with its box; 1 for an empty box or 0, and no
// page past what a count of pages holds.
bool TakeStartPage(const QString& text, int* page);

// Shows the box of a worked-out figure beyond kLargestFigure.
void TellFigureTooLarge();

// What a box or cell takes beyond a number: a figure of either sign, one
// of 0 or more (a quantity, a rate), a whole count of 0 or more (notes), or
// a whole count of either sign (days, which a date picker may set before
// the day they count from). A pasted text that its key filter would not let
// through when typed, a minus where none is typed, is refused as well.
enum class FigureRule { AnySign, NotNegative, WholeCount, SignedWholeCount };

// Reads the text as TakeTypedNumber does and holds the number to the rule;
// a text refused shows its box (information icon) and gives false.
bool TakeTypedFigure(const QString& text, FigureRule rule, double* value = nullptr);

// Whether a document's due days, counted from its date, keep the due date
// within `last`, the last date its picker holds: the picker would show that
// date while the days were kept as typed. Days beyond are refused with a box
// (information icon).
bool DueDaysFit(double days, const QDate& from, const QDate& last);

}  // namespace core
