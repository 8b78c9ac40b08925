#pragma once
// Routines that work across years or over whole tables: whether a company has
// a year ending the day before a date, the opening of that year's database,
// the renumbering of a document in the bill-wise outstanding rows, and the
// clearing of party-wise rates. None of them shows a box: a failure is
// returned to the caller, who reports it.

#include <QDate>
#include <QString>
#include <memory>

#include "core/row_progress.h"
#include "platform/db.h"

namespace core {

// True when the company has a year (OldMst on the system connection cn)
// whose last date is the day before the date: the date is the first day of a
// year that follows another. False otherwise and after a failure (in *ok).
bool HasPrevYear(const QDate& date, qint16 newId, const QString& cn,
                 platform::db::Result* ok = nullptr);

// A private connection to the database of the company's year that ends the
// day before the date (the file OldMst.DbName in the program folder); null
// when the company has no such year, and null with the reason in *ok when the
// look-up fails or the file does not open.
std::unique_ptr<platform::db::PrivateConnection> OpenPrevYearDb(const QDate& date, qint16 newId,
                                                                const QString& cn,
                                                                platform::db::Result* ok = nullptr);

// Gives a document new prefix and number in the bill-wise outstanding rows
// (AgA1, then AgA2) of the company and year that carry its type, old prefix
// and old number. Runs in the caller's transaction; stops at the first
// failure.
platform::db::Result RenumAgDoc(const QString& cn, const QString& oldPref, qint32 oldNo,
                                const QString& newPref, qint32 newNo, qint16 docId, qint16 newId,
                                qint16 oldId);

// Kinds of ClearPrtyRates: which rate of the company's party-wise rate rows
// (PrtyWRate) is cleared.
enum ClearRatesKind : int { ClearPurchaseRates = 1, ClearSaleRates = 2, ClearBothRates = 3 };

// Sets the chosen rate to 0 in every party-wise rate row of the company's
// products (the masters connection cn), then deletes the company's rows whose
// purchase and sale rates are both 0; any other kind clears nothing before
// that delete. One transaction: committed when every step succeeds, else
// rolled back here, with the failure returned. progress hears (0, products)
// and (products, products) when the company has products.
platform::db::Result ClearPrtyRates(const QString& cn, qint16 newId, int kind,
                                    const RowProgress& progress);

}  // namespace core
