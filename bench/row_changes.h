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
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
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
};

using RunChanges = QMap<QString, TableChanges>;

// Where each recorded row stands: its file's connection and rowid, by table
// and by the row's text in TableChanges::rows.
struct RowPlace {
    QString cn;
    qint64 rowid = 0;
};
using RowPlaces = QMap<QString, QMap<QString, RowPlace>>;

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

    // The rows changed after the marks, by table, as they stand now (and,
    // when asked, where each stands).
    RunChanges changes(const QMap<QString, qint64>& after, RowPlaces* places = nullptr) const {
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
                QSqlQuery row(platform::db::database(cn));
                row.prepare(rowRead(cn, table.key()));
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
                    } else {
                        continue;
                    }
                    if (places) (*places)[table.key()].insert(t.rows.last(), {cn, it.key()});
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

    const QStringList& connections() const { return connections_; }

    // The statement that reads a table's row by its rowid as a row of
    // TableChanges.
    static QString rowRead(const QString& cn, const QString& table) {
        return QStringLiteral("SELECT %1 FROM main.\"%2\" WHERE rowid = ?")
            .arg(values(cn, table, QString(), kMarked), table);
    }

    static QStringList columnsOf(const QString& cn, const QString& table) {
        QStringList columns;
        QSqlQuery q(platform::db::database(cn));
        if (q.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
            while (q.next()) columns << QLatin1Char('"') + q.value(1).toString() + QLatin1Char('"');
        return columns;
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
inline bool RecordedRun(const Side& side, RunChanges* changes, RowPlaces* places = nullptr) {
    ChangeLog log;
    if (!log.watch()) return false;
    const bool before = !side.before || side.before();
    const QMap<QString, qint64> marks = log.marks();
    const bool ran = before && side.step();
    const bool unwatched = log.unwatch();
    *changes = log.changes(marks, places);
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
    // The timed runs of the save whose rows differ from the bare side's
    // (EveryRunChecked), and how many timed runs were compared.
    QStringList timed;
    int timedCompared = 0;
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
    const bool same = !v.failed && check.ran && differ.isEmpty() && check.unstated.isEmpty() &&
                      check.timed.isEmpty();
    QStringList unlike;
    if (!check.ran) unlike << QStringLiteral("the rows could not be recorded");
    if (check.ran && !differ.isEmpty())
        unlike << QStringLiteral("rows differ by table%1: %2")
                      .arg(QLatin1String(check.compared == Compared::ByValue ? " and value" : ""),
                           differ);
    if (!check.unstated.isEmpty())
        unlike << QStringLiteral("columns copied from the first save not as stated: ") +
                      check.unstated.join(QStringLiteral("; "));
    unlike << check.timed;
    const bool holds = Judge(name, v, same, note, unlike.join(QStringLiteral("\n  ")));
    std::printf("  rows of a run (+ added, ~ changed, - removed), compared %s: %s%s\n",
                check.compared == Compared::ByValue ? "value for value" : "by count",
                qPrintable(ChangesText(check.program, order)),
                check.timedCompared > 0
                    ? qPrintable(QStringLiteral("; each of the %1 timed runs compared too")
                                     .arg(check.timedCompared))
                    : "");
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

// Every timed run of a save held against its bare rows, outside the timed
// span: before each run the bare side runs once from the same rows,
// recorded and undone; after it, the rows the save left where the bare side
// wrote (the same rowids), and any row it added to one of `tables` or to a
// table the bare side wrote past where that table ended, are compared with
// the bare side's. A fault that shows only on a later save (a stale cache, a
// statement reused with an old value) then fails the save's line, naming the
// run and the figure. What the save does before each run comes first, so
// that the bare side runs from the rows the save will find. The temporary triggers that record the
// bare run are dropped before the timed run; the save's statements are prepared again on its first
// step after them, as after any change of the schema.
class EveryRunChecked {
  public:
    EveryRunChecked(const Side& save, const Side& bare, const QStringList& tables,
                    Compared compared)
        : state_(std::make_shared<State>()) {
        state_->save = save;
        state_->bare = bare;
        state_->tables = tables;
        state_->compared = compared;
    }

    // The save as a measure's side, each run compared.
    Side side() const {
        Side checked = state_->save;
        const std::shared_ptr<State> state = state_;
        checked.before = [state] { return state->stateBare() && state->markEnds(); };
        checked.after = [state] {
            return (!state->save.after || state->save.after()) && state->compare();
        };
        return checked;
    }

    // Into the check of the save's line: each run whose rows differ.
    void report(RowCheck* check) const {
        check->timed = state_->differing;
        check->timedCompared = state_->runs;
    }

  private:
    struct State {
        Side save, bare;
        QStringList tables;
        Compared compared = Compared::ByValue;
        RunChanges stated;
        RowPlaces places;
        QMap<QString, RowPlace> ends;  // each table's last rowid before the run
        QStringList differing;
        int runs = 0, differingRuns = 0;
        static constexpr int kShownRuns = 3;

        bool stateBare() {
            stated.clear();
            places.clear();
            return (!save.before || save.before()) && RecordedRun(bare, &stated, &places);
        }

        bool markEnds() {
            ends.clear();
            QStringList all = tables + stated.keys();
            all.removeDuplicates();
            const ChangeLog log;
            for (const QString& table : all)
                for (const QString& cn : log.connections()) {
                    QSqlQuery q(platform::db::database(cn));
                    if (q.exec(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM main.\"%1\"")
                                   .arg(table)) &&
                        q.next()) {
                        ends.insert(table, {cn, q.value(0).toLongLong()});
                        break;
                    }
                }
            return true;
        }

        // The rows standing where the bare side wrote, and those added past
        // each table's end that it did not write.
        RunChanges standing() const {
            RunChanges now;
            for (auto e = ends.cbegin(); e != ends.cend(); ++e) {
                const QString& table = e.key();
                const TableChanges& s = stated.value(table);
                TableChanges& t = now[table];
                t.columns = s.columns.isEmpty() ? ChangeLog::columnsOf(e->cn, table) : s.columns;
                QSqlQuery row(platform::db::database(e->cn));
                row.prepare(ChangeLog::rowRead(e->cn, table));
                QSet<qint64> placed;
                for (auto p = places.value(table).cbegin(); p != places.value(table).cend(); ++p) {
                    placed.insert(p->rowid);
                    row.addBindValue(p->rowid);
                    const bool stands = row.exec() && row.next();
                    if (!stands && p.key().startsWith(QLatin1String("D|"))) {
                        ++t.deleted;
                        t.rows << p.key();
                    } else if (stands) {
                        (p->rowid > e->rowid ? t.inserted : t.updated)++;
                        t.rows << row.value(0).toString();
                    }
                }
                QSqlQuery added(platform::db::database(e->cn));
                if (added.exec(QStringLiteral("SELECT rowid FROM main.\"%1\" WHERE rowid > %2")
                                   .arg(table)
                                   .arg(e->rowid)))
                    while (added.next()) {
                        const qint64 rowid = added.value(0).toLongLong();
                        if (placed.contains(rowid)) continue;
                        row.addBindValue(rowid);
                        if (row.exec() && row.next()) {
                            ++t.inserted;
                            t.rows << row.value(0).toString();
                        }
                    }
                t.rows.sort();
            }
            return now;
        }

        bool compare() {
            ++runs;
            RowCheck check;
            check.compared = compared;
            check.program = standing();
            check.bare = stated;
            const QString differ = DifferingChanges(check);
            if (differ.isEmpty()) return true;
            if (++differingRuns <= kShownRuns)
                differing << QStringLiteral("timed run %1: rows differ by table%2: %3")
                                 .arg(runs)
                                 .arg(QLatin1String(compared == Compared::ByValue ? " and value"
                                                                                  : ""),
                                      differ);
            else if (differingRuns == kShownRuns + 1)
                differing << QStringLiteral("and later timed runs");
            return true;
        }
    };
    std::shared_ptr<State> state_;
};

// A save measured beside its bare rows, every timed run's rows compared with
// the bare side's (EveryRunChecked), and judged with the rows each writes.
inline bool JudgeEverySaveRows(const QString& name, int runs, const Side& save, const Side& bare,
                               Limit limit, const QString& note, const QStringList& order,
                               Compared compared = Compared::ByValue) {
    RowCheck check = CheckRows(save, bare, compared);
    const EveryRunChecked every(save, bare, order, compared);
    const Verdict v = Measure(runs, every.side(), bare, limit);
    every.report(&check);
    return JudgeRows(name, v, check, note, order);
}

}  // namespace bench
