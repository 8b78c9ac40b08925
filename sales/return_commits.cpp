/*
 * Decides, column by column, what a typed figure does to a return line. CheckTypedCell judges the
 * value without changing the line, RateBelowLandingQuestion only words a question for the caller
 * to ask, and TakeTypedCell writes the value and leaves the dependent cells to the shared Take
 * functions. Taking repeats none of the checks, so they must come first. The three switches name
 * the same eight columns; a new column has to be added to each.
 */
#include "sales/return_commits.h"

#include "core/formatting.h"
#include "sales/line_cells.h"
#include "sales/return_lines.h"

namespace sales::returns {

namespace {

// A return line is always at the retail rate.
constexpr int kRetailRate = 1;

Refusal silently() {
    return {true, {}, {}};
}

Refusal noTaxType() {
    return {true, QStringLiteral("Please select the tax type."),
            QStringLiteral("Validation message")};
}

bool hasTaxType(const BillLine& line) {
    return CellNumber(line, colTaxType) > 0;
}

QString mrpWarning(const BillLine& line, int rfsCol, bool mrpShown) {
    // Equal figures pass: with an MRP of 100 a rate of 105 warns and a rate of 100 does not.
    if (!mrpShown || CellNumber(line, colRate) <= CellNumber(line, colMRP)) return {};
    if (rfsCol == rcMRP) return QStringLiteral("The MRP is less than selling rate!");
    if (rfsCol == rcRate) return QStringLiteral("The selling rate is more than MRP...!");
    return {};
}

}  // namespace

bool HasCommitStep(int rfsCol) {
    switch (rfsCol) {
        case rcQty:
        case rcMRP:
        case rcRate:
        case rcDiscRate:
        case rcDiscVal:
        case rcTaxRate:
        case rcTaxVal:
        case rcAmount:
            return true;
        default:
            return false;
    }
}

Refusal CheckTypedCell(int rfsCol, const BillLine& line, double typed, bool typedEmpty) {
    switch (rfsCol) {
        case rcQty:
        case rcRate:
        case rcAmount:
            // Zero is refused along with negative figures, without a message.
            return typed <= 0 ? silently() : Refusal{};
        case rcMRP:
            if (typed > 0) return {};
            return {true, QStringLiteral("MRP should not be zero"),
                    QStringLiteral("Control message")};
        case rcDiscRate:
        case rcDiscVal:
            // Zero is allowed here, so a discount can be taken off again.
            return typed < 0 ? silently() : Refusal{};
        case rcTaxRate:
            return hasTaxType(line) ? Refusal{} : noTaxType();
        case rcTaxVal:
            if (!hasTaxType(line)) return noTaxType();
            // An emptied box is refused but a typed 0 is taken; the number alone could not tell
            // them apart, hence typedEmpty.
            return typedEmpty ? silently() : Refusal{};
        default:
            return {};
    }
}

QString RateBelowLandingQuestion(const BillLine& line, double typed) {
    const double landing = CellNumber(line, colLandRate);
    // A landing rate of 80 raises the question for a typed 75, not for 80.
    if (landing <= typed) return {};
    return QStringLiteral("Your purchase rate is ") + core::FmtAmt(landing, 2) +
           QStringLiteral(" and you are selling less than it!\r\rDo you want to proceed?");
}

Taken TakeTypedCell(int rfsCol, BillLine& line, double typed, int taxSys, bool mrpShown) {
    Taken t;
    switch (rfsCol) {
        case rcQty:
            TakeTypedQty(line, typed, kRetailRate, taxSys);
            break;
        case rcMRP:
            line.set(colMRP, core::FmtAmt(typed, 2));
            break;
        case rcRate:
            TakeTypedRate(line, typed, kRetailRate, taxSys);
            break;
        case rcDiscRate:
            TakeDiscRate(line, typed, taxSys);
            break;
        case rcDiscVal:
            t.byZero = TakeDiscVal(line, typed, taxSys).byZero;
            break;
        case rcTaxRate:
            TakeTaxRate(line, typed, taxSys);
            break;
        case rcTaxVal:
            t.byZero = TakeTaxVal(line, typed).byZero;
            break;
        case rcAmount:
            t.byZero = TakeAmount(line, typed).byZero;
            break;
        default:
            break;
    }
    // Read after the switch, so the warning compares the rate and MRP as the line now holds them,
    // not as they were before.
    t.warning = mrpWarning(line, rfsCol, mrpShown);
    return t;
}

}  // namespace sales::returns
