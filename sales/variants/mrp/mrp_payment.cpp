/*
 * Pure arithmetic on a bill's payments, plus one database read. CalcPayment sets the tender and
 * the non-cash sum against the amount payable; CarryOn turns a balance, a change and the amount
 * handed back into one signed figure, and ReadCarried fetches such a figure from the customer's
 * latest bill row.
 */
#include "sales/variants/mrp/mrp_payment.h"

#include <QVariantList>
#include <cmath>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"
#include "sales/line_amount.h"
#include "sales/pay_split.h"

namespace sales::mrp {

namespace {

namespace db = platform::db;

QString payText(double value) {
    return core::FmtAmt(value, 2);
}

}  // namespace

double NonCashPaid(const MrpPayment& p) {
    return Round2(p.card + p.cheque + p.giftVoucher + p.clp + p.other);
}

// Points and other payments are added to the gift vouchers, so CashPart takes them off too; the
// floor of 0 covers an overpaid bill.
double MrpCashPart(const MrpPayment& p, double netPayable) {
    PayAmounts a;
    a.net = netPayable;
    a.card = p.card;
    a.cheque = p.cheque;
    a.gift = p.giftVoucher + p.clp + p.other;
    return std::max(0.0, CashPart(a));
}

// With 500 payable, a tender of 300 and 150 by card, the balance is 50; a tender of 400 gives a
// change of 50 instead.
MrpPayFigures CalcPayment(const MrpPayment& p, double netPayable) {
    MrpPayFigures f;
    const double paid = Round2(p.tender + NonCashPaid(p));
    f.totPaid = payText(paid);
    if (paid < netPayable) f.balanceValue = Round2(netPayable - paid);
    if (paid > netPayable) f.changeValue = Round2(paid - netPayable);
    f.balance = f.balanceValue > 0 ? payText(f.balanceValue) : QStringLiteral("0");
    f.change = f.changeValue > 0 ? payText(f.changeValue) : QStringLiteral("0");
    f.tenderOpen = p.cash > 0;
    return f;
}

MrpTenderLeave LeaveTender(const MrpPayment& p, int carryMode) {
    MrpTenderLeave out;
    double tender = p.tender;
    if (tender == 0) tender = p.cash;
    out.tender = payText(tender);
    // An empty tender already equals the cash here, so it is not refused.
    if (carryMode == 0 && p.cash > tender) {
        out.refused = true;
        out.tender = payText(p.cash);
    }
    return out;
}

bool ReturnedFits(double returned, double change) {
    return Round2(returned) <= Round2(change);
}

double CarryOn(double balance, double change, double returned) {
    if (balance > 0) return Round2(balance);
    // A change of 50 with 20 returned carries -30.
    const double kept = Round2(change - returned);
    return kept > 0 ? -kept : 0;
}

double ReadCarried(qint32 cntId, const QDate& date, qint16 newId, qint16 oldId,
                   db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnYear),
        QStringLiteral("Select PayCarry from SP where NewId = ? And OldId = ? And DocId = ? "
                       "And CNTId = ? And DocDate <= ? Order by DocDate Desc, SPId Desc limit 1"),
        {newId, oldId, kMrpDocId, cntId, date}, &row);
    db::passOn(result, read);
    // A failed read gives 0 as well; only result tells it from no bill.
    return read && !row.isEmpty() ? core::NumVal(row[0]) : 0;
}

}  // namespace sales::mrp
