/*
 * Checks the stock report that lists each product's movement day by day. The fixture holds a
 * seeded shop and a pinned current date. Shown turns the computed rows into short strings, and
 * TableRows does the same for the rows a run leaves in the StkMntDtPrd work table, so a test
 * compares whole lists, order included. The last test looks only at the description of the printed
 * report and needs no run first.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <vector>

#include "core/clock.h"
#include "platform/vb_format.h"
#include "reports/stock/date_wise_movement.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

class DatedMovement : public ::testing::Test {
  protected:
    // The shop member is built before this body runs, so its seeding happens ahead of the pinned
    // date. The destructor passes a null date so that the pinned day does not carry over into
    // other tests.
    DatedMovement() { core::SetTodayForTests(QDate(2024, 6, 30)); }
    ~DatedMovement() override { core::SetTodayForTests(QDate()); }

    // Each row as "name day opening received issued closing".
    std::vector<QString> Shown(const QDate& start, const QDate& end,
                               const std::vector<DatedProduct>& products) {
        std::vector<DatedMovementRow> rows;
        EXPECT_TRUE(ComputeDatedMovement(start, end, products, &rows));
        std::vector<QString> shown;
        // Name and day go into one arg call, which fills %1 and %2 together, so a percent sign in
        // a name is not taken for a place marker. The numbers then fill %3 to %6 in turn.
        for (const DatedMovementRow& r : rows)
            shown.push_back(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                .arg(r.prdName, r.day.toString(QStringLiteral("dd-MM")))
                                .arg(r.opening)
                                .arg(r.received)
                                .arg(r.issued)
                                .arg(r.closing));
        return shown;
    }
    std::vector<QString> TableRows() {
        QSqlQuery q;
        // Ordering by rowid gives the order of insertion, so the comparison also covers the order
        // in which the run wrote its rows.
        EXPECT_TRUE(db::select(db::cnWork,
                               "Select StdId, PrdName, DocDate, OpQty, RctQty, IsuQty, ClStk from "
                               "StkMntDtPrd order by rowid",
                               {}, &q));
        std::vector<QString> rows;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < 7; ++c) cells << q.value(c).toString();
            rows.push_back(cells.join(u'|'));
        }
        return rows;
    }

    testing_support::StockShop shop;
    DatedProduct cotton{shop.cotton, "COTTON SHIRT"}, linen{shop.linen, "LINEN SHIRT"},
        trouser{shop.trouser, "FORMAL TROUSER"}, shoe{shop.shoe, "SPORTS SHOE"};
    const QDate may1{2024, 5, 1}, jun30{2024, 6, 30};
};

TEST_F(DatedMovement, DaysWithMovementAndTheOpeningOfProductsThatDidNotMove) {
    using V = std::vector<QString>;
    // Closing is opening plus received less issued, and opens the next row: 30 + 0 - 12 = 18, then
    // 18 + 1 - 0 = 19. Linen did not move, so its one row is dated at the start.
    EXPECT_EQ(Shown(may1, jun30, {cotton, linen}),
              (V{"COTTON SHIRT 05-05 30 0 12 18", "COTTON SHIRT 20-05 18 1 0 19",
                 "LINEN SHIRT 01-05 8 0 0 8"}));
    // No stock and no movement: no row; the list's order is kept.
    EXPECT_EQ(Shown(QDate(2024, 4, 1), QDate(2024, 4, 30), {shoe, trouser, cotton}),
              (V{"FORMAL TROUSER 01-04 5 0 0 5", "COTTON SHIRT 10-04 10 20 0 30"}));
    // One day; a product that moved only on other days shows its opening.
    EXPECT_EQ(Shown(QDate(2024, 6, 15), QDate(2024, 6, 15), {shoe, cotton}),
              (V{"SPORTS SHOE 15-06 0 3 0 3", "COTTON SHIRT 15-06 19 0 0 19"}));
    // No products, or an end before the start, is not a failure: Shown still expects success, just
    // with no rows.
    EXPECT_TRUE(Shown(may1, jun30, {}).empty());
    EXPECT_TRUE(Shown(jun30, may1, {cotton}).empty());
}

TEST_F(DatedMovement, RunReplacesTheTableUnderRunIdZero) {
    ASSERT_TRUE(RunDatedMovement(may1, jun30, {cotton, linen, trouser}));
    // Three rows must remain, two for cotton and one for linen. Rows left from the first run would
    // raise the count.
    ASSERT_TRUE(RunDatedMovement(may1, jun30, {cotton, linen}));
    const QString may5 = platform::vb::StoredDate(QDate(2024, 5, 5));
    const std::vector<QString> rows = TableRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "0|COTTON SHIRT|" + may5 + "|30|0|12|18");
    ASSERT_TRUE(ClearDatedMovement());
    EXPECT_TRUE(TableRows().empty());
}

TEST_F(DatedMovement, ReportRun) {
    const platform::reports::ReportRun run =
        DatedMovementReportRun(may1, jun30, platform::reports::Destination::File);
    EXPECT_TRUE(run.templatePath.endsWith("rptStkMntDtPrd.rpt"));
    EXPECT_EQ(run.formulas.value(0),
              "DateValues = 'From date : 01/05/2024    To Date : 30/06/2024'");
    EXPECT_EQ(run.dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_TRUE(run.printFileName.endsWith("StkLdgr.txt"));
    EXPECT_EQ(run.printFileType, platform::reports::kFileTypeText);
}

}  // namespace
