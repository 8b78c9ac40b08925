#pragma once
// Text print format "16": the 8X6 bill with a discount-rate column on the
// sales invoice and, under its total, the tax with the company's caption for
// it, the rounding and the net amount. Written as "BillDisc8X6.txt" in the
// print folder and handed to the company's printer. It prints sales invoices
// and delivery challans only.

#include <QList>

#include "platform/db.h"

namespace printing {

// The document kinds it prints: sales invoice 7 and the delivery challans 10
// and 171.
const QList<qint16>& Bill8X6DiscKinds();

// Prints the document of the print target (intDocId, lngCurTrnId). Another
// kind of document, a kind without stationery margins or a document that is
// gone is said in a box and writes nothing. A failed read comes back for the
// caller to report; nothing then reaches the printer.
platform::db::Result PrintBill8X6Disc();

}  // namespace printing
