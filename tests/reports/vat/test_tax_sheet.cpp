// The VAT computation as a worksheet, read cell by cell: the heading block,
// the standard sheet's switched columns and the custom sheet's layouts, and
// the workbook written through the dialog's OK on "E&xcel".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <memory>

#include "list_rows.h"
#include "platform/ui/file_dialog.h"
#include "reports/vat/RptNewTax.h"
#include "reports/vat/rptTaxReportNew.h"
#include "reports/vat/sheet_output.h"
#include "reports/vat/tax_computation.h"
#include "reports/vat/tax_sheet.h"
#include "reports/vat/tax_switches.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"
#include "vat_values.h"
#include "xlsx_reader.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

// Provides a party, a ready sheet request and a sample bill. The tests hand the request to the
// sheet functions and read the resulting grid by cell name, or go through the dialog and read the
// saved workbook.
class TaxSheet : public VatFixture {
  protected:
    void SetUp() override {
        VatFixture::SetUp();
        party = companies.addAccount(newId, "Ravi Stores", 10);
    }
    // A request for the whole year from 1 April 2024. The kind, 1 for sales and 2 for purchase,
    // goes into both the selection and the options, and the type fills both the filter and the
    // text shown in the heading, so the two cannot disagree.
    SheetRequest request(int kind = 1, const QString& type = QStringLiteral("All Tax")) const {
        SheetRequest r;
        r.selection.optType = kind;
        r.selection.from = QDate(2024, 4, 1);
        r.selection.to = QDate(2025, 3, 31);
        r.selection.newId = newId;
        r.selection.oldId = oldId;
        r.options = {kind, 1, 1};
        r.strTaxType = type;
        r.taxTypeText = type;
        return r;
    }
    // Net 509 at tax picking 1: 10 added, 5 less, 0.40 rounding.
    void addFourLineBill(int kind = 2, const QString& date = QStringLiteral("2024-05-01")) {
        // How 509 comes about: the lines are 2 x 100 - 10 = 190, 200, 50 and 3 x 10 = 30, together
        // 470. Their taxes of 7.60, 25 and 1 add 33.60, giving 503.60, and the header's + 10 - 5 +
        // 0.40 brings it to 509.
        HeaderAmounts h;
        h.AddOthVal = 10;
        h.DiscVal = 5;
        h.RoundUp = 0.4;
        const qint32 bill = addBill(kind, date, h, party, party, "9");
        addLine(bill, {"1", 4, 7.6, 2, 100, 10});
        addLine(bill, {"1", 12.5, 25, 1, 200, 0});
        addLine(bill, {"2", 2, 1, 1, 50, 0});
        addLine(bill, {"0", 0, 0, 3, 10, 0});
    }
    static QStringList RowTexts(const SheetGrid& grid, int row, const QString& first,
                                const QString& last) {
        // Reads the cells from the first to the last column, both included. A cell that was not
        // written comes back as an empty text, so tests that care about the difference use has().
        QStringList texts;
        for (int c = ColumnNumber(first); c <= ColumnNumber(last); ++c)
            texts << grid.text(ColumnLetters(c) + QString::number(row));
        return texts;
    }
    static int ColumnNumber(const QString& letters) {
        // Letters count in base 26 with A as 1, so "AB" is 1 x 26 + 2 = 28. Capital letters are
        // required.
        int n = 0;
        for (QChar ch : letters) n = n * 26 + (ch.unicode() - u'A' + 1);
        return n;
    }

    testing_support::BoxRecorder boxes;
    qint32 party = 0;
};

TEST_F(TaxSheet, HeadingBlockAndEveryColumnOfTheKind) {
    core::ctx().strCompName = QStringLiteral("Alpha Traders");
    // Turns every column on, so the last heading shows how many columns the kind has: AB is the
    // 28th for sales. The purchase sheet has two more and ends at AD, the 30th.
    ASSERT_TRUE(WriteTaxSwitches(Switches({}, 1)).ok());
    SheetRequest r = request();
    // A period without bills, so the sheet holds headings and a totals row only.
    r.selection.from = QDate(2010, 4, 1);
    r.selection.to = QDate(2011, 3, 31);
    SheetGrid sales;
    ASSERT_TRUE(ExlPrint(r, &sales).ok());
    EXPECT_EQ(sales.text("C1"), "Alpha Traders");
    EXPECT_EQ(sales.text("C5"), "Tax Summery Report.");
    EXPECT_EQ(sales.text("C6"), "From:01-04-2010  To:31-03-2011 Tax Type = All Tax && Tax % = ");
    EXPECT_EQ(RowTexts(sales, 8, "A", "F"),
              (QStringList{"Date", "Doc No", "Party", "LST No", "CST No", "Excise Duty"}));
    EXPECT_EQ(sales.text("AB8"), "Net Amt");
    EXPECT_FALSE(sales.has("AC8"));
    EXPECT_EQ(sales.text("A9"), "  ");
    EXPECT_EQ(sales.text("U8"), "VAT Other");
    EXPECT_EQ(sales.text("U9"), "Baseic");
    // No bill: the totals row in row 10.
    EXPECT_EQ(sales.text("C10"), "Total");
    EXPECT_EQ(sales.text("AB10"), "0.00");
    // The total is stored as a number and not as text, even when it is zero.
    EXPECT_TRUE(sales.isAmount("AB10"));

    SheetGrid purchase;
    ASSERT_TRUE(ExlPrint(request(2), &purchase).ok());
    EXPECT_EQ(RowTexts(purchase, 8, "A", "E"),
              (QStringList{"Date", "Doc No", "Bill No", "Bill Date", "Party"}));
    EXPECT_EQ(purchase.text("AD8"), "Net Amt");
    EXPECT_FALSE(purchase.has("AE8"));
}

