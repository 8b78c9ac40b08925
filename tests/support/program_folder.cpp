#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"

namespace testing_support {

namespace {

// The folder of the shipped databases as the compiled scripts make them,
// named by their hash: made once and then copied into each test's folder,
// which is far quicker than running the scripts. Each test runs as a process
// of its own, so the set is kept in the temporary folder; it is made under
// another name and renamed whole, so a process never sees half a set.
QString shippedSet() {
    static const QString folder = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const auto& shipped : platform::files::shippedDatabases()) {
            hash.addData(shipped.fileName.toUtf8());
            hash.addData(platform::files::dataText(shipped.script).toUtf8());
        }
        // The report templates are installed with the databases.
        const QDir templates(QStringLiteral(":/data/reports"));
        for (const QString& name : templates.entryList(QDir::Files)) {
            hash.addData(name.toUtf8());
            hash.addData(platform::files::dataText(QStringLiteral("reports/") + name).toUtf8());
        }
        const QString done = QDir::temp().filePath(QStringLiteral("orvane24-shipped-") +
                                                   QString::fromLatin1(hash.result().toHex()));
        if (QFileInfo::exists(done)) return done;
        QTemporaryDir making(QDir::temp().filePath(QStringLiteral("orvane24-making-XXXXXX")));
        const platform::db::Result made = platform::files::createMissingDatabases(making.path());
        EXPECT_TRUE(made) << made.error().description.toStdString();
        // Another test may have renamed its own set first; either one will do.
        if (made && QDir().rename(making.path(), done)) making.setAutoRemove(false);
        return done;
    }();
    return folder;
}

}  // namespace

QString ShippedFile(const QString& name) {
    return QDir(shippedSet()).filePath(name);
}

ProgramFolder::ProgramFolder(bool createDatabases) {
    resetProgramState();
    platform::files::setProgramFolder(dir_.path());
    if (!createDatabases) return;
    // A plain copy: QFile::copy waits for each file to reach the disk, and a
    // test's folder is thrown away when it ends. The report templates, which
    // nothing writes in place, are linked: they are most of the files.
    const QDir from(shippedSet());
    for (const QString& file : from.entryList(QDir::Files)) {
        const std::string source = from.filePath(file).toStdString();
        const std::string target = QDir(dir_.path()).filePath(file).toStdString();
        std::error_code error;
        if (file.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
            std::filesystem::create_hard_link(source, target, error);
        if (error || !std::filesystem::exists(target)) {
            error.clear();
            std::filesystem::copy_file(source, target, error);
        }
        EXPECT_FALSE(error) << file.toStdString() << ": " << error.message();
    }
}

ProgramFolder::~ProgramFolder() {
    resetProgramState();
}

QString ProgramFolder::file(const QString& name) const {
    return platform::files::resolveCase(QDir(dir_.path()).filePath(name));
}

void resetProgramState() {
    core::lists().closeAll();
    for (const QString& name : QSqlDatabase::connectionNames()) platform::db::close(name);
    core::ctx() = core::WorkingContext();
    core::SetTodayForTests(QDate());
    // A start-up of the program took the folder's lock; the folder goes.
    platform::files::ReleaseProgramLock();
}

}  // namespace testing_support
