#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/ui/RptBillWseProfit.h"
#include "reports/stock/ui/frmNoPur.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptStkMntDtPrd.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
namespace rep = platform::reports;
using testing_support::BoxRecorder;

namespace {

class StockRateWindows : public ::testing::Test {
  protected:
    StockRateWindows() {
        RegisterStockScreens();
        core::SetTodayForTests(QDate(2024, 6, 30));
        core::ctx().strYrDb = db::filePath(db::cnYear);
        rep::setReportWatcher([this](const rep::ReportRecord& r) {
            runs.push_back(r.run);
            rendered.push_back(r.rendered);
        });
    }
    ~StockRateWindows() override {
        rep::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }
    int Count(const QString& table) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, "Select count(*) from " + table, {}, &q));
        return q.next() ? q.value(0).toInt() : -1;
    }

    testing_support::StockShop shop;
    std::vector<rep::ReportRun> runs;
    std::vector<rep::RenderedReport> rendered;
};

TEST_F(StockRateWindows, RegisteredUnderTheMenuNames) {
    for (const char* name : {"rptStkMntDtPrd", "frmNoPur", "RptBillWseProfit"}) {
        const core::ScreenEntry* entry = core::FindScreen(name);
        ASSERT_TRUE(entry) << name;
        std::unique_ptr<QWidget> screen(entry->factory({}));
        EXPECT_EQ(screen->objectName(), name);
    }
}

TEST_F(StockRateWindows, DateWiseMovementRunsOnce) {
    auto window = std::make_unique<rptStkMntDtPrd>();
    ASSERT_EQ(window->lvwProducts->topLevelItemCount(), 4);
    EXPECT_EQ(window->lvwProducts->topLevelItem(0)->text(1), "COTTON SHIRT");
    EXPECT_TRUE(window->lvwProducts->isColumnHidden(2));
    window->dtpStartDate->setDate(QDate(2024, 5, 1));
    window->dtpEndDate->setDate(QDate(2024, 4, 30));
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Start Date should be less than end date");
        EXPECT_EQ(boxes.last().title, "Billing..");
    }
    EXPECT_TRUE(runs.empty());
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    window->chkSelAll->setChecked(true);
    window->chkSelAll->setChecked(false);
    window->lvwProducts->topLevelItem(0)->setCheckState(0, Qt::Checked);  // COTTON SHIRT
    window->lvwProducts->topLevelItem(1)->setCheckState(0, Qt::Checked);  // FORMAL TROUSER
    window->destination.file->setChecked(true);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].formulas.value(0),
              "DateValues = 'From date : 01/05/2024    To Date : 30/06/2024'");
    EXPECT_EQ(runs[0].printFileName, platform::files::inProgramFolder("StkLdgr.txt"));
    EXPECT_EQ(runs[0].printFileType, rep::kFileTypeText);
    EXPECT_EQ(Count("StkMntDtPrd"), 3);  // two shirt days, the trouser's day
    EXPECT_FALSE(window->cmdOk->isEnabled());
    QFile::remove(runs[0].printFileName);
    window.reset();
    EXPECT_EQ(Count("StkMntDtPrd"), 0);
}

TEST_F(StockRateWindows, ProductsNotPurchased) {
    frmNoPur window;
    EXPECT_EQ(window.Label1->text(),
              "This will show list of all those products whose purchased has not yet been done. "
              "As a result these will be retreived while scaning bar code.");
    window.cmdOk->click();
    window.cmdOk->click();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].templatePath.endsWith("RptNoPur.rpt"));
    EXPECT_EQ(runs[1].destination, rep::Destination::Window);
    ASSERT_EQ(rendered[1].rows.size(), 2);
    EXPECT_EQ(rendered[1].rows[0].value("PrdName"), "FORMAL TROUSER");
    EXPECT_EQ(Count("TempTbl"), 2);
}

TEST_F(StockRateWindows, BillWiseProfit) {
    RptBillWseProfit window;
    EXPECT_EQ(window.DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(window.DTPToDt->date(), QDate(2024, 6, 30));
    EXPECT_TRUE(window.OptDetail->isChecked());
    EXPECT_FALSE(window.destination.fileName->isVisibleTo(&window));
    window.DTPFrDt->setDate(QDate(2024, 7, 1));
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Invalid Dates Entered.\nPlease Reenter the Dates.");
        EXPECT_EQ(boxes.last().title, "Invalid Dates");
    }
    window.DTPFrDt->setDate(QDate(2024, 4, 1));
    window.OptShort->setChecked(true);
    window.destination.options.file->setChecked(true);
    EXPECT_TRUE(window.destination.fileName->isVisibleTo(&window));
    EXPECT_TRUE(window.lblFilename->isVisibleTo(&window));
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
    EXPECT_TRUE(runs.empty());
    window.destination.fileName->setText("PROFIT");
    const QString path = platform::files::inProgramFolder("PROFIT.Txt");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Report Transferd in " + path + " File Successfully.");
        EXPECT_EQ(boxes.last().title, "Stock Transfer In Report ( To File )");
    }
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptBillWseProfitShort.rpt"));
    EXPECT_EQ(runs[0].printFileName, path);
    EXPECT_TRUE(QFile::exists(path));
    QFile::remove(path);
}

}  // namespace
