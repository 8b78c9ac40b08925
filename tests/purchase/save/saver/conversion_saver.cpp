// A second program saving conversions on a program folder, for the test of
// conversions interrupted by a kill.
//
//   conversion_saver <newId> <oldId> <product> <input product> <count>
//
// ORVANE_HOME names the folder. Each conversion makes two lines of the
// product from 5 of the input product and asks for number 1 of prefix "K",
// so that every save takes the next free number. Prints "saved <SPId>"
// after each committed save and "failed <stage>" after a failed one.

#include <QApplication>

#include "core/context.h"
#include "purchase/save/purchase_save.h"
#include "purchase/saver/saver_start.h"
#include "support/save_loop.h"

namespace {

using namespace purchase;

void addLine(PurDocument& doc, qint32 prdId, double qty, double rate) {
    doc.line(testing_support::AddSaverLine(doc, prdId, qty, rate)).setAmt(kWasteQty, 1);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing_support::SaverArgs saver;
    if (const int status = testing_support::StartSaver(app.arguments(), &saver); status != 0)
        return status;
    const qint32 product = saver.first;
    const qint32 input = saver.second;
    const int saves = saver.saves;
    for (int i = 0; i < saves; ++i) {
        PurDocument doc;
        doc.header.docId = 200;
        doc.header.docPref = QStringLiteral("K");
        doc.header.docDate = QDate(2024, 6, 1);
        addLine(doc, product, 3, 80 + i % 7);
        addLine(doc, product, 2, 15);
        PurSaveHeader head;
        head.docNoText = QStringLiteral("1");
        head.inPrdId = input;
        head.inQty = 5;
        head.inUnitId = 1;
        const PurSaveResult saved = SaveConvDoc(doc, head, {});
        if (saved.saved)
            testing_support::ReportSaved({saved.spId});
        else
            testing_support::ReportFailed(QString::number(static_cast<int>(saved.stage)));
    }
    return 0;
}
