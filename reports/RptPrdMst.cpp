/*
 * Gives the shared report window its name, caption and the function that supplies the product
 * list's run, then places it.
 */
#include "reports/RptPrdMst.h"

#include "platform/ui/twips.h"
#include "reports/master_list_reports.h"

namespace reports {

RptPrdMst::RptPrdMst(QWidget* parent)
    : ReportWindow(QStringLiteral("RptPrdMst"), QStringLiteral("Product Master Report"),
                   ProductMasterReport, parent) {
    platform::SetTwipsGeometry(this, 3000, 2000, 5340, 3120);
}

}  // namespace reports
