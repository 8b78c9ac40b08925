// Times, on a shop-sized year, each beside the same work done bare (the
// rows each save and its bare side write compared value for value):
// - the save of a 20-line excess of stock document (its header, its number
//   read in the save's transaction, its lines) beside the same SF1 and SF2
//   rows inserted in one transaction: within 3 times;
// - the save of every stored opening-stock line after a Show beside the same
//   OpStk, CDMst and PrtyWRate rows written with statements prepared once:
//   within 3 times;
// - the carry of the coded stock into the next year (one generated for the
//   run and removed after it when the folder has none) beside the one
//   grouped query of the codes' balances with the carried rows written bare:
//   within 2 times, and the carried lines must equal the query's;
// - the update of the opening rates from a copy of the year in another
//   folder (the last revised purchase rate) beside the one statement that
//   gives each row its rate, the copy's files attached, with the same
//   updates written bare: within 2 times, each row's rate as the statement
//   gives it. The rates are put back after.
// - the conversion window from its opening to its browse state (its party
//   list and its two product lists filled, the latest prefix proposed):
//   median under 300 ms.
// - the save of a conversion of 20 output lines (codes of style 3, party
//   rates on) through SaveConv beside the same rows of its two documents
//   written bare in one transaction and its lines' rates in the masters in
//   another: within 3 times.
//
//   stock_doc_bench [FOLDER] [--runs N] [--small] [--damage NAME]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how many times each step runs (15); --small builds a year of
// 2,000 products. The exit status is 1 when a figure is over its limit,
// the carried lines differ from the query's or a save's rows differ from
// its bare rows. --damage NAME (carried-line-spoiled,
// opening-save-other-codes, opening-serial-wrong, opening-rate-wrong) shows
// a check failing.
//
// It also times physical stock taking: its window opened to its idle state,
// its Show beside the set-wise query of the same figures, and its save
// beside the rows written bare (bench/phys_stock_bench.h).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/bench_setup.h"
#include "bench/phys_stock_bench.h"
#include "bench/row_changes.h"
#include "bench/verdict.h"
#include "core/company_options.h"
#include "core/document_rates.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/vb_format.h"
#include "stock/adjustments/stock_adj_store.h"
#include "stock/conversion/FrmMatConv.h"
#include "stock/conversion/conv_save.h"
#include "stock/opening/opening_rate_update.h"
#include "stock/opening/opening_save.h"
#include "stock/opening/opening_settings.h"
#include "stock/opening/opening_show.h"
#include "stock/opening/stock_carry.h"
#include "support/company_fixture.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using namespace stock::adjustments;
using testing_support::BuiltYear;

namespace {

constexpr int kLines = 20;
constexpr double kWithin = 3.0;
constexpr double kCarryWithin = 2.0;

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

// The same rows, keys and number read once, in one transaction.
db::Result bareRows(const StkAdjDocument& doc, const StkAdjHeader& header, const BuiltYear& year) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        const qint64 sf1 = NextYearKey("SF1", "SF1Id");
        qint64 sf2 = NextYearKey("SF2", "SF2Id");
        const qint64 no = BareDocNo("SF1", "DocPrefix", 83, header.prefix, header.docNo);
        db::Result w = db::exec(
            db::cnYear,
            "insert into SF1 (SF1Id, DocPrefix, DocNo, NewID, OldId, DocId, "
            "DocDate, PartyId) values (?, ?, ?, ?, ?, 83, ?, 0)",
            {sf1, header.prefix, no, year.newId, year.oldId, header.date.toString(Qt::ISODate)});
        QSqlQuery line = db::prepare(db::cnYear,
                                     "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, "
                                     "Rate) values (?, ?, ?, ?, ?, ?, ?)");
        for (int row = 1; w && row <= doc.LineCount(); ++row)
            w = db::exec(line, {sf2++, sf1, row, doc.number(row, cPrdId), doc.number(row, cQty),
                                doc.number(row, cUnitId), doc.number(row, cRate)});
        return w;
    });
}

