// Times the receipt and payment vouchers on a shop-sized year: each window from its
// opening to its first new voucher (its three account lists, the newest
// prefix and the next number), and a 20-line receipt from customers saved
// through the save function (each customer line through the bill-wise
// adjustment, the dialog's choice scripted on its rows: the amount spread
// over its party's open items, the oldest first) beside the same rows
// (header, lines, adjustments and what stays on account) written bare in
// one transaction; a 20-line journal voucher (a party header through the
// bill-wise step, lines on expense and party accounts) saved beside the
// same rows written bare; and the renumbering of the year's sales invoices
// (the kinds the catalogue marks 'SALE', stated by the bench for its bare
// side, with their posting and stock headers) beside the same updates
// written bare in one transaction, each run of either side from the
// documents' numbers spoiled untimed, so that every run renumbers them.
//
//   voucher_bench [FOLDER] [--runs N] [--small]
//                 [--damage save-value-wrong|late-renumbering-skipped]
//
// FOLDER is a program folder: the year found there is reused, or built there
// when the folder has none (a temporary folder when no FOLDER is given; keep
// it outside the source tree). --runs sets how many times each step runs
// in a round (15); --small builds a small year. A later run on the same
// folder finds the parties' open items given, some of them settled by the
// runs before: each bare run settles what the bench states from the items
// as they stand before it. Each save and its bare rows run in turns and are
// judged as bench/verdict.h tells, the rows each writes compared value for
// value, once untimed and after every timed run of the save. The exit
// status is 1 when a median is over its limit or a save's rows differ from
// its bare rows; --damage save-value-wrong shows the comparison failing,
// late-renumbering-skipped the check of every timed renumbering.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "accounts/VoucherScreen.h"
#include "accounts/frmPayVchrWP.h"
#include "accounts/frmRecVchrWP.h"
#include "accounts/voucher_renumbering.h"
#include "accounts/voucher_save.h"
#include "bench/bench_setup.h"
#include "bench/row_changes.h"
#include "bench/stated_kinds.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/year_fixture.h"

namespace db = platform::db;
using testing_support::BuiltYear;
using testing_support::YearFixture;
using testing_support::YearSizes;

