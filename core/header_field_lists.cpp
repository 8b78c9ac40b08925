/*
 * Reads the extra header fields of a document type or a voucher type as pairs of id and name. Both
 * public functions only supply their own statement and leave the work to ReadFields.
 */
#include "core/header_field_lists.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/query_helpers.h"

namespace core {

namespace db = platform::db;

namespace {

// Binds the type's id first and the company second, so a statement passed here must have its two
// placeholders in that order.
db::Result ReadFields(const QString& cn, const QString& sql, qint32 docId, qint16 newId,
                      QVector<HeaderField>* fields) {
    // Clearing first means a failed read leaves an empty list, not the fields of an earlier call.
    fields->clear();
    QSqlQuery query;
    const db::Result read = db::select(cn, sql, {docId, newId}, &query);
    if (!read) return read;
    while (query.next()) fields->append({query.value(0).toInt(), TextVal(query.value(1))});
    return {};
}

}  // namespace

db::Result ReadSPFields(const QString& cn, qint32 docId, qint16 newId,
                        QVector<HeaderField>* fields) {
    return ReadFields(cn,
                      QStringLiteral("Select SPFldId, SPFldName from SPFldMst where SPFldDocId = ? "
                                     "and SPFldNewId = ? order by SPFldId"),
                      docId, newId, fields);
}

db::Result ReadFile1Fields(const QString& cn, qint32 docId, qint16 newId,
                           QVector<HeaderField>* fields) {
    return ReadFields(cn,
                      QStringLiteral("Select File1FldId, File1FldName from File1FldMst where "
                                     "File1FldDocId = ? and File1FldNewId = ? order by File1FldId"),
                      docId, newId, fields);
}

}  // namespace core