// The excess document's save beside its rows inserted bare; false when over
// the limit or a step failed.
bool benchExcessSave(const BuiltYear& year, int runs) {
    const StkAdjDocument doc = excessDocument(year);
    StkAdjSaveRequest request;
    request.kind = &ExcessKind();
    request.newId = year.newId;
    request.oldId = year.oldId;
    request.header = {QStringLiteral("BENCH"), 1, year.yearEnd};  // taken: the next free number
    request.doc = &doc;
    const bench::Side save{[&] {
        const StkAdjSaveOutcome out = SaveStkAdj(request);
        if (!out.saved)
            std::fprintf(stderr, "save failed: %s\n", qPrintable(out.result.error().description));
        return out.saved;
    }};
    return bench::JudgeSaveRows(
        QStringLiteral("%1-line excess of stock save (SaveStkAdj)").arg(kLines), runs, save,
        bench::WrittenBare(
            "bare rows", [&] { return bareRows(doc, request.header, year); }, "bare rows"),
        bench::Within(kWithin), {}, {"SF1", "SF2"}, bench::Compared::ByValue);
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

// The retail code the bare writes give a line: the year's code style must
// be one under which an opening line gets no code (no style, 2, 7), the
// style of the bench's years; false with a message for any other.
bool openingCodesBlank(const stock::opening::OpStkSettings& settings) {
    QSqlQuery q;
    const db::Result read = db::select(db::cnSys,
                                       "select substr(NewRes1, 6, 1) from NewMst where "
                                       "NewId = ?",
                                       {settings.newId}, &q);
    const QString style = read && q.next() ? q.value(0).toString() : QString();
    if (QStringList{"1", "3", "4", "5", "6"}.contains(style)) {
        std::fprintf(stderr, "the bare opening writes know no codes of style %s\n",
                     qPrintable(style));
        return false;
    }
    return true;
}

// A rate method cell as the general rate keeps it: 1 mark-up, 2 discount
// off the MRP, else 0.
int rateMethod(const QString& cell) {
    const QString method = cell.trimmed().toUpper();
    return method == QLatin1String("MU") ? 1 : method == QLatin1String("DOMRP") ? 2 : 0;
}

// The text a line's rate methods are stored as, as the bench states it:
// empty when both method cells are empty; else for the sale method and then
// the wholesale one, its digit ("1" for "MU", mark-up on the rate; "2" for
// "DOMRP", discount off the MRP; else a blank) and its percentage cell as
// shown, right-aligned in 5 characters (a longer one cut to its first 5).
QString statedRateMethods(const stock::opening::OpStkLine& l) {
    using namespace stock::opening;
    if (l.cell(kSaleMethod).isEmpty() && l.cell(kWSMethod).isEmpty()) return QString();
    const auto method = [](const QString& cell, const QString& percent) {
        const QString m = cell.trimmed().toUpper();
        const QChar digit = m == QLatin1String("MU")      ? u'1'
                            : m == QLatin1String("DOMRP") ? u'2'
                                                          : u' ';
        return digit + percent.left(5).rightJustified(5, u' ');
    };
    return method(l.cell(kSaleMethod), l.cell(kSalePct)) +
           method(l.cell(kWSMethod), l.cell(kWSPct));
}

// The general rate of each line's product on the year's first day, bare:
// the product's latest general row read; rewritten when it is of that day,
// else a row added when there is none or its sale rate differs, unless the
// day's row with these rates already stands before a later one. In one
// transaction of the masters, statements prepared once.
db::Result bareOpeningRates(const stock::opening::OpStkDocument& doc,
                            const stock::opening::OpStkSettings& settings) {
    using namespace stock::opening;
    const QString day = platform::vb::StoredDate(settings.yrStart);
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        QSqlQuery latest = db::prepare(
            db::cnMst,
            "select PrtyWRateId, substr(RateDate, 1, 10), SalRate from PrtyWRate where PrdId = ? "
            "and RateType = '1' and NewId = ? order by substr(RateDate, 1, 10) desc, PrtyWRateId "
            "desc limit 1");
        QSqlQuery stands = db::prepare(
            db::cnMst,
            "select 1 from PrtyWRate d where d.PrdId = ? and d.RateType = '1' and d.NewId = ? and "
            "+d.ActId = 0 and substr(d.RateDate, 1, 10) = ? and d.SalRate = ? and d.PurRate = ? "
            "and d.MRP = ? and exists (select 1 from PrtyWRate n where n.PrdId = d.PrdId and "
            "n.RateType = '1' and n.NewId = d.NewId and substr(n.RateDate, 1, 10) > ?) limit 1");
        QSqlQuery rewrite = db::prepare(
            db::cnMst,
            "update PrtyWRate set PrdId = ?, RateType = '1', RateDate = ?, ActId = 0, SalRate = ?, "
            "WSMethod = ?, WSRate = ?, MarkRate = ?, DiscRate = ?, PurRate = ?, WSQty = ?, "
            "TaxType = ?, TaxRate = ?, MRP = ? where PrtyWRateId = ?");
        QSqlQuery add = db::prepare(
            db::cnMst,
            "insert into PrtyWRate (PrdId, RateType, RateDate, ActId, SalRate, WSMethod, WSRate, "
            "MarkRate, DiscRate, PurRate, WSQty, TaxType, TaxRate, MRP, PrtyWRateId, NewId, "
            "DefType) values (?, '1', ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, (select "
            "coalesce(max(PrtyWRateId), 0) + 1 from PrtyWRate), ?, '1')");
        db::Result w;
        for (int row = 1; w && row <= doc.LastLineRow(); ++row) {
            const OpStkLine& l = doc.line(row);
            const bool markUp = rateMethod(l.cell(kSaleMethod)) == 1;
            const QVariantList values{l.num(kPrdId),
                                      day,
                                      l.num(kSaleRate),
                                      QStringLiteral("%1 ").arg(rateMethod(l.cell(kWSMethod))),
                                      l.num(kWSPct),
                                      markUp ? l.num(kSalePct) : 0.0,
                                      markUp ? 0.0 : l.num(kSalePct),
                                      l.num(kRate),
                                      l.num(kWSQty),
                                      l.num(kTaxId),
                                      l.num(kTaxRate),
                                      l.num(kMRP)};
            w = db::exec(latest, {l.num(kPrdId), settings.newId});
            if (!w) break;
            const bool found = latest.next();
            if (found && latest.value(1).toString() == day) {
                w = db::exec(rewrite, values + QVariantList{latest.value(0)});
                continue;
            }
            if (found && latest.value(2).toDouble() == l.num(kSaleRate)) continue;
            w = db::exec(stands, {l.num(kPrdId), settings.newId, day, l.num(kSaleRate),
                                  l.num(kRate), l.num(kMRP), day});
            if (w && !stands.next()) w = db::exec(add, values + QVariantList{settings.newId});
        }
        return w;
    });
}

// The writes of an opening stock save done bare, value for value: every
// line's OpStk row (no retail code under the year's code style: the code
// part of PrdExt1 blank, what follows it kept), the one CDMst row of the
// blank code rewritten by each line in turn (added when missing) and its
// product's general rate; each file in one transaction with its statements
// prepared once.
db::Result bareOpeningWrites(const stock::opening::OpStkDocument& doc,
                             const stock::opening::OpStkSettings& settings) {
    using namespace stock::opening;
    const QString yrStart = platform::vb::StoredDate(settings.yrStart);
    const QString noMonth = platform::vb::StoredDate(QDate(1901, 1, 1));
    db::Result r = writeEachLine(
        db::cnYear,
        "update OpStk set SrNo = ?, PrdId = ?, Qty = ?, UnitId = ?, Rate = ?, TaxType = ?, "
        "TaxRate = ?, TaxVal = ?, PrdExt1 = ? || substr(coalesce(PrdExt1, ''), 21), PrdExt2 = "
        "coalesce(?, ''), MRPRate = ?, SalRate = ?, Rmk = coalesce(?, ''), WSQty = ?, WSRate = ?, "
        "PackDate = ?, ExpDate = ?, "
        "RefId = 1, PrdExt3 = '', PrdExt5 = '' where OpStkId = ?",
        doc, [&](const OpStkLine& l) -> QVariantList {
            return {l.num(kSr),        l.num(kPrdId),        l.num(kQty),     l.num(kUnitId),
                    l.num(kRate),      l.num(kTaxId),        l.num(kTaxRate), l.num(kTaxAmt),
                    QString(20, u' '), statedRateMethods(l), l.num(kMRP),     l.num(kSaleRate),
                    l.cell(kRemark),   l.num(kWSQty),        l.num(kWSRate),  noMonth,
                    noMonth,           l.num(kKey)};
        });
    if (r)
        r = db::inTransaction(db::cnCD, [&]() -> db::Result {
            QSqlQuery add = db::prepare(
                db::cnCD,
                "insert into CDMst (CDId, NewId, DocId, DocPref, DocNo, RetlCode) select (select "
                "coalesce(max(CDId), 0) + 1 from CDMst), ?, 85, '', 0, '' where not exists "
                "(select 1 from CDMst where NewId = ? and DocId = 85 and DocPref = '' and DocNo "
                "= 0 and trim(RetlCode) = '')");
            db::Result w = db::exec(add, {settings.newId, settings.newId});
            // The blank code's row found once, then rewritten by its key line
            // by line, as each line of the save finds it.
            QSqlQuery blank = db::prepare(
                db::cnCD,
                "select CDId from CDMst where NewId = ? and DocId = 85 and DocPref = '' and "
                "DocNo = 0 and trim(RetlCode) = ''");
            if (w) w = db::exec(blank, {settings.newId});
            const QVariant blankId = w && blank.next() ? blank.value(0) : QVariant();
            QSqlQuery code = db::prepare(
                db::cnCD,
                "update CDMst set DocDate = ?, PrdId = ?, PrdName = ?, UnitId = ?, UnitName = ?, "
                "PurRate = ?, MRPRate = ?, SalRate = ?, WSQty = ?, WSRate = ?, TaxType = ' ', "
                "TaxRate = 0, TaxId = 0 where CDId = ?");
            for (int row = 1; w && row <= doc.LastLineRow(); ++row) {
                const OpStkLine& l = doc.line(row);
                w = db::exec(code, {yrStart, l.num(kPrdId), l.cell(kName), l.num(kUnitId),
                                    l.cell(kUnit), l.num(kRate), l.num(kMRP), l.num(kSaleRate),
                                    l.num(kWSQty), l.num(kWSRate), blankId});
            }
            return w;
        });
    return r ? bareOpeningRates(doc, settings) : r;
}