namespace {

constexpr double kWithin = 3.0;
constexpr int kLines = 20;
constexpr int kItemsPerParty = 5;
constexpr qint32 kExpenseAccount = 23;  // "Commission", an expense ledger of every company
constexpr int kRenumberRuns = 5;

BuiltYear yearOf(const BenchOptions& options) {
    if (!QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty()) {
        BuiltYear year = YearFixture::find();
        if (year.ok) return year;
    }
    YearSizes sizes = YearSizes::shop();
    if (options.small) sizes = YearSizes();
    std::printf("building a year of %d customers ...\n", sizes.customers);
    std::fflush(stdout);
    return YearFixture::build(sizes);
}

// A voucher window from its opening (its account lists filled) to its first
// new voucher.
template <typename Screen>
bool windowOpens(const char* name, QApplication& app, int runs, const char* prefix) {
    return bench::JudgeAlone(
        name, runs,
        [&] {
            Screen screen;
            screen.show();
            screen.TxtDocNo[0]->setText(QLatin1String(prefix));
            screen.cmdVchr_Click(accounts::cmdNew);
            app.processEvents();
            return screen.state() == accounts::VoucherScreen::State::New;
        },
        bench::kWindowLimitMs);
}

// With --damage save-value-wrong the last line a save wrote is given 0.01
// more, as a save that miscounts one amount would write it: the same rows,
// one value wrong.
bool damageOneAmount() {
    return BenchDamage() != QLatin1String("save-value-wrong") ||
           db::exec(db::cnYear,
                    "Update File2 set Amt = Amt + 0.01 where File2Id = (Select max(File2Id) from "
                    "File2)")
               .ok();
}

// A save through the save function with the profile given.
bench::Side savedBy(const accounts::VoucherProfile& profile, const accounts::VoucherDocument& doc) {
    return {[&profile, doc] {
        accounts::VoucherSaveRequest request;
        request.profile = &profile;
        request.doc = doc;
        const accounts::VoucherSaveOutcome out = accounts::SaveVoucher(request);
        if (!out.saved())
            std::fprintf(stderr, "save failed: %s\n", qPrintable(out.result.error().description));
        return out.saved() && damageOneAmount();
    }};
}

// The parties of the receipt, each with a few open sales items to settle,
// given once: a later run finds them in the year.
bool giveOpenItems(const BuiltYear& year) {
    QSqlQuery given(db::database(db::cnYear));
    if (given.exec(QStringLiteral("Select count(*) from AgA1 where DocPref = 'BENCH'")) &&
        given.next() && given.value(0).toInt() >= kLines * kItemsPerParty)
        return true;
    return db::inTransaction(
               db::cnYear,
               [&]() -> db::Result {
                   for (int i = 0; i < kLines; ++i) {
                       const qint32 party = year.firstPartyId + i;
                       for (int item = 1; item <= kItemsPerParty; ++item)
                           if (db::Result w =
                                   db::exec(db::cnYear,
                                            "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, "
                                            "DocPref, DocNo, "
                                            "DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, "
                                            "DocAmt, DocRmk, "
                                            "AgA1Ext) values ((select coalesce(max(AgA1Id), 0) + 1 "
                                            "from AgA1), ?, ?, "
                                            "1, 7, 'BENCH', ?, ?, ?, 0, 4, ?, '1', 100000, '', '')",
                                            {year.newId, year.oldId, party * 10 + item,
                                             year.yearStart.toString(Qt::ISODate),
                                             year.yearStart.toString(Qt::ISODate), party});
                               !w)
                               return w;
                   }
                   return {};
               })
        .ok();
}

accounts::VoucherDocument receipt(const BuiltYear& year) {
    accounts::VoucherDocument d;
    d.prefix = QStringLiteral("BENCHRV");
    d.date = year.yearEnd;
    d.chqDate = year.yearEnd;
    d.actId = year.cashAccountId;
    d.grpId = 2;
    for (int i = 0; i < kLines; ++i) {
        accounts::VoucherLine line;
        line.actId = year.firstPartyId + i;
        line.amt = 150.25;
        d.lines << line;
    }
    return d;
}

qint64 nextKey(const char* table, const char* key) {
    QSqlQuery q(db::database(db::cnYear));
    q.exec(QStringLiteral("Select coalesce(max(%1), 0) + 1 from %2")
               .arg(QLatin1String(key), QLatin1String(table)));
    return q.next() ? q.value(0).toLongLong() : 1;
}

// What a party's amount settles, as the bench states the adjustment's
// pre-fill for a new document: the party's items of the other side with an
// amount pending (their amount less the company's adjustments against
// them), the oldest date first and on one date the item entered first; each
// takes what it has pending, or what is left of the amount, until the
// amount is spent. What is left stays on account as the document's own item.
struct Settlement {
    QList<std::pair<qint64, double>> items;  // the item and the amount set against it
    double onAccount = 0;
};

double paise(double amount) {
    return std::round(amount * 100) / 100;
}

Settlement settlementOf(qint32 party, const char* otherSide, double amount, qint16 newId) {
    QSqlQuery open(db::database(db::cnYear));
    open.prepare(QStringLiteral(
        "Select a.AgA1Id, round(a.DocAmt - (Select total(x.AdjAmt) from AgA2 x where x.AgA1Id = "
        "a.AgA1Id and x.NewId = ?), 2) as Pending from AgA1 a where a.ActId = ? and a.ActEffect = "
        "? and a.NewId = ? and Pending > 0 order by a.DocDate, a.AgA1Id"));
    for (const QVariant& v : QVariantList{newId, party, QLatin1String(otherSide), newId})
        open.addBindValue(v);
    Settlement s;
    double left = paise(amount);
    if (open.exec())
        while (left > 0 && open.next()) {
            const double set = std::min(left, open.value(1).toDouble());
            s.items.append({open.value(0).toLongLong(), set});
            left = paise(left - set);
        }
    s.onAccount = left;
    return s;
}

// An account's group, and whether it keeps its items bill by bill: an
// asset or liability account; a bank's or an expense's lines adjust no item.
struct LineAccount {
    qint32 grpId = 0;
    bool keepsItems = false;
};

LineAccount lineAccount(qint32 actId) {
    QSqlQuery q(db::database(db::cnMst));
    q.prepare(
        QStringLiteral("Select ActMst.ActGrpId, ActGrpType from ActMst join ActGrpMst on "
                       "ActGrpMst.ActGrpId = ActMst.ActGrpId where ActId = ?"));
    q.addBindValue(actId);
    if (!q.exec() || !q.next()) return {};
    return {q.value(0).toInt(),
            QStringList{QStringLiteral("ASST"), QStringLiteral("LIAB")}.contains(
                q.value(1).toString())};
}

// The accounts of a voucher's lines, read once before the bare rows.
QList<LineAccount> lineAccounts(const accounts::VoucherDocument& d) {
    QList<LineAccount> accounts;
    for (const accounts::VoucherLine& l : d.lines) accounts << lineAccount(l.actId);
    return accounts;
}

// A voucher's header and the statement of its lines, bare; the sides and
// the header's group are the kind's.
struct BareVoucher {
    qint64 file1 = 0, docNo = 0;
    QString date;
    QSqlQuery line;
};
db::Result bareHeader(const accounts::VoucherDocument& d, const BuiltYear& year, const char* docId,
                      int grpId, const char* headerSide, const char* lineSide, BareVoucher* v) {
    v->file1 = nextKey("File1", "File1Id");
    v->docNo = BareDocNo("File1", "DocPref", QByteArray(docId).toInt(), d.prefix, d.docNo);
    v->date = d.date.toString(Qt::ISODate);
    v->line = db::prepare(db::cnYear,
                          QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, "
                                         "ActEffect, Amt, ChqNo, ChqDate, DrawnBank, DocRmk) "
                                         "values (?, ?, ?, ?, '") +
                              QLatin1String(lineSide) + QStringLiteral("', ?, '', ?, 0, '')"));
    return db::exec(
        db::cnYear,
        "Insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, OldId, SttsId, "
        "SManId, DocDate, DocTime, GrpId, ActId, ActEffect, DocAmt, DocRmk, ChqNo, "
        "ChqDate, DrawnBank, LnId, LinkId, LocId) values (?, ?, ?, ?, ?, ?, '1', 0, ?, "
        "'00:00', ?, ?, ?, ?, '', '', ?, 0, 0, 0, ?)",
        {v->file1, QLatin1String(docId), d.prefix, v->docNo, year.newId, year.oldId, v->date, grpId,
         d.actId, QLatin1String(headerSide), d.Total(), v->date, core::ctx().intLocId});
}

