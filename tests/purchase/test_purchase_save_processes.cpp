// Purchases saved by other programs on the same folder: killed at random
// points, each purchase is whole or absent; two programs at once never save
// two purchases under one number; killed between the commit and the writes
// to the masters and code files, the program started again writes them.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

#include "platform/db.h"
#include "purchase_save_fixture.h"

namespace {

using namespace purchase_testing;
using testing_support::Succeeded;
namespace db = platform::db;

// Runs a separate saver program on the test's own folder, stops it at a chosen or random moment,
// and then reads the year, masters and code files to see what survived. Each test launches savers
// through start, waits for or kills them, and hands the remains to the expectation helpers. Codes
// and rates may still be waiting in PendWrite after a kill, so restart has to run before
// expectOtherFilesWritten. expectWhole and expectNoRemains need no restart, as they do not demand
// codes that are still waiting.
class PurchaseSaveProcesses : public PurSaveTest {
  protected:
    void SetUp() override { openStyled(); }

    // killAt: ORVANE_KILL_AT_WRITE of the program, empty for none.
    std::unique_ptr<QProcess> start(int saves, const QString& killAt = {}) {
        auto process = std::make_unique<QProcess>();
        // Only the error channel goes to the test's own output; standard output stays readable
        // here, which reported and waitForReadyRead depend on.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The environment set below replaces the inherited one, so it starts as a copy of the
        // system's and gains only the test's entries.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANE_HOME"), folder.path());
        if (!killAt.isEmpty()) env.insert(QStringLiteral("ORVANE_KILL_AT_WRITE"), killAt);
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(ORVANE_PURCHASE_SAVER),
                       {QString::number(newId), QString::number(oldId), QString::number(supplier),
                        QString::number(shirt), QString::number(saves)});
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }
    // The "saved <SPId> <DocNo>" lines a program printed.
    static QList<std::pair<int, int>> reported(QProcess& process) {
        QList<std::pair<int, int>> saved;
        // Reading drains the buffer, so call this once the program has finished; a second call
        // would not see the same lines again.
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            // The empty piece after the last newline fails the word count and is dropped, while
            // "saved 7 3" becomes {7, 3}.
            if (words.size() == 3 && words[0] == "saved")
                saved.append({words[1].toInt(), words[2].toInt()});
        }
        return saved;
    }
    QList<int> column(const QString& cn, const QString& sql) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(cn, sql, {}, &q)));
        QList<int> values;
        while (q.next()) values << q.value(0).toInt();
        return values;
    }
    // A purchase of the program as a whole: two coded lines, its stock
    // movement, a balanced posting, both links and the supplier's item.
    void expectWhole(int spId) {
        SCOPED_TRACE(spId);
        // A null RetlCode is not counted either, since comparing null with '' is not true in SQL.
        EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and RetlCode <> ''", {spId}),
                  2);
        // MdlsDefM ties the purchase to its other records: the row with EngnId 2 gives the SF1 id,
        // the row with EngnId 1 the File1 id.
        const int sf1 = yearValue(
                            "Select EngnFrTrnId from MdlsDefM where EngnId = 2 and "
                            "MdlFrTrnId = ?",
                            {spId})
                            .toInt();
        const int file1 = yearValue(
                              "Select EngnFrTrnId from MdlsDefM where EngnId = 1 and "
                              "MdlFrTrnId = ?",
                              {spId})
                              .toInt();
        EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ?", {sf1}), 2);
        EXPECT_EQ(yearValue("Select File1Id from SP where SPId = ?", {spId}).toInt(), file1);
        // Rows with ActEffect '1' add and the others subtract, and the net must equal DocAmt: 105
        // less 5 matches a DocAmt of 100. The tolerance absorbs floating-point residue.
        EXPECT_NEAR(yearValue("Select (Select DocAmt from File1 where File1Id = ?) - "
                              "(Select Sum(Amt * (case ActEffect when '1' then 1 else -1 end)) "
                              "from File2 where File1Id = ?)",
                              {file1, file1})
                        .toDouble(),
                    0, 0.001);
        EXPECT_EQ(yearCount("Select count(*) from AgA1 A join SP S on A.DocNo = S.DocNo and "
                            "A.DocId = S.DocId where S.SPId = ?",
                            {spId}),
                  1);
    }
    // Nothing is left of a purchase that is not there.
    void expectNoRemains() {
        // Each query but the last counts rows whose parent is gone. The last counts repeated
        // numbers: purchases numbered 1, 2, 2 give 3 - 2 = 1.
        for (const char* sql :
             {"Select count(*) from SPDet where SPId not in (Select SPId from SP)",
              "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)",
              "Select count(*) from SF1 where SF1Id not in (Select EngnFrTrnId from MdlsDefM)",
              "Select count(*) from File2 where File1Id not in (Select File1Id from File1)",
              "Select count(*) from File1 where File1Id not in (Select File1Id from SP)",
              "Select count(*) from MdlsDefM where MdlFrTrnId not in (Select SPId from SP)",
              "Select count(*) from AgA1 where DocNo not in (Select DocNo from SP)",
              "Select count(*) - count(distinct DocNo) from SP where DocId = 134"})
            EXPECT_EQ(yearCount(sql), 0) << sql;
        // The codes are read over another connection than the purchases, so the two are matched in
        // memory instead of by a subquery.
        const QList<int> numbers = column("cnYear", "Select DocNo from SP where DocId = 134");
        const QSet<int> present(numbers.begin(), numbers.end());
        for (int codeDocNo : column("cnCD", "Select DocNo from CDMst"))
            EXPECT_TRUE(present.contains(codeDocNo)) << "code of absent purchase " << codeDocNo;
        // Once a purchase exists a rate row is legitimate, so its absence is demanded only when
        // there is none.
        if (present.isEmpty())
            EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate where RateType = '2'"), 0);
    }
    // The program started again: it opens the year and stops.
    void restart() {
        // Zero saves means that anything written comes from the start itself. A failed ASSERT here
        // leaves only this helper, and the calling test goes on.
        std::unique_ptr<QProcess> opened = start(0);
        ASSERT_TRUE(opened->waitForFinished(10000));
        ASSERT_EQ(opened->exitCode(), 0);
    }
    int codeRows(const QString& code, int docNo) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(
            "cnCD", "Select count(*) from CDMst where RetlCode = ? and DocNo = ? and DocId = 134",
            {code, docNo}, &q)));
        // -1 can never pass for a row count, so a query without a result fails the caller's
        // comparison.
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Every purchase of the year has each line's code in CDMst once, and the
    // supplier's rate row and source of the product are there; nothing waits.
    void expectOtherFilesWritten() {
        EXPECT_EQ(yearCount("Select count(*) from PendWrite"), 0);
        QSqlQuery q;
        ASSERT_TRUE(Succeeded(db::select("cnYear",
                                         "Select d.RetlCode, s.DocNo from SPDet d join SP s on "
                                         "s.SPId = d.SPId where s.DocId = 134",
                                         {}, &q)));
        int lines = 0;
        while (q.next()) {
            ++lines;
            // Exactly one: a lost write shows as 0, and one carried out twice as 2.
            EXPECT_EQ(codeRows(q.value(0).toString(), q.value(1).toInt()), 1)
                << "code " << q.value(0).toString().toStdString();
        }
        // Without purchase lines no rate or source row is owed, so a caller that expects purchases
        // must check for them itself.
        if (lines == 0) return;
        // The second line of every purchase is bought at 15.
        EXPECT_EQ(
            count("cnMst", QStringLiteral("Select count(*) from PrtyWRate where RateType = '2' and "
                                          "PurRate = 15 and ActId = %1 and PrdId = %2")
                               .arg(supplier)
                               .arg(shirt)),
            1);
        // One row per supplier however many purchases were saved, so repeated writes must not add
        // another.
        EXPECT_EQ(
            count("cnMst",
                  QStringLiteral("Select count(*) from PrdSource where ActId = %1").arg(supplier)),
            1);
    }
    int notesLogged() {
        QFile log(folder.file("orvane24.log"));
        // A log that cannot be opened counts as no notes. Otherwise the count covers the whole
        // log, so it grows from one restart to the next.
        if (!log.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(log.readAll().count("\tNOTE\t"));
    }
};

