#pragma once
// The printout of a bar-code-wise stock movement run: a page heading with
// the company and the period, the run's rows by main group and sub group
// with their totals, and "Grand Total" at every page's end. Text mode writes
// "BarcodePrint.txt" in the program folder for a dot-matrix printer (70
// lines to a page, counted at the separator and group lines) and copies it
// to the company's printer ("LPT1" when none is set); window mode draws the
// same on the system printer. The switch row decides the columns; without
// one only the heading and the footer print.

#include <QDate>

namespace reports::stock {

enum class BarCodePrintMode { Window, Text };

struct BarCodePrintRun {
    qint32 runId = 0;
    QDate startDate, endDate;  // the period line
    BarCodePrintMode mode = BarCodePrintMode::Window;
};

// The print file of text mode.
inline constexpr const char* kBarCodePrintFile = "BarcodePrint.txt";

// Prints the run; a failed step shows "Printing ..." and the print goes on.
void PrintBarCodeMov(const BarCodePrintRun& run);

}  // namespace reports::stock
