// MRP saving programs killed at random points: every bill is whole or
// absent (header, both lines, stock, posting and links), every posting
// balances, every bill's points row is written by the next open, no number
// is taken twice, the counts of TblIds never run behind the keys, and every
// bill reported saved stands under its own number.

#include <gtest/gtest.h>

#include <memory>

#include "core/pending_writes.h"
#include "sales/saving_programs.h"

namespace {

using namespace counter_testing;
using namespace std::chrono_literals;

class MrpSavingPrograms : public SavingProgramsTest {
  protected:
    std::unique_ptr<QProcess> start(int bills = 10000) {
        return testing_support::StartSavingProgram(
            QStringLiteral(POS_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), QString::number(bills),
             "K", QString::number(soap), QString::number(party), QString::number(discAct), "mrp"});
    }
    // Rows that break a bill's wholeness, and counts behind their keys.
    void expectEveryBillWhole();
};

TEST_F(MrpSavingPrograms, KilledAtRandomPointsEveryBillIsWholeOrAbsent) {
    const testing_support::KilledRuns killed =
        testing_support::SavesOfKilledRuns([this](int) { return start(); }, 6, 3, 20ms, 200ms);
    ASSERT_EQ(killed.silent, 0);
    ASSERT_GE(killed.saved.size(), 6);
    expectEveryBillWhole();
    EXPECT_EQ(count(db::cnYear, "SELECT count(DISTINCT ChqNo) FROM File2"), 4);
    expectReportedBillsStand(killed.saved);
    // Every bill earns points: the rows a killed run still owed are written
    // at the next open, one per bill.
    core::pending::FinishLeftOver();
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM PendWrite"), 0);
    EXPECT_EQ(count(db::cnCnt, "SELECT count(DISTINCT SPId) FROM SchmPnt"),
              count(db::cnYear, "SELECT count(*) FROM SP"));
    EXPECT_EQ(count(db::cnCnt, "SELECT count(*) FROM SchmPnt"),
              count(db::cnYear, "SELECT count(*) FROM SP"));
}

// Two counters saving at once: no key or number taken twice, the counts
// keep up with the keys.
TEST_F(MrpSavingPrograms, TwoProgramsSavingAtOnceKeepTheirOwnKeysAndNumbers) {
    auto first = start(24);
    auto second = start(24);
    ASSERT_TRUE(first->waitForFinished(30000));
    ASSERT_TRUE(second->waitForFinished(30000));
    const QList<testing_support::SaveReport> saved =
        testing_support::SavedReports(*first, 3) + testing_support::SavedReports(*second, 3);
    EXPECT_EQ(saved.size(), 48);
    expectEveryBillWhole();
    expectReportedBillsStand(saved);
}

void MrpSavingPrograms::expectEveryBillWhole() {
    expectNoRows(BrokenAnyBill());
    expectNoRows({
        {"bills without their two lines and two stock lines",
         "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) <> 2 "
         "OR (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id = m.EngnFrTrnId WHERE "
         "m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
        {"bills without their posting link",
         "SELECT count(*) FROM SP WHERE NOT EXISTS (SELECT 1 FROM MdlsDefM m, File1 f WHERE "
         "m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND m.EngnFrTrnId = SP.File1Id AND f.File1Id = "
         "SP.File1Id)"},
        {"counts behind their keys",
         "SELECT count(*) FROM TblIds t WHERE t.TblId < CASE upper(t.TblName) WHEN 'SP' THEN "
         "(SELECT max(SPId) FROM SP) WHEN 'SPDET' THEN (SELECT max(SPDetId) FROM SPDet) WHEN "
         "'SF1' THEN (SELECT max(SF1Id) FROM SF1) WHEN 'SF2' THEN (SELECT max(SF2Id) FROM SF2) "
         "WHEN 'FILE1' THEN (SELECT max(File1Id) FROM File1) WHEN 'FILE2' THEN (SELECT "
         "max(File2Id) FROM File2) ELSE (SELECT max(MdlDefMId) FROM MdlsDefM) END"},
    });
}

}  // namespace
