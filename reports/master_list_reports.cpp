#include "reports/master_list_reports.h"

#include "core/context.h"
#include "platform/files.h"

namespace reports {

namespace {

QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

}  // namespace

platform::reports::ReportRun TermMasterReport() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptTermMst.rpt"));
    run.formulas = {formula(QStringLiteral("CompName"), c.strCompName),
                    formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    formula(QStringLiteral("CompAdd2"), c.strCompAdd2),
                    formula(QStringLiteral("CompCity"), c.strCompCity),
                    formula(QStringLiteral("CompPin"), c.strCompZip)};
    run.dataFiles = {{0, c.strMstDb}};
    return run;
}

}  // namespace reports