// Under --damage `name` the year's rows spoiled by `spoil`; true when
// another damage, or none, is run.
bool damagedBy(const char* name, const char* spoil) {
    return BenchDamage() != QLatin1String(name) || db::exec(db::cnYear, spoil).ok();
}

// With --damage opening-save-other-codes the save's last line is given a
// code of its own, as a save that codes the lines otherwise would write it.
bool damageOpeningCode() {
    return damagedBy("opening-save-other-codes",
                     "update OpStk set PrdExt1 = substr('P' || OpStkId || '                    ', "
                     "1, 20) where OpStkId = (select max(OpStkId) from OpStk where DocId = 85)");
}

// What a save keeps of each stored opening line, by its key: its serial
// (PrdExt4) and what PrdExt1 holds after the code. The bare writes leave
// both as the first save left them, so that save's are held against the
// rows before it: every line of the year carries a serial, which the save
// keeps, as it keeps the rest of PrdExt1.
using KeptOfLines = QMap<qint64, QStringList>;

KeptOfLines keptOfLines(const stock::opening::OpStkSettings& settings) {
    KeptOfLines kept;
    QSqlQuery q(db::database(db::cnYear));
    q.prepare(
        QStringLiteral("select OpStkId, coalesce(PrdExt4, ''), substr(coalesce(PrdExt1, "
                       "''), 21) from OpStk where NewId = ? and OldId = ? and DocId = 85"));
    q.addBindValue(settings.newId);
    q.addBindValue(settings.oldId);
    if (q.exec())
        while (q.next())
            kept.insert(q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString()});
    return kept;
}

// The first few lines whose serial or rest of PrdExt1 is not what it was
// before the first save, with how many more.
QStringList linesNotKept(const KeptOfLines& before, const KeptOfLines& after) {
    constexpr int kShown = 3;
    const char* const columns[] = {"PrdExt4", "PrdExt1 after the code"};
    QStringList wrong;
    int more = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        for (int c = 0; c < 2; ++c) {
            const QString found = after.value(it.key()).value(c);
            if (found == it.value()[c]) continue;
            if (wrong.size() == kShown) {
                ++more;
                continue;
            }
            wrong << QStringLiteral("OpStk.%1 of line %2 found '%3', stated '%4'")
                         .arg(QLatin1String(columns[c]))
                         .arg(it.key())
                         .arg(found, it.value()[c]);
        }
    if (more > 0) wrong << QStringLiteral("%1 more").arg(more);
    return wrong;
}

// With --damage opening-serial-wrong every save, the first as the measured
// ones, leaves the last line another serial, which each later save keeps:
// the two sides then write the same rows.
bool damageOpeningSerial() {
    return damagedBy("opening-serial-wrong",
                     "update OpStk set PrdExt4 = '999999' where OpStkId = (select max(OpStkId) "
                     "from OpStk where DocId = 85)");
}

// The save of every stored opening-stock line after a Show beside its
// writes done bare, the rows of each compared value for value; false when
// over the limit, a step failed or the rows differ.
bool judgeOpeningSave(int runs) {
    using namespace stock::opening;
    const OpStkSettings settings = ReadOpStkSet();
    db::Result read;
    OpStkDocument doc;
    doc.SetLines(ReadOpStkLines(settings, {}, &read));
    if (!read) {
        std::fprintf(stderr, "show failed: %s\n", qPrintable(read.error().description));
        return false;
    }
    // The first save leaves the rows the timed ones save again.
    const auto save = [&] {
        const OpStkSaveResult out = SaveOpStk(settings, doc);
        if (!out.saved || !out.laterFailure)
            std::fprintf(
                stderr, "opening save failed: %s\n",
                qPrintable((out.saved ? out.laterFailure : out.failure).error().description));
        return out.saved && out.laterFailure.ok() && damageOpeningSerial();
    };
    const KeptOfLines stored = keptOfLines(settings);
    if (!save() || !openingCodesBlank(settings)) return false;
    const QStringList notKept = linesNotKept(stored, keptOfLines(settings));
    doc.SetLines(ReadOpStkLines(settings, {}, &read));
    const bench::Side program{[&] { return save() && damageOpeningCode(); }};
    const bench::Side bare = bench::WrittenBare(
        "bare writes", [&] { return bareOpeningWrites(doc, settings); }, "bare writes");
    const QStringList tables{"OpStk", "CDMst", "PrtyWRate"};
    bench::RowCheck check = bench::CheckRows(program, bare);
    check.unstated = notKept;
    const bench::Verdict v = bench::Measure(runs, bench::HeldEachRun(program, bare.step, &check),
                                            bare, bench::Within(kWithin));
    return bench::JudgeRows(
        QStringLiteral("opening stock save of %1 lines (SaveOpStk)").arg(doc.LastLineRow()), v,
        check,
        QStringLiteral("the year's code style gives the lines no retail code; each line keeps "
                       "its serial"),
        tables);
}

// The opening save measured under no code style, the style the bare writes
// know (a benchmark run before on the folder may have left another), and the
// company's style put back after.
bool benchOpeningSave(int runs) {
    const QString former =
        core::OptionChar(core::CompanyNewRes1(), core::opt::ProductCodeStyle).left(1);
    const auto setStyle = [](QChar style) {
        return core::WriteOptionChars(core::OptionString::NewRes1,
                                      {{core::opt::ProductCodeStyle, style}});
    };
    if (!setStyle(u'0')) return false;
    const bool holds = judgeOpeningSave(runs);
    return setStyle(former.isEmpty() ? QChar(u'0') : former[0]) && holds;
}

