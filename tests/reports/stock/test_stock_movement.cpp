/*
 * Checks the stock movement computation against fixed figures and against the core engines, which
 * work out the same numbers one product at a time. ComputeStkMnt fills rows in memory from a set
 * of options, while RunStkMnt stores them in the StkMnt work table under a run id. The tests cover
 * rate bases, periods, filters, progress steps and the rule that replacing or deleting a run
 * touches no other run. Most work on the small shop of the fixture; the last one builds a whole
 * year of trade and compares every product in it.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <map>
#include <set>
#include <vector>

#include "core/document_rates.h"
#include "core/movement_quantities.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "reports/stock/stock_movement.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// A row reduced to what the tests compare.
struct Figures {
    // The order is opening, received, issued, closing and rate. The braced lists in the tests fill
    // the fields by position, so reordering them would silently change what is compared.
    double op, rct, isu, cl, rate;
    // The doubles are compared exactly, without a tolerance, so the run and the engines have to
    // arrive at the very same value.
    bool operator==(const Figures&) const = default;
};
// googletest uses this operator to print a failed comparison, for example 30/1/12/19@210.
std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << f.op << "/" << f.rct << "/" << f.isu << "/" << f.cl << "@" << f.rate;
}

// The same figures, asked of the engines product by product.
Figures ByEngines(const StkMntOptions& o, qint32 prdId) {
    const QString y = db::cnYear;
    const qint16 n = core::ctx().intNewId, old = core::ctx().intOldId;
    // The opening and closing stock are asked without a list of document types, while received and
    // issued count only the types named in the options. Closing therefore need not equal opening
    // plus received minus issued.
    Figures e{core::GetPrdStk(o.startDate, o.endDate, prdId, y, "OP", n, old),
              core::GetPrdTypeQty(o.startDate, o.endDate, prdId, y, "Rec", n, old, o.recTypes),
              core::GetPrdTypeQty(o.startDate, o.endDate, prdId, y, "Iss", n, old, o.issTypes),
              core::GetPrdStk(o.startDate, o.endDate, prdId, y, "Cl", n, old), 0};
    const double opening = core::NumVal(core::GetScalar(
        y,
        "Select Rate from OpStk where DocId In (84, 85, 98, 99) And NewId = ? And OldId = ? "
        "And PrdId = ?",
        {n, old, prdId}));
    // The purchase and MRP bases fall back to the opening-stock rate when no rate is found, while
    // the sales bases stay at 0. The formal trouser shows it: no purchase rate, so its opening
    // rate of 400 is used.
    auto orOpening = [opening](double r) { return r == 0 ? opening : r; };
    switch (o.basis) {
        case RateBasis::LastPurchase:
            e.rate =
                orOpening(core::GetLastRate(y, o.endDate, prdId, kPurchaseKinds, "Tns", "Pur"));
            break;
        case RateBasis::LastSales:
            e.rate = core::GetLastRate(y, o.endDate, prdId, kSalesKinds, "Tns", "Sal");
            break;
        case RateBasis::MasterPurchase:
            e.rate = orOpening(core::GetLastRate(db::cnMst, o.endDate, prdId, "", "Mst", "Pur"));
            break;
        case RateBasis::MasterSales:
            e.rate = core::GetLastRate(db::cnMst, o.endDate, prdId, "", "Mst", "Sal");
            break;
        case RateBasis::LastRevisedPurchase:
            // This basis asks GetLandRate instead of GetLastRate, and with the wider list of
            // purchase kinds that includes the carried ones.
            e.rate =
                orOpening(core::GetLandRate(y, o.endDate, prdId, kPurchaseKindsWithCarried, 0));
            break;
        case RateBasis::Mrp:
            e.rate =
                orOpening(core::GetLastRate(y, o.endDate, prdId, kPurchaseKinds, "Tns", "MRP"));
            break;
    }
    return e;
}

class StockMovement : public ::testing::Test {
  protected:
    StkMntOptions Options() const { return shop.QuarterOptions(); }

    // Rows are keyed by product name, so they come out in alphabetical order and two products of
    // one name would fall into a single entry. Names must stay unique in the shop for the
    // comparisons to mean anything.
    std::map<QString, Figures> Run(const StkMntOptions& o) {
        std::vector<StkMntRow> rows;
        EXPECT_TRUE(ComputeStkMnt(o, &rows));
        std::map<QString, Figures> byName;
        for (const StkMntRow& r : rows)
            byName[r.prdName] = {r.opQty, r.rctQty, r.isuQty, r.clStk, r.rate};
        return byName;
    }

    testing_support::StockShop shop;
};

TEST_F(StockMovement, TheQuarterOfTheShopMovesThreeProducts) {
    const auto rows = Run(Options());
    // The cotton shirt closes at 30 + 1 - 12 = 19. The linen shirt has stock but no movement in
    // the period, so the options leave it out. The shoe has neither a purchase rate nor an opening
    // rate and stays at 0.
    const std::map<QString, Figures> expected = {
        {"COTTON SHIRT", {30, 1, 12, 19, 210}},
        {"FORMAL TROUSER", {5, 0, 2, 3, 400}},  // the opening-stock rate
        {"SPORTS SHOE", {0, 3, 0, 3, 0}},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(StockMovement, EveryBasisAndPeriodAgreesWithTheEngines) {
    // The added master rate and the sale with an MRP give the master and MRP bases figures to
    // find, so that those bases are not compared on zeros alone.
    shop.f.addRate(shop.cotton, "2024-04-01", 0, {{"PurRate", 190}, {"SalRate", 380}});
    shop.f.addSale(170, "2024-06-01", shop.shoe, 2, 900, {{"MRPRate", 1200}, {"Disc1Rate", 10}});
    // The numbers 0 to 5 are cast to RateBasis, giving 6 bases by 3 periods by 4 products, or 72
    // comparisons. A new basis needs a wider loop here and in the year test, and a case in
    // ByEngines.
    for (int basis = 0; basis <= 5; ++basis) {
        for (const auto& [from, to] : {std::pair{QDate(2024, 4, 1), QDate(2024, 4, 30)},
                                       std::pair{QDate(2024, 5, 1), QDate(2024, 6, 30)},
                                       std::pair{QDate(2024, 4, 1), QDate(2025, 3, 31)}}) {
            StkMntOptions o = Options();
            o.basis = static_cast<RateBasis>(basis);
            // With All, products that did not move in a period keep their row, so the count is 4
            // for each period and rows.at finds every name.
            o.movement = MovementFilter::All;
            o.startDate = from;
            o.endDate = to;
            const auto rows = Run(o);
            ASSERT_EQ(rows.size(), 4u);
            for (const auto& [name, id] :
                 {std::pair{"COTTON SHIRT", shop.cotton}, std::pair{"LINEN SHIRT", shop.linen},
                  std::pair{"FORMAL TROUSER", shop.trouser}, std::pair{"SPORTS SHOE", shop.shoe}}) {
                SCOPED_TRACE(testing::Message() << "basis " << basis << " " << name << " "
                                                << from.toString().toStdString());
                EXPECT_EQ(rows.at(name), ByEngines(o, id));
            }
        }
    }
}

TEST_F(StockMovement, FiltersKeepTheProductsTheyName) {
    struct Case {
        ClosingFilter closing;
        double qty;
        MovementFilter movement;
        std::vector<QString> kept;
    };
    // The closing stocks are cotton 19, linen 8, trouser 3 and shoe 3. Equal to 3 keeps the last
    // two, no moved product closes at zero, and the linen shirt is the one with stock that did not
    // move. The kept names are listed alphabetically because Run returns a map.
    const Case cases[] = {
        {ClosingFilter::All,
         0,
         MovementFilter::All,
         {"COTTON SHIRT", "FORMAL TROUSER", "LINEN SHIRT", "SPORTS SHOE"}},
        {ClosingFilter::Quantity, 3, MovementFilter::Moved, {"FORMAL TROUSER", "SPORTS SHOE"}},
        {ClosingFilter::Zero, 0, MovementFilter::Moved, {}},
        {ClosingFilter::NonZero, 0, MovementFilter::NonMoving, {"LINEN SHIRT"}},
    };
    for (const Case& c : cases) {
        StkMntOptions o = Options();
        o.closing = c.closing;
        o.comparison = QtyComparison::EqualTo;
        o.filterQty = c.qty;
        o.movement = c.movement;
        std::vector<QString> kept;
        for (const auto& [name, figures] : Run(o)) kept.push_back(name);
        EXPECT_EQ(kept, c.kept);
    }
    StkMntOptions all = Options();
    all.movement = MovementFilter::All;
    EXPECT_EQ(Run(all).at("LINEN SHIRT"), (Figures{8, 0, 0, 8, 300}));
}

TEST_F(StockMovement, SalesQuantityCountsSalesWhateverTheIssueList) {
    StkMntOptions o = Options();
    o.salesQuantity = true;
    // The issue list names no sales, yet the sales quantities below must still be 12 and 2: they
    // are counted apart from the issued quantity.
    o.issTypes = "'SHST'";
    o.movement = MovementFilter::All;
    std::vector<StkMntRow> rows;
    ASSERT_TRUE(ComputeStkMnt(o, &rows));
    std::map<QString, std::pair<double, double>> sales;
    for (const StkMntRow& r : rows) sales[r.prdName] = {r.salQty, r.salRate};
    EXPECT_EQ(sales["COTTON SHIRT"], std::make_pair(12.0, 350.0));
    EXPECT_EQ(sales["FORMAL TROUSER"], std::make_pair(2.0, 650.0));
    EXPECT_EQ(sales["LINEN SHIRT"], std::make_pair(0.0, 0.0));
    EXPECT_EQ(sales["SPORTS SHOE"], std::make_pair(0.0, 0.0));
}

// The year's movements are the longest read of a run: the pass tells each
// product with stock rows once, in key order, with its figures already read,
// so that the run's bar moves while the pass goes.
TEST_F(StockMovement, TheMovementPassTellsEachProductAsItReadsIt) {
    const StkMntOptions o = Options();
    QHash<qint32, core::PeriodMovement> movements;
    std::vector<qint32> told;
    std::vector<double> closingWhenTold;
    ASSERT_TRUE(core::ReadPeriodMovement(
        db::cnYear, o.startDate, o.endDate, {}, core::ProductSet(), &movements, [&](qint32 prdId) {
            told.push_back(prdId);
            // The lambda looks the product up while the pass is still going. If a product were
            // told before its figures were stored, value() would give a default entry and the
            // closing would not match.
            closingWhenTold.push_back(movements.value(prdId).closing);
        }));
    const std::vector<qint32> keyOrder{shop.cotton, shop.linen, shop.trouser, shop.shoe};
    EXPECT_EQ(told, keyOrder);
    EXPECT_EQ(closingWhenTold, (std::vector<double>{19, 8, 3, 3}));
}

// A run with rates and sales counts its two rate reads, then each product of
// the run, with stock rows or not, one step each.
TEST_F(StockMovement, TheProgressCountsTheRateReadsAndEachProduct) {
    // Eight more shirts bring the shop to 12 products. With the 2 rate reads that makes 14 steps,
    // and the call with 0 at the start makes 15 calls, numbered 0 to 14.
    shop.AddShirts(8);
    StkMntOptions o = Options();
    o.salesQuantity = true;
    std::vector<int> done;
    std::set<int> totals;
    o.progress = [&](int d, int total) {
        done.push_back(d);
        totals.insert(total);
    };
    std::vector<StkMntRow> rows;
    ASSERT_TRUE(ComputeStkMnt(o, &rows));
    std::vector<int> expected(2 + 12 + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = int(i);
    EXPECT_EQ(done, expected);
    // A set keeps each distinct total once, so a single entry shows that the total did not change
    // during the run.
    EXPECT_EQ(totals, (std::set<int>{14}));
}

TEST_F(StockMovement, OnlySalesIssuedAndNothingReceived) {
    StkMntOptions o = Options();
    // An empty list of receipt types means that nothing counts as received, not that everything
    // does. The shoe only had a receipt, so it no longer counts as moved and drops out.
    o.recTypes.clear();
    o.issTypes = "'SALE'";
    const auto rows = Run(o);
    EXPECT_EQ(rows.count("SPORTS SHOE"), 0u);
    // Closing stays at 19 although 30 - 12 is 18: the one returned shirt is no longer shown as
    // received, but it is still in the stock.
    EXPECT_EQ(rows.at("COTTON SHIRT"), (Figures{30, 0, 12, 19, 210}));
}

TEST_F(StockMovement, ASourceKeepsItsProductsAndTheSimpleKindItsLocation) {
    // The field comes first because its new id is needed by the detail row that gives the cotton
    // shirt the value A1. The simple kind of run reads that value as the location.
    const qint32 field = shop.row("PrdFld", "PrdFldId", {{"NewId", shop.f.newId}});
    shop.row("PrdDetFld", "PrdDetFldId",
             {{"PrdId", shop.cotton}, {"PrdFldId", field}, {"PrdFldVal", "A1"}});
    StkMntOptions o = Options();
    o.sourceActId = shop.kaveri;
    o.movement = MovementFilter::All;
    o.simple = true;
    std::vector<StkMntRow> rows;
    ASSERT_TRUE(ComputeStkMnt(o, &rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].prdName, "COTTON SHIRT");
    EXPECT_EQ(rows[0].location, "A1");
    EXPECT_EQ(rows[0].unit, "PCS");
    EXPECT_EQ(rows[0].prdSubGrp, "SHIRTS");
    EXPECT_EQ(rows[0].prdMnGrp, "GARMENTS");
    EXPECT_EQ(rows[1].prdName, "LINEN SHIRT");
}

TEST_F(StockMovement, ARunReplacesTheWindowsLastRunOnly) {
    auto count = [](qint32 runId) {
        return core::NumVal(
            core::GetScalar(db::cnWork, "Select Count(*) from StkMnt where StkId = ?", {runId}));
    };
    const qint32 first = RunStkMnt(Options(), 0);
    // Passing 0 as the old run means there is nothing to replace, so the first run has to stay.
    const qint32 other = RunStkMnt(Options(), 0);  // another window's run
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(count(first), 3);
    const qint32 next = RunStkMnt(Options(), first);
    EXPECT_EQ(next, 3);
    EXPECT_EQ(count(first), 0);
    EXPECT_EQ(count(other), 3);
    // Without sub groups no product is chosen. The id is the same 3 as before, so the count of 0
    // also proves that the three rows of the replaced run are gone.
    StkMntOptions none = Options();
    none.subGroupIds.clear();
    const qint32 empty = RunStkMnt(none, next);
    EXPECT_EQ(empty, 3);  // the largest id again, with no row
    EXPECT_EQ(count(empty), 0);
    EXPECT_TRUE(DeleteStkMntRun(other));
    EXPECT_EQ(count(other), 0);
}

TEST_F(StockMovement, TwoProgramsOnOneFolderKeepTheirRunsApart) {
    // The other program: a connection of its own on the same work file,
    // writing its run as every report does.
    const QString other = QStringLiteral("otherProgram");
    // A second connection on the same file acts as another program: each side sees what the other
    // has written, but shares no state in memory.
    ASSERT_TRUE(db::open(other, platform::files::inProgramFolder("DataWork.mdb")));
    auto count = [](const QString& cn, qint32 runId) {
        return core::NumVal(
            core::GetScalar(cn, "Select Count(*) from StkMnt where StkId = ?", {runId}));
    };
    auto otherRun = [&](qint32 oldRunId) {
        // ReplaceRun passes the new run id to the lambda, which must write its rows under it. One
        // row is enough to tell this run from the three rows of the other side.
        return core::ReplaceRun(other, core::kStkMntTable, oldRunId, [&](qint32 runId) {
            return db::exec(other, "Insert into StkMnt (StkId, PrdId, PrdName) values (?, ?, ?)",
                            {runId, shop.shoe, "OTHER"});
        });
    };
    const qint32 mine = RunStkMnt(Options(), 0);
    const qint32 theirs = otherRun(0);
    ASSERT_GT(mine, 0);
    ASSERT_GT(theirs, 0);
    EXPECT_NE(mine, theirs);
    const qint32 mineAgain = RunStkMnt(Options(), mine);
    const qint32 theirsAgain = otherRun(theirs);
    // Four distinct ids mean that neither side was given an id the other had used, even after the
    // older runs were deleted.
    EXPECT_EQ(std::set<qint32>({mine, theirs, mineAgain, theirsAgain}).size(), 4u);
    // Each run is counted through the opposite connection, which shows that the rows have reached
    // the shared file and are not just visible to their writer.
    EXPECT_EQ(count(other, mineAgain), 3);
    EXPECT_EQ(count(db::cnWork, theirsAgain), 1);
    EXPECT_EQ(count(db::cnWork, mine) + count(db::cnWork, theirs), 0);

    // The other program's window closes: this one's run stays whole.
    EXPECT_TRUE(core::DeleteRun(other, core::kStkMntTable, theirsAgain));
    EXPECT_EQ(count(db::cnWork, mineAgain), 3);
    EXPECT_EQ(count(db::cnWork, theirsAgain), 0);
    const qint32 theirsLast = otherRun(0);
    EXPECT_TRUE(DeleteStkMntRun(mineAgain));
    EXPECT_EQ(count(other, theirsLast), 1);
    EXPECT_EQ(count(other, mineAgain), 0);
    db::close(other);
}

// The small year of trade: every product of every sub group, by every rate
// basis, over periods that cut through its documents.
TEST(StockMovementOnAYear, EveryProductAgreesWithTheEngines) {
    // This test has no fixture, so it sets up the folder, the year and the work connections
    // itself. The folder is declared first and so is destroyed after everything else here.
    testing_support::ProgramFolder folder;
    const testing_support::BuiltYear year =
        testing_support::YearFixture::build(testing_support::YearSizes::small());
    ASSERT_TRUE(year.ok) << year.error.toStdString();
    ASSERT_TRUE(testing_support::YearFixture::select(year));
    ASSERT_TRUE(db::open(db::cnDef, platform::files::inProgramFolder("VXDATSet1.mdb")));
    ASSERT_TRUE(db::open(db::cnWork, platform::files::inProgramFolder("DataWork.mdb")));
    StkMntOptions o;
    for (qint32 id = year.firstSubGroupId; id <= year.lastSubGroupId; ++id)
        o.subGroupIds.push_back(id);
    o.movement = MovementFilter::All;
    o.withRate = true;
    o.recTypes = kDefaultRecTypes;
    o.issTypes = kDefaultIssTypes;
    o.salesQuantity = true;
    // The second period ends on this day and the third starts on the next, so a document on either
    // side of the cut is counted in one of them only. With a year starting on 1 April the cut is 1
    // September.
    const QDate middle = year.yearStart.addMonths(5);
    bool moved = false;
    for (int basis = 0; basis <= 5; ++basis) {
        for (const auto& [from, to] : {std::pair{year.yearStart, year.yearEnd},
                                       std::pair{year.yearStart.addMonths(2), middle},
                                       std::pair{middle.addDays(1), year.yearEnd}}) {
            o.basis = static_cast<RateBasis>(basis);
            o.startDate = from;
            o.endDate = to;
            std::vector<StkMntRow> rows;
            ASSERT_TRUE(ComputeStkMnt(o, &rows));
            // The expected count comes from the first and last product id, so the builder has to
            // number the products without gaps.
            ASSERT_EQ(rows.size(), static_cast<size_t>(year.lastPrdId - year.firstPrdId + 1));
            for (const StkMntRow& r : rows) {
                SCOPED_TRACE(testing::Message() << "basis " << basis << " product " << r.prdId
                                                << " " << from.toString().toStdString());
                EXPECT_EQ((Figures{r.opQty, r.rctQty, r.isuQty, r.clStk, r.rate}),
                          ByEngines(o, r.prdId));
                EXPECT_EQ(r.salQty, core::GetPrdTypeQty(from, to, r.prdId, db::cnYear, "Iss",
                                                        year.newId, year.oldId, "'SALE'"));
                EXPECT_EQ(r.salRate,
                          core::GetLastRate(db::cnYear, to, r.prdId, kSalesKinds, "Tns", "Sal"));
                // Rows of zeros on both sides would agree as well. This asks for at least one row
                // with receipts, issues and a sales rate, so that the agreement rests on real
                // movements.
                moved = moved || (r.rctQty != 0 && r.isuQty != 0 && r.salRate != 0);
            }
        }
    }
    EXPECT_TRUE(moved);  // the year's documents reach the run
}

}  // namespace
