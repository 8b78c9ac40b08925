#pragma once
// An order proposed from the minimum stock levels: the products of the
// chosen groups (and, with a source chosen, supplied by it) at or below
// their minimum level at the as-on date, their stocks read in one grouped
// query; each product's sources with their latest party rate; the split of
// a product over its sources kept as work rows of one run (written whole or
// not at all in one transaction of the work file, removed at the close);
// and the order written from the proposal in one transaction of the year.
// Every value is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace purchase::documents::po {

// What the explorer hands over: the as-on date, the source (0 for all) and
// the ticked product groups.
struct GenChoice {
    QDate asOn;
    qint32 sourceId = 0;
    QList<qint32> groupIds;
};

struct GenRow {
    qint32 prdId = 0;
    QString code, name;
    double stock = 0, minLevel = 0, deficit = 0, reOrder = 0;
    double orderQty = 0, rate = 0;
    QString remark;
};

// The proposed rows in product name order; none without a ticked group. A
// product without a minimum level is never proposed; one without a re-order
// level orders its deficit. The progress takes one step per candidate
// product examined.
platform::db::Result ListCandidates(const GenChoice& choice, QList<GenRow>* rows,
                                    const core::RowProgress& progress = {});

struct SourceRow {
    qint32 actId = 0;
    QString name;
    double rate = 0, qty = 0;
};

// The run's split of the product when there is one, else the product's
// sources (only the chosen one when a source is chosen) with quantity 0 and
// the source's latest party purchase rate on or before the date (0 for
// none).
platform::db::Result SourcesOfProduct(const GenChoice& choice, qint32 prdId, qint64 runId,
                                      QList<SourceRow>* sources);

// The source's account name; empty when there is none.
QString SourceName(qint32 actId, platform::db::Result* result = nullptr);

struct SplitOutcome {
    platform::db::Result result;  // failure: nothing was written
    qint64 runId = 0;             // taken at the first split of a screen
    double total = 0;             // the product's order quantity
};

// Writes the quantities of the product's source rows under the run (0
// starts a new run), updating the rows already there.
SplitOutcome SaveSplit(qint64 runId, qint32 prdId, const QList<SourceRow>& sources);

// Removes every work row of the run.
platform::db::Result RemoveRun(qint64 runId);

struct FinalOutcome {
    platform::db::Result result;  // failure: nothing was written
    qint32 spId = 0;
    qint64 docNo = 0;
};

// Writes the order (the source as party, the next number of the company's
// orders without a prefix) with one line per row of positive quantity,
// numbered by its place in the rows.
FinalOutcome FinaliseOrder(const GenChoice& choice, const QList<GenRow>& rows);

}  // namespace purchase::documents::po
