/*
 * Checks that the databases of a program folder can be copied out as a set, put back as a set, and
 * brought to a consistent state after an interruption. Some tests click through the screens with
 * scripted message boxes, others call the functions directly to see the outcome. The number of
 * accounts in a masters file serves as the mark that tells which copy stands where. Today is set
 * to 5 March 2011, which gives the safety folder its expected name. Several tests tamper with a
 * file or folder between the backup and the restore.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "core/clock.h"
#include "core/connections.h"
#include "core/query_helpers.h"
#include "login/exit_backup.h"
#include "platform/database_swap.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "utilities/backup_restore.h"
#include "utilities/ui/frmBackUp.h"
#include "utilities/ui/frmRestore.h"

namespace {

namespace db = platform::db;
using testing_support::CompanyFixture;

// Members are built in the order they are declared, so the program folder exists before the
// company files are made and goes away after the objects declared below it.
class BackupRestore : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        companies.addAccount(newId, "RAVI TEXTILES", 4);
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::SetTodayForTests(QDate(2011, 3, 5));
    }
    void TearDown() override {
        core::lists().closeAll();
        core::SetTodayForTests(QDate());
    }

    // Reads by file path and not through a working connection, so the live file, a backup and a
    // safety copy can be counted in the same way.
    static int accounts(const QString& mastersFile) {
        return CompanyFixture::scalar(mastersFile, "Select count(*) from ActMst").toInt();
    }
    QString masters() const { return CompanyFixture::companyFile("M", newId); }
    QString mastersName() const { return QFileInfo(masters()).fileName(); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    QTemporaryDir target;
    qint16 newId = 0, oldId = 0;
};

TEST_F(BackupRestore, BackupCopiesEveryDatabaseWholeAndReplacesOlderCopies) {
    // The older copy is plain text, so the account count further down can only match if the file
    // was really replaced.
    QFile older(QDir(target.path()).filePath(mastersName()));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("old copy");
    older.close();
    auto screen = std::make_unique<utilities::ui::frmBackUp>();
    screen->chooseFolder(target.path());
    ASSERT_EQ(screen->chosenFolder(), target.path());
    // The answer has to be queued before the click, because the box comes up while the click is
    // being handled.
    boxes.answer(platform::vbOK);
    screen->cmdBackUp->click();
    EXPECT_EQ(boxes.last().prompt, "Completed back up of data");
    EXPECT_EQ(boxes.last().title, "Informative message");
    const QStringList sources = utilities::DatabaseFilesIn(folder.path());
    // Two empty lists would also be equal, so the comparison below means something only when there
    // are files to copy.
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_EQ(utilities::DatabaseFilesIn(target.path()), sources);
    EXPECT_EQ(accounts(QDir(target.path()).filePath(mastersName())), accounts(masters()));
    EXPECT_TRUE(QDir(target.path()).entryList({"*.partial"}, QDir::Files).isEmpty());
}

// Source and target are the same folder here. The backup must report no failure, and the unchanged
// list of names shows that no extra file was left behind.
TEST_F(BackupRestore, BackupIntoTheProgramFolderCopiesNothing) {
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_TRUE(utilities::BackUpDatabases(folder.path(), folder.path()).isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

TEST_F(BackupRestore, AFailedCopyKeepsTheOlderCopiesAndSaysSo) {
    const QString old = QDir(target.path()).filePath(mastersName());
    QFile older(old);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("old copy");
    older.close();
    // A folder where one copy must be written: that copy cannot be made.
    ASSERT_TRUE(QDir(target.path()).mkpath(mastersName() + ".partial/x"));
    const QList<utilities::CopyFailure> failures =
        utilities::BackUpDatabases(folder.path(), target.path());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].file, mastersName());
    EXPECT_EQ(utilities::BackupOutcomeText(failures), "Back up of data is not complete.\r\n" +
                                                          mastersName() +
                                                          ": This file could not be copied.");
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old copy");
    // One failed copy holds back the whole set: the other databases, which could be copied, must
    // not appear either, or old and new files would lie side by side.
    EXPECT_EQ(QDir(target.path()).entryList({"*.mdb", "*.sdb", "*.MDB", "*.SDB"}, QDir::Files),
              QStringList{mastersName()});
}

TEST_F(BackupRestore, RestoreTakesTheSafetyCopyReplacesAndReopens) {
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), target.path()).isEmpty());
    const QString backupMasters = QDir(target.path()).filePath(mastersName());
    // The backup loses its accounts above id 30, so their absence from the program folder later on
    // shows that the backup's data came in.
    ASSERT_TRUE(CompanyFixture::exec(backupMasters, "Delete from ActMst where ActId > 30"));
    // Counted before the restore, since the live file is replaced by it; the safety copy has to
    // show this number.
    const int now = accounts(masters());
    auto screen = std::make_unique<utilities::ui::frmRestore>();
    screen->chooseFolder(target.path());
    boxes.answer(platform::vbOK);
    screen->cmdBackUp->click();
    EXPECT_EQ(boxes.last().prompt, "Completed restoring of data");
    EXPECT_EQ(boxes.last().title, "Informative message");
    const QString safety = folder.file("NewAutoBack-05-Mar-2011");
    EXPECT_EQ(utilities::DatabaseFilesIn(safety), utilities::DatabaseFilesIn(folder.path()));
    EXPECT_EQ(accounts(QDir(safety).filePath(mastersName())), now);
    // This goes through the shared masters connection, so it checks both the restored data and
    // that the connection was opened again on the new file.
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select count(*) from ActMst where ActId > 30").toInt(),
              0);
    EXPECT_TRUE(db::isOpen(db::cnYear));
    EXPECT_TRUE(core::lists().rsAct.isOpen());
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.restoring"}, QDir::Files).isEmpty());
}

// A copy that cannot take its name leaves the backup unfinished: the restore
// screen refuses the folder, names that file and changes nothing.
TEST_F(BackupRestore, ARestoreRefusesABackupThatStoppedBeforeItFinished) {
    const QStringList names = utilities::DatabaseFilesIn(folder.path());
    // With more than two files there is one before the blocked file and at least one after it.
    ASSERT_GT(names.size(), 2);
    // Renamings count from 0, so number 1 concerns names[1]. By then names[0] already has its new
    // copy in place. The directory put in the way is not empty, so the rename cannot replace it.
    utilities::SetBeforeBackupRenameHook([&](int renaming) {
        if (renaming == 1) QDir(target.path()).mkpath(names[1] + "/in-the-way");
    });
    const QList<utilities::CopyFailure> failures =
        utilities::BackUpDatabases(folder.path(), target.path());
    // The hook stays set until it is replaced, and would otherwise block the backups of later
    // tests too.
    utilities::SetBeforeBackupRenameHook({});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].file, names[1]);
    // An account made after the backup, which a restore would take away.
    companies.addAccount(newId, "SONA TRADERS", 4);
    // The count includes the account just added, so a restore that went ahead in spite of the
    // refusal would show up as a different number.
    const int before = accounts(masters());
    auto screen = std::make_unique<utilities::ui::frmRestore>();
    screen->chooseFolder(target.path());
    boxes.answer(platform::vbOK);
    screen->cmdBackUp->click();
    EXPECT_EQ(boxes.last().prompt,
              "Restoring of data is not complete.\r\n" + target.path() +
                  ": The backup in this folder stopped before it finished, so its files are not "
                  "one set. Nothing was restored.\r\n" +
                  names[1] +
                  ": Its new copy was never put in place; the folder holds an older copy.");
    EXPECT_EQ(accounts(masters()), before);
    // The refusal comes before the safety copy, so not even that folder may appear.
    EXPECT_FALSE(QDir(folder.file("NewAutoBack-05-Mar-2011")).exists());
}

TEST_F(BackupRestore, RestoreTakesOnlyTheDatabasesOfTheFolder) {
    // Only the masters file, and a file that is no database.
    ASSERT_TRUE(
        platform::files::copyDatabase(masters(), QDir(target.path()).filePath(mastersName())));
    ASSERT_TRUE(CompanyFixture::exec(QDir(target.path()).filePath(mastersName()),
                                     "Delete from ActMst where ActId > 30"));
    QFile junk(QDir(target.path()).filePath("VXSYSDB.MDB"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    // Taken while the connection is open. The restore below closes the connections and its
    // reopening step does nothing, so the checks after it read the files by path.
    const int systemAccounts = core::GetScalar(db::cnSys, "Select count(*) from NewMst").toInt();
    const utilities::RestoreOutcome out = utilities::RestoreDatabases(
        folder.path(), target.path(), QDate(2011, 3, 5), [] { core::CloseAll(); }, [] {});
    EXPECT_TRUE(out.failures.isEmpty());
    // The junk file is passed over without being reported as a failure, and the system file it
    // shares a name with keeps its rows.
    EXPECT_EQ(out.restored, QStringList{mastersName()});
    EXPECT_EQ(accounts(masters()), accounts(QDir(target.path()).filePath(mastersName())));
    EXPECT_EQ(
        CompanyFixture::scalar(CompanyFixture::systemFile(), "Select count(*) from NewMst").toInt(),
        systemAccounts);
}

// The target is left empty. The refusal must come with no files restored and no safety folder
// made, and the message has to name the folder that was chosen.
TEST_F(BackupRestore, AFolderWithoutDatabasesRestoresNothingAndSaysSo) {
    const int before = accounts(masters());
    const utilities::RestoreOutcome out =
        utilities::RestoreDatabases(folder.path(), target.path(), QDate(2011, 3, 5), {}, {});
    EXPECT_EQ(utilities::RestoreOutcomeText(out),
              "Restoring of data is not complete.\r\n" + target.path() +
                  ": This folder holds no whole backup of the database files. Nothing was "
                  "restored.");
    EXPECT_TRUE(out.restored.isEmpty());
    EXPECT_TRUE(out.safetyFolder.isEmpty());
    EXPECT_FALSE(QDir(folder.file("NewAutoBack-05-Mar-2011")).exists());
    EXPECT_EQ(accounts(masters()), before);
}

// Each restore keeps a safety copy of its own: after two restores on one
// day the data as it stood before the first is still there.
TEST_F(BackupRestore, EachRestoreOfTheDayKeepsItsOwnSafetyCopy) {
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), target.path()).isEmpty());
    const QString backupMasters = QDir(target.path()).filePath(mastersName());
    ASSERT_TRUE(CompanyFixture::exec(backupMasters, "Delete from ActMst where ActId > 30"));
    const int before = accounts(masters());
    auto screen = std::make_unique<utilities::ui::frmRestore>();
    screen->chooseFolder(target.path());
    // The first round saves the original data and the second saves what the first brought in, so
    // the two safety copies differ in content. Each round needs its own queued answer.
    for (int restore = 0; restore < 2; ++restore) {
        boxes.answer(platform::vbOK);
        screen->cmdBackUp->click();
        EXPECT_EQ(boxes.last().prompt, "Completed restoring of data");
    }
    // The entries come sorted by name, which puts the plain name ahead of the one ending in -2.
    EXPECT_EQ(QDir(folder.path()).entryList({"NewAutoBack-*"}, QDir::Dirs),
              QStringList({"NewAutoBack-05-Mar-2011", "NewAutoBack-05-Mar-2011-2"}));
    EXPECT_EQ(accounts(folder.file("NewAutoBack-05-Mar-2011/" + mastersName())), before);
    EXPECT_EQ(accounts(folder.file("NewAutoBack-05-Mar-2011-2/" + mastersName())),
              accounts(backupMasters));
    EXPECT_EQ(accounts(masters()), accounts(backupMasters));
}

TEST_F(BackupRestore, AFailedSafetyCopyRestoresNothing) {
    // The backup is made before the torn file exists, so it is whole, and the failure must come
    // from the safety copy.
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), target.path()).isEmpty());
    ASSERT_TRUE(CompanyFixture::exec(QDir(target.path()).filePath(mastersName()),
                                     "Delete from ActMst where ActId > 30"));
    // A database of the program folder that cannot be read cannot be kept.
    QFile torn(folder.file("Torn.mdb"));
    ASSERT_TRUE(torn.open(QIODevice::WriteOnly));
    torn.write(QByteArray("not a database").repeated(100));
    torn.close();
    const int before = accounts(masters());
    const utilities::RestoreOutcome out =
        utilities::RestoreDatabases(folder.path(), target.path(), QDate(2011, 3, 5), {}, {});
    ASSERT_FALSE(out.failures.isEmpty());
    EXPECT_TRUE(
        utilities::RestoreOutcomeText(out).startsWith("Restoring of data is not complete."));
    // The backup has lost its accounts above id 30, so an unchanged count here shows that the live
    // masters file was not replaced.
    EXPECT_EQ(accounts(masters()), before);
}

TEST_F(BackupRestore, TheExitBackupRestoresWhole) {
    // The backup made on leaving the program comes from other code than the backup screen, yet the
    // restore has to accept its folder as a whole set and take every database from it.
    const login::AutoBackup backup = login::TakeAutoBackup(folder.path(), QDate(2011, 3, 4));
    ASSERT_FALSE(backup.folder.isEmpty());
    const utilities::RestoreOutcome out = utilities::RestoreDatabases(
        folder.path(), backup.folder, QDate(2011, 3, 5), [] { core::CloseAll(); }, [] {});
    EXPECT_TRUE(out.failures.isEmpty());
    EXPECT_EQ(out.restored, utilities::DatabaseFilesIn(folder.path()));
}

TEST_F(BackupRestore, RestoreRefusedWhileAnotherProgramHoldsTheFolder) {
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), target.path()).isEmpty());
    ASSERT_TRUE(platform::files::HoldProgramLock());
    // A second lock file in the program folder stands for another running copy of the program. A
    // wait of 0 makes the attempt succeed or fail at once.
    QLockFile other(folder.file("other.running.lock"));
    ASSERT_TRUE(other.tryLock(0));
    auto screen = std::make_unique<utilities::ui::frmRestore>();
    screen->chooseFolder(target.path());
    boxes.answer(platform::vbOK);
    screen->cmdBackUp->click();
    // Released before the checks so that the lock does not outlast this test.
    platform::files::ReleaseProgramLock();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Someone else on network is working on same data."));
    EXPECT_FALSE(QDir(folder.file("NewAutoBack-05-Mar-2011")).exists());
}

// New files wait under a .restoring name until the marker restore.pending lists the whole set.
// With the marker present the swap must be carried through; without it the waiting files are
// dropped.
TEST_F(BackupRestore, AnInterruptedSwapIsFinishedOrUndoneAtTheNextStart) {
    core::CloseAll();
    QTemporaryDir dir;
    // The file is closed when the lambda returns, so the content is on disk before the next step
    // looks at it.
    auto write = [&dir](const QString& name, const QByteArray& content) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    // A missing file reads as empty, which then fails the comparison with the expected text.
    auto read = [&dir](const QString& name) {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Killed after the marker: one file swapped already, the other not.
    write("A.mdb", "new A");
    write("B.sdb", "old B");
    write("B.sdb-wal", "old log");
    write("B.sdb.restoring", "new B");
    write("restore.pending", "A.mdb\nB.sdb");
    // A.mdb is in the marker but has no .restoring file left, so it counts as done and is not
    // reported; B.sdb is the one swapped now.
    EXPECT_EQ(platform::files::FinishInterruptedSwap(dir.path()), QStringList{"B.sdb"});
    EXPECT_EQ(read("A.mdb"), "new A");
    EXPECT_EQ(read("B.sdb"), "new B");
    // The log belongs to the old B.sdb. If it stayed, SQLite could take it for the log of the new
    // file.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("B.sdb-wal")));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("restore.pending")));
    // Killed before the marker: the old files stay, the new ones go.
    write("A.mdb.restoring", "newer A");
    // The marker went away with the first call, so this waiting file has nothing to vouch for it
    // and A.mdb keeps its content.
    EXPECT_TRUE(platform::files::FinishInterruptedSwap(dir.path()).isEmpty());
    EXPECT_EQ(read("A.mdb"), "new A");
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("A.mdb.restoring")));
}

}  // namespace
