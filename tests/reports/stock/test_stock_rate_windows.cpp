/*
 * Drives the stock report windows through their own widgets, setting dates and options and
 * clicking the run button, then checks the message boxes, the captured report runs and the rows in
 * the work tables. The fixture builds a small shop, fixes today at 30 June 2024 and installs a
 * report watcher that copies what a run asked for and what it rendered. BoxRecorder is given its
 * reply before the click or check that opens a box. Tests that look at the clean-up hold the
 * window in a unique_ptr, so that they can destroy it and then count the rows left.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/ui/RptBillWseProfit.h"
#include "reports/stock/ui/RptCodeStk.h"
#include "reports/stock/ui/RptPrdPrice.h"
#include "reports/stock/ui/frmNoPur.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptPrdPurRate.h"
#include "reports/stock/ui/rptStkMntDtPrd.h"
#include "stock_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"

using namespace reports::stock;
namespace db = platform::db;
namespace rep = platform::reports;
using testing_support::BoxRecorder;

namespace {

class StockRateWindows : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the shop already exists when the year file's
    // path is put into the context. Fixing the day keeps the windows' default dates and their
    // comparisons with today the same on any machine.
    StockRateWindows() {
        RegisterStockScreens();
        core::SetTodayForTests(QDate(2024, 6, 30));
        core::ctx().strYrDb = db::filePath(db::cnYear);
        // One call fills both vectors, so runs[n] and rendered[n] describe the same report.
        rep::setReportWatcher([this](const rep::ReportRecord& r) {
            runs.push_back(r.run);
            rendered.push_back(r.rendered);
        });
    }
    // The watcher captures this, so it is replaced by an empty one while the vectors it writes to
    // still exist.
    ~StockRateWindows() override {
        rep::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }
    // Returns -1 when the query gives no row, so a failed select cannot pass for an empty table,
    // which gives 0. The name is joined into the statement because SQL cannot bind a table name,
    // so pass literals.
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
    for (const char* name : {"rptStkMntDtPrd", "frmNoPur", "RptBillWseProfit", "RptCodeStk",
                             "rptPrdPurRate", "RptPrdPrice"}) {
        // The assertion has to stop the test here, since the entry is dereferenced on the next
        // line.
        const core::ScreenEntry* entry = core::FindScreen(name);
        ASSERT_TRUE(entry) << name;
        std::unique_ptr<QWidget> screen(entry->factory({}));
        EXPECT_EQ(screen->objectName(), name);
    }
}

// Follows one window from a refused date range through a run to its destruction. After the run the
// button stays disabled, so one window gives one report.
TEST_F(StockRateWindows, DateWiseMovementRunsOnce) {
    auto window = std::make_unique<rptStkMntDtPrd>();
    ASSERT_EQ(window->lvwProducts->topLevelItemCount(), 4);
    EXPECT_EQ(window->lvwProducts->topLevelItem(0)->text(1), "COTTON SHIRT");
    EXPECT_TRUE(window->lvwProducts->isColumnHidden(2));
    // The start is one day after the end, the smallest step that makes the range invalid.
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
    // Ticking and then clearing the select-all box has to leave no product ticked, so that the two
    // ticked by hand below are the whole choice.
    window->chkSelAll->setChecked(true);
    window->chkSelAll->setChecked(false);
    window->lvwProducts->topLevelItem(0)->setCheckState(0, Qt::Checked);  // COTTON SHIRT
    window->lvwProducts->topLevelItem(1)->setCheckState(0, Qt::Checked);  // FORMAL TROUSER
    window->destination.file->setChecked(true);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].formulas.value(0),
              "DateValues = 'From date : 01/05/2024    To Date : 30/06/2024'");
    // The file destination was given no name, so the run falls back on a fixed one in the program
    // folder. The test removes that file itself.
    EXPECT_EQ(runs[0].printFileName, platform::files::inProgramFolder("StkLdgr.txt"));
    EXPECT_EQ(runs[0].printFileType, rep::kFileTypeText);
    EXPECT_EQ(Count("StkMntDtPrd"), 3);  // two shirt days, the trouser's day
    EXPECT_FALSE(window->cmdOk->isEnabled());
    QFile::remove(runs[0].printFileName);
    // Destroying the window is what empties its work table, hence the reset before the second
    // count.
    window.reset();
    EXPECT_EQ(Count("StkMntDtPrd"), 0);
}

TEST_F(StockRateWindows, ProductsNotPurchased) {
    frmNoPur window;
    EXPECT_EQ(window.Label1->text(),
              "This will show list of all those products whose purchased has not yet been done. "
              "As a result these will be retreived while scaning bar code.");
    // Two clicks show that the button stays usable and that a second run replaces the list: the
    // table holds 2 rows afterwards, not 4.
    window.cmdOk->click();
    window.cmdOk->click();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].templatePath.endsWith("RptNoPur.rpt"));
    EXPECT_EQ(runs[1].destination, rep::Destination::Window);
    ASSERT_EQ(rendered[1].rows.size(), 2);
    EXPECT_EQ(rendered[1].rows[0].value("PrdName"), "FORMAL TROUSER");
    EXPECT_EQ(Count("TempTbl"), 2);
    // A failed statement: the box, no report, the last list kept.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Create temp trigger k87_refuse before insert on TempTbl begin select "
                         "raise(abort, 'disk full'); end"));
    {
        // The trigger refuses any insert into TempTbl, so the run fails while it writes its list.
        // The old 2 rows can then survive only if the failed run leaves them in place or puts them
        // back.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window.cmdOk->click();
        EXPECT_TRUE(boxes.last().prompt.startsWith("The data refused a value that does not fit."));
        EXPECT_TRUE(testing_support::ToldInOwnWords(
            boxes.last().prompt, "The data refused a value that does not fit.", "disk full"));
        EXPECT_EQ(boxes.last().title, "Informative message");
    }
    // A temp trigger belongs to the connection that made it, so it is dropped through cnWork too.
    EXPECT_TRUE(db::exec(db::cnWork, "Drop trigger k87_refuse"));
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(Count("TempTbl"), 2);
}

// Checks the defaults, then the two refusals in turn, dates and file name, and last a run to a
// file. The dates are put right before the name is tested, so that one refusal does not hide the
// other.
TEST_F(StockRateWindows, BillWiseProfit) {
    RptBillWseProfit window;
    EXPECT_EQ(window.DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(window.DTPToDt->date(), QDate(2024, 6, 30));
    EXPECT_TRUE(window.OptDetail->isChecked());
    // The window is never shown, so isVisible would be false for any child. isVisibleTo tells
    // whether the child would appear if the window were shown.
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
    // A bare name is completed by the window: PROFIT becomes PROFIT.Txt in the program folder.
    window.destination.fileName->setText("PROFIT");
    const QString path = platform::files::inProgramFolder("PROFIT.Txt");
    {
        BoxRecorder boxes;
        // A successful transfer to a file also ends in a box, so this run needs a reply as well.
        boxes.answer(platform::vbOK);
        window.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Report Transferd in " + path + " File Successfully.");
        EXPECT_EQ(boxes.last().title, "Stock Transfer In Report ( To File )");
    }
    ASSERT_EQ(runs.size(), 1u);
    // OptShort, ticked above, selects the short template.
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptBillWseProfitShort.rpt"));
    EXPECT_EQ(runs[0].printFileName, path);
    EXPECT_TRUE(QFile::exists(path));
    QFile::remove(path);
}

TEST_F(StockRateWindows, CodeWiseStockStepsItsBarPerCode) {
    // The code file is named after the company's NewId and has to be open before rows are added to
    // CDMst.
    ASSERT_TRUE(
        db::open(db::cnCD, testing_support::CompanyFixture::companyFile("C", shop.f.newId)));
    // Adds twelve codes for one product. The number is padded to four digits, so 1 gives CS0001
    // and 12 gives CS0012.
    for (int i = 1; i <= 12; ++i)
        testing_support::RateFixture::insertRow(
            db::cnCD, "CDMst", "CDId",
            {{"NewId", shop.f.newId},
             {"PrdId", shop.cotton},
             {"DocId", 134},
             {"DocDate", "2024-04-01"},
             {"RetlCode", QStringLiteral("CS%1").arg(i, 4, 10, QChar('0'))},
             {"PurRate", 200}});
    auto window = std::make_unique<RptCodeStk>();
    window->optAllCodes->setChecked(true);
    testing_support::BarSteps steps(window->PrBar);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    // Twelve codes need at least twelve different bar values. The test allows more, since the bar
    // may also show a starting or resting value.
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(window->PrBar->maximum(), 12);
}

TEST_F(StockRateWindows, CodeAndRateWiseStock) {
    ASSERT_TRUE(
        db::open(db::cnCD, testing_support::CompanyFixture::companyFile("C", shop.f.newId)));
    for (const auto& [prdId, docId, code] :
         {std::tuple{shop.cotton, 85, "CS0000"}, std::tuple{shop.cotton, 134, "CS0001"},
          std::tuple{shop.linen, 134, "LS0001"}})
        testing_support::RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                                                {{"NewId", shop.f.newId},
                                                 {"PrdId", prdId},
                                                 {"DocId", docId},
                                                 {"DocDate", "2024-04-01"},
                                                 {"RetlCode", code},
                                                 {"PurRate", 200}});
    // Ties the shirt's opening stock row to the code CS0000 through PrdExt1.
    EXPECT_TRUE(
        db::exec(db::cnYear, "Update OpStk set PrdExt1 = 'CS0000' where PrdId = ?", {shop.cotton}));
    auto window = std::make_unique<RptCodeStk>();
    EXPECT_TRUE(window->OptAll->isChecked());
    EXPECT_TRUE(window->optStkCodes->isChecked());
    EXPECT_TRUE(window->optArCode->isChecked());
    EXPECT_FALSE(window->optDiffRate1->isEnabled());
    EXPECT_FALSE(window->CmbSelected->isEnabled());
    EXPECT_EQ(window->CmbSelected->count(), 4);
    EXPECT_EQ(window->DTPFrDt->date(), QDate(2024, 6, 30));
    // One refused click: the date and product option to set, and the box expected. An empty title
    // stands for a box that was given none.
    struct Refusal {
        QDate date;
        bool selected;
        const char* prompt;
        const char* title;
    };
    // With today at 30 June 2024, 1 July is merely too late. 1 April 2025 is later than today as
    // well, yet it gets the financial year message, so that check comes before the other. The last
    // case has a good date but no product name.
    for (const Refusal& r :
         {Refusal{QDate(2024, 7, 1), false, "As on Date is greater than currrent date", ""},
          Refusal{QDate(2025, 4, 1), false, "Out of financial year.", "Validation Message"},
          Refusal{QDate(2024, 6, 30), true, "Please select the product name.",
                  "Validation Message"}}) {
        window->DTPFrDt->setDate(r.date);
        window->OptSelected->setChecked(r.selected);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, r.prompt);
        // A box without a title of its own shows the program's.
        EXPECT_EQ(boxes.last().title, *r.title ? QString(r.title) : platform::applicationTitle());
    }
    EXPECT_TRUE(runs.empty());
    window->CmbSelected->setEditText("NO SUCH SHIRT");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->CmbSelected_Validate();
        EXPECT_EQ(boxes.last().prompt, "Product Name does not found");
        EXPECT_EQ(boxes.last().title, "validation Message");
    }
    // Returns to all products, because the unknown name typed above would otherwise still be the
    // choice.
    window->OptAll->click();
    window->DTPFrDt->setDate(QDate(2024, 6, 30));
    window->optAllCodes->setChecked(true);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptRetlStkCode.rpt"));
    EXPECT_EQ(runs[0].formulas.value(6), "FrDate= '30/06/2024'");
    EXPECT_EQ(rendered[0].rows.size(), 3);
    // Spaces and lower case must not matter: " cs0001 " finds CS0001, which leaves one row in
    // TempTbl instead of the earlier three.
    window->txtSrNo->setText(" cs0001 ");
    window->optArPrd->setChecked(true);
    window->destination.options.file->setChecked(true);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    }
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(Count("TempTbl"), 1);  // built before the name was asked for
    window.reset();
    EXPECT_EQ(Count("TempTbl"), 0);
}

// The shop's 4 products and 12 added shirts make 16, and the bar counts products examined, not
// just those that end up in the list.
TEST_F(StockRateWindows, ProductsNotPurchasedStepTheBarPerProduct) {
    shop.AddShirts(12);
    frmNoPur window;
    testing_support::BarSteps steps(window.pg);
    window.cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(steps.distinct(), 16u);
    EXPECT_EQ(window.pg->maximum(), 16);
}

TEST_F(StockRateWindows, PurchaseRates) {
    // The tax gives the rate checked at the end: the shirt's last purchase at 210 plus 5 per cent,
    // 10.50, is 220.50.
    EXPECT_TRUE(db::exec(db::cnYear, "Update SP set STaxRate = 5 where DocId = 134"));
    auto window = std::make_unique<rptPrdPurRate>();
    EXPECT_FALSE(window->txtFileName->isEnabled());
    window->cboProduct->setEditText("NOTHING");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(window->cboProduct_Validate());
        EXPECT_EQ(boxes.last().prompt, "Product not found.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
    }
    window->txtPrdId->setText("ZZ99");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(window->txtPrdId_Validate());
        EXPECT_EQ(boxes.last().prompt, "Product Not found");
    }
    // The code is found despite its spaces and lower case, and it narrows the report to one
    // product.
    window->txtPrdId->setText(" cs01 ");
    EXPECT_TRUE(window->txtPrdId_Validate());
    window->optFile->setChecked(true);
    EXPECT_TRUE(window->txtFileName->isEnabled());
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
    EXPECT_TRUE(runs.empty());
    // The screen needs no file name, so the run that was just refused now goes through with the
    // name still empty.
    window->optScreen->setChecked(true);
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(rendered[0].rows.size(), 1);  // the chosen product only
    EXPECT_EQ(rendered[0].rows[0].value("FinalRate"), "220.50");
    EXPECT_FALSE(window->cmdOk->isEnabled());
    window.reset();
    EXPECT_EQ(Count("TmpPurRate"), 0);
}

TEST_F(StockRateWindows, PriceList) {
    // The two group codes are set here because the code boxes are tested with them below.
    EXPECT_TRUE(db::exec(db::cnMst, "Update PrdGrpMn set PrdGrpMnCode = 'GAR' where PrdGrpMnId = ?",
                         {shop.garments}));
    EXPECT_TRUE(db::exec(db::cnMst, "Update PrdGrpMst set PrdGrpCode = 'TRS' where PrdGrpId = ?",
                         {shop.trousers}));
    shop.f.addRate(shop.cotton, "2024-04-01", 0, {{"PurRate", 200}, {"SalRate", 300}});
    auto window = std::make_unique<RptPrdPrice>();
    EXPECT_GE(window->CboMn->findText("GARMENTS"), 0);
    EXPECT_GE(window->CboGrp->findText("SHOES"), 0);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->CmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Select the Rate to be shown.");
        EXPECT_EQ(boxes.last().title, "Message");
    }
    // One lookup box with an unknown entry: the widget to fill, the check to call and the message
    // expected.
    struct Refusal {
        QWidget* box;
        std::function<bool()> check;
        const char* prompt;
    };
    // The lambdas capture this plain pointer, which is good for as long as the unique_ptr holds
    // the window, and that is beyond the loop.
    RptPrdPrice* w = window.get();
    for (const Refusal& r :
         {Refusal{w->CboMn, [w] { return w->CboMn_Validate(); },
                  "Product main group name not found."},
          Refusal{w->TxtMnCode, [w] { return w->TxtMnCode_Validate(); },
                  "Product main group code not found."},
          Refusal{w->CboGrp, [w] { return w->CboGrp_Validate(); }, "Product group name not found."},
          Refusal{w->TxtGrpCode, [w] { return w->TxtGrpCode_Validate(); },
                  "Product group code not found."}}) {
        // The cast gives null for a widget that is not a combo box. The other branch casts without
        // a check, so a new case must use one of these two widget types.
        if (auto* list = qobject_cast<QComboBox*>(r.box))
            list->setEditText("NONE");
        else
            static_cast<QLineEdit*>(r.box)->setText("NONE");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(r.check());
        EXPECT_EQ(boxes.last().prompt, r.prompt);
        EXPECT_EQ(boxes.last().title, "Message");
    }
    // An empty name passes the check and clears the NONE left by the loop, so that it does not
    // narrow the list.
    window->CboMn->setEditText("");
    EXPECT_TRUE(window->CboMn_Validate());
    window->CboGrp->setEditText("");
    EXPECT_TRUE(window->CboGrp_Validate());
    // Finding the code also fills in the matching name and cuts the group list to shirts and
    // trousers, the two groups under garments.
    window->TxtMnCode->setText(" gar ");
    EXPECT_TRUE(window->TxtMnCode_Validate());
    EXPECT_EQ(window->CboMn->currentText(), "GARMENTS");
    EXPECT_EQ(window->CboGrp->count(), 2);  // its groups only
    window->dtpDate->setDate(QDate(2024, 5, 15));
    window->ChkSal->setChecked(true);
    window->CmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    // Ticking the sales rate alone gives rate type 2.
    EXPECT_EQ(runs[0].formulas.value(8), "RateType= '2'");
    EXPECT_EQ(runs[0].formulas.value(9), "OnDate = '15-May-2024'");
    ASSERT_EQ(rendered[0].rows.size(), 3);  // the garments
    // A group chosen after a picked list drops the list.
    window->pickedIds = {shop.shoe};
    window->TxtGrpCode->setText("TRS");
    EXPECT_TRUE(window->TxtGrpCode_Validate());
    EXPECT_TRUE(window->pickedIds.empty());
    window->destination.options.file->setChecked(true);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->CmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    }
    // A full path is used as it stands, unlike the bare name in the bill wise test.
    const QString file = QDir::temp().filePath("k87_prices.txt");
    window->destination.fileName->setText(file);
    window->CmdOk->click();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].printFileName, file);
    // The one row is the trouser of group TRS. The shoe from the dropped list does not appear.
    ASSERT_EQ(rendered[1].rows.size(), 1);
    EXPECT_EQ(rendered[1].rows[0].value("Product"), "FORMAL TROUSER");
    QFile::remove(file);
    window.reset();
    EXPECT_EQ(Count("TmpPurRate"), 0);
}

}  // namespace
