/*
 * Describes two report runs without starting them: each names a template, two data files and the
 * heading texts as formulas. Both begin with YearAndMasters, which sets what they share, and then
 * add their own formulas from the working context. The context is read on every call, so a run
 * carries the company and year current at that moment.
 */
#include "masters/accounts/opening_balance_register.h"

#include "core/context.h"
#include "platform/files.h"

namespace account_masters {

namespace {

// Builds one formula assignment with the value as a quoted text: CompCity and Pune give CompCity=
// 'Pune'.
QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

platform::reports::ReportRun YearAndMasters(const QString& templateName) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(templateName);
    // Both runs depend on this numbering, year before masters, so it is set in one place.
    run.dataFiles = {{0, c.strYrDb}, {1, c.strMstDb}};
    return run;
}

}  // namespace

platform::reports::ReportRun OpBalRegisterRun() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run = YearAndMasters(QStringLiteral("RptOpBal.rpt"));
    run.formulas = {formula(QStringLiteral("CompName"), c.strCompName),
                    formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    formula(QStringLiteral("CompAdd2"), c.strCompAdd2),
                    formula(QStringLiteral("CompCity"), c.strCompCity),
                    formula(QStringLiteral("CompPin"), c.strCompZip)};
    return run;
}

platform::reports::ReportRun OpnBalReportRun() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run = YearAndMasters(QStringLiteral("RptOpnBal.rpt"));
    run.formulas = {formula(QStringLiteral("CompName"), c.strCompName),
                    formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    formula(QStringLiteral("CompCity"), c.strCompCity),
                    formula(QStringLiteral("CompPin"), c.strCompZip),
                    formula(QStringLiteral("RptTitle"), QStringLiteral("Opening Balance Report "))};
    return run;
}

}  // namespace account_masters
