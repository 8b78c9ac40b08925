/*
 * Tests the stock valuation and the fast, slow and non-moving item reports, first as computed rows
 * and then through the RptStkVal window. The Compute functions return rows in memory, while the
 * Run functions store them in TempTbl1 under a run id that the report's selection uses. Several
 * tests compare the rows with the core functions that work out stock, rates and value product by
 * product, so the two ways must stay in step.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "core/clock.h"
#include "core/movement_quantities.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "core/stock_valuation.h"
#include "platform/reports/report_engine.h"
#include "platform/ui/tags.h"
#include "reports/stock/ui/RptStkVal.h"
#include "reports/stock/valuation_runs.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

// A run's rows as "NAME qty@rate moved".
std::vector<std::string> Shown(const std::vector<TempTbl1Row>& rows) {
    std::vector<std::string> shown;
    for (const TempTbl1Row& r : rows) {
        // The rows carry just the product id, so the name is read from the master file to make a
        // failed comparison readable.
        const QString name =
            core::GetScalar(db::cnMst, "Select PrdName from PrdMst where PrdId = ?", {r.prdId})
                .toString();
        shown.push_back(QStringLiteral("%1 %2@%3 %4")
                            .arg(name)
                            .arg(r.balQty)
                            .arg(r.rate)
                            .arg(r.totQty)
                            .toStdString());
    }
    return shown;
}

class ValuationRuns : public ::testing::Test {
  protected:
    // The watcher captures this, so the destructor has to remove it before runs is destroyed.
    ValuationRuns() {
        shop.NameDocuments();
        core::SetTodayForTests(jun30);
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r.run); });
    }
    ~ValuationRuns() override {
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }
    // Group 0 takes in all products. The rows come back without being stored in TempTbl1.
    std::vector<TempTbl1Row> Valued(RateBasis basis, QDate date, qint32 group = 0) {
        std::vector<TempTbl1Row> rows;
        EXPECT_TRUE(ComputeStkVal({date, group, basis}, &rows));
        return rows;
    }
    // The period is fixed at 1 May to 30 June 2024, so the quantities moved in different tests can
    // be compared.
    std::vector<TempTbl1Row> Moving(MovingKind kind, RateBasis basis = RateBasis::LastPurchase) {
        std::vector<TempTbl1Row> rows;
        EXPECT_TRUE(ComputeMovItems({kind, may1, jun30, 0, basis}, &rows));
        return rows;
    }

    testing_support::StockShop shop;
    const QDate may1{2024, 5, 1}, jun30{2024, 6, 30};
    std::vector<platform::reports::ReportRun> runs;
};

TEST_F(ValuationRuns, ValuationByPurchaseAndSalesRates) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Shown(Valued(RateBasis::LastPurchase, jun30)),
              (V{"COTTON SHIRT 19@210 0", "FORMAL TROUSER 3@400 0", "LINEN SHIRT 8@300 0",
                 "SPORTS SHOE 3@0 0"}));
    // The quantities are the same as above and only the rates change. The linen shirt has a
    // purchase rate but no sales rate, so it is valued at 0.
    EXPECT_EQ(Shown(Valued(RateBasis::LastSales, jun30)),
              (V{"COTTON SHIRT 19@350 0", "FORMAL TROUSER 3@650 0", "LINEN SHIRT 8@0 0",
                 "SPORTS SHOE 3@0 0"}));
    EXPECT_EQ(Shown(Valued(RateBasis::LastPurchase, jun30, shop.trousers)),
              V{"FORMAL TROUSER 3@400 0"});
}

TEST_F(ValuationRuns, ValuationAgreesWithTheEnginesProductByProduct) {
    // A product whose only purchase-type line is stock carried forward.
    const qint32 carried = shop.product("CARRIED CAP", "CC01", shop.shirts);
    shop.f.addSale(147, "2024-04-01", carried, 4, 55);
    shop.f.addMovement(147, "2024-04-01", carried, 4);
    const QDate may10(2024, 5, 10);
    const QString withCarried = QString::fromLatin1(kPurchaseKindsWithCarried);
    for (const TempTbl1Row& r : Valued(RateBasis::LastPurchase, may10)) {
        SCOPED_TRACE(r.prdId);
        // The closing stock is asked for with the same day as start and end.
        EXPECT_EQ(r.balQty, core::GetPrdStk(may10, may10, r.prdId, db::cnYear, "Cl",
                                            core::ctx().intNewId, core::ctx().intOldId));
        double rate = core::GetLastRate(db::cnYear, may10, r.prdId, withCarried, "Tns", "Pur");
        // The rate is looked up in steps, and a later one counts only while the rate is still 0:
        // the last purchase-type line, then the first matching opening stock row, then a line of
        // kind 147 alone.
        if (rate == 0)
            rate = core::NumVal(core::GetScalar(
                db::cnYear,
                "Select Rate from OpStk where DocId in (84, 85, 98, 99) and NewId = ? and OldId "
                "= ? and PrdId = ? order by OpStkId",
                {core::ctx().intNewId, core::ctx().intOldId, r.prdId}));
        if (rate == 0) rate = core::GetLastRate(db::cnYear, may10, r.prdId, "147", "Tns", "Pur");
        EXPECT_EQ(r.rate, rate);
    }
}

TEST_F(ValuationRuns, EveryBasisValuesAsTheFinalAccountsStockValueOfItsMethod) {
    // Carried from the last year at 55 with an opening row of 50 besides:
    // the carried line is the latest purchase-type line. A purchase line
    // holds its sale rate in ExRate and the landed rate its screen stored.
    const qint32 carried = shop.product("CARRIED CAP", "CC01", shop.shirts);
    // The opening row at 50 competes with the carried line at 55, so the test can tell which of
    // them gives the rate.
    shop.f.addOpeningStock(carried, 1, 50);
    shop.f.addSale(147, "2024-04-01", carried, 4, 55);
    shop.f.addMovement(147, "2024-04-01", carried, 4);
    const qint32 taxed = shop.product("TAXED TIE", "TT01", shop.shirts);
    // The landed rate agrees with the tax: 120 plus 5 per cent is 126.
    shop.f.addSale(134, "2024-05-02", taxed, 10, 120,
                   {{"ExRate", 145}, {"STRate", 5}, {"LandRate", 126}});
    shop.f.addMovement(134, "2024-05-02", taxed, 10);
    // Walks the enum by number, which needs its values to run from 0 without gaps and
    // LastRevisedPurchase to stay the last one.
    for (int basis = 0; basis <= int(RateBasis::LastRevisedPurchase); ++basis) {
        SCOPED_TRACE(basis);
        double total = 0;
        for (const TempTbl1Row& r : Valued(RateBasis(basis), jun30)) {
            // Products with no stock or negative stock add nothing to the total.
            if (r.balQty > 0) total += r.balQty * r.rate;
            if (r.prdId == carried && basis == int(RateBasis::LastPurchase)) EXPECT_EQ(r.rate, 55);
            if (r.prdId == taxed && basis == int(RateBasis::LastRevisedPurchase))
                EXPECT_EQ(r.rate, 126);
        }
        // The methods of GetStkValue are numbered one higher than the bases, so basis 0 is
        // compared with method 1. The small tolerance allows for rounding in the sums.
        EXPECT_NEAR(total, core::GetStkValue(db::cnMst, db::cnYear, jun30, basis + 1, 0, "CL", {}),
                    1e-6);
    }
}

TEST_F(ValuationRuns, FastSlowAndNonMovingItems) {
    std::vector<TempTbl1Row> fast = Moving(MovingKind::Fast);
    // The rows come in name order, not by quantity moved. Ordering by movement is left to the
    // report's sort field, so the fast and slow lists hold the same rows.
    EXPECT_EQ(Shown(fast),
              (std::vector<std::string>{"COTTON SHIRT 19@210 13", "FORMAL TROUSER 3@400 2",
                                        "LINEN SHIRT 8@300 0", "SPORTS SHOE 3@0 3"}));
    EXPECT_EQ(Shown(Moving(MovingKind::Slow)), Shown(fast));
    for (const TempTbl1Row& r : fast) {
        // The quantity moved is what was received plus what was issued in the period, not the
        // difference between them.
        const double moved = core::GetPrdTrnQty(may1, jun30, r.prdId, db::cnYear, "Rec",
                                                core::ctx().intNewId, core::ctx().intOldId) +
                             core::GetPrdTrnQty(may1, jun30, r.prdId, db::cnYear, "Iss",
                                                core::ctx().intNewId, core::ctx().intOldId);
        EXPECT_EQ(r.totQty, moved) << r.prdId;
    }
    // The linen shirt's stock before May.
    EXPECT_EQ(Shown(Moving(MovingKind::NonMoving)),
              std::vector<std::string>{"LINEN SHIRT 8@300 0"});
}

TEST_F(ValuationRuns, RunsReplaceTheirOwnAndTheTemplateShowsTheValue) {
    // The last argument is the id of an earlier run to replace, and 0 means there is none.
    const qint32 first = RunStkVal({jun30, 0, RateBasis::LastPurchase}, 0);
    const qint32 other =
        RunMovItems({MovingKind::Fast, may1, jun30, 0, RateBasis::LastPurchase}, 0);
    ASSERT_GT(other, first);
    // Passing first removes that run's rows and leaves those of other, which are read again after
    // the next deletion.
    const qint32 again = RunStkVal({jun30, 0, RateBasis::LastSales}, first);
    std::vector<TempTbl1Row> rows;
    ASSERT_TRUE(ReadTempTbl1Run(first, &rows));
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(ReadTempTbl1Run(again, &rows));
    EXPECT_EQ(rows.size(), 4u);
    ASSERT_TRUE(DeleteTempTbl1Run(again));
    ASSERT_TRUE(ReadTempTbl1Run(other, &rows));
    EXPECT_EQ(rows.size(), 4u);

    RptStkVal window;
    window.OptDest[2]->setChecked(true);
    window.txtFileName->setText(QDir::temp().filePath("k85_stkval.doc"));
    window.cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    // Selecting by run id keeps the rows of other runs in the same table out of this report.
    EXPECT_EQ(runs[0].selectionFormula,
              "{tempTbl1.TempTbl1Id} = " + QString::number(window.runId()));
    EXPECT_EQ(runs[0].formulas.value(6), "RptHdng= 'Stock Valuation Report As On Date 30/06/2024'");
    EXPECT_EQ(runs[0].dataFiles.value(2), core::ctx().strWorkDb);
    QFile written(runs[0].printFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The total is 19 x 210 + 3 x 400 + 8 x 300 + 3 x 0, that is 3990 + 1200 + 2400 = 7590.
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains("7590.00"));
    written.remove();
    EXPECT_FALSE(window.cmdOk->isEnabled());
}

TEST_F(ValuationRuns, FastItemsComeMostMovedFirst) {
    RptStkVal fast(MovingKind::Fast);
    fast.dtpFrDt->setDate(may1);
    fast.OptDest[2]->setChecked(true);
    fast.txtFileName->setText(QDir::temp().filePath("k85_fast.doc"));
    fast.cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    // The minus sign sorts in descending order.
    EXPECT_EQ(runs[0].sortFields, QStringList{"-{TempTbl1.TotQty}"});
    EXPECT_EQ(runs[0].formulas.value(6),
              "RptHdng= 'Fast Moving Items Report From 01/05/2024 To 30/06/2024'");
    QFile written(runs[0].printFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    written.remove();
    const qsizetype cotton = text.indexOf("COTTON SHIRT"), shoe = text.indexOf("SPORTS SHOE"),
                    trouser = text.indexOf("FORMAL TROUSER"), linen = text.indexOf("LINEN SHIRT");
    // The quantities moved are 13, 3, 2 and 0, in that order. A name that is not found gives -1,
    // and testing cotton alone for this is enough, because the others must each come after it.
    EXPECT_TRUE(cotton >= 0 && cotton < shoe && shoe < trouser && trouser < linen)
        << text.toStdString();
}

TEST_F(ValuationRuns, WindowChecks) {
    RptStkVal valuation;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    valuation.dtpDate->setDate(QDate(2024, 7, 1));
    valuation.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "As on Date is greater than currrent date");
    // A refused run leaves the button enabled, so the user can correct the date and try again.
    EXPECT_TRUE(valuation.cmdOk->isEnabled());
    valuation.OptPrd[1]->setChecked(true);
    EXPECT_TRUE(valuation.cmbPrdGrp->isEnabled());
    valuation.cmbPrdGrp->setEditText("NO GROUP");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(valuation.cmbPrdGrp_Validate());
    EXPECT_EQ(boxes.last().prompt, "Product Group Name not found.");
    EXPECT_EQ(boxes.last().title, "validation Message");
    // A leading space and lower case still find the group, and ChosenGroup then gives its id.
    valuation.cmbPrdGrp->setEditText(" shirts");
    EXPECT_TRUE(valuation.cmbPrdGrp_Validate());
    EXPECT_EQ(valuation.ChosenGroup(), shop.shirts);

    RptStkVal fast(MovingKind::Fast);
    fast.dtpFrDt->setDate(QDate(2024, 6, 1));
    fast.dtpToDt->setDate(QDate(2024, 5, 1));
    boxes.answer(platform::vbOK);
    fast.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "From Date Should not be Greater than To Date");
    fast.dtpFrDt->setDate(may1);
    fast.dtpToDt->setDate(jun30);
    fast.OptPrd[1]->setChecked(true);
    boxes.answer(platform::vbOK);
    fast.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the product group name.");
    // The run id is still 0 after both refusals, so nothing was stored for this window.
    EXPECT_EQ(fast.runId(), 0);
    EXPECT_TRUE(fast.cmdOk->isEnabled());

    RptStkVal slow(MovingKind::Slow);
    slow.dtpFrDt->setDate(may1);
    // The group option is on with no group named, as for the fast items above, but here the run
    // goes ahead and stores all 4 products.
    slow.OptPrd[1]->setChecked(true);
    slow.OptDest[1]->setChecked(true);
    slow.cmdOk->click();  // all products
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].formulas.value(6),
              "RptHdng= 'Slow Moving Items Report From 01/05/2024 To 30/06/2024'");
    // The plus sign puts the least moved items first.
    EXPECT_EQ(runs[0].sortFields, QStringList{"+{TempTbl1.TotQty}"});
    std::vector<TempTbl1Row> rows;
    ASSERT_TRUE(ReadTempTbl1Run(slow.runId(), &rows));
    EXPECT_EQ(rows.size(), 4u);
}

}  // namespace
