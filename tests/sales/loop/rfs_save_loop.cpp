// Saves returns in a loop through the return window's own save, as a
// counter would: a cash refund of two lines, then a refund left on the
// account of a new customer, whose account the save makes, and so on. Each
// return reported saved is printed as "saved <SPId> <DocNo>" once it is
// committed. The tests kill it at random points.
//
// rfs_save_loop <program folder> <company> <year> <returns> <prefix> <product>

#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "platform/db.h"
#include "sales/returns/return_save.h"
#include "support/save_loop.h"

namespace {

namespace db = platform::db;

// Leaves every refund on account unsettled.
class NoBillWise : public sales::BillWiseStep {
  public:
    db::Result adjustNew(const sales::BillWiseDoc&) override { return {}; }
    db::Result adjustChanged(const sales::BillWiseDoc&) override { return {}; }
    db::Result remove(const sales::BillWiseDoc&) override { return {}; }
};

sales::BillLine lineOf(qint32 prdId, int srNo, double rate) {
    sales::BillLine l;
    l.set(sales::colSrNo, QString::number(srNo));
    l.set(sales::colPrdId, QString::number(prdId));
    l.set(sales::colQty, QStringLiteral("1"));
    l.set(sales::colRate, QString::number(rate));
    l.set(sales::colAmount, QString::number(rate, 'f', 2));
    l.set(sales::colUnitId, QStringLiteral("1"));
    return l;
}

// A customer of the contacts, made before its return as the customer
// master would.
qint32 addCustomer(const QString& name) {
    qint32 cntId = 0;
    db::inTransaction(QLatin1String(db::cnCnt), [&]() -> db::Result {
        QSqlQuery q;
        db::Result r =
            db::select(QLatin1String(db::cnCnt),
                       QStringLiteral("Select coalesce(max(CNTId), 0) + 1 from CNTMst"), {}, &q);
        if (!r || !q.next()) return r;
        cntId = q.value(0).toInt();
        return db::exec(QLatin1String(db::cnCnt),
                        QStringLiteral("Insert into CNTMst (CNTId, NewId, FName, MName, LName, "
                                       "ActId) values (?, ?, ?, '', '', 0)"),
                        {cntId, core::ctx().intNewId, name});
    });
    return cntId;
}

sales::returns::OwnReturn returnOf(int i, const QString& prefix, qint32 prdId) {
    sales::returns::OwnReturn own;
    sales::BillToSave& b = own.bill;
    b.docPref = prefix;
    b.docDate = QDate(2024, 6, 15);
    b.docNo = core::NextDocNo({core::ctx().intNewId, core::ctx().intOldId, 142, prefix}).next;
    b.lines = {lineOf(prdId, 1, 30.40), lineOf(prdId, 2, 20)};
    b.gross = b.net = 50.40;
    b.roundNet = 50;
    b.docRmk = QStringLiteral("Return %1").arg(i);
    if (i % 2 == 0) {
        b.pay.cash = 50;
        own.party = {QStringLiteral("Walk In"), QStringLiteral("WI"), 9};
        return own;
    }
    const QString name = QStringLiteral("Customer %1 %2").arg(prefix).arg(i);
    own.party = {name, QStringLiteral("C%1").arg(i), addCustomer(name)};
    own.payBy = sales::returns::ReturnPayBy::Credit;
    b.pay.balance = 50;
    return own;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    NoBillWise billWise;
    for (int i = 0; i < loop.count; ++i) {
        const sales::SaveOutcome out =
            sales::returns::SaveReturnDoc(returnOf(i, loop.prefix, loop.id(6)), billWise);
        if (out.saved)
            testing_support::ReportSaved({out.keys.spId, out.keys.docNo});
        else
            testing_support::ReportFailed(
                QStringLiteral("%1 %2").arg(out.failure.stage).arg(out.failure.error.description));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 7, "rfs_save_loop folder company year returns prefix product", saveInALoop);
}
