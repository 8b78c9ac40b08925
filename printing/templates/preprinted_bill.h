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

// What the 36-line bills with a left margin keep for one print, and hand
// to their head, item lines, page breaks and foot.
struct LeftMarginBill {
    TextPrintFrame frame;
    PrintMargins margins;
    SavedBill bill;
    QString customer;    // the contact's names
    int fixedLines = 0;  // lines of a page outside its item area
    int lineCount = 0;   // lines counted in the item area of the page
    int lineNo = 0;      // position of the current line in the item area
    double netAmt = 0;

    void line(const QString& text = QString()) { frame.writeLine(text); }
    // The blanks of the left margin.
    QString margin() const;
    // The lines of a page's item area.
    int bodyLines() const;
};

// The margins and the bill as ReadPreprintedBill reads them; the fixed lines
// are the margins and the layout's own head and foot lines.
platform::db::Result ReadLeftMarginBill(LeftMarginBill* print, int headAndFootLines, bool* ready);

// A failure of an entry: its number, a line feed and its description in a
// stop box titled "Error"; the print goes on.
void SayPrintFailure(const platform::db::Result& failure);

// A failure of a step with a handler of its own: the step's tag, the error
// number, a blank and the description in an information box; the step goes
// on.
void SayStepFailure(const QString& tag, const platform::db::Result& failure, const QString& title);

// A failure met by a page break, said with the tag "(PageBeak) ".
void SayPageBreakFailure(const platform::db::Result& failure);

// A number as typed: no trailing zeros, no separators (12, 12.5).
QString PlainNumber(double value);

// A figure with two decimals in a field of the width.
QString AmountField(double value, int width, int alignment);

}  // namespace printing
