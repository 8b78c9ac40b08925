#pragma once
// The figures of a purchase line that follow from its cells: the amount
// chain (discount, cash discount, tax, net), the landing rate with the
// footer's charges spread over every unit, the margin, and the selling
// prices set by mark-up or by discount on the MRP.

#include "purchase/purchase_document.h"

namespace purchase {

// The steps of the amount chain of a line, in their order.
enum ChainStep : int {
    csDiscount = 1,  // discount value from the discount rate
    csCashDisc = 2,  // cash discount value, on the amount after the discount
    csTaxable = 3,   // taxable = gross - discount - cash discount
    csTax = 4,       // tax value on the taxable
    csNet = 5,       // net = taxable + tax
    csLanding = 6,   // landing rate
};

// Recomputes the line of `row` from the step `from` to the landing rate.
void RunChain(PurDocument& doc, int row, int from);

// The landing rate of the line, unrounded: its net per received unit plus
// the footer's tax, add-other, less-other and discount values spread over
// every unit of the document as of the last totals run (free units count,
// wasted ones do not); 0 without units; the purchase rate when that sum is
// exactly 0.
double CalLandRate(const PurDocument& doc, int row);

// The margin of the line: the percentage of the sale rate over the landing
// rate; "0" without MRP or landing rate.
void CallMargin(PurDocument& doc, int row);

// Landing rate and margin of every line.
void CalAllLandRate(PurDocument& doc);

// The selling price of a line, the sale rate (columns 22 to 25) or the
// wholesale rate (27 to 30).
struct PriceCols {
    int method, pct, value, rate;
};
inline constexpr PriceCols kSalePrice{kSaleMethod, kSalePct, kSaleVal, kSaleRate};
inline constexpr PriceCols kWsPrice{kWsMethod, kWsPct, kWsVal, kWsRate};

// What a mark-up of the line is taken on: its purchase rate or its landing
// rate, as the window's options say.
double MarkUpBase(const PurLine& line, const PurOptions& options);

// Whether the method cell says mark-up ("MU", blanks and case aside); any
// other text is discount on MRP.
bool IsMarkUp(const QString& method);

// Value and rate from the percentage, by the price's method: mark-up on
// `base`, or discount off the line's MRP.
void PriceFromPct(PurLine& line, const PriceCols& price, double base);
// Percentage and rate from the value; a percentage that would divide by 0 is
// left (by discount on MRP it becomes "0").
void PriceFromValue(PurLine& line, const PriceCols& price, double base);

// Without a wholesale quantity of 2 or more a line has no wholesale price:
// WS %age, value and rate become "0.00" when the WS quantity is 0 or less.
void ClearWsPriceWithoutQty(PurLine& line);
// The WS rate is lowered to the sale rate when above it.
void LowerWsRateToSaleRate(PurLine& line);

}  // namespace purchase
