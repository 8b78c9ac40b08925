/*
 * An edit enters through CommitNumber, which writes the typed cell, derives its partner (value
 * from percentage or the reverse) and lets ComputeLine redo only the figures that depend on it.
 * The cells are the only state: each figure is stored as text and read back by the next step, so
 * rounding carries forward. The sale rate is a separate chain, fed by the purchase rate or the
 * MRP, and does not enter the line amount.
 */
#include "purchase/documents/po_lines.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/vb_format.h"

namespace purchase::documents::po {

double PoLine::num(int col) const {
    return platform::vb::Val(cells[col]);
}

void PoLine::setMoney(int col, double value) {
    cells[col] = core::FmtAmt(value, 2);
}

// The serial, code and name lie before the first column checked, and the four skipped columns hold
// text; the hidden id and stock columns are checked too.
bool PoLineFiguresFit(const PoLine& l) {
    for (int col = cBalStk; col < kPoCols; ++col) {
        if (col == cUnit || col == cTaxType || col == cRateType || col == cRemark) continue;
        if (!core::ReadTypedNumber(l.cells[col]).taken()) return false;
    }
    return true;
}

// Any other text, an empty cell included, counts as down from the MRP.
bool PoLine::markUp() const {
    return cells[cRateType].trimmed().toUpper() == kMarkUp;
}

double PercentOf(double value, double base) {
    return base > 0 || base < 0 ? value * 100 / base : 0;
}

// The steps run in enum order, each reading what the one before wrote, so the order of LineStep
// matters. Amount 1000 with 10% discount, 2% cash discount and 5% tax gives 100, then 18 (2% of
// 900), taxable 882, tax 44.10 and line amount 926.10.
void ComputeLine(PoLine& l, LineStep from) {
    if (from <= LineStep::DiscVal) l.setMoney(cDiscVal, l.num(cAmount) * l.num(cDiscRate) / 100);
    if (from <= LineStep::CashDiscVal)
        l.setMoney(cCashDiscVal, (l.num(cAmount) - l.num(cDiscVal)) * l.num(cCashDiscRate) / 100);
    const double taxable = l.num(cAmount) - l.num(cDiscVal) - l.num(cCashDiscVal);
    if (from <= LineStep::TaxVal) l.setMoney(cTaxVal, taxable * l.num(cTaxRate) / 100);
    l.setMoney(cLineAmt, taxable + l.num(cTaxVal));
}

// With "MU", rate 80 and 25% give 20 and a sale rate of 100; otherwise MRP 120 and 10% give 12 and
// 108.
void ApplySaleRate(PoLine& l) {
    const double percent = l.num(cMarkRate);
    if (l.markUp()) {
        l.setMoney(cMarkVal, l.num(cRate) * percent / 100);
        l.setMoney(cSalesRate, l.num(cRate) + l.num(cMarkVal));
    } else {
        l.setMoney(cMarkVal, l.num(cMRP) * percent / 100);
        l.setMoney(cSalesRate, l.num(cMRP) - l.num(cMarkVal));
    }
}

// The typed value is kept and the sale rate is built from it, not from the rounded percentage: 100
// on a base of 300 shows 33.33%, which would give back 99.99.
void ApplyMarkValue(PoLine& l, double value) {
    l.setMoney(cMarkVal, value);
    const double base = l.markUp() ? l.num(cRate) : l.num(cMRP);
    l.setMoney(cMarkRate, base > 0 ? value * 100 / base : 0);
    l.setMoney(cSalesRate, l.markUp() ? base + value : base - value);
}

namespace {

double taxable(const PoLine& l) {
    return l.num(cAmount) - l.num(cDiscVal) - l.num(cCashDiscVal);
}

}  // namespace

// A typed value must survive its own commit, so the recomputation starts after the step that would
// derive it again from the rounded percentage.
bool CommitNumber(PoLine& l, int col, double v) {
    switch (col) {
        case cQty:
            if (v <= 0) return false;
            l.cells[cQty] = QString::number(v, 'g', 15);
            l.setMoney(cAmount, v * l.num(cRate));
            ComputeLine(l, LineStep::DiscVal);
            return true;
        case cRate:
            if (v <= 0) return false;
            l.setMoney(cRate, v);
            l.setMoney(cAmount, v * l.num(cQty));
            ApplySaleRate(l);
            ComputeLine(l, LineStep::DiscVal);
            return true;
        case cMRP:
            l.setMoney(cMRP, v);
            ApplySaleRate(l);
            return true;
        case cDiscRate:
            l.setMoney(cDiscRate, v);
            l.setMoney(cDiscVal, v * l.num(cAmount) / 100);
            ComputeLine(l, LineStep::CashDiscVal);
            return true;
        case cDiscVal:
            l.setMoney(cDiscVal, v);
            l.setMoney(cDiscRate, PercentOf(v, l.num(cAmount)));
            ComputeLine(l, LineStep::CashDiscVal);
            return true;
        case cCashDiscRate:
            l.setMoney(cCashDiscRate, v);
            l.setMoney(cCashDiscVal, (l.num(cAmount) - l.num(cDiscVal)) * v / 100);
            ComputeLine(l, LineStep::Taxable);
            return true;
        case cCashDiscVal:
            l.setMoney(cCashDiscVal, v);
            l.setMoney(cCashDiscRate, PercentOf(v, l.num(cAmount) - l.num(cDiscVal)));
            ComputeLine(l, LineStep::Taxable);
            return true;
        case cTaxRate:
            l.setMoney(cTaxRate, v);
            l.setMoney(cTaxVal, taxable(l) * v / 100);
            ComputeLine(l, LineStep::LineAmount);
            return true;
        case cTaxVal:
            l.setMoney(cTaxVal, v);
            l.setMoney(cTaxRate, PercentOf(v, taxable(l)));
            ComputeLine(l, LineStep::LineAmount);
            return true;
        case cMarkRate:
            l.setMoney(cMarkRate, v);
            ApplySaleRate(l);
            return true;
        case cMarkVal:
            ApplyMarkValue(l, v);
            return true;
        // Only the cell changes here; a typed sale rate stands until the purchase rate, the MRP or
        // the mark-up figures are committed again.
        case cFrQty:
        case cSalesRate:
            l.setMoney(col, v);
            return true;
        default:
            return true;
    }
}

// Stock 3, minimum 10 and re-order 20 propose 27; stock 40 would give -10 and so proposes 1.
double SuggestedQty(double stock, double minLevel, double reOrder) {
    const double qty = reOrder + minLevel - stock;
    return qty > 1 ? qty : 1;
}

// The shortage goes negative when stock exceeds the minimum. The amount is left alone and follows
// when a rate or quantity is committed.
void PutStockLevels(PoLine& l, double stock, double minLevel, double reOrder) {
    l.cells[cStock] = QString::number(stock, 'g', 15);
    l.cells[cMinLevel] = QString::number(minLevel, 'g', 15);
    l.cells[cShort] = QString::number(minLevel - stock, 'g', 15);
    l.cells[cReOrd] = QString::number(reOrder, 'g', 15);
    l.cells[cQty] = QString::number(SuggestedQty(stock, minLevel, reOrder), 'g', 15);
}

}  // namespace purchase::documents::po
