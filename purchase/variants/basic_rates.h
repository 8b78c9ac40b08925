#pragma once
// The rate history a basic purchase line takes its MRP and last purchase
// rate from (PrtyWRate of the masters): the supplier's own rows first, the
// general rows when the supplier has none; rows dated after the document
// do not count. Every value is bound.

#include <QDate>

namespace purchase::variants {

// The MRP of the latest row (by date, then by id); 0 when none.
double GetHistMRP(const QDate& date, qint32 prdId, qint32 supplierId);

// The purchase rate of the supplier's latest row of the company when it is
// not 0, else of the latest general row; 0 when none.
double GetLastPurRate(qint32 prdId, qint32 supplierId, const QDate& date);

}  // namespace purchase::variants
