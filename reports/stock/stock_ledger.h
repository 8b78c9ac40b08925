#pragma once
// The stock ledger run: for each chosen product, its stock before the period
// and then every stock line of the period with its document, party, rate and
// the running balance, written into the work table StkLdgr under a run id of
// its own.
//
// The lines of all the run's products come in one query, the opening
// quantities in one grouped pass of the stock figures, party names and the
// directions of the document kinds are read once; the rows go in through
// one prepared insert in one IMMEDIATE transaction of the work connection,
// which also takes the run id and numbers the rows.

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace reports::stock {

struct StkLdgOptions {
    QDate startDate, endDate;
    // The products in the order they are built; a product named twice is
    // built twice, ids of no product of the company are skipped.
    std::vector<qint32> prdIds;
    // A conversion line shows its party rather than "Repacking".
    bool repackParty = false;
    // The group ledger's rows: product names as stored and no groups, unit
    // or document ids.
    bool bareRows = false;
    core::RowProgress progress;  // one step per product built
    // The ledgers of one product step through the period's stock lines
    // instead, one step per line row made.
    bool stepLines = false;
};

// One row of StkLdgr. Quantities of a line of no stock direction are Null.
struct StkLdgRow {
    qint32 prdId = 0;
    QString prdName, prdSubGrp, prdMnGrp, unit;
    // Filled by the single-product ledger only.
    QString prdCode, location;
    QDate docDate;
    QString docNo, docType, partyName;
    double opQty = 0;
    QVariant rctQty, isuQty, clStk;
    double rate = 0;
    // A row whose rate is not shown stores none.
    bool rateless = false;
    qint32 trnId = 0, docId = 0, docUnitId = 0;
};

// The rows of a run in ledger order: product by product as chosen, each
// its opening row (when its opening quantity is not 0) and its lines by
// date and document.
platform::db::Result ComputeStkLdg(const StkLdgOptions& options, std::vector<StkLdgRow>* rows);

// The ledger of one product, stepping through its stock lines.
StkLdgOptions OneProductLedger(const QDate& startDate, const QDate& endDate, qint32 prdId,
                               const core::RowProgress& progress);

// Writes a new run in place of oldRunId (computed first, then the old run
// deleted, the id taken and the rows numbered and inserted in one
// transaction). Gives the new id, also for a run without rows, or 0 when
// anything failed and nothing was changed.
qint32 RunStkLdg(const StkLdgOptions& options, qint32 oldRunId,
                 platform::db::Result* result = nullptr);

// Writes the rows compute gives as a new run of StkLdgr in place of
// oldRunId, as RunStkLdg does.
qint32 WriteStkLdgRun(const std::function<platform::db::Result(std::vector<StkLdgRow>*)>& compute,
                      qint32 oldRunId, platform::db::Result* result);

// Inserts the rows of a run, numbered from the table's largest TempId plus
// one, through one prepared insert; *tempIds (when given) gets each row's
// number. Call it inside the transaction that took the run id.
platform::db::Result InsertStkLdgRows(qint32 runId, const std::vector<StkLdgRow>& rows,
                                      std::vector<qint32>* tempIds = nullptr);

// Deletes a run (closing the window).
platform::db::Result DeleteStkLdgRun(qint32 runId);

// The product ids of a picked list ("12,7,12"), in their order, repeats
// kept; a piece that is not a number is left out.
std::vector<qint32> PrdIdsOfList(const QString& list);

// A stock ledger's template run without its selection and data files: the
// template, the period as formula 0 "DateValues" and the destination, a
// file going to fileName in the program folder as an HTML document.
platform::reports::ReportRun LedgerReportRun(const QString& templateName, const QString& fileName,
                                             const QDate& startDate, const QDate& endDate,
                                             platform::reports::Destination destination);

// The template run of a ledger run: "Print Preview" shows it, "File" writes
// it under "StkLdgr.doc".
platform::reports::ReportRun StkLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate, bool toFile);
platform::reports::ReportRun StkLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate,
                                             platform::reports::Destination destination);

}  // namespace reports::stock
