#pragma once
// The recalculation of every sales document and the deletion of one month
// of sales, challans and purchases, each timed beside the same rows written
// bare (for utility_bench).

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

#include "bench/bench_setup.h"
#include "bench/verdict.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/year_fixture.h"
#include "utilities/delete_data.h"
#include "utilities/recalculation.h"

namespace utility_data_bench {

namespace db = platform::db;

inline QByteArray hashOf(const QString& cn, const QStringList& reads) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& sql : reads) {
        QSqlQuery q;
        if (!db::select(cn, sql, {}, &q)) return {};
        const int columns = q.record().count();
        while (q.next())
            for (int c = 0; c < columns; ++c) hash.addData(q.value(c).toString().toUtf8() + '|');
    }
    return hash.result();
}

inline QByteArray recalcRows() {
    return hashOf(
        QLatin1String(db::cnYear),
        {QStringLiteral("Select SPDetId, Rate, Disc1Val, STVal from SPDet order by SPDetId"),
         QStringLiteral("Select SPId, DiscVal, STaxVal, AddOthVal, TOTVal, LessOthVal, "
                        "RoundUp, PayCash, PayCard, PayCredit, PayCheque, PayGV from SP "
                        "order by SPId"),
         QStringLiteral("Select SF1Id, PartyId from SF1 order by SF1Id"),
         QStringLiteral("Select File1Id, ActId, GrpId, DocAmt from File1 order by File1Id"),
         QStringLiteral("Select File2Id, File1Id, ActId, GrpId, Amt, ActEffect, ChqNo "
                        "from File2 order by File2Id"),
         QStringLiteral("Select AgA1Id, DocAmt from AgA1 order by AgA1Id")});
}

// Every row the recalculation writes, written again with its values by
// prepared statements in one transaction.
inline bool bareRecalcWrites() {
    const QString year = QLatin1String(db::cnYear);
    return db::inTransaction(year, [&]() -> db::Result {
        struct Rewrite {
            const char* read;
            const char* write;
        };
        const Rewrite rewrites[] = {
            {"Select Rate, Disc1Val, STVal, SPDetId from SPDet",
             "Update SPDet set Rate = ?, Disc1Val = ?, STVal = ? where SPDetId = ?"},
            {"Select DiscVal, STaxVal, AddOthVal, TOTVal, LessOthVal, RoundUp, PayCash, PayCard, "
             "PayCredit, PayCheque, PayGV, SPId from SP",
             "Update SP set DiscVal = ?, STaxVal = ?, AddOthVal = ?, TOTVal = ?, LessOthVal = ?, "
             "RoundUp = ?, PayCash = ?, PayCard = ?, PayCredit = ?, PayCheque = ?, PayGV = ? "
             "where SPId = ?"},
            {"Select PartyId, SF1Id from SF1", "Update SF1 set PartyId = ? where SF1Id = ?"},
            {"Select GrpId, ActId, DocAmt, File1Id from File1",
             "Update File1 set GrpId = ?, ActId = ?, DocAmt = ? where File1Id = ?"},
            {"Select Amt, GrpId, ActId, File2Id from File2",
             "Update File2 set Amt = ?, GrpId = ?, ActId = ? where File2Id = ?"},
        };
        for (const Rewrite& r : rewrites) {
            QSqlQuery read;
            if (db::Result done = db::select(year, QLatin1String(r.read), {}, &read); !done)
                return done;
            db::RowStatement write(year, QLatin1String(r.write));
            const int columns = read.record().count();
            while (read.next()) {
                QVariantList values;
                for (int c = 0; c < columns; ++c) values << read.value(c);
                if (db::Result done = write.run(values); !done) return done;
            }
        }
        return {};
    });
}

// The bench company computes its lines with the master's tax and rounds to
// the nearest rupee.
inline bool setRecalcOptions(qint16 newId) {
    QString options(50, QLatin1Char('0'));
    options[3] = QLatin1Char('6');
    options[4] = QLatin1Char('2');
    options[24] = QLatin1Char('1');
    return db::exec(QLatin1String(db::cnSys),
                    QStringLiteral("Update NewMst set NewRes1 = ? where NewId = ?"),
                    {options, newId});
}

