// Times the stock and balance engines and the stock valuation on a
// shop-sized year, each beside the one direct indexed query that computes
// the same figure, and checks that both give the same figure.
//
//   engine_bench [FOLDER] [--calls N] [--small] [--only PATTERN]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --calls sets the number of random ids and dates per engine (300);
// --small builds a small year, for a quick run of the program itself;
// --only runs the measurements whose names match the pattern. Every
// product's stock at the year's end is also compared, untimed, with one
// grouped statement; the kinds counted are the bench's own.
// The exit status is 0 when every figure agrees and every engine, the
// valuation included, stays within twice its direct query.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "bench/bench_setup.h"
#include "bench/stated_kinds.h"
#include "core/balance_engine.h"
#include "core/context.h"
#include "core/stock_engine.h"
#include "core/stock_valuation.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using testing_support::BuiltYear;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

// The purchase types whose lines give the last purchase and landed rates.
const char* const kPurchaseDocIds =
    "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,147,150,151,170";

QString day(const QDate& d) {
    return platform::vb::StoredDate(d);
}

// Stock of one product, sub group or main group at the end of a day: opening
// stock plus receipts less issues of the year up to that day.
QString directStockSql(const char* idColumn, const QString& receipts, const QString& issues) {
    return QStringLiteral(
               "SELECT coalesce((SELECT sum(Qty) FROM OpStk WHERE %1 = ? AND NewId = ? AND "
               "OldId = ?), 0) + coalesce((SELECT sum(CASE WHEN SF1.DocId IN (%2) THEN SF2.Qty "
               "WHEN SF1.DocId IN (%3) THEN -SF2.Qty END) FROM SF2 JOIN SF1 ON SF1.SF1Id = "
               "SF2.SF1Id WHERE SF2.%1 = ? AND SF1.NewId = ? AND SF1.OldId = ? AND SF1.DocDate "
               ">= ? AND SF1.DocDate < ?), 0)")
        .arg(QLatin1String(idColumn), receipts, issues);
}

// The stock of every product that has an opening row or a movement, up to
// the end of a day, in one statement grouped by product. Values: company,
// year, company, year, the year's first day, the day after the day.
QString directEveryStockSql() {
    return QStringLiteral(
               "SELECT PrdId, sum(q) FROM (SELECT PrdId, Qty AS q FROM OpStk WHERE NewId = ? AND "
               "OldId = ? UNION ALL SELECT SF2.PrdId, CASE WHEN SF1.DocId IN (%1) THEN SF2.Qty "
               "WHEN SF1.DocId IN (%2) THEN -SF2.Qty END FROM SF1 JOIN SF2 ON SF2.SF1Id = "
               "SF1.SF1Id WHERE SF1.NewId = ? AND SF1.OldId = ? AND SF1.DocDate >= ? AND "
               "SF1.DocDate < ?) GROUP BY PrdId")
        .arg(QLatin1String(stated_kinds::kReceiving), QLatin1String(stated_kinds::kIssuing));
}

// Balance of an account at the end of a day.
const char* const kDirectBalanceSql =
    "SELECT coalesce((SELECT sum(OpAmt) FROM OpBal WHERE ActId = ? AND NewId = ? AND OldId = "
    "?), 0) + coalesce((SELECT sum(CASE ActEffect WHEN '1' THEN DocAmt WHEN '2' THEN -DocAmt "
    "END) FROM File1 WHERE ActId = ? AND NewId = ? AND OldId = ? AND DocDate < ?), 0) + "
    "coalesce((SELECT sum(CASE l.ActEffect WHEN '1' THEN l.Amt WHEN '2' THEN -l.Amt END) FROM "
    "File2 l JOIN File1 h ON h.File1Id = l.File1Id WHERE l.ActId = ? AND h.NewId = ? AND "
    "h.OldId = ? AND h.DocDate < ?), 0)";

