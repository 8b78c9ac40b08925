/*
 * Stores a two-column run in PLStd and PLStdDiff, deletes it and reads its rows back, and formats
 * amounts with their side. A write goes through core::ReplaceRun, whose callback receives the new
 * run id, clears the old section rows, then writes the rows and the amounts brought forward. The
 * database steps return a db::Result and stop at the first failure, so that the surrounding
 * transaction can be given up as a whole.
 */
#include "accounts/final/two_column_run.h"

#include <QMap>
#include <QSqlQuery>
#include <cmath>

#include "core/balance_engine.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/report_runs.h"

namespace accounts::final_accounts {

namespace db = platform::db;

QString DebitSideAmount(double value) {
    return core::FmtDrCr(value);
}

QString CreditSideAmount(double value) {
    // The word carries the sign, so the figure itself is shown without one: -25 becomes "25.00
    // Dr".
    return value > 0 ? core::FmtAmt(value) + QStringLiteral(" Cr")
                     : core::FmtAmt(std::fabs(value)) + QStringLiteral(" Dr");
}

QVector<SectionTotals> TotalsOfSections(const QVector<TwoColumnRow>& rows) {
    // The map keeps its keys sorted, so the sections come out in ascending order even if the rows
    // are mixed, and a section first met starts from zero totals.
    QMap<qint16, SectionTotals> bySection;
    for (const TwoColumnRow& row : rows) {
        SectionTotals& totals = bySection[row.sec];
        totals.sec = row.sec;
        if (row.left.isTotalLine()) totals.left += row.left.val;
        if (row.right.isTotalLine()) totals.right += row.right.val;
    }
    QVector<SectionTotals> sections;
    double broughtForward = 0;
    // Each section is taken as a copy and completed with the difference of the one before. If
    // section 1 has 700 on the left and 1000 on the right, section 2 brings forward 300; a surplus
    // on the left gives a negative amount.
    for (SectionTotals totals : std::as_const(bySection)) {
        totals.preDiff = broughtForward;
        broughtForward = totals.right - totals.left;
        sections.append(totals);
    }
    return sections;
}

namespace {

db::Result WriteRows(const QString& cnWork, qint32 runId, const QVector<TwoColumnRow>& rows) {
    // The statement is prepared once and run for each row. The values passed to run must keep the
    // order of the eleven placeholders; ext is always written as an empty text.
    db::RowStatement insert(
        cnWork, QStringLiteral("Insert into PLStd (PLStdId, SrNo, Sec, Part1, val1, GrpId1, "
                               "ActId1, Part2, val2, GrpId2, ActId2, ext) values (?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, '')"));
    if (!insert.prepared()) return insert.prepared();
    for (const TwoColumnRow& row : rows) {
        const TwoColumnHalf& l = row.left;
        const TwoColumnHalf& r = row.right;
        if (db::Result inserted = insert.run({runId, row.srNo, row.sec, l.part, l.val, l.grpId,
                                              l.actId, r.part, r.val, r.grpId, r.actId});
            !inserted)
            return inserted;
    }
    return {};
}

db::Result WriteDiffs(const QString& cnWork, qint32 runId, const QVector<TwoColumnRow>& rows) {
    for (const SectionTotals& section : TotalsOfSections(rows)) {
        if (db::Result inserted =
                db::exec(cnWork,
                         QStringLiteral("Insert into PLStdDiff (PLStdId, Sec, PreDiff) "
                                        "values (?, ?, ?)"),
                         {runId, section.sec, section.preDiff});
            !inserted)
            return inserted;
    }
    return {};
}

QString DeleteDiffSql() {
    return QStringLiteral("Delete from PLStdDiff where PLStdId = ?");
}

}  // namespace

qint32 WriteTwoColumnRun(const QString& cnWork, qint32 oldRunId, const QVector<TwoColumnRow>& rows,
                         db::Result* result) {
    // A run without rows takes no id: an id without rows would be taken
    // again by the next run of another screen, and its deletion would then
    // remove that screen's rows.
    if (rows.isEmpty()) {
        // The old run still has to go, otherwise its rows would outlive the report that replaced
        // them.
        db::passOn(result, DeleteTwoColumnRun(cnWork, oldRunId));
        return 0;
    }
    return core::ReplaceRun(
        cnWork, core::kPLStdTable, oldRunId,
        [&](qint32 runId) -> db::Result {
            // ReplaceRun is given the PLStd table, so the old run's PLStdDiff rows are removed
            // here. This comes before the writing: should the new run receive the same id, a later
            // delete would take its fresh rows too.
            if (oldRunId > 0) {
                if (db::Result removed = db::exec(cnWork, DeleteDiffSql(), {oldRunId}); !removed)
                    return removed;
            }
            if (db::Result written = WriteRows(cnWork, runId, rows); !written) return written;
            return WriteDiffs(cnWork, runId, rows);
        },
        result);
}

db::Result DeleteTwoColumnRun(const QString& cnWork, qint32 runId) {
    if (runId <= 0) return {};
    return db::inTransaction(cnWork, [&]() -> db::Result {
        if (db::Result removed =
                db::exec(cnWork, QStringLiteral("Delete from PLStd where PLStdId = ?"), {runId});
            !removed)
            return removed;
        return db::exec(cnWork, DeleteDiffSql(), {runId});
    });
}

QVector<TwoColumnRow> ReadTwoColumnRows(const QString& cnWork, qint32 runId, db::Result* result) {
    QVector<TwoColumnRow> rows;
    QSqlQuery q;
    const db::Result read =
        db::select(cnWork,
                   QStringLiteral("Select SrNo, Sec, Part1, val1, GrpId1, ActId1, Part2, val2, "
                                  "GrpId2, ActId2 from PLStd where PLStdId = ? order by SrNo, Sec"),
                   {runId}, &q);
    // A failed read and a run without rows both give an empty list; a caller tells them apart
    // through *result.
    db::passOn(result, read);
    if (!read) return rows;
    // Reads four neighbouring columns as text, value, group id and account id. The left half
    // starts at column 2 and the right at column 6, so a change to the select list must move these
    // numbers as well.
    const auto half = [&q](int first) {
        return TwoColumnHalf{core::TextVal(q.value(first)), core::NumVal(q.value(first + 1)),
                             q.value(first + 2).toInt(), q.value(first + 3).toInt()};
    };
    while (q.next()) {
        TwoColumnRow row;
        row.srNo = q.value(0).toInt();
        row.sec = static_cast<qint16>(q.value(1).toInt());
        row.left = half(2);
        row.right = half(6);
        rows.append(row);
    }
    return rows;
}

}  // namespace accounts::final_accounts
