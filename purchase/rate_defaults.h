#pragma once
// The selling-price settings and tax that a product brings to a purchase
// line from its latest general row of the rate history (PrtyWRate): the sale
// and wholesale methods, the sale percentage with its value and rate, the
// tax type and rate with the line's tax and net, and the wholesale
// percentage and quantity with their value and rate.

#include <QSqlQuery>
#include <QString>
#include <optional>

#include "platform/db.h"
#include "purchase/purchase_document.h"

namespace purchase {

// The columns of a general rate-history row that the defaults take.
struct RateHistoryRow {
    double discRate = 0;  // sale percentage off the MRP
    double markRate = 0;  // sale mark-up percentage
    int taxType = 0;      // 1 to 4
    double taxRate = 0;
    QString wsMethod;  // first character: "1" mark-up, "2" off MRP, "0" none
    bool wsMethodNull = true;
    double wsRate = 0;  // wholesale percentage
    double wsQty = 0;
};

// The latest general row of a product of a company (the masters
// connection), prepared once for every line of a window.
class RateHistoryReader {
  public:
    RateHistoryReader(const QString& cn, qint16 newId);
    // None when the product has no general row; a failed read is returned
    // in *ok.
    std::optional<RateHistoryRow> latest(qint32 prdId, platform::db::Result* ok);

  private:
    QString cn_;
    qint16 newId_;
    QSqlQuery query_;
};

// DispRates: gives line `row` its defaults from the history row (none: only
// the methods and the wholesale clearing). The caller runs the totals
// afterwards.
void ApplyRateDefaults(PurDocument& doc, const PurOptions& options, int row,
                       const std::optional<RateHistoryRow>& history);

// The same, reading the product's row first; a failed read shows
// "(Displaying Rates) " and the line still gets its methods.
void DispRates(PurDocument& doc, const PurOptions& options, int row, qint32 prdId,
               RateHistoryReader& reader);

}  // namespace purchase
