#pragma once
// The check of a value typed into a cell of a purchase line and what it sets
// off: the value is refused (the editor stays open) or written, and the
// line's amounts, landing rate, margin and selling prices are recomputed in
// the order the shop's figures depend on, then the totals.

#include <QDate>
#include <QString>

#include "core/month_cells.h"
#include "purchase/purchase_document.h"

namespace purchase {

// Confirms `typed` in column `col` of line `row`. True: the value is in the
// cell (numbers with two decimals) and the line and totals follow it.
// False: refused, after its message where the rule has one; the line is as
// it was. A figure is read whole (core/typed_numbers.h), and a figure the
// line or the totals work out beyond the largest figure refuses it too.
// Columns without a rule take the text as typed.
bool ChkGridCell(PurDocument& doc, const PurOptions& options, int row, int col,
                 const QString& typed);

// The pack date (31) or expiry date (32) chosen in the date picker; an
// invalid date is no date. Dates are kept as "MMM-yyyy".
bool ChkGridDate(PurDocument& doc, int row, int col, const QDate& date);

// The text of a date cell, and the first day of the month a cell names
// (invalid when it names none).
using core::MonthOfCell;
using core::MonthText;

// An empty pack or expiry date is stored as 1 January 1901; a stored date
// reads back as its cell text, empty for that date or none.
using core::MonthCellOfStored;
using core::NoMonthStored;

// The selling-price method chosen from its list for column 22 or 27: the
// price follows from its percentage by that method.
void RateMethodChosen(PurDocument& doc, int row, int col, const QString& method,
                      const PurOptions& options = PurOptions());

// The tax type chosen from its list for column 15. The empty text empties
// the type and its code; a text that is not a tax type changes nothing
// (false). The net follows the line's tax value, then the totals.
bool TaxTypeChosen(PurDocument& doc, const PurOptions& options, int row, const QString& text);

// A tax rate or value other than 0 needs the line's tax type first; without
// one the box tells where to choose it (false).
bool HasTaxTypeFor(const PurLine& line, double tax);

// The label-quantity check of the grid editor.
bool ChkLabelQty(const QString& typed);

}  // namespace purchase
