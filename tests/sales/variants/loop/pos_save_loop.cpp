// Saves point-of-sale bills in a loop through the counter's save with the
// rules of the two screens, as their save buttons do: a POS cash bill with a
// discount, rounding, card and a balance settled bill-wise; a POS sales
// return paid in cash; a POS transfer out; a common-window bill with a
// cheque on the cheque bank and a balance. Every line carries a batch code.
// Each bill reported saved is printed as "saved <SPId> <DocId> <DocNo>" once
// it is committed. The tests kill it at random points or run two at once on
// one program folder.
//
// With "returns" after the masters, every bill is a POS cash bill with goods
// brought back: a scratch return of two lines is written first, as the
// return window writes it, and posted with the bill.
//
// With "mrp", every bill is an MRP bill of two lines saved as the MRP
// screen saves it (keys counted in TblIds, points and category after the
// commit), paid in turn by card and cash, by gift voucher, points and other
// payments, by a cheque of the walk-in customer, and in the mode that
// carries a balance with a tender short of the amount payable.
//
// With "retail", every bill is a retail bill of the four retail screens in
// turn (cash bill, counter bill, credit invoice, sales return), two lines
// worth 100.60 rounded to 100.50, saved whole as their save buttons save it.
//
// pos_save_loop <program folder> <company> <year> <bills> <prefix>
//               <product> <party> <discount account> [returns | mrp | retail]

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "sales/bill_save.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/loop/bill_loop.h"
#include "sales/variants/mrp/mrp_save.h"
#include "sales/variants/pos_save.h"
#include "sales/variants/retail/retail_save.h"

