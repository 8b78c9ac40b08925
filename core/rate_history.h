#pragma once
// The dated rate history of products (PrtyWRate) written from documents: each
// writer looks at the product's latest row and adds a row, rewrites that row
// or leaves the table alone; the row writers store in a transaction of their
// own on the masters connection, apart from the document's transaction (nested
// in the masters transaction of a save that holds one, and undone with it).

#include <QDate>
#include <QString>

#include "platform/recordset.h"

namespace core {

using platform::db::Recordset;

// How the sale rate follows from the other rates (also the wholesale method).
enum RateKind : qint16 { rkNone = 0, rkMarkUp = 1, rkDiscOffMRP = 2 };

// Mode of SavePrtyWRateRow.
enum RateRowMode : qint16 { rmAdd = 1, rmRewrite = 2 };

// The rates of one purchased line. A row is added when the product has none,
// the latest row is rewritten when it has the rate date, and a row is added on
// another date when a compared rate changed (without a party: sale rate, MRP
// and tax rate; with one: sale rate, tax type and tax rate).
bool UpPrtyWRate(const QString& cn, qint32 prdId, const QDate& rateDate, qint32 actId,
                 double salRate, qint16 newId, qint16 rateKind, qint16 wsMethod, float markDiscRate,
                 float wsRate, double purRate, qint16 taxType, float taxRate, double mrp,
                 double wsQty);

// The same for opening stock: on another date only a changed sale rate adds.
// Both give false (after the box) when a row was not stored.
bool UpPrtyWRateOS(const QString& cn, qint32 prdId, const QDate& rateDate, qint32 actId,
                   double salRate, qint16 newId, qint16 rateKind, qint16 wsMethod,
                   float markDiscRate, float wsRate, double purRate, qint16 taxType, float taxRate,
                   double mrp, double wsQty);

// Adds a row (rmAdd) or rewrites the current row of rs (rmRewrite), in a
// transaction of its own. False (after its box) when nothing was stored.
bool SavePrtyWRateRow(const QString& cn, const Recordset& rs, qint16 newId, qint32 prdId,
                      qint32 actId, double salRate, qint16 mode, const QDate& rateDate,
                      qint16 rateKind, float markDiscRate, qint16 wsMethod, float wsRate,
                      double purRate, qint16 taxType, float taxRate, double mrp, double wsQty);

// The further rates of the document line a rate comes from, as the line's
// cells hold them: a sale line's MRP, tax type and tax rate, a purchase
// line's sale rate, tax type and tax rate (core/ui/rate_line_grid.h reads them
// from a line grid).
struct RateLine {
    double mrp = 0;
    double saleTaxType = 0;
    double saleTaxRate = 0;
    double salRate = 0;
    double purTaxType = 0;
    double purTaxRate = 0;
};

// A sale (document kind 1) or purchase (2, 4, 5) rate of a line, as the
// general row (updGeneral 1) and as the party's own row (updParty 1). Only
// rows dated up to the rate date count as latest.
void UpRatePrd(const RateLine& line, const QString& cn, qint32 prdId, const QDate& rateDate,
               qint32 actId, qint16 docKind, double rate, qint16 newId, qint16 updGeneral,
               qint16 updParty);

// Stores one rate by kind (1 sale, 2 purchase, 3 MRP, 4 tax type, 5 tax rate,
// 6 discount) with the further columns of a sale or purchase taken from the
// line: adds a row when rs has no current row or the rate changed on
// another date, else rewrites the current row. The mode is not read.
bool SaveRateByKind(const RateLine& line, const QString& cn, const Recordset& rs, qint16 newId,
                    qint32 prdId, qint32 actId, double rate, qint16 rateKind, qint16 mode,
                    const QDate& rateDate);

// A party's purchase rate of a product (RateType "2"), dated by its
// document (the stored date text).
struct PurchaseRate {
    qint16 newId = 0;
    qint32 partyId = 0;
    QString rateDate;
    qint32 prdId = 0;
    double rate = 0, mrp = 0;
};

// Rewrites the party's latest RateType "2" row of the product dated on or
// before the rate date (keeping its date), or adds one of that date when
// there is none: running it again changes nothing more. Inside the caller's
// transaction of cn; no box.
platform::db::Result WritePurchaseRate(const QString& cn, const PurchaseRate& rate);

// Adds the party as a source of the product when it is not one yet.
platform::db::Result AddPrdSource(const QString& cn, const PurchaseRate& rate);

// The general rate row (RateType "1") of one sold line: added when the
// product has none of the tax type and rate (to two decimals, as the rows
// store it) dated on or before the bill; its discount columns are 0. Inside
// the caller's transaction; no box.
struct GeneralRate {
    qint16 newId = 0;
    qint32 prdId = 0;
    QString rateDate;  // the bill's date as stored
    qint16 taxType = 0;
    double taxRate = 0;
    double landRate = 0, firstRate = 0, mrp = 0, rate = 0, wsQty = 0, wsRate = 0;
    qint16 userId = 0, locId = 0;
};
platform::db::Result AddGeneralRate(const QString& cn, const GeneralRate& rate);

}  // namespace core
