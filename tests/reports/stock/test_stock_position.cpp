/*
 * Checks the stock position report from its computation up to its window. Balances on a date are
 * set against each product's minimum and maximum level, filtered, stored as a run, read back and
 * laid out under groups with totals. The fixture gives three of the shop's products levels, fixes
 * today at 30 June 2024 and records each report that reaches the engine. The window tests then
 * choose a destination, press Ok and compare the recorded reports, the message boxes and the rows
 * left in the work database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <vector>

#include "core/clock.h"
#include "core/stock_engine.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/stock_position.h"
#include "reports/stock/stock_position_list.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/RptStkPosTree.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

class StockPosition : public ::testing::Test {
  protected:
    StockPosition() {
        RegisterStockScreens();
        // The trouser is left without levels on purpose of contrast with the shoe, whose levels
        // are stored as 0: the first reads back as null, the second does not.
        levels(shop.cotton, 25, 100);
        levels(shop.linen, 2, 5);
        levels(shop.shoe, 0, 0);
        core::SetTodayForTests(QDate(2024, 6, 30));
        // The watcher holds a pointer to this fixture, so the destructor has to remove it before
        // the vector it fills goes away.
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r.run); });
    }
    ~StockPosition() override {
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }
    void levels(qint32 prdId, double min, double max) {
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Update PrdMst set PrdMinLevel = ?, PrdMaxLevel = ? where PrdId = ?",
                             {min, max, prdId}));
    }
    StkPosOptions Options(StkPosFilter filter = StkPosFilter::All) const {
        StkPosOptions o;
        o.date = jun30;
        o.subGroupIds = {shop.shirts, shop.trousers, shop.shoes};
        o.filter = filter;
        return o;
    }
    // Returns just the product names in the order computed, which keeps the filter checks short; a
    // failed computation is reported but does not stop the test.
    std::vector<QString> Names(const StkPosOptions& o) {
        std::vector<StkPosRow> rows;
        EXPECT_TRUE(ComputeStkPos(o, &rows));
        std::vector<QString> names;
        for (const StkPosRow& r : rows) names.push_back(r.prdName);
        return names;
    }

    testing_support::StockShop shop;
    const QDate jun30{2024, 6, 30};
    std::vector<platform::reports::ReportRun> runs;
};

TEST_F(StockPosition, StockAgainstLevelsAsTheEngineCountsIt) {
    std::vector<StkPosRow> rows;
    ASSERT_TRUE(ComputeStkPos(Options(), &rows));
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        double bal, dificit, overStk;
        bool minNull, maxNull;
    };
    // The cotton shirt has 19 against a minimum of 25 and lacks 6. The linen shirt has 8 against a
    // maximum of 5 and is 3 over. The trouser has no levels and so neither figure, while the
    // shoe's maximum of 0 is a real limit and makes all 3 pieces excess.
    const std::vector<Expected> expected{{19, 6, 0, false, false},
                                         {8, 0, 3, false, false},
                                         {3, 0, 0, true, true},
                                         {3, 0, 3, false, false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].prdName.toStdString());
        // The report's balance must agree with the stock engine's closing figure for the same day.
        EXPECT_EQ(rows[i].balStk, core::GetPrdStk(jun30, jun30, rows[i].prdId, db::cnYear, "Cl",
                                                  core::ctx().intNewId, core::ctx().intOldId));
        EXPECT_EQ(rows[i].balStk, expected[i].bal);
        EXPECT_EQ(rows[i].dificit, expected[i].dificit);
        EXPECT_EQ(rows[i].overStk, expected[i].overStk);
        EXPECT_EQ(rows[i].minLevel.isNull(), expected[i].minNull);
        EXPECT_EQ(rows[i].maxLevel.isNull(), expected[i].maxNull);
    }
    EXPECT_EQ(rows[0].prdName, "COTTON SHIRT");
    EXPECT_EQ(rows[0].prdCode, "CS01");
    EXPECT_EQ(rows[0].unit, "PCS");
}

TEST_F(StockPosition, Filters) {
    using V = std::vector<QString>;
    EXPECT_EQ(Names(Options(StkPosFilter::MinimumStock)), V{"COTTON SHIRT"});
    // The trouser passes this filter although its excess is 0, because it has no maximum level;
    // the cotton shirt, 19 against 100, does not.
    EXPECT_EQ(Names(Options(StkPosFilter::ExcessStock)),
              (V{"LINEN SHIRT", "FORMAL TROUSER", "SPORTS SHOE"}));
    EXPECT_TRUE(Names(Options(StkPosFilter::ZeroStock)).empty());
    EXPECT_EQ(Names(Options(StkPosFilter::NonZeroStock)).size(), 4u);
    StkPosOptions less = Options(StkPosFilter::Quantity);
    // The comparison is strict, so the linen shirt with exactly 8 is left out.
    less.comparison = QtyComparison::LessThan;
    less.quantity = 8;
    EXPECT_EQ(Names(less), (V{"FORMAL TROUSER", "SPORTS SHOE"}));
    StkPosOptions automatic = Options(StkPosFilter::ExcessStock);
    // Automatic mode overrides the filter: excess stock is asked for, yet the answer is the
    // product below its minimum.
    automatic.automatic = true;
    EXPECT_EQ(Names(automatic), V{"COTTON SHIRT"});
    StkPosOptions none = Options();
    // No sub groups means no products, and the computation still succeeds.
    none.subGroupIds.clear();
    EXPECT_TRUE(Names(none).empty());
}

TEST_F(StockPosition, ListUnderGroupsWithTotals) {
    const qint32 runId = RunStkPos(Options(), 0);
    ASSERT_GT(runId, 0);
    std::vector<StkPosRow> rows;
    ASSERT_TRUE(ReadStkPosRun(runId, &rows));
    std::vector<QString> shown;
    // The first eight cells are name, code, unit, balance, minimum, shortage, maximum and excess;
    // what follows them is not compared.
    for (const ListLine& l : StkPosLines(rows)) shown.push_back(l.cells.mid(0, 8).join('|'));
    // Product lines leave levels and differences of zero blank, while the totals print 0.00 and
    // keep both level columns blank. The grand total adds 3 + 30 = 33 in stock, a shortage of 6
    // from the cotton shirt, and an excess of 3 for the shoe and 3 for the linen shirt.
    const std::vector<QString> expected{"FOOTWEAR| | | | | | | ",
                                        "  SHOES| | | | | | | ",
                                        "    SPORTS SHOE|SS01|PCS|3.00| | | |3.00",
                                        "  Sub group Total| | |3.00| |0.00| |3.00",
                                        "Main group Total| | |3.00| |0.00| |3.00",
                                        " | | | | | | | ",
                                        "GARMENTS| | | | | | | ",
                                        "  SHIRTS| | | | | | | ",
                                        "    COTTON SHIRT|CS01|PCS|19.00|25.00|6.00|100.00| ",
                                        "    LINEN SHIRT|LS01|PCS|8.00|2.00| |5.00|3.00",
                                        "  Sub group Total| | |27.00| |6.00| |3.00",
                                        " | | | | | | | ",
                                        "  TROUSERS| | | | | | | ",
                                        "    FORMAL TROUSER|FT01|PCS|3.00| | | | ",
                                        "  Sub group Total| | |3.00| |0.00| |0.00",
                                        "Main group Total| | |30.00| |6.00| |3.00",
                                        "Grand Total| | |33.00| |6.00| |6.00"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(StkPosHeading(jun30), " Stock position  As On Date : 30/06/2024");
    // Without rows a single line remains.
    EXPECT_EQ(StkPosLines({}).size(), 1u);
    EXPECT_TRUE(DeleteStkPosRun(runId));
    // The vector still holds the four rows read earlier, so finding it empty shows that reading
    // replaces its contents and that the run is gone.
    ASSERT_TRUE(ReadStkPosRun(runId, &rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(StockPosition, WindowPreviewFileAndAutomaticMode) {
    auto window = std::make_unique<RptStkPosTree>();
    EXPECT_EQ(window->lblDef->text(), "0");
    EXPECT_EQ(window->dtpDate->date(), jun30);
    EXPECT_TRUE(window->optStk[2]->isChecked());
    EXPECT_FALSE(window->TxtQty->isEnabled());
    window->panel->chSel->click();
    window->OptDest[1]->setChecked(true);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    // Copied now, because the window is destroyed before the rows are looked up.
    const qint32 runId = window->lngStkPosId;
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptStkPos.rpt"));
    EXPECT_EQ(runs[0].selectionFormula, "{StkPos.StkPosId} = " + QString::number(runId));
    EXPECT_EQ(runs[0].formulas.value(6), "RptHdng= 'As On Date 30/06/2024'");
    EXPECT_EQ(runs[0].formulas.value(7), "PrdSource= 'Source of the Product/Supplier : All'");
    EXPECT_EQ(runs[0].formulas.value(8), "Note = ''");
    EXPECT_EQ(runs[0].dataFiles.value(2), core::ctx().strWorkDb);
    EXPECT_EQ(runs[0].dataFiles.value(4), core::ctx().strMstDb);
    EXPECT_FALSE(window->cmdOk->isEnabled());
    // Destroying the window deletes its stored run, so the read below succeeds but finds nothing.
    window.reset();
    std::vector<StkPosRow> rows;
    ASSERT_TRUE(ReadStkPosRun(runId, &rows));
    EXPECT_TRUE(rows.empty());

    RptStkPosTree file;
    file.panel->chSel->click();
    file.OptDest[2]->setChecked(true);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // With no file name the click stops at the message, leaves Ok enabled for another try and
    // sends no report, which is why the count below is 2 and not 3.
    file.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(file.cmdOk->isEnabled());
    file.txtFileName->setText(QDir::temp().filePath("k85_stkpos.doc"));
    file.cmdOk->click();
    ASSERT_EQ(runs.size(), 2u);
    QFile written(runs[1].printFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains("COTTON SHIRT"));
    written.remove();

    // Allocated without an owner because the window deletes itself when it closes.
    auto automatic = new RptStkPosTree;
    automatic->setAttribute(Qt::WA_DeleteOnClose);
    automatic->show();
    // The text of this label is the switch: 1 puts the window in automatic mode, where it adds the
    // note and closes itself after the report.
    automatic->lblDef->setText("1");
    automatic->panel->chSel->click();
    automatic->optStk[5]->setChecked(true);
    automatic->OptDest[1]->setChecked(true);
    // A guarded pointer turns null when the window is deleted, so it can be tested afterwards
    // without touching freed memory.
    QPointer<RptStkPosTree> alive(automatic);
    automatic->cmdOk->click();
    ASSERT_EQ(runs.size(), 3u);
    // Just the start is compared, since the time that follows changes with each run.
    EXPECT_TRUE(runs[2].formulas.value(8).startsWith(
        "Note = 'Note : This report is generated automatically on 30-06-2024 Time : "));
    QApplication::processEvents();
    // Processing events does not by itself carry out deferred deletions at this level, so they are
    // sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(StockPosition, ScreenAndDateCheck) {
    RptStkPosTree window;
    window.panel->chSel->click();
    // The first day after the financial year, which is the nearest date that must be refused.
    window.dtpDate->setDate(QDate(2025, 4, 1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(window.lngStkPosId, 0);
    window.dtpDate->setDate(jun30);
    QString heading;
    int rowCount = 0;
    // Queued after the date message has been dealt with, so the modal widget it meets is the list
    // opened by the next click.
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        if (!list) return;
        heading = list->findChild<QLabel*>("lblHdng")->text();
        rowCount = list->findChild<QTreeWidget*>("lvwLedger")->topLevelItemCount();
        list->close();
    });
    window.cmdOk->click();
    EXPECT_EQ(heading, " Stock position  As On Date : 30/06/2024");
    // The same 17 lines that the list test spells out for the four products.
    EXPECT_EQ(rowCount, 17);
}

}  // namespace
