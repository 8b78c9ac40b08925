/*
 * Checks the screen that runs through the year's purchases and writes two kinds of row from them:
 * a party's rate, which follows the purchases forward in date, and a product's source, which stays
 * with the first purchase from a supplier. A test enters documents through the fixture, clicks the
 * update button and reads both tables back. Rows left by one run are the starting point of the
 * next, so a second run need not give the first one's result.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>

#include "core/context.h"
#include "masters/products/stock_info/frmUDRateSource.h"
#include "platform/db.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/rate_fixture.h"

namespace {

namespace db = platform::db;
using stock_info::frmUDRateSource;
using testing_support::BoxRecorder;
using testing_support::RateFixture;

// The party of a purchase unless a test names another; it comes back as the 40 in the expected
// source rows.
constexpr qint32 kSupplier = 40;

struct PartyRow {
    QString rateDate;
    double purRate, salRate, markRate;
};

class RateSourceUpdate : public ::testing::Test {
  protected:
    void SetUp() override { product = fx.addProduct("Rice"); }

    // Document type 134 is what the update takes for a purchase. Type 135, entered through the
    // same fixture call, is a sale and must leave no trace.
    void buy(const QString& date, double rate, qint32 supplier = kSupplier, int docId = 134) {
        fx.addSale(docId, date, product, 1, rate, {}, {{"Act1Id", supplier}});
    }
    void runUpdate() {
        frmUDRateSource screen;
        screen.CmdUpdate->click();
        EXPECT_TRUE(screen.PrgBar->isHidden());
    }
    // Dates are kept as year-month-day text, so ordering by RateDate is also ordering by time.
    QList<PartyRow> partyRows(qint32 supplier = kSupplier) {
        QList<PartyRow> rows;
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnMst,
                               "Select RateDate, PurRate, SalRate, MarkRate from PrtyWRate where "
                               "RateType = '2' and PrdId = ? and ActId = ? order by RateDate",
                               {product, supplier}, &q));
        while (q.next())
            rows.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(),
                         q.value(3).toDouble()});
        return rows;
    }
    // Each source becomes one text, in the order the rows were added. Joining a NULL with || gives
    // NULL in SQL, so an expected "2024-04-05|40|" also shows that SupplCode is stored as empty
    // text.
    QStringList sources() {
        QStringList rows;
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnMst,
                               "Select PrdSourceDt || '|' || ActId || '|' || SupplCode from "
                               "PrdSource where PrdId = ? order by PrdSourceId",
                               {product}, &q));
        while (q.next()) rows << q.value(0).toString();
        return rows;
    }

    RateFixture fx;
    qint32 product = 0;
};

TEST_F(RateSourceUpdate, ThreePurchasesLeaveOneRowOfTheLastAndASourceOfTheFirst) {
    buy("2025-01-02", 12.50);  // entered first, dated last
    buy("2024-04-05", 10.00);
    buy("2024-06-09", 11.00);
    // Its rate of 30 and its date between the purchases would show up in the rows if sales were
    // counted.
    fx.addSale(135, "2024-07-01", product, 1, 30.0, {}, {{"Act1Id", kSupplier}});  // a sale
    runUpdate();
    const auto rows = partyRows();
    // In date order, 5 April adds the row at 10.00, 9 June moves it on at 11.00 and 2 January
    // moves it again at 12.50, so one row is left.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].rateDate, "2025-01-02");
    EXPECT_EQ(rows[0].purRate, 12.50);
    EXPECT_EQ(sources(), QStringList{"2024-04-05|40|"});

    // Again: the row now lies after 5 April, so one is added there and moved
    // to 9 June; on 2 January the first run's row is rewritten unchanged.
    runUpdate();
    const auto again = partyRows();
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0].rateDate, "2024-06-09");
    EXPECT_EQ(again[0].purRate, 11.00);
    EXPECT_EQ(again[1].rateDate, "2025-01-02");
    EXPECT_EQ(sources().size(), 1);
}

TEST_F(RateSourceUpdate, AnEarlierPartyRowMovesAndKeepsItsOtherRatesALaterOneStays) {
    fx.addRate(product, "2024-03-20", kSupplier, {{"SalRate", 20.0}, {"MarkRate", 5.0}});
    fx.addRate(product, "2025-03-01", 41, {{"PurRate", 99.0}});  // after the purchase
    // Supplier 40 already has a source for this product, so its purchase of 5 April must neither
    // add a second one nor change the date or code of this one.
    RateFixture::insertRow(db::cnMst, "PrdSource", "PrdSourceId",
                           {{"PrdId", product},
                            {"PrdSourceDt", "2023-01-01"},
                            {"ActId", kSupplier},
                            {"SupplCode", "S-77"}});
    buy("2024-04-05", 10.00);
    buy("2024-06-09", 11.00, 41);
    buy("2024-08-01", 9.00, 0);  // no party: supplier 0 like any other
    runUpdate();
    // The row of 20 March lies before the purchase, so it is moved to 5 April and given the
    // purchase rate, while the sale and mark rates stay at 20 and 5.
    const auto moved = partyRows();
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].rateDate, "2024-04-05");
    EXPECT_EQ(moved[0].purRate, 10.00);
    EXPECT_EQ(moved[0].salRate, 20.0);
    EXPECT_EQ(moved[0].markRate, 5.0);
    // Supplier 41's only row is dated after the purchase of 9 June. It keeps its 99.00, and a new
    // row is added before it.
    const auto later = partyRows(41);
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(later[0].rateDate, "2024-06-09");
    EXPECT_EQ(later[0].purRate, 11.00);
    EXPECT_EQ(later[1].rateDate, "2025-03-01");
    EXPECT_EQ(later[1].purRate, 99.0);
    EXPECT_EQ(partyRows(0).size(), 1);
    EXPECT_EQ(sources(), (QStringList{"2023-01-01|40|S-77", "2024-06-09|41|", "2024-08-01|0|"}));
}

TEST_F(RateSourceUpdate, AFailureUndoesTheWholeRunAndSaysSo) {
    const qint32 second = fx.addProduct("Wheat");
    buy("2024-04-05", 10.00);
    fx.addSale(134, "2024-05-05", second, 1, 20.0, {}, {{"Act1Id", kSupplier}});
    // SQLite takes no bound values inside a trigger, so the product's id is written into the
    // statement's text.
    ASSERT_TRUE(
        db::exec(db::cnMst, "Create Trigger NoWheat Before Insert On PrdSource When NEW.PrdId = " +
                                QString::number(second) +
                                " Begin Select Raise(Abort, 'disk is full'); End"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    runUpdate();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Updating) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
    EXPECT_TRUE(boxes.last().prompt.contains("No rate or source has been changed."));
    // Rice has the earlier purchase and no trigger against it, so these empty tables show that its
    // rows go too when Wheat's source fails.
    EXPECT_TRUE(partyRows().isEmpty());
    EXPECT_TRUE(sources().isEmpty());
}

TEST_F(RateSourceUpdate, AYearWithoutPurchasesWritesNothingAndSaysNothing) {
    fx.addSale(135, "2024-07-01", product, 1, 30.0);
    BoxRecorder noBoxes;
    runUpdate();
    EXPECT_TRUE(noBoxes.boxes().isEmpty());
    EXPECT_TRUE(partyRows().isEmpty());
    EXPECT_TRUE(sources().isEmpty());
}

// The bar moves one step per purchase line of the year and is hidden after.
TEST_F(RateSourceUpdate, TheBarStepsThroughEveryPurchaseLine) {
    // Nine purchases from April to December and three from January to March make the twelve steps.
    // The month is padded to two digits, 4 becoming "04", to keep the dates well formed.
    for (int month = 4; month <= 12; ++month)
        buy(QString("2024-%1-05").arg(month, 2, 10, QChar('0')), 10.0 + month);
    for (int month = 1; month <= 3; ++month)
        buy(QString("2025-%1-05").arg(month, 2, 10, QChar('0')), 20.0 + month);
    // The screen is made here and not through runUpdate, because the bar has to be watched from
    // before the click and read after it.
    frmUDRateSource screen;
    testing_support::BarSteps steps(screen.PrgBar);
    screen.CmdUpdate->click();
    EXPECT_EQ(screen.PrgBar->maximum(), 12);
    EXPECT_EQ(screen.PrgBar->value(), 12);
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_TRUE(screen.PrgBar->isHidden());
}

}  // namespace
