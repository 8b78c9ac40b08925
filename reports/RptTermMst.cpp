/*
 * Gives the shared report window its name, caption and the function that supplies the term list's
 * run, then places it.
 */
#include "reports/RptTermMst.h"

#include "platform/ui/twips.h"
#include "reports/master_list_reports.h"

namespace reports {

RptTermMst::RptTermMst(QWidget* parent)
    : ReportWindow(QStringLiteral("RptTermMst"), QStringLiteral("Term Master Report"),
                   TermMasterReport, parent) {
    platform::SetTwipsGeometry(this, 1000, 1000, 5340, 3120);
}

}  // namespace reports
