// Times the book issue window from its opening to its idle state on a
// shop-sized year: it lists the company's members and every title of the
// product master, and proposes the latest prefix of the year's issues.
//
//   book_issue_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how many windows are opened (15); --small builds a year of
// 2,000 products. The exit status is 1 when the median opening is over its
// limit.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/bench_setup.h"
#include "platform/msgbox.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/lending/FrmBookIss.h"
#include "support/year_fixture.h"

using stock::lending::FrmBookIss;
using testing_support::BuiltYear;

namespace {

constexpr double kOpenLimitMs = 300.0;

struct Opening {
    double medianMs = 0;
    int members = 0;
    int titles = 0;
};

Opening medianOpening(QApplication& app, int runs) {
    Opening opening;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto* screen = new FrmBookIss;
        screen->show();
        times.push_back(timer.nsecsElapsed() / 1e6);
        opening.members = screen->CmbParty->count();
        opening.titles = screen->cmbPrd->count();
        delete screen;
        app.processEvents();
    }
    std::sort(times.begin(), times.end());
    opening.medianMs = times[times.size() / 2];
    return opening;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchOptions options = ParseBenchOptions(app.arguments());
    PrintBoxesToStderr();
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = BenchYear(options);
    if (!OpenBenchYear(year)) return 2;
    const Opening opening = medianOpening(app, options.runs);
    std::printf(
        "book issue window, open to idle state (%d members, %d titles listed): median %.1f ms "
        "(limit %.0f ms)\n",
        opening.members, opening.titles, opening.medianMs, kOpenLimitMs);
    return opening.medianMs < kOpenLimitMs ? 0 : 1;
}
