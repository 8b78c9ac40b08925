/*
 * Checks stock movement runs for chosen products, the purchase rates behind them and two windows
 * that start such runs. The plain tests call the rate and run functions directly and read the
 * stored rows through RunRows, which gives each product as one short text. The window tests press
 * the real buttons, with the product search fed from g_picked, today's date fixed and the report
 * runs captured in a list. They compare the stored rows with what the report or the list on the
 * screen shows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>
#include <set>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/document_rates.h"
#include "core/ui/screen_registry.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/chosen_movement.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptBnkStkSt.h"
#include "reports/stock/ui/rptStkMntTreeSel.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

// One StkMnt row as "code op/rct/isu/cl@rate".
QStringList RunRows(qint32 runId) {
    // Ordering by PrdId makes the result independent of the order in which products were picked. A
    // Null code reads as "-". In "30/1/12/19" the closing follows from the rest: 30 + 1 - 12 = 19.
    QSqlQuery q;
    EXPECT_TRUE(db::select(db::cnWork,
                           "Select PrdId, OpQty, RctQty, IsuQty, ClStk, Rate, ifnull(PrdCode, '-') "
                           "from StkMnt where StkId = ? order by PrdId",
                           {runId}, &q));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2/%3/%4/%5@%6")
                    .arg(q.value(6).toString())
                    .arg(q.value(1).toDouble())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).toDouble())
                    .arg(q.value(4).toDouble())
                    .arg(q.value(5).toDouble(), 0, 'f', 2);
    return rows;
}

TEST(LastNetPurRate, EveryBillPercentageIsTakenOnTheLineValue) {
    testing_support::StockShop shop;
    const qint32 bill = shop.f.addDocument(
        134, "2024-06-01",
        {{"DiscRate", 10}, {"STaxRate", 5}, {"AddOthRate", 2}, {"LessOthRate", 1}});
    // The line's discounts are amounts and the bill's are percentages: 1000 - 60 - 40 = 900, of
    // which the four percentages leave 96 in 100, so 864 / 4 = 216 for a piece.
    shop.f.addLine(bill, shop.linen, 4, 250, {{"Disc1Val", 60}, {"Disc2Val", 40}});
    const qint32 carried = shop.f.addDocument(147, "2024-06-02");
    // 0 x 500 - 30 gives -30, divided by 1. Dated 2 June, this line replaces the bill when its
    // kind is asked for at 30 June, but not at 1 June, where the bill of that same day still
    // counts.
    shop.f.addLine(carried, shop.linen, 0, 500, {{"Disc1Val", 30}});
    struct Case {
        const char* kinds;
        QDate date;
        double rate;
    };
    // (4 x 250 - 100) x (1 - 0.10 + 0.05 + 0.02 - 0.01) / 4; a line of
    // quantity 0 prices its amount over 1; before any line, 0.
    for (const Case& c : {Case{kPurchaseKinds, QDate(2024, 6, 30), 216.0},
                          Case{kPurchaseKindsWithCarried, QDate(2024, 6, 30), -30.0},
                          Case{kPurchaseKindsWithCarried, QDate(2024, 6, 1), 216.0},
                          Case{kPurchaseKinds, QDate(2024, 4, 9), 0.0}}) {
        SCOPED_TRACE(c.date.toString().toStdString() + " " + c.kinds);
        EXPECT_DOUBLE_EQ(core::GetLastNetPurRate(db::cnYear, c.date, shop.linen, c.kinds), c.rate);
        // The reader that gives rates for many products must agree with the single lookup in each
        // case.
        core::RateReader reader(db::cnMst, db::cnYear, c.date, core::ProductSet());
        core::PerProduct rates;
        ASSERT_TRUE(reader.lastNetPurRate(c.kinds, &rates));
        EXPECT_DOUBLE_EQ(rates.value(shop.linen), c.rate);
    }
}

TEST(ChosenMovement, EveryKindCountsAndTheOpeningIsWorkedBack) {
    testing_support::StockShop shop;
    AdvStkMntOptions o;
    o.movement.startDate = QDate(2024, 5, 1);
    o.movement.endDate = QDate(2024, 6, 30);
    o.listMode = true;
    // The list names cotton twice and holds an id that yields no row; the run still has each
    // product once.
    o.listedIds = {shop.cotton, shop.trouser, shop.cotton, 9999};
    db::Result result;
    const qint32 runId = RunAdvStkMnt(o, 0, &result);
    ASSERT_TRUE(result);
    // Working back from the closing gives the opening: 19 + 12 - 1 = 30 for cotton and 3 + 2 - 0 =
    // 5 for the trouser. The rates are 0 because withRate has not been set yet.
    EXPECT_EQ(RunRows(runId), (QStringList{"CS01 30/1/12/19@0.00", "FT01 5/0/2/3@0.00"}));

    // The supplier leaves out the trouser; the next run replaces the last.
    o.sourceActId = shop.kaveri;
    o.movement.withRate = true;
    o.movement.basis = RateBasis::LastRevisedPurchase;
    const qint32 next = RunAdvStkMnt(o, runId, &result);
    EXPECT_EQ(RunRows(next), QStringList{"CS01 30/1/12/19@210.00"});
    // The new run may take the old number again, and then its own rows are found there. Under a
    // different number, the old rows must be gone.
    EXPECT_TRUE(next == runId || RunRows(runId).isEmpty());
}

// A picked list in its own order, with a rate: one step for the rates, then
// each product once while the year's movements are read, whatever the order.
TEST(ChosenMovement, TheProgressCountsTheRatesAndEachPickedProduct) {
    testing_support::StockShop shop;
    AdvStkMntOptions o;
    o.movement.startDate = QDate(2024, 5, 1);
    o.movement.endDate = QDate(2024, 6, 30);
    o.movement.withRate = true;
    std::vector<int> done;
    std::set<int> totals;
    // Keeping every call shows a skipped or repeated step, and the set shows whether the total
    // changes on the way.
    o.movement.progress = [&](int d, int total) {
        done.push_back(d);
        totals.insert(total);
    };
    o.listMode = true;
    o.listedIds = {shop.shoe, shop.cotton, shop.trouser, shop.linen};
    db::Result result;
    const qint32 runId = RunAdvStkMnt(o, 0, &result);
    ASSERT_TRUE(result);
    // The count starts at 0; one step for the rates and four for the products make the total of 5.
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(totals, std::set<int>{5});
    EXPECT_EQ(RunRows(runId).size(), 4);
}

TEST(ChosenMovement, BankRatesAreRaisedAfterTheirFallBacks) {
    testing_support::StockShop shop;
    BankStkStOptions o;
    o.movement.startDate = QDate(2024, 5, 1);
    o.movement.endDate = QDate(2024, 6, 30);
    o.movement.purchaseKinds = kPurchaseKinds;
    // The 10 percent goes on top of the rate found: 210 becomes 231, 300 becomes 330 and 400
    // becomes 440, while the shoe, which has no rate, stays at 0.
    o.movement.ratePercent = 10;
    o.subGroupIds = {shop.shirts, shop.trousers, shop.shoes};
    struct Case {
        bool withRate;
        ClosingFilter closing;
        QStringList rows;
    };
    // With withRate off the percentage has no effect and the rates are 0. The closings are 19, 8,
    // 3 and 3, so the Zero filter leaves no row.
    for (const Case& c :
         {Case{true,
               ClosingFilter::All,
               {"- 30/1/12/19@231.00", "- 8/0/0/8@330.00", "- 5/0/2/3@440.00", "- 0/3/0/3@0.00"}},
          Case{false,
               ClosingFilter::All,
               {"- 30/1/12/19@0.00", "- 8/0/0/8@0.00", "- 5/0/2/3@0.00", "- 0/3/0/3@0.00"}},
          Case{false, ClosingFilter::Zero, {}}}) {
        o.movement.withRate = c.withRate;
        o.movement.closing = c.closing;
        db::Result result;
        const qint32 runId = RunBankStkSt(o, &result);
        ASSERT_TRUE(result);
        EXPECT_EQ(RunRows(runId), c.rows);
        DeleteStkMntRun(runId);
    }
}

// The ids the stand-in of the product search hands back.
QString g_picked;

class ChosenMovementWindows : public ::testing::Test {
  protected:
    ChosenMovementWindows() {
        RegisterStockScreens();
        testing_support::RegisterProductSearchStandIn(&g_picked);
        // Fixes today at the end of the tested period, so the windows do not depend on the day the
        // tests run.
        core::SetTodayForTests(QDate(2024, 6, 30));
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r); });
    }
    ~ChosenMovementWindows() override {
        // Both settings are global. The watcher holds this, so it must be gone before the list it
        // writes to is destroyed.
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }

    // Works for any window with the two date boxes and sets the period, May and June 2024, on
    // which the expected figures rest.
    template <typename Window>
    std::unique_ptr<Window> Open() {
        auto window = std::make_unique<Window>();
        window->dtpStartDate->setDate(QDate(2024, 5, 1));
        window->dtpEndDate->setDate(QDate(2024, 6, 30));
        return window;
    }
    // Ticks each node, at whatever level, whose text is exactly the name. The tick is set on the
    // node itself and not through the "Select All" box, since the two affect a picked list
    // differently.
    void Tick(QTreeWidget* tree, const QString& name) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == name) (*it)->setCheckState(0, Qt::Checked);
    }

    testing_support::StockShop shop;
    BoxRecorder boxes;
    std::vector<platform::reports::ReportRecord> runs;
};

TEST_F(ChosenMovementWindows, PickedListsAndTheTreeTakeTurns) {
    auto window = Open<rptStkMntTreeSel>();
    window->OptDest[1]->setChecked(true);
    g_picked = QString::number(shop.cotton);
    window->CmdAdv->click();
    g_picked.clear();  // a search closed with nothing changes nothing
    window->CmdAdv->click();
    // Picking the same product again must not give it a second row.
    g_picked = QString::number(shop.cotton);
    window->CmdAdv->click();
    window->panel->chSel->click();  // "Select All" keeps the list
    window->cmdOk->click();
    EXPECT_EQ(RunRows(window->lngStkMntId), QStringList{"CS01 30/1/12/19@0.00"});

    // This click clears the ticks of the one before; otherwise the other groups would run along
    // with SHOES.
    window->panel->chSel->click();
    Tick(window->panel->TvwPrd, "SHOES");  // a node ticked by hand drops the list
    window->cmdOk->click();
    EXPECT_EQ(RunRows(window->lngStkMntId), QStringList{"SS01 0/3/0/3@0.00"});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].run.templatePath, platform::files::inProgramFolder("rptStkMnt.rpt"));
    ASSERT_EQ(runs[1].rendered.rows.size(), 1);
    EXPECT_EQ(runs[1].rendered.rows[0].value("PrdName"), "SPORTS SHOE");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ChosenMovementWindows, TheSourceNarrowsTheListAndStaysInTheSelection) {
    auto window = Open<rptStkMntTreeSel>();
    window->OptDest[2]->setChecked(true);
    // The typed name has no effect: the report goes to StockMVRpt.txt in the program folder, which
    // the test deletes at the end.
    window->txtFileName->setText("ignored.txt");
    // The supplier is typed in small letters and must still be found. It keeps the trouser out of
    // the stored run and appears again in the report's selection, after the run's number.
    window->panel->cmbSource->setEditText("kaveri mills");
    g_picked = QStringLiteral("%1,%2").arg(shop.cotton).arg(shop.trouser);
    window->CmdAdv->click();
    window->cmdOk->click();
    EXPECT_EQ(RunRows(window->lngStkMntId), QStringList{"CS01 30/1/12/19@0.00"});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].run.selectionFormula, QStringLiteral("{StkMnt.StkId} = %1 And "
                                                           "{PrdSource.ActId} = %2")
                                                .arg(window->lngStkMntId)
                                                .arg(shop.kaveri));
    EXPECT_EQ(runs[0].run.printFileName, platform::files::inProgramFolder("StockMVRpt.txt"));
    QFile::remove(runs[0].run.printFileName);
}

TEST_F(ChosenMovementWindows, TheScreenShowsTheRunAsSourceTwo) {
    auto window = Open<rptStkMntTreeSel>();
    g_picked = QStringLiteral("%1,%2").arg(shop.cotton).arg(shop.trouser);
    window->CmdAdv->click();
    QString shown;
    QStringList rows;
    int docId = 0;
    // Queued before the click, because cmdOk returns only once the list is closed. The rows and
    // intDocId are therefore read while the list is open, into locals that outlive the click.
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        if (!list) return;
        shown = list->objectName();
        auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
        for (int r = 0; r < lvw->topLevelItemCount(); ++r) rows << lvw->topLevelItem(r)->text(0);
        docId = core::ctx().intDocId;
        list->close();
    });
    window->cmdOk->click();
    EXPECT_EQ(shown, "LVWStkMnt");
    EXPECT_TRUE(rows.contains("    COTTON SHIRT")) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains("    FORMAL TROUSER"));
    EXPECT_FALSE(rows.contains("    LINEN SHIRT"));
    EXPECT_EQ(docId, 2);
    // OK stays available for another run here, whereas the bank statement switches it off after
    // one.
    EXPECT_TRUE(window->cmdOk->isEnabled());
}

TEST_F(ChosenMovementWindows, TheBankStatementGoesOnceThroughItsTemplate) {
    auto window = Open<rptBnkStkSt>();
    EXPECT_FALSE(window->txtRate->isEnabled());
    window->chRate->setChecked(true);
    EXPECT_TRUE(window->txtRate->isEnabled());
    window->txtRate->setText("10");
    window->panel->chSel->click();
    window->OptDest[1]->setChecked(true);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    const platform::reports::ReportRecord& printed = runs[0];
    EXPECT_EQ(printed.run.templatePath, platform::files::inProgramFolder("rptBnkStVal.rpt"));
    EXPECT_EQ(printed.run.destination, platform::reports::Destination::Printer);
    ASSERT_TRUE(printed.error.ok()) << printed.error.description.toStdString();
    QStringList shown;
    for (const QVariantMap& row : printed.rendered.rows)
        shown << row.value("PrdName").toString() + " " + row.value("Rate").toString();
    // The report has an order of its own: the shoe comes first here but last by PrdId in the
    // stored run.
    EXPECT_EQ(shown, (QStringList{"SPORTS SHOE 0.00", "COTTON SHIRT 231.00", "LINEN SHIRT 330.00",
                                  "FORMAL TROUSER 440.00"}));
    EXPECT_FALSE(window->cmdOk->isEnabled());
    EXPECT_EQ(RunRows(window->RunId()).size(), 4);
}

TEST_F(ChosenMovementWindows, TheBankStatementRefusesDatesOutsideTheYear) {
    auto window = Open<rptBnkStkSt>();
    struct Case {
        QDate start, end;
        const char* text;
    };
    // The first two cases miss the year by one day, with a start on 31 March 2024 and an end on 1
    // April 2025. In the third both dates lie in the year but are the wrong way round.
    for (const Case& c : {Case{QDate(2024, 3, 31), QDate(2024, 6, 30), "Out of financial year."},
                          Case{QDate(2024, 5, 1), QDate(2025, 4, 1), "Out of financial year."},
                          Case{QDate(2024, 6, 1), QDate(2024, 5, 1),
                               "Start Date can not be greater than End Date"}}) {
        window->dtpStartDate->setDate(c.start);
        window->dtpEndDate->setDate(c.end);
        // A recorder for each case starts without boxes, so exactly one must appear. The answer is
        // set before the click that brings up the box.
        BoxRecorder recorder;
        recorder.answer(platform::vbOK);
        window->cmdOk->click();
        ASSERT_EQ(recorder.boxes().size(), 1u);
        EXPECT_EQ(recorder.boxes()[0].prompt, c.text);
        EXPECT_EQ(recorder.boxes()[0].title, "Validation Message");
        // A refusal leaves OK enabled, so the dates can be corrected and the run tried again.
        EXPECT_TRUE(window->cmdOk->isEnabled());
    }
    EXPECT_TRUE(runs.empty());
}

}  // namespace
