#pragma once
// The report kinds of the VAT computation (1 to 7) with the document kinds
// each one takes, and how the dialog's tax-type and percentage texts turn
// into the values a run works with.

#include <QList>
#include <QString>

namespace reports::vat {

enum ReportKind {
    SalesAll = 1,
    PurchaseAll = 2,
    SalesReturn = 3,
    PurchaseReturn = 4,
    CashMemo = 5,
    PurchaseManufacturing = 6,
    SalesManufacturing = 7,
};

// The document kinds (DocId) of a report kind; empty outside 1 to 7.
const QList<int>& DocKindsOf(int optType);

// Purchase All (2) and Purchase Manufacturing (6): the kinds that show the
// party's own bill number and read the purchase tax columns.
bool IsPurchaseKind(int optType);

// Whether the kind's lines carry their tax rate in Disc2Rate (the purchase
// kinds whose filter reads it) rather than in STRate.
bool FiltersOnDisc2Rate(int optType);

// The tax type a run takes from the tax-type box: "All Tax", "1" for "VAT",
// "2" for "CST", "Excise"; every other text gives the empty tax type, so that
// a report never depends on the one run before it.
QString TaxTypeCode(const QString& comboText);

// The tax percentage of the percentage box: -1 when the box is empty, else
// the number at the start of its text (0 when none).
double TaxPercent(const QString& boxText);

}  // namespace reports::vat
