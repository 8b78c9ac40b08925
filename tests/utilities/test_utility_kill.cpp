#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>

#include "app/wiring.h"
#include "core/connections.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/exit_backup.h"
#include "platform/database_swap.h"
#include "platform/files.h"
#include "recalc_fixture.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/killed_runs.h"
#include "support/program_folder.h"
#include "utilities/backup_restore.h"
#include "utilities/ui/frmRestore.h"

using namespace std::chrono_literals;
using testing_support::CompanyFixture;

namespace {

using recalc_test::Doc;
using recalc_test::RecalcFixture;

class UtilityKill : public RecalcFixture {
  protected:
    // Cash bills of two lines, paid in cash.
    void addDocuments(int count) {
        for (int no = 1; no <= count; ++no) {
            Doc d;
            d.docNo = no;
            d.lines = {{100.0 + no % 7, 1}, {50, 2}};
            const double net = 100.0 + no % 7 + 100;
            d.header = {{"PayCash", net}};
            d.docAmt = net;
            d.postings = {{"12", 1, 2, "1", net}};
            addDoc(d);
        }
    }

    // Documents found half recalculated: a line whose stock line has another
    // rate, payments or a posting that do not match the lines.
    int halfDocuments() { return halfDocumentsIn(CompanyFixture::yearFile(newId, oldId)); }
    static int halfDocumentsIn(const QString& yearFile) {
        const char* checks[] = {
            "Select count(*) from SPDet d join MdlsDefM m on m.MdlFrTrnId = d.SPId and m.EngnId = "
            "2 join SF2 s on s.SF1Id = m.EngnFrTrnId and s.SrNo = d.SrNo where s.Rate <> d.Rate",
            "Select count(*) from SP where abs(PayCash - (Select sum(Rate * Qty) from SPDet where "
            "SPDet.SPId = SP.SPId)) > 0.001",
            "Select count(*) from SP join File1 f on f.File1Id = SP.File1Id where abs(f.DocAmt - "
            "SP.PayCash) > 0.001 or abs(f.DocAmt - (Select sum(Amt) from File2 where "
            "File2.File1Id = f.File1Id)) > 0.001",
        };
        int half = 0;
        for (const char* sql : checks)
            half += CompanyFixture::scalar(yearFile, QLatin1String(sql)).toInt();
        return half;
    }

    // A party in a group of its own, with an address and 300 bills.
    void addPartyWithBills(int run) {
        // Runs past the sixth, taken only until a kill falls inside, use
        // groups far from any the company holds.
        const qint32 group = run < 7 ? 40 + run : 900 + run;
        ASSERT_TRUE(CompanyFixture::exec(
            masters(),
            "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType) values (?, ?, 'DEBT')",
            {group, QStringLiteral("PARTIES %1").arg(run)}));
        const qint32 party =
            companies.addAccount(newId, QStringLiteral("PARTY %1").arg(run), group);
        ASSERT_TRUE(CompanyFixture::exec(
            masters(), "Insert into ActDet (ActId, MCity) values (?, 'PUNE')", {party}));
        for (int no = 1; no <= 300; ++no) {
            Doc d;
            d.docNo = no;
            d.actId = party;
            d.lines = {{100, 1}};
            d.docAmt = 100;
            d.postings = {{"14", party, group, "1", 100}};
            addDoc(d);
        }
    }

    QString masters() const { return CompanyFixture::companyFile("M", newId); }

    // The rows the deletion removes from each file, table by table.
    static QList<int> yearCounts() {
        QList<int> counts;
        for (const char* table : {"File1", "File2", "SF1", "SF2", "SP", "SPDet", "MdlsDefM"})
            counts << year(QStringLiteral("Select count(*) from ") + QLatin1String(table)).toInt();
        return counts;
    }

    QList<int> masterCounts() const {
        QList<int> counts;
        for (const char* sql :
             {"Select count(*) from ActMst where ActId > 30",
              "Select count(*) from ActGrpMst where ActGrpId > 30", "Select count(*) from ActDet"})
            counts << CompanyFixture::scalar(masters(), QLatin1String(sql)).toInt();
        return counts;
    }

