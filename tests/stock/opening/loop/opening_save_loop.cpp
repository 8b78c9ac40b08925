// Saves the opening stock of a company in a loop through the save function,
// as the window would after a Show: every stored line read back, each given
// the save's mark as its quantity and sale rate and the number of lines as
// its remark, one new line added under the typed code "K<mark>", and, once
// twenty lines stand, the first line removed. The mark is one more than the
// largest quantity stored, so that marks never repeat across runs. Each
// save is printed as "saved <mark> <lines>" once committed. The tests kill
// it at random points and at the writes owed to other files.
//
// opening_save_loop <program folder> <company> <year> <saves> <prefix> <product> <product>

#include <QStringList>
#include <algorithm>

#include "core/context.h"
#include "stock/opening/opening_document.h"
#include "stock/opening/opening_save.h"
#include "stock/opening/opening_settings.h"
#include "stock/opening/opening_show.h"
#include "support/kill_at_write.h"
#include "support/save_loop.h"

using namespace stock::opening;

namespace {

constexpr int kMostLines = 20;

OpStkLine newLine(qint32 prdId, int mark) {
    OpStkLine line;
    line.set(kCode, QStringLiteral("K%1").arg(mark));
    line.set(kName, QStringLiteral("ITEM"));
    line.set(kPrdId, QString::number(prdId));
    line.set(kUnitId, QStringLiteral("1"));
    line.set(kRate, QStringLiteral("4"));
    line.set(kMRP, QStringLiteral("9"));
    return line;
}

// The lines of the next save: the stored ones marked, one new, the first
// removed when the screen is full.
OpStkDocument nextSave(const QList<OpStkLine>& stored, qint32 prdId, int* mark, int* lines) {
    double largest = 0;
    for (const OpStkLine& l : stored) largest = std::max(largest, l.num(kQty));
    *mark = static_cast<int>(largest) + 1;
    QList<OpStkLine> all = stored;
    all << newLine(prdId, *mark);
    OpStkDocument doc;
    doc.SetLines(all);
    if (all.size() > kMostLines) DelOpStkRow(doc, 1);
    *lines = doc.LastLineRow();
    for (int row = 1; row <= *lines; ++row) {
        OpStkLine& l = doc.line(row);
        l.set(kQty, QString::number(*mark));
        l.set(kSaleRate, QString::number(*mark));
        l.set(kRemark, QString::number(*lines));
    }
    return doc;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    testing_support::KillAtWriteWhenAsked();
    const OpStkSettings settings = ReadOpStkSet();
    for (int i = 0; i < loop.count; ++i) {
        platform::db::Result read;
        const QList<OpStkLine> stored = ReadOpStkLines(settings, {}, &read);
        if (!read) {
            testing_support::ReportFailed(read.error().description);
            continue;
        }
        int mark = 0, lines = 0;
        const OpStkDocument doc = nextSave(stored, loop.id(6 + i % 2), &mark, &lines);
        const OpStkSaveResult out = SaveOpStk(settings, doc);
        if (out.saved)
            testing_support::ReportSaved({mark, lines});
        else
            testing_support::ReportFailed(out.failure.error().description);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 8, "opening_save_loop folder company year saves prefix product product",
        saveInALoop);
}
