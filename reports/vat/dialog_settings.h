#pragma once
// The two company settings the VAT computation dialog reads when it opens:
// the company's tax picking (position 25 of its option string) and the tax
// position of its own form row (position 4).

#include <QString>

namespace reports::vat {

struct VatDialogSettings {
    int intTaxPick = 0;
    int intTaxPos = 0;
};

// The digit at a 1-based position of an option string; 0 for a text too
// short, or a character that is no digit.
int OptionDigit(const QString& options, int position);

// Both settings of the working company and year.
VatDialogSettings ReadVatDialogSettings(const QString& formName);

}  // namespace reports::vat
