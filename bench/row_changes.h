#pragma once
// The rows a save writes, by table and by value, beside the rows written
// bare for it: each side is run once, untimed, from the same rows, every
// insert, update and delete of every table of the open files recorded by
// temporary triggers; the program's changes are undone before the bare
// side's run (and the bare side's after it), so that both take the same
// keys and any difference is one of the rows themselves. A table's changes
// are compared as a whole: each changed row with all its values, new rows
// and updates by their new values, deleted rows by their old ones.

#include <QCryptographicHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "bench/verdict.h"
#include "platform/db.h"

namespace bench {

// The mark between a row's values in TableChanges::rows.
inline constexpr QChar kValueMark{0x1f};

// One table's changes of a run: how many rows it added, changed and
// removed, and each such row as it stands after the run ("D|" and its old
// values for a row removed), its values apart by kValueMark, sorted; and
// the table's columns, in the order of the values.
struct TableChanges {
    int inserted = 0, updated = 0, deleted = 0;
    QStringList rows;
    QStringList columns;
};

using RunChanges = QMap<QString, TableChanges>;

class ChangeLog {
  public:
    ChangeLog() {
        namespace db = platform::db;
        for (const char* cn : {db::cnSys, db::cnDef, db::cnMst, db::cnYear, db::cnSet, db::cnSec,
                               db::cnCnt, db::cnWork, db::cnFrmt, db::cnCD, db::cnChg})
            if (db::isOpen(QLatin1String(cn))) connections_ << QLatin1String(cn);
    }

    // Starts recording every change of every file's tables.
    bool watch() {
        for (const QString& cn : connections_) {
            QSqlQuery q(platform::db::database(cn));
            if (!q.exec(QStringLiteral(
                    "CREATE TEMP TABLE IF NOT EXISTS bench_log (seq INTEGER PRIMARY KEY, tbl "
                    "TEXT, op TEXT, rid INTEGER, entry TEXT, undo TEXT)")) ||
                !q.exec(QStringLiteral("DELETE FROM temp.bench_log")))
                return fail(q);
            for (const QString& table : tables(cn))
                for (const QString& sql : triggers(cn, table))
                    if (!q.exec(sql)) return fail(q);
        }
        return true;
    }

    // Stops recording; the changes recorded stay until undone or read.
    bool unwatch() {
        for (const QString& cn : connections_) {
            QSqlQuery q(platform::db::database(cn));
            QStringList names;
            if (!q.exec(QStringLiteral(
                    "SELECT name FROM temp.sqlite_master WHERE type = 'trigger' AND name LIKE "
                    "'bench\\_%' ESCAPE '\\'")))
                return fail(q);
            while (q.next()) names << q.value(0).toString();
            for (const QString& name : names)
                if (!q.exec(QStringLiteral("DROP TRIGGER temp.\"%1\"").arg(name))) return fail(q);
        }
        return true;
    }

    // Where the record stands on each file, for changes() after it.
    QMap<QString, qint64> marks() const {
        QMap<QString, qint64> at;
        for (const QString& cn : connections_) {
            QSqlQuery q(platform::db::database(cn));
            if (q.exec(QStringLiteral("SELECT coalesce(max(seq), 0) FROM temp.bench_log")) &&
                q.next())
                at.insert(cn, q.value(0).toLongLong());
        }
        return at;
    }