    static bool none(const QList<int>& counts) {
        return std::all_of(counts.begin(), counts.end(), [](int n) { return n == 0; });
    }

    std::unique_ptr<QProcess> startDeletion() const {
        return testing_support::StartSavingProgram(
            QStringLiteral(UTILITY_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), "1", "A"});
    }

    // The time from the program's start of the deletion to its report of
    // the deletion done, the program left to end.
    static std::chrono::microseconds timeWholeRun(QProcess& program) {
        EXPECT_TRUE(program.waitForReadyRead(20000));
        QElapsedTimer timer;
        timer.start();
        QByteArray out = program.readAllStandardOutput();
        while (!out.contains("saved 1") && program.waitForReadyRead(20000))
            out += program.readAllStandardOutput();
        const std::chrono::microseconds took(timer.nsecsElapsed() / 1000);
        EXPECT_TRUE(out.contains("saved 1")) << out.toStdString();
        EXPECT_TRUE(program.waitForFinished(20000));
        return took;
    }
};

// Killed during a recalculation of 400 cash bills (two batches), every bill
// is found as before or recalculated whole.
TEST_F(UtilityKill, AKilledRecalculationLeavesEveryDocumentWholeOrAsBefore) {
    addDocuments(400);
    ASSERT_EQ(halfDocuments(), 0);
    const QString changedBefore =
        "Select count(*) from SPDet where Rate <> 50 and Rate <> 100 "
        "and Rate <> 101 and Rate <> 102 and Rate <> 103 and Rate <> "
        "104 and Rate <> 105 and Rate <> 106";
    // A busy machine can move every kill out of the work: more runs are
    // taken, each checked alike, until one falls inside.
    bool changedSome = false;
    for (int run = 0; run < 5 || (!changedSome && run < 15); ++run) {
        const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
            QStringLiteral(UTILITY_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), "1000", "R"});
        ASSERT_TRUE(testing_support::KillAtRandomPoint(*program, 0us, 300000us));
        EXPECT_EQ(halfDocuments(), 0) << "run " << run;
        changedSome = changedSome || year(changedBefore).toInt() > 0;
    }
    EXPECT_TRUE(changedSome);
}

// Killed at random points of the deletion of accounts with all
// transactions, the year holds all its transactions or none, and the masters
// lose their accounts, groups and addresses only once the year has none.
// The first run goes to its end and times the deletion; the later runs are
// killed within that time, so that the kills fall inside the deletion.
TEST_F(UtilityKill, AKilledDeletionLeavesEachFileBeforeOrAfterAndNoPostingOfADeletedAccount) {
    addPartyWithBills(0);
    const std::chrono::microseconds deletion = timeWholeRun(*startDeletion());
    ASSERT_TRUE(none(yearCounts()));
    ASSERT_TRUE(none(masterCounts()));
    bool killedInside = false;
    for (int run = 1; run < 7 || (!killedInside && run < 19); ++run) {
        addPartyWithBills(run);
        const QList<int> yearBefore = yearCounts();
        const QList<int> mastersBefore = masterCounts();
        const std::unique_ptr<QProcess> program = startDeletion();
        ASSERT_TRUE(testing_support::KillAtRandomPoint(*program, 0us, deletion));
        killedInside =
            killedInside ||
            !testing_support::SavedReports(*program, 1).contains(testing_support::SaveReport{1});
        const QList<int> yearAfter = yearCounts();
        const QList<int> mastersAfter = masterCounts();
        EXPECT_TRUE(yearAfter == yearBefore || none(yearAfter)) << "run " << run;
        EXPECT_TRUE(mastersAfter == mastersBefore || none(mastersAfter)) << "run " << run;
        if (none(mastersAfter)) EXPECT_TRUE(none(yearAfter)) << "run " << run;
    }
    EXPECT_TRUE(killedInside);
}

