// The standard VAT report window, opened from the dialog's OK and read
// through its named controls: the chosen columns, the sub-heading row, one
// row per bill and the totals row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <memory>

#include "list_rows.h"
#include "print_seams.h"
#include "reports/vat/RptLvTax.h"
#include "reports/vat/rptTaxReportNew.h"
#include "reports/vat/standard_list.h"
#include "reports/vat/tax_switches.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"
#include "vat_values.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

class StandardWindow : public VatFixture {
  protected:
    void TearDown() override {
        // The result windows go first, while what the base fixture set up is still in place.
        DeleteResultWindows();
        VatFixture::TearDown();
    }
    // The window of one OK on the dialog for the whole year.
    RptLvTax* run(QRadioButton* rptTaxReportNew::*kind = &rptTaxReportNew::otpSales) {
        // A second run in the same test destroys the previous dialog here, so Pg and the other
        // controls read through this pointer belong to the latest run.
        dialog = std::make_unique<rptTaxReportNew>();
        // The unique_ptr owns the dialog, so Qt must not delete it as well if it closes. The tests
        // still read its progress bar and press OK again after a run.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->DTPFrDt->setDate(QDate(2024, 4, 1));
        dialog->DTPToDt->setDate(QDate(2025, 3, 31));
        (dialog.get()->*kind)->click();
        dialog->cmdOk->click();
        return lastWindow();
    }
    // The set lasts for the whole test, which lets each call pick out the window opened since the
    // call before.
    RptLvTax* lastWindow() { return NewWindow<RptLvTax>(seen); }
    // The bill of four lines (net 509) with 10 added, 5 less and 0.40 rounding.
    void addFourLineBill(qint32 party) {
        // The lines give 190 + 7.60, 200 + 25, 50 + 1 and 30, together 503.60. The header then
        // adds 10 - 5 + 0.40 = 5.40, which makes the net of 509.
        HeaderAmounts h;
        h.AddOthVal = 10;
        h.DiscVal = 5;
        h.RoundUp = 0.4;
        // The party fills both account places of the bill, so the Party column names it whichever
        // of the two is read.
        const qint32 bill = addBill(2, "2024-05-01", h, party, party, "9");
        addLine(bill, {"1", 4, 7.6, 2, 100, 10});
        addLine(bill, {"1", 12.5, 25, 1, 200, 0});
        addLine(bill, {"2", 2, 1, 1, 50, 0});
        addLine(bill, {"0", 0, 0, 3, 10, 0});
    }

    testing_support::BoxRecorder boxes;
    std::unique_ptr<rptTaxReportNew> dialog;
    QSet<QWidget*> seen;
};

