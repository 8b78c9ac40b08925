#pragma once
// A shop's 8 x 6 inch layout of a saved trade document in normal pitch, with
// units, litres and the gross value of each line. Written as "Kelb8X6.txt"
// in the print folder (the same file as the other shop's layout) and handed to
// the company's printer. No print format number leads here: a shop's print
// dispatch calls it by its name.

#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "printing/templates/trade_8x6.h"

namespace printing {

// The tax invoice's fixed lines: its head of 12 and its foot of 15, so that
// every page, a continued one included, is 36 lines.
inline constexpr int kMorvelInvoiceFixedLines = 27;

// The tax invoice's head (top margin and 12 lines, the column titles with
// units and litres) and its foot (15 lines and the bottom margin: totals,
// tax and add-other amounts beside the VAT declaration, the tax numbers,
// quantities, signatures and, from page 2, the page number).
platform::db::Result PrintMorvelInvHead(TradeBill& p);
platform::db::Result PrintMorvelInvFoot(TradeBill& p);

// Prints the document of the print target (intDocId, lngCurTrnId) of a kind
// of TradeKinds(), with the tax invoice's head and foot. Refusals as
// PrintTradeDocument.
platform::db::Result PrintBillMorvel8X6(const TradeBlock& invoiceHead = PrintMorvelInvHead,
                                        const TradeBlock& invoiceFoot = PrintMorvelInvFoot);

// The layout as a dispatch calls it, to be registered under
// "PrintBillMorvel8X6" with TradeKinds().
TextLayout Morvel8X6Layout(TradeBlock invoiceHead = PrintMorvelInvHead,
                           TradeBlock invoiceFoot = PrintMorvelInvFoot);

}  // namespace printing
