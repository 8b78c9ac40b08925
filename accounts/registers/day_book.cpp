/*
 * Collects the postings of one day from the document headers (File1) and their lines (File2) and
 * writes them to the DayBook table. ReadDayBook fetches the cash balances and the trade accounts,
 * lets three stages append to one vector, then puts the balances on each row. Stage 1 sums the
 * trade accounts, while stages 2 and 3 list the other headers and lines; all three must get the
 * same account list, or postings would be counted twice or lost. WriteDayBook then inserts the
 * rows stage by stage.
 */
#include "accounts/registers/day_book.h"

#include "accounts/registers/value_marks.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "core/balance_engine.h"
#include "core/doc_types.h"
#include "core/query_helpers.h"
#include "core/row_progress.h"
#include "platform/vb_format.h"

namespace accounts::registers {

namespace db = platform::db;

namespace {

// The account whose opening and closing balances ReadDayBook copies to each row.
constexpr qint32 kCashAccount = 1;

// The company, the day and, when there are trade accounts, their exclusion
// on the given column: the clause and its values.
QString DayClause(const DayBookRequest& r, const QList<qint32>& excluded, const QString& column,
                  QVariantList* values) {
    *values = {r.newId, r.oldId, platform::vb::StoredDate(r.date),
               platform::vb::StoredDate(r.date.addDays(1))};
    // The day runs from its own date up to, but not including, the next, so documents stored with
    // a time of day are found as well.
    QString clause = QStringLiteral(
        "File1.NewId = ? and File1.OldId = ? and File1.DocDate >= ? and File1.DocDate < ?");
    // With nothing to exclude the clause ends here, as "not in ()" would have an empty list.
    // DayBookTotals relies on this and passes no column.
    if (excluded.isEmpty()) return clause;
    // The ids follow the four fixed values, in line with their question marks at the end of the
    // clause.
    for (qint32 id : excluded) *values << id;
    return clause +
           QStringLiteral(" and %1 not in (%2)").arg(column, Placeholders(excluded.size()));
}

// The amount on the side the effect names: "1" debit, anything else credit.
void PutAmount(DayBookRow* row, const QString& effect, double amount) {
    (effect.trimmed() == QLatin1String("1") ? row->dbtAmt : row->cdtAmt) = amount;
}

// A row per posting the select gives: prefix, number, kind, account,
// effect and amount.
db::Result ReadPostingRows(const QString& cnYear, const QString& sql, const QVariantList& values,
                           int stage, QVector<DayBookRow>* rows) {
    // Rows are appended and the vector is not cleared, so the stages can follow one another.
    QSqlQuery q;
    if (const db::Result read = db::select(cnYear, sql, values, &q); !read) return read;
    while (q.next()) {
        DayBookRow row;
        row.stage = stage;
        row.docNo = core::TextVal(q.value(0)) + QLatin1Char(' ') + core::TextVal(q.value(1));
        row.docType = core::GetDocType(q.value(2).toInt());
        row.actId = q.value(3).toInt();
        PutAmount(&row, core::TextVal(q.value(4)), core::NumVal(q.value(5)));
        *rows << row;
    }
    return {};
}

}  // namespace

db::Result ReadTradeAccounts(const QString& cnMst, qint16 newId, QList<qint32>* ids) {
    ids->clear();
    QSqlQuery q;
    // An account is a trade account by the type of its group, not by a mark of its own. The order
    // by id later sets the order of the stage 1 rows.
    const db::Result read = db::select(
        cnMst,
        QStringLiteral("Select ActMst.ActId from ActMst, ActGrpMst where ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId and ActGrpMst.ActGrpType in ('SALE', 'PURC') and "
                       "ActMst.NewId = ? order by ActMst.ActId"),
        {newId}, &q);
    if (!read) return read;
    while (q.next()) *ids << q.value(0).toInt();
    return {};
}

db::Result DayBookTotals(const QString& cnYear, const DayBookRequest& r,
                         const QList<qint32>& tradeAccounts, QVector<DayBookRow>* rows) {
    // Without trade accounts there is nothing to sum, and the "in" list below would be empty.
    if (tradeAccounts.isEmpty()) return {};
    QVariantList day;
    const QString where = DayClause(r, {}, {}, &day);
    // The day clause stands in both halves of the union, so its four values are bound twice, then
    // the ids: three accounts make 4 + 4 + 3 = 11 values.
    QVariantList values = day + day;
    for (qint32 id : tradeAccounts) values << id;
    // The day's headers and lines of the trade accounts, summed by account
    // and side in one pass.
    QSqlQuery q;
    // "union all" keeps equal postings apart: two debits of 500 on one account give 1000, where a
    // plain union would merge them into 500.
    const db::Result read = db::select(
        cnYear,
        QStringLiteral(
            "Select ActId, sum(case when Effect = '1' then Amt else 0 end), "
            "sum(case when Effect = '2' then Amt else 0 end) from (Select File1.ActId as ActId, "
            "trim(File1.ActEffect) as Effect, File1.DocAmt as Amt from File1 where %1 union all "
            "Select File2.ActId, trim(File2.ActEffect), File2.Amt from File2 inner join File1 on "
            "File2.File1Id = File1.File1Id where %1) where ActId in (%2) group by ActId")
            .arg(where, Placeholders(tradeAccounts.size())),
        values, &q);
    if (!read) return read;
    // The grouped select promises no order, so the sums are held by account and read back in the
    // order of tradeAccounts.
    QHash<qint32, QPair<double, double>> sums;
    while (q.next())
        sums.insert(q.value(0).toInt(), {core::NumVal(q.value(1)), core::NumVal(q.value(2))});
    for (qint32 id : tradeAccounts) {
        const auto sum = sums.value(id);
        // An account without postings yields 0 and 0 and gets no row. Debit and credit are not
        // netted: 300 and 1000 stay side by side in one row.
        if (sum.first > 0 || sum.second > 0) {
            DayBookRow row;
            row.stage = 1;
            row.actId = id;
            row.dbtAmt = sum.first;
            row.cdtAmt = sum.second;
            *rows << row;
        }
    }
    return {};
}

db::Result DayBookHeaders(const QString& cnYear, const DayBookRequest& r,
                          const QList<qint32>& tradeAccounts, QVector<DayBookRow>* rows) {
    QVariantList values;
    // The exclusion looks at the header's own account only. A sale to a customer is still listed
    // here when its line on a trade account went into stage 1.
    const QString where = DayClause(r, tradeAccounts, QStringLiteral("File1.ActId"), &values);
    return ReadPostingRows(cnYear,
                           QStringLiteral("Select File1.DocPref, File1.DocNo, File1.DocId, "
                                          "File1.ActId, File1.ActEffect, File1.DocAmt from File1 "
                                          "where %1 order by File1.File1Id")
                               .arg(where),
                           values, 2, rows);
}

db::Result DayBookLines(const QString& cnYear, const DayBookRequest& r,
                        const QList<qint32>& tradeAccounts, QVector<DayBookRow>* rows) {
    QVariantList values;
    // Here the line's account decides, so a document can appear with some of its lines while the
    // others are in the totals.
    const QString where = DayClause(r, tradeAccounts, QStringLiteral("File2.ActId"), &values);
    return ReadPostingRows(cnYear,
                           QStringLiteral("Select File1.DocPref, File1.DocNo, File1.DocId, "
                                          "File2.ActId, File2.ActEffect, File2.Amt from File2 "
                                          "inner join File1 on File2.File1Id = File1.File1Id "
                                          "where %1 order by File1.File1Id, File2.File2Id")
                               .arg(where),
                           values, 3, rows);
}

db::Result ReadDayBook(const QString& cnYear, const QString& cnMst, const DayBookRequest& r,
                       QVector<DayBookRow>* rows) {
    rows->clear();
    db::Result result;
    // The two calls differ only in "OP" and "CL". Each is checked at once, so a failed balance
    // ends the read before any posting is collected.
    const double opBal = core::GetActBal(kCashAccount, r.date, QStringLiteral("OP"), cnYear, cnMst,
                                         r.newId, r.oldId, r.sttsId, &result);
    if (!result) return result;
    const double clBal = core::GetActBal(kCashAccount, r.date, QStringLiteral("CL"), cnYear, cnMst,
                                         r.newId, r.oldId, r.sttsId, &result);
    if (!result) return result;
    QList<qint32> trade;
    if (db::Result read = ReadTradeAccounts(cnMst, r.newId, &trade); !read) return read;
    if (db::Result read = DayBookTotals(cnYear, r, trade, rows); !read) return read;
    if (db::Result read = DayBookHeaders(cnYear, r, trade, rows); !read) return read;
    if (db::Result read = DayBookLines(cnYear, r, trade, rows); !read) return read;
    // Done last, when all stages have added their rows. A day without postings has no rows and so
    // carries no balances.
    for (DayBookRow& row : *rows) {
        row.opBal = opBal;
        row.clBal = clBal;
    }
    return {};
}

db::Result WriteDayBook(const QString& cnWork, qint32 runId, const QVector<DayBookRow>& rows,
                        const DayBookProgress& progress) {
    db::RowStatement insert(cnWork,
                            QStringLiteral("Insert into DayBook (DBId, DocNo, DocType, ActId, "
                                           "DbtAmt, CdtAmt, OpBal, ClBal) values (?, ?, ?, ?, ?, "
                                           "?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    // One pass per stage keeps the rows in stage order and lets the progress restart with each
    // stage.
    for (int stage = 1; stage <= 3; ++stage) {
        const auto ofStage = [stage](const DayBookRow& row) {
            // A stage outside 1 to 3 is drawn to the nearest one, 0 to 1 and 5 to 3, so no row is
            // left unwritten.
            return std::clamp(row.stage, 1, 3) == stage;
        };
        // Adds the stage number to the plain count of done and total; the caller may pass no
        // progress at all.
        const core::RowProgress stageProgress = [&progress, stage](int done, int total) {
            if (progress) progress(stage, done, total);
        };
        // The total is this stage's rows, not the whole vector, so it matches the number of steps
        // made below.
        core::ProgressSteps steps(
            stageProgress, static_cast<int>(std::count_if(rows.begin(), rows.end(), ofStage)));
        for (const DayBookRow& row : rows) {
            if (!ofStage(row)) continue;
            const db::Result written = insert.run({runId, row.docNo, row.docType, row.actId,
                                                   row.dbtAmt, row.cdtAmt, row.opBal, row.clBal});
            // Stops at the first failed insert; the rows written before it are not taken back
            // here.
            if (!written) return written;
            steps.Step();
        }
    }
    return {};
}

}  // namespace accounts::registers
