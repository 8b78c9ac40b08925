#pragma once
// The party-wise stock ledger: for one party and a period, every stock line
// of the documents made with that party, product by product, each product
// starting from the party's own opening quantity (what the party's
// documents of the year brought in less what they took out before the
// period; the shop's opening stock is no part of it) with the running
// balance. The rows go into StkLdgr under a run id of their own, without
// groups, the party's name on every row.

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "core/stock_figures.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/stock_ledger.h"

namespace reports::stock {

struct PartyLdgOptions {
    QDate startDate, endDate;
    qint32 partyId = 0;
    QString partyName;  // as the party list shows it
    // The one product of "Selected"; 0 for every product of the party's
    // documents of the year, whatever their dates.
    qint32 prdId = 0;
    core::RowProgress progress;  // one step per line of the party's period
};

// The party's stock of each product of the set before the date (receipts by
// kinds of direction "IN" less issues by kinds of direction "OUT"), as
// GetPartyStk gives it product by product; a product absent holds 0.
platform::db::Result ReadPartyOpenings(qint32 partyId, const QDate& before,
                                       const core::ProductSet& set, QHash<qint32, double>* stocks);

// The rows of a run, product by product in key order.
platform::db::Result ComputePartyLdg(const PartyLdgOptions& options, std::vector<StkLdgRow>* rows);

// Writes a new run in place of oldRunId; gives the new id, or 0 when
// anything failed and nothing was changed.
qint32 RunPartyLdg(const PartyLdgOptions& options, qint32 oldRunId,
                   platform::db::Result* result = nullptr);

// The template run: "Print Preview" shows it, "File" writes "StkLdgr.doc".
platform::reports::ReportRun PartyLdgReportRun(qint32 runId, const QDate& startDate,
                                               const QDate& endDate, bool toFile);

}  // namespace reports::stock
