/*
 * Recalculates a bill line after one cell changes, with the cell texts as the only state: a step
 * writes its figure as text and the next step reads that text back, rounding included. Forward
 * changes run in the order quantity, rate, discount value, then tax and amount, because each step
 * reads cells written before it. Entries that work backwards from a discount value, tax value or
 * amount divide instead, and report a zero divisor to the caller.
 */
#include "sales/line_cells.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/vb_format.h"
#include "sales/line_amount.h"

namespace sales {

namespace {

QString amountText(double value) {
    return core::FmtAmt(value, 2);
}

// The rate a wholesale line falls back on when its chosen rate is not above
// 0: the first rate, then the MRP.
void fallBackRate(BillLine& line) {
    if (CellNumber(line, colRate) <= 0)
        line.set(colRate, amountText(CellNumber(line, colFirstRate)));
    if (CellNumber(line, colRate) <= 0) line.set(colRate, amountText(CellNumber(line, colMRP)));
}

// Writes the rate even when it is 0, as no fallback follows for these types; for other types the
// rate cell is left alone.
void rateOfType(BillLine& line, int rateType) {
    if (rateType == 2) line.set(colRate, amountText(CellNumber(line, colWSRate)));
    if (rateType == 3) line.set(colRate, amountText(CellNumber(line, colFirstRate)));
}

}  // namespace

double CellNumber(const BillLine& line, int col) {
    return platform::vb::Val(line.text(col));
}

void WriteLineAmount(BillLine& line, int taxSys) {
    const LineAmounts a =
        LineAmount(CellNumber(line, colRate), CellNumber(line, colQty),
                   CellNumber(line, colDiscVal), CellNumber(line, colTaxRate), taxSys);
    if (a.taxWritten) line.set(colTaxVal, amountText(a.taxVal));
    line.set(colAmount, amountText(a.amount));
}

void WriteDiscValFromRate(BillLine& line, bool plain) {
    const double value = CellNumber(line, colQty) * CellNumber(line, colRate) *
                         CellNumber(line, colDiscRate) / 100.0;
    // The plain form keeps up to 15 significant digits, so 3 x 33.35 at 5 % stays 5.0025, and the
    // line amount is then worked out from that finer figure.
    line.set(colDiscVal, plain ? PlainNumber(value) : amountText(value));
}

void AddOneScanned(BillLine& line, int rateType, int taxSys) {
    const double qty = CellNumber(line, colQty) + 1;
    line.set(colQty, PlainNumber(qty));
    if (rateType == 2 || rateType == 3) {
        rateOfType(line, rateType);
    } else if (CellNumber(line, colWSQty) > 0) {
        // The new quantity is compared, so with a wholesale quantity of 10 the scan from 9 to 10
        // moves the whole line to the wholesale rate. A line without a wholesale quantity never
        // gets here and keeps its rate.
        const bool wholesale = CellNumber(line, colWSQty) <= qty;
        line.set(colRate, amountText(CellNumber(line, wholesale ? colWSRate : colFirstRate)));
        fallBackRate(line);
    }
    WriteDiscValFromRate(line, true);
    WriteLineAmount(line, taxSys);
}

void AddOneScannedAtPos(BillLine& line, int rateType, int taxSys) {
    const double qty = CellNumber(line, colQty) + 1;
    line.set(colQty, PlainNumber(qty));
    if (rateType == 2 || rateType == 3) {
        rateOfType(line, rateType);
    } else {
        const bool wholesale = CellNumber(line, colWSQty) <= qty;
        line.set(colRate, amountText(CellNumber(line, wholesale ? colWSRate : colFirstRate)));
        fallBackRate(line);
    }
    WriteDiscValFromRate(line);
    WriteLineAmount(line, taxSys);
}

void TakeTypedQty(BillLine& line, double qty, int rateType, int taxSys) {
    line.set(colQty, PlainNumber(qty));
    if (rateType == 2 || rateType == 3) {
        rateOfType(line, rateType);
    } else {
        if (CellNumber(line, colWSQty) <= qty) {
            // Without a wholesale rate the cell keeps the rate it had, and the fallback below
            // replaces that only when it is not above 0.
            if (CellNumber(line, colWSRate) > 0)
                line.set(colRate, amountText(CellNumber(line, colWSRate)));
        } else {
            line.set(colRate, amountText(CellNumber(line, colFirstRate)));
        }
        fallBackRate(line);
    }
    WriteDiscValFromRate(line);
    WriteLineAmount(line, taxSys);
}

void TakeTypedRate(BillLine& line, double rate, int rateType, int taxSys) {
    if (rateType == 2 || rateType == 3)
        rateOfType(line, rateType);
    else
        line.set(colRate, amountText(rate));
    WriteDiscValFromRate(line);
    WriteLineAmount(line, taxSys);
}

void TakeDiscRate(BillLine& line, double discRate, int taxSys) {
    line.set(colDiscRate, amountText(discRate));
    WriteDiscValFromRate(line);
    WriteLineAmount(line, taxSys);
}

Divided TakeDiscVal(BillLine& line, double discVal, int taxSys) {
    line.set(colDiscVal, amountText(discVal));
    const double gross = CellNumber(line, colQty) * CellNumber(line, colRate);
    Divided d;
    if (gross == 0)
        d.byZero = true;
    else
        line.set(colDiscRate, amountText(discVal * 100.0 / gross));
    // The amount comes from the typed discount value, not from the rounded percentage: 10 off 300
    // shows 3.33 %, which would give back only 9.99.
    WriteLineAmount(line, taxSys);
    return d;
}

void TakeTaxRate(BillLine& line, double taxRate, int taxSys) {
    line.set(colTaxRate, amountText(taxRate));
    WriteLineAmount(line, taxSys);
}

Divided TakeTaxVal(BillLine& line, double taxVal) {
    const double net =
        CellNumber(line, colQty) * CellNumber(line, colRate) - CellNumber(line, colDiscVal);
    Divided d;
    if (net == 0)
        d.byZero = true;
    else
        line.set(colTaxRate, amountText(taxVal * 100.0 / net));
    // WriteLineAmount is not used here, since it would work the tax out again from the rounded
    // rate. Net plus tax does not suit tax system 3, where TypedOnCell refuses a typed tax value.
    line.set(colAmount, amountText(net + taxVal));
    return d;
}

Divided TakeAmount(BillLine& line, double amount) {
    const double qty = CellNumber(line, colQty);
    Divided d;
    if (qty == 0)
        d.byZero = true;
    else
        line.set(colRate, amountText(amount / qty));
    // The amount stays as given and is not rebuilt from the rate: 100 for 3 pieces gives a rate of
    // 33.33, and 3 x 33.33 is only 99.99. The discount is cleared because the new rate already
    // accounts for the whole amount.
    line.set(colAmount, PlainNumber(amount));
    line.set(colDiscRate, QStringLiteral("0"));
    line.set(colDiscVal, QStringLiteral("0"));
    return d;
}

bool LineFiguresFit(const BillLine& line) {
    for (int col : {colPack, colQty, colFreeQty, colMRP, colRate, colDiscRate, colDiscVal,
                    colTaxRate, colTaxVal, colAmount}) {
        // Read as typed, so that a cell that came out as "inf" or "nan"
        // counts as the figure it is, not as the 0 Val makes of it.
        const core::TypedNumber cell = core::ReadTypedNumber(line.text(col));
        if (!cell.taken()) return false;
    }
    // Two figures that each fit can still have a product that does not.
    return core::FigureFits(CellNumber(line, colQty) * CellNumber(line, colRate));
}

bool LinesTotalFits(const QList<BillLine>& lines) {
    double total = 0;
    for (const BillLine& line : lines) total += CellNumber(line, colAmount);
    return core::FigureFits(total);
}

}  // namespace sales
