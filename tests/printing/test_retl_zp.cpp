/*
 * Checks text format 17, which prints a bill to RetlZP8X6.txt with a counterfoil column to the
 * right of the bill. stub() builds a counterfoil entry and fill() a body line without an item, so
 * the expected lines are put together from the same two parts. Pages have 36 lines, and the
 * counterfoil is printed again on each page of a longer bill.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "customer_bill_test_support.h"

using print_tests::BillItem;

namespace {

const QString kZPFile = QStringLiteral("RetlZP8X6.txt");

class RetlZP : public print_tests::CustomerBillTest {
  protected:
    QStringList printBill(qint32 spId) { return print("17", kZPFile, spId); }
    static QString stub(const QString& value) { return "{14}{15}" + QString(8, ' ') + value; }
    // The 100 blanks are the full width of the bill part, so an entry starts in the same column
    // here as beside an item.
    static QString fill(const QString& counterfoil = QString()) {
        return "{15}" + QString(100, ' ') + counterfoil;
    }
};

TEST_F(RetlZP, OneLineBillPrintsAsItsGoldenFile) {
    // The counterfoil's number, date and quantity come on the fill lines.
    docs->setMargins(135, 1, 1);
    print_tests::ExpectGolden(
        printBill(save(135, cashBill("CB", 7), {{"COTTON SHIRT", 2, 349.80}})),
        "retlzp8x6_cash_bill.txt");
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(RetlZP, BillDiscountShowsBesideTheWords) {
    docs->setMargins(135, 0, 0);
    QVariantMap header = cashBill("CB", 7);
    header["DiscVal"] = 50.0;
    const QStringList out = printBill(save(135, header, shirtAndTrouser()));
    ASSERT_EQ(out.size(), 36);
    // The bill part is again 100 wide: 5 + 62 + 15 + 18. The 62 blanks are the room for words,
    // which this amount does not need on this line.
    EXPECT_EQ(out[29].toStdString(),
              ("{15}" + QString(5, ' ') + QString(62, ' ') + QString("Disc : ").rightJustified(15) +
               QString("50.00").rightJustified(18) + stub("1300.00"))
                  .toStdString());
}

TEST_F(RetlZP, SecondPageCounterfoilStartsAfterTheBroughtForwardLine) {
    docs->setMargins(135, 0, 0);  // 19 body lines
    QList<BillItem> items;
    for (int i = 1; i <= 20; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
    const QStringList out = printBill(save(135, cashBill("CB", 7), items));
    ASSERT_EQ(out.size(), 72);
    // Only the end of the line is compared, since an item stands to the left of the entry.
    EXPECT_TRUE(out[10].endsWith(stub("CB7"))) << out[10].toStdString();
    EXPECT_EQ(out[28], "{15}     " + QString("C/F 19.00").rightJustified(10) + QString(53, ' ') +
                           QString("C/F ").rightJustified(13) + " " +
                           QString("190.00").rightJustified(18));
    // The counterfoil of page 1 already shows the whole bill, 20 x 10 + 0.40 = 200.40, although
    // only 190.00 is carried forward.
    EXPECT_EQ(out[29], fill(stub("200.40")));
    EXPECT_EQ(out[35], "{15}" + QString("Page No 1").rightJustified(98));
    EXPECT_EQ(out[45], "{15}     " + QString("B/F 19.00").rightJustified(10) + QString(53, ' ') +
                           QString("B/F ").rightJustified(13) + " " +
                           QString("190.00").rightJustified(18));
    // Index 46 is 36 + 10, the same place on the page as the number on page 1.
    EXPECT_TRUE(out[46].endsWith(stub("CB7"))) << out[46].toStdString();
    EXPECT_EQ(out[47], fill(stub("05-05-2024")));
    EXPECT_EQ(out[71], "{15}" + QString("Page No 2").rightJustified(98));
}

}  // namespace
