#include "accounts/voucher_profile.h"

namespace accounts {

const VoucherProfile& ReceiptProfile() {
    static const VoucherProfile receipt = [] {
        VoucherProfile p;
        p.docId = 67;
        p.docIdText = QStringLiteral("67");
        p.caption = QStringLiteral("Receipt Voucher (WP)");
        p.ownAccountCaption = QStringLiteral("Received By Account :");
        p.ownGroupTypes = QStringLiteral("'CASH', 'BANK'");
        p.headerSide = QStringLiteral("1");
        p.lineSide = QStringLiteral("2");
        p.personSide = QStringLiteral("1");
        p.pendingSide = QStringLiteral("1");
        p.gridFormat = QStringLiteral(
            "Sr.|Acct. Code     |Received from Account                                             "
            " "
            "|>Balance Amount     |>Credit Amount            |Act Id|Under Act Id|Grp Type");
        p.noLineMessage = QStringLiteral("Enter atleast one credit transaction.");
        p.zeroLineMessage = QStringLiteral("Credit Amount should not be zero.");
        p.noVoucherMessage = QStringLiteral("There is no Receipt Voucher (WP).");
        p.printScreen = QStringLiteral("RptVoucherWP");
        p.billWise = true;
        p.billLinked = true;
        return p;
    }();
    return receipt;
}

const VoucherProfile& PaymentProfile() {
    static const VoucherProfile payment = [] {
        VoucherProfile p;
        p.docId = 68;
        p.docIdText = QStringLiteral("68");
        p.caption = QStringLiteral("Payment Voucher (WP)");
        p.ownAccountCaption = QStringLiteral("Pay By Account :");
        p.ownGroupTypes = QStringLiteral("'CASH', 'BANK'");
        p.headerSide = QStringLiteral("2");
        p.lineSide = QStringLiteral("1");
        p.personSide = QStringLiteral("1");
        p.pendingSide = QStringLiteral("2");
        p.gridFormat = QStringLiteral(
            "Sr.|Acct. Code     |Paid to                                                          "
            "       "
            "|>Balance Amount     |>Debit Amount            |Act Id|Under Act Id|Grp Type");
        p.noLineMessage = QStringLiteral("Enter atleast one debit transaction.");
        p.zeroLineMessage = QStringLiteral("Debit Amount should not be zero.");
        p.noVoucherMessage = QStringLiteral("There is no Payment Voucher (WP).");
        p.printScreen = QStringLiteral("RptVoucherWP");
        p.billWise = true;
        p.commissionLinked = true;
        p.drawnBank = false;
        p.chequeOnce = true;
        return p;
    }();
    return payment;
}

namespace {

// The deposit and the withdrawal: a bank account in the header, the cash
// account on the one line.

VoucherProfile cashProfile(qint16 docId, const char* caption, const char* bankSide,
                           const char* cashSide) {
    VoucherProfile p;
    p.docId = docId;
    p.docIdText = QString::number(docId);
    p.caption = QLatin1String(caption);
    p.ownGroupTypes = QStringLiteral("'BANK'");
    p.headerSide = QLatin1String(bankSide);
    p.lineSide = QLatin1String(cashSide);
    p.ownCodeGroupTypes = QStringLiteral("'CASH', 'BANK'");
    p.printScreen = QStringLiteral("RptVoucherWP");
    p.drawnBank = false;
    p.olderSearch = true;
    return p;
}

}  // namespace

const VoucherProfile& CashDepositProfile() {
    static const VoucherProfile deposit = [] {
        VoucherProfile p = cashProfile(62, "Cash Deposit", "1", "2");
        p.ownAccountCaption = QStringLiteral("Deposit In Bank :");
        p.gridFormat =
            QStringLiteral("Sr.|>Note Type |>No.s /Rs. for Coins|>Amount                 ");
        p.denominations = true;
        return p;
    }();
    return deposit;
}

const VoucherProfile& CashWithdrawalProfile() {
    static const VoucherProfile withdrawal = [] {
        VoucherProfile p = cashProfile(63, "Cash Withdraw", "2", "1");
        p.ownAccountCaption = QStringLiteral("Withdrawal from Bank :");
        return p;
    }();
    return withdrawal;
}

}  // namespace accounts
