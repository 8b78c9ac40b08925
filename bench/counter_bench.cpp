// Times the counter billing window from its opening to its first new bill on
// a shop-sized year: the customers of the year are also contacts (with the
// walk-in customer), the company has salesmen, and the window fills its
// customer, salesman, product and account lists, reads its settings, the
// next bill number and the last bill. The POS window, the common window and
// the MRP window are timed the same way, and the purchase, retail purchase
// and second purchase windows from their opening to their first new document.
//
//   counter_bench [FOLDER] [--runs N] [--small]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given).
// --runs sets how many windows are opened (15); --small builds a small year.
// The exit status is 0 when the median opening of each window stays under
// 300 ms.
//
// Then the scan: the year's purchases leave their codes (and a few schemes),
// and codes are typed into a cash bill's code column with Enter until each
// line shows its product, rate, scheme discount, tax and stock, on the
// counter window and on the POS screen, and codes of one lot into a new MRP
// bill the same way. The exit status also needs each median scan under 10 ms,
// and the 20-line cash bill's save of the counter, of the POS screen, of the
// MRP screen and of the retail cash bill within 3 times of its rows written
// bare.
//
// The retail purchase screen takes the year's codes as the company's typed
// codes (style 5) under 10 ms a line, and its save of 100 lines stays within
// 3 times of the same rows written bare. The second purchase screen takes
// the bar codes of the year's purchases (style 6) under 10 ms a line, and its
// save of the same 100 lines under its own rules stays within 3 times too,
// and so does the purchase with MRP screen's.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <functional>
#include "bench/bench_setup.h"
#include "bench/verdict.h"
#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/vb_format.h"
#include "purchase/doc_totals.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/save/purchase_save.h"
#include "purchase/variants/mrp/mrp_save.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"
#include "purchase/variants/pelor/pelor_design.h"
#include "purchase/variants/retail/FrmPurRetlTP.h"
#include "purchase/variants/retail_save.h"
#include "sales/bill_document.h"
#include "sales/bill_save.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/register_screens.h"
#include "sales/variants/common_window/FrmSalCW.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_save.h"
#include "sales/variants/pos/FrmVXPOS.h"
#include "sales/variants/pos_save.h"
#include "sales/variants/retail/FrmSalCounter.h"
#include "sales/variants/retail/FrmSalRetl.h"
#include "sales/variants/retail/retail_save.h"
#include "support/company_fixture.h"
#include "support/rate_fixture.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using testing_support::BuiltYear;
using testing_support::CompanyFixture;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

constexpr double kLimitMs = 300.0;
constexpr int kSalesmen = 25;
constexpr int kSalesmanGroup = 23;

struct Options {
    QString folder;
    int runs = 15;
    bool small = false;
    bool purchaseSaveOnly = false;  // measures the purchase save alone
};

Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--small"))
            o.small = true;
        else if (args[i] == QLatin1String("--purchase-save"))
            o.purchaseSaveOnly = true;
        else
            o.folder = args[i];
    }
    return o;
}

YearSizes smallYear() {
    YearSizes s;
    s.products = 2000;
    s.subGroups = 40;
    s.mainGroups = 8;
    s.customers = 150;
    s.cashBills = 8000;
    s.creditInvoices = 1200;
    s.salesReturns = 300;
    s.purchases = 500;
    return s;
}

BuiltYear yearOf(const Options& options) {
    if (!QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty()) {
        BuiltYear year = YearFixture::find();
        if (year.ok) return year;
    }
    const YearSizes sizes = options.small ? smallYear() : YearSizes::shop();
    std::printf("building a year of %d products and %d customers ...\n", sizes.products,
                sizes.customers);
    std::fflush(stdout);
    return YearFixture::build(sizes);
}

// Every party account of the customers' group becomes a contact linked to
// it, and the company gets its salesmen; done once per folder.
db::Result addContactsAndSalesmen(const BuiltYear& year) {
    QSqlQuery q(db::database(db::cnCnt));
    if (q.exec(QStringLiteral("SELECT count(*) FROM CNTMst WHERE CNTId <> 9")) && q.next() &&
        q.value(0).toInt() > 0)
        return {};
    QSqlQuery customers(db::database(db::cnMst));
    if (!customers.exec(QStringLiteral("SELECT ActId, ActName, ActUsrCode1 FROM ActMst WHERE "
                                       "ActGrpId = 4 ORDER BY ActId")))
        return db::toDbError(customers.lastError());
    db::Result written = db::inTransaction(db::cnCnt, [&]() -> db::Result {
        qint32 cntId = 100;
        while (customers.next()) {
            const QStringList name = customers.value(1).toString().split(QLatin1Char(' '));
            if (db::Result r = db::exec(
                    db::cnCnt,
                    QStringLiteral("INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, "
                                   "LName, ActId) VALUES (?, ?, ?, ?, '', ?, ?)"),
                    {cntId++, year.newId, customers.value(2), name.value(0),
                     name.mid(1).join(QLatin1Char(' ')), customers.value(0)});
                !r)
                return r;
        }
        return {};
    });
    if (!written) return written;
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        for (int i = 1; i <= kSalesmen; ++i)
            if (db::Result r = db::exec(
                    db::cnMst,
                    QStringLiteral("INSERT INTO ActMst (ActId, NewId, OldId, ActName, ActGrpId, "
                                   "ActUsrCode1) VALUES ((SELECT max(ActId) + 1 FROM ActMst), ?, "
                                   "?, ?, ?, ?)"),
                    {year.newId, year.oldId, QStringLiteral("SALESMAN %1").arg(i), kSalesmanGroup,
                     QStringLiteral("S%1").arg(i)});
                !r)
                return r;
        return {};
    });
}

// The time of opening a window, `runs` times a round.
template <typename Open>
bench::Verdict openingTime(int runs, Open open) {
    return bench::MeasureWindows(
        runs, open, [](QWidget&) {}, kLimitMs);
}

// A time measured once over codes that each run uses up, judged as one
// round (a second round would need other codes).
bench::Verdict oneRound(double medianMs, double limitMs) {
    bench::Verdict v;
    v.program = medianMs;
    v.rounds = 1;
    v.failed = medianMs < 0;
    v.limit = bench::Under(limitMs);
    return v;
}

// ---- Return window ----

