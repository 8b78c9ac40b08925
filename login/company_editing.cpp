/*
 * Reads one company's NewMst row as pairs of column name and text, and writes such pairs back. The
 * names travel with the texts, so the list handed to the save decides which columns its update
 * sets. Both directions work on cnSys and find the row by NewId alone.
 */
#include "login/company_editing.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "core/query_helpers.h"

namespace login {

namespace db = platform::db;

namespace {

constexpr int kNameLength = 50;

// The columns a save writes and the values, in order.
void columnsToWrite(const CompanyTexts& texts, QStringList* columns, QVariantList* values) {
    for (const auto& [column, text] : texts) {
        *columns << column;
        *values << (column == QLatin1String("NewName") ? text.left(kNameLength) : text);
    }
    // The value is an empty string rather than a null QString, which Qt would bind as NULL.
    for (const char* blank : {"NewCoType", "NewBType"}) {
        *columns << QLatin1String(blank);
        *values << QString(QLatin1String(""));
    }
}

}  // namespace

std::optional<CompanyTexts> ReadCompanyTexts(qint16 newId) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSys, QStringLiteral("select * from NewMst where NewId = ?"), {newId}, &query);
        !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error"), read.error());
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    CompanyTexts texts;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        texts.append({record.fieldName(i), core::TextVal(query.value(i))});
    return texts;
}

db::Result SaveCompanyTexts(qint16 newId, const CompanyTexts& texts) {
    QStringList columns;
    QVariantList values;
    columnsToWrite(texts, &columns, &values);
    // The id goes last because its placeholder stands in the where clause, after those of the
    // columns.
    values << newId;
    return db::inTransaction(db::cnSys, [&]() -> db::Result {
        db::Result read;
        // An update that matches no row would still succeed, so the row is looked for first,
        // within the same transaction. A lookup that failed is passed on as it is; one that worked
        // but found nothing becomes error 3021.
        if (!core::IsRecExist(db::cnSys, QStringLiteral("Select NewId from NewMst where NewId = ?"),
                              {newId}, &read))
            return read ? db::Result(db::DbError{3021, QStringLiteral("The company has no row "
                                                                      "in NewMst.")})
                        : read;
        // The join supplies every " = ?" but the last, which the pattern adds: NewName, NewCoType
        // and NewBType give "set NewName = ?, NewCoType = ?, NewBType = ? where NewId = ?".
        return db::exec(db::cnSys,
                        QStringLiteral("Update NewMst set %1 = ? where NewId = ?")
                            .arg(columns.join(QStringLiteral(" = ?, "))),
                        values);
    });
}

}  // namespace login
