// Saves physical stock takings in a loop through the save, as the taking
// screen would: each taking counts the same quantity (the base plus the
// save's number, so every save writes its own figure) of every product from
// the first product id on, on one of three dates, each line with its code
// "K<product>" under code style 5. A save is printed as
// "saved <quantity> <day>" once committed. The tests kill it at random
// points.
//
// phys_stock_save_loop <program folder> <company> <year> <takings> <base> <first product>
//                      <products>

#include <QDate>

#include "core/company_options.h"
#include "stock/adjustments/phys_stock_save.h"
#include "support/save_loop.h"

using namespace stock::adjustments;

namespace {

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    const int base = loop.prefix.toInt();
    const qint32 first = loop.id(6);
    const int products = loop.id(7);
    for (int i = 0; i < loop.count; ++i) {
        const int qty = base + i + 1;
        const int day = i % 3;
        PhysStkDocument doc;
        doc.date = QDate(2024, 6, 15).addDays(day);
        for (int p = 0; p < products; ++p) {
            const int row = doc.EntryRow();
            doc.setCell(row, psPrdId, QString::number(first + p));
            doc.setCell(row, psCode, QStringLiteral("K%1").arg(first + p));
            doc.setCell(row, psQty, QString::number(qty));
            doc.AddEntryRow();
        }
        const PhysStkSaveResult out =
            SavePhysStk({loop.newId, loop.oldId, core::ProductCodeStyleOption(), &doc});
        if (!out.saved) {
            testing_support::ReportFailed(out.failure.error().description);
            continue;
        }
        testing_support::ReportSaved({qty, day});
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 8,
        "phys_stock_save_loop folder company year takings base first-product products",
        saveInALoop);
}
