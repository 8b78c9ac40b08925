/*
 * Works out a line's money cells from one another, reading and writing them through the document
 * so that each step uses the stored result of the step before. The landing rate also depends on
 * the document's footer and totals, which are only read here, so they must be current before it is
 * computed. Margin and mark-up prices in turn build on the landing rate.
 */
#include "purchase/line_figures.h"

namespace purchase {

// Steps before `from` keep their cells, so starting at csCashDisc preserves a discount value
// already entered. The taxable has no cell and is recomputed on each call.
void RunChain(PurDocument& doc, int row, int from) {
    PurLine& l = doc.line(row);
    if (from <= csDiscount) l.setAmt(kDiscVal, l.num(kAmount) * l.num(kDiscRate) / 100);
    if (from <= csCashDisc)
        l.setAmt(kCashVal, (l.num(kAmount) - l.num(kDiscVal)) * l.num(kCashRate) / 100);
    const double taxable = l.num(kAmount) - l.num(kDiscVal) - l.num(kCashVal);
    if (from <= csTax) l.setAmt(kTaxVal, taxable * l.num(kTaxRate) / 100);
    if (from <= csNet) l.setAmt(kNet, taxable + l.num(kTaxVal));
    l.setAmt(kLanding, CalLandRate(doc, row));
}

// With net 1050, 10 bought and 2 free, the line gives 87.50 a unit; charges of 60 over 120
// document units add 0.50, making 88.00.
double CalLandRate(const PurDocument& doc, int row) {
    const PurFooter& f = doc.footer;
    const double charges = f.num(ffTaxVal) + f.num(ffAOVal) - f.num(ffLOVal) - f.num(ffDiscVal);
    const PurTotals& t = doc.totals;
    const double allUnits = CellNum(t.qty) + CellNum(t.freeQty) - CellNum(t.wasteQty);
    const PurLine& l = doc.line(row);
    const double units = l.num(kQty) + l.num(kFreeQty) - l.num(kWasteQty);
    if (units <= 0 || allUnits <= 0) return 0;
    const double landing = l.num(kNet) / units + charges / allUnits;
    // A fully discounted line without charges comes to 0 and falls back to its purchase rate.
    return landing == 0 ? l.num(kRate) : landing;
}

// Reads the stored landing rate, so that must be set first. Landing 80 and sale rate 100 give 25.
void CallMargin(PurDocument& doc, int row) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    const double landing = l.num(kLanding);
    if (l.num(kMRP) <= 0 || landing <= 0) {
        l.set(kMargin, QStringLiteral("0"));
        return;
    }
    const double over = l.num(kSaleRate) - landing;
    if (over != 0)
        l.setAmt(kMargin, over * 100 / landing);
    else
        l.set(kMargin, QStringLiteral("0"));
}

void CalAllLandRate(PurDocument& doc) {
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        doc.line(row).setAmt(kLanding, CalLandRate(doc, row));
        CallMargin(doc, row);
    }
}

double MarkUpBase(const PurLine& l, const PurOptions& options) {
    return options.markUpOnPurRate ? l.num(kRate) : l.num(kLanding);
}

bool IsMarkUp(const QString& method) {
    return method.trimmed().toUpper() == kMarkUp;
}

void PriceFromPct(PurLine& l, const PriceCols& price, double base) {
    const double pct = l.num(price.pct);
    if (IsMarkUp(l.cell(price.method))) {
        l.setAmt(price.value, base * pct / 100);
        // Uses the stored value, so base and value add up to the rate shown.
        l.setAmt(price.rate, base + l.num(price.value));
    } else {
        l.setAmt(price.value, l.num(kMRP) * pct / 100);
        l.setAmt(price.rate, l.num(kMRP) - l.num(price.value));
    }
}

void PriceFromValue(PurLine& l, const PriceCols& price, double base) {
    const double value = l.num(price.value);
    if (IsMarkUp(l.cell(price.method))) {
        // With a base of 0 the old percentage stays, but the rate is still written.
        if (base != 0) l.setAmt(price.pct, value * 100 / base);
        l.setAmt(price.rate, base + value);
    } else {
        const double mrp = l.num(kMRP);
        if (mrp > 0)
            l.setAmt(price.pct, value * 100 / mrp);
        else
            l.set(price.pct, QStringLiteral("0"));
        l.setAmt(price.rate, mrp - value);
    }
}

void ClearWsPriceWithoutQty(PurLine& l) {
    if (l.num(kWsQty) > 0) return;
    for (int col : {kWsPct, kWsVal, kWsRate}) l.set(col, QStringLiteral("0.00"));
}

void LowerWsRateToSaleRate(PurLine& l) {
    if (l.num(kWsRate) > l.num(kSaleRate)) l.set(kWsRate, l.cell(kSaleRate));
}

}  // namespace purchase