TEST_F(StandardWindow, EverySwitchOnShowsTheChosenColumnsUnderTheHeading) {
    ASSERT_TRUE(WriteTaxSwitches(Switches({}, 1)).ok());
    RptLvTax* w = run();
    ASSERT_NE(w, nullptr);
    // A year other than the dialog's shows that the heading follows its date arguments.
    EXPECT_EQ(StandardHeading(1, QDate(2010, 4, 1), QDate(2011, 3, 31)),
              "Tax Summery Report of Sales From :- 01-Apr-2010  TO :- 31-Mar-2011");
    EXPECT_EQ(w->windowTitle(), "Tax Report");
    EXPECT_EQ(w->lblHd->text(),
              "Tax Summery Report of Sales From :- 01-Apr-2024  TO :- 31-Mar-2025");
    EXPECT_EQ(
        Headers(w->lvwsales),
        (QStringList{"Sr.No.",      "Date",        "Doc No",      "Party",       "LST No",
                     "CST No",      "Excise Duty", "Excise Duty", "Excise Duty", "Service Tax",
                     "Service Tax", "Service Tax", "Ecess",       "HSE Cess",    "VAT 0%",
                     "VAT 4%",      "VAT 4%",      "VAT 5%",      "VAT 5%",      "VAT 12.5%",
                     "VAT 12.5%",   "VAT Oth",     "VAT Oth",     "CST",         "CST",
                     "Add",         "Less",        "Round",       "Net Amount"}));
    EXPECT_TRUE(w->lvwsales->isColumnHidden(0));
    // No bill: the sub-heading row and a totals row of 0.00.
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 2);
    QTreeWidgetItem* sub = w->lvwsales->topLevelItem(0);
    EXPECT_EQ(sub->text(0), " ");
    EXPECT_EQ(sub->text(1), " ");
    // Columns 6 to 8 all carry the caption "Excise Duty", so this row is what tells the basis, the
    // percentage and the value apart.
    EXPECT_EQ(sub->text(6), "Basic");
    EXPECT_EQ(sub->text(7), "Percentage");
    EXPECT_EQ(sub->text(28), "Value");
    EXPECT_TRUE(sub->font(7).bold());
    EXPECT_FALSE(sub->font(1).bold());
    QTreeWidgetItem* total = w->lvwsales->topLevelItem(1);
    EXPECT_EQ(total->text(0), "Total");
    // Column 7 is a percentage averaged over the bills. With no bill there is nothing to divide
    // by, and the cell has to come out as 0.00.
    EXPECT_EQ(total->text(7), "0.00");
    EXPECT_EQ(total->text(28), "0.00");
    // The maximum stays at 1 when there is nothing to count, because a Qt progress bar with the
    // range 0 to 0 turns into a busy indicator.
    EXPECT_EQ(dialog->Pg->maximum(), 1);
    EXPECT_EQ(dialog->Pg->value(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // On the purchase side "Bill No" takes the fourth place, which is Party's in the sales list
    // above.
    RptLvTax* purchase = run(&rptTaxReportNew::optPurMnuf);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(Headers(purchase->lvwsales).mid(0, 4),
              (QStringList{"Sr.No.", "Date", "Doc No", "Bill No"}));
}

TEST_F(StandardWindow, NetOnlyListsEachBillWithItsSerialAndTotals) {
    ASSERT_TRUE(WriteTaxSwitches(Switches({"NetAmt"})).ok());
    const qint32 party = companies.addAccount(newId, "Ravi Stores", 10);
    addFourLineBill(party);
    // Eight bills of 1.00 follow the bill of 509. With the one added after them the list reaches
    // serial 10, the first with two digits.
    for (int i = 2; i <= 9; ++i)
        addLine(addBill(2, "2024-06-01", {}, party, party), {"1", 0, 0, 1, 1, 0});
    HeaderAmounts less;
    less.LessOthVal = 12.5;
    // The line is worth nothing, so the bill's net is the header's deduction alone, -12.50, and
    // the list has to show a negative amount.
    addLine(addBill(2, "2024-07-01", less, party, party), {"1", 0, 0, 0, 0, 0});

    RptLvTax* w = run();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Headers(w->lvwsales), (QStringList{"Sr.No.", "Net Amount"}));
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 12);
    EXPECT_EQ(Cells(w->lvwsales->topLevelItem(1)), (QStringList{"1", "509.00"}));
    EXPECT_EQ(Cells(w->lvwsales->topLevelItem(2)), (QStringList{"2", "1.00"}));
    EXPECT_EQ(Cells(w->lvwsales->topLevelItem(10)), (QStringList{"10", "-12.50"}));
    QTreeWidgetItem* total = w->lvwsales->topLevelItem(11);
    // 509 + 8 x 1 - 12.50 = 504.50.
    EXPECT_EQ(Cells(total), (QStringList{"Total", "504.50"}));
    EXPECT_TRUE(total->font(0).bold());
    EXPECT_TRUE(total->font(1).bold());
    EXPECT_FALSE(w->lvwsales->topLevelItem(1)->font(1).bold());
    // The bar counts bill lines and not bills: 4 + 8 + 1 = 13 lines for 10 bills.
    EXPECT_EQ(dialog->Pg->maximum(), 13);
    EXPECT_EQ(dialog->Pg->value(), 13);
}

TEST_F(StandardWindow, SwitchesOffOrMissing) {
    // A missing switch row and a row with every switch off are different cases: the first brings
    // up the message, the second lists the bills.
    ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM TaxDetails").ok());
    boxes.answer(platform::vbOK);
    RptLvTax* w = run();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "You have not selected any coloumn options. Please select required coloumn option");
    EXPECT_EQ(boxes.last().title, "Information Message");
    // The window opens after the message too, but its list lacks even the sub-heading and totals
    // rows.
    EXPECT_EQ(w->lvwsales->topLevelItemCount(), 0);

    ASSERT_TRUE(WriteTaxSwitches(Switches({})).ok());
    const qint32 party = companies.addAccount(newId, "Ravi Stores", 10);
    addFourLineBill(party);
    RptLvTax* off = run();
    ASSERT_NE(off, nullptr);
    // The serial column depends on no switch, so it is what remains when all of them are off.
    EXPECT_EQ(off->lvwsales->columnCount(), 1);
    ASSERT_EQ(off->lvwsales->topLevelItemCount(), 3);
    EXPECT_EQ(off->lvwsales->topLevelItem(1)->text(0), "1");
    EXPECT_EQ(off->lvwsales->topLevelItem(2)->text(0), "Total");
}

