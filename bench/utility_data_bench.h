#pragma once
// The recalculation of every sales document and the deletion of one month
// of sales, challans and purchases, each timed beside the same rows written
// bare (for utility_bench).

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <cstdio>
#include <functional>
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

// The sales kinds the recalculation must take, stated here rather than read
// from the program, so that a kind the program leaves out (or takes in
// wrongly) shows as figures it did not put right (or changed).
inline QString recalcKinds() {
    return QStringLiteral(
        "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,142,146,148,162,163,165,186");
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

// The count a statement of the year gives, -1 when it cannot be read.
inline qint64 countOf(const QString& sql) {
    QSqlQuery q;
    if (!db::select(QLatin1String(db::cnYear), sql, {}, &q) || !q.next()) return -1;
    return q.value(0).toLongLong();
}

// The first row of `unlike` (its key, then the bench's `figures`) told by its
// key, kind and each figure that differs: "SPId 812 (kind 2): TOTVal 101.00,
// the bench's 100.00".
inline QString firstUnlike(const char* unlike, const char* table, const char* key,
                           const QStringList& figures) {
    QStringList stored;
    for (const QString& figure : figures) stored << QStringLiteral("t.") + figure;
    QSqlQuery q;
    if (!db::select(QLatin1String(db::cnYear),
                    QStringLiteral("Select x.*, %4, s.DocId from (%1) x join %2 t on t.%3 = x.%3 "
                                   "join SP s on s.SPId = t.SPId order by x.%3 limit 1")
                        .arg(QLatin1String(unlike), QLatin1String(table), QLatin1String(key),
                             stored.join(QStringLiteral(", "))),
                    {}, &q) ||
        !q.next())
        return QStringLiteral("unread");
    const qsizetype n = figures.size();
    QStringList told;
    for (qsizetype i = 0; i < n; ++i) {
        const double bench = q.value(1 + i).toDouble(), found = q.value(1 + n + i).toDouble();
        if (std::abs(found - bench) > 0.001)
            told << QStringLiteral("%1 %2, the bench's %3")
                        .arg(figures[i])
                        .arg(found, 0, 'f', 2)
                        .arg(bench, 0, 'f', 2);
    }
    return QStringLiteral("%1 %2 (kind %3): %4")
        .arg(QLatin1String(key), q.value(0).toString(), q.value(1 + 2 * n).toString(),
             told.join(QStringLiteral("; ")));
}

// How many lines and headers differ from the bench's figures, and the first
// of each, told as "lines N (first SPDetId ...), totals M (first SPId ...)".
inline QString figuresUnlike(qint64* count) {
    *count = 0;
    QStringList told;
    const QStringList lineFigures{"Disc1Val", "STVal"};
    const QStringList headFigures{"DiscVal", "STaxVal",    "AddOthVal",
                                  "TOTVal",  "LessOthVal", "RoundUp"};
    for (const auto& [name, unlike, table, key, figures] :
         {std::tuple{"lines", kLinesUnlike, "SPDet", "SPDetId", &lineFigures},
          std::tuple{"totals", kHeadsUnlike, "SP", "SPId", &headFigures}}) {
        const qint64 n =
            countOf(QStringLiteral("Select count(*) from (%1)").arg(QLatin1String(unlike)));
        if (n < 0) {
            *count = -1;
            return QStringLiteral("unread");
        }
        *count += n;
        told << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n);
        if (n > 0)
            told.last() +=
                QStringLiteral(" (first %1)").arg(firstUnlike(unlike, table, key, *figures));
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

// The figures of every document of the year outside the kinds, as they
// stand before the recalculation: temp.otherLines and temp.otherHeads.
inline bool keepOtherFigures(qint16 newId, qint16 oldId) {
    const QString others = QStringLiteral("not (s.NewId = %1 and s.OldId = %2 and s.DocId in (%3))")
                               .arg(newId)
                               .arg(oldId)
                               .arg(recalcKinds());
    for (const QString& sql :
         {QStringLiteral("Drop table if exists temp.otherLines"),
          QStringLiteral("Drop table if exists temp.otherHeads"),
          "Create temp table otherLines as Select d.SPDetId, d.Disc1Val, d.STVal from SPDet d "
          "join SP s on s.SPId = d.SPId where " +
              others,
          "Create temp table otherHeads as Select s.SPId, s.DocId, s.DiscVal, s.STaxVal, "
          "s.AddOthVal, s.TOTVal, s.LessOthVal, s.RoundUp from SP s where " +
              others})
        if (const db::Result r = db::exec(QLatin1String(db::cnYear), sql); !r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error().description));
            return false;
        }
    return true;
}

