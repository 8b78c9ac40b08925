#pragma once
// What a purchase line is filled with once its product is known: the
// product master (code, name, unit, suggested quantity), an earlier batch
// (rates, MRP, discounts, tax, methods, wholesale figures, sale rate, pack
// and expiry months), or the last purchase rate, the rate history's MRP and
// the party's percentage. Plain values in, cells out; the look-ups are in
// purchase/line_lookup.h.

#include <QString>

#include "purchase/line_lookup.h"
#include "purchase/purchase_document.h"

namespace purchase {

// Code styles whose code column holds bar codes instead of product codes.
bool HoldsBarCodes(int codeStyle);

// FillPrdDet: product id, name, unit and the quantity suggested by the
// re-order and minimum levels against the stock (at least 1); the master's
// code too unless the code column keeps its bar code.
void FillPrdDet(PurDocument& doc, int row, const ProductRow& product, double stock, bool keepsCode);

// FillBatchDet: the line from an earlier batch of the product, quantity 1.
void FillBatchDet(PurDocument& doc, int row, qint32 prdId, const BatchRow& batch, double stock);

// The figures of the rate-lookup fill.
struct RateFigures {
    double stock = 0;     // closing stock at the document date
    double lastRate = 0;  // the last purchase rate of the document type
    double mrp = 0;       // GetMRPRate
    double partyPct = 0;  // the party's mark-up (MU) or discount (DOMRP)
};

// How much of the rate-lookup fill is written: the balance stock (not in
// the name's leave step), the landing rate (only there).
struct RateFillParts {
    bool stock = true;
    bool landing = false;
};

// The rate-lookup fill: purchase rate, amount, MRP, the amount chain from
// the line's own rates, and the sale price by the method, "MU" marking up
// the purchase rate by the party's mark-up, "DOMRP" taking the party's
// discount off the MRP.
void RateLookupFill(PurDocument& doc, int row, const RateFigures& figures, const QString& method,
                    RateFillParts parts = {});

// The search fill after the product search dialog: as the rate-lookup fill
// with mark-up, without balance stock and landing rate, the sale rate as a
// plain number.
void SearchRateFill(PurDocument& doc, int row, const RateFigures& figures);

// The grid always ends with one line without a product: a line is added
// when the last one got a product.
void AppendLastRow(PurDocument& doc);

}  // namespace purchase
