#include "purchase/documents/po_totals.h"

namespace purchase::documents::po {

PoTotals CalcTotals(const QList<PoLine>& lines, core::FooterBoxes& boxes) {
    PoTotals t;
    for (const PoLine& line : lines) {
        t.qty += line.num(cQty);
        t.gross += line.num(cLineAmt);
    }
    // The order has no document discount or tax: those boxes stay at 0.
    for (int box : {core::fbDiscRate, core::fbDiscVal, core::fbSTaxRate, core::fbSTaxVal})
        boxes.text[box] = QStringLiteral("0");
    core::CoupleFooter(boxes, t.gross);
    t.net = core::FooterNet(boxes, t.gross);
    return t;
}

QString PlainQty(double qty) {
    return QString::number(qty, 'g', 15);
}

}  // namespace purchase::documents::po
