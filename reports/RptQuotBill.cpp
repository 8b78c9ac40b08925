/*
 * Adds the quotation's print modes to the shared print dialog and carries out its Ok. A text mode
 * on the printer goes straight to a numbered text format; anything else needs a window template,
 * then a destination, and only then is the report run. Each step that fails ends the print there.
 */
#include "reports/RptQuotBill.h"

#include <QHash>
#include <QRadioButton>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/report_output.h"
#include "printing/format_catalogue.h"
#include "reports/document_prints.h"

namespace reports {

// The mode names given here are also the keys cmdOk_Click looks up, so a rename has to be made in
// both places. The 6 X 6 mode is the one checked at the start.
RptQuotBill::RptQuotBill(QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptQuotBill"), QStringLiteral("Quotation Report"),
                     QStringLiteral("Out Put"),
                     {{QStringLiteral("optTextMode"), QStringLiteral("Text Mode (Stanard)")},
                      {QStringLiteral("OptText66"), QStringLiteral("Text Mode (6 X 6)")},
                      {QStringLiteral("OptText86"), QStringLiteral("Text Mode (8 X 6)")},
                      {QStringLiteral("optWinMode"), QStringLiteral("Window Mode")}},
                     parent) {
    printMode(QStringLiteral("OptText66"))->setChecked(true);
}

void RptQuotBill::cmdOk_Click() {
    // The text layouts by name: the standard print, the 6X6 and the 8X6 bill.
    static const QHash<QString, QString> textFormats{{QStringLiteral("optTextMode"), "1"},
                                                     {QStringLiteral("OptText66"), "5"},
                                                     {QStringLiteral("OptText86"), "14"}};
    // QHash has no fixed order, which does not matter while printerWith holds for one mode at
    // most. With OptText66 on the printer, the loop skips the other keys and prints format "5".
    for (auto it = textFormats.cbegin(); it != textFormats.cend(); ++it) {
        if (!printerWith(it.key())) continue;
        printing::PrintTextFormat(QLatin1Char('F'), it.value());
        return;
    }
    const QString templateName = ChosenWindowTemplate(core::ctx().intDocId);
    if (templateName.isEmpty()) {
        platform::MsgBox(QStringLiteral("Printing format for this has not been set.\n\nGo to menu "
                                        "'Utilities\\Document print format setting', set the "
                                        "format and proceed."),
                         platform::vbInformation, QStringLiteral("Validation Message"));
        return;
    }
    // dblQtnNet is passed as the optional itself, not through qtnNet(), which would turn an unset
    // amount into 0 and hide the difference between the two.
    platform::reports::ReportRun run =
        QuotationRun(templateName, core::ctx().lngCurTrnId, dblQtnNet);
    if (!chooseDestination(&run)) return;
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (error.ok()) return;
    platform::ErrorBox(QStringLiteral("Following internal error has occured\n\n") +
                           error.description + QStringLiteral(" Source: ") + error.source +
                           QLatin1Char(' ') + QString::number(error.number),
                       platform::vbExclamation, QStringLiteral("Internal error occured"));
}

}  // namespace reports
