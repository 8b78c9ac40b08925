#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"

namespace testing_support {

ProgramFolder::ProgramFolder(bool createDatabases) {
    resetProgramState();
    platform::files::setProgramFolder(dir_.path());
    if (createDatabases) {
        EXPECT_TRUE(platform::files::createMissingDatabases(dir_.path()))
            << platform::db::lastError().description.toStdString();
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
}

}  // namespace testing_support
