#pragma once
// The physical stock figures of stock_doc_bench: the taking window from its
// opening to its idle state; Show of every product of the year at a date
// with counts stored for a tenth of them, beside the one set-wise query
// that gives the same counts and book stocks (the figures must agree); and
// the save of a count for every product beside the same PhysStk rows
// written bare, compared value for value. Each prints one line; false when a figure is over its
// limit or the figures differ.

#include <QApplication>
#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "bench/bench_setup.h"
#include "bench/row_changes.h"
#include "bench/stated_kinds.h"
#include "bench/verdict.h"
#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "stock/adjustments/FrmPhysStk.h"
#include "stock/adjustments/phys_stock_save.h"
#include "stock/adjustments/phys_stock_show.h"
#include "support/year_fixture.h"

namespace phys_bench {

namespace db = platform::db;
using namespace stock::adjustments;

constexpr double kOpenLimitMs = 300;
constexpr double kShowLimitMs = 1000;
constexpr double kShowWithin = 2.0;
constexpr double kSaveWithin = 3.0;

// A count of `qty` for every `step`-th product of the year.
inline PhysStkDocument CountsOf(const testing_support::BuiltYear& year, const QDate& date, int step,
                                double qty) {
    PhysStkDocument doc;
    doc.date = date;
    for (qint32 p = year.firstPrdId; p <= year.lastPrdId; p += step) {
        const int row = doc.EntryRow();
        doc.setCell(row, psPrdId, QString::number(p));
        doc.setCell(row, psQty, PhysPlain(qty));
        doc.setCell(row, psRate, QStringLiteral("2"));
        doc.AddEntryRow();
    }
    return doc;
}

inline bool Save(const testing_support::BuiltYear& year, const PhysStkDocument& doc) {
    const PhysStkSaveResult out =
        SavePhysStk({year.newId, year.oldId, core::ProductCodeStyleOption(), &doc});
    if (!out.saved)
        std::fprintf(stderr, "physical stock save failed: %s\n",
                     qPrintable(out.failure.error().description));
    return out.saved;
}

// The counts and book stocks of the date by product, in one statement.
inline QHash<qint32, std::pair<QVariant, double>> DirectFigures(
    const testing_support::BuiltYear& year, const QDate& date) {
    const QString sql =
        QStringLiteral(
            "Select PrdId, Sum(S), Max(C) from ("
            "Select PrdId, Qty as S, null as C from OpStk where NewId = ? and OldId = ? "
            "union all Select SF2.PrdId, Case when SF1.DocId in (%1) then SF2.Qty else -SF2.Qty "
            "end, null from SF1 cross join SF2 where SF1.NewId = ? and SF1.OldId = ? and "
            "SF1.DocDate >= ? and SF1.DocDate < ? and SF2.SF1Id = SF1.SF1Id and SF1.DocId in "
            "(%1, %2) "
            "union all Select PrdId, 0, Qty from PhysStk where NewId = ? and OldId = ? and "
            "DocId = 198 and DocDate >= ? and DocDate < ?"
            ") group by PrdId")
            .arg(QLatin1String(stated_kinds::kReceiving), QLatin1String(stated_kinds::kIssuing));
    const QString dayAfter = platform::vb::StoredDate(date.addDays(1));
    QHash<qint32, std::pair<QVariant, double>> figures;
    QSqlQuery q;
    if (!db::select(db::cnYear, sql,
                    {year.newId, year.oldId, year.newId, year.oldId,
                     platform::vb::StoredDate(year.yearStart), dayAfter, year.newId, year.oldId,
                     platform::vb::StoredDate(date), dayAfter},
                    &q))
        return figures;
    while (q.next()) figures.insert(q.value(0).toInt(), {q.value(2), q.value(1).toDouble()});
    return figures;
}

// The damage that spoils the book stock of the last line Show gives, to see
// the comparison of its rows fail.
inline const QString kShowDamage = QStringLiteral("physical-show-stock-wrong");

// Every product of the working company in id order, as Show must list it:
// its id, name, the first count stored for the date (its quantity, code,
// unit id and short name, rate, MRP and sale rate; nulls when none) and its
// book stock up to and including the date (the opening stock, receipts less
// issues), read by one statement of the bench's own.
inline QList<QVariantList> ExpectedShowRows(const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    QList<QVariantList> rows;
    if (!db::exec(db::cnYear, QStringLiteral("ATTACH DATABASE ? AS benchshow"),
                  {db::filePath(db::cnMst)}))
        return rows;
    const QString sql =
        QStringLiteral(
            "With counted as (Select PrdId, Qty, trim(substr(coalesce(PrdExt1, ''), 1, 20)) as "
            "Code, UnitId, Rate, MRPRate, SalRate, row_number() over (partition by PrdId order by "
            "PhysStkId) as n from PhysStk where NewId = :n and OldId = :o and DocId = 198 and "
            "DocDate >= :day and DocDate < :after), moved as (Select PrdId, Qty as Q from OpStk "
            "where NewId = :n and OldId = :o union all Select d.PrdId, Case when h.DocId in (%1) "
            "then d.Qty else -d.Qty end from SF1 h join SF2 d on d.SF1Id = h.SF1Id where h.NewId "
            "= :n and h.OldId = :o and h.DocDate >= :start and h.DocDate < :after and h.DocId in "
            "(%1, %2)), book as (Select PrdId, total(Q) as Stock from moved group by PrdId) "
            "Select p.PrdId, p.PrdName, k.Qty, k.Code, k.UnitId, u.UnitSName, k.Rate, k.MRPRate, "
            "k.SalRate, coalesce(b.Stock, 0) from benchshow.PrdMst p left join counted k on "
            "k.PrdId = p.PrdId and k.n = 1 left join book b on b.PrdId = p.PrdId left join "
            "benchshow.UnitMst u on u.UnitId = k.UnitId and k.UnitId > 0 where p.NewId = :n "
            "order by p.PrdId")
            .arg(QLatin1String(stated_kinds::kReceiving), QLatin1String(stated_kinds::kIssuing))
            .replace(
                QLatin1String(":after"),
                QLatin1Char('\'') + platform::vb::StoredDate(date.addDays(1)) + QLatin1Char('\''))
            .replace(QLatin1String(":day"),
                     QLatin1Char('\'') + platform::vb::StoredDate(date) + QLatin1Char('\''))
            .replace(QLatin1String(":start"),
                     QLatin1Char('\'') + platform::vb::StoredDate(c.dtYrStart) + QLatin1Char('\''))
            .replace(QLatin1String(":n"), QString::number(c.intNewId))
            .replace(QLatin1String(":o"), QString::number(c.intOldId));
    QSqlQuery q;
    if (db::select(db::cnYear, sql, {}, &q))
        while (q.next()) {
            QVariantList row;
            for (int col = 0; col < 10; ++col) row << q.value(col);
            rows << row;
        }
    q.finish();
    db::exec(db::cnYear, QStringLiteral("DETACH DATABASE benchshow"));
    return rows;
}

// The first difference between a shown line and the row Show must give:
// each text and each figure (to half a paisa; the amount is the count
// times its rate, a product without a count shows no quantity and a rate
// and amount of 0). Empty when they agree.
inline QString ShownLineUnlike(const PhysStkDocument& doc, int r, const QVariantList& want) {
    const bool counted = !want[2].isNull() || !want[6].isNull();
    const QString qty = want[2].isNull() ? QString() : PhysPlain(want[2].toDouble());
    const std::pair<int, QString> texts[] = {
        {psSr, QString::number(r)},
        {psName, want[1].toString()},
        {psQty, qty},
        {psCode, counted ? want[3].toString() : QString()},
        {psUnit, want[5].toString()},
    };
    for (const auto& [col, text] : texts)
        if (doc.cell(r, col) != text)
            return QStringLiteral("column %1 shows \"%2\", wanted \"%3\"")
                .arg(col)
                .arg(doc.cell(r, col), text);
    const double rate = want[6].toDouble();
    const std::pair<int, double> figures[] = {
        {psPrdId, want[0].toDouble()},
        {psStock, want[9].toDouble()},
        {psRate, rate},
        {psAmount, want[2].toDouble() * rate},
        {psMRP, want[7].toDouble()},
        {psSaleRate, want[8].toDouble()},
        {psUnitId, want[4].toDouble()},
    };
    for (const auto& [col, figure] : figures)
        if (std::fabs(doc.num(r, col) - figure) >= 0.005)
            return QStringLiteral("column %1 shows %2, wanted %3")
                .arg(col)
                .arg(doc.cell(r, col))
                .arg(figure, 0, 'f', 2);
    return {};
}

// Whether Show listed every product of the company once, in id order, each
// line with the texts and figures of the bench's own statement, and with the
// counts and book stocks of the timed set-wise query.
inline bool SameFigures(const PhysStkDocument& shown,
                        const QHash<qint32, std::pair<QVariant, double>>& direct) {
    PhysStkDocument doc = shown;
    if (BenchDamage() == kShowDamage && doc.LastLineRow() > 0)
        doc.setCell(doc.LastLineRow(), psStock, PhysAmt(doc.num(doc.LastLineRow(), psStock) + 1));
    const QList<QVariantList> wanted = ExpectedShowRows(doc.date);
    if (doc.LastLineRow() != wanted.size()) {
        std::printf("  Show lists %d products, the company has %lld\n", doc.LastLineRow(),
                    static_cast<long long>(wanted.size()));
        return false;
    }
    for (int r = 1; r <= doc.LastLineRow(); ++r) {
        if (const QString unlike = ShownLineUnlike(doc, r, wanted[r - 1]); !unlike.isEmpty()) {
            std::printf("  line %d (product %s): %s\n", r, qPrintable(wanted[r - 1][0].toString()),
                        qPrintable(unlike));
            return false;
        }
        const auto [count, stock] = direct.value(doc.line(r).prdId());
        const QString qty = count.isNull() ? QString() : PhysPlain(count.toDouble());
        if (doc.cell(r, psQty) != qty || doc.cell(r, psStock) != PhysAmt(stock)) {
            std::printf("  product %d: shown %s / %s, query %s / %.2f\n", doc.line(r).prdId(),
                        qPrintable(doc.cell(r, psQty)), qPrintable(doc.cell(r, psStock)),
                        qPrintable(qty), stock);
            return false;
        }
    }
    return doc.LastLineRow() > 0;
}

// The first batch serial of a taking and whether it is written as plain
// digits: one past the larger of the year's physical stock serials and its
// document lines' serials, plain when the lines' serial is the larger.
struct FirstSerial {
    qint64 serial = 1;
    bool plain = false;
};

inline FirstSerial ReadFirstSerial() {
    const qint64 own = LargestBareSerial(QStringLiteral("PhysStk"));
    const qint64 lines = LargestBareSerial(QStringLiteral("SPDet"));
    return {std::max(own, lines) + 1, lines > own};
}

// The rows of a taking inserted bare in one transaction, with the columns
// and values the save writes: blank remarks and marks, the code column
// blank-filled, each line's batch serial, no expiry month (today's).
inline db::Result BareRows(const testing_support::BuiltYear& year, const PhysStkDocument& doc) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        qint64 key = NextYearKey("PhysStk", "PhysStkId");
        const FirstSerial first = ReadFirstSerial();
        db::Result w;
        QSqlQuery insert = db::prepare(
            db::cnYear,
            QStringLiteral("insert into PhysStk (PhysStkId, NewId, OldId, DocId, SrNo, PrdId, "
                           "Qty, StkQty, UnitId, Rate, RefId, Rmk, PrdExt1, PrdExt2, PrdExt3, "
                           "PrdExt4, PrdExt5, MRPRate, SalRate, ExpDate, DocDate) values (?, ?, "
                           "?, 198, ?, ?, ?, ?, ?, ?, 1, ' ', ?, ' ', ' ', ?, ' ', ?, ?, ?, ?)"));
        const QString date = platform::vb::StoredDate(doc.date);
        const QString today = platform::vb::StoredDate(core::Today());
        const QString noCode(20, u' ');
        for (int r = 1; w && r <= doc.LastLineRow(); ++r) {
            const qint64 serial = first.serial + r - 1;
            const QString serialText = r == 1 && first.plain
                                           ? QString::number(serial)
                                           : QString::number(serial).rightJustified(3, u'0');
            w = db::exec(insert,
                         {key++, year.newId, year.oldId, r, doc.line(r).prdId(), doc.num(r, psQty),
                          doc.num(r, psStock), doc.num(r, psUnitId), doc.num(r, psRate), noCode,
                          serialText, doc.num(r, psMRP), doc.num(r, psSaleRate), today, date});
        }
        return w;
    });
}

