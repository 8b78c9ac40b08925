/*
 * Checks the 8x6 layout with a discount column, again through saved documents whose print file is
 * read back line by line. It prints sales invoices and two kinds of challan, and the tests show
 * where these differ: the invoice has a narrower name column and closes with tax, rounding and net
 * amount. Other kinds are refused with a message. Positions in the expected lines count each
 * control character as the four characters it is shown as.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/bill_8x6_disc.h"
#include "printing/format_catalogue.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kFile = QStringLiteral("BillDisc8X6.txt");
const QString kRule = QString(80, '-');

class Bill8X6Disc : public print_tests::BillPrintTest {
  protected:
    QStringList print(qint16 docId, qint32 spId) {
        return BillPrintTest::print(printing::PrintBill8X6Disc, docId, spId, kFile);
    }
};

TEST_F(Bill8X6Disc, EachGroupPrintsAsItsGoldenFile) {
    const struct {
        qint16 docId;
        int items;
        const char* golden;
    } cases[] = {
        {7, 11, "billdisc8x6_sales_invoice.txt"},
        {10, 16, "billdisc8x6_challan.txt"},
    };
    for (const auto& c : cases) {
        docs->setMargins(c.docId, 3, 2);
        // Only the sales invoice takes the invoice header; the challan is saved with the plain
        // one.
        const qint32 spId = save(c.docId, c.docId == 7 ? invoiceHeader() : documentHeader(customer),
                                 tradeItems(c.items));
        handOvers.clear();
        print_tests::ExpectGolden(print(c.docId, spId), QString::fromLatin1(c.golden));
        ASSERT_EQ(handOvers.size(), 1) << c.golden;
        EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kFile);
    }
}

TEST_F(Bill8X6Disc, TotalIsBeforeTaxAndRoundingAndWordsFollowTheNetAmount) {
    docs->setMargins(7, 0, 0);
    // The values are quantity 10, rate 12.50, line discount 5 and discount rate 4. One document
    // serves all the captions, so only the label may change between prints.
    const qint32 spId = save(7, invoiceHeader(), {{"Pen", 10, 12.5, 5, 4}});
    // The order matters: a caption row once set stays for the rest of the test, so the case
    // without one has to come first.
    struct {
        bool withRow;
        const char* caption;
        const char* label;
    } const cases[] = {
        {false, "", "VAT : "},  // the shipped row of the first company
        {true, "Sales Tax", "Sales Tax : "},
        {true, "", " : "},
    };
    for (const auto& c : cases) {
        if (c.withRow) docs->setTaxCaption(7, c.caption);
        const QStringList out = print(7, spId);
        ASSERT_EQ(out.size(), 36) << c.label;
        // Bill-level amounts without tax and rounding: 12 - 10 + 5 - 2 + 1.5 = 6.5,
        // and the line's 125 - 5.
        EXPECT_EQ(out[24], QString(" Total: ").rightJustified(35) + "  10.00" + QString(24, ' ') +
                               "      126.50");
        EXPECT_EQ(out[25], QString(c.label).rightJustified(66) + "       27.50") << c.label;
        EXPECT_EQ(out[26], QString("Round Off : ").rightJustified(66) + "        0.30");
        // 126.50 + 27.50 + 0.30 = 154.30, the same amount that is spelled out in words below.
        EXPECT_EQ(out[27], QString("Net Amount : ").rightJustified(66) + "      154.30");
        EXPECT_EQ(out[29], "  {15}Rupees One Hundred Fifty-Four And Paise Thirty Only");
    }
    // A company without a caption row prints the colon alone.
    companies.exec(testing_support::CompanyFixture::companyFile("X", newId), "Delete from CapSet");
    // A missing row prints just as a row with an empty caption does.
    EXPECT_EQ(print(7, spId)[25], QString(" : ").rightJustified(66) + "       27.50");
}

// Lengths lie on both sides of each multiple of the column width. On the invoice 60 characters
// fill two lines of 30 and 61 need a third; on the challan the same step comes at 70 and 71.
TEST_F(Bill8X6Disc, NamesContinueInPiecesOfThirtyOnTheInvoiceAndThirtyFiveOnTheChallan) {
    const struct {
        qint16 docId;
        int length;
        int lines;
    } cases[] = {{7, 30, 1},  {7, 31, 2},  {7, 60, 2},  {7, 61, 3},
                 {10, 35, 1}, {10, 36, 2}, {10, 70, 2}, {10, 71, 3}};
    for (const auto& c : cases) {
        docs->setMargins(c.docId, 0, 0);
        const QString name = QString("ABCDEFGHIJ").repeated(8).left(c.length);
        const QStringList out = print(c.docId, save(c.docId, invoiceHeader(), {{name, 1, 10}}));
        const int width = c.docId == 7 ? 30 : 35;
        ASSERT_EQ(out.size(), 36) << c.docId << " " << c.length;
        EXPECT_EQ(out[8].mid(5, width), name.left(width).leftJustified(width));
        for (int i = 1; i < c.lines; ++i)
            EXPECT_EQ(out[8 + i], QString(5, ' ') + name.mid(i * width, width).leftJustified(width))
                << c.docId << " " << c.length;
        // An empty line here shows that a name ending exactly at the column width adds no blank
        // piece.
        EXPECT_EQ(out[8 + c.lines], "") << c.docId << " " << c.length;
    }
}

TEST_F(Bill8X6Disc, DiscountRateIsCutToItsFieldAndALastLongNameBreaksThePage) {
    docs->setMargins(7, 3, 2);  // 10 body lines
    QList<BillItem> items = plainItems(10);
    items[0].disc1Rate = 100;
    // The 30 characters fill the invoice's name column on the last body line, leaving "next page"
    // for page 2.
    items.last().product = QString("X").repeated(30) + "next page";
    const QStringList out = print(7, save(7, invoiceHeader(), items));
    // The name of the last item goes on over the page break.
    ASSERT_EQ(out.size(), 72);
    // "100.00" is six characters for a field of five, so the last decimal is dropped.
    EXPECT_EQ(out[11].mid(60, 5), "100.0");
    // All ten items are counted, 10 x 10 = 100.00, even though the last name is still unfinished;
    // the rate of 100 on the first item does not lower the amount.
    EXPECT_EQ(out[22],
              QString(" C/F ").rightJustified(35) + "  10.00" + QString(24, ' ') + "      100.00");
    // Index 33 is the last line before the two bottom lines; page 2 has its number in the same
    // place, at 33 + 36 = 69.
    EXPECT_EQ(out[33],
              "{15}" + QString(45, ' ') + QString("Page No 1").rightJustified(57) + "{18}");
    EXPECT_TRUE(out[45].endsWith(" Unit        RATE Disc%      AMOUNT")) << out[45].toStdString();
    EXPECT_EQ(out[47],
              QString(" B/F ").rightJustified(35) + "  10.00" + QString(24, ' ') + "      100.00");
    EXPECT_EQ(out[48], QString(5, ' ') + QString("next page").leftJustified(30));
    EXPECT_TRUE(out[69].endsWith("Page No 2{18}"));
}

// Both kinds get equal margins, header and items, so the two prints must agree in every line, page
// break included.
TEST_F(Bill8X6Disc, SecondChallanKindBreaksPagesAsTheFirst) {
    docs->setMargins(10, 3, 2);
    docs->setMargins(171, 3, 2);
    const QStringList challan = print(10, save(10, documentHeader(customer), tradeItems(16)));
    const QStringList second = print(171, save(171, documentHeader(customer), tradeItems(16)));
    ASSERT_EQ(challan.size(), 72);
    EXPECT_EQ(second, challan);
}

TEST_F(Bill8X6Disc, KindsItDoesNotPrintWriteNothingAndSaySo) {
    for (const qint16 docId : {11, 77, 9, 135}) {
        docs->setMargins(docId, 3, 2);
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = save(docId, documentHeader(customer), plainItems(2));
        // A new recorder for each kind, so the count of two covers this kind's dispatcher call and
        // direct call only.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK).answer(platform::vbOK);
        EXPECT_EQ(printing::PrintTextFormat('F', "16").outcome,
                  printing::PrintOutcome::KindNotPrinted);
        EXPECT_TRUE(printing::PrintBill8X6Disc().ok());
        ASSERT_EQ(boxes.boxes().size(), 2) << docId;
        EXPECT_EQ(boxes.last().prompt,
                  "Printing format 16 does not print this kind of document. Nothing was printed.");
    }
    // Checked after the loop, so a file or hand-over left by one of the four kinds would show
    // here.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kFile));
    EXPECT_TRUE(handOvers.isEmpty());
}

}  // namespace
