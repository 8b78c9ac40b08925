#pragma once
// Text print format "28": the 40-column cash memo of a narrow roll printer,
// printed condensed, of a counter cash bill (135), credit invoice (141) or
// sales return (142): the items with their discounts, the bill's discounts
// and charges, the loyalty points earned, every payment mode used, the
// remarks and the company's messages. One run of lines without pages,
// between the stationery's top and bottom margins; written as
// "CntsPrint.txt" in the print folder and handed to the company's printer.

#include <QList>

#include "platform/db.h"

namespace printing {

// The kinds the memo prints.
const QList<qint16>& CashMemoKinds();

// Prints the bill of the print target (intDocId, lngCurTrnId). A kind
// without margins, another kind of document or a bill that is gone is said
// in a box and nothing is written or sent. A failed read comes back for the
// caller to report.
platform::db::Result PrintBillCnts();

}  // namespace printing
