/*
 * These tests print purchase vouchers and purchase orders in the 6x6 text layouts and check the
 * written file, either whole against a golden file or at fixed line positions. A test builds
 * header columns, passes them to saveWith, and gives the returned id to printPur or printPO, which
 * return the printed lines. The hand-over list then shows whether a file went to the printer. The
 * refusal tests go round those two helpers: they put the kind and id into the shared context
 * themselves and queue the message box answers before the layout runs.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/format_catalogue.h"
#include "printing/order_6x6.h"
#include "printing/purchase_6x6.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

namespace {

const QString kPurFile = QStringLiteral("Pur6X6.txt");
const QString kPOFile = QStringLiteral("PO6X6.txt");

class Voucher6X6 : public print_tests::BillPrintTest {
  protected:
    // The charge amounts all differ, so a value printed in the wrong place shows up in the
    // comparison. The supplier id is read when this is called, so call it from a test body, once
    // the fixture is set up.
    QVariantMap purchaseHeader() const {
        return {{"DocPref", "PV/"},        {"DocNo", 15},
                {"DocDate", "2024-06-15"}, {"Act1Id", supplier},
                {"PONo", "PO-3"},          {"PODate", "2024-06-01"},
                {"BillNo", "B-881"},       {"BillDate", "2024-06-12"},
                {"TOTVal", 0.0},           {"DiscVal", 10.0},
                {"STaxVal", 12.5},         {"AddOthVal", 5.0},
                {"LessOthVal", 2.0},       {"SurVal", 1.0},
                {"RoundUp", 0.3}};
    }
    QVariantMap orderHeader() const {
        return {{"DocPref", "PO/"}, {"DocNo", 8}, {"DocDate", "2024-05-20"}, {"Act1Id", supplier}};
    }
    // Saves the document and gives each line its code and remarks.
    qint32 saveWith(qint16 docId, const QVariantMap& header, const QList<BillItem>& items,
                    const QStringList& codes, const QVariantMap& lineColumns = {}) {
        // The document is saved first, because the loop needs its id and the update below changes
        // only product rows that already exist. Codes pair with items by position; a list shorter
        // than the items gives an empty code.
        const qint32 spId = save(docId, header, items);
        for (int i = 0; i < items.size(); ++i) {
            // Products are found by name, so two items with the same product name would both end
            // up with the later code.
            CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                                 "Update PrdMst set PrdCode = ? where PrdName = ?",
                                 {codes.value(i), items[i].product});
            // Line numbers start at 1, hence i + 1. The same extra columns go on each line of the
            // document.
            if (!lineColumns.isEmpty()) docs->setLineColumns(spId, i + 1, lineColumns);
        }
        return spId;
    }
    QStringList printPur(qint16 docId, qint32 spId) {
        return print(printing::PrintPur6X6, docId, spId, kPurFile);
    }
    QStringList printPO(qint16 docId, qint32 spId) {
        return print(printing::PrintPO6X6, docId, spId, kPOFile);
    }
};

// The three names grow from 20 to 47 characters, and two codes have 16 characters against 7 for
// the first, so the golden file covers both short and long text in the item columns.
TEST_F(Voucher6X6, PurchaseVoucherPrintsAsItsGoldenFile) {
    docs->addAddress(supplier, "Plot 7, MIDC", "Bhosari", "Pune", "411026");
    const qint32 spId = saveWith(134, purchaseHeader(),
                                 {{"Basmati Rice Premium", 5, 120},
                                  {"Sunflower Refined Oil Family Pack", 10, 95.5, 5},
                                  {"Wheat Flour Chakki Fresh Ground Extra Fine Atta", 250, 32}},
                                 {"RIC0001", "OIL0000200345678", "WHT0000312345678"},
                                 {{"ExRate", 140.0}, {"PrdExt5", "XREM-ONE-TWO-THREE-FOUR"}});
    print_tests::ExpectGolden(printPur(134, spId), "pur6x6_voucher.txt");
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kPurFile);
}

// The column is four characters wide and gives up decimals before digits: 5 prints two decimals,
// 10 one, 250 just the point, 1000 none. 10000 needs five digits, so stars replace it instead of a
// shortened and wrong number.
TEST_F(Voucher6X6, QuantitiesKeepFourColumnsOrShowStars) {
    const struct {
        double qty;
        const char* printed;
    } cases[] = {{5, "5.00"}, {10, "10.0"}, {250, "250."}, {1000, "1000"}, {10000, "****"}};
    for (const auto& c : cases) {
        // Each case saves its own voucher and prints to the same file name, so the lines have to
        // be read before the next turn.
        const QStringList out =
            printPur(134, saveWith(134, purchaseHeader(), {{"Salt", c.qty, 1}}, {"S1"}));
        // A fatal check, because the next one reads index 16 directly. There the marker {15} takes
        // four characters of the line, and position 36 counted from one is offset 35, which gives
        // 4 + 35.
        ASSERT_GT(out.size(), 17);
        // The quantity: positions 36 to 39 after C15.
        EXPECT_EQ(out[16].mid(4 + 35, 4), c.printed) << c.qty;
    }
}

// No address is added for the supplier, so the name at index 9 is followed by a single blank line
// and then the order number at 11. Blank address lines left in between would push the order line
// down.
TEST_F(Voucher6X6, SupplierWithoutAddressGoesStraightToTheBlankLine) {
    const QStringList out =
        printPur(134, saveWith(134, purchaseHeader(), {{"Salt", 1, 1}}, {"S1"}));
    ASSERT_GT(out.size(), 12);
    EXPECT_EQ(out[9], "     " + QString("Deccan Wholesale Suppliers").leftJustified(45));
    EXPECT_EQ(out[10], "");
    EXPECT_TRUE(out[11].startsWith("{18}  Order No. PO-3"));
}

// The header still holds the bill date, so the layout has to drop it because the number is empty.
// Both fields keep their widths, 15 and 12 spaces, and the labels stay in place.
TEST_F(Voucher6X6, BillWithoutNumberPrintsNoBillDate) {
    QVariantMap header = purchaseHeader();
    header["BillNo"] = "";
    const QStringList out = printPur(134, saveWith(134, header, {{"Salt", 1, 1}}, {"S1"}));
    ASSERT_GT(out.size(), 12);
    EXPECT_EQ(out[12], "{18}  Bill No.  " + QString(15, ' ') + "  Date: " + QString(12, ' '));
}

// A missing document is reported to the user, not returned as an error: the result is still ok,
// and the evidence is the critical message box and the absent file.
TEST_F(Voucher6X6, MissingDocumentIsDeletedBySomebodyAndNothingIsWritten) {
    const struct {
        std::function<platform::db::Result()> layout;
        qint16 docId;
        QString file;
    } cases[] = {{printing::PrintPur6X6, 134, kPurFile}, {printing::PrintPO6X6, 143, kPOFile}};
    for (const auto& c : cases) {
        // The layouts take no arguments and read the kind and the id from the context. No test
        // here saves a document under 999.
        core::ctx().intDocId = c.docId;
        core::ctx().lngCurTrnId = 999;
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_TRUE(c.layout().ok());
        EXPECT_EQ(boxes.last().prompt, "Record is deleted by somebody.");
        EXPECT_EQ(boxes.last().title, "Message");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
        EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + c.file));
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

// Kinds and layouts are crossed: order kind 143 goes to the purchase layout, number 24, and
// purchase kind 134 to the order layout, number 23.
TEST_F(Voucher6X6, AKindNotPrintedIsSaidAndNothingIsSent) {
    const struct {
        qint16 docId;
        const char* number;
        const char* file;
    } cases[] = {{143, "24", "Pur6X6.txt"}, {134, "23", "PO6X6.txt"}};
    for (const auto& c : cases) {
        core::ctx().intDocId = c.docId;
        core::ctx().lngCurTrnId = saveWith(c.docId, orderHeader(), {{"Salt", 1, 1}}, {"S1"});
        BoxRecorder boxes;
        // Two answers are queued because the refusal is provoked twice, once through
        // PrintTextFormat and once by calling the layout directly. The first reports
        // KindNotPrinted as its outcome, while the direct call still returns ok after its box.
        boxes.answer(platform::vbOK).answer(platform::vbOK);
        EXPECT_EQ(printing::PrintTextFormat('J', c.number).outcome,
                  printing::PrintOutcome::KindNotPrinted);
        EXPECT_TRUE(
            (QString(c.number) == "24" ? printing::PrintPur6X6() : printing::PrintPO6X6()).ok());
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.last().prompt, QString("Printing format ") + c.number +
                                           " does not print this kind of document. Nothing was "
                                           "printed.");
        EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + c.file));
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

// The address has two empty parts between street and postcode, and the longest name runs to 73
// characters, well past those of the voucher test, so the golden file fixes how gaps and long text
// are handled.
TEST_F(Voucher6X6, PurchaseOrderPrintsAsItsGoldenFile) {
    docs->addAddress(supplier, "Plot 7, MIDC", "", "", "411026");
    const qint32 spId = saveWith(
        143, orderHeader(),
        {{"Basmati Rice Premium", 5, 120},
         {"Sunflower Refined Oil Family Pack Of Twelve Litres", 10, 95.5},
         {"Wheat Flour Chakki Fresh Ground Extra Fine Atta Made From Selected Grains", 250, 32}},
        {"RIC0001", "OIL00002003456789ABC", "WHT0000312345678XYZ"},
        {{"PrdExt4", "Deliver by road before month end"}});
    print_tests::ExpectGolden(printPO(143, spId), "po6x6_order.txt");
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kPOFile);
}

}  // namespace
