/*
 * Prepares a bill-wise record in the year, then times two of the program's results against direct
 * SQL and compares the rows in order. SeedBillWiseRecord belongs before BenchGroupOutstanding,
 * which reads the items and adjustments it writes. That benchmark stores both sides as runs of
 * TmpBW and reads them back through one function, while BenchReminderList compares lists held in
 * memory. Both end in JudgeRows, where an empty result fails even when the two sides agree.
 */
#pragma once
// The bill-wise lines of report_bench. The shop year gets a bill-wise record
// first (once): an item (AgA1) for each credit invoice on its customer's
// debit side, due a month later, and one for each receipt on the customer's
// credit side, the receipt adjusted (AgA2) against the customer's first
// invoice up to the smaller amount and its item left with the rest. Then:
//   bill-wise outstanding: the pending items of the sundry debtors group,
//     all transactions, as a run of TmpBW, beside one INSERT ... SELECT;
//   reminder letters: the debtors with a debit balance at the year's end,
//     beside one grouped SELECT of the same balances.
// Both over the work connection with the year (y), masters (m) and
// definitions (d) attached.

#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <cmath>
#include <cstdio>

#include "accounts/registers/bill_wise_rows.h"
#include "accounts/registers/reminder_letters.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace bill_wise_bench {

namespace db = platform::db;

// Writes the record unless the year's first credit invoice has its item
// already (the record is written once per year). The other benchmarks'
// saves keep items of their own (a purchase's, a saved invoice's, a
// receipt's), so the record leaves out the documents that have one.
inline bool SeedBillWiseRecord(qint16 newId, qint16 oldId, qint16 locId) {
    const QString year = QString::fromLatin1(db::cnYear);
    QSqlQuery q;
    // The first invoice's item stands as the mark that the record exists. In a year without credit
    // invoices the inner Select gives null, nothing equals it, and the count is 0.
    if (!db::select(year,
                    QStringLiteral("Select count(*) from AgA1 where NewId = ? and OldId = ? and "
                                   "File1Id = (Select min(File1Id) from File1 where NewId = ? and "
                                   "OldId = ? and DocId = '141')"),
                    {newId, oldId, newId, oldId}, &q) ||
        !q.next())
        return false;
    if (q.value(0).toInt() > 0) return true;
    // Ends the read on the year's connection before the same connection starts to write.
    q.finish();
    // The documents whose items or adjustments a save wrote, noted before
    // the record adds its own.
    if (!db::exec(year, QStringLiteral("Create temp table if not exists KeptItems (File1Id "
                                       "INTEGER PRIMARY KEY)")) ||
        !db::exec(year, QStringLiteral("Delete from temp.KeptItems")) ||
        !db::exec(year, QStringLiteral("Insert or ignore into temp.KeptItems Select File1Id from "
                                       "AgA1 union Select File1Id from AgA2")))
        return false;
    // The three inserts are committed together. They consult KeptItems rather than AgA1 and AgA2
    // themselves, because the adjustments put the receipts' File1Id into AgA2: a live check would
    // then make the last insert skip the very receipts just adjusted.
    db::Transaction t(year);
    // The customer's lines of the invoices and receipts.
    const QString lines = QStringLiteral(
        "Select File1.File1Id, CAST(File1.DocId AS INTEGER) AS DocId, File1.DocPref, "
        "File1.DocNo, File1.DocDate, File2.GrpId, File2.ActId, trim(File2.ActEffect) AS Eff, "
        "File2.Amt from File1 join File2 on File2.File1Id = File1.File1Id where File1.NewId = "
        ":new and File1.OldId = :old and File2.GrpId = 4 and File1.DocId = '%1' and File1.File1Id "
        "not in (Select File1Id from temp.KeptItems)");
    // An invoice of 10 April falls due on 10 May. The order by date matters: the receipts look for
    // the customer's lowest AgA1Id, which is the earliest invoice only if the items were written
    // in date order.
    QSqlQuery invoices = db::prepare(
        year,
        QStringLiteral("Insert into AgA1 (NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
                       "DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, DocRmk, AgA1Ext) Select "
                       ":new, :old, :loc, DocId, DocPref, DocNo, DocDate, date(substr(DocDate, 1, "
                       "10), '+30 days'), File1Id, GrpId, ActId, Eff, Amt, '', '' from (%1) where "
                       "Eff = '1' order by DocDate, File1Id")
            .arg(lines.arg(QStringLiteral("141"))));
    // Each receipt settles the customer's first invoice dated by then.
    const QString receipts =
        QStringLiteral(
            "Select r.*, (Select min(a.AgA1Id) from AgA1 a where a.ActId = r.ActId and a.DocId "
            "= 141 and a.DocDate <= r.DocDate and a.NewId = :new) AS Item, (Select a.DocAmt from "
            "AgA1 a where a.AgA1Id = (Select min(b.AgA1Id) from AgA1 b where b.ActId = r.ActId "
            "and b.DocId = 141 and b.DocDate <= r.DocDate and b.NewId = :new)) AS ItemAmt from "
            "(%1) r where r.Eff = '2'")
            .arg(lines.arg(QStringLiteral("67")));
    // min() with two arguments picks the smaller value of the row. Against an invoice of 500, a
    // receipt of 300 adjusts 300 and one of 700 adjusts 500. A receipt with no invoice dated by
    // its day has a null Item and gets no adjustment.
    QSqlQuery adjustments = db::prepare(
        year, QStringLiteral("Insert into AgA2 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, "
                             "DocNo, DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, "
                             "AdjAmt, DocRmk, AgA2Ext) Select Item, :new, :old, :loc, DocId, "
                             "DocPref, DocNo, DocDate, DocDate, File1Id, GrpId, ActId, Eff, Amt, "
                             "min(Amt, ItemAmt), '', '' from (%1) where Item is not null")
                  .arg(receipts));
    // The receipt's item holds what the adjustment left: 200 of a receipt of 700 that settled 500,
    // the full amount where there was no adjustment, and 0 where the invoice took it all. An item
    // of 0 is not pending and stays out of the report.
    QSqlQuery receiptItems = db::prepare(
        year, QStringLiteral("Insert into AgA1 (NewId, OldId, LocId, DocId, DocPref, DocNo, "
                             "DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, "
                             "DocRmk, AgA1Ext) Select :new, :old, :loc, DocId, DocPref, DocNo, "
                             "DocDate, DocDate, File1Id, GrpId, ActId, Eff, Amt - IFNULL((Select "
                             "AdjAmt from AgA2 where AgA2.File1Id = r.File1Id), 0), '', '' from "
                             "(%1) r where r.Eff = '2'")
                  .arg(lines.arg(QStringLiteral("67"))));
    // The order is fixed: the adjustments look up the invoice items, and the receipt items
    // subtract the adjustments.
    for (QSqlQuery* insert : {&invoices, &adjustments, &receiptItems}) {
        insert->bindValue(QStringLiteral(":new"), newId);
        insert->bindValue(QStringLiteral(":old"), oldId);
        insert->bindValue(QStringLiteral(":loc"), locId);
        if (const db::Result done = db::exec(*insert); !done) {
            std::fprintf(stderr, "bill-wise record: %s\n", qPrintable(done.error().description));
            return false;
        }
    }
    return static_cast<bool>(t.commit());
}

