/*
 * Both sides write the month holding the year's busiest day into JVTempReg, each under its own run
 * id, and are timed against each other. The last run of each is then read back in the order it was
 * written and compared row by row, so order counts as well as content. The rows must stay in the
 * table until that comparison is done, and only then are both runs deleted.
 */
#pragma once
// The standard day book line of report_bench: one month of the year's
// postings with their lines written as a run of JVTempReg, beside one
// INSERT ... SELECT over the attached year (y) and masters (m) that writes
// the same rows.

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <cmath>
#include <cstdio>

#include "accounts/registers/standard_day_book.h"
#include "accounts/registers/voucher_register.h"
#include "bench/day_book_bench.h"
#include "bench/verdict.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace standard_day_book_bench {

namespace db = platform::db;

// Each posting in h gets a serial Sr by date, prefix, number and File1Id, which its heading row
// and its File2 lines share. K is 0 for the heading and File2Id for a line, so the final ORDER BY
// puts the heading first and its lines after it. An ActEffect of 1 puts the heading's amount in
// debit and its lines' in credit, 2 the reverse; the unused side stays NULL. Only the heading's
// prefix and number are trimmed.
inline QString DirectStandardDayBookSql() {
    return QStringLiteral(
        "INSERT INTO JVTempReg (TempId, SrNo, File1Id, DocDate, DocNo, DocId, Particuler, "
        "DocRmk, DrAmt, CrAmt) "
        "WITH h AS (SELECT File1Id, DocDate, IFNULL(DocPref, '') AS Pref, IFNULL(DocNo, '') AS "
        "No, DocId, ActId, trim(ActEffect) AS Eff, DocAmt, IFNULL(DocRmk, '') AS Rmk, "
        "row_number() OVER (ORDER BY DocDate, DocPref, DocNo, File1Id) AS Sr FROM y.File1 "
        "WHERE NewId = :new AND OldId = :old AND DocDate >= :from AND DocDate < :to) "
        "SELECT :run, Sr, File1Id, DocDate, DocNo, DocId, Particuler, Rmk, Dr, Cr FROM ("
        "SELECT h.Sr, 0 AS K, h.File1Id, h.DocDate, trim(h.Pref) || trim(h.No) AS DocNo, "
        "h.DocId, IFNULL(a.ActName, '') AS Particuler, h.Rmk, CASE WHEN h.Eff = '1' THEN "
        "h.DocAmt END AS Dr, CASE WHEN h.Eff = '2' THEN h.DocAmt END AS Cr FROM h LEFT JOIN "
        "m.ActMst a ON a.ActId = h.ActId AND a.NewId = :new "
        "UNION ALL SELECT h.Sr, File2.File2Id, File2.File1Id, h.DocDate, h.Pref || h.No, "
        "h.DocId, IFNULL(a.ActName, ''), h.Rmk, CASE WHEN h.Eff = '2' THEN File2.Amt END, "
        "CASE WHEN h.Eff = '1' THEN File2.Amt END FROM h JOIN y.File2 ON File2.File1Id = "
        "h.File1Id LEFT JOIN m.ActMst a ON a.ActId = File2.ActId AND a.NewId = :new) "
        "ORDER BY Sr, K");
}

// Rowid order stands for the order of writing, so a side that sorts its rows differently fails the
// comparison. A failed select gives an empty list, which the caller does not accept as a match.
inline QList<QVariantList> ReadRun(qint32 runId) {
    QList<QVariantList> rows;
    QSqlQuery q;
    if (db::select(db::cnWork,
                   QStringLiteral("Select SrNo, File1Id, substr(DocDate, 1, 10), DocNo, DocId, "
                                  "Particuler, DocRmk, DrAmt, CrAmt from JVTempReg where "
                                  "TempId = ? order by rowid"),
                   {runId}, &q))
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < 7; ++i) row << q.value(i).toString();
            // Amounts become whole hundredths, so 0.1 + 0.2 and 0.3 both read as 30. A NULL stays
            // an empty variant, distinct from a zero amount.
            for (int i = 7; i < 9; ++i)
                row << (q.value(i).isNull() ? QVariant()
                                            : QVariant(std::round(q.value(i).toDouble() * 100)));
            rows << row;
        }
    return rows;
}

// The work connection must have the year attached as y and the masters as m, and its JVTempReg
// rows must be visible through cnWork, where both runs are read.
inline bool BenchStandardDayBook(const QString& work, qint16 newId, qint16 oldId, int runs) {
    const QDate busiest = day_book_bench::BusiestDay(newId, oldId);
    const QDate from(busiest.year(), busiest.month(), 1);
    const QDate to = from.addMonths(1).addDays(-1);
    const accounts::registers::StandardDayBookRequest request{from, to, newId, oldId};
    qint32 runId = 0;
    const auto built = [&] {
        // The id of the previous run, 0 the first time, is handed in on each repetition, and the
        // new id takes its place.
        runId = core::ReplaceRun(db::cnWork, core::kJVTempRegTable, runId, [&](qint32 id) {
            accounts::registers::VoucherRegisterRows rows;
            if (db::Result read =
                    accounts::registers::ReadStandardDayBook(db::cnYear, db::cnMst, request, &rows);
                !read)
                return read;
            return accounts::registers::WriteVoucherRegister(db::cnWork, id, rows.rows);
        });
        return runId > 0;
    };

    QSqlQuery insert = db::prepare(work, DirectStandardDayBookSql());
    // Neither side has run yet, so this early return has no run to delete.
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    qint32 directRun = 0;
    const auto direct = [&] {
        directRun = core::ReplaceRun(work, core::kJVTempRegTable, directRun, [&](qint32 run) {
            insert.bindValue(QStringLiteral(":run"), run);
            insert.bindValue(QStringLiteral(":new"), newId);
            insert.bindValue(QStringLiteral(":old"), oldId);
            insert.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(from));
            // The statement tests DocDate < :to, so the day after the last is bound: for a month
            // ending 31 March, 1 April. Postings of the last day then count even if their date
            // carries a time.
            insert.bindValue(QStringLiteral(":to"), platform::vb::StoredDate(to.addDays(1)));
            return db::exec(insert);
        });
        return directRun > 0;
    };
    const bench::Verdict verdict = bench::Measure(runs, {built}, {direct}, bench::kReportLimit);

    const QList<QVariantList> mine = ReadRun(runId);
    const QList<QVariantList> theirs = ReadRun(directRun);
    // Two empty lists are equal too, but would prove nothing.
    const bool same = mine == theirs && !mine.isEmpty();
    const bool holds = bench::Judge("standard day book", verdict, same,
                                    QStringLiteral("%1 rows").arg(mine.size()));
    if (!same) {
        std::printf("  rows differ (%lld rows against %lld)\n", static_cast<long long>(mine.size()),
                    static_cast<long long>(theirs.size()));
        // Only the length both lists share is walked; when one merely continues the other, the
        // counts above are the only sign of it.
        for (qsizetype i = 0; i < std::min(mine.size(), theirs.size()); ++i)
            if (mine[i] != theirs[i]) {
                QStringList a, b;
                for (const QVariant& v : mine[i]) a << v.toString();
                for (const QVariant& v : theirs[i]) b << v.toString();
                std::printf("  row %lld: %s | %s\n", static_cast<long long>(i),
                            qPrintable(a.join(',')), qPrintable(b.join(',')));
                break;
            }
    }
    core::DeleteRun(db::cnWork, core::kJVTempRegTable, runId);
    core::DeleteRun(db::cnWork, core::kJVTempRegTable, directRun);
    return holds;
}

}  // namespace standard_day_book_bench
