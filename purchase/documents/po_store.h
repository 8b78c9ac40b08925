#pragma once
// The purchase order's rows: the SP header (DocId 143) and its SPDet lines
// in the year file, written or removed in one IMMEDIATE transaction, whole
// or not at all; and the saved order read back as the grid shows it. The
// order moves no stock, posts nothing and writes no link rows. Every value
// is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "purchase/documents/po_lines.h"
#include "sales/trade/trade_save_rows.h"

namespace purchase::documents::po {

inline constexpr qint16 kOrderDocId = 143;

struct PoHeader {
    QString docPrefix;  // as typed
    qint64 docNo = 0;
    QDate docDate;
    qint32 partyId = 0;
    QString narration;
    double aoRate = 0, aoVal = 0, loRate = 0, loVal = 0;
};

struct PurOrder {
    PoHeader header;
    QList<PoLine> lines;  // the grid's lines, without the empty entry row
};

struct PoSaveRequest {
    PurOrder order;
    bool newDoc = true;
    qint32 spId = 0;  // the edited order
};

struct PoSaveOutcome {
    platform::db::Result result;  // failure: nothing was written
    bool deletedElsewhere = false;
    qint32 spId = 0;
    qint64 docNo = 0;  // the number saved under (the next free one when taken)
};

PoSaveOutcome SaveOrder(const PoSaveRequest& request);
platform::db::Result DeleteOrder(qint32 spId);

struct SavedOrder {
    bool found = false;
    PoHeader header;
    QString partyCode, partyName;
    QList<PoLine> lines;  // as the grid shows a saved order
};
SavedOrder LoadOrder(qint32 spId, platform::db::Result* result = nullptr);

// The columns an order's header is written with besides its key, prefix
// and number (the location of the working context among them).
sales::trade::RowColumns OrderHeaderColumns(const PoHeader& header, qint32 group1);

// The tax types of the order's list, by id 1 to 4.
QString TaxTypeNameOf(int id);

// The text the failure box of a save or a deletion shows.
QString OrderFailureText(bool deleting, const platform::db::Result& result);

}  // namespace purchase::documents::po
