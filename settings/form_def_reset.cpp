/*
 * Puts the customisable field definitions in cnSet back to their initial state. ResetFormDef1Rows
 * rewrites the two header rows for the working company, and ResetFormDef2 replaces the detail rows
 * of one definition with those of the template database in the program folder. The two share the
 * FormDef1Id key but run in separate transactions, and neither calls the other. Failures are shown
 * here with a tag naming the step, so a caller needs only the returned bool.
 */
#include "settings/form_def_reset.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace settings {

namespace db = platform::db;

namespace {

const QString kHeaderTag = QStringLiteral("(Updating) ");
const QString kRowsTag = QStringLiteral("(Updating customisation) ");
const QString kTemplateTag = QStringLiteral("(Updating customisation-1) ");

void showResetError(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbInformation, QStringLiteral("Information message"));
}

// Undoes the transaction, shows the failure and fails.
bool failAndRollback(db::Transaction& transaction, const QString& tag, const db::Result& failed) {
    transaction.rollback();
    showResetError(tag, failed.error());
    return false;
}

// A Null font, default, validation or compulsory mark of a template row is
// written as the empty text (a null QString would be bound as Null again);
// the other texts are copied as the template holds them, and Null numbers
// are written as 0, so that a template row with a missing value is still
// copied.
const QStringList kEmptiedTexts = {QStringLiteral("FontName"), QStringLiteral("CtrlDefault"),
                                   QStringLiteral("CtrlValidation"),
                                   QStringLiteral("CtrlCompulsory")};
const QStringList kCopiedTexts = {QStringLiteral("CtrlType"), QStringLiteral("CtrlName"),
                                  QStringLiteral("CtrlName2"), QStringLiteral("CtrlLblname"),
                                  QStringLiteral("CtrlCaption")};

// The columns of a FormDef2 row after its two keys, in table order.
const QStringList kRowColumns = {QStringLiteral("CtrlType"),      QStringLiteral("CtrlName"),
                                 QStringLiteral("CtrlName2"),     QStringLiteral("CtrlLblname"),
                                 QStringLiteral("Required"),      QStringLiteral("FontName"),
                                 QStringLiteral("CtrlCaption"),   QStringLiteral("CtrlAlign"),
                                 QStringLiteral("CtrlTop"),       QStringLiteral("CtrlLeft"),
                                 QStringLiteral("CtrlWidth"),     QStringLiteral("CtrlTabStop"),
                                 QStringLiteral("CtrlDefault"),   QStringLiteral("CtrlValidation"),
                                 QStringLiteral("CtrlCompulsory")};

// A column the template lacks is treated like a Null one. So a missing CtrlName stays Null, a
// missing FontName becomes the empty text and a missing CtrlTop becomes 0.
QVariant valueOrDefault(const QSqlQuery& query, const QString& column) {
    const int index = query.record().indexOf(column);
    const QVariant value = index < 0 ? QVariant() : query.value(index);
    if (!value.isNull() || kCopiedTexts.contains(column)) return value;
    if (kEmptiedTexts.contains(column)) return QString(QLatin1String(""));
    return 0;
}

// Reads the template rows of a definition, each as its values after the keys.
db::Result readTemplateRows(qint16 formDef1Id, QList<QVariantList>* rows) {
    const QString path = platform::files::resolveCase(
        platform::files::inProgramFolder(QStringLiteral("VXDATS.MDB")));
    // This connection lasts only for this function, so the values are copied into *rows and the
    // caller needs no open template afterwards.
    db::PrivateConnection templateDb(path);
    if (!templateDb.isOpen()) return templateDb.opened();
    QSqlQuery query;
    if (const db::Result read = db::select(
            templateDb.name(),
            QStringLiteral("Select * from FormDef2 where FormDef1Id = ? order by FormDef2Id"),
            {formDef1Id}, &query);
        !read)
        return read;
    while (query.next()) {
        QVariantList values;
        // Walking kRowColumns fixes the order of the values, which insertSql relies on for its
        // placeholders.
        for (const QString& column : kRowColumns) values << valueOrDefault(query, column);
        rows->append(values);
    }
    query.finish();
    return {};
}

