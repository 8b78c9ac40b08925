#pragma once
// The value of a saved trade or retail document recomputed from its header
// (SP) and lines (SPDet), as the sales analysis windows add it up, and the
// cost of one unit of a product of a document or order with its share of the
// document's charges.

#include <QHash>
#include <QString>
#include <QVariantList>

namespace core {

// The net value of document `spId`, read on `cn` (the year connection): the
// lines' quantity × rate less their discount, plus their tax; the header's
// further tax, other charges added and deducted, bill discount and the stored
// rounding adjustment. With the company's tax pick-up option "3" (rates
// include tax) neither the line tax nor the bill tax is added. A document
// stored without a rounding adjustment is rounded to whole rupees, a half
// going to the even rupee. Two decimals; 0 for a document without lines.
// A failing read shows "Calculate Net Amount" with the error (title
// "Information Message") and the routine goes on.
double CalDocVal(qint64 spId, const QString& cn);

// CalDocVal of every document of SP (as "S") that headerFilter selects, in
// one grouped read: the program's own condition with "?" for each of the
// values, which are bound. A document without lines is left out (its value is
// 0). A failing read shows CalDocVal's box and gives what was read.
QHash<qint64, double> CalDocVals(const QString& cn, const QString& headerFilter,
                                 const QVariantList& values);

// Document kinds of GetDocLineNetRate.
inline constexpr int kDocLineDocument = 1;  // SP, SPDet
inline constexpr int kDocLineOrder = 2;     // SPOrd, SPOrdDet

// The cost of one unit of product `prdId` on document or order `docId`: the
// first line of the product, its value (quantity × rate less discounts and
// deductions, plus tax and additions) per unit of its quantity (with the free
// quantity Qty3 on a document), plus the document's charges per unit of the
// whole document's quantity. 0 when there is no header, no line or no line of
// the product.
double GetDocLineNetRate(qint64 docId, qint32 prdId, const QString& cn, int kind);

}  // namespace core
