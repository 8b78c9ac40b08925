/*
 * Checks the 8x6 layout, 80 columns wide with pages of 36 lines, by printing saved documents and
 * reading the file back. Golden files cover three kinds from top to bottom; the remaining tests
 * aim at the places where the layout decides something: page breaks, the memo title, freight,
 * amounts in words and figures too wide for their field. The closing tests cover what stops a
 * print, namely a refused kind, missing margins and a missing document, and expect neither a file
 * nor a hand-over from them.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/bill_8x6.h"
#include "printing/format_catalogue.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kFile = QStringLiteral("Bill8X6.txt");
const QString kRule = QString(80, '-');

class Bill8X6 : public print_tests::BillPrintTest {
  protected:
    // Hides the base class's print, which is why the call names its class; without that the four
    // arguments would not match.
    QStringList print(qint16 docId, qint32 spId) {
        return BillPrintTest::print(printing::PrintBill8X6, docId, spId, kFile);
    }
};

TEST_F(Bill8X6, EachGroupPrintsAsItsGoldenFile) {
    const struct {
        qint16 docId;
        bool invoice;
        int items;
        const char* golden;
    } cases[] = {
        {7, true, 13, "bill8x6_sales_invoice.txt"},
        {77, false, 17, "bill8x6_quotation.txt"},
        {171, false, 18, "bill8x6_challan.txt"},
    };
    for (const auto& c : cases) {
        docs->setMargins(c.docId, 3, 2);
        const qint32 spId = save(c.docId, c.invoice ? invoiceHeader() : documentHeader(customer),
                                 tradeItems(c.items));
        // The recorder gathers every hand-over of the test, so it is emptied before each print
        // that is counted.
        handOvers.clear();
        print_tests::ExpectGolden(print(c.docId, spId), QString::fromLatin1(c.golden));
        ASSERT_EQ(handOvers.size(), 1) << c.golden;
        EXPECT_EQ(handOvers[0].printerName, "LPT1");
        EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kFile);
    }
}

TEST_F(Bill8X6, PagesHoldTwelveBodyLinesAndBreakWithCarriedTotals) {
    docs->setMargins(7, 3, 2);
    const qint32 spId = save(7, invoiceHeader(), plainItems(13));
    const QStringList out = print(7, spId);
    // 3 top, 8 head, 12 body, 11 closing, 2 bottom on each page.
    ASSERT_EQ(out.size(), 72);
    // Three top lines and eight head lines put item 1 at index 11 and item 12 at 22, the last body
    // line.
    EXPECT_TRUE(out[22].startsWith("  12 Item 12")) << out[22].toStdString();
    // The total carried is that of the items printed so far, 12 x 10 = 120.00; item 13 is not in
    // it yet.
    EXPECT_EQ(out[24],
              QString(" C/F ").rightJustified(40) + "  12.00" + QString(18, ' ') + "      120.00");
    EXPECT_EQ(out[26], QString("Page No 1").rightJustified(78));
    // The foot of a page that goes on is left blank down to the bottom margin, so that page 2
    // starts at index 36.
    for (int i = 27; i < 36; ++i) EXPECT_EQ(out[i], "") << "line " << i + 1;
    EXPECT_EQ(out[39], "{18}" + QString(34, ' ') + "CASH MEMO" + QString(34, ' '));
    // Index 47 is 36 + 3 + 8, the first line after the head of page 2, and repeats the amount
    // carried forward.
    EXPECT_EQ(out[47],
              QString(" B/F ").rightJustified(40) + "  12.00" + QString(18, ' ') + "      120.00");
    EXPECT_TRUE(out[48].startsWith("  13 Item 13"));
    EXPECT_EQ(out[62], "  Amount In Words : " + QString("Page No 2").rightJustified(57));
}

// The 16 items fill the 16 body lines exactly. Since no item is left to print, the rest of the
// last name does not open a second page; the page grows to 37 lines instead.
TEST_F(Bill8X6, OnePageBillHasNoPageNumberAndLastNameMayRunLonger) {
    docs->setMargins(77, 3, 2);  // 16 body lines
    QList<BillItem> items = plainItems(16);
    items.last().product = QString("N").repeated(35) + "continued";
    const QStringList out = print(77, save(77, documentHeader(customer), items));
    // The last item fills the body; its name goes on below it, unbroken.
    ASSERT_EQ(out.size(), 37);
    EXPECT_EQ(out[27], QString(5, ' ') + QString("continued").leftJustified(35));
    EXPECT_EQ(out[28], "{18}" + kRule);
    EXPECT_FALSE(out.join("\n").contains("Page No"));
}

// The title depends on the account: the cash account gives CASH MEMO, another account CREDIT MEMO.
// The label names a discount when the bill's and the line's discounts add up to more than zero.
// Freight is printed for type "1" with an amount, so type "2" with 75 and type "1" with 0 both
// leave its line empty.
TEST_F(Bill8X6, SalesInvoiceTitleTotalLabelAndFreightFollowTheDocument) {
    const struct {
        qint32 act1Id;
        double discVal;
        double disc1Val;
        const char* freightType;
        double freightVal;
        const char* title;
        const char* label;
        bool freight;
    } cases[] = {
        {kCashAccount, 10, 0, "1", 75, "CASH MEMO", "Discount: 10.00  Total: ", true},
        {-1, 0, 0, "2", 75, "CREDIT MEMO", " Total: ", false},
        {-1, 0, 1.5, "1", 0, "CREDIT MEMO", "Discount: 1.50  Total: ", false},
    };
    docs->setMargins(7, 0, 0);
    for (const auto& c : cases) {
        QVariantMap header = invoiceHeader();
        // The customer's id is known only once the fixture has run, so -1 in the table stands for
        // it.
        header["Act1Id"] = c.act1Id < 0 ? customer : c.act1Id;
        header["DiscVal"] = c.discVal;
        header["FreightType"] = c.freightType;
        header["FreightVal"] = c.freightVal;
        const QStringList out = print(7, save(7, header, {{"Pen", 2, 10, c.disc1Val}}));
        ASSERT_EQ(out.size(), 36) << c.title;
        EXPECT_EQ(out[0].trimmed(), c.title);
        EXPECT_TRUE(out[4].startsWith("{18} Customer: Sharma General Stores   ")) << c.title;
        EXPECT_EQ(out[26].left(40), QString(c.label).rightJustified(40)) << c.title;
        EXPECT_EQ(out[32], c.freight ? "{18}  {15}Freight :      75.00" : "") << c.title;
    }
}

TEST_F(Bill8X6, WordsOverAHundredCharactersGoOnInTheSecondLine) {
    docs->setMargins(7, 0, 0);
    QVariantMap header = invoiceHeader();
    // With the other amounts at zero the net amount is the item's 12345678.45, and the words can
    // be written out in full.
    for (const char* column :
         {"TOTVal", "DiscVal", "STaxVal", "AddOthVal", "LessOthVal", "SurVal", "RoundUp"})
        header[column] = 0.0;
    const QStringList out = print(7, save(7, header, {{"Gold Bar", 1, 12345678.45}}));
    const QString words =
        "Rupees One Crore Twenty-Three Lakh Forty-Five Thousand Six Hundred Seventy-"
        "Eight And Paise Forty-Five Only";
    ASSERT_GT(words.size(), 100);
    ASSERT_EQ(out.size(), 36);
    // The words are 106 characters long. The cut counts characters and not words, so this line
    // ends in "Forty-Fiv_" and the next holds "e Only".
    EXPECT_EQ(out[29], "{18}  {15}" + words.left(100) + "_");
    EXPECT_EQ(out[30], "{18}  {15}" + words.mid(100));
}

TEST_F(Bill8X6, FiguresWiderThanTheirFieldKeepTheirWholePartOrShowStars) {
    docs->setMargins(10, 0, 0);
    const QStringList out = print(
        10, save(10, documentHeader(customer), {{"Cement", 1000, 2.5}, {"Sand", 1234567, 1}}));
    ASSERT_EQ(out.size(), 36);
    // "1000.00" needs seven places and the field has six, so one decimal goes. 1234567 has seven
    // digits before the point and turns into stars.
    EXPECT_EQ(out[6].mid(41, 6), "1000.0");
    EXPECT_EQ(out[6].mid(65, 12), "     2500.00");
    EXPECT_EQ(out[7].mid(41, 6), "******");
}

TEST_F(Bill8X6, SalesReturnHeadingsAndContinuationPage) {
    docs->setMargins(11, 0, 0);  // 17 body lines
    const QStringList out = print(11, save(11, documentHeader(customer), plainItems(18)));
    ASSERT_EQ(out.size(), 72);
    // The title has 27 spaces before it here and 33 on page 2. That agrees with a width of 78 in
    // which {14} makes each letter count double: (78 - 24) / 2 = 27 and (78 - 12) / 2 = 33.
    EXPECT_EQ(out[0], QString(27, ' ') + "{14}SALES RETURN{18}");
    EXPECT_EQ(out[4], "  Customer/Party : Sharma General Stores");
    EXPECT_TRUE(out[6].contains(" Unit "));
    EXPECT_EQ(out[36], "{18}" + QString(33, ' ') + "SALES RETURN" + QString(33, ' '));
    // Page 2 has a shorter head with its own captions: "Customer/Party" from page 1 becomes
    // "Customer".
    EXPECT_EQ(out[39], "  Doc No.  : D/7" + QString(37, ' ') + "Date: 01/07/2024");
    EXPECT_EQ(out[40], "  Customer : Sharma General Stores");
    EXPECT_TRUE(out[42].contains(" Unit "));
    EXPECT_EQ(out[67], "");  // no dispatch lines on a return
}

TEST_F(Bill8X6, KindItDoesNotPrintWritesNothingAndSaysSo) {
    docs->setMargins(135, 3, 2);
    const qint32 spId = save(135, invoiceHeader(), plainItems(2));
    core::ctx().intDocId = 135;
    core::ctx().lngCurTrnId = spId;
    BoxRecorder boxes;
    // One answer for the dispatcher's box and one for the direct call's.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_EQ(printing::PrintTextFormat('A', "14").outcome, printing::PrintOutcome::KindNotPrinted);
    EXPECT_TRUE(printing::PrintBill8X6().ok());
    ASSERT_EQ(boxes.boxes().size(), 2);
    for (const platform::BoxRequest& box : boxes.boxes())
        EXPECT_EQ(box.prompt,
                  "Printing format 14 does not print this kind of document. Nothing was printed.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kFile));
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(Bill8X6, MissingMarginsOrDocumentWriteNothing) {
    const qint32 spId = save(9, documentHeader(supplier), plainItems(1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The document exists, so the missing margins are the one thing that can stop this print.
    print(9, spId);
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    docs->setMargins(9, 3, 2);
    boxes.answer(platform::vbOK);
    // Now the margins are there and the id is one past the saved document, which isolates the
    // second cause.
    print(9, spId + 1);
    EXPECT_EQ(boxes.last().prompt, "Bill not found.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kFile));
    EXPECT_TRUE(handOvers.isEmpty());

    // Through the catalogue the same layout prints the goods received note.
    core::ctx().lngCurTrnId = spId;
    EXPECT_EQ(printing::PrintTextFormat('F', "14").outcome, printing::PrintOutcome::Printed);
    // The list was empty above, so this one hand-over comes from the catalogue print.
    EXPECT_EQ(handOvers.size(), 1);
}

}  // namespace