// The next year of the bench year: the folder's own, else one generated for
// the bench and removed when it is done, so that the folder's latest year
// stays the bench year.
class NextYearOf {
  public:
    explicit NextYearOf(const BuiltYear& year) {
        using namespace stock::opening;
        if (FindNxtYr(year.newId, year.yearEnd, &next) == NextYearState::NotGenerated)
            generated_ = testing_support::CompanyFixture().addYear(
                year.newId, year.yearEnd.addDays(1), year.yearEnd.addYears(1));
        found = FindNxtYr(year.newId, year.yearEnd, &next) == NextYearState::Found;
    }
    ~NextYearOf() {
        if (generated_ <= 0) return;
        testing_support::CompanyFixture::exec(testing_support::CompanyFixture::systemFile(),
                                              "delete from OldMst where OldId = ?", {generated_});
        QFile::remove(next.path);
    }
    NextYearOf(const NextYearOf&) = delete;
    NextYearOf& operator=(const NextYearOf&) = delete;

    stock::opening::NextYear next;
    bool found = false;

  private:
    qint16 generated_ = 0;
};

// The lines the query gives: each code with a balance above 0, its product,
// balance and source rate. Writes them into the next year bare when `write`
// is given: the earlier carried rows deleted, then a header of SP and SF1
// and each line's SPDet and SF2 row, keys read once, statements prepared
// once, in one transaction of that file.
struct QueriedLine {
    QString code;
    qint64 prdId = 0, unitId = 0;
    double qty3 = 0, qty = 0, rate = 0, mrpRate = 0, saleRate = 0;
    bool operator==(const QueriedLine&) const = default;
};

// The codes' balances as the bench reads them, apart from the carry's own
// statement: each code's moves summed with their sign, its last line's
// product, unit and Qty3 taken as the bare columns of max(); the opening
// stock by code (blank-filled, any case) and the rates of the first
// purchase or carried line of the code and product joined to it. Only
// codes with stock left.
const char* const kCarryBalances =
    "with codes as (select d.RetlCode, max(d.SPDetId), d.PrdId, d.UnitId, d.Qty3,"
    " total(case when s.DocId in (135, 141) then -d.Qty else d.Qty end) as Moved"
    " from SPDet d join SP s on s.SPId = d.SPId"
    " where s.NewId = ? and s.OldId = ? and s.DocId in (134, 135, 141, 142, 147)"
    " and d.RetlCode <> '' group by d.RetlCode),"
    " opened as (select upper(rtrim(PrdExt1)) as Code, total(Qty) as Qty from OpStk"
    " where NewId = ? and OldId = ? group by 1),"
    " firsts as (select upper(trim(d.RetlCode)) as Code, d.PrdId, min(d.SPDetId) as Id"
    " from SPDet d join SP s on s.SPId = d.SPId where s.DocId in (134, 147) group by 1, 2)"
    " select m.RetlCode, m.PrdId, m.UnitId, m.Qty3, m.Moved + coalesce(o.Qty, 0),"
    " r.Rate, r.MRPRate, case when r.SalesRate > 0 then r.SalesRate else r.ExRate end"
    " from codes m left join opened o on o.Code = upper(rtrim(m.RetlCode))"
    " left join firsts f on f.Code = upper(trim(m.RetlCode)) and f.PrdId = m.PrdId"
    " left join SPDet r on r.SPDetId = f.Id"
    " where m.Moved + coalesce(o.Qty, 0) > 0 order by m.RetlCode";

db::Result queryCarryLines(const BuiltYear& year, QList<QueriedLine>* lines) {
    QSqlQuery q;
    const db::Result read = db::select(db::cnYear, QLatin1String(kCarryBalances),
                                       {year.newId, year.oldId, year.newId, year.oldId}, &q);
    while (read && q.next())
        lines->append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                       q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                       q.value(6).toDouble(), q.value(7).toDouble()});
    return read;
}

// With --damage carried-line-spoiled one line the carry wrote is given one
// more piece, as a carry query that miscounts a code would write it.
void damageCarriedLines(const stock::opening::NextYear& next) {
    if (BenchDamage() != QLatin1String("carried-line-spoiled")) return;
    db::PrivateConnection file(next.path);
    db::exec(file.name(),
             "update SPDet set Qty = Qty + 1 where SPDetId = (select max(SPDetId) from SPDet)");
}

db::Result writeCarryBare(const BuiltYear& year, const stock::opening::NextYear& next,
                          const QList<QueriedLine>& lines) {
    db::PrivateConnection file(next.path);
    if (!file.isOpen()) return file.opened();
    const QString cn = file.name();
    return db::inTransaction(cn, [&]() -> db::Result {
        for (const char* sql :
             {"delete from SPDet where SPId in (select SPId from SP where DocId = 147)",
              "delete from SF2 where SF1Id in (select SF1Id from SF1 where DocId = 147)",
              "delete from SP where DocId = 147", "delete from SF1 where DocId = 147"})
            if (db::Result r = db::exec(cn, QString::fromLatin1(sql)); !r) return r;
        QVariantList keys;
        if (db::Result r = db::selectFirstRow(
                cn,
                "select coalesce(max(SPId), 0) + 1, (select coalesce(max(SF1Id), 0) + 1 from "
                "SF1), (select coalesce(max(SPDetId), 0) from SPDet), (select "
                "coalesce(max(SF2Id), 0) from SF2) from SP",
                {}, &keys);
            !r)
            return r;
        const qint64 spId = keys.value(0).toLongLong(), sf1Id = keys.value(1).toLongLong();
        qint64 detId = keys.value(2).toLongLong(), sf2Id = keys.value(3).toLongLong();
        const QString date = platform::vb::StoredDate(next.from);
        db::Result w = db::exec(cn,
                                "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, "
                                "DocDate, DocRmk) values (?, '', 1, ?, ?, 147, ?, 'Stock Carried "
                                "from last year')",
                                {spId, year.newId, next.oldId, date});
        if (w)
            w = db::exec(cn,
                         "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, "
                         "DocDate, PartyId) values (?, '', 1, ?, ?, 147, ?, 1)",
                         {sf1Id, year.newId, next.oldId, date});
        QSqlQuery det = db::prepare(cn,
                                    "insert into SPDet (SPDetId, SPId, SrNo, PrdId, UnitId, Qty3, "
                                    "RetlCode, Qty, Rate, MRPRate, ExRate, SalesRate) values (?, "
                                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QSqlQuery sf2 =
            db::prepare(cn,
                        "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                        "values (?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; w && i < lines.size(); ++i) {
            const QueriedLine& l = lines[i];
            w = db::exec(det, {++detId, spId, i + 1, l.prdId, l.unitId, l.qty3, l.code, l.qty,
                               l.rate, l.mrpRate, l.saleRate, l.saleRate});
            if (w) w = db::exec(sf2, {++sf2Id, sf1Id, i + 1, l.prdId, l.qty, l.unitId, l.rate});
        }
        return w;
    });
}

// The lines the carry wrote into the next year, in code order.
QList<QueriedLine> carriedLines(const stock::opening::NextYear& next) {
    QList<QueriedLine> lines;
    db::PrivateConnection file(next.path, db::OpenMode::ReadOnly);
    QSqlQuery q;
    if (!file.isOpen() ||
        !db::select(file.name(),
                    "select d.RetlCode, d.PrdId, d.UnitId, d.Qty3, d.Qty, d.Rate, d.MRPRate, "
                    "d.SalesRate from SP s join SPDet d on d.SPId = s.SPId where s.DocId = 147 "
                    "order by d.RetlCode",
                    {}, &q))
        return lines;
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                      q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                      q.value(6).toDouble(), q.value(7).toDouble()});
    return lines;
}

