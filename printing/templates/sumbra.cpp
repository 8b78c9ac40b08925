#include "printing/templates/sumbra.h"

#include <QString>
#include <utility>

#include "core/formatting.h"
#include "platform/environment.h"
#include "platform/text_print.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using platform::C15;
using platform::C18;

db::Result PrintSumbraHead(SumbraBill& print) {
    const db::Result read = ReadTitleAndCustomer(&print, SumbraHead::CashBill);
    print.line(C18);
    WriteCashBillTop(print);
    print.line(
        C15 +
        PadText(20, QStringLiteral("Computer - ") + platform::ComputerName().toUpper(), AlignLeft) +
        QLatin1Char(' ') +
        PadText(20, QStringLiteral("User - ") + platform::SystemUserName().toUpper(), AlignLeft));
    print.line(C18);
    WriteCustomerAndColumns(print, SumbraHead::CashBill);
    return read;
}

db::Result PrintBillSumbra(const SumbraArgs& args, const SumbraBodies& bodies) {
    if (!PrintsKind(SumbraKinds(), args.format)) return {};
    SumbraBill print;
    print.args = args;
    print.bodies = bodies;
    bool found = false;
    if (db::Result r = ReadSumbraBill(&print, &found); !r || !found) {
        SayPrintFailure(r);
        return {};
    }
    ReadMarginsIfAny(&print);
    if (!print.frame.open(QStringLiteral("SumbSal.txt"))) return {};
    WriteTopMargin(print);
    SayPrintFailure(PrintSumbraHead(print));
    SayPrintFailure(RunBody(print.bodies.detail, print));
    SayPrintFailure(RunBody(print.bodies.foot, print));
    WriteBottomMargin(print);
    HandSumbraFile(print, true);
    return {};
}

TextLayout SumbraLayout(SumbraBodies bodies) {
    return [bodies = std::move(bodies)](const LayoutCall& call) {
        return PrintBillSumbra(SumbraArgsOf(call), bodies);
    };
}

}  // namespace printing
