/*
 * Keeps the names of the extra line fields in SPDetFldMst, with one free function for each of
 * listing, adding, renaming and deleting. Each returns the database result for the caller to show,
 * and a new name passes checkName before any SQL runs.
 */
#include "purchase/labels/extra_field_master.h"

#include <QSqlQuery>

#include "core/query_helpers.h"

namespace purchase {

namespace db = platform::db;

namespace {

// Exactly 20 characters pass and 21 are refused; an empty name passes. The refusal is built as a
// database error, so callers report it in the same way as a failed statement.
db::Result checkName(const QString& name) {
    if (name.size() <= kFieldNameLength) return {};
    db::DbError tooLong;
    tooLong.number = 3163;
    tooLong.description = QStringLiteral("The field name may not be longer than %1 characters.")
                              .arg(kFieldNameLength);
    return tooLong;
}

}  // namespace

db::Result ListExtraFields(qint16 newId, int docId, QList<ExtraField>* fields) {
    // Emptied first, so the caller holds no earlier entries if the select fails.
    fields->clear();
    QSqlQuery q;
    const db::Result r =
        db::select(db::cnMst,
                   QStringLiteral("Select SPDetFldId, SPDetFldName from SPDetFldMst "
                                  "Where SPDetFldNewId = ? And SPDetFldDocId = ? "
                                  "Order by rowid"),
                   {newId, docId}, &q);
    while (r && q.next()) fields->append({q.value(0).toInt(), core::TextVal(q.value(1))});
    return r;
}

db::Result AddExtraField(qint16 newId, int docId, const QString& name, qint32* id) {
    if (const db::Result bad = checkName(name); !bad) return bad;
    qint64 next = 0;
    const db::Result r = db::inTransaction(db::cnMst, [&]() -> db::Result {
        db::Result read;
        // The key is read and used inside one transaction, and a failed read returns before the
        // insert.
        next = core::GetNextId(db::cnMst, QStringLiteral("Select Max(SPDetFldId) from SPDetFldMst"),
                               {}, &read);
        if (!read) return read;
        return db::exec(db::cnMst,
                        QStringLiteral("Insert into SPDetFldMst (SPDetFldId, SPDetFldNewId, "
                                       "SPDetFldDocType, SPDetFldDocId, SPDetFldName, "
                                       "SPDetFldValid) values (?, ?, '', ?, ?, '')"),
                        {next, newId, docId, name});
    });
    // The caller may pass null for id when it has no use for the key; a failure leaves *id
    // unchanged.
    if (r && id) *id = static_cast<qint32>(next);
    return r;
}

db::Result RenameExtraField(qint32 id, const QString& name) {
    // Trimming comes before the length check, so surrounding spaces do not count towards the limit
    // here, whereas AddExtraField counts and stores them.
    const QString trimmed = name.trimmed();
    if (const db::Result bad = checkName(trimmed); !bad) return bad;
    return db::exec(db::cnMst,
                    QStringLiteral("Update SPDetFldMst set SPDetFldName = ? Where SPDetFldId = ?"),
                    {trimmed, id});
}

db::Result DeleteExtraField(qint32 id) {
    return db::exec(db::cnMst, QStringLiteral("Delete from SPDetFldMst Where SPDetFldId = ?"),
                    {id});
}

}  // namespace purchase
