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

// The line's value after its discount; empty when a part is Null.
std::optional<double> LineNet(const BillLine& line) {
    if (!line.Qty || !line.Rate || !line.Disc1Val) return std::nullopt;
    return *line.Qty * *line.Rate - *line.Disc1Val;
}

void AddIfAny(double& field, const std::optional<double>& amount) {
    if (amount) field += *amount;
}

std::optional<double> Less(const std::optional<double>& a, const std::optional<double>& b) {
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

void AddVatSheetLine(const SheetLineTax& tax, const std::optional<double>& net,
                     const BillLine& line, const SheetTaxOptions& options, TaxAmounts& bill) {
    const VatSlab slab = VatSlabOf(tax.rate);
    if (IsPurchaseKind(options.optType)) {
        AddIfAny(bill.*slab.basis, net);
        AddIfAny(bill.*slab.value, tax.tax);
    } else if (TaxAsStored(options.intTaxPick)) {
        AddIfAny(bill.*slab.basis, net);
        AddIfAny(bill.*slab.value, line.STVal);
    } else if (RateIncludesTax(options.intTaxPick)) {
        AddIfAny(bill.*slab.basis, Less(net, line.STVal));
        AddIfAny(bill.*slab.value, line.STVal);
    }
}

}  // namespace

QString RateText(double rate) {
    return QString::number(rate, 'g', 15);
}

SheetLineTax ReadSheetLineTax(const BillHeader& header, const BillLine& line,
                              const SheetTaxOptions& options, bool headerTaxDue) {
    SheetLineTax tax;
    if (IsPurchaseKind(options.optType) && options.intTaxPos == 1) {
        tax.letter = line.TaxType.left(1);
        tax.rate = header.STaxRate.value_or(0);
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

void SheetLineStep(const BillHeader& header, const BillLine& line, const SheetTaxOptions& options,
                   bool firstLine, TaxAmounts& bill) {
    const SheetLineTax tax = ReadSheetLineTax(header, line, options, firstLine);
    const std::optional<double> net = LineNet(line);
    if (tax.letter == QLatin1String("2")) {
        AddIfAny(bill.CSTBas, net);
        AddIfAny(bill.CSTVal, tax.tax);
    } else if (tax.letter == QLatin1String("1") && tax.rate != 0) {
        AddVatSheetLine(tax, net, line, options, bill);
    } else if (net && tax.tax) {
        bill.Vat0Bas += *net + *tax.tax;
    }
    if (IsPurchaseKind(options.optType) || TaxAsStored(options.intTaxPick) ||
        RateIncludesTax(options.intTaxPick))
        SetBillAmounts(header, bill);
}

void SheetCustomLine(const BillHeader& header, const BillLine& line, const SheetTaxOptions& options,
                     const QString& strTaxType, bool* headerTaxTaken, CustomAmounts& bill) {
    const SheetLineTax tax = ReadSheetLineTax(header, line, options, !*headerTaxTaken);
    const bool counts = strTaxType == QLatin1String("All Tax") || strTaxType == tax.letter;
    const double net = CustomLineNet(line);
    if (counts && IsPurchaseKind(options.optType)) {
        bill.TypeVal += net;
        bill.TaxVal += tax.tax.value_or(0);
        if (options.intTaxPos == 1) *headerTaxTaken = true;
    } else if (counts && TaxAsStored(options.intTaxPick)) {
        bill.TypeVal += net;
        bill.TaxVal += line.STVal.value_or(0);
    } else if (counts && RateIncludesTax(options.intTaxPick)) {
        bill.TypeVal += net - line.STVal.value_or(0);
        bill.TaxVal += line.STVal.value_or(0);
    }
    SetCustomBillAmounts(header, bill);
}

}  // namespace reports::vat
