#pragma once
// The price list: for all products, those of one main group or group, or a
// picked list, the purchase and sale rates, the MRP and the further rates A
// to E of each product's general rate row in force on a date, written into
// TmpPurRate for "RptPriceList.rpt". The rate rows of all products come in
// one read.

#include <QDate>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/pur_rate_rows.h"

namespace reports::stock {

struct PriceListOptions {
    QDate asOn;
    bool purchaseRate = false, saleRate = false;
    // The products: the picked ones when any, else the group's, else the
    // main group's (none when it has no groups), else all.
    std::vector<qint32> picked;
    qint32 groupId = 0, mainGroupId = 0;
    core::RowProgress progress;  // one step per product
};

platform::db::Result ComputePriceList(const PriceListOptions& options,
                                      std::vector<PurRateRow>* rows);

platform::db::Result RunPriceList(const PriceListOptions& options);

// The template run; "File" writes the file named in the window's file box.
platform::reports::ReportRun PriceListReportRun(const PriceListOptions& options,
                                                platform::reports::Destination destination,
                                                const QString& fileName);

}  // namespace reports::stock
