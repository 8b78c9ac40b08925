/*
 * Builds one product's stock ledger by running the shared ledger computation for that product
 * alone and then stamping its rows with code, location and rate flag. RunPrdLdg passes this
 * computation to the shared run writer, and the run id it returns is what PrdLdgReportRun needs to
 * pick out the rows.
 */
#include "reports/stock/product_ledger.h"

#include <QSqlQuery>

#include "core/context.h"
#include "reports/stock/product_selection.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

constexpr int kNameWidth = 100;

// The product's value of the company's first product field, empty when it
// has none.
db::Result ReadLocation(qint32 prdId, QString* location) {
    // Cleared first, so that a company without a product field, or a product without a value,
    // gives an empty location and still succeeds.
    location->clear();
    const qint32 fieldId = FirstProductFieldId();
    if (fieldId <= 0) return {};
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("Select PrdFldVal from PrdDetFld where PrdId = "
                                                    "? and PrdFldId = ? order by PrdDetFldId"),
                                     {prdId, fieldId}, &query);
        !read)
        return read;
    // Of several values for the field, the one with the lowest PrdDetFldId counts.
    if (query.next()) *location = query.value(0).toString();
    return {};
}

}  // namespace

db::Result ComputePrdLdg(const PrdLdgOptions& o, std::vector<StkLdgRow>* rows) {
    if (db::Result read =
            ComputeStkLdg(OneProductLedger(o.startDate, o.endDate, o.prdId, o.progress), rows);
        !read)
        return read;
    QString location;
    // Read once, as the location is the same for each row. A failure here leaves rows already
    // filled, so the result must be checked before they are used.
    if (db::Result read = ReadLocation(o.prdId, &location); !read) return read;
    for (StkLdgRow& row : *rows) {
        row.prdCode = o.prdCode;
        row.location = location;
        row.prdName = row.prdName.left(kNameWidth);
        // The opening row is the one with trnId -1, and it alone keeps its rate.
        row.rateless = row.trnId != -1;
    }
    return {};
}

qint32 RunPrdLdg(const PrdLdgOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteStkLdgRun(
        [&](std::vector<StkLdgRow>* rows) { return ComputePrdLdg(options, rows); }, oldRunId,
        result);
}

platform::reports::ReportRun PrdLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate,
                                             platform::reports::Destination destination) {
    platform::reports::ReportRun run =
        LedgerReportRun(QStringLiteral("RptStkLdgr.rpt"), QStringLiteral("StkLdgr.doc"), startDate,
                        endDate, destination);
    run.selectionFormula = QStringLiteral("{StkLdgr.SLId} = ") + QString::number(runId);
    run.dataFiles.insert(0, core::ctx().strWorkDb);
    run.windowTitle = QStringLiteral("Stock Ledger Report");
    return run;
}

}  // namespace reports::stock