// Value of the stock at the end of a day, every product with stock above 0
// at the rate of its last purchase line (else its opening-stock rate), or
// at the landed rate of that line; one statement for all products.
QString directValuationSql(bool landed) {
    const QString rate =
        landed ? QStringLiteral(
                     "CASE WHEN d.LandRate > 0 THEN d.LandRate ELSE d.Rate * (1 - "
                     "coalesce(d.Disc1Rate, 0) / 100.0) * (1 + coalesce(d.ExRate, 0) / 100.0) * "
                     "(1 + coalesce(d.Disc2Rate, 0) / 100.0) * (1 - coalesce(s.DiscRate, 0) / "
                     "100.0) * (1 + coalesce(s.STaxRate, 0) / 100.0 + coalesce(s.AddOthRate, 0) "
                     "/ 100.0) * (1 - coalesce(s.LessOthRate, 0) / 100.0) * (1 + "
                     "coalesce(s.TOTRate, 0) / 100.0) END")
               : QStringLiteral("d.Rate");
    // The opening rate: the product's first opening-stock row, of the types
    // entered as opening stock for the landed rate.
    const QString openingKinds =
        landed ? QStringLiteral(" AND o.DocId IN (84, 85, 98, 99)") : QString();
    // Each part is read once: the stock of every product (opening rows and
    // the year's movements), the latest purchase line of every product (the
    // row holding the largest date, document and line key, SQLite's bare
    // columns of max()) and its first opening row (those of min()); one
    // grouping puts them together.
    return QStringLiteral(
               "WITH p AS (SELECT ? AS newId, ? AS oldId, ? AS fromDay, ? AS toDay), "
               "parts (PrdId, qty, lastRate, openingRate) AS ("
               "SELECT o.PrdId, o.Qty, NULL, NULL FROM OpStk o, p WHERE o.NewId = p.newId AND "
               "o.OldId = p.oldId "
               "UNION ALL SELECT SF2.PrdId, CASE WHEN SF1.DocId IN (%1) THEN SF2.Qty WHEN "
               "SF1.DocId IN (%2) THEN -SF2.Qty ELSE 0 END, NULL, NULL FROM p, SF1 JOIN SF2 ON "
               "SF2.SF1Id = SF1.SF1Id WHERE SF1.NewId = p.newId AND SF1.OldId = p.oldId AND "
               "SF1.DocDate >= p.fromDay AND SF1.DocDate < p.toDay "
               "UNION ALL SELECT PrdId, NULL, r, NULL FROM (SELECT d.PrdId, %3 AS r, "
               "max(s.DocDate || char(1) || substr('00000000000' || s.SPId, -12) || "
               "substr('00000000000' || d.SPDetId, -12)) FROM p, SP s JOIN SPDet d ON d.SPId = "
               "s.SPId WHERE s.NewId = p.newId AND s.OldId = p.oldId "
               "AND s.DocDate < p.toDay AND s.DocId IN (%4) GROUP BY d.PrdId) "
               "UNION ALL SELECT PrdId, NULL, NULL, Rate FROM (SELECT o.PrdId, o.Rate, "
               "min(o.OpStkId) FROM OpStk o, p WHERE o.NewId = p.newId AND o.OldId = p.oldId%5 "
               "GROUP BY o.PrdId)) "
               "SELECT sum(qty * coalesce(nullif(lastRate, 0), nullif(openingRate, 0), 0)) FROM "
               "(SELECT sum(qty) AS qty, max(lastRate) AS lastRate, max(openingRate) AS "
               "openingRate FROM parts GROUP BY PrdId) WHERE qty > 0")
        .arg(QLatin1String(stated_kinds::kReceiving), QLatin1String(stated_kinds::kIssuing), rate,
             QLatin1String(kPurchaseDocIds), openingKinds);
}

// A prepared statement giving one number.
class DirectQuery {
  public:
    explicit DirectQuery(const QString& sql) : query_(db::prepare(db::cnYear, sql)) {
        if (query_.lastError().isValid())
            std::fprintf(stderr, "direct query does not prepare: %s\n",
                         qPrintable(query_.lastError().text()));
    }
    double value(const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i) query_.bindValue(i, values.at(i));
        if (!query_.exec() || !query_.next()) {
            std::fprintf(stderr, "direct query failed: %s\n",
                         qPrintable(query_.lastError().text()));
            return std::nan("");
        }
        const double v = query_.value(0).toDouble();
        query_.finish();
        return v;
    }

  private:
    QSqlQuery query_;
};