// The first line the carry wrote that is not the statement's, with each
// figure that differs ("code 0001234: Qty 13 / 12", the carry's first);
// empty when they are the same.
QString firstLineApart(const QList<QueriedLine>& written, const QList<QueriedLine>& stated) {
    for (qsizetype i = 0; i < std::max(written.size(), stated.size()); ++i) {
        if (i >= written.size())
            return QStringLiteral("code %1 stated, not carried").arg(stated[i].code);
        if (i >= stated.size())
            return QStringLiteral("code %1 carried, not stated").arg(written[i].code);
        const QueriedLine& w = written[i];
        const QueriedLine& s = stated[i];
        if (w == s) continue;
        if (w.code != s.code)
            return QStringLiteral("line %1: code %2 / %3").arg(i + 1).arg(w.code, s.code);
        QStringList figures;
        const auto apart = [&](const char* name, const QVariant& a, const QVariant& b) {
            if (a != b)
                figures << QStringLiteral("%1 %2 / %3")
                               .arg(QLatin1String(name), a.toString(), b.toString());
        };
        apart("PrdId", w.prdId, s.prdId);
        apart("UnitId", w.unitId, s.unitId);
        apart("Qty3", w.qty3, s.qty3);
        apart("Qty", w.qty, s.qty);
        apart("Rate", w.rate, s.rate);
        apart("MRPRate", w.mrpRate, s.mrpRate);
        apart("SalesRate", w.saleRate, s.saleRate);
        return QStringLiteral("code %1: %2").arg(w.code, figures.join(QStringLiteral(", ")));
    }
    return {};
}

// The carry into the next year beside the grouped query with its rows
// written bare; the lines of every carry, the timed ones too, held against
// the lines of the bench's statement (read once, untimed: the carry leaves
// the year as it was). False when over the limit, a step failed or the lines
// differ.
bool benchCarry(const BuiltYear& year, int runs) {
    using namespace stock::opening;
    const NextYearOf nextYear(year);
    if (!nextYear.found) {
        std::fprintf(stderr, "no next year to carry into\n");
        return false;
    }
    const NextYear& next = nextYear.next;
    QList<QueriedLine> stated;
    if (const db::Result read = queryCarryLines(year, &stated); !read) {
        std::fprintf(stderr, "the carry's statement failed: %s\n",
                     qPrintable(read.error().description));
        return false;
    }
    int carried = 0, carries = 0;
    QString apart;
    const auto compared = [&] {
        ++carries;
        const QString differ = firstLineApart(carriedLines(next), stated);
        if (apart.isEmpty() && !differ.isEmpty())
            apart = QStringLiteral("carry %1 wrote lines the bench's statement does not give: %2")
                        .arg(carries)
                        .arg(differ);
        return true;
    };
    const bench::Side carry{[&] {
        const db::Result r = CarryStkNxtYr(year.newId, year.oldId, next, &carried);
        if (!r) std::fprintf(stderr, "carry failed: %s\n", qPrintable(r.error().description));
        return r.ok();
    }};
    bench::Side checkedCarry = carry;
    checkedCarry.after = compared;
    QList<QueriedLine> queried;
    const bench::Side bare = bench::WrittenBare(
        "bare carry",
        [&] {
            queried.clear();
            db::Result r = queryCarryLines(year, &queried);
            if (r) r = writeCarryBare(year, next, queried);
            return r;
        },
        "grouped query and bare rows");
    // The carry once, untimed, then both timed in turns.
    const bool carriedOnce = carry.step();
    damageCarriedLines(next);
    compared();
    const bench::Verdict v = bench::Measure(runs, checkedCarry, bare, bench::Within(kCarryWithin));
    return bench::Judge(
        QStringLiteral("carry of %1 codes into the next year (CarryStkNxtYr)").arg(carried), v,
        carriedOnce && apart.isEmpty(),
        QStringLiteral("the lines of each of the %1 carries checked against the bench's own "
                       "statement of the balances")
            .arg(carries),
        apart);
}

// Every opening-stock rate set to one that no source gives, so that each run
// writes the rows the source gives a rate.
bool resetOpeningRates(const BuiltYear& year) {
    return db::exec(db::cnYear,
                    "update OpStk set Rate = 0.01 where DocId = 85 and NewId = ? and OldId = ?",
                    {year.newId, year.oldId})
        .ok();
}

// The opening-stock rates as the bench found them, put back when it is done.
class KeptOpeningRates {
  public:
    KeptOpeningRates() {
        QSqlQuery q;
        if (db::select(db::cnYear, "select OpStkId, Rate from OpStk", {}, &q))
            while (q.next()) rates_.append({q.value(0), q.value(1)});
    }
    ~KeptOpeningRates() {
        db::inTransaction(db::cnYear, [&]() -> db::Result {
            QSqlQuery update =
                db::prepare(db::cnYear, "update OpStk set Rate = ? where OpStkId = ?");
            db::Result w = db::preparedResult(db::cnYear, update);
            for (int i = 0; w && i < rates_.size(); ++i)
                w = db::exec(update, {rates_[i].second, rates_[i].first});
            return w;
        });
    }
    KeptOpeningRates(const KeptOpeningRates&) = delete;
    KeptOpeningRates& operator=(const KeptOpeningRates&) = delete;

  private:
    QList<std::pair<QVariant, QVariant>> rates_;
};

