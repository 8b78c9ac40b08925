/*
 * Works out a line's tax and amount from one net figure, rounding through decimal text so that
 * each result is the number a two-decimal cell shows.
 */
#include "sales/line_amount.h"

#include "platform/vb_format.h"

namespace sales {

double Round2(double value) {
    return platform::vb::FixedDecimals(value, 2).toDouble();
}

QString PlainNumber(double value) {
    return QString::number(value, 'g', 15);
}

LineAmounts LineAmount(double rate, double qty, double discVal, double taxRate, int taxSys) {
    const double net = rate * qty - discVal;
    LineAmounts out;
    switch (taxSys) {
        case 1:
        case 2:
            out.taxWritten = true;
            out.taxVal = Round2(net * taxRate / 100.0);
            out.amount = Round2(net + out.taxVal);
            break;
        case 3: {
            out.taxWritten = true;
            const double taxable = Round2(net / (1.0 + taxRate / 100.0));
            // Tax is the remainder, so taxable and tax add up to the net: 100 at 18 % gives 84.75
            // and 15.25.
            out.taxVal = Round2(net - taxable);
            out.amount = Round2(net);
            break;
        }
        default:
            out.amount = Round2(net);
    }
    return out;
}

}  // namespace sales
