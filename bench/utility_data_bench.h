#pragma once
// The recalculation of every sales document and the deletion of one month
// of sales, challans and purchases, each timed beside the same rows written
// bare (for utility_bench).

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <tuple>
#include <utility>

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

// The kinds the recalculation takes, as a list for a statement.
inline QString recalcKinds() {
    QStringList ids;
    for (int kind : utilities::RecalcSalesKinds()) ids << QString::number(kind);
    return ids.join(QLatin1Char(','));
}

// Every line and header of the recalculated documents with the figures the
// bench computes for them from their rates and quantities (tax from the
// line's rate, net to the nearest rupee, a half rupee up): temp.expectLines
// (SPDetId, Disc1Val, STVal) and temp.expectHeads (SPId, DiscVal, STaxVal,
// AddOthVal, TOTVal, LessOthVal, RoundUp).
inline bool keepExpectedFigures(qint16 newId, qint16 oldId) {
    const QString year = QLatin1String(db::cnYear);
    const QString docs = QStringLiteral(
                             "Select SPId from SP where NewId = %1 and OldId = %2 and "
                             "DocId in (%3)")
                             .arg(newId)
                             .arg(oldId)
                             .arg(recalcKinds());
    const QString lines =
        "Create temp table expectLines as With g as (Select SPDetId, SPId, Rate * Qty as Gross, "
        "round(Rate * Qty * Disc1Rate / 100.0, 2) as Disc, coalesce(STRate, 0) as TaxRate from "
        "SPDet where SPId in (" +
        docs +
        ")), t as (Select *, round((Gross - Disc) * TaxRate / 100.0, 2) as Tax from g) Select "
        "SPDetId, SPId, Disc as Disc1Val, Tax as STVal, round(Gross - Disc + Tax, 2) as Value, "
        "round(Gross, 2) as Gross from t";
    const QString heads =
        "Create temp table expectHeads as With l as (Select SPId, round(total(Value), 2) as "
        "Lines, round(total(Gross), 2) as Gross from temp.expectLines group by SPId), b as "
        "(Select s.SPId, coalesce(l.Lines, 0) as Lines, Case s.DocId when 2 then "
        "coalesce(l.Gross, 0) else coalesce(l.Lines, 0) end as Base, s.DiscRate, s.STaxRate, "
        "s.AddOthRate, s.TOTRate, s.LessOthRate from SP s left join l on l.SPId = s.SPId where "
        "s.SPId in (" +
        docs +
        ")), d as (Select *, round(Lines * DiscRate / 100.0, 2) as Disc from b), t as (Select "
        "*, round((Base - Disc) * STaxRate / 100.0, 2) as Tax from d), a as (Select *, Lines - "
        "Disc + Tax as AfterTax from t), o as (Select *, round(AfterTax * AddOthRate / 100.0, 2) "
        "as AddOth, round(AfterTax * TOTRate / 100.0, 2) as Tot from a), n as (Select *, "
        "round(Base - Disc + Tax + AddOth + Tot - round((AfterTax + AddOth + Tot) * LessOthRate "
        "/ 100.0, 2), 6) as NetBefore, round((AfterTax + AddOth + Tot) * LessOthRate / 100.0, "
        "2) as LessOth from o), r as (Select *, NetBefore + 0.5 as Up from n) Select SPId, Disc "
        "as DiscVal, Tax as STaxVal, AddOth as AddOthVal, Tot as TOTVal, LessOth as LessOthVal, "
        "round(cast(Up as integer) - (Up < cast(Up as integer)) - NetBefore, 2) as RoundUp from "
        "r";
    for (const QString& sql :
         {QStringLiteral("Drop table if exists temp.expectLines"),
          QStringLiteral("Drop table if exists temp.expectHeads"), lines, heads,
          QStringLiteral("Create index temp.expectLinesSP on expectLines (SPId)")})
        if (const db::Result r = db::exec(year, sql); !r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error().description));
            return false;
        }
    return true;
}

// The lines and headers whose stored figures are not the bench's.
constexpr const char* kLinesUnlike =
    "Select d.SPDetId, e.Disc1Val, e.STVal from SPDet d join temp.expectLines e on e.SPDetId = "
    "d.SPDetId where abs(d.Disc1Val - e.Disc1Val) > 0.001 or abs(d.STVal - e.STVal) > 0.001";
constexpr const char* kHeadsUnlike =
    "Select s.SPId, e.DiscVal, e.STaxVal, e.AddOthVal, e.TOTVal, e.LessOthVal, e.RoundUp from SP "
    "s join temp.expectHeads e on e.SPId = s.SPId where abs(s.DiscVal - e.DiscVal) > 0.001 or "
    "abs(s.STaxVal - e.STaxVal) > 0.001 or abs(s.AddOthVal - e.AddOthVal) > 0.001 or "
    "abs(s.TOTVal - e.TOTVal) > 0.001 or abs(s.LessOthVal - e.LessOthVal) > 0.001 or "
    "abs(s.RoundUp - e.RoundUp) > 0.001";

