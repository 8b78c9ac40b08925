#pragma once
// Rows written bare as a save wrote them: the last row of a kind that a save
// left in its table is kept as the model, and the bare side writes rows of
// that kind with every column of the model, the key and the columns that
// name the bare document or line given anew. So the bare rows are as wide
// as the save's and differ from them only where a new row must. A column
// the model leaves empty and that has no default is not named: the insert
// leaves it empty as well, without a value bound for it.
//
// A column copied from the model is the same on both sides whatever the
// save writes in it, so a save that always writes it wrong would pass the
// comparison of rows. Each copied column is therefore held against what the
// benchmark states the kind of document writes there (StatedColumns), or
// else its table's empty value: its default, or with none NULL, 0 or '' as
// the column's type is.

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>

#include "bench/bench_setup.h"
#include "bench/row_changes.h"
#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/statement_cache.h"

namespace bench {

struct ModelRow {
    QString cn, table, key;  // the connection, the table, its key column
    QStringList columns;
    QVariantList values;
    QStringList emptyByDefault;  // the columns with no default: empty when not named
    // Each column's empty value, by name: its default, or with none 0 or ''
    // as its type is (NULL then passes too).
    QVariantHash empty;
    bool ok() const { return !columns.isEmpty(); }
};

// The last row of the table (the one `where` picks, when given): the model
// of the rows written bare. Not ok when the table has no such row.
inline ModelRow LastRowOf(const QString& cn, const QString& table, const QString& where = {}) {
    ModelRow m{cn, table, {}, {}, {}, {}, {}};
    QSqlQuery q(platform::db::database(cn));
    if (!q.exec(QStringLiteral("Select name, pk, dflt_value, upper(type) from "
                               "pragma_table_info('%1')")
                    .arg(table)))
        return m;
    QHash<QString, QString> defaults;
    while (q.next()) {
        const QString column = q.value(0).toString(), type = q.value(3).toString();
        if (q.value(1).toInt() == 1) m.key = column;
        if (!q.value(2).isNull()) {
            defaults.insert(column, q.value(2).toString());
            continue;
        }
        m.emptyByDefault << column;
        const bool text = type.contains(QLatin1String("CHAR")) ||
                          type.contains(QLatin1String("TEXT")) ||
                          type.contains(QLatin1String("CLOB"));
        m.empty.insert(column, text ? QVariant(QString(QLatin1String(""))) : QVariant(0));
    }
    // A default is an expression of the schema ('', 0, '0'): its value.
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        if (q.exec(QStringLiteral("Select ") + it.value()) && q.next())
            m.empty.insert(it.key(), q.value(0));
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
        ModelRow m{cn, table, last.key, last.columns, {}, last.emptyByDefault, last.empty};
        for (int c = 0; c < q.record().count(); ++c) m.values << q.value(c);
        rows << m;
    }
    return rows;
}

// What a kind of document's save writes in the columns its bare rows copy
// from the first save's rows (those the benchmark does not give row by
// row), by table and column, as the benchmark states it: the document's
// kind, prefix and type codes, the flags the save sets. A copied column not
// named must hold its empty value (see ModelRow::empty).
using StatedColumns = QHash<QString, QVariantHash>;

// A value as the rows are printed: NULL, 'text' or a number.
inline QString ShownValue(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    return v.toString();
}

// Whether a value found is the one stated: numbers as numbers (a text
// column may keep 0 as '0'), any other value as its text, NULL only as NULL.
inline bool SameValue(const QVariant& found, const QVariant& stated) {
    if (found.isNull() || stated.isNull()) return found.isNull() && stated.isNull();
    bool a = false, b = false;
    const double x = found.toString().toDouble(&a), y = stated.toString().toDouble(&b);
    if (a && b) return std::abs(x - y) < 1e-9;
    return found.toString() == stated.toString();
}

// Records, while it lives, every column a ModelInsert copies from its model
// rather than is given; unlike() then holds each against the statement.
// Made around one untimed run of the bare rows, never a timed one.
class CopiedColumns {
  public:
    CopiedColumns() { active() = this; }
    ~CopiedColumns() { active() = nullptr; }
    CopiedColumns(const CopiedColumns&) = delete;
    CopiedColumns& operator=(const CopiedColumns&) = delete;

    static CopiedColumns*& active() {
        static CopiedColumns* recording = nullptr;
        return recording;
    }

    void note(const ModelRow& model, const QVariantHash& given) {
        for (int c = 0; c < model.columns.size(); ++c) {
            const QString& column = model.columns[c];
            if (column == model.key || given.contains(column)) continue;
            const QString seen = model.table + QLatin1Char('.') + column + QLatin1Char('=') +
                                 ShownValue(model.values[c]);
            if (seen_.contains(seen)) continue;
            seen_.insert(seen);
            copied_ << Copied{model.table, column, model.values[c], model.empty.value(column),
                              model.emptyByDefault.contains(column)};
        }
    }

