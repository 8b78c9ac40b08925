// Saves journal vouchers and renumbers a series in a loop, as the journal
// and renumbering screens would: a credit journal on a customer against an
// expense line and another customer (both customers through the bill-wise
// adjustment); every third round the journal tied to a sales bill's
// surcharge value saved again with a new amount; every fourth round the
// journals of prefix N renumbered from 1 or from 101, by turns. Each journal
// saved is printed as "saved <File1Id> <DocNo>" and each run as
// "saved 0 <start>" once committed. The tests kill it at random points.
//
// journal_save_loop <program folder> <company> <year> <rounds> <prefix>
//                   <customer> <customer> <expense> <tied File1Id>

#include <QStringList>
#include <cstdio>

#include "accounts/voucher_document.h"
#include "accounts/voucher_renumbering.h"
#include "support/save_loop.h"
#include "voucher_loop.h"

namespace {

using accounts::VoucherDocument;
using voucher_loop::line;

VoucherDocument creditJournal(const testing_support::SaveLoop& loop, int round) {
    VoucherDocument d;
    d.prefix = loop.prefix;
    d.docNo = 1;  // taken: the next free number
    d.date = QDate(2024, 6, 15);
    d.actId = loop.id(6);
    d.grpId = 4;
    d.headerSide = QStringLiteral("2");
    d.lines << line(loop.id(8), 100 + round % 7) << line(loop.id(7), 40);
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

// Every fourth round renumbers the N series.
bool renumberRound(int round, bool* ok) {
    if (round % 4 != 3) return false;
    *ok = renumber(round);
    return true;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    return voucher_loop::SaveInALoop(
        loop, accounts::JournalProfile(), [&](int round) { return creditJournal(loop, round); },
        renumberRound);
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 10,
        "journal_save_loop folder company year rounds prefix customer customer expense tied",
        saveInALoop);
}
