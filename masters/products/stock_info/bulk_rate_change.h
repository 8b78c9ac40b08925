#pragma once
// The bulk change of one MRP, one sale rate and one tax per cent: every
// product of the company that carried the old value on a rate row (of either
// kind, any party) dated on or before the effective date gets the new value
// on its general row of the effective date, changed in place or added.

#include <QDate>
#include <QString>
#include <functional>

#include "platform/db.h"

namespace stock_info {

// The boxes of the screen as typed; a change runs only when both its boxes
// hold text. An old value, which only finds the products to change, is the
// leading number of its text (0 when none); a new value, which is stored, is
// its text read whole (NewValueOf), which the screen has checked.
struct RateChange {
    QDate effectiveDate;
    QString mrpOld, mrpNew;
    QString salOld, salNew;
    QString taxOld, taxNew;
    qint16 taxType = 0;  // 1 VATE, 2 CST, 3 LST, 4 RST; 0 none chosen
};

bool ChangesMrp(const RateChange& change);
bool ChangesSalRate(const RateChange& change);
bool ChangesTax(const RateChange& change);

// A new value's figure: its text read whole, 0 when empty.
double NewValueOf(const QString& text);

// Why the change cannot run (the validation message); empty when it can.
QString RefusalOf(const RateChange& change);

// Told before the first product (done 0) and after each product.
using ProductProgress = std::function<void(int done, int total)>;

// Runs the change over every product of the company in one transaction of
// the masters connection: a failure undoes every row written and comes back
// as the result. A general row added on the effective date starts from the
// product's general row in force on that date, so that only the replaced
// value changes; all zeros when none is in force.
platform::db::Result RunRateChange(const RateChange& change, qint16 newId, qint16 userId,
                                   const ProductProgress& progress = {});

}  // namespace stock_info
