#pragma once
// The VAT computation on A4 paper: a page header with the company and the
// period, one line per bill under the switched-on columns, "P.T.O." under
// every full page and the totals at the end. Text mode writes fixed-width
// lines with printer control characters to "TaxA4.txt" in the print folder
// and copies it to the company's printer; window mode draws the same on the
// system printer as one document.
//
// Its figures are the computation window's; having no VAT 5% columns, it
// shows the 5% lines in "VAT Other".

#include <QtGlobal>

#include "reports/vat/bill_selection.h"

class QProgressBar;

namespace reports::vat {

enum class A4Mode { Text, Window };

// Prints the computation of the selection; the progress bar, when given,
// follows the lines. Failures show their boxes; the print runs to its end.
void PrintTaxA4(const BillSelection& selection, A4Mode mode, QProgressBar* progress = nullptr);

}  // namespace reports::vat
