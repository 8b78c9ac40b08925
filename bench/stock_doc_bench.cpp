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

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/bench_setup.h"
#include "bench/median_time.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "stock/adjustments/stock_adj_store.h"
#include "stock/opening/opening_save.h"
#include "stock/opening/opening_settings.h"
#include "stock/opening/opening_show.h"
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

// Runs the statement once per line with the values the line gives, in one
// transaction of the connection.
db::Result writeEachLine(
    const QString& cn, const QString& sql, const stock::opening::OpStkDocument& doc,
    const std::function<QVariantList(const stock::opening::OpStkLine&)>& values) {
    return db::inTransaction(cn, [&]() -> db::Result {
        QSqlQuery q = db::prepare(cn, sql);
        db::Result w = db::preparedResult(cn, q);
        for (int row = 1; w && row <= doc.LastLineRow(); ++row)
            w = db::exec(q, values(doc.line(row)));
        return w;
    });
}

// The writes of an opening stock save done bare: every line's OpStk row,
// its code's CDMst row and its product's general rate row with the columns
// the save writes, each file in one transaction with its statement prepared
// once.
db::Result bareOpeningWrites(const stock::opening::OpStkDocument& doc,
                             const stock::opening::OpStkSettings& settings) {
    using namespace stock::opening;
    const QString yrStart = platform::vb::StoredDate(settings.yrStart);
    const QString noMonth = platform::vb::StoredDate(QDate(1901, 1, 1));
    db::Result r = writeEachLine(
        db::cnYear,
        "update OpStk set SrNo = ?, PrdId = ?, Qty = ?, UnitId = ?, Rate = ?, TaxType = ?, "
        "TaxRate = ?, TaxVal = ?, PrdExt1 = ?, PrdExt2 = ?, PrdExt4 = ?, MRPRate = ?, SalRate = ?, "
        "Rmk = ?, WSQty = ?, WSRate = ?, PackDate = ?, ExpDate = ?, RefId = 1, PrdExt3 = '', "
        "PrdExt5 = '' where OpStkId = ?",
        doc, [&](const OpStkLine& l) -> QVariantList {
            return {l.num(kSr),         l.num(kPrdId),   l.num(kQty),
                    l.num(kUnitId),     l.num(kRate),    l.num(kTaxId),
                    l.num(kTaxRate),    l.num(kTaxAmt),  l.cell(kCode).leftJustified(20),
                    RateMethodsText(l), l.cell(kSr),     l.num(kMRP),
                    l.num(kSaleRate),   l.cell(kRemark), l.num(kWSQty),
                    l.num(kWSRate),     noMonth,         noMonth,
                    l.num(kKey)};
        });
    if (r)
        r = writeEachLine(
            db::cnCD,
            "update CDMst set NewId = ?, DocId = 85, DocDate = ?, DocPref = '', DocNo = 0, "
            "PrdId = ?, PrdName = ?, RetlCode = ?, UnitId = ?, UnitName = ?, PurRate = ?, "
            "MRPRate = ?, SalRate = ?, WSQty = ?, WSRate = ?, TaxType = ' ', TaxRate = 0, "
            "TaxId = 0 where RetlCode = ? and DocId = 85 and NewId = ?",
            doc, [&](const OpStkLine& l) -> QVariantList {
                return {settings.newId, yrStart,          l.num(kPrdId), l.cell(kName),
                        l.cell(kCode),  l.num(kUnitId),   l.cell(kUnit), l.num(kRate),
                        l.num(kMRP),    l.num(kSaleRate), l.num(kWSQty), l.num(kWSRate),
                        l.cell(kCode),  settings.newId};
            });
    if (r)
        r = writeEachLine(
            db::cnMst,
            "update PrtyWRate set PrdId = ?, RateType = '1', RateDate = ?, ActId = 0, "
            "SalRate = ?, WSMethod = '0 ', WSRate = ?, MarkRate = 0, DiscRate = 0, PurRate = ?, "
            "WSQty = ?, TaxType = ?, TaxRate = ?, MRP = ? where PrdId = ? and RateType = '1' and "
            "RateDate = ? and ActId = 0 and NewId = ?",
            doc, [&](const OpStkLine& l) -> QVariantList {
                return {l.num(kPrdId), yrStart,       l.num(kSaleRate), l.num(kWSPct),
                        l.num(kRate),  l.num(kWSQty), l.num(kTaxId),    l.num(kTaxRate),
                        l.num(kMRP),   l.num(kPrdId), yrStart,          settings.newId};
            });
    return r;
}

// The save of every stored opening-stock line after a Show beside its
// writes done bare; false when over the limit or a step failed.
bool benchOpeningSave(int runs) {
    using namespace stock::opening;
    const OpStkSettings settings = ReadOpStkSet();
    db::Result read;
    OpStkDocument doc;
    doc.SetLines(ReadOpStkLines(settings, {}, &read));
    if (!read) {
        std::fprintf(stderr, "show failed: %s\n", qPrintable(read.error().description));
        return false;
    }
    // The first save gives the lines their codes; the timed ones save them again.
    const auto save = [&] {
        const OpStkSaveResult out = SaveOpStk(settings, doc);
        if (!out.saved || !out.laterFailure)
            std::fprintf(
                stderr, "opening save failed: %s\n",
                qPrintable((out.saved ? out.laterFailure : out.failure).error().description));
        return out.saved && out.laterFailure.ok();
    };
    if (!save()) return false;
    doc.SetLines(ReadOpStkLines(settings, {}, &read));
    const double saved = medianMs(runs, save);
    const double bare = medianMs(runs, [&] {
        const db::Result r = bareOpeningWrites(doc, settings);
        if (!r) std::fprintf(stderr, "bare writes failed: %s\n", qPrintable(r.error().description));
        return r.ok();
    });
    const double ratio = bare > 0 ? saved / bare : 0;
    std::printf(
        "opening stock save of %d lines (SaveOpStk): median %.1f ms, bare writes %.1f ms, %.2f "
        "times (limit %.0f)\n",
        doc.LastLineRow(), saved, bare, ratio, kWithin);
    return saved > 0 && bare > 0 && ratio <= kWithin;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
    bool ok = save > 0 && bare > 0 && ratio <= kWithin;
    ok = benchOpeningSave(options.runs) && ok;
    return ok ? 0 : 1;
}
