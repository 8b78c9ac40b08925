#pragma once
// Writes a worksheet grid into an .xlsx workbook of one sheet: text cells as
// texts, amount cells as numbers shown with two decimals, so that the
// spreadsheet sums them.

#include <QString>

#include "reports/vat/sheet_grid.h"

namespace reports::vat {

// True when the file was written; else *error tells why.
bool WriteXlsxFile(const SheetGrid& grid, const QString& path, QString* error);

}  // namespace reports::vat
