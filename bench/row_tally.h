#pragma once
// The rows a measured step adds, counted by table, so that a save and the
// rows written bare beside it can be shown to write the same rows by kind
// and count. Before each run the largest rowid of every table of the files
// watched is noted; after it, the rows above it are counted (not timed).
// A row written and removed again within the run (a pending write done
// after the commit) counts nothing.

#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>

#include "bench/verdict.h"
#include "platform/db.h"

namespace bench {

class RowTally {
  public:
    // Every file of the program open: a save writes the year and, after its
    // commit, the masters, the codes, the contacts ...
    RowTally() {
        namespace db = platform::db;
        for (const char* cn : {db::cnSys, db::cnDef, db::cnMst, db::cnYear, db::cnSet, db::cnSec,
                               db::cnCnt, db::cnWork, db::cnFrmt, db::cnCD, db::cnChg})
            if (db::isOpen(QLatin1String(cn))) connections_ << QLatin1String(cn);
    }

    // The side with its rows counted around each run.
    Side Counted(Side side) {
        const std::function<bool()> before = side.before, after = side.after;
        side.before = [this, before] { return (!before || before()) && mark(); };
        side.after = [this, after] { return count() && (!after || after()); };
        return side;
    }

    bool mark() {
        marks_.clear();
        for (const QString& cn : connections_)
            for (const QString& table : tables(cn)) {
                QSqlQuery q(platform::db::database(cn));
                if (!q.exec(
                        QStringLiteral("Select coalesce(max(rowid), 0) from \"%1\"").arg(table)) ||
                    !q.next())
                    return false;
                marks_.insert(key(cn, table), q.value(0).toLongLong());
            }
        return true;
    }

    bool count() {
        ++runs_;
        for (auto it = marks_.cbegin(); it != marks_.cend(); ++it) {
            const QString cn = it.key().section(QLatin1Char('.'), 0, 0);
            const QString table = it.key().section(QLatin1Char('.'), 1);
            QSqlQuery q(platform::db::database(cn));
            if (!q.exec(QStringLiteral("Select count(*) from \"%1\" where rowid > %2")
                            .arg(table)
                            .arg(it.value())) ||
                !q.next())
                return false;
            if (const qint64 rows = q.value(0).toLongLong(); rows > 0) rows_[table] += rows;
        }
        return true;
    }

    // The rows of one run by table, "SPDet 100, File2 6, ..." (the runs
    // of a side all alike, else their mean).
    QMap<QString, double> perRun() const {
        QMap<QString, double> rows;
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
            rows.insert(it.key(), runs_ > 0 ? double(it.value()) / runs_ : 0);
        return rows;
    }
    int runs() const { return runs_; }

  private:
    static QString key(const QString& cn, const QString& table) { return cn + '.' + table; }

    static QStringList tables(const QString& cn) {
        QStringList names;
        QSqlQuery q(platform::db::database(cn));
        if (q.exec(QStringLiteral("Select name from sqlite_master where type = 'table' and name "
                                  "not like 'sqlite%' and sql not like '%WITHOUT ROWID%'")))
            while (q.next()) names << q.value(0).toString();
        return names;
    }

    QStringList connections_;
    QMap<QString, qint64> marks_;
    QMap<QString, qint64> rows_;
    int runs_ = 0;
};

// "SP 1, SPDet 100, ..." in the order given, then any other table written.
inline QString RowsText(const QMap<QString, double>& rows, const QStringList& order) {
    QStringList parts;
    const auto part = [](const QString& table, double n) {
        return table + QLatin1Char(' ') + QString::number(n, 'g', 6);
    };
    for (const QString& table : order) parts << part(table, rows.value(table, 0));
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        if (!order.contains(it.key())) parts << part(it.key(), it.value());
    return parts.join(QStringLiteral(", "));
}

// The tables whose rows a run of the two sides differ in, "File2 6 / 1"; the
// empty text when they write the same rows.
inline QString DifferingRows(const RowTally& program, const RowTally& direct) {
    const QMap<QString, double> a = program.perRun(), b = direct.perRun();
    QStringList tables = a.keys() + b.keys();
    tables.removeDuplicates();
    QStringList differ;
    for (const QString& table : tables)
        if (a.value(table, 0) != b.value(table, 0))
            differ << QStringLiteral("%1 %2 / %3")
                          .arg(table)
                          .arg(a.value(table, 0), 0, 'g', 6)
                          .arg(b.value(table, 0), 0, 'g', 6);
    return differ.join(QStringLiteral(", "));
}

// A save beside its bare rows judged: its measure, and the rows a run of
// each side wrote, by table, printed under the line; the rows must be the
// same on both sides.
inline bool JudgeRows(const QString& name, const Verdict& v, const RowTally& program,
                      const RowTally& direct, const QString& note, const QStringList& order) {
    const QString differ = DifferingRows(program, direct);
    const bool same = !v.failed && program.runs() > 0 && differ.isEmpty();
    const bool holds =
        Judge(name, v, same, note,
              QStringLiteral("rows differ by table (%1 / %2): %3")
                  .arg(QLatin1String("program"), QLatin1String(v.directName), differ));
    std::printf("  rows of a run: %s\n", qPrintable(RowsText(program.perRun(), order)));
    std::fflush(stdout);
    return holds;
}

}  // namespace bench
