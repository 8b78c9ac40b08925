// A second program saving purchases on a program folder, for the tests of
// saves interrupted by a kill and of two programs saving at once.
//
//   purchase_saver <newId> <oldId> <party> <product> <count>
//
// ORVANE_HOME names the folder. Each purchase has two lines and asks for
// number 1 of prefix "K", so that every save takes the next free number;
// the supplier's bill-wise item is kept on account. Prints
// "saved <SPId> <DocNo>" after each committed save and "failed <stage>"
// after a failed one.

#include <QApplication>
#include <QPushButton>

#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/bill_wise_step.h"
#include "purchase/doc_totals.h"
#include "purchase/save/purchase_save.h"
#include "purchase/saver/saver_start.h"
#include "support/kill_at_write.h"
#include "support/save_loop.h"

namespace {

using namespace purchase;

void addLine(PurDocument& doc, qint32 prdId, double qty, double rate) {
    PurLine& line = doc.line(testing_support::AddSaverLine(doc, prdId, qty, rate));
    line.setAmt(kAmount, qty * rate);
    line.setAmt(kNet, qty * rate);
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
    testing_support::KillAtWriteWhenAsked();
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    PurOptions options;
    options.newId = newId;
    for (int i = 0; i < saves; ++i) {
        PurDocument doc;
        doc.header.docId = 134;
        doc.header.docPref = QStringLiteral("K");
        doc.header.docDate = QDate(2024, 6, 1);
        addLine(doc, product, 3, 80 + i % 7);
        addLine(doc, product, 2, 15);
        doc.footer.text[ffAOVal] = QStringLiteral("3.00");
        CalTotal(doc, options, 1);
        PurSaveHeader head;
        head.docNoText = QStringLiteral("1");
        head.dueDate = doc.header.docDate;
        head.partyId = party;
        head.cntId = party;
        const PurSaveResult saved = SavePurDoc(doc, head, {}, account_masters::SaveBillWiseStep);
        if (saved.saved)
            testing_support::ReportSaved({saved.spId, saved.docNo});
        else
            testing_support::ReportFailed(QString::number(static_cast<int>(saved.stage)));
    }
    return 0;
}
