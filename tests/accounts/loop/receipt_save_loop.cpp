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
#include "support/save_loop.h"
#include "voucher_loop.h"

namespace {

using accounts::VoucherDocument;
using voucher_loop::line;

constexpr qint32 kSalesLedger = 2;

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

int saveInALoop(const testing_support::SaveLoop& loop) {
    return voucher_loop::SaveInALoop(loop, accounts::ReceiptProfile(),
                                     [&](int round) { return bankReceipt(loop, round); });
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 10,
        "receipt_save_loop folder company year receipts prefix bank customer customer tied",
        saveInALoop);
}
