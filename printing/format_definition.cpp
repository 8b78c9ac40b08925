/*
 * Reads the lists of formats and stores a company's choice, working on two connections: the
 * catalogue tables through cnDef and the choices in PrnFrmt through cnSet. The readers give back
 * an empty list, false, 0 or an empty text when a query fails, so the returned result has to be
 * checked to tell failure from absence. SaveFormatChoice looks both ids up in the catalogue,
 * renames the window format there and then writes the window and text rows. The rename and the
 * rows are separate transactions, so the rename is already done when the rows are written.
 */
#include "printing/format_definition.h"

#include <QSqlQuery>
#include <QVariant>

#include "printing/format_catalogue.h"

namespace printing {

namespace db = platform::db;

namespace {

// Updates the row in place when there is one, which keeps its PrnFrmtId, and inserts otherwise.
db::Result WriteWindowRow(qint16 newId, const FormatChoice& choice, const QString& file) {
    QSqlQuery found;
    const db::Result read = db::select(
        db::cnSet,
        QStringLiteral("Select PrnFrmtId from PrnFrmt where DocId = ? and NewId = ? and OldId = ?"),
        {choice.docId, newId, kWindowMode}, &found);
    if (!read) return read;
    // Both statements take these four values in this order. The update adds the row id after them
    // and the insert puts its three key values before them, so a change of order must be made in
    // all three places.
    const QVariantList values{file, choice.windowId, choice.formListId, choice.heading};
    if (found.next())
        return db::exec(db::cnSet,
                        QStringLiteral("Update PrnFrmt set FrmtName = ?, FrmtListId = ?, "
                                       "FormListId = ?, RptHdng = ? where PrnFrmtId = ?"),
                        values + QVariantList{found.value(0)});
    // The new id is the highest plus one: 8 after 7, and 1 in an empty table, where Max gives null
    // and Coalesce turns it into 0.
    return db::exec(db::cnSet,
                    QStringLiteral("Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, "
                                   "FrmtListId, FormListId, RptHdng) values ((Select "
                                   "Coalesce(Max(PrnFrmtId), 0) + 1 from PrnFrmt), ?, ?, ?, ?, ?, "
                                   "?, ?)"),
                    QVariantList{newId, kWindowMode, choice.docId} + values);
}

// Replaces by deleting and inserting, so both steps belong in one transaction of the caller. The
// row gets a new PrnFrmtId each time.
db::Result WriteTextRow(qint16 newId, const FormatChoice& choice, const QString& number) {
    const db::Result removed =
        db::exec(db::cnSet,
                 QStringLiteral("Delete from PrnFrmt where DocId = ? and NewId = ? and OldId = ?"),
                 {choice.docId, newId, kTextMode});
    // One return for two cases: the error of a failed delete, or success when no text format is
    // chosen and the removal was all there was to do.
    if (!removed || choice.textId == 0) return removed;
    return db::exec(db::cnSet,
                    QStringLiteral("Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, "
                                   "FrmtListId, FormListId) values ((Select "
                                   "Coalesce(Max(PrnFrmtId), 0) + 1 from PrnFrmt), ?, ?, ?, ?, ?, "
                                   "?)"),
                    {newId, kTextMode, choice.docId, number, choice.textId, choice.formListId});
}

}  // namespace

// Lengths are counted in QString characters: a heading of 30 passes, one of 31 does not. The name
// matters only with a window format, since nothing is renamed otherwise. SaveFormatChoice does not
// call this, so its caller has to ask first.
QString FormatChoiceRefusal(const FormatChoice& choice) {
    if (choice.heading.size() > kHeadingLength)
        return QStringLiteral("The heading can have at most %1 characters.").arg(kHeadingLength);
    if (choice.windowId != 0 && choice.windowName.size() > kFormatNameLength)
        return QStringLiteral("The format name can have at most %1 characters.")
            .arg(kFormatNameLength);
    return {};
}

db::Result ReadDocumentKinds(QList<DocumentKindEntry>* kinds) {
    kinds->clear();
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnDef,
        QStringLiteral("Select FormListId, DocId, FormUsrName from FormList order by rowid"), {},
        &rows);
    while (read && rows.next())
        kinds->append({static_cast<qint16>(rows.value(0).toInt()),
                       static_cast<qint16>(rows.value(1).toInt()), rows.value(2).toString()});
    return read;
}

