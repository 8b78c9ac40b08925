#pragma once
// The stock values, the profit and the partners' capital of a company and
// year in the settings database: the one StkSet row that the profit and loss
// account and the balance sheet read and write, and the StkSet1 rows that
// carry each partner's capital after the profit share into the next year.
#include <QString>
#include <QVector>

#include "platform/db.h"

namespace accounts::final_accounts {

struct StockValues {
    double opening = 0;
    double closing = 0;
};

// The stored values of the company and year; 0 for a missing row or an
// empty value.
StockValues ReadStockValues(qint16 newId, qint16 oldId, platform::db::Result* result = nullptr);

// Stores both values, creating the row when there is none, in one
// transaction of the settings connection.
platform::db::Result StoreStockValues(qint16 newId, qint16 oldId, const StockValues& values);

struct CapitalAmount {
    qint32 actId = 0;
    double amt = 0;  // the capital after the share, a credit positive
};

// The balance sheet's settings in one transaction: the stock values and the
// profit text on StkSet, and one StkSet1 row per partner (rewritten when it
// exists, other partners' rows left alone). A failure stores none of them.
// A settings file made before StkSet1 existed gets the table first.
platform::db::Result SaveStkVal(qint16 newId, qint16 oldId, const StockValues& values,
                                const QString& prof, const QVector<CapitalAmount>& capitals);

}  // namespace accounts::final_accounts
