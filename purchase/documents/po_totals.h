#pragma once
// The order's totals: the quantity and the gross summed over the lines, the
// "Add Other" and "Less Other" charges coupled to the gross by the box last
// typed in (the shared footer boxes with the discount and tax pair left at
// 0), and the net.

#include <QList>
#include <QString>

#include "core/footer_boxes.h"
#include "purchase/documents/po_lines.h"

namespace purchase::documents::po {

struct PoTotals {
    double qty = 0;
    double gross = 0;
    double net = 0;
};

// Recomputes the charge boxes on the gross of the lines and gives the
// totals; rows without a product count as 0.
PoTotals CalcTotals(const QList<PoLine>& lines, core::FooterBoxes& boxes);

// The total quantity as the label shows it after an edit: a plain number.
QString PlainQty(double qty);

}  // namespace purchase::documents::po
