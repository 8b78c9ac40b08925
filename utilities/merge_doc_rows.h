#pragma once
// The rows of a document step's source query, a document header joined with
// its lines and ordered by the header's key, gathered into whole documents:
// a document is only written once all its lines are known to translate.

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/db.h"

namespace utilities {

// The empty text for Null (a null text would be written as Null).
inline QString TextCopy(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// One row of the query, read by column name; a column the source file lacks
// reads as Null; names are matched without regard to case. Of two columns
// of one name the first is read.
class SourceRecord {
  public:
    SourceRecord() = default;
    SourceRecord(std::shared_ptr<const QHash<QString, int>> columns, QVector<QVariant> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}
    QVariant value(const QString& column) const;
    // The value as text (Null is the empty text) and as a number (Null is 0).
    QString text(const QString& column) const { return TextCopy(value(column).toString()); }
    qint64 id(const QString& column) const { return value(column).toLongLong(); }
    double number(const QString& column) const { return value(column).toDouble(); }

  private:
    std::shared_ptr<const QHash<QString, int>> columns_;
    QVector<QVariant> values_;
};

// A source document: its header (the first row) and its lines.
struct SourceDocument {
    qint64 key = 0;
    SourceRecord header;
    QList<SourceRecord> lines;
};

// Walks the query and hands over each document whole. `keyColumn` is the
// header's key, `lineColumn` a line column that is Null when the header has
// no line. Stops at the first failure, of the query or of `merge`.
platform::db::Result WalkDocuments(
    const QString& cn, const QString& sql, const QVariantList& values, const QString& keyColumn,
    const QString& lineColumn,
    const std::function<platform::db::Result(const SourceDocument&)>& merge);

// Runs a step's existence statement for the document of the header: its
// values are the company, the year, the kind, the prefix trimmed, then
// trimmed and upper-cased (for "upper(trim(DocPref)) in (upper(?), ?)"), and
// the number, in this order.
platform::db::Result LookUpDocument(platform::db::RowStatement& exists, qint16 newId, qint16 oldId,
                                    const SourceRecord& h);

// How many rows a count statement gives (0 on a failure, which `why` holds).
qint64 CountRows(const QString& cn, const QString& sql, const QVariantList& values,
                 platform::db::Result* why);

}  // namespace utilities
