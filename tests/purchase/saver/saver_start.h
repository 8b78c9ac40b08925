#pragma once
// What the purchase saver programs share: their arguments
// "<newId> <oldId> <first id> <second id> <count>", their start on the
// working year with every box answered, and their lines.

#include <QString>
#include <QStringList>

#include "platform/msgbox.h"
#include "purchase/purchase_document.h"
#include "support/company_fixture.h"

namespace testing_support {

struct SaverArgs {
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 first = 0;   // the party, or the conversion's output product
    qint32 second = 0;  // the product, or the conversion's input product
    int saves = 0;
};

// 0 when the year is open and every box answered, else the exit status
// (2 for missing arguments, 3 for a year that does not open).
inline int StartSaver(const QStringList& args, SaverArgs* out) {
    if (args.size() < 6) return 2;
    out->newId = static_cast<qint16>(args[1].toInt());
    out->oldId = static_cast<qint16>(args[2].toInt());
    out->first = args[3].toInt();
    out->second = args[4].toInt();
    out->saves = args[5].toInt();
    platform::setBoxResponder([](const platform::BoxRequest&) { return platform::BoxAnswer{}; });
    return CompanyFixture::openWorkingYear(out->newId, out->oldId) ? 0 : 3;
}

// Adds a line of the product in unit 1 with its quantity, rate and an MRP
// half again the rate; returns its row for the saver's own cells.
inline int AddSaverLine(purchase::PurDocument& doc, qint32 prdId, double qty, double rate) {
    using namespace purchase;
    const int row = doc.LineCount();
    PurLine& line = doc.line(row);
    line.set(kSr, QString::number(row));
    line.setAmt(kQty, qty);
    line.set(kUnitId, QStringLiteral("1"));
    line.setAmt(kRate, rate);
    line.setAmt(kMRP, rate * 1.5);
    line.set(kPrdId, QString::number(prdId));
    doc.AddEntryLine();
    return row;
}

}  // namespace testing_support
