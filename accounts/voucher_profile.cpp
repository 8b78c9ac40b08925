/*
 * Builds the fixed settings of the seven voucher kinds that the shared voucher frame reads. The
 * receipt and the payment are written out in full, the deposit and the withdrawal start from
 * cashProfile, and the journal and the two notes start from journalKind, which derives the sides
 * and their texts from the header's side. Each public getter fills a function-local static on its
 * first call and returns a reference to that same object afterwards, so the profiles are shared
 * and constant. SidedProfile is the way to vary one: it works on a copy.
 */
#include "accounts/voucher_profile.h"

namespace accounts {

// Side "1" is debit and "2" is credit, as the line messages show: a receipt debits the cash or
// bank account in the header and credits the lines.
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
        // Eight columns parted by bars, in the same order as the payment's and journalGrid's, with
        // the line amount at index 4 counted from 0. Code that addresses cells by index relies on
        // one order for these kinds.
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
        // Not mirrored from the receipt: personSide is "1" there too, while pendingSide follows
        // the header's side in both.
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
    // bankSide goes to the header and cashSide to the line, and they must be opposite for the
    // voucher to balance: the deposit passes "1" and "2", the withdrawal "2" and "1". The messages
    // for missing lines, zero lines and an empty search stay empty here.
    VoucherProfile p;
    p.docId = docId;
    p.docIdText = QString::number(docId);
    p.caption = QLatin1String(caption);
    p.ownGroupTypes = QStringLiteral("'BANK'");
    p.headerSide = QLatin1String(bankSide);
    p.lineSide = QLatin1String(cashSide);
    // Wider than ownGroupTypes: the list offers banks only, but a code typed by hand may also
    // belong to a cash account.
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
        // These rows count notes instead of naming accounts, so there are four columns and no
        // account ids. For coins the third column takes their value rather than a count.
        p.gridFormat =
            QStringLiteral("Sr.|>Note Type |>No.s /Rs. for Coins|>Amount                 ");
        p.denominations = true;
        return p;
    }();
    return deposit;
}

const VoucherProfile& CashWithdrawalProfile() {
    static const VoucherProfile withdrawal = [] {
        // No gridFormat is set, since a withdrawal has neither account lines to type nor notes to
        // count.
        VoucherProfile p = cashProfile(63, "Cash Withdraw", "2", "1");
        p.ownAccountCaption = QStringLiteral("Withdrawal from Bank :");
        return p;
    }();
    return withdrawal;
}

}  // namespace accounts

namespace accounts {

namespace {

// Whatever is not "1", an empty side included, gives "1".
QString otherSide(const QString& side) {
    return side == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
}

// A journal's column 4 carries the lines' side; the under-account columns
// follow the frame's working columns.
QString journalGrid(const char* amountCaption) {
    // The runs of 63 and 12 blanks pad the captions of the account name and the amount.
    return QStringLiteral("Sr.|Acct. Code     |Account Name") + QString(63, QLatin1Char(' ')) +
           QStringLiteral("|>Balance Amount     |>") + QLatin1String(amountCaption) +
           QString(12, QLatin1Char(' ')) + QStringLiteral("|Act Id|Under Act Id|Grp Type");
}

// Works out from headerSide what depends on it. With "2" the lines and persons get "1", the open
// items "2", and both the amount column and the zero-line message speak of a Debit Amount. Callers
// then set only what departs from this.
VoucherProfile journalKind(qint16 docId, const char* caption, const char* headerSide) {
    VoucherProfile p;
    p.docId = docId;
    p.docIdText = QString::number(docId);
    p.caption = QLatin1String(caption);
    p.ownAccountCaption = QStringLiteral("Account :");
    p.ownGroupTypes = QStringLiteral("'CASH'");
    // Turns the meaning of ownGroupTypes round: 'CASH' is the type refused in the header, not the
    // one offered.
    p.ownExcludes = true;
    p.headerSide = QLatin1String(headerSide);
    // Must follow headerSide and come before personSide, the grid and the zero-line message, which
    // all read lineSide.
    p.lineSide = otherSide(p.headerSide);
    p.personSide = p.lineSide;
    p.pendingSide = p.headerSide;
    p.gridFormat = journalGrid(p.lineSide == QLatin1String("1") ? "Debit Amount" : "Credit Amount");
    p.zeroLineMessage = ZeroLineMessage(p.lineSide);
    p.noVoucherMessage = QStringLiteral("There is no ") + p.caption + QLatin1Char('.');
    p.printScreen = QStringLiteral("RptVoucherWP");
    p.drawnBank = false;
    p.chequeFields = false;
    p.amountBox = true;
    p.repeatLineAccounts = true;
    p.underAccounts = true;
    return p;
}

}  // namespace

QString ZeroLineMessage(const QString& lineSide) {
    return lineSide == QLatin1String("1") ? QStringLiteral("Debit Amount should not be zero.")
                                          : QStringLiteral("Credit Amount should not be zero.");
}

VoucherProfile SidedProfile(const VoucherProfile& profile, const QString& headerSide) {
    VoucherProfile p = profile;
    // An empty side, or the one the kind already has, returns an unchanged copy. For the journal,
    // "1" instead of "2" moves the lines to "2", the open items to "1" and the message to Credit
    // Amount; personSide and gridFormat are carried over as they are.
    if (headerSide.isEmpty() || headerSide == profile.headerSide) return p;
    p.headerSide = headerSide;
    p.lineSide = otherSide(headerSide);
    p.pendingSide = headerSide;
    p.zeroLineMessage = ZeroLineMessage(p.lineSide);
    return p;
}

const VoucherProfile& JournalProfile() {
    static const VoucherProfile journal = [] {
        VoucherProfile p = journalKind(69, "Journal Voucher (WP)", "2");
        // The same value journalKind derives for header side "2", but stated on its own because it
        // does not depend on the side chosen later.
        p.personSide = QStringLiteral("1");  // the person behind a line as the journal keeps it
        p.mismatchMessage = QStringLiteral("Total Amount is not matching with entered Amount.");
        p.billWise = true;
        p.headerBillWise = true;
        p.surchargeLinked = true;
        p.sideBox = true;
        return p;
    }();
    return journal;
}

namespace {

VoucherProfile noteKind(qint16 docId, const char* caption, const char* headerSide,
                        const char* noLine, const char* saved) {
    // The message for missing lines is passed in, not derived, so it has to name the side opposite
    // headerSide: a debit note has header "1" and asks for a credit transaction.
    VoucherProfile p = journalKind(docId, caption, headerSide);
    p.mismatchMessage = QStringLiteral("Total Amount is not matching with entered Amout.");
    p.noLineMessage = QLatin1String(noLine);
    p.savedMessage = QLatin1String(saved);
    p.dateToday = true;
    p.quitDefaultNo = true;
    return p;
}

}  // namespace

const VoucherProfile& DebitNoteProfile() {
    static const VoucherProfile note = noteKind(
        70, "Debit Note (WP)", "1", "Enter atleast one credit transaction.", "Debit Note Saved.");
    return note;
}

const VoucherProfile& CreditNoteProfile() {
    static const VoucherProfile note = noteKind(
        71, "Credit Note (WP)", "2", "Enter atleast one debit transaction.", "Credit Note Saved.");
    return note;
}

}  // namespace accounts