// The one statement that gives each opening-stock row its rate from the
// source's files attached to the year connection and writes the rates that
// differ: the product matched by name (the first of its name, found through
// the name index, quicker than grouping all the names first), the last
// revised purchase rate, else the source year's opening rate, else the
// row's own. The rates are grouped by product (one row each already) so
// that the joins find them through an index of the key. Values: the
// source's company, year and day after the date; its company and year; its
// company; the year's company and year.
const char* kRowRates =
    "with last as materialized (select PrdId, Rate, Qty, Disc1Val, Disc2Val, DiscRate, "
    "STaxRate, AddOthRate, LessOthRate from (select d.PrdId, d.Rate, d.Qty, d.Disc1Val, "
    "d.Disc2Val, s.DiscRate, s.STaxRate, s.AddOthRate, s.LessOthRate, row_number() over "
    "(partition by d.PrdId order by s.DocDate desc, s.SPId desc, d.SPDetId desc) as Pos from "
    "srcyr.SP s join srcyr.SPDet d on d.SPId = s.SPId where s.NewId = ? and s.OldId = ? and "
    "s.DocDate < ? and s.DocId in "
    "(1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151)) where Pos = 1),"
    " landed as materialized (select PrdId, case when coalesce(Qty, 0) = 0 then null else (b - b * "
    "coalesce(DiscRate, 0) / 100 + b * coalesce(STaxRate, 0) / 100 + b * coalesce(AddOthRate, "
    "0) / 100 - b * coalesce(LessOthRate, 0) / 100) / Qty end as Rate, Qty from (select *, "
    "coalesce(Rate, 0) * Qty - coalesce(Disc1Val, 0) - coalesce(Disc2Val, 0) as b from last) group "
    "by PrdId),"
    " opening as materialized (select PrdId, Rate, min(OpStkId) from srcyr.OpStk where DocId = 85 "
    "and NewId = ? and OldId = ? group by PrdId),"
    " rates as (select o.OpStkId, o.Rate as Old, case when n.PrdId is null or (l.PrdId is not "
    "null and l.Rate is null) then o.Rate when coalesce(l.Rate, 0) > 0 then l.Rate when "
    "coalesce(op.Rate, 0) > 0 then op.Rate else o.Rate end as New from OpStk o left join "
    "wmst.PrdMst p on p.PrdId = o.PrdId left join srcmst.PrdMst n on n.PrdId = (select "
    "min(s.PrdId) from srcmst.PrdMst s where upper(trim(s.PrdName)) = upper(trim(p.PrdName)) and "
    "s.NewId = ?) left join landed l on l.PrdId = n.PrdId left join opening op on op.PrdId = "
    "n.PrdId where o.DocId = 85 and o.NewId = ? and o.OldId = ?)"
    " update OpStk set Rate = r.New from rates r where r.OpStkId = OpStk.OpStkId and r.New <> "
    "r.Old";

// The source's files attached to the year connection for the statement,
// and the working masters beside them.
class AttachedSource {
  public:
    explicit AttachedSource(const stock::opening::RateSource& source) {
        const std::pair<const char*, QString> files[] = {{"wmst", db::filePath(db::cnMst)},
                                                         {"srcmst", source.mastersPath},
                                                         {"srcyr", source.yearPath}};
        for (const auto& [alias, path] : files) {
            attached =
                db::exec(db::cnYear, QStringLiteral("ATTACH DATABASE ? AS ") + alias, {path});
            if (!attached) return;
            aliases_ << QString::fromLatin1(alias);
        }
    }
    ~AttachedSource() {
        for (const QString& alias : aliases_)
            db::exec(db::cnYear, QStringLiteral("DETACH DATABASE ") + alias);
    }
    AttachedSource(const AttachedSource&) = delete;
    AttachedSource& operator=(const AttachedSource&) = delete;

    db::Result attached;

  private:
    QStringList aliases_;
};

// The statement's rates, written by the statement itself where they differ,
// in one transaction.
db::Result bareRateUpdate(const stock::opening::RateSource& source, const BuiltYear& year,
                          const QDate& upTo, int* changed) {
    const AttachedSource attached(source);
    if (!attached.attached) return attached.attached;
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        QSqlQuery update = db::prepare(db::cnYear, QString::fromLatin1(kRowRates));
        const db::Result w =
            db::exec(update, {source.newId, source.oldId, core::StoredDayAfter(upTo), source.newId,
                              source.oldId, source.newId, year.newId, year.oldId});
        *changed = update.numRowsAffected();
        return w;
    });
}

// A copy of the bench year's system, masters and year files in another
// folder, the source of the rate update as another data folder would be.
bool copySourceFolder(const QString& from, const QString& to, const BuiltYear& year) {
    for (const QString& name :
         {QStringLiteral("VXSYSDB.MDB"),
          QFileInfo(testing_support::CompanyFixture::companyFile("M", year.newId)).fileName(),
          QFileInfo(testing_support::CompanyFixture::yearFile(year.newId, year.oldId)).fileName()})
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(name));
            return false;
        }
    return true;
}

// With --damage opening-rate-wrong the first opening row is given a rate
// 0.01 above the one the update wrote, as an update that miscounts one rate
// would leave it.
bool damageOpeningRate() {
    return damagedBy("opening-rate-wrong",
                     "update OpStk set Rate = Rate + 0.01 where OpStkId = (select min(OpStkId) "
                     "from OpStk where DocId = 85)");
}

// The rate update from a copy of the bench year in another folder beside
// the one statement of the rows' rates with the same updates written bare.
bool benchRateUpdate(const QString& folder, const BuiltYear& year, int runs) {
    using namespace stock::opening;
    const QTemporaryDir other;
    RateSource source;
    if (!copySourceFolder(folder, other.path(), year) ||
        FindRateSource(other.path(), year.newId, year.oldId, &source) !=
            RateSourceState::Selected) {
        std::fprintf(stderr, "no source year for the rate update\n");
        return false;
    }
    const KeptOpeningRates kept;
    const int option = LastRevisedPurchaseRate;
    int updated = 0, changed = 0;
    const auto reset = [&] { return resetOpeningRates(year); };
    const bench::Side update{
        [&] {
            db::Result r;
            const RateUpdateState state = UpOpStkRate(source, option, year.yearEnd, &r, &updated);
            if (state != RateUpdateState::Updated)
                std::fprintf(stderr, "rate update failed: %s\n", qPrintable(r.error().description));
            return state == RateUpdateState::Updated && damageOpeningRate();
        },
        reset};
    bench::Side bare = bench::WrittenBare(
        "bare rate update", [&] { return bareRateUpdate(source, year, year.yearEnd, &changed); },
        "one update statement");
    bare.before = reset;
    // The rates each side writes are compared row by row: the program's
    // against those of the bench's own statement.
    return bench::JudgeSaveRows(
        "opening rate update (UpOpStkRate, last revised purchase rate)", runs, update, bare,
        bench::Within(kCarryWithin),
        QStringLiteral("each row's rate checked against the bench's own statement; the "
                       "program may be the faster: it matches the names and rates in memory, "
                       "where one statement looks each name up in the name index and builds "
                       "its own temporary indexes on the rates each run"),
        {"OpStk"}, bench::Compared::ByValue);
}

// ---- The conversion window's opening ------------------------------------------------

constexpr double kConvOpenLimitMs = 300.0;

// Each run opens a window; the one before is closed first, inside the
// timing, so the figure errs on the slow side.
bool benchConversionOpening(int runs) {
    std::unique_ptr<stock::conversion::FrmMatConv> window;
    const bench::Verdict v =
        bench::MeasureAlone(runs, {[&window] {
                                window.reset();
                                window = std::make_unique<stock::conversion::FrmMatConv>(2);
                                window->show();
                                return true;
                            }},
                            bench::Under(kConvOpenLimitMs));
    return bench::Judge("conversion window (FrmMatConv), open to browse state", v, true,
                        window ? QStringLiteral("%1 parties, %2 products listed")
                                     .arg(window->CmbParty->count())
                                     .arg(window->cmbPrd->count() + window->cmbPrdIN->count())
                               : QString());
}

