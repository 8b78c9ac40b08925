// Retail bills of the four screens saved by a program killed at random
// points: every bill is whole (its two lines, batch rows, stock lines,
// posting and both links) or absent, every posting balances, no number is
// taken twice, and every bill reported saved stands under its number.

#include <gtest/gtest.h>

#include <memory>

#include "sales/saving_programs.h"

namespace {

using namespace counter_testing;

class RetailSavingPrograms : public SavingProgramsTest {
  protected:
    void SetUp() override {
        BillSaveTest::SetUp();
        addSoapLot();
    }

    std::unique_ptr<QProcess> start(int bills, const QString& prefix) {
        return testing_support::StartSavingProgram(
            QStringLiteral(POS_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), QString::number(bills),
             prefix, QString::number(soap), QString::number(party), QString::number(discAct),
             QStringLiteral("retail")});
    }

    void expectEveryBillWhole() {
        BrokenRows broken;
        for (const auto& row : BrokenAnyBill())  // retail bills name their posting by link
            if (QLatin1String(row.first) != QLatin1String("postings without a bill")) broken << row;
        broken << BrokenRows{
            {"bills without their two lines and batch rows",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) "
             "<> 2 OR (SELECT count(*) FROM PrdEntDet d WHERE d.SPId = SP.SPId) <> 2"},
            {"bills without their two stock lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id "
             "= m.EngnFrTrnId WHERE m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
            {"bills without their posting of the rounded net",
             "SELECT count(*) FROM SP WHERE NOT EXISTS (SELECT 1 FROM MdlsDefM m, File1 f WHERE "
             "m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND f.File1Id = m.EngnFrTrnId AND f.DocAmt "
             "= 100.5) OR abs(RoundUp + 0.1) > 0.001"},
            {"postings, stock and batch rows of no bill",
             "SELECT (SELECT count(*) FROM File1 WHERE File1Id NOT IN (SELECT EngnFrTrnId FROM "
             "MdlsDefM WHERE EngnId = 1 AND MdlFrTrnId IN (SELECT SPId FROM SP))) + (SELECT "
             "count(*) FROM SF1 WHERE SF1Id NOT IN (SELECT EngnFrTrnId FROM MdlsDefM WHERE EngnId "
             "= 2 AND MdlFrTrnId IN (SELECT SPId FROM SP))) + (SELECT count(*) FROM PrdEntDet "
             "WHERE SPId NOT IN (SELECT SPId FROM SP))"},
        };
        expectNoRows(broken);
    }
};

TEST_F(RetailSavingPrograms, KilledAtRandomPointsEveryBillIsWholeOrAbsent) {
    const testing_support::KilledRuns killed =
        killedSix([this] { return start(10000, QStringLiteral("R")); });
    EXPECT_EQ(count(db::cnYear, "SELECT count(DISTINCT DocId) FROM SP"), 3);
    expectEveryBillWhole();
    expectReportedBillsStand(killed.saved);
}

}  // namespace
