// Times the goods received note and purchase order windows from their
// opening to their first new document on a shop-sized year (their product,
// party and unit lists read in one step each), a 20-line purchase return
// saved through its save function (stock, the posting with discount, tax
// and both charges, both links) beside the same rows written bare in one
// transaction, and the order's "Generate P.O." over every product and the
// explorer's generation over every group, each beside the one grouped query
// of their stocks.
//
//   order_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --small builds a year of 2,000 products. The exit status is 1 when a
// figure is over its limit or the return's rows differ, value for value,
// from its bare rows: in a run of each side recorded untimed, or in any
// timed save (its rows read back by key after it). --damage
// stock-miscounted gives the first product proposed a piece more;
// --damage late-save-value-wrong gives a timed return's first line a paisa
// more.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_setup.h"
#include "bench/model_rows.h"
#include "bench/row_changes.h"
#include "bench/stated_kinds.h"
#include "bench/verdict.h"
#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/vb_format.h"
#include "purchase/documents/frmGRN.h"
#include "purchase/documents/frmPONew.h"
#include "purchase/documents/po_fill.h"
#include "purchase/documents/po_generation.h"
#include "purchase/documents/pur_doc_save.h"
#include "support/rate_fixture.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using namespace purchase::documents;
using testing_support::BuiltYear;

