// Saves receipt vouchers in a loop through the save function, as the
// receipt screen would: a bank receipt from two customers and the sales
// ledger (the customers' lines through the bill-wise adjustment), and every
// third round the receipt tied to a sales bill saved again with a new
// amount. Each voucher saved is printed as "saved <File1Id> <DocNo>" once it
// is committed. The tests kill it at random points, or run two at once.
//
// receipt_save_loop <program folder> <company> <year> <receipts> <prefix>
//                   <bank> <customer> <customer> <tied File1Id>

#include <QStringList>
#include <cstdio>

#include "accounts/voucher_document.h"
#include "accounts/voucher_save.h"
#include "core/clock.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/save_loop.h"

namespace {

using accounts::VoucherDocument;
using accounts::VoucherLine;

constexpr qint32 kSalesLedger = 2;

VoucherLine line(qint32 actId, double amt) {
    VoucherLine l;
    l.actId = actId;
    l.amt = amt;
    return l;
}

VoucherDocument bankReceipt(const testing_support::SaveLoop& loop, int round) {
    VoucherDocument d;
    d.prefix = loop.prefix;
    d.docNo = 1;  // taken: the next free number
    d.date = QDate(2024, 6, 15);
    d.actId = loop.id(6);
    d.grpId = 3;
    d.chqNo = QStringLiteral("CHQ") + QString::number(round);
    d.chqDate = d.date;
    d.drawnBank = loop.id(6);
    d.lines << line(loop.id(7), 100 + round % 7) << line(loop.id(8), 50)
            << line(kSalesLedger, 25.25);
    return d;
}

bool saveAndTell(const VoucherDocument& doc, bool newDoc) {
    accounts::VoucherSaveRequest request;
    request.profile = &accounts::ReceiptProfile();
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

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    core::ctx().intLocId = 1;
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose_Click(); });
    const qint32 tied = loop.id(9);
    int failures = 0;
    for (int round = 0; round < loop.count; ++round) {
        if (tied > 0 && round % 3 == 2) {
            VoucherDocument doc;
            if (accounts::LoadVoucher(tied, &doc, nullptr)) {
                doc.lines[0].amt = 200 + round % 11;
                if (!saveAndTell(doc, false)) ++failures;
            }
            continue;
        }
        if (!saveAndTell(bankReceipt(loop, round), true)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 10,
        "receipt_save_loop folder company year receipts prefix bank customer customer tied",
        saveInALoop);
}
