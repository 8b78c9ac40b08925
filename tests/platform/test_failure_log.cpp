#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "platform/db.h"
#include "platform/failure_log.h"
#include "platform/files.h"
#include "support/program_folder.h"

namespace {

namespace flog = platform::failure_log;

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A log of exactly `size` bytes whose first line names it.
void writeLog(const QString& path, const QByteArray& marker, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(marker + '\n');
    ASSERT_TRUE(file.resize(size));
}

class FailureLog : public ::testing::Test {
  protected:
    void TearDown() override {
        flog::setUserProvider({});
        flog::setScreenProvider({});
    }
    testing_support::ProgramFolder folder_{false};
};

TEST_F(FailureLog, LinesHoldTimeUserScreenAndFieldsOnOneLineEach) {
    flog::setUserProvider([] { return QStringLiteral("su"); });
    flog::setScreenProvider([] { return QStringLiteral("FrmSalCounterTP"); });

    flog::logStatement("cnYear", "INSERT INTO SP (DocId, NewId)\r\n  VALUES (?, ?)", 19,
                       "UNIQUE constraint failed: SP.DocId");
    flog::logBox("Orvane24", "Bill not saved.\nC:\\Bills\tretry?");

    const QStringList lines = linesOf(folder_.file("orvane24.log"));
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();

    const QStringList statement = lines[0].split('\t');
    ASSERT_EQ(statement.size(), 8) << lines[0].toStdString();
    EXPECT_TRUE(QDateTime::fromString(statement[0], "yyyy-MM-dd HH:mm:ss").isValid())
        << statement[0].toStdString();
    EXPECT_EQ(statement.mid(1),
              QStringList({"su", "FrmSalCounterTP", "SQL", "cnYear", "19",
                           "UNIQUE constraint failed: SP.DocId",
                           "INSERT INTO SP (DocId, NewId)\\r\\n  VALUES (?, ?)"}));

    const QStringList box = lines[1].split('\t');
    EXPECT_EQ(box.mid(1), QStringList({"su", "FrmSalCounterTP", "BOX", "Orvane24",
                                       "Bill not saved.\\nC:\\\\Bills\\tretry?"}));
}

// A provider that fails and logs (a user look-up whose query fails, say) must
// not loop: its own failure is dropped and the outer line still written.
TEST_F(FailureLog, ProviderThatLogsIsNotReentered) {
    int asked = 0;
    flog::setUserProvider([&] {
        ++asked;
        flog::logStatement("cnSys", "SELECT UserName FROM UserMst WHERE UserId = ?", 1,
                           "no such table");
        return QStringLiteral("su");
    });
    flog::logBox("Error", "Cannot open the year.");
    EXPECT_EQ(asked, 1);
    const QStringList lines = linesOf(flog::logPath());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].split('\t').mid(1),
              QStringList({"su", "", "BOX", "Error", "Cannot open the year."}));
}

TEST_F(FailureLog, LogStartsAnewBeforeALineWouldTakeItPastTheLimit) {
    struct Case {
        qint64 size;
        bool rotates;
    };
    for (const Case c : {Case{flog::kMaxLogSize, true}, Case{flog::kMaxLogSize - 10, true},
                         Case{flog::kMaxLogSize - 1000, false}}) {
        SCOPED_TRACE(c.size);
        const QString path = flog::logPath();
        for (int n = 1; n <= 3; ++n) QFile::remove(path + '.' + QString::number(n));
        writeLog(path, "old", c.size);

        flog::logBox("Error", "Stock not updated.");

        const qint64 size = QFileInfo(path).size();
        EXPECT_LE(size, flog::kMaxLogSize);
        EXPECT_EQ(QFile::exists(path + ".1"), c.rotates);
        if (c.rotates) {
            EXPECT_EQ(linesOf(path).size(), 1);
            EXPECT_EQ(QFileInfo(path + ".1").size(), c.size);
            EXPECT_EQ(linesOf(path + ".1").value(0), "old");
        } else {
            EXPECT_GT(size, c.size);
        }
    }
}

TEST_F(FailureLog, KeepsThreeOlderLogsNewestFirst) {
    const QString path = flog::logPath();
    for (int generation = 0; generation < 6; ++generation) {
        writeLog(path, "generation " + QByteArray::number(generation), flog::kMaxLogSize);
        flog::logBox("Error", "Rotated.");
    }
    EXPECT_EQ(linesOf(path + ".1").value(0), "generation 5");
    EXPECT_EQ(linesOf(path + ".2").value(0), "generation 4");
    EXPECT_EQ(linesOf(path + ".3").value(0), "generation 3");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"orvane24.log", "orvane24.log.1", "orvane24.log.2", "orvane24.log.3"}));
}

