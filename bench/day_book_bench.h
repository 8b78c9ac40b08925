/*
 * Fills DayBook for one day in two ways, times both and checks that they leave the same rows in
 * the same order. BenchDayBook picks the day, hands one callable per way to bench::Measure, then
 * reads the last run of each back and compares them cell by cell. The two run ids are the shared
 * state: the callables set them, and the comparison and the closing deletes use them. The names y
 * and m must already be attached on the work connection, because the direct statement is prepared
 * against them.
 */
#pragma once
// The day book line of report_bench: the day book of the year's busiest day
// written as a run of DayBook, beside one INSERT ... SELECT over the
// attached year (y) and masters (m) that writes the same rows.

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <cmath>
#include <cstdio>

#include "accounts/registers/day_book.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace day_book_bench {

namespace db = platform::db;

// The day with the most posting headers.
inline QDate BusiestDay(qint16 newId, qint16 oldId) {
    // Headers are grouped on the first ten characters of DocDate, so a time of day after the date
    // doesn't split a day. With no header for this company and year, or when the select fails, the
    // result is a null date.
    QSqlQuery q;
    if (!db::select(db::cnYear,
                    QStringLiteral("Select min(DocDate) from File1 where NewId = ? and OldId = ? "
                                   "group by substr(DocDate, 1, 10) order by count(*) desc "
                                   "limit 1"),
                    {newId, oldId}, &q) ||
        !q.next())
        return {};
    return platform::vb::ParseStoredDate(q.value(0).toString()).date();
}

// Values: run, company, year, the day, the day after. headerCase and
// lineCase: the type code of the header's DocId, and of the line's header
// kind (HDocId), each as one SQL CASE. The balances of the cash account
// (account 1) before the day and at its end are the statement's own: its
// opening rows and its postings (debits less credits) summed.
inline QString DirectDayBookSql(const QString& headerCase, const QString& lineCase) {
    // Stage, K1 and K2 fix the order of insertion: first one total per trade account, then the
    // other headers, then the other lines. ReadDayBookRun reads by rowid, so a changed order here
    // counts as a difference. Before is contained in Upto: with Op 100, earlier postings of 50 and
    // 30 on the day, Before is 50 and Upto 80, giving OpBal 150 and ClBal 180. total() yields 0
    // rather than NULL over no rows, so an account without opening rows still gets a balance. Both
    // CASE texts go in through a single arg call, so neither is searched for markers.
    return QStringLiteral(
               "INSERT INTO DayBook (DBId, DocNo, DocType, ActId, DbtAmt, CdtAmt, OpBal, ClBal) "
               "WITH trade AS (SELECT ActMst.ActId FROM m.ActMst JOIN m.ActGrpMst ON "
               "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActGrpMst.ActGrpType IN ('SALE', "
               "'PURC') AND ActMst.NewId = :new), "
               "h AS (SELECT * FROM y.File1 WHERE NewId = :new AND OldId = :old AND DocDate >= "
               ":from AND DocDate < :to), "
               "l AS (SELECT File2.*, h.DocPref AS HPref, h.DocNo AS HNo, h.DocId AS HDocId FROM "
               "y.File2 JOIN h ON File2.File1Id = h.File1Id), "
               "p AS (SELECT ActId, trim(ActEffect) AS Eff, DocAmt AS Amt FROM h UNION ALL "
               "SELECT ActId, trim(ActEffect), Amt FROM l), "
               "cash AS (SELECT DocDate, CASE ActEffect WHEN '1' THEN DocAmt WHEN '2' THEN "
               "-DocAmt ELSE 0 END AS Amt FROM y.File1 WHERE ActId = 1 AND NewId = :new AND "
               "OldId = :old AND DocDate < :to UNION ALL SELECT F1.DocDate, CASE F2.ActEffect "
               "WHEN '1' THEN F2.Amt WHEN '2' THEN -F2.Amt ELSE 0 END FROM y.File1 F1 JOIN "
               "y.File2 F2 ON F2.File1Id = F1.File1Id WHERE F2.ActId = 1 AND F1.NewId = :new AND "
               "F1.OldId = :old AND F1.DocDate < :to), "
               "bal AS (SELECT (SELECT total(OpAmt) FROM y.OpBal WHERE ActId = 1 AND NewId = :new "
               "AND OldId = :old) AS Op, total(CASE WHEN DocDate < :from THEN Amt ELSE 0 END) AS "
               "Before, total(Amt) AS Upto FROM cash) "
               "SELECT :run, DocNo, DocType, ActId, Dr, Cr, (SELECT Op + Before FROM bal), "
               "(SELECT Op + Upto FROM bal) FROM ("
               "SELECT 1 AS Stage, ActId AS K1, 0 AS K2, '' AS DocNo, '' AS DocType, ActId, "
               "SUM(CASE WHEN Eff = '1' THEN Amt ELSE 0 END) AS Dr, SUM(CASE WHEN Eff = '2' "
               "THEN Amt ELSE 0 END) AS Cr FROM p WHERE ActId IN (SELECT ActId FROM trade) "
               "GROUP BY ActId HAVING Dr > 0 OR Cr > 0 "
               "UNION ALL SELECT 2, File1Id, 0, IFNULL(DocPref, '') || ' ' || IFNULL(DocNo, ''), "
               "%1, ActId, CASE WHEN trim(ActEffect) = '1' THEN DocAmt ELSE 0 END, CASE WHEN "
               "trim(ActEffect) = '1' THEN 0 ELSE DocAmt END FROM h WHERE ActId NOT IN (SELECT "
               "ActId FROM trade) "
               "UNION ALL SELECT 3, File1Id, File2Id, IFNULL(HPref, '') || ' ' || IFNULL(HNo, "
               "''), %2, ActId, CASE WHEN trim(ActEffect) = '1' THEN Amt ELSE 0 END, CASE WHEN "
               "trim(ActEffect) = '1' THEN 0 ELSE Amt END FROM l WHERE ActId NOT IN (SELECT "
               "ActId FROM trade)) ORDER BY Stage, K1, K2")
        .arg(headerCase, lineCase);
}

