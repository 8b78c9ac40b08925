/*
 * Maps the return grid's columns onto bill-line columns, builds the heading text and works out the
 * tax and amount of a line. LineTaxAndAmount is plain arithmetic on numbers, which is why loading
 * a stored return can use it for its lines too. RemoveLine changes the caller's list in place.
 */
#include "sales/returns/return_lines.h"

#include <QStringList>
#include <array>

#include "core/formatting.h"
#include "core/query_helpers.h"

namespace sales::returns {

namespace {

// Indexed by RfsCol, so the order must follow that enum: entry 5 (rcQty) is colQty. An entry left
// out at the end would still compile and read as 0.
constexpr std::array<int, kRfsCols> kLineColumn{
    colSrNo,    colRetlCode, colPrdName,  colBalStk,   colPack,      colQty,
    colUnit,    colMRP,      colRate,     colDiscRate, colDiscVal,   colTaxName,
    colTaxRate, colTaxVal,   colSManCode, colAmount,   colRemark,    colUnitId,
    colPrdId,   colWSQty,    colWSRate,   colLandRate, colFirstRate, colTaxType};

const char* const kHeadings[] = {
    "Sr.  ",
    "Prod. Retail Code        ",
    "Item Description                                                                          ",
    "Bal.Stk.",
    ">Pack          ",
    ">Qty          ",
    "Unit      ",
    "MRP         ",
    ">Rate              ",
    ">Disc %",
    ">Disc Val",
    "> Tax Type",
    ">  Tax Rate",
    ">  Tax Val",
    "    Sales man",
    ">Amount             ",
    "Remarks                          ",
    "   ",
    "   ",
};

QString amt(double value) {
    return core::FmtAmt(value, 2);
}

}  // namespace

int LineColumnOf(int rfsCol) {
    // Column 24 (kRfsCols) is already out of range; such indexes fall back to the serial number
    // instead of reading past the array.
    return rfsCol >= 0 && rfsCol < kRfsCols ? kLineColumn[rfsCol] : colSrNo;
}

ColKind RfsColumnKind(int rfsCol) {
    switch (rfsCol) {
        case rcRetlCode:
        case rcRemark:
            return ColKind::Text;
        case rcPack:
        case rcQty:
        case rcMRP:
        case rcRate:
        case rcDiscRate:
        case rcDiscVal:
        case rcTaxRate:
        case rcTaxVal:
        case rcSManCode:
        case rcAmount:
        case rcSalRate:
            return ColKind::Number;
        case rcPrdName:
        case rcTaxName:
            return ColKind::List;
        default:
            return ColKind::NotTyped;
    }
}

QString RfsFormatString() {
    QStringList headings;
    for (const char* heading : kHeadings) headings << QLatin1String(heading);
    return headings.join(QLatin1Char('|'));
}

// With rate 100, quantity 2, discount 20 and tax 5%, the base is 180. Picking 1 or 2 gives tax 9
// and amount 189; picking 3 gives net 171.43, tax 8.57 and amount 180. Taking the tax as base less
// rounded net keeps the two parts adding up to the amount.
LineTax LineTaxAndAmount(double rate, double qty, double discVal, double taxRate, int taxSys) {
    const double base = rate * qty - discVal;
    if (taxSys == 1 || taxSys == 2) {
        const double tax = core::NumVal(amt(base * taxRate / 100));
        return {amt(tax), amt(base + tax)};
    }
    if (taxSys == 3) {
        const double net = core::NumVal(amt(base / (1 + taxRate / 100)));
        return {amt(base - net), amt(base)};
    }
    return {QString(), amt(base)};
}

void RemoveLine(QList<BillLine>& lines, int index) {
    if (index < 0 || index >= lines.size()) return;
    lines.removeAt(index);
    for (qsizetype i = 0; i < lines.size(); ++i) lines[i].set(colSrNo, QString::number(i + 1));
}

}  // namespace sales::returns
