/*
 * Prints saved trade documents through the Wexbury, Kelb and Morvel templates and compares the
 * text files they write, line by line. A test builds a header map, saves it with its items, puts
 * the document's kind and id into the shared context, runs the template and reads the file back.
 * Most expectations rest on a page of 36 lines: head, body, closing block, with a C/F total at a
 * page break and a B/F total on the next page. Printer hand-overs and message boxes are recorded,
 * so failures can be provoked and inspected.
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
#include "platform/text_print.h"
#include "printing/templates/kelb_8x6.h"
#include "printing/templates/morvel_8x6.h"
#include "printing/templates/wexbury.h"
#include "printing/text_layout.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using print_tests::kLongName;
using testing_support::BoxRecorder;

namespace {

namespace db = platform::db;

const QString kWexburyFile = QStringLiteral("Wexbury8X6.txt");

// Supplies one party with address and phone, and the helpers that save a document and print it.
// Tests change the header map before saving when they need another account, rate or text.
class Wexbury : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        docs->addAddress(party, "14 LAXMI ROAD", "SADASHIV PETH", "PUNE", "411030");
        ASSERT_TRUE(
            db::exec(db::cnMst, "Update ActDet Set MPhoneO = '2445566' where ActId = ?", {party})
                .ok());
        // With zero margins the first line of the file is the first line of the head, and the line
        // numbers in the tests need no offset.
        for (qint16 kind : {7, 11, 77, 9, 10, 171, 12}) docs->setMargins(kind, 0, 0);
    }
    QVariantMap header(const QString& pref, int number) const {
        return {{"DocPref", pref},         {"DocNo", number},
                {"DocDate", "2024-05-05"}, {"Act1Id", party},
                {"CNTId", party},          {"STaxType", "1"},
                {"STaxRate", 5.0},         {"DiscVal", 0.0},
                {"STaxVal", 0.0},          {"DocRmk", "DELIVER BEFORE\r\n10 AM"}};
    }
    // The shirt with 5 % tax and the trouser, or the items given.
    qint32 document(qint16 kind, const QVariantMap& head, QList<BillItem> items = {}) {
        const bool standard = items.isEmpty();
        if (standard) items = shirtAndTrouser();
        const qint32 spId = save(kind, head, items);
        if (standard)
            docs->setLineColumns(spId, 1, {{"Disc2Rate", 5.0}, {"Disc2Val", 34.98}, {"Qty3", 0.0}});
        return spId;
    }
    QStringList printAs(qint16 kind, qint32 spId) {
        // The template takes no arguments and finds its document through these two context fields,
        // so both must be set before each print.
        core::ctx().intDocId = kind;
        core::ctx().lngCurTrnId = spId;
        // The result is ok even when the printer refuses the file or the kind is not printed;
        // those cases show up as a message box.
        EXPECT_TRUE(printing::PrintBillWexbury().ok());
        return print_tests::ReadPrintFile(folder.path() + "/" + kWexburyFile);
    }
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        // Quantity 1 at rate 10 makes running totals easy to predict: after 21 lines they are
        // 21.00 and 210.00.
        for (int i = 1; i <= count; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
        return items;
    }

    // Filled in SetUp; header() uses it for both Act1Id and CNTId.
    qint32 party = 0;
};

TEST_F(Wexbury, QuotationPrintsAsItsGoldenFile) {
    print_tests::ExpectGolden(printAs(77, document(77, header("QT", 4))),
                              "wexbury8x6_quotation.txt");
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kWexburyFile);
}

TEST_F(Wexbury, TaxInvoiceHeadAndFoot) {
    const QStringList out = printAs(7, document(7, header("SB", 3)));
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out.mid(0, 9), print_tests::ReadGolden("wexbury8x6_invoice_head.txt"));
    EXPECT_EQ(out.mid(26, 10), print_tests::ReadGolden("wexbury8x6_invoice_foot.txt"));
}

TEST_F(Wexbury, HeadsOfTheOtherKinds) {
    const struct {
        qint16 kind;
        int line;
        QString text;
    } cases[] = {
        {9, 0, QString(36, ' ') + "{14}GRN{18}"},
        {11, 0, QString(27, ' ') + "{14}SALES RETURN{18}"},
        {10, 0, "{18}  Bill No.       : SB3" + QString(37, ' ') + "Date: 05/05/2024"},
        {10, 1, "  Customer/Party : RAVI TEXTILES"},
        {10, 2, QString(23, ' ') + "{14}DELIVERY CHALLAN{18}"},
        {10, 4,
         "{18}  Sr PARTICULARS                            QTY UNIT        RATE       AMOUNT"},
        {10, 33,
         "  {15}" + QString("Destination : PUNE").leftJustified(48) + "  " +
             QString("Dispatch Through : OWN VAN").leftJustified(48)},
    };
    for (const auto& c : cases) {
        QVariantMap head = header("SB", 3);
        head["Destination"] = "PUNE";
        head["DispThrough"] = "OWN VAN";
        const QStringList out = printAs(c.kind, document(c.kind, head));
        ASSERT_GT(out.size(), c.line) << c.kind;
        EXPECT_EQ(out[c.line].toStdString(), c.text.toStdString()) << c.kind << " line " << c.line;
    }
    // Changed only after the loop, so that the cases above print with the fixture's company name.
    // The 70 characters appear whole, neither cut nor padded.
    core::ctx().strCompName = QString(70, 'N');
    EXPECT_EQ(printAs(77, document(77, header("QT", 4)))[1],
              "{18}{14}{15}" + QString(70, 'N') + "{18}");
}

TEST_F(Wexbury, CashSaleAndPartyWithoutAddress) {
    QVariantMap head = header("SB", 3);
    // CNTId still names the party, so the head keeps its name while the terms read CASH.
    head["Act1Id"] = 1;  // the cash account
    QStringList out = printAs(7, document(7, head));
    ASSERT_GT(out.size(), 5);
    EXPECT_TRUE(out[1].endsWith("RAVI TEXTILES                 ")) << out[1].toStdString();
    EXPECT_TRUE(out[5].endsWith("05-05-2024 CASH    ")) << out[5].toStdString();

    // This account gets no address, unlike the one from SetUp. The head then shows 12 MG ROAD and
    // CAMP, and nothing of LAXMI ROAD.
    head["CNTId"] = companies.addAccount(newId, "NEW PARTY", 4);
    out = printAs(7, document(7, head));
    ASSERT_GT(out.size(), 3);
    EXPECT_EQ(out[2], "{18}  " + QString("12 MG ROAD").leftJustified(38) + "  ");
    EXPECT_EQ(out[3], "  " + QString("CAMP").leftJustified(38) + "  ");
}

TEST_F(Wexbury, LongNamesAndWideQuantities) {
    const QString name120 = QString(55, 'A') + QString(55, 'B') + QString(10, 'C');
    const QStringList out =
        printAs(77, document(77, header("QT", 4), {{name120, 10000, 1}, {"SOAP", 1, 1}}));
    ASSERT_EQ(out.size(), 36);
    EXPECT_TRUE(out[8].startsWith("{15}   1 " + QString(55, 'A') + " 10000.0 "))
        << out[8].toStdString();
    EXPECT_EQ(out[9], "{15}     " + QString(55, 'B'));
    EXPECT_EQ(out[10], "{15}     " + QString(10, 'C').leftJustified(55));
    EXPECT_TRUE(out[11].startsWith("{15}   2 SOAP")) << out[11].toStdString();
}

TEST_F(Wexbury, QuotationPagesCarryTheirTotals) {
    const QStringList out = printAs(77, document(77, header("QT", 4), itemsOf(22)));
    ASSERT_EQ(out.size(), 72);
    EXPECT_TRUE(out[28].startsWith("{15}  21 ITEM 21")) << out[28].toStdString();
    EXPECT_EQ(out[29], "{18}" + QString(80, '-'));
    EXPECT_EQ(out[30], QString(36, ' ') + "C/F   21.00" + QString(18, ' ') + "      210.00");
    for (int i = 32; i < 35; ++i) EXPECT_EQ(out[i], "") << i;
    EXPECT_EQ(out[35],
              "{15}" + QString(45, ' ') + QString("Page No 1").rightJustified(57) + "{18}");
    EXPECT_EQ(out[36], "{18}" + printing::PadText(78, "QUOTATION", printing::AlignCenter));
    EXPECT_EQ(out[39], "  Doc No.  : QT4" + QString(37, ' ') + "Date: 05/05/2024");
    EXPECT_EQ(out[40], "  Customer : RAVI TEXTILES");
    EXPECT_EQ(out[42],
              "{18}  Sr PARTICULARS                            QTY UNIT        RATE       AMOUNT");
    EXPECT_EQ(out[44], QString(36, ' ') + "B/F   21.00" + QString(18, ' ') + "      210.00");
    EXPECT_TRUE(out[45].startsWith("{15}  22 ITEM 22")) << out[45].toStdString();
    EXPECT_EQ(out[71], "{15}" + QString("Page No 2").rightJustified(57) + "{18}");

    // Twenty-one lines fill the page: no break, the foot follows.
    EXPECT_EQ(printAs(77, document(77, header("QT", 5), itemsOf(21))).size(), 36);

    // A full body with name pieces to come: the pieces follow the B/F line.
    QList<BillItem> items = itemsOf(20);
    // The first piece of item 21 takes the last body line, 28. The other two have to wait for the
    // next page, where they come below the B/F line at 44.
    items << BillItem{QString(55, 'A') + QString(55, 'B') + QString(10, 'C'), 1, 10};
    const QStringList pieces = printAs(77, document(77, header("QT", 6), items));
    ASSERT_EQ(pieces.size(), 72);
    EXPECT_TRUE(pieces[28].startsWith("{15}  21 " + QString(55, 'A'))) << pieces[28].toStdString();
    EXPECT_TRUE(pieces[44].contains("B/F")) << pieces[44].toStdString();
    EXPECT_EQ(pieces[45], "{15}     " + QString(55, 'B'));
    EXPECT_EQ(pieces[46], "{15}     " + QString(10, 'C').leftJustified(55));
}

// Without a destination kind 171 prints 35 lines where kind 10 prints 36. Only the last page is
// shorter: 23 items give 36 + 35 lines, so the second page still starts at 36.
TEST_F(Wexbury, ChallanWithoutDestinationIsALineShort) {
    EXPECT_EQ(printAs(10, document(10, header("DC", 1), itemsOf(1))).size(), 36);
    EXPECT_EQ(printAs(171, document(171, header("DC", 2), itemsOf(1))).size(), 35);
    const QStringList out = printAs(171, document(171, header("DC", 3), itemsOf(23)));
    ASSERT_EQ(out.size(), 36 + 35);
    EXPECT_EQ(out[36], "  Doc No.        : DC3" + QString(37, ' ') + "Date: 05/05/2024");
    EXPECT_EQ(out[38], QString(23, ' ') + "{14}DELIVERY CHALLAN{18}");
}

TEST_F(Wexbury, SalesReturnContinuesWithTheTaxInvoiceHead) {
    const QStringList out = printAs(11, document(11, header("SR", 2), itemsOf(18)));
    // Page 1: the 8-line head, 17 lines, a closing block of 10; page 2: the
    // 9-line tax-invoice head, B/F, line 18, the fill and the 10-line foot.
    ASSERT_EQ(out.size(), 35 + 36);
    EXPECT_EQ(out[26], "{15}" + QString(" C/F: ").rightJustified(61) + "  17.00" +
                           QString(49, ' ') + "      170.00");
    // Page 1 has 35 lines here, so this is already the first line of page 2.
    EXPECT_EQ(out[35], QString(80, '-'));
    EXPECT_TRUE(out[36].contains("TAX INVOICE")) << out[36].toStdString();
    EXPECT_EQ(out[44], "{15}" + QString(" B/F: ").rightJustified(61) + "  17.00" +
                           QString(49, ' ') + "      170.00");
    EXPECT_TRUE(out[45].startsWith("{15}  18 ITEM 18")) << out[45].toStdString();
}

// The file is written before the printer is asked, so a refusal leaves it complete. The document
// is printed twice under the same file name, and 36 lines on the second pass show that the file is
// replaced and not appended to.
TEST_F(Wexbury, PrinterFailuresKeepTheFile) {
    const qint32 spId = document(77, header("QT", 4));
    BoxRecorder boxes;
    for (int error : {platform::kPrinterUnreachable, platform::kPrinterUnknown}) {
        handOverAnswer = {error, "refused"};
        boxes.answer(platform::vbOK);
        EXPECT_EQ(printAs(77, spId).size(), 36);
        EXPECT_EQ(boxes.last().prompt,
                  error == platform::kPrinterUnknown ? "Invalid Printer Name." : "Network Error.");
        EXPECT_EQ(boxes.last().title, "Message");
    }
}

// The document itself is saved without trouble; the template turns it down by its kind, before a
// file or a hand-over comes about.
TEST_F(Wexbury, KindOutsideTheFamilyWritesNothing) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    printAs(12, document(12, header("X", 1)));
    EXPECT_EQ(boxes.last().prompt,
              "Printing format PrintBillWexbury does not print this kind of document. Nothing was "
              "printed.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kWexburyFile));
    EXPECT_TRUE(handOvers.isEmpty());
}

// The twins' tax-invoice heads (and the second twin's foot) as a shop's
// dispatch hands them in: a marked line for each line they take.
printing::TradeBlock MarkedLines(const QString& mark, int lines) {
    // Captures by value, because the block is called after this function has returned and its
    // parameters are gone.
    return [mark, lines](printing::TradeBill& p) {
        for (int i = 0; i < p.margins.top; ++i) p.line();
        for (int i = 0; i < lines; ++i) p.line(mark);
        return db::Result();
    };
}

// Reuses the party, the header map and the save helper of Wexbury. Kelb is given only a head
// block, Morvel a head and a foot.
class Twins : public Wexbury {
  protected:
    QStringList printKelb(qint16 kind, qint32 spId) {
        core::ctx().intDocId = kind;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(printing::PrintBillKelb8X6(MarkedLines("HEAD", 12)).ok());
        return print_tests::ReadPrintFile(folder.path() + "/Kelb8X6.txt");
    }
    QStringList printMorvel(qint16 kind, qint32 spId) {
        core::ctx().intDocId = kind;
        core::ctx().lngCurTrnId = spId;
        printing::TradeBlock foot = [](printing::TradeBill& p) {
            for (int i = 0; i < 15; ++i) p.line("FOOT");
            for (int i = 0; i < p.margins.bottom; ++i) p.line();
            return db::Result();
        };
        EXPECT_TRUE(printing::PrintBillMorvel8X6(MarkedLines("HEAD", 12), foot).ok());
        // Both twins write to the same file name, so a test that prints with both has to read the
        // first result before the second print.
        return print_tests::ReadPrintFile(folder.path() + "/Kelb8X6.txt");
    }
};

TEST_F(Twins, KelbLinesWithUnitsExemptRateAndLongNames) {
    const QString name120 =
        QString(35, 'A') + QString(35, 'B') + QString(35, 'C') + QString(15, 'D');
    const qint32 spId =
        document(77, header("QT", 4), {{name120, 10000, 1}, {"SOAP", 1, 10}, {"OIL", 2, 5}});
    docs->setLineColumns(spId, 2, {{"ExumRate", 12.5}});
    const QStringList out = printKelb(77, spId);
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[8], "   1 " + QString(35, 'A') + " 10000. KGS   " +
                          QString("1.00").rightJustified(10) + " " +
                          QString("10000.00").rightJustified(12));
    EXPECT_EQ(out[9], "     " + QString(35, 'B'));
    EXPECT_EQ(out[10], "     " + QString(35, 'C'));
    EXPECT_EQ(out[11], "     " + QString(15, 'D').leftJustified(35));
    EXPECT_TRUE(out[12].startsWith("   2 SOAP")) << out[12].toStdString();
    EXPECT_EQ(out[13], "     Exempt rate: 12.50");
    EXPECT_TRUE(out[14].startsWith("   3 OIL")) << out[14].toStdString();
}

TEST_F(Twins, KelbInvoiceFoot) {
    // Removes the stored captions so that the first print shows the built-in ones; a row with
    // FREIGHT is added for the second print.
    ASSERT_TRUE(db::exec(db::cnSet, "Delete from CapSet where DocId = 7", {}).ok());
    QVariantMap head = header("SB", 3);
    head["STaxRate"] = 4.0;
    head["STaxVal"] = 12.0;
    head["AddOthVal"] = 5.0;
    const QStringList out = printKelb(7, document(7, head));
    // 12 head lines, 36 - 25 body lines, 13 foot lines.
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[0], "HEAD");
    // The foot starts right after 12 head and 11 body lines, at 12 + 11 = 23.
    EXPECT_EQ(out[23], "{18}" + QString(80, '-'));
    EXPECT_EQ(out[24],
              "{18}  {15}I/ We here by Certify that my/our Registration Certificate under the "
              "Maharash  {18} Total      :         1349.60");
    EXPECT_EQ(out[25], "{18}  {15}" +
                           QString("tra Value Added Tax Act. 2005 is in force on the date of "
                                   "Issue of this bill")
                               .leftJustified(76) +
                           "   {18} VAT 4 %    :           12.00");
    EXPECT_EQ(out[26], "{18}  {15}" + QString("27123456789C").leftJustified(37) + "   " +
                           QString("27123456789V").leftJustified(37) +
                           "  {18} VAT 4 %    :            5.00");
    EXPECT_TRUE(out[29].startsWith("{18}  Rs. In Words : {15}Rupees One Thousand"))
        << out[29].toStdString();
    // A bill of one page carries no page number; with two pages the last line reads Page No 2.
    EXPECT_EQ(out[35], "{15}{18}");

    // The company's own caption, and words longer than 100 characters.
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Insert into CapSet (NewId, DocId, FldCap3) values (?, 7, 'FREIGHT')",
                         {newId})
                    .ok());
    head["STaxType"] = "9";
    const QStringList more = printKelb(7, document(7, head, {{"GOLD", 1, 7777777.77}}));
    ASSERT_EQ(more.size(), 36);
    EXPECT_TRUE(more[25].endsWith("   {18}            :           12.00"))
        << more[25].toStdString();
    EXPECT_TRUE(more[26].endsWith("  {18} FREIGHT    :            5.00")) << more[26].toStdString();
    EXPECT_TRUE(more[29].endsWith("_")) << more[29].toStdString();
    // 100 characters for the words and one for the closing underscore.
    EXPECT_EQ(more[29].size(), QString("{18}  Rs. In Words : {15}").size() + 101);
}

// Twelve items are one more than the 11 body lines. The head block is called again for page 2, so
// HEAD is back at 36 and the B/F line follows its 12 lines at 48.
TEST_F(Twins, KelbPagesNumberedFromTheSecond) {
    const QStringList out = printKelb(7, document(7, header("SB", 3), itemsOf(12)));
    // 11 body lines a page.
    ASSERT_EQ(out.size(), 72);
    EXPECT_EQ(out[24], QString(36, ' ') + "C/F   11.00" + QString(18, ' ') + "      110.00");
    EXPECT_EQ(out[35],
              "{15}" + QString(45, ' ') + QString("Page No 1").rightJustified(57) + "{18}");
    EXPECT_EQ(out[36], "HEAD");
    EXPECT_EQ(out[48], QString(36, ' ') + "B/F   11.00" + QString(18, ' ') + "      110.00");
    EXPECT_EQ(out[71], "{15}" + QString("Page No 2").rightJustified(57) + "{18}");
}

// The item line shows 2 x 100 = 200.00, and the total takes off the discount of 20 as an amount,
// giving 180.00; 20 percent would have given 160.00.
TEST_F(Twins, MorvelLinesShowGrossWhileTotalsTakeTheDiscountOff) {
    const QString name120 =
        QString(30, 'A') + QString(30, 'B') + QString(30, 'C') + QString(30, 'D');
    const qint32 spId = document(77, header("QT", 4), {{name120, 2, 100, 20}});
    docs->setLineColumns(spId, 1, {{"Qty2", 1.5}});
    const QStringList out = printMorvel(77, spId);
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[8], "   1 " + QString(30, 'A') + "   2.00 KGS     1.50   100.00       200.00");
    for (int i = 9; i < 12; ++i) EXPECT_EQ(out[i], "     " + QString(30, QChar('A' + i - 8))) << i;
    EXPECT_EQ(out[30], QString("Discount: 20  Total: ").rightJustified(40) + "   2.00" +
                           QString(18, ' ') + "      180.00");
}

// A page is 12 + 9 + 15 = 36 lines. On page 2 the B/F line uses one of the nine body lines, items
// 10 to 12 use three and the fill five, so the foot starts at 36 + 12 + 9 = 57.
TEST_F(Twins, EveryMorvelInvoicePageIsThirtySixLines) {
    const QStringList out = printMorvel(7, document(7, header("SB", 3), itemsOf(12)));
    // 9 body lines a page: 12 head lines, 9 lines, a closing block of 15.
    ASSERT_EQ(out.size(), 72);
    EXPECT_EQ(out[35],
              "{15}" + QString(45, ' ') + QString("Page No 1").rightJustified(57) + "{18}");
    EXPECT_EQ(out[36], "HEAD");
    EXPECT_EQ(out[48], QString(36, ' ') + "B/F    9.00" + QString(18, ' ') + "       90.00");
    EXPECT_EQ(out[57], "FOOT");
}

}  // namespace
