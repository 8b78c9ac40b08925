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
#include <QTemporaryDir>
#include <cstdio>

#include "bench/bench_setup.h"
#include "bench/verdict.h"
#include "platform/msgbox.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/lending/FrmBookIss.h"
#include "support/year_fixture.h"

using stock::lending::FrmBookIss;
using testing_support::BuiltYear;

namespace {

constexpr double kOpenLimitMs = 300.0;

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
    int members = 0, titles = 0;
    const bench::Verdict v = bench::MeasureWindows(
        options.runs,
        [] {
            auto* screen = new FrmBookIss;
            screen->show();
            return screen;
        },
        [&](FrmBookIss& screen) {
            members = screen.CmbParty->count();
            titles = screen.cmbPrd->count();
        },
        kOpenLimitMs);
    return bench::Judge("book issue window, open to idle state", v, true,
                        QStringLiteral("%1 members, %2 titles listed").arg(members).arg(titles))
               ? 0
               : 1;
}
