// The bill-wise outstanding of a group: the pending items of all its
// parties by due date, narrowed by side and by the bill kinds.

#include <gtest/gtest.h>

#include "accounts/registers/bill_wise_rows.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "tests/accounts/registers/bill_wise_fixture.h"

namespace {

using accounts::registers::BillSide;
using accounts::registers::BillWiseRow;
using accounts::registers::GroupRequest;
using testing_support::AccountsFixture;

// Lists the pending items of every party in one group and checks their order, sign and filters.
// SetUp adds a second party, Gopal, beside Mohan and gives him an invoice, a purchase and a
// receipt. rows() builds the list for one side and date, and docs() shortens each row to party,
// kind and balance, so that a single comparison covers content and order.
class BillWiseGroup : public bill_wise_test::BillWiseTest {
  protected:
    void SetUp() override {
        bill_wise_test::BillWiseTest::SetUp();
        // Gopal goes into group 4, the one rows() asks for, and Mohan's invoice is expected under
        // that same group.
        gopal = company.addAccount("Gopal", 4, "GOPAL");
        // Gopal's invoice falls due before Mohan's; a purchase from him and a
        // payment to him on account lie on his credit side.
        addItem({141, "CI", 2, {2024, 7, 1}, {2024, 7, 5}, gopal, "1", 1500});
        addItem({134, "PU", 3, {2024, 8, 1}, {2024, 9, 1}, gopal, "2", 700});
        addItem({67, "RV", 4, {2024, 8, 5}, {2024, 8, 5}, gopal, "2", 100});
    }
    QVector<BillWiseRow> rows(BillSide side, bool billsOnly, const QDate& asOn = {2025, 3, 31}) {
        GroupRequest r;
        r.grpId = 4;
        r.asOn = asOn;
        r.side = side;
        r.billsOnly = billsOnly;
        r.newId = company.newId;
        r.oldId = company.oldId;
        r.locId = core::ctx().intLocId;
        QVector<BillWiseRow> out;
        platform::db::Result result;
        accounts::registers::BuildGroupRows(r, &out, &result);
        EXPECT_TRUE(result) << result.error().description.toStdString();
        return out;
    }
    // Only these three values are compared; whole amounts print without decimals, as in "Gopal
    // SALE 1500". Other fields need a check of their own.
    static QStringList docs(const QVector<BillWiseRow>& rows) {
        QStringList out;
        for (const BillWiseRow& r : rows)
            out << QStringLiteral("%1 %2 %3").arg(r.account, r.docType).arg(r.balAmt);
        return out;
    }
    qint32 gopal = 0;
    testing_support::BoxRecorder boxes;
};

// The order follows the due dates across parties: 5 July, 20 July, 5 August, 1 September. With
// both sides listed, asking for bills only changes nothing, and the receipt stays in.
TEST_F(BillWiseGroup, AllTransactionsListEveryPartyByDueDateWithPayablesNegative) {
    const QVector<BillWiseRow> all = rows(BillSide::All, true);
    EXPECT_EQ(docs(all), (QStringList{"Gopal SALE 1500", "Mohan SALE 2000", "Gopal Rcpt -100",
                                      "Gopal PURC -700"}));
    EXPECT_EQ(all[1].docAmt, 6000);
    EXPECT_EQ(all[3].docAmt, -700);
    EXPECT_EQ(all[1].curDate, QDate(2025, 3, 31));
    EXPECT_EQ(docs(rows(BillSide::All, false)), docs(all));
}

TEST_F(BillWiseGroup, EachSideTakesItsItemsAndBillsOnlyItsBills) {
    EXPECT_EQ(docs(rows(BillSide::Receivable, false)),
              (QStringList{"Gopal SALE 1500", "Mohan SALE 2000"}));
    EXPECT_EQ(docs(rows(BillSide::Payable, false)),
              (QStringList{"Gopal Rcpt -100", "Gopal PURC -700"}));
    // On one side the switch does count: the receipt of 100 is no bill and drops out, the purchase
    // stays.
    EXPECT_EQ(docs(rows(BillSide::Payable, true)), (QStringList{"Gopal PURC -700"}));
}

// Mohan's invoice is listed on 10 July though it is due only on the 20th, and in full, as his
// receipt dates from 15 July.
TEST_F(BillWiseGroup, OnlyTheAsOnDateDecides) {
    EXPECT_EQ(docs(rows(BillSide::Receivable, false, {2024, 7, 10})),
              (QStringList{"Gopal SALE 1500", "Mohan SALE 6000"}));
}

TEST_F(BillWiseGroup, AGroupWithoutItemsSaysSo) {
    boxes.answer(platform::vbOK);
    // The end of April lies before the earliest item, Mohan's invoice of 20 June, so the group is
    // empty on that day.
    EXPECT_TRUE(rows(BillSide::All, false, {2024, 4, 30}).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "There is no any document pending.");
}

}  // namespace
