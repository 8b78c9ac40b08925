/*
 * Compares the schema of an open file with that of a reference file attached to the same
 * connection, and makes what is missing. AttachedReference must be attached first and must outlive
 * the work. AddMissingStructure then reads both schemas, goes through the tables, then the
 * indexes, and last the planner's figures, because each stage relies on the one before. The first
 * failure ends the run and is returned, leaving the undoing of earlier steps to the caller's
 * transaction. Each thing made is noted in StructureChanges.
 */
#include "utilities/structure_update.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace utilities {

namespace db = platform::db;

namespace {

// This name is pasted unquoted into the SQL below, so it has to stay a plain identifier.
const QString kReference = QStringLiteral("tmpl");

// A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
QString quoted(const QString& identifier) {
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

struct SchemaObject {
    QString type;
    QString name;
    QString table;
    QString sql;
};

db::Result readObjects(const QString& cn, const QString& schema, QList<SchemaObject>* objects) {
    QSqlQuery query;
    // Indexes that SQLite makes itself for a primary key or unique constraint have no sql text and
    // come with their table, so they are left out. The name test drops internal tables such as
    // sqlite_stat1, which cannot be made with CREATE TABLE.
    const db::Result read = db::select(
        cn,
        QStringLiteral("Select type, name, tbl_name, sql from %1.sqlite_master where sql is not "
                       "null and name not like 'sqlite%' and type in ('table', 'index') order "
                       "by rowid")
            .arg(schema),
        {}, &query);
    if (!read) return read;
    while (query.next())
        objects->append({query.value(0).toString(), query.value(1).toString(),
                         query.value(2).toString(), query.value(3).toString()});
    return {};
}

// SQLite takes table, index and column names without regard to case, so names are compared in
// lower case; otherwise "PRDMST" beside "PrdMst" would lead to a CREATE that fails.
QSet<QString> lowerNames(const QList<SchemaObject>& objects) {
    QSet<QString> names;
    for (const SchemaObject& object : objects) names.insert(object.name.toLower());
    return names;
}

struct Column {
    QString name;
    QString type;
    QVariant defaultValue;
    bool notNull = false;
};

db::Result readColumns(const QString& cn, const QString& schema, const QString& table,
                       QList<Column>* columns) {
    QSqlQuery query;
    const db::Result read = db::select(
        cn,
        QStringLiteral("Select name, type, dflt_value, \"notnull\" from pragma_table_info(?, ?)"),
        {table, schema}, &query);
    if (!read) return read;
    while (query.next())
        columns->append({query.value(0).toString(), query.value(1).toString(), query.value(2),
                         query.value(3).toInt() != 0});
    return {};
}

// The column as ALTER TABLE adds it: its type and default, and NOT NULL only
// where a default makes it possible.
QString columnDefinition(const Column& column) {
    QString definition = quoted(column.name) + QLatin1Char(' ') + column.type;
    // A null here means that the column declares no default. With type INTEGER, NOT NULL and
    // default 0 the result is "Qty" INTEGER NOT NULL DEFAULT 0; without the default it is "Qty"
    // INTEGER.
    if (!column.defaultValue.isNull()) {
        if (column.notNull) definition += QStringLiteral(" NOT NULL");
        // SQLite reports the default as SQL text, with the quotes of a string included, so it goes
        // in as it stands.
        definition += QStringLiteral(" DEFAULT ") + column.defaultValue.toString();
    }
    return definition;
}

db::Result addMissingColumns(const QString& cn, const QString& table, StructureChanges* changes) {
    QList<Column> wanted;
    QList<Column> present;
    if (const db::Result read = readColumns(cn, kReference, table, &wanted); !read) return read;
    if (const db::Result read = readColumns(cn, QStringLiteral("main"), table, &present); !read)
        return read;
    QSet<QString> have;
    for (const Column& column : present) have.insert(column.name.toLower());
    for (const Column& column : wanted) {
        if (have.contains(column.name.toLower())) continue;
        // Rows already in the table show the column's default, or null where it has none; no
        // values are copied from the reference.
        const db::Result added = db::exec(cn, QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2")
                                                  .arg(quoted(table), columnDefinition(column)));
        if (!added) return added;
        changes->made << QStringLiteral("column %1.%2").arg(table, column.name);
    }
    return {};
}

db::Result createTable(const QString& cn, const SchemaObject& table, StructureChanges* changes) {
    // The stored statement names no schema, so the table is made in main and not in the attached
    // reference.
    if (const db::Result made = db::exec(cn, table.sql); !made) return made;
    changes->made << QStringLiteral("table ") + table.name;
    // The rows the script ships with the table (the notes of the cash
    // counter, a switch row) come with it.
    return db::exec(cn, QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1")
                            .arg(quoted(table.name), kReference));
}

bool hasStatistics(const QString& cn, const QString& schema) {
    QSqlQuery query;
    return db::select(cn,
                      QStringLiteral("Select 1 from %1.sqlite_master where name = 'sqlite_stat1'")
                          .arg(schema),
                      {}, &query) &&
           query.next();
}

// The planner's figures that the script ships for its indexes, for each
// index of the file that has none: an index the update made (or one an older
// version made without them) would otherwise count as narrowing a search
// when it matches nearly every row. Figures the file has, measured or not,
// stay.
db::Result addMissingStatistics(const QString& cn, StructureChanges* changes) {
    if (!hasStatistics(cn, kReference)) return {};
    // SQLite refuses a CREATE TABLE for names beginning with sqlite_, so ANALYZE has to make
    // sqlite_stat1. Aimed at sqlite_master it does so without measuring the file's own tables.
    if (!hasStatistics(cn, QStringLiteral("main")))
        if (const db::Result made = db::exec(cn, QStringLiteral("ANALYZE main.sqlite_master"));
            !made)
            return made;
    QSqlQuery missing;
    // Figures are taken over just for indexes that main has by now, which is why this runs after
    // the indexes are made. A row without an index name matches nothing and is left out.
    const db::Result read = db::select(
        cn,
        QStringLiteral("Select r.tbl, r.idx, r.stat from %1.sqlite_stat1 r where exists (Select 1 "
                       "from main.sqlite_master m where m.type = 'index' and m.name = r.idx "
                       "collate nocase) and not exists (Select 1 from main.sqlite_stat1 s where "
                       "s.tbl = r.tbl collate nocase and s.idx = r.idx collate nocase)")
            .arg(kReference),
        {}, &missing);
    if (!read) return read;
    while (missing.next()) {
        const QString index = missing.value(1).toString();
        const db::Result added = db::exec(
            cn, QStringLiteral("INSERT INTO main.sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"),
            {missing.value(0), index, missing.value(2)});
        if (!added) return added;
        changes->made << QStringLiteral("figures ") + index;
    }
    return {};
}

}  // namespace

QList<ScriptedFile> UpdatedFiles() {
    return {{QString::fromLatin1(db::cnCnt), QStringLiteral("contacts.sql")},
            {QString::fromLatin1(db::cnSet), QStringLiteral("template_settings.sql")},
            {QString::fromLatin1(db::cnYear), QStringLiteral("template_year.sql")},
            {QString::fromLatin1(db::cnMst), QStringLiteral("template_masters.sql")},
            {QString::fromLatin1(db::cnCD), QStringLiteral("template_codes.sql")},
            {QString::fromLatin1(db::cnSec), QStringLiteral("template_security.sql")},
            {QString::fromLatin1(db::cnSys), QStringLiteral("system.sql")},
            {QString::fromLatin1(db::cnFrmt), QStringLiteral("template_formats.sql")},
            {QString::fromLatin1(db::cnChg), QStringLiteral("changes.sql")},
            {QString::fromLatin1(db::cnWork), QStringLiteral("work.sql")}};
}

db::Result AddMissingStructure(const QString& cn, StructureChanges* changes) {
    QList<SchemaObject> wanted;
    QList<SchemaObject> present;
    if (const db::Result read = readObjects(cn, kReference, &wanted); !read) return read;
    if (const db::Result read = readObjects(cn, QStringLiteral("main"), &present); !read)
        return read;
    // Taken once, before anything is made. Tables and indexes share one set because SQLite keeps
    // their names in one namespace per schema.
    const QSet<QString> have = lowerNames(present);
    // Tables and their columns first, so that every index finds its columns.
    for (const SchemaObject& object : wanted) {
        if (object.type != QLatin1String("table")) continue;
        const db::Result done = have.contains(object.name.toLower())
                                    ? addMissingColumns(cn, object.name, changes)
                                    : createTable(cn, object, changes);
        if (!done) return done;
    }
    for (const SchemaObject& object : wanted) {
        if (object.type != QLatin1String("index") || have.contains(object.name.toLower())) continue;
        if (const db::Result made = db::exec(cn, object.sql); !made) return made;
        changes->made << QStringLiteral("index ") + object.name;
    }
    return addMissingStatistics(cn, changes);
}

// The caller has to check attached() before using the reference. The schema name is fixed, so a
// connection can hold one such object at a time; a second ATTACH under that name fails.
AttachedReference::AttachedReference(const QString& connection, const QString& referencePath)
    : connection_(connection) {
    attached_ =
        db::exec(connection, QStringLiteral("ATTACH DATABASE ? AS ") + kReference, {referencePath});
}

AttachedReference::~AttachedReference() {
    // Detached only if the attach succeeded. The object must therefore outlive the caller's
    // transaction, not end within it.
    if (attached_) db::exec(connection_, QStringLiteral("DETACH DATABASE ") + kReference);
}

}  // namespace utilities
