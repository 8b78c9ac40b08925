#pragma once
// The import of opening stock from the shop's "Import.mdb" (table
// OpeningStock) into the open company and year: a product without an
// opening-stock row gets one under a code of the file or a generated one; a
// product that has one changes its quantity by the choice (add, replace,
// skip). The rows are written in one transaction of the year, whole or not
// at all; the rate history and the code register follow the committed rows.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db.h"
#include "utilities/merge_session.h"

namespace utilities {

inline const QString kOpeningStockFile = QStringLiteral("Import.mdb");

struct StockImportChoices {
    QString codeStyle;           // the company's code style character
    bool generateCodes = false;  // else the file's codes
    ExistingRow existing = ExistingRow::Add;
};

struct StockImportResult {
    int rows = 0;          // source rows read
    QStringList notFound;  // products of the file the company lacks, once each
};

// Imports the OpeningStock rows of the open connection `sourceCn` into the
// open year (cnYear, cnMst, cnCD, cnSys). A failure of the year's
// transaction writes nothing and is returned; `progress` gets (done, total).
platform::db::Result ImportOpeningStock(const QString& sourceCn, const StockImportChoices& choices,
                                        StockImportResult* result,
                                        const std::function<void(int, int)>& progress = {});

// The tax type of the file's text: 1 VAT, 2 CST, 3 LST, 4 RST, else Null.
QVariant StockTaxType(const QString& text);

}  // namespace utilities
