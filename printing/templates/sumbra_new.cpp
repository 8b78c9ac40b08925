/*
 * Prints a cash bill on pages of fixed height. PrintBillSumbraNew works out how many lines each
 * page reserves, opens the file, writes the first head and runs the item and closing bodies. While
 * the items are written, the afterBodyLine hook counts each body line and lets PrintPageBreak
 * close a full page and start the next. The reserved lines must therefore be set before the item
 * body runs.
 */
#include "printing/templates/sumbra_new.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/context.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/templates/sumbra.h"

namespace printing {

namespace db = platform::db;
using platform::C18;

void PrintHead(SumbraBill& print) {
    SayStepFailure(QStringLiteral("(PrintHead) "), ReadTitleAndCustomer(&print, SumbraHead::Paged),
                   QStringLiteral("Information"));
    for (int i = 0; i < print.margins.top; ++i) print.line(C18);
    WriteCashBillTop(print);
    WriteCustomerAndColumns(print, SumbraHead::Paged);
}

void PrintPageBreak(SumbraBill& print) {
    // Tested for equality, so the count has to rise by one line per check. With margins of 2 and 3
    // lines, 25 are reserved and the body is full at 23.
    if (print.lineCount != kSumbraPageLines - print.reservedLines) return;
    // With 10 rows, a full page breaks at row 8 or at 10, when the rows are through, but not at 9:
    // the last row stays with the closing block.
    if (!print.rows.atEnd() && !print.rows.followed()) return;
    SayPrintFailure(
        RunBody(print.bodies.pageFoot ? print.bodies.pageFoot : print.bodies.foot, print));
    WriteBottomMargin(print);
    PrintHead(print);
    // Head lines are reserved and not counted, so the new body starts at 0.
    print.lineCount = 0;
}

namespace {

void CountAndCheckPage(SumbraBill& print) {
    ++print.lineCount;
    PrintPageBreak(print);
}

void SayFootFailure(const db::Result& failure) {
    SayStepFailure(QStringLiteral("(PrintFoot) "), failure, QStringLiteral("Information"));
}

}  // namespace

db::Result PrintPagedDetail(SumbraBill& print) {
    SavedBill returned;
    bool linked = false;
    SayStepFailure(QStringLiteral("(PrintDetail) "), ReadLinkedReturn(print, &returned, &linked),
                   QStringLiteral("Information"));
    const int returnLines = linked ? 3 + 1 + RetailBodyLines(print, returned.lines) + 3 : 0;
    // The return's rows count from the start, or the page check would take the bill's last line
    // for the end. A return of 4 lines adds 3 + 1 + 4 + 3 = 11.
    print.rows = {0, RetailBodyLines(print, print.bill.lines) + returnLines};
    print.mrpAmt = 0;
    print.afterBodyLine = CountAndCheckPage;
    WriteRetailLines(print, print.bill.lines, true);
    if (linked) {
        // Added here because the totals must stand above the return; PrintPagedFoot skips this
        // step when LinkId is above 0.
        print.netAmt += print.bill.billLevelNet();
        WriteRetailTotals(print);
        WriteReturnSection(print, returned);
    }
    // The filler below counts for itself, and a page check on it would start another page.
    print.afterBodyLine = nullptr;
    for (; print.lineCount < kSumbraPageLines - print.reservedLines; ++print.lineCount)
        print.line();
    return {};
}

db::Result PrintPagedFoot(SumbraBill& print) {
    if (print.bill.amount("LinkId") <= 0) {
        print.netAmt += print.bill.billLevelNet();
        WriteRetailTotals(print);
    }
    SayFootFailure(WriteRetailPayments(print, true));
    SayFootFailure(WriteReturnMessages(print));
    WriteBottomMargin(print);
    return {};
}

db::Result PrintPageFoot(SumbraBill& print) {
    print.line(C18 + Rule(48));
    print.line(TotalLineText(print));
    print.line(C18 + Rule(48));
    return {};
}

SumbraBodies PagedCashBillBodies() {
    return {PrintPagedDetail, PrintPagedFoot, PrintPageFoot};
}

db::Result PrintBillSumbraNew(const SumbraArgs& args, const SumbraBodies& bodies) {
    if (!PrintsKind(SumbraKinds(), args.format)) return {};
    SumbraBill print;
    print.args = args;
    print.bodies = bodies;
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    if (!margins) return {};
    bool found = false;
    if (db::Result r = ReadSumbraBill(&print, &found); !r || !found) {
        SayPrintFailure(r);
        return {};
    }
    print.margins = {std::max(0, margins->top), std::max(0, margins->bottom), 0};
    print.reservedLines = print.margins.top + print.margins.bottom + kSumbraHeadAndFootLines;
    // Opened only after the margins and the bill are known, so a refused print leaves the file
    // alone.
    if (!print.frame.open(QStringLiteral("SumbSal.txt"))) return {};
    PrintHead(print);
    SayPrintFailure(RunBody(print.bodies.detail, print));
    SayPrintFailure(RunBody(print.bodies.foot, print));
    HandSumbraFile(print, true);
    return {};
}

TextLayout SumbraNewLayout(SumbraBodies bodies) {
    return [bodies = std::move(bodies)](const LayoutCall& call) {
        return PrintBillSumbraNew(SumbraArgsOf(call), bodies);
    };
}

}  // namespace printing