// Backups taken while another program recalculates hold every document as
// it stood at one moment: whole, never half recalculated.
TEST_F(UtilityKill, BackupsTakenWhileAnotherProgramWritesAreConsistent) {
    addDocuments(400);
    const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
        QStringLiteral(UTILITY_LOOP),
        {folder.path(), QString::number(newId), QString::number(oldId), "1000", "R"});
    ASSERT_TRUE(program->waitForReadyRead(20000));
    const QString yearName = QFileInfo(CompanyFixture::yearFile(newId, oldId)).fileName();
    for (int copy = 0; copy < 4; ++copy) {
        QTemporaryDir target;
        ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), target.path()).isEmpty());
        const QString copied = QDir(target.path()).filePath(yearName);
        EXPECT_EQ(CompanyFixture::scalar(copied, "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(CompanyFixture::scalar(copied, "Select count(*) from SP").toInt(), 400);
        EXPECT_EQ(halfDocumentsIn(copied), 0) << "copy " << copy;
    }
    program->kill();
    program->waitForFinished();
}

class RestoreKill : public ::testing::Test {
  protected:
    static void mark(const QString& folder, const QString& value, bool create) {
        for (const QString& name : utilities::DatabaseFilesIn(folder)) {
            const QString path = QDir(folder).filePath(name);
            if (create) ASSERT_TRUE(CompanyFixture::exec(path, "Create table KillMark (v TEXT)"));
            ASSERT_TRUE(CompanyFixture::exec(path, "Delete from KillMark"));
            ASSERT_TRUE(CompanyFixture::exec(path, "Insert into KillMark values (?)", {value}));
        }
    }
    // The marks the program folder's databases carry, each once.
    QStringList marks() const {
        QStringList found;
        for (const QString& name : utilities::DatabaseFilesIn(folder.path())) {
            const QString mark =
                CompanyFixture::scalar(QDir(folder.path()).filePath(name), "Select v from KillMark")
                    .toString();
            if (!found.contains(mark)) found << mark;
        }
        return found;
    }

    // Runs the utility program once with the arguments after its prefix and
    // expects it to kill itself at the point they name.
    void runKilled(qint16 newId, qint16 oldId, const QStringList& utility) const {
        const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
            QStringLiteral(UTILITY_LOOP),
            QStringList{folder.path(), QString::number(newId), QString::number(oldId), "1"} +
                utility);
        ASSERT_TRUE(program->waitForFinished(30000));
        ASSERT_EQ(program->exitStatus(), QProcess::CrashExit) << utility.join(' ').toStdString();
    }

    // The box the restore screen shows for a restore from the folder.
    static QString restoreScreenSays(const QString& from) {
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        auto screen = std::make_unique<utilities::ui::frmRestore>();
        screen->chooseFolder(from);
        screen->cmdBackUp->click();
        return boxes.last().prompt;
    }

    QStringList safetyFolders() const {
        return QDir(folder.path()).entryList({"NewAutoBack-*"}, QDir::Dirs);
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    QTemporaryDir a, b;
};

// Killed at random points of restores from two folders in turn, the next
// start leaves every database of the program folder from one and the same set.
TEST_F(RestoreKill, AKilledRestoreIsFinishedOrUndoneWhole) {
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    mark(folder.path(), "O", true);
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), a.path()).isEmpty());
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), b.path()).isEmpty());
    mark(a.path(), "A", false);
    mark(b.path(), "B", false);
    bool restoredSome = false;
    for (int run = 0; run < 4 || (!restoredSome && run < 12); ++run) {
        const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
            QStringLiteral(UTILITY_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), "1000", "S", a.path(),
             b.path()});
        // A restore of these files takes about a second.
        ASSERT_TRUE(testing_support::KillAtRandomPoint(*program, 200000us, 1800000us));
        platform::files::FinishInterruptedSwap(folder.path());
        const QStringList found = marks();
        EXPECT_EQ(found.size(), 1) << found.join(",").toStdString();
        restoredSome = restoredSome || found.value(0) != "O";
    }
    EXPECT_TRUE(restoredSome);
}

