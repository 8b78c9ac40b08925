// The custom VAT report window, opened from the dialog's OK with "Custom":
// its heading, the two layouts, the rate filter and the totals row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "core/ui/main_window.h"
#include "list_rows.h"
#include "print_seams.h"
#include "reports/vat/RptNewTax.h"
#include "reports/vat/rptTaxReportNew.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

// An index past the end gives a null item, for which Cells returns an empty list, so a missing row
// shows up as a failed comparison and not as a crash.
QStringList Row(QTreeWidget* list, int index) {
    return Cells(list->topLevelItem(index));
}

// run() fills in the dialog, presses its OK and returns the window that opened, told apart from
// earlier ones by seen. The dialog is kept between runs of one test, so each run sets every input
// again.
class CustomWindow : public VatFixture {
  protected:
    // The fixture holds no owner for the result windows, so they are deleted here, before the base
    // class takes down its own part.
    void TearDown() override {
        DeleteResultWindows();
        VatFixture::TearDown();
    }
    // type is the text shown in the combo box, such as "CST", not its code. kind names the radio
    // button of the dialog to click, with sales as the default.
    RptNewTax* run(const QString& type, const QString& percent,
                   QRadioButton* rptTaxReportNew::*kind = &rptTaxReportNew::otpSales) {
        if (!dialog) {
            dialog = std::make_unique<rptTaxReportNew>();
            // The unique_ptr owns the dialog; if closing also deleted it, the next run would use a
            // dead object and the fixture would delete it twice.
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        dialog->DTPFrDt->setDate(QDate(2024, 4, 1));
        dialog->DTPToDt->setDate(QDate(2025, 3, 31));
        (dialog.get()->*kind)->click();
        dialog->optCustom->click();
        dialog->cmbTaxType->setCurrentText(type);
        dialog->txtTaxPer->setText(percent);
        dialog->cmdOk->click();
        // Null when OK opened no new top-level window, so callers check the result before using
        // it.
        return NewWindow<RptNewTax>(seen);
    }
    // Add 5, less 2, round 0.4; a VAT line then a CST line.
    void addExampleBill(const QString& date = "2024-05-01") {
        HeaderAmounts h;
        h.AddOthVal = 5;
        h.DiscVal = 2;
        h.RoundUp = 0.4;
        const qint32 bill = addBill(2, date, h);
        addLine(bill, {"1", 4, 7.6, 2, 100, 10});
        addLine(bill, {"2", 2, 1, 1, 50, 0});
    }

    testing_support::BoxRecorder boxes;
    std::unique_ptr<rptTaxReportNew> dialog;
    QSet<QWidget*> seen;
};

TEST_F(CustomWindow, TaxLayoutHeadsAndListsTheChosenType) {
    addExampleBill();
    // An empty percentage means no rate filter, and the heading then ends right after "Tax % = ".
    RptNewTax* w = run("CST", "");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHd->text(),
              "Tax Summery Report of Sales From 01-Apr-2024 TO 31-Mar-2025 "
              "Tax Type = CST & Tax % = ");
    EXPECT_EQ(Headers(w->lvwsales),
              (QStringList{"Sr.No.", "Date", "Doc No", "Bill No", "Party", "LST No", "CST No",
                           "Tax Type", "Tax %", "Tax Value", "Bill Amount"}));
    // Sales hide the Bill No column but still fill it, as the "P7" in the row below shows.
    EXPECT_TRUE(w->lvwsales->isColumnHidden(3));
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 2);
    // The amount is the CST line, its tax and the header: 50 + 1 + 3.4 = 54.40.
    EXPECT_EQ(Row(w->lvwsales, 0), (QStringList{"1", "01-May-2024", "A1", "P7", "Cash", "", "",
                                                "CST", "2", "1.00", "54.40"}));
    EXPECT_EQ(Row(w->lvwsales, 1),
              (QStringList{"", "Total", "", "", "", "", "", "", "", "1.00", "54.40"}));
    EXPECT_TRUE(w->lvwsales->topLevelItem(1)->font(1).bold());
    EXPECT_TRUE(w->lvwsales->topLevelItem(1)->font(10).bold());

    // VAT: the bill's last line is CST, so no row, and the totals row stays.
    RptNewTax* vat = run("VAT", "");
    ASSERT_NE(vat, nullptr);
    ASSERT_EQ(vat->lvwsales->topLevelItemCount(), 1);
    EXPECT_EQ(Row(vat->lvwsales, 0).mid(9), (QStringList{"0.00", "0.00"}));
    RptNewTax* four = run("VAT", "4");
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->lblHd->text(),
              "Tax Summery Report of Sales From 01-Apr-2024 TO 31-Mar-2025 "
              "Tax Type = VAT & Tax % = 4");
}

