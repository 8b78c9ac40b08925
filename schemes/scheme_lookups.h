#pragma once
// The scheme look-ups at billing: the
// discount of a bill line under the active product discount schemes, the
// discount of a bill under the active slab schemes, the points a line and a
// bill earn under the active points schemes, the money value of points, a
// customer's purchases and category, and the posted amount of a saved bill.
//
// The routines only read. They take their connections as arguments and read
// the company and year of the working context (intNewId, intOldId); dates
// are compared as ISO text ranges (the applicability rule of scheme_tables). They
// catch nothing: a failed query ends the routine with zeros and its error in
// *result, for the caller to handle. The single values read through
// GetScalar (a product's sub group and main group, the customer sums) are
// the exception: GetScalar shows its own box, and a
// failed or empty answer counts 0.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace schemes {

// A discount: element 0 of the billing screens' pair, the rate in percent of the
// amount, and element 1, the value in money. Nothing here rounds.
struct DiscountPair {
    double rate = 0;
    double value = 0;
};

// The product discount of a line (amount: quantity times rate) on the bill
// date: the level is chosen once for all active schemes of kind 1/1
// together (product rows, else sub-group rows, else main-group rows) and the
// rows of that level add up.
DiscountPair GetSchemeDiscount(const QString& cnMst, const QString& cnSetting, const QDate& date,
                               qint32 prdId, double amount, platform::db::Result* result = nullptr);

// The same discount with the level chosen scheme by scheme: each active
// scheme adds its first row at the product level, else the sub group, else
// the main group. (The per-scheme rows are read through cnSet whatever
// settings connection is passed.)
DiscountPair GetSchemeDiscountBySchm(const QString& cnMst, const QString& cnSetting,
                                     const QDate& date, qint32 prdId, double amount,
                                     platform::db::Result* result = nullptr);

// The bill discount by amount slabs: each active scheme of kind 1/2 adds its
// first written slab that holds the amount (ToVal 0: no upper bound).
DiscountPair GetSlabDiscount(const QString& cnSetting, const QDate& date, double amount,
                             platform::db::Result* result = nullptr);

// The points a line earns under every active points scheme (kind 3/1): the
// scheme's first row at the product, sub-group or main-group level gives
// DiscRate points per PurQty units, else per DiscVal of line amount.
float GetLinePoints(const QString& cnMst, const QString& cnSetting, const QDate& date, qint32 prdId,
                    double qty, double amount, platform::db::Result* result = nullptr);

// The points a bill amount earns: amount / SchmAmt for each active points
// scheme whose SchmAmt is above 0.
float GetBillPoints(const QString& cnSetting, const QDate& date, double amount,
                    platform::db::Result* result = nullptr);

// The money value of points: times RedeemAmt of the active points scheme of
// the highest SchmId; 0 when none applies.
double GetPointsValue(const QString& cnSetting, const QDate& date, float points,
                      platform::db::Result* result = nullptr);

// A customer's purchases in the working company and year: counter cash bills
// (135) and credit invoices (141), their footer adjustments plus their line
// values.
double GetCustSales(const QString& cnYear, qint32 cntId, platform::db::Result* result = nullptr);

// The category (CNTCat) with the highest CNTCatAmt not above the amount; 0
// when there is none.
qint16 GetCustCategory(const QString& cnContacts, double amount,
                       platform::db::Result* result = nullptr);

// The DocAmt of the accounts posting linked to a saved bill (MdlsDefM, module
// 2, engine 1); 0 when there is none.
double GetBillPostedAmt(const QString& cnYear, qint32 spId, platform::db::Result* result = nullptr);

}  // namespace schemes
