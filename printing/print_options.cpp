/*
 * Answers the questions of the printing options from two databases: the catalogue of formats is
 * read through cnDef, the company's choices through cnSet. CompanyFormatEntry therefore fetches
 * the chosen id first and then asks FormatEntryName whether the catalogue holds it. In these reads
 * "nothing found" is a success with an empty, zero or false output; an unsuccessful result means
 * the database read failed.
 */
#include "printing/print_options.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <limits>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "printing/format_catalogue.h"

namespace printing {

namespace db = platform::db;

db::Result ReadFormatEntries(qint16 docId, QList<FormatEntry>* entries) {
    entries->clear();
    QSqlQuery rows;
    if (db::Result r =
            db::select(db::cnDef,
                       QStringLiteral("Select FrmtListId, FrmtUsrName, WinText, FrmtName "
                                      "from FrmtList Where DocId = ? Order By "
                                      "FrmtListId"),
                       {docId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        const QString kind = core::TextVal(rows.value(2));
        if (kind != QLatin1String("W") && kind != QLatin1String("T")) continue;
        // A text format is offered only if its layout can print this kind of document; window
        // entries are not checked here.
        if (kind == QLatin1String("T") && !LayoutPrintsKind(core::TextVal(rows.value(3)), docId))
            continue;
        entries->append({static_cast<qint16>(rows.value(0).toInt()), core::TextVal(rows.value(1)),
                         kind == QLatin1String("W")});
    }
    // next() gives false at the end of the rows and on an error alike, so the end is checked. On a
    // failure entries may already hold part of the list.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

db::Result CompanyFormatEntry(qint16 docId, qint16 mode, qint16* frmtListId) {
    *frmtListId = 0;
    QSqlQuery chosen;
    if (db::Result r = db::select(db::cnSet,
                                  QStringLiteral("Select FrmtListId from PrnFrmt where NewId = ? "
                                                 "And DocId = ? And OldId = ?"),
                                  {core::ctx().intNewId, docId, mode}, &chosen);
        !r)
        return r;
    // No row and a Null choice both leave the id at 0.
    if (!chosen.next() || chosen.value(0).isNull()) return {};
    QString name;
    bool found = false;
    const qint16 id = static_cast<qint16>(chosen.value(0).toInt());
    if (db::Result r = FormatEntryName(id, &name, &found); !r) return r;
    if (found) *frmtListId = id;
    return {};
}

db::Result FormatEntryName(qint16 frmtListId, QString* name, bool* found) {
    *found = false;
    name->clear();
    QSqlQuery row;
    if (db::Result r = db::select(
            db::cnDef, QStringLiteral("Select FrmtName from FrmtList where FrmtListId = ?"),
            {frmtListId}, &row);
        !r)
        return r;
    // found, not an empty name, marks a missing entry, since an existing entry may have an empty
    // name.
    if (!row.next()) return {};
    *found = true;
    *name = core::TextVal(row.value(0));
    return {};
}

int CopiesTyped(const QString& text) {
    // A text not read whole, or beyond what the callers' count of copies
    // (16 bits) holds, is none.
    const core::TypedNumber read = core::ReadTypedNumber(text);
    if (read.kind != core::TypedNumber::Kind::Number) return 0;
    // nearbyint rounds in the default mode, to the nearest with halves to even.
    const double copies = std::nearbyint(read.value);
    // Compared as a double before the cast, so a number too large for int is not converted.
    // 32767.4 gives 32767, while 32767.5 rounds to 32768 and gives 0.
    return copies > std::numeric_limits<qint16>::max() ? 0 : static_cast<int>(copies);
}

}  // namespace printing
