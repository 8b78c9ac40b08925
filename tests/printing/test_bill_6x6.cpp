/*
 * Checks the 6x6 layout, 50 columns wide with pages of 36 lines, by saving documents, printing
 * them and reading the print file back. Golden files cover whole documents of four kinds, while
 * the other tests look at single lines for page breaks, long names, wide figures and large
 * margins. The last test covers a kind that the layout refuses, both through the dispatcher and by
 * a direct call.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/bill_6x6.h"
#include "printing/format_catalogue.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kFile = QStringLiteral("Bill6X6.txt");
const QString kRule = QString(50, '-');

class Bill6X6 : public print_tests::BillPrintTest {
  protected:
    // Fixes the layout and its file name, so that a test passes just the kind and the document id.
    QStringList print(qint16 docId, qint32 spId) {
        return BillPrintTest::print(printing::PrintBill6X6, docId, spId, kFile);
    }
};

TEST_F(Bill6X6, EachGroupPrintsAsItsGoldenFile) {
    const struct {
        qint16 docId;
        int items;
        const char* golden;
    } cases[] = {
        {7, 12, "bill6x6_sales_invoice.txt"},
        {11, 12, "bill6x6_sales_return.txt"},
        {77, 15, "bill6x6_quotation.txt"},
        {10, 16, "bill6x6_challan.txt"},
    };
    for (const auto& c : cases) {
        docs->setMargins(c.docId, 3, 2);
        const qint32 spId = save(c.docId, c.docId == 7 ? invoiceHeader() : documentHeader(customer),
                                 tradeItems(c.items));
        // Emptied for each kind, so the count of one below belongs to this print alone.
        handOvers.clear();
        print_tests::ExpectGolden(print(c.docId, spId), QString::fromLatin1(c.golden));
        ASSERT_EQ(handOvers.size(), 1) << c.golden;
        EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kFile);
    }
}

TEST_F(Bill6X6, ContinuationPagesOfAnInvoiceCarryTheCityAloneAndTheDocumentNumber) {
    docs->setMargins(7, 0, 0);  // 17 body lines
    const QStringList out = print(7, save(7, invoiceHeader(), plainItems(18)));
    ASSERT_EQ(out.size(), 72);
    // Address lines are centred in 48 columns: 48 - 33 = 15, halved to 7 on each side. On page 2
    // the city alone leaves 44, so 22 on each side.
    EXPECT_EQ(out[2],
              "{18}" + QString(7, ' ') + "Pune. Ph. 020-2345678, 9822012345" + QString(7, ' '));
    EXPECT_EQ(out[3], "  Bill No.:INV/42          Date: 15/06/2024");
    // Item 18 does not fit the 17 body lines, so page 1 carries 17 x 10 = 170.00 forward.
    EXPECT_EQ(out[26], QString(" C/F ").rightJustified(27) + "  17.00" +
                           QString("170.00").rightJustified(15));
    EXPECT_EQ(out[28], QString("Page No 1").rightJustified(48));
    // Page 2 begins at index 36, so this is its third line, the counterpart of out[2].
    EXPECT_EQ(out[38], "{18}" + QString(22, ' ') + "Pune" + QString(22, ' '));
    EXPECT_EQ(out[39], "  Doc No.:INV/42          Date: 15/06/2024");
    EXPECT_EQ(out[40], "  Customer : Sharma General Stores");
    EXPECT_EQ(out[44], QString(" B/F ").rightJustified(27) + "  17.00" +
                           QString("170.00").rightJustified(15));
    EXPECT_EQ(out[64], "  Amount In Words : " + QString("Page No 2").rightJustified(27));
}

TEST_F(Bill6X6, NamesContinueInPiecesOf43) {
    const struct {
        // Lengths on both sides of each multiple of 43: 86 fills two lines exactly, and 87 needs a
        // third for one character.
        int length;
        int lines;
    } cases[] = {{43, 1}, {44, 2}, {86, 2}, {87, 3}};
    docs->setMargins(77, 0, 0);
    for (const auto& c : cases) {
        const QString name = QString("ABCDEFGHIJ").repeated(9).left(c.length);
        const QStringList out = print(77, save(77, documentHeader(customer), {{name, 1, 10}}));
        ASSERT_EQ(out.size(), 36) << c.length;
        // The name starts at 10: four places for {15} as read back and six columns before the
        // name.
        EXPECT_EQ(out[8].mid(10, 43), name.left(43).leftJustified(43)) << c.length;
        for (int i = 1; i < c.lines; ++i)
            EXPECT_EQ(out[8 + i], "{15}" + QString(6, ' ') + name.mid(i * 43, 43).leftJustified(43))
                << c.length;
        // The line after the last piece is empty, so an exact multiple of 43 adds no blank piece.
        EXPECT_EQ(out[8 + c.lines], "") << c.length;
    }
}

TEST_F(Bill6X6, QuantityKeepsItsWholePartOrShowsStars) {
    docs->setMargins(9, 0, 0);
    const QStringList out = print(
        9, save(9, documentHeader(supplier), {{"Screws", 100000, 0.5}, {"Nails", 123456789, 0}}));
    ASSERT_EQ(out.size(), 36);
    // The quantity field: positions 51 to 58 after C15.
    EXPECT_EQ(out[8].mid(54, 8), "100000.0");
    EXPECT_EQ(out[9].mid(54, 8), "********");
    EXPECT_EQ(out[8].mid(75, 12), "    50000.00");
}

TEST_F(Bill6X6, MarginsLeavingNoBodyNeverBreakOrFill) {
    // 11 + 10 + 15 = 36 uses up the whole page and leaves no body lines. The layout then prints
    // all five items without a break or filler, 41 lines in all.
    docs->setMargins(10, 11, 10);  // 21 + 15 lines of head and foot
    const QStringList out = print(10, save(10, documentHeader(customer), plainItems(5)));
    ASSERT_EQ(out.size(), 11 + 6 + 5 + 9 + 10);
    EXPECT_TRUE(out[21].startsWith("{15}    5 Item 5"));
    EXPECT_EQ(out[22], "{18}" + kRule);
    EXPECT_FALSE(out.join("\n").contains("Page No"));
}

TEST_F(Bill6X6, CounterCashBillSendsNothing) {
    docs->setMargins(135, 3, 2);
    core::ctx().intDocId = 135;
    core::ctx().lngCurTrnId = save(135, invoiceHeader(), plainItems(2));
    BoxRecorder boxes;
    // Two answers, as the dispatcher and the direct call below each bring up a box.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_EQ(printing::PrintTextFormat('A', "5").outcome, printing::PrintOutcome::KindNotPrinted);
    // Refusing the kind is not an error: the direct call still reports ok, and the message tells
    // the user.
    EXPECT_TRUE(printing::PrintBill6X6().ok());
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt,
              "Printing format 5 does not print this kind of document. Nothing was printed.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kFile));
    EXPECT_TRUE(handOvers.isEmpty());
}

}  // namespace
