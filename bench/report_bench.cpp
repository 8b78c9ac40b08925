// Times the account reports on a shop-sized year, each beside the one
// set-wise SQL statement that writes the same work-table rows, and checks
// that both wrote the same rows.
//
//   report_bench [FOLDER] [--runs N] [--only WORD]...
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how often each is timed in a round (5); --only runs only the
// measures whose name holds the word (given again for more). Each report and its
// direct statement run in turns and are judged as bench/verdict.h tells;
// each prints one line with both medians, the ratio, its limit and the
// rounds it took. The stock movement, the stock position and the stock
// ledgers add their list window's fill and their windows' opening.
// The exit status is 1 when the rows differ, a build takes more than twice
// its direct statement or 1 s or more where that statement takes less, a
// fill takes 1 s or more, a bar stands still past its run's first tenth, or
// a window opens in 300 ms or more; 2 when there is no year to measure.

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <functional>

#include "accounts/final/balance_sheet_build.h"
#include "accounts/final/drill_down_levels.h"
#include "accounts/final/profit_loss_build.h"
#include "accounts/final/stock_settings.h"
#include "accounts/final/trial_balance_build.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"
#include "bench/advanced_register_bench.h"
#include "bench/barcode_movement_bench.h"
#include "bench/bench_setup.h"
#include "bench/bill_wise_bench.h"
#include "bench/chosen_movement_bench.h"
#include "bench/day_book_bench.h"
#include "bench/progress_timeline.h"
#include "bench/retail_ledger_bench.h"
#include "bench/retail_profit_bench.h"
#include "bench/reverse_tax_bench.h"
#include "bench/salesman_bench.h"
#include "bench/standard_day_book_bench.h"
#include "bench/stated_kinds.h"
#include "bench/stock_ledger_bench.h"
#include "bench/stock_movement_bench.h"
#include "bench/stock_rate_bench.h"
#include "bench/stock_reports_bench.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/doc_types.h"
#include "core/formatting.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/sales/sales_return_rows.h"
#include "reports/vat/custom_computation.h"
#include "reports/vat/report_kinds.h"
#include "reports/vat/tax_computation.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using accounts::ledgers::LedgerRow;
using testing_support::BuiltYear;
using testing_support::YearFixture;

namespace {

struct Options {
    QString folder;
    int runs = 5;
    QStringList only;  // words naming the measures to run; empty: all
};

// Whether the measures named `name` run: every one when no --only is given,
// else those whose name holds one of its words.
bool Wanted(const Options& o, const char* name) {
    if (o.only.isEmpty()) return true;
    for (const QString& word : o.only)
        if (QLatin1String(name).contains(word, Qt::CaseInsensitive)) return true;
    return false;
}

Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            o.only << args[++i];
        else if (!TakeDamageOption(args, &i, {}))
            o.folder = args[i];
    }
    return o;
}

