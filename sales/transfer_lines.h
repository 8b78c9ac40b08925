#pragma once
// The rows of a stock-transfer file from a bill's lines: every counter-design
// window (the bill, the goods returned) sends the same columns.

#include <QList>

#include "core/transfer_export.h"
#include "sales/bill_document.h"

namespace sales {

// One transfer line per bill line, in order: product id, code and name,
// quantity, unit id and name, MRP, rate, wholesale quantity and rate.
QList<core::TransferLine> TransferLinesOf(const QList<BillLine>& lines);

}  // namespace sales
