// A second program saving purchases of the retail purchase screen, or of the
// second purchase screen, on a program folder, for the test of saves
// interrupted by a kill.
//
//   retail_purchase_saver <newId> <oldId> <party> <product> <count> [second]
//
// ORVANE_HOME names the folder. The company keeps the supplier's retail
// codes (style 5): each purchase has two lines whose codes name the program
// and the save, and asks for number 1 of prefix "R", so that every save
// takes the next free number. "second" saves by the second purchase
// screen's routine instead of the retail screen's. Prints
// "saved <SPId> <DocNo>" after each committed save and "failed <stage>"
// after a failed one.

#include <QApplication>

#include "core/context.h"
#include "purchase/doc_totals.h"
#include "purchase/saver/saver_start.h"
#include "purchase/variants/pelor/pelor_design.h"
#include "purchase/variants/retail_save.h"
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

// The save routine of the screen the arguments name.
PurSaveResult save(bool second, const PurDocument& doc, const PurSaveHeader& head) {
    if (second) return SavePurDoc(doc, head, {}, pelor::PelorPurchaseRules(), {});
    return variants::SaveRetailPurDoc(doc, head, {});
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
    const bool second = app.arguments().value(6) == QLatin1String("second");
    testing_support::KillAtWriteWhenAsked();
    PurOptions options;
    options.newId = newId;
    const QString program = QString::number(QCoreApplication::applicationPid());
    for (int i = 0; i < saves; ++i) {
        PurDocument doc;
        doc.header.docId = 134;
        doc.header.docPref = QStringLiteral("R");
        doc.header.docDate = QDate(2024, 6, 1);
        const QString code = QStringLiteral("P%1S%2L").arg(program).arg(i);
        addLine(doc, product, code + '1', 3, 80 + i % 7);
        addLine(doc, product, code + '2', 2, 15);
        CalTotal(doc, options, 1);
        PurSaveHeader head;
        head.docNoText = QStringLiteral("1");
        head.dueDate = doc.header.docDate;
        head.partyId = party;
        const PurSaveResult saved = save(second, doc, head);
        if (saved.saved)
            testing_support::ReportSaved({saved.spId, saved.docNo});
        else
            testing_support::ReportFailed(QString::number(static_cast<int>(saved.stage)));
    }
    return 0;
}