// ---- The conversion save --------------------------------------------------------------

stock::conversion::ConvDocument conversionDocument(const BuiltYear& year) {
    using namespace stock::conversion;
    ConvDocument doc;
    doc.header = {QStringLiteral("BCV"), 1, year.yearEnd, QString()};
    doc.input.prdId = year.firstPrdId;
    doc.input.packUnitId = 1;
    doc.input.qtyIn = QStringLiteral("2");
    QList<ConvLine> lines;
    for (int i = 0; i < kLines; ++i) {
        ConvLine line;
        line.set(ccSr, QString::number(i + 1));
        line.set(ccPrdId, QString::number(year.firstPrdId + 1 + i));
        line.set(ccPacks, QStringLiteral("10"));
        line.set(ccFree, QStringLiteral("1"));
        line.set(ccUnitId, QStringLiteral("1"));
        line.set(ccRate, QStringLiteral("12.50"));
        line.set(ccMRP, QStringLiteral("20.00"));
        lines << line;
    }
    doc.SetLines(lines);
    return doc;
}

// Each output line's purchase rate and source row, as the save leaves them in
// the masters with party rates on, in one transaction of that file.
db::Result bareConversionRates(const stock::conversion::ConvDocument& doc, const BuiltYear& year) {
    using namespace stock::conversion;
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        QSqlQuery q(db::database(db::cnMst));
        q.exec(
            QStringLiteral("select coalesce(max(PrtyWRateId), 0) + 1, (select "
                           "coalesce(max(PrdSourceId), 0) + 1 from PrdSource) from PrtyWRate"));
        qint64 rateId = q.next() ? q.value(0).toLongLong() : 1;
        qint64 sourceId = q.value(1).toLongLong();
        q.finish();
        const QString date = year.yearEnd.toString(Qt::ISODate);
        QSqlQuery rate = db::prepare(db::cnMst,
                                     "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                                     "ActId, PurRate, MRP, SalRate, RateDate) values (?, ?, ?, "
                                     "'2', 0, ?, ?, 0, ?)");
        QSqlQuery rerate = db::prepare(db::cnMst,
                                       "update PrtyWRate set PurRate = ?, MRP = ?, SalRate = 0 "
                                       "where PrtyWRateId = (select max(PrtyWRateId) from "
                                       "PrtyWRate where NewId = ? and PrdId = ? and RateType = "
                                       "'2' and ActId = 0 and RateDate = ?)");
        QSqlQuery source = db::prepare(db::cnMst,
                                       "insert into PrdSource (PrdSourceId, PrdSourceDt, PrdId, "
                                       "ActId, SupplCode) select ?, ?, ?, 0, '' where not exists "
                                       "(select 1 from PrdSource where PrdId = ? and ActId = 0)");
        // A product's rate of the day is rewritten and its source kept
        // where an earlier save left them, as the save does.
        db::Result w;
        for (int row = 1; w && row <= doc.FilledRows(); ++row) {
            const ConvLine& l = doc.line(row);
            w = db::exec(rerate, {l.num(ccRate), l.num(ccMRP), year.newId, l.num(ccPrdId), date});
            if (w && rerate.numRowsAffected() == 0)
                w = db::exec(rate, {rateId++, year.newId, l.num(ccPrdId), l.num(ccRate),
                                    l.num(ccMRP), date});
            if (w) w = db::exec(source, {sourceId, date, l.num(ccPrdId), l.num(ccPrdId)});
            if (w && source.numRowsAffected() > 0) ++sourceId;
        }
        return w;
    });
}

// What a conversion's codes start with: the year's digit (0 when the year
// has none); the serial follows, the whole at least three characters.
QString yearDigit(const BuiltYear& year) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnSys),
                       QStringLiteral("select substr(OldRes1, 2, 1) from OldMst where OldId = ?"),
                       {year.oldId}, &row);
    const QString digit = row.value(0).toString();
    return digit.size() == 1 && digit[0].isDigit() ? digit : QStringLiteral("0");
}

