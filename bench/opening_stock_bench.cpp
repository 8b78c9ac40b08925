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
// query) or the grid's lines differ from the query's rows (each text and
// figure of every line). --damage opening-show-rate-wrong spoils one rate on
// the grid after Show, to see that comparison fail.

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <utility>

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

// The damage that spoils the rate of the last line Show put on the grid, to
// see the comparison of the rows fail.
const QString kShowDamage = QStringLiteral("opening-show-rate-wrong");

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
        else if (!TakeDamageOption(args, &i, {kShowDamage}))
            r.folder = args[i];
    }
    return r;
}

// The stored lines in Show's order, every column, read by the one joined
// query, and the company's products, which Show reads for its product list.
// The lines are nearly all of the year's opening stock: walking the code's
// index, which gives them in order, is faster than finding them by company
// and year and sorting them, so the company, year and document type are kept
// off the indexes (the fastest statement that gives these rows).
QList<QVariantList> queryRows(const BuiltYear& year) {
    QList<QVariantList> rows;
    if (!db::exec(db::cnYear, QStringLiteral("ATTACH DATABASE ? AS benchmst"),
                  {db::filePath(db::cnMst)}))
        return rows;
    QSqlQuery q;
    if (db::select(db::cnYear,
                   QStringLiteral(
                       "Select o.OpStkId, o.PrdExt1, p.PrdCode, p.PrdName, o.Qty, u.UnitSName, "
                       "o.Rate, o.TaxType, o.TaxRate, o.TaxVal, o.MRPRate, o.SalRate, o.PrdExt2, "
                       "o.WSQty, o.WSRate, o.PackDate, o.ExpDate, o.Rmk, o.PrdId, o.UnitId "
                       "from OpStk o left join benchmst.PrdMst p on p.PrdId = o.PrdId "
                       "left join benchmst.UnitMst u on u.UnitId = o.UnitId where +o.DocId = 85 "
                       "And +o.NewId = ? And +o.OldId = ? And o.RefId = 1 "
                       "order by o.PrdExt1, o.OpStkId"),
                   {year.newId, year.oldId}, &q)) {
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int col = 0; col < columns; ++col) row << q.value(col);
            rows << row;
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
    return rows;
}

void damageGrid(FrmOpStkTP& w) {
    if (BenchDamage() != kShowDamage || w.Fg->Rows() < 3) return;
    const int row = w.Fg->Rows() - 2;
    w.Fg->setTextMatrix(
        row, stock::opening::kRate,
        QString::number(w.Fg->TextMatrix(row, stock::opening::kRate).toDouble() + 1, 'f', 2));
}

// The first difference between the grid's line at `row` and the stored
// line read by the query: each text and each figure (numbers compared to
// half a paisa; the amount is the rate times the quantity). Empty when they
// agree.
QString lineUnlike(const FrmOpStkTP& w, int row, const QVariantList& stored, bool ownCodes) {
    namespace op = stock::opening;
    const auto cell = [&](int col) { return w.Fg->TextMatrix(row, col); };
    const QString code = ownCodes ? stored[1].toString().left(20).trimmed() : stored[2].toString();
    const std::pair<int, QString> texts[] = {
        {op::kCode, code},
        {op::kName, stored[3].toString()},
        {op::kUnit, stored[5].toString()},
        {op::kRemark, stored[17].toString()},
    };
    for (const auto& [col, text] : texts)
        if (cell(col) != text)
            return QStringLiteral("column %1 shows \"%2\", stored \"%3\"")
                .arg(col)
                .arg(cell(col), text);
    const double qty = stored[4].toDouble(), rate = stored[6].toDouble();
    const std::pair<int, double> figures[] = {
        {op::kKey, stored[0].toDouble()},
        {op::kQty, qty},
        {op::kRate, rate},
        {op::kTaxRate, stored[8].toDouble()},
        {op::kTaxAmt, stored[9].toDouble()},
        {op::kAmount, qty * rate},
        {op::kMRP, stored[10].toDouble()},
        {op::kSaleRate, stored[11].toDouble()},
        {op::kWSQty, stored[13].toDouble()},
        {op::kWSRate, stored[14].toDouble()},
        {op::kPrdId, stored[18].toDouble()},
        {op::kUnitId, stored[19].toDouble()},
        {op::kTaxId, stored[7].toDouble()},
    };
    for (const auto& [col, figure] : figures)
        if (std::fabs(cell(col).toDouble() - figure) >= 0.005)
            return QStringLiteral("column %1 shows %2, stored %3")
                .arg(col)
                .arg(cell(col))
                .arg(figure, 0, 'f', 2);
    return {};
}

// Whether the grid holds every stored line, in the query's order, with its
// texts and figures; the first difference told.
bool gridHoldsRows(const FrmOpStkTP& w, const QList<QVariantList>& rows) {
    const int lines = w.Fg->Rows() - 2;
    if (lines != rows.size()) {
        std::printf("  the grid shows %d lines, the query reads %lld\n", lines,
                    static_cast<long long>(rows.size()));
        return false;
    }
    const bool ownCodes = w.settings().TypesOwnCodes();
    for (int row = 1; row <= lines; ++row)
        if (const QString unlike = lineUnlike(w, row, rows[row - 1], ownCodes); !unlike.isEmpty()) {
            std::printf("  line %d (stored line %s): %s\n", row,
                        qPrintable(rows[row - 1][0].toString()), qPrintable(unlike));
            return false;
        }
    return !rows.isEmpty();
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
    QList<QVariantList> rows;
    const bench::Verdict show = bench::Measure(run.runs, {[&] {
                                                   w.cmdShow_Click();
                                                   QApplication::processEvents();
                                                   return true;
                                               }},
                                               {[&] {
                                                    rows = queryRows(year);
                                                    return !rows.isEmpty();
                                                },
                                                {},
                                                "joined query"},
                                               {kWithin, kShowLimitMs, 0});
    damageGrid(w);
    const bool same = gridHoldsRows(w, rows);
    const bool shows = bench::Judge(
        "opening stock Show", show, same,
        QStringLiteral("%1 lines compared with the query's, each text and figure; %2 products, "
                       "%3 search products, %4 codes; Show also makes the text of every cell and "
                       "its search lists from the lines read")
            .arg(rows.size())
            .arg(w.cmbPrd->count())
            .arg(w.CboSrchPrd->count())
            .arg(w.cmbBarCode->count()));
    return opens && shows ? 0 : 1;
}
