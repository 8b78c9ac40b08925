/*
 * Prints cash bills through the Parnet 5x6 text layout and checks the lines read back by index.
 * billOf saves a bill, then printBill swaps in a layout whose VAT and discount totals the test
 * supplies. In the sizes asserted, the last page has 36 lines, margins included: a head of 5, a
 * foot of 4 plus one line for each VAT class with a taxable amount, and a body padded with blanks.
 * Margins must be set before anything prints. The last two tests use the real totals, first from
 * InitParnetBill directly and then through the registered layout.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "printing/format_catalogue.h"
#include "printing/templates/parnet_5x6.h"
#include "settings/print_settings.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using printing::ParnetBill;
using testing_support::BoxRecorder;

namespace {

namespace db = platform::db;

const QString kParnetFile = QStringLiteral("Parnet5X6.txt");

// Bill set-ups as the tests want them: VAT classes and discounts.
printing::ParnetInit TotalsOf(double vat4Taxable, double vat4Tax, double vat0Taxable,
                              double discount) {
    // The 0% class gets a tax of 5.0, yet its printed line is expected to show 0.00. With
    // vat0Taxable at 0 that tax adds no VAT line either, so the foot length follows the taxable
    // amounts. Capture is by copy because the layout calls this after TotalsOf has returned.
    return [=](ParnetBill& p, qint32) {
        p.vat[printing::kVat4] = {vat4Taxable, vat4Tax};
        p.vat[printing::kVat0] = {vat0Taxable, 5.0};
        p.taxTotal = vat4Tax;
        p.discountTotal = discount;
        return db::Result();
    };
}

class Parnet5X6 : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the insert would run on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db::exec(db::cnSec,
                             "Insert into UserMst (UserId, NewID, UserName) values (4, ?, 'ANIL')",
                             {newId})
                        .ok());
    }
    // The padded guest name is expected trimmed in the printed head, and UserId 4 must match the
    // row from SetUp for ANIL to appear there.
    qint32 billOf(const QList<BillItem>& items) {
        QVariantMap header = cashBill("CB", 7);
        header["SpExt1"] = "  WALK IN GUEST ";
        header["UserId"] = 4;
        return save(135, header, items);
    }
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
        return items;
    }
    // The replacement layout is tied to a local object, so print has to run before this function
    // returns.
    QStringList printBill(qint32 spId, printing::ParnetInit init) {
        printing::ScopedTextLayout layout("PrintBillParnet5X6",
                                          printing::Parnet5X6Layout(std::move(init)));
        return print("59", kParnetFile, spId);
    }
    // Serial 5, name 42 and figures 33 characters make up the 80 columns of the dashed rule; {15}
    // is not counted in that width.
    static QString item(int serial, const QString& name, const QString& figures) {
        return "{15}" + QString::number(serial).leftJustified(5) + name.leftJustified(42) + figures;
    }
};

TEST_F(Parnet5X6, OnePageBillWithTwoVatClasses) {
    docs->setMargins(135, 0, 0);
    // 42 + 42 + 16 = 100 characters wrap over three body lines. With the shirt that uses out[5] to
    // out[8], and 21 blanks fill the body to 25.
    const QString longName = QString(42, 'A') + QString(42, 'B') + QString(16, 'C');
    const QStringList out = printBill(billOf({{"COTTON SHIRT", 2, 349.80}, {longName, 1, 650}}),
                                      TotalsOf(900, 36, 99.6, 0));
    ASSERT_EQ(out.size(), 5 + 25 + 6);
    EXPECT_TRUE(
        QRegularExpression("^\\{18\\} {10}CB7 {12} {14}\\d\\d:\\d\\d $").match(out[0]).hasMatch())
        << out[0].toStdString();
    EXPECT_EQ(out[1], "{18}          05-May-2024                  ANIL  ");
    EXPECT_EQ(out[2], "{15}" + QString("Customer Name : WALK IN GUEST").leftJustified(80));
    EXPECT_EQ(out[3],
              "{15}SrNo Item Name                                     Qty    Rate        "
              "   Amount ");
    EXPECT_EQ(out[4], "{15}" + QString(80, '-'));
    EXPECT_EQ(out[5], item(1, "COTTON SHIRT", "   2.00  349.80" + QString(11, ' ') + "699.60 "));
    EXPECT_EQ(out[6], item(2, QString(42, 'A'), "   1.00  650.00" + QString(11, ' ') + "650.00 "));
    EXPECT_EQ(out[7], "{15}          " + QString(42, 'B'));
    EXPECT_EQ(out[8], "{15}          " + QString(16, 'C').leftJustified(42));
    for (int i = 9; i < 30; ++i) EXPECT_EQ(out[i], "") << i;
    EXPECT_EQ(out[30], "{15}     VAT 0%        99.60     0.00");
    EXPECT_EQ(out[31], "{15}     VAT 4%       900.00    36.00");
    EXPECT_EQ(out[32], "{15}" + QString(80, '-'));
    // Quantities add up to 2 + 1 = 3.00 and amounts to 699.60 + 650.00 = 1349.60. The tax of 36.00
    // is shown but not added on top.
    EXPECT_EQ(out[33], "{15}            Total Tax       36.00        Total    3.00 " +
                           QString(15, ' ') + "   1349.60");
    EXPECT_EQ(out[34], "");
    EXPECT_EQ(out[35], "{18}" + QString(31, ' ') + "       1349.60");
}

TEST_F(Parnet5X6, LongBillBreaksAfterTheWholeBodyAndShowsDiscOnContinuedPages) {
    docs->setMargins(135, 0, 0);
    const QStringList out = printBill(billOf(itemsOf(30)), TotalsOf(300, 12, 0, 0));
    // One VAT class: a reserve of 3. Page 1 carries all 29 lines; then the
    // bottom allowance, the continued head, line 30, the fill and the foot.
    ASSERT_EQ(out.size(), 5 + 29 + 3 + 5 + 26 + 5);
    EXPECT_EQ(out[33], item(29, "ITEM 29", "   1.00   10.00" + QString(12, ' ') + "10.00 "));
    for (int i = 34; i < 37; ++i) EXPECT_EQ(out[i], "") << i;
    // Page 2 starts at 5 + 29 + 3 = 37, so its body starts at 42 and its foot at 42 + 26 = 68.
    EXPECT_TRUE(out[37].startsWith("{18}          CB7")) << out[37].toStdString();
    EXPECT_EQ(out[39], "{15}     " + QString("WALK IN GUEST").leftJustified(45));
    // The Disc heading appears here although the bill has no discount; the item line below leaves
    // that column blank.
    EXPECT_EQ(out[40],
              "{15}SrNo Item Name                                     Qty    Rate   Disc "
              "   Amount ");
    EXPECT_EQ(out[42], item(30, "ITEM 30", "   1.00   10.00" + QString(12, ' ') + "10.00 "));
    EXPECT_EQ(out[68], "{15}     VAT 4%       300.00    12.00");
}

TEST_F(Parnet5X6, DiscountColumnAndFootWithABillDiscount) {
    docs->setMargins(135, 1, 1);  // 27 body lines
    const QStringList out =
        printBill(billOf({{"COTTON SHIRT", 2, 349.80, 20}}), TotalsOf(0, 0, 0, 20));
    // The two margin lines come out of the body, since the page stays at 36 lines. With no taxable
    // amounts the foot has just its 4 fixed lines.
    ASSERT_EQ(out.size(), 1 + 5 + 25 + 4 + 1);
    EXPECT_EQ(out[4],
              "{15}SrNo Item Name                                     Qty    Rate   Disc "
              "   Amount ");
    // 2 x 349.80 = 699.60, less the discount of 20.00, gives 679.60.
    EXPECT_EQ(out[6], item(1, "COTTON SHIRT", "   2.00  349.80  20.00    679.60 "));
    EXPECT_EQ(out[32],
              "{15}            Total Tax        0.00        Total    2.00          20.00"
              "    679.60");
    EXPECT_EQ(out[35], "");  // the bottom margin
}

TEST_F(Parnet5X6, FileGoesToTheCompanysPrintFolderAndFailuresAreSaid) {
    const qint32 spId = billOf(itemsOf(1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // No margins are set yet, so this print stops at the message and leaves no file.
    printBill(spId, TotalsOf(0, 0, 0, 0));
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kParnetFile));

    docs->setMargins(135, 0, 0);
    const QString prints = folder.path() + "/prints";
    ASSERT_TRUE(settings::WritePrintSet(newId, "LPT1", prints).ok());
    boxes.answer(platform::vbOK);
    // The failing set-up leaves the bill's totals untouched. The error is shown, but the bill
    // still prints without VAT lines: 5 head, 27 body and 4 foot.
    printBill(spId, [](ParnetBill&, qint32) {
        return db::Result(db::DbError{94, "Invalid use of Null"});
    });
    EXPECT_EQ(boxes.last().prompt, "(Initialise Printing) 94 Invalid use of Null");
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_EQ(print_tests::ReadPrintFile(prints + "/" + kParnetFile).size(), 5 + 27 + 4);
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, prints + "/" + kParnetFile);
}

// The shop's own set-up of a bill, as the registered layout uses it.
TEST_F(Parnet5X6, SetUpSumsTheVatClassesAndDiscountsOfTheLines) {
    // Line amounts include their tax, so the taxable value is the amount less STVal: SHIRT gives 2
    // x 56.25 - 12.5 = 100 and TIE 104 - 4 = 100.
    const qint32 spId = billOf({{"SHIRT", 2, 56.25},
                                {"SUIT", 1, 113.5},
                                {"BELT", 1, 50, 5},
                                {"BOOK", 1, 40},
                                {"TIE", 1, 104}});
    const struct {
        int srNo;
        const char* taxType;
        double rate;
        double tax;
        double disc2;
    } lines[] = {{1, "1", 12.5, 12.5, 0},
                 {2, "1", 13.5, 13.5, 0},
                 {3, "2", 4, 2, 2},
                 {4, "1", 0, 0, 0},
                 {5, "1", 4, 4, 0}};
    for (const auto& l : lines)
        docs->setLineColumns(
            spId, l.srNo,
            {{"TaxType", l.taxType}, {"STRate", l.rate}, {"STVal", l.tax}, {"Disc2Val", l.disc2}});
    ParnetBill p;
    p.taxTotal = 99;
    ASSERT_TRUE(printing::InitParnetBill(p, spId));
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat12_5].taxable, 100);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat12_5].tax, 12.5);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVatOther].taxable, 100);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVatOther].tax, 13.5);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat0].taxable, 40);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat0].tax, 0);
    // TIE alone counts here. BELT also has rate 4 but tax type 2, which keeps its amount and tax
    // out of the class.
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat4].taxable, 100);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat4].tax, 4);
    EXPECT_DOUBLE_EQ(p.vat[printing::kVat5].taxable, 0);
    // 12.5 + 13.5 + 0 + 4 = 30, without BELT's 2. The 99 set beforehand is replaced, not added to.
    EXPECT_DOUBLE_EQ(p.taxTotal, 30);
    // BELT's discounts do count: 5 from the line itself and 2 from Disc2Val.
    EXPECT_DOUBLE_EQ(p.discountTotal, 7);

    ParnetBill empty;
    empty.discountTotal = 5;
    ASSERT_TRUE(printing::InitParnetBill(empty, billOf({})));
    EXPECT_DOUBLE_EQ(empty.discountTotal, 0);
    EXPECT_DOUBLE_EQ(empty.taxTotal, 0);
    for (const printing::ParnetVat& vat : empty.vat) {
        EXPECT_DOUBLE_EQ(vat.taxable, 0);
        EXPECT_DOUBLE_EQ(vat.tax, 0);
    }
}

TEST_F(Parnet5X6, WholeBillThroughTheRegisteredLayout) {
    docs->setMargins(135, 0, 0);
    const qint32 spId = billOf({{"COTTON SHIRT", 2, 56.25}, {"BOOK", 1, 40}});
    docs->setLineColumns(spId, 1, {{"TaxType", "1"}, {"STRate", 12.5}, {"STVal", 12.5}});
    docs->setLineColumns(spId, 2, {{"TaxType", "1"}, {"STRate", 0}, {"STVal", 0}});
    QStringList out = print("59", kParnetFile, spId);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_TRUE(out[0].startsWith("{18}          CB7"));
    // The time in this line changes between runs, so its start is checked above and fixed text
    // takes its place in the golden comparison.
    out[0] = "{NUMBER AND TIME}";
    print_tests::ExpectGolden(out, "parnet5x6_cash_bill.txt");
}

}  // namespace