// The bill-wise rows of a voucher's parties, bare: each party's adjustments
// of the items its settlement gives, then its own item with what stays on
// account, keys read once.
class BareBillWise {
  public:
    BareBillWise(const BuiltYear& year, const accounts::VoucherDocument& d, const BareVoucher& v,
                 const char* docId)
        : year_(year), d_(d), v_(v), docId_(QLatin1String(docId)) {
        adjustment_ = db::prepare(
            db::cnYear,
            "Insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, "
            "DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, AdjAmt, AgA2Ext) values "
            "(?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')");
        own_ = db::prepare(
            db::cnYear,
            "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
            "DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, DocRmk, AgA1Ext) values (?, ?, "
            "?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '        ')");
        aga1_ = nextKey("AgA1", "AgA1Id");
        aga2_ = nextKey("AgA2", "AgA2Id");
    }

    db::Result write(qint32 party, qint32 grpId, const char* side, double amount,
                     const Settlement& s) {
        db::Result w;
        for (int i = 0; w && i < s.items.size(); ++i)
            w = db::exec(adjustment_, {aga2_++, s.items[i].first, year_.newId, year_.oldId, docId_,
                                       d_.prefix, v_.docNo, v_.date, v_.date, v_.file1, grpId,
                                       party, QLatin1String(side), amount, s.items[i].second});
        if (w && s.onAccount > 0)
            w = db::exec(own_,
                         {aga1_++, year_.newId, year_.oldId, docId_, d_.prefix, v_.docNo, v_.date,
                          v_.date, v_.file1, grpId, party, QLatin1String(side), s.onAccount});
        return w;
    }

  private:
    const BuiltYear& year_;
    const accounts::VoucherDocument& d_;
    const BareVoucher& v_;
    QString docId_;
    QSqlQuery adjustment_, own_;
    qint64 aga1_ = 0, aga2_ = 0;
};

