#pragma once
// The saved line that a retail (bar) code typed on a retail bill stands for:
// among the lines of the open year of the kinds of document the screen
// takes, the latest (by document date, then the higher SPDetId) whose code
// equals the typed one trimmed and in any letter case; and the row of the
// retail-code table (RtlCd) of the company that the sales return takes under
// its own code style. Both run on statements prepared once, every value
// bound.

#include <QString>
#include <QVariantList>

#include "platform/db.h"

namespace sales {

struct RetailCodeLine {
    qint32 spDetId = 0;  // 0 when no line has the code
    qint32 prdId = 0;
    double mrp = 0;       // MRPRate
    double saleRate = 0;  // ExRate: on purchase lines the sale rate fixed at the purchase
};

// The kinds of document: a list of DocIds such as {134, 142, 147}.
RetailCodeLine FindRetailCode(const QString& code, const QVariantList& docIds,
                              platform::db::Result* result = nullptr);

struct RetailCodeRow {
    bool found = false;
    qint32 prdId = 0;
    double saleRate = 0;  // SalRate
    double mrp = 0;       // MRPRate
};

// The RtlCd row of the code of the company, compared trimmed with its letter
// case kept.
RetailCodeRow FindRtlCdRow(const QString& code, qint16 newId,
                           platform::db::Result* result = nullptr);

}  // namespace sales
