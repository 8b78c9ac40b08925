/*
 * Checks, reads and rewrites the Frmt1 row of a document kind, found by its DocId. MarginRefusal
 * touches no database and returns the words to show. WriteMarginSetting checks neither lengths nor
 * ranges itself, so a caller has to ask MarginRefusal about the typed texts before turning them
 * into numbers and writing.
 */
#include "printing/margin_setting.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/query_helpers.h"

namespace printing {

namespace db = platform::db;

namespace {

// Keeps a Null column apart from a stored zero: Null gives an empty text, 0 gives "0".
QString StoredText(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

}  // namespace

QString MarginRefusal(const QString& name, const QStringList& margins) {
    if (name.size() > kMarginNameLength)
        return QStringLiteral("The format name can have at most %1 characters.")
            .arg(kMarginNameLength);
    for (const QString& margin : margins) {
        bool number = false;
        const qlonglong value = margin.toLongLong(&number);
        // An empty margin passes. Digits too long for 64 bits make toLongLong report failure, so
        // they get the same refusal as 32768.
        if (!margin.isEmpty() && (!number || value > kLargestMargin))
            return QStringLiteral("A margin can be at most %1.").arg(kLargestMargin);
    }
    return {};
}

db::Result ReadMarginSetting(qint16 docId, MarginSetting* setting) {
    *setting = {};
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnFrmt,
        QStringLiteral(
            "Select FrmtName, TopMargin, BotMargin, LeftMargin from Frmt1 where DocId = ?"),
        {docId}, &rows);
    // A kind without a row still returns a successful result; exists, left false, is what tells
    // the caller.
    if (!read || !rows.next()) return read;
    setting->exists = true;
    setting->name = rows.value(0).toString();
    setting->top = StoredText(rows.value(1));
    setting->bottom = StoredText(rows.value(2));
    setting->left = core::NumVal(rows.value(3));
    return read;
}

db::Result WriteMarginSetting(qint16 docId, const QString& name, int top, int bottom,
                              std::optional<double> left) {
    // In the update a null value makes Coalesce keep the stored margin; in the insert it is stored
    // as Null.
    const QVariant leftValue = left ? QVariant(*left) : QVariant();
    return db::inTransaction(db::cnFrmt, [&]() -> db::Result {
        QSqlQuery found;
        const db::Result read = db::select(
            db::cnFrmt, QStringLiteral("Select 1 from Frmt1 where DocId = ?"), {docId}, &found);
        if (!read) return read;
        if (found.next())
            return db::exec(
                db::cnFrmt,
                QStringLiteral("Update Frmt1 set FrmtName = ?, TopMargin = ?, BotMargin = ?, "
                               "LeftMargin = Coalesce(?, LeftMargin) where DocId = ?"),
                {name, top, bottom, leftValue, docId});
        // FrmtId is worked out within the insert: 8 when the highest is 7, and 1 in an empty
        // table, where Max gives Null.
        return db::exec(db::cnFrmt,
                        QStringLiteral("Insert into Frmt1 (FrmtId, DocId, FrmtName, TopMargin, "
                                       "BotMargin, LeftMargin) values ((Select "
                                       "Coalesce(Max(FrmtId), 0) + 1 from Frmt1), ?, ?, ?, ?, ?)"),
                        {docId, name, top, bottom, leftValue});
    });
}

}  // namespace printing
