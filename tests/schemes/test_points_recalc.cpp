// The points recalculation: every cash bill of the range gets its lines'
// points and its one points row under all points schemes active on its date;
// credit invoices and bills outside the range are left alone, a second run
// gives the same rows, and a failing statement leaves both databases as they
// were.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <cmath>

#include "core/formatting.h"
#include "scheme_fixture.h"
#include "schemes/points_recalc.h"
#include "support/box_recorder.h"

namespace {

using scheme_tests::SchemeSpec;
using scheme_tests::SchemeTest;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

// Runs ReCalculatePoints over a fixed range of bills and checks the two places it writes to:
// Disc2Rate of the SPDet lines in the year database, and the SchmPnt rows, one for each bill with
// points, reached through cnCnt. The schemes come from a third connection, cnSet, where the tests
// add or change them before a run. pointRows() and linePoints() take full snapshots, so that tests
// can compare the state before and after another run. Counts over the range go from from() up to,
// but not including, dayAfterTo().
const QDate kFrom(2024, 6, 1);
const QDate kTo(2024, 9, 30);

// Prepares bills with customers and gives the tests one standard scheme, the two snapshots and the
// limits of the range.
class RecalcTest : public SchemeTest {
  protected:
    void SetUp() override {
        SchemeTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the next line would work on a year that was not set up.
        if (HasFatalFailure()) return;
        ASSERT_GT(testing_support::GiveBillsCustomers(year, 4), 0);
    }

    // A points scheme of the whole year: one point per unit of every main
    // group's products and one point per 100 of the bill amount.
    qint32 pointsScheme() {
        // With schmAmt 100 a bill posted at 250 with 3 units earns 2.5 + 3 = 5.5 points. The
        // redeemAmt plays no part in the points that the tests expect.
        const qint32 s = addScheme({.type = 3, .schmAmt = 100, .redeemAmt = 0.25});
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(db::cnMst, "Select PrdGrpMnId from PrdGrpMn", {}, &q)));
        while (q.next()) addItem(s, "1", q.value(0).toInt(), 1, 0, 1);
        return s;
    }

    // Every SchmPnt row as text, in key order.
    QStringList pointRows() {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(
            db::cnCnt,
            "Select SchmPntId, CNTId, SchmMstId, NewId, OldId, SPId, BillNo, BillDate, BillAmt, "
            "PntsEarned, PntsRedeem, PntsExt1, PntsExt2 from SchmPnt Order by SchmPntId",
            {}, &q)));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            // The 13 cells match the columns named in the select; a column added there needs this
            // number raised, or it drops out of the comparison.
            for (int i = 0; i < 13; ++i) cells << q.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Every line's Disc2Rate, in key order.
    QList<double> linePoints() {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(
            db::select(db::cnYear, "Select Disc2Rate from SPDet Order by SPDetId", {}, &q)));
        QList<double> out;
        while (q.next()) out << q.value(0).toDouble();
        return out;
    }
    QString from() const { return platform::vb::StoredDate(kFrom); }
    // The day after kTo, for a strict less-than in the queries, so that bills of 30 September are
    // still inside the range.
    QString dayAfterTo() const { return platform::vb::StoredDate(kTo.addDays(1)); }
};

