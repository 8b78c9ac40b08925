#pragma once
// The rows a save writes, by table and by value, beside the rows written
// bare for it: each side is run once, untimed, from the same rows, every
// insert, update and delete of every table of the open files recorded by
// temporary triggers; the program's changes are undone before the bare
// side's run (and the bare side's after it), so that both take the same
// keys and any difference is one of the rows themselves. A table's changes
// are compared as a whole: each changed row with all its values, new rows
// and updates by their new values, deleted rows by their old ones. Every
// timed run of the save is held against its bare rows too, after it and
// with no trigger in its span: its rows read back by key (HeldEachRun).

#include <QCryptographicHash>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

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
    // The file of the table, and the rowids of the rows the run changed or
    // removed rather than added (watched in the timed runs: RowsByKey).
    QString cn;
    QList<qint64> kept;
};

using RunChanges = QMap<QString, TableChanges>;

namespace detail {

// The files open to the program, each by its connection.
inline QStringList OpenFiles() {
    namespace db = platform::db;
    QStringList open;
    for (const char* cn : {db::cnSys, db::cnDef, db::cnMst, db::cnYear, db::cnSet, db::cnSec,
                           db::cnCnt, db::cnWork, db::cnFrmt, db::cnCD, db::cnChg})
        if (db::isOpen(QLatin1String(cn))) open << QLatin1String(cn);
    return open;
}

inline bool Failed(const QSqlQuery& q) {
    std::fprintf(stderr, "recording the rows failed: %s (%s)\n", qPrintable(q.lastError().text()),
                 qPrintable(q.lastQuery().left(200)));
    return false;
}

// The tables of a file that have rowids.
inline QStringList TablesOf(const QString& cn) {
    QStringList names;
    QSqlQuery q(platform::db::database(cn));
    if (q.exec(QStringLiteral(
            "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
            "'sqlite%' AND sql NOT LIKE '%WITHOUT ROWID%'")))
        while (q.next()) names << q.value(0).toString();
    return names;
}

inline QStringList ColumnsOf(const QString& cn, const QString& table) {
    QStringList columns;
    QSqlQuery q(platform::db::database(cn));
    if (q.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
        while (q.next()) columns << QLatin1Char('"') + q.value(1).toString() + QLatin1Char('"');
    return columns;
}

// Values joined for SQL (a VALUES list) or apart by kValueMark (a row
// of TableChanges).
inline constexpr const char* kCommas = " || ',' || ";
inline constexpr const char* kMarked = " || char(31) || ";

// A row's values as one text, "quote(c1) || ',' || ...", of the row
// named (NEW, OLD) or of the table read.
inline QString ValuesOf(const QString& cn, const QString& table, const QString& row,
                        const char* joined = kCommas) {
    QStringList parts;
    for (const QString& c : ColumnsOf(cn, table))
        parts << (row.isEmpty() ? QStringLiteral("quote(%1)").arg(c)
                                : QStringLiteral("quote(%1.%2)").arg(row, c));
    return parts.join(QLatin1String(joined));
}

}  // namespace detail

class ChangeLog {
  public:
    ChangeLog() : connections_(detail::OpenFiles()) {}

