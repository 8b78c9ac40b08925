/*
 * Copies the shipped form definitions from a throwaway database, built from the settings template
 * script, into the company's settings. readTemplateRows brings the rows into memory,
 * seedControlRows writes them by their fixed ids, and seedHeader does the same for a header row.
 * Each write is an insert that does nothing when the id exists, followed by an update, so a second
 * run changes no row count. The public functions wrap these helpers in one transaction on cnSet,
 * because the helpers open none themselves.
 */
#include "utilities/form_def_seed.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariantList>

#include "platform/files.h"

namespace utilities {

namespace db = platform::db;

namespace {

// The columns the seeding sets; a new row takes the template's shown flag
// and validation besides.
const char kWrittenColumns[] =
    "FormDef1Id, CtrlType, CtrlName, CtrlName2, CtrlLblname, FontName, CtrlCaption, CtrlAlign, "
    "CtrlTop, CtrlLeft, CtrlWidth, CtrlTabStop, CtrlDefault";
// Must equal the number of names in kWrittenColumns: seedControlRows cuts the update's values out
// of a template row by this count.
const int kWrittenCount = 13;
const char kNewRowColumns[] = "Required, CtrlValidation, CtrlCompulsory";

// Appends the rows as plain value lists in the select's column order, since the query and its
// database are gone once this returns.
db::Result readTemplateRows(const QString& sql, const QVariantList& values,
                            QList<QVariantList>* rows) {
    // Declared before the connection so that it is destroyed after it: the file is closed by the
    // time the folder is removed.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("settings.db"));
    if (const db::Result made = platform::files::createDatabaseFromScript(
            path, QStringLiteral("template_settings.sql"));
        !made)
        return made;
    const db::PrivateConnection settings(path, db::OpenMode::ReadOnly);
    if (!settings.isOpen()) return settings.opened();
    QSqlQuery query;
    if (const db::Result read = db::select(settings.name(), sql, values, &query); !read)
        return read;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i) row << query.value(i);
        rows->append(row);
    }
    return {};
}

db::Result seedControlRows(qint16 formDef1Id) {
    QList<QVariantList> rows;
    if (const db::Result read = readTemplateRows(
            QStringLiteral("Select FormDef2Id, %1, %2 from FormDef2 where FormDef1Id = ? order by "
                           "FormDef2Id")
                .arg(QLatin1String(kWrittenColumns), QLatin1String(kNewRowColumns)),
            {formDef1Id}, &rows);
        !read)
        return read;
    QStringList assignments;
    for (const QString& column : QString::fromLatin1(kWrittenColumns).split(QStringLiteral(", ")))
        assignments << column + QStringLiteral(" = ?");
    // Takes 18 values: the id, the 13 written columns, the 3 new-row columns, and the id once more
    // for the existence test.
    QSqlQuery insert = db::prepare(
        db::cnSet, QStringLiteral("Insert into FormDef2 (FormDef2Id, %1, %2) select ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? where not exists (Select 1 "
                                  "from FormDef2 where FormDef2Id = ?)")
                       .arg(QLatin1String(kWrittenColumns), QLatin1String(kNewRowColumns)));
    QSqlQuery update = db::prepare(db::cnSet, QStringLiteral("Update FormDef2 set %1 where "
                                                             "FormDef2Id = ?")
                                                  .arg(assignments.join(QStringLiteral(", "))));
    for (const QVariantList& row : rows) {
        if (const db::Result added = db::exec(insert, QVariantList(row) << row.first()); !added)
            return added;
        // mid(1, 13) skips the id in front and leaves off the last three values, Required,
        // CtrlValidation and CtrlCompulsory, so a row that was already there keeps its own.
        if (const db::Result written = db::exec(update, row.mid(1, kWrittenCount) << row.first());
            !written)
            return written;
    }
    return {};
}

// The insert sets the id alone; the update then finds a row in either case and fills it.
db::Result seedHeader(qint16 newId, qint16 id, const QString& formName, qint16 docId) {
    if (const db::Result added = db::exec(
            db::cnSet,
            QStringLiteral("Insert into FormDef1 (FormDef1Id) select ? where not exists (Select 1 "
                           "from FormDef1 where FormDef1Id = ?)"),
            {id, id});
        !added)
        return added;
    return db::exec(db::cnSet,
                    QStringLiteral("Update FormDef1 set NewId = ?, FormName = ?, DocId = ?, "
                                   "FormDef1Ext = '' where FormDef1Id = ?"),
                    {newId, formName, docId, id});
}

}  // namespace

db::Result SeedCounterFormDef(qint16 newId) {
    return db::inTransaction(db::cnSet, [&]() -> db::Result {
        if (const db::Result seeded = seedHeader(newId, 2, QStringLiteral("frmSalCounterTP"), 135);
            !seeded)
            return seeded;
        if (const db::Result seeded = seedHeader(newId, 1, QStringLiteral("frmPurRetl"), 134);
            !seeded)
            return seeded;
        return seedControlRows(2);
    });
}

db::Result SeedPurFormDef() {
    return db::inTransaction(db::cnSet, [] { return seedControlRows(1); });
}

}  // namespace utilities
