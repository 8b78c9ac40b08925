/*
 * Drives the report dialog and the list window it opens through their own controls, with one
 * stored bill of 500 as data. The dialog turns the chosen summary, period and user into a window,
 * which loads its rows and heading and can print them as text or as graphics. Hooks stand between
 * the screens and the desktop: opened windows are collected in a list, and print jobs are
 * recorded. Today's date and the page size are fixed as well, so the results do not depend on the
 * machine. These hooks are global, so TearDown has to clear them after each test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/window_print.h"
#include "reports/sales/RptLVSales.h"
#include "reports/sales/RptSalesNReturn.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using reports::sales::RptLVSales;
using reports::sales::RptSalesNReturn;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

class SalesReturnScreens : public ::testing::Test {
  protected:
    // Sets the year's bounds and company name in the shared context, which the dialog's starting
    // dates are checked against. The fixed day, 9 September 2010, lies inside the year, so "today"
    // and the year's end give different answers.
    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        year = companies.addYear(company, QDate(2010, 4, 1), QDate(2011, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(company, year));
        core::ctx().dtYrStart = QDate(2010, 4, 1);
        core::ctx().dtYrEnd = QDate(2011, 3, 31);
        core::ctx().strCompName = "Alpha Traders";
        core::SetTodayForTests(QDate(2010, 9, 9));
        ASSERT_TRUE(
            db::exec(db::cnSec, "insert into UserMst (UserId, UserName) values (3, 'Ravi')"));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "insert into SP (SPId, NewId, OldId, DocId, DocDate, DocPref, DocNo, "
                             "UserId, LinkId, PayCash, PayCard, PayCredit, PayCheque, PayOther, "
                             "PayGV, ReturnAmt) values (1, ?, ?, 135, '2010-05-02', 'A', 1, 3, 0, "
                             "500, 0, 0, 0, 0, 0, 0)",
                             {company, year}));
        // Fixed page measures spare the tests a real printer; the height, 11.69, is what the
        // dialog's page label is expected to show.
        platform::setPrintableHeightSource([] { return std::optional<double>(11.69); });
        platform::setPrintableWidthSource([] { return std::optional<double>(8.27); });
        // Records each job instead of printing it. The lambda holds the fixture's this pointer, so
        // it must not stay installed once the test is over.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& h) {
            handOvers << h;
            return platform::HandOverResult{};
        });
    }
    // Clears process-wide hooks while the fixture still exists. The printer setup and the print
    // recorder are set by one test only, and the recorder refers to a local of that test's body,
    // so leaving it in place would let a later print write to a dead object.
    void TearDown() override {
        core::SetTodayForTests(QDate());
        platform::setPrintableHeightSource({});
        platform::setPrintableWidthSource({});
        platform::setPrinterHandOver({});
        platform::setWindowPrinterSetup({});
        platform::setWindowPrintRecorder({});
        core::lists().closeAll();
    }

    // A dialog whose Ok keeps the windows it opens instead of showing them.
    std::unique_ptr<RptSalesNReturn> dialog() {
        auto d = std::make_unique<RptSalesNReturn>();
        // The pointers kept here are raw: the list only lets a test look at the windows and frees
        // none of them.
        d->showWindow = [this](RptLVSales* w) { windows.append(w); };
        return d;
    }

    // Builds a window without the dialog. The variant, period and user must be set before Load,
    // which reads the bills and fills the heading from them. lblHed gets its text by hand, and the
    // print tests look for that "Title".
    std::unique_ptr<RptLVSales> window(int variant, qint32 userId = 0) {
        auto w = std::make_unique<RptLVSales>();
        w->intDecide = variant;
        w->FrDate = QDate(2010, 4, 1);
        w->ToDate = QDate(2011, 3, 31);
        w->UserId = userId;
        w->Load();
        w->lblHed->setText("Title");
        return w;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    BoxRecorder boxes;
    qint16 company = 0, year = 0;
    QList<RptLVSales*> windows;
    QList<platform::PrinterHandOver> handOvers;
};

}  // namespace

TEST_F(SalesReturnScreens, DialogStartsWithTheYearAndAllUsers) {
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), "Report View");
    EXPECT_EQ(d->DTPFr->date(), QDate(2010, 4, 1));
    // The end date is the earlier of today and the year's end. Today, 9 September 2010, is inside
    // the year and is taken as it is.
    EXPECT_EQ(d->DTPTo->date(), QDate(2010, 9, 9));
    EXPECT_EQ(d->DTPFr->displayFormat(), "dd-MMM-yyyy");
    ASSERT_EQ(d->cmbUName->count(), 2);
    EXPECT_EQ(d->cmbUName->itemText(0), "su");
    // The built-in user's id is kept as item data, so a choice is turned into an id without
    // looking up the name.
    EXPECT_EQ(d->cmbUName->itemData(0).toInt(), -1);
    EXPECT_EQ(d->cmbUName->itemText(1), "Ravi");
    EXPECT_FALSE(d->cmbUName->isEnabled());
    EXPECT_FALSE(d->txtFileName->isEnabled());
    EXPECT_FALSE(d->frPrMode->isEnabled());
    EXPECT_TRUE(d->summaries[0]->isChecked());
    EXPECT_EQ(d->labPage->text(), "Page Size - 8 X 11.69 Inch");

    // With today past the year, 1 June 2011, a new dialog stops at the year's end, 31 March 2011.
    core::SetTodayForTests(QDate(2011, 6, 1));
    EXPECT_EQ(dialog()->DTPTo->date(), QDate(2011, 3, 31));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(SalesReturnScreens, OkOpensANewWindowWithTheChoicesEveryTime) {
    auto d = dialog();
    d->optPrinter->setChecked(true);
    EXPECT_TRUE(d->frPrMode->isEnabled());
    // The summaries are indexed from 0 and the variants from 1, so button 4 must give intDecide 5.
    d->summaries[4]->setChecked(true);
    d->cmbUName->setCurrentIndex(0);  // shown, but "Selected User" is not ticked
    d->cmdOk->click();
    ASSERT_EQ(windows.size(), 1);
    // After a run the output choice falls back to the screen, which also disables the print mode
    // frame again.
    EXPECT_TRUE(d->optScreen->isChecked());
    EXPECT_FALSE(d->frPrMode->isEnabled());
    EXPECT_EQ(windows[0]->intDecide, 5);
    // A user showing in the list has no effect until the box is ticked; 0 stands for all users.
    EXPECT_EQ(windows[0]->UserId, 0);
    EXPECT_EQ(windows[0]->lblHed->text(), "Sales and return report Bill wise");
    // The one stored bill and the total row.
    EXPECT_EQ(windows[0]->lvwsales->topLevelItemCount(), 2);

    d->optFile->setChecked(true);  // an empty name stops nothing
    // Despite its name, ticking chkAll limits the run to the user picked in the list, and it is
    // what enables that list.
    d->chkAll->setChecked(true);
    EXPECT_TRUE(d->cmbUName->isEnabled());
    d->cmbUName->setCurrentIndex(0);
    d->cmdOk->click();
    ASSERT_EQ(windows.size(), 2);
    // A second Ok must not reuse the first window, so reports with different choices can stay open
    // side by side.
    EXPECT_NE(windows[0], windows[1]);
    EXPECT_EQ(windows[1]->UserId, -1);
    EXPECT_TRUE(windows[1]->lblHead2->text().startsWith("Sales of su User. From Date - "));
    EXPECT_TRUE(d->summaries[4]->isChecked());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(SalesReturnScreens, WindowColumnsTotalsAndHeadings) {
    auto w1 = window(1);
    EXPECT_EQ(w1->windowTitle(), "Sales and Return Report");
    EXPECT_EQ(w1->lvwsales->headerItem()->text(3), "Net Amt ");
    EXPECT_EQ(w1->lblHead2->text(),
              "Sales of All Users. From Date :- 01-Apr-2010 To :- 31-Mar-2011");
    // With one bill, row 0 is its day and row 1 the total. Only the total is blue, which is how a
    // reader tells it from the data.
    const QTreeWidgetItem* total = w1->lvwsales->topLevelItem(1);
    EXPECT_EQ(total->text(0), "Total Amount");
    EXPECT_EQ(total->foreground(2).color(), QColor(Qt::blue));
    EXPECT_NE(w1->lvwsales->topLevelItem(0)->foreground(0).color(), QColor(Qt::blue));

    auto w5 = window(5);
    EXPECT_EQ(w5->lvwsales->headerItem()->text(5), "SPId");
    // The bill's id travels in a hidden last column: the row carries it, but the user does not see
    // it.
    EXPECT_TRUE(w5->lvwsales->isColumnHidden(5));
    EXPECT_EQ(w5->lvwsales->topLevelItem(0)->text(5), "1");

    // An unknown variant leaves the list without columns or rows, yet the heading is still
    // written; the unknown user 77 shows as an empty name.
    auto unknown = window(9, 77);
    EXPECT_EQ(unknown->lvwsales->columnCount(), 0);
    EXPECT_EQ(unknown->lvwsales->topLevelItemCount(), 0);
    EXPECT_TRUE(unknown->lblHead2->text().startsWith("Sales of  User. From Date - "));
}

TEST_F(SalesReturnScreens, PrintAsTextUnderTheTwoHeadings) {
    auto w = window(1);
    // Printing without touching the mode buttons takes the text path: LvwPrint.txt is written in
    // the program folder and one job is handed over.
    w->cmdOk->click();
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("Title"));
    EXPECT_TRUE(text.contains("Sales of All Users. From Date :- 01-Apr-2010 To :- 31-Mar-2011"));
    EXPECT_TRUE(text.contains("Total Amount"));
    EXPECT_EQ(handOvers.size(), 1);
    // The list's tag carries both headings, each closed by "~", so the second must equal the
    // label's text exactly.
    EXPECT_EQ(platform::Tag(w->lvwsales), QString("Title~") + w->lblHead2->text() + "~");
}

TEST_F(SalesReturnScreens, PrintInGraphicsModeOrNotAtAll) {
    auto w = window(1);
    QStringList drawn;
    // Sends the drawing to a PDF in the test folder, so no printer has to be installed. Both hooks
    // must be in place before cmdOk is clicked.
    platform::setWindowPrinterSetup([this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(folder.file("window.pdf"));
    });
    platform::setWindowPrintRecorder(
        [&](const platform::WindowPrintItem& item) { drawn << item.text; });
    w->optWinMode->setChecked(true);
    w->cmdOk->click();
    EXPECT_TRUE(drawn.contains("Total Amount"));
    // Graphics mode must not leave the text file behind, which shows that the two paths are
    // separate.
    EXPECT_FALSE(QFile::exists(folder.file("LvwPrint.txt")));

    drawn.clear();
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // switched off on both buttons before they are cleared. With neither mode chosen, Ok prints
    // nothing by either path.
    w->OptText66->setAutoExclusive(false);
    w->optWinMode->setAutoExclusive(false);
    w->OptText66->setChecked(false);
    w->optWinMode->setChecked(false);
    w->cmdOk->click();
    EXPECT_TRUE(drawn.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file("LvwPrint.txt")));
}

TEST_F(SalesReturnScreens, CloseHidesTheDialogsProgressBar) {
    auto d = dialog();
    d->cmdOk->click();
    ASSERT_EQ(windows.size(), 1);
    // isHidden is asked rather than isVisible because the dialog itself is never shown here, and
    // isVisible would be false whatever the bar's own state.
    EXPECT_FALSE(d->Pg->isHidden());
    EXPECT_EQ(d->Pg->value(), 1);
    // The bar stays up after the run and is hidden only when the window closes, so the window has
    // to reach back to the dialog that opened it.
    windows[0]->cmdClose->click();
    EXPECT_TRUE(d->Pg->isHidden());
}

// The dialog's bar moves with the bills the window reads, one day each.
TEST_F(SalesReturnScreens, TheDialogsBarStepsThroughTheBills) {
    // Eleven more bills, on 2 to 12 June, join the one from SetUp. That makes 12 bills on 12
    // different days, so the bar should run to 12.
    for (int i = 2; i <= 12; ++i)
        ASSERT_TRUE(db::exec(db::cnYear,
                             "insert into SP (SPId, NewId, OldId, DocId, DocDate, DocPref, DocNo, "
                             "UserId, LinkId, PayCash, PayCard, PayCredit, PayCheque, PayOther, "
                             "PayGV, ReturnAmt) values (?, ?, ?, 135, ?, 'A', ?, 3, 0, 100, 0, 0, "
                             "0, 0, 0, 0)",
                             {i, company, year, QDate(2010, 6, i).toString(Qt::ISODate), i}));
    auto d = dialog();
    // Has to be attached before the click, because the reading takes place inside it.
    testing_support::BarSteps steps(d->Pg);
    d->cmdOk->click();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(d->Pg->maximum(), 12);
    EXPECT_EQ(d->Pg->value(), 12);
}

TEST_F(SalesReturnScreens, TickedWithoutAListedUserRunsForAllUsersAfterItsBox) {
    auto d = dialog();
    d->chkAll->setChecked(true);
    // Typed text that matches no entry leaves the dialog without a user id, so it tells the user
    // and falls back to 0, all users, rather than stopping.
    d->cmbUName->setEditText("Nobody");
    // The answer is queued first, since the box comes up while the click is still being handled.
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Redirecting) "));
    EXPECT_EQ(boxes.last().title, "Information Message");
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->UserId, 0);
}