    // Starts recording every change of every file's tables.
    bool watch() {
        for (const QString& cn : connections_) {
            QSqlQuery q(platform::db::database(cn));
            if (!q.exec(QStringLiteral(
                    "CREATE TEMP TABLE IF NOT EXISTS bench_log (seq INTEGER PRIMARY KEY, tbl "
                    "TEXT, op TEXT, rid INTEGER, entry TEXT, undo TEXT)")) ||
                !q.exec(QStringLiteral("DELETE FROM temp.bench_log")))
                return detail::Failed(q);
            for (const QString& table : detail::TablesOf(cn))
                for (const QString& sql : triggers(cn, table))
                    if (!q.exec(sql)) return detail::Failed(q);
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
                return detail::Failed(q);
            while (q.next()) names << q.value(0).toString();
            for (const QString& name : names)
                if (!q.exec(QStringLiteral("DROP TRIGGER temp.\"%1\"").arg(name)))
                    return detail::Failed(q);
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
                        .arg(detail::ValuesOf(cn, table.key(), QString(), detail::kMarked),
                             table.key());
                QSqlQuery row(platform::db::database(cn));
                row.prepare(read);
                TableChanges& t = by[table.key()];
                t.columns = detail::ColumnsOf(cn, table.key());
                t.cn = cn;
                for (auto it = table->cbegin(); it != table->cend(); ++it) {
                    row.addBindValue(it.key());
                    const bool stands = row.exec() && row.next();
                    const bool added = it->firstOp == QLatin1String("I");
                    if (!added) t.kept << it.key();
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
                return detail::Failed(q);
            while (q.next()) undo << q.value(0).toString();
            if (undo.isEmpty()) continue;
            QSqlDatabase files = platform::db::database(cn);
            if (!files.transaction()) return false;
            for (const QString& sql : undo)
                if (!q.exec(sql)) {
                    files.rollback();
                    return detail::Failed(q);
                }
            if (!files.commit() || !q.exec(QStringLiteral("DELETE FROM temp.bench_log")))
                return false;
        }
        return true;
    }

  private:
    // The three triggers of a table: the row changed, and the statement
    // that undoes the change.
    static QStringList triggers(const QString& cn, const QString& table) {
        const QStringList columns = detail::ColumnsOf(cn, table);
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
        const QString old = detail::ValuesOf(cn, table, QStringLiteral("OLD"));
        const QString oldMarked =
            detail::ValuesOf(cn, table, QStringLiteral("OLD"), detail::kMarked);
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

// The rows of every file a run is to be watched for beyond those it adds:
// by file and table, the rowids of the rows a recorded run of the same step
// changed or removed (a counter, a customer's category row).
using WatchedRows = QMap<QString, QMap<QString, QList<qint64>>>;

// The rows a run adds, changes and removes, read back by key after it rather
// than recorded by triggers as it runs, so that a timed run is measured as it
// runs. Before the run each table's last rowid is noted and the watched rows
// are kept as they stand; after it, the rows past the marks are the rows it
// added, and a watched row that no longer stands as kept is one it changed or
// removed (a change to a row not watched is not seen). Each watched row is
// read as it stands, changed or not, so that a row one run changed is shown
// beside the same row of another run that left it. The changes read are
// in the form of ChangeLog's, for DifferingChanges. The run can be undone and
// then written again, so that another run can take the same keys between.
class RowsByKey {
  public:
    explicit RowsByKey(const WatchedRows& watched) : watched_(watched) {
        for (const QString& cn : detail::OpenFiles())
            for (const QString& table : detail::TablesOf(cn)) {
                const QStringList columns = detail::ColumnsOf(cn, table);
                if (!columns.isEmpty()) tables_[cn].insert(table, columns);
            }
    }

    // Notes each table's last rowid and how the watched rows stand.
    bool mark() {
        added_.clear();
        after_.clear();
        return lastRowids(&marks_) && readWatched(&before_);
    }

    // The rows the run added past the marks and the watched rows it changed
    // or removed, kept for undo() and redo().
    bool read(RunChanges* changes) {
        changes->clear();
        QMap<QString, QMap<QString, qint64>> last;
        if (!lastRowids(&last) || !readWatched(&after_)) return false;
        for (auto file = last.cbegin(); file != last.cend(); ++file)
            for (auto table = file->cbegin(); table != file->cend(); ++table) {
                const qint64 mark = marks_.value(file.key()).value(table.key());
                if (table.value() <= mark) continue;
                QSqlQuery q(platform::db::database(file.key()));
                if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM main.\"%2\" WHERE rowid > %3 "
                                           "ORDER BY rowid")
                                .arg(marked(file.key(), table.key()), table.key())
                                .arg(mark)))
                    return detail::Failed(q);
                TableChanges& t = changeOf(changes, file.key(), table.key());
                while (q.next()) {
                    added_[file.key()][table.key()].insert(q.value(0).toLongLong(),
                                                           q.value(1).toString());
                    ++t.inserted;
                    t.rows << q.value(1).toString();
                }
            }
        for (auto file = watched_.cbegin(); file != watched_.cend(); ++file)
            for (auto table = file->cbegin(); table != file->cend(); ++table) {
                const QMap<qint64, QString> was = before_.value(file.key()).value(table.key());
                const QMap<qint64, QString> is = after_.value(file.key()).value(table.key());
                for (const qint64 rowid : table.value()) {
                    const bool stood = was.contains(rowid), stands = is.contains(rowid);
                    if (!stood && !stands) continue;
                    TableChanges& t = changeOf(changes, file.key(), table.key());
                    if (!stands) {
                        ++t.deleted;
                        t.rows << QStringLiteral("D|") + was.value(rowid);
                        continue;
                    }
                    if (!stood)
                        ++t.inserted;
                    else if (was.value(rowid) != is.value(rowid))
                        ++t.updated;
                    t.rows << is.value(rowid);
                }
            }
        for (TableChanges& t : *changes) t.rows.sort();
        return true;
    }

