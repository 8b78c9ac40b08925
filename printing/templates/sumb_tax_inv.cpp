#include "printing/templates/sumb_tax_inv.h"

#include <QString>
#include <utility>

#include "core/context.h"
#include "platform/text_print.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWideRule = 48;
constexpr int kNarrowRule = 34;

bool IsNarrow(const QString& format) {
    return format == QLatin1String("51") || format == QLatin1String("54");
}

}  // namespace

db::Result PrintTaxInvHead(SumbraBill& print) {
    if (db::Result r = ReadTitleAndCustomer(&print, SumbraHead::TaxInvoice); !r) return r;
    print.line(C18);
    print.line(CompanyNameLine(50));
    print.line(C18 + C15 + AddressText(90));
    print.line(C18 + C15 + PadText(90, CityText(false), AlignCenter) + QLatin1Char(' ') +
               core::ctx().strCompZip.trimmed());
    print.line(PitchRule(kWideRule));
    print.line(PadText(kWideRule, print.title, AlignCenter));
    print.line();
    WriteCustomerAndColumns(print, SumbraHead::TaxInvoice);
    return {};
}

db::Result PrintTaxInvHead2(SumbraBill& print) {
    if (db::Result r = ReadTitleAndCustomer(&print, SumbraHead::TaxInvoiceNarrow); !r) return r;
    print.line(C18);
    print.line(CompanyNameLine(44));
    print.line(C18 + C15 + AddressText(65));
    print.line(C18 + C15 + PadText(65, CityText(true), AlignCenter) + QLatin1Char(' ') +
               core::ctx().strCompZip.trimmed());
    print.line(PitchRule(kNarrowRule));
    print.line(PadText(kNarrowRule, print.title, AlignCenter));
    print.line();
    print.line(QStringLiteral("  Cust, ") +
               (QStringLiteral("No.:") + print.bill.number()).left(14) + QLatin1Char(' ') +
               PadText(14, print.bill.date("DocDate", QStringLiteral("dd-MMM-yyyy")), AlignLeft));
    print.line(CustomerLine(print, 39));
    WriteColumnHead(print, SumbraHead::TaxInvoiceNarrow, kNarrowRule);
    return {};
}

db::Result PrintBillSumbTaxInv(const SumbraArgs& args, const SumbTaxInvBodies& bodies) {
    if (!PrintsKind(SumbTaxInvKinds(), args.format)) return {};
    SumbraBill print;
    print.args = args;
    print.bodies = IsNarrow(args.format) ? bodies.narrow : bodies.wide;
    bool found = false;
    if (db::Result r = ReadSumbraBill(&print, &found); !r || !found) return r;
    ReadMarginsIfAny(&print);
    if (!print.frame.open(QStringLiteral("SumbSal.txt"))) return {};
    WriteTopMargin(print);
    const auto head = IsNarrow(args.format) ? PrintTaxInvHead2 : PrintTaxInvHead;
    if (db::Result r = head(print); !r) return r;
    SayPrintFailure(RunBody(print.bodies.detail, print));
    SayPrintFailure(RunBody(print.bodies.foot, print));
    WriteBottomMargin(print);
    HandSumbraFile(print, false);
    return {};
}

TextLayout SumbTaxInvLayout(SumbTaxInvBodies bodies) {
    return [bodies = std::move(bodies)](const LayoutCall& call) {
        return PrintBillSumbTaxInv(SumbraArgsOf(call), bodies);
    };
}

}  // namespace printing
