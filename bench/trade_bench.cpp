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
// each screen and the median line stay under their limits, every line typed
// shows the code's product and the save writes the rows of its bare side,
// value for value, in a run of each side recorded untimed and in every timed
// save (its rows read back by key after it).
// --damage unknown-code types a code that names nothing, to see the line's
// check fail; --damage copied-column-wrong saves every invoice with its
// sales group wrong, to see the check of the columns its bare rows copy
// fail; --damage late-save-value-wrong gives a timed save's first line a
// paisa more, to see the check of every timed save fail.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/bench_setup.h"
#include "bench/model_rows.h"
#include "bench/row_changes.h"
#include "bench/verdict.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/footer_boxes.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/trade_save.h"
#include "support/company_fixture.h"
#include "support/rate_fixture.h"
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

bench::Verdict openingTime(int runs, TradeKind kind, int* products) {
    return bench::MeasureWindows(
        runs,
        [kind] {
            auto* screen = new TradeDocScreen(kind);
            screen->show();
            return screen;
        },
        [products](TradeDocScreen& screen) { *products = screen.cmbPrd->count(); }, kOpenLimitMs);
}

// A new invoice; each run types one product code into the next line.
// *filled counts the lines that then show the code's product.
bench::Verdict lineTime(int runs, const QString& code, qint32 prdId, int* filled) {
    TradeDocScreen screen(TradeKind::Invoice);
    screen.show();
    screen.TxtDocPrefix->setText(QStringLiteral("BENCH"));
    screen.CmdNew->click();
    int row = 0;
    *filled = 0;
    bench::Side typed{[&] {
                          QTest::keyClick(screen.Fg, Qt::Key_Space);
                          screen.txtGrid->setText(code);
                          QTest::keyClick(screen.txtGrid, Qt::Key_Return);
                          return true;
                      },
                      [&] {
                          screen.Fg->setRow(++row);
                          screen.Fg->setCol(1);
                          return true;
                      }};
    typed.after = [&] {
        if (screen.document().cell(row, sales::trade::fPrdId) == QString::number(prdId)) ++*filled;
        return true;
    };
    return bench::MeasureAlone(runs, typed, bench::Under(kLineLimitMs));
}

}  // namespace

