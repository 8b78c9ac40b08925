#pragma once
// What the opening stock window hands the label window: the row query of
// the stored lines that Show listed. The label window runs it as it stands,
// so it holds numbers only (company, year and product ids).

#include <QString>
#include <optional>

#include "platform/db.h"
#include "stock/opening/opening_settings.h"
#include "stock/opening/opening_show.h"

namespace stock::opening {

// The stored lines (document type 85, RefId 1) of the company and year, of
// the products of the group that the last Show kept to; none before the
// first Show or for a group without products. A failed read of the group's
// products gives a query of no rows and the failure in *result.
QString OpStkLabelSql(const OpStkSettings& settings, const std::optional<GroupFilter>& shown,
                      platform::db::Result* result = nullptr);

}  // namespace stock::opening
