/*
 * Turns the flat rows of a header-and-lines join into whole documents and passes them one at a
 * time to a callback. The records of one walk share a single column index and own their values, so
 * they stay readable after the query has moved on.
 */
#include "utilities/merge_doc_rows.h"

#include <QSqlRecord>

namespace utilities {

namespace db = platform::db;

QVariant SourceRecord::value(const QString& column) const {
    if (!columns_) return {};
    // The name as the source spells it is found without making a lower-case
    // copy; another spelling by its lower case.
    int at = columns_->value(column, -1);
    if (at < 0) at = columns_->value(column.toLower(), -1);
    return at < 0 ? QVariant() : values_.at(at);
}

db::Result WalkDocuments(const QString& cn, const QString& sql, const QVariantList& values,
                         const QString& keyColumn, const QString& lineColumn,
                         const std::function<db::Result(const SourceDocument&)>& merge) {
    QSqlQuery rows;
    rows.setForwardOnly(true);
    if (const db::Result r = db::select(cn, sql, values, &rows); !r) return r;
    const QSqlRecord shape = rows.record();
    auto columns = std::make_shared<QHash<QString, int>>();
    for (int i = 0; i < shape.count(); ++i) {
        // Both spellings lead to the same position, and a name already present is left alone,
        // which makes the first of two equal columns win.
        for (const QString& name : {shape.fieldName(i), shape.fieldName(i).toLower()})
            if (!columns->contains(name)) columns->insert(name, i);
    }
    SourceDocument doc;
    bool open = false;
    while (rows.next()) {
        QVector<QVariant> row(shape.count());
        for (int i = 0; i < shape.count(); ++i) row[i] = rows.value(i);
        SourceRecord record(columns, std::move(row));
        const qint64 key = record.id(keyColumn);
        // A changed key closes the document, so its rows must be adjacent. With keys 7, 7, 9,
        // document 7 is handed over when 9 is read, and 9 after the loop.
        if (open && key != doc.key) {
            if (const db::Result r = merge(doc); !r) return r;
            open = false;
        }
        if (!open) {
            doc = SourceDocument{key, record, {}};
            open = true;
        }
        // The first row serves as header and, unless the join found no line, as the first line
        // too.
        if (!record.value(lineColumn).isNull()) doc.lines.append(record);
    }
    if (open) return merge(doc);
    return {};
}

db::Result LookUpDocument(db::RowStatement& exists, qint16 newId, qint16 oldId,
                          const SourceRecord& h) {
    const QString pref = h.text(QStringLiteral("DocPref")).trimmed();
    return exists.run({newId, oldId, h.value(QStringLiteral("DocId")), pref, pref.toUpper(),
                       h.value(QStringLiteral("DocNo"))});
}

qint64 CountRows(const QString& cn, const QString& sql, const QVariantList& values,
                 db::Result* why) {
    QSqlQuery count;
    *why = db::select(cn, sql, values, &count);
    return (*why && count.next()) ? count.value(0).toLongLong() : 0;
}

}  // namespace utilities