// ---- trade invoice save ----
// The save of a 100-line cash invoice (stock, the sales line and the four
// component lines, both links) beside the same rows inserted in one bare
// transaction: the save must stay within 3 times of it.
namespace trade_save_bench {

constexpr int kLines = 100;
constexpr double kWithin = 3.0;

using Accounts = BenchTaxAccounts;

// 100 lines of 2 at 25.03 less 0.06: gross 5000.00, net 5207.60 rounded
// to 5208.
sales::trade::TradeDocument cashInvoice(const BuiltYear& year) {
    using namespace sales::trade;
    TradeDocument doc(TradeKind::Invoice);
    for (int i = 0; i < kLines; ++i) {
        const int row = doc.rowCount();
        doc.setCell(row, fQty, QStringLiteral("2.00"));
        doc.setCell(row, fUnitId, QStringLiteral("1"));
        doc.setCell(row, fRate, QStringLiteral("25.03"));
        doc.setCell(row, fAmount, QStringLiteral("50.06"));
        doc.setCell(row, fDiscVal, QStringLiteral("0.06"));
        doc.setCell(row, fTotal, QStringLiteral("50.00"));
        doc.setCell(row, fPrdId, QString::number(year.firstPrdId + i));
        doc.appendRow();
    }
    doc.footer.text[core::fbDiscVal] = QStringLiteral("100.00");
    doc.footer.text[core::fbSTaxVal] = QStringLiteral("245.00");
    doc.footer.text[core::fbAOVal] = QStringLiteral("70.60");
    doc.footer.text[core::fbLOVal] = QStringLiteral("8.00");
    doc.totals.gross = QStringLiteral("5000.00");
    doc.totals.net = QStringLiteral("5208.00");
    doc.totals.round = QStringLiteral("0.40");
    return doc;
}

sales::trade::TradeSaveRequest cashRequest(const sales::trade::TradeDocument& doc,
                                           const BuiltYear& year) {
    sales::trade::TradeSaveRequest request;
    request.doc = &doc;
    request.header.docPrefix = QStringLiteral("BENCHINV");
    request.header.docNo = 1;
    request.header.docDate = year.yearEnd;
    request.header.dueDate = year.yearEnd;
    request.header.cash = true;
    request.header.partyId = year.firstPartyId;
    request.header.freightType = QStringLiteral("Paid");
    return request;
}

// The rows of each kind a first save of the invoice left (see
// bench/model_rows.h): the bare rows are as wide as the save's and carry
// the invoice's figures stated here.
using InvoiceModels = bench::DocumentModels;

// What the save of a cash invoice writes in the columns its bare rows copy:
// the cash and sales groups, its bill, removal and dispatch days the
// invoice's, VAT of the first type, the freight paid.
bench::StatedColumns invoiceStated(const BuiltYear& year) {
    const QString d = year.yearEnd.toString(Qt::ISODate);
    return bench::Stated(bench::DocumentStated(7, d), {{"SP",
                                                        {{"Grp1Id", 2},
                                                         {"Grp2Id", 6},
                                                         {"BillDate", d},
                                                         {"STaxType", "1"},
                                                         {"RemvDate", d},
                                                         {"RemvTime", "00:00"},
                                                         {"FreightType", "2"}}},
                                                       {"File1", {{"GrpId", 2}}}});
}

// The same rows, keys and the next number read once, in one transaction.
db::Result bareInvoice(const sales::trade::TradeDocument& doc, const BuiltYear& year,
                       const Accounts& a, const InvoiceModels& m) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        const QString date = year.yearEnd.toString(Qt::ISODate);
        const QString prefix = QStringLiteral("BENCHINV");
        auto [sp, sf1, file1, det, sf2, file2, link] = NextBareKeys();
        const qint64 no = NextSeriesNo(7, prefix);
        db::Result w = bench::ModelInsert(m.sp).write({{"SPId", sp},
                                                       {"DocPref", prefix},
                                                       {"DocNo", no},
                                                       {"DocDate", date},
                                                       {"Act1Id", 1},
                                                       {"Act2Id", 2},
                                                       {"CNTId", year.firstPartyId},
                                                       {"DiscVal", 100},
                                                       {"STaxVal", 245},
                                                       {"AddOthVal", 70.6},
                                                       {"LessOthVal", 8},
                                                       {"RoundUp", 0.4}});
        if (w)
            w = bench::ModelInsert(m.sf1).write({{"SF1Id", sf1},
                                                 {"DocPrefix", prefix},
                                                 {"DocNo", no},
                                                 {"DocDate", date},
                                                 {"PartyId", year.firstPartyId}});
        bench::ModelInsert line(m.line), stock(m.stock);
        for (int row = 1; w && row <= kLines; ++row) {
            const qint64 prd = static_cast<qint64>(doc.num(row, sales::trade::fPrdId));
            w = line.write({{"SPDetId", det++},
                            {"SPId", sp},
                            {"SrNo", row},
                            {"PrdId", prd},
                            {"Qty", 2},
                            {"UnitId", 1},
                            {"Rate", 25.03},
                            {"Disc1Val", 0.06}});
            if (w)
                w = stock.write({{"SF2Id", sf2++},
                                 {"SF1Id", sf1},
                                 {"SrNo", row},
                                 {"PrdId", prd},
                                 {"Qty", 2},
                                 {"UnitId", 1},
                                 {"Rate", 25.03}});
        }
        if (w)
            w = bench::ModelInsert(m.posting).write({{"File1Id", file1},
                                                     {"DocPref", prefix},
                                                     {"DocNo", no},
                                                     {"DocDate", date},
                                                     {"ActId", 1},
                                                     {"ActEffect", "1"},
                                                     {"DocAmt", 5208}});
        // The sales account credited with the gross and its rounding, then
        // the footer's discount, tax, add other and less other.
        const QList<bench::Posted> posted{{2, "2", 5000.40, 6},
                                          {a.disc, "1", 100, 8, "6"},
                                          {a.tax, "2", 245, 12, "7"},
                                          {a.addOth, "2", 70.60, 11, "8"},
                                          {a.lessOth, "1", 8, 8, "9"}};
        if (w) w = bench::WritePostingLines(m.postingLines, posted, file1, date, &file2);
        if (w) w = bench::WriteLinks(m.links, sp, date, file1, sf1, {1, 2}, &link);
        return w;
    });
}

