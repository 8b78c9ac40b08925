/*
 * Looks up a saved bill by its typed prefix and number, and writes the lines of a loaded bill into
 * an open document. The lookup returns only the bill's id; the copying works on a bill that was
 * loaded beforehand.
 */
#include "sales/variants/retail/retail_copy.h"

#include <QVariant>

#include "core/formatting.h"
#include "platform/statement_cache.h"
#include "sales/trade/trade_lines.h"

namespace sales::retail {

namespace db = platform::db;

// The typed text goes in twice, put in capitals by the database and by Qt, and either may match:
// "a12" finds prefix "A" with number 12. A failed read also gives 0, so pass result to tell it
// from no match.
qint32 FindBillToCopy(qint16 newId, qint16 oldId, const QString& typed, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(
        QLatin1String(db::cnYear),
        QStringLiteral(
            "Select SPId from SP where NewId = ? and OldId = ? and DocId = 135 and "
            "upper(trim(coalesce(DocPref, ''))) || cast(DocNo as integer) in (upper(?), ?) "
            "order by SPId desc limit 1"),
        {newId, oldId, typed.trimmed(), typed.trimmed().toUpper()}, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first().toInt() : 0;
}

void CopyBillLines(trade::TradeDocument& doc, const RetailSavedBill& bill) {
    doc.lines.clear();
    const int qtyCol = doc.profile().col[trade::fQty];
    for (const trade::SavedLine& saved : bill.lines) {
        doc.appendRow();
        const int row = doc.rowCount();
        const QSqlRecord& d = saved.det;
        doc.setCellAt(row, 0, d.value(QStringLiteral("SrNo")).toString());
        doc.setCell(row, trade::fCode, d.value(QStringLiteral("RetlCode")).toString());
        doc.setCell(row, trade::fName, saved.prdName);
        doc.setCell(row, trade::fUnit, saved.unitName);
        doc.setCell(row, trade::fRate, core::FmtAmt(d.value(QStringLiteral("Rate")).toDouble()));
        doc.setCell(row, trade::fUnitId, d.value(QStringLiteral("UnitId")).toString());
        doc.setCell(row, trade::fPrdId, d.value(QStringLiteral("PrdId")).toString());
        // The quantity goes in last: its commit works out the amount and line total, so the rate
        // must already stand in the row.
        trade::CommitTyped(doc, row, qtyCol,
                           QString::number(d.value(QStringLiteral("Qty")).toDouble()), 0);
    }
    doc.appendRow();
}

}  // namespace sales::retail
