#include "printing/templates/sumbra_new.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"

namespace printing {

namespace db = platform::db;
using platform::C18;

void PrintHead(SumbraBill& print) {
    if (db::Result r = ReadTitleAndCustomer(&print, SumbraHead::Paged); !r)
        platform::ErrorBox(QStringLiteral("(PrintHead) ") + QString::number(r.error().number) +
                               QLatin1Char(' ') + r.error().description,
                           platform::vbInformation, QStringLiteral("Information"));
    for (int i = 0; i < print.margins.top; ++i) print.line(C18);
    WriteCashBillTop(print);
    WriteCustomerAndColumns(print, SumbraHead::Paged);
}

void PrintPageBreak(SumbraBill& print) {
    if (print.lineCount != kSumbraPageLines - print.reservedLines) return;
    if (!print.rows.atEnd() && !print.rows.followed()) return;
    SayEntryFailure(RunBody(print.bodies.foot, print));
    WriteBottomMargin(print);
    PrintHead(print);
    print.lineCount = 0;
}

db::Result PrintBillSumbraNew(const SumbraArgs& args, const SumbraBodies& bodies) {
    SumbraBill print;
    print.args = args;
    print.bodies = bodies;
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    if (!margins) return {};
    bool found = false;
    if (db::Result r = ReadSumbraBill(&print, &found); !r || !found) {
        SayEntryFailure(r);
        return {};
    }
    print.margins = {std::max(0, margins->top), std::max(0, margins->bottom), 0};
    print.reservedLines = print.margins.top + print.margins.bottom + kSumbraHeadAndFootLines;
    if (!print.frame.open(QStringLiteral("SumbSal.txt"))) return {};
    PrintHead(print);
    SayEntryFailure(RunBody(print.bodies.detail, print));
    SayEntryFailure(RunBody(print.bodies.foot, print));
    HandSumbraFile(print, true);
    return {};
}

TextLayout SumbraNewLayout(SumbraBodies bodies) {
    return [bodies = std::move(bodies)](const LayoutCall& call) {
        return PrintBillSumbraNew(SumbraArgsOf(call), bodies);
    };
}

}  // namespace printing