namespace {

constexpr double kOpenLimitMs = 300.0;
constexpr int kLines = 20;
constexpr double kWithin = 3.0;
// A generation within twice the grouped stock query, and under a second or
// within 1.25 times the query: the query alone takes most of a second on a
// shop's year, so a bare second would pass or fail by the machine's noise.
constexpr bench::Limit kGenerateLimit{2.0, 1000.0, 1.25};

// The window opened and its first new document started.
template <class Screen>
bool judgeFirstDoc(const char* name, int runs) {
    int products = 0;
    const bench::Verdict v = bench::MeasureWindows(
        runs,
        [] {
            auto* screen = new Screen;
            screen->show();
            screen->TxtDocPrefix->setText(QStringLiteral("BENCH"));
            screen->CmdNew->click();
            return screen;
        },
        [&products](Screen& screen) { products = screen.cmbPrd->count(); }, kOpenLimitMs);
    return bench::Judge(name, v, true, QStringLiteral("%1 products listed").arg(products));
}

using Accounts = BenchTaxAccounts;

// 20 lines of 2 at 25: gross 1000.00, net 1000 - 50 + 47.50 + 10 - 7.50.
PurDocSaveRequest returnRequest(const BuiltYear& year) {
    PurDocSaveRequest request;
    PurDocument& doc = request.doc;
    doc.kind = PurDocKind::Return;
    doc.header.docPrefix = QStringLiteral("BENCHPR");
    doc.header.docNo = 1;
    doc.header.docDate = year.yearEnd;
    doc.header.dueDate = year.yearEnd;
    doc.header.partyId = year.firstPartyId;
    doc.header.freightType = QStringLiteral("Paid");
    for (int i = 0; i < kLines; ++i) doc.lines.append({year.firstPrdId + i, 2, 0, 25, 0, 0});
    doc.figures = {5, 50, 5, 47.50, 1, 10, 0.79, 7.50, 1000, 1000};
    return request;
}

// The same rows, value for value, keys read once, in one transaction: the
// header with its footer, the stock header, the lines and stock lines, the
// posting of the net against the purchase account with a line for each
// charge on its own account, and the two links.
db::Result bareReturn(const PurDocSaveRequest& request, const Accounts& a) {
    const PurDocument& doc = request.doc;
    const PurDocFigures& f = doc.figures;
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        const QString date = doc.header.docDate.toString(Qt::ISODate);
        const qint32 party = doc.header.partyId;
        const qint32 newId = core::ctx().intNewId, oldId = core::ctx().intOldId;
        auto [sp, sf1, file1, det, sf2, file2, link] = NextBareKeys();
        const qint64 no = BareDocNo("SP", "DocPref", 12, doc.header.docPrefix, doc.header.docNo);
        db::Result w = db::exec(
            db::cnYear,
            "Insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Grp1Id, Act1Id, "
            "Grp2Id, Act2Id, CNTId, LocId, SttsId, DueDays, DcNo, DcDate, PONo, PODate, BillNo, "
            "BillDate, DispThrough, DispDocNo, DispDocDate, Destination, TermsDelevary, DiscRate, "
            "DiscVal, STaxType, STaxRate, STaxVal, SurRate, SurVal, TOTRate, TOTVal, AddOthRate, "
            "AddOthVal, LessOthRate, LessOthVal, AmtRct, RoundUp, IssDate, IssTime, RemvDate, "
            "RemvTime, DocRmk, File1Id, VehNo, LRNo, LRDate, FreightType, FreightVal, TPTName, "
            "UpStk, LinkId, DCGRN) values (?, ?, ?, ?, ?, 12, ?, 4, ?, 7, 3, 0, 0, '1', '', '', "
            "'', '', '', '', ?, '', '', '', '', '', ?, ?, '1', ?, ?, 0.0, 0.0, 0.0, 0.0, ?, ?, ?, "
            "?, 0.0, 0.0, ?, '00:00', ?, '00:00', '', 0, '', '', ?, '2', 0.0, '', '1', 0, 0)",
            {sp, doc.header.docPrefix, no, newId, oldId, date, party, date, f.discRate, f.discVal,
             f.taxRate, f.taxVal, f.aoRate, f.aoVal, f.loRate, f.loVal, date, date, date});
        if (w)
            w = db::exec(db::cnYear,
                         "Insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, "
                         "PartyId, LocId) values (?, ?, ?, ?, ?, 12, ?, ?, 0)",
                         {sf1, doc.header.docPrefix, no, newId, oldId, date, party});
        QSqlQuery line = db::prepare(
            db::cnYear,
            "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, MRPRate, "
            "RetlCode, Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, ExPUnit, RgEntNo, "
            "RgPgNo, PrdExt3, PrdExt4, PrdExt5, Qty1, Qty2, Qty3, Qty4) values (?, ?, ?, ?, ?, "
            "?, ?, 0.0, '', 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '', '', '', '', '', 0.0, 0.0, 0.0, "
            "0.0)");
        QSqlQuery stock = db::prepare(db::cnYear,
                                      "Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, "
                                      "Rate) values (?, ?, ?, ?, ?, ?, ?)");
        for (int row = 1; w && row <= doc.lines.size(); ++row) {
            const PurDocLine& l = doc.lines[row - 1];
            w = db::exec(line, {det++, sp, row, l.prdId, l.qty, l.unitId, l.rate});
            if (w) w = db::exec(stock, {sf2++, sf1, row, l.prdId, l.qty, l.unitId, l.rate});
        }
        if (w)
            w = db::exec(db::cnYear,
                         "Insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, OldId, "
                         "SttsId, SManId, DocDate, DocTime, GrpId, ActId, ActEffect, DocAmt, "
                         "DocRmk, ChqNo, ChqDate, DrawnBank, LnId, LinkId, LocId) values (?, "
                         "'12', ?, ?, ?, ?, '1', 0, ?, '00:00', 4, ?, '1', ?, '', '', ?, 0, 0, 0, "
                         "0)",
                         {file1, doc.header.docPrefix, no, newId, oldId, date, party, f.net, date});
        // The net against the purchase account, then each charge on its
        // account: discount and rebate on one side, VAT and packing on the
        // other, each marked with its charge's code.
        const struct {
            qint32 act, grp;
            const char* side;
            double amt;
            const char* code;
        } postings[] = {{3, 7, "2", f.gross, ""},
                        {a.disc, 11, "1", f.discVal, "6"},
                        {a.tax, 12, "2", f.taxVal, "7"},
                        {a.addOth, 8, "2", f.aoVal, "8"},
                        {a.lessOth, 11, "1", f.loVal, "9"}};
        QSqlQuery posting = db::prepare(db::cnYear,
                                        "Insert into File2 (File2Id, File1Id, GrpId, ActId, "
                                        "ActEffect, Amt, ChqNo, ChqDate, DrawnBank, DocRmk) values "
                                        "(?, ?, ?, ?, ?, ?, ?, ?, 0, '')");
        for (const auto& p : postings)
            if (w)
                w = db::exec(posting, {file2++, file1, p.grp, p.act, QLatin1String(p.side), p.amt,
                                       QLatin1String(p.code), date});
        QSqlQuery tie = db::prepare(db::cnYear,
                                    "Insert into MdlsDefM (MdlDefMId, MdlId, MdlEntType, "
                                    "MdlFrDate, MdlToDate, MdlFrTrnId, MdlToTrnId, EngnId, "
                                    "EngnDat, EngnEntType, EngnFrTrnId, EngnToTrnId) values (?, 2, "
                                    "'1', ?, ?, ?, ?, ?, ?, '1', ?, ?)");
        for (const auto& [engine, target] : {std::pair{1, file1}, std::pair{2, sf1}})
            if (w)
                w = db::exec(tie, {link++, date, date, sp, sp, engine, core::ctx().strEngnDat,
                                   target, target});
        return w;
    });
}

