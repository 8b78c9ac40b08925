/*
 * Copies a bill's text cells into typed stock-transfer rows, passing ids, quantities and prices
 * through Val and leaving codes and names as text.
 */
#include "sales/transfer_lines.h"

#include "platform/vb_format.h"

namespace sales {

using platform::vb::Val;

QList<core::TransferLine> TransferLinesOf(const QList<BillLine>& lines) {
    QList<core::TransferLine> out;
    out.reserve(lines.size());
    // No line is skipped, so a caller that wants no blank rows must drop them beforehand.
    for (const BillLine& l : lines) {
        core::TransferLine line;
        line.prodNo = Val(l.text(colPrdId));
        line.prodCode = l.text(colRetlCode);
        line.prodName = l.text(colPrdName);
        line.qty = Val(l.text(colQty));
        line.unitNo = Val(l.text(colUnitId));
        line.unitName = l.text(colUnit);
        line.mrp = Val(l.text(colMRP));
        line.rate = Val(l.text(colRate));
        line.wsQty = Val(l.text(colWSQty));
        line.wsRate = Val(l.text(colWSRate));
        out.append(line);
    }
    return out;
}

}  // namespace sales
