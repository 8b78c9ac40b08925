// The rows a document's bill-wise adjustment is decided on, without the
// dialog: the spread of a new document, what a user types or leaves on
// account, and the step handing the rows to a chooser instead of a window.

#include <gtest/gtest.h>

#include <vector>

#include "bill_wise_fixture.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/bill_adj_rows.h"
#include "masters/accounts/bill_wise_step.h"

namespace {

using namespace bill_wise_testing;
using namespace account_masters;

class BillAdjRowsTest : public BillWiseTest {
  protected:
    // Receipts of the customer: 300 on 2 May, 500 on 10 May (200 of it
    // settled already) and 250 on 20 May.
    void SetUp() override {
        BillWiseTest::SetUp();
        may10 = addItem(kReceipt, "R", 2, QDate(2024, 5, 10), customer, "2", 500);
        addAdj(may10, kSale, "S", 90, QDate(2024, 5, 11), customer, "1", 200);
        may02 = addItem(kReceipt, "R", 1, QDate(2024, 5, 2), customer, "2", 300);
        may20 = addItem(kReceipt, "R", 3, QDate(2024, 5, 20), customer, "2", 250);
    }
    void TearDown() override {
        SetBillWiseChooser({});
        BillWiseTest::TearDown();
    }
    BillAdjRows loaded(double amt) {
        BillAdjRows rows(sale(1, amt));
        EXPECT_TRUE(Succeeded(rows.LoadNew()));
        return rows;
    }
    static std::vector<double> adjusted(const BillAdjRows& rows) {
        std::vector<double> taken;
        for (const AdjRow& row : rows.Rows()) taken.push_back(row.adjusted);
        return taken;
    }
    // Saves the rows in a transaction of the caller, committed.
    static void save(const BillAdjRows& rows) {
        db::Transaction year(db::cnYear);
        AdjRefusal refusal;
        ASSERT_TRUE(Succeeded(rows.Save(&refusal)));
        ASSERT_FALSE(refusal.refused()) << refusal.message.toStdString();
        ASSERT_TRUE(Succeeded(year.commit()));
    }

    qint64 may02 = 0, may10 = 0, may20 = 0;
};

TEST_F(BillAdjRowsTest, NewDocumentSettlesOldestFirstAndKeepsTheExcessOnAccount) {
    struct Case {
        double amount;
        std::vector<double> taken;
        QVariant onAccount;
    };
    for (const Case& c :
         {Case{400, {300, 100, 0}, QVariant()}, Case{850, {300, 300, 250}, QVariant()},
          Case{1000.5, {300, 300, 250}, QVariant(150.5)}}) {
        SCOPED_TRACE(c.amount);
        const QStringList before = snapshot();
        const BillAdjRows rows = loaded(c.amount);
        EXPECT_EQ(rows.PartyName(), "Kiran Stores");
        EXPECT_EQ(adjusted(rows), c.taken);
        save(rows);
        EXPECT_EQ(ownItemAmt(kSale, "S", 1), c.onAccount);
        EXPECT_DOUBLE_EQ(pending(may02), 0);
        EXPECT_DOUBLE_EQ(pending(may10), 300 - c.taken[1]);
        EXPECT_DOUBLE_EQ(pending(may20), 250 - c.taken[2]);
        // Back to the three open receipts for the next case.
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Delete from AgA2 where DocNo = 1")));
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Delete from AgA1 where DocId = ?", {kSale})));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(BillAdjRowsTest, TypedAmountsAreCheckedAndTheRestStaysOnAccount) {
    BillAdjRows rows = loaded(1000);
    rows.AllOnAccount();
    EXPECT_EQ(adjusted(rows), std::vector<double>({0, 0, 0}));
    EXPECT_EQ(rows.TypeAmount(0, 300.01), "Adjusted amount can not be more than Doc Amount.");
    EXPECT_EQ(adjusted(rows), std::vector<double>({0, 0, 0}));
    EXPECT_EQ(rows.TypeAmount(2, 120.004), "");
    EXPECT_EQ(adjusted(rows), std::vector<double>({0, 0, 120}));
    EXPECT_DOUBLE_EQ(rows.Totals().unAdjust, 880);
    save(rows);
    EXPECT_EQ(adjustments().mid(1), QStringList({QString("%1:120.00").arg(may20)}));
    EXPECT_DOUBLE_EQ(ownItemAmt(kSale, "S", 1).toDouble(), 880);
}

TEST_F(BillAdjRowsTest, TheStepHandsTheRowsToTheChooserWithoutBuildingTheDialog) {
    int chosen = 0;
    SetBillWiseChooser([&](BillAdjRows& rows) {
        ++chosen;
        if (rows.Document().VXDocNo == 2) return;  // left without a save, as a closed window
        AdjRefusal refusal;
        EXPECT_TRUE(Succeeded(rows.Save(&refusal)));
    });
    db::Transaction year(db::cnYear);
    {
        const UnloadBillWiseDialog unload;
        ASSERT_TRUE(Succeeded(AdjustNewLine(sale(1, 400))));
        ASSERT_TRUE(Succeeded(AdjustNewLine(sale(2, 100))));
        EXPECT_FALSE(FrmBilAdjDoc::IsLoaded());
    }
    ASSERT_TRUE(Succeeded(year.commit()));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(adjustments().mid(1),
              QStringList({QString("%1:300.00").arg(may02), QString("%1:100.00").arg(may10)}));
}

}  // namespace