// The documents outside the kinds whose figures the recalculation changed,
// told as "documents of other kinds changed: N (first SPId 12 of kind 134)";
// empty when none.
inline QString otherKindsChanged() {
    const QString changed = QStringLiteral(
        "Select o.SPId, o.DocId from temp.otherHeads o join SP s on s.SPId = o.SPId where "
        "s.DiscVal is not o.DiscVal or s.STaxVal is not o.STaxVal or s.AddOthVal is not "
        "o.AddOthVal or s.TOTVal is not o.TOTVal or s.LessOthVal is not o.LessOthVal or "
        "s.RoundUp is not o.RoundUp or exists (Select 1 from temp.otherLines l join SPDet d on "
        "d.SPDetId = l.SPDetId where d.SPId = o.SPId and (d.Disc1Val is not l.Disc1Val or "
        "d.STVal is not l.STVal))");
    QSqlQuery q;
    if (!db::select(QLatin1String(db::cnYear),
                    QStringLiteral("Select count(*), min(SPId), (Select DocId from (%1) order by "
                                   "SPId limit 1) from (%1)")
                        .arg(changed),
                    {}, &q) ||
        !q.next())
        return QStringLiteral("documents of other kinds unread");
    if (q.value(0).toLongLong() == 0) return {};
    return QStringLiteral("documents of other kinds changed: %1 (first SPId %2 of kind %3)")
        .arg(q.value(0).toLongLong())
        .arg(q.value(1).toLongLong())
        .arg(q.value(2).toInt());
}

// What a recalculation left unlike the bench's statement: figures of its
// kinds not the bench's, or figures of other kinds changed; empty when it
// holds.
inline QString recalcUnlike() {
    qint64 left = 0;
    const QString figures = figuresUnlike(&left);
    QStringList unlike;
    if (left != 0) unlike << figures;
    if (const QString others = otherKindsChanged(); !others.isEmpty()) unlike << others;
    return unlike.join(QStringLiteral("; "));
}

// The recalculation run once to settle the year, then from spoiled figures:
// every line and total it leaves compared with the bench's own figures, and
// the documents of other kinds with theirs before it ran. Each timed run of
// either side starts from the same spoiled rows, and what each timed run of
// the recalculation leaves is held to the same (untimed).
inline bool benchRecalculation(const testing_support::BuiltYear& year, int runs, double within) {
    if (!setRecalcOptions(year.newId) || !keepOtherFigures(year.newId, year.oldId) ||
        !recalcAll() || !keepExpectedFigures(year.newId, year.oldId))
        return false;
    qint64 settled = 0, spoiled = 0;
    const QString settledText = figuresUnlike(&settled);
    const QString spoiledText = spoilFigures() ? figuresUnlike(&spoiled) : QString();
    const bool recalculated = recalcAll() && damageRecalculation();
    const QString unlike = recalcUnlike();
    bench::Side program{recalcAll, spoilFigures};
    int timed = 0;
    QString timedUnlike;
    program.after = [&] {
        ++timed;
        if (timedUnlike.isEmpty())
            if (const QString u = recalcUnlike(); !u.isEmpty())
                timedUnlike = QStringLiteral("timed run %1: %2").arg(timed).arg(u);
        return true;
    };
    const bench::Verdict v = bench::Measure(
        runs, program,
        {[&year] { return bareRecalcWrites(year.newId, year.oldId); }, spoilFigures, "bare"},
        bench::Within(within));
    const bool same =
        recalculated && settled == 0 && spoiled > 0 && unlike.isEmpty() && timedUnlike.isEmpty();
    QStringList told;
    if (settled != 0) told << QStringLiteral("settled year %1").arg(settledText);
    if (!unlike.isEmpty()) told << QStringLiteral("after the recalculation %1").arg(unlike);
    if (!timedUnlike.isEmpty()) told << timedUnlike;
    return bench::Judge(
        "recalculation, all sales documents", v, same,
        QStringLiteral("figures unlike the bench's: spoiled %1; compared after the untimed run "
                       "and each of its %2 timed runs, with the documents of other kinds as they "
                       "were before; each run starts with every line and total spoiled; the "
                       "recalculation computes each document and writes what differs and commits "
                       "every 300 documents, the bare side computes the figures set-wise and "
                       "writes them by prepared statements in one commit")
            .arg(spoiledText)
            .arg(timed),
        QStringLiteral("the recalculation leaves figures unlike the bench's: %1")
            .arg(told.join(QStringLiteral("; "))));
}