namespace {

using sales::variants::PosWindow;

struct Masters {
    qint32 product = 0, party = 0, discAct = 0;
};

sales::BillLine lineOf(qint32 prdId, int srNo, double qty, double rate) {
    sales::BillLine l;
    l.set(sales::colSrNo, QString::number(srNo));
    l.set(sales::colPrdId, QString::number(prdId));
    l.set(sales::colRetlCode, QStringLiteral("B1"));
    l.set(sales::colQty, QString::number(qty));
    l.set(sales::colRate, QString::number(rate));
    l.set(sales::colMRP, QString::number(rate));
    l.set(sales::colAmount, QString::number(qty * rate, 'f', 2));
    l.set(sales::colUnitId, QStringLiteral("1"));
    return l;
}

struct LoopBill {
    sales::BillToSave bill;
    PosWindow window = PosWindow::Pos;
};

// Bill i of the run, of the four kinds in turn; each makes 100.60 of goods.
LoopBill billOf(int i, const QString& prefix, const Masters& m) {
    static const qint16 kinds[] = {135, 142, 196, 135};
    LoopBill made;
    sales::BillToSave& b = made.bill;
    b.docId = kinds[i % 4];
    b.docPref = prefix;
    b.docDate = QDate(2024, 6, 15);
    b.docNo = core::NextDocNo({core::ctx().intNewId, core::ctx().intOldId, b.docId, prefix}).next;
    b.lines = {lineOf(m.product, 1, 2, 30.30), lineOf(m.product, 2, 1, 40)};
    b.gross = b.net = b.roundNet = 100.60;
    b.customerId = 9;
    b.docRmk = QStringLiteral("Mr. D'Souza's bill %1").arg(i);
    switch (i % 4) {
        case 0:
            bill_loop::DiscountTo91(b, m.discAct);
            b.pay.card = 50;
            b.pay.balance = 41;
            b.actId = m.party;
            break;
        case 1:
            b.pay.cash = 100.60;
            break;
        case 3:
            made.window = PosWindow::CommonWindow;
            b.pay.cheque = 50;
            b.pay.balance = 50.60;
            b.actId = m.party;
            break;
        default:
            break;
    }
    return made;
}

// A scratch return of two soap lines worth 50 in all, as the return window
// writes it; its id, 0 when it could not be written.
qint32 writeScratchReturn(const QString& prefix, qint32 prdId) {
    namespace db = platform::db;
    qint32 id = 0;
    const db::Result r = db::inTransaction(db::cnWork, [&]() -> db::Result {
        QSqlQuery q;
        const db::Result got = db::select(
            db::cnWork, QStringLiteral("SELECT coalesce(max(SPId), 0) + 1 FROM SPT"), {}, &q);
        if (!got || !q.next()) return got;
        id = q.value(0).toInt();
        db::Result done = db::exec(
            db::cnWork,
            QStringLiteral("INSERT INTO SPT (SPId, DocPref, DocNo, DocDate, Grp1Id, Act1Id, "
                           "ReturnAmt, TPTName) VALUES (?, ?, 1, '2024-06-15', 2, 1, 50, '')"),
            {id, prefix});
        for (int line = 1; done && line <= 2; ++line)
            done = db::exec(db::cnWork,
                            QStringLiteral("INSERT INTO SPDetT (SPDetId, SPId, SrNo, PrdId, Qty, "
                                           "UnitId, Rate, RetlCode) VALUES (?, ?, ?, ?, 1, 1, "
                                           "25, 'B1')"),
                            {id * 10 + line, id, line, prdId});
        return done;
    });
    return r ? id : 0;
}

LoopBill billWithReturn(int i, const QString& prefix, const Masters& m) {
    LoopBill made = billOf(1, prefix, m);
    sales::BillToSave& b = made.bill;
    b.docId = 135;
    b.docNo = core::NextDocNo({core::ctx().intNewId, core::ctx().intOldId, 135, prefix}).next;
    b.docRmk = QStringLiteral("Bill %1 with goods back").arg(i);
    b.rfsId = writeScratchReturn(prefix, m.product);
    b.returnVisited = true;
    b.returnAmt = 50;
    b.pay.cash = 50.60;
    return made;
}

namespace mrp = sales::mrp;

// MRP bill i of the run: two lines worth 100.60, paid in the i-th way.
mrp::MrpBill mrpBillOf(int i, const QString& prefix, qint32 prdId, mrp::MrpSaveFigures* f) {
    mrp::MrpBill b;
    b.header.prefix = prefix;
    b.header.date = QDate(2024, 6, 15);
    b.header.docNo = mrp::NextMrpNumber(prefix, core::ctx().intNewId, core::ctx().intOldId);
    b.header.cntId = 9;
    b.header.partyActId = 1;
    b.header.partyName = QStringLiteral("WALK IN");
    b.header.partyCode = QStringLiteral("WI");
    for (const double price : {60.60, 40.0}) {
        mrp::MrpLine line;
        line.prdId = prdId;
        line.code = QStringLiteral("B1");
        line.unitId = line.qty = 1;
        line.price = line.mrp = line.amount = line.total = price;
        line.points = 0.5;
        b.lines << line;
    }
    b.points.earned = 1;
    *f = {};
    f->gross = f->net = f->roundNet = f->netPayable = 100.60;
    mrp::MrpPayment& p = b.payment;
    switch (i % 4) {
        case 0:
            p.card = 50;
            break;
        case 1:
            p.giftVoucher = 20, p.clp = 10, p.other = 5;
            break;
        case 2:
            p.cheque = 30, p.chequeNo = QStringLiteral("000123"), p.bankActId = 1;
            break;
        default:
            f->carryMode = 1;
            p.tender = 90;
            f->balance = 10.60;
            break;
    }
    p.cash = 100.60 - p.card - p.giftVoucher - p.clp - p.other - p.cheque;
    if (f->carryMode == 0) p.tender = p.cash;
    return b;
}

int saveMrpInALoop(const testing_support::SaveLoop& loop) {
    for (int i = 0; i < loop.count; ++i) {
        mrp::MrpSaveFigures figures;
        const mrp::MrpBill bill = mrpBillOf(i, loop.prefix, loop.id(6), &figures);
        const mrp::MrpSaveOutcome out = mrp::SaveMrpBill(bill, figures);
        if (out.saved)
            testing_support::ReportSaved({out.keys.spId, 135, out.keys.docNo});
        else
            testing_support::ReportFailed(out.refusal.refused() ? out.refusal.text
                                                                : out.failure.error.description);
    }
    return 0;
}

namespace retail = sales::retail;

// Retail bill i of the run, of the four screens in turn, in its document.
retail::RetailBill retailBillOf(int i, const QString& prefix, const Masters& m,
                                sales::trade::TradeDocument* doc) {
    using namespace sales::trade;
    static const retail::RetailKind kinds[] = {
        retail::RetailKind::CashBill, retail::RetailKind::Counter,
        retail::RetailKind::CreditInvoice, retail::RetailKind::Return};
    retail::RetailBill b;
    b.kind = kinds[i % 4];
    *doc = TradeDocument(retail::RetailProfileOf(b.kind).lines);
    doc->clearLines();
    int row = 1;
    for (const double amount : {60.60, 40.0}) {
        doc->setCell(row, fPrdId, QString::number(m.product));
        doc->setCell(row, fCode, QStringLiteral("B1"));
        doc->setCell(row, fQty, QStringLiteral("1"));
        doc->setCell(row, fUnitId, QStringLiteral("1"));
        for (const Fig fig : {fRate, fAmount, fMrp, fTotal})
            doc->setCell(row, fig, QString::number(amount, 'f', 2));
        doc->appendRow();
        ++row;
    }
    b.doc = doc;
    TradeHeader& h = b.header;
    h.docPrefix = prefix;
    h.docDate = QDate(2024, 6, 15);
    h.docNo =
        core::NextDocNo({core::ctx().intNewId, core::ctx().intOldId, doc->profile().docId, prefix})
            .next;
    const bool account =
        b.kind == retail::RetailKind::CreditInvoice || b.kind == retail::RetailKind::Return;
    h.partyId = account ? m.party : 9;
    h.dueDate = h.docDate;
    h.narration = QStringLiteral("Mr. D'Souza's bill %1").arg(i);
    b.gross = b.net = 100.60;
    b.roundNet = 100.50;
    b.codeStyle = QStringLiteral("2");
    return b;
}

int saveRetailInALoop(const testing_support::SaveLoop& loop) {
    const Masters masters{loop.id(6), loop.id(7), loop.id(8)};
    for (int i = 0; i < loop.count; ++i) {
        sales::trade::TradeDocument doc;
        const retail::RetailBill bill = retailBillOf(i, loop.prefix, masters, &doc);
        const retail::RetailCheck check = retail::CheckRetailBill(bill);
        if (!check.passed) {
            testing_support::ReportFailed(check.message);
            continue;
        }
        const retail::RetailSaveOutcome out = retail::SaveRetailBill(bill);
        if (out.result)
            testing_support::ReportSaved({out.spId, doc.profile().docId, out.docNo});
        else
            testing_support::ReportFailed(out.result.error().description);
    }
    return 0;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    bill_loop::KeepBalancesOnAccount();
    sales::CounterSettings settings;
    settings.strCodeStyle = QStringLiteral("2");
    const Masters masters{loop.id(6), loop.id(7), loop.id(8)};
    if (loop.args.value(9) == QLatin1String("mrp")) return saveMrpInALoop(loop);
    if (loop.args.value(9) == QLatin1String("retail")) return saveRetailInALoop(loop);
    sales::counter::CounterBillWise billWise;
    for (int i = 0; i < loop.count; ++i) {
        const bool withReturns = loop.args.value(9) == QLatin1String("returns");
        const LoopBill made =
            withReturns ? billWithReturn(i, loop.prefix, masters) : billOf(i, loop.prefix, masters);
        if (withReturns && made.bill.rfsId <= 0) {
            testing_support::ReportFailed(QStringLiteral("scratch return not written"));
            continue;
        }
        const sales::SaveOutcome out = sales::SaveBill(
            made.bill, sales::variants::PosSaveRules(made.window, settings), billWise);
        bill_loop::Report(out, made.bill.docId);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 8,
        "pos_save_loop folder company year bills prefix product party discount-account",
        saveInALoop);
}