TEST_F(TaxSheet, ChosenColumnsOneRowPerBillAndTotals) {
    // With only two columns on, they close up to A and B instead of keeping their places in the
    // full sheet.
    ASSERT_TRUE(WriteTaxSwitches(Switches({"party", "NetAmt"})).ok());
    addFourLineBill();
    addFourLineBill(2, QStringLiteral("2024-06-01"));
    SheetGrid grid;
    ASSERT_TRUE(ExlPrint(request(), &grid).ok());
    EXPECT_EQ(RowTexts(grid, 8, "A", "C"), (QStringList{"Party", "Net Amt", ""}));
    EXPECT_EQ(RowTexts(grid, 9, "A", "B"), (QStringList{" ", " "}));
    EXPECT_EQ(RowTexts(grid, 10, "A", "B"), (QStringList{"Ravi Stores", "509.00"}));
    EXPECT_EQ(RowTexts(grid, 11, "A", "B"), (QStringList{"Ravi Stores", "509.00"}));
    // 2 x 509 = 1018. The bills take rows 10 and 11, so the totals row moves down to 12.
    EXPECT_EQ(RowTexts(grid, 12, "A", "B"), (QStringList{"Total", "1018.00"}));
    EXPECT_FALSE(grid.has("A13"));
    EXPECT_FALSE(grid.isAmount("A10"));
    EXPECT_TRUE(grid.isAmount("B10"));

    // The sheet shows the computation window's figures whatever the tax
    // picking.
    SheetRequest unpicked = request();
    // Picking 0 in place of 1 must still give 509.
    unpicked.options.intTaxPick = 0;
    SheetGrid same;
    ASSERT_TRUE(ExlPrint(unpicked, &same).ok());
    EXPECT_EQ(same.text("B10"), "509.00");
}

// A purchase line as the purchase screen saves it (tax type VAT, 5 % and its
// tax on the line; the sale-rate method in PrdExt5): the sheet shows the
// bill as the computation window does, under VAT 5 %.
TEST_F(TaxSheet, APurchaseStandsAsTheComputationWindowShowsIt) {
    ASSERT_TRUE(
        WriteTaxSwitches(Switches({"Vat0Bas", "Vat5Bas", "Vat5Val", "CSTBas", "NetAmt"})).ok());
    const qint32 bill = addBill(134, "2024-05-01", {}, party, party);
    // One purchase of 3300 at 5 %, so a tax of 165 and a net amount of 3465.
    addLine(bill, {"1", 5, 165, 1, 3300, 0});
    // Puts a pricing method into PrdExt5. The figures must stay under VAT 5 %, which shows that
    // this field is not taken for the tax type.
    ASSERT_TRUE(db::exec(db::cnYear, "Update SPDet set PrdExt5 = '2' where SPId = ?", {bill}).ok());
    RunTaxTotals window;
    // The window's own calculation is run on the same selection first, so the sheet is measured
    // against its figures.
    ASSERT_TRUE(ComputeStandard(request(2).selection, {}, &window).ok());
    EXPECT_DOUBLE_EQ(window.Vat5Bas, 3300);
    EXPECT_DOUBLE_EQ(window.Vat5Val, 165);
    SheetGrid grid;
    ASSERT_TRUE(ExlPrint(request(2), &grid).ok());
    // With a single bill, the totals row 11 repeats the bill's row 10.
    for (int row : {10, 11})
        EXPECT_EQ(RowTexts(grid, row, "A", "E"),
                  (QStringList{"0.00", "3300.00", "165.00", "0.00", "3465.00"}))
            << row;
}

