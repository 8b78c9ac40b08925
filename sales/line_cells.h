#pragma once
// The arithmetic of a counter line when one of its cells changes: a repeated
// scan, a typed quantity, rate, discount, tax or amount. Each works on the
// line's cells as the grid shows them (a cell is read with Val, an empty one
// is 0) and writes back the cells it changes, with the line amount rule of
// sales/line_amount.h. The checks and boxes around them are the window's.

#include "sales/bill_document.h"

namespace sales {

// The number a cell reads as (Val of its text).
double CellNumber(const BillLine& line, int col);

// The line amount rule on the line's rate, quantity, discount value and tax
// rate: writes the tax value (when the tax system has tax) and the amount.
void WriteLineAmount(BillLine& line, int taxSys);

// The discount value from the discount percentage: qty x rate x disc % / 100,
// with two decimals, or as a plain number when `plain`.
void WriteDiscValFromRate(BillLine& line, bool plain = false);

// One more of a line already scanned: quantity + 1 (a plain number), the rate
// re-chosen by the rate type (2 the wholesale rate, 3 the first rate, else
// the wholesale rate from the wholesale quantity on), the discount value and
// the amounts.
void AddOneScanned(BillLine& line, int rateType, int taxSys);

// The same on the point-of-sale screens: any rate type but 2 and 3 takes
// the wholesale rate when the wholesale quantity is not above the new
// quantity (a wholesale quantity of 0 from the second scan on), else the
// first rate; then the first rate when that is not above 0, then the MRP.
// The rate and the discount value with two decimals.
void AddOneScannedAtPos(BillLine& line, int rateType, int taxSys);

// A typed quantity (a plain number), its rate by the rate type (2 the
// wholesale rate, 3 the first rate, else the wholesale rate from the
// wholesale quantity on when there is one, falling back on the first rate and
// then the MRP), the discount value and the amounts.
void TakeTypedQty(BillLine& line, double qty, int rateType, int taxSys);

// A typed rate: rate type 1 takes it; rate types 2 and 3 keep their own rate
// (the wholesale, or the first rate), so that the rate shown is the rate the
// amounts come from. Then the discount value and the amounts.
void TakeTypedRate(BillLine& line, double rate, int rateType, int taxSys);

// A discount percentage: the value follows, then the amounts.
void TakeDiscRate(BillLine& line, double discRate, int taxSys);

// The cells whose quotient had no divisor (a zero quantity, rate or net
// amount) keep their text; the callers say so.
struct Divided {
    bool byZero = false;
};

// What the line's boxes say when a figure could not be worked out because
// the one it is divided by is 0.
inline const char* const kZeroDivisorText =
    "The line's quantity or amount is 0; the figure cannot be worked out from it.";

// A discount value: the percentage follows from qty x rate, then the amounts.
Divided TakeDiscVal(BillLine& line, double discVal, int taxSys);

// A tax rate: the amounts follow.
void TakeTaxRate(BillLine& line, double taxRate, int taxSys);

// A tax value: the tax rate follows from the net of the line, the amount is
// the net plus the tax value. The tax value cell is the caller's.
Divided TakeTaxVal(BillLine& line, double taxVal);

// An amount: the rate follows from the quantity, the discount is cleared;
// the tax cells stay.
Divided TakeAmount(BillLine& line, double amount);

// Whether every figure of the line (packs, quantities, MRP, rate, discount,
// tax, amount) and its quantity times its rate are figures a document may
// keep (core::FigureFits): a line worked out from typed figures is kept only
// then.
bool LineFiguresFit(const BillLine& line);

// Whether the amounts of the lines add up to a figure a document may keep.
bool LinesTotalFits(const QList<BillLine>& lines);

}  // namespace sales
