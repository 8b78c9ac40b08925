/*
 * Names the report window, hands it ActivityLogReport to build the run from, and sets its place in
 * twips.
 */
#include "login/RptActivityLog.h"

#include "login/activity_log.h"
#include "platform/ui/twips.h"

namespace login {

RptActivityLog::RptActivityLog(QWidget* parent)
    : ReportWindow(QStringLiteral("RptActivityLog"), QStringLiteral("Report View"),
                   ActivityLogReport, parent) {
    platform::SetTwipsGeometry(this, 2500, 2500, 5340, 3120);
}

}  // namespace login