// Column list and placeholders both come from kRowColumns: two keys and 15 columns make 17
// question marks. A column added to that list is read and written without a change here.
QString insertSql() {
    return QStringLiteral("Insert into FormDef2 (FormDef2Id, FormDef1Id, ") +
           kRowColumns.join(QStringLiteral(", ")) + QStringLiteral(") values (?, ?") +
           QStringLiteral(", ?").repeated(kRowColumns.size()) + QLatin1Char(')');
}

// The maximum key plus one, 1 for an empty table.
db::Result nextFormDef2Id(qint64* next) {
    QSqlQuery query;
    const db::Result read =
        db::select(db::cnSet, QStringLiteral("Select Max(FormDef2Id) from FormDef2"), {}, &query);
    // A highest key of 40 gives 41. When the read fails *next is left untouched, so the result
    // must be checked before the key is used.
    if (read) *next = query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) + 1 : 1;
    return read;
}

// Adds the header row when it is missing, then writes its values.
bool writeFormDef1(qint16 formDef1Id, const QString& formName, qint16 docId) {
    // Does nothing when the row exists, which lets the update below serve both cases; the id is
    // bound twice, once for the new row and once for the test.
    db::Result written =
        db::exec(db::cnSet,
                 QStringLiteral("Insert into FormDef1 (FormDef1Id) select ? where not exists "
                                "(select 1 from FormDef1 where FormDef1Id = ?)"),
                 {formDef1Id, formDef1Id});
    if (written)
        written = db::exec(db::cnSet,
                           QStringLiteral("Update FormDef1 set NewId = ?, FormName = ?, DocId = ?, "
                                          "FormDef1Ext = '' where FormDef1Id = ?"),
                           {core::ctx().intNewId, formName, docId, formDef1Id});
    // Shows the error but leaves the transaction alone; committing or undoing is up to the caller.
    if (!written) showResetError(kHeaderTag, written.error());
    return written;
}

}  // namespace

bool ResetFormDef1Rows() {
    db::Transaction transaction(db::cnSet);
    if (!transaction.begun()) {
        showResetError(kHeaderTag, transaction.begun().error());
        return false;
    }
    // The second call stands before && ok so that it runs even when the first has failed. The
    // commit follows in either case, so one good row is kept while the false returned reports the
    // other.
    bool ok = writeFormDef1(kCounterDef, QStringLiteral("frmSalCounterTP"), kCounterDocId);
    ok = writeFormDef1(kPurchaseDef, QStringLiteral("frmPurRetl"), kPurchaseDocId) && ok;
    if (const db::Result committed = transaction.commit(); !committed)
        return failAndRollback(transaction, kHeaderTag, committed);
    return ok;
}

bool ResetFormDef2(qint16 formDef1Id) {
    QList<QVariantList> rows;
    // The whole template is read before the transaction begins, so an unreadable template leaves
    // the present rows as they are.
    if (const db::Result read = readTemplateRows(formDef1Id, &rows); !read) {
        showResetError(kTemplateTag, read.error());
        return false;
    }
    db::Transaction transaction(db::cnSet);
    if (!transaction.begun()) {
        showResetError(kRowsTag, transaction.begun().error());
        return false;
    }
    // Deleting before nextFormDef2Id runs lets the new rows reuse keys freed at the end of the
    // table. If the keys are 1 to 30 and this definition holds 21 to 30, the maximum drops to 20
    // and numbering starts at 21.
    if (const db::Result removed = db::exec(
            db::cnSet, QStringLiteral("Delete from FormDef2 where FormDef1Id = ?"), {formDef1Id});
        !removed)
        return failAndRollback(transaction, kRowsTag, removed);
    qint64 key = 0;
    if (const db::Result read = nextFormDef2Id(&key); !read)
        return failAndRollback(transaction, kRowsTag, read);
    const QString sql = insertSql();
    // Rows arrive in template key order and take rising keys, so a reader that sorts by FormDef2Id
    // sees them in the template's order. The two keys go in front of the row's values, as
    // insertSql lists them. One failed insert undoes the delete as well.
    for (const QVariantList& row : rows) {
        if (const db::Result added =
                db::exec(db::cnSet, sql, QVariantList{key++, formDef1Id} + row);
            !added)
            return failAndRollback(transaction, kRowsTag, added);
    }
    if (const db::Result committed = transaction.commit(); !committed)
        return failAndRollback(transaction, kRowsTag, committed);
    return true;
}

}  // namespace settings
