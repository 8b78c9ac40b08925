#pragma once
// The 24-column line grid of the return window and the point-of-sale screens:
// each grid column shows one column of a bill line (sales/bill_document), and
// the tax type and the line's salesman keep a column each although the grid
// shows only the tax type's id. The screens read this one table.

#include <QString>

#include "sales/bill_document.h"

namespace sales {

// The columns of the short grid; 17 to 23 are hidden.
enum RfsCol : int {
    rcSrNo = 0,
    rcRetlCode = 1,
    rcPrdName = 2,
    rcBalStk = 3,
    rcPack = 4,
    rcQty = 5,
    rcUnit = 6,
    rcMRP = 7,
    rcRate = 8,
    rcDiscRate = 9,
    rcDiscVal = 10,
    rcTaxName = 11,
    rcTaxRate = 12,
    rcTaxVal = 13,
    rcSManCode = 14,
    rcAmount = 15,
    rcRemark = 16,
    rcUnitId = 17,
    rcPrdId = 18,
    rcWSQty = 19,
    rcWSRate = 20,
    rcLandRate = 21,
    rcSalRate = 22,
    rcTaxType = 23,
    kRfsCols = 24
};

// The bill-line column a grid column shows.
int LineColumnOf(int rfsCol);
// The grid column that shows a bill-line column; -1 when none does.
int RfsColumnOfLine(int lineCol);
// What a grid column takes when typed into (column 0 is never typed into).
ColKind RfsColumnKind(int rfsCol);
// The heading a column carries in the format text (columns 0 to 18; empty
// beyond).
QString RfsHeading(int rfsCol);
// The grid's heading row as one format text.
QString RfsFormatString();

}  // namespace sales
