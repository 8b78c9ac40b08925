/*
 * Builds the report window for product incentives; its lambda reads the two group ids when run, so
 * callers can set them after construction.
 */
#include "schemes/ui/RptPrdIncen.h"

#include "platform/ui/twips.h"
#include "schemes/product_incentives.h"

namespace schemes::ui {

RptPrdIncen::RptPrdIncen(QWidget* parent)
    : ReportWindow(
          QStringLiteral("RptPrdIncen"), QStringLiteral("Report View"),
          [this] { return ProductIncentiveReport(lngPrdGrpMnIdPub, lngPrdGrpIdPub); }, parent) {
    platform::SetTwipsGeometry(this, 2500, 2500, 5340, 3120);
}

}  // namespace schemes::ui