// The short codes of the pending rows of a group (the payments keep theirs).
inline QString ShortTypeSql() {
    // The alias t must be the DocIdDef row of the statement this is put into. Codes not listed
    // pass through trimmed, and a document kind without a definition gives an empty text.
    return QStringLiteral(
        "CASE trim(t.DocType) WHEN 'RVWP' THEN 'Rcpt' WHEN 'JVCH' THEN 'J.V.' WHEN 'DRNT' THEN "
        "'Dr.Nt' WHEN 'DNWP' THEN 'Dr.Nt' WHEN 'CRNT' THEN 'Cr.Nt' WHEN 'CNWP' THEN 'Cr.Nt' ELSE "
        "IFNULL(trim(t.DocType), '') END");
}

// Credit items get the sign -1, so an invoice of 500 with 300 adjusted shows a balance of 200, and
// a receipt item of 200 shows -200. Adjustments dated after the report's day are left out, so an
// item settled later is still pending. The final ORDER BY fixes the order of insertion, which the
// comparison reads back by rowid.
inline QString DirectGroupSql() {
    return QStringLiteral(
               "INSERT INTO TmpBW (TmpBWId, AgId, DocPref, DocNo, DocDate, DocType, DueDate, "
               "DocAmt, BalAmt, ext, CurDate, Interest, Account, DocPrefA, DocNoA, DocDateA, "
               "DocTypeA, AdjAmt) SELECT :run, 0, a.DocPref, a.DocNo, a.DocDate, %1, a.DueDate, "
               "s * a.DocAmt, s * (a.DocAmt - IFNULL(x.Adj, 0)), '', :asOn, NULL, "
               "IFNULL(c.ActName, ''), '', 0, '', '', 0 FROM (SELECT *, CASE WHEN trim(ActEffect) "
               "= '2' THEN -1 ELSE 1 END AS s FROM y.AgA1) a LEFT JOIN (SELECT AgA1Id, "
               "SUM(AdjAmt) AS Adj FROM y.AgA2 WHERE DocDate < :until GROUP BY AgA1Id) x ON "
               "x.AgA1Id = a.AgA1Id LEFT JOIN d.DocIdDef t ON t.DocId = a.DocId LEFT JOIN "
               "m.ActMst c ON c.ActId = a.ActId WHERE a.GrpId = 4 AND a.NewId = :new AND "
               "a.OldId = :old AND a.LocId = :loc AND a.DocDate < :until AND a.DocAmt - "
               "IFNULL(x.Adj, 0) <> 0 ORDER BY a.DueDate, a.AgA1Id")
        .arg(ShortTypeSql());
}

