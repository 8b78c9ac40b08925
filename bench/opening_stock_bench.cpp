// Times the opening stock window on a shop-sized year whose opening stock
// holds one line for nine products in ten: the window from its opening to
// its idle state (units and main groups listed), and Show of every stored
// line (grid, product list and search lists filled) beside the one joined
// query that reads the same lines with their codes, names and units, and
// the product list's query.
//
//   opening_stock_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder (a temporary one under the system's temporary
// folder when none is given): the year found there is reused, or built there
// when it has none. --runs sets how many
// times each step runs in a round (7); --small builds a year of 2,000
// products. Show and the query run in turns and are judged as
// bench/verdict.h tells. The exit status is 1 when a median is over its
// limit (the opening under 300 ms; Show under 1 s and within twice the
// query) or the grid's lines differ from the query's.

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/bench_setup.h"
#include "bench/verdict.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/opening/FrmOpStkTP.h"
#include "stock/opening/opening_document.h"

namespace db = platform::db;
using stock::opening::FrmOpStkTP;
using testing_support::BuiltYear;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

constexpr double kShowLimitMs = 1000.0;
constexpr double kWithin = 2.0;

struct Run {
    QString folder;
    int runs = 7;
    bool small = false;
};

Run runOf(const QStringList& args) {
    Run r;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            r.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--small"))
            r.small = true;
        else if (!TakeDamageOption(args, &i, {}))
            r.folder = args[i];
    }
    return r;
}

// The stored lines' keys in Show's order, read by the one joined query,
// and the company's products, which Show reads for its product list.
QStringList queryKeys(const BuiltYear& year) {
    QStringList keys;
    if (!db::exec(db::cnYear, QStringLiteral("ATTACH DATABASE ? AS benchmst"),
                  {db::filePath(db::cnMst)}))
        return keys;
    QSqlQuery q;
    if (db::select(db::cnYear,
                   QStringLiteral(
                       "Select o.OpStkId, o.PrdExt1, p.PrdCode, p.PrdName, o.Qty, u.UnitSName, "
                       "o.Rate, o.TaxType, o.TaxRate, o.TaxVal, o.MRPRate, o.SalRate, o.PrdExt2, "
                       "o.WSQty, o.WSRate, o.PackDate, o.ExpDate, o.Rmk, o.PrdId, o.UnitId "
                       "from OpStk o left join benchmst.PrdMst p on p.PrdId = o.PrdId "
                       "left join benchmst.UnitMst u on u.UnitId = o.UnitId where o.DocId = 85 "
                       "And o.NewId = ? And o.OldId = ? And o.RefId = 1 "
                       "order by o.PrdExt1, o.OpStkId"),
                   {year.newId, year.oldId}, &q)) {
        while (q.next()) {
            for (int col = 1; col < 20; ++col) q.value(col);  // every column, as Show reads it
            keys << q.value(0).toString();
        }
    }
    q.finish();
    QSqlQuery products;
    if (db::select(db::cnYear,
                   QStringLiteral("Select PrdName, PrdId from benchmst.PrdMst where NewId = ? "
                                  "order by PrdName"),
                   {year.newId}, &products))
        while (products.next()) {
            products.value(0);
            products.value(1);
        }
    products.finish();
    db::exec(db::cnYear, QStringLiteral("DETACH DATABASE benchmst"));
    return keys;
}

QStringList gridKeys(const FrmOpStkTP& w) {
    QStringList keys;
    for (int row = 1; row < w.Fg->Rows() - 1; ++row)
        keys << w.Fg->TextMatrix(row, stock::opening::kKey);
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Run run = runOf(app.arguments());
    PrintBoxesToStderr();
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&run.folder, temporary)) return 2;
    YearSizes sizes = YearSizes::shop();
    if (run.small) {
        sizes = YearSizes();
        sizes.products = 2000;
        sizes.cashBills = 8000;
    }
    BuiltYear year = YearFixture::find();
    if (!year.ok) {
        std::printf("building a year of %d products in %s ...\n", sizes.products,
                    qPrintable(run.folder));
        std::fflush(stdout);
        year = YearFixture::build(sizes);
    }
    if (!OpenBenchYear(year)) return 2;

    int units = 0, groups = 0;
    const bench::Verdict opening =
        bench::MeasureAlone(run.runs, {[&] {
                                FrmOpStkTP w;
                                w.show();
                                QApplication::processEvents();
                                units = w.findChild<QComboBox*>(QStringLiteral("CmbUnit"))->count();
                                groups = w.cboMnGrp->count();
                                return true;
                            }},
                            bench::Under(bench::kWindowLimitMs));
    const bool opens =
        bench::Judge("opening stock window, open to idle state", opening, true,
                     QStringLiteral("%1 units, %2 main groups listed").arg(units).arg(groups));

    FrmOpStkTP w;
    w.show();
    QApplication::processEvents();
    QStringList keys;
    const bench::Verdict show = bench::Measure(run.runs, {[&] {
                                                   w.cmdShow_Click();
                                                   QApplication::processEvents();
                                                   return true;
                                               }},
                                               {[&] {
                                                    keys = queryKeys(year);
                                                    return !keys.isEmpty();
                                                },
                                                {},
                                                "joined query"},
                                               {kWithin, kShowLimitMs, 0});
    const bool same = gridKeys(w) == keys;
    const bool shows = bench::Judge(
        "opening stock Show", show, same,
        QStringLiteral("%1 lines, %2 products, %3 search products, %4 codes; Show also makes the "
                       "text of every cell and its search lists from the lines read")
            .arg(keys.size())
            .arg(w.cmbPrd->count())
            .arg(w.CboSrchPrd->count())
            .arg(w.cmbBarCode->count()));
    return opens && shows ? 0 : 1;
}
