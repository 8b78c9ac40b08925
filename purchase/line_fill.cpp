/*
 * Turns product, batch and rate figures into the cells of one line. The fills differ in what they
 * build on: a batch brings its own discount and tax rates, while the rate look-ups use the
 * quantity, discounts and tax already in the line, so those must be filled beforehand. The amounts
 * are worked out before anything that depends on the net. Row numbers outside the document are
 * ignored.
 */
#include "purchase/line_fill.h"

#include "purchase/line_figures.h"
#include "purchase/line_rules.h"

namespace purchase {

namespace {

// Gross amount, discount, cash discount, tax and net from the line's own
// rates, each step on the rounded cells of the steps before it.
void amountChain(PurLine& l) {
    l.setAmt(kAmount, l.num(kRate) * l.num(kQty));
    l.setAmt(kDiscVal, l.num(kAmount) * l.num(kDiscRate) / 100);
    l.setAmt(kCashVal, (l.num(kAmount) - l.num(kDiscVal)) * l.num(kCashRate) / 100);
    const double taxable = l.num(kAmount) - l.num(kDiscVal) - l.num(kCashVal);
    l.setAmt(kTaxVal, taxable * l.num(kTaxRate) / 100);
    l.setAmt(kNet, taxable + l.num(kTaxVal));
}

// Value and rate of a price from its percentage: mark-up on the landing
// rate as the line holds it, or discount off the MRP.
void priceFromBatch(PurLine& l, const PriceCols& price, bool markUp) {
    const double base = markUp ? l.num(kLanding) : l.num(kMRP);
    l.setAmt(price.value, base * l.num(price.pct) / 100);
    l.setAmt(price.rate, markUp ? base + l.num(price.value) : base - l.num(price.value));
}

QString monthOrEmpty(const QDate& date) {
    return date.isValid() ? MonthText(date) : QString();
}

}  // namespace

bool HoldsBarCodes(int codeStyle) {
    return codeStyle == 5 || codeStyle == 6 || codeStyle == 7;
}

// Writes no rates or amounts and adds no entry line; that is left to the caller.
void FillPrdDet(PurDocument& doc, int row, const ProductRow& product, double stock,
                bool keepsCode) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    if (!keepsCode) l.set(kCode, product.code);
    l.set(kPrdId, QString::number(product.prdId));
    l.set(kName, product.name);
    l.set(kUnitId, QString::number(product.unitId));
    l.set(kUnit, product.unitName);
    // Re-order 20 plus minimum 5 less stock 8 suggests 17; with stock 40 the result is -15, so 1
    // is written.
    const double suggested = product.reOrder + product.minLevel - stock;
    l.setAmt(kQty, suggested > 1 ? suggested : 1);
}

// The landing rate is not computed here: mark-up prices use whatever the line already holds.
void FillBatchDet(PurDocument& doc, int row, qint32 prdId, const BatchRow& b, double stock) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    l.setAmt(kBalStk, stock);
    l.setAmt(kQty, 1);
    l.setAmt(kRate, b.rate);
    l.setAmt(kMRP, b.mrp);
    l.setAmt(kDiscRate, b.disc1Rate);
    l.setAmt(kCashRate, b.disc2Rate);
    l.setAmt(kTaxRate, b.stRate);
    l.set(kTaxId, QString::number(b.taxType));
    // A tax type without a name leaves the old text in the cell, though the id has changed.
    if (const QString type = TaxTypeName(b.taxType); !type.isEmpty()) l.set(kTaxType, type);
    amountChain(l);
    // The first character of prdExt5 selects the method for both prices, the second is skipped,
    // and up to five more are the wholesale percentage: a leading 1 with 12.50 from the third
    // character means mark-up at 12.50.
    const bool markUp = b.prdExt5.startsWith(QLatin1Char('1'));
    l.set(kSaleMethod, markUp ? kMarkUp : kDiscOnMRP);
    l.set(kWsMethod, markUp ? kMarkUp : kDiscOnMRP);
    l.set(kWsPct, b.prdExt5.mid(2, 5));
    l.setAmt(kSalePct, b.lessRate1);
    priceFromBatch(l, kSalePrice, markUp);
    l.setAmt(kWsQty, b.qty4);
    priceFromBatch(l, kWsPrice, IsMarkUp(l.cell(kWsMethod)));
    // The batch's own sale rate replaces the one just derived from the percentage; the value cell
    // keeps the derived figure.
    l.setAmt(kSaleRate, b.exRate);
    l.set(kPackDate, monthOrEmpty(b.packDate));
    l.set(kExpDate, monthOrEmpty(b.expDate));
    l.set(kPrdId, QString::number(prdId));
    // Has to follow the wholesale pricing above, which would otherwise fill these cells again.
    if (l.num(kWsQty) <= 0)
        for (int col : {kWsPct, kWsVal, kWsRate}) l.set(col, QStringLiteral("0.00"));
    // Needs the product id set above, since that cell decides whether a new line is added.
    AppendLastRow(doc);
}

// Unlike the batch fill, mark-up here is taken on the purchase rate. Rate 100 at 10 per cent sells
// at 110; by the other method, MRP 150 at 10 per cent sells at 135.
void RateLookupFill(PurDocument& doc, int row, const RateFigures& f, const QString& method,
                    RateFillParts parts) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    if (parts.stock) l.setAmt(kBalStk, f.stock);
    l.setAmt(kRate, f.lastRate);
    l.setAmt(kMRP, f.mrp);
    amountChain(l);
    // Must follow the amount chain, because the landing rate reads the net.
    if (parts.landing) l.setAmt(kLanding, CalLandRate(doc, row));
    l.set(kSaleMethod, method);
    l.setAmt(kSalePct, f.partyPct);
    if (method == kMarkUp) {
        l.setAmt(kSaleVal, l.num(kRate) * l.num(kSalePct) / 100);
        l.setAmt(kSaleRate, l.num(kRate) + l.num(kSaleVal));
    } else {
        l.setAmt(kSaleVal, l.num(kMRP) * l.num(kSalePct) / 100);
        l.setAmt(kSaleRate, l.num(kMRP) - l.num(kSaleVal));
    }
}

void SearchRateFill(PurDocument& doc, int row, const RateFigures& f) {
    if (row < 1 || row > doc.LineCount()) return;
    PurLine& l = doc.line(row);
    l.setAmt(kRate, f.lastRate);
    l.setAmt(kMRP, f.mrp);
    amountChain(l);
    l.set(kSaleMethod, kMarkUp);
    l.setAmt(kSalePct, f.partyPct);
    l.setAmt(kSaleVal, l.num(kRate) * l.num(kSalePct) / 100);
    // Up to 15 significant digits without padding zeros, so 110.5 stays 110.5.
    l.set(kSaleRate, QString::number(l.num(kRate) + l.num(kSaleVal), 'g', 15));
}

void AppendLastRow(PurDocument& doc) {
    // Adds at most one line, and none while the last is still without a product, so repeated calls
    // are harmless. The document must already have a line.
    if (!doc.line(doc.LineCount()).cell(kPrdId).isEmpty()) doc.AddEntryLine();
}

}  // namespace purchase
