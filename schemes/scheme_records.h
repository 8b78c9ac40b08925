#pragma once
// The schemes as the scheme explorer and the points definition screen read
// and write them: the list of the working company and year, one scheme's
// header, items (SchmDisc) and slabs (SchmSlab), the save of a scheme with
// its detail and the delete. Every save runs in one transaction of the
// settings connection and writes nothing when a statement fails.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace schemes {

// One line of the explorer's list.
struct SchemeListRow {
    qint32 schmId = 0;
    QString name;
    QString fromDate;  // SchmFrDt as stored
    QString toDate;
    QString stts;
};

// The schemes of the working company and year by first date, last date and
// id.
platform::db::Result ListSchemes(QList<SchemeListRow>* rows);

// Which status option the screen shows: "&Activate", "DeActiva&te" or
// neither.
enum class SchemeStatus { Active, Deactivated, Neither };

// A scheme's SchmMst row as the screens enter it.
struct SchemeHeader {
    qint32 schmId = 0;  // 0: not saved yet
    QString name;
    int type = 1;
    int subType = 1;
    QDate from;
    QDate to;
    double schmAmt = 0;
    double redeemAmt = 0;
    SchemeStatus status = SchemeStatus::Active;
    QDate statusDate;  // the date beside the status options
};

// One SchmDisc row: level "1", "2" or "3" with the id at that level.
struct SchemeItem {
    QString level;
    qint32 typeId = 0;
    double discRate = 0;
    double discVal = 0;
    double purQty = 0;
};

struct SchemeSlab {
    double frVal = 0;
    double toVal = 0;
    double discRate = 0;
    double discVal = 0;
};

// The detail of a discount scheme of the first sub kind as the explorer
// holds it: the group boxes with their rate or value, and the product rows.
struct DiscountDetail {
    qint32 mainGroupId = 0;  // 0: none chosen
    qint32 subGroupId = 0;
    double groupRate = 0;
    double groupValue = 0;
    QList<SchemeItem> products;  // level "3"
};

// The scheme's row; false in *found when there is none. The status date is
// the activation date of an active scheme, the deactivation date of a
// deactivated one, else invalid.
platform::db::Result ReadScheme(qint32 schmId, SchemeHeader* header, bool* found);
// Its items and slabs in key order.
platform::db::Result ReadSchemeItems(qint32 schmId, QList<SchemeItem>* items);
platform::db::Result ReadSchemeSlabs(qint32 schmId, QList<SchemeSlab>* slabs);
// How many SchmDisc rows the scheme has.
qint64 CountSchemeItems(qint32 schmId);

// The product's rate and value in the scheme (0 when it has no row).
SchemeItem ProductItem(qint32 schmId, qint32 prdId);

// Writes the header into the transaction the caller has open on cnSet: a new
// row (next key, company and year of the working context) when schmId is 0
// or names no row, else the row of schmId; header.schmId is the row written.
// When the row existed under another kind or sub kind, its SchmDisc and
// SchmSlab rows go first: they belong to the old kind.
platform::db::Result WriteSchemeHeader(SchemeHeader& header);

// The explorer's save: the header, then for kind 1/1 the scheme's SchmDisc
// rows replaced by the group row (when a main group is chosen and its rate
// or value is above 0; the sub group when one is chosen too) and the product
// rows whose rate or value is above 0; for kind 1/2 its SchmSlab rows
// replaced by the slabs; other kinds write the header only. A name holding a
// control character is refused and nothing written.
platform::db::Result SaveScheme(SchemeHeader& header, const DiscountDetail& discount,
                                const QList<SchemeSlab>& slabs);

// Deletes the scheme with its items and slabs in one transaction; the points
// of bills stay.
platform::db::Result DeleteScheme(qint32 schmId);

// Adds one SchmDisc row of the scheme under the next key.
platform::db::Result InsertSchemeItem(qint32 schmId, const SchemeItem& item);

}  // namespace schemes