TEST_F(CustomWindow, ExciseLayoutAndPurchaseBillNumbers) {
    addExampleBill();
    // Only the columns from the eighth on differ from the tax layout. Neither line adds to the
    // excise amounts, so the bill amount is the header's 3.4 alone, yet the bill is still listed.
    RptNewTax* w = run("Excise", "");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Headers(w->lvwsales).mid(7),
              (QStringList{"Excise Basic", "Excise Value", "Ecess", "HECess", "Bill Amount"}));
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 2);
    EXPECT_EQ(Row(w->lvwsales, 0).mid(7), (QStringList{"0.00", "0.00", "0.00", "0.00", "3.40"}));
    EXPECT_EQ(Row(w->lvwsales, 1).mid(7), (QStringList{"0.00", "0.00", "0.00", "0.00", "3.40"}));

    // No bill of this kind exists, so the run shows the purchase layout, with Bill No visible, and
    // just the totals row.
    RptNewTax* purchase = run("All Tax", "", &rptTaxReportNew::optPurMnuf);
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(purchase->lvwsales->isColumnHidden(3));
    EXPECT_EQ(purchase->lvwsales->topLevelItemCount(), 1);  // no bill: the totals row
}

TEST_F(CustomWindow, RateFilterTakesThePassingLinesAndTheHeaderOnce) {
    addExampleBill();
    HeaderAmounts zero;
    const qint32 other = addBill(2, "2024-06-01", zero);
    addLine(other, {"1", 12.5, 5, 1, 40, 0});
    // The filter drops the CST 2 line, so the VAT line becomes the last one counted and gives the
    // row its type and rate. The amount is 190 + 7.6 + 3.4 = 201, and the 12.5 bill gets no row.
    RptNewTax* four = run("All Tax", "4");
    ASSERT_NE(four, nullptr);
    ASSERT_EQ(four->lvwsales->topLevelItemCount(), 2);
    // Only the VAT 4 line, with the header's 5 added, 2 less and 0.4.
    EXPECT_EQ(Row(four->lvwsales, 0).mid(7), (QStringList{"VAT", "4", "7.60", "201.00"}));
    RptNewTax* all = run("All Tax", "");
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->lvwsales->topLevelItemCount(), 3);
    // Unfiltered, the tax is 8.6 + 5 = 13.60 and the amount 252 + 45 = 297.00.
    EXPECT_EQ(Row(all->lvwsales, 2).mid(9), (QStringList{"13.60", "297.00"}));
}

TEST_F(CustomWindow, ZeroRateTakesOwnZeroLinesAndEveryLineOfAZeroRateBill) {
    HeaderAmounts rated;
    rated.STaxRate = 4;
    const qint32 first = addBill(2, "2024-05-01", rated);
    addLine(first, {"1", 4, 4, 1, 100, 0});
    addLine(first, {"1", 0, 0, 1, 30, 0});
    const qint32 second = addBill(2, "2024-05-02");  // header rate 0
    addLine(second, {"1", 12.5, 5, 1, 40, 0});
    // "0" is a real filter here, unlike empty text. The first bill has header rate 4, so only its
    // own zero line of 30 counts. The second has header rate 0, so its 12.5 line counts too, with
    // 40 + 5 = 45.
    RptNewTax* w = run("All Tax", "0");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 3);
    EXPECT_EQ(Row(w->lvwsales, 0).mid(9), (QStringList{"0.00", "30.00"}));
    EXPECT_EQ(Row(w->lvwsales, 1).mid(8), (QStringList{"12.5", "5.00", "45.00"}));
    EXPECT_EQ(Row(w->lvwsales, 2).mid(9), (QStringList{"5.00", "75.00"}));
}

