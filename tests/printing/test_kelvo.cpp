/*
 * Saves cash bills as document 135, prints them through format "63" and checks the resulting text
 * file line by line. The fixture wraps the inherited save and print helpers, so a test sets the
 * margins, saves a bill and reads the printed lines back. The margins have to be stored before the
 * print, because a document without them is refused. With margins of 1 and 1 a page has 24 lines:
 * the top margin, two head lines, 17 body lines, three foot lines and the bottom margin.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "printing/format_catalogue.h"
#include "settings/print_settings.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kKelvoFile = QStringLiteral("Kelvo.txt");

class Kelvo : public print_tests::CustomerBillTest {
  protected:
    QStringList printBill(qint32 spId) { return print("63", kKelvoFile, spId); }
    qint32 billOf(const QList<BillItem>& items) { return save(135, cashBill("CB", 7), items); }
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
        return items;
    }
};

TEST_F(Kelvo, CashBillPrintsAsItsGoldenFileInTheProgramFolder) {
    docs->setMargins(135, 1, 1);
    // The print settings name another folder, to show that this layout still writes to the program
    // folder.
    const QString prints = folder.path() + "/prints";
    ASSERT_TRUE(settings::WritePrintSet(newId, "LPT1", prints).ok());
    print_tests::ExpectGolden(printBill(billOf(shirtAndTrouser())), "kelvo_cash_bill.txt");
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kKelvoFile);
    EXPECT_FALSE(QFileInfo::exists(prints + "/" + kKelvoFile));
}

TEST_F(Kelvo, EighteenthLineStartsAPageAfterPto) {
    docs->setMargins(135, 1, 1);  // 17 body lines
    const QStringList out = printBill(billOf(itemsOf(18)));
    // Two pages of 24 lines. ITEM 17 is the last body line of the first page, at 3 + 16 = 19; the
    // same places on the second page are 24 higher, so the totals move from 22 to 46.
    ASSERT_EQ(out.size(), 48);
    EXPECT_EQ(out[19], "    " + QString("ITEM 17").leftJustified(20) + "    1   10.00    10.00");
    EXPECT_EQ(out[20], "");
    EXPECT_EQ(out[21], "");
    EXPECT_EQ(out[22], QString(39, ' ') + "P.T.O.    ");
    EXPECT_EQ(out[23], "");  // the bottom margin
    EXPECT_EQ(out[24], "");  // the top margin
    EXPECT_EQ(out[25], "       CB7                         05-05-2024");
    EXPECT_EQ(out[27], "    " + QString("ITEM 18").leftJustified(20) + "    1   10.00    10.00");
    EXPECT_EQ(out[46], QString(21, ' ') + "      18" + QString(7, ' ') + "    180.00");
}

TEST_F(Kelvo, LastLineFillingTheBodyShowsTheTotalsOnThatPage) {
    docs->setMargins(135, 1, 1);
    const QStringList out = printBill(billOf(itemsOf(17)));
    ASSERT_EQ(out.size(), 24);
    EXPECT_EQ(out[19], "    " + QString("ITEM 17").leftJustified(20) + "    1   10.00    10.00");
    EXPECT_EQ(out[22], QString(21, ' ') + "      17" + QString(7, ' ') + "    170.00");
}

TEST_F(Kelvo, RestOfANameOnAFullBodyGoesToTheNextPage) {
    docs->setMargins(135, 1, 1);
    QList<BillItem> items = itemsOf(16);
    // The name column takes 20 characters, so the second part of this name needs an 18th body
    // line.
    items << BillItem{QString(20, 'A') + QString(20, 'B') + "CCCCCCCCCC", 1.5, 10};
    const QStringList out = printBill(billOf(items));
    ASSERT_EQ(out.size(), 48);
    EXPECT_EQ(out[19], "    " + QString(20, 'A') + "  1.5   10.00    15.00");
    EXPECT_EQ(out[22], QString(39, ' ') + "P.T.O.    ");
    EXPECT_EQ(out[27], "  " + QString(20, 'B'));  // the last 10 characters are not printed
    EXPECT_EQ(out[28], "");
    // 16 + 1.5 = 17.5 pieces and 160 + 15 = 175.00: the item counts once although its name spans
    // two pages.
    EXPECT_EQ(out[46], QString(21, ' ') + "    17.5" + QString(7, ' ') + "    175.00");
}

// Every customer layout of the counter prints its whole bill (head, lines
// and closing block) from the counter screen.
TEST_F(Kelvo, CustomerLayoutsPrintWithTheirWholeBodies) {
    docs->setMargins(135, 0, 0);
    core::ctx().intDocId = 135;
    core::ctx().lngCurTrnId = billOf(shirtAndTrouser());
    for (const char* format :
         {"30", "32", "44", "45", "46", "50", "51", "53", "54", "59", "65", "68", "69"}) {
        EXPECT_EQ(printing::PrintTextFormat('A', format).outcome, printing::PrintOutcome::Printed)
            << format;
    }
    EXPECT_EQ(handOvers.size(), 13);
}

TEST_F(Kelvo, RefusalsWriteNothing) {
    const qint32 spId = billOf(shirtAndTrouser());
    BoxRecorder boxes;
    // The answer is queued first, because the box comes up inside the print call.
    boxes.answer(platform::vbOK);
    printBill(spId);
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kKelvoFile));

    docs->setMargins(135, 1, 1);
    // The margins are set by now, so the print gets past the first refusal; a bill without SPDet
    // rows then counts as deleted.
    ASSERT_TRUE(
        platform::db::exec(platform::db::cnYear, "Delete from SPDet where SPId = ?", {spId}).ok());
    boxes.answer(platform::vbOK);
    printBill(spId);
    EXPECT_EQ(boxes.last().prompt, "Bill is deleted by somebody.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kKelvoFile));
    EXPECT_TRUE(handOvers.isEmpty());
}

}  // namespace
