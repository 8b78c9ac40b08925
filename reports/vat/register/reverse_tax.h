#pragma once
// The reverse tax lookup: for every product of a period's documents, the tax
// definition its rate history holds at the period's end (the product's own,
// else its group's, else its main group's, else its latest general rate
// with a tax rate), written into the work table TempTax under a run id of
// the tax register window.
#include <QDate>
#include <QList>
#include <QVariant>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/db.h"

namespace reports::vat::reg {

inline constexpr core::WorkTable kTempTaxTable{"TempTax", "TempId"};

struct ReverseTaxRow {
    qint32 prdId = 0;
    QVariant prdGrpId;  // Null for a product without its master row
    int taxType = 0;    // 0 and 0 when no level defines a tax
    double taxRate = 0;
};

// The distinct products of every document of the company's year in the
// period, in product order; the progress moves through the period as it is
// read.
platform::db::Result PeriodProducts(const QDate& from, const QDate& to, qint16 newId, qint16 oldId,
                                    QList<qint32>* products,
                                    const core::RowProgress& progress = {});

// The definition of each product on or before the period's end; one query
// per level for all products; one step of the progress per product.
platform::db::Result ReverseTaxRows(const QList<qint32>& products, const QDate& to, qint16 newId,
                                    QList<ReverseTaxRow>* rows,
                                    const core::RowProgress& progress = {});

// Writes the rows as a new run in place of oldRunId, in one IMMEDIATE
// transaction of the work connection; the new run id, or 0 when nothing was
// changed (the reason in *result).
qint32 WriteReverseTax(qint32 oldRunId, const QList<ReverseTaxRow>& rows,
                       platform::db::Result* result = nullptr);

}  // namespace reports::vat::reg
