// Times the counter billing window from its opening to its first new bill on
// a shop-sized year: the customers of the year are also contacts (with the
// walk-in customer), the company has salesmen, and the window fills its
// customer, salesman, product and account lists, reads its settings, the
// next bill number and the last bill. The purchase window is timed the same
// way, from its opening to its first new document.
//
//   counter_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how many windows are opened (15); --small builds a small year.
// The exit status is 0 when the median opening of each window stays under
// 300 ms.
//
// Then the scan: the year's purchases leave their codes (and a few schemes),
// and codes are typed into a cash bill's code column with Enter until each
// line shows its product, rate, scheme discount, tax and stock. The exit
// status also needs the median scan under 10 ms.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "support/company_fixture.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using testing_support::BuiltYear;
using testing_support::CompanyFixture;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

constexpr double kLimitMs = 300.0;
constexpr int kSalesmen = 25;
constexpr int kSalesmanGroup = 23;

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

YearSizes smallYear() {
    YearSizes s;
    s.products = 2000;
    s.subGroups = 40;
    s.mainGroups = 8;
    s.customers = 150;
    s.cashBills = 8000;
    s.creditInvoices = 1200;
    s.salesReturns = 300;
    s.purchases = 500;
    return s;
}

BuiltYear yearOf(const Options& options) {
    if (!QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty()) {
        BuiltYear year = YearFixture::find();
        if (year.ok) return year;
    }
    const YearSizes sizes = options.small ? smallYear() : YearSizes::shop();
    std::printf("building a year of %d products and %d customers ...\n", sizes.products,
                sizes.customers);
    std::fflush(stdout);
    return YearFixture::build(sizes);
}

// Every party account of the customers' group becomes a contact linked to
// it, and the company gets its salesmen; done once per folder.
db::Result addContactsAndSalesmen(const BuiltYear& year) {
    QSqlQuery q(db::database(db::cnCnt));
    if (q.exec(QStringLiteral("SELECT count(*) FROM CNTMst WHERE CNTId <> 9")) && q.next() &&
        q.value(0).toInt() > 0)
        return {};
    QSqlQuery customers(db::database(db::cnMst));
    if (!customers.exec(QStringLiteral("SELECT ActId, ActName, ActUsrCode1 FROM ActMst WHERE "
                                       "ActGrpId = 4 ORDER BY ActId")))
        return db::toDbError(customers.lastError());
    db::Result written = db::inTransaction(db::cnCnt, [&]() -> db::Result {
        qint32 cntId = 100;
        while (customers.next()) {
            const QStringList name = customers.value(1).toString().split(QLatin1Char(' '));
            if (db::Result r = db::exec(
                    db::cnCnt,
                    QStringLiteral("INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, "
                                   "LName, ActId) VALUES (?, ?, ?, ?, '', ?, ?)"),
                    {cntId++, year.newId, customers.value(2), name.value(0),
                     name.mid(1).join(QLatin1Char(' ')), customers.value(0)});
                !r)
                return r;
        }
        return {};
    });
    if (!written) return written;
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        for (int i = 1; i <= kSalesmen; ++i)
            if (db::Result r = db::exec(
                    db::cnMst,
                    QStringLiteral("INSERT INTO ActMst (ActId, NewId, OldId, ActName, ActGrpId, "
                                   "ActUsrCode1) VALUES ((SELECT max(ActId) + 1 FROM ActMst), ?, "
                                   "?, ?, ?, ?)"),
                    {year.newId, year.oldId, QStringLiteral("SALESMAN %1").arg(i), kSalesmanGroup,
                     QStringLiteral("S%1").arg(i)});
                !r)
                return r;
        return {};
    });
}

// The median time of opening a window `runs` times; each window is deleted
// after it was timed.
template <typename Open>
double medianOpening(QApplication& app, int runs, Open open) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QWidget* window = open();
        times.push_back(timer.nsecsElapsed() / 1e6);
        delete window;
        app.processEvents();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString report(double median) {
    return QStringLiteral("median %1 ms (limit %2 ms)").arg(median, 0, 'f', 1).arg(kLimitMs);
}

// ---- scan ----

constexpr double kScanLimitMs = 10.0;
constexpr int kScansPerBill = 10;

