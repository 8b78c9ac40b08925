/*
 * Runs the shared load, then replaces three cells of each line from the raw record at the same
 * index. The loop stops at the shorter of the two lists, and a null Qty2 or Qty3 reads as 0.
 */
#include "purchase/variants/retail_saved.h"

#include <QSqlRecord>

#include "purchase/purchase_columns.h"

namespace purchase::variants {

SavedDoc LoadRetailDoc(qint32 spId, int codeStyle, platform::db::Result* result) {
    SavedDoc saved = LoadSavedDoc(spId, codeStyle, result);
    for (qsizetype i = 0; i < saved.lines.size() && i < saved.detRows.size(); ++i) {
        const QSqlRecord& det = saved.detRows[i];
        PurLine& line = saved.lines[i];
        line.set(kCode, det.value(QStringLiteral("RetlCode")).toString());
        line.setAmt(kFreeQty, det.value(QStringLiteral("Qty2")).toDouble());
        line.setAmt(kWasteQty, det.value(QStringLiteral("Qty3")).toDouble());
    }
    return saved;
}

}  // namespace purchase::variants