// A backup killed before any of its copies takes its name leaves a folder
// that a restore refuses, naming the files still holding their older copy,
// with the program folder untouched; the next whole backup restores.
TEST_F(RestoreKill, ABackupKilledBetweenItsRenamesIsNeverRestored) {
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    mark(folder.path(), "O", true);
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), a.path()).isEmpty());
    mark(folder.path(), "N", false);
    const QStringList files = utilities::DatabaseFilesIn(folder.path());
    const QDate day(2025, 1, 10);
    for (int point = 0; point < files.size(); ++point) {
        const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
            QStringLiteral(UTILITY_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), "1", "B", a.path(),
             QString::number(point)});
        ASSERT_TRUE(program->waitForFinished(30000));
        EXPECT_EQ(program->exitStatus(), QProcess::CrashExit) << "point " << point;
        const utilities::RestoreOutcome out =
            utilities::RestoreDatabases(folder.path(), a.path(), day, {}, {});
        EXPECT_TRUE(out.restored.isEmpty());
        QStringList named;
        for (const utilities::CopyFailure& f : out.failures.mid(1)) named << f.file;
        EXPECT_EQ(named, files.mid(point)) << "point " << point;
        EXPECT_EQ(marks(), QStringList{"N"}) << "point " << point;
        EXPECT_FALSE(QDir(utilities::RestoreSafetyFolder(folder.path(), day)).exists());
    }
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), a.path()).isEmpty());
    const utilities::RestoreOutcome whole =
        utilities::RestoreDatabases(folder.path(), a.path(), day, {}, {});
    EXPECT_TRUE(whole.failures.isEmpty());
    EXPECT_EQ(whole.restored, files);
}

// An exit killed while it removes the day's earlier backup, set aside under
// another name, leaves that folder half removed: the restore screen refuses
// it, naming the files gone, and changes nothing; the next start of the
// program throws it away and keeps the day's new backup.
TEST_F(RestoreKill, AnExitBackupKilledWhileRemovingTheEarlierOneLeavesNothingToRestore) {
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    mark(folder.path(), "O", true);
    const login::AutoBackup earlier = login::TakeAutoBackup(folder.path(), QDate(2025, 1, 10));
    ASSERT_FALSE(earlier.folder.isEmpty());
    mark(folder.path(), "N", false);
    const QStringList files = utilities::DatabaseFilesIn(folder.path());
    const int removed = files.size() / 2;
    runKilled(newId, oldId, {"E", "2025-01-10", QString::number(removed)});
    const QString setAside = earlier.folder + ".replaced";
    ASSERT_EQ(utilities::DatabaseFilesIn(setAside), files.mid(removed));

    const QString said = restoreScreenSays(setAside);
    EXPECT_TRUE(said.startsWith("Restoring of data is not complete.\r\n" + setAside +
                                ": The backup in this folder stopped before it finished"))
        << said.toStdString();
    for (const QString& file : files)
        EXPECT_EQ(said.contains("\r\n" + file + ": This file is missing from the backup."),
                  files.indexOf(file) < removed)
            << file.toStdString();
    EXPECT_EQ(marks(), QStringList{"N"});
    EXPECT_TRUE(safetyFolders().isEmpty());

    app::WireProgram();
    ASSERT_TRUE(login::Main());
    const std::unique_ptr<login::MDIOrvane24> window(login::MDIOrvane24::instance());
    EXPECT_FALSE(QFileInfo::exists(setAside));
    EXPECT_EQ(utilities::DatabaseFilesIn(earlier.folder), files);
    EXPECT_EQ(
        CompanyFixture::scalar(QDir(earlier.folder).filePath(files[0]), "Select v from KillMark"),
        "N");
}

