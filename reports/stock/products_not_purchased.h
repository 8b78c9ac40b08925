#pragma once
// The products of the company with no purchase line in the year: neither a
// purchase with bar codes (134) nor stock carried from the last year (147)
// counts them as bought; any other kind, opening stock included, does not.
// A run writes one TempTbl row per such product for "RptNoPur.rpt".

#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace reports::stock {

// The products not purchased, in key order; one step of the progress per
// product of the company.
platform::db::Result ReadProductsNotPurchased(std::vector<qint32>* prdIds,
                                              const core::RowProgress& progress = {});

// Replaces TempTbl by the run's rows (quantities and rates 0, code "0").
platform::db::Result RunProductsNotPurchased(const core::RowProgress& progress = {});

platform::reports::ReportRun ProductsNotPurchasedReportRun();

}  // namespace reports::stock