    // The rows changed after the marks, by table, as they stand now.
    RunChanges changes(const QMap<QString, qint64>& after) const {
        RunChanges by;
        for (const QString& cn : connections_) {
            struct Touched {
                QString firstOp, removed;
            };
            QMap<QString, QMap<qint64, Touched>> touched;
            QSqlQuery q(platform::db::database(cn));
            if (!q.exec(QStringLiteral("SELECT tbl, op, rid, entry FROM temp.bench_log WHERE seq > "
                                       "%1 ORDER BY seq")
                            .arg(after.value(cn))))
                continue;
            while (q.next()) {
                Touched& t = touched[q.value(0).toString()][q.value(2).toLongLong()];
                if (t.firstOp.isEmpty()) t.firstOp = q.value(1).toString();
                if (q.value(1).toString() == QLatin1String("D")) t.removed = q.value(3).toString();
            }
            for (auto table = touched.cbegin(); table != touched.cend(); ++table) {
                const QString read =
                    QStringLiteral("SELECT %1 FROM main.\"%2\" WHERE rowid = ?")
                        .arg(values(cn, table.key(), QString(), kMarked), table.key());
                QSqlQuery row(platform::db::database(cn));
                row.prepare(read);
                TableChanges& t = by[table.key()];
                t.columns = columnsOf(cn, table.key());
                for (auto it = table->cbegin(); it != table->cend(); ++it) {
                    row.addBindValue(it.key());
                    const bool stands = row.exec() && row.next();
                    const bool added = it->firstOp == QLatin1String("I");
                    if (stands) {
                        (added ? t.inserted : t.updated)++;
                        t.rows << row.value(0).toString();
                    } else if (!added) {
                        ++t.deleted;
                        t.rows << QStringLiteral("D|") + it->removed;
                    }
                }
            }
        }
        for (TableChanges& t : by) t.rows.sort();
        return by;
    }

    // Undoes the changes recorded, the last first (recording stopped).
    bool undo() {
        for (const QString& cn : connections_) {
            QSqlQuery q(platform::db::database(cn));
            QStringList undo;
            if (!q.exec(QStringLiteral("SELECT undo FROM temp.bench_log ORDER BY seq DESC")))
                return fail(q);
            while (q.next()) undo << q.value(0).toString();
            if (undo.isEmpty()) continue;
            QSqlDatabase files = platform::db::database(cn);
            if (!files.transaction()) return false;
            for (const QString& sql : undo)
                if (!q.exec(sql)) {
                    files.rollback();
                    return fail(q);
                }
            if (!files.commit() || !q.exec(QStringLiteral("DELETE FROM temp.bench_log")))
                return false;
        }
        return true;
    }

  private:
    static bool fail(const QSqlQuery& q) {
        std::fprintf(stderr, "recording the rows failed: %s (%s)\n",
                     qPrintable(q.lastError().text()), qPrintable(q.lastQuery().left(200)));
        return false;
    }

