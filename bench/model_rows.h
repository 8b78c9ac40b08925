#pragma once
// Rows written bare as a save wrote them: the last row of a kind that a save
// left in its table is kept as the model, and the bare side writes rows of
// that kind with every column of the model, the key and the columns that
// name the bare document or line given anew. So the bare rows are as wide
// as the save's and differ from them only where a new row must. A column
// the model leaves empty and that has no default is not named: the insert
// leaves it empty as well, without a value bound for it.

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db.h"
#include "platform/statement_cache.h"

namespace bench {

struct ModelRow {
    QString cn, table, key;  // the connection, the table, its key column
    QStringList columns;
    QVariantList values;
    QStringList emptyByDefault;  // the columns with no default: empty when not named
    bool ok() const { return !columns.isEmpty(); }
};

// The last row of the table (the one `where` picks, when given): the model
// of the rows written bare. Not ok when the table has no such row.
inline ModelRow LastRowOf(const QString& cn, const QString& table, const QString& where = {}) {
    ModelRow m{cn, table, {}, {}, {}, {}};
    QSqlQuery q(platform::db::database(cn));
    if (!q.exec(QStringLiteral("Select name, pk, dflt_value is null from pragma_table_info('%1')")
                    .arg(table)))
        return m;
    while (q.next()) {
        if (q.value(1).toInt() == 1) m.key = q.value(0).toString();
        if (q.value(2).toBool()) m.emptyByDefault << q.value(0).toString();
    }
    if (m.key.isEmpty()) return m;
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
    // Ordered by the key outside: a subquery's rows have no rowid.
    if (!q.exec(QStringLiteral("Select * from (Select * from %1%2 order by rowid desc limit %3) "
                               "order by %4")
                    .arg(table, where.isEmpty() ? QString() : QStringLiteral(" where ") + where)
                    .arg(count)
                    .arg(last.key)))
        return rows;
    while (q.next()) {
        ModelRow m{cn, table, last.key, last.columns, {}, last.emptyByDefault};
        for (int c = 0; c < q.record().count(); ++c) m.values << q.value(c);
        rows << m;
    }
    return rows;
}

// Writes rows like the model by one statement, prepared once and kept (as
// a save keeps its own), each with the values given by column name in place
// of the model's. The statement names the columns the model fills or has a
// default for, and those given.
class ModelInsert {
  public:
    explicit ModelInsert(const ModelRow& model) : model_(model) {
        for (int c = 0; c < model.columns.size(); ++c)
            if (!model.values[c].isNull() || !model.emptyByDefault.contains(model.columns[c]))
                named_ << c;
        prepare();
    }

    platform::db::Result write(const QVariantHash& given) {
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            if (const int c = model_.columns.indexOf(it.key()); c >= 0 && !named_.contains(c)) {
                named_ << c;
                prepare();
            }
        QVariantList values;
        values.reserve(named_.size());
        for (const int c : named_) values << given.value(model_.columns[c], model_.values[c]);
        return platform::db::execCached(model_.cn, sql_, values);
    }

  private:
    void prepare() {
        QStringList columns, marks;
        for (const int c : named_) {
            columns << model_.columns[c];
            marks << QStringLiteral("?");
        }
        sql_ = QStringLiteral("Insert into %1 (%2) values (%3)")
                   .arg(model_.table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }

    ModelRow model_;
    QList<int> named_;  // the model's columns the statement names, in order
    QString sql_;
};

// The models of a document's rows a first save left: its header, stock
// header, line, stock line and posting header, its posting's lines and its
// two links, each of those in the order written.
struct DocumentModels {
    ModelRow sp, sf1, line, stock, posting;
    QList<ModelRow> postingLines, links;
};

inline DocumentModels KeptDocumentModels(int postingLines) {
    const QString year = QLatin1String(platform::db::cnYear);
    return {LastRowOf(year, QStringLiteral("SP")),
            LastRowOf(year, QStringLiteral("SF1")),
            LastRowOf(year, QStringLiteral("SPDet")),
            LastRowOf(year, QStringLiteral("SF2")),
            LastRowOf(year, QStringLiteral("File1")),
            LastRowsOf(year, QStringLiteral("File2"), postingLines),
            LastRowsOf(year, QStringLiteral("MdlsDefM"), 2)};
}

// The values given, over those of `base`.
inline QVariantHash With(QVariantHash base, const QVariantHash& given) {
    for (auto it = given.cbegin(); it != given.cend(); ++it) base.insert(it.key(), it.value());
    return base;
}

// A posting line: its account, side ("1" debit, "2" credit) and amount.
struct Posted {
    qint32 act;
    const char* effect;
    double amt;
};

// A posting's lines, each like the model of its place (the last model for
// any line past them), keyed from *key on.
inline platform::db::Result WritePostingLines(const QList<ModelRow>& models,
                                              const QList<Posted>& posted, qint64 file1Id,
                                              const QString& date, qint64* key) {
    platform::db::Result w;
    for (int i = 0; w && i < posted.size() && !models.isEmpty(); ++i)
        w = ModelInsert(models.value(i, models.last()))
                .write({{"File2Id", (*key)++},
                        {"File1Id", file1Id},
                        {"ActId", posted[i].act},
                        {"ActEffect", posted[i].effect},
                        {"Amt", posted[i].amt},
                        {"ChqDate", date}});
    return w;
}

// A document's links to its posting (engine 1) and its stock movement
// (engine 2), in the order of `engines`, each like the model of its place,
// keyed from *key on.
inline platform::db::Result WriteLinks(const QList<ModelRow>& models, qint64 spId,
                                       const QString& date, qint64 file1Id, qint64 sf1Id,
                                       const QList<int>& engines, qint64* key) {
    platform::db::Result w;
    for (int i = 0; w && i < engines.size() && i < models.size(); ++i) {
        const qint64 target = engines[i] == 1 ? file1Id : sf1Id;
        w = ModelInsert(models[i]).write({{"MdlDefMId", (*key)++},
                                          {"MdlFrDate", date},
                                          {"MdlToDate", date},
                                          {"MdlFrTrnId", spId},
                                          {"MdlToTrnId", spId},
                                          {"EngnId", engines[i]},
                                          {"EngnFrTrnId", target},
                                          {"EngnToTrnId", target}});
    }
    return w;
}

}  // namespace bench
