#pragma once
// The totals of a purchase document and its footer: the quantity and amount
// totals of the lines, the gross, the four paired percentage and value
// fields (discount, tax, add other, less other), the net rounded by the
// company's setting and the rounding difference.
//
// While no footer field is typed in, the percentages drive the values; the
// field being typed (intHeadEdit) is the one whose value is turned into its
// percentage, as on the counter and trade screens.

#include "purchase/purchase_document.h"

namespace purchase {

// Recomputes the totals, the footer fields by the field being typed, the
// net and the rounding, then the margin of the current grid row.
void CalTotal(PurDocument& doc, const PurOptions& options, int currentRow);

// A key other than Enter typed in a footer field (or Delete pressed there):
// that field is now the one being typed.
void FooterKeyTyped(PurDocument& doc, int field);

// The text of a footer field changed. With a gross above 0, a new number in
// the field being typed recomputes the totals, and for the discount,
// add-other and less-other fields the landing rates of every line.
void FooterTextChanged(PurDocument& doc, const PurOptions& options, int field, const QString& text,
                       int currentRow);

// The user left a footer field: a new number in the field being typed
// recomputes the totals (whatever the gross); the field is then written
// with two decimals.
void FooterFieldLeft(PurDocument& doc, const PurOptions& options, int field, int currentRow);

// Whether a key may reach a footer field: the digits, the full stop, the
// slash, Backspace and Enter.
bool FooterTakesKey(QChar key);

}  // namespace purchase