TEST_F(RecalcTest, CashBillsOfTheRangeGetLinePointsAndOneRowEach) {
    pointsScheme();
    QList<std::pair<int, int>> progress;
    // The callback must come once for each bill with a count starting at 1: for three bills (1,3),
    // (2,3), (3,3).
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo, [&](int value, int maximum) {
        progress.push_back({value, maximum});
    })));

    const int bills = static_cast<int>(number(
        db::cnYear, "Select count(*) from SP where DocId = 135 and DocDate >= ? and DocDate < ?",
        {from(), dayAfterTo()}));
    // Without a bill in the range the loops and counts below would pass without testing anything.
    ASSERT_GT(bills, 0);
    ASSERT_EQ(progress.size(), bills);
    for (int i = 0; i < bills; ++i) EXPECT_EQ(progress[i], std::make_pair(i + 1, bills));

    // Each line of a bill of the range earns its quantity.
    EXPECT_EQ(number(db::cnYear,
                     "Select count(*) from SPDet d, SP s where s.SPId = d.SPId and s.DocId = 135 "
                     "and s.DocDate >= ? and s.DocDate < ? and d.Disc2Rate <> d.Qty",
                     {from(), dayAfterTo()}),
              0);
    // Credit invoices and bills outside the range keep 0.
    EXPECT_EQ(number(db::cnYear,
                     "Select count(*) from SPDet d, SP s where s.SPId = d.SPId and d.Disc2Rate "
                     "<> 0 and (s.DocId <> 135 or s.DocDate < ? or s.DocDate >= ?)",
                     {from(), dayAfterTo()}),
              0);

    // One row per bill: its customer, number, date, posted amount and points.
    EXPECT_EQ(number(db::cnCnt, "Select count(*) from SchmPnt"), bills);
    QSqlQuery q;
    // The posted amount comes from File1. The join drops a bill that has no File1 row, which is
    // why the bills visited are counted and compared at the end.
    ASSERT_TRUE(Succeeded(db::select(
        db::cnYear,
        "Select s.SPId, s.CNTId, s.DocPref, s.DocNo, s.DocDate, f.DocAmt, (Select sum(Qty) from "
        "SPDet d where d.SPId = s.SPId) from SP s, File1 f where f.File1Id = s.File1Id and "
        "s.DocId = 135 and s.DocDate >= ? and s.DocDate < ? Order by s.SPId",
        {from(), dayAfterTo()}, &q)));
    int checked = 0;
    while (q.next()) {
        const qint32 spId = q.value(0).toInt();
        const double posted = q.value(5).toDouble();
        // The expected points: one per 100 posted plus the summed quantity. Both parts are cut to
        // single precision before the sum, and the result goes through the text of FmtAmt. The
        // comparison below still allows 0.0051, a little over half a hundredth.
        const double points =
            core::FmtAmt(static_cast<double>(static_cast<float>(posted / 100) +
                                             static_cast<float>(q.value(6).toDouble())))
                .toDouble();
        QSqlQuery row;
        // SchmPnt is reached through another connection than SP, so each bill's row is fetched
        // with its own query instead of a join.
        ASSERT_TRUE(Succeeded(db::select(
            db::cnCnt,
            "Select CNTId, SchmMstId, NewId, OldId, BillNo, BillDate, BillAmt, PntsEarned, "
            "PntsRedeem, PntsExt1, PntsExt2 from SchmPnt where SPId = ?",
            {spId}, &row)));
        ASSERT_TRUE(row.next()) << spId;
        EXPECT_EQ(row.value(0).toInt(), q.value(1).toInt());
        EXPECT_GT(row.value(0).toInt(), 0);
        // The row sums the points of all schemes, so it names none and carries 0.
        EXPECT_EQ(row.value(1).toInt(), 0);
        EXPECT_EQ(row.value(2).toInt(), year.newId);
        EXPECT_EQ(row.value(3).toInt(), year.oldId);
        // The bill number is the trimmed prefix followed directly by the plain number: a prefix
        // "CB " and the number 12 would give "CB12".
        EXPECT_EQ(row.value(4).toString(),
                  q.value(2).toString().trimmed() + QString::number(q.value(3).toInt()));
        EXPECT_EQ(row.value(5).toString(), q.value(4).toString());
        EXPECT_DOUBLE_EQ(row.value(6).toDouble(), posted);
        EXPECT_NEAR(row.value(7).toDouble(), points, 0.0051);
        EXPECT_EQ(row.value(8).toDouble(), 0);
        EXPECT_EQ(row.value(9).toDouble(), 0);
        EXPECT_EQ(row.value(10).toString(), "0");
        ++checked;
    }
    EXPECT_EQ(checked, bills);
}

TEST_F(RecalcTest, SecondRunGivesTheSameRows) {
    pointsScheme();
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    // The snapshot includes SchmPntId, so the second run must keep the keys as well as the
    // figures.
    const QStringList rows = pointRows();
    const QList<double> lines = linePoints();
    // Two empty lists would be equal too, so the first run must have written something.
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    EXPECT_EQ(pointRows(), rows);
    EXPECT_EQ(linePoints(), lines);
}

TEST_F(RecalcTest, BillWhosePointsFallToZeroLosesItsRow) {
    const qint32 s = pointsScheme();
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    ASSERT_GT(number(db::cnCnt, "Select count(*) from SchmPnt"), 0);
    // With this status the scheme no longer counts as active, so the second run finds no points to
    // give.
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnSet, "UPDATE SchmMst SET SchmStts = '2' WHERE SchmId = ?", {s})));
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    // A bill without points has its row deleted, not kept with 0, and its lines go back to 0 as
    // well.
    EXPECT_EQ(number(db::cnCnt, "Select count(*) from SchmPnt"), 0);
    EXPECT_EQ(number(db::cnYear, "Select count(*) from SPDet where Disc2Rate <> 0"), 0);
}

