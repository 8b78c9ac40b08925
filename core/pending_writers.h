#pragma once
// The writers of the pending writes (core/pending_writes) that this system's
// saves record, and the calls that record each one. Each writer runs inside
// its file's open transaction and can run twice without harm: codes are
// rewritten or added, rate rows found or added, links and points rows set
// by key, scratch rows deleted.

#include <QList>
#include <QString>
#include <utility>

#include "core/pending_writes.h"
#include "core/rate_history.h"
#include "core/retail_codes.h"

namespace core::pending {

// Every writer by its name, as a record names it.
QList<std::pair<QString, Writer>> BuiltInWriters();

// A code's CDMst row (code database).
void AddCodeRow(Pending& pending, qint16 newId, const BarCodeRow& row);
// A removed purchase's code, unless a line of the year still holds it.
void AddCodeDrop(Pending& pending, qint16 newId, const QString& code);
// The MRP and sale rate a bill carries back to a code row.
void AddCodeRate(Pending& pending, qint64 cdId, double mrp, double rate);
// A purchase's rate row and the party as the product's source (masters).
void AddPurchaseRate(Pending& pending, const PurchaseRate& rate);
// The party's sale-rate settings of a purchase line (masters), as
// UpPrtyWRate keeps them.
struct SaleRateSettings {
    qint32 prdId = 0;
    QString rateDate;  // stored date text
    qint32 actId = 0;
    double salRate = 0;
    qint16 newId = 0, rateKind = 0, wsMethod = 0;
    double markDiscRate = 0, wsRate = 0, purRate = 0;
    qint16 taxType = 0;
    double taxRate = 0, mrp = 0, wsQty = 0;
};
void AddSaleRate(Pending& pending, const SaleRateSettings& settings);
// The same for an opening-stock line, as UpPrtyWRateOS keeps them.
void AddOpeningSaleRate(Pending& pending, const SaleRateSettings& settings);
// A removed opening-stock line's code, unless a line still holds it.
void AddOpeningCodeDrop(Pending& pending, qint16 newId, const QString& code);
// A code typed by the user, with its product and rates (masters).
void AddUserCode(Pending& pending, const UserCodeRow& row);
// The general rate row of a sold line (masters).
void AddGeneralRateRow(Pending& pending, const GeneralRate& rate);
// The prescription entered for a bill linked to it (contacts).
void AddPrescriptionLink(Pending& pending, qint32 optiId, qint32 spId);
// A scratch return of the work database removed once its document stands.
void AddScratchReturnDrop(Pending& pending, qint32 rfsId);
// A bill's points row of SchmPnt (contacts), set for the bill's key
// (company, year, SPId): written when it earns or spends points, removed
// when it does neither; the row found keeps its key. It shows no box: the
// bill's screen tells its failure.
struct PointsRow {
    qint32 spId = 0, cntId = 0;
    qint16 newId = 0, oldId = 0;
    QString billNo;    // the prefix and the number
    QString billDate;  // stored date text
    double billAmt = 0, earned = 0, redeemed = 0;
};
void AddPointsRow(Pending& pending, const PointsRow& row);

}  // namespace core::pending
