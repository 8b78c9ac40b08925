#pragma once
// The quick stock of one product at a date: the product chosen by code or
// by name, its stock at the end of the date, its levels, and the rates of
// its latest purchase line on or before the date (else of its opening
// stock).

#include <QDate>
#include <QString>
#include <optional>

#include "platform/recordset.h"

namespace stock_info {

// The company's products in name order, with their trimmed, upper-cased
// code (PCode) and name (PName); kept open while the screen is.
platform::db::Result OpenProductList(qint16 newId, platform::db::Recordset* rs);

// The product whose code (or name), trimmed and upper-cased, is the given
// text trimmed and upper-cased; 0 when none.
qint32 PrdIdOfCode(qint16 newId, const QString& code);
qint32 PrdIdOfName(qint16 newId, const QString& name);
QString PrdNameOf(qint32 prdId);
QString PrdCodeOf(qint32 prdId);

// The stock at the end of the date, in the working year.
double StockAtEndOf(qint32 prdId, const QDate& date);

// A product's levels as stored in the open list; empty when it is not there.
struct Levels {
    QString maxLevel, minLevel;
};
Levels LevelsOf(platform::db::Recordset& products, qint32 prdId);

// The rates as stored (a Null rate as the empty text).
struct LatestRates {
    QString purRate, salRate, mrp;
};
// From the latest purchase line on or before the date (stock transfers in
// count), else from the opening stock (whose Null purchase rate reads 0);
// none when the product has neither.
std::optional<LatestRates> LatestRatesOf(qint32 prdId, const QDate& date);

}  // namespace stock_info
