#pragma once
// The purchase rate report: every purchase line of the year, product by
// product in date order, with its rate and its net rate per unit (the net
// rate of the product's first line in that document, as GetDocNetRate
// gives it), written into TmpPurRate for "RptPrdPurRate.rpt". The lines and
// their net rates come in one joined read of the year.

#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/pur_rate_rows.h"

namespace reports::stock {

// prdId 0: every product of the company; else that product alone. The
// progress steps once per product, after its lines.
platform::db::Result ComputePurchaseRates(qint32 prdId, std::vector<PurRateRow>* rows,
                                          const core::RowProgress& progress = {});

platform::db::Result RunPurchaseRates(qint32 prdId, const core::RowProgress& progress = {});

// The template run; "File" writes the HTML file of the given name in the
// program folder.
platform::reports::ReportRun PurchaseRatesReportRun(platform::reports::Destination destination,
                                                    const QString& fileName);

}  // namespace reports::stock
