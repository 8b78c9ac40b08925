/*
 * Checks the stock ledger of products: opening, movements and running balance. ComputeStkLdg is
 * tested on rows in memory, reduced to Shown for comparison, and its opening and closing figures
 * are held against core::GetPrdStk, which works them out separately. RunStkLdg stores the same
 * rows in the work table under a run id, and the last tests check that runs stay apart, replace
 * the one they name and survive a failed build.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <vector>

#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "reports/stock/stock_ledger.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// A row reduced to what the tests compare; Null quantities read -1.
struct Shown {
    QString date, docNo, type, party;
    double rct, isu, cl, rate;
    qint32 trnId, docId;
    bool operator==(const Shown&) const = default;
};
// gtest prints a mismatch through this operator, as receipt/issue/balance@rate followed by the two
// ids.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.date.toStdString() << "|" << s.docNo.toStdString() << "|"
               << s.type.toStdString() << "|" << s.party.toStdString() << "|" << s.rct << "/"
               << s.isu << "/" << s.cl << "@" << s.rate << " " << s.trnId << "," << s.docId;
}

double Qty(const QVariant& v) {
    // Null becomes -1 and not 0, so that a row without a direction cannot pass for one that moved
    // nothing.
    return v.isNull() ? -1 : v.toDouble();
}

class StockLedger : public ::testing::Test {
  protected:
    StockLedger() { shop.NameDocuments(); }

    qint32 sf1Of(int docId) {
        // The ids come from the inserts of the fixture, so expected rows look them up by kind of
        // document instead of fixing a number.
        return core::NumVal(
            core::GetScalar(db::cnYear, "Select SF1Id from SF1 where DocId = ?", {docId}));
    }

    std::vector<StkLdgRow> Rows(QDate from, QDate to, std::vector<qint32> ids) {
        std::vector<StkLdgRow> rows;
        EXPECT_TRUE(ComputeStkLdg({from, to, std::move(ids)}, &rows));
        return rows;
    }
    static std::vector<Shown> ShownOf(const std::vector<StkLdgRow>& rows) {
        std::vector<Shown> shown;
        for (const StkLdgRow& r : rows)
            shown.push_back({r.docDate.toString("dd-MM-yyyy"), r.docNo, r.docType, r.partyName,
                             Qty(r.rctQty), Qty(r.isuQty), Qty(r.clStk), r.rate, r.trnId, r.docId});
        return shown;
    }

    testing_support::StockShop shop;
    const QDate apr1{2024, 4, 1}, may1{2024, 5, 1}, jun30{2024, 6, 30};
};

TEST_F(StockLedger, ProductLinesWithRunningBalance) {
    const std::vector<StkLdgRow> rows = Rows(apr1, jun30, {shop.cotton});
    // The balance runs 10, then 10 + 20 = 30, 30 - 12 = 18 and 18 + 1 = 19. The opening row
    // belongs to no document and carries -1 as its id.
    const std::vector<Shown> expected{
        {"01-04-2024", "", "OPST", "Opening Stock", 0, 0, 10, 200, -1, 85},
        {"10-04-2024", "PB 1", "PURC", "KAVERI MILLS", 20, 0, 30, 210, sf1Of(134), 134},
        {"05-05-2024", "CB 1", "SALE", "Cash", 0, 12, 18, 350, sf1Of(135), 135},
        {"20-05-2024", "SR 1", "SLRT", "Cash", 1, 0, 19, 350, sf1Of(142), 142},
    };
    EXPECT_EQ(ShownOf(rows), expected);
    for (const StkLdgRow& r : rows) {
        // The opening quantity is repeated on each row of the product, not just on the opening
        // row.
        EXPECT_EQ(r.opQty, 10);
        EXPECT_EQ(r.prdName, "COTTON SHIRT");
        EXPECT_EQ(r.prdSubGrp, "SHIRTS");
        EXPECT_EQ(r.prdMnGrp, "GARMENTS");
        EXPECT_EQ(r.unit, "PCS");
    }
}

TEST_F(StockLedger, OpeningAndLastBalanceAgreeWithTheStockEngine) {
    const qint16 n = core::ctx().intNewId, old = core::ctx().intOldId;
    struct Case {
        QDate from, to;
    };
    // The periods cover all the movements, start after the purchase, end between the sale and the
    // return, and start after everything, so that each movement falls on both sides of a limit.
    for (const Case& c : {Case{apr1, jun30}, Case{may1, jun30}, Case{apr1, QDate(2024, 5, 10)},
                          Case{QDate(2024, 6, 1), QDate(2024, 7, 31)}}) {
        for (qint32 prdId : {shop.cotton, shop.linen, shop.trouser, shop.shoe}) {
            const std::vector<StkLdgRow> rows = Rows(c.from, c.to, {prdId});
            const double op = core::GetPrdStk(c.from, c.to, prdId, db::cnYear, "OP", n, old);
            const double cl = core::GetPrdStk(c.from, c.to, prdId, db::cnYear, "Cl", n, old);
            SCOPED_TRACE(c.from.toString().toStdString() + " " + std::to_string(prdId));
            // No rows is a valid answer, but only where the engine has both opening and closing at
            // zero.
            if (rows.empty()) {
                EXPECT_EQ(op, 0);
                EXPECT_EQ(cl, 0);
                continue;
            }
            EXPECT_EQ(rows.front().opQty, op);
            // An opening row exists exactly when the opening is not zero; otherwise the first
            // movement leads.
            EXPECT_EQ(rows.front().docType == "OPST", op != 0);
            EXPECT_EQ(rows.back().clStk.toDouble(), cl);
        }
    }
}

TEST_F(StockLedger, OpeningFromAnotherStartAdjustmentsAndAbsentProducts) {
    std::vector<Shown> cotton = ShownOf(Rows(may1, jun30, {shop.cotton}));
    ASSERT_EQ(cotton.size(), 3u);
    // Starting in May, the April purchase becomes part of the opening: 10 + 20 = 30, dated on the
    // first day of the period.
    EXPECT_EQ(cotton[0], (Shown{"01-05-2024", "", "OPST", "Opening Stock", 0, 0, 30, 200, -1, 85}));

    const std::vector<Shown> shoe = ShownOf(Rows(apr1, jun30, {shop.shoe}));
    // The shoe has no opening, so its adjustment of 3 is the only row and takes its party text
    // from the kind of entry.
    ASSERT_EQ(shoe.size(), 1u);
    EXPECT_EQ(shoe[0].party, "Excess of Stock");
    EXPECT_EQ(shoe[0].type, "EXSTK");
    EXPECT_EQ(shoe[0].cl, 3);

    const std::vector<Shown> linen = ShownOf(Rows(may1, jun30, {shop.linen}));
    ASSERT_EQ(linen.size(), 1u);
    EXPECT_EQ(linen[0].type, "OPST");
    EXPECT_EQ(linen[0].cl, 8);

    // Before its purchase linen has neither opening nor movement. Like an unknown product id it
    // gives no rows, and the call still succeeds.
    EXPECT_TRUE(Rows(apr1, QDate(2024, 4, 5), {shop.linen}).empty());
    EXPECT_TRUE(Rows(apr1, jun30, {999999}).empty());
}

TEST_F(StockLedger, ProductPickedTwiceIsBuiltTwiceFromItsOpening) {
    const std::vector<Shown> rows = ShownOf(Rows(apr1, jun30, {shop.cotton, shop.cotton}));
    // Four rows for each pick make eight. Row 4 opens at 10 again rather than carrying on from the
    // 19 of the first pick.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4].type, "OPST");
    EXPECT_EQ(rows[4].cl, 10);
    EXPECT_EQ(rows[7].cl, 19);
}

TEST_F(StockLedger, CarriedStockAndLinesOfNoDirection) {
    shop.f.addMovement(147, "2024-04-01", shop.cotton, 4);
    // A kind without a stock direction (a quotation has none).
    EXPECT_TRUE(
        db::exec(db::cnDef, "Insert into DocIdDef values (250, 'No stock', 'NONE', '', 2)"));
    shop.f.addMovement(250, "2024-04-12", shop.cotton, 7);
    const std::vector<StkLdgRow> rows = Rows(apr1, jun30, {shop.cotton});
    ASSERT_EQ(rows.size(), 5u);
    // The movement of kind 147 gets no row of its own: the fifth row is the one of kind 250.
    for (const StkLdgRow& r : rows) EXPECT_NE(r.docId, 147);
    EXPECT_EQ(rows[2].docId, 250);
    EXPECT_TRUE(rows[2].rctQty.isNull() && rows[2].isuQty.isNull() && rows[2].clStk.isNull());
    // The sale carries on from the balance before the row without direction, so the 7 on that row
    // moves nothing.
    EXPECT_EQ(rows[3].clStk.toDouble(), rows[1].clStk.toDouble() - 12);
}

// The rows of a run as the work table holds them, in TempId order.
std::vector<QString> StoredRun(qint32 runId) {
    QSqlQuery q;
    EXPECT_TRUE(db::select(db::cnWork,
                           "Select DocType, ClStk, TempId from StkLdgr where SLId = ? order by "
                           "TempId",
                           {runId}, &q));
    std::vector<QString> rows;
    while (q.next()) rows.push_back(q.value(0).toString() + " " + q.value(1).toString());
    return rows;
}

TEST_F(StockLedger, RunsStandApartAndReplaceOnlyTheirOwn) {
    const StkLdgOptions o{apr1, jun30, {shop.cotton}};
    // The second argument names the run to be replaced; 0 replaces none.
    const qint32 first = RunStkLdg(o, 0);
    const qint32 other = RunStkLdg({apr1, jun30, {shop.shoe}}, 0);
    ASSERT_GT(first, 0);
    ASSERT_GT(other, first);
    const std::vector<QString> cotton{"OPST 10", "PURC 30", "SALE 18", "SLRT 19"};
    EXPECT_EQ(StoredRun(first), cotton);
    const qint32 again = RunStkLdg(o, first);
    // A replacement gets a new, higher id instead of reusing the old one, so a caller must keep
    // the id returned. The shoe's run is untouched by both the replacement and the delete.
    EXPECT_GT(again, other);
    EXPECT_TRUE(StoredRun(first).empty());
    EXPECT_EQ(StoredRun(again), cotton);
    EXPECT_TRUE(DeleteStkLdgRun(again));
    EXPECT_TRUE(StoredRun(again).empty());
    EXPECT_EQ(StoredRun(other), std::vector<QString>{"EXSTK 3"});
}

TEST_F(StockLedger, FailedBuildKeepsNothing) {
    const qint32 kept = RunStkLdg({apr1, jun30, {shop.cotton}}, 0);
    // With the table of document kinds out of reach the build must fail. It returns 0, and the run
    // it was meant to replace keeps its four rows.
    ASSERT_TRUE(db::exec(db::cnDef, "Alter table DocIdDef rename to DocIdDefGone"));
    db::Result result;
    EXPECT_EQ(RunStkLdg({apr1, jun30, {shop.cotton}}, kept, &result), 0);
    EXPECT_FALSE(result);
    EXPECT_EQ(StoredRun(kept).size(), 4u);
    ASSERT_TRUE(db::exec(db::cnDef, "Alter table DocIdDefGone rename to DocIdDef"));
}

}  // namespace
