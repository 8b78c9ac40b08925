#pragma once
// A product's rate history as the product rate screen keeps it: the rows of
// one product and one date form a rate sheet, one general row (RateType "1")
// and any number of party rows ("2"). Only the product's own rows of the
// company (DefType "1") are read, written and deleted here; rows of the same
// number that name a sub group or a main group belong to the group.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace products {

// The rates a general row and a party row share.
struct RateValues {
    double purRate = 0, mrp = 0, markRate = 0, markVal = 0, discRate = 0, discVal = 0, salRate = 0;
};

struct GeneralRate : RateValues {
    double wsRate = 0, wsQty = 0, taxRate = 0;
    QString wsMethod = QStringLiteral(" ");  // "1" mark-up, "2" discount off MRP, " " none
    int taxType = 0;                         // 0 none, 1 VATE, 2 CST, 3 LST, 4 RST
};

struct PartyRate : RateValues {
    qint32 actId = 0;
    QString code;  // ActUsrCode1
    QString name;  // ActName
};

struct RateSheet {
    QDate date;
    bool hasGeneral = false;
    GeneralRate general;
    QList<PartyRate> parties;  // in the order stored
};

// The distinct dates of the product's rows, earliest first.
platform::db::Result ReadRateDates(qint32 prdId, qint16 newId, QList<QDate>* dates);

// Whether the product has rows of either kind on the date.
bool DateHasRates(qint32 prdId, qint16 newId, const QDate& date);

// The sheet of a date (an empty sheet when it has no rows).
platform::db::Result ReadRateSheet(qint32 prdId, qint16 newId, const QDate& date, RateSheet* sheet);

// Replaces the sheet of its date in one transaction: the old rows go and the
// general row and one row per party are written, each with the next key. A
// failure leaves the old sheet as it was.
platform::db::Result SaveRateSheet(qint32 prdId, qint16 newId, const RateSheet& sheet);

// Deletes the product's rows of the date in one transaction.
platform::db::Result DeleteRateSheet(qint32 prdId, qint16 newId, const QDate& date);

// A party of the company by its code or its name (trimmed, any case); actId
// 0 when there is none.
PartyRate FindPartyByCode(const QString& code, qint16 newId);
PartyRate FindPartyByName(const QString& name, qint16 newId);

struct AccountName {
    qint32 actId = 0;
    QString name;
};
// Every account of the company, by name.
platform::db::Result ListCompanyAccounts(qint16 newId, QList<AccountName>* accounts);

// The product's name; empty when there is no such product.
QString ProductNameOf(qint32 prdId);

}  // namespace products
