// How long the purchase window takes to open on a shop-sized year (20,000
// products, a year of bills): from the opener's call to the window ready
// for its first new document, with its options, lists, customisation,
// scratch key and previous-year look-up. The median of the openings is
// compared with 300 ms; the program exits with status 1 at or above.
//
//   purchase_bench [FOLDER] [--opens N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when it has none (a temporary folder when no FOLDER is given). --opens
// sets the number of openings (15); --small builds a small year, for a quick
// run of the program itself.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "purchase/entry/FrmPurRetl.h"
#include "support/company_fixture.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using testing_support::BuiltYear;
using testing_support::CompanyFixture;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

constexpr double kLimitMs = 300;

struct Options {
    QString folder;
    int opens = 15;
    bool small = false;
};

Options parse(const QStringList& args) {
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--opens") && i + 1 < args.size())
            options.opens = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--small"))
            options.small = true;
        else
            options.folder = args[i];
    }
    return options;
}

BuiltYear yearOf(const Options& options) {
    if (!QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty()) {
        BuiltYear year = YearFixture::find();
        if (year.ok) return year;
    }
    const YearSizes sizes = options.small ? YearSizes() : YearSizes::shop();
    std::printf("building a year of %d products in %s ...\n", sizes.products,
                qPrintable(options.folder));
    std::fflush(stdout);
    return YearFixture::build(sizes);
}

// One opening: the window made as its menu item makes it, shown, and the
// events of its showing handled.
double openOnce() {
    QElapsedTimer timer;
    timer.start();
    auto* window = new purchase::FrmPurRetl(1);
    window->setWindowTitle(QStringLiteral("Purchase"));
    window->show();
    QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    delete window;
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options = parse(app.arguments());
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    QTemporaryDir temporary;
    if (options.folder.isEmpty()) options.folder = temporary.path();
    QDir().mkpath(options.folder);
    options.folder = QDir(options.folder).absolutePath();
    platform::files::setProgramFolder(options.folder);
    if (const db::Result made = platform::files::createMissingDatabases(options.folder); !made) {
        std::fprintf(stderr, "cannot make the databases: %s\n",
                     qPrintable(made.error().description));
        return 2;
    }
    const BuiltYear year = yearOf(options);
    if (!year.ok || !CompanyFixture::openWorkingYear(year.newId, year.oldId)) {
        std::fprintf(stderr, "no year to open: %s\n", qPrintable(year.error));
        return 2;
    }
    core::ctx().dtYrStart = year.yearStart;
    core::ctx().dtYrEnd = year.yearEnd;

    openOnce();  // the first opening also loads the fonts and styles of the program
    std::vector<double> times;
    for (int i = 0; i < options.opens; ++i) times.push_back(openOnce());
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf(
        "purchase window, open to its first new document: median %.1f ms, best %.1f ms, "
        "worst %.1f ms over %d openings (limit %.0f ms)\n",
        median, times.front(), times.back(), options.opens, kLimitMs);
    return median < kLimitMs ? 0 : 1;
}