// ---- Deletion of one month -------------------------------------------------

// A table of the year with its columns.
struct YearTable {
    QString name;
    QStringList columns;
};

inline QList<YearTable> yearTables() {
    const QString year = QLatin1String(db::cnYear);
    QList<YearTable> tables;
    QSqlQuery names;
    if (!db::select(year,
                    QStringLiteral("Select name from sqlite_master where type = 'table' and name "
                                   "not like 'sqlite%' order by name"),
                    {}, &names))
        return {};
    while (names.next()) tables.append({names.value(0).toString(), {}});
    for (YearTable& table : tables) {
        QSqlQuery columns;
        if (!db::select(year, QStringLiteral("Select name from pragma_table_info(?)"), {table.name},
                        &columns))
            return {};
        while (columns.next()) table.columns << columns.value(0).toString();
    }
    return tables;
}

// Every row one side deleted, added or changed in each table of the year,
// against the year as it was saved (attached as orig), kept in `into` as
// (Tbl, Kind, Rid, Row), the row's values as text.
inline bool keepChanges(const QList<YearTable>& tables, const QString& into) {
    QStringList statements{
        "Drop table if exists " + into,
        "Create table " + into + " (Tbl TEXT, Kind TEXT, Rid INTEGER, Row TEXT)"};
    for (const YearTable& t : tables) {
        const auto valuesOf = [&t](const QString& alias) {
            QStringList values;
            for (const QString& c : t.columns) values << QStringLiteral("%1.\"%2\"").arg(alias, c);
            return values;
        };
        const auto text = [&](const QString& alias) {
            QStringList quoted;
            for (const QString& v : valuesOf(alias)) quoted << "quote(" + v + ")";
            return quoted.join(QStringLiteral(" || '|' || "));
        };
        const QString insert = QStringLiteral("Insert into %1 Select '%2', ").arg(into, t.name);
        const QString table = QLatin1Char('"') + t.name + QLatin1Char('"');
        statements << insert + "'deleted', o.rowid, " + text("o") + " from orig." + table +
                          " o where o.rowid not in (Select rowid from main." + table + ")"
                   << insert + "'added', m.rowid, " + text("m") + " from main." + table +
                          " m where m.rowid not in (Select rowid from orig." + table + ")"
                   << insert + "'changed', m.rowid, " + text("m") + " from main." + table +
                          " m join orig." + table + " o on o.rowid = m.rowid where (" +
                          valuesOf("m").join(QStringLiteral(", ")) + ") is not (" +
                          valuesOf("o").join(QStringLiteral(", ")) + ")";
    }
    for (const QString& sql : statements)
        if (const db::Result r = db::exec(QLatin1String(db::cnYear), sql); !r) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(r.error().description));
            return false;
        }
    return true;
}

// The saved year (orig) and the file that keeps the bench's changes
// (bench) attached for `work`, detached after it.
inline bool withSavedYear(const QString& saved, const QString& kept,
                          const std::function<bool()>& work) {
    const QString year = QLatin1String(db::cnYear);
    if (!db::exec(year, QStringLiteral("ATTACH DATABASE ? AS orig"), {saved})) return false;
    if (!db::exec(year, QStringLiteral("ATTACH DATABASE ? AS bench"), {kept})) {
        db::exec(year, QStringLiteral("DETACH DATABASE orig"));
        return false;
    }
    const bool done = work();
    db::exec(year, QStringLiteral("DETACH DATABASE bench"));
    db::exec(year, QStringLiteral("DETACH DATABASE orig"));
    return done;
}

// The changes of the pass (temp.passChanges) beside the bench's
// (bench.changes), the first of each side's own told: "the pass deleted,
// added or changed 1 rows the bench's statements did not, first SPDet row
// 812 deleted (812|97|1|...)"; empty when they are the same rows, table by
// table, value for value.
inline QString changesUnlike() {
    const QString year = QLatin1String(db::cnYear);
    const QString only = QStringLiteral(
        "from (Select Tbl, Kind, Rid, Row from %1 except Select Tbl, Kind, Rid, Row from %2)");
    QStringList told;
    for (const auto& [ours, theirs, who, whoNot] :
         {std::tuple{"temp.passChanges", "bench.changes", "the pass", "the bench's statements"},
          std::tuple{"bench.changes", "temp.passChanges", "the bench's statements", "the pass"}}) {
        const QString rows = only.arg(QLatin1String(ours), QLatin1String(theirs));
        QSqlQuery q;
        if (!db::select(year,
                        "Select count(*), (Select Tbl || ' row ' || Rid || char(9) || Kind || "
                        "char(9) || substr(Row, 1, 60) " +
                            rows + " order by Tbl, Rid limit 1) " + rows,
                        {}, &q) ||
            !q.next())
            return QStringLiteral("changes unread");
        if (q.value(0).toLongLong() == 0) continue;
        const QStringList first = q.value(1).toString().split(QLatin1Char('\t'));
        told << QStringLiteral("%1 deleted, added or changed %2 rows %3 did not, first %4 %5 (%6)")
                    .arg(QLatin1String(who))
                    .arg(q.value(0).toLongLong())
                    .arg(QLatin1String(whoNot), first.value(0), first.value(1), first.value(2));
    }
    return told.join(QStringLiteral("; "));
}