// Makes the rows of a run comparable. Amounts become whole hundredths, so 199.9999999 and 200 are
// both 20000; dates lose any time part; null and empty text become the same. If the read fails,
// the list is empty, which JudgeRows does not accept.
inline QList<QVariantList> ReadTmpBWRun(qint32 runId) {
    QList<QVariantList> rows;
    QSqlQuery q;
    if (db::select(db::cnWork,
                   QStringLiteral("Select DocPref, DocNo, substr(DocDate, 1, 10), DocType, "
                                  "substr(DueDate, 1, 10), DocAmt, BalAmt, substr(CurDate, 1, "
                                  "10), Account from TmpBW where TmpBWId = ? order by rowid"),
                   {runId}, &q))
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < 9; ++i)
                row << (i == 5 || i == 6 ? QVariant(std::round(q.value(i).toDouble() * 100))
                                         : QVariant(q.value(i).toString()));
            rows << row;
        }
    return rows;
}

inline bool JudgeRows(const char* name, const bench::Verdict& v, qsizetype rows, bool same) {
    if (same && rows == 0) std::printf("  no row on either side\n");
    return bench::Judge(name, v, same && rows > 0, QStringLiteral("%1 rows").arg(rows));
}

// The first row of two runs that differs, the program's first.
inline void PrintFirstDifference(const QList<QVariantList>& mine,
                                 const QList<QVariantList>& theirs) {
    // Stops at the first unequal row or at the end of the shorter list. With 3 rows against 4 and
    // the first three equal, row 4 is reported, with "none" for the program.
    qsizetype i = 0;
    while (i < mine.size() && i < theirs.size() && mine[i] == theirs[i]) ++i;
    if (i == mine.size() && i == theirs.size()) return;
    const auto text = [](const QList<QVariantList>& rows, qsizetype at) {
        if (at >= rows.size()) return QStringLiteral("none");
        QStringList cells;
        for (const QVariant& cell : rows[at]) cells << cell.toString();
        return cells.join(QLatin1Char('|'));
    };
    std::printf(
        "  %lld rows, the bench states %lld; row %lld differs (program / bench): %s / "
        "%s\n",
        static_cast<long long>(mine.size()), static_cast<long long>(theirs.size()),
        static_cast<long long>(i + 1), qPrintable(text(mine, i)), qPrintable(text(theirs, i)));
}