// The two documents' headers, stock headers, lines, stock lines and links,
// value for value, keys, number and serials read once, in one transaction:
// the output (its lines coded) and the input consumed (its quantity and
// unit kept in the header's discount columns, its line uncoded); then the
// lines' rates in the masters.
db::Result bareConversionRows(const stock::conversion::ConvDocument& doc, const BuiltYear& year) {
    using namespace stock::conversion;
    const db::Result written = db::inTransaction(db::cnYear, [&]() -> db::Result {
        qint64 sp = NextYearKey("SP", "SPId"), sf1 = NextYearKey("SF1", "SF1Id");
        qint64 det = NextYearKey("SPDet", "SPDetId"), sf2 = NextYearKey("SF2", "SF2Id");
        qint64 link = NextYearKey("MdlsDefM", "MdlDefMId");
        // A conversion numbers its lines on from the year's document lines.
        qint64 serial = LargestBareSerial(QStringLiteral("SPDet")) + 1;
        const QString digit = yearDigit(year);
        const qint64 no = BareDocNo("SP", "DocPref", 200, doc.header.docPref, doc.header.docNo);
        const QString date = doc.header.docDate.toString(Qt::ISODate);
        QSqlQuery head = db::prepare(
            db::cnYear,
            "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Grp1Id, Act1Id, "
            "Grp2Id, Act2Id, CNTId, SManId, LocId, SttsId, DueDays, DcNo, DcDate, PONo, PODate, "
            "BillNo, BillDate, DispThrough, DispDocNo, DispDocDate, Destination, TermsDelevary, "
            "DiscRate, DiscVal, STaxType, STaxRate, STaxVal, SurRate, SurVal, TOTRate, TOTVal, "
            "AddOthRate, AddOthVal, LessOthRate, LessOthVal, AmtRct, RoundUp, IssDate, IssTime, "
            "RemvDate, RemvTime, DocRmk, File1Id, VehNo, LRNo, LRDate, FreightType, FreightVal, "
            "TPTName, UpStk, LinkId, DCGRN, MOut, EDT, LocIdD, LocIdS, SPIdOL) values (?, ?, ?, "
            "?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0, '1', '', '', ?, '', ?, '', ?, '', '', ?, '', '', ?, "
            "?, '', 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, ?, '00:00', ?, "
            "'00:00', '', 0, '', '', ?, '0', 0.0, '', '1', 0, 0, 0, ?, 0, 0, 0)");
        QSqlQuery stock =
            db::prepare(db::cnYear,
                        "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, "
                        "PartyId, LinkId, SttsId, LocId) values (?, ?, ?, ?, ?, ?, ?, 0, 0, 1, 0)");
        QSqlQuery output = db::prepare(
            db::cnYear,
            "insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, MRPRate, RetlCode, "
            "Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, ExPUnit, RgEntNo, RgPgNo, PrdExt3, "
            "PrdExt4, PrdExt5, Qty1, Qty2, Qty3, Qty4, ExpDate, WSRate, LandRate, TaxType, "
            "STRate, STVal, SalesRate, LessRate1, LessVal1, AddRate1, AddVal1, DRemark, PackDate, "
            "QtyLbl) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '', '', "
            "'', ?, '2', 0.0, 0.0, ?, 0.0, '1901-01-01', 0.0, 0.0, '0', 0.0, 0.0, 0.0, 0.0, 0.0, "
            "0.0, 0.0, '', '1901-01-01', ?)");
        QSqlQuery input = db::prepare(
            db::cnYear,
            "insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, MRPRate, RetlCode, "
            "Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, ExPUnit, RgEntNo, RgPgNo, PrdExt3, "
            "PrdExt4, PrdExt5, Qty1, Qty2, Qty3, Qty4, WSRate, LandRate, TaxType, STRate, STVal, "
            "SalesRate, LessRate1, LessVal1, AddRate1, AddVal1, DRemark, Unit1Id) values (?, ?, "
            "1, ?, ?, ?, 0.0, 0.0, '', 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '', '', '', ?, '', 0.0, "
            "0.0, 0.0, 0.0, 0.0, 0.0, '', 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '', 0)");
        QSqlQuery move = db::prepare(db::cnYear,
                                     "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, "
                                     "Rate) values (?, ?, ?, ?, ?, ?, ?)");
        QSqlQuery tie = db::prepare(
            db::cnYear,
            "insert into MdlsDefM (MdlDefMId, MdlId, MdlEntType, MdlFrDate, MdlToDate, "
            "MdlFrTrnId, MdlToTrnId, EngnId, EngnDat, EngnEntType, EngnFrTrnId, EngnToTrnId) "
            "values (?, 2, '1', ?, ?, ?, ?, 2, 'FY042003.MDB', '1', ?, ?)");
        const auto six = [](qint64 n) { return QString::number(n).rightJustified(6, u'0'); };
        db::Result w;
        for (const int docId : {200, 201}) {
            const bool out = docId == 200;
            if (w)
                w = db::exec(
                    head,
                    {sp, doc.header.docPref, no, year.newId, year.oldId, docId, date, out ? 7 : 0,
                     out ? 3 : 0, date, date, date, date, out ? 0.0 : ConvNum(doc.input.qtyIn),
                     out ? 0.0 : double(doc.input.packUnitId), date, date, date, date});
            if (w)
                w = db::exec(stock,
                             {sf1, doc.header.docPref, no, year.newId, year.oldId, docId, date});
            const int rows = out ? doc.FilledRows() : 1;
            for (int row = 1; w && row <= rows; ++row) {
                const ConvLine& l = doc.line(row);
                if (out)
                    w = db::exec(output,
                                 {det++, sp, row, l.num(ccPrdId), l.num(ccPacks), l.num(ccUnitId),
                                  l.num(ccRate), l.num(ccMRP),
                                  (digit + QString::number(serial)).rightJustified(3, u'0'),
                                  six(serial), l.num(ccFree), l.num(ccPacks) + l.num(ccFree)});
                else
                    w = db::exec(input, {det++, sp, doc.input.prdId, ConvNum(doc.input.qtyIn),
                                         doc.input.packUnitId, six(serial)});
                ++serial;
                if (w && out)
                    w = db::exec(move,
                                 {sf2++, sf1, row, l.num(ccPrdId), l.num(ccPacks) + l.num(ccFree),
                                  l.num(ccUnitId), l.num(ccRate)});
                else if (w)
                    w = db::exec(move, {sf2++, sf1, 0, doc.input.prdId, ConvNum(doc.input.qtyIn),
                                        doc.input.packUnitId, 0.0});
            }
            if (w) w = db::exec(tie, {link++, date, date, sp, sp, sf1, sf1});
            ++sp;
            ++sf1;
        }
        return w;
    });
    return written ? bareConversionRates(doc, year) : written;
}

// The company's options 3 (party rates) and 6 (code style) for the run;
// the text they replace is put back after it.
bool setConversionOptions(const BuiltYear& year, QString* before) {
    QSqlQuery q;
    if (!db::select(db::cnSys, "select NewRes1 from NewMst where NewId = ?", {year.newId}, &q) ||
        !q.next())
        return false;
    *before = q.value(0).toString();
    QString options = before->leftJustified(6, u'0');
    options[2] = u'1';
    options[5] = u'3';
    return db::exec(db::cnSys, "update NewMst set NewRes1 = ? where NewId = ?",
                    {options, year.newId})
        .ok();
}

bool benchConversionSave(const BuiltYear& year, int runs) {
    QString before;
    if (!setConversionOptions(year, &before)) return false;
    const stock::conversion::ConvDocument doc = conversionDocument(year);
    const bench::Side save{[&] {
        const purchase::PurSaveResult out = stock::conversion::SaveConv(doc, {});
        if (!out.saved)
            std::fprintf(stderr, "conversion save failed: %s\n",
                         qPrintable(out.failure.error().description));
        return out.saved;
    }};
    const bool holds = bench::JudgeSaveRows(
        QStringLiteral("%1-line conversion save (SaveConv, both documents, style 3 codes, party "
                       "rates)")
            .arg(kLines),
        runs, save,
        bench::WrittenBare(
            "bare conversion rows", [&] { return bareConversionRows(doc, year); }, "bare rows"),
        bench::Within(kWithin), {}, {"SP", "SF1", "SPDet", "SF2", "MdlsDefM", "CDMst", "PrtyWRate"},
        bench::Compared::ByValue);
    db::exec(db::cnSys, "update NewMst set NewRes1 = ? where NewId = ?", {before, year.newId});
    return holds;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchOptions options = ParseBenchOptions(
        app.arguments(),
        {QStringLiteral("carried-line-spoiled"), phys_bench::kShowDamage,
         QStringLiteral("opening-save-other-codes"), QStringLiteral("opening-serial-wrong"),
         QStringLiteral("opening-rate-wrong")});
    PrintBoxesToStderr();
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = BenchYear(options);
    if (!OpenBenchYear(year)) return 2;
    bool ok = benchExcessSave(year, options.runs);
    ok = benchOpeningSave(options.runs) && ok;
    ok = benchCarry(year, options.runs) && ok;
    ok = benchRateUpdate(options.folder, year, options.runs) && ok;
    ok = phys_bench::Run(year, options.runs) && ok;
    ok = benchConversionOpening(options.runs) && ok;
    ok = benchConversionSave(year, options.runs) && ok;
    return ok ? 0 : 1;
}
