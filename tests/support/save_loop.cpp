/*
 * Carries a saving loop program from its arguments to its exit code. RunSaveLoop starts the
 * application, has openSaveLoop fill a SaveLoop and open the year, then hands it to the caller's
 * saves. The Report functions write the lines on stdout, while usage and box prompts go to stderr
 * and do not mix with them.
 */
#include "support/save_loop.h"

#include <QApplication>
#include <QDate>
#include <cstdio>

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/company_fixture.h"

namespace testing_support {

namespace {

// Returns 0 when the loop is ready. Item 0 is the program's own name, so wanted must be at least 6
// for args[5] to exist.
int openSaveLoop(const QStringList& args, int wanted, const char* usage, SaveLoop* loop) {
    if (args.size() < wanted) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    // Set before the year is opened, since its files are to be found in this folder.
    platform::files::setProgramFolder(args[1]);
    loop->args = args;
    loop->newId = static_cast<qint16>(args[2].toInt());
    loop->oldId = static_cast<qint16>(args[3].toInt());
    loop->count = args[4].toInt();
    loop->prefix = args[5];
    if (!CompanyFixture::openWorkingYear(loop->newId, loop->oldId)) return 3;
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    return 0;
}

}  // namespace

int RunSaveLoop(int argc, char** argv, int wanted, const char* usage,
                const std::function<int(const SaveLoop&)>& saves) {
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SaveLoop loop;
    if (const int failed = openSaveLoop(app.arguments(), wanted, usage, &loop)) return failed;
    return saves(loop);
}

void SetTestYearDates() {
    core::ctx().dtYrStart = QDate(2024, 4, 1);
    core::ctx().dtYrEnd = QDate(2025, 3, 31);
}

void ReportSaved(std::initializer_list<qint64> keys) {
    std::printf("saved");
    for (qint64 key : keys) std::printf(" %lld", static_cast<long long>(key));
    std::printf("\n");
    std::fflush(stdout);
}

void ReportFailed(const QString& why) {
    std::printf("failed %s\n", qPrintable(why));
    std::fflush(stdout);
}

}  // namespace testing_support
