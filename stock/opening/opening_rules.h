#pragma once
// The figures of an opening stock line as they are typed: quantity, rate,
// tax, MRP, the sale and wholesale rates given directly or by a method
// ("MU" a mark-up on the rate, anything else a discount off the MRP) with a
// percentage or an amount per unit, and the pack and expiry months. Each
// rule checks the value for its column, refuses it (after its message where
// it has one) or writes it and what follows from it on that line only.

#include <QDate>
#include <QString>

#include "stock/opening/opening_document.h"

namespace stock::opening {

// The figure rules of columns 3, 5, 7 to 10, 12 to 15 and 17 to 19; other
// columns answer true at once. `typed` is read whole, of 0 or more, or
// refused with the reader's box; the rule works on the figure as its cell
// shows it (two decimals), and a line or total worked out past
// core::kLargestFigure is refused with the line left as it was. True: the
// value may be written (the editor then writes it with two decimals);
// false: refused.
bool ValOpStkFigure(OpStkDocument& doc, int row, int col, const QString& typed);

// Whether a column has a figure rule.
bool IsFigureColumn(int col);

// The pack (20) or expiry (21) month picked; an invalid date is no date.
// A pack month after the expiry month, or the reverse, is refused with its
// message. True: the cell holds the month.
bool ChkOpStkMonth(OpStkDocument& doc, int row, int col, const QDate& date);

// The sale (11) or wholesale (16) method chosen from its list: the cell
// takes the text and the side's rate follows from its percentage.
void RateMethodChosen(OpStkDocument& doc, int row, int col, const QString& method);

// The tax type chosen (its text and id); the empty text empties the type
// cell only. The tax rate and amount stay as they are.
void TaxTypeChosen(OpStkDocument& doc, int row, const QString& text, int taxId);

}  // namespace stock::opening
