#pragma once
// The break-up of a cash-bill line's quantity into packs (so many packs of
// so much each). While a bill is made or changed its rows live in the work
// database under the window's own number (TempLanId); the save copies them
// beside the bill's lines in the year database.

#include <QList>
#include <QtGlobal>

#include "platform/db.h"

namespace sales {

struct PackRow {
    double packs = 0;    // Qty1
    double perPack = 0;  // Qty2
};

struct PackTotals {
    double packs = 0;
    double quantity = 0;
};
PackTotals TotalsOf(const QList<PackRow>& rows);

// Whether the rows are a break-up of the quantity: some rows, whose
// quantities come to it as the line keeps it (every decimal it shows).
bool PacksMakeUp(const QList<PackRow>& rows, double quantity);

// Which working rows are one line's: by the window, the line's serial, and
// either the new bill's TempId (above 0) or the saved bill's id.
struct PackLine {
    qint16 tempLanId = 0;
    qint16 srNo = 0;
    qint16 tempId = 0;  // 1 for a bill not yet saved, 0 for a saved one
    qint32 spId = 0;
};

// The line's working rows in the order written.
QList<PackRow> ReadPackRows(const PackLine& line, platform::db::Result* result = nullptr);

// Replaces the line's working rows by the rows given, in one transaction.
platform::db::Result ReplacePackRows(const PackLine& line, qint32 prdId,
                                     const QList<PackRow>& rows);

// A line removed from the grid: its working rows go and those of the lines
// below it (up to lastRow) move up one serial, in one transaction.
platform::db::Result RemovePackLine(qint16 tempLanId, qint32 spId, int row, int lastRow);

// A saved bill shown: its saved rows are copied into the work database as
// this window's working rows, replacing any it had for the bill.
platform::db::Result PopTempQty(qint16 tempLanId, qint32 spId);

// One line's working rows copied into the year database under the saved
// line (bill spId) when they are a break-up of its saved quantity (rows that
// are not are left behind); run inside the save's transaction. A new bill's rows are
// those of TempId 1, a changed bill's those of the id it was shown with
// (shownSpId), also when it is saved under a new id because another counter
// deleted it meanwhile.
platform::db::Result SaveDetQty(qint16 tempLanId, bool newBill, qint32 shownSpId, qint32 spId,
                                qint32 spDetId, qint16 srNo, double quantity);

}  // namespace sales
