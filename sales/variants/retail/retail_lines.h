#pragma once
// How a product reaches a line of a retail bill: by its name in the product
// list or from the product search (the line fill: first unit, quantity
// 1.00, the rate of the screen's rule, the amount), or by a retail code
// typed in the code cell (the product and MRP of the latest saved line with
// that code). The figures are kept by the trade documents' line rules
// (sales/trade/trade_lines.h); the boxes of a refused code are shown here.

#include <QDate>
#include <QString>

#include "sales/trade/trade_document.h"
#include "sales/variants/retail/retail_kinds.h"

namespace sales::retail {

// The bill a line is filled for.
struct RetailLineContext {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate billDate;       // DTPDate
    QDate rateDate;       // the returned bill's date on the sales return, else the bill date
    qint32 partyAct = 0;  // the account the bill's rates are for, 0 when none
    QString codeStyle;    // the company's code style
};

// The line fill of a product chosen in the product list (the name cell gets
// the name as typed or chosen, the code cell is emptied) or taken from the
// product search (the name and code of the master, the credit invoice
// leaving the code cell empty; the quantity "1", the stock and MRP cells as
// they were), the rest from the masters.
enum class FillFrom { List, Search };
void FillRetailProduct(trade::TradeDocument& doc, const RetailProfile& profile, int row,
                       qint32 prdId, FillFrom from, const QString& typed,
                       const RetailLineContext& context);

// The typed retail code (Enter in the code cell): true when the line was
// filled from it (the code cell then holds it as typed) or emptied because
// the code was empty (a line that is not the last goes); false, after its
// box, when the code is refused. The entry line follows a filled last line.
bool FillByRetailCode(trade::TradeDocument& doc, const RetailProfile& profile, int row,
                      const QString& code, const RetailLineContext& context);

}  // namespace sales::retail
