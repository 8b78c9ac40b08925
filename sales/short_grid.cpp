#include "sales/short_grid.h"

#include <QStringList>
#include <array>

namespace sales {

namespace {

constexpr std::array<int, kRfsCols> kLineColumn{
    colSrNo,    colRetlCode, colPrdName,  colBalStk,   colPack,      colQty,
    colUnit,    colMRP,      colRate,     colDiscRate, colDiscVal,   colTaxName,
    colTaxRate, colTaxVal,   colSManCode, colAmount,   colRemark,    colUnitId,
    colPrdId,   colWSQty,    colWSRate,   colLandRate, colFirstRate, colTaxType};

// Columns 0 to 18 carry a heading in the format text.
constexpr int kHeadingCount = 19;

}  // namespace

int LineColumnOf(int rfsCol) {
    return rfsCol >= 0 && rfsCol < kRfsCols ? kLineColumn[rfsCol] : colSrNo;
}

int RfsColumnOfLine(int lineCol) {
    for (int col = 0; col < kRfsCols; ++col)
        if (kLineColumn[col] == lineCol) return col;
    return -1;
}

// A column takes what the bill line's column takes, and the MRP and the
// amount may be typed too.
ColKind RfsColumnKind(int rfsCol) {
    if (rfsCol == rcMRP || rfsCol == rcAmount) return ColKind::Number;
    return rfsCol >= 0 && rfsCol < kRfsCols ? KindOfColumn(LineColumnOf(rfsCol))
                                            : ColKind::NotTyped;
}

// Each heading is the counter grid's heading of the line column it shows.
QString RfsHeading(int rfsCol) {
    if (rfsCol < 0 || rfsCol >= kHeadingCount) return {};
    return GridFormatString().split(QLatin1Char('|')).value(LineColumnOf(rfsCol));
}

QString RfsFormatString() {
    QStringList headings;
    for (int col = 0; col < kHeadingCount; ++col) headings << RfsHeading(col);
    return headings.join(QLatin1Char('|'));
}

}  // namespace sales
