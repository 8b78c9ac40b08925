/*
 * Recomputes loyalty points for a range of cash bills and stores them per line and per bill.
 * ReCalculatePoints opens a transaction on each of the two written connections, reads the bills,
 * and passes them one by one to Recalculate. That function adds the bill's own points to those of
 * its lines, then saves or removes the bill's SchmPnt row. Errors travel up as results, and
 * ReCalculatePoints alone reports them, so a failing run shows one message.
 */
#include "schemes/points_recalc.h"

#include <QSqlQuery>
#include <QVariantList>
#include <vector>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "schemes/scheme_lookups.h"

namespace schemes {

namespace db = platform::db;

namespace {

// The date is held twice: parsed to find the schemes of that day, and as stored text to be copied
// unchanged into BillDate. The contact id stays a variant and is bound back just as it was read.
struct Bill {
    qint32 spId = 0;
    QDate date;
    QString docDate;  // as stored
    QString billNo;
    QVariant cntId;
};

struct Line {
    qint32 spDetId = 0;
    qint32 prdId = 0;
    double qty = 0;
    double amount = 0;
};

// Two decimals as FmtAmt writes them (half away from zero).
double TwoDecimals(double value) {
    return core::FmtAmt(value).toDouble();
}

// The upper bound is the day after the last day, exclusive, so a bill stored with a time on the
// last day still counts.
db::Result ReadBills(const QDate& firstDay, const QDate& lastDay, std::vector<Bill>* bills) {
    const core::WorkingContext& c = core::ctx();
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select SPId, DocDate, DocPref, DocNo, CNTId from SP where NewId = ? And "
                       "OldId = ? And DocId = 135 And DocDate >= ? And DocDate < ? Order by "
                       "SPId"),
        {c.intNewId, c.intOldId, platform::vb::StoredDate(firstDay), core::StoredDayAfter(lastDay)},
        &q);
    if (!read) return read;
    while (q.next()) {
        Bill b;
        b.spId = q.value(0).toInt();
        b.docDate = q.value(1).toString();
        b.date = platform::vb::ParseStoredDate(b.docDate).date();
        // Only the prefix is trimmed: "A " and "12" give "A12".
        b.billNo = core::TextVal(q.value(2)).trimmed() + core::TextVal(q.value(3));
        b.cntId = q.value(4);
        bills->push_back(b);
    }
    return {};
}

db::Result ReadLines(qint32 spId, std::vector<Line>* lines) {
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select SPDetId, PrdId, Qty, Rate, Disc1Val from SPDet where SPId = ? "
                       "Order by SPDetId"),
        {spId}, &q);
    if (!read) return read;
    while (q.next()) {
        Line l;
        l.spDetId = q.value(0).toInt();
        l.prdId = q.value(1).toInt();
        l.qty = core::NumVal(q.value(2));
        // The discount comes off before rounding: rate 12.35 x 3 less 1.05 gives 36.00, the amount
        // the line's points are based on.
        l.amount = TwoDecimals(core::NumVal(q.value(3)) * l.qty - core::NumVal(q.value(4)));
        lines->push_back(l);
    }
    return {};
}

// The bill's SchmPnt row, updated, or made with the next key.
db::Result SavePoints(const Bill& b, double billAmt, double points) {
    // The bill is found by company, year and SPId together. An existing row keeps its key, while
    // its other columns are overwritten and the redeemed points return to 0.
    const core::WorkingContext& c = core::ctx();
    QVariantList row;
    QSqlQuery q;
    db::Result r = db::select(
        db::cnCnt,
        QStringLiteral("Select SchmPntId from SchmPnt where NewId = ? And OldId = ? And SpId = ? "
                       "Order by SchmPntId"),
        {c.intNewId, c.intOldId, b.spId}, &q);
    if (!r) return r;
    if (q.next()) {
        const QVariant id = q.value(0);
        // The id is copied out first; then the select is closed before the update runs on the same
        // connection.
        q.finish();
        return db::exec(
            db::cnCnt,
            QStringLiteral("Update SchmPnt set CNTId = ?, SchmMstId = 0, NewId = ?, "
                           "OldId = ?, BillNo = ?, BillDate = ?, BillAmt = ?, "
                           "PntsEarned = ?, PntsRedeem = 0, PntsExt1 = 0, PntsExt2 "
                           "= '0' where SchmPntId = ?"),
            {b.cntId, c.intNewId, c.intOldId, b.billNo, b.docDate, billAmt, points, id});
    }
    q.finish();
    r = db::select(db::cnCnt, QStringLiteral("Select Max(SchmPntId) from SchmPnt"), {}, &q);
    if (!r) return r;
    // One above the highest key, so 41 after 40. The read shares the caller's open transaction
    // with the insert, and bills handled earlier in the run are already counted.
    const qint64 next = (q.next() ? static_cast<qint64>(core::NumVal(q.value(0))) : 0) + 1;
    q.finish();
    return db::exec(
        db::cnCnt,
        QStringLiteral("Insert into SchmPnt (SchmPntId, CNTId, SchmMstId, NewId, "
                       "OldId, SPId, BillNo, BillDate, BillAmt, PntsEarned, "
                       "PntsRedeem, PntsExt1, PntsExt2) values (?, ?, 0, ?, ?, ?, ?, "
                       "?, ?, ?, 0, 0, '0')"),
        {next, b.cntId, c.intNewId, c.intOldId, b.spId, b.billNo, b.docDate, billAmt, points});
}

