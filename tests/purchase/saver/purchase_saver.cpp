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
#include <QTextStream>
#include <cstdio>

#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/save/purchase_save.h"
#include "support/company_fixture.h"
#include "support/kill_at_write.h"

namespace {

using namespace purchase;

void addLine(PurDocument& doc, qint32 prdId, double qty, double rate) {
    const int row = doc.LineCount();
    PurLine& line = doc.line(row);
    line.set(kSr, QString::number(row));
    line.set(kName, QStringLiteral("ITEM"));
    line.setAmt(kQty, qty);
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
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose_Click(); });
    PurOptions options;
    options.newId = newId;
    QTextStream out(stdout);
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
            out << "saved " << saved.spId << ' ' << saved.docNo << Qt::endl;
        else
            out << "failed " << static_cast<int>(saved.stage) << Qt::endl;
    }
    return 0;
}
