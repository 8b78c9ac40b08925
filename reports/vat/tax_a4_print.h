#pragma once
// The VAT computation on A4 paper: a page header with the company and the
// period, one line per bill under the switched-on columns, "P.T.O." under
// every full page and the totals at the end. Text mode writes fixed-width
// lines with printer control characters to "TaxA4.txt" in the print folder
// and copies it to the company's printer; window mode draws the same on the
// system printer as one document.
//
// Its line step is the standard one without the 5% slab (a VAT line at 5% is
// in "VAT Other"), and a VAT line at 0% adds its value without its tax.

#include <QtGlobal>

#include "reports/vat/bill_selection.h"
#include "reports/vat/tax_computation.h"

class QProgressBar;

namespace reports::vat {

enum class A4Mode { Text, Window };

// Adds one line to its bill as the A4 print counts it.
void A4LineStep(const BillLine& line, TaxAmounts& bill);

// Prints the computation of the selection; the progress bar, when given,
// follows the lines. Failures show their boxes; the print runs to its end.
void PrintTaxA4(const BillSelection& selection, A4Mode mode, QProgressBar* progress = nullptr);

}  // namespace reports::vat
