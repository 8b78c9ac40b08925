#include "masters/products/search/product_search.h"

#include <QSqlQuery>

#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products::search {

namespace db = platform::db;

namespace {

qsizetype leadingQuestionMarks(const QString& typed) {
    qsizetype k = 0;
    while (k < typed.size() && typed[k] == QLatin1Char('?')) ++k;
    return k;
}

QString comparable(const QString& text) {
    return db::FoldCase(platform::vb::Trim(text));
}

// The condition on the searched column and its bound values.
QString condition(const QString& typed, const QString& column, QVariantList* values) {
    if (typed.contains(QLatin1Char('*'))) {
        *values << comparable(typed.mid(1));
        return QStringLiteral("InStr(1, Trim(Ucase(%1)), ?) > 0").arg(column);
    }
    if (typed.contains(QLatin1Char('?'))) {
        const qsizetype k = leadingQuestionMarks(typed);
        *values << static_cast<int>(k + 1) << static_cast<int>(typed.size() - k)
                << comparable(typed.mid(k));
        return QStringLiteral("Trim(Ucase(Mid(%1, ?, ?))) = ?").arg(column);
    }
    // The length as typed and folded, blanks included: blanks around the
    // text make it longer than the trimmed text, so that only an equal value
    // is found; a folded sharp s takes two places, as in the folded column.
    *values << static_cast<int>(db::FoldCase(typed).size()) << comparable(typed);
    return QStringLiteral("Left(Trim(Ucase(%1)), ?) = ?").arg(column);
}

}  // namespace

bool IsValidPattern(const QString& typed) {
    if (typed.contains(QLatin1Char('*'))) return true;
    return !typed.mid(leadingQuestionMarks(typed)).contains(QLatin1Char('?'));
}

db::Result FindProducts(const QString& typed, SearchField field, qint16 newId,
                        QList<SearchHit>* hits) {
    hits->clear();
    if (!IsValidPattern(typed)) return {};
    const QString column =
        field == SearchField::Name ? QStringLiteral("PrdName") : QStringLiteral("PrdCode");
    QVariantList values{newId};
    const QString where = condition(typed, column, &values);
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral(
            "Select PrdCode, PrdName, PrdId from PrdMst where NewId = ? And %1 order by %2")
            .arg(where, column),
        values, &query);
    if (!read) return read;
    while (query.next())
        hits->append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return {};
}

}  // namespace products::search