    // Each copied column whose value is not the one stated, or, unstated,
    // not its table's empty value: "SP.SttsId found '2', stated '1'".
    QStringList unlike(const StatedColumns& stated) const {
        QStringList wrong;
        for (const Copied& c : copied_) {
            const bool named = stated.value(c.table).contains(c.column);
            const QVariant expected = named ? stated.value(c.table).value(c.column) : c.empty;
            const bool machine = MachineColumn(c.table, c.column);
            const bool holds = machine ? !c.value.isNull() && !c.value.toString().isEmpty()
                                       : SameValue(c.value, expected) ||
                                             (!named && c.nullable && c.value.isNull());
            if (holds) continue;
            wrong << QStringLiteral("%1.%2 found %3, stated %4")
                         .arg(c.table, c.column, ShownValue(c.value),
                              machine ? QStringLiteral("a value of the machine or clock")
                              : named ? ShownValue(expected)
                                      : ShownValue(expected) + QStringLiteral(" (empty)"));
        }
        return wrong;
    }

  private:
    struct Copied {
        QString table, column;
        QVariant value, empty;
        bool nullable;  // no default: NULL counts as empty
    };
    QList<Copied> copied_;
    QSet<QString> seen_;
};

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
        if (CopiedColumns* copied = CopiedColumns::active()) copied->note(model_, given);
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

// With --damage copied-column-wrong the header a save has just written is
// given the next group in place of its sales or purchase group, in the
// first save, whose rows the bare ones copy, as in every measured one: the
// two sides then write the same rows, and only the statement of the kind's
// columns sees the fault.
inline const QString kCopiedColumnDamage = QStringLiteral("copied-column-wrong");

inline bool DamageCopiedColumn() {
    return BenchDamage() != kCopiedColumnDamage ||
           platform::db::exec(platform::db::cnYear,
                              QStringLiteral("Update SP set Grp2Id = Grp2Id + 1 where SPId = "
                                             "(Select max(SPId) from SP)"))
               .ok();
}

// With --damage late-save-value-wrong the fifth save of a measure writes its
// first line's rate a paisa high, as a fault that shows only on a later save
// would (a stale cache, a statement kept with an old value): the first save
// and the recorded run come before it, so that only the check of each timed
// save (HeldEachRun) sees it. One for each measure.
inline const QString kLateSaveDamage = QStringLiteral("late-save-value-wrong");

class LateSaveDamage {
  public:
    bool spoil() {
        if (BenchDamage() != kLateSaveDamage || ++saves_ != 5) return true;
        return platform::db::exec(
                   platform::db::cnYear,
                   QStringLiteral("Update SPDet set Rate = round(Rate + 0.01, 2) where SPDetId = "
                                  "(Select min(SPDetId) from SPDet where SPId = (Select max(SPId) "
                                  "from SP))"))
            .ok();
    }

  private:
    int saves_ = 0;
};

// The rows both sides of a save write, each from the same rows (CheckRows),
// and the columns the bare rows copied from their models in that untimed
// run held against what the benchmark states.
inline RowCheck CheckModelRows(const Side& program, const Side& bare, const StatedColumns& stated) {
    CopiedColumns copied;
    RowCheck check = CheckRows(program, bare);
    check.unstated = copied.unlike(stated);
    return check;
}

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

// What the rows of a document of every kind carry of its company, kind and
// day (`date`, the day of the document and of the bench's today), beside
// what each kind states over it (see Stated): its header's, stock header's
// and posting's company, kind and status, the day it was issued, the
// posting's time and cheque date (the day saved), and its links' engine.
inline StatedColumns DocumentStated(int docId, const QString& date) {
    const QVariant newId = core::ctx().intNewId, oldId = core::ctx().intOldId;
    return {{"SP",
             {{"NewId", newId},
              {"OldId", oldId},
              {"DocId", docId},
              {"SttsId", "1"},
              {"UpStk", "1"},
              {"IssDate", date},
              {"LRDate", date}}},
            {"SF1", {{"NewId", newId}, {"OldId", oldId}, {"DocId", docId}, {"SttsId", 1}}},
            {"File1",
             {{"NewId", newId},
              {"OldId", oldId},
              {"DocId", QString::number(docId)},
              {"SttsId", "1"},
              {"DocTime", "00:00"},
              {"ChqDate", core::Today().toString(Qt::ISODate)}}},
            {"MdlsDefM",
             {{"MdlId", 2},
              {"MdlEntType", "1"},
              {"EngnEntType", "1"},
              {"EngnDat", core::ctx().strEngnDat}}}};
}

// The columns of `more` stated over those of `base`, table by table.
inline StatedColumns Stated(StatedColumns base, const StatedColumns& more) {
    for (auto table = more.cbegin(); table != more.cend(); ++table)
        for (auto it = table->cbegin(); it != table->cend(); ++it)
            base[table.key()].insert(it.key(), it.value());
    return base;
}

// The values given, over those of `base`.
inline QVariantHash With(QVariantHash base, const QVariantHash& given) {
    for (auto it = given.cbegin(); it != given.cend(); ++it) base.insert(it.key(), it.value());
    return base;
}

// A posting line: its account, side ("1" debit, "2" credit), amount and the
// account's group, and the code the save marks a charge's line with.
struct Posted {
    qint32 act;
    const char* effect;
    double amt;
    qint32 grp;
    const char* code = "";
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
                        {"GrpId", posted[i].grp},
                        {"ActId", posted[i].act},
                        {"ActEffect", posted[i].effect},
                        {"Amt", posted[i].amt},
                        {"ChqNo", QLatin1String(posted[i].code)},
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
