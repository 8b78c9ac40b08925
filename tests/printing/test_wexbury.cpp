/*
 * These tests print several kinds of document through one layout and compare the text with golden
 * files or with lines at fixed positions. A test builds header columns, document saves them with
 * items, and printAs puts kind and id into the shared context, runs the layout and reads the file
 * back. Most pages have 36 lines, so positions from 36 on usually belong to the second page. The
 * tests of long documents follow the totals carried from one page to the next.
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
#include "printing/templates/wexbury.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using print_tests::kLongName;
using testing_support::BoxRecorder;

namespace {

namespace db = platform::db;

const QString kWexburyFile = QStringLiteral("Wexbury8X6.txt");

class Wexbury : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before its company is used.
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        docs->addAddress(party, "14 LAXMI ROAD", "SADASHIV PETH", "PUNE", "411030");
        ASSERT_TRUE(
            db::exec(db::cnMst, "Update ActDet Set MPhoneO = '2445566' where ActId = ?", {party})
                .ok());
        // Zero margins for each kind printed below make index 0 the first line of the layout
        // itself.
        for (qint16 kind : {7, 11, 77, 9, 10, 171, 12}) docs->setMargins(kind, 0, 0);
    }
    // Account and customer are the same party here; tests that need them to differ override one of
    // them. The remark contains a line break.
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
    // A refused kind also returns ok, so this check doesn't prove that something was printed.
    QStringList printAs(qint16 kind, qint32 spId) {
        core::ctx().intDocId = kind;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(printing::PrintBillWexbury().ok());
        return print_tests::ReadPrintFile(folder.path() + "/" + kWexburyFile);
    }
    // One piece at 10 each makes the carried totals easy to work out: after n lines they are n and
    // 10 times n.
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
        return items;
    }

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
    // The tax invoice has a head of 9 lines and a foot of 10, which leaves 17 body lines, index 9
    // to 25. The foot thus starts at 26.
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out.mid(0, 9), print_tests::ReadGolden("wexbury8x6_invoice_head.txt"));
    EXPECT_EQ(out.mid(26, 10), print_tests::ReadGolden("wexbury8x6_invoice_foot.txt"));
}

TEST_F(Wexbury, HeadsOfTheOtherKinds) {
    // Titles are centred in 78 columns at double width: GRN takes 6 and is indented by 36, SALES
    // RETURN takes 24 and gets 27, DELIVERY CHALLAN takes 32 and gets 23.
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
    // Changed after the loop, so the cases above print with the fixture's own name. A name of 70
    // characters gets {15} in addition to {14} and is printed whole.
    core::ctx().strCompName = QString(70, 'N');
    EXPECT_EQ(printAs(77, document(77, header("QT", 4)))[1],
              "{18}{14}{15}" + QString(70, 'N') + "{18}");
}

TEST_F(Wexbury, CashSaleAndPartyWithoutAddress) {
    QVariantMap head = header("SB", 3);
    // Only the account changes; the customer is still the party, so its name is printed while the
    // bill is marked CASH.
    head["Act1Id"] = 1;  // the cash account
    QStringList out = printAs(7, document(7, head));
    ASSERT_GT(out.size(), 5);
    EXPECT_TRUE(out[1].endsWith("RAVI TEXTILES                 ")) << out[1].toStdString();
    EXPECT_TRUE(out[5].endsWith("05-05-2024 CASH    ")) << out[5].toStdString();

    // The new party has no address, so the address lines end after the 38 columns of the left half
    // and the gap of two.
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
    // Page 1 has 8 head lines and 21 item lines, index 8 to 28, followed by a closing block of 7.
    // Item 22 therefore forces a second page.
    const QStringList out = printAs(77, document(77, header("QT", 4), itemsOf(22)));
    ASSERT_EQ(out.size(), 72);
    EXPECT_TRUE(out[28].startsWith("{15}  21 ITEM 21")) << out[28].toStdString();
    EXPECT_EQ(out[29], "{18}" + QString(80, '-'));
    // The closing block carries 21 pieces and 21 x 10 = 210.00 forward. The same two figures
    // return on the B/F line at 44, after the 8-line head of page 2, and item 22 follows at 45.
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
    // The 21st item takes the last body line, index 28, with the first piece of its name.
    items << BillItem{QString(55, 'A') + QString(55, 'B') + QString(10, 'C'), 1, 10};
    const QStringList pieces = printAs(77, document(77, header("QT", 6), items));
    ASSERT_EQ(pieces.size(), 72);
    EXPECT_TRUE(pieces[28].startsWith("{15}  21 " + QString(55, 'A'))) << pieces[28].toStdString();
    EXPECT_TRUE(pieces[44].contains("B/F")) << pieces[44].toStdString();
    EXPECT_EQ(pieces[45], "{15}     " + QString(55, 'B'));
    EXPECT_EQ(pieces[46], "{15}     " + QString(10, 'C').leftJustified(55));
}

TEST_F(Wexbury, ChallanWithoutDestinationIsALineShort) {
    // The header names no destination. Under the same conditions kind 10 still fills 36 lines,
    // while kind 171 ends at 35.
    EXPECT_EQ(printAs(10, document(10, header("DC", 1), itemsOf(1))).size(), 36);
    EXPECT_EQ(printAs(171, document(171, header("DC", 2), itemsOf(1))).size(), 35);
    const QStringList out = printAs(171, document(171, header("DC", 3), itemsOf(23)));
    // Only the last page is a line short. Page 1 keeps its 36 lines, so the second head starts at
    // index 36, with its title two lines further down.
    ASSERT_EQ(out.size(), 36 + 35);
    EXPECT_EQ(out[36], "  Doc No.        : DC3" + QString(37, ' ') + "Date: 05/05/2024");
    EXPECT_EQ(out[38], QString(23, ' ') + "{14}DELIVERY CHALLAN{18}");
}

TEST_F(Wexbury, SalesReturnContinuesWithTheTaxInvoiceHead) {
    const QStringList out = printAs(11, document(11, header("SR", 2), itemsOf(18)));
    // Page 1: the 8-line head, 17 lines, a closing block of 10; page 2: the
    // 9-line tax-invoice head, B/F, line 18, the fill and the 10-line foot.
    ASSERT_EQ(out.size(), 35 + 36);
    // Seventeen items of 10 give 170.00, repeated on the B/F line. With page 1 at 35 lines, page 2
    // starts at index 35, and its head of 9 puts B/F at 44.
    EXPECT_EQ(out[26], "{15}" + QString(" C/F: ").rightJustified(61) + "  17.00" +
                           QString(49, ' ') + "      170.00");
    EXPECT_EQ(out[35], QString(80, '-'));
    EXPECT_TRUE(out[36].contains("TAX INVOICE")) << out[36].toStdString();
    EXPECT_EQ(out[44], "{15}" + QString(" B/F: ").rightJustified(61) + "  17.00" +
                           QString(49, ' ') + "      170.00");
    EXPECT_TRUE(out[45].startsWith("{15}  18 ITEM 18")) << out[45].toStdString();
}

// The box names the layout's function, where the numbered formats give their number. The answer is
// queued first because the box opens during the print call.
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

}  // namespace
