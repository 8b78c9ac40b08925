// Saves receipt vouchers in a loop through the save function, as the
// receipt screen would: a bank receipt from two customers and the sales
// ledger (the customers' lines through the bill-wise adjustment), and every
// third round the receipt tied to a sales bill saved again with a new
// amount. Each voucher saved is printed as "saved <File1Id> <DocNo>" once it
// is committed. The tests kill it at random points, or run two at once.
//
// receipt_save_loop <program folder> <company> <year> <receipts> <prefix>
//                   <bank> <customer> <customer> <tied File1Id>

#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "accounts/voucher_document.h"
#include "accounts/voucher_save.h"
#include "core/clock.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/company_fixture.h"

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

VoucherDocument bankReceipt(const QStringList& args, int round) {
    VoucherDocument d;
    d.prefix = args[5];
    d.docNo = 1;  // taken: the next free number
    d.date = QDate(2024, 6, 15);
    d.actId = args[6].toInt();
    d.grpId = 3;
    d.chqNo = QStringLiteral("CHQ") + QString::number(round);
    d.chqDate = d.date;
    d.drawnBank = args[6].toInt();
    d.lines << line(args[7].toInt(), 100 + round % 7) << line(args[8].toInt(), 50)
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
    std::printf("saved %d %lld\n", out.file1Id, static_cast<long long>(out.docNo));
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 10) {
        std::fprintf(stderr,
                     "usage: receipt_save_loop folder company year receipts prefix bank "
                     "customer customer tied\n");
        return 2;
    }
    platform::files::setProgramFolder(args[1]);
    const qint16 newId = static_cast<qint16>(args[2].toInt());
    const qint16 oldId = static_cast<qint16>(args[3].toInt());
    if (!testing_support::CompanyFixture::openWorkingYear(newId, oldId)) return 3;
    core::ctx().dtYrStart = QDate(2024, 4, 1);
    core::ctx().dtYrEnd = QDate(2025, 3, 31);
    core::ctx().intLocId = 1;
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose_Click(); });
    const qint32 tied = args[9].toInt();
    int failures = 0;
    for (int round = 0; round < args[4].toInt(); ++round) {
        if (tied > 0 && round % 3 == 2) {
            VoucherDocument doc;
            if (accounts::LoadVoucher(tied, &doc, nullptr)) {
                doc.lines[0].amt = 200 + round % 11;
                if (!saveAndTell(doc, false)) ++failures;
            }
            continue;
        }
        if (!saveAndTell(bankReceipt(args, round), true)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
