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
#include "platform/msgbox.h"
#include "purchase/save/purchase_save.h"
#include "support/company_fixture.h"
#include "support/save_loop.h"

namespace {

using namespace purchase;

void addLine(PurDocument& doc, qint32 prdId, double qty, double rate) {
    const int row = doc.LineCount();
    PurLine& line = doc.line(row);
    line.set(kSr, QString::number(row));
    line.setAmt(kQty, qty);
    line.setAmt(kWasteQty, 1);
    line.set(kUnitId, QStringLiteral("1"));
    line.setAmt(kRate, rate);
    line.setAmt(kMRP, rate * 1.5);
    line.set(kPrdId, QString::number(prdId));
    doc.AddEntryLine();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) return 2;
    const auto newId = static_cast<qint16>(args[1].toInt());
    const auto oldId = static_cast<qint16>(args[2].toInt());
    const qint32 product = args[3].toInt();
    const qint32 input = args[4].toInt();
    const int saves = args[5].toInt();
    platform::setBoxResponder([](const platform::BoxRequest&) { return platform::BoxAnswer{}; });
    if (!testing_support::CompanyFixture::openWorkingYear(newId, oldId)) return 3;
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
