#pragma once
// The amount rule of one bill line, shared by every billing window that
// fills, scans or edits lines (counter bill, return window): from the line's
// rate, quantity, discount value and tax rate, by the company's tax system
// (NewRes1 position 25):
//   1 or 2  tax added on top:  tax = (rate x qty - disc) x taxRate / 100,
//                              amount = rate x qty - disc + tax
//   3       rate includes tax: taxable = (rate x qty - disc) / (1 + taxRate / 100),
//                              tax = rate x qty - disc - taxable,
//                              amount = rate x qty - disc
//   other   no tax:            amount = rate x qty - disc (the tax is left alone)
// Every figure is taken to two decimals, half away from zero, as the grid
// shows it (core::FmtAmt), and a tax or taxable value is so rounded before it
// is used further.

#include <QString>

namespace sales {

struct LineAmounts {
    bool taxWritten = false;  // false under a tax system without tax
    double taxVal = 0;
    double amount = 0;
};

LineAmounts LineAmount(double rate, double qty, double discVal, double taxRate, int taxSys);

// A value taken to two decimals, half away from zero, as FmtAmt shows it.
double Round2(double value);

// A number as a cell shows it without fixed decimals ("2", "2.5", "99.5").
QString PlainNumber(double value);

}  // namespace sales
