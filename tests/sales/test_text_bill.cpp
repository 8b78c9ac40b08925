// The counter window's own text bill (format "4"): pages of sixteen item
// lines, long descriptions carried on, totals and foot, read back line by
// line from the program folder.

#include <gtest/gtest.h>

#include "print_fixture.h"
#include "sales/text_bill.h"

namespace {

// Sixty-three characters, which foot() cuts at 35: the first piece ends with the blank after
// "once", the second holds the remaining 28. Nothing is left for a third piece, so foot() expects
// a line of two spaces there.
const QString kMessage = "Thank you, visit again. Goods once sold will not be taken back.";

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using sales::TextBill;
using sales::TextBillLine;

class TextBillTest : public CounterPrintTest {
  protected:
    // Builds a bill whose figures are easy to add up: an item is 2.00 Pcs at 10 for 20, so twenty
    // items come to a net of 400.00. The customer name is padded and in small letters on purpose,
    // since head() expects it trimmed and in capitals. Without a description the items are called
    // "Item 1", "Item 2" and so on.
    TextBill bill(int items, const QString& description = QString()) {
        TextBill b;
        b.docId = 135;
        b.prefix = "A";
        b.number = "7";
        b.date = QDate(2024, 6, 15);
        b.custCode = "WI";
        b.custName = " walk in ";
        for (int i = 1; i <= items; ++i)
            b.lines.append({QString::number(i),
                            description.isEmpty() ? "Item " + QString::number(i) : description,
                            "2.00", "Pcs", 10, 20});
        b.roundNet = 20.0 * items;
        return b;
    }
    // Columns of 8, 37, 10, 5, 6, 13 and 16 characters follow the {15} mark, 95 in all. The texts
    // must agree with the default description and figures of bill().
    QString itemLine(int serial) const {
        return "{15}" + QString::number(serial).leftJustified(8) +
               ("Item " + QString::number(serial)).leftJustified(37) +
               QString("2.00").rightJustified(10) + QString(5, ' ') +
               QString("Pcs").leftJustified(6) + QString("10.00").rightJustified(13) +
               QString("20.00").rightJustified(16);
    }
    QStringList head() const {
        return {"{18}" + QString(42, ' ') + "Cash / A 7",
                "",
                "{18}  " + QString("WI").leftJustified(10) + QString("WALK IN").leftJustified(31) +
                    "15/06/2024",
                "",
                "",
                ""};
    }
    QStringList foot() const {
        return {"", "", "  " + kMessage.mid(0, 35), "  " + kMessage.mid(35, 35), "  ", ""};
    }
    // The bar before the line break makes trailing blanks visible when a comparison fails.
    static std::string joined(const QStringList& lines) { return lines.join("|\n").toStdString(); }
};

// The margins are left unset on purpose. The answer to the box is queued first, because the box
// comes up inside PrintBill99.
TEST_F(TextBillTest, WithoutMarginSettingsItSaysSoAndWritesNothing) {
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(sales::PrintBill99(bill(2)));
    EXPECT_EQ(boxes.last().prompt,
              "Please define settings of bill printing.\nThey are set in Utilities > Print Bill "
              "Setting.");
    EXPECT_EQ(boxes.last().title, "Validation message.");
    EXPECT_FALSE(QFileInfo::exists(folder.file("SalesBill99.txt")));
    EXPECT_TRUE(handOvers.isEmpty());
}

// Both pages come to 33 lines. Page one has 2 top lines, 6 of head, 16 items, 3 blanks and 6 of
// foot; the blanks stand where the last page has its spacer, add-other line and net. On page two 4
// items and 13 blanks fill the same seventeen lines.
TEST_F(TextBillTest, TwentyItemsFillPageOneAndEndOnPageTwo) {
    setMargins(135, 2, 1);
    setMessage(135, kMessage);
    ASSERT_TRUE(sales::PrintBill99(bill(20)));
    QStringList expected;
    const QStringList top = {"", ""};
    expected << top << head();
    for (int i = 1; i <= 16; ++i) expected << itemLine(i);
    expected << ""
             << ""
             << "" << foot();
    expected << top << head();
    for (int i = 17; i <= 20; ++i) expected << itemLine(i);
    for (int i = 0; i < 13; ++i) expected << "";
    expected << ""
             << "{18}" + QString("400.00").rightJustified(56) << foot();
    EXPECT_EQ(joined(readProgramFile("SalesBill99.txt")), joined(expected));
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_EQ(handOvers[0].filePath, folder.file("SalesBill99.txt"));
}

// The edge of the page break: sixteen items fill the page exactly and must not open a second one.
// Nothing stands before the head here, so the items are out[6] to out[21].
TEST_F(TextBillTest, SixteenItemsKeepOnePageWithOneBlankBeforeTheTotals) {
    setMargins(135, 0, 0);
    db::exec(db::cnMst, "DELETE FROM MsgMst");
    ASSERT_TRUE(sales::PrintBill99(bill(16)));
    const QStringList out = readProgramFile("SalesBill99.txt");
    // 6 head, 16 items, 1 blank, add-other and net lines, a foot of five
    // blank lines without a message.
    ASSERT_EQ(out.size(), 30);
    EXPECT_EQ(out[22], "");
    EXPECT_EQ(out[24], "{18}" + QString("320.00").rightJustified(56));
    for (int i = 25; i < 30; ++i) EXPECT_EQ(out[i], "") << i;
}

// Eighty letters make pieces of 37, 37 and 6. The first shares its line with the serial and the
// figures; the others are indented by 8 to stand under it.
TEST_F(TextBillTest, ALongDescriptionRunsOnInPiecesOf37) {
    setMargins(135, 0, 0);
    QString description;
    for (int i = 0; i < 80; ++i) description += QChar('a' + i % 26);
    ASSERT_TRUE(sales::PrintBill99(bill(1, description)));
    const QStringList out = readProgramFile("SalesBill99.txt");
    EXPECT_TRUE(out[6].startsWith("{15}1       " + description.left(37) + "      2.00"));
    EXPECT_EQ(out[7], "{15}" + QString(8, ' ') + description.mid(37, 37));
    EXPECT_EQ(out[8], "{15}" + QString(8, ' ') + description.mid(74).leftJustified(37));
    // Three of the seventeen lines are the item's: fourteen blanks follow.
    for (int i = 9; i < 23; ++i) EXPECT_EQ(out[i], "") << i;
}

TEST_F(TextBillTest, AddOtherAndDiscountLinesCarryTheirAmounts) {
    setMargins(135, 0, 0);
    TextBill b = bill(1);
    b.addOthVal = 15;
    b.addOthRmk = "Packing";
    b.discVal = 5;
    b.discText = "5";
    // Set by hand to agree with the rest: 20 for the item, plus 15, less 5.
    b.roundNet = 30;
    ASSERT_TRUE(sales::PrintBill99(b));
    const QStringList out = readProgramFile("SalesBill99.txt");
    // 5 + 41 + 10 and 40 + 16 both make 56, the column where the net ends too.
    EXPECT_EQ(out[23], "{18}     " + QString("Packing : ").rightJustified(41) +
                           QString("15.00").rightJustified(10));
    EXPECT_EQ(out[24], "{18}" + QString("Discount : 5.00").rightJustified(40) +
                           QString("30.00").rightJustified(16));
}

}  // namespace
