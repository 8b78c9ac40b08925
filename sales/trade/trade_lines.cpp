/*
 * Works out one grid line when a figure is typed or a product is filled in. CommitTyped turns the
 * column into a figure, reads the text and hands the number to that figure's commit function,
 * which sets the amount or a rate and then runs the rest of the chain: discount value, tax value,
 * line total. The cells are the shared state: each step reads the rounded text the step before it
 * wrote, so the order of the steps matters. A result that grows too large puts the saved line
 * back. TradeFiguresTaken repeats the size checks over the whole document.
 */
#include "sales/trade/trade_lines.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"

namespace sales::trade {

namespace {

QString amt(double value) {
    return core::FmtAmt(value, 0);
}

bool isChallan(const TradeDocument& doc) {
    return doc.kind() == TradeKind::Challan;
}

// Kinds without tax in the line total skip the tax steps and refuse typed tax figures, and they
// take a negative discount.
bool hasLineTax(const TradeDocument& doc) {
    return doc.profile().taxInTotal;
}

void discValFromRate(TradeDocument& doc, int row) {
    doc.setCell(row, fDiscVal, amt(doc.num(row, fAmount) * doc.num(row, fDiscRate) / 100));
}

void taxValFromRate(TradeDocument& doc, int row) {
    // Without line tax the tax cells are left as they are, and lineTotal does not read them.
    if (!hasLineTax(doc)) return;
    const double base = doc.num(row, fAmount) - doc.num(row, fDiscVal);
    doc.setCell(row, fTaxVal, amt(base * doc.num(row, fTaxRate) / 100));
}

void lineTotal(TradeDocument& doc, int row) {
    double total = doc.num(row, fAmount) - doc.num(row, fDiscVal);
    if (hasLineTax(doc)) total += doc.num(row, fTaxVal);
    doc.setCell(row, fTotal, amt(total));
}

// Discount value, tax value and line total, each from the cells as the
// step before left them.
void chainFromDiscount(TradeDocument& doc, int row) {
    discValFromRate(doc, row);
    taxValFromRate(doc, row);
    lineTotal(doc, row);
}

// Starts after the discount, so a typed discount value is kept instead of being worked out again
// from its rounded percentage.
void chainFromTax(TradeDocument& doc, int row) {
    taxValFromRate(doc, row);
    lineTotal(doc, row);
}

void writeRate(TradeDocument& doc, int row, double rate, int rateDecimals) {
    doc.setCell(row, fRate, isChallan(doc) ? RateText(rate, rateDecimals) : amt(rate));
}

bool commitQty(TradeDocument& doc, int row, double x) {
    // A refusal comes before the first write here and in the other commit functions, since
    // CommitTyped returns on it without restoring the line.
    if (x <= 0) return false;
    // The quantity cell still holds the old figure, so x is used. Quantity 3 at rate 100 with 10 %
    // discount and 5 % tax gives amount 300, discount 30, tax 13.50 and total 283.50.
    doc.setCell(row, fAmount, amt(x * doc.num(row, fRate)));
    chainFromDiscount(doc, row);
    return true;
}

bool commitRate(TradeDocument& doc, int row, double x, int rateDecimals) {
    // A challan may carry a rate of 0, and so an amount of 0; the other kinds need a rate above 0.
    if (x <= 0 && !isChallan(doc)) return false;
    writeRate(doc, row, x, rateDecimals);
    doc.setCell(row, fAmount, amt(x * doc.num(row, fQty)));
    chainFromDiscount(doc, row);
    return true;
}

// The rate follows the amount; with no quantity it stays as it was.
bool commitAmount(TradeDocument& doc, int row, double x, int rateDecimals) {
    if (x <= 0 && !isChallan(doc)) return false;
    const double qty = doc.num(row, fQty);
    // The amount is not worked out again from the rounded rate: 100 typed for quantity 3 gives the
    // rate 33.33 at two decimals, and the amount stays 100, not 99.99.
    if (qty != 0) writeRate(doc, row, x / qty, rateDecimals);
    doc.setCell(row, fAmount, amt(x));
    chainFromDiscount(doc, row);
    return true;
}

bool commitDiscRate(TradeDocument& doc, int row, double x) {
    if (x < 0 && hasLineTax(doc)) return false;
    doc.setCell(row, fDiscRate, amt(x));
    chainFromDiscount(doc, row);
    return true;
}

// The percentage follows the value; on an amount of 0 it stays as it was.
bool commitDiscVal(TradeDocument& doc, int row, double x) {
    if (x < 0 && hasLineTax(doc)) return false;
    doc.setCell(row, fDiscVal, amt(x));
    const double amount = doc.num(row, fAmount);
    // 10 on an amount of 300 shows 3.33 %. Running the chain from the discount would turn the
    // typed 10 into 9.99, so only the tax and total follow.
    if (amount != 0) doc.setCell(row, fDiscRate, amt(x * 100 / amount));
    chainFromTax(doc, row);
    return true;
}

bool commitTaxRate(TradeDocument& doc, int row, double x) {
    if (x < 0) return false;
    doc.setCell(row, fTaxRate, amt(x));
    chainFromTax(doc, row);
    return true;
}

bool commitTaxVal(TradeDocument& doc, int row, double x) {
    if (x < 0) return false;
    doc.setCell(row, fTaxVal, amt(x));
    // The tax percentage is taken on the amount after discount: 13.50 on 300 less 30 gives 5 %. On
    // a base of 0 the percentage stays, which avoids a division by zero.
    const double base = doc.num(row, fAmount) - doc.num(row, fDiscVal);
    if (base != 0) doc.setCell(row, fTaxRate, amt(x * 100 / base));
    lineTotal(doc, row);
    return true;
}

bool commitFigure(TradeDocument& doc, int row, Fig fig, double x, int rateDecimals) {
    switch (fig) {
        case fQty:
            return commitQty(doc, row, x);
        case fRate:
            return commitRate(doc, row, x, rateDecimals);
        case fAmount:
            return commitAmount(doc, row, x, rateDecimals);
        case fDiscRate:
            return commitDiscRate(doc, row, x);
        case fDiscVal:
            return commitDiscVal(doc, row, x);
        case fTaxRate:
            return hasLineTax(doc) && commitTaxRate(doc, row, x);
        case fTaxVal:
            return hasLineTax(doc) && commitTaxVal(doc, row, x);
        default:
            // Figures without a rule of their own change nothing else in the line; CommitTyped
            // still writes their cell.
            return true;
    }
}

// Gives kFigCount for a column without a figure, such as the serial column. Figures the grid lacks
// are stored as -1, so the column passed must be 0 or more.
Fig figOfColumn(const TradeDocument& doc, int col) {
    for (int f = 0; f < kFigCount; ++f)
        if (doc.profile().col[f] == col) return static_cast<Fig>(f);
    return kFigCount;
}

// The cell as the editor stores a taken value.
QString storedText(const TradeDocument& doc, Fig fig, double x, int rateDecimals) {
    if (fig == fQty) return QString::number(x, 'g', 15);
    if (fig == fRate && isChallan(doc)) return RateText(x, rateDecimals);
    return amt(x);
}

// The figures a line shows, as the save reads them.
constexpr Fig kLineFigures[] = {fStock,   fQty,     fRate,   fAmount, fDiscRate,
                                fDiscVal, fTaxRate, fTaxVal, fTotal,  fMrp};

bool lineFiguresFit(const TradeDocument& doc, int row) {
    for (Fig fig : kLineFigures) {
        // A figure without a column in this kind's grid has no cell to check.
        if (doc.profile().col[fig] < 0) continue;
        const core::TypedNumber read = core::ReadTypedNumber(doc.cell(row, fig));
        if (!read.taken()) return false;
    }
    // Checked apart from the amount cell, because a typed amount need not equal the quantity times
    // the rounded rate.
    return core::FigureFits(doc.num(row, fQty) * doc.num(row, fRate));
}

// The sums of the lines' amounts and totals (a grid may show either).
bool linesTotalFits(const TradeDocument& doc) {
    double amounts = 0;
    double totals = 0;
    // Rows count from 1 here, while doc.lines counts from 0.
    for (int row = 1; row <= doc.rowCount(); ++row) {
        amounts += doc.num(row, fAmount);
        totals += doc.num(row, fTotal);
    }
    return core::FigureFits(amounts) && core::FigureFits(totals);
}

}  // namespace

QString RateText(double rate, int rateDecimals) {
    return core::FmtAmt(rate, rateDecimals >= 1 && rateDecimals <= 9 ? rateDecimals : 0);
}

bool CommitTyped(TradeDocument& doc, int row, int col, const QString& typed, int rateDecimals) {
    const Fig fig = figOfColumn(doc, col);
    // The serial column takes nothing, and a code is kept as text, so both leave before the number
    // is read.
    if (fig == kFigCount || fig == fCode) {
        if (fig == fCode) doc.setCellAt(row, col, typed);
        return true;
    }
    const core::Sign sign =
        doc.profile().signedOpening ? core::Sign::Any : core::Sign::NotBelowZero;
    double x = 0;
    if (!core::TakeTypedNumber(typed, &x, sign)) return false;
    // The line works from the figure as its cell shows it, so that the
    // amount is the quantity times the rate on the screen.
    const QString shown = storedText(doc, fig, x, rateDecimals);
    // A rate typed as 33.337 is shown as 33.34, so quantity 3 gives 100.02 and not 100.01.
    x = core::ReadTypedNumber(shown).value;
    // Copied before the commit, which may change several cells of the line.
    const TradeLine before = doc.lines[row - 1];
    if (!commitFigure(doc, row, fig, x, rateDecimals)) return false;
    doc.setCellAt(row, col, shown);
    // The check can only follow the commit, since an ordinary typed figure may still push the
    // amount, the line total or the document's sums past the limit. The copy then undoes every
    // cell at once.
    if (lineFiguresFit(doc, row) && linesTotalFits(doc)) return true;
    doc.lines[row - 1] = before;
    core::TellFigureTooLarge();
    return false;
}

bool TradeFiguresTaken(const TradeDocument& doc, int* row) {
    // Stays 0 when the sums or the footer are refused, as no single line is then to blame.
    if (row) *row = 0;
    for (int r = 1; r <= doc.rowCount(); ++r) {
        if (lineFiguresFit(doc, r)) continue;
        if (row) *row = r;
        core::TellFigureTooLarge();
        return false;
    }
    if (!linesTotalFits(doc)) {
        core::TellFigureTooLarge();
        return false;
    }
    return doc.footer.typedFiguresTaken(doc.totals.grossValue);
}

void FillProduct(TradeDocument& doc, int row, const ProductFacts& p, FillBy by, int rateDecimals) {
    const TradeProfile& profile = doc.profile();
    doc.setCell(row, fPrdId, QString::number(p.prdId));
    doc.setCell(row, fCode, p.code);
    doc.setCell(row, fName, p.name);
    doc.setCell(row, fUnitId, QString::number(p.unitId));
    doc.setCell(row, fUnit, p.unitName);
    doc.setCell(row, fStock, amt(p.stock));
    // The quantity and rate must be in their cells before the amount below is worked out from
    // them.
    doc.setCell(row, fQty, QString::fromLatin1(profile.codeQty));
    if (isChallan(doc) && p.fromQuotation && by == FillBy::Name)
        doc.setCell(row, fRate, QString::number(p.rate));
    else
        writeRate(doc, row, p.rate, rateDecimals);
    // Other fills leave the discount and tax rates of the row as they stand, and the chain at the
    // end applies them to the new amount.
    if (p.fromQuotation) {
        doc.setCell(row, fDiscRate, amt(p.discRate));
        doc.setCell(row, fTaxRate, amt(p.taxRate));
        doc.setCell(row, fTaxTypeId, QString::number(p.taxTypeId));
        doc.setCell(row, fTaxName, p.taxName);
    }
    // The discount rate must be cleared before the chain runs, or a percentage left in the row
    // would be taken off the new product's amount.
    if (doc.kind() == TradeKind::Quotation && by == FillBy::Name) {
        doc.setCell(row, fDiscRate, amt(0));
        doc.setCell(row, fDiscVal, amt(0));
    }
    doc.setCell(row, fAmount, amt(doc.num(row, fQty) * doc.num(row, fRate)));
    chainFromDiscount(doc, row);
}

void ClearProduct(TradeDocument& doc, int row) {
    doc.setCell(row, fCode, QString());
    doc.setCell(row, fName, QString());
    doc.setCell(row, fPrdId, QString());
    // The last row stays for entry, with its other cells unchanged.
    if (!doc.isLastRow(row)) doc.removeRow(row);
}

}  // namespace sales::trade
