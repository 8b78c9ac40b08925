#pragma once
// What the rate and tax routines read from and write into a document's line
// grid: the screen moves the cells, the routines take plain values.

#include <QDate>
#include <QString>

#include "core/rate_history.h"

namespace platform {
class FlexGrid;
}

namespace core {

// The further rates of a grid line: a sale line's MRP (column 12), tax type
// (30) and tax rate (21), a purchase line's sale rate (29), tax type (34) and
// tax rate (23). A missing grid gives zeros.
RateLine RateLineOfGrid(const platform::FlexGrid* grid, int gridRow);

// Writes the product's tax type and tax percentage at the date (GetTaxInfo)
// into the current row of the grid, as text; with no qualifying row the cells
// keep what they hold. `unused` is kept for the callers.
void PutTaxInfo(platform::FlexGrid* grid, qint16 unused, qint32 prdId, const QDate& date,
                const QString& cn, qint16 taxTypeCol, qint16 taxRateCol);

}  // namespace core
