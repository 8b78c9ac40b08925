/*
 * Runs the shared document load, then overwrites the pack and expiry cells of each line from the
 * raw detail record at the same index.
 */
#include "purchase/variants/pelor/pelor_saved.h"

#include <QDate>
#include <QSqlRecord>

#include "core/month_cells.h"
#include "purchase/purchase_columns.h"

namespace purchase::pelor {

namespace {

// A code style whose code column shows the product code.
constexpr int kProductCodeStyle = 1;

// Only the first ten characters are parsed, so a time part is ignored: "2024-03-15 00:00:00" is
// read as 15 March 2024. Null or unreadable text gives an empty cell.
QString monthOf(const QSqlRecord& det, const char* column) {
    const QDate stored =
        QDate::fromString(det.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
    return stored.isValid() ? core::MonthText(stored) : QString();
}

}  // namespace

SavedDoc LoadPelorDoc(qint32 spId, int codeStyle, platform::db::Result* result) {
    const bool retailCodes = codeStyle == 5 || codeStyle == 6;
    SavedDoc saved = LoadSavedDoc(spId, retailCodes ? codeStyle : kProductCodeStyle, result);
    for (qsizetype i = 0; i < saved.lines.size() && i < saved.detRows.size(); ++i) {
        saved.lines[i].set(kPackDate, monthOf(saved.detRows[i], "PackDate"));
        saved.lines[i].set(kExpDate, monthOf(saved.detRows[i], "ExpDate"));
    }
    return saved;
}

}  // namespace purchase::pelor
