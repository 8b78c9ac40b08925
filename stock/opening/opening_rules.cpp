/*
 * Works out what one entry in an opening stock line changes on that line. ValOpStkFigure reads the
 * typed text, RunRule hands the number to its column's rule, and the rule writes the cell and
 * those that follow from it. The totals are then redone, and the line is put back from a copy when
 * a result is too large. Sale and wholesale share Forward (from the percentage) and Backward (from
 * the amount per unit). Months, methods and tax types are written by their own functions, outside
 * that path.
 */
#include "stock/opening/opening_rules.h"

#include "core/month_cells.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"

namespace stock::opening {

namespace {

using platform::MsgBox;

const QString kValidation = QStringLiteral("Validation Message");

// The four cells of one side of the rate derivation.
struct RateSide {
    // Column numbers, not amounts, so that Forward and Backward serve both sides with the same
    // code.
    int method, pct, value, rate;
};
constexpr RateSide kSale{kSaleMethod, kSalePct, kSaleValue, kSaleRate};
constexpr RateSide kWholesale{kWSMethod, kWSPct, kWSValue, kWSRate};

bool IsMarkUp(const OpStkLine& l, const RateSide& side) {
    // Blanks and case do not matter, and an empty method counts as a discount off the MRP.
    return l.cell(side.method).trimmed().toUpper() == QLatin1String("MU");
}

// From the percentage: the amount per unit and the rate.
void Forward(OpStkLine& l, const RateSide& side) {
    // With a rate of 100, a mark-up of 25 gives a value of 25 and a rate of 125; with an MRP of
    // 200, a discount of 10 gives 20 and 180. The value is read back from its cell, so the side's
    // rate agrees with the amount the line holds.
    const double pct = l.num(side.pct);
    if (IsMarkUp(l, side)) {
        const double value = l.num(kRate) * pct / 100;
        l.setAmt(side.value, value);
        l.setAmt(side.rate, l.num(kRate) + l.num(side.value));
    } else {
        const double value = l.num(kMRP) * pct / 100;
        l.setAmt(side.value, value);
        l.setAmt(side.rate, l.num(kMRP) - l.num(side.value));
    }
}

// From the amount per unit: the percentage and the rate.
void Backward(OpStkLine& l, const RateSide& side) {
    const double value = l.num(side.value);
    if (IsMarkUp(l, side)) {
        // With a purchase rate of 0 the percentage cannot be worked out and keeps its old figure.
        // With a rate of 80, a value of 20 gives 25 percent and a side rate of 100.
        if (l.num(kRate) != 0) l.setAmt(side.pct, value * 100 / l.num(kRate));
        l.setAmt(side.rate, l.num(kRate) + value);
    } else {
        // An MRP of 200 and a value of 30 give 15 percent and a rate of 170; without an MRP the
        // percentage becomes 0 instead of dividing by zero.
        l.setAmt(side.pct, l.num(kMRP) > 0 ? value * 100 / l.num(kMRP) : 0);
        l.setAmt(side.rate, l.num(kMRP) - value);
    }
}

// The wholesale rate never stands above the sale rate.
void CapWholesale(OpStkLine& l) {
    if (l.num(kSaleRate) < l.num(kWSRate)) l.set(kWSRate, l.cell(kSaleRate));
}

// The line's worth before tax, read from the cells, so a rule has to write its new quantity or
// rate before calling this.
double Base(const OpStkLine& l) {
    return l.num(kQty) * l.num(kRate);
}

bool Qty(OpStkLine& l, double v) {
    if (v == 0) return false;
    l.set(kQty, PlainNum(v));
    if (Base(l) > 0) l.setAmt(kTaxAmt, Base(l) * l.num(kTaxRate) / 100);
    l.setAmt(kAmount, v * l.num(kRate));
    return true;
}

bool Rate(OpStkLine& l, double v) {
    // The rate goes in first because Base and both Forward calls read it from the cell. A quantity
    // of 10, a rate of 50 and 5 percent tax give 25 of tax and an amount of 525.
    l.setAmt(kRate, v);
    if (Base(l) > 0) l.setAmt(kTaxAmt, Base(l) * l.num(kTaxRate) / 100);
    l.setAmt(kAmount, Base(l) + l.num(kTaxAmt));
    Forward(l, kWholesale);
    Forward(l, kSale);
    return true;
}

bool TaxRate(OpStkLine& l, double v) {
    if (v <= 0) return false;
    l.setAmt(kTaxRate, v);
    l.setAmt(kTaxAmt, Base(l) * v / 100);
    l.setAmt(kAmount, Base(l) + l.num(kTaxAmt));
    return true;
}

bool TaxAmt(OpStkLine& l, double v) {
    if (v <= 0) return false;
    l.setAmt(kTaxAmt, v);
    // The tax rate is worked back from the amount: 25 on a base of 500 gives 5 percent. On a base
    // of 0 the old tax rate stays.
    if (Base(l) != 0) l.setAmt(kTaxRate, v * 100 / Base(l));
    l.setAmt(kAmount, Base(l) + v);
    return true;
}

// Read-only in the grid; kept for a caller that types an amount.
bool Amount(OpStkLine& l, double v) {
    l.setAmt(kAmount, v);
    if (l.num(kQty) != 0) l.setAmt(kRate, v / l.num(kQty));
    return true;
}

bool Mrp(OpStkLine& l, double v) {
    // An MRP of 0 leaves the cell's earlier figure, yet both sides are still worked out again from
    // their percentages.
    if (v > 0) l.setAmt(kMRP, v);
    Forward(l, kWholesale);
    Forward(l, kSale);
    return true;
}

bool SidePct(OpStkLine& l, const RateSide& side, double v) {
    if (v < 0) return false;
    l.setAmt(side.pct, v);
    Forward(l, side);
    // A new sale rate can fall below the wholesale rate, so the cap runs once Forward has written
    // it.
    if (side.rate == kSaleRate) CapWholesale(l);
    return true;
}

bool SideValue(OpStkLine& l, const RateSide& side, double v) {
    if (v < 0) return false;
    l.setAmt(side.value, v);
    Backward(l, side);
    if (side.rate == kSaleRate) CapWholesale(l);
    return true;
}

bool SaleRate(OpStkLine& l, double v) {
    if (v < 0) return false;
    // The rate and the MRP are both allowed as limits themselves. The sale percentage and value
    // keep their figures when the rate is typed directly.
    if (l.num(kRate) > v) {
        MsgBox(QStringLiteral("Sale Rate should not be less than Rate"), platform::vbInformation,
               kValidation);
        return false;
    }
    if (l.num(kMRP) < v) {
        MsgBox(QStringLiteral("Sale Rate should not be more than MRP"), platform::vbInformation,
               kValidation);
        return false;
    }
    l.setAmt(kSaleRate, v);
    CapWholesale(l);
    return true;
}

bool WSQty(OpStkLine& l, double v) {
    l.setAmt(kWSQty, v);
    l.setAmt(kAmount, Base(l));
    return true;
}

bool WSRate(OpStkLine& l, double v) {
    if (l.num(kRate) > v) {
        MsgBox(QStringLiteral("WS Rate should not be less than Rate"), platform::vbInformation,
               kValidation);
        return false;
    }
    if (l.num(kMRP) < v) {
        MsgBox(QStringLiteral("WS Rate should not be more than MRP"), platform::vbInformation,
               kValidation);
        return false;
    }
    // The sale rate is a further upper limit, so it has to be in place before a wholesale rate is
    // typed.
    if (l.num(kSaleRate) < v) {
        MsgBox(QStringLiteral("Your WS selling rate is more than selling rate, please enter less "
                              "than or equal to selling rate."),
               platform::vbInformation, QStringLiteral("Control message"));
        return false;
    }
    l.setAmt(kWSRate, v);
    return true;
}

// Whether a figure worked out is one a document may keep.
bool FiguresFit(const QString& cell) {
    return core::ReadTypedNumber(cell).taken();
}

bool FiguresFit(const OpStkLine& l) {
    // Checks the whole line, since a rule also writes cells other than the typed one.
    for (int col = 0; col < kColCount; ++col)
        if (IsFigureColumn(col) && !FiguresFit(l.cell(col))) return false;
    return true;
}

// A rule that answers false has written nothing, so the caller can stop without restoring the
// line.
bool RunRule(OpStkLine& l, int col, double v) {
    switch (col) {
        case kQty:
            return Qty(l, v);
        case kRate:
            return Rate(l, v);
        case kTaxRate:
            return TaxRate(l, v);
        case kTaxAmt:
            return TaxAmt(l, v);
        case kAmount:
            return Amount(l, v);
        case kMRP:
            return Mrp(l, v);
        case kSalePct:
            return SidePct(l, kSale, v);
        case kSaleValue:
            return SideValue(l, kSale, v);
        case kSaleRate:
            return SaleRate(l, v);
        case kWSQty:
            return WSQty(l, v);
        case kWSPct:
            return SidePct(l, kWholesale, v);
        case kWSValue:
            return SideValue(l, kWholesale, v);
        case kWSRate:
            return WSRate(l, v);
        default:
            return true;
    }
}

}  // namespace

// Has to list the same columns as the cases of RunRule: a column missing here never reaches its
// rule, nor the size check.
bool IsFigureColumn(int col) {
    switch (col) {
        case kQty:
        case kRate:
        case kTaxRate:
        case kTaxAmt:
        case kAmount:
        case kMRP:
        case kSalePct:
        case kSaleValue:
        case kSaleRate:
        case kWSQty:
        case kWSPct:
        case kWSValue:
        case kWSRate:
            return true;
        default:
            return false;
    }
}

bool ValOpStkFigure(OpStkDocument& doc, int row, int col, const QString& typed) {
    if (!doc.IsRow(row) || !IsFigureColumn(col)) return true;
    double figure = 0;
    if (!core::TakeTypedFigure(typed, core::FigureRule::NotNegative, &figure)) return false;
    const OpStkLine before = doc.line(row);
    // Worked on as its cell shows it, so that the line keeps what it shows.
    if (!RunRule(doc.line(row), col, CellNum(Amt(figure)))) return false;
    // The totals are checked along with the line, so they are worked out first, and once more
    // after the line is put back.
    CalcOpStkTot(doc);
    if (FiguresFit(doc.line(row)) && FiguresFit(doc.totQty) && FiguresFit(doc.totAmt)) return true;
    doc.line(row) = before;
    CalcOpStkTot(doc);
    core::TellFigureTooLarge();
    return false;
}

bool ChkOpStkMonth(OpStkDocument& doc, int row, int col, const QDate& date) {
    if (!doc.IsRow(row) || !date.isValid()) return false;
    OpStkLine& l = doc.line(row);
    // The check needs both months, so while the other cell is empty the picked one passes. A
    // column other than kPackDate is treated as the expiry month.
    const bool refused =
        col == kPackDate
            ? !l.cell(kExpDate).isEmpty() && date > core::MonthOfCell(l.cell(kExpDate))
            : !l.cell(kPackDate).isEmpty() && core::MonthOfCell(l.cell(kPackDate)) > date;
    if (refused) {
        MsgBox(QStringLiteral("Expiry Date should not be less than Pack Date"), 80, kValidation);
        return false;
    }
    l.set(col, core::MonthText(date));
    return true;
}

void RateMethodChosen(OpStkDocument& doc, int row, int col, const QString& method) {
    if (!doc.IsRow(row)) return;
    OpStkLine& l = doc.line(row);
    QString text = method;
    l.set(col, text.remove(QLatin1Char('\'')));
    Forward(l, col == kWSMethod ? kWholesale : kSale);
}

void TaxTypeChosen(OpStkDocument& doc, int row, const QString& text, int taxId) {
    if (!doc.IsRow(row)) return;
    OpStkLine& l = doc.line(row);
    l.set(kTaxType, text);
    if (!text.isEmpty()) l.set(kTaxId, QString::number(taxId));
}

}  // namespace stock::opening
