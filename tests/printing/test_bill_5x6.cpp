/*
 * Prints saved documents in the 5x6 layout and compares the lines of the print file, either whole
 * against golden files or one by one at fixed positions. Each test sets the margins of a document
 * kind, saves a document of that kind and prints it by its id. A page is 36 lines, so with both
 * margins at 0 a line's index in the list is also its place in the layout. Control characters are
 * read back as {14}, {15} and {18}, and each takes four places in the expected strings.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/bill_5x6.h"
#include "printing/format_catalogue.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kFile = QStringLiteral("BillQYT.txt");

class Bill5X6 : public print_tests::BillPrintTest {
  protected:
    // The name hides the base class's print, so the call to it has to be qualified.
    QStringList print(qint16 docId, qint32 spId) {
        return BillPrintTest::print(printing::PrintBill5X6, docId, spId, kFile);
    }
};

TEST_F(Bill5X6, DocumentsPrintAsTheirGoldenFiles) {
    // A counter cash bill over two pages with the message of its kind, and a
    // goods received note of a supplier on one page without a message.
    docs->setMargins(135, 3, 2);
    docs->setMessage(135,
                     "Goods once sold will not be taken back. Exchange within 7 days "
                     "with the bill only, please.");
    print_tests::ExpectGolden(print(135, save(135, invoiceHeader(), tradeItems(17))),
                              "billqyt_cash_bill.txt");
    // Checked before the second document is printed, as the list of hand-overs is not cleared in
    // between.
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kFile);

    docs->setMargins(9, 1, 1);
    print_tests::ExpectGolden(print(9, save(9, documentHeader(supplier), tradeItems(4))),
                              "billqyt_goods_received.txt");
}

// The group id decides the party: 2 gives CASH, 3 gives CARD, and 5 gives the account name, cut
// after 23 characters at "Suppli". The padding to 23 keeps the date in the same column for all
// three.
TEST_F(Bill5X6, PartyIsTheWayOfPaymentOrTheAccountCutTo23) {
    const struct {
        int group;
        const char* party;
    } cases[] = {{2, "CASH   "}, {3, "CARD   "}, {5, "Deccan Wholesale Suppli"}};
    docs->setMargins(7, 0, 0);
    for (const auto& c : cases) {
        QVariantMap header = documentHeader(supplier);
        header["Grp1Id"] = c.group;
        const QStringList out = print(7, save(7, header, plainItems(1)));
        ASSERT_EQ(out.size(), 36);
        EXPECT_TRUE(
            out[5].startsWith(" " + QString(c.party).leftJustified(23) + "Date:     01-07-2024"))
            << out[5].toStdString();
    }
}

TEST_F(Bill5X6, FootCarriesTotalsWordsMessageAndThanks) {
    docs->setMargins(11, 0, 0);
    QVariantMap header = documentHeader(customer);
    header["RoundUp"] = 0.0;
    header["STaxVal"] = 0.0;
    // No discount: the quantity alone; words beyond 80 characters are cut.
    QStringList out = print(11, save(11, header, {{"Gold Bar", 1000, 12345.678}}));
    ASSERT_EQ(out.size(), 36);
    // Quantity and unit share ten places: "1000.00" and a space leave room for two letters, so KGS
    // loses its last one.
    EXPECT_EQ(out[9].mid(48, 10), "1000.00 KG");
    EXPECT_EQ(out[31], QString("1000.00").rightJustified(25));
    EXPECT_EQ(out[32], "  Amount In Words" + QString("Net Amount: 12345678.00").rightJustified(33));
    const QString words =
        "Rupees One Crore Twenty-Three Lakh Forty-Five Thousand Six Hundred Seventy-"
        "Eight Only";
    // The words are 85 characters long, so the cut at 80 drops " Only" and an underscore marks it.
    EXPECT_EQ(out[33], " {15}" + words.left(80) + "_");
    EXPECT_EQ(out[34], "  {15} ");  // the kind's shipped message is blank
    EXPECT_EQ(out[35], "{18}" + QString(30, ' ') + "Thanks! Visit Again");

    header["DiscVal"] = 2.5;
    out = print(11, save(11, header, {{"Pen", 4, 10, 1.5}}));
    // The discount joins the bill's 2.50 and the line's 1.50 into 4.00, which leaves 40 - 4 =
    // 36.00 as the net amount.
    EXPECT_EQ(out[31],
              QString("4.00").rightJustified(25) + QString("Discount: 4.00").rightJustified(25));
    EXPECT_EQ(out[32], "  Amount In Words" + QString("Net Amount: 36.00").rightJustified(33));
}

TEST_F(Bill5X6, QuantityWithoutItsWholePartShowsStars) {
    docs->setMargins(10, 0, 0);
    const QStringList out = print(
        10, save(10, documentHeader(customer), {{"Sand", 12345678901.0, 0}, {"Cement", 3, 2}}));
    ASSERT_EQ(out.size(), 36);
    // The whole part has 11 digits for a field of ten, so stars replace the field, unit included;
    // a shortened number would read as a wrong quantity.
    EXPECT_EQ(out[9].mid(48, 10), "**********");
    EXPECT_EQ(out[10].mid(48, 10), "  3.00 KGS");
}

TEST_F(Bill5X6, LongNameOfTheLastItemGoesOnOverThePage) {
    docs->setMargins(7, 3, 2);  // 16 body lines
    QList<BillItem> items = plainItems(16);
    // The first 35 characters fill the name column on the last body line of page 1, and the rest
    // has to go over the page.
    items.last().product = QString("Y").repeated(35) + "next page";
    const QStringList out = print(7, save(7, documentHeader(customer), items));
    ASSERT_EQ(out.size(), 72);
    // The carried totals already count item 16, 16 x 10 = 160.00, although its name is not
    // finished; page 2 brings the same figures forward.
    EXPECT_EQ(out[28], "{18}" + QString(" C/F ").rightJustified(20) + "  16.00" +
                           QString("160.00").rightJustified(21));
    EXPECT_EQ(out[30], "{18}" + QString("Page No 1").rightJustified(47));
    EXPECT_EQ(out[44], "");  // a blank line after the number and party on page 2
    EXPECT_EQ(out[45], QString(50, '-'));
    EXPECT_EQ(out[48], "{18}" + QString(" B/F ").rightJustified(20) + "  16.00" +
                           QString("160.00").rightJustified(21));
    EXPECT_EQ(out[49], "{18} {15}   " + QString("next page").leftJustified(35));
}

TEST_F(Bill5X6, MissingBillTouchesNoFile) {
    docs->setMargins(7, 3, 2);
    QFile old(folder.path() + "/" + kFile);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier print\r\n");
    old.close();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    core::ctx().intDocId = 7;
    core::ctx().lngCurTrnId = 404;
    // The outcome is Printed even though the bill is missing; the failure shows in the message box
    // alone.
    EXPECT_EQ(printing::PrintTextFormat('G', "7").outcome, printing::PrintOutcome::Printed);
    EXPECT_EQ(boxes.last().prompt, "Bill not found.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    // The earlier print survives, so the document must be looked up before the file is opened for
    // writing.
    EXPECT_EQ(print_tests::ReadPrintFile(folder.path() + "/" + kFile),
              QStringList{"earlier print"});
    EXPECT_TRUE(handOvers.isEmpty());
}

}  // namespace
