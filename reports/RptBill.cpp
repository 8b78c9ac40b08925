/*
 * Prints the document that the working context names by intDocId and lngCurTrnId. cmdOk_Click
 * takes one of two routes: text mode, which ends there, or a report run that PurchaseTypeRun
 * fills, chooseDestination directs and RunReport carries out.
 */
#include "reports/RptBill.h"

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/report_output.h"
#include "printing/format_catalogue.h"
#include "reports/document_prints.h"

namespace reports {

RptBill::RptBill(QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptBill"), QStringLiteral("Report View"),
                     QStringLiteral("Out Put"),
                     {{QStringLiteral("optTextMode"), QStringLiteral("Text Mode")},
                      {QStringLiteral("optWinMode"), QStringLiteral("Window Mode")}},
                     parent) {
    setWindowTitle(PurchaseTypeCaption(core::ctx().intDocId));
}

void RptBill::Form_Activate() {
    // The context may have moved to another kind of document since the dialog was built, so the
    // title is set again on activation.
    setWindowTitle(PurchaseTypeCaption(core::ctx().intDocId));
}

void RptBill::cmdOk_Click() {
    if (printerWith(QStringLiteral("optTextMode"))) {
        printing::PrintDocumentInTextMode(QLatin1Char('H'));
        return;
    }
    platform::reports::ReportRun run;
    const bool hasTemplate = PurchaseTypeRun(core::ctx().intDocId, core::ctx().lngCurTrnId, &run);
    // The destination is asked for before the missing template is reported, so a user who backs
    // out here gets no message about it.
    if (!chooseDestination(&run)) return;
    if (!hasTemplate) {
        platform::MsgBox(QStringLiteral("There is no report template for this kind of document."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return;
    }
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    // Success ends silently; a failure is shown with its description, number and source.
    if (error.ok()) return;
    platform::ErrorBox(QStringLiteral("(Printing) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace reports
