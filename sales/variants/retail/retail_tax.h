#pragma once
// The sales return's tax on its lines: the tax type a line takes from the
// tax list, and the rule that a tax rate or value needs that type first
// when the shop keeps the tax on the lines. The rate, value and line total
// follow each other by the trade documents' line rules (trade_lines.h); an
// emptied rate or value is taken as 0.00, so the line shows what is saved.

#include <QString>

#include "sales/trade/trade_document.h"

namespace sales::retail {

// The line's tax type (its name in the Tax cell, its id beside it); an
// empty entry line is added below when the last line has a product.
void SetLineTaxType(trade::TradeDocument& doc, int row, const QString& name, qint32 id);

// True when a tax rate or value of the column may not be typed yet: the
// tax is kept on the lines (taxPos 2) and the line has no tax type.
bool LineTaxTypeMissing(const trade::TradeDocument& doc, int taxPos, int row, int col);

// "Please select the tax type." in its "Validation message" box.
void TellSelectTaxType();

}  // namespace sales::retail
