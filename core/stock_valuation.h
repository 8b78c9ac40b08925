#pragma once
// The value of the stock of all products of the company, or of one product
// sub group, at a date: each product's quantity, as the stock engine counts
// it, times a rate chosen by a valuation method. The final accounts fill
// their opening and closing stock with it.
//
// A shop has tens of thousands of products, so nothing is looked up product
// by product: the year's movements are summed per product in one pass, each
// rate source is read for all products in one pass, and the two are joined
// in memory.

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "core/stock_figures.h"
#include "platform/db.h"

namespace core {

// Valuation methods: where a product's rate comes from, the first source
// that gives a rate other than 0 winning.
enum StkValueMethod : int {
    StkValLastPurchase = 1,    // last purchase rate, opening-stock rate, carried-forward rate
    StkValLastSale = 2,        // last sale rate (with the opening stock's sale rate)
    StkValMasterPurchase = 3,  // rate-master purchase rate, opening-stock rate, carried forward
    StkValMasterSale = 4,      // rate-master sale rate
    StkValLandedRate = 5,      // landed rate, opening-stock rate, carried-forward rate
};

// The purchase and sales document types whose lines the rates come from;
// stock carried from the last year (147) counts among the purchases.
inline constexpr const char* kStkValPurchaseDocIds =
    "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,147,150,151,170";
inline constexpr const char* kStkValSalesDocIds =
    "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,161,165";

// The rate sources of a method, each read for all products, in the order
// they are tried: the purchase methods fall back on the opening-stock rate
// and then on the rate of the stock carried from the last year. An unknown
// method has none. False after a failed read (the reader holds it). The
// final accounts' stock values and the stock valuation report both value
// through it, so that they agree product by product.
bool StkValueRateSources(int method, RateReader& reader, std::vector<PerProduct>* sources);

// How far a valuation is, in products: done of total.
using StkValueProgress = std::function<void(int done, int total)>;

// The stock value at the date. mode "OP" values the stock before the date,
// "CL" the stock at its end (trimmed, any letter case). subGroupId 0 values
// all products. "OP" at the year's first date for all products is the
// opening stock as entered (quantity x rate of its rows), whatever the
// method. Products whose quantity is not above 0 add nothing unless the
// working context's blnNegStkVal is set. An unknown method values 0. Rates
// are those in force at the end of the date in either mode. The total is
// summed in product-name order and not rounded.
//
// progress (may be empty) hears (0, total) once the products to value are
// known and (done, total) as each is valued; its last call is always
// (total, total), also when a failed read ends the run early, so that a
// screen can show its bar on the first call and hide it on the last. No
// products to value, no call.
//
// The routine handles no error itself: a failed query ends it with 0 and, when
// `ok` is given, its error.
double GetStkValue(const QString& cnMst, const QString& cnYear, const QDate& date, int method,
                   qint32 subGroupId, const QString& mode, const StkValueProgress& progress,
                   platform::db::Result* ok = nullptr);

}  // namespace core
