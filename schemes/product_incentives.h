#pragma once
// The incentive rate of each product of a sub group (PrdIncen on the masters
// connection) with the effective date of its last save, and the run of its
// report ("RptPrdIncen.rpt").

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace schemes {

struct ProductIncentive {
    qint32 prdId = 0;
    QString prdCode;
    QString prdName;
    double rate = 0;  // the first stored rate of the product, 0 when none
};

// The products of the sub group by name with their stored rates.
platform::db::Result LoadProductIncentives(qint32 subGroupId, QList<ProductIncentive>* rows);

// Replaces the sub group's rates in one transaction of the masters
// connection: every stored rate of the company's main group and sub group
// goes, whatever its date; each row with a rate above 0 is written with the
// effective date (stored as a date) and consecutive keys.
platform::db::Result SaveProductIncentives(qint32 mainGroupId, qint32 subGroupId,
                                           const QDate& effectiveDate,
                                           const QList<ProductIncentive>& rows);

// The report of a sub group's rates: the masters database as data file 0,
// the company's name, address and phone as formulas, and the selection of
// the company, main group and sub group.
platform::reports::ReportRun ProductIncentiveReport(qint32 mainGroupId, qint32 subGroupId);

}  // namespace schemes