struct Case {
    qint32 id;
    QDate date;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Two figures alike to the paisa (and to a hundredth of a unit of stock):
// a share of the figure would let a large balance hide a rupee.
bool sameFigure(double a, double b) {
    return std::fabs(a - b) < 0.005;
}

void printHeading() {
    std::printf("%-34s %14s %14s %7s %9s\n", "call", "engine median", "direct median", "ratio",
                "agree");
}

// Runs the engine and the direct query on the same cases, after a few
// untimed rounds. Whichever runs second on a case finds that case's pages
// in the cache, so each case is run twice, once in each order, and every
// timing counts.
QString onlyName;

void compare(const char* name, const std::vector<Case>& cases,
             const std::function<double(const Case&)>& engine,
             const std::function<double(const Case&)>& direct, bool* allAgree, double* worstRatio) {
    if (!QString::fromLatin1(name).contains(QRegularExpression(onlyName))) return;
    for (size_t i = 0; i < std::min<size_t>(cases.size(), 20); ++i) {
        engine(cases[i]);
        direct(cases[i]);
    }
    std::vector<double> engineTimes, directTimes;
    int agree = 0, shown = 0;
    QElapsedTimer timer;
    auto timed = [&](const std::function<double(const Case&)>& f, const Case& c,
                     std::vector<double>* times) {
        timer.start();
        const double v = f(c);
        times->push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        return v;
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            double e = 0, d = 0;
            if (round == 0) {
                e = timed(engine, c, &engineTimes);
                d = timed(direct, c, &directTimes);
            } else {
                d = timed(direct, c, &directTimes);
                e = timed(engine, c, &engineTimes);
            }
            if (round == 1) continue;
            if (sameFigure(e, d))
                ++agree;
            else if (++shown <= 5)
                std::fprintf(stderr, "  %s id %d at %s: engine %.4f, direct %.4f\n", name, c.id,
                             qPrintable(day(c.date)), e, d);
        }
    }
    const double em = median(engineTimes), dm = median(directTimes);
    const double ratio = dm > 0 ? em / dm : 0;
    std::printf("%-34s %11.1f us %11.1f us %7.2f %5d/%-4zu\n", name, em, dm, ratio, agree,
                cases.size());
    std::fflush(stdout);
    if (agree != static_cast<int>(cases.size())) *allAgree = false;
    *worstRatio = std::max(*worstRatio, ratio);
}

// Every product's stock at the end of a day by GetPrdStk, untimed, beside
// one grouped statement, so that a fault in one product's stock shows
// wherever the timed cases fall; the first few that differ are printed.
void compareEveryProductStock(const BuiltYear& year, const QDate& date, bool* allAgree) {
    const char* name = "GetPrdStk (every product, CL)";
    if (!QString::fromLatin1(name).contains(QRegularExpression(onlyName))) return;
    QHash<qint32, double> direct;
    QSqlQuery q;
    if (!db::select(db::cnYear, directEveryStockSql(),
                    {year.newId, year.oldId, year.newId, year.oldId, day(year.yearStart),
                     day(date.addDays(1))},
                    &q)) {
        std::fprintf(stderr, "  %s: the grouped statement failed\n", name);
        *allAgree = false;
        return;
    }
    while (q.next()) direct.insert(q.value(0).toInt(), q.value(1).toDouble());
    QSet<qint32> products(direct.keyBegin(), direct.keyEnd());
    for (qint32 id = year.firstPrdId; id <= year.lastPrdId; ++id) products.insert(id);
    QList<qint32> ids(products.begin(), products.end());
    std::sort(ids.begin(), ids.end());
    int agree = 0, shown = 0;
    for (const qint32 id : ids) {
        const double e = core::GetPrdStk(date, date, id, db::cnYear, "CL", year.newId, year.oldId);
        const double d = direct.value(id, 0);
        if (sameFigure(e, d))
            ++agree;
        else if (++shown <= 5)
            std::fprintf(stderr, "  %s id %d at %s: engine %.4f, direct %.4f\n", name, id,
                         qPrintable(day(date)), e, d);
    }
    std::printf("%-34s %14s %14s %7s %5d/%-4lld\n", name, "untimed", "one statement", "", agree,
                static_cast<long long>(ids.size()));
    std::fflush(stdout);
    if (agree != ids.size()) *allAgree = false;
}

struct Options {
    QString folder;
    int calls = 300;
    bool small = false;
    QString only;  // runs only the measurements whose name matches this pattern
};

Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--calls") && i + 1 < args.size())
            o.calls = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--small"))
            o.small = true;
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            o.only = args[++i];
        else if (!TakeDamageOption(args, &i, {}))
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
    s.suppliers = 20;
    s.cashBills = 8000;
    s.creditInvoices = 1200;
    s.salesReturns = 300;
    s.purchases = 500;
    s.receipts = 600;
    s.payments = 150;
    return s;
}

