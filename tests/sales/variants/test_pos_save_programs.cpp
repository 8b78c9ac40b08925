// Point-of-sale saving programs killed at random points, and two saving on
// one program folder at once: every bill of both screens is whole or absent
// (header, lines, stock, batch rows, posting, bill-wise item, links), every
// posting balances, no number is taken twice, and every bill reported saved
// stands under its own number.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <memory>

#include "sales/saving_programs.h"

namespace {

using namespace counter_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <SPId> <DocId> <DocNo>"
constexpr int kKeys = 3;

// Starts separate saving programs on the test's own folder, kills them or lets them run side by
// side, and then examines what they left in the databases. Each program reports the bills it has
// saved, and the reports are held against the stored rows. The checks run in both directions: a
// bill lacking one of its parts and a part lacking its bill both count as broken. Starting a
// program comes first, then collecting its reports, then the checks.
class PosSavingPrograms : public SavingProgramsTest {
  protected:
    void SetUp() override {
        BillSaveTest::SetUp();
        // Soap gets its batch before any program starts, since each saved bill is expected to
        // leave two batch rows.
        ASSERT_TRUE(db::exec(db::cnYear,
                             "INSERT INTO PrdEnt (PrdEntId, PrdId, RgEntNo) VALUES (1, ?, 'B1')",
                             {soap}));
    }

    // The arguments go by position, so their order has to agree with what the program reads, and
    // the optional "returns" stays last. The caller owns the process it gets back.
    std::unique_ptr<QProcess> start(int bills, const QString& prefix, bool returns = false) {
        QStringList args{folder.path(),
                         QString::number(newId),
                         QString::number(oldId),
                         QString::number(bills),
                         prefix,
                         QString::number(soap),
                         QString::number(party),
                         QString::number(discAct)};
        if (returns) args << QStringLiteral("returns");
        return testing_support::StartSavingProgram(QStringLiteral(POS_SAVE_LOOP), args);
    }

    // Rows that break a bill's wholeness, by what they break.
    void expectEveryBillWhole() {
        // Each query counts offending rows, so a sound database gives 0 throughout. The programs
        // write bills of two lines, hence the fixed 2 for lines, batch rows and stock. In
        // MdlsDefM, EngnId 2 leads from a bill to its stock and EngnId 1 to its posting.
        const BrokenRows broken = {
            {"bills without their two lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) "
             "<> 2"},
            {"bills without their two batch rows",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM PrdEntDet d WHERE d.SPId = "
             "SP.SPId) <> 2"},
            {"batch rows without a bill",
             "SELECT count(*) FROM PrdEntDet WHERE SPId NOT IN (SELECT SPId FROM SP)"},
            {"bills without their two stock lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id "
             "= m.EngnFrTrnId WHERE m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
            {"stock without a bill",
             "SELECT count(*) FROM SF1 WHERE SF1Id NOT IN (SELECT EngnFrTrnId FROM MdlsDefM WHERE "
             "EngnId = 2 AND MdlFrTrnId IN (SELECT SPId FROM SP))"},
            {"bills and returns without their posting link",
             "SELECT count(*) FROM SP WHERE DocId IN (135, 142) AND NOT EXISTS (SELECT 1 FROM "
             "MdlsDefM m, File1 f WHERE m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND m.EngnFrTrnId "
             "= SP.File1Id AND f.File1Id = SP.File1Id)"},
            {"transfers with a posting or its link",
             "SELECT count(*) FROM SP WHERE DocId = 196 AND (File1Id <> 0 OR EXISTS (SELECT 1 "
             "FROM MdlsDefM m WHERE m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId))"},
            {"POS balances without their bill-wise item",
             "SELECT count(*) FROM SP WHERE DocId = 135 AND DiscVal > 0 AND NOT EXISTS (SELECT 1 "
             "FROM AgA1 a WHERE a.File1Id = SP.File1Id AND a.DocNo = SP.DocNo)"},
            {"bill-wise items without a bill",
             "SELECT count(*) FROM AgA1 WHERE File1Id NOT IN (SELECT File1Id FROM SP)"},
        };
        expectNoRows(BrokenAnyBill());
        expectNoRows(broken);
    }
};

TEST_F(PosSavingPrograms, KilledAtRandomPointsEveryBillIsWholeOrAbsent) {
    // Six runs are each asked for 10000 bills but killed after 20 to 200 ms, long before they
    // could finish, so the kill falls amid the saving.
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000, QStringLiteral("K")); }, 6, kKeys, 20ms, 200ms);
    ASSERT_EQ(killed.silent, 0);
    ASSERT_GE(killed.saved.size(), 6);
    // At least three kinds of document have to be there, otherwise the checks on single kinds
    // could pass with nothing to look at.
    EXPECT_GT(count(db::cnYear, "SELECT count(DISTINCT DocId) FROM SP"), 2);
    expectEveryBillWhole();
    expectReportedBillsStand(killed.saved);
}

// Bills with goods brought back, killed mid-save: each bill and its return
// are both there, linked both ways, or both absent.
TEST_F(PosSavingPrograms, KilledWithGoodsBroughtBackBillAndReturnStandTogether) {
    // The third argument makes the programs bring goods back with their bills.
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000, QStringLiteral("K"), true); }, 6, kKeys, 20ms, 200ms);
    ASSERT_EQ(killed.silent, 0);
    ASSERT_GE(killed.saved.size(), 6);
    expectEveryBillWhole();
    expectReportedBillsStand(killed.saved);
    // The links have to point at each other: if bill 10 has LinkId 11, then return 11 has LinkId
    // 10.
    expectNoRows({
        {"bills without their return",
         "SELECT count(*) FROM SP b WHERE b.DocId = 135 AND NOT EXISTS (SELECT 1 FROM SP r "
         "WHERE r.SPId = b.LinkId AND r.DocId = 142 AND r.LinkId = b.SPId)"},
        {"returns without their bill",
         "SELECT count(*) FROM SP r WHERE r.DocId = 142 AND NOT EXISTS (SELECT 1 FROM SP b "
         "WHERE b.SPId = r.LinkId AND b.DocId = 135 AND b.LinkId = r.SPId)"},
    });
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142"),
              count(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 135"));
}

// Both programs number in the same series, as they share one prefix, and so compete for each
// number. The apostrophe in the prefix would also break any SQL text it was pasted into unescaped.
TEST_F(PosSavingPrograms, TwoProgramsSavingAtOnceKeepTheirOwnNumbers) {
    auto first = start(24, QStringLiteral("T'1"));
    // Started before the first is waited for, so that the two overlap.
    auto second = start(24, QStringLiteral("T'1"));
    ASSERT_TRUE(first->waitForFinished(30000));
    ASSERT_TRUE(second->waitForFinished(30000));
    const QList<SaveReport> saved = testing_support::SavedReports(*first, kKeys) +
                                    testing_support::SavedReports(*second, kKeys);
    // All 24 bills of each program have to be reported: a clash may cost a number but not a bill.
    EXPECT_EQ(saved.size(), 48);
    expectEveryBillWhole();
    expectReportedBillsStand(saved);
}

}  // namespace
