/*
 * Finds the products without a purchase by subtracting, in memory, the ids bought in the year from
 * the ids of the company's products. The run then stores the result in TempTbl, and the report
 * joins that table to PrdMst by PrdId. RunProductsNotPurchased therefore has to succeed before the
 * report is opened, or the report shows the rows of an earlier fill.
 */
#include "reports/stock/products_not_purchased.h"

#include <QSet>
#include <QSqlQuery>

#include "core/context.h"
#include "platform/files.h"
#include "reports/stock/temp_tbl_rows.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Adds to the set without clearing it; the caller passes an empty one.
db::Result ReadPurchasedIds(QSet<qint32>* purchased) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select distinct SPDet.PrdId from SP cross join SPDet where "
                           "SPDet.SPId = SP.SPId and SP.NewId = ? and SP.OldId = ? and SP.DocId "
                           "in (134, 147)"),
            {ctx().intNewId, ctx().intOldId}, &query);
        !read)
        return read;
    while (query.next()) purchased->insert(query.value(0).toInt());
    return {};
}

}  // namespace

db::Result ReadProductsNotPurchased(std::vector<qint32>* prdIds,
                                    const core::RowProgress& progress) {
    prdIds->clear();
    // The masters and the year are files of their own: the bought products
    // come in one read of the year, the company's products in one more.
    QSet<qint32> purchased;
    if (db::Result read = ReadPurchasedIds(&purchased); !read) return read;
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select PrdId from PrdMst where NewId = ? order by PrdId"),
            {ctx().intNewId}, &query);
        !read)
        return read;
    std::vector<qint32> all;
    while (query.next()) all.push_back(query.value(0).toInt());
    // The ids are gathered first because the progress needs their total before its first step.
    core::ProgressSteps steps(progress, int(all.size()));
    for (const qint32 id : all) {
        // Steps before the test, so that bought products count too and the steps add up to the
        // total.
        steps.Step();
        if (!purchased.contains(id)) prdIds->push_back(id);
    }
    return {};
}

db::Result RunProductsNotPurchased(const core::RowProgress& progress) {
    std::vector<qint32> ids;
    if (db::Result read = ReadProductsNotPurchased(&ids, progress); !read) return read;
    std::vector<TempTblRow> rows;
    rows.reserve(ids.size());
    for (const qint32 id : ids) rows.push_back({id, 0, 0.0, 0.0, QVariant(), QStringLiteral("0")});
    // Also called with no rows, so that a run which finds nothing still replaces those of the run
    // before.
    return ReplaceTempTbl(rows);
}

platform::reports::ReportRun ProductsNotPurchasedReportRun() {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptNoPur.rpt"));
    run.selectionFormula = QStringLiteral("{TempTbl.PrdId} = {PrdMst.PrdId}");
    run.dataFiles.insert(0, ctx().strMstDb);
    run.dataFiles.insert(1, ctx().strWorkDb);
    run.windowTitle = QStringLiteral("Products not purchased");
    return run;
}

}  // namespace reports::stock