TEST_F(StandardWindow, EachOkOpensItsOwnWindowWhateverTheTaxChoice) {
    ASSERT_TRUE(WriteTaxSwitches(Switches({"party", "NetAmt"})).ok());
    const qint32 party = companies.addAccount(newId, "Ravi Stores", 10);
    addFourLineBill(party);
    RptLvTax* first = run();
    // The same dialog is used again, with the period now ending the day before the bill's date of
    // 1 May.
    dialog->DTPToDt->setDate(QDate(2024, 4, 30));
    dialog->cmdOk->click();
    RptLvTax* second = lastWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(Cells(first->lvwsales->topLevelItem(1)), (QStringList{"1", "Ravi Stores", "509.00"}));
    EXPECT_EQ(second->lvwsales->topLevelItemCount(), 2);  // no bill in April
    // The first window still holds its sub-heading, bill and totals rows after the second OK, so
    // the two do not share a list.
    EXPECT_EQ(first->lvwsales->topLevelItemCount(), 3);

    // A tax type and percentage chosen, then the standard layout again.
    dialog->DTPToDt->setDate(QDate(2025, 3, 31));
    dialog->optCustom->click();
    dialog->cmbTaxType->setCurrentText("CST");
    dialog->txtTaxPer->setText("2");
    dialog->optStd->click();
    dialog->cmdOk->click();
    RptLvTax* third = lastWindow();
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third, first);
    // Were the CST choice at 2% still applied, the line of 50 with tax 1 would be all that counts.
    // The full 509 shows that the standard layout ignores it.
    EXPECT_EQ(Cells(third->lvwsales->topLevelItem(1)), (QStringList{"1", "Ravi Stores", "509.00"}));
}

class StandardWindowPrint : public StandardWindow {
  protected:
    // The folder belongs to a base class, so it exists before this member is built from it.
    PrintSeams printer{folder.file("window.pdf")};
};

TEST_F(StandardWindowPrint, TextModeWritesTheFileAndWindowModeTakesThePaperChoice) {
    ASSERT_TRUE(WriteTaxSwitches(Switches({"party", "NetAmt"})).ok());
    addFourLineBill(companies.addAccount(newId, "Ravi Stores", 10));
    RptLvTax* w = run();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->frPaperMode->isEnabled());
    // The window opens in text mode: the paper choice is disabled and the first print goes to the
    // text file without a click on a mode button.
    w->cmdPrint->click();
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("Ravi Stores"));
    EXPECT_TRUE(text.contains("509.00"));
    EXPECT_EQ(printer.handOvers.size(), 1);
    EXPECT_TRUE(printer.drawn.isEmpty());

    w->optWinMode->click();
    EXPECT_TRUE(w->frPaperMode->isEnabled());
    w->cmdPrint->click();
    w->optPortate->click();
    w->cmdPrint->click();
    // Landscape is in force until optPortate is clicked, so the two window prints differ in
    // orientation.
    EXPECT_EQ(printer.orientations,
              (QList<QPageLayout::Orientation>{QPageLayout::Landscape, QPageLayout::Portrait}));
    EXPECT_TRUE(printer.drawn.contains("Ravi Stores"));
    // Window prints are drawn and not handed over as a file, so the count stays at the one text
    // print.
    EXPECT_EQ(printer.handOvers.size(), 1);
    w->OptText->click();
    EXPECT_FALSE(w->frPaperMode->isEnabled());
}

TEST(StandardTotals, AverageExcisePercentageAndLastServicePercentage) {
    TaxSwitches switches;
    switches.hasRow = true;
    switches.values = Switches({"party", "ExciseDPer", "ServicePer", "NetAmt"});
    const QVector<StandardColumn> columns = StandardColumns(switches, 1);
    RunTaxTotals totals;
    // The total of an excise percentage is a sum over the bills and is divided by their number, 36
    // / 3 = 12. The service percentage is shown as it stands, so 12.36 must not become 4.12.
    totals.ExciseDPer = 36;
    totals.ServicePer = 12.36;
    totals.NetAmt = -12.5;
    // The party column has no total and gets a single space, which keeps the later cells under
    // their columns.
    EXPECT_EQ(StandardTotalsCells(totals, 3, columns),
              (QStringList{" ", "12.00", "12.36", "-12.50"}));
    EXPECT_EQ(StandardTotalsCells(RunTaxTotals(), 1, columns),
              (QStringList{" ", "0.00", "0.00", "0.00"}));
}

}  // namespace
}  // namespace vat_tests
