#include "printing/templates/sumbra_new.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/context.h"
#include "platform/text_print.h"
#include "printing/templates/preprinted_bill.h"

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
    if (print.lineCount != kSumbraPageLines - print.reservedLines) return;
    if (!print.rows.atEnd() && !print.rows.followed()) return;
    SayPrintFailure(RunBody(print.bodies.foot, print));
    WriteBottomMargin(print);
    PrintHead(print);
    print.lineCount = 0;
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
