#pragma once
// The sales with product source without widgets: the items of each grouping
// (product main groups, sub groups or source accounts), the run of the
// ticked items in the grouping's work table, and the report run of the
// counter cash bills with or without a grouping.
#include <QDate>
#include <QList>
#include <optional>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/sales/report_lookups.h"

namespace reports::sales {

enum class SourceGrouping { MainGroup = 0, SubGroup = 1, Source = 2 };

// The work table a grouping's run fills.
core::WorkTable SourceGroupingTable(SourceGrouping grouping);

// The items of the grouping for the company by name, each with its id.
platform::db::Result ReadGroupingItems(SourceGrouping grouping, EntryList* out);

// Writes one row per ticked id (in the order given) into the grouping's
// table under a new run id, copied from its master row, in one IMMEDIATE
// transaction of the work connection. Gives the run id, 0 when it failed
// (the reason in *result) and nothing was written. One step of the progress
// per ticked id.
qint32 FillGroupingRun(SourceGrouping grouping, const QList<qint32>& ticked,
                       platform::db::Result* result = nullptr,
                       const core::RowProgress& progress = {});
// The same from the rows of the list as shown: the ticked ones are written,
// and every row, ticked or not, is one step of the progress.
qint32 FillGroupingRunOfRows(SourceGrouping grouping, const QList<CheckedEntry>& rows,
                             platform::db::Result* result, const core::RowProgress& progress);

struct ProductSourceChoice {
    QDate from, to;
    bool textMode = false;
    std::optional<SourceGrouping> grouping;  // none: RptSalPrdSource
    qint32 runId = 0;
};

QString ProductSourceTemplate(const ProductSourceChoice& choice);
QString ProductSourceFormula(const ProductSourceChoice& choice);
// Template, formula, the date range (and with a grouping the company)
// formulas and the data files.
platform::reports::ReportRun ProductSourceRun(const ProductSourceChoice& choice);

}  // namespace reports::sales