// Restores killed while they take their safety copy (before a copy is made,
// before one takes its name) leave the program folder as it was and half
// safety folders beside it; the next start removes them, so that the folder
// list offers them no more, and keeps a whole safety copy of an earlier
// restore.
TEST_F(RestoreKill, HalfSafetyCopiesOfKilledRestoresGoAtTheNextStart) {
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    mark(folder.path(), "O", true);
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), a.path()).isEmpty());
    mark(a.path(), "A", false);
    const QString whole = utilities::RestoreSafetyFolder(folder.path(), QDate(2025, 1, 9));
    ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), whole).isEmpty());
    const QStringList files = utilities::DatabaseFilesIn(folder.path());
    const QStringList kills[] = {{"C", "0"}, {"C", "2"}, {"B", "0"}, {"B", "2"}};
    for (const QStringList& kill : kills)
        runKilled(newId, oldId, QStringList{"T", a.path()} + kill);
    EXPECT_EQ(marks(), QStringList{"O"});
    ASSERT_EQ(safetyFolders().size(), 5) << safetyFolders().join(", ").toStdString();

    app::WireProgram();
    ASSERT_TRUE(login::Main());
    const std::unique_ptr<login::MDIOrvane24> window(login::MDIOrvane24::instance());
    EXPECT_EQ(safetyFolders().join(", ").toStdString(), QFileInfo(whole).fileName().toStdString());
    EXPECT_EQ(utilities::DatabaseFilesIn(whole), files);
    EXPECT_EQ(marks(), QStringList{"O"});
}

// A first backup into an empty folder killed while it copies leaves only
// copies under their temporary names: a restore from there finds no whole
// set, takes no safety copy, changes nothing and says so.
TEST_F(RestoreKill, ARestoreFromABackupKilledWhileCopyingIntoAnEmptyFolderChangesNothing) {
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    mark(folder.path(), "O", true);
    runKilled(newId, oldId, {"C", b.path(), "2"});
    ASSERT_EQ(QDir(b.path()).entryList({"*.partial"}, QDir::Files).size(), 2);
    ASSERT_TRUE(utilities::DatabaseFilesIn(b.path()).isEmpty());

    EXPECT_EQ(restoreScreenSays(b.path()),
              "Restoring of data is not complete.\r\n" + b.path() +
                  ": This folder holds no whole backup of the database files. Nothing was "
                  "restored.");
    EXPECT_TRUE(safetyFolders().isEmpty());
    EXPECT_EQ(marks(), QStringList{"O"});
}

// After two backups into one folder killed in a row, the refusal names
// exactly the files that do not hold their copy of the folder's new set:
// the second backup's once it began putting its copies in place, else the
// first's, whatever the second left beside them.
TEST_F(RestoreKill, AfterTwoKilledBackupsTheRefusalNamesExactlyTheFilesNotOfTheNewSet) {
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    mark(folder.path(), "O", true);
    const QStringList files = utilities::DatabaseFilesIn(folder.path());
    struct Case {
        int firstKilledAtRename;
        const char* second;  // "C": killed before a copy, "B": before a rename
        int secondKilledAt;
        int firstNamed;  // the files named are those from this one on
    };
    const QList<Case> cases = {
        {2, "C", 1, 2},  // the first's set stands; the second copied one file
        {1, "C", 3, 1},
        {1, "B", 3, 3},  // the second's set stands
        {3, "B", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstKilledAtRename << c.second << c.secondKilledAt);
        QTemporaryDir into;
        mark(folder.path(), "O", false);
        ASSERT_TRUE(utilities::BackUpDatabases(folder.path(), into.path()).isEmpty());
        mark(folder.path(), "N1", false);
        runKilled(newId, oldId, {"B", into.path(), QString::number(c.firstKilledAtRename)});
        mark(folder.path(), "N2", false);
        runKilled(newId, oldId, {c.second, into.path(), QString::number(c.secondKilledAt)});

        const utilities::RestoreOutcome out =
            utilities::RestoreDatabases(folder.path(), into.path(), QDate(2025, 1, 10), {}, {});
        EXPECT_TRUE(out.restored.isEmpty());
        QStringList named;
        for (const utilities::CopyFailure& f : out.failures.mid(1)) named << f.file;
        EXPECT_EQ(named, files.mid(c.firstNamed));
        EXPECT_EQ(marks(), QStringList{"N2"});
    }
    EXPECT_TRUE(safetyFolders().isEmpty());
}

}  // namespace