db::Result ReadCatalogueFormats(qint16 docId, const QString& winText,
                                QList<CatalogueFormat>* formats) {
    formats->clear();
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnDef,
        QStringLiteral("Select FrmtListId, FrmtUsrName, FrmtName, FrmtDesc from FrmtList where "
                       "DocId = ? and WinText = ? order by rowid"),
        {docId, winText}, &rows);
    while (read && rows.next()) {
        const QString file = rows.value(2).toString();
        // For text formats the FrmtName column holds the format number, which is what the check
        // needs. Window formats are listed unfiltered.
        if (winText == QLatin1String("T") && !LayoutPrintsKind(file, docId)) continue;
        formats->append({static_cast<qint16>(rows.value(0).toInt()), rows.value(1).toString(), file,
                         rows.value(3).toString()});
    }
    return read;
}

// A missing row is no error: the result is good, *found is false and *format keeps its former
// content.
db::Result ReadCatalogueFormat(qint16 frmtListId, bool* found, CatalogueFormat* format) {
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnDef,
        QStringLiteral("Select FrmtListId, FrmtUsrName, FrmtName, FrmtDesc from FrmtList where "
                       "FrmtListId = ?"),
        {frmtListId}, &rows);
    *found = read && rows.next();
    if (*found)
        *format = {frmtListId, rows.value(1).toString(), rows.value(2).toString(),
                   rows.value(3).toString()};
    return read;
}

db::Result ReadChosenFormat(qint16 newId, qint16 docId, qint16 mode, qint16* frmtListId) {
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnSet,
        QStringLiteral(
            "Select FrmtListId from PrnFrmt where NewId = ? and OldId = ? and DocId = ?"),
        {newId, mode, docId}, &rows);
    *frmtListId = read && rows.next() ? static_cast<qint16>(rows.value(0).toInt()) : 0;
    return read;
}

// The format id is part of the search, so a heading stored with one template is not offered for
// another; that gives an empty text.
db::Result ReadHeading(qint16 newId, qint16 docId, qint16 frmtListId, QString* heading) {
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnSet,
        QStringLiteral(
            "Select RptHdng from PrnFrmt where NewId = ? and OldId = ? and DocId = ? and "
            "FrmtListId = ?"),
        {newId, kWindowMode, docId, frmtListId}, &rows);
    *heading = read && rows.next() ? rows.value(0).toString() : QString();
    return read;
}

db::Result SaveFormatChoice(qint16 newId, const FormatChoice& choice) {
    CatalogueFormat window;
    CatalogueFormat text;
    bool windowFound = false;
    bool textFound = false;
    if (const db::Result read = ReadCatalogueFormat(choice.windowId, &windowFound, &window); !read)
        return read;
    if (const db::Result read = ReadCatalogueFormat(choice.textId, &textFound, &text); !read)
        return read;
    // An id that is 0 or no longer in the catalogue normally finds nothing; then both the rename
    // and the window row are skipped and the stored window choice stays.
    if (windowFound) {
        const db::Result renamed = db::inTransaction(db::cnDef, [&] {
            return db::exec(
                db::cnDef,
                QStringLiteral("Update FrmtList set FrmtUsrName = ? where FrmtListId = ?"),
                {choice.windowName, choice.windowId});
        });
        if (!renamed) return renamed;
    }
    return db::inTransaction(db::cnSet, [&]() -> db::Result {
        if (windowFound)
            if (const db::Result written = WriteWindowRow(newId, choice, window.file); !written)
                return written;
        FormatChoice textChoice = choice;
        // A text id missing from the catalogue is treated as no choice. Otherwise WriteTextRow
        // would insert a row with an empty format number.
        if (!textFound) textChoice.textId = 0;
        return WriteTextRow(newId, textChoice, text.file);
    });
}

}  // namespace printing
