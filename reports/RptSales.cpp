/*
 * Prints a sales invoice by one of three routes and holds the failure box that the sales bill
 * dialog uses too. The two text modes are tried first and return at once; what remains is a
 * template run, put together from the user's destination and the invoice's own report data.
 */
#include "reports/RptSales.h"

#include <QDir>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/report_output.h"
#include "printing/format_catalogue.h"
#include "reports/document_prints.h"

namespace reports {

// cmdOk_Click finds the text modes by these names, so they must stay the same in both places.
RptSales::RptSales(QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptSales"), QStringLiteral("Sales Invoice Report"),
                     QStringLiteral("Destination"),
                     {{QStringLiteral("optTextMode"), QStringLiteral("Text Mode")},
                      {QStringLiteral("OptText66"), QStringLiteral("Text Mode (6 X 6)")},
                      {QStringLiteral("optWinMode"), QStringLiteral("Window Mode")}},
                     parent) {}

void RptSales::cmdOk_Click() {
    if (printerWith(QStringLiteral("optTextMode"))) {
        printing::PrintDocumentInTextMode(QLatin1Char('F'));
        return;
    }
    // The 6X6 option prints the 6X6 bill, as the quotation dialog's does.
    if (printerWith(QStringLiteral("OptText66"))) {
        printing::PrintTextFormat(QLatin1Char('F'), QStringLiteral("5"));
        return;
    }
    // The destination is settled before the template is looked up, so a refused destination ends
    // the print without the box about the template.
    platform::reports::ReportRun run;
    if (!chooseDestination(&run)) return;
    const QString templateName = ChosenWindowTemplate(core::ctx().intDocId);
    if (templateName.isEmpty()) {
        platform::MsgBox(QStringLiteral("Report file name not found"), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        return;
    }
    const platform::reports::ReportRun chosen =
        SalesInvoiceRun(templateName, core::ctx().lngCurTrnId);
    // Only the report's own fields are copied. Assigning chosen as a whole would replace what
    // chooseDestination has put into run.
    run.templatePath = chosen.templatePath;
    run.selectionFormula = chosen.selectionFormula;
    run.formulas = chosen.formulas;
    run.dataFiles = chosen.dataFiles;
    ShowTradePrintFailure(run, platform::ui::RunReport(run));
}

// Does nothing for a successful run, so callers can pass the result of RunReport directly. The run
// is needed for its templatePath, which names the missing file with the platform's own separators:
// on Windows "C:/app/a.rpt" is shown as "C:\app\a.rpt".
void ShowTradePrintFailure(const platform::reports::ReportRun& run,
                           const platform::reports::ReportError& error) {
    if (error.ok()) return;
    if (error.number == platform::reports::kErrTemplateMissing) {
        platform::ErrorBox(
            QStringLiteral("Following file not found. Make sure that follwoing file exists.\n") +
                QDir::toNativeSeparators(run.templatePath),
            platform::vbInformation, QStringLiteral("Validation Message"));
        return;
    }
    platform::ErrorBox(error.description, platform::vbExclamation,
                       QStringLiteral("Informative message"));
}

}  // namespace reports