inline bool BenchGroupOutstanding(const QString& work, qint16 newId, qint16 oldId,
                                  const QDate& asOn, int runs) {
    // Both sides take the location from the working context, so they are restricted to the same
    // one.
    const qint16 locId = core::ctx().intLocId;
    accounts::registers::GroupRequest request;
    request.grpId = 4;
    request.asOn = asOn;
    request.newId = newId;
    request.oldId = oldId;
    request.locId = locId;
    qint32 runId = 0;
    // Reading, building and writing the rows are all inside the timed step, as is the replacing of
    // the previous run.
    const auto built = [&] {
        runId =
            core::ReplaceRun(db::cnWork, accounts::registers::kTmpBWTable, runId, [&](qint32 id) {
                QVector<accounts::registers::BillWiseRow> rows;
                db::Result read;
                accounts::registers::BuildGroupRows(request, &rows, &read);
                // A failed read is passed on before anything is written, so it is not mistaken for
                // a group without pending items.
                if (!read) return read;
                return accounts::registers::WriteBillWiseRows(QString::fromLatin1(db::cnWork), id,
                                                              rows);
            });
        return runId > 0;
    };
    QSqlQuery insert = db::prepare(work, DirectGroupSql());
    // Checked before the timing starts, so that a statement that cannot be prepared is reported
    // with its own error.
    if (const db::Result ready = db::preparedResult(work, insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    qint32 directRun = 0;
    const auto direct = [&] {
        directRun =
            core::ReplaceRun(work, accounts::registers::kTmpBWTable, directRun, [&](qint32 run) {
                insert.bindValue(QStringLiteral(":run"), run);
                insert.bindValue(QStringLiteral(":new"), newId);
                insert.bindValue(QStringLiteral(":old"), oldId);
                insert.bindValue(QStringLiteral(":loc"), locId);
                insert.bindValue(QStringLiteral(":asOn"), platform::vb::StoredDate(asOn));
                // The day after the report date, excluded by the statement, so documents stored
                // with a time on that date are included.
                insert.bindValue(QStringLiteral(":until"),
                                 platform::vb::StoredDate(asOn.addDays(1)));
                return db::exec(insert);
            });
        return directRun > 0;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {direct}, bench::kReportLimit);
    const QList<QVariantList> mine = ReadTmpBWRun(runId);
    // The direct run is read through the program's work connection too, so the connection in work
    // must be open on that same database.
    const QList<QVariantList> theirs = ReadTmpBWRun(directRun);
    core::DeleteRun(db::cnWork, accounts::registers::kTmpBWTable, runId);
    core::DeleteRun(db::cnWork, accounts::registers::kTmpBWTable, directRun);
    PrintFirstDifference(mine, theirs);
    return JudgeRows("bill-wise outstanding", v, mine.size(), mine == theirs);
}

// An account's balance is its opening balance plus the signed amounts of document headers and of
// document lines; effect 1 adds, 2 subtracts, and others count 0. UNION ALL is needed: an account
// with 200 in the opening balance and 200 from its lines owes 400, but UNION would merge the two
// equal rows into one.
inline QString DirectDebtorsSql() {
    return QStringLiteral(
        "WITH b AS (SELECT ActId, SUM(OpAmt) AS Amt FROM y.OpBal WHERE NewId = :new AND OldId = "
        ":old GROUP BY ActId UNION ALL SELECT ActId, SUM(CASE trim(ActEffect) WHEN '1' THEN "
        "DocAmt WHEN '2' THEN -DocAmt ELSE 0 END) FROM y.File1 WHERE NewId = :new AND OldId = "
        ":old AND DocDate < :until GROUP BY ActId UNION ALL SELECT File2.ActId, SUM(CASE "
        "trim(File2.ActEffect) WHEN '1' THEN File2.Amt WHEN '2' THEN -File2.Amt ELSE 0 END) FROM "
        "y.File2 JOIN y.File1 ON File1.File1Id = File2.File1Id WHERE File1.NewId = :new AND "
        "File1.OldId = :old AND File1.DocDate < :until GROUP BY File2.ActId) "
        "SELECT a.ActId, SUM(b.Amt) AS Bal FROM m.ActMst a JOIN b ON b.ActId = a.ActId WHERE "
        "a.ActGrpId = 4 AND a.NewId = :new GROUP BY a.ActId HAVING Bal > 0 ORDER BY a.ActId");
}

inline bool BenchReminderList(const QString& work, qint16 newId, qint16 oldId, const QDate& date,
                              int runs) {
    QList<accounts::registers::Debtor> debtors;
    const auto built = [&] {
        return static_cast<bool>(accounts::registers::FillDebtorList(date, newId, oldId, &debtors));
    };
    QSqlQuery select = db::prepare(work, DirectDebtorsSql());
    QStringList direct;
    const auto directMs = [&] {
        // Measure repeats this step, so the list is emptied to hold the last run alone.
        direct.clear();
        select.bindValue(QStringLiteral(":new"), newId);
        select.bindValue(QStringLiteral(":old"), oldId);
        select.bindValue(QStringLiteral(":until"), platform::vb::StoredDate(date.addDays(1)));
        if (!db::exec(select)) return false;
        // The balance is formatted by FmtAmt so that it can be compared as text with the program's
        // drBal.
        while (select.next())
            direct << QStringLiteral("%1 %2")
                          .arg(select.value(0).toInt())
                          .arg(core::FmtAmt(select.value(1).toDouble(), 0));
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {directMs}, bench::kReportLimit);
    QStringList mine;
    for (const accounts::registers::Debtor& d : debtors)
        mine << QStringLiteral("%1 %2").arg(d.actId).arg(d.drBal);
    // The lists are compared by position, so the program's debtors must come in account order, as
    // the direct statement sorts them.
    return JudgeRows("reminder letters", v, mine.size(), mine == direct);
}

}  // namespace bill_wise_bench
