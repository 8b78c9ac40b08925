// A program saving returns on its own, killed at random points: every
// return is whole or absent, every posting balances, no number is taken
// twice, every account a posting or a customer names exists, and every
// return reported saved is there.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <memory>

#include "saving_programs.h"

namespace {

using namespace counter_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <SPId> <DocNo>"
constexpr int kSPId = 0, kDocNo = 1, kKeys = 2;

// A separate program saves returns into this fixture's data folder and is killed while it works.
// The test then examines what is left there: first rules that must hold for whatever was written,
// then the returns the program had reported. The two meet in the database alone, so no state of
// the killed program is needed.
class SavingReturns : public BillSaveTest {
  protected:
    // The program reads its arguments by position: folder, company, year, number of returns,
    // prefix and product. A change of order here needs the same change there.
    std::unique_ptr<QProcess> start(int returns, const QString& prefix) {
        return testing_support::StartSavingProgram(
            QStringLiteral(RFS_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId),
             QString::number(returns), prefix, QString::number(soap)});
    }

    QList<qint32> ids(const QString& cn, const char* sql) {
        QList<qint32> found;
        QSqlQuery q(db::database(cn));
        q.exec(QLatin1String(sql));
        while (q.next()) found << q.value(0).toInt();
        return found;
    }

    void expectEveryReturnWhole() {
        // Each query counts the rows that break its rule, so 0 is a pass. The link rows in
        // MdlsDefM are matched from the return's SPId to its stock with EngnId 2 and to its
        // posting with EngnId 1.
        const BrokenRows broken = {
            {"returns without their two lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) "
             "<> 2"},
            {"returns without their two stock lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id "
             "= m.EngnFrTrnId WHERE m.MdlId = 2 AND m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
            {"returns without their posting",
             "SELECT count(*) FROM SP WHERE NOT EXISTS (SELECT 1 FROM MdlsDefM m, File1 f WHERE "
             "m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND m.EngnFrTrnId = SP.File1Id AND "
             "f.File1Id = SP.File1Id)"},
        };
        for (const BrokenRows* rows : {&BrokenAnyBill(), &broken})
            for (const auto& [what, sql] : *rows)
                EXPECT_EQ(count(db::cnYear, QLatin1String(sql)), 0) << what;
        // Accounts are read through another connection than postings and contacts, so the ids are
        // gathered and compared here rather than joined in one query.
        const QList<qint32> accounts = ids(db::cnMst, "SELECT ActId FROM ActMst");
        for (qint32 actId : ids(db::cnYear, "SELECT ActId FROM File2 UNION SELECT Act1Id FROM SP"))
            EXPECT_TRUE(accounts.contains(actId)) << "posted to a missing account " << actId;
        // An ActId of 0 is a contact without an account and is left out.
        for (qint32 actId : ids(db::cnCnt, "SELECT ActId FROM CNTMst WHERE ActId > 0"))
            EXPECT_TRUE(accounts.contains(actId)) << "a customer of a missing account " << actId;
    }
};

TEST_F(SavingReturns, KilledAtRandomPointsEveryReturnIsWholeOrAbsent) {
    // 10000 returns are far more than a run should get through, so the kill lands amid the saving.
    // The prefix differs from run to run, K followed by the run's number.
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int run) { return start(10000, QStringLiteral("K%1").arg(run)); }, 4, kKeys, 20ms,
        200ms);
    ASSERT_EQ(killed.silent, 0);
    const QList<SaveReport>& saved = killed.saved;
    // With nothing saved, the checks that follow would pass over empty tables and prove nothing.
    ASSERT_GE(saved.size(), 4);
    expectEveryReturnWhole();
    // The comparison goes one way: a program can be killed after a return is stored but before it
    // is reported, so rows without a report are allowed.
    for (const SaveReport& r : saved)
        EXPECT_EQ(count(db::cnYear,
                        "SELECT count(*) FROM SP WHERE SPId = ? AND DocId = 142 AND "
                        "DocNo = ?",
                        {r[kSPId], r[kDocNo]}),
                  1)
            << "return " << r[kSPId];
}

}  // namespace
