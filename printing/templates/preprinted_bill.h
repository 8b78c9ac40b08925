#pragma once
// What the three small layouts on a shop's pre-printed bills share (they
// write only the values, at fixed places, into a file of the program folder):
// the kind's margins and the bill read whole before the file is touched, the
// contact's name, the left margin and the plain figures they print.

#include <QString>
#include <QVariant>

#include "platform/db.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"

namespace printing {

// The kind's margins (a margin below 0 taken as none; a kind without them is
// said) and the bill of the print target. A bill that is gone or has no lines
// left says "Bill is deleted by somebody.". ready is false when nothing is
// to be printed; a failed read comes back.
platform::db::Result ReadPreprintedBill(PrintMargins* margins, SavedBill* bill, bool* ready);

// Opens the layout's file in the program folder.
bool OpenPreprintedFile(TextPrintFrame& frame, const QString& fileName);

// The contact's first, middle and last names joined by single blanks; empty
// when the bill has no contact.
platform::db::Result ContactNames(const QVariant& cntId, QString* names);

// A number as typed: no trailing zeros, no separators (12, 12.5).
QString PlainNumber(double value);

// A figure with two decimals in a field of the width.
QString AmountField(double value, int width, int alignment);

}  // namespace printing
