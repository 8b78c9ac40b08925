/*
 * Works out how a bill's payable amount splits over cash and the other ways of paying, and reads
 * the accounts the payment needs. The split functions take plain amounts, keep no state and hand
 * back texts or a refusal, so showing them is left to the caller. Amounts are compared with each
 * other after rounding to two decimals, and CashPart is the figure that both the split and the
 * tender check build on. The credit-limit and bank functions query the masters file.
 */
#include "sales/pay_split.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "core/balance_engine.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/shared_lookups.h"
#include "platform/jet_functions.h"

namespace sales {

namespace db = platform::db;

namespace {

// std::round takes halves away from zero, so refunds round like sales: 12.5 hundredths gives 13
// and -12.5 gives -13.
double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

bool same(double a, double b) {
    return round2(a) == round2(b);
}

}  // namespace

double CashPart(const PayAmounts& a) {
    return round2(a.net - a.card - a.cheque - a.gift - a.balance);
}

CashSplit CalcCash(const PayAmounts& a) {
    // Net 500 with card 200 leaves 300 in cash; tender 500 with change 0 does not match that, so
    // cash and tender both become 300.
    if (same(CashPart(a), a.tender - a.change)) return {};
    const QString cash = core::FmtAmt(CashPart(a));
    return {true, cash, cash};
}

BalanceCheck CheckBalance(const PayAmounts& a) {
    const double others = a.card + a.cheque + a.gift;
    // Net 1000 with card 300 and gift 200 takes a balance of 400 and leaves 100 in cash; a balance
    // of 600 is refused, naming 500.
    if (round2(a.net) >= round2(others + a.balance)) {
        const QString cash = core::FmtAmt(round2(a.net - (others + a.balance)));
        return {true, cash, cash, {}};
    }
    return {false,
            {},
            {},
            QStringLiteral("Balance amount can be upto  ") + core::FmtAmt(round2(a.net - others)) +
                QStringLiteral(" only.")};
}

TenderCheck CheckTender(const PayAmounts& a) {
    TenderCheck t;
    t.tender = core::FmtAmt(a.tender);
    // With cash 300, a tender of 0 is too low but releases the focus and leaves the change alone;
    // 200 is too low and keeps the focus; 500 gives change 200.
    if (round2(a.cash) != 0) {
        if (a.tender <= 0) {
            t.tender = QStringLiteral("0.00");
            t.tooLow = true;
        } else if (round2(a.cash) > round2(a.tender)) {
            t.tooLow = true;
            t.keepFocus = true;
            t.change = QStringLiteral("0.00");
        } else {
            t.change = core::FmtAmt(round2(a.tender - a.cash));
        }
        return t;
    }
    // No cash is due: the change is whatever was tendered above the cash
    // part. The balance left on an account is part of the split, not money
    // to hand back, so a bill settled by balance gives no change.
    const double due = CashPart(a);
    // Net -50 with no other part and no tender gives change 50, the amount paid out to the
    // customer.
    if (!same(due, a.tender - a.change)) t.change = core::FmtAmt(round2(a.tender - due));
    return t;
}

PayRefusal CheckPayMode(const PayAmounts& a, const PayTexts& t) {
    if (a.card > 0 && t.cardNo.isEmpty())
        return {QStringLiteral("Please, Enter card no!"), PayBox::CardNo};
    if (a.card > 0 && t.cardName.isEmpty())
        return {QStringLiteral("Please, Enter card name!"), PayBox::CardName};
    if (a.cheque > 0 && t.chequeNo.isEmpty())
        return {QStringLiteral("Please, Enter cheque no!"), PayBox::ChequeNo};
    if (a.cheque > 0 && t.bankName.isEmpty())
        return {QStringLiteral("Please, Select bank name!"), PayBox::Bank};
    if (a.gift > 0 && t.giftRef.isEmpty())
        return {QStringLiteral("Please, Enter gift reference no!"), PayBox::GiftRef};
    // Cash is left out of the sum, since only the other parts can overshoot the net. A zero or
    // negative net skips this test.
    if (a.net > 0 && round2(a.net) < round2(a.balance + a.gift + a.cheque + a.card))
        return {QStringLiteral("Bill Amount and Paid Amount are not Matchimg, Please Check them!"),
                PayBox::Balance};
    return {};
}

QString CreditLimitQuestion(qint32 actId, const QDate& billDate, double balance) {
    // A bill that leaves nothing on the account cannot pass its limit.
    if (round2(balance) <= 0) return {};
    if (core::IsActGrpType(QLatin1String(db::cnMst), actId, QStringLiteral("'CASH', 'BANK'")))
        return {};
    const core::WorkingContext& c = core::ctx();
    const double owed =
        core::GetActBal(actId, billDate, QStringLiteral("CL"), QLatin1String(db::cnYear),
                        QLatin1String(db::cnMst), c.intNewId, c.intOldId, QStringLiteral("1"));
    const double limit = core::NumVal(core::GetScalar(
        QLatin1String(db::cnMst), QStringLiteral("Select ActLimitDr from ActLimit where ActId = ?"),
        {actId}));
    // Reaching the limit exactly is allowed: with limit 1000 and 900 owed, a balance of 100 passes
    // and 100.01 asks.
    if (round2(owed + balance) <= round2(limit)) return {};
    return QStringLiteral("Credit limit of Party is ") + QString::number(limit) +
           QStringLiteral(" and this bill will exceed the limit\rDo you want to continue?");
}

ItemList ReadBankAccounts(db::Result* result) {
    ItemList items;
    QSqlQuery q;
    const db::Result r = db::select(
        QLatin1String(db::cnMst),
        QStringLiteral("Select ActId, ActName from ActMst, ActGrpMst where ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId and ActGrpType in ('BANK') order by ActName"),
        {}, &q);
    db::passOn(result, r);
    // After a failed select the loop is skipped and the list comes back empty, so the caller needs
    // the result to tell failure from no accounts.
    while (r && q.next())
        items.append({q.value(1).toString() + QLatin1Char(' '), q.value(0).toLongLong()});
    return items;
}

qint32 BankAccountByName(const QString& name, qint16 newId) {
    // The trim also removes the blank that ReadBankAccounts puts after each name, so a picked list
    // text finds its account.
    return static_cast<qint32>(core::NumVal(core::GetScalar(
        QLatin1String(db::cnMst),
        QStringLiteral("Select ActId from ActMst, ActGrpMst where ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId and Ucase(trim(ActName)) = ? and ActGrpType in "
                       "('BANK') and ActMst.NewId = ?"),
        {db::FoldCase(name.trimmed()), newId})));
}

QString AccountName(qint32 actId) {
    return core::TextVal(
        core::GetScalar(QLatin1String(db::cnMst),
                        QStringLiteral("Select ActName from ActMst where ActId = ?"), {actId}));
}

}  // namespace sales
