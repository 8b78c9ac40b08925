#pragma once
// The lines of a return as its 24-column grid shows them. The lines
// themselves are the bill document's (sales/bill_document), the grid the
// short grid of sales/short_grid.

#include <QList>
#include <QString>

#include "sales/bill_document.h"
#include "sales/grid_keys.h"
#include "sales/short_grid.h"

namespace sales::returns {

// The grid's columns, kinds and headings are the short grid's (sales/
// short_grid), shared with the point-of-sale screens.
using enum sales::RfsCol;
using sales::LineColumnOf;
using sales::RfsColumnKind;
using sales::RfsFormatString;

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

// A product picked for a line: its name, retail code, first unit and the
// unit's name.
struct PickedProduct {
    bool found = false;
    QString name, code, unitName;
    qint32 unitId = 0;
};
PickedProduct ReadPickedProduct(qint32 prdId);

}  // namespace sales::returns
