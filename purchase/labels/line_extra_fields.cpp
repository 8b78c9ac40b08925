/*
 * Keeps the extra field values of purchase lines as SPDetExt rows in the work database.
 * CopySavedLineFields brings in those of a saved document from the year database, ReadLineFields
 * returns one line's rows or the company's field list, and SaveLineFields deletes and rewrites
 * them. Reading and deleting share the condition built by lineWhere, so a save replaces just the
 * rows a read would find.
 */
#include "purchase/labels/line_extra_fields.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "purchase/labels/extra_field_master.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kWork = QLatin1String(db::cnWork);

// The condition that finds the line's scratch rows and its bound values.
QString lineWhere(const LineFieldKey& key, QVariantList* values) {
    *values = {key.tempId > 0 ? QVariant(key.tempId) : QVariant(key.spId), key.srNo, key.tempLanId};
    return key.tempId > 0 ? QStringLiteral(" where TempId = ? and SPDetId = ? and TempLanId = ?")
                          : QStringLiteral(" where SPId = ? and SPDetId = ? and TempLanId = ?");
}

db::Result readScratch(const LineFieldKey& key, QList<LineFieldValue>* rows) {
    QVariantList values;
    const QString where = lineWhere(key, &values);
    QSqlQuery q;
    const db::Result r =
        db::select(kWork,
                   QStringLiteral("Select SPDetFldId, SPDetFldName, SPDetFldVal from SPDetExt") +
                       where + QStringLiteral(" order by SPDetExtId"),
                   values, &q);
    while (r && q.next())
        rows->append({q.value(0).toInt(), core::TextVal(q.value(1)), core::TextVal(q.value(2))});
    return r;
}

}  // namespace

db::Result ReadLineFields(const LineFieldKey& key, qint16 newId, QList<LineFieldValue>* rows,
                          bool* fromMaster) {
    rows->clear();
    if (fromMaster) *fromMaster = false;
    const db::Result scratch = readScratch(key, rows);
    // One stored row is enough to keep the master out, even when its value is empty.
    if (!rows->isEmpty()) return scratch;
    if (fromMaster) *fromMaster = true;
    QList<ExtraField> fields;
    const db::Result master = ListExtraFields(newId, kPurchaseFieldDoc, &fields);
    for (const ExtraField& f : fields) rows->append({f.id, f.name, QString()});
    // The scratch error goes before the master's, and the master's fields are in the list even
    // then.
    return scratch ? master : scratch;
}

db::Result SaveLineFields(const LineFieldKey& key, const QList<LineFieldValue>& rows) {
    return db::inTransaction(kWork, [&]() -> db::Result {
        QVariantList values;
        const QString where = lineWhere(key, &values);
        if (const db::Result gone =
                db::exec(kWork, QStringLiteral("Delete from SPDetExt") + where, values);
            !gone)
            return gone;
        // With no rows the save only deletes, and the next read offers the company's fields again.
        if (rows.isEmpty()) return {};
        db::Result read;
        // The ids rise in list order and reading sorts by them, so the fields come back in the
        // order they were saved.
        qint64 next = core::GetNextId(kWork, QStringLiteral("Select Max(SPDetExtId) from SPDetExt"),
                                      {}, &read);
        if (!read) return read;
        QSqlQuery insert = db::prepare(
            kWork, QStringLiteral("Insert into SPDetExt (SPDetExtId, SPId, SPDetId, "
                                  "SPDetFldDocType, SPDetFldId, SPDetFldName, SPDetFldVal, TempId, "
                                  "TempLanId) values (?, ?, ?, '', ?, ?, ?, ?, ?)"));
        if (const db::Result ready = db::preparedResult(kWork, insert); !ready) return ready;
        // The document id and TempId are both written, so the rows fit either form of the
        // condition.
        for (const LineFieldValue& row : rows)
            if (const db::Result added =
                    db::exec(insert, {next++, key.spId, key.srNo, row.fieldId, row.name, row.value,
                                      key.tempId, key.tempLanId});
                !added)
                return added;
        return {};
    });
}

db::Result CopySavedLineFields(qint32 spId, qint16 tempLanId) {
    QSqlQuery saved;
    // Read before anything is deleted: if the year database fails, the scratch rows stay.
    if (const db::Result r = db::select(
            db::cnYear,
            QStringLiteral("Select SPDetId, SPDetFldId, SPDetFldName, SPDetFldVal, TempId from "
                           "SPDetExt where SPId = ? order by SPDetExtId"),
            {spId}, &saved);
        !r)
        return r;
    return db::inTransaction(kWork, [&]() -> db::Result {
        // Clears all lines of the document, but only under this scratch key; rows under other keys
        // stay.
        if (const db::Result gone = db::exec(
                kWork, QStringLiteral("Delete from SPDetExt where SPId = ? and TempLanId = ?"),
                {spId, tempLanId});
            !gone)
            return gone;
        db::Result read;
        qint64 next = core::GetNextId(kWork, QStringLiteral("Select Max(SPDetExtId) from SPDetExt"),
                                      {}, &read);
        if (!read) return read;
        QSqlQuery insert = db::prepare(
            kWork, QStringLiteral("Insert into SPDetExt (SPDetExtId, SPId, SPDetId, "
                                  "SPDetFldDocType, SPDetFldId, SPDetFldName, SPDetFldVal, TempId, "
                                  "TempLanId) values (?, ?, ?, '', ?, ?, ?, ?, ?)"));
        if (const db::Result ready = db::preparedResult(kWork, insert); !ready) return ready;
        // The rows get new scratch ids in their saved order and this window's key, while serial
        // and TempId are taken over.
        while (saved.next())
            if (const db::Result added =
                    db::exec(insert, {next++, spId, saved.value(0), saved.value(1), saved.value(2),
                                      saved.value(3), saved.value(4), tempLanId});
                !added)
                return added;
        return {};
    });
}

}  // namespace purchase
