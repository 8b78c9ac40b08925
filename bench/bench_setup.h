#pragma once
// The set-up the benchmark programs share: the program folder (the one
// given, or a temporary one) with its databases, and the working year.

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/company_fixture.h"
#include "support/year_fixture.h"

// Makes *folder (the temporary folder when empty) the program folder with
// its databases; false, told on stderr, when they cannot be made.
inline bool PrepareProgramFolder(QString* folder, const QTemporaryDir& temporary) {
    if (folder->isEmpty()) *folder = temporary.path();
    QDir().mkpath(*folder);
    *folder = QDir(*folder).absolutePath();
    platform::files::setProgramFolder(*folder);
    if (const platform::db::Result made = platform::files::createMissingDatabases(*folder); !made) {
        std::fprintf(stderr, "cannot make the databases: %s\n",
                     qPrintable(made.error().description));
        return false;
    }
    return true;
}

// Opens the year as the working year, its dates and today its last day;
// false, told on stderr, when there is none.
inline bool OpenBenchYear(const testing_support::BuiltYear& year) {
    if (!year.ok || !testing_support::CompanyFixture::openWorkingYear(year.newId, year.oldId)) {
        std::fprintf(stderr, "no year to measure: %s\n", qPrintable(year.error));
        return false;
    }
    core::ctx().dtYrStart = year.yearStart;
    core::ctx().dtYrEnd = year.yearEnd;
    core::SetTodayForTests(year.yearEnd);
    return true;
}

// The boxes the engines show, printed on stderr and answered OK, so that a
// benchmark never waits on a window.
inline void PrintBoxesToStderr() {
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
}
