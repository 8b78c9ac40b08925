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

#include "accounts/voucher_document.h"
#include "accounts/voucher_save.h"
#include "support/save_loop.h"
#include "voucher_loop.h"

namespace {

using accounts::VoucherDocument;
using voucher_loop::kSalesLedger;
using voucher_loop::Line;
using voucher_loop::SaveAgainWithFirstLine;
using voucher_loop::SaveAndTell;

VoucherDocument bankReceipt(const testing_support::SaveLoop& loop, int round) {
    VoucherDocument d = voucher_loop::BankVoucher(loop);
    d.chqNo = QStringLiteral("CHQ") + QString::number(round);
    d.drawnBank = loop.id(6);
    d.lines << Line(loop.id(7), 100 + round % 7) << Line(loop.id(8), 50)
            << Line(kSalesLedger, 25.25);
    return d;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    voucher_loop::PrepareVoucherLoop();
    const qint32 tied = loop.id(9);
    int failures = 0;
    for (int round = 0; round < loop.count; ++round) {
        const bool saved =
            tied > 0 && round % 3 == 2
                ? SaveAgainWithFirstLine(accounts::ReceiptProfile(), tied, 200 + round % 11)
                : SaveAndTell(accounts::ReceiptProfile(), bankReceipt(loop, round), true);
        if (!saved) ++failures;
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