// The year left in the folder by an earlier run, else a new shop-sized one.
BuiltYear shopYear(const QString& folder) {
    if (!QDir(folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty())
        if (BuiltYear found = YearFixture::find(); found.ok) return found;
    std::printf("building a shop-sized year in %s ...\n", qPrintable(folder));
    std::fflush(stdout);
    return YearFixture::build(testing_support::YearSizes::shop());
}

// The type code of every document kind, as one SQL CASE.
QString DocTypeCase(const QString& column) {
    return stated_kinds::TypeCodeCase(QStringLiteral("CAST(%1 AS INTEGER)").arg(column));
}

// The cheque number as the ledger shows it, as one SQL CASE: a voucher's
// ChqNo; a trade document keeps a line's role code or an account there.
QString ChequeCase(const QString& docId, const QString& chqNo) {
    return QStringLiteral("CASE WHEN CAST(%1 AS INTEGER) IN (%2) THEN coalesce(%3, '') ELSE '' END")
        .arg(docId, QLatin1String(stated_kinds::kVouchers), chqNo);
}

// The ledger of one account over a period, opening row and running balance
// included, in one INSERT ... SELECT over the attached year (y) and masters
// (m). Values: run, account, company, year, from-date, day after the to-date.
// A header with one query row is one row; a header with several (a voucher
// whose own account is the ledger's, or whose lines hold the account more
// than once) is a head with the header's amount, "(As per following
// detail)", followed by a row per query row with the line's share and no
// date, amount or balance, only the first carrying the line's remark,
// cheque and bank. openingBalAmt: what the opening row holds in BalAmt ("0",
// or "amt" for the opening balance). The rows' order is unique, so the
// running balance sums the rows up to each one (ROWS), sparing the window
// the search for a row's equals that its default frame makes; a head comes
// before its first line, both of that line's File2Id.
QString DirectLedgerSql(const QString& openingBalAmt) {
    const QString docType = DocTypeCase(QStringLiteral("r.DocId"));
    const QString headCheque = ChequeCase(QStringLiteral("r.DocId"), QStringLiteral("r.ChqNo1"));
    const QString lineCheque = ChequeCase(QStringLiteral("r.DocId"), QStringLiteral("r.ChqNo2"));
    return QStringLiteral(
               "WITH op AS (SELECT coalesce((SELECT sum(OpAmt) FROM y.OpBal WHERE ActId = :act "
               "AND NewId = :new AND OldId = :old), 0) + coalesce((SELECT sum(CASE WHEN "
               "(F1.ActId = :act AND F1.ActEffect = '1') OR (F1.ActId <> :act AND "
               "F2.ActEffect = '1') THEN 1 ELSE -1 END * CASE WHEN F1.ActId = :act THEN "
               "F1.DocAmt ELSE F2.Amt END) FROM y.File1 F1 JOIN y.File2 F2 ON F2.File1Id = "
               "F1.File1Id WHERE (F1.ActId = :act OR F2.ActId = :act) AND F1.NewId = :new AND "
               "F1.OldId = :old AND F1.DocDate < :from), 0) AS amt), "
               "p AS (SELECT F1.File1Id, F2.File2Id, F1.DocDate, F1.DocPref, F1.DocNo, F1.DocId, "
               "F1.DocRmk AS Rmk1, F1.ChqNo AS ChqNo1, F1.DrawnBank AS Bank1, F2.DocRmk AS Rmk2, "
               "F2.ChqNo AS ChqNo2, F2.DrawnBank AS Bank2, F2.ActId AS lineAct, F2.Amt AS lineAmt, "
               "trim(F2.ActEffect) AS lineSide, F1.DocAmt AS headAmt, trim(F1.ActEffect) AS "
               "headSide, CASE WHEN F1.ActId = :act THEN F2.ActId ELSE F1.ActId END AS other, "
               "CASE WHEN F1.ActId = :act THEN F1.DocAmt ELSE F2.Amt END AS amount, "
               "trim(CASE WHEN F1.ActId = :act THEN F1.ActEffect ELSE F2.ActEffect END) AS side, "
               "count(*) OVER (PARTITION BY F1.File1Id) AS n, row_number() OVER (PARTITION BY "
               "F1.File1Id ORDER BY F2.File2Id) AS k FROM y.File1 F1 JOIN y.File2 F2 ON "
               "F2.File1Id = F1.File1Id WHERE (F1.ActId = :act OR F2.ActId = :act) AND F1.NewId = "
               ":new AND F1.OldId = :old AND F1.DocDate >= :from AND F1.DocDate < :to), "
               "q AS (SELECT p.*, d.detail, CASE WHEN d.detail = 1 THEN '' WHEN n = 1 THEN side "
               "ELSE "
               "headSide END AS s, CASE WHEN d.detail = 1 THEN 0 WHEN n = 1 THEN amount ELSE "
               "headAmt END AS a FROM p JOIN (SELECT 0 AS detail UNION ALL SELECT 1) d ON "
               "(d.detail = 0 AND p.k = 1) OR (d.detail = 1 AND p.n > 1)), "
               "r AS (SELECT q.*, CASE s WHEN '1' THEN a ELSE 0 END AS dr, CASE s WHEN '2' THEN a "
               "ELSE 0 END AS cr FROM q) "
               "INSERT INTO ActLedg (ActLedgId, SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, "
               "DocIND, Particulars, Narration, ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, "
               "BalAmt, TrnId, DocId, MdlId) "
               "SELECT :run, 1, 1, 0, :from, '', '', '0', 'Opening Balance', '', '', '', 0, "
               "max(amt, 0), max(-amt, 0), 0, %1, 0, 0, 0 FROM op "
               "UNION ALL "
               "SELECT :run, 1 + row_number() OVER w, 1, 0, CASE WHEN r.detail = 1 THEN NULL ELSE "
               "substr(r.DocDate, 1, 10) END, CASE WHEN r.detail = 1 THEN '' ELSE "
               "substr(trim(coalesce(r.DocPref, '')) || trim(coalesce(r.DocNo, '')), 1, 20) END, "
               "CASE WHEN r.detail = 1 THEN '' ELSE %2 END, CASE WHEN r.detail = 1 AND r.k > 1 "
               "THEN '1' ELSE ' ' END, substr(coalesce(CASE WHEN r.detail = 1 THEN L.ActName WHEN "
               "r.n > 1 THEN '(As per following detail)' ELSE A.ActName END, ''), 1, 100), "
               "substr(CASE WHEN r.detail = 0 THEN trim(coalesce(r.Rmk1, '')) WHEN r.k = 1 THEN "
               "trim(coalesce(r.Rmk2, '')) ELSE '' END, 1, 255), substr(CASE WHEN r.detail = 0 "
               "THEN %3 WHEN r.k = 1 THEN %4 ELSE '' END, 1, 20), substr(coalesce(CASE WHEN "
               "r.detail = 0 THEN B.ActName WHEN r.k = 1 THEN C.ActName ELSE '' END, ''), 1, 50), "
               "CASE WHEN r.detail = 0 THEN 0 WHEN r.lineSide = '2' THEN r.lineAmt WHEN "
               "r.lineSide = '1' THEN -r.lineAmt ELSE 0 END, r.dr, r.cr, 0, CASE WHEN r.detail = 1 "
               "THEN 0 ELSE (SELECT amt FROM op) + sum(r.dr - r.cr) OVER w END, r.File1Id, "
               "CAST(r.DocId AS INTEGER), 14 FROM r LEFT JOIN m.ActMst A ON A.ActId = r.other "
               "LEFT JOIN m.ActMst L ON L.ActId = r.lineAct LEFT JOIN m.ActMst B ON B.ActId = "
               "r.Bank1 LEFT JOIN m.ActMst C ON C.ActId = r.Bank2 "
               "WINDOW w AS (ORDER BY r.DocDate, r.File1Id, r.File2Id, r.detail ROWS UNBOUNDED "
               "PRECEDING)")
        .arg(openingBalAmt, docType, headCheque, lineCheque);
}

bool Same(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

// Two amounts the same to the paisa: a year's totals summed in another
// order differ in their last binary digits, never by a paisa.
bool SameToThePaisa(double a, double b) {
    return std::fabs(a - b) < 0.005;
}

bool SameRow(const LedgerRow& a, const LedgerRow& b) {
    return a.srNo == b.srNo && a.docDate == b.docDate && a.docNo == b.docNo &&
           a.docType == b.docType && a.docInd == b.docInd && a.particulars == b.particulars &&
           a.narration == b.narration && a.chNo == b.chNo && a.chBank == b.chBank &&
           Same(a.innerCol, b.innerCol) && Same(a.drAmt, b.drAmt) && Same(a.crAmt, b.crAmt) &&
           Same(a.balAmt, b.balAmt) && a.trnId == b.trnId && a.docId == b.docId &&
           a.mdlId == b.mdlId;
}

// The columns of two ledger rows that differ, each with the program's value
// first: "DocIND ' ' / '1', InnerCol 0.00 / -12.50".
QStringList DifferingColumns(const LedgerRow& a, const LedgerRow& b) {
    QStringList d;
    const auto text = [&](const char* name, const QString& x, const QString& y) {
        if (x != y) d << QStringLiteral("%1 '%2' / '%3'").arg(QLatin1String(name), x, y);
    };
    const auto amount = [&](const char* name, double x, double y) {
        if (!Same(x, y))
            d << QStringLiteral("%1 %2 / %3")
                     .arg(QLatin1String(name))
                     .arg(x, 0, 'f', 2)
                     .arg(y, 0, 'f', 2);
    };
    const auto whole = [&](const char* name, qint64 x, qint64 y) {
        if (x != y) d << QStringLiteral("%1 %2 / %3").arg(QLatin1String(name)).arg(x).arg(y);
    };
    whole("SrNo", a.srNo, b.srNo);
    text("DocDate", a.docDate.toString(Qt::ISODate), b.docDate.toString(Qt::ISODate));
    text("DocNo", a.docNo, b.docNo);
    text("DocType", a.docType, b.docType);
    text("DocIND", a.docInd, b.docInd);
    text("Particulars", a.particulars, b.particulars);
    text("Narration", a.narration, b.narration);
    text("ChNo", a.chNo, b.chNo);
    text("ChBank", a.chBank, b.chBank);
    amount("InnerCol", a.innerCol, b.innerCol);
    amount("DrAmt", a.drAmt, b.drAmt);
    amount("CrAmt", a.crAmt, b.crAmt);
    amount("BalAmt", a.balAmt, b.balAmt);
    whole("TrnId", a.trnId, b.trnId);
    whole("DocId", a.docId, b.docId);
    whole("MdlId", a.mdlId, b.mdlId);
    return d;
}

// Where two runs first differ; -1 when they are the same.
int FirstDifference(const QVector<LedgerRow>& a, const QVector<LedgerRow>& b) {
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (!SameRow(a[i], b[i])) return i;
    return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

// Builds a run of the request in place of the last one, its progress told;
// the new run id.
using LedgerRunBuild = std::function<qint32(const accounts::ledgers::LedgerRequest&, qint32,
                                            const core::RowProgress&)>;

// A ledger of the cash account over the whole year (the account ledger or
// the cash book) beside its direct statement.
bool BenchLedgerRun(const char* name, const BuiltYear& year, const db::PrivateConnection& work,
                    int runs, const LedgerRunBuild& buildRun, const QString& openingBalAmt) {
    accounts::ledgers::LedgerRequest request;
    request.actId = year.cashAccountId;
    request.fromDate = year.yearStart;
    request.toDate = year.yearEnd;
    request.newId = year.newId;
    request.oldId = year.oldId;
    QSqlQuery insert = db::prepare(work.name(), DirectLedgerSql(openingBalAmt));
    if (const db::Result ready = db::preparedResult(work.name(), insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    qint32 runId = 0, directRun = 0;
    const bench::Verdict v = bench::Measure(
        runs, {[&] {
            runId = buildRun(request, runId, {});
            return runId > 0;
        }},
        {[&] {
            directRun =
                core::ReplaceRun(work.name(), core::kActLedgTable, directRun, [&](qint32 run) {
                    insert.bindValue(QStringLiteral(":run"), run);
                    insert.bindValue(QStringLiteral(":act"), request.actId);
                    insert.bindValue(QStringLiteral(":new"), request.newId);
                    insert.bindValue(QStringLiteral(":old"), request.oldId);
                    insert.bindValue(QStringLiteral(":from"),
                                     platform::vb::StoredDate(request.fromDate));
                    insert.bindValue(QStringLiteral(":to"),
                                     platform::vb::StoredDate(request.toDate.addDays(1)));
                    return db::exec(insert);
                });
            return directRun > 0;
        }},
        bench::kReportLimit);
    // Followed as a new run, the last one removed after it: the removal
    // comes before a cash book's build only in this program.
    const qint32 lastRun = runId;
    const bool moves = FollowedRun(
        name, [&](const core::RowProgress& progress) { runId = buildRun(request, 0, progress); });
    core::DeleteRun(db::cnWork, core::kActLedgTable, lastRun);

    const QVector<LedgerRow> mine = accounts::ledgers::ReadLedgerRun(db::cnWork, runId);
    const QVector<LedgerRow> theirs = accounts::ledgers::ReadLedgerRun(db::cnWork, directRun);
    const int differs = FirstDifference(mine, theirs);
    const bool holds =
        bench::Judge(name, v, differs < 0,
                     QStringLiteral("%1 rows; direct: one statement that counts each header's "
                                    "rows in a window to tell a voucher of several lines, where "
                                    "the program walks the rows once in their order")
                         .arg(mine.size()));
    if (differs >= 0) {
        std::printf("  rows differ at row %d (%lld rows against %lld)\n", differs + 1,
                    static_cast<long long>(mine.size()), static_cast<long long>(theirs.size()));
        if (differs < mine.size() && differs < theirs.size())
            std::printf(
                "  row %d differs (program / bench): %s (TrnId %d)\n", differs + 1,
                qPrintable(
                    DifferingColumns(mine[differs], theirs[differs]).join(QStringLiteral(", "))),
                mine[differs].trnId);
    }
    core::DeleteRun(db::cnWork, core::kActLedgTable, runId);
    core::DeleteRun(db::cnWork, core::kActLedgTable, directRun);
    return holds && moves;
}

// The closing balances of one group's accounts (:grp) written as a
// schedule: the non-zero ones numbered from 1 by account name.
QString DirectScheduleSql() {
    return QStringLiteral(
        "WITH b AS (SELECT Owner, SUM(Amt) AS Amt FROM (SELECT ActId AS Owner, OpAmt AS Amt "
        "FROM y.OpBal WHERE NewId = :new AND OldId = :old UNION ALL SELECT ActId, CASE ActEffect "
        "WHEN '1' THEN DocAmt WHEN '2' THEN -DocAmt ELSE 0 END FROM y.File1 WHERE NewId = :new "
        "AND OldId = :old AND DocDate < :to UNION ALL SELECT F2.ActId, CASE F2.ActEffect WHEN "
        "'1' THEN F2.Amt WHEN '2' THEN -F2.Amt ELSE 0 END FROM y.File1 F1 JOIN y.File2 F2 ON "
        "F2.File1Id = F1.File1Id WHERE F1.NewId = :new AND F1.OldId = :old AND F1.DocDate < "
        ":to) GROUP BY Owner), "
        "a AS (SELECT A.ActId, A.ActGrpId AS Grp, A.ActName, coalesce(b.Amt, 0) AS Amt FROM "
        "m.ActMst A LEFT JOIN b ON b.Owner = A.ActId WHERE A.ActGrpId = :grp) "
        "INSERT INTO TBStd (TBStdId, SrNo, Amt, ActId, ActGrpId) SELECT :run, row_number() OVER "
        "(ORDER BY ActName), Amt, ActId, Grp FROM a WHERE Amt <> 0");
}

// The closing balance of every account at a date, in one INSERT ... SELECT
// over the attached year (y) and masters (m): SrNo counts every account in
// the order of the run, the rows keep those whose balance is not 0. Values:
// run, company, year, day after the date.
QString DirectTrialBalanceSql(bool schedule) {
    if (schedule) return DirectScheduleSql();
    return QStringLiteral(
        "WITH b AS (SELECT Owner, SUM(Amt) AS Amt FROM (SELECT ActId AS Owner, OpAmt AS Amt "
        "FROM y.OpBal WHERE NewId = :new AND OldId = :old UNION ALL SELECT ActId, CASE ActEffect "
        "WHEN '1' THEN DocAmt WHEN '2' THEN -DocAmt ELSE 0 END FROM y.File1 WHERE NewId = :new "
        "AND OldId = :old AND DocDate < :to UNION ALL SELECT F2.ActId, CASE F2.ActEffect WHEN "
        "'1' THEN F2.Amt WHEN '2' THEN -F2.Amt ELSE 0 END FROM y.File1 F1 JOIN y.File2 F2 ON "
        "F2.File1Id = F1.File1Id WHERE F1.NewId = :new AND F1.OldId = :old AND F1.DocDate < "
        ":to) GROUP BY Owner), "
        "a AS (SELECT A.ActId, coalesce(A.ActGrpId, 0) AS Grp, row_number() OVER (ORDER BY "
        "coalesce(A.ActGrpId, 0) = 0, coalesce(A.ActGrpId, 0), A.ActName) - 1 AS SrNo, "
        "coalesce(b.Amt, 0) AS Amt FROM m.ActMst A LEFT JOIN b ON b.Owner = A.ActId) "
        "INSERT INTO TBStd (TBStdId, SrNo, Amt, ActId, ActGrpId) SELECT :run, SrNo, Amt, ActId, "
        "Grp FROM a WHERE Amt <> 0");
}

struct TBRow {
    qint32 srNo = 0;
    double amt = 0;
    qint32 actId = 0;
    qint32 actGrpId = 0;
    bool operator==(const TBRow& o) const {
        return srNo == o.srNo && std::fabs(amt - o.amt) < 1e-6 && actId == o.actId &&
               actGrpId == o.actGrpId;
    }
};

QVector<TBRow> ReadTrialBalanceRun(qint32 runId) {
    QVector<TBRow> rows;
    QSqlQuery q;
    if (db::select(db::cnWork,
                   QStringLiteral("Select SrNo, Amt, ActId, ActGrpId from TBStd where TBStdId = ? "
                                  "order by SrNo"),
                   {runId}, &q))
        while (q.next())
            rows.append({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toInt(),
                         q.value(3).toInt()});
    return rows;
}

// The trial balance of every account at the year's last date, or the
// schedule of one group (group > 0).
bool BenchTrialBalance(const BuiltYear& year, const db::PrivateConnection& work, int runs,
                       const char* name, qint32 group) {
    accounts::final_accounts::TrialBalanceRequest request;
    request.actGrpId = group;
    request.asOn = year.yearEnd;
    request.newId = year.newId;
    request.oldId = year.oldId;
    QSqlQuery insert = db::prepare(work.name(), DirectTrialBalanceSql(group > 0));
    if (const db::Result ready = db::preparedResult(work.name(), insert); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    qint32 runId = 0, directRun = 0;
    const bench::Verdict v = bench::Measure(
        runs, {[&] {
            const auto outcome = accounts::final_accounts::BuildTrialBalance(request, runId);
            runId = outcome.runId;
            return outcome.written;
        }},
        {[&] {
            directRun =
                core::ReplaceRun(work.name(), core::kTBStdTable, directRun, [&](qint32 run) {
                    insert.bindValue(QStringLiteral(":run"), run);
                    insert.bindValue(QStringLiteral(":new"), request.newId);
                    insert.bindValue(QStringLiteral(":old"), request.oldId);
                    insert.bindValue(QStringLiteral(":to"),
                                     platform::vb::StoredDate(request.asOn.addDays(1)));
                    if (group > 0) insert.bindValue(QStringLiteral(":grp"), group);
                    return db::exec(insert);
                });
            return directRun > 0;
        }},
        bench::kReportLimit);

    const QVector<TBRow> mine = ReadTrialBalanceRun(runId);
    const QVector<TBRow> theirs = ReadTrialBalanceRun(directRun);
    const bool same = mine == theirs && !mine.isEmpty();
    const bool holds = bench::Judge(name, v, same, QStringLiteral("%1 rows").arg(mine.size()));
    if (!same)
        std::printf("  rows differ (%lld rows against %lld)\n", static_cast<long long>(mine.size()),
                    static_cast<long long>(theirs.size()));
    core::DeleteRun(db::cnWork, core::kTBStdTable, runId);
    core::DeleteRun(db::cnWork, core::kTBStdTable, directRun);
    return holds;
}

// Every group's debits, credits and closing balance over the year, with
// its name, in one grouped SELECT over the attached year (y) and masters
// (m), groups without a figure left out. Values: company, year, year start,
// day after the year end.
QString DirectGroupLevelSql() {
    return QStringLiteral(
        "WITH p AS (SELECT ActGrpId AS Owner, OpAmt AS Op, 0 AS Dr, 0 AS Cr, 0 AS Net FROM "
        "y.OpBal WHERE NewId = :new AND OldId = :old UNION ALL SELECT GrpId, 0, CASE WHEN "
        "ActEffect = '1' AND DocDate >= :from THEN DocAmt ELSE 0 END, CASE WHEN ActEffect = "
        "'2' AND DocDate >= :from THEN DocAmt ELSE 0 END, CASE ActEffect WHEN '1' THEN DocAmt "
        "WHEN '2' THEN -DocAmt ELSE 0 END FROM y.File1 WHERE NewId = :new AND OldId = :old AND "
        "DocDate < :to UNION ALL SELECT F2.GrpId, 0, CASE WHEN F2.ActEffect = '1' AND "
        "F1.DocDate >= :from THEN F2.Amt ELSE 0 END, CASE WHEN F2.ActEffect = '2' AND "
        "F1.DocDate >= :from THEN F2.Amt ELSE 0 END, CASE F2.ActEffect WHEN '1' THEN F2.Amt "
        "WHEN '2' THEN -F2.Amt ELSE 0 END FROM y.File1 F1 JOIN y.File2 F2 ON F2.File1Id = "
        "F1.File1Id WHERE F1.NewId = :new AND F1.OldId = :old AND F1.DocDate < :to), "
        "s AS (SELECT Owner, sum(CASE WHEN Op > 0 THEN Op ELSE 0 END) + sum(Dr) AS Dr, "
        "-sum(CASE WHEN Op < 0 THEN Op ELSE 0 END) + sum(Cr) AS Cr, sum(Op) + sum(Net) AS Bal "
        "FROM p GROUP BY Owner) "
        "SELECT G.ActGrpId, G.ActGrpName, s.Dr, s.Cr, s.Bal FROM m.ActGrpMst G JOIN s ON "
        "s.Owner = G.ActGrpId WHERE G.NewId = :new AND (s.Dr <> 0 OR s.Cr <> 0 OR s.Bal <> 0) "
        "ORDER BY G.ActGrpName");
}

// The group level of the accounts drill-down over the year.
bool BenchDrillDown(const BuiltYear& year, const db::PrivateConnection& work, int runs) {
    const accounts::final_accounts::LevelRequest request{year.newId, year.oldId, year.yearStart,
                                                         year.yearEnd};
    accounts::final_accounts::LevelRows mine;
    QSqlQuery select = db::prepare(work.name(), DirectGroupLevelSql());
    if (const db::Result ready = db::preparedResult(work.name(), select); !ready) {
        std::fprintf(stderr, "direct statement: %s\n", qPrintable(ready.error().description));
        return false;
    }
    QVector<accounts::final_accounts::LevelRow> theirs;
    const auto direct = [&] {
        theirs.clear();
        select.bindValue(QStringLiteral(":new"), request.newId);
        select.bindValue(QStringLiteral(":old"), request.oldId);
        select.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(request.yearStart));
        select.bindValue(QStringLiteral(":to"),
                         platform::vb::StoredDate(request.yearEnd.addDays(1)));
        if (!db::exec(select)) return false;
        while (select.next())
            theirs.append({select.value(0).toInt(), select.value(1).toString(),
                           select.value(2).toDouble(), select.value(3).toDouble(),
                           select.value(4).toDouble()});
        select.finish();
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {[&] {
                                                mine =
                                                    accounts::final_accounts::GroupLevel(request);
                                                return bool(mine.result);
                                            }},
                                            {direct}, bench::kReportLimit);
    bool same = mine.rows.size() == theirs.size();
    for (int i = 0; same && i < theirs.size(); ++i)
        same = mine.rows[i].id == theirs[i].id && Same(mine.rows[i].debit, theirs[i].debit) &&
               Same(mine.rows[i].credit, theirs[i].credit) &&
               Same(mine.rows[i].balance, theirs[i].balance);
    const bool holds = bench::Judge("accounts drill-down", v, same,
                                    QStringLiteral("%1 groups").arg(mine.rows.size()));
    if (!same)
        std::printf("  rows differ (%lld rows against %lld)\n",
                    static_cast<long long>(mine.rows.size()),
                    static_cast<long long>(theirs.size()));
    return holds;
}

// Each group's and account's debits less credits over the year, of the
// purchase, expense, sales and income groups, in one SELECT over the
// attached year (y) and masters (m): the postings summed by account first,
// then the few accounts joined to their groups (joined line by line before
// the grouping, the statement takes three times as long). Values: company,
// year, year start, day after the year end.
QString DirectProfitLossSql() {
    return QStringLiteral(
        "WITH p AS (SELECT ActId AS Act, CASE WHEN OpAmt >= 0 THEN OpAmt ELSE 0 END AS Dr, "
        "CASE WHEN OpAmt < 0 THEN -OpAmt ELSE 0 END AS Cr FROM y.OpBal WHERE NewId = :new AND "
        "OldId = :old UNION ALL SELECT ActId, CASE WHEN ActEffect = '1' THEN DocAmt ELSE 0 END, "
        "CASE WHEN ActEffect = '2' THEN DocAmt ELSE 0 END FROM y.File1 WHERE NewId = :new AND "
        "OldId = :old AND DocDate >= :from AND DocDate < :to UNION ALL SELECT F2.ActId, CASE "
        "WHEN F2.ActEffect = '1' THEN F2.Amt ELSE 0 END, CASE WHEN F2.ActEffect = '2' THEN "
        "F2.Amt ELSE 0 END FROM y.File1 F1 JOIN y.File2 F2 ON F2.File1Id = F1.File1Id WHERE "
        "F1.NewId = :new AND F1.OldId = :old AND F1.DocDate >= :from AND F1.DocDate < :to), "
        "t AS (SELECT Act, sum(Dr) - sum(Cr) AS Net FROM p GROUP BY Act) "
        "SELECT G.ActGrpId, A.ActId, t.Net FROM t JOIN m.ActMst A ON A.ActId = t.Act JOIN "
        "m.ActGrpMst G ON G.ActGrpId = A.ActGrpId WHERE G.ActGrpType IN ('PURC', 'EXPN', "
        "'SALE', 'INCO')");
}

// Every account's closing balance at the year's end with its group, in one
// grouped SELECT. Values: company, year, day after the year end.
QString DirectBalanceSheetSql() {
    return QStringLiteral(
        "WITH p AS (SELECT ActId AS Act, OpAmt AS Net FROM y.OpBal WHERE NewId = :new AND "
        "OldId = :old UNION ALL SELECT ActId, CASE ActEffect WHEN '1' THEN DocAmt WHEN '2' THEN "
        "-DocAmt ELSE 0 END FROM y.File1 WHERE NewId = :new AND OldId = :old AND DocDate < :to "
        "UNION ALL SELECT F2.ActId, CASE F2.ActEffect WHEN '1' THEN F2.Amt WHEN '2' THEN -F2.Amt "
        "ELSE 0 END FROM y.File1 F1 JOIN y.File2 F2 ON F2.File1Id = F1.File1Id WHERE F1.NewId = "
        ":new AND F1.OldId = :old AND F1.DocDate < :to) "
        "SELECT A.ActGrpId, A.ActId, sum(p.Net) FROM p JOIN m.ActMst A ON A.ActId = p.Act "
        "GROUP BY A.ActGrpId, A.ActId");
}

// Runs a direct SELECT of (group, account, amount) rows into group totals.
bool DirectGroupTotals(QSqlQuery& select, const BuiltYear& year, bool period,
                       QHash<qint32, double>* totals) {
    totals->clear();
    select.bindValue(QStringLiteral(":new"), year.newId);
    select.bindValue(QStringLiteral(":old"), year.oldId);
    if (period) select.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(year.yearStart));
    select.bindValue(QStringLiteral(":to"), platform::vb::StoredDate(year.yearEnd.addDays(1)));
    if (!db::exec(select)) return false;
    while (select.next()) (*totals)[select.value(0).toInt()] += select.value(2).toDouble();
    select.finish();
    return true;
}

// The group lines of a run, each half's amount as a debit.
QHash<qint32, double> RunGroupTotals(qint32 runId, bool leftIsDebit) {
    QHash<qint32, double> totals;
    for (const auto& row : accounts::final_accounts::ReadTwoColumnRows(db::cnWork, runId)) {
        if (row.left.grpId > 0 && row.left.actId == 0)
            totals[row.left.grpId] += leftIsDebit ? row.left.val : -row.left.val;
        if (row.right.grpId > 0 && row.right.actId == 0)
            totals[row.right.grpId] += leftIsDebit ? -row.right.val : row.right.val;
    }
    return totals;
}

// Every group line of the run equals the direct statement's total of its
// group (groups of total 0 write no line).
bool SameGroups(const QHash<qint32, double>& run, const QHash<qint32, double>& direct) {
    for (auto it = direct.begin(); it != direct.end(); ++it)
        if (std::fabs(it.value()) >= 0.005 && !Same(run.value(it.key()), it.value())) {
            std::printf("  group %d: %.2f against %.2f\n", it.key(), run.value(it.key()),
                        it.value());
            return false;
        }
    return !run.isEmpty();
}

// The whole year's profit and loss account, its stock values typed.
bool BenchProfitLoss(const BuiltYear& year, const db::PrivateConnection& work, int runs) {
    if (!accounts::final_accounts::StoreStockValues(year.newId, year.oldId, {1000, 2000}))
        return false;
    const accounts::final_accounts::ProfitLossRequest request{year.yearStart, year.yearEnd,
                                                              year.newId, year.oldId, true};
    qint32 runId = 0;
    QSqlQuery select = db::prepare(work.name(), DirectProfitLossSql());
    QHash<qint32, double> direct;
    const bench::Verdict v = bench::Measure(
        runs, {[&] {
            const auto outcome = accounts::final_accounts::BuildPLStd(request, runId);
            runId = outcome.runId;
            return outcome.written;
        }},
        {[&] { return DirectGroupTotals(select, year, true, &direct); }}, bench::kReportLimit);
    const bool same = SameGroups(RunGroupTotals(runId, true), direct);
    accounts::final_accounts::DeleteTwoColumnRun(db::cnWork, runId);
    return bench::Judge("profit and loss", v, same);
}

// The balance sheet as on the year's last date.
bool BenchBalanceSheet(const BuiltYear& year, const db::PrivateConnection& work, int runs) {
    const accounts::final_accounts::BalanceSheetRequest request{
        year.yearStart, year.yearEnd, year.newId, year.oldId, true, {1000, 2000}};
    qint32 runId = 0;
    QSqlQuery select = db::prepare(work.name(), DirectBalanceSheetSql());
    QHash<qint32, double> direct;
    const bench::Verdict v = bench::Measure(
        runs, {[&] {
            const auto outcome = accounts::final_accounts::CalcBS(request, runId);
            runId = outcome.runId;
            return outcome.written && outcome.saved;
        }},
        {[&] { return DirectGroupTotals(select, year, false, &direct); }}, bench::kReportLimit);
    // The capital group carries the profit and the fixed accounts stand
    // apart: the other groups of the sheet's kinds are compared.
    QHash<qint32, double> sheet = RunGroupTotals(runId, false);
    sheet.remove(1);
    QSqlQuery kinds;
    QSet<qint32> sheetGroups;
    if (db::select(db::cnMst,
                   QStringLiteral("Select ActGrpId from ActGrpMst where ActGrpType in ('LIAB', "
                                  "'ASST', 'CASH', 'BANK', 'EMPY') and ActGrpId not in (1, 19)"),
                   {}, &kinds))
        while (kinds.next()) sheetGroups.insert(kinds.value(0).toInt());
    for (auto it = direct.begin(); it != direct.end();)
        it = sheetGroups.contains(it.key()) ? std::next(it) : direct.erase(it);
    const bool same = SameGroups(sheet, direct);
    accounts::final_accounts::DeleteTwoColumnRun(db::cnWork, runId);
    return bench::Judge("balance sheet", v, same);
}

// The user and date summary of the sales and return report, cash and
// credit/others, beside one statement grouped by user and date that sums the
// bills' payment columns; the two must give the same cash and credit/others
// on every user's date rows and total and on the grand total.
bool BenchSalesAndReturn(const BuiltYear& year, int runs) {
    const reports::sales::SalesReturnRun run{4, year.yearStart, year.yearEnd, 0};
    QVector<reports::sales::SalesReturnRow> mine;
    // Each user's cash and credit/others of each day, the users in their
    // order and a bill without a user (the retail bill keeps none) counted
    // as no user's, 0; a return made on its own adds to neither.
    struct DayFigures {
        qint32 user;
        QString day;
        double cash, credit;
    };
    QVector<DayFigures> direct;
    const QString sql = QStringLiteral(
        "select coalesce(UserId, 0) as U, substr(DocDate, 1, 10) as Day, sum(case when DocId = "
        "142 then 0 else coalesce(PayCash, 0) end), sum(case when DocId = 142 then 0 else "
        "coalesce(PayCard, 0) + coalesce(PayCredit, 0) + coalesce(PayCheque, 0) + "
        "coalesce(PayOther, 0) + coalesce(PayGV, 0) + coalesce(ReturnAmt, 0) end) from SP where "
        "DocDate >= ? and DocDate < ? and ((DocId = 142 and LinkId = 0) or DocId = 135 or DocId "
        "= 141) and NewId = ? and OldId = ? group by U, Day order by U, Day");
    const auto directStep = [&] {
        direct.clear();
        QSqlQuery q;
        if (!db::select(db::cnYear, sql,
                        {year.yearStart.toString(Qt::ISODate),
                         year.yearEnd.addDays(1).toString(Qt::ISODate), year.newId, year.oldId},
                        &q))
            return false;
        while (q.next())
            direct.append({q.value(0).toInt(),
                           QDate::fromString(q.value(1).toString(), Qt::ISODate)
                               .toString(QStringLiteral("dd-MMM-yyyy")),
                           q.value(2).toDouble(), q.value(3).toDouble()});
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {[&] {
                                                mine = reports::sales::PopulateList(run);
                                                return !mine.isEmpty();
                                            }},
                                            {directStep}, bench::kReportLimit);
    // The rows the report writes from the bench's figures: each user's days,
    // then the user's total, and the grand total last.
    QVector<QStringList> stated;
    double userCash = 0, userCredit = 0, cash = 0, credit = 0;
    for (qsizetype i = 0; i < direct.size(); ++i) {
        const DayFigures& d = direct[i];
        stated.append({d.day, core::FmtAmt(d.cash), core::FmtAmt(d.credit)});
        userCash += d.cash;
        userCredit += d.credit;
        if (i + 1 == direct.size() || direct[i + 1].user != d.user) {
            stated.append({QStringLiteral("User Total Amount"), core::FmtAmt(userCash),
                           core::FmtAmt(userCredit)});
            cash += userCash;
            credit += userCredit;
            userCash = userCredit = 0;
        }
    }
    stated.append({QStringLiteral("Total Amount"), core::FmtAmt(cash), core::FmtAmt(credit)});
    // A date row is told by its date, a total row by its text.
    const auto shown = [](const reports::sales::SalesReturnRow& row) {
        const bool total = row.text.contains(QLatin1String("Total Amount"));
        return QStringList{total ? row.text : row.cells.value(0), row.cells.value(1),
                           row.cells.value(2)};
    };
    bool same = mine.size() == stated.size();
    if (!same)
        std::printf("  %lld rows, the bench states %lld\n", static_cast<long long>(mine.size()),
                    static_cast<long long>(stated.size()));
    for (qsizetype i = 0; i < std::min(mine.size(), stated.size()); ++i)
        if (const QStringList row = shown(mine[i]); row != stated[i]) {
            std::printf("  row %lld differs (program / bench): %s / %s\n",
                        static_cast<long long>(i + 1), qPrintable(row.join(QStringLiteral(" "))),
                        qPrintable(stated[i].join(QStringLiteral(" "))));
            same = false;
            break;
        }
    return bench::Judge("sales and return", v, same, QStringLiteral("%1 rows").arg(mine.size()));
}

// The standard VAT computation's buckets of each bill, summed by one grouped
// statement; the net is added up from them as the computation does. The
// bills are walked along the date index and grouped in its order (date,
// then bill), the kinds tested on each: grouped by bill after a search by
// kind, the statement sorts every line first and takes several times as
// long. The tax type's first character is tested by a range of the text
// (TaxType is a text column) rather than by substr(), which the statement
// would call once for each of its eleven sums on every line.
QString DirectVatSql() {
    const QString basis = QStringLiteral("(D.Qty * D.Rate - D.Disc1Val)");
    const QString vat = QStringLiteral("(D.TaxType >= '1' AND D.TaxType < '2')");
    const QString central = QStringLiteral("(D.TaxType >= '2' AND D.TaxType < '3')");
    auto slab = [&](const QString& rate, const QString& value) {
        return QStringLiteral("total(CASE WHEN D.STRate = %2 AND %1 THEN %3 END)")
            .arg(vat, rate, value);
    };
    const QString otherRate =
        QStringLiteral("(D.STRate IS NULL OR D.STRate NOT IN (0, 4, 5, 12.5))");
    QStringList sums = {
        QStringLiteral("total(CASE WHEN D.TaxType IS NULL OR NOT (%1 OR %2) OR (D.STRate = 0 "
                       "AND %1) THEN %3 + D.STVal END)")
            .arg(vat, central, basis),
        slab("4", basis),
        slab("4", "D.STVal"),
        slab("5", basis),
        slab("5", "D.STVal"),
        slab("12.5", basis),
        slab("12.5", "D.STVal"),
        QStringLiteral("total(CASE WHEN %1 AND %2 THEN %3 END)").arg(otherRate, vat, basis),
        QStringLiteral("total(CASE WHEN %1 AND %2 THEN D.STVal END)").arg(otherRate, vat),
        QStringLiteral("total(CASE WHEN %1 THEN %2 END)").arg(central, basis),
        QStringLiteral("total(CASE WHEN %1 THEN D.STVal END)").arg(central),
        QStringLiteral("S.AddOthVal + S.TOTVal"),
        QStringLiteral("S.DiscVal + S.LessOthVal"),
        QStringLiteral("S.RoundUp")};
    return QStringLiteral(
               "SELECT S.SPId, %1 FROM SP AS S JOIN SPDet AS D ON D.SPId = S.SPId "
               "WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? "
               "AND +S.DocId IN (%2) GROUP BY S.DocDate, S.SPId")
        .arg(sums.join(QStringLiteral(", ")), QLatin1String(stated_kinds::kVatSalesAll));
}

// The amounts of the direct statement's row, in the order of its columns.
reports::vat::TaxAmounts DirectVatAmounts(const db::RowStatement& q) {
    reports::vat::TaxAmounts a;
    double* fields[] = {&a.Vat0Bas,  &a.Vat4Bas,  &a.Vat4Val,   &a.Vat5Bas,   &a.Vat5Val,
                        &a.Vat12Bas, &a.Vat12Val, &a.VatOthBas, &a.VatOthVal, &a.CSTBas,
                        &a.CSTVal,   &a.AddAmt,   &a.LessAmt,   &a.RoundAmt};
    for (int i = 0; i < 14; ++i) *fields[i] = q.number(i + 1);
    a.NetAmt = a.AddAmt + a.RoundAmt + a.Vat0Bas + a.Vat4Bas + a.Vat5Bas + a.Vat12Bas +
               a.VatOthBas + a.Vat4Val + a.Vat5Val + a.Vat12Val + a.VatOthVal + a.CSTBas +
               a.CSTVal - a.LessAmt;
    return a;
}

// A figure that differs, named: "Vat4Val 12.00 / 11.00" (the program's
// value, then the bench's).
QString FigureText(const char* name, double program, double bench) {
    return QStringLiteral("%1 %2 / %3")
        .arg(QLatin1String(name))
        .arg(program, 0, 'f', 2)
        .arg(bench, 0, 'f', 2);
}

// Every amount of the program's that differs from the bench's, named; empty
// when none does.
QStringList DifferingAmounts(const reports::vat::TaxAmounts& program,
                             const reports::vat::TaxAmounts& bench) {
    QStringList differing;
    for (const auto& f : reports::vat::AmountFields())
        if (!SameToThePaisa(program.*f.member, bench.*f.member))
            differing << FigureText(f.name, program.*f.member, bench.*f.member);
    return differing;
}

// The bench's totals of its bills: each amount summed. ServicePer, which a
// run's totals take from its last bill, is 0 in every bill of the bench's.
reports::vat::TaxAmounts SummedAmounts(const QHash<qint32, reports::vat::TaxAmounts>& bills) {
    reports::vat::TaxAmounts sums;
    for (const reports::vat::TaxAmounts& bill : bills)
        for (const auto& f : reports::vat::AmountFields()) sums.*f.member += bill.*f.member;
    return sums;
}

// The company, year and period values of the direct VAT statements.
QVariantList VatYearValues(const BuiltYear& year) {
    return {year.newId, year.oldId, year.yearStart.toString(QStringLiteral("yyyy-MM-dd")),
            year.yearEnd.addDays(1).toString(QStringLiteral("yyyy-MM-dd"))};
}

// "Sales All" over the whole year: one record per bill and the run totals.
bool BenchVatComputation(const BuiltYear& year, int runs) {
    const reports::vat::BillSelection selection{
        reports::vat::SalesAll, year.yearStart, year.yearEnd, year.newId, year.oldId, {}};
    QHash<qint32, reports::vat::TaxAmounts> bills;
    reports::vat::RunTaxTotals totals;
    // Read through the database's own statement, as the computation reads
    // its lines.
    db::RowStatement select(db::cnYear, DirectVatSql());
    QHash<qint32, reports::vat::TaxAmounts> direct;
    const bench::Verdict v = bench::Measure(
        runs, {[&] {
            bills.clear();
            bills.reserve(100000);
            return reports::vat::ComputeStandard(
                       selection,
                       [&](const reports::vat::BillTaxValues& b) { bills.insert(b.SpId, b); },
                       &totals)
                .ok();
        }},
        {[&] {
            direct.clear();
            direct.reserve(100000);
            if (!select.run(VatYearValues(year))) return false;
            for (bool more = select.hasRow(); more; more = select.next())
                direct.insert(qint32(select.number(0)), DirectVatAmounts(select));
            return select.stepped().ok();
        }},
        bench::kReportLimit);
    bool same = bills.size() == direct.size();
    if (!same)
        std::printf("  %lld bills, the bench's statement %lld\n",
                    static_cast<long long>(bills.size()), static_cast<long long>(direct.size()));
    for (auto it = direct.begin(); same && it != direct.end(); ++it)
        if (const QStringList differing = DifferingAmounts(bills.value(it.key()), it.value());
            !differing.isEmpty()) {
            std::printf("  bill %d differs (program / bench): %s\n", it.key(),
                        qPrintable(differing.join(QStringLiteral(", "))));
            same = false;
        }
    // The totals against the bench's sums of its own bills, every figure.
    QStringList totalsDiffer = DifferingAmounts(totals, SummedAmounts(direct));
    if (totals.bills != direct.size())
        totalsDiffer.prepend(QStringLiteral("bills %1 / %2").arg(totals.bills).arg(direct.size()));
    if (!totalsDiffer.isEmpty()) {
        std::printf("  totals differ (program / bench): %s\n",
                    qPrintable(totalsDiffer.join(QStringLiteral(", "))));
        same = false;
    }
    return bench::Judge("VAT computation", v, same,
                        QStringLiteral("%1 bills; direct: one statement grouped along the date "
                                       "index; the program adds each line to its one slab in "
                                       "compiled code, where the statement tests every line in "
                                       "each of its eleven sums")
                            .arg(bills.size()));
}

// The custom computation's values of each bill for every tax type, with the
// type and rate of the bill's last line, by one grouped statement walked
// along the date index as the standard one's; the last line's columns are
// those of the row max() picks, read as the group is summed.
QString DirectCustomVatSql() {
    return QStringLiteral(
               "SELECT S.SPId, total(coalesce(D.Qty, 0) * coalesce(D.Rate, 0) - "
               "coalesce(D.Disc1Val, 0)), total(D.STVal), coalesce(S.AddOthVal, 0) + "
               "coalesce(S.TOTVal, 0), coalesce(S.LessOthVal, 0) + coalesce(S.DiscVal, 0), "
               "coalesce(S.RoundUp, 0), coalesce(substr(D.TaxType, 1, 1), '') || char(9) || "
               "coalesce(D.STRate, 0), max(D.SPDetId) FROM SP AS S JOIN SPDet AS D ON "
               "D.SPId = S.SPId "
               "WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? "
               "AND +S.DocId IN (%1) GROUP BY S.DocDate, S.SPId")
        .arg(QLatin1String(stated_kinds::kVatSalesAll));
}

struct CustomFigures {
    reports::vat::CustomAmounts amounts;
    QString typeAndRate;
};

struct CustomField {
    const char* name;
    double reports::vat::CustomAmounts::*member;
};

using CA = reports::vat::CustomAmounts;
const CustomField kCustomFields[] = {{"ExBas", &CA::ExBas},       {"ExVal", &CA::ExVal},
                                     {"EcessVal", &CA::EcessVal}, {"HECessVal", &CA::HECessVal},
                                     {"TypeVal", &CA::TypeVal},   {"TaxVal", &CA::TaxVal},
                                     {"AddVal", &CA::AddVal},     {"LessVal", &CA::LessVal},
                                     {"RoundVal", &CA::RoundVal}, {"BillAmt", &CA::BillAmt}};

// Every figure of the program's that differs from the bench's, named.
QStringList DifferingCustom(const CA& program, const CA& bench) {
    QStringList differing;
    for (const CustomField& f : kCustomFields)
        if (!SameToThePaisa(program.*f.member, bench.*f.member))
            differing << FigureText(f.name, program.*f.member, bench.*f.member);
    return differing;
}

// "All Tax" of "Sales All" over the whole year, bill by bill.
bool BenchCustomVatComputation(const BuiltYear& year, int runs) {
    const reports::vat::BillSelection selection{
        reports::vat::SalesAll, year.yearStart, year.yearEnd, year.newId, year.oldId, {}};
    QHash<qint32, CustomFigures> bills;
    reports::vat::CustomAmounts totals;
    const auto built = [&] {
        bills.clear();
        bills.reserve(100000);
        return reports::vat::ComputeCustom(
                   selection, {QStringLiteral("All Tax"), false},
                   [&](const reports::vat::CustomBill& b) {
                       bills.insert(b.SpId, CustomFigures{b.amounts,
                                                          b.taxType + QLatin1Char('/') + b.taxPer});
                   },
                   &totals)
            .ok();
    };
    // As the custom window follows it: the selected lines counted, then the
    // bar set empty to that many steps, and a step per line. The bar is
    // followed from its setting: the count before it walks the same lines
    // and takes about a tenth of the run, so the faster the computation, the
    // longer its bar would seem to stand still.
    const reports::vat::BillSelection custom = reports::vat::CustomSelection(selection);
    qint64 lines = 0;
    reports::vat::CountSelectedLines(custom, &lines);
    const bool moves =
        FollowedRun("custom VAT computation,", [&](const core::RowProgress& progress) {
            core::ProgressSteps steps(progress, int(lines));
            reports::vat::ComputeCustom(custom, {QStringLiteral("All Tax"), false}, {}, nullptr,
                                        [&] { steps.Step(); });
        });
    QSqlQuery select = db::prepare(db::cnYear, DirectCustomVatSql());
    QHash<qint32, CustomFigures> direct;
    const auto directStep = [&] {
        direct.clear();
        direct.reserve(100000);
        if (!db::exec(select, VatYearValues(year))) return false;
        while (select.next()) {
            CA a;
            a.TypeVal = select.value(1).toDouble();
            a.TaxVal = select.value(2).toDouble();
            a.AddVal = select.value(3).toDouble();
            a.LessVal = select.value(4).toDouble();
            a.RoundVal = select.value(5).toDouble();
            a.BillAmt = a.AddVal + a.RoundVal + a.TypeVal + a.TaxVal - a.LessVal;
            // The last line's type and rate, the rate in its shortest form.
            const QStringList last = select.value(6).toString().split(QLatin1Char('\t'));
            const QString typeAndRate =
                last.value(0) + QLatin1Char('/') + QString::number(last.value(1).toDouble());
            direct.insert(select.value(0).toInt(), CustomFigures{a, typeAndRate});
        }
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, {built}, {directStep}, bench::kReportLimit);
    bool same = bills.size() == direct.size();
    if (!same)
        std::printf("  %lld bills, the bench's statement %lld\n",
                    static_cast<long long>(bills.size()), static_cast<long long>(direct.size()));
    CA sums;
    for (auto it = direct.begin(); it != direct.end(); ++it) {
        for (const CustomField& f : kCustomFields) sums.*f.member += it->amounts.*f.member;
        if (!same) continue;
        const CustomFigures mine = bills.value(it.key());
        QStringList differing = DifferingCustom(mine.amounts, it->amounts);
        if (mine.typeAndRate != it->typeAndRate)
            differing << QStringLiteral("type/rate %1 / %2").arg(mine.typeAndRate, it->typeAndRate);
        if (!differing.isEmpty()) {
            std::printf("  bill %d differs (program / bench): %s\n", it.key(),
                        qPrintable(differing.join(QStringLiteral(", "))));
            same = false;
        }
    }
    // The run's totals (the window's and the spreadsheet's totals row)
    // against the bench's sums of its own bills, every figure.
    if (const QStringList differing = DifferingCustom(totals, sums); !differing.isEmpty()) {
        std::printf("  totals differ (program / bench): %s\n",
                    qPrintable(differing.join(QStringLiteral(", "))));
        same = false;
    }
    return bench::Judge("custom VAT computation", v, same,
                        QStringLiteral("direct: one statement grouped along the date index, as "
                                       "the program's; the program steps its rows through the "
                                       "database's own statement, the direct through a Qt query "
                                       "that copies each value it reads")) &&
           moves;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options = parse(app.arguments());
    PrintBoxesToStderr();
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = shopYear(options.folder);
    if (!OpenBenchYear(year)) return 2;
    const core::WorkingContext& c = core::ctx();
    db::PrivateConnection work(c.strWorkDb);
    const bool attached =
        work.isOpen() &&
        db::exec(work.name(), QStringLiteral("ATTACH DATABASE ? AS y"), {c.strYrDb}) &&
        db::exec(work.name(), QStringLiteral("ATTACH DATABASE ? AS m"), {c.strMstDb}) &&
        db::exec(work.name(), QStringLiteral("ATTACH DATABASE ? AS d"), {c.strDefDb});
    if (!attached) {
        std::fprintf(stderr, "cannot attach the year to the work database\n");
        return 1;
    }
    accounts::ledgers::LedgerBuilder ledger;
    const bool ledgerOk = !Wanted(options, "account ledger") ||
                          BenchLedgerRun(
                              "account ledger", year, work, options.runs,
                              [&](const accounts::ledgers::LedgerRequest& request, qint32 lastRun,
                                  const core::RowProgress& progress) {
                                  return ledger.build(request, lastRun, progress);
                              },
                              QStringLiteral("0"));
    // The cash book makes a run of its own each time; the last one goes.
    const bool cashBookOk =
        !Wanted(options, "cash book") ||
        BenchLedgerRun(
            "cash book", year, work, options.runs,
            [](const accounts::ledgers::LedgerRequest& request, qint32 lastRun,
               const core::RowProgress& progress) {
                core::DeleteRun(db::cnWork, core::kActLedgTable, lastRun);
                return accounts::ledgers::BuildCashLedger(request, {}, progress);
            },
            QStringLiteral("amt"));
    const bool trialBalanceOk = !Wanted(options, "trial balance") ||
                                BenchTrialBalance(year, work, options.runs, "trial balance", 0);
    const bool drillDownOk =
        !Wanted(options, "accounts drill-down") || BenchDrillDown(year, work, options.runs);
    // The sundry debtors.
    const bool scheduleOk =
        !Wanted(options, "schedule") || BenchTrialBalance(year, work, options.runs, "schedule", 4);
    const bool profitLossOk =
        !Wanted(options, "profit and loss") || BenchProfitLoss(year, work, options.runs);
    const bool balanceSheetOk =
        !Wanted(options, "balance sheet") || BenchBalanceSheet(year, work, options.runs);
    const bool salesReturnOk =
        !Wanted(options, "sales and return") || BenchSalesAndReturn(year, options.runs);
    const bool vatOk =
        !Wanted(options, "VAT computation") || BenchVatComputation(year, options.runs);
    const bool customVatOk =
        !Wanted(options, "custom VAT computation") || BenchCustomVatComputation(year, options.runs);
    const bool reverseTaxOk = !Wanted(options, "reverse tax lookup") ||
                              reverse_tax_bench::BenchReverseTax(work.name(), year, options.runs);
    const bool advancedOk =
        !Wanted(options, "advanced register products") ||
        advanced_register_bench::BenchAdvancedProducts(work.name(), year, options.runs);
    const bool incentiveOk = !Wanted(options, "salesman incentive") ||
                             (salesman_bench::SeedSalesmen(year) &&
                              salesman_bench::BenchIncentive(work.name(), year, options.runs));
    const bool shopsOk = !Wanted(options, "shops visited") ||
                         salesman_bench::BenchShopsVisited(work.name(), year, options.runs);
    const bool stockMovementOk = !Wanted(options, "stock movement, all products") ||
                                 stock_bench::BenchStockMovement(work.name(), options.runs);
    const bool stockLedgerOk = !Wanted(options, "stock ledgers: one main group, FIFO, party") ||
                               stock_ledger_bench::BenchStockLedgers(work.name(), options.runs);
    const bool stockReportsOk =
        !Wanted(options,
                "stock position, stock valuation, fast moving, non-moving, product-wise profit") ||
        stock_reports_bench::BenchStockReports(work.name(), options.runs);
    const bool stockRateOk =
        !Wanted(options,
                "date-wise movement, code and rate-wise stock, products not purchased, "
                "purchase rates, price list") ||
        stock_rate_bench::BenchStockRateReports(work.name(), year, options.runs);
    const bool retailLedgerOk = !Wanted(options, "retail-code stock ledger") ||
                                retail_ledger_bench::BenchRetailLedger(work.name(), options.runs);
    const bool barCodeOk = !Wanted(options, "bar-code-wise movement") ||
                           barcode_bench::BenchBarCodeMovement(year, options.runs);
    const bool chosenMovementOk =
        !Wanted(options, "stock movement by advanced selection, bank stock statement") ||
        chosen_movement_bench::BenchChosenMovements(work.name(), options.runs);
    const bool retailProfitOk = !Wanted(options, "retail-code profit") ||
                                retail_profit_bench::BenchRetailProfit(options.runs);
    const bool dayBookOk =
        !Wanted(options, "day book") ||
        day_book_bench::BenchDayBook(work.name(), year.newId, year.oldId,
                                     DocTypeCase(QStringLiteral("DocId")),
                                     DocTypeCase(QStringLiteral("HDocId")), options.runs);
    const bool standardDayBookOk = !Wanted(options, "standard day book") ||
                                   standard_day_book_bench::BenchStandardDayBook(
                                       work.name(), year.newId, year.oldId, options.runs);
    const bool billWiseOk =
        !Wanted(options, "bill-wise outstanding") ||
        (bill_wise_bench::SeedBillWiseRecord(year.newId, year.oldId, c.intLocId) &&
         bill_wise_bench::BenchGroupOutstanding(work.name(), year.newId, year.oldId, year.yearEnd,
                                                options.runs));
    const bool reminderOk = !Wanted(options, "reminder letters") ||
                            bill_wise_bench::BenchReminderList(work.name(), year.newId, year.oldId,
                                                               year.yearEnd, options.runs);
    return salesReturnOk && vatOk && customVatOk && ledgerOk && cashBookOk && trialBalanceOk &&
                   drillDownOk && scheduleOk && profitLossOk && balanceSheetOk && stockMovementOk &&
                   stockLedgerOk && stockReportsOk && stockRateOk && dayBookOk &&
                   standardDayBookOk && billWiseOk && reminderOk && reverseTaxOk && advancedOk &&
                   incentiveOk && shopsOk && retailLedgerOk && chosenMovementOk && retailProfitOk &&
                   barCodeOk
               ? 0
               : 1;
}
