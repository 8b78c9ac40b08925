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
// bare, both sides writing the same rows, value for value: in a run of each
// side recorded untimed, and in every timed save, whose rows are read back
// by key after it and held against the bare rows of its own number.
//
// The retail purchase screen takes the year's codes as the company's typed
// codes (style 5) under 10 ms a line, and its save of 100 lines stays within
// 3 times of the same rows written bare. The second purchase screen takes
// the bar codes of the year's purchases (style 6) under 10 ms a line, and its
// save of the same 100 lines under its own rules stays within 3 times too,
// and so does the purchase with MRP screen's. Every line typed by code must
// show its code's product, and every save write the rows its bare side does,
// value for value, the timed ones as the bills' are held.
//
// --damage NAME (unknown-code, bill-posting-lines, footer-recalculated,
// save-value-wrong, copied-column-wrong, late-save-value-wrong) runs the rows
// of one check on a fault it exists to catch, to see it fail.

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
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <functional>
#include "bench/bench_setup.h"
#include "bench/model_rows.h"
#include "bench/row_changes.h"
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

// The damages this benchmark runs (see main).
const QStringList kDamages{QStringLiteral("unknown-code"),
                           QStringLiteral("bill-posting-lines"),
                           QStringLiteral("footer-recalculated"),
                           QStringLiteral("save-value-wrong"),
                           bench::kCopiedColumnDamage,
                           bench::kLateSaveDamage};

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
        else if (!TakeDamageOption(args, &i, kDamages))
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

// A code and the product its line must show.
struct CodeOfProduct {
    QString code;
    QString prdId;
};

// Codes of the year's purchase lines, each with its line's product.
QList<CodeOfProduct> batchCodesOfYear(int count) {
    QList<CodeOfProduct> codes;
    QStringList seen;
    QSqlQuery q(db::database(db::cnYear));
    if (!q.exec(QStringLiteral("SELECT D.RetlCode, D.PrdId FROM SPDet D, SP S WHERE S.SPId = "
                               "D.SPId AND S.DocId = 134 AND D.RetlCode <> '' ORDER BY D.SPDetId")))
        return codes;
    for (int row = 0; q.next() && codes.size() < count; ++row)
        if (row % 97 == 0 && !seen.contains(q.value(0).toString())) {
            seen << q.value(0).toString();
            codes.push_back({q.value(0).toString(), q.value(1).toString()});
        }
    return codes;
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

// What typing codes into lines did: the median time of a code and how many
// lines showed the product their code names.
struct CodeEntry {
    double median = -1;  // nothing timed is a failed measure
    int filled = 0;
    int codes = 0;
};

// With --damage unknown-code the last code names nothing, to show that a
// line left empty fails its row.
void damageCodes(QList<CodeOfProduct>* codes) {
    if (BenchDamage() == QLatin1String("unknown-code") && !codes->isEmpty())
        codes->back().code = QStringLiteral("NOSUCHCODE9");
}

// Each code typed into the code column of the window's entry row and
// confirmed by Enter, timed until the line is filled; the window is made
// under the given code style, which is put back afterwards.
template <class Open>
CodeEntry medianLineByCode(QApplication& app, const BuiltYear& year, const QString& style,
                           QList<CodeOfProduct> codes, CodeColumns columns, Open open) {
    damageCodes(&codes);
    const QString former = setCodeStyle(year.newId, style);
    CodeEntry entry;
    entry.codes = codes.size();
    std::vector<double> times;
    {
        auto window = open();
        QApplication::setActiveWindow(window.get());
        app.processEvents();
        for (const CodeOfProduct& code : codes) {
            const int row = window->Fg->Rows() - 1;
            window->Fg->setRow(row);
            window->Fg->setCol(columns.code);
            window->Fg->setFocus();
            QElapsedTimer timer;
            timer.start();
            for (QChar c : code.code) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (window->Fg->TextMatrix(row, columns.prdId) == code.prdId) ++entry.filled;
        }
        window->close();
    }
    setCodeStyle(year.newId, former);
    std::sort(times.begin(), times.end());
    if (!times.empty()) entry.median = times[times.size() / 2];
    return entry;
}

// A line-by-code row holds only when every code filled its line with its
// product.
bool judgeLineByCode(const char* name, const CodeEntry& entry) {
    return bench::Judge(name, oneRound(entry.median, kCodeLimitMs),
                        entry.codes > 0 && entry.filled == entry.codes,
                        QStringLiteral("%1 of %2 lines filled with their code's product")
                            .arg(entry.filled)
                            .arg(entry.codes),
                        "not every code filled its line");
}

CodeEntry medianCodeEntry(QApplication& app, const BuiltYear& year, int runs) {
    return medianLineByCode(app, year, QStringLiteral("6"), batchCodesOfYear(runs),
                            {purchase::kCode, purchase::kPrdId}, [] {
                                auto window = std::make_unique<purchase::FrmPurRetl>(1);
                                window->CmdNew_Click();
                                window->show();
                                return window;
                            });
}

// The second purchase screen under code style 6: bar codes of the year's
// purchases fill the line from their earlier purchase.
CodeEntry medianPelorCodeEntry(QApplication& app, const BuiltYear& year, int runs) {
    return medianLineByCode(app, year, QStringLiteral("6"), batchCodesOfYear(runs),
                            {purchase::pelor::pcCode, purchase::pelor::pcPrdId}, [] {
                                auto window = std::make_unique<purchase::pelor::FrmPurRetlPelor>(1);
                                window->show();
                                window->CmdNew_Click();
                                return window;
                            });
}

// The retail purchase screen under code style 5: the year's codes kept as
// the company's typed codes, each of the company's first product.
CodeEntry medianRetailCodeEntry(QApplication& app, const BuiltYear& year, int runs) {
    QList<CodeOfProduct> codes = batchCodesOfYear(runs);
    for (CodeOfProduct& code : codes) {
        code.prdId = QString::number(year.firstPrdId);
        db::exec(db::cnMst,
                 QStringLiteral("INSERT INTO RtlCd (NewId, RtlCode, PrdId, PurRate, MRPRate, "
                                "SalRate) VALUES (?, ?, ?, 10, 15, 14)"),
                 {year.newId, code.code, year.firstPrdId});
    }
    return medianLineByCode(app, year, QStringLiteral("5"), codes,
                            {purchase::variants::rcCode, purchase::variants::rcPrdId}, [] {
                                auto window = std::make_unique<purchase::variants::FrmPurRetlTP>();
                                window->show();
                                window->CmdNew_Click();
                                return window;
                            });
}

}  // namespace

namespace {

using bench::Posted;
using bench::With;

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

// What a save of the bill writes beside its header, stock header, 20 lines
// and stock lines and its two links: the lines of its posting, and the
// salesman's incentive rows on the counter; and the figures each row
// carries beyond its keys, number and date, as the bill states them.
struct BillRows {
    QString prefix;
    QVariantHash header;   // SP
    QVariantHash line;     // SPDet (its quantity, unit and rate also SF2's)
    QVariantHash posting;  // File1
    QList<Posted> posted;  // File2
    bool incentives = false;
    // The customer's points row and the rewrite of its category (MRP).
    bool points = false;
    // The link to the stock movement written before the posting's (MRP).
    bool stockLinkFirst = false;
    // The save takes its keys from the year's key counters and moves them
    // on (MRP).
    bool keyCounters = false;
    // What the kind's save writes in the columns the bare rows copy.
    bench::StatedColumns stated;

