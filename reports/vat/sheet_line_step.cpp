/*
 * Reads a bill line's tax by report kind and adds the line to the running totals of its bill. The
 * caller keeps the totals and the header-tax flag between lines and must start both afresh for
 * each bill.
 */
#include "reports/vat/sheet_line_step.h"

#include "reports/vat/report_kinds.h"

namespace reports::vat {
namespace {

bool TaxAsStored(int intTaxPick) {
    return intTaxPick == 1 || intTaxPick == 2;
}

bool RateIncludesTax(int intTaxPick) {
    return intTaxPick == 3;
}

}  // namespace

QString RateText(double rate) {
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return QString::number(rate, 'g', 15);
}

SheetLineTax ReadSheetLineTax(const BillHeader& header, const BillLine& line,
                              const SheetTaxOptions& options, bool headerTaxDue) {
    SheetLineTax tax;
    if (IsPurchaseKind(options.optType) && options.intTaxPos == 1) {
        tax.letter = line.TaxType.left(1);
        tax.rate = header.STaxRate.value_or(0);
        // Later lines get 0, not empty: their tax is known to be nothing.
        tax.tax = headerTaxDue ? header.STaxVal : std::optional<double>(0);
    } else if (IsPurchaseKind(options.optType)) {
        tax.letter = line.PrdExt5.left(1);
        tax.rate = line.Disc2Rate.value_or(0);
        tax.tax = line.Disc2Val;
    } else {
        tax.letter = line.TaxType.left(1);
        tax.rate = line.STRate.value_or(0);
        tax.tax = line.STVal;
    }
    return tax;
}

void SheetCustomLine(const BillHeader& header, const BillLine& line, const SheetTaxOptions& options,
                     const QString& strTaxType, bool* headerTaxTaken, CustomAmounts& bill) {
    const SheetLineTax tax = ReadSheetLineTax(header, line, options, !*headerTaxTaken);
    // An empty strTaxType matches the lines that have no tax kind.
    const bool counts = strTaxType == QLatin1String("All Tax") || strTaxType == tax.letter;
    const double net = CustomLineNet(line);
    if (counts && IsPurchaseKind(options.optType)) {
        bill.TypeVal += net;
        bill.TaxVal += tax.tax.value_or(0);
        // Set only by a counting line, so skipped lines before it do not use up the header's tax.
        if (options.intTaxPos == 1) *headerTaxTaken = true;
    } else if (counts && TaxAsStored(options.intTaxPick)) {
        bill.TypeVal += net;
        bill.TaxVal += line.STVal.value_or(0);
    } else if (counts && RateIncludesTax(options.intTaxPick)) {
        // The net holds the tax here: 104 with a tax of 4 adds 100 and 4.
        bill.TypeVal += net - line.STVal.value_or(0);
        bill.TaxVal += line.STVal.value_or(0);
    }
    SetCustomBillAmounts(header, bill);
}

}  // namespace reports::vat