// The dialog's first OK with a tax type it does not know ("LST"): the chosen
// type is the empty one, so only lines without a type count, and only bills
// whose last line has none get a row.
TEST_F(CustomWindow, UnknownTypeOnTheFirstOkChoosesTheUntypedLines) {
    // The untyped line alone makes up the row, 2 x 30 = 60; the VAT line of 100 on the same bill
    // is left out. The VAT-only bill adds nothing to the totals either.
    const qint32 untypedLast = addBill(2, "2024-05-01");
    addLine(untypedLast, {"1", 4, 4, 1, 100, 0});
    addLine(untypedLast, {"", 0, 0, 2, 30, 0});
    const qint32 vatOnly = addBill(2, "2024-05-02");
    addLine(vatOnly, {"1", 4, 2, 1, 50, 0});
    RptNewTax* w = run("LST", "");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->strTaxType, "");
    EXPECT_EQ(w->intDecideCol, 1);
    // The heading keeps the text picked in the dialog although the type used for choosing lines is
    // empty.
    EXPECT_TRUE(w->lblHd->text().endsWith(" Tax Type = LST & Tax % = "));
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 2);
    EXPECT_EQ(Row(w->lvwsales, 0).mid(7), (QStringList{"", "0", "0.00", "60.00"}));
    EXPECT_EQ(Row(w->lvwsales, 1).mid(9), (QStringList{"0.00", "60.00"}));
}

TEST_F(CustomWindow, TextModePrintsTheListAndWindowModeItsPaper) {
    addExampleBill();
    // Must be in place before the first print, so that text output is captured and window output
    // goes into a PDF. Its destructor puts the empty handlers back.
    PrintSeams printer(folder.file("window.pdf"));
    RptNewTax* w = run("All Tax", "");
    ASSERT_NE(w, nullptr);
    // No mode is clicked first, so this print uses the window's starting mode, which writes
    // LvwPrint.txt and hands it over once.
    w->cmdPrint->click();
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("Tax Summery Report of Sales"));
    EXPECT_TRUE(text.contains("252.00"));
    EXPECT_EQ(printer.handOvers.size(), 1);
    w->optWinMode->click();
    w->optPortate->click();
    w->cmdPrint->click();
    EXPECT_EQ(printer.orientations, QList<QPageLayout::Orientation>{QPageLayout::Portrait});
    // QStringList::contains compares whole entries, so the amount must have been drawn as a text
    // of its own.
    EXPECT_TRUE(printer.drawn.contains("252.00"));
}

// Each OK opens its own child window of the main window; Enter moves from
// the list to Ok, and Enter on Ok closes the window.
TEST_F(CustomWindow, OpensInTheMainWindowAndEnterMovesOn) {
    addExampleBill();
    // With a main window set, the results open inside the MDI area and are not top-level windows.
    // What run() returns is therefore ignored and the window is fetched from the area.
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    core::SetMainWindow(&main);
    main.show();
    // Keyboard focus needs an active window, and the focus check below depends on it.
    main.activateWindow();
    run("All Tax", "");
    run("CST", "");
    ASSERT_EQ(area->subWindowList().size(), 2);
    // The window opened last is the active one, hence the CST heading.
    auto* w = qobject_cast<RptNewTax*>(area->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->lblHd->text().contains("Tax Type = CST"));
    QApplication::processEvents();
    w->lvwsales->setFocus();
    QTest::keyClick(w->lvwsales, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdOk);
    QTest::keyClick(w->cmdOk, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(area->subWindowList().size(), 1);
    // main is local to this test, so the registered pointer is cleared before it goes out of
    // scope.
    core::SetMainWindow(nullptr);
}

// A year of 95,000 bills lists every one, numbered past 32,767.
TEST_F(CustomWindow, ListsEveryBillOfALargeYear) {
    addOneLineBills(2, 95000);
    RptNewTax* w = run("All Tax", "");
    ASSERT_NE(w, nullptr);
    // 95,000 bills and the totals row. The totals work out at 4 tax and 104 amount per bill:
    // 95,000 x 4 = 380,000 and 95,000 x 104 = 9,880,000.
    ASSERT_EQ(w->lvwsales->topLevelItemCount(), 95001);
    EXPECT_EQ(Row(w->lvwsales, 94999).first(), "95000");
    EXPECT_EQ(Row(w->lvwsales, 95000).mid(9), (QStringList{"380000.00", "9880000.00"}));
}

}  // namespace
}  // namespace vat_tests
