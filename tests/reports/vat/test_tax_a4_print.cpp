// The A4 print of the VAT computation, started on the dialog: the text
// file's pages (header, bill lines, "P.T.O." feet, totals) and the window
// print's captions, values and page breaks at their places.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <memory>

#include "core/context.h"
#include "list_rows.h"
#include "platform/text_print.h"
#include "print_seams.h"
#include "reports/vat/RptLvTax.h"
#include "reports/vat/rptTaxReportNew.h"
#include "reports/vat/tax_a4_print.h"
#include "reports/vat/tax_switches.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"
#include "vat_values.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

class TaxA4 : public VatFixture {
  protected:
    void SetUp() override {
        VatFixture::SetUp();
        core::ctx().strCompName = QStringLiteral("Alpha Traders");
        ASSERT_TRUE(WriteTaxSwitches(Switches({"DocDate", "BillNo", "BillNoNew", "party", "Vat4Bas",
                                               "Vat4Val", "VatOthBas", "NetAmt"}))
                        .ok());
    }
    void print(bool text, QRadioButton* rptTaxReportNew::*kind = &rptTaxReportNew::otpSales) {
        // Each print has its own dialog, which is gone when this function returns. The tests read
        // the text file and the recorder instead.
        auto dialog = std::make_unique<rptTaxReportNew>();
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->DTPFrDt->setDate(QDate(2024, 4, 1));
        dialog->DTPToDt->setDate(QDate(2025, 3, 31));
        (dialog.get()->*kind)->click();
        (text ? dialog->optText : dialog->optWinMode)->setChecked(true);
        // The print is called directly and not through a button, so the dates, the bill kind and
        // the mode have to be set before this point.
        dialog->PrintTaxA4();
    }
    QStringList textLines() const {
        QFile file(core::ctx().strPrnFldr + QStringLiteral("/TaxA4.txt"));
        // A file that cannot be opened gives an empty list, which the line counts in the tests
        // then report.
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        // The last line also ends in a line break, so the split leaves one empty part behind it.
        // Dropping that part makes the list size equal the number of printed lines.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    testing_support::BoxRecorder boxes;
    PrintSeams printer{folder.file("window.pdf")};
};

const QString kPto = platform::C18 + QString(60, u'-') + " P.T.O. " + QString(12, u'-');

TEST_F(TaxA4, TextPagesHoldFiftyFiveBillsUnderTheirHeader) {
    addOneLineBills(2, 55);
    print(true);
    QStringList lines = textLines();
    // A full first page is 12 header lines, 55 bills and the foot. Exactly 55 bills already break
    // the page, so the second one holds its header and the three closing lines with no bill.
    ASSERT_EQ(lines.size(), 12 + 55 + 1 + 12 + 3);
    EXPECT_EQ(lines[2], QString(21, u' ') + platform::C14 + "Alpha Traders");
    EXPECT_EQ(lines[6], platform::C18 + "Tax Summery Report.");
    EXPECT_EQ(lines[7], "From:01-04-2024  To:31-03-2025" + QString(30, u' ') + " Page No:- 1");
    EXPECT_EQ(lines[9], platform::C15 + "Date        Doc No  " + QString(12, u' ') + "Party " +
                            QString(12, u' ') + QString(9, u' ') + "VAT 4%" + QString(9, u' ') +
                            "VAT 4%" + QString(6, u' ') + "VAT Other" + QString(8, u' ') +
                            "Net Amt");
    // Date takes 12 places, Doc No 8 and Party 30, and each amount is set to the right in 15. The
    // totals line below therefore starts with 50 spaces.
    EXPECT_EQ(lines[12], platform::C15 + "01-May-2024 A1      " + "Cash" + QString(26, u' ') +
                             QString(9, u' ') + "100.00" + QString(11, u' ') + "4.00" +
                             QString(11, u' ') + "0.00" + QString(9, u' ') + "104.00");
    // The foot follows 12 header lines and 55 bills, at index 12 + 55 = 67.
    EXPECT_EQ(lines[67], kPto);
    // Page 2 begins at index 68 and its period line is the eighth of the header, as index 7 is on
    // page 1.
    EXPECT_EQ(lines[75], "From:01-04-2024  To:31-03-2025" + QString(30, u' ') + " Page No:- 2");
    // The second header ends at index 79 and a line separates it from the totals at 81. The sums
    // are 55 x 100, 55 x 4 and 55 x 104.
    EXPECT_EQ(lines[81], platform::C15 + QString(50, u' ') + QString(8, u' ') + "5500.00" +
                             QString(9, u' ') + "220.00" + QString(11, u' ') + "0.00" +
                             QString(8, u' ') + "5720.00");
    EXPECT_EQ(printer.handOvers.size(), 1);

    // The 56th bill is the first one to land on page 2, at index 80, directly under the rule that
    // closes the header.
    addOneLineBills(2, 1);
    print(true);
    lines = textLines();
    ASSERT_EQ(lines.size(), 12 + 55 + 1 + 12 + 1 + 3);
    EXPECT_EQ(lines[79], platform::C18 + QString(80, u'-'));
    EXPECT_EQ(lines[80].left(15), platform::C15 + "01-May-2024 A1");
}

TEST_F(TaxA4, PartyCutToThirtyAndBillNoOnlyForPurchaseAll) {
    // The name is one letter longer than the column, so the printed row must lose exactly one R or
    // the amounts would shift.
    const qint32 party = companies.addAccount(newId, QString(31, u'R'), 10);
    HeaderAmounts h;
    h.AddOthVal = 10;
    h.RoundUp = 0.4;
    const qint32 bill = addBill(8, "2024-05-01", h, party, party);
    addLine(bill, {"1", 5, 5, 1, 100, 0});
    addLine(bill, {"2", 4, 4, 1, 100, 0});
    addLine(bill, {"1", 4, 4, 1, 50, 0});
    print(true, &rptTaxReportNew::optPurchase);
    QStringList lines = textLines();
    ASSERT_GE(lines.size(), 13);
    EXPECT_TRUE(lines[9].contains("Bill No"));
    // Basis 50 and 4 at VAT 4%, 100 at VAT 5% in "VAT Other", the CST line in
    // the net: 100 + 5 + 100 + 4 + 50 + 4 + 10 + 0.4.
    EXPECT_EQ(lines[12], platform::C15 + "01-May-2024 A1      P7      " + QString(30, u'R') +
                             QString(10, u' ') + "50.00" + QString(11, u' ') + "4.00" +
                             QString(9, u' ') + "100.00" + QString(9, u' ') + "273.40");
    addBill(225, "2024-05-01");
    print(true, &rptTaxReportNew::optPurMnuf);
    // The BillNoNew switch is still on, so it is the purchase choice on the dialog that drops the
    // column.
    EXPECT_FALSE(textLines()[9].contains("Bill No"));
}

TEST_F(TaxA4, WindowModeDrawsAtItsPlacesAndBreaksFullPages) {
    addOneLineBills(2, 90);
    print(false);
    QList<double> ptoX, captionX;
    int breaks = 0;
    for (const platform::WindowPrintItem& item : printer.items) {
        if (item.kind == platform::WindowPrintItem::NewPage) ++breaks;
        if (item.text == " P.T.O. ") ptoX << item.x;
        // "Doc No" is cut to what fits 600 twips.
        if (item.page == 1 && (item.text == "DocDate" || item.text.startsWith("Doc ") ||
                               item.text == "Party" || item.text == "Net Amt"))
            captionX << item.x;
    }
    EXPECT_GE(breaks, 1);
    // Each break has its own foot, so the last page carries none.
    EXPECT_EQ(ptoX.size(), breaks);
    // Reading with value() gives 0 on an empty list, so a print without a foot fails the
    // comparison instead of indexing out of range.
    EXPECT_DOUBLE_EQ(ptoX.value(0), 10550);
    ASSERT_EQ(captionX.size(), 4);
    EXPECT_DOUBLE_EQ(captionX[0], 360);
    EXPECT_DOUBLE_EQ(captionX[1], 1630);
    EXPECT_GT(captionX[2], 2300);  // centred in 2300 from 2300
    EXPECT_LT(captionX[2], 4600);
    EXPECT_TRUE(printer.drawn.contains("9360.00"));  // 90 bills of 104
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The bill rows and totals of the computation window, as the paper's amount
// columns show them: the window's 5% pair added into "VAT Other".
QList<QStringList> WindowFiguresOnPaper(QTreeWidget* list) {
    QList<QStringList> rows;
    // Row 0 is the sub-heading row and holds no figures.
    for (int i = 1; i < list->topLevelItemCount(); ++i) {
        // The serial number in the first cell has no counterpart on the paper.
        const QStringList w = Cells(list->topLevelItem(i)).mid(1);
        // The indexes below hold for exactly the fifteen amount switches of the test. Any other
        // width gives an empty list, which fails the caller's row count.
        if (w.size() != 15) return {};
        const auto sum = [&](int a, int b) {
            return QString::number(w[a].toDouble() + w[b].toDouble(), 'f', 2);
        };
        // Cells 3 and 4 are the 5% basis and tax, 7 and 8 the other rates. The 12.5% pair at 5 and
        // 6 moves ahead of the sums, so fifteen cells become thirteen.
        rows << (QStringList{w[0], w[1], w[2], w[5], w[6], sum(3, 7), sum(4, 8)} + w.mid(9));
    }
    return rows;
}

TEST_F(TaxA4, FiguresAreTheComputationWindowsForTheSameBills) {
    ASSERT_TRUE(
        WriteTaxSwitches(Switches({"Vat0Bas", "Vat4Bas", "Vat4Val", "Vat5Bas", "Vat5Val",
                                   "Vat12Bas", "Vat12Val", "VatOthBas", "VatOthVal", "CSTBas",
                                   "CSTVal", "AddAmt", "LessAmt", "RoundAmt", "NetAmt"}))
            .ok());
    HeaderAmounts h;
    h.AddOthVal = 10;
    h.DiscVal = 5;
    h.LessOthVal = 2;
    h.RoundUp = -0.3;
    const qint32 mixed = addBill(2, "2024-05-01", h);
    addLine(mixed, {"1", 4, 7.6, 2, 100, 10});  // discounted
    addLine(mixed, {"1", 12.5, 25, 1, 200, 0});
    addLine(mixed, {"1", 0, 1, 1, 50, 0});  // VAT 0% with a tax
    addLine(mixed, {"1", 5, 5, 1, 100, 0});
    addLine(mixed, {"2", 4, 3.2, 1, 80, 0});  // CST at 4%
    const qint32 other = addBill(2, "2024-06-01");
    addLine(other, {"1", 14.5, 14.5, 1, 100, 0});
    addLine(other, {"0", 0, 2, 1, 20, 0});  // no tax type, a tax

    rptTaxReportNew dialog;
    // The dialog lives on the stack, so Qt must not delete it on closing.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.DTPFrDt->setDate(QDate(2024, 4, 1));
    dialog.DTPToDt->setDate(QDate(2025, 3, 31));
    dialog.otpSales->click();
    dialog.cmdOk->click();
    QSet<QWidget*> seen;
    RptLvTax* window = NewWindow<RptLvTax>(seen);
    ASSERT_NE(window, nullptr);
    const QList<QStringList> expected = WindowFiguresOnPaper(window->lvwsales);
    ASSERT_EQ(expected.size(), 3);  // two bills and the totals
    // 51 is the 0% line with its tax of 1, and 7 is 5 + 2 of the two deductions. The taxed lines
    // come to 661.80, and 661.80 + 10 - 7 - 0.30 = 664.50.
    EXPECT_EQ(expected[0],
              (QStringList{"51.00", "190.00", "7.60", "200.00", "25.00", "100.00", "5.00", "80.00",
                           "3.20", "10.00", "7.00", "-0.30", "664.50"}));

    dialog.optText->setChecked(true);
    dialog.PrintTaxA4();
    const QStringList lines = textLines();
    ASSERT_EQ(lines.size(), 12 + 2 + 3);
    // Each line's figures, single-spaced, against the window's row.
    const auto figures = [&](int line) {
        // The first character is a printer code and not part of a figure. Joining with single
        // spaces leaves column widths out of the comparison, and the std::string form makes a
        // failure readable.
        return lines[line].mid(1).split(u' ', Qt::SkipEmptyParts).join(u' ').toStdString();
    };
    EXPECT_EQ(figures(12), expected[0].join(u' ').toStdString());
    EXPECT_EQ(figures(13), expected[1].join(u' ').toStdString());
    // Index 14 lies between the last bill and the totals, so the totals are at 15.
    EXPECT_EQ(figures(15), expected[2].join(u' ').toStdString());

    dialog.optWinMode->setChecked(true);
    dialog.PrintTaxA4();
    EXPECT_TRUE(printer.drawn.contains("664.50"));
    // The second bill is 100 + 14.50 + 20 + 2 = 136.50, so the last total is 664.50 + 136.50 =
    // 801.00.
    EXPECT_TRUE(printer.drawn.contains(expected[2].last()));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
}  // namespace vat_tests