// Tax from the rate master (NewRes1 25), the latest batch of a code without
// asking (NewRes2 29), a line per scan (35) and the cursor on the next
// line's code after each (36).
db::Result setScanOptions(const BuiltYear& year) {
    QString newRes1(60, QLatin1Char('0')), newRes2(60, QLatin1Char('0'));
    newRes1[24] = QLatin1Char('1');
    newRes2[28] = newRes2[34] = QLatin1Char('1');
    return db::exec(db::cnSys,
                    QStringLiteral("UPDATE NewMst SET NewRes1 = ?, NewRes2 = ? WHERE NewId = ?"),
                    {newRes1, newRes2, year.newId});
}

// Codes spread over the year's batches, the scheme product's first.
QStringList codesToScan(const BuiltYear& year, int count) {
    QStringList codes;
    QSqlQuery q(db::database(db::cnCD));
    q.prepare(QStringLiteral("SELECT RetlCode FROM CDMst WHERE PrdId = ? LIMIT 1"));
    q.addBindValue(year.firstPrdId);
    if (q.exec() && q.next()) codes << q.value(0).toString();
    const int rows =
        q.exec(QStringLiteral("SELECT count(*) FROM CDMst")) && q.next() ? q.value(0).toInt() : 0;
    const int step = std::max(1, rows / std::max(1, count));
    q.prepare(QStringLiteral("SELECT RetlCode FROM CDMst WHERE CDId % ? = 0 LIMIT ?"));
    q.addBindValue(step);
    q.addBindValue(count);
    if (q.exec())
        while (q.next() && codes.size() < count) codes << q.value(0).toString();
    return codes;
}

// The median time from the first key of a code to its filled line.
double medianScan(QApplication& app, const QStringList& codes, int* filled) {
    using sales::counter::FrmSalCounterTP;
    std::vector<double> times;
    *filled = 0;
    std::unique_ptr<FrmSalCounterTP> window;
    for (int i = 0; i < codes.size(); ++i) {
        if (i % kScansPerBill == 0) {
            window = std::make_unique<FrmSalCounterTP>(1);
            window->Fg->setColWidth(sales::colCommCode, 0);
            window->show();
            app.processEvents();
        }
        FrmSalCounterTP& w = *window;
        const int row = w.Fg->Rows() - 1;
        w.Fg->setRow(row);
        w.Fg->setCol(sales::colRetlCode);
        w.Fg->setFocus();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(w.Fg, codes[i].left(1));
        QTest::keyClicks(w.txtGrid, codes[i].mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!w.Fg->TextMatrix(row, sales::colPrdId).isEmpty() &&
            !w.Fg->TextMatrix(row, sales::colAmount).isEmpty())
            ++*filled;
    }
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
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
        std::fprintf(stderr, "no year to measure: %s\n", qPrintable(year.error));
        return 2;
    }
    core::ctx().dtYrStart = year.yearStart;
    core::ctx().dtYrEnd = year.yearEnd;
    core::SetTodayForTests(year.yearEnd);
    if (const db::Result added = addContactsAndSalesmen(year); !added) {
        std::fprintf(stderr, "cannot add the contacts: %s\n",
                     qPrintable(added.error().description));
        return 2;
    }

    int products = 0, customers = 0;
    const double counter = medianOpening(app, options.runs, [&] {
        auto* window = new sales::counter::FrmSalCounterTP(1);
        window->show();
        products = window->cmbPrd->count();
        customers = window->CmbParty->count();
        return window;
    });
    std::printf("%d products, %d customers listed\n", products, customers);
    std::printf("counter window, open to first new bill: %s\n", qPrintable(report(counter)));
    purchase::FrmPurRetl(1).show();  // the first purchase window loads its fonts and styles
    const double purchase = medianOpening(app, options.runs, [] {
        auto* window = new purchase::FrmPurRetl(1);
        window->setWindowTitle(QStringLiteral("Purchase"));
        window->show();
        return window;
    });
    std::printf("purchase window, open to first new document: %s\n", qPrintable(report(purchase)));

    if (testing_support::GiveYearRetailCodes(year) < 0 ||
        testing_support::GiveYearSchemes(year) < 0 || !setScanOptions(year)) {
        std::fprintf(stderr, "cannot give the year its codes and schemes\n");
        return 2;
    }
    const QStringList codes = codesToScan(year, std::max(40, options.runs * 4));
    int filled = 0;
    const double scan = medianScan(app, codes, &filled);
    std::printf(
        "scan, code and Enter to a filled line: %d of %d codes filled, median %.2f ms "
        "(limit %.0f ms)\n",
        filled, static_cast<int>(codes.size()), scan, kScanLimitMs);
    return counter < kLimitMs && purchase < kLimitMs && scan < kScanLimitMs &&
                   filled == codes.size()
               ? 0
               : 1;
}
