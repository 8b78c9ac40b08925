// Times the maintenance utilities on a shop-sized year beside the same rows
// written bare: each utility's median beside the median of the plain
// statements that leave the same rows, in one transaction per file with
// prepared statements.
//
//   utility_bench [FOLDER] [--runs N] [--small] [--only WORD]...
//
// FOLDER is a program folder (a temporary one when none is given): the year
// found there is reused, or built there when it has none. Before each run a
// tenth of the retail codes get blanks around them and a tenth of the lines
// a remark to move. Then the merge of the year's masters, opening balances
// and opening stock into a new company of another folder. Each utility and
// its bare writes run in turns and are judged as bench/verdict.h tells. The
// exit status is 1 when the rows differ or a utility takes more than 3 times
// its bare writes, 2 when the year cannot be built. --damage NAME spoils the
// merged sales and purchases (see merge_bench.h) and runs their merge alone,
// to see its comparison with the source fail; --damage
// recalculation-total-wrong writes one total wrong after the recalculation
// and runs it alone. --only runs only the measures whose name holds the
// word: "update", "recalculation", "deletion" or "merge".

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/bench_setup.h"
#include "bench/merge_bench.h"
#include "bench/utility_data_bench.h"
#include "bench/verdict.h"
#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "utilities/database_update.h"

namespace db = platform::db;

namespace {

constexpr double kWithin = 3.0;

bool run(const QString& cn, const QString& sql, const QVariantList& values = {}) {
    const db::Result done = db::exec(cn, sql, values);
    if (!done)
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(done.error().description));
    return done;
}

// A tenth of the codes and of the lines in need of repair, the same each run.
bool damage() {
    return run(db::cnCD, QStringLiteral("Update CDMst set RetlCode = ' ' || RetlCode || ' ' where "
                                        "CDId % 10 = 0")) &&
           run(db::cnYear, QStringLiteral("Update SPDet set RetlCode = ' ' || RetlCode || ' ', "
                                          "DRemark = 'FRAGILE', DRemark1 = 'GIFT' where SPDetId % "
                                          "10 = 0")) &&
           run(db::cnYear, QStringLiteral("Update SP set LocId = 0 where SPId % 10 = 0"));
}

// The rows the update and the bare writes must both leave, each one text
// naming its table, in a fixed order.
QStringList leftRows() {
    QStringList rows;
    const struct {
        const char* cn;
        const char* table;
        const char* sql;
    } reads[] = {
        // By code and kind: the bare side states no row of the rebuild's, so
        // a second row it adds for a code shows here.
        {db::cnCD, "CDMst", "Select RetlCode, DocId from CDMst order by RetlCode, DocId"},
        {db::cnYear, "SPDet",
         "Select SPDetId, RetlCode, DRemark, DRemark1 from SPDet order by SPDetId"},
        {db::cnYear, "SP", "Select SPId, LocId from SP order by SPId"},
        {db::cnYear, "SF2", "Select SF2Id, PrdGrpId, PrdGrpMnId from SF2 order by SF2Id"},
        {db::cnMst, "PrdMst", "Select PrdId, LocId from PrdMst order by PrdId"},
    };
    for (const auto& read : reads) {
        QSqlQuery q;
        if (!db::select(QLatin1String(read.cn), QLatin1String(read.sql), {}, &q)) return {};
        const int columns = q.record().count();
        while (q.next()) {
            QString row = QLatin1String(read.table) + QLatin1Char(' ');
            for (int c = 0; c < columns; ++c)
                row += (c ? QStringLiteral("|") : QString()) + q.value(c).toString();
            rows << row;
        }
    }
    return rows;
}

// The first row where the two lists part, with the other side's row at the
// same place ("SPDet 812|' X '|... / SPDet 812|X|..."), or empty when they
// agree.
QString firstRowUnlike(const QStringList& updated, const QStringList& bare) {
    const qsizetype n = std::max(updated.size(), bare.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString mine = i < updated.size() ? updated[i] : QStringLiteral("(no row)");
        const QString theirs = i < bare.size() ? bare[i] : QStringLiteral("(no row)");
        if (mine != theirs)
            return QStringLiteral("%1 rows / %2 bare; first unlike: %3 / bare %4")
                .arg(updated.size())
                .arg(bare.size())
                .arg(mine, theirs);
    }
    return {};
}

// The arguments less each "--only WORD", whose words go to `only`.
QStringList TakeOnly(const QStringList& args, QStringList* only) {
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            *only << args[++i];
        else
            rest << args[i];
    }
    return rest;
}

// Whether the measure named `name` runs: every one when no --only is given,
// else those whose name holds one of its words.
bool Wanted(const QStringList& only, const char* name) {
    if (only.isEmpty()) return true;
    for (const QString& word : only)
        if (QLatin1String(name).contains(word, Qt::CaseInsensitive)) return true;
    return false;
}

