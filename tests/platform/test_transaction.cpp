#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QStringList>

#include "platform/db.h"
#include "platform/failure_log.h"
#include "platform/files.h"
#include "support/db_assert.h"
#include "support/file_modes.h"
#include "support/own_words.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using testing_support::ProgramFolder;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;

class Transactions : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Succeeded(db::open(db::cnWork, folder.file("DataWork.mdb"))));
        ASSERT_TRUE(
            Succeeded(db::exec(db::cnWork, "Create table Bill (BillId INTEGER, Amt TEXT)")));
    }
    int bills() {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(db::cnWork, "Select count(*) from Bill", {}, &q)));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QStringList logLines() {
        QFile log(platform::failure_log::logPath());
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    ProgramFolder folder;
};

// A save that meets a failure and returns early, as every save of the
// program may: its transaction must be undone by leaving the scope.
db::Result saveWithAFailingLine() {
    db::Transaction transaction(db::cnWork);
    if (!transaction.begun()) return transaction.begun();
    if (db::Result written = db::exec(db::cnWork, "Insert into Bill values (1, '10')"); !written)
        return written;
    if (db::Result written = db::exec(db::cnWork, "Insert into NoSuchTable values (?)", {2});
        !written)
        return written;
    return transaction.commit();
}

TEST_F(Transactions, EarlyReturnAfterAFailureLeavesNoTransactionAndNoRow) {
    const db::Result saved = saveWithAFailingLine();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(ToldInOwnWords(
        saved.error().description,
        "The data file lacks a table or field this work needs; update the database structure.",
        "no such table"));
    EXPECT_TRUE(saved.error().providerSays(QLatin1StringView("no such table: NoSuchTable")));
    EXPECT_EQ(bills(), 0);
    // Nothing is left open: the next transaction begins and commits.
    db::Transaction next(db::cnWork);
    ASSERT_TRUE(Succeeded(next.begun()));
    ASSERT_TRUE(Succeeded(db::exec(db::cnWork, "Insert into Bill values (3, '30')")));
    EXPECT_TRUE(Succeeded(next.commit()));
    EXPECT_EQ(bills(), 1);
}

TEST_F(Transactions, WritesThatAllSucceedAreCommittedOnce) {
    EXPECT_TRUE(Succeeded(db::inTransaction(db::cnWork, [] {
        db::Result written = db::exec(db::cnWork, "Insert into Bill values (1, '10')");
        if (written) written = db::exec(db::cnWork, "Insert into Bill values (2, '20')");
        return written;
    })));
    EXPECT_EQ(bills(), 2);
}

TEST_F(Transactions, FailedStatementIsLoggedWithItsConnectionAndWithoutItsValues) {
    const db::Result failed =
        db::exec(db::cnWork, "Insert into Bill (BillId, Nope) values (?, ?)", {7, "SECRET-4711"});
    ASSERT_FALSE(failed);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("cnWork"));
    EXPECT_TRUE(lines[0].contains("Nope"));
    EXPECT_TRUE(lines[0].contains(QString::number(failed.error().number)));
    EXPECT_FALSE(lines[0].contains("SECRET-4711"));
}

// A part of a save nested in the caller's transaction: undoing it keeps what
// the caller wrote before, and the caller's rollback undoes a released part.
TEST_F(Transactions, NestedPartIsUndoneAloneAndStandsOrFallsWithTheCaller) {
    {
        db::Transaction caller(db::cnWork);
        ASSERT_TRUE(Succeeded(caller.begun()));
        ASSERT_TRUE(Succeeded(db::exec(db::cnWork, "Insert into Bill values (1, '10')")));
        const db::Result part = db::inSavepoint(db::cnWork, [] {
            db::Result written = db::exec(db::cnWork, "Insert into Bill values (2, '20')");
            if (written) written = db::exec(db::cnWork, "Insert into NoSuchTable values (1)");
            return written;
        });
        EXPECT_FALSE(part);
        EXPECT_EQ(bills(), 1);
        EXPECT_TRUE(Succeeded(db::inSavepoint(
            db::cnWork, [] { return db::exec(db::cnWork, "Insert into Bill values (3, '30')"); })));
        ASSERT_TRUE(Succeeded(caller.commit()));
    }
    EXPECT_EQ(bills(), 2);
    {
        db::Transaction caller(db::cnWork);
        ASSERT_TRUE(Succeeded(caller.begun()));
        db::Savepoint part(db::cnWork);
        ASSERT_TRUE(Succeeded(part.begun()));
        ASSERT_TRUE(Succeeded(db::exec(db::cnWork, "Insert into Bill values (4, '40')")));
        ASSERT_TRUE(Succeeded(part.commit()));
    }  // the caller leaves uncommitted
    EXPECT_EQ(bills(), 2);
}

// Without a transaction of the caller the nested part is a transaction of
// its own.
TEST_F(Transactions, NestedPartWithoutACallerCommitsOnItsOwn) {
    EXPECT_TRUE(Succeeded(db::inSavepoint(
        db::cnWork, [] { return db::exec(db::cnWork, "Insert into Bill values (1, '10')"); })));
    EXPECT_EQ(bills(), 1);
    db::Transaction next(db::cnWork);
    EXPECT_TRUE(Succeeded(next.begun()));
}

db::Result saveABill(int id) {
    return db::inTransaction(db::cnWork, [id] {
        return db::exec(db::cnWork, "Insert into Bill values (?, '10')", {id});
    });
}

bool readOnly(const QString& file) {
    return !(QFile::permissions(file) & QFile::WriteOwner);
}

// A data file met read-only: SQLite makes its -wal and -shm files with its
// mode of that moment, so they stay read-only when the data file is set
// right. The refusal names every file that is read-only; once the data file
// can be written, the next save goes through, on the connection that met it
// and on one opened afterwards.
TEST_F(Transactions, AReadOnlyDataFileIsNamedAndSavesGoThroughOnceItIsWritable) {
    const testing_support::FileModesHold modes;
    if (!modes.holds()) GTEST_SKIP() << "file modes do not hold for this test";
    const QString path = db::filePath(db::cnWork);
    const auto writable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const struct {
        const char* what;
        bool openedAgain;
    } cases[] = {{"the connection that met it", false}, {"a connection opened afterwards", true}};
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::close(db::cnWork);
        ASSERT_TRUE(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(Succeeded(db::open(db::cnWork, path)));
        EXPECT_EQ(bills(), id);

        const db::Result refused = saveABill(id + 1);

        ASSERT_FALSE(refused);
        const QString names = QStringList{path, path + "-wal", path + "-shm"}.join(", ");
        EXPECT_EQ(refused.error().description.toStdString(),
                  ("The data file is read-only; nothing could be saved.\nRead-only: " + names)
                      .toStdString());
        EXPECT_TRUE(logLines().last().contains(names)) << logLines().last().toStdString();
        EXPECT_TRUE(readOnly(path + "-wal") && readOnly(path + "-shm"));

        ASSERT_TRUE(QFile::setPermissions(path, writable));  // the data file alone
        if (c.openedAgain) {
            db::close(db::cnWork);
            ASSERT_TRUE(Succeeded(db::open(db::cnWork, path)));
        }
        EXPECT_TRUE(Succeeded(saveABill(++id)));
        EXPECT_EQ(bills(), id);
        EXPECT_TRUE(Succeeded(saveABill(++id)));
        EXPECT_EQ(bills(), id);
    }
}

}  // namespace
