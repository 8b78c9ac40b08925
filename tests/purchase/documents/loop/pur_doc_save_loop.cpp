// Saves goods received notes and purchase returns in a loop through their
// save function, as their screens would: a note of two lines, then a return
// of two lines with a discount, tax and both charges, and round again. Each
// document saved is printed as "saved <SPId> <DocId> <DocNo>" once it is
// committed. The tests kill it at random points and run two at once.
//
// pur_doc_save_loop <program folder> <company> <year> <documents> <prefix>
//                   <party> <product> <product>

#include "core/context.h"
#include "purchase/documents/pur_doc_save.h"
#include "support/save_loop.h"

namespace {

using namespace purchase::documents;

PurDocument documentOf(int i, const testing_support::SaveLoop& loop) {
    PurDocument doc;
    doc.kind = i % 2 == 0 ? PurDocKind::Grn : PurDocKind::Return;
    PurDocHeader& h = doc.header;
    h.docPrefix = loop.prefix;
    h.docNo = 1;  // taken: the next free number
    h.docDate = QDate(2024, 6, 15);
    h.dueDate = h.docDate;
    h.partyId = loop.id(6);
    h.narration = QStringLiteral("Mr. D'Souza's goods %1").arg(i);
    doc.lines = {{loop.id(7), 1, 1, 100.30, 0, 0}, {loop.id(8), 4, 1, 50, 0, 0}};
    if (doc.kind == PurDocKind::Return) {
        for (PurDocLine& line : doc.lines) line.unitId = 0;
        doc.figures = {0, 10.30, 0, 14.50, 0, 6, 0, 2, 300.30, 308.50};
    }
    return doc;
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
    for (int i = 0; i < loop.count; ++i) {
        PurDocSaveRequest request;
        request.doc = documentOf(i, loop);
        const PurDocSaveOutcome out = SavePurDoc(request);
        if (out.result)
            testing_support::ReportSaved({out.spId, ProfileOf(request.doc.kind).docId, out.docNo});
        else
            testing_support::ReportFailed(out.failedStep + ": " + out.result.error().description);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 9,
        "pur_doc_save_loop folder company year documents prefix party product product",
        saveInALoop);
}
