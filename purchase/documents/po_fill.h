#pragma once
// What a purchase order line is filled with when a product is put on it:
// its stock and levels at the order date with the suggested quantity, the
// rate of its latest purchase, the party's MRP and mark-up; and the lines
// "&Generate P.O." proposes from a supplier's products (or every product)
// at or below their minimum level, their stocks read in one grouped query.

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"
#include "purchase/documents/po_lines.h"

namespace purchase::documents::po {

// The MRP of the party's own rate rows up to the date, else of the general
// ones; 0 when there is none.
double GetPrtyMRP(const QDate& date, qint32 prdId, qint32 partyId,
                  platform::db::Result* result = nullptr);

// The line filled from its product (code, name, stock levels, suggested
// quantity, last purchase rate, MRP, "MU" with the party's mark-up), the
// line's discount and tax rates kept. The unit is left to the user.
platform::db::Result FillOrderLine(PoLine& line, qint32 prdId, qint32 partyId, const QDate& date);

// The lines "&Generate P.O." proposes: each candidate (the party's sourced
// products, or every product of the company without a party) whose stock
// at the date is at or below its minimum level, in name order, with the
// quantity re-order + minimum - stock (not raised to 1) and its unit; one
// step of the progress per candidate examined.
platform::db::Result GenerateOrderLines(qint32 partyId, const QDate& date, QList<PoLine>* lines,
                                        const core::RowProgress& progress = {});

// A party has product sources.
bool HasPrdSource(qint32 actId, platform::db::Result* result = nullptr);
// The accounts that have product sources, read at once.
QSet<qint32> PartiesWithSources(platform::db::Result* result = nullptr);

// The lines handed in as (product, quantity) pairs: code, name and quantity
// only.
platform::db::Result LinesOfProducts(const QList<QPair<qint32, double>>& products,
                                     QList<PoLine>* lines);

}  // namespace purchase::documents::po
