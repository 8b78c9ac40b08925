/*
 * Turns figures of zero or less into a blank cell and matches group names despite case or padding.
 */
#include "reports/stock/list_cells.h"

#include "core/formatting.h"

namespace reports::stock {

QString PositiveAmount(double value) {
    return value > 0 ? core::FmtAmt(value) : kBlankCell;
}

bool SameGroupName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace reports::stock
