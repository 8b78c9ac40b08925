/*
 * Decides whether an MRP bill may be saved and returns the first refusal found, with its box text,
 * title and the place the cursor goes. CheckMrpBill runs the header, account, line and payment
 * checks in turn, and an empty refusal from one lets the next run. The bill supplies what was
 * entered, while the totals, change and balance come ready in MrpSaveFigures and are not
 * recomputed here.
 */
#include "sales/variants/mrp/mrp_checks.h"

#include "core/payment_accounts.h"
#include "sales/line_amount.h"
#include "sales/variants/mrp/mrp_payment.h"

namespace sales::mrp {

namespace {

const QString kValidation = QStringLiteral("Validation message");
const QString kMessage = QStringLiteral("Message");

// The text must not be empty: refused() tests nothing else, so a refusal without text would pass
// as success.
MrpRefusal refuse(const QString& text, const QString& title, MrpFocus focus) {
    return {text, title, focus};
}

// Line stays -1 when the refusal concerns the bill as a whole and not one line.
MrpRefusal refuseLines(const QString& text, const QString& title, int line = -1) {
    return {text, title, MrpFocus::Grid, line, true};
}

// All three accounts must exist whichever way the bill is paid, so a bill wholly in cash is
// refused too when one is undefined. An id of 0 or less counts as undefined.
MrpRefusal checkAccounts(const QDate& date, qint16 newId) {
    const QString noBank = QStringLiteral("Please define the Bank\n");
    const QString title = QStringLiteral("Validation Message");
    if (core::CardBankAccountAt(newId, date) <= 0)
        return refuse(noBank + QStringLiteral("Bank account for Credit Card not defined."), title,
                      MrpFocus::None);
    if (core::ChequeBankAccountAt(newId, date) <= 0)
        return refuse(noBank + QStringLiteral("Bank account for Cheque not defined."), title,
                      MrpFocus::None);
    if (core::OtherPayAccount(newId) <= 0)
        return refuse(QStringLiteral("Account for GV, CLP, & Other Pay not defined."), kMessage,
                      MrpFocus::None);
    return {};
}

MrpRefusal checkLines(const MrpBill& bill, const MrpSaveFigures& f) {
    const QList<MrpLine> lines = ProductLines(bill);
    if (lines.isEmpty())
        return refuseLines(QStringLiteral("Please select at least one product."), kValidation);
    for (int i = 0; i < lines.size(); ++i) {
        // Tested before the price, so a line with both at 0 gets the total's message.
        if (lines[i].total <= 0)
            return refuseLines(QStringLiteral("Total Amount can not be zero."),
                               QStringLiteral("Validation Message"), i);
        // The floor itself passes: 4 is accepted, 3.99 refused.
        if (lines[i].price < kMrpPriceFloor)
            return refuseLines(QStringLiteral("Price of product should not be less than 4."),
                               QStringLiteral("Price is less than 4"), i);
    }
    if (f.gross <= 0)
        return refuseLines(QStringLiteral("The gross value of voucher is zero."), kValidation);
    if (f.net <= 0) return refuseLines(QStringLiteral("The net value is zero."), kValidation);
    return {};
}

MrpRefusal checkPayment(const MrpPayment& p, const MrpSaveFigures& f) {
    // A cheque number of blanks only counts as missing.
    if (p.cheque > 0 && (p.bankActId <= 0 || p.chequeNo.trimmed().isEmpty()))
        return refuse(QStringLiteral("Enter Cheque No & Bank Name."), kMessage, MrpFocus::ChequeNo);
    const bool paidInFull = f.carryMode == 0;
    // Applies only without cash. With 100 payable, 60 non-cash and a tender of 30 make 90, which
    // is refused.
    if (paidInFull && p.cash == 0 && Round2(p.tender + NonCashPaid(p)) != Round2(f.netPayable))
        return refuse(QStringLiteral("Total paid should be equal to Net Pay."), kMessage,
                      MrpFocus::Card);
    if (Round2(f.returned) > Round2(f.change))
        return refuse(QStringLiteral("Amount returned can not be more than Change."), kMessage,
                      MrpFocus::AmtRet);
    // Carry mode 0 alone goes on to the rules below; other modes may leave a balance or unreturned
    // change.
    if (!paidInFull) return {};
    if (p.cash > 0 && p.cash > p.tender)
        return refuse(QStringLiteral("Tender amount can not be less than Cash Amount."), kMessage,
                      MrpFocus::Tender);
    if (f.balance > 0)
        return refuse(QStringLiteral("Balance amount not allowd."), kMessage, MrpFocus::Card);
    // With the earlier upper limit this forces an exact return: for a change of 20, both 15 and 25
    // are refused.
    if (Round2(f.returned) < Round2(f.change))
        return refuse(QStringLiteral("Please return total change."), kMessage, MrpFocus::AmtRet);
    return {};
}

}  // namespace

MrpRefusal CheckMrpBill(const MrpBill& bill, const MrpSaveFigures& figures, qint16 newId) {
    if (bill.header.cntId <= 0)
        return refuse(QStringLiteral("Please select the party."), kValidation, MrpFocus::Party);
    if (MrpRefusal r = checkAccounts(bill.header.date, newId); r.refused()) return r;
    if (bill.header.docNo <= 0)
        return refuse(QStringLiteral("Please enter the document number."), kValidation,
                      MrpFocus::DocNo);
    if (MrpRefusal r = checkLines(bill, figures); r.refused()) return r;
    return checkPayment(bill.payment, figures);
}

}  // namespace sales::mrp
