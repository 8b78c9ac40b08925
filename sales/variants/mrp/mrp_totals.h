#pragma once
// The MRP bill's totals from its lines and footer boxes: the scheme discount
// from the company's amount slabs at every recalculation, the other charges
// by the box being typed in, the net and its rounding and words, the points
// of the bill and the amount payable with what the customer carries in.

#include <QDate>
#include <QList>
#include <QString>

#include "core/footer_boxes.h"
#include "sales/variants/mrp/mrp_bill.h"

namespace sales::mrp {

struct MrpTotalsInput {
    QList<MrpLine> lines;  // every grid line, the empty entry line included
    core::FooterBoxes boxes;
    QDate date;
    qint16 newId = 0;          // the company, for its rounding rule
    double earlierPoints = 0;  // LblErlPnts
    double carried = 0;        // LblCarried
};

// The texts the screen shows, two decimals unless said otherwise.
struct MrpTotals {
    QString qty, gross;
    core::FooterBoxes boxes;  // the slab pair written and the charges recomputed
    QString net, roundNet, amountInWords;
    QString earned, totalPoints;
    QString netPay, netPayable;
    double grossValue = 0, roundNetValue = 0, earnedValue = 0, netPayableValue = 0;
    // The first failing look-up, as the box says it; empty when none. The
    // steps after it still run.
    QString error;
};

// The slab discount's base is the gross with the charges as the boxes held
// them before this recalculation; the charges then follow the box typed in
// with the slab's rate in the scheme discount pair.
MrpTotals CalcMrpTotals(const MrpTotalsInput& in);

}  // namespace sales::mrp