    static QStringList tables(const QString& cn) {
        QStringList names;
        QSqlQuery q(platform::db::database(cn));
        if (q.exec(QStringLiteral(
                "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                "'sqlite%' AND sql NOT LIKE '%WITHOUT ROWID%'")))
            while (q.next()) names << q.value(0).toString();
        return names;
    }

    static QStringList columnsOf(const QString& cn, const QString& table) {
        QStringList columns;
        QSqlQuery q(platform::db::database(cn));
        if (q.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
            while (q.next()) columns << QLatin1Char('"') + q.value(1).toString() + QLatin1Char('"');
        return columns;
    }

    // Values joined for SQL (a VALUES list) or apart by kValueMark (a row
    // of TableChanges).
    static constexpr const char* kCommas = " || ',' || ";
    static constexpr const char* kMarked = " || char(31) || ";

    // A row's values as one text, "quote(c1) || ',' || ...", of the row
    // named (NEW, OLD) or of the table read.
    static QString values(const QString& cn, const QString& table, const QString& row,
                          const char* joined = kCommas) {
        QStringList parts;
        for (const QString& c : columnsOf(cn, table))
            parts << (row.isEmpty() ? QStringLiteral("quote(%1)").arg(c)
                                    : QStringLiteral("quote(%1.%2)").arg(row, c));
        return parts.join(QLatin1String(joined));
    }

    // The three triggers of a table: the row changed, and the statement
    // that undoes the change.
    static QStringList triggers(const QString& cn, const QString& table) {
        const QStringList columns = columnsOf(cn, table);
        if (columns.isEmpty()) return {};
        QStringList sets;
        for (const QString& c : columns)
            sets << QStringLiteral("'%1=' || quote(OLD.%2)").arg(QString(c).replace('\'', "''"), c);
        const QString quoted = QString(table).replace('\'', QLatin1String("''"));
        const QString head = QStringLiteral(
                                 "CREATE TEMP TRIGGER \"bench_%1_%2\" AFTER %3 ON main.\"%4\" "
                                 "BEGIN INSERT INTO bench_log (tbl, op, rid, entry, undo) "
                                 "VALUES ('%5', ")
                                 .arg(quoted);
        const QString old = values(cn, table, QStringLiteral("OLD"));
        const QString oldMarked = values(cn, table, QStringLiteral("OLD"), kMarked);
        return {
            head.arg(QLatin1String("i"), QLatin1String("INSERT"), table, quoted) +
                QStringLiteral("'I', NEW.rowid, NULL, 'DELETE FROM main.\"%1\" WHERE rowid = ' "
                               "|| NEW.rowid); END")
                    .arg(quoted),
            head.arg(QLatin1String("u"), QLatin1String("UPDATE"), table, quoted) +
                QStringLiteral("'U', OLD.rowid, NULL, 'UPDATE main.\"%1\" SET ' || %2 || ' "
                               "WHERE rowid = ' || OLD.rowid); END")
                    .arg(quoted, sets.join(QStringLiteral(" || ',' || "))),
            head.arg(QLatin1String("d"), QLatin1String("DELETE"), table, quoted) +
                QStringLiteral("'D', OLD.rowid, %4, 'INSERT INTO main.\"%2\" (rowid, %3) VALUES "
                               "(' || OLD.rowid || ',' || %1 || ')'); END")
                    .arg(old, quoted, QString(columns.join(u',')).replace('\'', "''"), oldMarked)};
    }

    QStringList connections_;
};

// A side run once, untimed, the changes of its step recorded; then all it
// changed, what comes before the step too, is undone.
inline bool RecordedRun(const Side& side, RunChanges* changes) {
    ChangeLog log;
    if (!log.watch()) return false;
    const bool before = !side.before || side.before();
    const QMap<QString, qint64> marks = log.marks();
    const bool ran = before && side.step();
    const bool unwatched = log.unwatch();
    *changes = log.changes(marks);
    return ran && unwatched && (!side.after || side.after()) && log.undo();
}

// How the rows of the two sides are compared: value for value, or, for a
// save whose bare rows are not yet written value for value, by how many rows
// of each table are added, changed and removed.
enum class Compared { ByValue, ByCount };

// The rows both sides of a save write, each from the same rows.
struct RowCheck {
    RunChanges program, bare;
    Compared compared = Compared::ByValue;
    bool ran = false;
    // The bare rows' columns copied from the first save's rows that do not
    // hold what the benchmark states (bench/model_rows.h).
    QStringList unstated;
};

inline RowCheck CheckRows(const Side& program, const Side& bare,
                          Compared compared = Compared::ByValue) {
    RowCheck check;
    check.compared = compared;
    check.ran = RecordedRun(program, &check.program) && RecordedRun(bare, &check.bare);
    return check;
}

// "SP +1, SPDet +20, CNTCatCur ~1" in the order given, then any other table.
inline QString ChangesText(const RunChanges& changes, const QStringList& order) {
    QStringList tables = order;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        if (!tables.contains(it.key())) tables << it.key();
    QStringList parts;
    for (const QString& table : tables) {
        const TableChanges t = changes.value(table);
        QString part = table;
        if (t.inserted || (!t.updated && !t.deleted))
            part += QStringLiteral(" +%1").arg(t.inserted);
        if (t.updated) part += QStringLiteral(" ~%1").arg(t.updated);
        if (t.deleted) part += QStringLiteral(" -%1").arg(t.deleted);
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// A table's digest: its changed rows, all their values, in one hash.
inline QByteArray TableDigest(const TableChanges& t) {
    return QCryptographicHash::hash(t.rows.join(QLatin1Char('\n')).toUtf8(),
                                    QCryptographicHash::Sha1);
}

// The first of `rows` not among `others` (both sorted), empty when none.
inline QString FirstOnlyIn(const QStringList& rows, const QStringList& others) {
    for (const QString& row : rows)
        if (!std::binary_search(others.cbegin(), others.cend(), row)) return row;
    return {};
}

// A row found on one side only, with the row of the same key on the other
// side (or its first row found there only): "program only: 12,5,...; bare
// only: 12,6,...; Qty 5 / 6" naming each column whose values differ.
inline QString RowsApart(const QStringList& columns, const QStringList& program,
                         const QStringList& bare) {
    const QString first = FirstOnlyIn(program, bare);
    QString other = FirstOnlyIn(bare, program);
    if (!first.isEmpty())
        for (const QString& row : bare)
            if (row.section(kValueMark, 0, 0) == first.section(kValueMark, 0, 0) &&
                !std::binary_search(program.cbegin(), program.cend(), row)) {
                other = row;
                break;
            }
    const auto shown = [](const QString& row) {
        return QString(row).replace(kValueMark, QLatin1Char(',')).left(160);
    };
    QStringList parts;
    if (!first.isEmpty()) parts << QStringLiteral("program only: ") + shown(first);
    if (!other.isEmpty()) parts << QStringLiteral("bare only: ") + shown(other);
    if (!first.isEmpty() && !other.isEmpty()) {
        const QStringList a = first.split(kValueMark), b = other.split(kValueMark);
        for (int c = 0; c < std::min(a.size(), b.size()) && c < columns.size(); ++c)
            if (a[c] != b[c])
                parts << QStringLiteral("%1 %2 / %3")
                             .arg(QString(columns[c]).remove(QLatin1Char('"')), a[c], b[c]);
    }
    return parts.join(QStringLiteral("; "));
}

// The tables whose changes differ, each with its counts on both sides and
// the first row found on one side only beside its like on the other; empty
// when the same.
inline QString DifferingChanges(const RowCheck& check) {
    QStringList tables = check.program.keys() + check.bare.keys();
    tables.removeDuplicates();
    QStringList differ;
    for (const QString& table : tables) {
        const TableChanges a = check.program.value(table), b = check.bare.value(table);
        const bool sameCounts =
            a.inserted == b.inserted && a.updated == b.updated && a.deleted == b.deleted;
        if (check.compared == Compared::ByCount ? sameCounts : TableDigest(a) == TableDigest(b))
            continue;
        differ << QStringLiteral("%1 (%2 / %3; %4)")
                      .arg(table, ChangesText({{table, a}}, {}), ChangesText({{table, b}}, {}),
                           RowsApart(a.columns.isEmpty() ? b.columns : a.columns, a.rows, b.rows));
    }
    return differ.join(QStringLiteral("; "));
}

// A save beside its bare rows judged: its measure, and the rows a run of
// each side writes, by table, printed under the line; the two must write
// the same rows, value for value.
inline bool JudgeRows(const QString& name, const Verdict& v, const RowCheck& check,
                      const QString& note, const QStringList& order) {
    const QString differ = DifferingChanges(check);
    const bool same = !v.failed && check.ran && differ.isEmpty() && check.unstated.isEmpty();
    QStringList unlike;
    if (!check.ran) unlike << QStringLiteral("the rows could not be recorded");
    if (check.ran && !differ.isEmpty())
        unlike << QStringLiteral("rows differ by table%1: %2")
                      .arg(QLatin1String(check.compared == Compared::ByValue ? " and value" : ""),
                           differ);
    if (!check.unstated.isEmpty())
        unlike << QStringLiteral("columns copied from the first save not as stated: ") +
                      check.unstated.join(QStringLiteral("; "));
    const bool holds = Judge(name, v, same, note, unlike.join(QStringLiteral("\n  ")));
    std::printf("  rows of a run (+ added, ~ changed, - removed), compared %s: %s\n",
                check.compared == Compared::ByValue ? "value for value" : "by count",
                qPrintable(ChangesText(check.program, order)));
    std::fflush(stdout);
    return holds;
}

// A save measured beside its bare rows and judged with the rows each writes.
inline bool JudgeSaveRows(const QString& name, int runs, const Side& save, const Side& bare,
                          Limit limit, const QString& note, const QStringList& order,
                          Compared compared = Compared::ByValue) {
    const RowCheck check = CheckRows(save, bare, compared);
    return JudgeRows(name, Measure(runs, save, bare, limit), check, note, order);
}

}  // namespace bench
