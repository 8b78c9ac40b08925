/*
 * Checks the Fenu 5X6 customer bill, printed as format 29 to Fenu5X6.txt, with its page breaks and
 * carried totals. Each page has three head lines, a body of ten lines and a foot, 28 lines without
 * margins. Tests save a bill, print it and compare it with a golden file or by line number from 0.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "customer_bill_test_support.h"

using print_tests::BillItem;

namespace {

const QString kFenuFile = QStringLiteral("Fenu5X6.txt");

class Fenu5X6 : public print_tests::CustomerBillTest {
  protected:
    QStringList printBill(qint32 spId) { return print("29", kFenuFile, spId); }
    static QList<BillItem> items(int count) {
        QList<BillItem> list;
        for (int i = 1; i <= count; ++i) list << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 100};
        return list;
    }
};

TEST_F(Fenu5X6, CashBillPrintsAsItsGoldenFile) {
    docs->setMargins(135, 0, 0);
    print_tests::ExpectGolden(printBill(save(135, cashBill("CB", 7), shirtAndTrouser())),
                              "fenu5x6_cash_bill.txt");
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(Fenu5X6, TenBodyLinesWhateverTheMargins) {
    docs->setMargins(135, 3, 3);
    const QStringList out = printBill(save(135, cashBill("CB", 7), items(11)));
    ASSERT_EQ(out.size(), 68);  // two pages of 3 + 3 + 28
    EXPECT_TRUE(out[15].startsWith("{15}   10 ITEM 10")) << out[15].toStdString();
    EXPECT_EQ(out[16], "{18}");
    EXPECT_EQ(out[17], "                       C/F   10.00        1000.00");
    EXPECT_EQ(out[18], "");
    EXPECT_EQ(out[19], QString("Page No 1").rightJustified(48));
    EXPECT_EQ(out[34], "");  // the top margin of page 2
    EXPECT_EQ(out[37], "          CB7                         05/05/2024");
    EXPECT_EQ(out[38], "          RAVI K SHARMA");
    EXPECT_EQ(out[40], "                       B/F   10.00        1000.00");
    EXPECT_TRUE(out[41].startsWith("{15}   11 ITEM 11")) << out[41].toStdString();
}

TEST_F(Fenu5X6, ReturnTitleAfterEightLinesMovesToTheNextPage) {
    docs->setMargins(135, 0, 0);
    QVariantMap header = cashBill("CB", 7);
    QVariantMap returnHeader = cashBill("CR", 2);
    returnHeader["RoundUp"] = 0.0;
    header["LinkId"] = save(142, returnHeader, {{"COTTON SHIRT", 1, 349.80}});
    const QStringList out = printBill(save(135, header, items(8)));
    ASSERT_EQ(out.size(), 56);
    EXPECT_EQ(out[11], "");
    EXPECT_EQ(out[12], "");
    EXPECT_EQ(out[13], "{18}");
    EXPECT_EQ(out[31], "                       B/F    8.00         800.00");
    EXPECT_EQ(out[32], "{18}               --------------------               ");
    EXPECT_TRUE(out[34].startsWith("{15}    1 COTTON SHIRT")) << out[34].toStdString();
}

}  // namespace
