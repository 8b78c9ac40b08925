// Saves payment vouchers and cash deposits in a loop through the save
// function, as their screens would: a bank payment to a customer (through
// the bill-wise adjustment), to a person posted under another customer and
// to the sales ledger; a cash deposit with two kinds of notes counted; and
// every third round the payment of a commission entry saved again with a
// new amount. Each voucher saved is printed as "saved <File1Id> <DocNo>"
// once it is committed. The tests kill it at random points.
//
// payment_deposit_save_loop <program folder> <company> <year> <vouchers>
//     <prefix> <bank> <customer> <customer> <person> <commission File1Id>

#include <cstdio>

#include "accounts/cash_voucher.h"
#include "accounts/voucher_document.h"
#include "accounts/voucher_save.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/save_loop.h"

namespace {

using accounts::VoucherDocument;
using accounts::VoucherLine;

constexpr qint32 kSalesLedger = 2;

VoucherLine line(qint32 actId, double amt, qint32 underActId = 0) {
    VoucherLine l;
    l.actId = actId;
    l.amt = amt;
    l.underActId = underActId;
    return l;
}

VoucherDocument header(const testing_support::SaveLoop& loop) {
    VoucherDocument d;
    d.prefix = loop.prefix;
    d.docNo = 1;  // taken: the next free number
    d.date = QDate(2024, 6, 15);
    d.actId = loop.id(6);
    d.grpId = 3;
    d.chqDate = d.date;
    return d;
}

VoucherDocument bankPayment(const testing_support::SaveLoop& loop, int round) {
    VoucherDocument d = header(loop);
    d.chqNo = QStringLiteral("CHQ") + QString::number(round);
    d.lines << line(loop.id(7), 100 + round % 7) << line(loop.id(9), 40, loop.id(8))
            << line(kSalesLedger, 25.25);
    return d;
}

VoucherDocument deposit(const testing_support::SaveLoop& loop) {
    VoucherDocument d = accounts::CashVoucher(header(loop), 2500);
    d.notes =
        accounts::DenominationsToKeep({{QStringLiteral("1000"), 2}, {QStringLiteral("500"), 1}});
    return d;
}

bool saveAndTell(const accounts::VoucherProfile& profile, const VoucherDocument& doc, bool newDoc) {
    accounts::VoucherSaveRequest request;
    request.profile = &profile;
    request.doc = doc;
    request.newDoc = newDoc;
    const accounts::VoucherSaveOutcome out = accounts::SaveVoucher(request);
    if (!out.saved()) {
        std::fprintf(stderr, "not saved: %s\n", qPrintable(out.result.error().description));
        return false;
    }
    testing_support::ReportSaved({out.file1Id, out.docNo});
    return true;
}

// The commission's payment with its line amount changed.
bool saveCommissionAgain(qint32 file1Id, int round) {
    VoucherDocument doc;
    if (!accounts::LoadVoucher(file1Id, &doc, nullptr)) return false;
    doc.lines[0].amt = 200 + round % 11;
    return saveAndTell(accounts::PaymentProfile(), doc, false);
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    core::ctx().intLocId = 1;
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose_Click(); });
    const qint32 commission = loop.id(10);
    int failures = 0;
    for (int round = 0; round < loop.count; ++round) {
        bool saved = true;
        if (round % 3 == 0)
            saved = saveAndTell(accounts::PaymentProfile(), bankPayment(loop, round), true);
        else if (round % 3 == 1)
            saved = saveAndTell(accounts::CashDepositProfile(), deposit(loop), true);
        else if (commission > 0)
            saved = saveCommissionAgain(commission, round);
        if (!saved) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(argc, argv, 11,
                                        "payment_deposit_save_loop folder company year vouchers "
                                        "prefix bank customer customer person commission",
                                        saveInALoop);
}
