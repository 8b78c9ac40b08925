/*
 * Checks the backup made at program exit: each test fills a program folder with small SQLite
 * databases, calls login::TakeAutoBackup for a fixed day and reads the resulting folders from
 * disk. A database is recognised by the one row of its Origin table, which makeDatabase plants and
 * originOf reads back, so a copy tells which state of its source it was taken from. The tests go
 * from a database still open with its newest data in the log, through files that are no databases,
 * to the leftovers of a backup cut off midway.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "login/exit_backup.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

// The day and the folder name belong together: the name carries the day with two digits, the short
// English month and the year. Change one and the other must follow.
const QDate kDay(2011, 3, 5);
const QString kDayFolder = "AutoBack-05-Mar-2011";

// Whatever stood at the path is replaced. Without the removal a second call for the same path, as
// for A.mdb below, would fail on the Origin table that is already there.
void makeDatabase(const QString& path, const QString& origin) {
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    // An empty file counts as an empty SQLite database. The temporary QFile closes it again at the
    // end of the statement, before the first exec.
    QFile(path).open(QIODevice::WriteOnly);
    CompanyFixture::exec(path, "Create table Origin (Name TEXT)");
    CompanyFixture::exec(path, "Insert into Origin values (?)", {origin});
}

// An existing file is truncated. The ASSERT leaves this helper alone, so after a failed open the
// calling test is marked as failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString originOf(const QString& path) {
    return CompanyFixture::scalar(path, "Select Name from Origin").toString();
}

class ExitBackup : public ::testing::Test {
  protected:
    QString at(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The pattern also matches names ending in .unfinished and .replaced, so a working folder left
    // behind makes the comparisons below fail.
    QStringList backupFolders() const {
        return QDir(folder.path()).entryList({"AutoBack-*"}, QDir::Dirs, QDir::Name);
    }
    // Every file of a folder, hidden ones too (a journal must not hide there).
    static QStringList filesOf(const QString& path) {
        return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    ProgramFolder folder{false};
};

}  // namespace

TEST_F(ExitBackup, CopiesEveryDatabaseWithTheWriteAheadLogAndNoJournal) {
    makeDatabase(at("A.mdb"), "a");
    makeDatabase(at("B.SDB"), "b");
    writeFile(at("notes.txt"), "kept out");
    // A row written through a connection still open, so far only in the log.
    db::PrivateConnection open(at("B.SDB"));
    // The connection stays open to the end of the test, because SQLite moves the log into the
    // database and removes it when the last connection closes. The two checks after it make sure
    // the log is really there.
    ASSERT_TRUE(Succeeded(db::exec(open.name(), "Update Origin set Name = 'b in log'")));
    ASSERT_TRUE(QFile::exists(at("B.SDB-wal")));
    ASSERT_TRUE(QFile::exists(at("B.SDB-shm")));

    EXPECT_EQ(login::TakeAutoBackup(folder.path(), kDay).folder, at(kDayFolder));
    EXPECT_EQ(backupFolders(), QStringList{kDayFolder});
    EXPECT_EQ(filesOf(at(kDayFolder)), QStringList({"A.mdb", "B.SDB"}));
    // A plain copy of the main file would still say "b"; the new value shows that the content of
    // the log went into the copy.
    EXPECT_EQ(originOf(at(kDayFolder + "/B.SDB")), "b in log");
}

// A file that cannot be read stops nothing: the others are copied, the
// file keeps its earlier copy of the day, and it is named.
TEST_F(ExitBackup, AnUnreadableFileKeepsItsEarlierCopyAndTheOthersAreCopied) {
    makeDatabase(at("A.mdb"), "first");
    makeDatabase(at("B.mdb"), "b first");
    ASSERT_EQ(login::TakeAutoBackup(folder.path(), kDay).folder, at(kDayFolder));

    makeDatabase(at("A.mdb"), "second");
    // Text where SQLite expects its file header makes this no database. B.mdb has a copy from the
    // first backup, X.sdb has none, and the checks below tell the two apart.
    writeFile(at("B.mdb"), QByteArray("no database at all, just text").repeated(200));
    writeFile(at("X.sdb"), QByteArray("nor this one").repeated(200));
    const login::AutoBackup backup = login::TakeAutoBackup(folder.path(), kDay);
    EXPECT_EQ(backup.folder, at(kDayFolder));
    EXPECT_EQ(backup.notCopied, QStringList({"B.mdb", "X.sdb"}));
    EXPECT_EQ(backupFolders(), QStringList{kDayFolder});
    // X.sdb is absent: a failed copy leaves no partial file behind.
    EXPECT_EQ(filesOf(at(kDayFolder)), QStringList({"A.mdb", "B.mdb"}));
    EXPECT_EQ(originOf(at(kDayFolder + "/A.mdb")), "second");
    EXPECT_EQ(originOf(at(kDayFolder + "/B.mdb")), "b first");
    EXPECT_EQ(login::NotCopiedMessage(backup.notCopied),
              "The backup could not copy these files:\r\n\r\nB.mdb\r\nX.sdb\r\n\r\nThe "
              "earlier backup of each is kept.");
    EXPECT_EQ(login::NotCopiedMessage({}), "");

    // A day without an earlier backup has only what could be copied.
    const login::AutoBackup nextDay = login::TakeAutoBackup(folder.path(), kDay.addDays(1));
    EXPECT_EQ(nextDay.notCopied, QStringList({"B.mdb", "X.sdb"}));
    EXPECT_EQ(filesOf(nextDay.folder), QStringList{"A.mdb"});
}

// What an exit killed at each step of its backup leaves, and what the next
// backup (of 05-Mar-2011) makes of it. A folder holds A.mdb of the origin
// given, or "half" for a copy cut off with its journal beside it.
TEST_F(ExitBackup, TheNextBackupPutsRightWhatAKilledOneLeft) {
    struct Case {
        const char* killed;
        QMap<QString, QString> left;
        QMap<QString, QString> after;
    };
    // In the third case the .unfinished folder is dropped although its database is readable, and
    // the .replaced one gets its plain name back. In the fourth the new backup already has its
    // plain name, so it stands and the .replaced one goes.
    const QList<Case> cases = {
        {"while copying, another day",
         {{"AutoBack-04-Mar-2011.unfinished", "half"}},
         {{"AutoBack-05-Mar-2011", "now"}}},
        {"while copying, over a backup of the same day",
         {{"AutoBack-05-Mar-2011", "old"}, {"AutoBack-05-Mar-2011.unfinished", "half"}},
         {{"AutoBack-05-Mar-2011", "now"}}},
        {"after setting the earlier backup aside",
         {{"AutoBack-04-Mar-2011.replaced", "old"}, {"AutoBack-04-Mar-2011.unfinished", "new"}},
         {{"AutoBack-04-Mar-2011", "old"}, {"AutoBack-05-Mar-2011", "now"}}},
        {"before dropping the earlier backup",
         {{"AutoBack-04-Mar-2011", "new"}, {"AutoBack-04-Mar-2011.replaced", "old"}},
         {{"AutoBack-04-Mar-2011", "new"}, {"AutoBack-05-Mar-2011", "now"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killed);
        // Each case gets a folder of its own, so that the backups of one case are not leftovers
        // for the next.
        ProgramFolder program(false);
        const QDir dir(program.path());
        makeDatabase(dir.filePath("A.mdb"), "now");
        for (auto it = c.left.begin(); it != c.left.end(); ++it) {
            const QString file = dir.filePath(it.key() + "/A.mdb");
            // The word "half" stands in no expected result: such a folder must never survive as a
            // backup.
            if (it.value() == "half") {
                writeFile(file, QByteArray(1024, '\0'));
                writeFile(file + "-journal", QByteArray(512, '\1'));
            } else {
                makeDatabase(file, it.value());
            }
        }

        EXPECT_EQ(login::TakeAutoBackup(program.path(), kDay).folder, dir.filePath(kDayFolder));
        const QStringList folders = dir.entryList({"AutoBack-*"}, QDir::Dirs, QDir::Name);
        // QMap hands out its keys sorted, which matches the listing by name.
        EXPECT_EQ(folders, c.after.keys());
        // All folders are listed before a database in them is opened, since opening one may put
        // side files next to it.
        for (const QString& name : folders)
            EXPECT_EQ(filesOf(dir.filePath(name)), QStringList{"A.mdb"}) << name.toStdString();
        for (const QString& name : folders)
            EXPECT_EQ(originOf(dir.filePath(name + "/A.mdb")), c.after.value(name))
                << name.toStdString();
    }
}
