/*
 * Saves counter bills in a test database, prints them as tax invoices in wide and narrow formats
 * and compares the lines read back from the print file. A bill is saved first, because its id is
 * needed both to add tax rates for its products and to print it, and the rates have to be there
 * before the print. The document to print is chosen through the shared application context. Two
 * tests compare whole prints with golden files; the others cut out the lines they are about.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "support/company_fixture.h"
#include "support/rate_fixture.h"

using print_tests::BillItem;

namespace {

namespace db = platform::db;

const QString kTaxInvFile = QStringLiteral("SumbSal.txt");

// The whole tax invoice of a counter bill (the shop's registered layouts, not
// stand-ins), in its wide and narrow forms.
class SumbTaxInv : public print_tests::CustomerBillTest {
  protected:
    // The general rate row of a line's product dated on a day, with its tax
    // type and rate.
    void rateOf(qint32 spId, int srNo, double taxType, double taxRate,
                const QString& date = "2024-04-01") {
        // The product id comes from the year database and the rate row goes into the master
        // database. A failed ASSERT leaves just this helper, not the test.
        QSqlQuery line;
        ASSERT_TRUE(db::select(db::cnYear, "Select PrdId from SPDet where SPId = ? And SrNo = ?",
                               {spId, srNo}, &line));
        ASSERT_TRUE(line.next());
        testing_support::RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                                                {{"NewId", newId},
                                                 {"PrdId", line.value(0)},
                                                 {"RateDate", date},
                                                 {"ActId", 0},
                                                 {"RateType", "1"},
                                                 {"TaxType", taxType},
                                                 {"TaxRate", taxRate}});
    }
    // A cash bill paid as the header says, of the items.
    qint32 bill(const QList<BillItem>& items, const QVariantMap& paid = {}) {
        // Entries of paid are written over the standard header, so they can also set columns such
        // as DiscVal or AddOthVal. The standard header adds 0.40 to the net amount: the tests
        // below get 696.90 from items of 696.50, and 25.40 from a charge of 25.00.
        QVariantMap header = cashBill("CB", 7);
        for (auto it = paid.begin(); it != paid.end(); ++it) header[it.key()] = it.value();
        return save(135, header, items);
    }
    QStringList printAs(const QString& format, qint32 spId, double savings = 12.5) {
        // The document kind and the bill id reach the dispatcher through the context, not the
        // request, so both are set before printing.
        core::ctx().intDocId = 135;
        core::ctx().lngCurTrnId = spId;
        printing::PrintRequest request;
        request.taxInvoice = true;
        request.tendered = 1500;
        request.change = 150;
        request.savings = savings;
        EXPECT_EQ(printing::PrintTextFormat('A', format, request).outcome,
                  printing::PrintOutcome::Printed)
            << format.toStdString();
        return print_tests::ReadPrintFile(folder.path() + "/" + kTaxInvFile);
    }
    // The lines of a print from the first that starts with the text.
    static QStringList from(const QStringList& out, const QString& start, int count) {
        // Gives an empty list when no line matches, and fewer than count lines near the end of the
        // print, so the size is checked before indexing.
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i].startsWith(start)) return out.mid(i, count);
        return {};
    }
};

TEST_F(SumbTaxInv, WholeWideBill) {
    const qint32 spId =
        bill(shirtAndTrouser(),
             {{"PayCash", 1000.0}, {"PayCard", 349.6}, {"CardNo", "4111"}, {"CardName", "VISA"}});
    rateOf(spId, 1, 1, 12.5);
    rateOf(spId, 2, 1, 5);
    print_tests::ExpectGolden(printAs("50", spId), "sumbsal_tax_invoice_50.txt");
    ASSERT_EQ(handOvers.size(), 1);
}

TEST_F(SumbTaxInv, WholeNarrowBill) {
    const qint32 spId =
        bill(shirtAndTrouser(), {{"PayCheque", 1000.0},
                                 {"PayGV", 349.6},
                                 {"DiscVal", 10.0},
                                 {"TermsDelevary", "      12345600001     GV-771"}});
    print_tests::ExpectGolden(printAs("51", spId), "sumbsal_tax_invoice_51.txt");
}

TEST_F(SumbTaxInv, TaxSummaryByTypeAndRateInOrderOfFirstOccurrence) {
    // The prices include the tax. A and C make 337.50, which at 12.5% is 300.00 plus 37.50; D is
    // 100 plus 5%, F is 100 plus 4%. C has quantity 2, so the totals are 7.00 pieces and 696.50.
    const qint32 spId = bill({{"A", 1, 112.50},
                              {"B", 1, 100},
                              {"C", 2, 112.50},
                              {"D", 1, 105},
                              {"E", 1, 50},
                              {"F", 1, 104}});
    rateOf(spId, 1, 1, 12.5);
    rateOf(spId, 1, 1, 20, "2024-06-01");  // after the bill: not yet in force
    rateOf(spId, 2, 0, 4);                 // no tax type: the column only
    rateOf(spId, 3, 1, 12.5);
    // The type decides the label in the summary: 1 prints as VAT, 2 as CST, and 7 as the number
    // itself. E gets no rate row and shows 0.00%.
    rateOf(spId, 4, 2, 5);
    rateOf(spId, 6, 7, 4);
    const QStringList out = printAs("50", spId);
    const QStringList lines = from(out, "{15}   1 A", 6);
    ASSERT_EQ(lines.size(), 6);
    const char* const columns[] = {"12.50%", "4.00%", "12.50%", "5.00%", "0.00%", "4.00%"};
    // The offset of 53 skips the four characters of {15}, then number (3), name (29), quantity (5)
    // and MRP (7), each with one blank before it, and the blank before the tax column.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i].mid(4 + 1 + 3 + 1 + 29 + 1 + 5 + 1 + 7 + 1, 8).trimmed(), columns[i])
            << i;
    EXPECT_EQ(
        from(out, "{15}                        Total :", 5),
        QStringList(
            {"{15}" + QString(24, ' ') + "Total :  7.00" + QString(17, ' ') + QString(12, ' ') +
                 "696.50",
             "{15}" + QString(32, ' ') + "Net   : " + QString(14, ' ') + QString(12, ' ') +
                 "696.90",
             "{15}" + QString(29, ' ') + "VAT 12.5%  " + QString(14, ' ') + QString(13, ' ') +
                 "37.50",
             "{15}" + QString(32, ' ') + "CST 5%  " + QString(14, ' ') + QString(14, ' ') + "5.00",
             "{15}" + QString(34, ' ') + "7 4%  " + QString(14, ' ') + QString(14, ' ') + "4.00"}));
}

TEST_F(SumbTaxInv, FormatsChooseSavingsPaymentsAndDeclaration) {
    const qint32 spId = bill({{"A", 1, 100}}, {{"PayCash", 100.0}});
    // The savings line needs both a format that has it and an amount: format 46 drops it at 0, and
    // 54 leaves it out even at 12.5.
    const struct {
        const char* format;
        double savings;
        bool saved;
        bool payments;
        bool declaration;
    } cases[] = {
        {"46", 12.5, true, true, true},    {"46", 0, false, true, true},
        {"45", 12.5, true, true, false},   {"53", 12.5, true, false, true},
        {"30", 12.5, true, true, true},    {"51", 12.5, true, true, false},
        {"54", 12.5, false, false, false},
    };
    for (const auto& c : cases) {
        const QString text = printAs(c.format, spId, c.savings).join('\n');
        EXPECT_EQ(text.contains("You have saved Rs."), c.saved) << c.format << " " << c.savings;
        EXPECT_EQ(text.contains("Payment in Cash"), c.payments) << c.format;
        EXPECT_EQ(text.contains("Tender Amount R"), c.payments) << c.format;
        EXPECT_EQ(text.contains(" I /We hereby certify"), c.declaration) << c.format;
        EXPECT_TRUE(text.contains("{18}        27123456789C ")) << c.format;
    }
}

TEST_F(SumbTaxInv, LongNamesGoOnWithoutLosingACharacter) {
    // In the wide layout a name has 29 columns on the item line and 34 on a line that continues
    // it. So 29 characters need one line, 30 need two and 64 need three (29 + 34 + 1), six lines
    // together.
    const QString n29 = QString(29, 'A');
    const QString n30 = n29 + 'B';
    const QString n64 = n29 + QString(34, 'C') + 'D';
    const qint32 spId = bill({{n29, 1, 10}, {n30, 1, 10}, {n64, 1, 10}});
    const QStringList wide = printAs("46", spId);
    const QString rest = "{15}     ";
    EXPECT_EQ(
        from(wide, "{15}   1 ", 6),
        QStringList({from(wide, "{15}   1 ", 1).value(0), from(wide, "{15}   2 ", 1).value(0),
                     rest + QString("B").leftJustified(34), from(wide, "{15}   3 ", 1).value(0),
                     rest + QString(34, 'C'), rest + QString("D").leftJustified(34)}));
    EXPECT_TRUE(from(wide, "{15}   1 ", 1).value(0).startsWith("{15}   1 " + n29 + "  1.00"));

    const qint32 narrowBill = bill({{QString(33, 'E'), 1, 10}, {QString(33, 'E') + 'F', 1, 10}});
    const QStringList narrow = printAs("54", narrowBill);
    const QStringList items = from(narrow, "{15}  1 ", 3);
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1].startsWith("{15}  2 " + QString(33, 'E') + "  1.00"));
    EXPECT_EQ(items[2], rest + QString("F").leftJustified(34));
}

TEST_F(SumbTaxInv, FormatThirtyTwoShowsTheRetailCode) {
    const qint32 spId = bill({{QString(25, 'G') + 'H', 100, 10}});
    // With the code on the item line the name keeps 25 columns, so its 26th character moves to the
    // next line.
    docs->setLineColumns(spId, 1, {{"RetlCode", "8901234567890"}, {"MRPRate", 12.0}});
    const QStringList items = from(printAs("32", spId), "{15}   1 ", 2);
    ASSERT_EQ(items.size(), 2);
    // A quantity of 100.00 keeps its whole part in five columns.
    EXPECT_EQ(items[0], "{15}   1 8901234567890 " + QString(25, 'G') +
                            " 100.0   12.00   0.00%   10.00  1000.00");
    EXPECT_EQ(items[1], "{15}     " + QString("H").leftJustified(34));
}

TEST_F(SumbTaxInv, FigureWhoseWholePartDoesNotFitIsStarred) {
    // The whole part has six digits and the quantity column five places, so stars are printed
    // instead of a shortened number. The column starts at 39: 4 + 1 + 3 + 1 + 29 + 1.
    const QStringList items = from(printAs("46", bill({{"A", 123456, 1}})), "{15}   1 ", 1);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].mid(4 + 1 + 3 + 1 + 29 + 1, 5), "*****");
}

TEST_F(SumbTaxInv, BillWithoutLinesShowsItsChargesAsNet) {
    // Without items the total stays 0.00 and the net is the charge of 25.00 plus the header's
    // 0.40. No line is taxed, so the rule follows the net directly.
    const QStringList out = printAs("46", bill({}, {{"AddOthVal", 25.0}}));
    EXPECT_FALSE(out.join('\n').contains("{15}   1 "));
    EXPECT_EQ(from(out, "{15}                        Total :", 3),
              QStringList({"{15}" + QString(24, ' ') + "Total :  0.00" + QString(17, ' ') +
                               QString(14, ' ') + "0.00",
                           "{15}" + QString(32, ' ') + "Net   : " + QString(14, ' ') +
                               QString(13, ' ') + "25.40",
                           "{18}" + QString(42, '-')}));
}

TEST_F(SumbTaxInv, CardWithoutNumberAndLongMessages) {
    docs->setMessage(135, QString(35, 'M') + "\r\n" + QString(34, 'N'));
    // PayCard is set without CardNo; the card line is still printed, with nothing after its label.
    const QStringList out = printAs("46", bill({{"A", 1, 100}}, {{"PayCard", 100.0}}));
    EXPECT_EQ(from(out, "{18}      Card Number:", 1), QStringList("{18}      Card Number:  "));
    // 70 characters with the CR LF made one blank, "* " in front: 65, then the
    // last seven behind two blanks.
    EXPECT_EQ(from(out, "{15}  * ", 3),
              QStringList({"{15}  * " + QString(35, 'M') + " " + QString(27, 'N'),
                           "{15}    " + QString(7, 'N'), "{18}"}));
}

}  // namespace