// Nothing to write into: a missing folder, a file where the folder should be,
// and a folder where the log should be. The line is dropped without a word
// (the test main fails any box) and nothing is made.
TEST_F(FailureLog, UnwritablePlaceIsSkippedSilently) {
    const QString base = folder_.path();
    QFile(base + "/plain-file").open(QIODevice::WriteOnly);
    QDir(base).mkpath("log-is-folder/orvane24.log");

    for (const QString& name : {"missing", "plain-file", "log-is-folder"}) {
        SCOPED_TRACE(name.toStdString());
        platform::files::setProgramFolder(base + '/' + name);
        flog::logStatement("cnMst", "UPDATE PrdMst SET PrdName = ? WHERE PrdId = ?", 5, "locked");
        flog::logBox("Error", "Not saved.");
        EXPECT_FALSE(QFileInfo(flog::logPath()).isFile());
    }
    EXPECT_FALSE(QDir(base + "/missing").exists());
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

// A full disk: the log stands for /dev/full, which refuses every write, until
// space returns. The lines met meanwhile go out, in their order, with the
// next line that can be written; what is kept meanwhile is bounded, the
// oldest giving way with a note of how many.
TEST_F(FailureLog, LinesThatCouldNotBeWrittenGoOutWithTheNextThatCan) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    const QString path = flog::logPath();
    const struct {
        const char* what;
        int lines;
        int lineBytes;
    } cases[] = {{"a few lines", 3, 20}, {"more than is kept", 300, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ASSERT_TRUE(QFile::link("/dev/full", path));
        for (int n = 1; n <= c.lines; ++n)
            flog::logBox("Error", QString::number(n) + ' ' + QString(c.lineBytes, 'x'));
        ASSERT_TRUE(QFile::remove(path));  // space returns

        flog::logBox("Error", "after");

        const QStringList lines = linesOf(path);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().endsWith("\tBOX\tError\tafter")) << lines.last().toStdString();
        EXPECT_LE(QFileInfo(path).size(), flog::kMaxKeptBytes + 1024);
        const QStringList kept = lines.mid(0, lines.size() - 1);
        const bool lost = c.lines * c.lineBytes > flog::kMaxKeptBytes;
        const int keptCount = lost ? kept.size() - 1 : kept.size();
        ASSERT_GT(keptCount, 0);
        if (lost)
            EXPECT_TRUE(kept.first().endsWith(
                QStringLiteral("\tNOTE\t%1 earlier line(s) were lost while the log could not be "
                               "written.")
                    .arg(c.lines - keptCount)))
                << kept.first().toStdString();
        else
            EXPECT_EQ(keptCount, c.lines);
        // The newest lines are those kept, in their order.
        for (int i = 0; i < keptCount; ++i) {
            const QString line = kept[kept.size() - keptCount + i];
            EXPECT_TRUE(
                line.contains(QStringLiteral("\tError\t%1 x").arg(c.lines - keptCount + 1 + i)))
                << line.left(80).toStdString();
        }
        // Once written they are not written again.
        flog::logBox("Error", "next");
        EXPECT_EQ(linesOf(path).size(), lines.size() + 1);
    }
}

// Lines kept while the disk was full go out once it has space again even
// when nothing more is logged: at the next save's commit, and when the
// program ends at the latest.
TEST_F(FailureLog, LinesThatCouldNotBeWrittenGoOutAtTheNextSaveOrAtTheEnd) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    namespace db = platform::db;
    QFile scratch(folder_.file("Scratch.mdb"));
    ASSERT_TRUE(scratch.open(QIODevice::WriteOnly));  // an empty file opens as a new database
    scratch.close();
    ASSERT_TRUE(db::open(db::cnWork, scratch.fileName()));
    const QString path = flog::logPath();
    const struct {
        const char* when;
        std::function<void()> comes;
    } cases[] = {
        {"the next save",
         [] {
             db::Transaction save(QLatin1String(db::cnWork));
             ASSERT_TRUE(save.begun());
             ASSERT_TRUE(db::exec(db::cnWork, "Create table if not exists Bill (Id INTEGER)"));
             ASSERT_TRUE(save.commit());
         }},
        {"the end of the program", [] { flog::writeKept(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        QFile::remove(path);
        ASSERT_TRUE(QFile::link("/dev/full", path));
        flog::logBox("Error", "first");
        flog::logBox("Error", "second");
        ASSERT_TRUE(QFile::remove(path));  // space returns

        c.comes();

        const QStringList lines = linesOf(path);
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].endsWith("\tBOX\tError\tfirst")) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith("\tBOX\tError\tsecond")) << lines[1].toStdString();
        // Once written they are not written again.
        flog::writeKept();
        EXPECT_EQ(linesOf(path).size(), 2);
    }
    db::close(db::cnWork);
}

}  // namespace
