// Saves excess and shortage documents of three lines in a loop through the
// save function, as the two screens would, each under number 1 of its prefix
// (taken after the first: the next free number). Each document saved is
// printed as "saved <SF1Id> <DocId> <DocNo>" once it is committed; every
// fifth one is then edited (its lines written again). The tests kill it at
// random points.
//
// stock_adj_save_loop <program folder> <company> <year> <documents> <prefix> <product>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "stock/adjustments/stock_adj_store.h"
#include "support/company_fixture.h"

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7) {
        std::fprintf(stderr,
                     "usage: stock_adj_save_loop folder company year documents prefix product\n");
        return 2;
    }
    platform::files::setProgramFolder(args[1]);
    const qint16 newId = static_cast<qint16>(args[2].toInt());
    const qint16 oldId = static_cast<qint16>(args[3].toInt());
    if (!testing_support::CompanyFixture::openWorkingYear(newId, oldId)) return 3;
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    for (int i = 0; i < args[4].toInt(); ++i) {
        const StkAdjDocument doc = threeLines(args[6].toInt(), i);
        StkAdjSaveRequest request;
        request.kind = i % 2 == 0 ? &ExcessKind() : &ShortageKind();
        request.newId = newId;
        request.oldId = oldId;
        request.header = {args[5], 1, QDate(2024, 6, 15)};
        request.doc = &doc;
        const StkAdjSaveOutcome out = SaveStkAdj(request);
        if (!out.saved) {
            std::printf("failed %s\n", qPrintable(out.result.error().description));
            std::fflush(stdout);
            continue;
        }
        std::printf("saved %d %d %lld\n", out.sf1Id, request.kind->docId,
                    static_cast<long long>(out.docNo));
        std::fflush(stdout);
        if (i % 5 != 0) continue;
        request.newDoc = false;
        request.sf1Id = out.sf1Id;
        SaveStkAdj(request);
    }
    return 0;
}
