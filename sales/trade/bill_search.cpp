/*
 * Fills the list of the bill search from SP and names the screen that takes the choice. Both are
 * driven by the same document type.
 */
#include "sales/trade/bill_search.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace sales::trade {

namespace db = platform::db;

db::Result ListBillDocuments(qint16 docId, qint16 newId, qint16 oldId, QList<BillDocRow>* rows) {
    // Emptied before the query, so a failed read leaves no rows of an earlier search behind.
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral(
                "select DocPref, DocNo, DocDate, SPId from SP where DocId = ? and NewId = ? "
                "and OldId = ?"),
            {docId, newId, oldId}, &query);
        !read)
        return read;
    // Prefix "A" and number 12 show as "A  12". The query sets no order, so rows keep the one the
    // database returns.
    while (query.next())
        rows->append(
            {core::TextVal(query.value(0)) + QStringLiteral("  ") + core::TextVal(query.value(1)),
             platform::vb::FormatValue(core::TextVal(query.value(2)),
                                       QStringLiteral("dd/MMM/yyyy")),
             static_cast<qint32>(core::NumVal(query.value(3)))});
    return {};
}

QString BillSearchTarget(qint16 docId) {
    switch (docId) {
        case 3:
            return QStringLiteral("frmGRN");
        case 4:
            return QStringLiteral("frmDC");
        case 77:
            return QStringLiteral("frmQuatation");
        default:
            return {};
    }
}

}  // namespace sales::trade
