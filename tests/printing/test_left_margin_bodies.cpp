/*
 * Prints cash bills through formats "69" and "65" with the item bodies the program registers, and
 * checks the side column, long names, tax summary, closing block and page breaks. A test sets the
 * margins, saves a bill as document 135, may add line columns such as tax, and prints. Those
 * columns belong to saved rows, so they are written after the save and before the print. Whole
 * bills are held against golden files, single rules against computed lines.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "printing/format_catalogue.h"

using print_tests::BillItem;

namespace {

namespace db = platform::db;

// The shop's 8X6 bills with a left margin, as registered: their item lines,
// side columns and closing blocks.
class LeftMarginBodies : public print_tests::CustomerBillTest {
  protected:
    void setMargins(int top, int bottom, int left) {
        docs->setMargins(135, top, bottom);
        ASSERT_TRUE(
            db::exec(db::cnFrmt, "Update Frmt1 Set LeftMargin = ? where DocId = 135", {left}).ok());
    }
    qint32 billOf(const QList<BillItem>& items, const QVariantMap& columns = {}) {
        QVariantMap header = cashBill("CB", 7);
        // The given columns replace those of the standard cash bill or add to them; a CNTId, for
        // example, prints another customer.
        for (auto it = columns.begin(); it != columns.end(); ++it) header[it.key()] = it.value();
        return save(135, header, items);
    }
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QString("ITEM %1").arg(i), 1, 10};
        return items;
    }
    QStringList printQuastel(qint32 spId) { return print("69", "Quastel.txt", spId); }
    QStringList printTessaw(qint32 spId) { return print("65", "Tessaw.txt", spId); }
    // The tax of a line: its type, rate and amount.
    void taxOf(qint32 spId, int srNo, const char* type, double rate, double tax) {
        // Rate and amount are both given by the caller; nothing here works one out from the other.
        docs->setLineColumns(spId, srNo, {{"TaxType", type}, {"STRate", rate}, {"STVal", tax}});
    }
};

TEST_F(LeftMarginBodies, WholeQuastelBill) {
    setMargins(1, 1, 2);
    const qint32 spId = billOf({{"COTTON SHIRT", 2, 349.80, 20}, {print_tests::kLongName, 1, 650}},
                               {{"AddOthVal", 10.0}, {"DiscVal", 5.0}});
    docs->setLineColumns(spId, 1, {{"RetlCode", "SH01"}, {"STVal", 12.5}});
    print_tests::ExpectGolden(printQuastel(spId), "quastel_cash_bill.txt");
}

TEST_F(LeftMarginBodies, QuastelCustomerNameGoesDownTheLeftColumn) {
    setMargins(0, 0, 0);
    // The side column is 24 wide. Its first row takes 18 characters of the name after three
    // blanks, the second 20 after one blank. "ABCDEFG I JKLMNOPQ" is exactly 18 long, so the rows
    // below it stay blank.
    const struct {
        const char* first;
        const char* last;
        QStringList column;  // positions 1 to 3
    } cases[] = {
        {"ABCDEFG", "JKLMNOPQ", {"   ABCDEFG I JKLMNOPQ   ", QString(24, ' '), QString(24, ' ')}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "abcdefghijklmnop",
         {"   ABCDEFGHIJKLMNOPQR   ", " STUVWXYZ I abcdefghi   ", " klmnop                 "}},
    };
    int code = 0;
    for (const auto& c : cases) {
        const qint32 contact = docs->addContact(QString("C%1").arg(++code), c.first, "I", c.last);
        const QStringList out = printQuastel(billOf(itemsOf(3), {{"CNTId", contact}}));
        ASSERT_GT(out.size(), 9);
        // Without a top margin the head takes six lines, so the item rows start at index 6.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(out[6 + i].left(24), c.column[i]) << c.first << i;
    }
}

TEST_F(LeftMarginBodies, QuastelNameOfTwentySixCharactersGoesOn) {
    setMargins(0, 0, 0);
    const QStringList out =
        printQuastel(billOf({{QString(25, 'A'), 1, 10}, {QString(25, 'B') + 'C', 1, 10}}));
    ASSERT_GT(out.size(), 9);
    EXPECT_TRUE(out[7].contains(QString(25, 'B') + " ")) << out[7].toStdString();
    // The name column starts after 36 positions and holds 25 characters, so the 26th goes to a
    // line of its own. The first item, with exactly 25, needs one line only; otherwise this one
    // would stand lower.
    EXPECT_EQ(out[8], QString(36, ' ') + QString("C").leftJustified(25));
}

TEST_F(LeftMarginBodies, QuastelPageFullAtTheLastRowBreaksNoPage) {
    setMargins(1, 1, 0);  // 26 item lines a page
    const QStringList out = printQuastel(billOf(itemsOf(26)));
    // Margin and head make 7 lines, then come 26 items, two foot lines and the bottom margin.
    EXPECT_EQ(out.size(), 36);
    EXPECT_FALSE(out.join('\n').contains("P.T.O."));
    EXPECT_EQ(printQuastel(billOf(itemsOf(27))).filter("P.T.O.").size(), 1);
}

TEST_F(LeftMarginBodies, WholeTessawBill) {
    setMargins(1, 1, 2);
    const qint32 salesman = companies.addAccount(newId, "MOHAN", 23);
    ASSERT_TRUE(
        db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'MH' where ActId = ?", {salesman})
            .ok());
    const qint32 spId =
        billOf({{"COTTON SHIRT", 2, 100}, {print_tests::kLongName, 1, 650, 50}, {"BOOK", 1, 40}},
               {{"AddOthVal", 10.0}, {"DiscVal", 5.0}});
    // The amounts fit the lines: 25 is 12.5 % of 2 x 100, and 24 is 4 % of 650 less 50. The third
    // line has a tax type but no tax.
    taxOf(spId, 1, "1", 12.5, 25);
    taxOf(spId, 2, "2", 4, 24);
    taxOf(spId, 3, "1", 0, 0);
    docs->setLineColumns(spId, 1, {{"Qty4", 2}, {"DetSManId", salesman}});
    print_tests::ExpectGolden(printTessaw(spId), "tessaw_cash_bill.txt");
}

TEST_F(LeftMarginBodies, TessawSummaryOnlyWithTaxAndOnlyForItsRates) {
    setMargins(0, 0, 0);
    const qint32 untaxed = billOf({{"BOOK", 1, 40}});
    taxOf(untaxed, 1, "1", 0, 0);
    EXPECT_FALSE(printTessaw(untaxed).join('\n').contains("Tax Amt"));

    // A rate the summary has no row for: the line is taxed, yet no summary is printed.
    const qint32 odd = billOf({{"TEA", 1, 100}});
    taxOf(odd, 1, "1", 13.5, 13.5);
    const QStringList out = printTessaw(odd);
    EXPECT_FALSE(out.join('\n').contains("Tax Amt"));
    // Its tax still counts in the bill amount: 100 + 13.50 + the round-up.
    EXPECT_EQ(out.filter("113.90").size(), 2);
}

TEST_F(LeftMarginBodies, TessawFullItemAreaBreaksAfterItsLastLine) {
    setMargins(1, 1, 0);  // 20 item lines a page
    const qint32 spId = billOf(itemsOf(20));
    taxOf(spId, 1, "1", 4, 0.4);
    const QStringList out = printTessaw(spId);
    // The whole line is searched for, so its pitch mark and column are checked as well; the places
    // below are counted from it.
    const qsizetype pto = out.indexOf(QString("{18}") + QString(54, ' ') + "    P.T.O.");
    ASSERT_GT(pto, 0);
    // Four lines stand between the last item and the P.T.O. line.
    EXPECT_TRUE(out[pto - 5].startsWith("      ITEM 20 "));
    // The summary and the closing block follow the next head.
    EXPECT_EQ(out[pto + 2 + 9], QString(5, ' ') + QString(30, '-'));
    // Five closing lines and one line of bottom margin end the print, so the sixth from the end is
    // the first closing line.
    EXPECT_TRUE(out.last(6).first().contains("Only"));

    // The number box stands on the first item line of every page.
    const QStringList two = printTessaw(billOf(itemsOf(21)));
    const QStringList boxed = two.filter(QRegularExpression("ITEM .*CB7$"));
    EXPECT_EQ(boxed.size(), 2);
    EXPECT_TRUE(boxed[1].contains("ITEM 21 "));
}

TEST_F(LeftMarginBodies, TessawMarginsLeavingNoItemAreaBreakNothing) {
    // Margins of 1 and 1 leave 20 item lines, so 11 and 11, which take 20 more, leave none. The
    // line count then never meets a page limit.
    setMargins(11, 11, 0);
    const QStringList out = printTessaw(billOf(itemsOf(3)));
    EXPECT_FALSE(out.join('\n').contains("P.T.O."));
    // 11 + 8 head lines, 3 items, no filling, 5 closing lines and 11 margin.
    EXPECT_EQ(out.size(), 11 + 8 + 3 + 5 + 11);
}

}  // namespace
