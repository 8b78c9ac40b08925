#pragma once
// The MRP billing screen's own text bills, written from what the screen
// shows into the company's print folder and copied to its printer ("LPT1"
// when none is named): "SalesBill99.txt", the counter's 80-column bill on
// pages of 36 lines less the margins and its own 15 lines, and
// "SalesBill64.txt", 11 items a page with each line's discount rate and the
// page's discount total. An item that does not fit the page loses the rest
// of its description; the next page starts with the next item.

#include <QList>
#include <QString>

#include "sales/text_bill.h"

namespace sales::mrp {

struct MrpTextBill {
    TextBill bill;  // head, lines (qty as shown), add-other, discount, rounded net
    // Per line, for SalesBill64: the discount rate as shown, the discount
    // value and the line total.
    QList<QString> discRates;
    QList<double> discVals, totals;
    QString amountInWords;  // lblAmtTxt
};

// Without margin settings of kind 135 each says "Please define settings of
// bill printing." and writes nothing; false then, and when the file cannot
// be written.
bool PrintTextBill(const MrpTextBill& bill);
bool PrintTextBill64(const MrpTextBill& bill);

}  // namespace sales::mrp
