#pragma once
// Which rate a product gets: the rate an entry screen puts on a new line
// (by the company's sales rate method, then the rate master), the last
// purchase, sale or MRP rate up to a date from the documents ("Tns") or the
// rate master ("Mst"), and a party's mark-up or discount percentage.
//
// The rate master is PrtyWRate on the masters connection: dated rows of a
// product, general (RateType "1") or of one party (RateType "2", ActId). The
// row in force at a date is the latest one dated on or before it; on one date
// the row of the higher PrtyWRateId.
//
// Routines that handle no error themselves return 0 after a failed query and,
// when `ok` is given, hand it the error for the caller's own handling.

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>
#include "platform/db.h"

#include "core/document_rates.h"

namespace core {

// The columns of a rate-master row that the lookups take; Null reads as 0.
struct RateMasterRow {
    double purRate = 0, salRate = 0, wsRate = 0, mrp = 0, discRate = 0, taxType = 0, taxRate = 0;
};

// Finds the rate-master row of a product in force at a date, among the
// general rows or among one party's own rows of a company. Prepared once,
// reused for any number of products.
class RateMasterFinder {
  public:
    RateMasterFinder(const QString& cn, qint16 newId, bool partyRows);
    // partyId is read only for party rows. None when no row qualifies or the
    // query failed (*ok false then).
    std::optional<RateMasterRow> find(qint32 prdId, qint32 partyId, const QDate& date,
                                      platform::db::Result* ok = nullptr);

  private:
    QSqlQuery query_;
    qint16 newId_;
    bool partyRows_;
    platform::db::Result ready_;
};

// GetLastRate prepared once for many products (the stock valuation): the
// same answers, one statement per source.
class LastRateLookup {
  public:
    // source "Tns" (documents of the working company and year, with the
    // opening-stock fall-backs) or "Mst" (the general rate-master rows of the
    // working company), exact letter case; rateKind "Pur", "Sal" or, with
    // "Tns", "MRP".
    LastRateLookup(const QString& cn, const QString& docIdList, const QString& source,
                   const QString& rateKind);
    double at(const QDate& date, qint32 prdId, platform::db::Result* ok = nullptr);

    static bool IsSource(const QString& source);

  private:
    double fromDocuments(const QDate& date, qint32 prdId, platform::db::Result* ok);
    double fromMaster(const QDate& date, qint32 prdId, platform::db::Result* ok);
    // Rate, SalRate or MRPRate of the product's opening-stock row, as the
    // rate kind asks; 0 when it has none.
    double openingStock(qint32 prdId, const QString& kind);

    QString rateKind_;
    std::unique_ptr<LatestDocLineFinder> lines_;
    std::unique_ptr<RateMasterFinder> master_;
    QSqlQuery openingStock_;
    platform::db::Result openingStockReady_;
};

// The rate of a new line: rate kind 1 purchase rate, 2 sale rate (wholesale
// rate when the sale type is 2), 3 MRP, 4 discount percentage, 5 tax type,
// 6 tax percentage (4 and 6 rounded to four decimals). For kind 2 the
// company's sales rate method (option 18) first tries the last document
// rates and the opening-stock sale rate; the first value above 0 wins. Then
// the party's own rate-master row (partyId above 0), else the general row.
// screenKind is 9 on the counter billing screens, 0 elsewhere. A failed step
// shows "(Getting prod rate) ..." and gives no rate.
double GetDefaultRate(const QDate& date, qint32 prdId, qint32 partyId, int rateKind, int screenKind,
                      int saleType);

// The last purchase, sale or MRP rate of a product up to the date (see
// LastRateLookup). Any other source shows "Enter parameters properly." and
// gives 0.
double GetLastRate(const QString& cn, const QDate& date, qint32 prdId, const QString& docIdList,
                   const QString& source, const QString& rateKind,
                   platform::db::Result* ok = nullptr);

// The same two sources for a given company and year, without fall-backs:
// "Tns" gives the Rate of the latest line (0 when none).
double GetLastRateYr(const QString& cn, qint16 newId, qint16 oldId, const QDate& date, qint32 prdId,
                     const QString& docIdList, const QString& source, const QString& rateKind,
                     platform::db::Result* ok = nullptr);

// A product's mark-up (kind 1, MarkRate) or discount (kind 2, DiscRate)
// percentage from the latest rate-master row of the party on or before the
// date; without a party, or when the party has none, from the product's
// latest row of any party or type. Other kinds give 0.
double GetPrtyRate(const QString& cn, qint16 newId, qint32 prdId, qint32 partyId, const QDate& date,
                   int kind, platform::db::Result* ok = nullptr);

// The first product (by PrdId) whose extra field 6 holds a number not above
// the given number and whose extra field 7 holds one not below it; 0 when
// none.
qint32 GetPrdByFldRange(double number, platform::db::Result* ok = nullptr);

}  // namespace core
