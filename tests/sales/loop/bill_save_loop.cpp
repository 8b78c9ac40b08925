// Saves counter bills in a loop through the save function, as a counter
// would: a cash bill with a discount, rounding, card and an incentive, then a
// credit invoice settled bill-wise, and so on. Each bill reported saved is
// printed as "saved <SPId> <DocId> <DocNo>" once it is committed. The tests
// kill it at random points or run two at once on one program folder.
//
// bill_save_loop <program folder> <company> <year> <bills> <prefix>
//                <product> <party> <salesman> <discount account> [writes]
//
// With "writes" each bill also owes other files writes after its commit: a
// general rate row of its lines and the link of a prescription entered for
// it. ORVANE_KILL_AT_WRITE stops it just after a commit
// (support/kill_at_write.h); a count of 0 only opens the year.

#include <QStringList>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "sales/bill_save.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/loop/bill_loop.h"
#include "sales/optical_records.h"
#include "support/kill_at_write.h"

namespace {

struct Masters {
    qint32 product = 0, party = 0, salesman = 0, discAct = 0;
};

sales::BillLine lineOf(qint32 prdId, int srNo, double qty, double rate, double incentive) {
    sales::BillLine l;
    l.set(sales::colSrNo, QString::number(srNo));
    l.set(sales::colPrdId, QString::number(prdId));
    l.set(sales::colQty, QString::number(qty));
    l.set(sales::colRate, QString::number(rate));
    l.set(sales::colMRP, QString::number(rate));
    l.set(sales::colAmount, QString::number(qty * rate, 'f', 2));
    l.set(sales::colUnitId, QStringLiteral("1"));
    l.set(sales::colTaxType, QStringLiteral("1"));
    l.set(sales::colCommAmt, QString::number(incentive));
    return l;
}

// Bill i of the run: even ones cash bills of 100.60 less 10 discount
// rounded to 91.00 and paid by card and cash, odd ones credit invoices.
sales::BillToSave billOf(int i, const QString& prefix, const Masters& m) {
    const bool cash = i % 2 == 0;
    sales::BillToSave b;
    b.docId = cash ? 135 : 141;
    b.docPref = prefix;
    b.docDate = QDate(2024, 6, 15);
    b.docNo = core::NextDocNo({core::ctx().intNewId, core::ctx().intOldId, b.docId, prefix}).next;
    b.lines = {lineOf(m.product, 1, 2, 30.30, 2), lineOf(m.product, 2, 1, 40, 0)};
    b.gross = 100.60;
    b.sManId = m.salesman;
    b.docRmk = QStringLiteral("Mr. D'Souza's bill %1").arg(i);
    if (cash) {
        bill_loop::DiscountTo91(b, m.discAct);
        b.pay.card = 50;
        b.pay.cash = 41;
        b.pay.cardNo = QStringLiteral("4111");
        b.pay.cardName = QStringLiteral("D'Souza");
    } else {
        b.actId = m.party;
        b.net = b.roundNet = 100.60;
        b.pay.balance = 100.60;
    }
    return b;
}

// A prescription entered for bill i, not yet linked to a bill.
qint32 prescriptionFor(int i) {
    sales::PrescriptionEntry entry;
    entry.cntId = 9;
    entry.optiDate = QDate(2024, 6, 15);
    entry.eyes.fill(QStringLiteral("0"));
    entry.remarks = QStringLiteral("bill %1").arg(i);
    return sales::SavePrescription(entry).optiId;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    bill_loop::KeepBalancesOnAccount();
    testing_support::KillAtWriteWhenAsked();
    const bool writes = loop.args.value(10) == QLatin1String("writes");
    sales::SaveRules rules;
    rules.upGenRate = writes ? 1 : 0;
    const Masters masters{loop.id(6), loop.id(7), loop.id(8), loop.id(9)};
    sales::counter::CounterBillWise billWise;
    for (int i = 0; i < loop.count; ++i) {
        sales::BillToSave bill = billOf(i, loop.prefix, masters);
        if (writes) bill.optiId = prescriptionFor(i);
        const sales::SaveOutcome out = sales::SaveBill(bill, rules, billWise);
        bill_loop::Report(out, i % 2 == 0 ? 135 : 141);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 10,
        "bill_save_loop folder company year bills prefix product party salesman "
        "discount-account [writes]",
        saveInALoop);
}
