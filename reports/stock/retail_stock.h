#pragma once
// The stock of retail (bar) codes: what the documents that carry a code on
// their lines moved of it. Receipts are purchases with bar codes (134),
// counter sales returns (142) and excess of stock (83); issues are counter
// cash bills (135), counter credit invoices (141), purchase returns (12) and
// shortage of stock (82); stock carried from last year (147) counts
// whatever its date. No other kind of document counts.
//
// A code is matched as it is stored, blanks included, without regard to
// letter case, and always reaches SQL as a bound value.

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <utility>

#include "core/row_progress.h"
#include "platform/db.h"

namespace reports::stock {

// The movement kinds, each a quantity over the period from the from-date to
// the to-date (both included).
enum RetlStkKind {
    RetlOpening = 1,  // carried + receipts - issues before the from-date
    RetlPurchase,     // 134 in the period
    RetlSalesRet,     // 142 in the period
    RetlExcess,       // 83 in the period
    RetlReceived,     // 134, 142 and 83 in the period
    RetlSales,        // 135 in the period (credit invoices are not sales here)
    RetlPurchaseRet,  // 12 in the period
    RetlShortage,     // 82 in the period
    RetlIssued,       // 135, 141, 12 and 82 in the period
    RetlBalance,      // carried + receipts - issues up to the to-date
};
inline constexpr int kRetlStkKinds = 10;

// The quantity of one kind of one code of one product, rounded to two
// decimals; 0 for any other kind. A failed read shows "Stock Product Barcode
// ..." and counts 0 (also told in *ok when given).
double GetRetlStk(qint32 prdId, const QString& retlCode, const QDate& fromDate, const QDate& toDate,
                  int kind, platform::db::Result* ok = nullptr);

// The ten kinds of a code, index kind - 1.
using RetlStkFigures = std::array<double, kRetlStkKinds>;
// A code of a product: its id and the code in upper case, blanks kept.
using RetlCodeKey = std::pair<qint32, QString>;
RetlCodeKey KeyOfCode(qint32 prdId, const QString& retlCode);

// The ten kinds of every code of the working company's documents from one
// read of the year's lines, as GetRetlStk gives them code by code. A code
// without lines is absent (every kind 0).
// The read goes through the documents in no key order; reading, when
// given, is told how many of them are read out of how many as it goes.
platform::db::Result ReadRetlStkFigures(const QDate& fromDate, const QDate& toDate,
                                        QHash<RetlCodeKey, RetlStkFigures>* figures,
                                        const core::RowProgress& reading = {});

}  // namespace reports::stock