// The median time from a new cash bill's Sales Return button to the return
// window's first new return (loaded, its lists filled and its number
// proposed); the window is closed at once instead of waiting for the user.
bool judgeReturnOpening(QApplication& app, int runs) {
    sales::returns::RegisterScreens();
    int products = 0;
    sales::returns::FrmRFS::setResponder(
        [&products](sales::returns::FrmRFS& window) { products = window.cmbPrd->count(); });
    sales::counter::FrmSalCounterTP bill(1);
    bill.show();
    const auto settled = [&] {
        app.processEvents();
        return true;
    };
    const bench::Verdict v = bench::MeasureAlone(runs,
                                                 {[&] {
                                                      bill.cmdSReturn->click();
                                                      return true;
                                                  },
                                                  settled},
                                                 bench::Under(kLimitMs));
    settled();
    sales::returns::FrmRFS::setResponder({});
    return bench::Judge("return window, new cash bill to first new return", v, true,
                        QStringLiteral("%1 products listed").arg(products));
}

// ---- scan ----

constexpr double kScanLimitMs = 10.0;
constexpr int kScansPerBill = 10;

// Tax from the rate master (NewRes1 25), the latest batch of a code without
// asking (NewRes2 29), a line per scan (35) and the cursor on the next
// line's code after each (36).
db::Result setScanOptions(const BuiltYear& year) {
    QString newRes1(60, QLatin1Char('0')), newRes2(60, QLatin1Char('0'));
    newRes1[24] = QLatin1Char('1');
    newRes2[28] = newRes2[34] = QLatin1Char('1');
    return db::exec(db::cnSys,
                    QStringLiteral("UPDATE NewMst SET NewRes1 = ?, NewRes2 = ? WHERE NewId = ?"),
                    {newRes1, newRes2, year.newId});
}

// Codes spread over the year's batches, the scheme product's first.
QStringList codesToScan(const BuiltYear& year, int count) {
    QStringList codes;
    QSqlQuery q(db::database(db::cnCD));
    q.prepare(QStringLiteral("SELECT RetlCode FROM CDMst WHERE PrdId = ? AND DocId = 134 LIMIT 1"));
    q.addBindValue(year.firstPrdId);
    if (q.exec() && q.next()) codes << q.value(0).toString();
    const int rows =
        q.exec(QStringLiteral("SELECT count(*) FROM CDMst")) && q.next() ? q.value(0).toInt() : 0;
    const int step = std::max(1, rows / std::max(1, count));
    // The year's purchase codes only: not those the purchase save's measure
    // leaves (its saves under "BN", its bare rows under number 0), nor another
    // document's.
    q.prepare(
        QStringLiteral("SELECT RetlCode FROM CDMst WHERE CDId % ? = 0 AND DocNo > 0 AND "
                       "DocPref <> 'BN' AND DocId = 134 LIMIT ?"));
    q.addBindValue(step);
    q.addBindValue(count);
    if (q.exec())
        while (q.next() && codes.size() < count) codes << q.value(0).toString();
    return codes;
}

// Where a window's grid takes a code and shows its line.
struct ScanColumns {
    int code = 0, prdId = 0, amount = 0;
};

// The median time from the first key of a code to its filled line, on
// windows made by `make`, a new one every kScansPerBill codes.
template <typename Make>
double medianScanOn(QApplication& app, const QStringList& codes, int* filled, Make make,
                    ScanColumns cols) {
    std::vector<double> times;
    *filled = 0;
    decltype(make()) window;
    for (int i = 0; i < codes.size(); ++i) {
        if (i % kScansPerBill == 0) {
            window = make();
            window->show();
            app.processEvents();
        }
        auto& w = *window;
        const int row = w.Fg->Rows() - 1;
        w.Fg->setRow(row);
        w.Fg->setCol(cols.code);
        w.Fg->setFocus();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(w.Fg, codes[i].left(1));
        QTest::keyClicks(w.txtGrid, codes[i].mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!w.Fg->TextMatrix(row, cols.prdId).isEmpty() &&
            !w.Fg->TextMatrix(row, cols.amount).isEmpty())
            ++*filled;
    }
    // Nothing timed is a failed measure, never a fast one.
    std::sort(times.begin(), times.end());
    return times.empty() ? -1 : times[times.size() / 2];
}

double medianScan(QApplication& app, const QStringList& codes, int* filled) {
    using sales::counter::FrmSalCounterTP;
    return medianScanOn(app, codes, filled,
                        [] {
                            auto window = std::make_unique<FrmSalCounterTP>(1);
                            window->Fg->setColWidth(sales::colCommCode, 0);
                            return window;
                        },
                        {sales::colRetlCode, sales::colPrdId, sales::colAmount});
}

// The same on the POS screen's cash bill.
double medianPosScan(QApplication& app, const QStringList& codes, int* filled) {
    using sales::variants::PosGridColumn;
    using sales::variants::PosWindow;
    return medianScanOn(app, codes, filled,
                        [] { return std::make_unique<sales::variants::FrmVXPOS>(1); },
                        {PosGridColumn(PosWindow::Pos, sales::colRetlCode),
                         PosGridColumn(PosWindow::Pos, sales::colPrdId),
                         PosGridColumn(PosWindow::Pos, sales::colAmount)});
}

// ---- Retail bill windows ----

// Codes of the year's purchase lines, spread over the year.
QStringList purchaseLineCodes(int count) {
    const QString lines = QStringLiteral(
        "FROM SPDet JOIN SP ON SP.SPId = SPDet.SPId WHERE SP.DocId = 134 AND "
        "trim(coalesce(SPDet.RetlCode, '')) <> ''");
    QStringList codes;
    QSqlQuery q(db::database(db::cnYear));
    const int rows = q.exec("SELECT count(*) " + lines) && q.next() ? q.value(0).toInt() : 0;
    q.prepare("SELECT SPDet.RetlCode " + lines + " ORDER BY SPDet.SPDetId LIMIT ? OFFSET ?");
    const int step = std::max(1, rows / std::max(1, count));
    for (int at = 0; at < rows && codes.size() < count; at += step) {
        q.addBindValue(1);
        q.addBindValue(at);
        if (q.exec() && q.next()) codes << q.value(0).toString();
    }
    return codes;
}

// A new cash bill of the retail design: its free number answered with Yes.
std::unique_ptr<sales::retail::FrmSalRetl> newRetailBill() {
    const platform::BoxResponder previous = platform::boxResponder();
    platform::setBoxResponder([](const platform::BoxRequest&) {
        return platform::BoxAnswer{platform::vbYes, {}};
    });
    auto window = std::make_unique<sales::retail::FrmSalRetl>();
    window->TxtDocPrefix->setText(QStringLiteral("RB"));
    window->CmdNew_Click();
    platform::setBoxResponder(previous);
    return window;
}

