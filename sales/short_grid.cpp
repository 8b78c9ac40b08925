#include "sales/short_grid.h"

#include <QStringList>
#include <array>
#include <iterator>

namespace sales {

namespace {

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
constexpr int kHeadingCount = static_cast<int>(std::size(kHeadings));

}  // namespace

int LineColumnOf(int rfsCol) {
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

QString RfsHeading(int rfsCol) {
    return rfsCol >= 0 && rfsCol < kHeadingCount ? QLatin1String(kHeadings[rfsCol]) : QString();
}

QString RfsFormatString() {
    QStringList headings;
    for (int col = 0; col < kHeadingCount; ++col) headings << RfsHeading(col);
    return headings.join(QLatin1Char('|'));
}

}  // namespace sales
