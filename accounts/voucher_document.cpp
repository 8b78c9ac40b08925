/*
 * Totals a voucher, checks it and loads it from its stored rows. CheckVoucher takes one of two
 * paths: kinds with an amount box are compared with their lines' total, the others are checked for
 * cheque, account, bank and lines. The checks stop at the first refusal, which carries the message
 * together with the field or grid row to go to. Loading completes the lines with account details
 * after the rows have been read.
 */
#include "accounts/voucher_document.h"

#include <QLocale>
#include "accounts/voucher_accounts.h"
#include "accounts/voucher_store.h"

#include "platform/msgbox.h"

namespace accounts {

namespace db = platform::db;

// The sum is rounded to cents because adding doubles leaves traces: 0.1 and 0.2 add up to slightly
// more than 0.3, and rounding brings back 0.3.
double VoucherDocument::Total() const {
    double total = 0;
    for (const VoucherLine& line : lines) total += line.amt;
    return qRound64(total * 100) / 100.0;
}

namespace {

constexpr qint32 kCashAccount = 1;

// A cheque number may go out once from a bank account: the payment that
// already issued it is named. The cash account carries no cheques.
VoucherRefusal CheckChequeIssuedOnce(const VoucherDocument& doc, const VoucherProfile& profile) {
    if (!profile.chequeOnce || doc.actId == kCashAccount || doc.chqNo.trimmed().isEmpty())
        return {};
    // If the search itself fails, the voucher is refused with the error's text, so a cheque number
    // that could not be checked does not pass.
    IssuedCheque issued;
    if (const db::Result read = FindIssuedCheque(doc, profile, &issued); !read)
        return {QStringLiteral("(Validating): ") + read.error().description,
                QStringLiteral("Informative message"), platform::vbExclamation,
                VoucherRefusal::Field::ChqNo};
    if (!issued.found) return {};
    return {QStringLiteral("The cheque number ") + doc.chqNo.trimmed() +
                QStringLiteral(" of bank ") + AccountById(doc.actId).name +
                QStringLiteral(" has already been issued in payment voucher ") + issued.prefix +
                QString::number(issued.docNo) + QStringLiteral(" dated ") +
                QLocale(QLocale::English).toString(issued.date, QStringLiteral("dd-MMM-yyyy")),
            QStringLiteral("Cheque already issued"), platform::vbExclamation,
            VoucherRefusal::Field::ChqNo};
}

// The same rounding as in Total(), so that the typed amount and the total can be compared exactly.
double inCents(double value) {
    return qRound64(value * 100) / 100.0;
}

// The journal and the notes: the typed amount must be the lines' total.
VoucherRefusal CheckAgainstAmount(const VoucherDocument& doc, const VoucherProfile& kind) {
    using Field = VoucherRefusal::Field;
    const QString validation = QStringLiteral("Validation Message");
    // The messages below are those of the profile for the header's side, not of the kind as passed
    // in.
    const VoucherProfile profile = SidedProfile(kind, doc.headerSide);
    if (doc.actId <= 0)
        return {QStringLiteral("Enter Account name."), validation, platform::vbExclamation,
                Field::Account};
    // Rounded first, so an amount of 0.004 counts as zero. Negative amounts are refused here too.
    if (inCents(doc.enteredAmt) <= 0)
        return {QStringLiteral("Amount can not be zero."), validation, platform::vbExclamation,
                Field::Amount};
    // A note without lines is told so before its amount is set against them.
    if (doc.lines.isEmpty() && !profile.noLineMessage.isEmpty())
        return {profile.noLineMessage, QStringLiteral("validation Message"),
                platform::vbExclamation, Field::Grid, -1};
    if (inCents(doc.enteredAmt) != doc.Total())
        return {profile.mismatchMessage, validation, platform::vbExclamation, Field::Amount};
    // A matching total does not prove the lines: 150 and -50 make the typed 100, yet the second is
    // refused, with its index 1 as the grid row.
    for (int i = 0; i < doc.lines.size(); ++i)
        if (doc.lines[i].amt <= 0)
            return {profile.zeroLineMessage,
                    profile.sideBox ? QStringLiteral("Validation message") : validation,
                    platform::vbInformation, Field::Grid, i};
    return {};
}

}  // namespace

// ownIsBank comes from the caller, as the document is not asked for its account's type. An empty
// refusal means the voucher passed.
VoucherRefusal CheckVoucher(const VoucherDocument& doc, const VoucherProfile& profile,
                            bool ownIsBank) {
    using Field = VoucherRefusal::Field;
    const QString validation = QStringLiteral("Validation Message");
    // These kinds end here, so none of the cheque and bank checks below apply to them.
    if (profile.amountBox) return CheckAgainstAmount(doc, profile);
    if (VoucherRefusal refusal = CheckChequeIssuedOnce(doc, profile); refusal.refused())
        return refusal;
    if (doc.actId <= 0)
        return {QStringLiteral("Enter Account name."), validation, platform::vbExclamation,
                Field::Account};
    if (ownIsBank && doc.chqNo.trimmed().isEmpty())
        return {QStringLiteral("Enter Cheque No."), validation, platform::vbExclamation,
                Field::ChqNo};
    // The drawn-on bank is required when the kind has one and the own account is a bank; a cash
    // voucher passes without it.
    if (profile.drawnBank && ownIsBank && doc.drawnBank <= 0)
        return {QStringLiteral("Enter Bank Name."), validation, platform::vbExclamation,
                Field::Bank};
    if (doc.lines.isEmpty())
        return {profile.noLineMessage, QStringLiteral("validation Message"),
                platform::vbExclamation, Field::Grid, 0};
    for (int i = 0; i < doc.lines.size(); ++i)
        if (doc.lines[i].amt <= 0)
            return {profile.zeroLineMessage, validation, platform::vbInformation, Field::Grid, i};
    return {};
}

bool LoadVoucher(qint32 file1Id, VoucherDocument* doc, VoucherLink* link, db::Result* result) {
    *doc = VoucherDocument();
    // A voucher that does not exist gives false with a successful result, a failed read gives
    // false with the error. The document was reset before, so nothing of an earlier voucher
    // remains.
    if (const db::Result read = ReadVoucherRows(file1Id, doc); !read || doc->file1Id == 0) {
        db::passOn(result, read);
        return false;
    }
    for (VoucherLine& line : doc->lines) {
        const VoucherAccount account = AccountById(line.actId);
        line.code = account.code;
        line.name = account.name;
        // Derived from the line itself and not from the account's group: a line that is not
        // personal gets an empty type, whatever its account's group is.
        line.grpType = line.personal() ? QStringLiteral("PERS") : QString();
    }
    // The link is read only for a caller who asks for it. If that read fails, the function returns
    // false although the document is already filled.
    if (link) {
        const db::Result read = ReadVoucherLink(file1Id, link);
        db::passOn(result, read);
        return read.ok();
    }
    db::passOn(result, {});
    return true;
}

}  // namespace accounts