// True when the save stays within 3 times of the bare rows.
bool timeReturnSave(const BuiltYear& year, int runs) {
    core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
    const Accounts accounts = DefineBenchTaxAccounts(year, 12, 11, 8);
    const PurDocSaveRequest request = returnRequest(year);
    bench::LateSaveDamage late;
    const bench::Side save{[&] {
        const PurDocSaveOutcome out = SavePurDoc(request);
        if (!out.result)
            std::fprintf(stderr, "save failed (%s): %s\n", qPrintable(out.failedStep),
                         qPrintable(out.result.error().description));
        return out.result.ok() && late.spoil();
    }};
    const bench::Side bare{[&] {
                               const db::Result r = bareReturn(request, accounts);
                               if (!r)
                                   std::fprintf(stderr, "bare rows failed: %s\n",
                                                qPrintable(r.error().description));
                               return r.ok();
                           },
                           {},
                           "bare rows"};
    // Each timed save's rows are held against the bare rows of its own number.
    return bench::JudgeSaveRows(QStringLiteral("%1-line purchase return save").arg(kLines), runs,
                                save, bare, bench::Within(kWithin), {},
                                {"SP", "SF1", "SPDet", "SF2", "File1", "File2", "MdlsDefM"});
}

// The products at or below their minimum level by the grouped query's stocks.
QHash<qint32, bool> shortProducts(const BuiltYear& year, const QHash<qint32, double>& stocks) {
    QSqlQuery q;
    db::select(db::cnMst, "Select PrdId, PrdMinLevel from PrdMst where NewId = ?", {year.newId},
               &q);
    QHash<qint32, bool> expected;
    while (q.next())
        if (stocks.value(q.value(0).toInt(), 0) <= q.value(1).toDouble())
            expected.insert(q.value(0).toInt(), true);
    return expected;
}

// Each product's stock at the year's end as the bench reads it, apart from
// the stock engine: the receipts and issues of the stock lines summed by
// product, then the opening stock added, by one statement. The kinds counted
// are the bench's own.
QString BenchStocksSql() {
    return QStringLiteral(
               "with moved as (select SF2.PrdId, total(case when SF1.DocId in (%1) then SF2.Qty "
               "end) - total(case when SF1.DocId in (%2) then SF2.Qty end) as Q from SF1 join SF2 "
               "on SF2.SF1Id = SF1.SF1Id where SF1.NewId = ? and SF1.OldId = ? and SF1.DocDate "
               ">= ? and SF1.DocDate < ? and SF1.DocId in (%1, %2) group by SF2.PrdId), "
               "opened as (select PrdId, total(Qty) as Q from OpStk where NewId = ? and OldId = "
               "? group by PrdId) "
               "select PrdId, total(Q) from (select PrdId, Q from moved union all select PrdId, "
               "Q from opened) group by PrdId")
        .arg(QLatin1String(stated_kinds::kReceiving), QLatin1String(stated_kinds::kIssuing));
}

bench::Side groupedStocks(const BuiltYear& year, QHash<qint32, double>* stocks) {
    return {[&year, stocks] {
                stocks->clear();
                QSqlQuery q;
                const db::Result read = db::select(
                    db::cnYear, BenchStocksSql(),
                    {year.newId, year.oldId, platform::vb::StoredDate(year.yearStart),
                     platform::vb::StoredDate(year.yearEnd.addDays(1)), year.newId, year.oldId},
                    &q);
                while (read && q.next()) stocks->insert(q.value(0).toInt(), q.value(1).toDouble());
                return read.ok();
            },
            {},
            "grouped stock query"};
}