inline bool Run(const testing_support::BuiltYear& year, int runs) {
    const bool opens = bench::JudgeAlone(
        "physical stock window, open to idle state", runs,
        [] {
            FrmPhysStk w;
            w.show();
            QApplication::processEvents();
            return true;
        },
        kOpenLimitMs);

    const QDate date = year.yearEnd.addDays(-30);
    if (!Save(year, CountsOf(year, date, 10, 3))) return false;
    PhysStkDocument shown;
    QHash<qint32, std::pair<QVariant, double>> direct;
    const bench::Verdict show =
        bench::Measure(runs, {[&] {
                           PhysGroupProducts all;
                           return LoadGrpPrd(year.newId, 0, 0, &all) &&
                                  ShowPhysStk(year.newId, year.oldId, date, all, &shown);
                       }},
                       {[&] {
                            direct = DirectFigures(year, date);
                            return !direct.isEmpty();
                        },
                        {},
                        "set-wise query"},
                       {kShowWithin, kShowLimitMs, 0});
    const bool shows =
        bench::Judge("physical stock Show", show, SameFigures(shown, direct),
                     QStringLiteral("%1 products, a tenth counted").arg(shown.LastLineRow()));

    // Each run a new date, after those of earlier runs on the folder, so that
    // every run adds its rows.
    const int saveRuns = std::min(runs, 5);
    int day = 0;
    QSqlQuery taken(db::database(db::cnYear));
    if (taken.exec(QStringLiteral("select max(substr(DocDate, 1, 10)) from PhysStk where DocId = "
                                  "198 and DocDate < '%1'")
                       .arg(platform::vb::StoredDate(date))) &&
        taken.next() && !taken.value(0).isNull())
        day = std::max<qint64>(
            0, year.yearStart.daysTo(QDate::fromString(taken.value(0).toString(), Qt::ISODate)));
    // The program's save takes the next date, the bare rows the same one.
    const bool saves = bench::JudgeSaveRows(
        QStringLiteral("physical stock save of %1 counts (SavePhysStk)")
            .arg(year.lastPrdId - year.firstPrdId + 1),
        saveRuns,
        {[&] { return Save(year, CountsOf(year, year.yearStart.addDays(day), 1, 4)); },
         [&] {
             ++day;
             return true;
         }},
        {[&] {
             const db::Result r = BareRows(year, CountsOf(year, year.yearStart.addDays(day), 1, 4));
             if (!r)
                 std::fprintf(stderr, "bare rows failed: %s\n", qPrintable(r.error().description));
             return r.ok();
         },
         {},
         "bare rows"},
        bench::Within(kSaveWithin), {}, {}, bench::Compared::ByValue);
    return opens && shows && saves;
}

}  // namespace phys_bench
