/*
 * Checks text format 10, which prints a bill to Retl5X6.txt, including page breaks, a linked sales
 * return and failed hand-overs. The fixture's print helper does the printing, and the margins set
 * for kind 135 decide where a page breaks. Every page has 36 lines, so index 36 begins page 2. The
 * file is written before it is handed to the printer: a refusal for missing margins leaves no
 * file, while a printer error leaves a complete one.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/format_catalogue.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using print_tests::kLongName;
using testing_support::BoxRecorder;

namespace {

const QString kRetlFile = QStringLiteral("Retl5X6.txt");

class RetlDWR5X6 : public print_tests::CustomerBillTest {
  protected:
    QStringList printBill(qint32 spId) { return print("10", kRetlFile, spId); }
};

TEST_F(RetlDWR5X6, CashBillPrintsAsItsGoldenFile) {
    docs->setMargins(135, 0, 0);
    print_tests::ExpectGolden(printBill(save(135, cashBill("CB", 7), shirtAndTrouser())),
                              "retl5x6_cash_bill.txt");
    ASSERT_EQ(handOvers.size(), 1);
    // The path handed over is the very file that printBill read back, in the program folder.
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kRetlFile);
}

TEST_F(RetlDWR5X6, FullPageCarriesTotalsToTheNextPage) {
    docs->setMargins(135, 2, 2);  // 7 body lines
    QList<BillItem> items;
    for (int i = 1; i <= 8; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 100};
    const QStringList out = printBill(save(135, cashBill("CB", 7), items));
    ASSERT_EQ(out.size(), 72);
    // The seven body lines are at indexes 10 to 16, so ITEM 7 takes the last of them and the
    // carried total is 7 x 100 = 700.00.
    EXPECT_EQ(out[16], "{15}    7 " + QString("ITEM 7").leftJustified(43) +
                           "     1.00      100.00"
                           "       100.00");
    EXPECT_EQ(out[17], "{18}" + QString(50, '-'));
    EXPECT_EQ(out[18], "                       C/F    7.00         700.00");
    EXPECT_EQ(out[19], QString(50, '-'));
    EXPECT_EQ(out[20], QString("Page No 1").rightJustified(48));
    for (int i = 21; i <= 33; ++i) EXPECT_EQ(out[i], "") << i;
    EXPECT_EQ(out[34], "");  // the bottom margin
    EXPECT_EQ(out[36], "");  // the top margin of page 2
    EXPECT_TRUE(out[41].startsWith("  Bill No.:CB7 ")) << out[41].toStdString();
    EXPECT_EQ(out[42], "  Customer : RAVI K SHARMA");
    // The brought-forward line takes the first body line of page 2, at 36 + 10, and ITEM 8 comes
    // on the next.
    EXPECT_EQ(out[46], "                       B/F    7.00         700.00");
    EXPECT_TRUE(out[47].startsWith("{15}    8 ITEM 8")) << out[47].toStdString();
    EXPECT_EQ(out[69], "{15}                  Page No 2{18}");

    // Seven lines fill the page exactly: no break.
    items.removeLast();
    // The boundary case: a break comes only when another line is waiting, so a full page ends as
    // one page of 36 lines and not with an empty second one.
    EXPECT_EQ(printBill(save(135, cashBill("CB", 8), items)).size(), 36);
}

TEST_F(RetlDWR5X6, LinkedReturnIsTakenBackOnTheBill) {
    docs->setMargins(135, 0, 0);
    QVariantMap header = cashBill("CB", 7);
    // The return is saved first, because the bill refers to it by its id.
    header["LinkId"] = addReturn();
    const QStringList out = printBill(save(135, header, shirtAndTrouser()));
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[11], "{18}               --------------------               ");
    EXPECT_EQ(out[12], "                   Sales Return                   ");
    EXPECT_EQ(out[13], "{15}    1 " + QString("COTTON SHIRT").leftJustified(43) +
                           "     1.00      349.80       349.80");
    // The return lowers the gross: 1349.60 sold - 349.80 taken back = 999.80. Rounding of 0.40
    // then gives the 1000.20 below, while the quantity stays at the 3.00 sold.
    EXPECT_EQ(out[19], "{18}              Total Gross:                 999.80");
    EXPECT_EQ(out[22].toStdString(), "                    Total:    3.00{14}{15}      1000.20");
}

TEST_F(RetlDWR5X6, ReturnTitleWithTwoLinesLeftMovesToTheNextPage) {
    docs->setMargins(135, 2, 2);  // 7 body lines
    QList<BillItem> items;
    for (int i = 1; i <= 5; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 100};
    QVariantMap header = cashBill("CB", 7);
    header["LinkId"] = addReturn();
    const QStringList out = printBill(save(135, header, items));
    ASSERT_EQ(out.size(), 72);
    // Five items leave two of the seven body lines. The heading takes two by itself and would
    // stand without a returned item, so both stay blank and the heading opens page 2 after the B/F
    // line.
    EXPECT_EQ(out[15], "");
    EXPECT_EQ(out[16], "");
    // Only the five sold items are carried, 5 x 100; the return is not yet counted.
    EXPECT_EQ(out[18], "                       C/F    5.00         500.00");
    EXPECT_EQ(out[46], "                       B/F    5.00         500.00");
    EXPECT_EQ(out[47], "{18}               --------------------               ");
    EXPECT_TRUE(out[49].startsWith("{15}    1 COTTON SHIRT")) << out[49].toStdString();
}

TEST_F(RetlDWR5X6, RefusalsWriteNothingOrKeepTheFile) {
    const qint32 spId = save(135, cashBill("CB", 7), shirtAndTrouser());
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    printBill(spId);  // no margins for the kind
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kRetlFile));

    docs->setMargins(135, 0, 0);
    // Error 13 gives the same prompt as an unreachable printer; an unknown printer has a prompt of
    // its own.
    const struct {
        int error;
        const char* prompt;
    } cases[] = {{platform::kPrinterUnreachable, "Network Error."},
                 {13, "Network Error."},
                 {platform::kPrinterUnknown, "Invalid Printer Name."}};
    for (const auto& c : cases) {
        handOverAnswer = {c.error, "refused"};
        boxes.answer(platform::vbOK);
        // All 36 lines are there although the hand-over was refused, so the bill can still be read
        // from the file.
        EXPECT_EQ(printBill(spId).size(), 36);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, "Message");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
        EXPECT_TRUE(QFileInfo::exists(folder.path() + "/" + kRetlFile));
    }
}

}  // namespace
