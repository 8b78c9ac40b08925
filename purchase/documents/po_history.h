#pragma once
// The two look-ups that help set an order line: a product's receipts and
// issues in each week of a month (the sales history), and the rates at
// which one supplier sold it in the year's purchases (the rate list).

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace purchase::documents::po {

struct WeekRow {
    QString text;
    double received = 0;
    double issued = 0;
};

// The four weeks of the month of `day` (the fourth up to the month's last
// day) and their totals in a fifth row "Total".
QList<WeekRow> SalesHistoryWeeks(qint32 prdId, const QDate& day,
                                 platform::db::Result* result = nullptr);

struct RateRow {
    QString docDate;  // dd/MM/yyyy
    QString docNo;    // prefix, a blank, number
    QString rate;     // as stored
    QString sortKey;  // yyyy/MM/dd
};

// One row per purchase line of the product from the supplier in the year,
// by prefix and number.
QList<RateRow> ReadRateList(qint32 actId, qint32 prdId, platform::db::Result* result = nullptr);

}  // namespace purchase::documents::po
