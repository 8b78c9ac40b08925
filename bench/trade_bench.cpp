// Times the four trade document screens (invoice, return, delivery challan,
// quotation) from their opening to browse state on a shop-sized year: each
// reads its product, party, account and unit lists in one step each, its
// settings and the latest prefix of its kind. Then it times a new invoice
// line entered by code, with its stock and rate look-ups and the totals.
//
//   trade_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how many screens of each kind are opened (15); --small builds
// a year of 2,000 products. The exit status is 0 when the median opening of
// each screen and the median line stay under their limits.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/trade/TradeDocScreen.h"
#include "support/company_fixture.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using sales::trade::TradeDocScreen;
using sales::trade::TradeKind;
using testing_support::BuiltYear;
using testing_support::CompanyFixture;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

constexpr double kOpenLimitMs = 300.0;
constexpr double kLineLimitMs = 50.0;

struct Options {
    QString folder;
    int runs = 15;
    bool small = false;
};

Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--small"))
            o.small = true;
        else
            o.folder = args[i];
    }
    return o;
}

BuiltYear yearOf(const Options& options) {
    if (!QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty()) {
        BuiltYear year = YearFixture::find();
        if (year.ok) return year;
    }
    YearSizes sizes = YearSizes::shop();
    if (options.small) {
        sizes = YearSizes();
        sizes.products = 2000;
        sizes.cashBills = 8000;
    }
    std::printf("building a year of %d products ...\n", sizes.products);
    std::fflush(stdout);
    return YearFixture::build(sizes);
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double medianOpening(QApplication& app, int runs, TradeKind kind, int* products) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto* screen = new TradeDocScreen(kind);
        screen->show();
        times.push_back(timer.nsecsElapsed() / 1e6);
        *products = screen->cmbPrd->count();
        delete screen;
        app.processEvents();
    }
    return median(times);
}

// A new invoice; each run types one product code into the next line.
double medianLine(int runs, const QString& code) {
    TradeDocScreen screen(TradeKind::Invoice);
    screen.show();
    screen.TxtDocPrefix->setText(QStringLiteral("BENCH"));
    screen.CmdNew->click();
    std::vector<double> times;
    for (int run = 1; run <= runs; ++run) {
        screen.Fg->setRow(run);
        screen.Fg->setCol(1);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(screen.Fg, Qt::Key_Space);
        screen.txtGrid->setText(code);
        QTest::keyClick(screen.txtGrid, Qt::Key_Return);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options = parse(app.arguments());
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        if (request.prompt.startsWith(QLatin1String("Do you want to add new")))
            return platform::BoxAnswer{platform::vbYes, {}};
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
        std::fprintf(stderr, "no year to measure: %s\n", qPrintable(year.error));
        return 2;
    }
    core::ctx().dtYrStart = year.yearStart;
    core::ctx().dtYrEnd = year.yearEnd;
    core::SetTodayForTests(year.yearEnd);

    bool fast = true;
    const struct {
        TradeKind kind;
        const char* name;
    } screens[] = {{TradeKind::Invoice, "invoice"},
                   {TradeKind::Return, "return"},
                   {TradeKind::Challan, "challan"},
                   {TradeKind::Quotation, "quotation"}};
    for (const auto& s : screens) {
        int products = 0;
        const double opening = medianOpening(app, options.runs, s.kind, &products);
        std::printf(
            "%s screen, open to browse state (%d products listed): median %.1f ms "
            "(limit %.0f ms)\n",
            s.name, products, opening, kOpenLimitMs);
        fast = fast && opening < kOpenLimitMs;
    }
    const QString code =
        CompanyFixture::scalar(CompanyFixture::companyFile(QStringLiteral("M"), year.newId),
                               QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                               {year.lastPrdId})
            .toString();
    const double line = medianLine(options.runs, code);
    std::printf("invoice line by code %s: median %.1f ms (limit %.0f ms)\n", qPrintable(code), line,
                kLineLimitMs);
    return fast && line < kLineLimitMs ? 0 : 1;
}
