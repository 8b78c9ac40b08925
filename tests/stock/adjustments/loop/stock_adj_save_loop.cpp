// Saves excess and shortage documents of three lines in a loop through the
// save function, as the two screens would, each under number 1 of its prefix
// (taken after the first: the next free number). Each document saved is
// printed as "saved <SF1Id> <DocId> <DocNo>" once it is committed; every
// fifth one is then edited (its lines written again). The tests kill it at
// random points.
//
// stock_adj_save_loop <program folder> <company> <year> <documents> <prefix> <product>

#include <QStringList>

#include "stock/adjustments/stock_adj_store.h"
#include "support/save_loop.h"

using namespace stock::adjustments;

namespace {

StkAdjDocument threeLines(qint32 prdId, int i) {
    StkAdjDocument doc;
    for (int line = 1; line <= 3; ++line) {
        const int row = doc.LastRow();
        doc.setCell(row, cPrdId, QString::number(prdId));
        doc.setCell(row, cQty, QString::number(line + i % 7));
        doc.setCell(row, cRate, QStringLiteral("2.5"));
        doc.setCell(row, cUnitId, QStringLiteral("1"));
        doc.appendEntryRow();
    }
    return doc;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    for (int i = 0; i < loop.count; ++i) {
        const StkAdjDocument doc = threeLines(loop.id(6), i);
        StkAdjSaveRequest request;
        request.kind = i % 2 == 0 ? &ExcessKind() : &ShortageKind();
        request.newId = loop.newId;
        request.oldId = loop.oldId;
        request.header = {loop.prefix, 1, QDate(2024, 6, 15)};
        request.doc = &doc;
        const StkAdjSaveOutcome out = SaveStkAdj(request);
        if (!out.saved) {
            testing_support::ReportFailed(out.result.error().description);
            continue;
        }
        testing_support::ReportSaved({out.sf1Id, request.kind->docId, out.docNo});
        if (i % 5 != 0) continue;
        request.newDoc = false;
        request.sf1Id = out.sf1Id;
        SaveStkAdj(request);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 7, "stock_adj_save_loop folder company year documents prefix product",
        saveInALoop);
}
