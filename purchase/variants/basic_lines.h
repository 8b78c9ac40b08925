#pragma once
// The lines of a basic purchase screen, kept in the purchase document: a
// product placed on a line with its default rates, the value typed into a
// cell with the figures that follow it, the tax type chosen, the checks made
// before a line is edited, left or removed, and the removal itself.
//
// Quantities are written as plain numbers, amounts with two decimals; every
// step reads the other cells as they are written. Discounts are not entered
// on these screens, so a line's total is its amount plus its tax.

#include <QDate>
#include <QString>
#include <optional>

#include "purchase/line_lookup.h"
#include "purchase/purchase_document.h"
#include "purchase/variants/basic_design.h"

namespace purchase::variants {

// What the line steps follow: the company's options, where tax is entered
// and the code style (6th character of the company's option string).
struct LineSettings {
    PurOptions options;
    int taxPos = 0;
    QChar codeStyle = QLatin1Char('0');
    QDate docDate;
    qint16 oldId = 0;
    // The purchase voucher's lines: a line discount taken off the amount
    // for the total, the balance stock of a placed product, the default
    // purchase rate only, and a product placed by code shows its rate as a
    // plain number and moves the cursor right.
    bool voucherLines = false;
    // The purchase with MRP's lines: the MRP is typed, never filled in; a
    // product must not stand on another line whatever route brings it; a
    // product placed by code keeps quantity 1.00 and moves the cursor right.
    bool mrpLines = false;
};

// A quantity as the grid shows it: the shortest text of the number.
QString PlainNum(double value);

// The tax part of a line from its amount: by the footer its total is the
// amount; in the lines the tax value follows the tax rate and the total
// both; with the position not set nothing is written.
void TaxPart(PurDocument& doc, int row, int taxPos);

// The line's figures after its amount: the voucher's discount and total,
// else its tax part.
void LinePart(PurDocument& doc, int row, const LineSettings& settings);

// The value typed into document column `docCol` of line `row`, confirmed by
// Enter. True: the cell holds it (quantities plain, amounts with two
// decimals) and the line and the totals follow. False: refused, the line
// unchanged (the editor stays open); a tax figure without a tax type says
// so. An empty tax rate or tax value counts as 0.
bool CommitCell(PurDocument& doc, const LineSettings& settings, int row, int docCol,
                const QString& typed);

// The month chosen for the expiry cell, as "MMM-yyyy".
void CommitMonth(PurDocument& doc, int row, const QDate& month);

// The tax type chosen in the list: its name and code ("CST" and 2); the
// empty text empties the name only. The line's figures do not change.
void TaxTypeChosen(PurDocument& doc, int row, const QString& text);

// How a product reached its line.
enum class PlaceRoute { NameEnter, NameLeave, Search };

// The rates a placed product brings: the purchase rate, and by name the
// rate history's MRP and the sale rate.
struct PlacedRates {
    double rate = 0;
    std::optional<double> mrp;
    std::optional<double> saleRate;
};

// The rates of a product placed by the route on the date for the supplier
// (0 for none): by name with Enter the supplier's default rates, by leaving
// the list the sale rate without the supplier, by search the last purchase
// rate only.
PlacedRates RatesOfRoute(PlaceRoute route, const QDate& date, qint32 prdId, qint32 supplierId);

// Fills line `row` with the product: the name as typed (by search the
// master's), its id, code (not by name with Enter under code style "5"),
// quantity 1.00, the rates, amount and tax part, unit and unit name; then a
// new entry line when the product landed on the last line. The caller runs
// the totals.
void PlaceProduct(PurDocument& doc, const LineSettings& settings, int row, PlaceRoute route,
                  const ProductRow& product, const QString& typedName, const PlacedRates& rates);

// A new entry line under the last line once the last line holds a product.
bool AddRowAfterProduct(PurDocument& doc);

// Whether the product stands on another line and may not be chosen again;
// says "This product is already selected!". Never under code style "2".
bool IsPrdOnOtherLine(const PurDocument& doc, const LineSettings& settings, int row, qint32 prdId);

// The checks made before a key edits grid column `gridCol` of line `row`,
// in order, each with its box: a product, a quantity, an amount, a tax type
// (tax in the lines). True when the key may open an editor.
bool MayEditCell(const PurDocument& doc, const BasicScreenDesign& design,
                 const LineSettings& settings, int row, int gridCol);

// Whether a saved line may be changed or removed: its retail code not sold
// at the counter, or under code style "5" its product's stock at the date
// above 0. A new line always may.
bool CanChangeLine(const PurDocument& doc, const LineSettings& settings, int row);

// Whether the line may be left: a line with a product needs an amount above
// 0 ("Amount should not be less than or zero.").
bool ChkLineAmt(const PurDocument& doc, int row);

// Takes line `row` off (never the entry line); a saved line's id is kept
// for the save. The caller runs the totals.
void DelGridRow(PurDocument& doc, int row);

// The document's totals for the footer: quantities (free ones left out),
// gross, the footer pairs and the net, unrounded (the document's net too).
struct BasicTotals {
    QString qty, gross, net;
};
BasicTotals CalcTotals(PurDocument& doc, const PurOptions& options);

}  // namespace purchase::variants
