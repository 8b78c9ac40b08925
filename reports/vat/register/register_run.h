#pragma once
// The report run of one OK of the tax register: the template of the kind in
// the program folder, the selection formula, the company texts and the
// heading as named formulas 1 to 5, and the company's, year's, work and
// contacts databases at the template's table positions. The engine gets no
// database password: its files carry none.
#include <QString>

#include "platform/reports/report_run.h"
#include "reports/vat/register/tax_register_formula.h"

namespace reports::vat::reg {

struct RegisterOutput {
    platform::reports::Destination destination = platform::reports::Destination::Window;
    QString fileName;  // the ".Txt" file of File output, full path
    QString printerName;
};

platform::reports::ReportRun RegisterRun(const RegisterChoice& choice, bool withProducts,
                                         int taxPick, const RegisterOutput& output);

// The ".Txt" file of File output for the typed name, in the program folder.
QString RegisterFilePath(const QString& typedName);

}  // namespace reports::vat::reg
