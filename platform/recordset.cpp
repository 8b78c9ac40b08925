/*
 * Copies a query's whole result into memory, then moves and searches in that copy without asking
 * the database again. Both open calls store the query and end in requery, which empties the list
 * before reading, so a failed read leaves it closed and without rows. A search is parsed into
 * column, operator and value; equality first tries a per-column index that lives until the next
 * close, other operators test row by row.
 */
#include "platform/recordset.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "platform/db.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace platform::db {
namespace {

// Upper-casing makes index look-ups ignore case, as the text comparison in matches does. Null gets
// a marker of its own, which keeps it apart from empty text.
QString keyOf(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("\x01null");
    return v.toString().toUpper();
}

}  // namespace

Result Recordset::open(const QString& connection, const QString& sql, const QVariantList& values) {
    connection_ = connection;
    sql_ = sql;
    values_ = values;
    cached_ = false;
    return requery();
}

Result Recordset::openCached(const QString& connection, const QString& sql,
                             const QVariantList& values) {
    connection_ = connection;
    sql_ = sql;
    values_ = values;
    cached_ = true;
    return requery();
}

Result Recordset::requery() {
    // The index must go with the rows: kept over a reread, it would point at old row numbers.
    close();
    if (!cached_) {
        QSqlQuery query;
        if (Result run = select(connection_, sql_, values_, &query); !run) return run;
        readAll(query);
        return {};
    }
    Result prepared;
    QSqlQuery* query = cachedStatement(connection_, sql_, &prepared);
    if (!query) return prepared;
    if (Result run = exec(*query, values_); !run) return run;
    readAll(*query);
    // The rows are copied by now; finishing releases the result set and readies the cached
    // statement for its next run.
    query->finish();
    return {};
}

void Recordset::readAll(QSqlQuery& query) {
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) columns_.append(record.fieldName(i));
    while (query.next()) {
        QVector<QVariant> row(record.count());
        for (int i = 0; i < record.count(); ++i) row[i] = query.value(i);
        rows_.append(row);
    }
    open_ = true;
    position_ = 0;
}

void Recordset::close() {
    columns_.clear();
    rows_.clear();
    firstRowByValue_.clear();
    position_ = 0;
    open_ = false;
}

int Recordset::columnIndex(const QString& column) const {
    // A later column of the same name wins, as "Select *, Ucase(PrdName) as PrdName" means.
    for (int i = columns_.size() - 1; i >= 0; --i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant Recordset::value(int row, const QString& column) const {
    const int index = columnIndex(column);
    if (row < 0 || row >= rows_.size() || index < 0) return {};
    return rows_[row][index];
}

QVariant Recordset::value(const QString& column) const {
    return value(position_, column);
}

bool Recordset::parse(const QString& criteria, Condition* condition) const {
    // Two-character comparisons stand before > and <: tried the other way round, "PrdId >= 5"
    // would yield > with "= 5" as its value. Brackets around the column are optional.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*\[?(\w+)\]?\s*(=|<>|>=|<=|>|<|like)\s*(.*?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(criteria);
    if (!match.hasMatch()) return false;
    condition->column = columnIndex(match.captured(1));
    condition->op = match.captured(2).toLower();
    QString raw = match.captured(3);
    if (raw.size() >= 2 && raw.startsWith(QLatin1Char('\'')) && raw.endsWith(QLatin1Char('\''))) {
        condition->value = raw.mid(1, raw.size() - 2);
        condition->isText = true;
    } else if (raw.size() >= 2 && raw.startsWith(QLatin1Char('#')) &&
               raw.endsWith(QLatin1Char('#'))) {
        condition->value = raw.mid(1, raw.size() - 2);
        condition->isText = true;
    } else {
        condition->value = vb::Val(raw);
    }
    // An unknown column fails here, so matches can index the row's cells without a check.
    return condition->column >= 0;
}

bool Recordset::matches(int row, const Condition& c) const {
    const QVariant& cell = rows_[row][c.column];
    // A null cell meets no condition here, not even <>.
    if (cell.isNull()) return false;
    int order = 0;
    if (c.op == QLatin1String("like")) {
        // Escaping comes first, so that the text's other special characters stay literal; the
        // escaped star then becomes a wildcard: 'AB*' turns into ^AB.*$. Both sides are
        // upper-cased, so case does not count.
        QString wildcard = QRegularExpression::escape(c.value.toString().toUpper());
        wildcard.replace(QStringLiteral("\\*"), QStringLiteral(".*"))
            .replace(QStringLiteral("%"), QStringLiteral(".*"))
            .replace(QStringLiteral("\\?"), QStringLiteral("."))
            .replace(QStringLiteral("_"), QStringLiteral("."));
        const QRegularExpression re(QStringLiteral("^") + wildcard + QStringLiteral("$"),
                                    QRegularExpression::DotMatchesEverythingOption);
        return re.match(cell.toString().toUpper()).hasMatch();
    }
    if (c.isText) {
        order = cell.toString().compare(c.value.toString(), Qt::CaseInsensitive);
    } else {
        const double a = cell.toDouble();
        const double b = c.value.toDouble();
        order = a < b ? -1 : (a > b ? 1 : 0);
    }
    if (c.op == QLatin1String("=")) return order == 0;
    if (c.op == QLatin1String("<>")) return order != 0;
    if (c.op == QLatin1String(">")) return order > 0;
    if (c.op == QLatin1String("<")) return order < 0;
    if (c.op == QLatin1String(">=")) return order >= 0;
    return order <= 0;
}

// The current row itself is tested too, so repeating a search without moveNext stays on the same
// row. An unreadable condition leaves the position alone.
Result Recordset::find(const QString& criteria) {
    Condition condition;
    if (!parse(criteria, &condition))
        return DbError{3001, QStringLiteral("The search condition could not be read.")};
    if (position_ < 0) position_ = 0;
    if (condition.op == QLatin1String("=")) {
        auto& index = firstRowByValue_[condition.column];
        // Filled from the last row up, so an earlier row overwrites a later one: with equal values
        // in rows 2 and 5, row 2 stays.
        if (index.isEmpty())
            for (int row = rows_.size() - 1; row >= 0; --row)
                index.insert(
                    keyOf(condition.isText ? rows_[row][condition.column]
                                           : QVariant(rows_[row][condition.column].toDouble())),
                    row);
        const QString key =
            keyOf(condition.isText ? condition.value : QVariant(condition.value.toDouble()));
        const int first = index.value(key, -1);
        // The index knows only the first row of a value. When that lies before the current row,
        // say row 1 seen from row 3, neither shortcut applies and the scan below searches from row
        // 3 on.
        if (first >= position_) {
            position_ = first;
            return {};
        }
        if (first < 0) {
            position_ = rows_.size();
            return {};
        }
    }
    while (position_ < rows_.size() && !matches(position_, condition)) ++position_;
    return {};
}

}  // namespace platform::db
