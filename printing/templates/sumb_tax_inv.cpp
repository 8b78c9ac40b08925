/*
 * Prints a counter bill as a roll-width tax invoice in a wide or a narrow layout.
 * PrintBillSumbTaxInv reads the bill, writes the top margin and the head, then runs the detail
 * body, the foot body and the bottom margin, and hands the file over. The bodies share the
 * SumbraBill: the detail adds up the totals and, in the wide layout, the tax summary, and the foot
 * prints them, so the detail must run first. The format code picks the layout and, within it,
 * which closing blocks appear.
 */
#include "printing/templates/sumb_tax_inv.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "core/rate_lookups.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/templates/bill_closing.h"
#include "printing/templates/customer_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWideRule = 48;
constexpr int kNarrowRule = 34;

// Decides both the head and the bodies in PrintBillSumbTaxInv, so the column heads and the item
// lines come from the same layout.
bool IsNarrow(const QString& format) {
    return format == QLatin1String("51") || format == QLatin1String("54");
}

// The dealer's declaration under the tax summary of the wide layout.
const char* const kDeclaration[] = {
    " I /We hereby certify that my/our registration  ",
    " certificate under the Maharashtra  Value Added ",
    " Tax Act 2002 is in force on the date on which ",
    " the sale of goods specified in this Tax Invoice",
    " made by me/us and that the transaction of sale ",
    " covered by this tax invoice has beed effected ",
    " by me/us and it shall be accounted for in the ",
    " turnover of sales while filling of return and ",
    " the due tax. If any, payable on the sale has ",
    " been paid or shall be paid.",
};

QString Serial(int serial) {
    return PadText(3, QString::number(serial), AlignRight);
}

// firstWidth must be the name width the item line has just used, or characters would be lost or
// printed twice between the two: 25 or 29 in the wide layout, 33 in the narrow.
void WriteNameRest(SumbraBill& print, const QString& name, int firstWidth) {
    for (const QString& piece : NameRest(name, firstWidth, 34)) print.line(C15 + SpcStr(5) + piece);
}

// A coded bill puts a 13-column code before a name of 25, an uncoded one has 29 for the name
// alone; the line takes 83 or 74 condensed columns.
QString WideItemLine(const SumbraBill& print, int serial, const BillLine& line, double taxPer) {
    const bool coded = print.coded();
    const QString lead = C15 + QLatin1Char(' ') + Serial(serial) + QLatin1Char(' ') +
                         (coded ? PadText(13, line.retlCode, AlignLeft) + QLatin1Char(' ') +
                                      PadText(25, line.name, AlignLeft)
                                : PadText(29, line.name, AlignLeft));
    return lead + QLatin1Char(' ') + Figure(line.qty, 5) + QLatin1Char(' ') +
           Figure(line.mrpRate, 7) + QLatin1Char(' ') +
           NumberField(taxPer, QStringLiteral("%"), coded ? 7 : 8, AlignRight) + QLatin1Char(' ') +
           Figure(line.rate, 7) + QLatin1Char(' ') + Figure(line.amount(), 8);
}

// The tax rate of a line's product in force at the bill date, its tax added
// to the summary when its type is one; 0 without a rate row.
db::Result LineTaxPer(SumbraBill& print, core::RateMasterFinder& rates, const QDate& billDate,
                      const BillLine& line, double* taxPer) {
    db::Result read;
    const std::optional<core::RateMasterRow> row = rates.find(line.prdId, 0, billDate, &read);
    *taxPer = 0;
    // A failed lookup and a product without a rate leave by the same return, the first with its
    // error and the second as a success with a rate of 0.
    if (!read || !row) return read;
    // A tax type of 0 or less stays out of the summary, but its rate is still printed on the item
    // line.
    if (row->taxType > 0)
        print.taxSum.add(row->taxType, row->taxRate, TaxContained(line.amount(), row->taxRate));
    *taxPer = row->taxRate;
    return {};
}

// The widths of a layout's Total, Discount and Net lines.
struct TotalsLayout {
    // Counted in normal pitch, since the rule follows a C18; the other widths are condensed
    // columns.
    int rule;
    int totalLabel;
    int totalGap;
    int discountLabel;
    int discountAmount;
    int netLabel;
    int netGap;
};

// The net of the bill, the rule and the Total, Discount and Net lines.
void WriteTotals(SumbraBill& print, const TotalsLayout& layout) {
    const SavedBill& bill = print.bill;
    // Adds the bill-level part to the running net left by the detail, so WriteTotals must run once
    // and after it; a second call would add that part again.
    print.netAmt += bill.billLevelNet();
    print.line(C18 + Rule(layout.rule));
    print.line(C15 + PadText(layout.totalLabel, QStringLiteral("Total : "), AlignRight) +
               Figure(print.totQty, 5) + SpcStr(layout.totalGap) + Figure(print.totAmt, 18));
    if (bill.amount("DiscVal") > 0)
        print.line(C15 + PadText(layout.discountLabel, QStringLiteral("Discount : "), AlignRight) +
                   Figure(bill.amount("DiscVal"), layout.discountAmount));
    print.line(C15 + PadText(layout.netLabel, QStringLiteral("Net   : "), AlignRight) +
               SpcStr(layout.netGap) + Figure(print.netAmt, 18));
}

