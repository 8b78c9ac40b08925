/*
 * Tests the product profit report from its figures up to its window. Lines stores a run, reads it
 * back and formats it, for either of two kinds: one treats every listed movement as money in or
 * out, the other earns a margin on each sale. The window test then drives RptPrdWsePrft through a
 * list on screen, a refused period and a report file. A watcher collects each run passed to the
 * report engine, so the file's settings can be checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <vector>

#include "core/clock.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/product_profit.h"
#include "reports/stock/product_profit_list.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/RptPrdWsePrft.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

class ProductProfit : public ::testing::Test {
  protected:
    ProductProfit() {
        RegisterStockScreens();
        shop.NameDocuments();
        // The date is fixed before a test opens a window, which keeps the results apart from the
        // day the tests run.
        core::SetTodayForTests(jun30);
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r.run); });
    }
    // The watcher and the test date live outside the fixture. A watcher left in place would call
    // through a pointer to a destroyed fixture.
    ~ProductProfit() override {
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }
    // The run's list, each line's cells from Date to Profit.
    std::vector<std::string> Lines(ProfitKind kind, double* total = nullptr) {
        // The old run id is 0, as there is nothing to replace, and the run is deleted below, so
        // calls within one test leave no rows for each other.
        const qint32 runId = RunPrdPrft({apr1, jun30, {shop.shirts}, kind}, 0);
        EXPECT_GT(runId, 0);
        std::vector<PrdPrftRow> rows;
        EXPECT_TRUE(ReadPrdPrftRun(runId, &rows));
        std::vector<std::string> shown;
        // PrdPrftLines is called once, before the first pass of the loop, and writes the grand
        // total through the pointer when one is given. Cells after Profit are cut off before
        // comparing.
        for (const ProfitLine& l : PrdPrftLines(rows, kind, total))
            shown.push_back(l.cells.mid(0, PftProfit + 1).join('|').toStdString());
        EXPECT_TRUE(DeletePrdPrftRun(runId));
        return shown;
    }
    // A cash bill's stock document of the cotton shirt at a rate.
    qint32 CashBill(const char* date, double qty, double rate) {
        // The stock document is made first, and its rate, number and party are then set by its id.
        // Each bill made here is CB 2, so two of them in one test differ by date and id only.
        const qint32 sf1 = shop.f.addMovement(135, date, shop.cotton, qty);
        EXPECT_TRUE(db::exec(db::cnYear, "Update SF2 set Rate = ? where SF1Id = ?", {rate, sf1}));
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Update SF1 set DocPrefix = 'CB', DocNo = 2, PartyId = ? where SF1Id "
                             "= ?",
                             {shop.cash, sf1}));
        return sf1;
    }

    testing_support::StockShop shop;
    const QDate apr1{2024, 4, 1}, jun30{2024, 6, 30};
    std::vector<platform::reports::ReportRun> runs;
};

TEST_F(ProductProfit, AllTransactionsSignsEachValue) {
    double total = 0;
    // Profit runs on within a product: opening -10 x 200 = -2000, purchase -20 x 210 makes -6200,
    // sale +12 x 350 makes -2000. The linen shirt adds -8 x 300 = -2400, giving -4400. The cotton
    // total shows 20 received, without the opening 10, and the sale return of 20 May has no line.
    const std::vector<std::string> expected{
        " | | |GARMENTS| | | | | | ",
        " | | |SHIRTS| | | | | | ",
        " | | |COTTON SHIRT| | | | | | ",
        "01-04-2024||OPST|Opening Stock|10.00|200.00| | |10.00|-2000.00",
        "10-04-2024|PB 1|PURC|KAVERI MILLS|20.00|210.00| | |30.00|-6200.00",
        "05-05-2024|CB 1|SALE|Cash| | |12.00|350.00|18.00|-2000.00",
        " | | |Product Total|20.00| |12.00| | |-2000.00",
        " | | | | | | | | | ",
        " | | |LINEN SHIRT| | | | | | ",
        "10-04-2024|PB 1|PURC|KAVERI MILLS|8.00|300.00| | |8.00|-2400.00",
        " | | |Product Total|8.00| |0.00| | |-2400.00",
        " | | |Sub Group Total|28.00| |12.00| | |-4400.00",
        " | | |Main Group Total|28.00| |12.00| | |-4400.00",
        " | | | | | | | | | ",
        " | | | Total Profit| | | | | |-4400.00"};
    EXPECT_EQ(Lines(ProfitKind::AllTransactions, &total), expected);
    EXPECT_EQ(total, -4400);
    EXPECT_EQ(PrdPrftHeading(apr1, jun30), " Stock Ledger  From : 01/04/2024 To : 30/06/2024  ");
}

TEST_F(ProductProfit, EachSaleEarnsAtItsOwnRate) {
    double total = 0;
    std::vector<std::string> lines = Lines(ProfitKind::AsPerSales, &total);
    ASSERT_GE(lines.size(), 4u);
    // Three heading lines come first, so index 3 is the first sale. It earns 12 x (350 - 210) =
    // 1680, with the April purchase rate as cost and not the opening's 200. The balance of -2
    // matches the opening 10 less the 12 sold.
    EXPECT_EQ(lines[3], "05-05-2024|CB 1|SALE|Cash|12.00|210.00|12.00|350.00|-2.00|1680.00");
    EXPECT_EQ(total, 1680);

    CashBill("2024-06-10", 2, 340);
    lines = Lines(ProfitKind::AsPerSales, &total);
    // The second bill earns 2 x (340 - 210) = 260, and the product total becomes 1680 + 260 =
    // 1940.
    EXPECT_EQ(lines[4], "10-06-2024|CB 2|SALE|Cash|2.00|210.00|2.00|340.00|-4.00|260.00");
    EXPECT_EQ(lines[5], " | | |Product Total|14.00| |14.00| | |1940.00");
    EXPECT_EQ(total, 1940);

    // A bill whose document line carries a 10 per cent discount sells at
    // its landed rate.
    const qint32 sf1 = CashBill("2024-06-20", 1, 300);
    const qint32 sp = shop.f.addDocument(135, "2024-06-20");
    shop.f.addLine(sp, shop.cotton, 1, 300, {{"Disc1Rate", 10}});
    // This row joins the sales document to the stock document by their ids. The sale then counts
    // at 300 less 10 per cent, 270, and earns 270 - 210 = 60 where the stock rate of 300 would
    // give 90.
    EXPECT_TRUE(db::exec(db::cnYear,
                         "Insert into MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, "
                         "EngnFrTrnId) values (900, 2, 2, ?, ?)",
                         {sp, sf1}));
    lines = Lines(ProfitKind::AsPerSales, &total);
    EXPECT_EQ(lines[5], "20-06-2024|CB 2|SALE|Cash|1.00|210.00|1.00|270.00|-5.00|60.00");
}

TEST_F(ProductProfit, WindowScreenChecksAndFile) {
    RptPrdWsePrft window;
    EXPECT_FALSE(window.FrRate->isEnabled());
    window.OptSale->click();
    EXPECT_TRUE(window.FrRate->isEnabled());
    QStringList shown;
    QString heading;
    QColor totalColour;
    // The list is modal, so the click on OK does not return until it closes. The check is queued
    // beforehand to run inside the list's own event loop, and it must close the list or the test
    // would hang. If no list is open, shown stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        if (!list) return;
        heading = list->findChild<QLabel*>("lblHdng")->text();
        auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
        for (int r = 0; r < lvw->topLevelItemCount(); ++r)
            shown << lvw->topLevelItem(r)->text(PftParticulars) + "|" +
                         lvw->topLevelItem(r)->text(PftProfit);
        // The total is the last line. Its colour is copied out here, while the list still exists.
        totalColour =
            lvw->topLevelItem(lvw->topLevelItemCount() - 1)->foreground(PftProfit).color();
        list->close();
    });
    window.cmdOk->click();  // no group ticked
    EXPECT_EQ(shown, (QStringList{" | ", " Total Profit|0.00"}));
    // A total of exactly zero is coloured green.
    EXPECT_EQ(totalColour, QColor(0, 128, 0));
    EXPECT_EQ(core::ctx().intDocId, 2);
    // OK stays disabled after a run, so each case below opens a new window.
    EXPECT_FALSE(window.cmdOk->isEnabled());

    RptPrdWsePrft dated;
    dated.dtpStartDate->setDate(QDate(2024, 6, 1));
    dated.dtpEndDate->setDate(QDate(2024, 5, 1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    dated.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Start Date should not be greater than end date");
    EXPECT_EQ(boxes.last().title, "Billing..");
    // The period is refused before a run is stored, so the window has no run id.
    EXPECT_EQ(dated.lSLID, 0);

    RptPrdWsePrft file;
    // Ticking the SHIRTS group takes in both shirts, which is why the file below ends at the same
    // -4400 as the list of all transactions.
    for (QTreeWidgetItemIterator it(file.panel->TvwPrd); *it; ++it)
        if ((*it)->text(0) == "SHIRTS") (*it)->setCheckState(0, Qt::Checked);
    file.optFile->setChecked(true);
    file.cmdOk->click();
    // A count of one also shows that the first window's list and the refused period never reached
    // the report engine.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptPrdPrftAll.rpt"));
    // The formula limits the report to the rows of this window's run.
    EXPECT_EQ(runs[0].selectionFormula, "{PrdPrft.PrdPrftId} = " + QString::number(file.lSLID));
    EXPECT_EQ(runs[0].dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_EQ(runs[0].dataFiles.value(3), core::ctx().strMstDb);
    EXPECT_TRUE(runs[0].printFileName.endsWith("PrdWsePrft.doc"));
    EXPECT_EQ(runs[0].printFileType, 17);
    QFile written(runs[0].printFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains("-4400.00"));
    written.remove();
}

}  // namespace