// The order must match the select list in ReadDayBookRun, since FirstDifference looks names up by
// cell index. A new column also needs the loop bound of 7 there raised.
inline const char* const kDayBookColumns[] = {"DocNo",  "DocType", "ActId", "DbtAmt",
                                              "CdtAmt", "OpBal",   "ClBal"};

// A failed select gives an empty list, which BenchDayBook counts as disagreement.
inline QList<QVariantList> ReadDayBookRun(qint32 runId) {
    QList<QVariantList> rows;
    QSqlQuery q;
    if (db::select(db::cnWork,
                   QStringLiteral("Select DocNo, DocType, ActId, DbtAmt, CdtAmt, OpBal, ClBal "
                                  "from DayBook where DBId = ? order by rowid"),
                   {runId}, &q))
        while (q.next()) {
            QVariantList row;
            // Numbers become whole hundredths so that floating-point residue from summing in a
            // different order can't make equal amounts differ: 0.1 + 0.2 and 0.3 both become 30.
            // ActId is scaled as well, 17 becoming 1700. A NULL reads as an empty text or as 0, so
            // it matches those values.
            for (int i = 0; i < 7; ++i)
                row << (i < 2 ? QVariant(q.value(i).toString())
                              : QVariant(std::round(q.value(i).toDouble() * 100)));
            rows << row;
        }
    return rows;
}

// A cell as read by ReadDayBookRun, shown: the texts as they are, the
// account and the amounts back from hundredths.
inline QString CellText(const QVariant& cell, int column) {
    if (column < 2) return QLatin1Char('\'') + cell.toString() + QLatin1Char('\'');
    // Undoes the scaling: 1700 in column 2 shows as 17, and 12345 in column 3 as 123.45.
    return QString::number(cell.toDouble() / 100, 'f', column == 2 ? 0 : 2);
}

