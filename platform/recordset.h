#pragma once
// An open list of rows read from a query, with a current row: the shared
// product, account and unit lists that screens move through and search.

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/db.h"

class QSqlQuery;

namespace platform::db {

class Recordset {
  public:
    Recordset() = default;

    // Reads every row of the query.
    Result open(const QString& connection, const QString& sql, const QVariantList& values = {});
    // The same through the connection's statement cache, for a query run
    // once per line of a document: prepared once, reset after the read.
    Result openCached(const QString& connection, const QString& sql,
                      const QVariantList& values = {});
    // Reads the same query again (after rows were added), keeping no position.
    Result requery();
    void close();

    bool isOpen() const { return open_; }
    int recordCount() const { return rows_.size(); }
    bool eof() const { return position_ >= rows_.size(); }
    bool bof() const { return position_ < 0; }
    int position() const { return position_; }  // the bookmark of the current row
    void moveTo(int position) { position_ = position; }
    void moveFirst() { position_ = 0; }
    void moveNext() { ++position_; }

    // The value of a column of the current row; an invalid value past the end.
    QVariant value(const QString& column) const;
    QVariant value(int row, const QString& column) const;
    int columnIndex(const QString& column) const;

    // Finds forward from the current row the first row meeting a single-column
    // condition ("PrdId = 5", "PrdName = 'X'", "PrdName Like 'AB*'"); leaves
    // the list on it, or past the end. Fails when the condition cannot be
    // read.
    Result find(const QString& criteria);

  private:
    void readAll(QSqlQuery& query);
    struct Condition {
        int column = -1;
        QString op;
        QVariant value;
        bool isText = false;
    };
    bool parse(const QString& criteria, Condition* condition) const;
    bool matches(int row, const Condition& condition) const;

    QString connection_;
    QString sql_;
    QVariantList values_;
    bool cached_ = false;
    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    int position_ = 0;
    bool open_ = false;
    // Equality look-ups by column: first row of each value, built on demand.
    mutable QHash<int, QHash<QString, int>> firstRowByValue_;
};

}  // namespace platform::db
