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

#include "accounts/cash_voucher.h"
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

VoucherDocument bankPayment(const testing_support::SaveLoop& loop, int round) {
    VoucherDocument d = voucher_loop::BankVoucher(loop);
    d.chqNo = QStringLiteral("CHQ") + QString::number(round);
    d.lines << Line(loop.id(7), 100 + round % 7) << Line(loop.id(9), 40, loop.id(8))
            << Line(kSalesLedger, 25.25);
    return d;
}

VoucherDocument deposit(const testing_support::SaveLoop& loop) {
    VoucherDocument d = accounts::CashVoucher(voucher_loop::BankVoucher(loop), 2500);
    d.notes =
        accounts::DenominationsToKeep({{QStringLiteral("1000"), 2}, {QStringLiteral("500"), 1}});
    return d;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    voucher_loop::PrepareVoucherLoop();
    const qint32 commission = loop.id(10);
    int failures = 0;
    for (int round = 0; round < loop.count; ++round) {
        bool saved = true;
        if (round % 3 == 0)
            saved = SaveAndTell(accounts::PaymentProfile(), bankPayment(loop, round), true);
        else if (round % 3 == 1)
            saved = SaveAndTell(accounts::CashDepositProfile(), deposit(loop), true);
        else if (commission > 0)
            saved =
                SaveAgainWithFirstLine(accounts::PaymentProfile(), commission, 200 + round % 11);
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
