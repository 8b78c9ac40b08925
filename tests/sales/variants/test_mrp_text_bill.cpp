// The MRP billing screen's own text bills, read back from the print folder:
// descriptions that fit their width and one character more, pages of 36
// lines with margins adding to 5 (16 items), an item cut at a full page,
// SalesBill64's eleven items a page with the page's discount total, and the
// hand-over to "LPT1" when the company names no printer.

#include <gtest/gtest.h>

#include "printing/print_lookups.h"
#include "sales/print_fixture.h"
#include "sales/variants/mrp/mrp_text_bill.h"

namespace {

using counter_testing::CounterPrintTest;
namespace mrp = sales::mrp;

class MrpTextBill : public CounterPrintTest {
  protected:
    void SetUp() override {
        CounterPrintTest::SetUp();
        setMessage(135, "Thank you, visit again.");
    }
    static mrp::MrpTextBill bill(int items, const QString& description = QString()) {
        mrp::MrpTextBill m;
        sales::TextBill& b = m.bill;
        b.docId = 135;
        b.prefix = "M";
        b.number = "3";
        b.date = QDate(2024, 6, 15);
        b.custCode = "WI";
        b.custName = "walk in";
        for (int i = 1; i <= items; ++i) {
            b.lines.append({QString::number(i),
                            description.isEmpty() ? "Item " + QString::number(i) : description,
                            "2.00", "Pcs", 10, 20});
            m.discRates << "10.00";
            m.discVals << 2;
            m.totals << 18;
        }
        b.roundNet = 18.0 * items;
        m.amountInWords = "Rupees Eighteen Only";
        return m;
    }
    static QStringList read(const char* name) {
        printing::SetPrintFolder(core::ctx().intNewId);
        return print_tests::ReadPrintFile(printing::PrintFilePath(name));
    }
};

TEST_F(MrpTextBill, DescriptionsFitTheirWidthAndOneMoreRunsOn) {
    setMargins(135, 0, 0);
    struct Case {
        bool wide;
        int width, indent;
    };
    for (const Case& c : {Case{false, 37, 8}, Case{true, 52, 11}}) {
        for (int length : {c.width, c.width + 1}) {
            const QString description = QString(c.width, 'a') + QString(length - c.width, 'z');
            const mrp::MrpTextBill b = bill(1, description);
            ASSERT_TRUE(c.wide ? mrp::PrintTextBill64(b) : mrp::PrintTextBill(b));
            const QStringList out = read(c.wide ? "SalesBill64.txt" : "SalesBill99.txt");
            const int first = c.wide ? 4 : 6;
            EXPECT_TRUE(out[first].contains(QString(c.width, 'a'))) << c.width;
            const QString next = "{15}" + QString(c.indent, ' ') + "z";
            EXPECT_EQ(out[first + 1].startsWith(next), length > c.width)
                << c.width << " " << length;
        }
    }
}

// Margins of 3 and 2: each page is 36 lines with 16 items; the item that
// does not fit the first page loses the rest of its description.
TEST_F(MrpTextBill, PagesOfThirtySixLinesHoldSixteenItems) {
    setMargins(135, 3, 2);
    mrp::MrpTextBill b = bill(17);
    b.bill.lines[15].description = QString(37, 'x') + "cut";
    ASSERT_TRUE(mrp::PrintTextBill(b));
    const QStringList out = read("SalesBill99.txt");
    ASSERT_EQ(out.size(), 72);
    EXPECT_EQ(out[3], "{18}" + QString(42, ' ') + "Cash / M 3");
    EXPECT_TRUE(out[9].startsWith("{15}1       Item 1"));
    EXPECT_TRUE(out[24].startsWith("{15}16      xxx"));
    EXPECT_EQ(out[31], "  Thank you, visit again.");
    EXPECT_TRUE(out[36 + 9].startsWith("{15}17      Item 17"));
    EXPECT_EQ(out[36 + 26], "{18}" + QString("306.00").rightJustified(56));
    EXPECT_EQ(out[36 + 27], "  Amount In Words : Rupees Eighteen Only");
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");

    // Sixteen items fill one page exactly and still end with one footer.
    ASSERT_TRUE(mrp::PrintTextBill(bill(16)));
    EXPECT_EQ(read("SalesBill99.txt").size(), 36);
}

TEST_F(MrpTextBill, SalesBill64HoldsElevenItemsAPageWithItsDiscountTotal) {
    setMargins(135, 0, 0);
    mrp::MrpTextBill b = bill(12);
    b.bill.discVal = 5;
    ASSERT_TRUE(mrp::PrintTextBill64(b));
    const QStringList out = read("SalesBill64.txt");
    // Head 4, 11 items, 2 blanks, the page foot of 6 lines; then the last page.
    ASSERT_EQ(out.size(), 23 + 4 + 11 + 2 + 6);
    EXPECT_EQ(out[3], "{15}" + QString(64, ' ') + " Disc %");
    EXPECT_TRUE(out[4].startsWith("{15}  1     Item 1"));
    EXPECT_EQ(out[19], QString(30, ' ') + "Discount - Total: 22.00");
    EXPECT_TRUE(out[27].startsWith("{15}  12    Item 12"));
    EXPECT_EQ(out[39].right(12), QString("216.00").rightJustified(12));
    EXPECT_EQ(out[42], QString(30, ' ') + "Discount - Total: 7.00");
}

}  // namespace
