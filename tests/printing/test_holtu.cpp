/*
 * Checks two text layouts of a sales bill, line by line, against the file they write. A test saves
 * a bill, puts its id and the kind whose margins apply into the shared context, runs a layout and
 * reads the file back. A page is 36 lines: top margin, 9 head lines, the body, the closing lines
 * (2 for the plain bill, 4 for SNR) and the bottom margin. Margins take their room from the body,
 * and the expected line indexes follow from that sum.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "printing/standard_bill.h"
#include "printing/templates/holtu_snr.h"
#include "printing/templates/print_holtu.h"
#include "printing/text_layout.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

namespace db = platform::db;

// Both layouts write to this same name, so a second run within a test must be read after it has
// finished, as printWith does.
const QString kHoltuFile = QStringLiteral("HoltuBill.txt");

// Fixture that builds bills for one customer account and prints them through either layout.
class Holtu : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        // A margin row must exist even when both margins are 0; without one the layout stops with
        // a message and writes no file.
        docs->setMargins(7, 0, 0);
    }
    // Head of a bill with a discount of 10 on the whole bill and, through LinkId 0, no linked
    // return. Tests change single keys for the other cases.
    QVariantMap invoice(int number) const {
        return {{"DocPref", "SB"}, {"DocNo", number}, {"DocDate", "2024-05-05"},
                {"Act1Id", party}, {"CNTId", party},  {"SManId", salesman},
                {"DiscVal", 10.0}, {"LinkId", 0}};
    }
    // The margins follow marginsOf and the content follows spId, so a bill saved as kind 7 can be
    // printed with another kind's margins.
    QStringList printWith(platform::db::Result (*layout)(), qint32 spId, qint16 marginsOf = 7) {
        core::ctx().intDocId = marginsOf;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(layout().ok());
        return print_tests::ReadPrintFile(folder.path() + "/" + kHoltuFile);
    }
    // Each line is worth 10, so the running total after n lines is simply 10 times n.
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
        return items;
    }
    // Builds the expected item line. Three blanks, the serial in 3 columns and one blank put the
    // name at column 7, which is why continuation lines start with 7 blanks.
    static QString item(int serial, const QString& name, const QString& qty, double rate,
                        double value) {
        return "{15}   " + QString::number(serial).leftJustified(3) + " " + name.leftJustified(32) +
               " " + qty.rightJustified(15) + " " + printing::NumberField(rate, 14, 1) + " " +
               printing::NumberField(value, 14, 1);
    }

    qint32 party = 0;
};

TEST_F(Holtu, HeadLinesAndNames) {
    // 30 + 32 + 32 + 6 = 100 characters. The first line of a name takes 30 and later ones 32, so
    // this name needs four lines.
    const QString name100 = QString(30, 'A') + QString(32, 'B') + QString(32, 'C') + "DDDDDD";
    const QString name62 = QString(30, 'E') + QString(32, 'F');
    const QStringList out = printWith(
        printing::PrintBillHoltu,
        save(7, invoice(3), {{"COTTON SHIRT", 2, 349.80}, {name100, 1, 10}, {name62, 1, 10, 2}}));
    // 9 head lines, 25 body lines, 2 foot lines.
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[0], "{18}" + QString(43, ' ') + "SB3");
    EXPECT_EQ(out[1], "{18}" + QString(39, ' ') + "05-05-2024");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "");
    EXPECT_EQ(out[4], "{18}" + QString(22, ' ') + "RAVI TEXTILES");
    for (int i = 5; i < 9; ++i) EXPECT_EQ(out[i], "") << i;
    EXPECT_EQ(out[9], item(1, "COTTON SHIRT", "2 KGS", 349.80, 699.60));
    EXPECT_EQ(out[10], item(2, QString(30, 'A'), "1 KGS", 10, 10));
    EXPECT_EQ(out[11], "{15}       " + QString(32, 'B'));
    EXPECT_EQ(out[12], "{15}       " + QString(32, 'C'));
    EXPECT_EQ(out[13], "{15}       " + QString("DDDDDD").leftJustified(32));
    // The serial counts items, not printed lines, so it is 3 after a four-line name. The value is
    // 10 less the line discount of 2.
    EXPECT_EQ(out[14], item(3, QString(30, 'E'), "1 KGS", 10, 8));
    EXPECT_EQ(out[15], "{15}       " + QString(32, 'F'));
    EXPECT_EQ(out[16], "");
    // The net: the lines less the bill's discount.
    const QString words = printing::AmountInWords(707.60, 0);
    // 699.60 + 10 + 8 = 717.60, less the bill discount of 10, gives 707.60. The first 45
    // characters of the words share this line with the net, the next 45 take the line below.
    EXPECT_EQ(out[34], "{15}          " + words.left(45).leftJustified(45) + QString(15, ' ') +
                           "         707.60");
    EXPECT_EQ(out[35], "{15}          " + words.mid(45, 45).leftJustified(45));
    // The context receives the words whole, before they are divided over the two lines.
    EXPECT_EQ(core::ctx().strAmtWords, words);
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(Holtu, WordsAreCutAfterTheNinetiethCharacter) {
    const QStringList out =
        printWith(printing::PrintBillHoltu, save(7, invoice(3), {{"GOLD", 1, 7777787.77}}));
    const QString words = printing::AmountInWords(7777777.77, 0);
    // Makes sure the amount, 7777787.77 less 10, really has words too long for two lines of 45;
    // otherwise the cut would not be tested.
    ASSERT_GT(words.size(), 90);
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[35], "{15}          " + words.mid(45, 45));
}

TEST_F(Holtu, PagesOfBothBillsWithMarginsTwoAndTwo) {
    // Kind 7 keeps margins of 0, so the expected page holds only if the margins come from the
    // context's kind and not from the bill's. The body shrinks by 4: 2 + 9 + 21 + 2 + 2 = 36, and
    // for SNR 2 + 9 + 19 + 4 + 2 = 36.
    docs->setMargins(11, 2, 2);  // the margins of the kind given
    const struct {
        platform::db::Result (*layout)();
        int bodyLines;
        int closeLines;
    } cases[] = {{printing::PrintBillHoltu, 21, 2}, {printing::PrintBillHoltuSNR, 19, 4}};
    for (const auto& c : cases) {
        // One item more than a page holds forces a second page, hence 72 lines.
        const QStringList out =
            printWith(c.layout, save(7, invoice(3), itemsOf(c.bodyLines + 1)), 11);
        ASSERT_EQ(out.size(), 72) << c.bodyLines;
        // Counted from 0: 2 + 9 + 21 - 1 = 31 for the plain bill and 29 for SNR.
        const int lastOnPage = 2 + 9 + c.bodyLines - 1;
        EXPECT_TRUE(out[lastOnPage].startsWith(QStringLiteral("{15}   %1 ").arg(c.bodyLines)))
            << out[lastOnPage].toStdString();
        const QString carried = "{15}" + QString(55, ' ') + QString("C/F").leftJustified(15) +
                                printing::NumberField(10.0 * c.bodyLines, 15, 1);
        // Searches all closing lines, as the carried total need not stand on the same one in both
        // layouts. For 21 lines it is 210.
        EXPECT_TRUE(out.mid(lastOnPage + 1, c.closeLines).contains(carried)) << c.bodyLines;
        // The first body line of page 2 is 36 + 2 + 9 = 47, and the total brought forward uses it
        // up before the last item.
        const int broughtForward = 36 + 2 + 9;
        EXPECT_EQ(out[broughtForward], "{15}" + QString(55, ' ') +
                                           QString("B/F").leftJustified(15) +
                                           printing::NumberField(10.0 * c.bodyLines, 15, 1));
        EXPECT_EQ(out[70], "{18}");  // the bottom margin of the last page
        EXPECT_EQ(out[71], "{18}");
    }
}

TEST_F(Holtu, SnrAddsDiscountSalesmanFirstUnitAndTheReturn) {
    QVariantMap returnHead = invoice(9);
    returnHead["DocPref"] = "CR";
    const qint32 returned = save(142, returnHead, {{"COTTON SHIRT", 1, 349.80}});
    QVariantMap head = invoice(3);
    head["LinkId"] = returned;
    // Without a salesman the last line must hold 20 blanks in place of the name.
    head["SManId"] = QVariant();
    const qint32 spId = save(7, head, {{"SOAP", 2, 20, 5}});
    // The sale line loses its unit while the product gets KGS as its first unit. SNR falls back on
    // the product's unit; the plain bill does not.
    docs->setLineColumns(spId, 1, {{"UnitId", QVariant()}});
    ASSERT_TRUE(
        db::exec(db::cnMst, "Update PrdMst Set PrdUnit1Id = ? where PrdName = 'SOAP'", {kgs}).ok());
    const QStringList out = printWith(printing::PrintBillHoltuSNR, spId);
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[9], item(1, "SOAP", "2 KGS", 20, 35));
    EXPECT_EQ(out[10], "{18}" + printing::PadText(50, QString(20, '-'), printing::AlignCenter));
    EXPECT_EQ(out[11], printing::PadText(50, "    Sales Return    ", printing::AlignCenter));
    // The serial starts again at 1 for the returned goods.
    EXPECT_EQ(out[12], item(1, "COTTON SHIRT", "1 KGS", 349.80, 349.80));
    // 15 is the line discount of 5 plus a bill discount of 10. Index 32 is the first closing line,
    // after 9 head and 23 body lines.
    EXPECT_EQ(out[32], "{15}" + QString("Discount : ").rightJustified(70) +
                           printing::NumberField(15, 15, 1));
    // The return outweighs the sale, 35 less 349.80, so the amount is printed negative and not as
    // 0.
    EXPECT_TRUE(out[33].endsWith("        -314.80")) << out[33].toStdString();
    EXPECT_EQ(out[35], "{15}" + QString(60, ' ') + QString(20, ' '));

    // The plain bill shows the quantity alone where the line has no unit.
    const QStringList plain = printWith(printing::PrintBillHoltu, spId);
    EXPECT_EQ(plain[9], item(1, "SOAP", "2 ", 20, 35));
}

TEST_F(Holtu, ReturnTitleAfterAFullPageMovesToTheNextPage) {
    QVariantMap returnHead = invoice(9);
    returnHead["DocPref"] = "CR";
    QVariantMap head = invoice(3);
    head["LinkId"] = save(142, returnHead, {{"COTTON SHIRT", 1, 10}});
    const QStringList out = printWith(printing::PrintBillHoltuSNR, save(7, head, itemsOf(23)));
    // 23 body lines a page: the last sale line fills page 1.
    ASSERT_EQ(out.size(), 72);
    EXPECT_TRUE(out[31].startsWith("{15}   23 ")) << out[31].toStdString();
    // Page 2 starts at 36 and its body at 45 with the total brought forward. The dashes and the
    // title follow at 46 and 47, and the returned item at 48.
    EXPECT_TRUE(out[45].contains("B/F")) << out[45].toStdString();
    EXPECT_EQ(out[47], printing::PadText(50, "    Sales Return    ", printing::AlignCenter));
    EXPECT_TRUE(out[48].startsWith("{15}   1   COTTON SHIRT")) << out[48].toStdString();
}

TEST_F(Holtu, NoMarginRowWritesNothing) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // SetUp defines margins for kind 7, so kind 11 has none. printWith is not used because it
    // would read a file that must not exist.
    core::ctx().intDocId = 11;
    core::ctx().lngCurTrnId = save(7, invoice(3), itemsOf(1));
    // Missing margins are reported to the user by the box, while the caller still gets an ok
    // result.
    EXPECT_TRUE(printing::PrintBillHoltuSNR().ok());
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kHoltuFile));
}

}  // namespace
