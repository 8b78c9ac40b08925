#pragma once
// The totals of a trade document (CalcTotals): the gross is the sum of the
// line totals; the invoice and the return recompute their eight footer
// boxes by the box typed in last (the same coupling as the counter bill's),
// the challan its discount; the net is gross less discount plus tax plus
// add-other less less-other, rounded by the company's rule on the invoice
// and the challan. The quotation's net is the sum of its lines.

#include <QtGlobal>

#include "sales/trade/trade_document.h"

namespace sales::trade {

// Rewrites doc.footer and doc.totals from the lines; newId names the
// company whose rounding rule applies.
void CalcTotals(TradeDocument& doc, qint16 newId);

// The totals of a shown document: the gross from its lines, the net from
// the stored footer (and the stored rounding), nothing recomputed.
void ShownTotals(TradeDocument& doc);

}  // namespace sales::trade