TEST_F(TaxSheet, NoSwitchRowLeavesTheHeadingOnly) {
    ASSERT_TRUE(db::exec(db::cnYear, QStringLiteral("DELETE FROM TaxDetails")).ok());
    addFourLineBill();
    SheetGrid grid;
    ASSERT_TRUE(ExlPrint(request(), &grid).ok());
    // Without a row of switches no column is chosen. The call still succeeds and shows no message,
    // and the bill that was added leaves no trace beyond the six heading cells.
    EXPECT_EQ(grid.cells().keys(), (QStringList{"C1", "C2", "C3", "C4", "C5", "C6"}));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(TaxSheet, CustomLayoutsAndTheirTotalsRows) {
    addFourLineBill();
    SheetGrid sales;
    // The custom sheet is printed without choosing any column switches: its columns depend on the
    // kind and the tax type asked for.
    ASSERT_TRUE(ExlPrintCustom(request(), &sales).ok());
    EXPECT_EQ(RowTexts(sales, 8, "A", "I"),
              (QStringList{"Date", "Doc No", "Party", "LST No", "CST No", "Tax Type", "Tax %",
                           "Tax Value", "Bill Amount"}));
    EXPECT_TRUE(RowTexts(sales, 9, "A", "I").join("").isEmpty());
    // The tax value adds up all lines, 7.60 + 25 + 1 = 33.60, while the type and the rate are
    // those of the bill's last line, which is untaxed and so shows a blank and 0.
    EXPECT_EQ(RowTexts(sales, 10, "A", "I"), (QStringList{"01-May-2024", "A9", "Ravi Stores", "",
                                                          "", "", "0", "33.60", "509.00"}));
    EXPECT_EQ(RowTexts(sales, 11, "A", "I"),
              (QStringList{"", "", "Total", "", "", "", "", "33.60", "509.00"}));

    // Only VAT: the bill's last line is untaxed, so no row, and the totals
    // row of 0.00 stays.
    SheetGrid vat;
    ASSERT_TRUE(ExlPrintCustom(request(1, QStringLiteral("1")), &vat).ok());
    EXPECT_EQ(RowTexts(vat, 10, "C", "I"), (QStringList{"Total", "", "", "", "", "0.00", "0.00"}));

    addFourLineBill(8, QStringLiteral("2024-05-02"));  // a purchase
    SheetGrid purchase;
    ASSERT_TRUE(ExlPrintCustom(request(2, QStringLiteral("Excise")), &purchase).ok());
    EXPECT_EQ(RowTexts(purchase, 8, "A", "L"),
              (QStringList{"Date", "Doc No", "Bill No", "Bill Date", "Party", "LST No", "CST No",
                           "Excise Basic", "Excise Value", "Ecess", "HECess", "Bill Amount"}));
    EXPECT_EQ(RowTexts(purchase, 10, "C", "D"), (QStringList{"P7", "02-May-2024"}));
    // The lines carry no excise. The bill amount of 5.40 is the header's 10 - 5 + 0.40 alone.
    EXPECT_EQ(RowTexts(purchase, 10, "H", "L"),
              (QStringList{"0.00", "0.00", "0.00", "0.00", "5.40"}));
    EXPECT_EQ(RowTexts(purchase, 11, "C", "E"), (QStringList{"", "", "Total"}));

    SheetGrid purchaseTax;
    ASSERT_TRUE(ExlPrintCustom(request(2), &purchaseTax).ok());
    // The tax layout writes a single blank in C11 where the Excise layout above gives an empty
    // text. The comparison keeps the two apart.
    EXPECT_EQ(RowTexts(purchaseTax, 11, "C", "E"), (QStringList{" ", "", "Total"}));
}

// The custom window and its workbook from the same dialog choices: a
// purchase at 5 % VAT (its rate and tax on the line, the sale-rate method in
// PrdExt5) and a sale show the same tax type, rate, tax and bill amount.
TEST_F(TaxSheet, CustomSheetShowsTheCustomWindowsFigures) {
    const qint32 purchase = addBill(134, "2024-05-01", {}, party, party);
    addLine(purchase, {"1", 5, 165, 1, 3300, 0});
    ASSERT_TRUE(
        db::exec(db::cnYear, "Update SPDet set PrdExt5 = '2' where SPId = ?", {purchase}).ok());
    // The sale is 2 x 500 = 1000 with 50 tax at 5 %, so the bill amount is 1050.
    addLine(addBill(2, "2024-05-02", {}, party, party), {"1", 5, 50, 2, 500, 0});
    auto dialog = std::make_unique<rptTaxReportNew>();
    // The unique_ptr owns the dialog, so the dialog must not delete itself on closing as well.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->DTPFrDt->setDate(QDate(2024, 4, 1));
    dialog->DTPToDt->setDate(QDate(2025, 3, 31));
    dialog->intTaxPos = 1;
    dialog->intTaxPick = 1;
    dialog->optCustom->click();
    dialog->txtTaxPer->setText("5");
    // Both passes write to the same file, so each pass reads its cells before the next one
    // overwrites them.
    platform::setFileChooser(
        [&](const platform::FileDialogRequest&) { return folder.file("custom.xlsx"); });
    struct Case {
        QRadioButton* kind;
        QString amountColumns;  // the sheet's Tax Type to Bill Amount
        QStringList figures;
    };
    // Carries the result windows already met from one pass to the next, so that the second pass
    // looks at its own window and not at the first.
    QSet<QWidget*> seen;
    // The purchase layout has two more columns before the tax type, Bill No and Bill Date, so its
    // figures start at H where those of sales start at F.
    for (const Case& c : {Case{dialog->optPurchase, "HK", {"VAT", "5", "165.00", "3465.00"}},
                          Case{dialog->otpSales, "FI", {"VAT", "5", "50.00", "1050.00"}}}) {
        c.kind->click();
        dialog->optScreen->click();
        dialog->cmdOk->click();
        auto* window = NewWindow<RptNewTax>(seen);
        ASSERT_NE(window, nullptr);
        // The first seven cells are skipped, which leaves tax type, rate, tax value and bill
        // amount, the same four the sheet is asked for.
        const QStringList shown = Cells(window->lvwsales->topLevelItem(0)).mid(7);
        EXPECT_EQ(shown, c.figures) << c.amountColumns.toStdString();
        dialog->OptXls->click();
        dialog->cmdOk->click();
        const QMap<QString, QString> cells = ReadXlsxCells(folder.file("custom.xlsx"));
        const QChar first = c.amountColumns[0];
        EXPECT_EQ(cells.value(QString(first) + "10"), shown.value(0));
        EXPECT_EQ(cells.value(QString(QChar(first.unicode() + 1)) + "10"), shown.value(1));
        // The two amounts are compared as numbers, since the workbook need not hold the closing
        // zeros the window shows.
        for (int i : {2, 3})
            EXPECT_DOUBLE_EQ(cells.value(QString(QChar(first.unicode() + i)) + "10").toDouble(),
                             shown.value(i).toDouble())
                << i;
    }
    DeleteResultWindows();
    // The chooser refers to the fixture's folder, so it is removed before the test ends.
    platform::setFileChooser({});
}

// The dialog's OK on "E&xcel": the workbook goes where the save dialog says,
// else to "TaxInformation.xlsx" in the program folder, which the next output
// deletes before it asks.
TEST_F(TaxSheet, DialogWritesTheWorkbookWhereTheSaveDialogSays) {
    ASSERT_TRUE(WriteTaxSwitches(Switches({"party", "NetAmt"})).ok());
    addFourLineBill();
    auto dialog = std::make_unique<rptTaxReportNew>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->DTPFrDt->setDate(QDate(2024, 4, 1));
    dialog->DTPToDt->setDate(QDate(2025, 3, 31));
    dialog->intTaxPick = 1;
    dialog->OptXls->click();
    // The chooser takes this variable by reference, so clearing it later changes the reply without
    // installing a new chooser.
    QString answer = folder.file("vat.xlsx");
    QList<platform::FileDialogRequest> asked;
    bool fallbackAtAsk = false;
    platform::setFileChooser([&](const platform::FileDialogRequest& r) {
        asked << r;
        // Looks for the fallback file at the moment of asking and keeps the result of the latest
        // request only.
        fallbackAtAsk = QFile::exists(FallbackSheetPath());
        return answer;
    });
    dialog->cmdOk->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(asked[0].title, "Save File");
    EXPECT_EQ(asked[0].filter, "Excel File (*.xlsx)");
    const QMap<QString, QString> cells = ReadXlsxCells(folder.file("vat.xlsx"));
    EXPECT_EQ(cells.value("C5"), "Tax Summery Report.");
    EXPECT_EQ(cells.value("A8"), "Party");
    EXPECT_EQ(cells.value("A10"), "Ravi Stores");
    EXPECT_DOUBLE_EQ(cells.value("B10").toDouble(), 509);
    EXPECT_EQ(cells.value("A11"), "Total");

    // An empty reply stands for a cancelled save dialog and sends the workbook to the fallback
    // path. The custom sheet is used here, so I8 tells its layout from the two-column sheet
    // written before.
    answer.clear();
    dialog->optCustom->click();
    dialog->cmdOk->click();
    ASSERT_TRUE(QFile::exists(FallbackSheetPath()));
    EXPECT_EQ(ReadXlsxCells(FallbackSheetPath()).value("I8"), "Bill Amount");
    // The fallback file exists when this press begins. That it was missing when the chooser was
    // asked shows that it had been deleted by then.
    dialog->cmdOk->click();
    EXPECT_FALSE(fallbackAtAsk);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    platform::setFileChooser({});
}

}  // namespace
}  // namespace vat_tests