// The fills and repairs as plain statements, one transaction per file.
bool bareWrites(qint16 newId, qint16 locId) {
    const db::Result codes = db::inTransaction(db::cnCD, [&]() -> db::Result {
        if (const db::Result r =
                db::exec(db::cnCD, QStringLiteral("Delete from CDMst where DocId = 12"));
            !r)
            return r;
        return db::exec(
            db::cnCD,
            QStringLiteral("Update CDMst set RetlCode = trim(RetlCode, ' ') where NewId "
                           "= ? and RetlCode <> trim(RetlCode, ' ')"),
            {newId});
    });
    const db::Result masters = db::inTransaction(db::cnMst, [&]() {
        return db::exec(db::cnMst, QStringLiteral("Update PrdMst set LocId = ?"), {locId});
    });
    if (!db::exec(db::cnYear, QStringLiteral("ATTACH DATABASE ? AS benchmst"),
                  {db::filePath(db::cnMst)}))
        return false;
    const db::Result year = db::inTransaction(db::cnYear, [&]() -> db::Result {
        for (const char* sql :
             {"Update SPDet set RetlCode = trim(RetlCode, ' ') where RetlCode <> trim(RetlCode, "
              "' ')",
              "Update SPDet set DRemark1 = trim(coalesce(DRemark1, '')) || ' ' || trim(DRemark), "
              "DRemark = ' ' where DRemark <> ''",
              "Update SP set LocId = ? where LocId <= 0 or LocId is null",
              "Update SF2 set PrdGrpId = (Select p.PrdGrpId from benchmst.PrdMst p where p.PrdId "
              "= SF2.PrdId), PrdGrpMnId = (Select g.PrdGrpMnId from benchmst.PrdMst p, "
              "benchmst.PrdGrpMst g where p.PrdId = SF2.PrdId and g.PrdGrpId = p.PrdGrpId) where "
              "exists (Select 1 from benchmst.PrdMst p, benchmst.PrdGrpMst g, benchmst.PrdGrpMn m "
              "where p.PrdId = SF2.PrdId and g.PrdGrpId = p.PrdGrpId and m.PrdGrpMnId = "
              "g.PrdGrpMnId)"}) {
            const QString text = QLatin1String(sql);
            const db::Result r = text.contains(QLatin1Char('?'))
                                     ? db::exec(db::cnYear, text, {locId})
                                     : db::exec(db::cnYear, text);
            if (!r) return r;
        }
        return {};
    });
    db::exec(db::cnYear, QStringLiteral("DETACH DATABASE benchmst"));
    return codes && masters && year;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList only;
    BenchOptions options =
        ParseBenchOptions(TakeOnly(app.arguments(), &only),
                          merge_bench::DocumentDamages() << utility_data_bench::kRecalcDamage);
    if (options.runs == 15) options.runs = 5;
    PrintBoxesToStderr();
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const testing_support::BuiltYear year = BenchYear(options);
    if (!OpenBenchYear(year)) return 2;
    if (testing_support::GiveYearRetailCodes(year) < 0) return 2;
    core::ctx().intLocId = 2;
    // The purchase return first, so that the update's fills of the columns
    // its save leaves empty are done once here and are no part of a run.
    if (!merge_bench::AddPurchaseReturn(year)) return 2;
    // Once, so that the files stand as the update leaves them.
    if (!utilities::RunDatabaseUpdate().isEmpty()) return 2;
    // A damage of the recalculation runs it alone; one of the merged
    // documents (see merge_bench.h) their merge.
    if (BenchDamage() == utility_data_bench::kRecalcDamage)
        return utility_data_bench::benchRecalculation(year, options.runs, kWithin) ? 0 : 1;
    if (!BenchDamage().isEmpty()) {
        const int documents =
            merge_bench::MeasureDocumentMerge(options.folder, year, options.runs, kWithin);
        return documents;
    }

    bool updateOk = true;
    if (Wanted(only, "update")) {
        bench::Side update{[] { return utilities::RunDatabaseUpdate().isEmpty(); }, damage};
        const bench::Side plain{[&] { return bareWrites(year.newId, 2); }, damage, "bare"};
        // Each side once on damaged rows, the rows they leave compared (the
        // bare side first, so that a row the update adds is not in both);
        // then both timed in turns, the rows each timed update leaves
        // compared with the bare rows again, untimed.
        const bool bareOnce = damage() && plain.step();
        const QStringList bareRows = leftRows();
        const bool updatedOnce = damage() && update.step();
        const QStringList updated = leftRows();
        QString unlike = !updatedOnce || !bareOnce || bareRows.isEmpty()
                             ? QStringLiteral("a side failed or left no rows")
                             : firstRowUnlike(updated, bareRows);
        if (!unlike.isEmpty()) unlike = QStringLiteral("the untimed update: ") + unlike;
        int timed = 0;
        update.after = [&] {
            ++timed;
            if (!unlike.isEmpty()) return true;
            if (const QString first = firstRowUnlike(leftRows(), bareRows); !first.isEmpty())
                unlike = QStringLiteral("timed run %1: ").arg(timed) + first;
            return true;
        };
        const bench::Verdict updateRuns =
            bench::Measure(options.runs, update, plain, bench::Within(kWithin));
        updateOk = bench::Judge(
            "update database, shop year", updateRuns, unlike.isEmpty(),
            QStringLiteral("the rows compared with the bare rows after the untimed update and "
                           "each of its %1 timed runs")
                .arg(timed),
            QStringLiteral("the updated rows differ from the bare rows, ") + unlike);
    }
    const bool recalculated = !Wanted(only, "recalculation") ||
                              utility_data_bench::benchRecalculation(year, options.runs, kWithin);
    const bool deleted = !Wanted(only, "deletion") ||
                         utility_data_bench::benchMonthDeletion(year, options.runs, kWithin);
    core::lists().closeAll();
    const int merged = Wanted(only, "merge")
                           ? merge_bench::MeasureMerge(options.folder, year, options.runs, kWithin)
                           : 0;
    if (merged == 2) return 2;
    core::lists().closeAll();
    const int documents = Wanted(only, "merge") ? merge_bench::MeasureDocumentMerge(
                                                      options.folder, year, options.runs, kWithin)
                                                : 0;
    if (documents == 2) return 2;
    if (!updateOk || !recalculated || !deleted || merged != 0 || documents != 0) return 1;
    return 0;
}