// How many rows the bench's statements take away or change, of how many tables.
inline QString benchChangesText() {
    QSqlQuery q;
    if (!db::select(QLatin1String(db::cnYear),
                    QStringLiteral("Select count(*), count(distinct Tbl) from bench.changes"), {},
                    &q) ||
        !q.next())
        return QStringLiteral("unread");
    return QStringLiteral("%1 rows of %2 tables")
        .arg(q.value(0).toLongLong())
        .arg(q.value(1).toLongLong());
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

// The pass of one month beside the bench's set-wise deletes: each side
// run once, untimed, and every row of every table of the year either side
// deleted, added or changed compared, value for value; then both timed in
// turns, and what each timed pass leaves compared with the bench's again.
inline bool benchMonthDeletion(const testing_support::BuiltYear& built, int runs, double within) {
    const QString yearFile = db::filePath(QLatin1String(db::cnYear));
    const QString saved = yearFile + QStringLiteral(".bench");
    const QString kept = yearFile + QStringLiteral(".left");
    QFile::remove(kept);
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
    bench::Side pass{[&] {
                         utilities::RangeOutcome out;
                         return bool(utilities::DelTrnRange(kinds, from, to, {}, &out));
                     },
                     restore};
    const bench::Side bare{[&] {
                               return bareMonthDeletes(from.toString(Qt::ISODate),
                                                       from.addMonths(1).toString(Qt::ISODate));
                           },
                           restore, "bare"};
    const QList<YearTable> tables = yearTables();
    // The bench's statements once, what they change kept; the pass once,
    // its changes compared with them.
    QString benchDeletes, unlike;
    const bool bareDone =
        !tables.isEmpty() && bare.before() && bare.step() && withSavedYear(saved, kept, [&] {
            if (!keepChanges(tables, QStringLiteral("bench.changes"))) return false;
            benchDeletes = benchChangesText();
            return true;
        });
    const auto passUnlike = [&] {
        QString u;
        const bool read = withSavedYear(saved, kept, [&] {
            if (!keepChanges(tables, QStringLiteral("temp.passChanges"))) return false;
            u = changesUnlike();
            return true;
        });
        return read ? u : QStringLiteral("changes unread");
    };
    const bool passed = pass.before() && pass.step();
    if (passed) unlike = passUnlike();
    int timed = 0;
    QString timedUnlike;
    pass.after = [&] {
        ++timed;
        if (timedUnlike.isEmpty())
            if (const QString u = passUnlike(); !u.isEmpty())
                timedUnlike = QStringLiteral("timed run %1: %2").arg(timed).arg(u);
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, pass, bare, bench::Within(within));
    restore();
    QFile::remove(saved);
    QFile::remove(kept);
    const bool same = passed && bareDone && unlike.isEmpty() && timedUnlike.isEmpty();
    QStringList told;
    if (!passed || !bareDone) told << QStringLiteral("a side did not run");
    if (!unlike.isEmpty()) told << unlike;
    if (!timedUnlike.isEmpty()) told << timedUnlike;
    return bench::Judge(
        "date-range deletion, one month", v, same,
        QStringLiteral(
            "the bench's statements take away or change %1; every row of the year's %2 tables "
            "either side deletes, adds or changes compared value for value after the "
            "untimed run and each of the pass's %3 timed runs; the pass deletes each "
            "document's rows by its keys, in every table a document may hold rows "
            "of; the bare statements delete the month's rows set-wise")
            .arg(benchDeletes)
            .arg(tables.size())
            .arg(timed),
        QStringLiteral("rows left unlike the bench's: ") + told.join(QStringLiteral("; ")));
}

}  // namespace utility_data_bench
