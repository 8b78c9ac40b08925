// Times the save of a 20-line excess of stock document (its header, its
// number read in the save's transaction, its lines) on a shop-sized year,
// beside the same SF1 and SF2 rows inserted bare in one transaction: the save
// must stay within 3 times of them.
//
//   stock_doc_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how many documents each way are saved (15); --small builds a
// year of 2,000 products. The exit status is 1 when the save is over its
// limit.
//
// It also times physical stock taking: its window opened to its idle state,
// its Show beside the set-wise query of the same figures, and its save
// beside the rows written bare (bench/phys_stock_bench.h).

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/bench_setup.h"
#include "bench/median_time.h"
#include "bench/phys_stock_bench.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "stock/adjustments/stock_adj_store.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using namespace stock::adjustments;
using testing_support::BuiltYear;

namespace {

constexpr int kLines = 20;
constexpr double kWithin = 3.0;

StkAdjDocument excessDocument(const BuiltYear& year) {
    StkAdjDocument doc;
    for (int i = 0; i < kLines; ++i) {
        const int row = doc.LastRow();
        doc.setCell(row, cPrdId, QString::number(year.firstPrdId + i));
        doc.setCell(row, cQty, QStringLiteral("3"));
        doc.setCell(row, cUnitId, QStringLiteral("1"));
        doc.setCell(row, cRate, QStringLiteral("12.50"));
        doc.appendEntryRow();
    }
    return doc;
}

// The same rows, keys read once, in one transaction.
db::Result bareRows(const StkAdjDocument& doc, const BuiltYear& year) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        const qint64 sf1 = NextYearKey("SF1", "SF1Id");
        qint64 sf2 = NextYearKey("SF2", "SF2Id");
        db::Result w =
            db::exec(db::cnYear,
                     "insert into SF1 (SF1Id, DocPrefix, DocNo, NewID, OldId, DocId, "
                     "DocDate, PartyId) values (?, 'BARE', ?, ?, ?, 83, ?, 0)",
                     {sf1, sf1, year.newId, year.oldId, year.yearEnd.toString(Qt::ISODate)});
        QSqlQuery line = db::prepare(db::cnYear,
                                     "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, "
                                     "Rate) values (?, ?, ?, ?, ?, ?, ?)");
        for (int row = 1; w && row <= doc.LineCount(); ++row)
            w = db::exec(line, {sf2++, sf1, row, doc.number(row, cPrdId), doc.number(row, cQty),
                                doc.number(row, cUnitId), doc.number(row, cRate)});
        return w;
    });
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

    const StkAdjDocument doc = excessDocument(year);
    StkAdjSaveRequest request;
    request.kind = &ExcessKind();
    request.newId = year.newId;
    request.oldId = year.oldId;
    request.header = {QStringLiteral("BENCH"), 1, year.yearEnd};  // taken: the next free number
    request.doc = &doc;
    const double save = medianMs(options.runs, [&] {
        const StkAdjSaveOutcome out = SaveStkAdj(request);
        if (!out.saved)
            std::fprintf(stderr, "save failed: %s\n", qPrintable(out.result.error().description));
        return out.saved;
    });
    const double bare = medianMs(options.runs, [&] {
        const db::Result r = bareRows(doc, year);
        if (!r) std::fprintf(stderr, "bare rows failed: %s\n", qPrintable(r.error().description));
        return r.ok();
    });
    const double ratio = bare > 0 ? save / bare : 0;
    std::printf(
        "%d-line excess of stock save (SaveStkAdj): median %.2f ms, bare rows %.2f ms, %.2f times "
        "(limit %.0f)\n",
        kLines, save, bare, ratio, kWithin);
    const bool excessWithin = save > 0 && bare > 0 && ratio <= kWithin;

    // Physical stock taking.
    const bool physicalWithin = phys_bench::Run(year, options.runs);
    return excessWithin && physicalWithin ? 0 : 1;
}
