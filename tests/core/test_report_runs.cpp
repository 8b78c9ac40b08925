// Runs of the report work tables: ids are taken inside the writing
// transaction, so two connections (two programs) never share one, and a run
// replaced or deleted leaves the other runs alone.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/report_runs.h"
#include "platform/db.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using core::kActLedgTable;

// The tests below expect the first id taken to be 1, so ActLedg has to be empty when a test
// starts.
class ReportRuns : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(db::open(db::cnWork, folder.file("DataWork.mdb"))); }

    static db::Result writeRow(const QString& cn, qint32 runId) {
        return db::exec(cn, "Insert into ActLedg (ActLedgId, SrNo) values (?, 1)", {runId});
    }
    // The callback writes on the same connection name that ReplaceRun gets, so the row belongs to
    // the transaction that took the id. An oldRun of 0 stands for no earlier run.
    qint32 replace(qint32 oldRun, const QString& cn = QLatin1String(db::cnWork)) {
        return core::ReplaceRun(cn, kActLedgTable, oldRun,
                                [&](qint32 runId) { return writeRow(cn, runId); });
    }
    // Gives -1 when no result row can be read, so a failed read is not mistaken for a run without
    // rows.
    int rowsOf(qint32 runId) {
        QSqlQuery query;
        EXPECT_TRUE(db::select(db::cnWork, "Select count(*) from ActLedg where ActLedgId = ?",
                               {runId}, &query));
        return query.next() ? query.value(0).toInt() : -1;
    }

    testing_support::ProgramFolder folder;
};

TEST_F(ReportRuns, ReplacingARunDeletesOnlyItsOwnRowsAndTakesTheNextId) {
    const qint32 first = replace(0);
    const qint32 other = replace(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 2);
    // Run 2 still has its row, so the replacement of run 1 gets 3 and does not go back to 1.
    const qint32 second = replace(first);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(rowsOf(first), 0);
    EXPECT_EQ(rowsOf(other), 1);
    EXPECT_EQ(rowsOf(second), 1);
    ASSERT_TRUE(core::DeleteRun(db::cnWork, kActLedgTable, second));
    EXPECT_EQ(rowsOf(second), 0);
    EXPECT_EQ(rowsOf(other), 1);
}

TEST_F(ReportRuns, ASecondProgramWaitsForTheFirstsTransactionAndNeverSharesItsId) {
    db::PrivateConnection secondProgram(folder.file("DataWork.mdb"));
    ASSERT_TRUE(secondProgram.isOpen());
    const qint32 takenByFirst = replace(0);
    const qint32 takenBySecond = replace(0, secondProgram.name());
    EXPECT_EQ(takenByFirst, 1);
    EXPECT_EQ(takenBySecond, 2);

    // While one program's transaction is open, the other cannot take an id
    // (it would wait; here it is told at once).
    ASSERT_TRUE(db::exec(secondProgram.name(), "PRAGMA busy_timeout = 0"));
    db::Transaction holding(db::cnWork);
    ASSERT_TRUE(holding.begun());
    const qint32 held = core::TakeRunId(db::cnWork, kActLedgTable);
    // The row is what makes the held id count for later takers. Ids 1 and 2 are gone, so held is 3
    // and the last replace gets 4.
    ASSERT_TRUE(writeRow(db::cnWork, held));
    db::Transaction blocked(secondProgram.name());
    EXPECT_FALSE(blocked.begun().ok());
    EXPECT_TRUE(blocked.begun().error().busy);
    blocked.rollback();
    // The commit has to come before the next replace: with no busy timeout left, the second
    // connection would be refused again.
    ASSERT_TRUE(holding.commit());
    EXPECT_EQ(replace(0, secondProgram.name()), held + 1);
}

TEST_F(ReportRuns, AFailedWriteLeavesTheOldRunAndGivesNoId) {
    const qint32 first = replace(0);
    db::Result result;
    // The callback fails after an id was handed to it, so the deletion of the old run must be
    // undone too.
    const qint32 failed = core::ReplaceRun(
        db::cnWork, kActLedgTable, first,
        [](qint32) { return db::exec(db::cnWork, "Insert into NoSuchTable values (1)"); }, &result);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(rowsOf(first), 1);
    // Deleting run 0 counts as success, so a caller without a run need not test for it first.
    EXPECT_TRUE(core::DeleteRun(db::cnWork, kActLedgTable, 0));
}

}  // namespace
