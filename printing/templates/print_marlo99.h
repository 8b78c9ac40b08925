#pragma once
// Text print formats "2" and "3": the counter documents (cash bills, credit
// invoices and sales returns) on pre-printed MRP stationery, 8 x 6 inches
// ("Marlo86.txt") and 8 x 4 inches ("Marlo84.txt"). The values go to fixed
// places of the printed form with the amount in words and the company's
// message for the kind. Written in the print folder and handed to the
// company's printer.

#include <QList>

#include "platform/db.h"

namespace printing {

// The document kinds the MRP stationery is printed for.
QList<qint16> MarloKinds();

// Print the document of the print target (intDocId, lngCurTrnId). A kind
// without stationery margins, or a document that is gone ("Record not found
// for printing."), is said in a box and writes nothing. A failed read comes
// back for the caller to report.
platform::db::Result PrintBillMarlo86();
platform::db::Result PrintBillMarlo84();

}  // namespace printing
