#include "reports/RptUnitMst.h"

#include "platform/files.h"
#include "platform/ui/twips.h"
#include "reports/master_list_reports.h"

namespace reports {

namespace {

// The unit list hands its template the same company details and masters
// database as the term list; only the template differs.
platform::reports::ReportRun UnitMasterReport() {
    platform::reports::ReportRun run = TermMasterReport();
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptUnitMst.rpt"));
    return run;
}

}  // namespace

RptUnitMst::RptUnitMst(QWidget* parent)
    : ReportWindow(QStringLiteral("RptUnitMst"), QStringLiteral("Unit Master Report"),
                   UnitMasterReport, parent) {
    platform::SetTwipsGeometry(this, 1000, 1000, 5340, 3120);
}

}  // namespace reports