// The year of the folder, built there when there is none.
BuiltYear yearOf(const Options& options) {
    const bool hasYear =
        QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).size() > 0;
    if (hasYear) {
        BuiltYear year = YearFixture::find();
        if (year.ok) {
            std::printf("reusing the year of %s: %lld documents, %lld lines, %lld postings\n",
                        qPrintable(options.folder), year.documents, year.lines, year.postings);
            return year;
        }
    }
    const YearSizes sizes = options.small ? smallYear() : YearSizes::shop();
    std::printf("building a year of %d products and %d bills in %s ...\n", sizes.products,
                sizes.cashBills + sizes.creditInvoices + sizes.salesReturns + sizes.purchases,
                qPrintable(options.folder));
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    BuiltYear year = YearFixture::build(sizes);
    std::printf("built in %.1f s: %lld documents, %lld lines, %lld postings\n",
                timer.elapsed() / 1000.0, year.documents, year.lines, year.postings);
    return year;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options = parse(app.arguments());
    // The engines report failures in boxes: print them instead of waiting.
    PrintBoxesToStderr();

    onlyName = options.only;
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = yearOf(options);
    if (!year.ok || !YearFixture::select(year)) {
        std::fprintf(stderr, "no year to measure: %s\n", qPrintable(year.error));
        return 2;
    }

    // Random ids and dates, the same on every run.
    std::mt19937 dice(7);
    auto between = [&](int lo, int hi) {
        return lo + static_cast<int>(dice() % quint32(hi - lo + 1));
    };
    const int days = static_cast<int>(year.yearStart.daysTo(year.yearEnd));
    auto cases = [&](int first, int last, int count) {
        std::vector<Case> list;
        for (int i = 0; i < count; ++i)
            list.push_back({between(first, last), year.yearStart.addDays(between(0, days))});
        return list;
    };
    const qint16 newId = year.newId, oldId = year.oldId;
    const QString from = day(year.yearStart);
    auto nextDay = [](const QDate& d) { return day(d.addDays(1)); };

    bool allAgree = true;
    double worst = 0;
    std::printf("\n");
    printHeading();

    const QString receipts = QLatin1String(stated_kinds::kReceiving);
    const QString issues = QLatin1String(stated_kinds::kIssuing);
    const QString groupReceipts =
        receipts + QStringLiteral(", ") + QLatin1String(stated_kinds::kGroupOnlyReceiving);
    const QString groupIssues =
        issues + QStringLiteral(", ") + QLatin1String(stated_kinds::kGroupOnlyIssuing);
    DirectQuery prdStk(directStockSql("PrdId", receipts, issues));
    compare(
        "GetPrdStk (product, CL)", cases(year.firstPrdId, year.lastPrdId, options.calls),
        [&](const Case& c) {
            return core::GetPrdStk(c.date, c.date, c.id, db::cnYear, "CL", newId, oldId);
        },
        [&](const Case& c) {
            return prdStk.value({c.id, newId, oldId, c.id, newId, oldId, from, nextDay(c.date)});
        },
        &allAgree, &worst);
    compareEveryProductStock(year, year.yearEnd, &allAgree);

    // The closing balance counts the postings up to the day's end, the
    // opening one those before the day.
    DirectQuery actBal{QLatin1String(kDirectBalanceSql)};
    auto balanceBefore = [&](const Case& c, const QString& end) {
        return actBal.value({c.id, newId, oldId, c.id, newId, oldId, end, c.id, newId, oldId, end});
    };
    auto balanceOf = [&](const Case& c) { return balanceBefore(c, nextDay(c.date)); };
    auto openingOf = [&](const Case& c) { return balanceBefore(c, day(c.date)); };
    auto engineBalance = [&](const Case& c) {
        return core::GetActBal(c.id, c.date, "CL", db::cnYear, db::cnMst, newId, oldId, "1");
    };
    auto engineOpening = [&](const Case& c) {
        return core::GetActBal(c.id, c.date, "OP", db::cnYear, db::cnMst, newId, oldId, "1");
    };
    compare("GetActBal (party or ledger, CL)",
            cases(year.firstPartyId, year.lastPartyId, options.calls), engineBalance, balanceOf,
            &allAgree, &worst);
    compare("GetActBal (cash account, CL)",
            cases(year.cashAccountId, year.cashAccountId, std::max(5, options.calls / 10)),
            engineBalance, balanceOf, &allAgree, &worst);
    compare("GetActBal (sales account, CL)",
            cases(year.salesAccountId, year.salesAccountId, std::max(5, options.calls / 10)),
            engineBalance, balanceOf, &allAgree, &worst);
    compare("GetActBal (party or ledger, OP)",
            cases(year.firstPartyId, year.lastPartyId, options.calls), engineOpening, openingOf,
            &allAgree, &worst);
    compare("GetActBal (cash account, OP)",
            cases(year.cashAccountId, year.cashAccountId, std::max(5, options.calls / 10)),
            engineOpening, openingOf, &allAgree, &worst);

    DirectQuery grpStk(directStockSql("PrdGrpId", groupReceipts, groupIssues));
    compare(
        "GetGrpStk (sub group, CL)",
        cases(year.firstSubGroupId, year.lastSubGroupId, options.calls),
        [&](const Case& c) {
            return core::GetGrpStk(c.date, c.date, c.id, db::cnYear, "CL", newId, oldId);
        },
        [&](const Case& c) {
            return grpStk.value({c.id, newId, oldId, c.id, newId, oldId, from, nextDay(c.date)});
        },
        &allAgree, &worst);

    DirectQuery mnGrpStk(directStockSql("PrdGrpMnId", groupReceipts, groupIssues));
    compare(
        "GetMnGrpStk (main group, CL)",
        cases(year.firstMainGroupId, year.lastMainGroupId, std::max(5, options.calls / 3)),
        [&](const Case& c) {
            return core::GetMnGrpStk(c.date, c.date, c.id, db::cnYear, "CL", newId, oldId);
        },
        [&](const Case& c) {
            return mnGrpStk.value({c.id, newId, oldId, c.id, newId, oldId, from, nextDay(c.date)});
        },
        &allAgree, &worst);

    // The valuation of every product, once per method, at the year's end.
    // One run of either side is a single measurement of under a second, so
    // each side runs three times, in turns (whichever goes second finds the
    // pages in the cache), and the medians are compared.
    std::printf("\n%-34s %14s %14s %7s %9s\n", "valuation of all products", "engine median",
                "direct median", "ratio", "agree");
    double worstValuation = 0;
    for (const auto& [method, name, landed] :
         {std::tuple{int(core::StkValLastPurchase), "GetStkValue (last purchase rate)", false},
          std::tuple{int(core::StkValLandedRate), "GetStkValue (landed rate)", true}}) {
        if (!QString::fromLatin1(name).contains(QRegularExpression(onlyName))) continue;
        DirectQuery direct(directValuationSql(landed));
        QElapsedTimer timer;
        db::Result ok;
        bool agree = true;
        double e = 0, d = 0;
        std::vector<double> engineSeconds, directSeconds;
        auto runEngine = [&] {
            timer.start();
            e = core::GetStkValue(db::cnMst, db::cnYear, year.yearEnd, method, 0, "CL", nullptr,
                                  &ok);
            engineSeconds.push_back(timer.nsecsElapsed() / 1e9);
        };
        auto runDirect = [&] {
            timer.start();
            d = direct.value({newId, oldId, from, nextDay(year.yearEnd)});
            directSeconds.push_back(timer.nsecsElapsed() / 1e9);
        };
        for (int round = 0; round < 3; ++round) {
            if (round % 2 == 0) {
                runEngine();
                runDirect();
            } else {
                runDirect();
                runEngine();
            }
            agree = agree && ok && sameFigure(e, d);
        }
        const double em = median(engineSeconds), dm = median(directSeconds);
        const double ratio = dm > 0 ? em / dm : 0;
        std::printf("%-34s %12.3f s %12.3f s %7.2f %9s\n", name, em, dm, ratio,
                    agree ? "yes" : "NO");
        if (!agree) std::fprintf(stderr, "  %s: engine %.2f, direct %.2f\n", name, e, d);
        allAgree = allAgree && agree;
        worstValuation = std::max(worstValuation, ratio);
    }

    std::printf(
        "\nworst engine/direct ratio %.2f, valuation/direct %.2f (limit 2.00 each); figures %s\n",
        worst, worstValuation, allAgree ? "agree" : "DIFFER");
    return allAgree && worst <= 2.0 && worstValuation <= 2.0 ? 0 : 1;
}