double medianRetailBillScan(QApplication& app, const QStringList& codes, int* filled) {
    const auto& cash = sales::retail::RetailProfileOf(sales::retail::RetailKind::CashBill);
    using sales::retail::ColOf;
    return medianScanOn(app, codes, filled, newRetailBill,
                        {ColOf(cash, sales::trade::fCode), ColOf(cash, sales::trade::fPrdId),
                         ColOf(cash, sales::trade::fAmount)});
}

// ---- MRP window ----

// Codes of the year that stand on one lot of the kinds the MRP bill takes.
QStringList mrpCodesOfOneLot(qint16 newId, int count) {
    QStringList codes;
    QSqlQuery q(db::database(db::cnCD));
    q.prepare(QStringLiteral(
        "SELECT RetlCode FROM CDMst WHERE DocId IN (134, 142, 147) AND NewId = ? AND "
        "RetlCode <> '' GROUP BY RetlCode HAVING count(*) = 1 ORDER BY min(CDId) LIMIT ?"));
    q.addBindValue(newId);
    q.addBindValue(count);
    if (q.exec())
        while (q.next()) codes << q.value(0).toString();
    return codes;
}

double medianMrpScan(QApplication& app, const QStringList& codes, int* filled) {
    using sales::mrp::FrmSalMRPPay;
    return medianScanOn(app, codes, filled,
                        [] {
                            auto window = std::make_unique<FrmSalMRPPay>();
                            window->CmdNew_Click();
                            return window;
                        },
                        {sales::mrp::mcCode, sales::mrp::mcPrdId, sales::mrp::mcAmount});
}

}  // namespace

