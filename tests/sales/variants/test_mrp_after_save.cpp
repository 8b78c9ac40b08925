// What an MRP bill owes beside its rows: its points row with the points
// earned and the points its CLP payment spends, none for a bill of no
// points, written through the pending work of the contacts database; and
// the customer's current category.

#include "core/pending_writes.h"
#include "mrp_fixture.h"
#include "platform/statement_cache.h"
#include "sales/variants/mrp/mrp_after_save.h"

namespace mrp_testing {
namespace {

class MrpAfterSave : public MrpTest {
  protected:
    // An active points scheme whose point is worth the amount.
    void pointWorth(double rupees) {
        const qint32 schmId = activeScheme("3");
        ASSERT_TRUE(db::exec(db::cnSet, "UPDATE SchmMst SET RedeemAmt = ? WHERE SchmId = ?",
                             {rupees, schmId}));
    }
    static mrp::MrpPointsRow bill(double earned, double clp) {
        mrp::MrpPointsRow p;
        p.spId = 7;
        p.cntId = 12;
        p.docPref = "M";
        p.docNo = 3;
        p.date = QDate(2024, 6, 15);
        p.billAmt = 500;
        p.earned = earned;
        p.clp = clp;
        return p;
    }
    // The bill's points row recorded as pending work and done.
    db::Result savePoints(const mrp::MrpPointsRow& row) {
        core::pending::Pending pending;
        pending.docKey = core::pending::DocKey(row.spId);
        if (db::Result r = mrp::RecordPoints(pending, row, newId, oldId); !r) return r;
        if (db::Result r = core::pending::Record(pending); !r) return r;
        return core::pending::Finish(pending.docKey);
    }
    QVariantList pointsOfBill(qint32 spId) {
        QVariantList row;
        EXPECT_TRUE(db::selectFirstRow(db::cnCnt,
                                       "SELECT CNTId, BillNo, BillAmt, PntsEarned, PntsRedeem, "
                                       "count(*) OVER () FROM SchmPnt WHERE SPId = ?",
                                       {spId}, &row));
        return row;
    }
};

TEST_F(MrpAfterSave, PointsEarnedAndSpentAndNoRowForABillOfNoPoints) {
    pointWorth(2);
    ASSERT_TRUE(savePoints(bill(8, 20)));
    QVariantList row = pointsOfBill(7);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row[0].toInt(), 12);
    EXPECT_EQ(row[1].toString(), "M3");
    EXPECT_DOUBLE_EQ(row[3].toDouble(), 8);
    EXPECT_DOUBLE_EQ(row[4].toDouble(), 10);  // 20 rupees at 2 a point

    // Saved again: the same row; spending alone keeps it; nothing removes it.
    ASSERT_TRUE(savePoints(bill(0, 4)));
    row = pointsOfBill(7);
    EXPECT_EQ(row[5].toInt(), 1);
    EXPECT_DOUBLE_EQ(row[4].toDouble(), 2);
    ASSERT_TRUE(savePoints(bill(0, 0)));
    EXPECT_TRUE(pointsOfBill(7).isEmpty());

    mrp::MrpPointsRow none = bill(0, 0);
    none.spId = 8;
    ASSERT_TRUE(savePoints(none));
    EXPECT_TRUE(pointsOfBill(8).isEmpty());
}

TEST_F(MrpAfterSave, PointsSpentNeedAValue) {
    EXPECT_DOUBLE_EQ(mrp::PointsSpent(20, QDate(2024, 6, 15)), 0);
    pointWorth(0.5);
    EXPECT_DOUBLE_EQ(mrp::PointsSpent(20, QDate(2024, 6, 15)), 40);
    EXPECT_DOUBLE_EQ(mrp::PointsSpent(0, QDate(2024, 6, 15)), 0);
}

TEST_F(MrpAfterSave, TheCustomersCategoryFollowsTheYearsSales) {
    const auto sale = [&](int docId, const char* date, double amount) {
        const qint32 spId = RateFixture::insertRow(db::cnYear, "SP", "SPId",
                                                   {{"NewId", newId},
                                                    {"OldId", oldId},
                                                    {"DocId", docId},
                                                    {"CNTId", 12},
                                                    {"DocDate", date}});
        RateFixture::insertRow(
            db::cnYear, "SPDet", "SPDetId",
            {{"SPId", spId}, {"Qty", 1}, {"Rate", amount}, {"Disc1Val", 0}, {"Disc2Val", 0}});
    };
    const auto category = [&] {
        QVariantList row;
        EXPECT_TRUE(db::selectFirstRow(db::cnYear,
                                       "SELECT CNTCatId, CNTCCDt, CNTSalAmt, count(*) OVER () "
                                       "FROM CNTCatCur WHERE CNTId = 12",
                                       {}, &row));
        return row;
    };
    sale(135, "2024-06-10", 3000);
    ASSERT_TRUE(mrp::SaveCustCategory(12, newId, oldId));
    QVariantList row = category();
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row[0].toInt(), 0);  // below the first category of 5000
    EXPECT_DOUBLE_EQ(row[2].toDouble(), 3000);

    sale(141, "2024-06-12", 3000);
    sale(142, "2024-06-13", 100);  // a return dates the row, not the sales
    ASSERT_TRUE(mrp::SaveCustCategory(12, newId, oldId));
    row = category();
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_TRUE(row[1].toString().startsWith("2024-06-13")) << row[1].toString().toStdString();
    EXPECT_DOUBLE_EQ(row[2].toDouble(), 6000);
    EXPECT_EQ(row[3].toInt(), 1);
}

}  // namespace
}  // namespace mrp_testing
