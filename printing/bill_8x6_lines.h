#pragma once
// The lines that the two 8X6 bills (format 14 and format 16 with its
// discount column) print alike: the address line, the column heading, the
// item line with its name continuations, the total and carried-forward lines,
// and the number, party and order lines of the sales heading.

#include <QString>

#include "printing/standard_bill.h"
#include "printing/text_bill.h"  // TotalLabel

namespace printing::bill8x6 {

inline constexpr int kWidth = 78;      // the columns the lines are laid out on
inline constexpr int kRuleWidth = 80;  // a rule runs the whole paper

QString Left(const QString& text, int width);
QString Right(const QString& text, int width);
QString Centred(const QString& text, int width);

// The fixed text that opens the last line of the short closing, 45 columns.
QString ClosingNote();

// The company's city, telephone and second blank text, centred.
QString AddressLine();
// The column heading with the unit's caption ("UNIT" or "Unit").
QString ColumnHead(const QString& unitCaption);
// A label right in 40, the quantity in 7, 18 blanks and the amount in 12:
// the total line and the C/F and B/F lines.
QString AmountLine(const QString& label, double qty, double amount);
// An item line: serial, the name's first 35 characters, quantity, unit, rate
// and amount.
QString ItemLine(int serial, const BillLine& item, const QString& namePiece);
// A further line of a long name.
QString NameLine(const QString& namePiece);
// The number and date with the delivery note, then the customer (cut to 35)
// with the order: lines 4 and 5 of a sales invoice's heading.
QString BillNumberLine(const SavedBill& bill, const QString& numberLabel);
QString CustomerOrderLine(const SavedBill& bill, const QString& party);

}  // namespace printing::bill8x6