// The settlements of a voucher's party lines (empty for a line whose account
// keeps no items), read from the year as it stands before each bare run.
QList<Settlement> lineSettlements(const accounts::VoucherDocument& d,
                                  const QList<LineAccount>& accounts, const char* otherSide,
                                  const BuiltYear& year) {
    QList<Settlement> settled;
    for (int i = 0; i < d.lines.size(); ++i)
        settled << (accounts[i].keepsItems
                        ? settlementOf(d.lines[i].actId, otherSide, d.lines[i].amt, year.newId)
                        : Settlement());
    return settled;
}

// The same rows, keys read once, in one transaction: the header, the lines
// and each party line's settlement (the receipt credits the party and
// settles its debit items).
db::Result bareReceipt(const accounts::VoucherDocument& d, const BuiltYear& year,
                       const QList<Settlement>& settled, const QList<LineAccount>& accounts) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        BareVoucher v;
        db::Result w = bareHeader(d, year, "67", 2, "1", "2", &v);
        qint64 file2 = nextKey("File2", "File2Id");
        BareBillWise billWise(year, d, v, "67");
        for (int i = 0; w && i < d.lines.size(); ++i) {
            const accounts::VoucherLine& l = d.lines[i];
            if (accounts[i].keepsItems)
                w = billWise.write(l.actId, accounts[i].grpId, "2", l.amt, settled[i]);
        }
        for (int i = 0; w && i < d.lines.size(); ++i)
            w = db::exec(v.line, {file2++, v.file1, accounts[i].grpId, d.lines[i].actId,
                                  d.lines[i].amt, v.date});
        return w;
    });
}

// A credit journal on the first party (settling its oldest item) against
// lines that alternate an expense ledger and another party.
accounts::VoucherDocument journal(const BuiltYear& year) {
    accounts::VoucherDocument d;
    d.prefix = QStringLiteral("BENCHJV");
    d.date = year.yearEnd;
    d.actId = year.firstPartyId;
    d.grpId = 4;
    d.headerSide = QStringLiteral("2");
    for (int i = 0; i < kLines; ++i) {
        accounts::VoucherLine line;
        line.actId = i % 2 == 0 ? kExpenseAccount : year.firstPartyId + i;
        line.amt = 150.25;
        d.lines << line;
    }
    d.enteredAmt = d.Total();
    return d;
}

// The journal's rows bare: its header, its lines, the header party's
// settlement (credited, it settles debit items) and each line party's
// (debited, it settles credit items).
db::Result bareJournal(const accounts::VoucherDocument& d, const BuiltYear& year,
                       const Settlement& header, const QList<Settlement>& settled,
                       const QList<LineAccount>& accounts) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        BareVoucher v;
        db::Result w = bareHeader(d, year, "69", 4, "2", "1", &v);
        qint64 file2 = nextKey("File2", "File2Id");
        BareBillWise billWise(year, d, v, "69");
        if (w) w = billWise.write(d.actId, d.grpId, "2", d.Total(), header);
        for (int i = 0; w && i < d.lines.size(); ++i) {
            const accounts::VoucherLine& l = d.lines[i];
            if (accounts[i].keepsItems)
                w = billWise.write(l.actId, accounts[i].grpId, "1", l.amt, settled[i]);
        }
        for (int i = 0; w && i < d.lines.size(); ++i)
            w = db::exec(v.line, {file2++, v.file1, accounts[i].grpId, d.lines[i].actId,
                                  d.lines[i].amt, v.date});
        return w;
    });
}

// The kinds the renumbering of the sales invoices takes, the bench's own.
QList<qint16> salesInvoiceKinds() {
    QList<qint16> kinds;
    for (const QString& kind :
         QString::fromLatin1(stated_kinds::kSalesInvoices).split(QStringLiteral(", ")))
        kinds << qint16(kind.toInt());
    return kinds;
}

// The sales invoices the renumbering takes (those without a prefix, as the
// renumbering of the empty prefix takes them) of the kinds `kindCondition`
// names, in date order, each with the first posting of its own kind and its
// first stock movement: SPId, the posting's File1Id, the movement's SF1Id.
QString renumberedRowsSql(const QString& kindCondition) {
    return QStringLiteral(
               "Select SP.SPId, P.EngnFrTrnId, S.EngnFrTrnId from SP left join MdlsDefM P on "
               "P.MdlDefMId = (Select min(M.MdlDefMId) from MdlsDefM M join File1 F on "
               "F.File1Id = M.EngnFrTrnId where M.MdlFrTrnId = SP.SPId and M.EngnId = 1 and "
               "trim(F.DocId) = cast(SP.DocId as text)) left join MdlsDefM S on S.MdlDefMId = "
               "(Select min(MdlDefMId) from MdlsDefM where MdlFrTrnId = SP.SPId and EngnId = 2) "
               "where SP.NewId = ? and SP.OldId = ? and SP.DocId %1 and "
               "trim(coalesce(SP.DocPref, '')) = '' order by SP.DocDate, SP.SPId")
        .arg(kindCondition);
}

