#pragma once
// The lines of a return as its 24-column grid shows them. The lines
// themselves are the bill document's (sales/bill_document): each grid column
// shows one column of a bill line, and the tax type and the line's salesman
// keep a column each although the grid shows only the tax type's id.

#include <QList>
#include <QString>

#include "sales/bill_document.h"
#include "sales/grid_keys.h"

namespace sales::returns {

// The columns of the return grid; 17 to 23 are hidden.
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
// What a grid column takes when typed into (column 0 is never typed into).
ColKind RfsColumnKind(int rfsCol);
// The grid's heading row as one format text.
QString RfsFormatString();

// What a character typed on a cell of the return grid may do (col is the
// grid's column): nothing on a closed cell, a refusal with its message, or
// open the cell's editor.
CellVerdict TypedOnReturnCell(const CellContext& cell);
// The cells that the rate password guards: MRP, rate, discount, tax and
// amount.
bool IsRatePasswordColumn(int rfsCol);

// The tax value and amount of a line by the company's tax picking, on the
// base rate x quantity - discount value: 1 or 2 add the tax to the base, 3
// takes it out of the base (the rate includes tax), any other picking has no
// tax (empty tax value). Each step works on the rounded figure of the step
// before.
struct LineTax {
    QString taxVal;
    QString amount;
};
LineTax LineTaxAndAmount(double rate, double qty, double discVal, double taxRate, int taxSys);

// Removes the line at `index` (0 for the first): the lines below move up and
// keep the serial numbers 1, 2, 3 ...
void RemoveLine(QList<BillLine>& lines, int index);

}  // namespace sales::returns
