/*
 * Checks the first-in-first-out stock ledger, in which each row carries the quantities still held
 * at each purchase rate. The layer functions are tested alone on a queue, then through seeded
 * documents with ComputeFifoLdg, and last through runs stored in the work tables. A stored run is
 * spread over StkLdgr and TempStkRate, tied by run id and TempId, so the run tests check that both
 * are written, replaced and deleted together.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <sstream>
#include <vector>

#include "reports/stock/fifo_ledger.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// Prints a layer as quantity@rate, such as 20@210, the form in which StoredLayers builds its
// lines.
std::ostream& operator<<(std::ostream& out, const RateLayer& l) {
    return out << l.balQty << "@" << l.rate;
}

TEST(RateLayers, ReceiptsAndIssuesFirstInFirstOut) {
    struct Step {
        bool receipt;
        double qty, rate;
        LayerQueue after;
    };
    // Opening 10 at 5, then the lines of the worked example and the edges.
    const std::vector<Step> steps{
        {true, 5, 6, {{10, 5}, {5, 6}}}, {false, 12, 8, {{3, 6}}}, {false, 5, 9, {{-2, 9}}},
        {true, 4, 6, {{-2, 9}, {4, 6}}}, {false, 1, 8, {{1, 6}}},  {true, 2, 7, {{1, 6}, {2, 7}}},
        {true, 3, 6, {{4, 6}, {2, 7}}},   // joins its rate's layer in its place
        {false, 4, 8, {{0, 6}, {2, 7}}},  // emptied exactly: kept at 0 in its own row
        {false, 0, 8, {{2, 7}}},          // nothing issued
        {true, 1, 9, {{2, 7}, {1, 9}}},
    };
    LayerQueue queue{{10, 5}};
    // The steps share one queue, so each starts from the result of the one before. Issuing 12 from
    // 10@5 and 5@6 takes the 10 and then 2 of the 5, leaving 3@6. Issuing 5 from that falls short
    // by 2, held as -2 at the issue's own rate of 9. After 4 come in at 6, issuing 1 leaves -2 + 4
    // - 1 = 1@6.
    for (const Step& s : steps) {
        // Carrying comes before each movement, as between two ledger rows. A layer emptied to 0 is
        // still seen in its own row but is gone from the next, even when that one issues nothing.
        queue = CarriedLayers(queue);
        if (s.receipt)
            ReceiveIntoLayers(&queue, s.qty, s.rate);
        else
            IssueFromLayers(&queue, s.qty, s.rate);
        EXPECT_EQ(queue, s.after) << (s.receipt ? "receipt " : "issue ") << s.qty;
    }
    LayerQueue negative{{-2, 9}};
    ReceiveIntoLayers(&negative, 5, 9);  // a receipt at the negative layer's rate
    // The shortage and the receipt share a rate, so they merge: -2 + 5 = 3, with no second layer.
    EXPECT_EQ(negative, (LayerQueue{{3, 9}}));
    LayerQueue empty;
    IssueFromLayers(&empty, 4, 350);
    EXPECT_EQ(empty, (LayerQueue{{-4, 350}}));
}

class FifoLedger : public ::testing::Test {
  protected:
    FifoLedger() { shop.NameDocuments(); }

    std::vector<FifoLdgRow> Rows(QDate from, QDate to, qint32 prdId) {
        std::vector<FifoLdgRow> rows;
        EXPECT_TRUE(ComputeFifoLdg({from, to, prdId}, &rows));
        return rows;
    }
    // A stock line at a rate.
    void Line(int docId, const char* date, qint32 prdId, double qty, double rate) {
        // addMovement takes no rate, so the rate is set afterwards on the SF2 rows that carry the
        // returned SF1 id.
        const qint32 sf1 = shop.f.addMovement(docId, date, prdId, qty);
        EXPECT_TRUE(db::exec(db::cnYear, "Update SF2 set Rate = ? where SF1Id = ?", {rate, sf1}));
    }

    testing_support::StockShop shop;
    const QDate apr1{2024, 4, 1}, jun30{2024, 6, 30};
};

TEST_F(FifoLedger, WorkedExampleThroughTheDocuments) {
    const qint32 prd = shop.product("RATE TEST", "RT01", shop.shirts);
    shop.f.addOpeningStock(prd, 10, 5);
    Line(134, "2024-04-02", prd, 5, 6);
    Line(135, "2024-04-03", prd, 12, 8);
    Line(135, "2024-04-04", prd, 5, 9);
    Line(134, "2024-04-05", prd, 4, 6);
    Line(135, "2024-04-06", prd, 1, 8);
    const std::vector<FifoLdgRow> rows = Rows(apr1, jun30, prd);
    // Document 134 brings stock in and 135 takes it out: 10, +5, -12, -5, +4, -1. The first entry
    // is the opening row, so five lines give six rows.
    const std::vector<double> closing{10, 15, 3, -2, 2, 1};
    const std::vector<LayerQueue> layers{{{10, 5}}, {{10, 5}, {5, 6}}, {{3, 6}},
                                         {{-2, 9}}, {{-2, 9}, {4, 6}}, {{1, 6}}};
    ASSERT_EQ(rows.size(), closing.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].row.clStk.toDouble(), closing[i]) << i;
        EXPECT_EQ(rows[i].layers, layers[i]) << i;
    }
}

TEST_F(FifoLedger, CottonShirtOfTheShop) {
    const std::vector<FifoLdgRow> rows = Rows(apr1, jun30, shop.cotton);
    // The sale of 12 uses up the 10@200 and 2 of the 20@210, leaving 18@210. The returned shirt
    // comes back as a layer of its own at 350.
    const std::vector<LayerQueue> layers{
        {{10, 200}}, {{10, 200}, {20, 210}}, {{18, 210}}, {{18, 210}, {1, 350}}};
    ASSERT_EQ(rows.size(), layers.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].layers, layers[i]) << i;
    EXPECT_EQ(rows[0].row.partyName, "Opening Stock");
    // From a later start the whole opening is one layer at the opening rate.
    const std::vector<FifoLdgRow> may = Rows(QDate(2024, 5, 1), jun30, shop.cotton);
    ASSERT_FALSE(may.empty());
    EXPECT_EQ(may[0].layers, (LayerQueue{{30, 200}}));
    // No opening: a first issue overdraws at its own rate.
    const std::vector<FifoLdgRow> shoe = Rows(apr1, jun30, shop.shoe);
    ASSERT_EQ(shoe.size(), 1u);
    EXPECT_EQ(shoe[0].row.partyName, "Excess of Stock");
}

// Each stored ledger row with its own layers, "TYPE qty@rate ...".
std::vector<std::string> StoredLayers(qint32 runId) {
    QSqlQuery rows;
    EXPECT_TRUE(db::select(db::cnWork,
                           "Select TempId, DocType from StkLdgr where SLId = ? order by TempId",
                           {runId}, &rows));
    // Layers come as pairs of TempId and layer and are matched to their row by that id. A row
    // without layers shows its type alone, as "EXSTK" does below.
    std::vector<std::pair<qint32, RateLayer>> layers;
    EXPECT_TRUE(ReadRunLayers(runId, &layers));
    std::vector<std::string> shown;
    while (rows.next()) {
        std::ostringstream line;
        line << rows.value(1).toString().toStdString();
        for (const auto& [tempId, layer] : layers)
            if (tempId == rows.value(0).toInt()) line << " " << layer;
        shown.push_back(line.str());
    }
    return shown;
}

TEST_F(FifoLedger, RunWritesEachRowsLayersAndCloseDeletesBoth) {
    // A plain ledger run of another product shares StkLdgr, to show at the end that deleting one
    // run leaves the others alone.
    const qint32 other = RunStkLdg({apr1, jun30, {shop.shoe}}, 0);
    const qint32 first = RunFifoLdg({apr1, jun30, shop.cotton}, 0);
    ASSERT_GT(first, other);
    const std::vector<std::string> cotton{"OPST 10@200", "PURC 10@200 20@210", "SALE 18@210",
                                          "SLRT 18@210 1@350"};
    EXPECT_EQ(StoredLayers(first), cotton);
    // The new run takes the old one's place, its layers not doubled.
    const qint32 again = RunFifoLdg({apr1, jun30, shop.cotton}, first);
    EXPECT_EQ(StoredLayers(again), cotton);
    EXPECT_TRUE(DeleteFifoLdgRun(again));
    EXPECT_TRUE(StoredLayers(again).empty());
    // StoredLayers starts from the ledger rows and would not show layers left without a row, so
    // the layers are read directly as well.
    std::vector<std::pair<qint32, RateLayer>> left;
    EXPECT_TRUE(ReadRunLayers(again, &left));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(StoredLayers(other), std::vector<std::string>{"EXSTK"});
}

TEST_F(FifoLedger, FailedBuildKeepsTheOldRun) {
    const qint32 kept = RunFifoLdg({apr1, jun30, shop.cotton}, 0);
    // With TempStkRate renamed the layers cannot be written, while StkLdgr is still there. The run
    // must then return 0, report a failed result and leave the run it was to replace untouched.
    ASSERT_TRUE(db::exec(db::cnWork, "Alter table TempStkRate rename to TempStkRateGone"));
    db::Result result;
    EXPECT_EQ(RunFifoLdg({apr1, jun30, shop.cotton}, kept, &result), 0);
    EXPECT_FALSE(result);
    // The name has to be restored before StoredLayers reads the kept run, since it needs the layer
    // table.
    ASSERT_TRUE(db::exec(db::cnWork, "Alter table TempStkRateGone rename to TempStkRate"));
    EXPECT_EQ(StoredLayers(kept).size(), 4u);
    EXPECT_EQ(StoredLayers(kept)[1], "PURC 10@200 20@210");
}

}  // namespace
