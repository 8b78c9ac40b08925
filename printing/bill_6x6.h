#pragma once
// Text print format "5": the 50-column bill on continuous stationery 6
// inches wide and 6 inches high, the narrow twin of the 8X6 bill. Written as
// "Bill6X6.txt" in the print folder and handed to the company's printer. A
// sales invoice prints as a cash or credit memo, a sales return, quotation or
// goods received note under its title, a delivery challan under its own
// heading; item lines print condensed, without units.

#include <QList>

#include "platform/db.h"

namespace printing {

// The document kinds the bill prints: sales invoice 7, sales return 11,
// quotation 77, goods received note 9 and the delivery challans 10 and 171.
const QList<qint16>& Bill6X6Kinds();

// Prints the document of the print target (intDocId, lngCurTrnId). Another
// kind of document, a kind without stationery margins or a document that is
// gone is said in a box and writes nothing. A failed read comes back for the
// caller to report; nothing then reaches the printer.
platform::db::Result PrintBill6X6();

}  // namespace printing
