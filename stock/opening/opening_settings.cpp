/*
 * Picks three settings out of the company's option text and adds the ids and year start of the
 * session context; the struct returned is a copy that does not follow later changes to either.
 */
#include "stock/opening/opening_settings.h"

#include "core/company_options.h"
#include "core/context.h"

namespace stock::opening {

OpStkSettings ReadOpStkSet() {
    OpStkSettings s;
    const QString options = core::CompanyNewRes1();
    s.strStatus = core::OptionChar(options, core::opt::ProductCodeStyle);
    s.codeStyle = core::OptionNumberAt(options, core::opt::ProductCodeStyle);
    s.saleMethod = core::OptionNumberAt(options, core::opt::DefaultSellingPriceMethod);
    s.companyNo = core::OptionNumberAt(options, core::opt::CompanyNoInBarCode);
    s.newId = core::ctx().intNewId;
    s.oldId = core::ctx().intOldId;
    s.yrStart = core::ctx().dtYrStart;
    return s;
}

}  // namespace stock::opening