const QString kStocksDiffer = QStringLiteral(
    "the products proposed or their stocks differ from the bench's own stock statement");

// With --damage stock-miscounted the first product proposed is given one
// piece more than its stock, as a changed stock function would give it.
bool StockMiscounted() {
    return BenchDamage() == QLatin1String("stock-miscounted");
}

// Every third product short of its level; "Generate P.O." without a party
// over all of them, beside the grouped stock query alone. The lines must
// be exactly the short products with the grouped query's stocks.
bool timeGenerate(const BuiltYear& year, int runs) {
    db::exec(db::cnMst,
             "Update PrdMst set PrdMinLevel = case when PrdId % 3 = 0 then 1000000 else -1000000 "
             "end, PrdReOrd = 5 where NewId = ?",
             {year.newId});
    const QDate date = year.yearEnd;
    QList<po::PoLine> lines;
    QHash<qint32, double> stocks;
    const bench::Verdict v =
        bench::Measure(runs, {[&] { return po::GenerateOrderLines(0, date, &lines).ok(); }},
                       groupedStocks(year, &stocks), kGenerateLimit);
    if (StockMiscounted() && !lines.isEmpty())
        lines[0].cells[po::cStock] = QString::number(lines[0].num(po::cStock) + 1);
    const QHash<qint32, bool> expected = shortProducts(year, stocks);
    bool same = lines.size() == expected.size();
    for (const po::PoLine& l : lines) {
        const qint32 prdId = static_cast<qint32>(l.num(po::cPrdId));
        same = same && expected.contains(prdId) &&
               qAbs(l.num(po::cStock) - stocks.value(prdId, 0)) < 1e-6;
    }
    // The generation reads the stocks along the product index of the stock
    // lines, with no sort, and so takes about what the bench's grouped query
    // takes, which sorts the lines: the line says where the rest goes.
    return bench::Judge("Generate P.O. without a party", v, same,
                        QStringLiteral("%1 lines; the generation runs the grouped stock query, "
                                       "then reads every product with its unit and the year's "
                                       "rates once, and makes a line of each short product")
                            .arg(lines.size()),
                        kStocksDiffer);
}

// The explorer's generation of orders over every group (the levels set by
// timeGenerate), beside the grouped stock query alone: the proposed products
// must be exactly the short ones with the query's stocks.
bool timeGroupGeneration(const BuiltYear& year, int runs) {
    po::GenChoice choice;
    choice.asOn = year.yearEnd;
    QSqlQuery q;
    db::select(db::cnMst, "Select distinct PrdGrpId from PrdMst where NewId = ?", {year.newId}, &q);
    while (q.next()) choice.groupIds << q.value(0).toInt();
    QList<po::GenRow> rows;
    QHash<qint32, double> stocks;
    const bench::Verdict v =
        bench::Measure(runs, {[&] { return po::ListCandidates(choice, &rows).ok(); }},
                       groupedStocks(year, &stocks), kGenerateLimit);
    if (StockMiscounted() && !rows.isEmpty()) rows[0].stock += 1;
    const QHash<qint32, bool> expected = shortProducts(year, stocks);
    bool same = rows.size() == expected.size();
    for (const po::GenRow& r : rows)
        same =
            same && expected.contains(r.prdId) && qAbs(r.stock - stocks.value(r.prdId, 0)) < 1e-6;
    return bench::Judge("Order generation of all groups from minimum levels", v, same,
                        QStringLiteral("%1 products").arg(rows.size()), kStocksDiffer);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchOptions options = ParseBenchOptions(
        app.arguments(), {QStringLiteral("stock-miscounted"), bench::kLateSaveDamage});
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

    const bool opening =
        judgeFirstDoc<frmGRN>("GRN window, open to its first new note", options.runs);
    const bool orderOpening =
        judgeFirstDoc<frmPONew>("Purchase order window, open to its first new order", options.runs);
    const bool saveFast = timeReturnSave(year, options.runs);
    const bool generateFast = timeGenerate(year, options.runs);
    const bool groupsFast = timeGroupGeneration(year, options.runs);
    return opening && orderOpening && saveFast && generateFast && groupsFast ? 0 : 1;
}
