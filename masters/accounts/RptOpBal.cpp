/*
 * Supplies the report window with its name, title and OpBalRegisterRun, then sets its place and
 * size; ReportWindow does the rest.
 */
#include "masters/accounts/RptOpBal.h"

#include "masters/accounts/opening_balance_register.h"
#include "platform/ui/twips.h"

namespace account_masters {

RptOpBal::RptOpBal(QWidget* parent)
    : ReportWindow(QStringLiteral("RptOpBal"), QStringLiteral("Report of Opening Balance"),
                   OpBalRegisterRun, parent) {
    platform::SetTwipsGeometry(this, 1000, 1000, 5340, 3060);
}

}  // namespace account_masters
