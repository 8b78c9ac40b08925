#pragma once
// A company with products, lots, rates, schemes and customers for the MRP
// bill: the counter's scan fixture with the MRP bill's own rows (points
// schemes, contacts, points rows, taxed lots).

#include "sales/scan_fixture.h"
#include "sales/variants/mrp/mrp_bill.h"

namespace mrp_testing {

using namespace counter_testing;
namespace mrp = sales::mrp;

class MrpTest : public ScanWindow {
  protected:
    // An active points scheme for the whole year with one row.
    void pointsScheme(const QString& prdType, qint32 typeId, double discRate, double purQty,
                      double discVal) {
        const qint32 schmId = activeScheme("3");
        RateFixture::insertRow(db::cnSet, "SchmDisc", "SchmDiscId",
                               {{"SchmId", schmId},
                                {"PrdType", prdType},
                                {"TypeId", typeId},
                                {"DiscRate", discRate},
                                {"PurQty", purQty},
                                {"DiscVal", discVal}});
    }
    // A discount scheme row of a sub group.
    void groupScheme(qint32 groupId, double discRate) {
        scheme(0, 0);
        ASSERT_TRUE(db::exec(db::cnSet,
                             "UPDATE SchmDisc SET PrdType = '2', TypeId = ?, DiscRate = ? "
                             "WHERE SchmDiscId = (SELECT max(SchmDiscId) FROM SchmDisc)",
                             {groupId, discRate}));
    }
    // A lot with a tax type and rate.
    qint32 taxedLot(const QString& code, qint32 prdId, double mrp, int taxId, double taxRate,
                    int docId = 134) {
        Batch b;
        b.mrp = mrp;
        b.docId = docId;
        const qint32 cdId = batch(code, prdId, "Soap", b);
        EXPECT_TRUE(db::exec(db::cnCD, "UPDATE CDMst SET TaxId = ?, TaxRate = ? WHERE CDId = ?",
                             {taxId, taxRate, cdId}));
        return cdId;
    }
    void contact(qint32 cntId, const QString& code, const QString& f, const QString& m,
                 const QString& l, qint32 actId) {
        ASSERT_TRUE(db::exec(db::cnCnt, "DELETE FROM CNTMst WHERE CNTId = ?", {cntId}));
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, "
                             "ActId) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {cntId, newId, code, f, m, l, actId}));
    }
    void pointsRow(qint32 cntId, qint16 year, const QString& date, double earned, double redeemed,
                   qint32 spId = 0) {
        RateFixture::insertRow(db::cnCnt, "SchmPnt", "SchmPntId",
                               {{"CNTId", cntId},
                                {"NewId", newId},
                                {"OldId", year},
                                {"SPId", spId},
                                {"BillDate", date},
                                {"PntsEarned", earned},
                                {"PntsRedeem", redeemed}});
    }
    mrp::MrpPricing exclusive() const { return {QDate(2024, 6, 15), false}; }
    mrp::MrpPricing inclusive() const { return {QDate(2024, 6, 15), true}; }
};

}  // namespace mrp_testing