// Where two runs first differ: the row and each column whose values
// differ, the program's value before the bench's.
inline QString FirstDifference(const QList<QVariantList>& mine, const QList<QVariantList>& theirs) {
    // Stops at the shorter run so that both lists can be indexed; surplus rows show up only in the
    // counts returned at the end.
    for (qsizetype i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
        if (mine[i] == theirs[i]) continue;
        QStringList columns;
        for (int c = 0; c < mine[i].size(); ++c)
            if (mine[i][c] != theirs[i][c])
                columns << QStringLiteral("%1 %2 / %3")
                               .arg(QLatin1String(kDayBookColumns[c]), CellText(mine[i][c], c),
                                    CellText(theirs[i][c], c));
        // The row number counts from 1. The column texts are put in last, so a percent sign inside
        // a document number is not taken for a marker.
        return QStringLiteral("row %1 differs (program / bench): %2")
            .arg(i + 1)
            .arg(columns.join(QStringLiteral(", ")));
    }
    // Reached when the shared rows all match, which includes two identical runs, as the caller
    // builds this text whatever the outcome.
    return QStringLiteral("%1 rows, the bench's statement %2").arg(mine.size()).arg(theirs.size());
}

inline bool BenchDayBook(const QString& work, qint16 newId, qint16 oldId, const QString& headerCase,
                         const QString& lineCase, int runs) {
    const core::WorkingContext& c = core::ctx();
    const QDate day = BusiestDay(newId, oldId);
    const accounts::registers::DayBookRequest request{day, newId, oldId, c.strSttsId};
    // Zero stands for no run yet. Each round passes the previous id back to ReplaceRun and keeps
    // the new one, and an id above 0 counts as success.
    qint32 runId = 0;
    const auto built = [&] {
        runId = core::ReplaceRun(db::cnWork, core::kDayBookTable, runId, [&](qint32 id) {
            QVector<accounts::registers::DayBookRow> rows;
            // A failed read is returned before WriteDayBook is called, so that round writes no
            // rows.
            if (db::Result read =
                    accounts::registers::ReadDayBook(db::cnYear, db::cnMst, request, &rows);
                !read)
                return read;
            return accounts::registers::WriteDayBook(db::cnWork, id, rows);
        });
        return runId > 0;
    };

    // Prepared once, ahead of Measure, so the timed rounds cover binding and execution but not
    // preparation.
    QSqlQuery insert = db::prepare(work, DirectDayBookSql(headerCase, lineCase));
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    qint32 directRun = 0;
    const auto direct = [&] {
        directRun = core::ReplaceRun(work, core::kDayBookTable, directRun, [&](qint32 run) {
            insert.bindValue(QStringLiteral(":run"), run);
            insert.bindValue(QStringLiteral(":new"), newId);
            insert.bindValue(QStringLiteral(":old"), oldId);
            insert.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(day));
            // The upper bound is exclusive: for 5 June it is 6 June, which takes in documents
            // stored with a time on the 5th.
            insert.bindValue(QStringLiteral(":to"), platform::vb::StoredDate(day.addDays(1)));
            return db::exec(insert);
        });
        return directRun > 0;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {direct}, bench::kReportLimit);

    const QList<QVariantList> mine = ReadDayBookRun(runId);
    const QList<QVariantList> theirs = ReadDayBookRun(directRun);
    // Two empty lists are equal, so without the second test a day that produced no rows would pass
    // as agreement.
    const bool same = mine == theirs && !mine.isEmpty();
    const bool holds = bench::Judge("day book", v, same, QStringLiteral("%1 rows").arg(mine.size()),
                                    FirstDifference(mine, theirs));
    // Both runs are deleted only after they have been read into mine and theirs.
    core::DeleteRun(db::cnWork, core::kDayBookTable, runId);
    core::DeleteRun(db::cnWork, core::kDayBookTable, directRun);
    return holds;
}

}  // namespace day_book_bench
