/*
 * Carries values between the cells of a line grid and the rate and tax routines: cell texts become
 * numbers on the way out, and looked-up tax values are written back as text.
 */
#include "core/ui/line_grid_rates.h"

#include "core/tax_lookups.h"
#include "platform/ui/flexgrid.h"
#include "platform/vb_format.h"

namespace core {

RateLine RateLineOfGrid(const platform::FlexGrid* grid, int gridRow) {
    if (!grid) return {};
    auto cell = [&](int col) { return platform::vb::Val(grid->TextMatrix(gridRow, col)); };
    // The braces fill RateLine by position, so this order has to follow the order of its fields.
    return {cell(12), cell(30), cell(21), cell(29), cell(34), cell(23)};
}

void PutTaxInfo(platform::FlexGrid* grid, qint16 /*unused*/, qint32 prdId, const QDate& date,
                const QString& cn, qint16 taxTypeCol, qint16 taxRateCol) {
    const auto info = GetTaxInfo(prdId, date, cn);
    if (!info || !grid) return;
    // The row is the grid's current one, so the caller must have moved there first.
    const int row = grid->Row();
    grid->setTextMatrix(row, taxTypeCol, info->taxType);
    grid->setTextMatrix(row, taxRateCol, info->taxRate);
}

}  // namespace core
