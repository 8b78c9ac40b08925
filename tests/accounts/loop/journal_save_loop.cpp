// Saves journal vouchers and renumbers a series in a loop, as the journal
// and renumbering screens would: a credit journal on a customer against an
// expense line, another customer and a person posted under the expense (the
// customers and the person through the bill-wise adjustment); every third round the journal tied to a sales bill's
// surcharge value saved again with a new amount; every fourth round the
// journals of prefix N renumbered from 1 or from 101, by turns. Each journal
// saved is printed as "saved <File1Id> <DocNo>" and each run as
// "saved 0 <start>" once committed. The tests kill it at random points.
//
// journal_save_loop <program folder> <company> <year> <rounds> <prefix>
//                   <customer> <customer> <expense> <tied File1Id> <person>

#include <QStringList>
#include <cstdio>

#include "accounts/voucher_document.h"
#include "accounts/voucher_renumbering.h"
#include "support/save_loop.h"
#include "voucher_loop.h"

namespace {

using accounts::VoucherDocument;
using voucher_loop::Line;
using voucher_loop::SaveAgainWithFirstLine;
using voucher_loop::SaveAndTell;

// A credit journal on the loop's first customer (argument 6) against an
// expense line, the second customer and a person posted under the expense.
VoucherDocument creditJournal(const testing_support::SaveLoop& loop, int round) {
    VoucherDocument d = voucher_loop::BankVoucher(loop);
    d.grpId = 4;
    d.chqDate = QDate();
    d.headerSide = QStringLiteral("2");
    d.lines << Line(loop.id(8), 100 + round % 7) << Line(loop.id(7), 40)
            << Line(loop.id(10), 30, loop.id(8));
    d.enteredAmt = d.Total();
    return d;
}

bool renumber(int round) {
    accounts::RenumberRequest r;
    if (!accounts::GroupKinds({QStringLiteral("JVWP")}, &r.kinds)) return false;
    r.oldPrefix = QStringLiteral("N");
    r.newPrefix = QStringLiteral("N");
    r.start = round % 8 == 3 ? 101 : 1;
    const accounts::RenumberOutcome out = accounts::Renumber(r);
    if (!out.ok()) {
        std::fprintf(stderr, "not renumbered: %s\n", qPrintable(out.result.error().description));
        return false;
    }
    testing_support::ReportSaved({0, r.start});
    return true;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    voucher_loop::PrepareVoucherLoop();
    const qint32 tied = loop.id(9);
    int failures = 0;
    for (int round = 0; round < loop.count; ++round) {
        const bool done =
            round % 4 == 3 ? renumber(round)
            : round % 3 == 2
                ? SaveAgainWithFirstLine(accounts::JournalProfile(), tied, 200 + round % 11)
                : SaveAndTell(accounts::JournalProfile(), creditJournal(loop, round), true);
        if (!done) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 11,
        "journal_save_loop folder company year rounds prefix customer customer expense tied "
        "person",
        saveInALoop);
}
