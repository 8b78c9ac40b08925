#pragma once
// Deleting a product from the catalogue: allowed only while no financial
// year of the company names it in a document line, a stock movement, the
// opening stock, a product entry, a book loan or a physical stock count;
// then the product goes with its own companion rows and its bar codes.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace products {

struct ProductUsage {
    enum Verdict { Free, DocumentLines, StockRows, YearFileMissing };
    Verdict verdict = Free;
    qint64 lines = 0;  // DocumentLines: the count of the first such year
    QDate yearFrom, yearTo;
    QString dbName;  // the year's file, for YearFileMissing and the others
};

// Visits the company's years in the order OldMst gives them, each on a
// connection of its own to its file in the program folder, and stops at the
// first year that names the product (or cannot be read).
ProductUsage CheckProductUsage(qint32 prdId, qint16 newId);

// Whether the product row is still there.
bool ProductExists(qint32 prdId);

// Deletes the product in one transaction of the masters connection: its part-1
// entry when no other product names it, its extra-field values, suppliers,
// second-language row, its own rate rows (DefType '1') and the PrdMst row.
// Only after that commit are its bar codes of the company removed from the
// retail-code database; *codesResult (may be null) tells how that went.
platform::db::Result DeleteProduct(qint32 prdId, qint16 newId,
                                   platform::db::Result* codesResult = nullptr);

}  // namespace products
