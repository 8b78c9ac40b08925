// Saving programs that are killed at random points, and two programs saving
// on one program folder at once: every bill is whole or absent, every
// posting balances, no number is taken twice, and every bill reported saved
// is there under its own number; killed between a commit and the writes to
// other files, the program started again makes them.

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <memory>

#include "saving_programs.h"

namespace {

using namespace counter_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <SPId> <DocId> <DocNo>"
constexpr int kKeys = 3;

class SavingPrograms : public SavingProgramsTest {
  protected:
    // writes: the bills owe other files writes after their commit; killAt:
    // ORVANE_KILL_AT_WRITE of the program, empty for none.
    std::unique_ptr<QProcess> start(int bills, const QString& prefix, bool writes = false,
                                    const QString& killAt = {}) {
        QStringList args{folder.path(),
                         QString::number(newId),
                         QString::number(oldId),
                         QString::number(bills),
                         prefix,
                         QString::number(soap),
                         QString::number(party),
                         QString::number(salesman),
                         QString::number(discAct)};
        if (writes) args << QStringLiteral("writes");
        return testing_support::StartSavingProgram(
            QStringLiteral(BILL_SAVE_LOOP), args,
            {{QStringLiteral("ORVANE_KILL_AT_WRITE"), killAt}});
    }

    static QList<SaveReport> reported(QProcess& p) {
        return testing_support::SavedReports(p, kKeys);
    }

    // Rows that break a bill's wholeness, by what they break.
    void expectEveryBillWhole() {
        const BrokenRows broken = {
            {"bills without their two lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM SPDet d WHERE d.SPId = SP.SPId) "
             "<> 2"},
            {"bills without their two stock lines",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM MdlsDefM m JOIN SF2 ON SF2.SF1Id "
             "= m.EngnFrTrnId WHERE m.MdlId = 2 AND m.EngnId = 2 AND m.MdlFrTrnId = SP.SPId) <> 2"},
            {"stock without a bill",
             "SELECT count(*) FROM SF1 WHERE SF1Id NOT IN (SELECT EngnFrTrnId FROM MdlsDefM WHERE "
             "EngnId = 2 AND MdlFrTrnId IN (SELECT SPId FROM SP))"},
            {"bills without their posting link",
             "SELECT count(*) FROM SP WHERE NOT EXISTS (SELECT 1 FROM MdlsDefM m, File1 f WHERE "
             "m.EngnId = 1 AND m.MdlFrTrnId = SP.SPId AND m.EngnFrTrnId = SP.File1Id AND "
             "f.File1Id = SP.File1Id)"},
            {"bills without their incentive",
             "SELECT count(*) FROM SP WHERE (SELECT count(*) FROM Incen i WHERE i.DocId = SP.DocId "
             "AND i.DocNo = SP.DocNo AND i.DocPref = upper(trim(SP.DocPref))) <> 1"},
            {"incentives without a bill",
             "SELECT count(*) FROM Incen WHERE NOT EXISTS (SELECT 1 FROM SP WHERE "
             "SP.DocId = Incen.DocId AND SP.DocNo = Incen.DocNo)"},
            {"credit invoices without their bill-wise item",
             "SELECT count(*) FROM SP WHERE DocId = 141 AND NOT EXISTS (SELECT 1 FROM AgA1 a "
             "WHERE a.File1Id = SP.File1Id AND a.DocNo = SP.DocNo)"},
            {"bill-wise items without a bill",
             "SELECT count(*) FROM AgA1 WHERE File1Id NOT IN (SELECT File1Id FROM SP)"},
        };
        expectNoRows(BrokenAnyBill());
        expectNoRows(broken);
    }

    // The program started again: it opens the year and stops.
    void restart() {
        auto p = start(0, QStringLiteral("K"), true);
        ASSERT_TRUE(p->waitForFinished(10000));
        ASSERT_EQ(p->exitCode(), 0);
    }

    // Every bill of the year has its prescription linked and its product a
    // general rate row; nothing waits.
    void expectOtherFilesWritten() {
        EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM PendWrite"), 0);
        QSqlQuery q;
        ASSERT_TRUE(db::select(db::cnYear, "SELECT SPId FROM SP", {}, &q));
        int bills = 0;
        while (q.next()) {
            ++bills;
            EXPECT_EQ(count(db::cnCnt, "SELECT count(*) FROM CNTOpti WHERE SPId = ?", {q.value(0)}),
                      1)
                << "bill " << q.value(0).toInt();
        }
        if (bills > 0)
            EXPECT_EQ(
                count(db::cnMst,
                      "SELECT count(*) FROM PrtyWRate WHERE RateType = '1' AND PrdId = ?", {soap}),
                1);
    }
};

TEST_F(SavingPrograms, KilledAtRandomPointsEveryBillIsWholeOrAbsent) {
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000, QStringLiteral("K")); }, 4, kKeys, 20ms, 200ms);
    ASSERT_EQ(killed.silent, 0);
    const QList<SaveReport>& saved = killed.saved;
    ASSERT_GE(saved.size(), 4);
    expectEveryBillWhole();
    expectReportedBillsStand(saved);
}

TEST_F(SavingPrograms, KilledAfterTheCommitTheNextStartLinksThePrescriptionAndRates) {
    for (const char* killAt : {"0", "0:cnCnt"}) {
        SCOPED_TRACE(killAt);
        auto p = start(1, QStringLiteral("W"), true, QLatin1String(killAt));
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);
        EXPECT_GT(count(db::cnYear, "SELECT count(*) FROM PendWrite"), 0);
        EXPECT_GT(count(db::cnCnt, "SELECT count(*) FROM CNTOpti WHERE SPId = 0"), 0);
        restart();
        expectOtherFilesWritten();
    }
    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("\tNOTE\t"), 2);
}

// Half of the kills between a commit and the other files, half anywhere.
TEST_F(SavingPrograms, AHundredKillsLeaveNoBillWithoutItsOtherFileWrites) {
    QRandomGenerator* random = QRandomGenerator::global();
    const QStringList files{QString(), QStringLiteral(":cnMst"), QStringLiteral(":cnCnt")};
    for (int kill = 0; kill < 100; ++kill) {
        if (kill % 2 == 0) {
            const int bill = random->bounded(2);
            auto p = start(bill + 1, QStringLiteral("H"), true,
                           QString::number(bill) + files[random->bounded(3)]);
            p->waitForFinished(10000);
            continue;
        }
        auto p = start(50, QStringLiteral("H"), true);
        testing_support::KillAtRandomPoint(*p, 0us, 20ms);
    }
    restart();
    EXPECT_GT(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
    expectOtherFilesWritten();
    expectEveryBillWhole();
}

// Both programs take numbers of the same series; each bill keeps its own.
TEST_F(SavingPrograms, TwoProgramsSavingAtOnceLoseNothing) {
    auto first = start(25, QStringLiteral("T'1"));
    auto second = start(25, QStringLiteral("T'1"));
    ASSERT_TRUE(first->waitForFinished(30000));
    ASSERT_TRUE(second->waitForFinished(30000));
    const QList<SaveReport> saved = reported(*first) + reported(*second);
    EXPECT_EQ(saved.size(), 50);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 50);
    expectEveryBillWhole();
    expectReportedBillsStand(saved);
    EXPECT_EQ(count(db::cnYear,
                    "SELECT count(*) FROM SP WHERE DocPref = 'T''1' AND DocRmk LIKE "
                    "'Mr. D''Souza''s bill %'"),
              50);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE CardName = 'D''Souza'"), 26);
}

}  // namespace
