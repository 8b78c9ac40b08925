/*
 * Lists the captioned fields of a document type's definition and stores their Required flags. The
 * id from ReadFormDef1Id selects the rows in ReadFieldFlags, and the formDef2Id of those rows is
 * the key that SaveFieldFlags updates by. The two readers show database errors themselves, while
 * SaveFieldFlags hands its error back for the caller to show.
 */
#include "settings/field_flags.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/form_customisation.h"
#include "core/query_helpers.h"

namespace settings {

namespace db = platform::db;

bool ReadFormDef1Id(int docId, qint32* formDef1Id) {
    *formDef1Id = 0;
    QSqlQuery query;
    // ShowCustomisationError answers true for a missing table, which the ! turns into the false
    // that stops the caller. After another error the function returns true with the id still 0.
    if (const db::Result read =
            db::select(db::cnSet, QStringLiteral("Select FormDef1Id from FormDef1 where DocId = ?"),
                       {docId}, &query);
        !read)
        return !core::ShowCustomisationError(read.error());
    *formDef1Id = query.next() ? static_cast<qint32>(core::NumVal(query.value(0))) : 0;
    return true;
}

bool ReadFieldFlags(qint32 formDef1Id, bool gridColumns, QList<FieldFlag>* rows, bool* empty) {
    rows->clear();
    *empty = true;
    // Val sorts grid columns as numbers, so 2 comes before 10, and FormDef2Id settles ties. Both
    // texts end in an order by, so they must stay last in the statement.
    const QString condition =
        gridColumns ? QStringLiteral("CtrlType = 'FG' order by Val(CtrlName2), FormDef2Id")
                    : QStringLiteral("CtrlType <> 'FG' order by CtrlType, FormDef2Id");
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSet,
            QStringLiteral("Select * from FormDef2 where FormDef1Id = ? and ") + condition,
            {formDef1Id}, &query);
        !read)
        return !core::ShowCustomisationError(read.error());
    // Select * promises no column order, so the positions are looked up by name, once for all
    // rows.
    const QSqlRecord record = query.record();
    const int idCol = record.indexOf(QStringLiteral("FormDef2Id"));
    const int requiredCol = record.indexOf(QStringLiteral("Required"));
    const int captionCol = record.indexOf(QStringLiteral("CtrlCaption"));
    while (query.next()) {
        *empty = false;
        const QString caption = core::TextVal(query.value(captionCol));
        // *empty is already false here: a definition whose captions are all blank gives an empty
        // list but does not count as empty.
        if (caption.trimmed().isEmpty()) continue;
        rows->append({static_cast<qint32>(core::NumVal(query.value(idCol))), caption,
                      query.value(requiredCol)});
    }
    return true;
}

db::Result SaveFieldFlags(const QList<QPair<qint32, int>>& flags) {
    return db::inTransaction(db::cnSet, [&] {
        // An empty list writes nothing and succeeds.
        for (const auto& [formDef2Id, required] : flags)
            if (const db::Result written = db::exec(
                    db::cnSet,
                    QStringLiteral("Update FormDef2 set Required = ? where FormDef2Id = ?"),
                    {required, formDef2Id});
                !written)
                return written;
        return db::Result();
    });
}

}  // namespace settings