    // Puts back what stood at the marks: the rows added removed, the
    // watched rows as they were.
    bool undo() { return rewrite(before_, after_, true); }

    // Writes the run's rows again, as read.
    bool redo() { return rewrite(after_, before_, false); }

  private:
    using RowsOfTables = QMap<QString, QMap<QString, QMap<qint64, QString>>>;

    QString marked(const QString& cn, const QString& table) const {
        QStringList parts;
        for (const QString& c : tables_.value(cn).value(table))
            parts << QStringLiteral("quote(%1)").arg(c);
        return parts.join(QLatin1String(detail::kMarked));
    }

    TableChanges& changeOf(RunChanges* changes, const QString& cn, const QString& table) const {
        TableChanges& t = (*changes)[table];
        t.cn = cn;
        t.columns = tables_.value(cn).value(table);
        return t;
    }

    // Every table's last rowid, a statement of a few hundred of them at a
    // time for each file.
    bool lastRowids(QMap<QString, QMap<QString, qint64>>* last) const {
        last->clear();
        for (auto file = tables_.cbegin(); file != tables_.cend(); ++file) {
            const QStringList names = file->keys();
            for (qsizetype from = 0; from < names.size(); from += 500) {
                QStringList parts;
                for (const QString& table : names.mid(from, 500))
                    parts << QStringLiteral("(SELECT coalesce(max(rowid), 0) FROM main.\"%1\")")
                                 .arg(table);
                QSqlQuery q(platform::db::database(file.key()));
                if (!q.exec(QStringLiteral("SELECT ") + parts.join(QLatin1Char(','))) || !q.next())
                    return detail::Failed(q);
                for (int i = 0; i < parts.size(); ++i)
                    (*last)[file.key()].insert(names[from + i], q.value(i).toLongLong());
            }
        }
        return true;
    }

    bool readWatched(RowsOfTables* rows) const {
        rows->clear();
        for (auto file = watched_.cbegin(); file != watched_.cend(); ++file)
            for (auto table = file->cbegin(); table != file->cend(); ++table) {
                QSqlQuery q(platform::db::database(file.key()));
                if (!q.prepare(QStringLiteral("SELECT %1 FROM main.\"%2\" WHERE rowid = ?")
                                   .arg(marked(file.key(), table.key()), table.key())))
                    return detail::Failed(q);
                for (const qint64 rowid : table.value()) {
                    q.addBindValue(rowid);
                    if (!q.exec()) return detail::Failed(q);
                    if (q.next())
                        (*rows)[file.key()][table.key()].insert(rowid, q.value(0).toString());
                }
            }
        return true;
    }

    // Writes the watched rows as `to` holds them where `from` differs, and
    // removes the rows added (`undoing`) or writes them again.
    bool rewrite(const RowsOfTables& to, const RowsOfTables& from, bool undoing) {
        for (const QString& cn : tables_.keys()) {
            QStringList sql;
            const auto added = added_.value(cn);
            for (auto table = added.cbegin(); table != added.cend(); ++table) {
                if (undoing)
                    sql << QStringLiteral("DELETE FROM main.\"%1\" WHERE rowid > %2")
                               .arg(table.key())
                               .arg(marks_.value(cn).value(table.key()));
                else
                    for (auto row = table->cbegin(); row != table->cend(); ++row)
                        sql << insertion(cn, table.key(), row.key(), row.value());
            }
            const auto watched = watched_.value(cn);
            for (auto table = watched.cbegin(); table != watched.cend(); ++table)
                for (const qint64 rowid : table.value()) {
                    const auto was = from.value(cn).value(table.key());
                    const auto is = to.value(cn).value(table.key());
                    if (was.contains(rowid) == is.contains(rowid) &&
                        was.value(rowid) == is.value(rowid))
                        continue;
                    sql << removal(table.key(), rowid);
                    if (is.contains(rowid))
                        sql << insertion(cn, table.key(), rowid, is.value(rowid));
                }
            if (sql.isEmpty()) continue;
            QSqlDatabase file = platform::db::database(cn);
            QSqlQuery q(file);
            if (!file.transaction()) return false;
            for (const QString& statement : sql)
                if (!q.exec(statement)) {
                    file.rollback();
                    return detail::Failed(q);
                }
            if (!file.commit()) return false;
        }
        return true;
    }

