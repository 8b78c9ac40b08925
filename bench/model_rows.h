#pragma once
// Rows written bare as a save wrote them: the last row of a kind that a save
// left in its table is kept as the model, and the bare side writes rows of
// that kind with every column of the model, the key and the columns that
// name the bare document or line given anew. So the bare rows are as wide
// as the save's and differ from them only where a new row must.

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db.h"

namespace bench {

struct ModelRow {
    QString cn, table, key;  // the connection, the table, its key column
    QStringList columns;
    QVariantList values;
    bool ok() const { return !columns.isEmpty(); }
};

// The last row of the table (the one `where` picks, when given): the model
// of the rows written bare. Not ok when the table has no such row.
inline ModelRow LastRowOf(const QString& cn, const QString& table, const QString& where = {}) {
    ModelRow m{cn, table, {}, {}, {}};
    QSqlQuery q(platform::db::database(cn));
    if (!q.exec(
            QStringLiteral("Select name from pragma_table_info('%1') where pk = 1").arg(table)) ||
        !q.next())
        return m;
    m.key = q.value(0).toString();
    if (!q.exec(QStringLiteral("Select * from %1%2 order by rowid desc limit 1")
                    .arg(table, where.isEmpty() ? QString() : QStringLiteral(" where ") + where)) ||
        !q.next())
        return m;
    for (int c = 0; c < q.record().count(); ++c) {
        m.columns << q.record().fieldName(c);
        m.values << q.value(c);
    }
    return m;
}

// The last `count` rows of the table (those `where` picks, when given), in
// the order they were written: the models of rows of one kind that differ
// one from another (a posting's lines, a document's links).
inline QList<ModelRow> LastRowsOf(const QString& cn, const QString& table, int count,
                                  const QString& where = {}) {
    QList<ModelRow> rows;
    const ModelRow last = LastRowOf(cn, table, where);
    if (!last.ok()) return rows;
    QSqlQuery q(platform::db::database(cn));
    if (!q.exec(QStringLiteral("Select * from (Select * from %1%2 order by rowid desc limit %3) "
                               "order by rowid")
                    .arg(table, where.isEmpty() ? QString() : QStringLiteral(" where ") + where)
                    .arg(count)))
        return rows;
    while (q.next()) {
        ModelRow m{cn, table, last.key, last.columns, {}};
        for (int c = 0; c < q.record().count(); ++c) m.values << q.value(c);
        rows << m;
    }
    return rows;
}

// Writes rows like the model by one prepared statement, each with the
// values given by column name in place of the model's.
class ModelInsert {
  public:
    explicit ModelInsert(const ModelRow& model) : model_(model) {
        QStringList marks;
        for (int c = 0; c < model.columns.size(); ++c) {
            marks << QStringLiteral("?");
            index_.insert(model.columns[c], c);
        }
        query_ = platform::db::prepare(model.cn,
                                       QStringLiteral("Insert into %1 (%2) values (%3)")
                                           .arg(model.table, model.columns.join(QLatin1Char(',')),
                                                marks.join(QLatin1Char(','))));
    }

    platform::db::Result write(const QVariantHash& given) {
        QVariantList values = model_.values;
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            if (const int c = index_.value(it.key(), -1); c >= 0) values[c] = it.value();
        return platform::db::exec(query_, values);
    }

  private:
    ModelRow model_;
    QHash<QString, int> index_;
    QSqlQuery query_;
};

}  // namespace bench
