/*
 * Checks that the settings file stays the owner's alone after each write, that removing a key
 * keeps the others, and that a new program folder is closed to group and others. On Unix the
 * fixture sets a umask of 022 for each test; the tests then write through platform::settings and
 * check the mode bits or raw text on the disk. Elsewhere SetUp skips every test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files.h"
#include "platform/login_settings.h"
#include "platform/settings.h"
#include "support/program_folder.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

namespace settings = platform::settings;

constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
// Mode 0600 for a file and 0700 for a folder, which cannot be entered without the execute bit.
constexpr QFile::Permissions kOwnerFolder = kOwnerFile | QFile::ExeOwner;

// The owner, group and other bits (the "user" bits repeat the owner's).
QFile::Permissions modeOf(const QString& path) {
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

#ifdef Q_OS_UNIX
// New files and folders get the usual group and other bits during a test, so
// that a restriction cannot pass for the default.
class OpenUmask {
  public:
    // With 022 a plain new file gets 0644 and a folder 0755. The mask belongs to the whole
    // process, so the destructor must put the old one back.
    OpenUmask() : previous_(::umask(022)) {}
    ~OpenUmask() { ::umask(previous_); }

  private:
    mode_t previous_;
};
#endif

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef Q_OS_UNIX
        GTEST_SKIP() << "file modes are those of a Unix system";
#endif
    }
    testing_support::ProgramFolder folder{false};
#ifdef Q_OS_UNIX
    OpenUmask umask;
#endif
};

TEST_F(SettingsFile, EveryWriteLeavesTheFileToItsOwner) {
    // Made by a write, and also when another program made it readable by all.
    settings::setValue("Web/Password", "xy123");
    EXPECT_EQ(modeOf(settings::filePath()), kOwnerFile);

    // Widened to 0644, which the next write must bring back to 0600.
    ASSERT_TRUE(QFile::setPermissions(settings::filePath(),
                                      kOwnerFile | QFile::ReadGroup | QFile::ReadOther));
    settings::setValue("Web/Catalog", "Locations");
    EXPECT_EQ(modeOf(settings::filePath()), kOwnerFile);

    ASSERT_TRUE(QFile::setPermissions(settings::filePath(),
                                      kOwnerFile | QFile::ReadGroup | QFile::ReadOther));
    settings::remove("Web/Catalog");
    EXPECT_EQ(modeOf(settings::filePath()), kOwnerFile);
    EXPECT_EQ(settings::webPassword(), "xy123");
}

TEST_F(SettingsFile, RemoveTakesOutOneKeyAndWritesNothingForAMissingOne) {
    settings::remove("Login/InitialSuPassword");
    EXPECT_FALSE(QFile::exists(settings::filePath()));

    settings::setValue("Login/InitialSuPassword", "Open Sesame");
    settings::setValue("Database/Password", "ab1234cde");
    settings::forgetInitialSuPassword();
    EXPECT_EQ(settings::initialSuPassword(), "");
    // The raw text is searched because an empty answer from the getter would not prove that the
    // password left the disk.
    EXPECT_FALSE(textOf(settings::filePath()).contains("Open Sesame"));
    EXPECT_EQ(settings::databasePassword(), "ab1234cde");
}

TEST_F(SettingsFile, ANewProgramFolderIsItsOwnersAlone) {
    const QString made = folder.path() + "/home/Orvane24";
    ASSERT_TRUE(platform::files::createMissingDatabases(made));
    EXPECT_EQ(modeOf(made), kOwnerFolder);
}

}  // namespace
