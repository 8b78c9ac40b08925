// A second program saving retail purchases on a program folder, for the
// test of saves interrupted by a kill.
//
//   retail_purchase_saver <newId> <oldId> <party> <product> <count>
//
// ORVANE_HOME names the folder. The company keeps the supplier's retail
// codes (style 5): each purchase has two lines whose codes name the program
// and the save, and asks for number 1 of prefix "R", so that every save
// takes the next free number. Prints "saved <SPId> <DocNo>" after each
// committed save and "failed <stage>" after a failed one.

#include <QApplication>

#include "core/context.h"
#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/variants/retail_save.h"
#include "support/company_fixture.h"
#include "support/kill_at_write.h"
#include "support/save_loop.h"

namespace {

using namespace purchase;

void addLine(PurDocument& doc, qint32 prdId, const QString& code, double qty, double rate) {
    const int row = doc.LineCount();
    PurLine& line = doc.line(row);
    line.set(kSr, QString::number(row));
    line.set(kCode, code);
    line.set(kName, QStringLiteral("ITEM"));
    line.setAmt(kQty, qty);
    line.setAmt(kFreeQty, 1);
    line.set(kUnitId, QStringLiteral("1"));
    line.setAmt(kRate, rate);
    line.setAmt(kAmount, qty * rate);
    line.setAmt(kNet, qty * rate);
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
    const qint32 party = args[3].toInt();
    const qint32 product = args[4].toInt();
    const int saves = args[5].toInt();
    platform::setBoxResponder([](const platform::BoxRequest&) { return platform::BoxAnswer{}; });
    if (!testing_support::CompanyFixture::openWorkingYear(newId, oldId)) return 3;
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
        const PurSaveResult saved = variants::SaveRetailPurDoc(doc, head, {});
        if (saved.saved)
            testing_support::ReportSaved({saved.spId, saved.docNo});
        else
            testing_support::ReportFailed(QString::number(static_cast<int>(saved.stage)));
    }
    return 0;
}
