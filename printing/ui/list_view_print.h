#pragma once
// Prints any report-style list view: its column headers, its rows and the
// heading lines its screen leaves in the list view's tag (each line ended by
// "~"). Every rule is driven by the list view's own columns (header text,
// width, alignment), the rows' bold flags and the tag; the module knows
// nothing of what the rows mean and changes nothing in the list view.
//
// Text mode writes "LvwPrint.txt" in the program folder for a dot-matrix
// printer (normal or condensed pitch by the total width of the columns, pages
// made by counting lines) and copies it to the company's printer. Window mode
// draws the same head, headers and rows on the system printer.

#include <QtGlobal>

class QTreeWidget;

namespace printing {

// The text-mode page length, in lines at 6 to the inch, when the system has
// no printer to give its printable height: 11-inch continuous stationery less
// a quarter inch at the top and at the bottom.
inline constexpr int kFallbackPageLines = 63;

// The text-mode page length: the default printer's printable height at 6
// lines to the inch, or kFallbackPageLines without a printer.
int ListPrintPageLines();

// Mode 0 prints in text mode, 1 in window mode, any other mode prints
// nothing. Keep (text mode only) leaves the file in the program folder
// without sending it to the printer. Failures are reported in their boxes;
// the print always runs to its end.
void PrintListView(QTreeWidget* listView, qint32 mode, bool keep);

}  // namespace printing
