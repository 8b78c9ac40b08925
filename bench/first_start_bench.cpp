// How long the program takes from its start on an empty program folder to
// its first window: the application object, the shipped databases made, the
// main window opened with company creation over it. Each start runs in a
// process of its own on a fresh temporary folder; the median of the starts is
// compared with one second, and the program exits with status 1 at or above.
//
//   first_start_bench [RUNS]   (5 starts)

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/wiring.h"
#include "login/SubMainOrvane24.h"
#include "platform/files.h"

namespace {

// One start on the program folder given, timed from the first line of
// main(); prints the seconds.
int oneStart(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::files::setProgramFolder(QString::fromLocal8Bit(argv[2]));
    app::WireProgram();
    if (!login::Main()) return 2;
    std::printf("%.4f\n", timer.nsecsElapsed() / 1e9);
    std::fflush(stdout);
    // The start is measured; nothing of the run is kept (the parent removes
    // the folder).
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--one") == 0) return oneStart(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Each start's folder is made and removed here: the start itself
        // leaves without its clean-up.
        QTemporaryDir folder;
        QProcess start;
        start.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), folder.path()});
        if (!folder.isValid() || !start.waitForFinished(60000) || start.exitCode() != 0) {
            std::fprintf(stderr, "the program did not start\n");
            return 2;
        }
        const double seconds = start.readAllStandardOutput().trimmed().toDouble();
        times.push_back(seconds);
        std::printf("start %d: %.3f s\n", i + 1, seconds);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("median time to the first window: %.3f s (limit 1.000 s)\n", median);
    return median < 1.0 ? 0 : 1;
}
