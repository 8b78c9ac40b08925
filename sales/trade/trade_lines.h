#pragma once
// The rules of a trade document's lines: what a value typed into a cell
// does to its line (quantity, rate, amount, discount and tax keep
// amount = quantity x rate, discount value = amount x discount % / 100, tax
// value = (amount - discount) x tax % / 100 and the line total), and how a
// product found by code or name fills its line. Every figure is written
// with two decimals (the challan's rate with its own decimals) and read back
// by the next step, so each step works on the rounded figure of the one
// before. The document's totals are left to trade_totals.h.

#include <QString>

#include "sales/trade/trade_document.h"

namespace sales::trade {

// What a product brings to a line, read by trade_store.h.
struct ProductFacts {
    qint32 prdId = 0;
    QString code;
    QString name;
    qint32 unitId = 0;  // the product's first unit
    QString unitName;
    double stock = 0;  // closing stock at the document date
    double rate = 0;   // the default rate, or the party's last quotation's
    // The challan's rate method 3: the party's last quotation line.
    bool fromQuotation = false;
    double discRate = 0;
    double taxRate = 0;
    qint32 taxTypeId = 0;
    QString taxName;
};

// How a product reached the line: by its code in the code cell, or by its
// name in the product list.
enum class FillBy { Code, Name };

// Fills the row from the product and computes its figures.
void FillProduct(TradeDocument& doc, int row, const ProductFacts& product, FillBy by,
                 int rateDecimals);

// Runs the commit of the column for the typed text (Enter in the cell
// editor): false refuses it and changes nothing. A figure is read whole
// (core/typed_numbers.h), and below zero only where the grid's keys open
// a cell with a sign; a text refused, or a line whose worked-out figures
// or the document's total would pass the largest figure, shows its box.
// When taken, the cell shows the value as the editor stores it: the code
// as typed, the quantity as a plain number, the challan's rate with its
// rate decimals, any other figure with two decimals. An empty text is the
// figure 0. The product code is not committed here (it needs the masters).
bool CommitTyped(TradeDocument& doc, int row, int col, const QString& typed, int rateDecimals);

// Before a save: every figure of the lines read whole and within the
// largest figure, their total too, and the footer boxes as
// core::FooterBoxes::typedFiguresTaken takes them; the first refused shows
// its box. *row names the line refused (0 for none).
bool TradeFiguresTaken(const TradeDocument& doc, int* row = nullptr);

// The figure of a challan rate: rate decimals 1 to 9, else two.
QString RateText(double rate, int rateDecimals);

// The line's product is taken away: the code, name and product id emptied,
// and the line removed when it is not the last (entry) row.
void ClearProduct(TradeDocument& doc, int row);

}  // namespace sales::trade