    QString text() const {
        const int postingLines = static_cast<int>(posted.size());
        return QStringLiteral("posting of %1 line%2%3%4")
            .arg(postingLines)
            .arg(QLatin1String(postingLines == 1 ? "" : "s"))
            .arg(QLatin1String(incentives ? ", 20 incentive rows" : ""))
            .arg(QLatin1String(points ? ", the customer's points row and category" : ""))
            .append(QLatin1String(keyCounters ? ", 7 key counters" : ""))
            .append(QLatin1String("; the bare rows as wide as the first save's of their kind, "
                                  "the bill's figures stated"));
    }
};

// The tables a bill's rows are named in.
const QStringList kBillTables{"SP",    "SF1",      "SPDet", "SF2",    "File1",
                              "File2", "MdlsDefM", "Incen", "SchmPnt"};

// The rows of each kind a first save of the bill left (see
// bench/model_rows.h).
struct BillModels : bench::DocumentModels {
    bench::ModelRow incen, points;
};

BillModels keptBillModels(const BillRows& rows) {
    BillModels m;
    static_cast<bench::DocumentModels&>(m) =
        bench::KeptDocumentModels(static_cast<int>(rows.posted.size()));
    m.incen = bench::LastRowOf(QLatin1String(db::cnYear), QStringLiteral("Incen"));
    m.points = bench::LastRowOf(QLatin1String(db::cnCnt), QStringLiteral("SchmPnt"));
    return m;
}

// The walk-in customer's sales of the year: every bill's footer and lines.
double customerSales() {
    QSqlQuery q(db::database(db::cnYear));
    q.prepare(QStringLiteral(
        "SELECT (SELECT total(RoundUp - DiscVal + STaxVal + AddOthVal - LessOthVal) FROM SP "
        "WHERE NewId = ? AND OldId = ? AND DocId IN (135, 141) AND CNTId = 9) + (SELECT "
        "total(D.Rate * D.Qty - D.Disc1Val - D.Disc2Val) FROM SP S JOIN SPDet D ON D.SPId = "
        "S.SPId WHERE S.NewId = ? AND S.OldId = ? AND S.DocId IN (135, 141) AND S.CNTId = 9)"));
    for (int i = 0; i < 2; ++i) {
        q.addBindValue(core::ctx().intNewId);
        q.addBindValue(core::ctx().intOldId);
    }
    return q.exec() && q.next() ? q.value(0).toDouble() : -1;
}

// The customer category whose threshold is the highest the sales reach;
// none (0) below every threshold.
qint32 categoryOf(double sales) {
    QSqlQuery q(db::database(db::cnCnt));
    if (!q.exec(QStringLiteral("SELECT CNTCatId, CNTCatAmt FROM CNTCat"))) return -1;
    qint32 category = 0;
    double reached = 0;
    bool any = false;
    while (q.next())
        if (q.value(1).toDouble() <= sales && (!any || q.value(1).toDouble() > reached)) {
            any = true;
            reached = q.value(1).toDouble();
            category = q.value(0).toInt();
        }
    return category;
}

// The rows the save writes for the bill, numbered `docNo`, each as wide as
// the model of its kind.
bool bareInsert(const sales::BillToSave& b, const BillRows& rows, const BillModels& m,
                qint64 docNo) {
    db::Transaction transaction(db::cnYear);
    if (!transaction.begun()) return false;
    const QString d = platform::vb::StoredDate(b.docDate);
    const qint64 spId = nextKey(QStringLiteral("SP"), QStringLiteral("SPId"));
    const qint64 sf1Id = nextKey(QStringLiteral("SF1"), QStringLiteral("SF1Id"));
    const qint64 file1Id = nextKey(QStringLiteral("File1"), QStringLiteral("File1Id"));
    qint64 spDetId = nextKey(QStringLiteral("SPDet"), QStringLiteral("SPDetId"));
    qint64 sf2Id = nextKey(QStringLiteral("SF2"), QStringLiteral("SF2Id"));
    qint64 file2Id = nextKey(QStringLiteral("File2"), QStringLiteral("File2Id"));
    qint64 incenId = nextKey(QStringLiteral("Incen"), QStringLiteral("IncenId"));
    qint64 mdlId = nextKey(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"));
    const QVariantHash numbered{{"DocNo", docNo}, {"DocDate", d}};
    bool ok =
        bench::ModelInsert(m.sp).write(With(
            rows.header, With(numbered, {{"SPId", spId},
                                         {"DocPref", rows.prefix},
                                         {"File1Id", rows.header.value("File1Id", file1Id)}}))) &&
        bench::ModelInsert(m.sf1).write(
            With(numbered, {{"SF1Id", sf1Id}, {"DocPrefix", rows.prefix}})) &&
        bench::ModelInsert(m.posting).write(
            With(rows.posting, With(numbered, {{"File1Id", file1Id}, {"DocPref", rows.prefix}})));
    bench::ModelInsert line(m.line), stock(m.stock), incen(m.incen);
    for (int i = 0; ok && i < b.lines.size(); ++i) {
        const int prdId = b.lines[i].text(sales::colPrdId).toInt();
        QVariantHash given = With(
            rows.line, {{"SPDetId", spDetId++}, {"SPId", spId}, {"SrNo", i + 1}, {"PrdId", prdId}});
        // With --damage save-value-wrong the first line's rate is written a
        // paisa high.
        if (i == 0 && BenchDamage() == QLatin1String("save-value-wrong"))
            given.insert("Rate", std::round((given.value("Rate").toDouble() + 0.01) * 100) / 100);
        ok = line.write(given) &&
             stock.write({{"SF2Id", sf2Id++},
                          {"SF1Id", sf1Id},
                          {"SrNo", i + 1},
                          {"PrdId", prdId},
                          {"Qty", rows.line.value("Qty")},
                          {"UnitId", rows.line.value("UnitId")},
                          {"Rate", rows.line.value("Rate")}}) &&
             (!rows.incentives || incen.write(With(numbered, {{"IncenId", incenId++},
                                                              {"NewId", core::ctx().intNewId},
                                                              {"DocId", 135},
                                                              {"DocPref", rows.prefix},
                                                              {"SMANId", b.sManId},
                                                              {"PrdId", prdId},
                                                              {"Qty", 2},
                                                              {"ERate", 25.03},
                                                              {"Amt", 50.06},
                                                              {"IncAmt", 1}})));
    }
    // With --damage bill-posting-lines every bill's bare rows post one line
    // more than its save.
    QList<Posted> posted = rows.posted;
    if (BenchDamage() == QLatin1String("bill-posting-lines")) posted << posted.last();
    ok = ok && bench::WritePostingLines(m.postingLines, posted, file1Id, d, &file2Id).ok() &&
         bench::WriteLinks(m.links, spId, d, file1Id, sf1Id,
                           rows.stockLinkFirst ? QList<int>{2, 1} : QList<int>{1, 2}, &mdlId)
             .ok();
    const struct {
        const char *name, *table, *key;
    } counters[] = {{"Sp", "SP", "SPId"},
                    {"SpDet", "SPDet", "SPDetId"},
                    {"SF1", "SF1", "SF1Id"},
                    {"SF2", "SF2", "SF2Id"},
                    {"File1", "File1", "File1Id"},
                    {"File2", "File2", "File2Id"},
                    {"MdlsDefM", "MdlsDefM", "MdlDefMId"}};
    for (const auto& c : counters)
        if (ok && rows.keyCounters)
            ok = db::exec(db::cnYear,
                          QStringLiteral("UPDATE TblIds SET TblId = (SELECT max(%1) FROM %2) "
                                         "WHERE TblName = ?")
                              .arg(QLatin1String(c.key), QLatin1String(c.table)),
                          {QLatin1String(c.name)});
    // The customer's category row takes the customer's sales of the year
    // (every bill's footer and lines) and the category of the highest
    // threshold those sales reach.
    if (ok && rows.points) {
        const double sales = customerSales();
        ok = db::exec(db::cnYear,
                      QStringLiteral("UPDATE CNTCatCur SET CNTSalAmt = ?, CNTCatId = ? WHERE "
                                     "CNTId = 9"),
                      {sales, categoryOf(sales)});
    }
    if (!ok || !transaction.commit()) return false;
    if (!rows.points) return true;
    return db::inTransaction(db::cnCnt, [&] {
        QSqlQuery q(db::database(db::cnCnt));
        q.exec(QStringLiteral("SELECT coalesce(max(SchmPntId), 0) + 1 FROM SchmPnt"));
        return bench::ModelInsert(m.points).write({{"SchmPntId", q.next() ? q.value(0) : 1},
                                                   {"CNTId", 9},
                                                   {"NewId", core::ctx().intNewId},
                                                   {"OldId", core::ctx().intOldId},
                                                   {"SPId", spId},
                                                   {"BillNo", rows.prefix + QString::number(docNo)},
                                                   {"BillAmt", 1001.20},
                                                   {"PntsEarned", 10}});
    });
}

// A save of the bill beside its rows written bare, each numbered as the
// next bill of its series (read before the run), the rows of both sides
// compared value for value; true when within 3 times with the same rows.
// A first save, not measured, leaves the rows the bare ones are made like.
bool saveWithinBare(const char* what, const std::function<bool(qint64)>& saveNumbered,
                    const sales::BillToSave& bill, const BillRows& rows, int runs) {
    qint64 docNo = 0;
    const auto numbered = [&] {
        docNo = NextSeriesNo(135, rows.prefix);
        return true;
    };
    bench::LateSaveDamage late;
    const auto saved = [&] {
        return saveNumbered(docNo) && bench::DamageCopiedColumn() && late.spoil();
    };
    if (!numbered() || !saved()) return false;
    const BillModels models = keptBillModels(rows);
    const bench::Side save{saved, numbered};
    const auto bareRows = [&] { return bareInsert(bill, rows, models, docNo); };
    const bench::Side bare{bareRows, numbered, "bare rows"};
    bench::RowCheck check = bench::CheckModelRows(save, bare, rows.stated);
    // Each timed save's rows held against the bare rows of its own number.
    const bench::Verdict v = bench::Measure(runs, bench::HeldEachRun(save, bareRows, &check), bare,
                                            bench::Within(kWithin));
    if (v.failed) std::fprintf(stderr, "%s: a bill could not be saved\n", what);
    return bench::JudgeRows(what, v, check, rows.text(), kBillTables);
}

// The counter's save of the bill (and the POS screen's under its rules).
bool counterWithinBare(const char* what, const sales::BillToSave& bill,
                       const sales::SaveRules& rules, const BillRows& rows, int runs) {
    NoBillWise billWise;
    return saveWithinBare(
        what,
        [&](qint64 docNo) {
            sales::BillToSave b = bill;
            b.docPref = rows.prefix;
            b.docNo = docNo;
            return sales::SaveBill(b, rules, billWise).saved;
        },
        bill, rows, runs);
}

// The MRP screen's save of the bill's 20 lines paid by card and cash, whole
// as the screen runs it (checks, keys counted in TblIds, posting, then
// points and category), beside the same rows written bare.
bool mrpWithinBare(const sales::BillToSave& bill, const BillRows& rows, int runs) {
    sales::mrp::MrpBill b;
    b.header.prefix = rows.prefix;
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
    const auto save = [&](qint64 docNo) {
        b.header.docNo = docNo;
        const sales::mrp::MrpSaveOutcome out = sales::mrp::SaveMrpBill(b, f);
        if (!out.saved)
            std::fprintf(stderr, "MRP bill: %s%s\n", qPrintable(out.refusal.text),
                         qPrintable(out.failure.error.description));
        return out.saved;
    };
    // The walk-in customer's category row, which a first bill adds and every
    // later one rewrites, made by the first bill before the measure.
    return saveWithinBare("20-line MRP bill", save, bill, rows, runs);
}

// The retail cash bill's save of the bill's 20 lines (FrmSalRetl's), whole
// with its stock, posting and links, beside the same rows written bare.
bool retailWithinBare(const sales::BillToSave& bill, const BillRows& rows, int runs) {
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
    b.header.docPrefix = rows.prefix;
    b.header.docDate = bill.docDate;
    b.header.partyId = 9;
    b.gross = b.net = 1001.20;
    b.roundNet = 1001.25;
    const auto save = [&](qint64 docNo) {
        b.header.docNo = docNo;
        const retail::RetailSaveOutcome out = retail::SaveRetailBill(b);
        if (!out.result)
            std::fprintf(stderr, "retail bill: %s\n", qPrintable(out.result.error().description));
        return static_cast<bool>(out.result);
    };
    return saveWithinBare("20-line retail bill", save, bill, rows, runs);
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
    QSqlQuery card(db::database(db::cnMst));
    const qint32 cardAct =
        card.exec(QStringLiteral("SELECT ActId FROM ActMst WHERE ActName = 'Card Bank'")) &&
                card.next()
            ? card.value(0).toInt()
            : 0;
    card.finish();
    // The counter's and the POS screen's posting: cash, card, discount and
    // rounding, the sales account credited with the gross; 20 lines of 2
    // at 25.03 (MRP 26), each with its salesman's incentive of 1 on the
    // counter.
    BillRows counterRows;
    counterRows.prefix = QStringLiteral("BN");
    counterRows.header = {{"Act1Id", 1},         {"SManId", bill.sManId}, {"DiscVal", 10},
                          {"RoundUp", -0.2},     {"PayCash", 491},        {"PayCard", 500},
                          {"CardName", "BENCH"}, {"CardNo", "4111"}};
    counterRows.line = {
        {"Qty", 2}, {"UnitId", 1}, {"Rate", 25.03}, {"MRPRate", 26}, {"ExPUnit", 1}};
    counterRows.posting = {{"ActId", 2}, {"ActEffect", "2"}, {"DocAmt", 1001.20}};
    counterRows.posted = {{1, "1", 491, 2, "12"},
                          {cardAct, "1", 500, 3, "13"},
                          {23, "1", 10, 8, "6"},
                          {26, "1", 0.20, 8, "17"}};
    counterRows.incentives = true;
    // A cash bill of the walk-in party: the cash and sales groups, the
    // discount account named on its header and posting, its references and
    // terms packed as the counter keeps them.
    const QString d = year.yearEnd.toString(Qt::ISODate);
    counterRows.stated = bench::Stated(bench::DocumentStated(135, d),
                                       {{"SP",
                                         {{"Grp1Id", 2},
                                          {"Grp2Id", 6},
                                          {"Act2Id", 2},
                                          {"DcNo", "0"},
                                          {"PONo", "0"},
                                          {"BillDate", d},
                                          {"DispThrough", "0"},
                                          {"DispDocNo", "0"},
                                          {"TermsDelevary", "            00000          0"},
                                          {"TPTName", "0002300000"}}},
                                        {"SF1", {{"PartyId", 1}}},
                                        {"SPDet", {{"TaxType", "1"}}},
                                        {"File1", {{"GrpId", 6}, {"ChqNo", "23"}}},
                                        {"Incen", {{"AuditStts", "0"}}}});
    const bool counter = counterWithinBare("20-line cash bill", bill, {}, counterRows, runs);
    BillRows posRows = counterRows;
    posRows.prefix = QStringLiteral("PN");
    posRows.incentives = false;
    const bool pos = counterWithinBare(
        "20-line POS bill", bill,
        sales::variants::PosSaveRules(sales::variants::PosWindow::Pos, sales::CounterSettings{}),
        posRows, runs);
    // The MRP screen's: cash and card, the customer's points (half a point
    // a line); its lines in the second unit at the MRP.
    BillRows mrpRows;
    mrpRows.prefix = QStringLiteral("MN");
    mrpRows.header = {{"CNTId", 9}, {"PayCash", 501.20}, {"PayCard", 500}};
    mrpRows.line = {
        {"Qty", 2}, {"UnitId", 2}, {"Rate", 25.03}, {"MRPRate", 25.03}, {"Disc2Rate", 0.5}};
    mrpRows.posting = counterRows.posting;
    mrpRows.posted = {{1, "1", 501.20, 2, "12"}, {cardAct, "1", 500, 3, "13"}};
    mrpRows.points = mrpRows.keyCounters = mrpRows.stockLinkFirst = true;
    // The walk-in party's cash account on the header, every date of the
    // header the bill's, no card named; its lines to expire on the day.
    mrpRows.stated = bench::Stated(bench::DocumentStated(135, d),
                                   {{"SP",
                                     {{"Grp1Id", 2},
                                      {"Act1Id", 1},
                                      {"Grp2Id", 6},
                                      {"Act2Id", 2},
                                      {"DcNo", "0"},
                                      {"DcDate", d},
                                      {"PONo", "0"},
                                      {"PODate", d},
                                      {"BillDate", d},
                                      {"DispThrough", "0"},
                                      {"DispDocNo", "0"},
                                      {"DispDocDate", d},
                                      {"TermsDelevary", "            00000          "},
                                      {"RemvDate", d},
                                      {"RemvTime", "00:00"},
                                      {"CardName", " "},
                                      {"CardNo", " "}}},
                                    {"SF1", {{"PartyId", 1}}},
                                    {"SPDet", {{"ExpDate", d}, {"TaxType", "0"}, {"DRemark", "0"}}},
                                    {"File1", {{"GrpId", 6}}},
                                    {"SchmPnt", {{"BillDate", d}, {"PntsExt2", "0"}}}});
    const bool mrp = mrpWithinBare(bill, mrpRows, runs);
    // The retail bill's: the walk-in customer's cash, the sales account
    // credited with the rounded net.
    BillRows retailRows;
    retailRows.prefix = QStringLiteral("RN");
    retailRows.header = {{"CNTId", 9}, {"RoundUp", 0.05}, {"File1Id", 0}};
    retailRows.line = {{"Qty", 2}, {"UnitId", 1}, {"Rate", 25.03}, {"MRPRate", 26}};
    retailRows.posting = {{"ActId", 1}, {"ActEffect", "1"}, {"DocAmt", 1001.25}};
    retailRows.posted = {{2, "2", 1001.25, 6}};
    // The party's cash account on the header, every date the bill's.
    retailRows.stated = bench::Stated(bench::DocumentStated(135, d), {{"SP",
                                                                       {{"Grp1Id", 2},
                                                                        {"Act1Id", 1},
                                                                        {"Grp2Id", 6},
                                                                        {"Act2Id", 2},
                                                                        {"DcDate", d},
                                                                        {"PODate", d},
                                                                        {"BillDate", d},
                                                                        {"DispDocDate", d},
                                                                        {"RemvDate", d},
                                                                        {"RemvTime", "00:00"}}},
                                                                      {"SF1", {{"PartyId", 1}}},
                                                                      {"File1", {{"GrpId", 2}}}});
    const bool retail = retailWithinBare(bill, retailRows, runs);
    return counter && pos && mrp && retail;
}

}  // namespace bill_save_bench

namespace {

// ---- purchase save ----
//
// The save of a 100-line purchase from a new supplier, its footer typed as
// the window takes it (a discount, tax, add-other and less-other value, the
// net rounded up to the rupee): the header, stock, lines with their codes,
// the posting, the links, and after the commit the supplier's rates and
// sources; the purchase window adds its bill-wise item. Beside it the same
// rows written in bare transactions (year, masters, codes), each as wide as
// the save's row of its kind with the document's figures, codes and serials
// stated, compared value for value: the measure fails when they differ.
// Within 3 times.

constexpr int kSaveLines = 100;
constexpr double kSaveLimit = 3.0;

struct SaveBench {
    qint32 party = 0, discAct = 0, taxAct = 0, addAct = 0, lessAct = 0;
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

qint32 benchAccount(const BuiltYear& year, const char* name, int group) {
    return benchRow(db::cnMst, "ActMst", "ActId",
                    {{"NewId", year.newId}, {"ActName", name}, {"ActGrpId", group}});
}

// A supplier the company has not bought from, so that the save teaches
// the masters its rates and sources as a first purchase does.
qint32 newSupplier(const BuiltYear& year) {
    static int suppliers = 0;
    return benchAccount(year, qPrintable(QStringLiteral("Bench Supplier %1").arg(++suppliers)), 5);
}

SaveBench prepareSaveBench(const BuiltYear& year) {
    SaveBench b;
    b.party = newSupplier(year);
    b.discAct = benchAccount(year, "Bench Discount", 11);
    b.taxAct = benchAccount(year, "Bench VAT Input", 12);
    b.addAct = benchAccount(year, "Bench Freight", 9);
    b.lessAct = benchAccount(year, "Bench Rebate", 10);
    const qint32 set = benchRow(db::cnSet, "TaxSet1", "TaxSet1Id",
                                {{"NewId", year.newId},
                                 {"OldId", year.oldId},
                                 {"TaxDt", year.yearStart.toString(Qt::ISODate)},
                                 {"DocId", 134}});
    benchRow(db::cnSet, "TaxSet2", "TaxSet2Id",
             {{"TaxSet1Id", set}, {"ValType", 1}, {"StaxType", ""}, {"ValActId", b.discAct}});
    benchRow(db::cnSet, "TaxSet2", "TaxSet2Id",
             {{"TaxSet1Id", set}, {"ValType", 2}, {"StaxType", "1"}, {"ValActId", b.taxAct}});
    // Purchase rates and sources kept, the net rounded up to the rupee, code
    // style 3.
    core::WriteOptionChars(core::OptionString::NewRes1, {{core::opt::UpdatePurchaseRate, u'1'},
                                                         {core::opt::Rounding, u'6'},
                                                         {core::opt::RoundingStyle, u'1'},
                                                         {core::opt::ProductCodeStyle, u'3'}});
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose_Click(); });
    return b;
}

// The lines' products: the 100 products after those of the last purchase,
// wrapping over the year's products, so that no product gathers the rates
// of every measured purchase.
void giveProducts(purchase::PurDocument& doc, const BuiltYear& year, qint64 next) {
    using namespace purchase;
    const qint64 products = year.lastPrdId - year.firstPrdId + 1;
    QSqlQuery product(db::database(db::cnMst));
    product.prepare(QStringLiteral("Select PrdCode, PrdName from PrdMst where PrdId = ?"));
    for (int row = 1; row <= kSaveLines; ++row) {
        const qint32 prdId = static_cast<qint32>(year.firstPrdId + next++ % products);
        product.addBindValue(prdId);
        const bool found = product.exec() && product.next();
        PurLine& line = doc.line(row);
        line.set(kCode, found ? product.value(0).toString() : QString());
        line.set(kName, found ? product.value(1).toString() : QString());
        line.set(kPrdId, QString::number(prdId));
    }
}

// The footer values a user types, and what the net then rounds by.
constexpr struct {
    int field;
    const char* text;
} kTypedFooter[] = {{purchase::ffDiscVal, "25.00"},
                    {purchase::ffTaxVal, "60.00"},
                    {purchase::ffAOVal, "15.00"},
                    {purchase::ffLOVal, "5.40"}};
constexpr const char* kTypedRounding = "0.40";

// A footer box typed in as the window takes it: the key makes it the box
// being typed, its text changes with each key, then the user leaves it.
void typeFooter(purchase::PurDocument& doc, const purchase::PurOptions& options, int field,
                const QString& text) {
    purchase::FooterKeyTyped(doc, field);
    for (int n = 1; n <= text.size(); ++n)
        purchase::FooterTextChanged(doc, options, field, text.left(n), 1);
    purchase::FooterFieldLeft(doc, options, field, 1);
}

// Whether the footer holds what was typed, and the rounding the net took.
bool footerAsTyped(const purchase::PurDocument& doc) {
    for (const auto& typed : kTypedFooter)
        if (doc.footer.text[typed.field] != QLatin1String(typed.text)) return false;
    return doc.footer.rounding == QLatin1String(kTypedRounding);
}

// The 100 lines as the window fills them from the products chosen: each
// with its product's code and name (see giveProducts), a quantity, rate and
// MRP typed.
purchase::PurDocument benchPurchase(const BuiltYear& year) {
    using namespace purchase;
    PurDocument doc;
    doc.header.docId = 134;
    doc.header.docPref = QStringLiteral("BN");
    doc.header.docDate = year.yearEnd;
    for (int i = 0; i < kSaveLines; ++i) {
        PurLine& line = doc.line(doc.LineCount());
        line.set(kSr, QString::number(i + 1));
        line.setAmt(kQty, 3);
        line.setAmt(kFreeQty, 1);
        line.set(kUnitId, QStringLiteral("1"));
        line.setAmt(kRate, 40 + i);
        line.setAmt(kAmount, 3 * (40 + i));
        line.setAmt(kNet, 3 * (40 + i));
        line.setAmt(kMRP, 80 + i);
        line.set(kTaxId, QStringLiteral("1"));
        doc.AddEntryLine();
    }
    giveProducts(doc, year, 0);
    PurOptions options;
    options.newId = year.newId;
    CalTotal(doc, options, 1);  // as the last line's entry leaves the totals
    if (BenchDamage() == QLatin1String("footer-recalculated")) {
        // The footer written into the document and worked out again from
        // its empty percentages: every value 0.
        for (const auto& typed : kTypedFooter) doc.footer.text[typed.field] = typed.text;
        CalTotal(doc, options, 1);
        return doc;
    }
    for (const auto& typed : kTypedFooter)
        typeFooter(doc, options, typed.field, QLatin1String(typed.text));
    return doc;
}

// How a purchase's rules make each line's code (RetlCode) and serial
// (PrdExt4) from the next serial of the year: the year's digit (0) and the
// serial as the code, beside the serial plain or in six digits; the serial
// as the code beside it in six digits; or the product's code and the
// document's key as the code without a serial.
enum class LineCodes { YearAndSerial, YearAndSixDigits, SerialAndSixDigits, ProductAndDocument };

// What a save of the purchase writes by its window's rules, besides its
// header, stock header, 100 lines and stock lines and its two links.
struct SaveRows {
    int postingLines = 6;   // purchase, discount, tax, add other, less other, rounding
    bool billWise = false;  // the supplier's bill-wise item
    bool codes = true;      // a code row per line
    bool saleRates = true;  // the supplier's sale-rate settings beside its purchase rate
    bool contact = false;   // the supplier also the header's contact
    LineCodes lineCodes = LineCodes::YearAndSerial;
    // What the screen's save writes in the columns the bare rows copy.
    bench::StatedColumns stated;

