// The tax-invoice head of the two normal-pitch 8 x 6 twins and the closing
// block of the second: golden files of a whole invoice, then the head's
// variants and the foot's labels and page numbers line by line.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "printing/templates/kelb_8x6.h"
#include "printing/templates/morvel_8x6.h"

using print_tests::BillItem;

namespace {

namespace db = platform::db;

class KelbMorvel : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        if (HasFatalFailure()) return;
        core::WorkingContext& c = core::ctx();
        c.strCompState = "MAHARASHTRA";
        c.strCompBlank1 = "INDIA";
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        docs->addAddress(party, "14 LAXMI ROAD", "SADASHIV PETH", "PUNE", "411030");
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Update ActDet Set CSTNo = 'C-77', BSTNo = 'B-88' where ActId = ?",
                             {party}));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into RptHead (RptHeadId, NewId, DocId, Line1, Line2) values "
                             "(1, ?, 7, 'FOR SHREE TRADERS', 'PARTNER')",
                             {newId}));
        docs->setMargins(7, 1, 1);
    }
    QVariantMap invoice(const QString& dcNo = "DC-9") const {
        return {{"DocPref", "SB"},         {"DocNo", 3},      {"DocDate", "2024-05-05"},
                {"Act1Id", party},         {"CNTId", party},  {"DcNo", dcNo},
                {"DcDate", "2024-05-04"},  {"DueDays", "30"}, {"DispThrough", "MH12AB1234"},
                {"Destination", "NASHIK"}, {"STaxType", "1"}, {"STaxRate", 4.0},
                {"STaxVal", 12.0},         {"DiscVal", 5.0},  {"AddOthVal", 7.0}};
    }
    static QList<BillItem> items(int count) {
        QList<BillItem> out;
        for (int i = 1; i <= count; ++i)
            out << BillItem{QStringLiteral("OIL TIN %1").arg(i), 2, 30};
        return out;
    }
    QStringList printKelb(qint32 spId) {
        core::ctx().intDocId = 7;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(printing::PrintBillKelb8X6().ok());
        return print_tests::ReadPrintFile(folder.path() + "/Kelb8X6.txt");
    }
    QStringList printMorvel(qint32 spId) {
        core::ctx().intDocId = 7;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(printing::PrintBillMorvel8X6().ok());
        return print_tests::ReadPrintFile(folder.path() + "/Kelb8X6.txt");
    }

    qint32 party = 0;
};

TEST_F(KelbMorvel, KelbInvoicePrintsAsItsGoldenFile) {
    print_tests::ExpectGolden(printKelb(save(7, invoice(), items(2))), "kelb8x6_invoice.txt");
}

// Two pages: the head again on the second, the foot with its page number.
TEST_F(KelbMorvel, MorvelInvoicePrintsAsItsGoldenFile) {
    const qint32 spId = save(7, invoice(), items(10));
    docs->setLineColumns(spId, 1, {{"Qty2", 1.5}, {"Disc1Val", 3.0}});
    print_tests::ExpectGolden(printMorvel(spId), "morvel8x6_invoice.txt");
}

// The head without an address row, without a delivery challan, and under a
// name wider than its 40 columns.
TEST_F(KelbMorvel, HeadVariants) {
    const qint32 stranger = companies.addAccount(newId, "WALK IN TRADER", 4);
    QVariantMap head = invoice("");
    head["CNTId"] = stranger;
    core::ctx().strCompName = QString(42, 'N');
    const QStringList out = printKelb(save(7, head, items(1)));
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out[1], "{14}" + QString(42, 'N'));
    EXPECT_EQ(out[6], "  " + QString("M/s. WALK IN TRADER").leftJustified(32) +
                          " Bill No : SB3          " + " D.C. No.: ");
    EXPECT_EQ(out[7], QString(34, ' ') + " Date    : 05-05-2024   " + " D.C.Date: ");
    EXPECT_EQ(out[8], QString(34, ' ') + " Due Date: 04-06-2024   " + " Truck No: " + "MH12AB1234");
    EXPECT_EQ(out[9], QString(58, ' ') + " Destinatn: " + QString("NASHIK").leftJustified(10));
    EXPECT_EQ(out[11], "{18}  Sr " + QString("PARTICULARS").leftJustified(35) + "    QTY UNIT  " +
                           "      RATE       AMOUNT");
}

// The foot's tax label by tax type, its add-other caption of none, and no
// page number on a bill of one page.
TEST_F(KelbMorvel, MorvelFootLabels) {
    ASSERT_TRUE(db::exec(db::cnSet, "Delete from CapSet", {}));
    const struct {
        const char* taxType;
        QString label;
    } cases[] = {{"1", "VAT 4 %"}, {"2", "CST"}, {"4", "RST"}, {"9", ""}};
    for (const auto& c : cases) {
        QVariantMap head = invoice();
        head["STaxType"] = c.taxType;
        const QStringList out = printMorvel(save(7, head, items(1)));
        // Margin, 12 head lines, 7 body lines, the foot from line 20.
        ASSERT_EQ(out.size(), 36) << c.taxType;
        EXPECT_TRUE(out[23].endsWith("  {18} " + c.label.leftJustified(14) + "       12.00"))
            << c.taxType << " " << out[23].toStdString();
        EXPECT_TRUE(out[24].endsWith("  {18} " + QString(14, ' ') + "        7.00"))
            << out[24].toStdString();
        EXPECT_EQ(out[34], "{15}" + QString("E. & O.E.").rightJustified(42) + "{18}");
    }
}

}  // namespace