db::Result Recalculate(const Bill& b) {
    const core::WorkingContext& c = core::ctx();
    db::Result r;
    const double billAmt = GetBillPostedAmt(db::cnYear, b.spId, &r);
    if (!r) return r;
    // Starts the sum with the points for the bill's posted amount; the loop below adds each line's
    // points to it.
    float points = GetBillPoints(db::cnSet, b.date, billAmt, &r);
    if (!r) return r;

    std::vector<Line> lines;
    r = ReadLines(b.spId, &lines);
    if (!r) return r;
    for (const Line& l : lines) {
        const float linePoints =
            GetLinePoints(db::cnMst, db::cnSet, b.date, l.prdId, l.qty, l.amount, &r);
        if (!r) return r;
        points += linePoints;
        // Written even when the line earns 0, so that points from an earlier calculation do not
        // remain.
        r = db::exec(db::cnYear, QStringLiteral("Update SPDet set Disc2Rate = ? where SPDetId = ?"),
                     {static_cast<double>(linePoints), l.spDetId});
        if (!r) return r;
    }

    // The sum is kept in single precision, where 0.1 widens to 0.10000000149; rounding gives 0.10
    // again before it is stored or compared with 0.
    const double billPoints = TwoDecimals(static_cast<double>(points));
    if (billPoints != 0) return SavePoints(b, billAmt, billPoints);
    // A bill that now earns nothing must lose its earlier row, or the customer would keep those
    // points. With no such row the delete changes nothing.
    return db::exec(
        db::cnCnt, QStringLiteral("Delete from SchmPnt where NewId = ? And OldId = ? And SpId = ?"),
        {c.intNewId, c.intOldId, b.spId});
}

// Returns the result it was given, so a caller can report and leave in one statement.
db::Result Report(const db::Result& failed) {
    const db::DbError& e = failed.error();
    platform::ErrorBox(QStringLiteral("(ReCalculate Points): ") + e.description +
                           QStringLiteral(" ") + QString::number(e.number),
                       platform::vbExclamation, QStringLiteral("Informative message"));
    return failed;
}

}  // namespace

db::Result ReCalculatePoints(const QDate& firstDay, const QDate& lastDay,
                             const PointsProgress& progress) {
    // Both transactions are rolled back when the run is left uncommitted.
    db::Transaction year(db::cnYear);
    if (!year.begun()) return Report(year.begun());
    db::Transaction contacts(db::cnCnt);
    if (!contacts.begun()) return Report(contacts.begun());

    // The bills are read completely before the first one is changed, which also gives the progress
    // callback its total.
    std::vector<Bill> bills;
    db::Result r = ReadBills(firstDay, lastDay, &bills);
    if (!r) return Report(r);
    const int count = static_cast<int>(bills.size());
    for (int i = 0; i < count; ++i) {
        // An empty callback tests false and is skipped.
        if (progress) progress(i + 1, count);
        r = Recalculate(bills[static_cast<size_t>(i)]);
        // One failing bill undoes the whole range, including bills already recalculated in this
        // run.
        if (!r) {
            contacts.rollback();
            year.rollback();
            return Report(r);
        }
    }
    r = contacts.commit();
    // The line points are still uncommitted at this stage, so they can be undone along with the
    // refused contacts.
    if (!r) {
        year.rollback();
        return Report(r);
    }
    r = year.commit();
    if (!r) return Report(r);
    return {};
}

}  // namespace schemes