// How many lines and headers differ from the bench's figures, and the first
// of each, told as "lines N (first SPDetId ...), totals M (first SPId ...)".
inline QString figuresUnlike(qint64* count) {
    *count = 0;
    QStringList told;
    for (const auto& [name, unlike, key] : {std::tuple{"lines", kLinesUnlike, "SPDetId"},
                                            std::tuple{"totals", kHeadsUnlike, "SPId"}}) {
        QSqlQuery q;
        if (!db::select(QLatin1String(db::cnYear),
                        QStringLiteral("Select count(*), min(x.%1) from (%2) x")
                            .arg(QLatin1String(key), QLatin1String(unlike)),
                        {}, &q) ||
            !q.next()) {
            *count = -1;
            return QStringLiteral("unread");
        }
        *count += q.value(0).toLongLong();
        told << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(q.value(0).toLongLong());
        if (q.value(0).toLongLong() > 0)
            told.last() +=
                QStringLiteral(" (first %1 %2)").arg(QLatin1String(key), q.value(1).toString());
    }
    return told.join(QStringLiteral(", "));
}

// Every line and header of the recalculated documents with figures the
// recalculation must put right, the same before each run.
inline bool spoilFigures() {
    const QString year = QLatin1String(db::cnYear);
    return db::exec(year, QStringLiteral("Update SPDet set Disc1Val = Disc1Val + 1, STVal = STVal "
                                         "+ 1 where SPDetId in (Select SPDetId from "
                                         "temp.expectLines)")) &&
           db::exec(year, QStringLiteral("Update SP set DiscVal = DiscVal + 1, STaxVal = STaxVal "
                                         "+ 1, TOTVal = TOTVal + 1, RoundUp = RoundUp + 1 where "
                                         "SPId in (Select SPId from temp.expectHeads)"));
}

// The damage that writes one header's total a rupee off, as a recalculation
// that computes one total wrong leaves it.
inline const QString kRecalcDamage = QStringLiteral("recalculation-total-wrong");

inline bool damageRecalculation() {
    if (BenchDamage() != kRecalcDamage) return true;
    return db::exec(QLatin1String(db::cnYear),
                    QStringLiteral("Update SP set TOTVal = TOTVal + 1 where SPId = (Select "
                                   "max(SPId) from temp.expectHeads)"));
}

// The rows the recalculation must write, and only those: the bench's
// figures computed, then each line and header whose figures differ from
// them written with them by prepared statements in one transaction.
inline bool bareRecalcWrites(qint16 newId, qint16 oldId) {
    const QString year = QLatin1String(db::cnYear);
    if (!keepExpectedFigures(newId, oldId)) return false;
    return db::inTransaction(year, [&]() -> db::Result {
        const std::pair<const char*, const char*> rewrites[] = {
            {kLinesUnlike, "Update SPDet set Disc1Val = ?, STVal = ? where SPDetId = ?"},
            {kHeadsUnlike,
             "Update SP set DiscVal = ?, STaxVal = ?, AddOthVal = ?, TOTVal = ?, "
             "LessOthVal = ?, RoundUp = ? where SPId = ?"},
        };
        for (const auto& [unlike, write] : rewrites) {
            QSqlQuery read;
            if (db::Result done = db::select(year, QLatin1String(unlike), {}, &read); !done)
                return done;
            db::RowStatement statement(year, QLatin1String(write));
            const int columns = read.record().count();
            while (read.next()) {
                QVariantList values;
                for (int c = 1; c < columns; ++c) values << read.value(c);
                values << read.value(0);
                if (db::Result done = statement.run(values); !done) return done;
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

// The recalculation run once to settle the year, then from spoiled figures:
// every line and total it leaves compared with the bench's own figures. Each
// timed run of either side starts from the same spoiled rows.
inline bool benchRecalculation(const testing_support::BuiltYear& year, int runs, double within) {
    if (!setRecalcOptions(year.newId) || !recalcAll() ||
        !keepExpectedFigures(year.newId, year.oldId))
        return false;
    qint64 settled = 0, spoiled = 0, left = 0;
    const QString settledText = figuresUnlike(&settled);
    const QString spoiledText = spoilFigures() ? figuresUnlike(&spoiled) : QString();
    const bool recalculated = recalcAll() && damageRecalculation();
    const QString leftText = figuresUnlike(&left);
    const bool same = recalculated && settled == 0 && spoiled > 0 && left == 0;
    const bench::Verdict v = bench::Measure(
        runs, {recalcAll, spoilFigures},
        {[&year] { return bareRecalcWrites(year.newId, year.oldId); }, spoilFigures, "bare"},
        bench::Within(within));
    return bench::Judge(
        "recalculation, all sales documents", v, same,
        QStringLiteral("figures unlike the bench's: spoiled %1; after the recalculation %2; "
                       "each run starts with every line and total spoiled; the "
                       "recalculation computes each document and writes what differs and commits "
                       "every 300 documents, the bare side computes the figures set-wise and "
                       "writes them by prepared statements in one commit")
            .arg(spoiledText, leftText),
        QStringLiteral("the recalculation leaves figures unlike the bench's: settled year %1; "
                       "after the recalculation %2")
            .arg(settledText, leftText));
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
