/*
 * Copies the link ids read beforehand into PostingIds, deletes the document's rows, then sets
 * LinkId to 0 in SP rows that still name the return. The second step runs only when the first
 * succeeded.
 */
#include "sales/returns/return_delete.h"

#include "sales/bill_delete.h"
#include "sales/save_sql.h"

namespace sales::returns {

namespace db = platform::db;

db::Result DeleteSavedReturn(qint32 spId, const ReturnLinks& links) {
    PostingIds ids;
    ids.mdlDefM1Id = links.mdlDefM1Id;
    ids.mdlDefM2Id = links.mdlDefM2Id;
    ids.file1Id = links.file1Id;
    ids.sf1Id = links.sf1Id;
    return db::inTransaction(QLatin1String(db::cnYear), [&] {
        const db::Result rows = DeleteDocumentRows(spId, ids);
        if (!rows) return rows;
        return save_sql::Run(QLatin1String(db::cnYear),
                             QStringLiteral("Update SP set LinkId = 0 where LinkId = ?"), {spId});
    });
}

}  // namespace sales::returns