// What every closing block ends with: the registration numbers, the
// declaration when asked, the messages and a line back to normal pitch.
db::Result WriteClosingEnd(SumbraBill& print, bool declaration, int messageWidth) {
    WriteRegistrationLines(print);
    if (declaration) {
        for (const char* line : kDeclaration) print.line(QLatin1String(line));
        print.line();
    }
    if (db::Result r = WriteMessageLines(print, messageWidth); !r) return r;
    print.line(C18);
    return {};
}

}  // namespace

db::Result PrintSumbTaxInvDetail(SumbraBill& print) {
    print.taxSum.clear();
    core::RateMasterFinder rates(db::cnMst, core::ctx().intNewId, false);
    // Only the first ten characters, the yyyy-MM-dd part, are parsed, so a time after them does
    // not spoil the date the rates are looked up by.
    const QDate billDate = QDate::fromString(print.bill.text("DocDate").left(10), Qt::ISODate);
    int serial = 1;
    for (const BillLine& line : print.bill.lines) {
        AddToTotals(print, line);
        double taxPer = 0;
        if (db::Result r = LineTaxPer(print, rates, billDate, line, &taxPer); !r) return r;
        print.line(WideItemLine(print, serial++, line, taxPer));
        WriteNameRest(print, line.name, print.coded() ? 25 : 29);
    }
    return {};
}

// Looks up no rates and leaves taxSum alone, as the narrow foot prints no tax summary.
db::Result PrintSumbTaxInvDetail2(SumbraBill& print) {
    int serial = 1;
    for (const BillLine& line : print.bill.lines) {
        AddToTotals(print, line);
        print.line(C15 + Serial(serial++) + QLatin1Char(' ') + PadText(33, line.name, AlignLeft) +
                   QLatin1Char(' ') + Figure(line.qty, 5) + QLatin1Char(' ') +
                   Figure(line.rate, 8) + QLatin1Char(' ') + Figure(line.amount(), 8));
        WriteNameRest(print, line.name, 33);
    }
    return {};
}

db::Result PrintSumbTaxInvFoot(SumbraBill& print) {
    const bool coded = print.coded();
    // Without codes Total takes 32 + 5 + 17 + 18 = 72 columns and Net 40 + 14 + 18 = 72; with
    // codes both take 76, so the two amounts end in one column either way.
    WriteTotals(print, {42, coded ? 44 : 32, coded ? 9 : 17, 40, 32, coded ? 44 : 40, 14});
    for (const TaxSumRow& row : print.taxSum.rows())
        print.line(C15 + PadText(40, TaxSummaryLabel(row), AlignRight) + SpcStr(14) +
                   Figure(row.tax, 18));
    print.line(C18 + Rule(42));
    WriteSavingsLine(print, 6, QStringLiteral("  "));
    if (print.args.format != QLatin1String("53"))
        if (db::Result r = WritePaymentBlock(print, PaymentStyle()); !r) return r;
    return WriteClosingEnd(print, print.args.format != QLatin1String("45"), 65);
}

db::Result PrintSumbTaxInvFoot2(SumbraBill& print) {
    // All three lines end at column 60: 24 + 5 + 13 + 18, 32 + 28 and 32 + 10 + 18.
    WriteTotals(print, {40, 24, 13, 32, 28, 32, 10});
    print.line(C18 + Rule(34));
    // Format "54" skips the savings and payments and goes straight from the totals to the closing
    // end.
    if (print.args.format == QLatin1String("51")) {
        WriteSavingsLine(print, 5, QString());
        PaymentStyle narrow;
        narrow.indent = 5;
        narrow.gap = 0;
        narrow.amountWidth = 13;
        narrow.detailGap = QString();
        narrow.giftLabel = QStringLiteral("Paymt by Gift Voucher Rs.");
        narrow.giftWidth = 8;
        if (db::Result r = WritePaymentBlock(print, narrow); !r) return r;
    }
    return WriteClosingEnd(print, false, 75);
}

SumbTaxInvBodies TaxInvBodies() {
    return {{PrintSumbTaxInvDetail, PrintSumbTaxInvFoot},
            {PrintSumbTaxInvDetail2, PrintSumbTaxInvFoot2}};
}

db::Result PrintTaxInvHead(SumbraBill& print) {
    // Read before the head writes anything, as its title and customer lines need the result; a
    // failure leaves the head unwritten.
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
    // The bill number is cut, not padded: "No.:" leaves it 10 of the 14 characters, and a shorter
    // number moves the date to the left.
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
    // A failed head ends the print before the file is handed over, while a failure in the detail
    // or foot below is only said and the print goes on.
    if (db::Result r = head(print); !r) return r;
    SayPrintFailure(RunBody(print.bodies.detail, print));
    SayPrintFailure(RunBody(print.bodies.foot, print));
    WriteBottomMargin(print);
    HandSumbraFile(print, false);
    return {};
}

TextLayout SumbTaxInvLayout(SumbTaxInvBodies bodies) {
    // The returned layout owns its bodies, moved into the lambda, so it can be called long after
    // this function has returned.
    return [bodies = std::move(bodies)](const LayoutCall& call) {
        return PrintBillSumbTaxInv(SumbraArgsOf(call), bodies);
    };
}

}  // namespace printing
