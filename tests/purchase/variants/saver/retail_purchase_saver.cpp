// A second program saving purchases of the retail purchase screen, or of the
// second purchase screen, on a program folder, for the test of saves
// interrupted by a kill.
//
//   retail_purchase_saver <newId> <oldId> <party> <product> <count> [voucher|mrp|second]
//
// With "mrp" it saves the retail purchases as the purchase with MRP screen
// does, each line coded by the product and the purchase; "second" by the
// second purchase screen's routine instead of the retail screen's.
//
// ORVANE_HOME names the folder. The company keeps the supplier's retail
// codes (style 5): each purchase has two lines whose codes name the program
// and the save, and asks for number 1 of prefix "R", so that every save
// takes the next free number. With "voucher" it saves purchase vouchers
// (8) of prefix "V" instead: two lines, the first with a line discount,
// and a footer discount and tax by their rates, posted to the company's accounts. Prints
// "saved <SPId> <DocNo>" after each committed save and "failed <stage>"
// after a failed one.

#include <QApplication>

#include "core/context.h"
#include "purchase/doc_totals.h"
#include "purchase/saver/saver_start.h"
#include "purchase/variants/mrp/mrp_save.h"
#include "purchase/variants/pelor/pelor_design.h"
#include "purchase/variants/retail_save.h"
#include "purchase/variants/voucher_save.h"
#include "support/kill_at_write.h"
#include "support/save_loop.h"

namespace {

using namespace purchase;

void addLine(PurDocument& doc, qint32 prdId, const QString& code, double qty, double rate) {
    PurLine& line = doc.line(testing_support::AddSaverLine(doc, prdId, qty, rate));
    line.set(kCode, code);
    line.set(kName, QStringLiteral("ITEM"));
    line.setAmt(kFreeQty, 1);
    line.setAmt(kAmount, qty * rate);
    line.setAmt(kNet, qty * rate);
}

// Purchase i: its two lines' codes name the program and the save.
PurDocument retailPurchase(int i, qint32 prdId, const QString& program, const PurOptions& options) {
    PurDocument doc;
    doc.header.docId = 134;
    doc.header.docPref = QStringLiteral("R");
    doc.header.docDate = QDate(2024, 6, 1);
    const QString code = QStringLiteral("P%1S%2L").arg(program).arg(i);
    addLine(doc, prdId, code + '1', 3, 80 + i % 7);
    addLine(doc, prdId, code + '2', 2, 15);
    CalTotal(doc, options, 1);
    return doc;
}

// Voucher i: 3 at 80 + i % 7 less 10 %, 2 at 15; discount 2 %, tax 4 %.
PurDocument voucher(int i, qint32 prdId, const PurOptions& options) {
    PurDocument doc;
    doc.header.docId = 8;
    doc.header.docPref = QStringLiteral("V");
    doc.header.docDate = QDate(2024, 6, 1);
    const double rate = 80 + i % 7;
    PurLine& first = doc.line(testing_support::AddSaverLine(doc, prdId, 3, rate));
    first.setAmt(kAmount, 3 * rate);
    first.setAmt(kDiscRate, 10);
    first.setAmt(kDiscVal, 0.3 * rate);
    first.setAmt(kNet, 2.7 * rate);
    PurLine& second = doc.line(testing_support::AddSaverLine(doc, prdId, 2, 15));
    second.setAmt(kAmount, 30);
    second.setAmt(kNet, 30);
    doc.footer.text[ffDiscRate] = QStringLiteral("2.00");
    doc.footer.text[ffTaxRate] = QStringLiteral("4.00");
    CalTotal(doc, options, 1);
    return doc;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing_support::SaverArgs saver;
    if (const int status = testing_support::StartSaver(app.arguments(), &saver); status != 0)
        return status;
    const qint16 newId = saver.newId;
    const qint32 party = saver.first;
    const qint32 product = saver.second;
    const int saves = saver.saves;
    const QString mode = app.arguments().value(6);
    testing_support::KillAtWriteWhenAsked();
    PurOptions options;
    options.newId = newId;
    const QString program = QString::number(QCoreApplication::applicationPid());
    for (int i = 0; i < saves; ++i) {
        PurSaveHeader head;
        head.docNoText = QStringLiteral("1");
        head.dueDate = QDate(2024, 6, 1);
        head.partyId = party;
        PurSaveResult saved;
        if (mode == QLatin1String("voucher"))
            saved = variants::SaveVoucher(voucher(i, product, options), head, {});
        else if (mode == QLatin1String("mrp"))
            saved = variants::SaveMrpPurDoc(retailPurchase(i, product, program, options), head, {});
        else if (mode == QLatin1String("second"))
            saved = SavePurDoc(retailPurchase(i, product, program, options), head, {},
                               pelor::PelorPurchaseRules(), {});
        else
            saved =
                variants::SaveRetailPurDoc(retailPurchase(i, product, program, options), head, {});
        if (saved.saved)
            testing_support::ReportSaved({saved.spId, saved.docNo});
        else
            testing_support::ReportFailed(QString::number(static_cast<int>(saved.stage)));
    }
    return 0;
}