// ---- purchase line by code ----
// A code of one of this year's batches typed on the entry line of a new
// purchase and confirmed with Enter, timed until the line is filled and the
// cursor waits on the next line; the company's codes are bar codes of
// batches (code style 6) while it runs.
namespace {

constexpr double kCodeLimitMs = 10.0;

QStringList batchCodesOfYear(int count) {
    QStringList codes;
    QSqlQuery q(db::database(db::cnYear));
    if (!q.exec(QStringLiteral("SELECT D.RetlCode FROM SPDet D, SP S WHERE S.SPId = D.SPId AND "
                               "S.DocId = 134 AND D.RetlCode <> '' ORDER BY D.SPDetId")))
        return codes;
    for (int row = 0; q.next(); ++row)
        if (row % 97 == 0 && !codes.contains(q.value(0).toString())) codes << q.value(0).toString();
    return codes.mid(0, count);
}

// The code style of the company's option string; the former one is returned.
QString setCodeStyle(qint16 newId, const QString& style) {
    QSqlQuery q(db::database(db::cnSys));
    q.prepare(QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = ?"));
    q.addBindValue(newId);
    QString options = q.exec() && q.next() ? q.value(0).toString() : QString();
    const QString former = options.mid(5, 1);
    options = options.leftJustified(6, QLatin1Char('0'));
    options.replace(5, 1, style);
    db::exec(db::cnSys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = ?"),
             {options, newId});
    return former.isEmpty() ? QStringLiteral("0") : former;
}

// The grid columns a window takes the code in and shows the found product in.
struct CodeColumns {
    int code;
    int prdId;
};

// Each code typed into the code column of the window's entry row and
// confirmed by Enter, timed until the line is filled; the window is made
// under the given code style, which is put back afterwards.
template <class Open>
double medianLineByCode(QApplication& app, const BuiltYear& year, const QString& style,
                        const QStringList& codes, CodeColumns columns, Open open, int* filled) {
    const QString former = setCodeStyle(year.newId, style);
    std::vector<double> times;
    {
        auto window = open();
        QApplication::setActiveWindow(window.get());
        app.processEvents();
        for (const QString& code : codes) {
            const int row = window->Fg->Rows() - 1;
            window->Fg->setRow(row);
            window->Fg->setCol(columns.code);
            window->Fg->setFocus();
            QElapsedTimer timer;
            timer.start();
            for (QChar c : code) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (!window->Fg->TextMatrix(row, columns.prdId).isEmpty()) ++*filled;
        }
        window->close();
    }
    setCodeStyle(year.newId, former);
    if (times.empty()) return -1;  // nothing timed is a failed measure
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double medianCodeEntry(QApplication& app, const BuiltYear& year, int runs, int* filled) {
    return medianLineByCode(
        app, year, QStringLiteral("6"), batchCodesOfYear(runs), {purchase::kCode, purchase::kPrdId},
        [] {
            auto window = std::make_unique<purchase::FrmPurRetl>(1);
            window->CmdNew_Click();
            window->show();
            return window;
        },
        filled);
}

// The second purchase screen under code style 6: bar codes of the year's
// purchases fill the line from their earlier purchase.
double medianPelorCodeEntry(QApplication& app, const BuiltYear& year, int runs, int* filled) {
    return medianLineByCode(
        app, year, QStringLiteral("6"), batchCodesOfYear(runs),
        {purchase::pelor::pcCode, purchase::pelor::pcPrdId},
        [] {
            auto window = std::make_unique<purchase::pelor::FrmPurRetlPelor>(1);
            window->show();
            window->CmdNew_Click();
            return window;
        },
        filled);
}

// The retail purchase screen under code style 5: the year's codes kept as
// the company's typed codes.
double medianRetailCodeEntry(QApplication& app, const BuiltYear& year, int runs, int* filled) {
    const QStringList codes = batchCodesOfYear(runs);
    for (const QString& code : codes)
        db::exec(db::cnMst,
                 QStringLiteral("INSERT INTO RtlCd (NewId, RtlCode, PrdId, PurRate, MRPRate, "
                                "SalRate) SELECT ?, ?, PrdId, 10, 15, 14 FROM PrdMst WHERE "
                                "NewId = ? LIMIT 1"),
                 {year.newId, code, year.newId});
    return medianLineByCode(
        app, year, QStringLiteral("5"), codes,
        {purchase::variants::rcCode, purchase::variants::rcPrdId},
        [] {
            auto window = std::make_unique<purchase::variants::FrmPurRetlTP>();
            window->show();
            window->CmdNew_Click();
            return window;
        },
        filled);
}

}  // namespace

// ---- bill save ----
// The save of a 20-line cash bill (stock, posting, links, incentive rows)
// against the same rows inserted in one bare transaction: the save must stay
// within 3 times of it.
namespace bill_save_bench {

constexpr int kLines = 20;
constexpr double kWithin = 3.0;

// The bill-wise step is not reached by a cash bill.
class NoBillWise : public sales::BillWiseStep {
  public:
    db::Result adjustNew(const sales::BillWiseDoc&) override { return {}; }
    db::Result adjustChanged(const sales::BillWiseDoc&) override { return {}; }
    db::Result remove(const sales::BillWiseDoc&) override { return {}; }
};

qint32 firstSalesman() {
    QSqlQuery q(db::database(db::cnMst));
    q.exec(QStringLiteral("SELECT min(ActId) FROM ActMst WHERE ActGrpId = 23"));
    return q.next() ? q.value(0).toInt() : 0;
}

sales::BillToSave cashBill(const BuiltYear& year, qint32 salesman) {
    sales::BillToSave b;
    b.docId = 135;
    b.docPref = QStringLiteral("BN");
    b.docDate = year.yearEnd;
    b.sManId = salesman;
    for (int i = 0; i < kLines; ++i) {
        sales::BillLine l;
        l.set(sales::colSrNo, QString::number(i + 1));
        l.set(sales::colPrdId, QString::number(year.firstPrdId + i));
        l.set(sales::colQty, QStringLiteral("2"));
        l.set(sales::colRate, QStringLiteral("25.03"));
        l.set(sales::colMRP, QStringLiteral("26"));
        l.set(sales::colAmount, QStringLiteral("50.06"));
        l.set(sales::colUnitId, QStringLiteral("1"));
        l.set(sales::colTaxType, QStringLiteral("1"));
        l.set(sales::colCommAmt, QStringLiteral("1"));
        b.lines << l;
    }
    b.gross = 1001.20;
    b.discVal = 10;
    b.discActId = 23;
    b.net = 991.20;
    b.roundNet = 991.00;
    b.pay.card = 500;
    b.pay.cash = 491;
    b.pay.cardNo = QStringLiteral("4111");
    b.pay.cardName = QStringLiteral("BENCH");
    return b;
}

qint64 nextKey(const QString& table, const QString& key) {
    QSqlQuery q(db::database(db::cnYear));
    q.exec(QStringLiteral("SELECT coalesce(max(%1), 0) + 1 FROM %2").arg(key, table));
    return q.next() ? q.value(0).toLongLong() : 1;
}

// The rows the save writes for the bill, inserted plainly (the incentive
// rows only for a counter bill).
bool bareInsert(const sales::BillToSave& b, bool incentives) {
    db::Transaction transaction(db::cnYear);
    if (!transaction.begun()) return false;
    const QDate d = b.docDate;
    const qint64 spId = nextKey(QStringLiteral("SP"), QStringLiteral("SPId"));
    const qint64 sf1Id = nextKey(QStringLiteral("SF1"), QStringLiteral("SF1Id"));
    const qint64 file1Id = nextKey(QStringLiteral("File1"), QStringLiteral("File1Id"));
    qint64 spDetId = nextKey(QStringLiteral("SPDet"), QStringLiteral("SPDetId"));
    qint64 sf2Id = nextKey(QStringLiteral("SF2"), QStringLiteral("SF2Id"));
    qint64 file2Id = nextKey(QStringLiteral("File2"), QStringLiteral("File2Id"));
    qint64 incenId = nextKey(QStringLiteral("Incen"), QStringLiteral("IncenId"));
    const qint64 mdlId = nextKey(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"));
    bool ok = db::exec(db::cnYear,
                       QStringLiteral("INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, "
                                      "DocDate, PayCash, PayCard, CardName, CardNo, DocRmk, "
                                      "File1Id) VALUES (?, 'BB', ?, ?, ?, 135, ?, 491, 500, "
                                      "'BENCH', '4111', '', ?)"),
                       {spId, spId, core::ctx().intNewId, core::ctx().intOldId,
                        platform::vb::StoredDate(d), file1Id}) &&
              db::exec(db::cnYear,
                       QStringLiteral("INSERT INTO SF1 (SF1Id, DocPrefix, DocNo, DocId, DocDate, "
                                      "PartyId) VALUES (?, 'BB', ?, 135, ?, 1)"),
                       {sf1Id, spId, platform::vb::StoredDate(d)}) &&
              db::exec(db::cnYear,
                       QStringLiteral("INSERT INTO File1 (File1Id, DocId, DocPref, DocNo, DocDate, "
                                      "GrpId, ActId, ActEffect, DocAmt) VALUES (?, '135', 'BB', "
                                      "?, ?, 6, 2, '2', 1000.80)"),
                       {file1Id, spId, platform::vb::StoredDate(d)});
    QSqlQuery line = db::prepare(
        db::cnYear,
        QStringLiteral("INSERT INTO SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, "
                       "Rate, MRPRate, ExPUnit) VALUES (?, ?, ?, ?, 2, 1, 25.03, 26, 1)"));
    QSqlQuery stock = db::prepare(
        db::cnYear, QStringLiteral("INSERT INTO SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                                   "VALUES (?, ?, ?, ?, 2, 1, 25.03)"));
    QSqlQuery incen = db::prepare(
        db::cnYear, QStringLiteral("INSERT INTO Incen (IncenId, NewId, DocId, DocPref, DocNo, "
                                   "DocDate, SMANId, PrdId, Qty, ERate, Amt, IncAmt) VALUES (?, ?, "
                                   "135, 'BB', ?, ?, 1, ?, 2, 25.03, 50.06, 1)"));
    for (int i = 0; ok && i < b.lines.size(); ++i) {
        const int prdId = b.lines[i].text(sales::colPrdId).toInt();
        ok = db::exec(line, {spDetId++, spId, i + 1, prdId}) &&
             db::exec(stock, {sf2Id++, sf1Id, i + 1, prdId}) &&
             (!incentives || db::exec(incen, {incenId++, core::ctx().intNewId, spId,
                                              platform::vb::StoredDate(d), prdId}));
    }
    QSqlQuery posting = db::prepare(
        db::cnYear, QStringLiteral("INSERT INTO File2 (File2Id, File1Id, GrpId, ActId, ActEffect, "
                                   "Amt, ChqNo) VALUES (?, ?, 2, 1, '1', 100, '12')"));
    for (int i = 0; ok && i < 4; ++i) ok = db::exec(posting, {file2Id++, file1Id});
    QSqlQuery link = db::prepare(
        db::cnYear, QStringLiteral("INSERT INTO MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, "
                                   "EngnFrTrnId) VALUES (?, 2, ?, ?, ?)"));
    ok = ok && db::exec(link, {mdlId, spId, 1, file1Id}) &&
         db::exec(link, {mdlId + 1, spId, 2, sf1Id});
    return ok && transaction.commit();
}

// The bill's rows written bare beside a save.
bench::Side bareBill(const sales::BillToSave& bill, bool incentives) {
    return {[&bill, incentives] { return bareInsert(bill, incentives); }, {}, "bare rows"};
}

// The median save of the bill and of its rows written bare; true when the
// save stays within 3 times of them.
bool saveWithinBare(const char* what, const sales::BillToSave& bill, const sales::SaveRules& rules,
                    bool incentives, int runs) {
    NoBillWise billWise;
    qint64 docNo = 1;
    const bench::Verdict v = bench::Measure(runs, {[&] {
                                                sales::BillToSave b = bill;
                                                b.docNo = docNo++;
                                                return sales::SaveBill(b, rules, billWise).saved;
                                            }},
                                            bareBill(bill, incentives), bench::Within(kWithin));
    if (v.failed) std::fprintf(stderr, "a bill could not be saved\n");
    return bench::Judge(what, v);
}

// The MRP screen's save of the bill's 20 lines paid by card and cash, whole
// as the screen runs it (checks, keys counted in TblIds, posting, then
// points and category), beside the same rows written bare.
bool mrpWithinBare(const sales::BillToSave& bill, int runs) {
    sales::mrp::MrpBill b;
    b.header.prefix = QStringLiteral("MN");
    b.header.date = bill.docDate;
    b.header.cntId = 9;
    b.header.partyActId = 1;
    for (const sales::BillLine& l : bill.lines) {
        sales::mrp::MrpLine line;
        line.prdId = l.text(sales::colPrdId).toInt();
        line.unitId = line.qty = 2;
        line.price = line.mrp = 25.03;
        line.amount = line.total = 50.06;
        line.points = 0.5;
        b.lines << line;
    }
    b.points.earned = 10;
    b.payment.card = 500;
    b.payment.cash = b.payment.tender = 501.20;
    sales::mrp::MrpSaveFigures f;
    f.gross = f.net = f.roundNet = f.netPayable = 1001.20;
    qint64 docNo = 1;
    const bench::Side save{[&] {
        b.header.docNo = docNo++;
        const sales::mrp::MrpSaveOutcome out = sales::mrp::SaveMrpBill(b, f);
        if (!out.saved)
            std::fprintf(stderr, "MRP bill: %s%s\n", qPrintable(out.refusal.text),
                         qPrintable(out.failure.error.description));
        return out.saved;
    }};
    return bench::Judge("20-line MRP bill",
                        bench::Measure(runs, save, bareBill(bill, false), bench::Within(kWithin)));
}

// The retail cash bill's save of the bill's 20 lines (FrmSalRetl's), whole
// with its stock, posting and links, beside the same rows written bare.
bool retailWithinBare(const sales::BillToSave& bill, int runs) {
    using namespace sales::trade;
    namespace retail = sales::retail;
    TradeDocument doc(retail::RetailProfileOf(retail::RetailKind::CashBill).lines);
    doc.clearLines();
    for (int row = 1; row <= bill.lines.size(); ++row) {
        doc.setCell(row, fPrdId, bill.lines[row - 1].text(sales::colPrdId));
        doc.setCell(row, fQty, QStringLiteral("2"));
        doc.setCell(row, fRate, QStringLiteral("25.03"));
        doc.setCell(row, fMrp, QStringLiteral("26"));
        doc.setCell(row, fAmount, QStringLiteral("50.06"));
        doc.setCell(row, fUnitId, QStringLiteral("1"));
        doc.appendRow();
    }
    retail::RetailBill b;
    b.doc = &doc;
    b.header.docPrefix = QStringLiteral("RN");
    b.header.docDate = bill.docDate;
    b.header.partyId = 9;
    b.gross = b.net = 1001.20;
    b.roundNet = 1001.25;
    qint64 docNo = 1;
    const bench::Side save{[&] {
        b.header.docNo = docNo++;
        const retail::RetailSaveOutcome out = retail::SaveRetailBill(b);
        if (!out.result)
            std::fprintf(stderr, "retail bill: %s\n", qPrintable(out.result.error().description));
        return static_cast<bool>(out.result);
    }};
    return bench::Judge("20-line retail bill",
                        bench::Measure(runs, save, bareBill(bill, false), bench::Within(kWithin)));
}

// The counter's cash bill and the same bill of the POS screen, which keeps
// no incentive or pack rows, and of the MRP screen and the retail cash bill.
bool run(const BuiltYear& year, int runs) {
    QSqlQuery set(db::database(db::cnMst));
    const bool noAccounts = set.exec(QStringLiteral("SELECT count(*) FROM ActDef3")) &&
                            set.next() && set.value(0).toInt() == 0;
    // Finished, so that the masters' reads after it see the accounts written.
    set.finish();
    if (noAccounts) testing_support::SetPaymentAccounts(year.newId, year.yearStart);
    const sales::BillToSave bill = cashBill(year, firstSalesman());
    const bool counter = saveWithinBare("20-line cash bill", bill, {}, true, runs);
    sales::BillToSave posBill = bill;
    posBill.docPref = QStringLiteral("PN");
    const bool pos = saveWithinBare(
        "20-line POS bill", posBill,
        sales::variants::PosSaveRules(sales::variants::PosWindow::Pos, sales::CounterSettings{}),
        false, runs);
    const bool mrp = mrpWithinBare(bill, runs);
    const bool retail = retailWithinBare(bill, runs);
    return counter && pos && mrp && retail;
}

}  // namespace bill_save_bench

namespace {

// ---- purchase save ----
//
// The save of a 100-line purchase (codes, stock, a posting with discount,
// tax, add-other and less-other accounts and rounding, the bill-wise step,
// links, rates and sources) beside the same rows written in bare
// transactions (year, masters, codes); within 3 times.

constexpr int kSaveLines = 100;
constexpr double kSaveLimit = 3.0;

struct SaveBench {
    qint32 party = 0, discAct = 0, taxAct = 0, addAct = 0, lessAct = 0;
    qint32 firstPrd = 0;
};

qint32 benchRow(const char* cn, const char* table, const char* key, const QVariantMap& columns) {
    return testing_support::RateFixture::insertRow(QLatin1String(cn), QLatin1String(table),
                                                   QLatin1String(key), columns);
}

// The shop enters the retail purchase's tax in its footer, as the bench's
// purchases carry it; without the setting the window would ask for it at
// every opening.
bool giveTaxPosition(const BuiltYear& year) {
    const QVariantList company{year.newId, year.oldId};
    return db::exec(
               db::cnSet,
               QStringLiteral("Delete from FormDef where FormName = 'FrmPurRetlTP' and NewId = "
                              "? and OldId = ?"),
               company) &&
           benchRow(db::cnSet, "FormDef", "FormDefId",
                    {{"NewId", year.newId},
                     {"OldId", year.oldId},
                     {"FormName", "FrmPurRetlTP"},
                     {"Ext1", "0001"}}) > 0;
}

SaveBench prepareSaveBench(const BuiltYear& year) {
    const auto account = [&](const char* name, int group) {
        return benchRow(db::cnMst, "ActMst", "ActId",
                        {{"NewId", year.newId}, {"ActName", name}, {"ActGrpId", group}});
    };
    SaveBench b;
    b.party = account("Bench Supplier", 5);
    b.discAct = account("Bench Discount", 11);
    b.taxAct = account("Bench VAT Input", 12);
    b.addAct = account("Bench Freight", 9);
    b.lessAct = account("Bench Rebate", 10);
    b.firstPrd = year.firstPrdId;
    const qint32 set = benchRow(db::cnSet, "TaxSet1", "TaxSet1Id",
                                {{"NewId", year.newId},
                                 {"OldId", year.oldId},
                                 {"TaxDt", year.yearStart.toString(Qt::ISODate)},
                                 {"DocId", 134}});
    benchRow(db::cnSet, "TaxSet2", "TaxSet2Id",
             {{"TaxSet1Id", set}, {"ValType", 1}, {"StaxType", ""}, {"ValActId", b.discAct}});
    benchRow(db::cnSet, "TaxSet2", "TaxSet2Id",
             {{"TaxSet1Id", set}, {"ValType", 2}, {"StaxType", "1"}, {"ValActId", b.taxAct}});
    // Code style 3, purchase rates and sources kept.
    core::WriteOptionChars(core::OptionString::NewRes1, {{3, u'1'}, {6, u'3'}});
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose_Click(); });
    return b;
}

purchase::PurDocument benchPurchase(const BuiltYear& year, const SaveBench& b) {
    using namespace purchase;
    PurDocument doc;
    doc.header.docId = 134;
    doc.header.docPref = QStringLiteral("BN");
    doc.header.docDate = year.yearEnd;
    for (int i = 0; i < kSaveLines; ++i) {
        PurLine& line = doc.line(doc.LineCount());
        line.set(kSr, QString::number(i + 1));
        line.set(kName, QStringLiteral("ITEM"));
        line.setAmt(kQty, 3);
        line.setAmt(kFreeQty, 1);
        line.set(kUnitId, QStringLiteral("1"));
        line.setAmt(kRate, 40 + i);
        line.setAmt(kAmount, 3 * (40 + i));
        line.setAmt(kNet, 3 * (40 + i));
        line.setAmt(kMRP, 80 + i);
        line.set(kTaxId, QStringLiteral("1"));
        line.set(kPrdId, QString::number(b.firstPrd + i));
        doc.AddEntryLine();
    }
    doc.footer.text[ffDiscVal] = QStringLiteral("25.00");
    doc.footer.text[ffTaxVal] = QStringLiteral("60.00");
    doc.footer.text[ffAOVal] = QStringLiteral("15.00");
    doc.footer.text[ffLOVal] = QStringLiteral("5.00");
    PurOptions options;
    options.newId = year.newId;
    CalTotal(doc, options, 1);
    doc.footer.rounding = QStringLiteral("0.40");
    doc.totals.net = Amt(CellNum(doc.totals.net) + 0.40);
    return doc;
}

// The same rows with keys read once, in one transaction per database.
db::Result bareSave(const purchase::PurDocument& doc, const BuiltYear& year, const SaveBench& b) {
    const auto next = [](const char* cn, const char* sql) {
        QSqlQuery q(db::database(QLatin1String(cn)));
        q.exec(QLatin1String(sql));
        return q.next() ? q.value(0).toLongLong() + 1 : 1;
    };
    const QString date = doc.header.docDate.toString(Qt::ISODate);
    db::Result r = db::inTransaction(db::cnYear, [&]() -> db::Result {
        const qint64 sp = next(db::cnYear, "Select Max(SPId) from SP");
        const qint64 sf1 = next(db::cnYear, "Select Max(SF1Id) from SF1");
        const qint64 file1 = next(db::cnYear, "Select Max(File1Id) from File1");
        qint64 det = next(db::cnYear, "Select Max(SPDetId) from SPDet");
        qint64 sf2 = next(db::cnYear, "Select Max(SF2Id) from SF2");
        qint64 file2 = next(db::cnYear, "Select Max(File2Id) from File2");
        qint64 link = next(db::cnYear, "Select Max(MdlDefMId) from MdlsDefM");
        const qint64 item = next(db::cnYear, "Select Max(AgA1Id) from AgA1");
        db::Result w =
            db::exec(db::cnYear,
                     "Insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, "
                     "DocDate, Act1Id, File1Id) values (?, 'BARE', ?, ?, ?, 134, ?, ?, ?)",
                     {sp, sp, year.newId, year.oldId, date, b.party, file1});
        if (w)
            w = db::exec(db::cnYear,
                         "Insert into SF1 (SF1Id, DocNo, NewId, DocId, DocDate, PartyId) "
                         "values (?, ?, ?, 134, ?, ?)",
                         {sf1, sp, year.newId, date, b.party});
        QSqlQuery line =
            db::prepare(db::cnYear,
                        "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate, "
                        "MRPRate, RetlCode, PrdExt4) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QSqlQuery stock = db::prepare(db::cnYear,
                                      "Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, Rate) "
                                      "values (?, ?, ?, ?, ?, ?)");
        for (int row = 1; w && row <= doc.FilledRows(); ++row) {
            const purchase::PurLine& l = doc.line(row);
            w = db::exec(line, {det++, sp, row, l.num(purchase::kPrdId), l.num(purchase::kQty),
                                l.num(purchase::kRate), l.num(purchase::kMRP),
                                QStringLiteral("B%1").arg(det), QString::number(det)});
            if (w)
                w = db::exec(stock,
                             {sf2++, sf1, row, l.num(purchase::kPrdId), 4, l.num(purchase::kRate)});
        }
        if (w)
            w = db::exec(db::cnYear,
                         "Insert into File1 (File1Id, DocNo, NewId, DocId, DocAmt, ActId) "
                         "values (?, ?, ?, '134', ?, ?)",
                         {file1, sp, year.newId, purchase::CellNum(doc.totals.net), b.party});
        for (qint32 act : {3, b.discAct, b.taxAct, b.addAct, b.lessAct, 3})
            if (w)
                w = db::exec(db::cnYear,
                             "Insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) "
                             "values (?, ?, ?, '1', 1)",
                             {file2++, file1, act});
        for (const qint64 target : {file1, sf1})
            if (w)
                w = db::exec(db::cnYear,
                             "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnFrTrnId) "
                             "values (?, 2, ?, ?)",
                             {link++, sp, target});
        if (w)
            w = db::exec(db::cnYear,
                         "Insert into AgA1 (AgA1Id, NewId, OldId, DocId, DocNo, ActId, "
                         "ActEffect, DocAmt) values (?, ?, ?, 134, ?, ?, '2', 1)",
                         {item, year.newId, year.oldId, sp, b.party});
        return w;
    });
    if (r)
        r = db::inTransaction(db::cnMst, [&]() -> db::Result {
            qint64 rate = next(db::cnMst, "Select Max(PrtyWRateId) from PrtyWRate");
            qint64 source = next(db::cnMst, "Select Max(PrdSourceId) from PrdSource");
            db::Result w;
            for (int row = 1; w && row <= doc.FilledRows(); ++row) {
                const double prd = doc.line(row).num(purchase::kPrdId);
                w = db::exec(db::cnMst,
                             "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, ActId, "
                             "PurRate, RateDate) values (?, ?, ?, '2', ?, 1, ?)",
                             {rate++, year.newId, prd, b.party, date});
                if (w)
                    w = db::exec(
                        db::cnMst,
                        "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (?, ?, ?)",
                        {source++, prd, b.party});
            }
            return w;
        });
    if (r)
        r = db::inTransaction(db::cnCD, [&]() -> db::Result {
            qint64 cd = next(db::cnCD, "Select Max(CDId) from CDMst");
            db::Result w;
            for (int row = 1; w && row <= doc.FilledRows(); ++row)
                w = db::exec(db::cnCD,
                             "Insert into CDMst (CDId, NewId, DocId, DocNo, PrdId, RetlCode) "
                             "values (?, ?, 134, 0, ?, ?)",
                             {cd++, year.newId, doc.line(row).num(purchase::kPrdId),
                              QStringLiteral("BARE%1").arg(cd)});
            return w;
        });
    return r;
}

using PurchaseSaver = std::function<purchase::PurSaveResult(const purchase::PurDocument&,
                                                            const purchase::PurSaveHeader&)>;

// True when the save stays within 3 times the bare rows.
bool benchSaveAgainstBare(int runs, const BuiltYear& year, const char* what,
                          const PurchaseSaver& saver) {
    const SaveBench b = prepareSaveBench(year);
    const purchase::PurDocument doc = benchPurchase(year, b);
    purchase::PurSaveHeader head;
    head.docNoText = QStringLiteral("1");
    head.dueDate = doc.header.docDate;
    head.partyId = b.party;
    head.cntId = b.party;
    head.addOthActId = b.addAct;
    head.lessOthActId = b.lessAct;
    const bench::Side save{[&] {
        const purchase::PurSaveResult r = saver(doc, head);
        if (!r.saved)
            std::fprintf(stderr, "save failed: %s\n", qPrintable(r.failure.error().description));
        return r.saved;
    }};
    const bench::Side bare{[&] {
                               const db::Result r = bareSave(doc, year, b);
                               if (!r)
                                   std::fprintf(stderr, "bare rows failed: %s\n",
                                                qPrintable(r.error().description));
                               return r.ok();
                           },
                           {},
                           "bare rows"};
    return bench::Judge(
        QStringLiteral("%1 save of %2 lines").arg(QLatin1String(what)).arg(kSaveLines),
        bench::Measure(runs, save, bare, bench::Within(kSaveLimit)));
}

bool benchPurchaseSave(int runs, const BuiltYear& year) {
    return benchSaveAgainstBare(runs, year, "purchase", [](const auto& doc, const auto& head) {
        return purchase::SavePurDoc(doc, head, {}, account_masters::SaveBillWiseStep);
    });
}

// The second purchase screen's save of the same document under its rules.
bool benchPelorPurchaseSave(int runs, const BuiltYear& year) {
    return benchSaveAgainstBare(
        runs, year, "second purchase", [](const auto& doc, const auto& head) {
            return purchase::SavePurDoc(doc, head, {}, purchase::pelor::PelorPurchaseRules(), {});
        });
}

// The retail purchase screen's save of the same document.
bool benchRetailPurchaseSave(int runs, const BuiltYear& year) {
    return benchSaveAgainstBare(runs, year, "retail purchase",
                                [](const auto& doc, const auto& head) {
                                    return purchase::variants::SaveRetailPurDoc(doc, head, {});
                                });
}

// The purchase with MRP screen's save of the same document.
bool benchMrpPurchaseSave(int runs, const BuiltYear& year) {
    return benchSaveAgainstBare(runs, year, "purchase with MRP",
                                [](const auto& doc, const auto& head) {
                                    return purchase::variants::SaveMrpPurDoc(doc, head, {});
                                });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options = parse(app.arguments());
    PrintBoxesToStderr();
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = yearOf(options);
    if (!OpenBenchYear(year) || !giveTaxPosition(year)) return 2;
    if (const db::Result added = addContactsAndSalesmen(year); !added) {
        std::fprintf(stderr, "cannot add the contacts: %s\n",
                     qPrintable(added.error().description));
        return 2;
    }

    // The year's codes are given before any save adds its own, so that a
    // later full run on the same folder still scans the year's codes.
    if (options.purchaseSaveOnly)
        return testing_support::GiveYearRetailCodes(year) >= 0 &&
                       benchPurchaseSave(options.runs, year) &&
                       benchRetailPurchaseSave(options.runs, year) &&
                       benchPelorPurchaseSave(options.runs, year) &&
                       benchMrpPurchaseSave(options.runs, year)
                   ? 0
                   : 1;
    int products = 0, customers = 0;
    const bench::Verdict counter = openingTime(options.runs, [&] {
        auto* window = new sales::counter::FrmSalCounterTP(1);
        window->show();
        products = window->cmbPrd->count();
        customers = window->CmbParty->count();
        return window;
    });
    bool allWithin = bench::Judge(
        "counter window, open to first new bill", counter, true,
        QStringLiteral("%1 products, %2 customers listed").arg(products).arg(customers));
    const bench::Verdict posWindow = openingTime(options.runs, [] {
        auto* window = new sales::variants::FrmVXPOS(1);
        window->show();
        return window;
    });
    allWithin = bench::Judge("POS window, open to first new bill", posWindow) && allWithin;
    const bench::Verdict commonWindow = openingTime(options.runs, [] {
        auto* window = new sales::variants::FrmSalCW(1);
        window->show();
        return window;
    });
    allWithin = bench::Judge("common window, open to first new bill", commonWindow) && allWithin;
    const bench::Verdict mrpWindow = openingTime(options.runs, [] {
        auto* window = new sales::mrp::FrmSalMRPPay;
        window->show();
        window->CmdNew_Click();
        return window;
    });
    allWithin = bench::Judge("MRP window, open to first new bill", mrpWindow) && allWithin;
    const bench::Verdict retailBillWindow = openingTime(options.runs, [] {
        auto* window = new sales::retail::FrmSalCounter;
        window->show();
        return window;
    });
    allWithin =
        bench::Judge("retail bill window, open to first new bill", retailBillWindow) && allWithin;
    purchase::FrmPurRetl(1).show();  // the first purchase window loads its fonts and styles
    const bench::Verdict purchase = openingTime(options.runs, [] {
        auto* window = new purchase::FrmPurRetl(1);
        window->setWindowTitle(QStringLiteral("Purchase"));
        window->show();
        return window;
    });
    allWithin = bench::Judge("purchase window, open to first new document", purchase) && allWithin;
    const bench::Verdict retail = openingTime(options.runs, [] {
        auto* window = new purchase::variants::FrmPurRetlTP;
        window->show();
        window->CmdNew_Click();
        return window;
    });
    allWithin =
        bench::Judge("retail purchase window, open to first new document", retail) && allWithin;
    const bench::Verdict second = openingTime(options.runs, [] {
        auto* window = new purchase::pelor::FrmPurRetlPelor(1);
        window->show();
        window->CmdNew_Click();
        return window;
    });
    allWithin =
        bench::Judge("second purchase window, open to first new document", second) && allWithin;
    int filled = 0;
    const double codeEntry = medianCodeEntry(app, year, 25, &filled);
    allWithin = bench::Judge("purchase line by batch code", oneRound(codeEntry, kCodeLimitMs),
                             filled > 0, QStringLiteral("%1 of 25 filled").arg(filled)) &&
                allWithin;
    int retailFilled = 0;
    const double retailCode = medianRetailCodeEntry(app, year, 25, &retailFilled);
    allWithin =
        bench::Judge("retail purchase line by retail code", oneRound(retailCode, kCodeLimitMs),
                     retailFilled > 0, QStringLiteral("%1 of 25 filled").arg(retailFilled)) &&
        allWithin;
    int pelorFilled = 0;
    const double pelorCode = medianPelorCodeEntry(app, year, 25, &pelorFilled);
    allWithin = bench::Judge("second purchase line by code", oneRound(pelorCode, kCodeLimitMs),
                             pelorFilled > 0, QStringLiteral("%1 of 25 filled").arg(pelorFilled)) &&
                allWithin;
    allWithin = bill_save_bench::run(year, options.runs) && allWithin;
    allWithin = judgeReturnOpening(app, options.runs) && allWithin;
    if (testing_support::GiveYearRetailCodes(year) < 0 ||
        testing_support::GiveYearSchemes(year) < 0 || !setScanOptions(year)) {
        std::fprintf(stderr, "cannot give the year its codes and schemes\n");
        return 2;
    }
    const QStringList codes = codesToScan(year, std::max(40, options.runs * 4));
    int scanFilled = 0;
    const double scan = medianScan(app, codes, &scanFilled);
    allWithin =
        bench::Judge("scan, code and Enter to a filled line", oneRound(scan, kScanLimitMs),
                     scanFilled == codes.size(),
                     QStringLiteral("%1 of %2 codes filled").arg(scanFilled).arg(codes.size())) &&
        allWithin;
    int posFilled = 0;
    const double posScan = medianPosScan(app, codes, &posFilled);
    allWithin =
        bench::Judge("POS scan, code and Enter to a filled line", oneRound(posScan, kScanLimitMs),
                     posFilled == codes.size(),
                     QStringLiteral("%1 of %2 codes filled").arg(posFilled).arg(codes.size())) &&
        allWithin;
    const QStringList mrpCodes = mrpCodesOfOneLot(year.newId, std::max(40, options.runs * 4));
    int mrpFilled = 0;
    const double mrpScan = medianMrpScan(app, mrpCodes, &mrpFilled);
    allWithin =
        bench::Judge("MRP scan, code and Enter to a filled line", oneRound(mrpScan, kScanLimitMs),
                     mrpFilled == mrpCodes.size() && !mrpCodes.isEmpty(),
                     QStringLiteral("%1 of %2 codes filled").arg(mrpFilled).arg(mrpCodes.size())) &&
        allWithin;
    const QStringList retailCodes = purchaseLineCodes(std::max(40, options.runs * 4));
    int retailBillFilled = 0;
    const double retailBillScan = medianRetailBillScan(app, retailCodes, &retailBillFilled);
    allWithin = bench::Judge("retail code, code and Enter to a filled line",
                             oneRound(retailBillScan, kScanLimitMs),
                             retailBillFilled == retailCodes.size() && !retailCodes.isEmpty(),
                             QStringLiteral("%1 of %2 codes filled")
                                 .arg(retailBillFilled)
                                 .arg(retailCodes.size())) &&
                allWithin;
    allWithin = benchPurchaseSave(options.runs, year) && allWithin;
    allWithin = benchRetailPurchaseSave(options.runs, year) && allWithin;
    allWithin = benchPelorPurchaseSave(options.runs, year) && allWithin;
    allWithin = benchMrpPurchaseSave(options.runs, year) && allWithin;
    return allWithin ? 0 : 1;
}
