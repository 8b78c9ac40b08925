#pragma once
// The lines of a purchase order as its grid holds them (one text a column,
// money with two decimals) and the rules that recompute a line when a cell
// is typed: discounts, tax, the line amount, and the sale rate its rate type
// derives from the purchase rate ("MU") or from the MRP ("DOMRP"). Plain
// values: the screen and the tests drive them alike.

#include <QString>
#include <QStringList>

namespace purchase::documents::po {

// The order grid's columns.
enum PoCol : int {
    cSr = 0,
    cCode,
    cName,
    cBalStk,
    cQty,
    cFrQty,
    cUnit,
    cRate,
    cAmount,  // quantity x rate, hidden
    cMRP,
    cDiscRate,
    cDiscVal,
    cCashDiscRate,
    cCashDiscVal,
    cTaxType,
    cTaxRate,
    cTaxVal,
    cLineAmt,
    cRateType,
    cMarkRate,
    cMarkVal,
    cSalesRate,
    cRemark,
    cUnitId,
    cPrdId,
    cTaxTypeId,
    cStock,
    cMinLevel,
    cShort,
    cReOrd,
    kPoCols
};

inline const QString kMarkUp = QStringLiteral("MU");
inline const QString kDownFromMrp = QStringLiteral("DOMRP");

struct PoLine {
    QStringList cells = QStringList(QList<QString>(kPoCols));
    // The leading number of a cell, 0 when it has none.
    double num(int col) const;
    // A money value, written with two decimals.
    void setMoney(int col, double value);
    bool hasProduct() const { return !cells[cPrdId].isEmpty(); }
    // The rate type is mark-up ("MU", in any case).
    bool markUp() const;
};

// Whether every figure of the line reads whole and lies within the largest
// figure (core/typed_numbers.h).
bool PoLineFiguresFit(const PoLine& line);

// Where the line computation starts: a (discount value), b (cash discount
// value), c (taxable), d (tax value) or e (line amount).
enum class LineStep { DiscVal, CashDiscVal, Taxable, TaxVal, LineAmount };

// Recomputes the line from the step on; each figure is written with two
// decimals and the later steps read it as written.
void ComputeLine(PoLine& line, LineStep from);

// The sale rate by the rate type and its percentage.
void ApplySaleRate(PoLine& line);
// The percentage and the sale rate from a value typed under the rate type;
// a base of 0 gives the percentage 0.
void ApplyMarkValue(PoLine& line, double value);

// A number typed into a column and taken (Enter); false when the column
// refuses it (a quantity or rate of 0 or less). The code column is the
// product look-up's and is not handled here.
bool CommitNumber(PoLine& line, int col, double value);

// The quantity proposed for a product: re-order level + minimum level -
// stock, at least 1.
double SuggestedQty(double stock, double minLevel, double reOrder);
// Stock and its levels on the hidden columns, with the suggested quantity.
void PutStockLevels(PoLine& line, double stock, double minLevel, double reOrder);

// A percentage of a base that may be 0: 0 then.
double PercentOf(double value, double base);

}  // namespace purchase::documents::po