// Before each run of the renumbering, on either side, untimed: every number
// the renumbering writes is spoiled (a million past its row's key, never a
// number the renumbering gives), so that every run renumbers every document
// and its comparison with the bare updates can fail on any run, as the first
// one's. The same spoiled numbers each time, whatever the year held.
bool spoilSalesInvoiceNumbers(const BuiltYear& year) {
    const QString rows = renumberedRowsSql(
        QStringLiteral("in (%1)").arg(QLatin1String(stated_kinds::kSalesInvoices)));
    const QString with = QStringLiteral("With r (sp, f1, sf1) as (%1) ").arg(rows);
    const QVariantList values{year.newId, year.oldId};
    return db::inTransaction(
               db::cnYear,
               [&]() -> db::Result {
                   db::Result w = db::exec(
                       db::cnYear,
                       with + QStringLiteral("Update SP set DocNo = 1000000 + SPId where SPId in "
                                             "(Select sp from r)"),
                       values);
                   if (w)
                       w = db::exec(
                           db::cnYear,
                           with + QStringLiteral("Update File1 set DocNo = 1000000 + "
                                                 "File1Id where File1Id in (Select f1 from r)"),
                           values);
                   if (w)
                       w = db::exec(db::cnYear,
                                    with + QStringLiteral("Update SF1 set DocNo = 1000000 + SF1Id "
                                                          "where SF1Id in (Select sf1 from r)"),
                                    values);
                   return w;
               })
        .ok();
}

// The sales invoices' renumbering from 1 in date order, each document with
// its posting and stock headers, bare: the ids read in one joined query per
// kind, three prepared updates a document.
db::Result bareRenumbering(const QList<qint16>& kinds, const BuiltYear& year) {
    return db::inTransaction(db::cnYear, [&]() -> db::Result {
        QSqlQuery sp =
            db::prepare(db::cnYear, "Update SP set DocPref = '', DocNo = ? where SPId = ?");
        QSqlQuery f1 =
            db::prepare(db::cnYear, "Update File1 set DocPref = '', DocNo = ? where File1Id = ?");
        QSqlQuery sf1 =
            db::prepare(db::cnYear, "Update SF1 set DocPrefix = '', DocNo = ? where SF1Id = ?");
        const QString rowsOfKind = renumberedRowsSql(QStringLiteral("= ?"));
        db::Result w;
        for (qint16 kind : kinds) {
            QSqlQuery rows;
            w = db::select(db::cnYear, rowsOfKind, {year.newId, year.oldId, kind}, &rows);
            for (qint64 no = 1; w && rows.next(); ++no) {
                w = db::exec(sp, {no, rows.value(0)});
                if (w && !rows.value(1).isNull()) w = db::exec(f1, {no, rows.value(1)});
                if (w && !rows.value(2).isNull()) w = db::exec(sf1, {no, rows.value(2)});
            }
            if (!w) return w;
        }
        return w;
    });
}

