#pragma once
// What Show puts on the physical stock taking screen and what the list of
// taken dates offers, read without a window. Show reads the counts of the
// date and the book stock of every product with one query each over all
// the shown products, never two queries per product.

#include <QDate>
#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"
#include "stock/adjustments/phys_stock_document.h"

namespace stock::adjustments {

struct PhysProduct {
    qint32 prdId = 0;
    QString code;
    QString name;
};

// The products of the last Show: every product of the company when no group
// is chosen, else those of the chosen group (or main group), in name order.
struct PhysGroupProducts {
    bool all = false;
    QList<PhysProduct> products;
};

// LoadGrpPrd: grpId above 0 takes that group, else mnGrpId above 0 that
// main group's groups, else every product of the company.
platform::db::Result LoadGrpPrd(qint16 newId, qint32 mnGrpId, qint32 grpId, PhysGroupProducts* out);

// ShowPhysStk: one line per product in product-id order with its "Qty" of
// the date (empty when none is stored), its book stock up to and including
// the date, and, when a row is stored, its code, unit, rate, amount, MRP,
// sale rate and expiry; the entry row last and the totals made. A group
// without products gives the entry row alone.
// One step of the progress per product.
platform::db::Result ShowPhysStk(qint16 newId, qint16 oldId, const QDate& date,
                                 const PhysGroupProducts& products, PhysStkDocument* doc,
                                 const core::RowProgress& progress = {});

// The query of the taking's rows that the label window lists (document
// 198, RefId 1, of the company and year; of the shown products only unless
// every product was shown). Built of ids only.
QString PhysLabelSql(qint16 newId, qint16 oldId, const PhysGroupProducts& shown);

// The dates of the company's physical stock takings of the year, once each,
// in the order stored.
platform::db::Result ReadPhysDates(qint16 newId, qint16 oldId, QList<QDate>* dates);

}  // namespace stock::adjustments