    static QString removal(const QString& table, qint64 rowid) {
        return QStringLiteral("DELETE FROM main.\"%1\" WHERE rowid = %2").arg(table).arg(rowid);
    }

    QString insertion(const QString& cn, const QString& table, qint64 rowid,
                      const QString& values) const {
        return QStringLiteral("INSERT INTO main.\"%1\" (rowid, %2) VALUES (%3, %4)")
            .arg(table, tables_.value(cn).value(table).join(QLatin1Char(',')))
            .arg(rowid)
            .arg(QString(values).replace(kValueMark, QLatin1Char(',')));
    }

    WatchedRows watched_;
    QMap<QString, QMap<QString, QStringList>> tables_;  // each file's tables and their columns
    QMap<QString, QMap<QString, qint64>> marks_;
    RowsOfTables before_, after_;
    // The rows the run added, by file, table and rowid.
    RowsOfTables added_;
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
    // The timed runs of the save whose rows were held against their bare
    // rows (HeldEachRun), and the first that differed, with its tables.
    int timedRuns = 0;
    QString timedDiffer;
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

// Columns whose value comes from the machine or the clock, not from the
// document: held only for a value present.
inline bool MachineColumn(const QString& table, const QString& column) {
    // The counter's bill keeps the time of day it was saved at.
    static const QHash<QString, QStringList> kMachine{{QStringLiteral("SP"), {"IssTime"}}};
    return kMachine.value(table).contains(column);
}

// A table's changed rows as they are compared: a column of the machine or
// the clock shows only whether it holds a value, so that a save a minute
// after another writes the same rows.
inline QStringList ComparedRows(const QString& table, const TableChanges& t) {
    QList<int> machine;
    for (int c = 0; c < t.columns.size(); ++c)
        if (MachineColumn(table, QString(t.columns[c]).remove(QLatin1Char('"')))) machine << c;
    if (machine.isEmpty()) return t.rows;
    QStringList rows;
    for (const QString& row : t.rows) {
        QStringList values = row.split(kValueMark);
        for (const int c : machine)
            if (c < values.size() && values[c] != QLatin1String("NULL") &&
                values[c] != QLatin1String("''"))
                values[c] = QStringLiteral("(a value)");
        rows << values.join(kValueMark);
    }
    rows.sort();
    return rows;
}

// The tables whose changes differ, each with its counts on both sides and
// the first row found on one side only beside its like on the other; empty
// when the same.
inline QString DifferingChanges(const RowCheck& check) {
    QStringList tables = check.program.keys() + check.bare.keys();
    tables.removeDuplicates();
    QStringList differ;
    for (const QString& table : tables) {
        TableChanges a = check.program.value(table), b = check.bare.value(table);
        a.rows = ComparedRows(table, a);
        b.rows = ComparedRows(table, b);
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

// The rows watched in every timed run: those the recorded runs of either
// side changed or removed rather than added.
inline WatchedRows WatchedBy(const RowCheck& check) {
    WatchedRows watched;
    for (const RunChanges* side : {&check.program, &check.bare})
        for (auto it = side->cbegin(); it != side->cend(); ++it)
            for (const qint64 rowid : it->kept)
                if (!watched[it->cn][it.key()].contains(rowid)) watched[it->cn][it.key()] << rowid;
    return watched;
}

// The save's side of a measure with each of its timed runs held against the
// rows the benchmark states for the same document: after the run, untimed,
// the rows it wrote are read back by key (RowsByKey, nothing added to the
// timed span) and undone, `bareRows` writes the document's bare rows in
// their place, with the same keys, and they are read the same way and
// undone, and the save's rows are written again, so that the next run
// finds the year as the save left it. The two must be the same, value for
// value, as in the recorded run of `check` (which names the rows watched
// for changes, and takes the count and the first run that differs). A fault
// that shows only on a later save (a stale cache, a statement kept with an
// old value) is so seen on the run it spoils.
inline Side HeldEachRun(const Side& save, const std::function<bool()>& bareRows, RowCheck* check) {
    const auto log = std::make_shared<RowsByKey>(WatchedBy(*check));
    Side held = save;
    held.before = [before = save.before, log] { return (!before || before()) && log->mark(); };
    held.after = [after = save.after, bareRows, log, check] {
        const auto failed = [] {
            std::fprintf(stderr, "a timed save's rows could not be held against its bare rows\n");
            return false;
        };
        RowCheck run;
        run.compared = check->compared;
        RowsByKey bare = *log;  // the tables and columns read once
        if (!log->read(&run.program) || !log->undo()) return failed();
        bool bareRead = bare.mark();
        if (bareRead) {
            const bool written = bareRows();
            bareRead = bare.read(&run.bare) && bare.undo() && written;
        }
        if (!log->redo() || !bareRead) return failed();
        ++check->timedRuns;
        const QString differ = DifferingChanges(run);
        if (!differ.isEmpty() && check->timedDiffer.isEmpty())
            check->timedDiffer =
                QStringLiteral("timed save %1: %2").arg(check->timedRuns).arg(differ);
        return !after || after();
    };
    return held;
}

// A save beside its bare rows judged: its measure, and the rows a run of
// each side writes, by table, printed under the line; the two must write
// the same rows, value for value.
inline bool JudgeRows(const QString& name, const Verdict& v, const RowCheck& check,
                      const QString& note, const QStringList& order) {
    const QString differ = DifferingChanges(check);
    const bool same = !v.failed && check.ran && differ.isEmpty() && check.unstated.isEmpty() &&
                      check.timedDiffer.isEmpty();
    QStringList unlike;
    if (!check.ran) unlike << QStringLiteral("the rows could not be recorded");
    if (check.ran && !differ.isEmpty())
        unlike << QStringLiteral("rows differ by table%1: %2")
                      .arg(QLatin1String(check.compared == Compared::ByValue ? " and value" : ""),
                           differ);
    if (!check.timedDiffer.isEmpty())
        unlike << QStringLiteral(
                      "rows of a timed save differ by table and value from its "
                      "bare rows, %1")
                      .arg(check.timedDiffer);
    if (!check.unstated.isEmpty())
        unlike << QStringLiteral("columns copied from the first save not as stated: ") +
                      check.unstated.join(QStringLiteral("; "));
    const bool holds = Judge(name, v, same, note, unlike.join(QStringLiteral("\n  ")));
    std::printf("  rows of a run (+ added, ~ changed, - removed), compared %s: %s%s\n",
                check.compared == Compared::ByValue ? "value for value" : "by count",
                qPrintable(ChangesText(check.program, order)),
                check.timedRuns > 0
                    ? qPrintable(QStringLiteral("; and those of each of the %1 timed saves, "
                                                "read back by key")
                                     .arg(check.timedRuns))
                    : "");
    std::fflush(stdout);
    return holds;
}

// A save measured beside its bare rows and judged with the rows each writes,
// in a run of each side recorded untimed and in every timed save
// (HeldEachRun). The bare rows written in place of a timed save's are those
// of the bare side's step after what it does before it (the items it
// settles stated from the rows the save found).
inline bool JudgeSaveRows(const QString& name, int runs, const Side& save, const Side& bare,
                          Limit limit, const QString& note, const QStringList& order,
                          Compared compared = Compared::ByValue) {
    RowCheck check = CheckRows(save, bare, compared);
    const auto bareRows = [bare] { return (!bare.before || bare.before()) && bare.step(); };
    const Verdict v = Measure(runs, HeldEachRun(save, bareRows, &check), bare, limit);
    return JudgeRows(name, v, check, note, order);
}

}  // namespace bench