// With --damage late-renumbering-skipped the fourth run of the renumbering
// (its third timed run, after the recorded one) renumbers nothing, as a
// renumbering that kept a stale list of rows would: only a check of every
// timed run sees it.
bool renumberingSkipped() {
    static int runs = 0;
    return BenchDamage() == QLatin1String("late-renumbering-skipped") && ++runs == 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchOptions options = ParseBenchOptions(
        app.arguments(),
        {QStringLiteral("save-value-wrong"), QStringLiteral("late-renumbering-skipped")});
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        if (request.prompt.startsWith(QLatin1String("Do you want to add new")))
            return platform::BoxAnswer{platform::vbYes, {}};
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    // Each party's rows are saved as loaded, as Save & Close on the
    // adjustment dialog would save them.
    account_masters::SetBillWiseChooser([](account_masters::BillAdjRows& rows) {
        account_masters::AdjRefusal refusal;
        rows.Save(&refusal);
    });
    QTemporaryDir temporary;
    if (!PrepareProgramFolder(&options.folder, temporary)) return 2;
    const BuiltYear year = yearOf(options);
    if (!OpenBenchYear(year)) return 2;
    core::ctx().intLocId = 1;

    const bool windowOk = windowOpens<accounts::frmRecVchrWP>(
        "receipt window from opening to a new voucher", app, options.runs, "BENCHRV");
    const bool paymentOk = windowOpens<accounts::frmPayVchrWP>(
        "payment window from opening to a new voucher", app, options.runs, "BENCHPV");

    if (!giveOpenItems(year)) return 2;
    const accounts::VoucherDocument doc = receipt(year);
    const QList<LineAccount> receiptAccounts = lineAccounts(doc);
    const QStringList voucherTables{"File1", "File2", "AgA1", "AgA2"};
    // Each bare run is handed the settlements the bench states from the
    // items as they stand before it: earlier runs, of this benchmark or of
    // one before it on the folder, have settled some.
    QList<Settlement> receiptSettled;
    bench::Side bareReceiptSide = bench::WrittenBare(
        "bare rows", [&] { return bareReceipt(doc, year, receiptSettled, receiptAccounts); });
    bareReceiptSide.before = [&] {
        receiptSettled = lineSettlements(doc, receiptAccounts, "1", year);
        return true;
    };
    const bool receiptOk = bench::JudgeSaveRows(
        QStringLiteral("%1-line receipt save").arg(kLines), options.runs,
        savedBy(accounts::ReceiptProfile(), doc), bareReceiptSide, bench::Within(kWithin),
        QStringLiteral("the save also reads the parties, their open items and its keys; the "
                       "bare rows are handed the items each line settles"),
        voucherTables, bench::Compared::ByValue);

    const accounts::VoucherDocument jv = journal(year);
    const QList<LineAccount> journalAccounts = lineAccounts(jv);
    Settlement headerSettled;
    QList<Settlement> journalSettled;
    bench::Side bareJournalSide = bench::WrittenBare("bare journal", [&] {
        return bareJournal(jv, year, headerSettled, journalSettled, journalAccounts);
    });
    bareJournalSide.before = [&] {
        headerSettled = settlementOf(jv.actId, "1", jv.Total(), year.newId);
        journalSettled = lineSettlements(jv, journalAccounts, "2", year);
        return true;
    };
    const bool journalOk = bench::JudgeSaveRows(
        QStringLiteral("%1-line journal voucher save").arg(kLines), options.runs,
        savedBy(accounts::JournalProfile(), jv), bareJournalSide, bench::Within(kWithin),
        QStringLiteral("the save also reads the parties, the header party's open items and "
                       "its keys; the bare rows are handed the items each party settles"),
        voucherTables, bench::Compared::ByValue);

    // The program's kinds as the screen's "Sales Invoice" finds them; the
    // bare updates take the bench's own.
    accounts::RenumberRequest sales;
    sales.documents = true;
    if (!accounts::GroupKinds(accounts::DocumentGroups().value(0).codes, &sales.kinds)) return 2;
    const QList<qint16> salesKinds = salesInvoiceKinds();
    const auto spoiled = [&year] { return spoilSalesInvoiceNumbers(year); };
    bench::Side renumbering{[&] {
        if (renumberingSkipped()) return true;
        const accounts::RenumberOutcome out = accounts::Renumber(sales);
        if (!out.ok())
            std::fprintf(stderr, "renumbering failed: %s\n",
                         qPrintable(out.result.error().description));
        return out.ok();
    }};
    renumbering.before = spoiled;
    bench::Side bareUpdates =
        bench::WrittenBare("bare updates", [&] { return bareRenumbering(salesKinds, year); });
    bareUpdates.before = spoiled;
    const int runs = std::min(options.runs, kRenumberRuns);
    const bool renumberOk = bench::JudgeSaveRows(
        "renumbering of the sales invoices", runs, renumbering, bareUpdates, bench::Within(kWithin),
        QStringLiteral("each run from the documents' numbers spoiled, untimed"),
        {"SP", "SF1", "File1"}, bench::Compared::ByValue);
    return windowOk && paymentOk && receiptOk && journalOk && renumberOk ? 0 : 1;
}