// True when the save stays within 3 times of the bare rows and both write
// the same rows, value for value.
bool run(const BuiltYear& year, int runs) {
    core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
    const Accounts accounts = DefineBenchTaxAccounts(year, 7, 8, 11);
    const sales::trade::TradeDocument doc = cashInvoice(year);
    const sales::trade::TradeSaveRequest request = cashRequest(doc, year);
    bench::LateSaveDamage late;
    const bench::Side save{[&] {
        const sales::trade::TradeSaveOutcome out = sales::trade::SaveTradeDoc(request);
        if (!out.result)
            std::fprintf(stderr, "save failed: %s\n", qPrintable(out.result.error().description));
        return out.result.ok() && bench::DamageCopiedColumn() && late.spoil();
    }};
    // A first save, not measured, leaves the rows the bare ones are made
    // like.
    if (!save.step()) return false;
    const InvoiceModels models = bench::KeptDocumentModels(5);
    const bench::Side bare = bench::WrittenBare(
        "bare rows", [&] { return bareInvoice(doc, year, accounts, models); }, "bare rows");
    bench::RowCheck check = bench::CheckModelRows(save, bare, invoiceStated(year));
    // Each timed save's rows held against the bare rows of its own number.
    const bench::Verdict v = bench::Measure(runs, bench::HeldEachRun(save, bare.step, &check), bare,
                                            bench::Within(kWithin));
    return bench::JudgeRows(QStringLiteral("%1-line cash invoice save").arg(kLines), v, check,
                            QStringLiteral("a posting of 5 lines; the bare rows as wide as the "
                                           "first save's of their kind, the invoice's figures "
                                           "stated"),
                            {"SP", "SF1", "SPDet", "SF2", "File1", "File2", "MdlsDefM"});
}

}  // namespace trade_save_bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchOptions options = ParseBenchOptions(
        app.arguments(),
        {QStringLiteral("unknown-code"), bench::kCopiedColumnDamage, bench::kLateSaveDamage});
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        if (request.prompt.startsWith(QLatin1String("Do you want to add new")))
            return platform::BoxAnswer{platform::vbYes, {}};
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = BenchYear(options);
    if (!OpenBenchYear(year)) return 2;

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
        const bench::Verdict opening = openingTime(options.runs, s.kind, &products);
        fast = bench::Judge(QStringLiteral("%1 screen, open to browse state").arg(s.name), opening,
                            true, QStringLiteral("%1 products listed").arg(products)) &&
               fast;
    }
    // With --damage unknown-code the code typed names nothing, to show that
    // a line left empty fails the row.
    const QString code =
        BenchDamage() == QLatin1String("unknown-code")
            ? QStringLiteral("NOSUCHCODE9")
            : CompanyFixture::scalar(CompanyFixture::companyFile(QStringLiteral("M"), year.newId),
                                     QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                                     {year.lastPrdId})
                  .toString();
    int filled = 0;
    const bench::Verdict line = lineTime(options.runs, code, year.lastPrdId, &filled);
    const int typed = options.runs * line.rounds;
    const bool lineFast = bench::Judge(
        QStringLiteral("invoice line by code %1").arg(code), line, filled == typed,
        QStringLiteral("%1 of %2 lines filled with the code's product").arg(filled).arg(typed),
        QStringLiteral("not every line was filled"));
    const bool saveFast = trade_save_bench::run(year, options.runs);
    return fast && lineFast && saveFast ? 0 : 1;
}
