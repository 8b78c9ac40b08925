// How long the program takes from its start on an empty program folder to
// its first window: the application object, the shipped databases made, the
// main window opened with company creation over it. Each start runs in a
// process of its own on a fresh temporary folder, removed after it; the
// median of the starts is compared with one second (judged as
// bench/verdict.h tells), and the program exits with status 1 at or above.
//
//   first_start_bench [RUNS]   (5 starts)
//
// It knows no damage: --damage, or any other argument that is not a count of
// starts, is refused with exit status 2.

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
#include "bench/bench_setup.h"
#include "bench/verdict.h"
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

// The count of starts, the one argument taken; exits with status 2 on any
// other, --damage among them.
int startsAsked(const QStringList& args) {
    int runs = 5;
    for (int i = 1; i < args.size(); ++i) {
        if (TakeDamageOption(args, &i, {})) continue;
        bool number = false;
        runs = args[i].toInt(&number);
        if (!number || runs < 1) {
            std::fprintf(stderr, "unknown argument \"%s\"; the benchmark takes [RUNS]\n",
                         qPrintable(args[i]));
            std::exit(2);
        }
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--one") == 0) return oneStart(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = startsAsked(app.arguments());
    int start = 0;
    bench::Side starts;
    starts.timed = [&start] {
        // Each start's folder is made and removed here: the start itself
        // leaves without its clean-up.
        QTemporaryDir folder;
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--one"), folder.path()});
        if (!folder.isValid() || !process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "the program did not start\n");
            return -1.0;
        }
        const double seconds = process.readAllStandardOutput().trimmed().toDouble();
        std::printf("start %d: %.3f s\n", ++start, seconds);
        return seconds * 1000;
    };
    const bench::Verdict v = bench::MeasureAlone(runs, starts, bench::Under(1000));
    if (v.failed) return 2;
    return bench::Judge("time to the first window", v) ? 0 : 1;
}
