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
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        docs->addAddress(party, "14 LAXMI ROAD", "SADASHIV PETH", "PUNE", "411030");
        ASSERT_TRUE(
            db::exec(db::cnMst, "Update ActDet Set MPhoneO = '2445566' where ActId = ?", {party})
                .ok());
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
        core::ctx().intDocId = kind;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(printing::PrintBillWexbury().ok());
        return print_tests::ReadPrintFile(folder.path() + "/" + kWexburyFile);
    }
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
    ASSERT_EQ(out.size(), 36);
    EXPECT_EQ(out.mid(0, 9), print_tests::ReadGolden("wexbury8x6_invoice_head.txt"));
    EXPECT_EQ(out.mid(26, 10), print_tests::ReadGolden("wexbury8x6_invoice_foot.txt"));
}

}  // namespace
