#pragma once
// The line rules of the stock adjustment grid, on the document and without
// a window: a cell committed by Enter, a product chosen by code or by name,
// a unit by name, a row's quantity checked, a line removed with the serials
// kept consecutive. What a kind fills when a product is chosen is data of
// the kind (stock_adj_kinds.h). Master look-ups are prepared once per
// object and bound.

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include "stock/adjustments/stock_adj_document.h"
#include "stock/adjustments/stock_adj_kinds.h"

namespace stock::adjustments {

class StkAdjLines {
  public:
    StkAdjLines(const StkAdjKind& kind, StkAdjDocument* doc);

    // A row with a product and no quantity above 0 says "Quantity can not
    // be zero." and fails; every other row passes.
    bool ChkRowQty(int row) const;

    // The message that refuses a key typed on a cell before any editor
    // opens ("Please select the product first.", "Please enter Quantity.");
    // empty when the cell may be edited.
    QString KeyRefusal(int row, int col) const;

    // Enter on a text cell: the code column chooses the product; a figure is
    // read whole, of 0 or more, or refused with the reader's box; the
    // quantity refuses 0 (without a message) and sets the amount, the rate
    // sets the amount and the amount the rate, an amount past
    // core::kLargestFigure refused. False when refused. A figure's cell shows
    // the figure read (rate and amount with two decimals) and the line works
    // from what the cells show: the amount is always quantity times the rate
    // shown, as the saved line gives it back.
    bool CommitCell(int row, int col, const QString& value, const QDate& date);
    // The committed text of a cell other than a figure's, as typed (a
    // figure's cell is written by CommitCell).
    void WriteCommitted(int row, int col, const QString& value);

    // The product of the company with that code; an empty code clears the
    // line and removes it when it is not the entry row.
    bool SetPrdByCode(int row, const QString& code, const QDate& date);
    // The product of that name (asking to add it where the kind offers it);
    // false when not settled.
    bool SetPrdByName(int row, const QString& name, const QDate& date);
    // The unit of that short name; an empty name clears it. False (after
    // "The following Unit not found in master.") when unknown.
    bool SetUnitByName(int row, const QString& name);

    // Every row from `row` to the last line takes the texts of the row below
    // it (the serials stay), and the last row goes.
    void ShiftGridRows(int row);
    // A blank entry row added when the last row holds a product.
    void AddEntryRowWhenFilled();

  private:
    void fillProduct(int row, qint32 prdId, bool withCode, bool withName, const QDate& date);
    qint32 productByName(const QString& name);

    const StkAdjKind& kind_;
    StkAdjDocument* doc_;
    QSqlQuery product_;
    QSqlQuery unitName_;
    QSqlQuery unitByName_;
};

}  // namespace stock::adjustments
