/*
 * Checks the retail bill that PrintBillRetlJXV writes to RetlWulo.txt, called directly in most
 * tests and once through the format catalogue as format 22 of family 'F'. The fixture adds a
 * contact with a long name, and header() builds a bill that points to it. Margins are set per
 * document kind before printing, since without them the print is refused with a message. Pages
 * have 36 lines, so the tests reach page parts by index.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/format_catalogue.h"
#include "printing/retail_bill_22.h"
#include "printing/text_layout.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kFile = QStringLiteral("RetlWulo.txt");

class RetailBill22 : public print_tests::BillPrintTest {
  protected:
    void SetUp() override {
        BillPrintTest::SetUp();
        if (HasFatalFailure()) return;
        contact =
            docs->addContact("C-0042", "Ramakrishnan", "Venkataraman", "Subramaniam Iyer Junior");
    }
    // Apart from the discount, the charges add 9.00 to the items: 12.40 tax - 3.00 less - 0.40
    // rounding. The words test relies on this sum.
    QVariantMap header(double discount) const {
        return {{"DocPref", "R/"},        {"DocNo", 311},     {"DocDate", "2024-08-09"},
                {"Act1Id", kCashAccount}, {"CNTId", contact}, {"TOTVal", 0.0},
                {"DiscVal", discount},    {"STaxVal", 12.4},  {"AddOthVal", 0.0},
                {"LessOthVal", 3.0},      {"SurVal", 0.0},    {"RoundUp", -0.4}};
    }
    QStringList print(qint16 docId, qint32 spId) {
        return BillPrintTest::print(printing::PrintBillRetlJXV, docId, spId, kFile);
    }
    qint32 contact = 0;
};

TEST_F(RetailBill22, OnePageBillPrintsAsItsGoldenFile) {
    // Without margins a page has 18 body lines; 2 at the top and 1 at the bottom leave 15.
    docs->setMargins(7, 2, 1);  // 15 body lines
    const qint32 spId = save(7, header(25),
                             {{"Basmati Rice Premium", 5, 120},
                              {"Sunflower Refined Oil Pouch Family Pack Of Twelve Litres With "
                               "Free Measuring Jug",
                               2, 1450.5, 10},
                              {"Tea Dust", 1, 95}});
    const QStringList out = print(7, spId);
    print_tests::ExpectGolden(out, "retl22_one_page.txt");
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(RetailBill22, LongBillBreaksPagesAsItsGoldenFile) {
    docs->setMargins(135, 0, 0);  // 18 body lines
    const QStringList out = print(135, save(135, header(0), plainItems(20)));
    print_tests::ExpectGolden(out, "retl22_two_pages.txt");
    ASSERT_EQ(out.size(), 72);
}

TEST_F(RetailBill22, SideColumnStandsOnTheSecondAndNinthBodyLineAlsoOnFillLines) {
    docs->setMargins(7, 0, 0);
    // The body starts at index 9, so its second and ninth lines are at 10 and 17. A single item
    // fills only the first, which makes both of them fill lines.
    const QStringList out = print(7, save(7, header(0), plainItems(1)));
    ASSERT_EQ(out.size(), 36);
    const QString side = "{14}{15}" + QString(15, ' ');
    EXPECT_EQ(out[10], "{15}" + QString(90, ' ') + side + "R/311");
    EXPECT_EQ(out[17], "{15}" + QString(90, ' ') + side + "1.00");
    EXPECT_EQ(out[11], "{15}" + QString(90, ' '));
    // No discount: the words go on to character 132; one page, no page number.
    EXPECT_EQ(out[28].size(), 4 + 5 + 72);
    EXPECT_EQ(out[35], "{15}" + QString(98, ' '));
}

TEST_F(RetailBill22, MissingBillOrMarginsIsSaidAndNothingIsWritten) {
    // Bill 999 is missing in both cases, yet the first case reports the margins: they are checked
    // before the bill is looked up. The order of the cases matters, because margins once set stay
    // for the rest of the test.
    const struct {
        bool margins;
        const char* message;
    } cases[] = {{false, "Printing format margin is not defined."}, {true, "Bill not found."}};
    for (const auto& c : cases) {
        if (c.margins) docs->setMargins(7, 0, 0);
        core::ctx().intDocId = 7;
        core::ctx().lngCurTrnId = 999;
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // A refusal is told to the user in a box and still returns ok, so the message and the
        // absent file are what show it.
        EXPECT_TRUE(printing::PrintBillRetlJXV().ok());
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kFile));
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(RetailBill22, SalesPrintDialogReachesTheLayoutThroughTheCatalogue) {
    docs->setMargins(11, 0, 0);
    core::ctx().intDocId = 11;
    core::ctx().lngCurTrnId = save(11, header(0), plainItems(2));
    EXPECT_EQ(printing::PrintTextFormat('F', "22").outcome, printing::PrintOutcome::Printed);
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(RetailBill22, WordsBeyondSixtyGoOnTheSecondClosingLineBesideTheDiscount) {
    const struct {
        double discount;
        int width;  // of the words on the second closing line
    } cases[] = {{0, 72}, {25, 57}};
    docs->setMargins(7, 0, 0);
    for (const auto& c : cases) {
        // The discount is added to the price and taken off again by the header, so both bills
        // total 777777777.77 + 9.00 = 777777786.77 and share the same words.
        const QStringList out =
            print(7, save(7, header(c.discount), {{"Gold Coin", 1, 777777777.77 + c.discount}}));
        ASSERT_EQ(out.size(), 36);
        const QString words = printing::AmountInWords(777777786.77, 0) + " Only";
        // The words must run past 60 + 57 characters, or the cut made beside the discount would
        // not be put to the test.
        ASSERT_GT(words.size(), 60 + 57);
        // mid(4) steps over the printer code, which reads back as the four characters {15}. The 67
        // that follow are 6 blanks, 60 characters of words and the underscore.
        EXPECT_EQ(out[27].mid(4, 67), QString(6, ' ') + words.left(60) + "_");
        EXPECT_EQ(out[28].mid(4, 5 + c.width),
                  QString(5, ' ') + words.mid(60, c.width).leftJustified(c.width));
        if (c.discount > 0)
            EXPECT_EQ(out[28].mid(4 + 5 + 57), "   Disc : " + QString("25.00").rightJustified(18));
    }
}

}  // namespace
