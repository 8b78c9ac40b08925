#pragma once
// A shop's 8 x 6 inch layout of a saved trade document in normal pitch, with
// units and the exempt rate under a line; its tax invoice closes with the
// VAT declaration, the tax numbers and the amount in words. Written as
// "Kelb8X6.txt" in the print folder and handed to the company's printer. No
// print format number leads here: a shop's print dispatch calls it by its
// name.

#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "printing/templates/trade_8x6.h"

namespace printing {

// The tax invoice's head: the top margin and 12 lines, the column titles
// with units.
platform::db::Result PrintKelbInvHead(TradeBill& p);

// Prints the document of the print target (intDocId, lngCurTrnId) of a kind
// of TradeKinds(), with the tax invoice's head (which writes the top margin
// and its 12 lines). Refusals as PrintTradeDocument.
platform::db::Result PrintBillKelb8X6(const TradeBlock& invoiceHead = PrintKelbInvHead);

// The foot of the sales invoice and the sales return.
platform::db::Result PrintKelbBillFoot(TradeBill& p);

// The layout as a dispatch calls it, to be registered under
// "PrintBillKelb8X6" with TradeKinds().
TextLayout Kelb8X6Layout(TradeBlock invoiceHead = PrintKelbInvHead);

}  // namespace printing
