#pragma once
// The line rules of the custom spreadsheet output (the standard sheet shows
// the computation window's bills). They differ from the custom window's
// line step: for the purchase kinds (2 and 6) a line's tax kind, rate and tax
// come from the bill header (tax position 1, the header's tax once per bill)
// or from the line's purchase columns (PrdExt5, Disc2Rate, Disc2Val); for
// the other kinds the company's tax picking decides whether the rate
// includes the tax (3), whether the tax is taken as stored (1 and 2), or
// whether a VAT line counts at all (any other value).

#include <QString>
#include <optional>

#include "reports/vat/bill_selection.h"
#include "reports/vat/custom_computation.h"
#include "reports/vat/tax_computation.h"

namespace reports::vat {

struct SheetTaxOptions {
    int optType = 1;     // report kind
    int intTaxPos = 0;   // 1: the bill header's rate and tax (purchase kinds)
    int intTaxPick = 0;  // 1, 2 tax as stored; 3 rate includes tax
};

// A line's tax kind, rate and tax as the spreadsheet outputs read them. An
// empty or Null type is no tax kind and a Null rate 0; a Null tax stays
// empty, so that it adds nothing.
struct SheetLineTax {
    QString letter;  // the first character of the type; empty for none
    double rate = 0;
    std::optional<double> tax;
};

// The header's tax is the tax of the bill's first line only (headerTaxDue),
// so that it counts once per bill.
SheetLineTax ReadSheetLineTax(const BillHeader& header, const BillLine& line,
                              const SheetTaxOptions& options, bool headerTaxDue);

// The custom spreadsheet's line rule: a line of the chosen type ("All Tax":
// every line) adds its taxable value and tax; every line sets the bill's
// header amounts and its bill amount. *headerTaxTaken tells whether the
// bill's header tax has been added (purchase kinds, tax position 1).
void SheetCustomLine(const BillHeader& header, const BillLine& line, const SheetTaxOptions& options,
                     const QString& strTaxType, bool* headerTaxTaken, CustomAmounts& bill);

// The rate as the sheets write it: the shortest decimal form ("4", "12.5").
QString RateText(double rate);

}  // namespace reports::vat
