#pragma once
// The VAT computation as a worksheet: the company block in C1 to C6, the
// column headers in row 8 (and the sub-headers in row 9 of the standard
// sheet), one row per bill from row 10 and the totals row after the last.
// The standard sheet shows the switched-on columns; the custom sheet one tax
// type (or all) in its fixed tax or excise layout.

#include <QDate>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "reports/vat/bill_selection.h"
#include "reports/vat/sheet_grid.h"

namespace reports::vat {

// The dialog's tax picking and tax position as read for the run; both sheets
// show their window's figures, which do not depend on them.
struct SheetTaxOptions {
    int optType = 1;     // report kind
    int intTaxPos = 0;   // 1: the bill header's rate and tax (purchase kinds)
    int intTaxPick = 0;  // 1, 2 tax as stored; 3 rate includes tax
};

struct SheetRequest {
    BillSelection selection;  // the period, kind and percentage filter
    SheetTaxOptions options;
    QString strTaxType;   // the custom sheet's tax type
    QString taxTypeText;  // the dialog's boxes as typed, for C6
    QString taxPerText;
};

// C1 to C6: the company, "Tax Summery Report." and the period line.
void WriteSheetHeading(SheetGrid& grid, const SheetRequest& request);

// The standard sheet. Without a switch row the sheet holds C1 to C6 only and
// the bills are not read. onLine after each bill line (progress). A failed
// statement is the result; the sheet then holds what was read before it
// and the totals row.
platform::db::Result ExlPrint(const SheetRequest& request, SheetGrid* grid,
                              const std::function<void()>& onLine = {});

// The custom sheet, in the excise layout when the tax type is "Excise". Its
// totals add the bills that get a row, and its totals row is always written.
platform::db::Result ExlPrintCustom(const SheetRequest& request, SheetGrid* grid,
                                    const std::function<void()>& onLine = {});

}  // namespace reports::vat
