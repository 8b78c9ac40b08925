/*
 * Keeps the extra product fields and their pick lists in the masters database. Reads go straight
 * to the connection, while each write runs in a transaction that also covers the search for a new
 * id. Errors come back as the result and answers through pointers, so a caller must look at the
 * result before it uses the answer. The two checks for an existing name or value share anyRow and
 * compare folded text.
 */
#include "masters/products/extra_fields.h"

#include <QSqlQuery>

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

ExtraField fieldOf(const QSqlQuery& query) {
    return {static_cast<qint32>(core::NumVal(query.value(0))), core::TextVal(query.value(1)),
            core::TextVal(query.value(2))};
}

// Gives the highest id plus one: with 7 as the maximum the new id is 8. Callers run it in the same
// transaction as their insert, so that reading the maximum and using it belong together.
db::Result nextId(const QString& sql, qint32* id) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, {}, &query); !read) return read;
    *id = (query.next() ? static_cast<qint32>(core::NumVal(query.value(0))) : 0) + 1;
    return {};
}

// Splits the outcome in two: found holds the answer, the returned result tells whether the query
// itself worked. A false in found means "no such row" only when the result is good.
db::Result anyRow(const QString& sql, const QVariantList& values, bool* found) {
    db::Result read;
    *found = core::IsRecExist(db::cnMst, sql, values, &read);
    return read;
}

}  // namespace

db::Result ListExtraFields(QList<ExtraField>* fields) {
    fields->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("select PrdFldId, PrdFldName, PrdFldValId "
                                                    "from PrdFld order by PrdFldId"),
                                     {}, &query);
        !read)
        return read;
    while (query.next()) fields->append(fieldOf(query));
    return {};
}

db::Result ReadExtraField(qint32 id, ExtraField* field, bool* found) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst,
                                     QStringLiteral("select PrdFldId, PrdFldName, PrdFldValId "
                                                    "from PrdFld where PrdFldId = ?"),
                                     {id}, &query);
        !read)
        return read;
    *found = query.next();
    // Without a row the caller's field keeps what it held, and the result is still a success.
    if (*found) *field = fieldOf(query);
    return {};
}

db::Result IsExtraFieldNameTaken(const QString& typed, qint32 exceptId, bool* taken) {
    *taken = false;
    // The typed text is folded here and the stored name by Ucase and Trim in the query. Both sides
    // need the same folding, so that " Size " meets a stored "SIZE".
    const QString wanted = db::FoldCase(platform::vb::Trim(typed));
    if (wanted.isEmpty()) return {};
    return anyRow(QStringLiteral("Select PrdFldName from PrdFld where Ucase(Trim(PrdFldName)) = ? "
                                 "and PrdFldId <> ?"),
                  {wanted, exceptId}, taken);
}

db::Result SaveExtraField(ExtraField& field, qint16 newId) {
    if (db::Result refused =
            core::ControlCharacterCheck(QStringLiteral("Product extra field name"), field.name);
        !refused)
        return refused;
    // The new id is worked out in a copy and reaches the caller's field only after the transaction
    // succeeded. After a failed add field.id is still 0, so a second try adds again and does not
    // update a row that was never kept.
    qint32 id = field.id;
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (id <= 0) {
            if (db::Result key = nextId(QStringLiteral("select max(PrdFldId) from PrdFld"), &id);
                !key)
                return key;
            // A new field takes any value; an edit leaves the rule as set.
            if (db::Result added = db::exec(
                    db::cnMst,
                    QStringLiteral("insert into PrdFld (PrdFldId, PrdFldValId) values (?, '0')"),
                    {id});
                !added)
                return added;
        }
        // Runs for new and edited fields alike. The insert above sets just the key and the entry
        // rule, so a new row gets its name and NewId here.
        return db::exec(
            db::cnMst,
            QStringLiteral("update PrdFld set NewId = ?, PrdFldName = ? where PrdFldId = ?"),
            {newId, field.name, id});
    });
    if (saved) field.id = id;
    return saved;
}

db::Result DeleteExtraField(qint32 id) {
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        // The dependent rows go first and the field itself last; each statement takes the field id
        // as its one value, and the first failure ends the loop.
        for (const char* sql : {"Delete from PrdDetFld where PrdFldId = ?",
                                "Delete from PrdFldValMst where PrdFldId = ?",
                                "Delete from PrdFld where PrdFldId = ?"})
            if (db::Result done = db::exec(db::cnMst, QLatin1String(sql), {id}); !done) return done;
        return {};
    });
}

db::Result ListFieldValues(qint32 prdFldId, QStringList* values) {
    values->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdFldVal from PrdFldValMst where PrdFldId = ? order by "
                           "PrdFldValId"),
            {prdFldId}, &query);
        !read)
        return read;
    while (query.next()) values->append(core::TextVal(query.value(0)));
    return {};
}

db::Result IsFieldValueListed(qint32 prdFldId, const QString& typed, bool* listed) {
    // An empty text is compared like any other here, unlike in IsExtraFieldNameTaken, which
    // answers before it queries.
    return anyRow(QStringLiteral("Select PrdFldVal from PrdFldValMst where PrdFldId = ? and "
                                 "Ucase(Trim(PrdFldVal)) = ?"),
                  {prdFldId, db::FoldCase(platform::vb::Trim(typed))}, listed);
}

// Does not look for an equal value already in the list; a caller that wants no duplicates asks
// IsFieldValueListed first.
db::Result AddFieldValue(qint32 prdFldId, const QString& value) {
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        qint32 id = 0;
        if (db::Result key =
                nextId(QStringLiteral("Select max(PrdFldValId) from PrdFldValMst"), &id);
            !key)
            return key;
        return db::exec(db::cnMst,
                        QStringLiteral("insert into PrdFldValMst (PrdFldValId, PrdFldId, "
                                       "PrdFldVal) values (?, ?, ?)"),
                        {id, prdFldId, value});
    });
}

}  // namespace products
