/*
 * Builds the formula texts from the working context as it stands at the call; a list kept while
 * the context changes still holds the old values.
 */
#include "reports/stock/company_formulas.h"

#include "core/context.h"

namespace reports::stock {

QStringList CompanyFormulas() {
    const core::WorkingContext& c = core::ctx();
    return {QString(),
            QStringLiteral("CompName= '%1'").arg(c.strCompName),
            QStringLiteral("CompAdd1= '%1'").arg(c.strCompAdd1),
            QStringLiteral("CompAdd2= '%1'").arg(c.strCompAdd2),
            QStringLiteral("CompCity= '%1'").arg(c.strCompCity),
            QStringLiteral("CompPin= '%1'").arg(c.strCompZip)};
}

}  // namespace reports::stock
