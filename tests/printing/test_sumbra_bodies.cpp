/*
 * Prints complete cash bills, some with a linked return, in formats 30, 32 and 44 and in the paged
 * format 68, and checks their figures, closing blocks and page lengths. A return has to be saved
 * before its bill, because the bill stores the return's id in LinkId; the print is asked for the
 * bill alone and finds the return through it. The saving helpers set the rounding to zero, so
 * amounts are plain sums of the items unless a test puts some back.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "printing/format_catalogue.h"

using print_tests::BillItem;

namespace {

const QString kCashBillFile = QStringLiteral("SumbSal.txt");

// The whole cash bill of a counter bill in the shop's roll-width layout, with
// the return taken back with it.
class SumbraBodies : public print_tests::CustomerBillTest {
  protected:
    qint32 returnOf(const QList<BillItem>& items, const QVariantMap& columns = {}) {
        QVariantMap header = cashBill("CR", 2);
        header["RoundUp"] = 0.0;
        for (auto it = columns.begin(); it != columns.end(); ++it) header[it.key()] = it.value();
        return save(142, header, items);
    }
    qint32 billOf(const QList<BillItem>& items, qint32 linkId = 0,
                  const QVariantMap& columns = {}) {
        QVariantMap header = cashBill("CB", 7);
        header["RoundUp"] = 0.0;
        header["LinkId"] = linkId;
        // The caller's columns are written last, so they win over the values above. The whole-bill
        // test sets RoundUp back to 0.40 this way.
        for (auto it = columns.begin(); it != columns.end(); ++it) header[it.key()] = it.value();
        return save(135, header, items);
    }
    QStringList printAs(const QString& format, qint32 spId) {
        core::ctx().intDocId = 135;
        core::ctx().lngCurTrnId = spId;
        printing::PrintRequest request;
        request.tendered = 2000;
        request.change = 0;
        request.savings = 45;
        EXPECT_EQ(printing::PrintTextFormat('A', format, request).outcome,
                  printing::PrintOutcome::Printed)
            << format.toStdString();
        return print_tests::ReadPrintFile(folder.path() + "/" + kCashBillFile);
    }
    static QStringList from(const QStringList& out, const QString& start, int count) {
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i].startsWith(start)) return out.mid(i, count);
        return {};
    }
};

TEST_F(SumbraBodies, WholeBillWithItsReturn) {
    const qint32 returned = returnOf({{"COTTON SHIRT", 1, 349.80}});
    const qint32 spId = billOf(shirtAndTrouser(), returned,
                               {{"RoundUp", 0.40},
                                {"PayCash", 1000.0},
                                {"PayCheque", 350.0},
                                {"TermsDelevary", "      12345600001     GV-770"}});
    docs->setLineColumns(spId, 1, {{"MRPRate", 399.0}});
    docs->setLineColumns(returned, 1, {{"MRPRate", 399.0}});
    QStringList out = printAs("30", spId);
    ASSERT_GT(out.size(), 7);
    EXPECT_TRUE(out[6].startsWith("{15}Computer - "));  // the machine's own names
    // The golden file has to hold this same text, since the real line differs from machine to
    // machine.
    out[6] = "{COMPUTER AND USER}";
    print_tests::ExpectGolden(out, "sumbsal_cash_bill_30.txt");
    // The print target is still the bill, so a copy prints the bill again.
    EXPECT_EQ(core::ctx().lngCurTrnId, spId);
}

TEST_F(SumbraBodies, SettlementOfTheBillAndItsReturn) {
    // The amount is the bill less the return, rounded to a whole number with halves going to the
    // even one: 100.5 against 100 gives 0.00, 101.5 gives 2.00. The label follows the rounded
    // amount, Taken above zero and Returned otherwise. The 39900.00 case lies beyond 32767, the
    // limit of a signed 16-bit integer.
    const struct {
        double bill;
        double returned;
        const char* label;
        const char* amount;
    } cases[] = {
        {100, 150, "To be Returned Rs.", "-50.00"}, {150, 100, "To be Taken Rs.", "50.00"},
        {100, 100, "To be Returned Rs.", "0.00"},   {100.5, 100, "To be Returned Rs.", "0.00"},
        {101.5, 100, "To be Taken Rs.", "2.00"},    {40000, 100, "To be Taken Rs.", "39900.00"},
    };
    for (const auto& c : cases) {
        const qint32 returned = returnOf({{"SHIRT", 1, c.returned}});
        const QStringList out = printAs("30", billOf({{"SHIRT", 1, c.bill}}, returned));
        // The label has 18 columns, which the longer one fills exactly; then come four blanks and
        // the amount in another 18.
        EXPECT_EQ(from(out, "{18}      To be ", 1),
                  QStringList("{18}      " + QString(c.label).leftJustified(18) + "    " +
                              QString(c.amount).rightJustified(18)))
            << c.bill;
        // The rest of the closing block follows whatever the difference.
        EXPECT_EQ(from(out, "{18}      Change Rs.", 1).size(), 1) << c.bill;
        EXPECT_EQ(out.mid(out.size() - 2), QStringList({"{15}  * Thank you, visit again", "{18}"}))
            << c.bill;
    }
}

TEST_F(SumbraBodies, BillWithoutReturnEndsWithItsNumbersAndEstimateWithout) {
    const qint32 spId = billOf({{"SHIRT", 1, 100}});
    const QStringList cash = printAs("30", spId);
    // With LinkId 0 no return part is printed and the bill ends with the two number lines. The
    // estimate, printed from the same saved bill, ends at the change line.
    EXPECT_FALSE(cash.join('\n').contains("Return"));
    EXPECT_EQ(cash.mid(cash.size() - 3),
              QStringList({"{18}        27123456789V ", "{18}        27123456789C ", "{18}"}));
    const QStringList estimate = printAs("44", spId);
    EXPECT_EQ(estimate.mid(estimate.size() - 2),
              QStringList({"{18}      Change Rs.                          0.00", "{18}"}));
}

TEST_F(SumbraBodies, NamesGoOnInFortyColumns) {
    const QString n40 = QString(40, 'A');
    const qint32 spId = billOf({{n40, 1, 10}, {n40 + 'B', 1, 10}});
    const QStringList wide = from(printAs("30", spId), "{15}   1 ", 3);
    ASSERT_EQ(wide.size(), 3);
    EXPECT_TRUE(wide[0].startsWith("{15}   1 " + n40 + "  1.00"));
    EXPECT_TRUE(wide[1].startsWith("{15}   2 " + n40 + "  1.00"));
    EXPECT_EQ(wide[2], "{15}     " + QString("B").leftJustified(40));

    const qint32 coded = billOf({{QString(30, 'C') + 'D', 1, 10}});
    // With the code on the item line the name has 30 columns, but its continuation again has 40.
    // No MRPRate is set, so that column shows 0.00.
    docs->setLineColumns(coded, 1, {{"RetlCode", "8901234567890"}});
    const QStringList lines = from(printAs("32", coded), "{15}   1 ", 2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              "{15}   1 8901234567890 " + QString(30, 'C') + "  1.00     0.00    10.00    10.00");
    EXPECT_EQ(lines[1], "{15}     " + QString("D").leftJustified(40));
}

// The paged cash bill (format 68): pages of 48 lines.
class PagedCashBill : public SumbraBodies {
  protected:
    // Each item is one piece at 10, so the total of 27 items reads 27.00 and 270.00.
    static QList<BillItem> itemsOf(int count, const QString& name = "ITEM") {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{name + QString(" %1").arg(i), 1, 10};
        return items;
    }
    // The lengths of the pages: each starts at the top margin above the
    // company's name.
    static QList<int> pageLengths(const QStringList& out) {
        // The company's name marks a page, and the line above it counts as the page's first. That
        // gives exact lengths for a top margin of 1; the test with a top margin of 20 asks just
        // for the number of pages.
        QList<int> starts;
        for (qsizetype i = 1; i < out.size(); ++i)
            if (out[i].contains("SHREE TRADERS")) starts << static_cast<int>(i - 1);
        QList<int> lengths;
        for (qsizetype i = 0; i < starts.size(); ++i)
            lengths << (i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(out.size())) -
                           starts[i];
        return lengths;
    }
};

TEST_F(PagedCashBill, OnePageIsFilledBeforeItsClosingBlock) {
    docs->setMargins(135, 1, 1);  // 26 body lines
    const qint32 returned = returnOf({{"COTTON SHIRT", 1, 349.80}});
    const qint32 spId = billOf(shirtAndTrouser(), returned, {{"PayCash", 1000.0}});
    print_tests::ExpectGolden(printAs("68", spId), "sumbsal_paged_cash_bill_68.txt");
    EXPECT_EQ(core::ctx().lngCurTrnId, spId);
}

TEST_F(PagedCashBill, PagesCloseWithTheirTotalAndTheLastWithTheWholeBlock) {
    docs->setMargins(135, 1, 1);
    const QStringList out = printAs("68", billOf(itemsOf(27)));
    // Page 1 has 11 head lines, 26 items, three lines of total and one of bottom margin: 41. The
    // last page has item 27 and 25 fill lines, then ten closing lines: 47. Both stay within 48.
    EXPECT_EQ(pageLengths(out), QList<int>({11 + 26 + 3 + 1, 11 + 26 + 10}));
    const QString rule = "{18}" + QString(48, '-');
    EXPECT_EQ(out.mid(37, 4),
              QStringList({rule,
                           "{15}" + QString(31, ' ') + "Total : " + QString(7, ' ') + "26.00" +
                               QString(9, ' ') + QString(12, ' ') + "260.00",
                           rule, ""}));
    EXPECT_EQ(out[41 + 6], "  Cust,              No.:CB7 Date: 05-May-2024");
    // The total runs on across pages: the last one shows all 27 items, not just the one printed on
    // that page.
    EXPECT_EQ(out.count("{15}" + QString(31, ' ') + "Total : " + QString(7, ' ') + "27.00" +
                        QString(9, ' ') + QString(12, ' ') + "270.00"),
              1);
    EXPECT_EQ(out.filter("Net   : ").size(), 1);
    EXPECT_EQ(out.filter("Tender Amount").size(), 1);

    // A page full at the bill's last line breaks no page.
    EXPECT_EQ(pageLengths(printAs("68", billOf(itemsOf(26)))), QList<int>({11 + 26 + 10}));
}

TEST_F(PagedCashBill, ReturnLinesBreakPagesLikeTheBills) {
    docs->setMargins(135, 1, 1);
    const qint32 returned = returnOf(itemsOf(10, "BACK"));
    // Twenty items and ten returned ones do not fit into 26 body lines, so a second page is
    // needed. The amount to be taken is 200.00 less 100.00.
    const QStringList out = printAs("68", billOf(itemsOf(20), returned));
    const QList<int> lengths = pageLengths(out);
    ASSERT_EQ(lengths.size(), 2);
    for (int length : lengths) EXPECT_LE(length, 48);
    EXPECT_EQ(out.filter("No.:CB7").size(), 2);  // every head shows the bill
    EXPECT_EQ(out.filter("Return Amt").size(), 1);
    EXPECT_EQ(out.filter("To be Taken Rs.                   100.00").size(), 1);
    EXPECT_EQ(out.filter("Net   : ").size(), 1);
    EXPECT_EQ(out.filter("BACK ").size(), 10);
    EXPECT_EQ(out.filter("Thank you, visit again").size(), 1);
}

TEST_F(PagedCashBill, MarginsLeavingNoBodyBreakNoPage) {
    // Margins of 20 and 10 on top of the layout's own 20 lines reserve 50 of the 48, which leaves
    // less than nothing for items. Breaking by that count would close a page at each item; instead
    // all five print on one page.
    docs->setMargins(135, 20, 10);
    const QStringList out = printAs("68", billOf(itemsOf(5)));
    EXPECT_EQ(pageLengths(out).size(), 1);
    EXPECT_EQ(out.filter("ITEM ").size(), 5);
}

}  // namespace
