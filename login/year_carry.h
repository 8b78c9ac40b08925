#pragma once
// Carrying the selected year's closing figures into the year that follows
// it: the closing balance of every balance-sheet account becomes its opening
// balance (OpBal) and the closing stock of every product its opening stock
// (OpStk, kind 85), written in the next year's own database.
//
// Two callers carry. The year generation carries once, right after it made
// the next year; the update screen carries as often as the selected year's
// figures change, brings the rows it finds up to date and removes those whose
// balance or stock became 0. Both work on the working company and year
// (core::ctx()) and read with the stock, balance and rate engines.
//
// Each carry runs in one transaction of its own connection to the next
// year's database: repeated runs find their rows again instead of adding
// more, and a failure that stops a carry leaves the next year as it was.

#include <QDate>
#include <QString>
#include <functional>

#include "core/document_rates.h"
#include "platform/db.h"

namespace login {

// Which caller carries.
enum class CarryForm { Generation, Update };

// The rate the stock is carried at, in the order the screens offer them.
enum class CarryRate { LastPurchase, LastSales, MasterPurchase, MasterSales, LastRevisedPurchase };

// The document types whose lines give the purchase and the sales rates.
inline constexpr const char* kCarryPurchaseDocIds =
    "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151,170";
inline constexpr const char* kCarrySalesDocIds =
    "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,161,165";

// The year that follows the selected one: the company's year that begins the
// day after the selected year ends (of two such, the one added last), and
// its database in the program folder.
struct NextYear {
    enum Outcome { Found, NotGenerated, FileMissing, ReadFailed };
    Outcome outcome = NotGenerated;
    qint16 oldId = 0;
    QDate firstDate;
    QString dbName;              // as OldMst.DbName holds it
    QString path;                // the file in the program folder (Found only)
    platform::db::Result error;  // why the register could not be read
};

NextYear FindNextYear(qint16 newId, const QDate& yrEnd);

// Told (0, how many) before the first account or product, then after each.
using CarryProgress = std::function<void(int done, int total)>;
// Told of a step of the update form's stock carry that failed; the carry goes
// on with the next product.
using CarryStepFailure = std::function<void(const platform::db::DbError&)>;

// Carries the balances of the company's accounts outside the income, expense,
// sales and purchase groups. Generation: an account of balance 0 is left as
// it is. Update: the capital group's accounts take the balance sheet's amount
// (StkSet1, cnSet), negated; amounts are rounded to paise; a 0 removes the
// account's row. Any failure undoes the whole carry and is returned.
platform::db::Result CarryAccountBalances(CarryForm form, const NextYear& next,
                                          const CarryProgress& progress = {});

// Carries the closing stock of the company's products (not of kind 4; the
// update also leaves out products kept without stock control) at the rate
// chosen. Generation: only stock above 0, and any failure undoes the whole
// carry and is returned. Update: stock below 0 is carried too and a 0
// removes the product's row; a product whose step fails is reported to
// stepFailed and left as it was, and the others are carried; only a failure
// that stops the carry (opening, reading the products, the commit) is
// returned, and then nothing is changed.
platform::db::Result CarryProductStock(CarryForm form, CarryRate rate, const NextYear& next,
                                       const CarryProgress& progress = {},
                                       const CarryStepFailure& stepFailed = {});

// The net cost of a unit of the generation form's "last revised purchase
// rate": the line value less its discounts, then the bill's discount off and
// its tax, turnover tax and other charges on, each a percentage of that line
// value, divided by the quantity. A quantity of 0 gives 0.
double RevisedPurchaseRate(const core::DocLine& line);

// The update form's PrdExt1 of a carried row: the net purchase rate and the
// sales rate, each rounded to paise, written as short as they go and filled
// with "0" on the left to 12 characters, followed by what the row's former
// text held from its 25th character on.
QString CarriedRatesText(double netRate, double salesRate, const QString& former);

}  // namespace login