TEST_F(RecalcTest, BillWithoutPostingEarnsLinePointsOnly) {
    pointsScheme();
    const qint32 spId = static_cast<qint32>(number(
        db::cnYear, "Select min(SPId) from SP where DocId = 135 and DocDate >= ? and DocDate < ?",
        {from(), dayAfterTo()}));
    // Takes away the link from the bill to its posting while the bill and its lines remain.
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnYear, "DELETE FROM MdlsDefM WHERE MdlId = 2 And EngnId = 1 And MdlFrTrnId = ?",
        {spId})));
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    // Without a posting the bill amount is 0, so the part per 100 adds nothing and the points are
    // the summed quantity alone.
    EXPECT_EQ(number(db::cnCnt, "Select BillAmt from SchmPnt where SPId = ?", {spId}), 0);
    EXPECT_DOUBLE_EQ(number(db::cnCnt, "Select PntsEarned from SchmPnt where SPId = ?", {spId}),
                     number(db::cnYear, "Select sum(Qty) from SPDet where SPId = ?", {spId}));
}

TEST_F(RecalcTest, ExistingRowIsUpdatedAndKeepsItsKey) {
    pointsScheme();
    const qint32 spId = static_cast<qint32>(number(
        db::cnYear, "Select min(SPId) from SP where DocId = 135 and DocDate >= ? and DocDate < ?",
        {from(), dayAfterTo()}));
    // Plants a row for a bill of the range with figures no run would give: points 99, redeemed 7,
    // number X. The insert names no columns, so the values must follow the table's own order.
    ASSERT_TRUE(Succeeded(db::exec(db::cnCnt,
                                   "INSERT INTO SchmPnt VALUES (50, 0, 0, ?, ?, ?, 'X', "
                                   "'2024-01-01', 1, 99, 7, 0, '0')",
                                   {year.newId, year.oldId, spId})));
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    EXPECT_EQ(number(db::cnCnt, "Select count(*) from SchmPnt where SPId = ?", {spId}), 1);
    // Key 50 shows that the planted row was updated in place, not deleted and written anew.
    EXPECT_EQ(number(db::cnCnt, "Select SchmPntId from SchmPnt where SPId = ?", {spId}), 50);
    // The planted 7 is overwritten as well: a run sets the redeemed points to 0.
    EXPECT_EQ(number(db::cnCnt, "Select PntsRedeem from SchmPnt where SPId = ?", {spId}), 0);
    EXPECT_NE(number(db::cnCnt, "Select PntsEarned from SchmPnt where SPId = ?", {spId}), 99);
    // New rows are numbered on from the largest key.
    EXPECT_EQ(number(db::cnCnt, "Select min(SchmPntId) from SchmPnt where SchmPntId <> 50"), 51);
}

TEST_F(RecalcTest, RangeWithoutBillsChangesNothing) {
    pointsScheme();
    bool told = false;
    // The callback sets the flag, so the test also proves that no progress is reported when there
    // are no bills.
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(QDate(2030, 1, 1), QDate(2030, 1, 31),
                                                     [&](int, int) { told = true; })));
    EXPECT_FALSE(told);
    EXPECT_EQ(number(db::cnCnt, "Select count(*) from SchmPnt"), 0);
    EXPECT_EQ(number(db::cnYear, "Select count(*) from SPDet where Disc2Rate <> 0"), 0);
}

TEST_F(RecalcTest, FailingStatementLeavesBothDatabasesAsTheyWere) {
    const qint32 s = pointsScheme();
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    const QStringList rows = pointRows();
    const QList<double> lines = linePoints();
    // The scheme changes, and the run fails at the last bill of the range.
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnSet, "UPDATE SchmDisc SET DiscRate = 3 WHERE SchmId = ?", {s})));
    // The highest SPId is taken so that the run has already written other bills when it is
    // refused; only then is there something to roll back.
    const qint32 last = static_cast<qint32>(number(
        db::cnYear, "Select max(SPId) from SP where DocId = 135 and DocDate >= ? and DocDate < ?",
        {from(), dayAfterTo()}));
    // The trigger fires on UPDATE, which works because the first run has already given each bill
    // with points its row. SQLite allows no bound parameters inside a trigger, so the id is put
    // into the text.
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnCnt, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON SchmPnt WHEN NEW.SPId "
                                  "= %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                       .arg(last))));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(schemes::ReCalculatePoints(kFrom, kTo).ok());
    // The failure is told in one box only, and its text carries the database's own message.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(ReCalculate Points): "));
    EXPECT_TRUE(boxes.last().prompt.contains("refused"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    // The rows and the line points are reached through different connections, so both must be
    // rolled back; one alone would leave bills and lines that disagree.
    EXPECT_EQ(pointRows(), rows);
    EXPECT_EQ(linePoints(), lines);
    // Both connections are free again: another run goes through.
    ASSERT_TRUE(Succeeded(db::exec(db::cnCnt, "DROP TRIGGER refuse")));
    ASSERT_TRUE(Succeeded(schemes::ReCalculatePoints(kFrom, kTo)));
    // The rate of 3 now takes effect. This also shows that the changed scheme gives other figures,
    // so the equal snapshots above really came from the rollback.
    EXPECT_NE(linePoints(), lines);
}

}  // namespace
