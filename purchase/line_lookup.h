#pragma once
// The look-ups of a purchase line: a product by name or code, the last batch
// of a product or of a bar code in a year's file (this year's or the
// previous one's), the batch line itself, the retail-code master row of a
// code, a unit by name, the MRP of the rate history and whether a saved
// line's bar code has been sold at the counter.
//
// A batch is a line with a bar code of a purchase (134), a counter sales
// return (142), stock carried from the last year (147) or a conversion
// output (200); the last one is that of the latest document date, and of one
// date the latest line. A purchase line takes its rates only from the batches
// that were bought or made (a sales return's line carries the rate it was
// sold at, not a purchase rate). Names, codes and units are compared with blanks
// around and letter case aside, and always bound as values. Every statement
// is prepared once per connection (platform/statement_cache.h): a scanner
// fills many lines a minute.
//
// Each look-up hands a failed read to *ok (when given) and answers as if
// nothing was found.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db.h"

namespace purchase {

// The product master row a line takes, with its unit's short name.
struct ProductRow {
    qint32 prdId = 0;
    QString code;
    QString name;
    qint16 unitId = 0;
    QString unitName;
    double minLevel = 0;
    double reOrder = 0;
};

// The columns of a batch line that a new line copies.
struct BatchRow {
    qint32 prdId = 0;
    double rate = 0, mrp = 0, disc1Rate = 0, disc2Rate = 0;
    int taxType = 0;
    double stRate = 0;
    QString prdExt5;  // methods and wholesale percentage, as the save writes them
    double lessRate1 = 0, qty4 = 0, exRate = 0;
    QDate packDate, expDate;
    double wsRate = 0, landRate = 0;
};

// The retail-code master row of a code: the product and its name when the
// code was made.
struct RetailCodeRow {
    qint32 prdId = 0;
    QString prdName;
};

using platform::db::Result;

qint32 PrdIdByName(qint16 newId, const QString& name, Result* ok = nullptr);
qint32 PrdIdByCode(qint16 newId, const QString& code, Result* ok = nullptr);
// The product of a code whatever its company (the input product of a
// conversion).
qint32 PrdIdByCodeInAnyCompany(const QString& code, Result* ok = nullptr);
std::optional<ProductRow> ReadProduct(qint32 prdId, Result* ok = nullptr);
QString PrdNameOf(qint32 prdId, Result* ok = nullptr);

// The documents a batch is found among: every kind above, or only those
// whose rates are purchase rates (purchases, carried stock, conversion
// output).
enum class BatchKinds { Any, Bought };

// The SPDetId of the last batch of a product, or of a bar code, in the year
// file of connection `cn`; 0 when none.
qint32 LastBatchOfProduct(const QString& cn, qint32 prdId, Result* ok = nullptr,
                          BatchKinds kinds = BatchKinds::Any);
qint32 LastBatchOfCode(const QString& cn, const QString& code, Result* ok = nullptr,
                       BatchKinds kinds = BatchKinds::Any);
std::optional<BatchRow> ReadBatch(const QString& cn, qint32 spDetId, Result* ok = nullptr);

// The first row of the code (blanks around ignored) of the company.
std::optional<RetailCodeRow> RetailCodeOf(qint16 newId, const QString& code, Result* ok = nullptr);

// The unit of that short name; 0 when none.
qint16 UnitIdByName(const QString& name, Result* ok = nullptr);

// GetMRPRate: the MRP of the party's latest purchase-rate row dated on or
// before the date; without a party, or when it has none, of the latest
// general row; 0 when there is none (an empty MRP reads 0).
double GetMRPRate(const QDate& date, qint32 prdId, qint32 partyId, Result* ok = nullptr);

// Whether the bar code of the saved line stands on a line of a counter cash
// bill (135), credit invoice (141) or sales return (142). A line not saved
// (0) or missing is not sold.
bool LineCodeSold(qint32 spDetId, Result* ok = nullptr);

}  // namespace purchase
