#pragma once
// The value of the stock of all products of the company, or of one product
// sub group, at a date: each product's quantity from the stock engine times
// a rate chosen by a valuation method. The final accounts fill their opening
// and closing stock with it.

#include <QDate>
#include <QString>

#include <functional>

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

// The purchase and sales document types whose lines the rates come from.
inline constexpr const char* kStkValPurchaseDocIds =
    "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151,170";
inline constexpr const char* kStkValSalesDocIds =
    "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,161,165";

// The stock value at the date. mode "OP" values the stock before the date,
// "CL" the stock at its end (trimmed, any letter case). subGroupId 0 values
// all products. "OP" at the year's first date for all products is the
// opening stock as entered (quantity x rate of its rows), whatever the
// method. Products whose quantity is not above 0 add nothing unless the
// working context's blnNegStkVal is set. An unknown method values 0. The
// progress bar (may be null) is shown while products are valued, advanced
// once per product and hidden at the end. The total is not rounded.
//
// The routine handles no error itself: a failed query ends it with 0 and, when
// `ok` is given, its error.
double GetStkValue(const QString& cnMst, const QString& cnYear, const QDate& date, int method,
                   qint32 subGroupId, const QString& mode,
                   const std::function<void(int, int)>& progress,
                   platform::db::Result* ok = nullptr);

}  // namespace core