inline bool recalcAll() {
    utilities::RecalcRequest request;
    request.kinds = utilities::RecalcSalesKinds();
    const utilities::RecalcOutcome out = utilities::RecalcDocuments(request, {});
    if (out.failed > 0) std::fprintf(stderr, "%d documents not recalculated\n", out.failed);
    return !out.refused && out.failed == 0;
}

inline bool benchRecalculation(const testing_support::BuiltYear& year, int runs, double within) {
    if (!setRecalcOptions(year.newId) || !recalcAll()) return false;
    const QByteArray first = recalcRows();
    const bench::Verdict v =
        bench::Measure(runs, {recalcAll}, {bareRecalcWrites, {}, "bare"}, bench::Within(within));
    const bool same = !first.isEmpty() && first == recalcRows();
    return bench::Judge("recalculation, all sales documents", v, same,
                        QStringLiteral("the recalculation computes every line and total it "
                                       "writes and commits every 300 documents; the bare rows "
                                       "rewrite the values read in one commit"));
}

// ---- Deletion of one month -------------------------------------------------

inline QByteArray remainingRows() {
    return hashOf(
        QLatin1String(db::cnYear),
        {QStringLiteral("Select SPId from SP order by SPId"),
         QStringLiteral("Select count(*) from SPDet"), QStringLiteral("Select count(*) from SF1"),
         QStringLiteral("Select count(*) from SF2"), QStringLiteral("Select count(*) from File1"),
         QStringLiteral("Select count(*) from File2"),
         QStringLiteral("Select count(*) from MdlsDefM"),
         QStringLiteral("Select count(*) from AgA1"), QStringLiteral("Select count(*) from AgA2")});
}

