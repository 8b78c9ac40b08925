/*
 * Reads and writes the DocSec row that holds the settings of one document kind of a company, on
 * cnSet. The read takes the date and five codes into a DocSecSetting. The write sends the date,
 * those codes that are filled in, and empty texts for a fixed set of further columns, all in one
 * transaction.
 */
#include "login/document_security.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include "core/query_helpers.h"
#include "core/row_writer.h"

namespace login {

namespace db = platform::db;
using core::TextVal;

namespace {

// The text columns that are always written empty.
QStringList blankColumns() {
    // These 44 names (9 H, 15 P and 20 F) leave out H1, P1 to P4 and P7, which WriteDocSec fills
    // from the setting; a name in both lists would be written twice.
    QStringList columns;
    for (int i = 2; i <= 10; ++i) columns << QStringLiteral("H%1").arg(i);
    for (int i : {5, 6}) columns << QStringLiteral("P%1").arg(i);
    for (int i = 8; i <= 20; ++i) columns << QStringLiteral("P%1").arg(i);
    for (int i = 1; i <= 20; ++i) columns << QStringLiteral("F%1").arg(i);
    return columns;
}

}  // namespace

db::Result ReadDocSec(qint16 newId, qint32 docId, DocSecSetting* setting) {
    *setting = DocSecSetting{};
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSet,
            QStringLiteral(
                "Select H1, P1, P2, P3, P4, P7 from DocSec where NewId = ? and DocId = ? "
                "order by DocSecId limit 1"),
            {newId, docId}, &query);
        !read)
        return read;
    // No row is not an error: the result is a success and the setting keeps its defaults, with
    // exists unset. If several rows match, the query has picked the one with the lowest DocSecId.
    if (!query.next()) return {};
    setting->exists = true;
    // Only the first ten characters count, so "2024-03-31 00:00:00" is read as 2024-03-31. A text
    // that is no ISO date gives an invalid QDate.
    setting->date = QDate::fromString(TextVal(query.value(0)).left(10), Qt::ISODate);
    setting->quantity = TextVal(query.value(1));
    setting->rate = TextVal(query.value(2));
    setting->discount1 = TextVal(query.value(3));
    setting->discount2 = TextVal(query.value(4));
    setting->tax = TextVal(query.value(5));
    return {};
}

db::Result WriteDocSec(qint16 newId, qint32 docId, const DocSecSetting& setting) {
    // The row is identified by company and document; setting.exists is not consulted.
    const core::RowKey key{QStringLiteral("DocSec"),
                           QStringLiteral("DocSecId"),
                           {QStringLiteral("NewID"), QStringLiteral("DocId")},
                           {newId, docId}};
    QStringList columns{QStringLiteral("H1")};
    QVariantList values{setting.date.toString(Qt::ISODate)};
    const std::pair<const char*, const QString*> codes[] = {{"P1", &setting.quantity},
                                                            {"P2", &setting.rate},
                                                            {"P3", &setting.discount1},
                                                            {"P4", &setting.discount2},
                                                            {"P7", &setting.tax}};
    for (const auto& [column, code] : codes) {
        // An empty code is left out of the write altogether, unlike the blank columns below, which
        // are named and set to an empty text.
        if (code->isEmpty()) continue;
        columns << QLatin1String(column);
        values << *code;
    }
    for (const QString& column : blankColumns()) {
        columns << column;
        // Empty but not null, as Qt binds a null QString as NULL.
        values << QString(QLatin1String(""));
    }
    return db::inTransaction(db::cnSet,
                             [&] { return core::WriteRowByKey(db::cnSet, key, columns, values); });
}

}  // namespace login