TEST_F(PurchaseSaveProcesses, KilledAfterTheCommitTheNextStartWritesCodesAndRates) {
    // Before the masters file, then after it and before the code file.
    int notes = 0;
    for (const char* killAt : {"0", "0:cnCD"}) {
        SCOPED_TRACE(killAt);
        std::unique_ptr<QProcess> saver = start(1, QLatin1String(killAt));
        ASSERT_TRUE(saver->waitForFinished(10000));
        // A crash exit shows that the kill point was reached; a saver that completed its work
        // would end normally.
        EXPECT_EQ(saver->exitStatus(), QProcess::CrashExit);
        // With no purchase committed, max gives null, which reads as 0 and stops the test at the
        // next check.
        const int docNo = yearValue("Select max(DocNo) from SP where DocId = 134").toInt();
        ASSERT_GT(docNo, 0);
        EXPECT_EQ(
            count("cnCD", QStringLiteral("Select count(*) from CDMst where DocNo = %1").arg(docNo)),
            0);
        EXPECT_GT(yearCount("Select count(*) from PendWrite"), 0);
        restart();
        EXPECT_EQ(
            count("cnCD", QStringLiteral("Select count(*) from CDMst where DocNo = %1").arg(docNo)),
            2);
        expectOtherFilesWritten();
        // Each restart that finishes waiting writes logs one more note: 1 after the first round, 2
        // after the second.
        EXPECT_EQ(notesLogged(), ++notes);
    }
}

