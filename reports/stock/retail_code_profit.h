#pragma once
// The profit made on one retail code (the 14-digit bar code of a purchased
// item: the product's code in its first 7 characters, the id of the
// purchase line that made it in its last 6): the purchase it came from and
// every counter cash bill that sold it, each with its net rate, and the
// profit per unit of each sale against the purchase's net rate.

#include <QString>
#include <vector>

#include "platform/db.h"

namespace reports::stock {

// How far the code was worked; each but Found has its box.
enum class ProfitLookup {
    Empty,            // nothing typed: nothing happens
    WrongLength,      // "Enter a 14 digit retail code."
    CodeNotFound,     // no purchase line of that id
    PurchaseDeleted,  // the line's purchase bill is gone: only the name is new
    SaleNotFound,     // no counter cash bill sold the code
    Found
};

struct RetailPurchase {
    QString docNo, docDate, partyName, rate, mrp, revisedRate;  // as shown
};

struct RetailSale {
    QString sr, docNo, docDate, customer, rate, revisedRate, profit;  // as shown
};

struct RetailCodeProfit {
    ProfitLookup outcome = ProfitLookup::Empty;
    QString productName;
    RetailPurchase purchase;
    std::vector<RetailSale> sales;
    QString netProfit;
};

// Works the code as typed. A failed read is the result; the outcome tells
// how far the code got.
platform::db::Result ReadRetailCodeProfit(const QString& code, RetailCodeProfit* profit);

}  // namespace reports::stock
