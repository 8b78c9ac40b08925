#pragma once
// The spreadsheet outputs of the VAT dialog: the sheet computed on the
// dialog's progress bar, then written as an .xlsx workbook under the name
// the save dialog returns, or as "TaxInformation.xlsx" in the program folder
// when it returns none. That fallback file is deleted at the start of every
// output, so an old sheet is never taken for the new one.

#include <QString>

#include "reports/vat/tax_sheet.h"

class QProgressBar;

namespace reports::vat {

// The fallback workbook's path.
QString FallbackSheetPath();

// The standard sheet (custom false) or the custom sheet, written to a file.
// Failures show their boxes; the output goes on to the save.
void WriteTaxSheet(const SheetRequest& request, bool custom, QProgressBar* progress);

}  // namespace reports::vat
