#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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

}  // namespace