inline QString tableCounts() {
    QStringList counts;
    for (const char* table :
         {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1", "AgA2"})
        counts << QStringLiteral("%1 %2")
                      .arg(QLatin1String(table))
                      .arg(core::GetScalar(
                               QLatin1String(db::cnYear),
                               QStringLiteral("Select count(*) from ") + QLatin1String(table))
                               .toInt());
    return counts.join(QStringLiteral(", "));
}

// The month's documents that the checks let go, deleted set-wise.
inline bool bareMonthDeletes(const QString& from, const QString& to) {
    const QString year = QLatin1String(db::cnYear);
    return db::inTransaction(year, [&]() -> db::Result {
        const QString docs =
            QStringLiteral(
                "Select SPId from SP s where DocId in (Select DocId from BenchKinds) and DocDate "
                ">= "
                "'%1' and DocDate < '%2' and not (DocId = 10 and exists (Select 1 from SP b where "
                "b.DocId = 7 and b.DCGRN = s.SPId)) and not (DocId = 148 and exists (Select 1 from "
                "CommEnt c where c.SpId = s.SPId)) and not (DocId = 134 and exists (Select 1 from "
                "SPDet d join SPDet o on upper(trim(o.RetlCode)) = upper(trim(d.RetlCode)) join SP "
                "c on c.SPId = o.SPId where d.SPId = s.SPId and c.DocId = 135 and "
                "trim(coalesce(d.RetlCode, '')) <> ''))")
                .arg(from, to);
        const QStringList statements{
            QStringLiteral("Create temp table BenchDocs as ") + docs,
            QStringLiteral("Create temp table BenchPost as Select EngnFrTrnId as Id from MdlsDefM "
                           "where EngnId = 1 and MdlId <> 17 and MdlFrTrnId in (Select SPId from "
                           "BenchDocs)"),
            QStringLiteral("Create temp table BenchStock as Select EngnFrTrnId as Id from MdlsDefM "
                           "where EngnId = 2 and MdlId <> 17 and MdlFrTrnId in (Select SPId from "
                           "BenchDocs)"),
            QStringLiteral("Delete from AgA2 where File1Id in (Select Id from BenchPost)"),
            QStringLiteral("Delete from AgA1 where File1Id in (Select Id from BenchPost)"),
            QStringLiteral("Delete from File2 where File1Id in (Select Id from BenchPost)"),
            QStringLiteral("Delete from File1 where File1Id in (Select Id from BenchPost)"),
            QStringLiteral("Delete from SF2 where SF1Id in (Select Id from BenchStock)"),
            QStringLiteral("Delete from SF1 where SF1Id in (Select Id from BenchStock)"),
            QStringLiteral("Delete from MdlsDefM where MdlId <> 17 and MdlFrTrnId in (Select SPId "
                           "from BenchDocs)"),
            QStringLiteral("Delete from SPDet where SPId in (Select SPId from BenchDocs)"),
            QStringLiteral("Delete from SP where SPId in (Select SPId from BenchDocs)"),
            QStringLiteral("Drop table BenchDocs"),
            QStringLiteral("Drop table BenchPost"),
            QStringLiteral("Drop table BenchStock")};
        for (const QString& sql : statements)
            if (db::Result r = db::exec(year, sql); !r) return r;
        return {};
    });
}

inline bool benchMonthDeletion(const testing_support::BuiltYear& built, int runs, double within) {
    const QString yearFile = db::filePath(QLatin1String(db::cnYear));
    const QString saved = yearFile + QStringLiteral(".bench");
    if (!platform::files::copyDatabase(yearFile, saved)) return false;
    QStringList kindValues;
    QSqlQuery kindsRead;
    if (!db::select(QLatin1String(db::cnDef),
                    QStringLiteral("Select DocId from DocIdDef where MdlId <> 18 and DocType in "
                                   "('SALE', 'DLCH', 'PURC')"),
                    {}, &kindsRead))
        return false;
    while (kindsRead.next()) kindValues << QStringLiteral("(%1)").arg(kindsRead.value(0).toInt());
    const QString kindRows = kindValues.join(QLatin1Char(','));
    auto restore = [&] {
        db::close(QLatin1String(db::cnYear));
        QFile::remove(yearFile + QStringLiteral("-wal"));
        QFile::remove(yearFile + QStringLiteral("-shm"));
        if (!QFile::remove(yearFile) || !QFile::copy(saved, yearFile)) return false;
        if (!db::open(QLatin1String(db::cnYear), yearFile)) return false;
        // The kinds of sales, challans and purchases, as the pass reads them.
        return db::exec(QLatin1String(db::cnYear),
                        QStringLiteral("Create temp table if not exists BenchKinds (DocId "
                                       "SMALLINT)")) &&
               db::exec(QLatin1String(db::cnYear), QStringLiteral("Delete from BenchKinds")) &&
               db::exec(QLatin1String(db::cnYear),
                        QStringLiteral("Insert into BenchKinds values %1").arg(kindRows));
    };
    const QDate from = built.yearStart.addMonths(1);
    const QDate to = from.addMonths(1).addDays(-1);
    utilities::RangeKinds kinds{true, true, true};
    const bench::Side pass{[&] {
                               utilities::RangeOutcome out;
                               return bool(utilities::DelTrnRange(kinds, from, to, {}, &out));
                           },
                           restore};
    const bench::Side bare{[&] {
                               return bareMonthDeletes(from.toString(Qt::ISODate),
                                                       from.addMonths(1).toString(Qt::ISODate));
                           },
                           restore, "bare"};
    // Each side once, the rows they leave compared; then both timed in turns.
    const bool passed = pass.before() && pass.step();
    const QByteArray deleted = remainingRows();
    const QString countsText = tableCounts();
    const bool bareDone = bare.before() && bare.step();
    const QByteArray bareDeleted = remainingRows();
    const QString bareCounts = tableCounts();
    const bench::Verdict v = bench::Measure(runs, pass, bare, bench::Within(within));
    restore();
    QFile::remove(saved);
    const bool same = passed && bareDone && !deleted.isEmpty() && deleted == bareDeleted;
    if (!same)
        std::fprintf(stderr, "after the pass: %s\nafter the bare deletes: %s\n",
                     qPrintable(countsText), qPrintable(bareCounts));
    return bench::Judge("date-range deletion, one month", v, same,
                        QStringLiteral("the pass deletes each document's rows by its keys, in "
                                       "every table a document may hold rows of; the bare "
                                       "statements delete the month's rows set-wise"));
}

}  // namespace utility_data_bench
