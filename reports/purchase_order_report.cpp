/*
 * Builds the run that prints one purchase order, the one whose id stands in lngCurTrnId when the
 * function is called. The caller must set that id first, since it goes straight into the selection
 * formula.
 */
#include "reports/purchase_order_report.h"

#include "core/context.h"
#include "platform/files.h"

namespace reports {

namespace {

// Adds the equals sign and both quotes around the value.
QString Formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

}  // namespace

platform::reports::ReportRun PurchaseOrderReport(bool windowLayout) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(
        windowLayout ? QStringLiteral("RptGenPO.rpt") : QStringLiteral("RptGenPOT.rpt"));
    // The lines are joined to their order in the template itself.
    run.selectionFormula = QStringLiteral("{Sp.SPId} = ") + QString::number(c.lngCurTrnId);
    // Address and city are joined pairs: city Town with pin 1234 gives City= 'Town - 1234'.
    run.formulas = {
        Formula(QStringLiteral("CompName"), c.strCompName),
        Formula(QStringLiteral("Address"), c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2),
        Formula(QStringLiteral("City"), c.strCompCity + QStringLiteral(" - ") + c.strCompZip)};
    run.dataFiles = {
        {0, c.strMstDb}, {1, c.strMstDb}, {2, c.strMstDb}, {3, c.strYrDb}, {4, c.strYrDb}};
    return run;
}

}  // namespace reports