    QString text() const {
        return QStringLiteral(
                   "posting of %1 line%2, %3bill-wise item, %4 codes, %5 rates, %6 "
                   "sources")
            .arg(postingLines)
            .arg(QLatin1String(postingLines == 1 ? "" : "s"))
            .arg(QLatin1String(billWise ? "a " : "no "))
            .arg(codes ? kSaveLines : 0)
            .arg(saleRates ? 2 * kSaveLines : kSaveLines)
            .arg(kSaveLines);
    }
};

// The rows of each kind as a save of the purchase left them (see
// bench/model_rows.h), kept after a first save.
struct PurchaseModels : bench::DocumentModels {
    bench::ModelRow item, purchaseRate, saleRate, source, code;
};

PurchaseModels keptModels(const SaveRows& rows) {
    const QString masters = QLatin1String(db::cnMst);
    PurchaseModels m;
    static_cast<bench::DocumentModels&>(m) = bench::KeptDocumentModels(rows.postingLines);
    m.item = bench::LastRowOf(QLatin1String(db::cnYear), QStringLiteral("AgA1"));
    m.purchaseRate =
        bench::LastRowOf(masters, QStringLiteral("PrtyWRate"), QStringLiteral("RateType = '2'"));
    m.saleRate =
        bench::LastRowOf(masters, QStringLiteral("PrtyWRate"), QStringLiteral("RateType = '1'"));
    m.source = bench::LastRowOf(masters, QStringLiteral("PrdSource"));
    m.code = bench::LastRowOf(QLatin1String(db::cnCD), QStringLiteral("CDMst"));
    return m;
}

// The year's largest line serial, of its purchase lines and opening stock.
qint64 largestSerial() {
    QSqlQuery q(db::database(db::cnYear));
    q.prepare(QStringLiteral(
        "Select max(coalesce((Select max(CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER)) "
        "from SPDet), 0), coalesce((Select max(CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS "
        "INTEGER)) from OpStk where NewId = ? and OldId = ?), 0))"));
    q.addBindValue(core::ctx().intNewId);
    q.addBindValue(core::ctx().intOldId);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

// A line's code and serial by the rules' way of making them.
std::pair<QString, QString> lineCode(LineCodes codes, qint64 serial, const QString& productCode,
                                     qint64 spId) {
    const QString plain = QString::number(serial), six = plain.rightJustified(6, u'0');
    switch (codes) {
        case LineCodes::YearAndSerial:
            return {u'0' + plain, plain};
        case LineCodes::YearAndSixDigits:
            return {u'0' + plain, six};
        case LineCodes::SerialAndSixDigits:
            return {plain, six};
        case LineCodes::ProductAndDocument:
            return {productCode + QString::number(spId).rightJustified(6, u'0'),
                    QString(QLatin1String(""))};
    }
    return {};
}

// The same rows, each as wide as the save's row of its kind, with keys and
// the next number and serial read once, in one transaction per database.
// Each line's figures are stated: 3 bought and 1 free at its rate and MRP,
// its landing cost the rate's 3 pieces with an even share of the footer's
// tax and add other less its discount and less other (44.60 over 100
// lines) over the 4 pieces.
db::Result bareSave(const purchase::PurDocument& doc, const SaveBench& b, const SaveRows& rows,
                    const PurchaseModels& m) {
    const auto next = [](const bench::ModelRow& model) {
        QSqlQuery q(db::database(model.cn));
        q.exec(QStringLiteral("Select Max(%1) from %2").arg(model.key, model.table));
        return q.next() ? q.value(0).toLongLong() + 1 : 1;
    };
    const auto prdOf = [&doc](int row) { return doc.line(row).num(purchase::kPrdId); };
    const auto rateOf = [](int row) { return 39.0 + row; };
    const auto mrpOf = [](int row) { return 79.0 + row; };
    const QString prefix = QStringLiteral("BN"), date = doc.header.docDate.toString(Qt::ISODate);
    qint64 docNo = 0, sp = 0;
    QStringList codes;
    db::Result r = db::inTransaction(db::cnYear, [&]() -> db::Result {
        sp = next(m.sp);
        docNo = NextSeriesNo(134, prefix);
        const qint64 sf1 = next(m.sf1), file1 = next(m.posting);
        qint64 det = next(m.line), sf2 = next(m.stock), file2 = next(m.postingLines.value(0)),
               link = next(m.links.value(0)), serial = largestSerial();
        const QVariantHash numbered{{"DocNo", docNo}, {"DocDate", date}};
        db::Result w =
            bench::ModelInsert(m.sp).write(With(numbered, {{"SPId", sp},
                                                           {"DocPref", prefix},
                                                           {"Act1Id", b.party},
                                                           {"CNTId", rows.contact ? b.party : 0},
                                                           {"File1Id", file1},
                                                           {"DiscRate", 0.09},
                                                           {"DiscVal", 25},
                                                           {"STaxRate", 0.22},
                                                           {"STaxVal", 60},
                                                           {"AddOthRate", 0.06},
                                                           {"AddOthVal", 15},
                                                           {"LessOthRate", 0.02},
                                                           {"LessOthVal", 5.4},
                                                           {"RoundUp", 0.4}}));
        if (w)
            w = bench::ModelInsert(m.sf1).write(
                With(numbered, {{"SF1Id", sf1}, {"DocPrefix", prefix}, {"PartyId", b.party}}));
        bench::ModelInsert line(m.line), stock(m.stock);
        for (int row = 1; w && row <= doc.FilledRows(); ++row) {
            const auto [code, ext] =
                lineCode(rows.lineCodes, ++serial, doc.line(row).cell(purchase::kCode), sp);
            codes << code;
            // With --damage save-value-wrong the first line's rate is
            // written a paisa high.
            const double rate =
                rateOf(row) +
                (row == 1 && BenchDamage() == QLatin1String("save-value-wrong") ? 0.01 : 0);
            w = line.write({{"SPDetId", det++},
                            {"SPId", sp},
                            {"SrNo", row},
                            {"PrdId", prdOf(row)},
                            {"Qty", 3},
                            {"UnitId", 1},
                            {"Rate", rate},
                            {"MRPRate", mrpOf(row)},
                            {"RetlCode", code},
                            {"PrdExt4", ext},
                            {"LandRate", std::round((3 * rateOf(row) + 0.446) / 4 * 100) / 100}});
            if (w)
                w = stock.write({{"SF2Id", sf2++},
                                 {"SF1Id", sf1},
                                 {"SrNo", row},
                                 {"PrdId", prdOf(row)},
                                 {"Qty", 4},
                                 {"UnitId", 1},
                                 {"Rate", rateOf(row)}});
        }
        if (w)
            w = bench::ModelInsert(m.posting).write(With(numbered, {{"File1Id", file1},
                                                                    {"DocPref", prefix},
                                                                    {"ActId", b.party},
                                                                    {"ActEffect", "2"},
                                                                    {"DocAmt", 26895}}));
        // The purchase account debited with the lines' 26,850.00 and the
        // footer beside it, or with the whole 26,895.00.
        const QList<Posted> posted = rows.postingLines == 1
                                         ? QList<Posted>{{3, "1", 26895, 7}}
                                         : QList<Posted>{{3, "1", 26850, 7},
                                                         {b.discAct, "2", 25, 11, "6"},
                                                         {b.taxAct, "1", 60, 12, "7"},
                                                         {b.addAct, "1", 15, 9, "8"},
                                                         {b.lessAct, "2", 5.4, 10, "9"},
                                                         {26, "1", 0.4, 8, "17"}};
        if (w) w = bench::WritePostingLines(m.postingLines, posted, file1, date, &file2);
        if (w) w = bench::WriteLinks(m.links, sp, date, file1, sf1, {1, 2}, &link);
        if (w && rows.billWise)
            w = bench::ModelInsert(m.item).write(With(numbered, {{m.item.key, next(m.item)},
                                                                 {"DocPref", prefix},
                                                                 {"DocId", 134},
                                                                 {"DueDate", date},
                                                                 {"ActId", b.party},
                                                                 {"ActEffect", "2"},
                                                                 {"DocAmt", 26895},
                                                                 {"File1Id", file1}}));
        return w;
    });
    if (r)
        r = db::inTransaction(db::cnMst, [&]() -> db::Result {
            qint64 rate = next(m.purchaseRate), source = next(m.source);
            bench::ModelInsert purchaseRate(m.purchaseRate), saleRate(m.saleRate),
                sources(m.source);
            db::Result w;
            for (int row = 1; w && row <= doc.FilledRows(); ++row) {
                w = purchaseRate.write({{m.purchaseRate.key, rate++},
                                        {"RateType", "2"},
                                        {"PrdId", prdOf(row)},
                                        {"RateDate", date},
                                        {"ActId", b.party},
                                        {"PurRate", rateOf(row)},
                                        {"MRP", mrpOf(row)}});
                if (w && rows.saleRates)
                    w = saleRate.write({{m.saleRate.key, rate++},
                                        {"RateType", "1"},
                                        {"TaxType", 1},
                                        {"WSMethod", "0 "},
                                        {"PrdId", prdOf(row)},
                                        {"RateDate", date},
                                        {"ActId", b.party},
                                        {"PurRate", rateOf(row)},
                                        {"SalRate", rateOf(row)},
                                        {"MRP", mrpOf(row)}});
                if (w)
                    w = sources.write({{m.source.key, source++},
                                       {"PrdId", prdOf(row)},
                                       {"PrdSourceDt", date},
                                       {"ActId", b.party}});
            }
            return w;
        });
    if (r && rows.codes)
        r = db::inTransaction(db::cnCD, [&]() -> db::Result {
            qint64 cd = next(m.code);
            bench::ModelInsert code(m.code);
            db::Result w;
            for (int row = 1; w && row <= doc.FilledRows(); ++row)
                w = code.write({{m.code.key, cd++},
                                {"DocDate", date},
                                {"DocPref", prefix},
                                {"DocNo", docNo},
                                {"PrdId", prdOf(row)},
                                {"PrdName", doc.line(row).cell(purchase::kName)},
                                {"RetlCode", codes.value(row - 1)},
                                {"PurRate", rateOf(row)},
                                {"MRPRate", mrpOf(row)}});
            return w;
        });
    return r;
}

// The tables a purchase's rows are named in, in the order its line names them.
const QStringList kPurchaseTables{"SP",       "SF1",  "SPDet", "SF2",       "File1",    "File2",
                                  "MdlsDefM", "AgA1", "CDMst", "PrtyWRate", "PrdSource"};

// What every purchase screen's save writes in the columns its bare rows
// copy: the supplier's and the purchase account's groups, the removal and
// entry days the document's, no pack day, the engines' file the purchase
// names whatever the company's, the company of the bill-wise item, rates
// and codes; where the charges are posted on accounts of their
// own, the header and the posting name the less-other and add-other ones.
bench::StatedColumns purchaseStated(const purchase::PurDocument& doc, const SaveBench& b,
                                    const SaveRows& rows) {
    const QVariant newId = core::ctx().intNewId, oldId = core::ctx().intOldId;
    const QString d = doc.header.docDate.toString(Qt::ISODate);
    bench::StatedColumns stated = bench::Stated(
        bench::DocumentStated(134, d),
        {{"SP",
          {{"Grp1Id", 5},
           {"Grp2Id", 7},
           {"Act2Id", 3},
           {"RemvDate", d},
           {"RemvTime", "00:00"},
           {"FreightType", "0"},
           {"EDT", d}}},
         {"SPDet", {{"PrdExt5", "2"}, {"TaxType", "1"}, {"PackDate", "1901-01-01"}}},
         {"AgA1", {{"NewId", newId}, {"OldId", oldId}, {"GrpId", 5}, {"AgA1Ext", "        "}}},
         {"File1", {{"GrpId", 5}}},
         {"MdlsDefM", {{"EngnDat", "FY042003.MDB"}}},
         {"PrtyWRate", {{"NewId", newId}}},
         {"CDMst", {{"NewId", newId}, {"DocId", 134}, {"UnitId", 1}}}});
    const auto fiveDigits = [](qint32 id) { return QString::number(id).rightJustified(5, u'0'); };
    if (rows.postingLines > 1)
        stated = bench::Stated(stated,
                               {{"SP", {{"TPTName", fiveDigits(b.lessAct) + fiveDigits(b.addAct)}}},
                                {"File1", {{"ChqNo", QString::number(b.lessAct)}}}});
    return stated;
}

using PurchaseSaver = std::function<purchase::PurSaveResult(const purchase::PurDocument&,
                                                            const purchase::PurSaveHeader&)>;

// True when the save stays within 3 times the bare rows and both write the
// rows its line names.
bool benchSaveAgainstBare(int runs, const BuiltYear& year, const char* what, const SaveRows& rows,
                          const PurchaseSaver& saver) {
    SaveBench b = prepareSaveBench(year);
    purchase::PurDocument doc = benchPurchase(year);
    purchase::PurSaveHeader head;
    head.docNoText = QStringLiteral("1");
    head.dueDate = doc.header.docDate;
    head.addOthActId = b.addAct;
    head.lessOthActId = b.lessAct;
    // Each run's lines take the products after the last run's; the bare
    // side of the row check takes those of the save before it.
    static qint64 firstProduct = 0;
    const auto supplier = [&] {
        giveProducts(doc, year, firstProduct);
        firstProduct += kSaveLines;
        b.party = head.partyId = head.cntId = newSupplier(year);
        return b.party > 0;
    };
    const bench::Side save{[&] {
                               const purchase::PurSaveResult r = saver(doc, head);
                               if (!r.saved)
                                   std::fprintf(stderr, "save failed: %s\n",
                                                qPrintable(r.failure.error().description));
                               return r.saved;
                           },
                           supplier};
    // A first save, not measured, leaves the rows the bare ones are made
    // like.
    if (!supplier() || !save.step()) return false;
    const PurchaseModels models = keptModels(rows);
    bench::Side bare = bench::WrittenBare(
        "bare rows", [&] { return bareSave(doc, b, rows, models); }, "bare rows");
    bare.before = supplier;
    bench::Side checkedBare = bare;
    checkedBare.before = [&] {
        firstProduct -= kSaveLines;
        return supplier();
    };
    bench::RowCheck check = bench::CheckModelRows(
        save, checkedBare, bench::Stated(purchaseStated(doc, b, rows), rows.stated));
    // Each timed save's rows held against the bare rows of its own supplier
    // and products.
    const bench::Verdict v = bench::Measure(runs, bench::HeldEachRun(save, bare.step, &check), bare,
                                            bench::Within(kSaveLimit));
    const bool typed = footerAsTyped(doc);
    const bool rowsHold = bench::JudgeRows(
        QStringLiteral("%1 save of %2 lines").arg(QLatin1String(what)).arg(kSaveLines), v, check,
        QStringLiteral("a new supplier each run, the footer as typed (discount 25.00, tax 60.00, "
                       "add other 15.00, less other 5.40, rounding 0.40): %1; the save looks up "
                       "each rate, source and code row before writing it and records them for "
                       "after its commit (writes that may run twice), the bare rows, each as "
                       "wide as the first save's of its kind with the document's figures, codes "
                       "and serials stated, only insert")
            .arg(rows.text()),
        kPurchaseTables);
    if (!typed) std::printf("  the footer is not what was typed\n");
    return rowsHold && typed;
}

// The purchase window's save: the footer's discount and tax on the accounts
// of the purchase's tax settings, the charges on those chosen, the rounding
// on its own, and the supplier's bill-wise item.
bool benchPurchaseSave(int runs, const BuiltYear& year) {
    SaveRows rows;
    rows.billWise = rows.contact = true;
    // The free piece kept in the third quantity, no expiry.
    rows.stated = {{"SPDet", {{"Qty3", 1}, {"ExpDate", "1901-01-01"}}}};
    return benchSaveAgainstBare(
        runs, year, "purchase", rows, [](const auto& doc, const auto& head) {
            return purchase::SavePurDoc(doc, head, {}, account_masters::SaveBillWiseStep);
        });
}

// The second purchase screen's save of the same document under its rules:
// the same posting, no bill-wise item.
bool benchPelorPurchaseSave(int runs, const BuiltYear& year) {
    SaveRows rows;
    rows.lineCodes = LineCodes::YearAndSixDigits;
    // The free piece in the third quantity, no expiry, three labels a line.
    rows.stated = {{"SPDet", {{"Qty3", 1}, {"ExpDate", "1901-01-01"}, {"QtyLbl", 3}}}};
    return benchSaveAgainstBare(
        runs, year, "second purchase", rows, [](const auto& doc, const auto& head) {
            return purchase::SavePurDoc(doc, head, {}, purchase::pelor::PelorPurchaseRules(), {});
        });
}

// The retail purchase screen's save of the same document: the whole net on
// the purchase account, no sale-rate settings.
bool benchRetailPurchaseSave(int runs, const BuiltYear& year) {
    SaveRows rows;
    rows.postingLines = 1;
    rows.saleRates = false;
    rows.lineCodes = LineCodes::SerialAndSixDigits;
    // The free piece in the second quantity, the lines to expire on the
    // day, a label for each of the four pieces.
    rows.stated = {
        {"SPDet", {{"Qty2", 1}, {"ExpDate", year.yearEnd.toString(Qt::ISODate)}, {"QtyLbl", 4}}}};
    return benchSaveAgainstBare(runs, year, "retail purchase", rows,
                                [](const auto& doc, const auto& head) {
                                    return purchase::variants::SaveRetailPurDoc(doc, head, {});
                                });
}

// The purchase with MRP screen's save of the same document: the whole net
// on the purchase account, its codes the product's own (no code rows), no
// sale-rate settings.
bool benchMrpPurchaseSave(int runs, const BuiltYear& year) {
    SaveRows rows;
    rows.postingLines = 1;
    rows.codes = rows.saleRates = false;
    rows.lineCodes = LineCodes::ProductAndDocument;
    // The free piece in the third quantity, no expiry, three labels a line.
    rows.stated = {{"SPDet", {{"Qty3", 1}, {"ExpDate", "1901-01-01"}, {"QtyLbl", 3}}}};
    return benchSaveAgainstBare(runs, year, "purchase with MRP", rows,
                                [](const auto& doc, const auto& head) {
                                    return purchase::variants::SaveMrpPurDoc(doc, head, {});
                                });
}

}  // namespace

namespace {

// The windows from their opening to their first new bill or document.
bool judgeWindowOpenings(int runs) {
    int products = 0, customers = 0;
    const bench::Verdict counter = openingTime(runs, [&] {
        auto* window = new sales::counter::FrmSalCounterTP(1);
        window->show();
        products = window->cmbPrd->count();
        customers = window->CmbParty->count();
        return window;
    });
    bool allWithin = bench::Judge(
        "counter window, open to first new bill", counter, true,
        QStringLiteral("%1 products, %2 customers listed").arg(products).arg(customers));
    const bench::Verdict posWindow = openingTime(runs, [] {
        auto* window = new sales::variants::FrmVXPOS(1);
        window->show();
        return window;
    });
    allWithin = bench::Judge("POS window, open to first new bill", posWindow) && allWithin;
    const bench::Verdict commonWindow = openingTime(runs, [] {
        auto* window = new sales::variants::FrmSalCW(1);
        window->show();
        return window;
    });
    allWithin = bench::Judge("common window, open to first new bill", commonWindow) && allWithin;
    const bench::Verdict mrpWindow = openingTime(runs, [] {
        auto* window = new sales::mrp::FrmSalMRPPay;
        window->show();
        window->CmdNew_Click();
        return window;
    });
    allWithin = bench::Judge("MRP window, open to first new bill", mrpWindow) && allWithin;
    const bench::Verdict retailBillWindow = openingTime(runs, [] {
        auto* window = new sales::retail::FrmSalCounter;
        window->show();
        return window;
    });
    allWithin =
        bench::Judge("retail bill window, open to first new bill", retailBillWindow) && allWithin;
    purchase::FrmPurRetl(1).show();  // the first purchase window loads its fonts and styles
    const bench::Verdict purchase = openingTime(runs, [] {
        auto* window = new purchase::FrmPurRetl(1);
        window->setWindowTitle(QStringLiteral("Purchase"));
        window->show();
        return window;
    });
    allWithin = bench::Judge("purchase window, open to first new document", purchase) && allWithin;
    const bench::Verdict retail = openingTime(runs, [] {
        auto* window = new purchase::variants::FrmPurRetlTP;
        window->show();
        window->CmdNew_Click();
        return window;
    });
    allWithin =
        bench::Judge("retail purchase window, open to first new document", retail) && allWithin;
    const bench::Verdict second = openingTime(runs, [] {
        auto* window = new purchase::pelor::FrmPurRetlPelor(1);
        window->show();
        window->CmdNew_Click();
        return window;
    });
    allWithin =
        bench::Judge("second purchase window, open to first new document", second) && allWithin;
    return allWithin;
}

// A code typed into a new line of the three purchase screens.
bool judgeLinesByCode(QApplication& app, const BuiltYear& year) {
    bool allWithin = judgeLineByCode("purchase line by batch code", medianCodeEntry(app, year, 25));
    allWithin = judgeLineByCode("retail purchase line by retail code",
                                medianRetailCodeEntry(app, year, 25)) &&
                allWithin;
    allWithin =
        judgeLineByCode("second purchase line by code", medianPelorCodeEntry(app, year, 25)) &&
        allWithin;
    return allWithin;
}

// The scans, after the year is given its codes and schemes; false also when
// it cannot be given them.
bool judgeScans(QApplication& app, const BuiltYear& year, int runs) {
    bool allWithin = true;
    if (testing_support::GiveYearRetailCodes(year) < 0 ||
        testing_support::GiveYearSchemes(year) < 0 || !setScanOptions(year)) {
        std::fprintf(stderr, "cannot give the year its codes and schemes\n");
        return false;
    }
    const QStringList codes = codesToScan(year, std::max(40, runs * 4));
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
    const QStringList mrpCodes = mrpCodesOfOneLot(year.newId, std::max(40, runs * 4));
    int mrpFilled = 0;
    const double mrpScan = medianMrpScan(app, mrpCodes, &mrpFilled);
    allWithin =
        bench::Judge("MRP scan, code and Enter to a filled line", oneRound(mrpScan, kScanLimitMs),
                     mrpFilled == mrpCodes.size() && !mrpCodes.isEmpty(),
                     QStringLiteral("%1 of %2 codes filled").arg(mrpFilled).arg(mrpCodes.size())) &&
        allWithin;
    const QStringList retailCodes = purchaseLineCodes(std::max(40, runs * 4));
    int retailBillFilled = 0;
    const double retailBillScan = medianRetailBillScan(app, retailCodes, &retailBillFilled);
    allWithin = bench::Judge("retail code, code and Enter to a filled line",
                             oneRound(retailBillScan, kScanLimitMs),
                             retailBillFilled == retailCodes.size() && !retailCodes.isEmpty(),
                             QStringLiteral("%1 of %2 codes filled")
                                 .arg(retailBillFilled)
                                 .arg(retailCodes.size())) &&
                allWithin;
    return allWithin;
}

// The saves of the purchase screens.
bool judgePurchaseSaves(const BuiltYear& year, int runs) {
    const bool purchase = benchPurchaseSave(runs, year);
    const bool retail = benchRetailPurchaseSave(runs, year);
    const bool second = benchPelorPurchaseSave(runs, year);
    const bool mrp = benchMrpPurchaseSave(runs, year);
    return purchase && retail && second && mrp;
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

    // A damage runs the rows of the check it shows failing: "unknown-code"
    // the lines by code, "bill-posting-lines" (the bare bills each with one
    // posting line more) the bill saves, "footer-recalculated" the purchase
    // saves, "save-value-wrong" (the first bare line's rate a paisa high)
    // the bill and purchase saves, "copied-column-wrong" (every bill saved
    // with its sales group wrong) and "late-save-value-wrong" (a timed save's
    // first line a paisa dearer) the bill saves.
    const QString& damage = BenchDamage();
    if (damage == QLatin1String("unknown-code")) return judgeLinesByCode(app, year) ? 0 : 1;
    if (damage == QLatin1String("bill-posting-lines") || damage == bench::kCopiedColumnDamage ||
        damage == bench::kLateSaveDamage)
        return bill_save_bench::run(year, options.runs) ? 0 : 1;
    if (damage == QLatin1String("save-value-wrong")) {
        const bool bills = bill_save_bench::run(year, options.runs);
        const bool purchases = testing_support::GiveYearRetailCodes(year) >= 0 &&
                               judgePurchaseSaves(year, options.runs);
        return bills && purchases ? 0 : 1;
    }
    // The year's codes are given before any save adds its own, so that a
    // later full run on the same folder still scans the year's codes.
    if (options.purchaseSaveOnly || damage == QLatin1String("footer-recalculated"))
        return testing_support::GiveYearRetailCodes(year) >= 0 &&
                       judgePurchaseSaves(year, options.runs)
                   ? 0
                   : 1;
    bool allWithin = judgeWindowOpenings(options.runs);
    allWithin = judgeLinesByCode(app, year) && allWithin;
    allWithin = bill_save_bench::run(year, options.runs) && allWithin;
    allWithin = judgeReturnOpening(app, options.runs) && allWithin;
    allWithin = judgeScans(app, year, options.runs) && allWithin;
    allWithin = judgePurchaseSaves(year, options.runs) && allWithin;
    return allWithin ? 0 : 1;
}
