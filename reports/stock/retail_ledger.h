#pragma once
// The retail-code stock ledger: for every chosen lot (product entry with its
// retail code) its balance before the period and each purchase, counter
// sale, counter credit invoice and counter sales return of the period by a
// document that updates stock, with the running balance. The rows of the
// latest build live in the year's TempTblLedg, which has no run id: a build
// empties it and writes its rows in one transaction, so that a failure
// keeps nothing of the build.

#include <QDate>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace reports::stock {

struct RetlLdgOptions {
    QDate fromDate, toDate;
    qint32 prdId = 0;  // 0: the lots of every product
    QString code;      // as typed; blank: every retail code
    bool zeroStock = false;
    core::RowProgress progress;  // one step per lot, half of them while the year is read
};

struct RetlLdgRow {
    qint32 prdEntId = 0;
    QString docDate;  // "dd/MM/yyyy", empty on the opening row
    qint32 docId = 0;
    QString particular, docNo;
    double reIs = 0, balQty = 0;
};

// The rows, lot by lot in key order: the opening row (when the box is
// ticked, the opening is not 0 or the lot moved in the period) and the lines
// in the order of their documents.
platform::db::Result ComputeRetlLdg(const RetlLdgOptions& options, std::vector<RetlLdgRow>* rows);

// Replaces TempTblLedg's rows by a new build.
platform::db::Result RunRetlLdg(const RetlLdgOptions& options);

// Empties TempTblLedg (the window's close).
platform::db::Result ClearRetlLdg();

// The template run of "RptRetlStkLedg.rpt": the company, the period, the
// masters and the year as data files; "File" writes fileName in the
// program folder.
platform::reports::ReportRun RetlLdgReportRun(const QDate& fromDate, const QDate& toDate,
                                              platform::reports::Destination destination,
                                              const QString& fileName);

}  // namespace reports::stock