// Half of the kills at the moment between a commit and the other files
// (before either file, or between them), half wherever they fall.
TEST_F(PurchaseSaveProcesses, AHundredKillsLeaveNoPurchaseWithoutItsCodesOrRates) {
    QRandomGenerator* random = QRandomGenerator::global();
    const QStringList files{QString(), QStringLiteral(":cnMst"), QStringLiteral(":cnCD")};
    for (int kill = 0; kill < 100; ++kill) {
        if (kill % 2 == 0) {
            const int save = random->bounded(2);
            // Saves are counted from 0 in the kill point, so save + 1 saves are requested to reach
            // it: save 1 with the last suffix runs two saves with "1:cnCD".
            std::unique_ptr<QProcess> saver =
                start(save + 1, QString::number(save) + files[random->bounded(3)]);
            saver->waitForFinished(10000);
            continue;
        }
        std::unique_ptr<QProcess> saver = start(20);
        // Waiting for the first output puts the kill after the program has begun reporting; the
        // pause then adds under 20 milliseconds.
        saver->waitForReadyRead(10000);
        QThread::usleep(random->bounded(20000));
        saver->kill();
        saver->waitForFinished(5000);
    }
    // No restart happens between the kills, and the last one may leave writes waiting, so this
    // start must come before the checks.
    restart();
    // Keeps the next check from passing on an empty year, where it returns early.
    EXPECT_GT(yearCount("Select count(*) from SP where DocId = 134"), 0);
    expectOtherFilesWritten();
    expectNoRemains();
}

TEST_F(PurchaseSaveProcesses, KilledAtRandomPointsEveryPurchaseIsWholeOrAbsent) {
    for (int round = 0; round < 5; ++round) {
        // Far more saves than are expected to finish before the kill, which comes 20 to 159
        // milliseconds after the first output.
        std::unique_ptr<QProcess> saver = start(1000);
        saver->waitForReadyRead(5000);
        QThread::msleep(QRandomGenerator::global()->bounded(20, 160));
        saver->kill();
        saver->waitForFinished(5000);
    }
    // Read without a restart, so this judges what the commits alone left in the year file.
    const QList<int> purchases = column("cnYear", "Select SPId from SP where DocId = 134");
    EXPECT_GT(purchases.size(), 0);
    for (int spId : purchases) expectWhole(spId);
    expectNoRemains();
}

TEST_F(PurchaseSaveProcesses, TwoProgramsSavingEachKeepTheirOwnNumbers) {
    std::unique_ptr<QProcess> first = start(8);
    // Started before the first is waited for, so that their saves can overlap.
    std::unique_ptr<QProcess> second = start(8);
    ASSERT_TRUE(first->waitForFinished(30000));
    ASSERT_TRUE(second->waitForFinished(30000));
    const QList<std::pair<int, int>> saved = reported(*first) + reported(*second);
    EXPECT_EQ(saved.size(), 16);
    QSet<int> numbers;
    for (const auto& [spId, docNo] : saved) {
        // The number a program reported must be the one stored, not merely a unique one.
        EXPECT_EQ(yearValue("Select DocNo from SP where SPId = ?", {spId}).toInt(), docNo);
        numbers.insert(docNo);
        expectWhole(spId);
    }
    // The set drops repeats, so two purchases sharing a number would leave 15 against 16.
    EXPECT_EQ(numbers.size(), saved.size());
    expectNoRemains();
}

}  // namespace
