/*
 * Checks text format 6, which prints a bill to QLBill6X6.txt, through the print helper of the
 * shared customer bill fixture. Each test sets the margins of kind 135 first, because they decide
 * how many body lines a page holds, then saves a bill and checks its lines. The length varies: a
 * discount or a page number line makes a page of 35 lines one longer.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "customer_bill_test_support.h"

using print_tests::BillItem;

namespace {

const QString kQLFile = QStringLiteral("QLBill6X6.txt");

class QLPrint : public print_tests::CustomerBillTest {
  protected:
    QStringList printBill(qint32 spId) { return print("6", kQLFile, spId); }
};

TEST_F(QLPrint, BillWithANarrationOfTwoLinesPrintsAsItsGoldenFile) {
    // Without a discount the foot has two lines: the page is 35 lines.
    docs->setMargins(135, 0, 0);
    QVariantMap header = cashBill("CB", 7);
    header["DocRmk"] = "Deliver to\r\nthe shop";
    print_tests::ExpectGolden(printBill(save(135, header, shirtAndTrouser())),
                              "qlbill6x6_cash_bill.txt");
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(QLPrint, DiscountAddsAFootLine) {
    // The margins come off the 30 body lines of a page without margins: 30 - 1 - 2 = 27.
    docs->setMargins(135, 1, 2);  // 27 body lines
    QVariantMap header = cashBill("CB", 7);
    header["DiscVal"] = 50.0;
    const QStringList out = printBill(save(135, header, shirtAndTrouser()));
    ASSERT_EQ(out.size(), 36);
    // The top margin of 1 moves the number and date line from index 0 to index 1.
    EXPECT_EQ(out[1], "          CB7                        05 05 2024");
    EXPECT_EQ(out[32], "{18}" + QString(28, ' ') + "Discount:      50.00");
    EXPECT_EQ(out[33], "{18}" + QString(25, ' ') + "3.00   " + QString(6, ' ') + "   1300.00");
    EXPECT_EQ(out[35], "");
}

TEST_F(QLPrint, FullPageCarriesTotalsToTheNextPage) {
    docs->setMargins(135, 0, 0);  // 30 body lines
    QList<BillItem> items;
    for (int i = 1; i <= 31; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
    const QStringList out = printBill(save(135, cashBill("CB", 7), items));
    // Page 1 has 36 lines with its page number, page 2 has 35. Thirty items of 10 fill page 1 and
    // carry 300.00, leaving item 31 to follow the B/F line.
    ASSERT_EQ(out.size(), 71);
    EXPECT_EQ(out[33], "{18}" + QString(" C/F ").rightJustified(20) + "  30.00" +
                           QString("300.00").rightJustified(21));
    EXPECT_EQ(out[35], "{18}" + QString("Page No 1").rightJustified(47));
    EXPECT_EQ(out[36], "          CB7                        05 05 2024");
    EXPECT_EQ(out[39], "{18}" + QString(" B/F ").rightJustified(20) + "  30.00" +
                           QString("300.00").rightJustified(21));
    EXPECT_TRUE(out[40].startsWith("{15}      ITEM 31")) << out[40].toStdString();
}

}  // namespace
